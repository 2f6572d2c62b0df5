// OdDbAbstractViewTableRecordImpl: the view data, UCS saved flag and width behind view and viewport records.
#ifndef OD_ODDBABSTRACTVIEWTABLERECORDIMPL_H
#define OD_ODDBABSTRACTVIEWTABLERECORDIMPL_H

#include "OdDbAbstractViewTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdViInfo.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

class OdDbAbstractViewTableRecordImpl : public OdDbSymbolTableRecordImpl, public OdViInfo
{
 public:
  OdDbAbstractViewTableRecordImpl() = default;

  static OdDbAbstractViewTableRecordImpl* getImpl(const OdDbAbstractViewTableRecord* pRecord)
  {
    return static_cast<OdDbAbstractViewTableRecordImpl*>(pRecord->impl());
  }

  // The record part, the shared view data, then a width not above 1e-10.
  void audit(OdAuditInfo* pAuditInfo) override;
  // The record part, then the same step of the owned sun.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  // Whether the view belongs to model space (view records of paper space
  // answer false).
  virtual bool isModelSpaceView() const { return true; }
  // Whether the UCS fields count only while the UCS saved flag is set.
  virtual bool ucsValidOnlyWhenSaved() const { return false; }

  bool ucsCounts() const { return !ucsValidOnlyWhenSaved() || m_ucsSaved; }

  // The UCS fields in the DWG order both records share: origin, axes,
  // elevation, orthographic type, named and base UCS.
  void readDwgUcs(OdDbDwgFiler* pFiler);
  void writeDwgUcs(OdDbDwgFiler* pFiler) const;
  // The DXF groups of the UCS, background, visual style and sun that both
  // records read alike; false for any other group.
  bool readDxfViewGroup(OdDbDxfFiler* pFiler, int code);

  bool m_ucsSaved = false;
  double m_width = 1.0;
};

#endif  // OD_ODDBABSTRACTVIEWTABLERECORDIMPL_H
