// OdDbViewTableRecord: one named view of a drawing's view table.
#ifndef OD_ODDBVIEWTABLERECORD_H
#define OD_ODDBVIEWTABLERECORD_H

#include "OdBinaryData.h"
#include "OdDbAbstractViewTableRecord.h"

class OdDbAnnotationScale;

// A stored camera set-up with, optionally, its own UCS (counted only while
// the UCS is associated to the view; reading the UCS of an unassociated view
// throws eBadUCS), a live section, a camera-plottable flag and a camera
// entity bound to it. Bit 0 of the record flags marks a paper-space view.
// Getters need the record open for read, setters open for write (with undo);
// no setter checks its value.
class OdDbViewTableRecord : public OdDbAbstractViewTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbViewTableRecord);

  OdDbViewTableRecord();
  ~OdDbViewTableRecord() override;

  bool isPaperspaceView() const;
  void setIsPaperspaceView(bool paperspace);
  bool isUcsAssociatedToView() const;
  // Clears the association; the UCS data stay.
  void disassociateUcsFromView();
  bool isCameraPlottable() const;
  void setIsCameraPlottable(bool plottable);
  OdDbObjectId cameraId() const;
  void setCameraId(const OdDbObjectId& cameraId);
  OdDbObjectId liveSection() const;
  void setLiveSection(const OdDbObjectId& sectionId);

  // Data kept in xrecords of the extension dictionary. Readers answer empty
  // texts, a null id or false when nothing is stored and create nothing.
  OdString viewInfoText1() const;
  void setViewInfoText1(const OdString& text);
  OdString viewInfoText2() const;
  void setViewInfoText2(const OdString& text);
  OdDbObjectId layoutId() const;
  void setLayoutId(const OdDbObjectId& layoutId);
  bool viewInfoFlag() const;
  void setViewInfoFlag(bool flag);
  // The thumbnail picture's bytes (empty when there is none).
  void thumbnail(OdBinaryData& bytes) const;
  // An empty array clears a stored thumbnail and creates nothing.
  void setThumbnail(const OdBinaryData& bytes);
  // The view's annotation scale from the database's scale collection: the
  // stored one, else the unit scale of the scale list ("1:1" without one),
  // else the current or first scale; null without a database.
  OdSmartPtr<OdDbAnnotationScale> annotationScale() const;
  // eInvalidInput (nothing stored) for a scale without unique identifier or
  // one whose name the database's scale list does not hold.
  OdResult setAnnotationScale(const OdDbAnnotationScale* pScale);

  // Closing a changed view: an erased view (not by undo) erases its camera,
  // otherwise the camera follows the view. Nothing happens while the
  // database loads or converts.
  void subClose() override;
  // The record part, then the two views exchange their cameras.
  void subSwapIdWith(const OdDbObjectId& otherId, bool swapXData, bool swapExtDict) override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // A paper-space view is written with lens length 50 (the host is warned);
  // the record keeps its own value.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbViewTableRecord(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbViewTableRecord> OdDbViewTableRecordPtr;

#endif  // OD_ODDBVIEWTABLERECORD_H
