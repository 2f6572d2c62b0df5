// OdDbViewTableRecordImpl: the camera-plottable flag, live section and camera behind a view record.
#ifndef OD_ODDBVIEWTABLERECORDIMPL_H
#define OD_ODDBVIEWTABLERECORDIMPL_H

#include "OdDbAbstractViewTableRecordImpl.h"
#include "OdDbViewTableRecord.h"

// The view's UCS counts only while it is associated: the abstract record's
// UCS saved flag is that association.
class OdDbViewTableRecordImpl : public OdDbAbstractViewTableRecordImpl
{
 public:
  // Bit of the record flags that marks a paper-space view.
  static const OdUInt8 kPaperspaceFlag = 0x01;

  static OdDbViewTableRecordImpl* getImpl(const OdDbViewTableRecord* pRecord)
  {
    return static_cast<OdDbViewTableRecordImpl*>(pRecord->impl());
  }

  // The abstract audit, then a paper-space view's lens length other than 50.
  void audit(OdAuditInfo* pAuditInfo) override;
  // Keeps what older files cannot hold in the round-trip xrecord.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // Takes those values back and removes what it used.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  bool isModelSpaceView() const override { return !isPaperspace(); }
  bool ucsValidOnlyWhenSaved() const override { return true; }

  bool isPaperspace() const { return (getFlags() & kPaperspaceFlag) != 0; }

  bool m_isCameraPlottable = false;
  OdDbObjectId m_liveSectionId;
  OdDbObjectId m_cameraId;
};

// Brings the camera entity bound to a view in line with the view. Camera
// entities are not part of the database yet: this does nothing until they are.
void oddbSyncViewCamera(OdDbViewTableRecord* pView);

#endif  // OD_ODDBVIEWTABLERECORDIMPL_H
