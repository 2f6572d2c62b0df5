// OdDbVXTableRecord: the record older files keep for each paper-space viewport entity.
#ifndef OD_ODDBVXTABLERECORD_H
#define OD_ODDBVXTABLERECORD_H

#include "OdDbSymbolTableRecord.h"

// One paper-space viewport entity of a file of version AC1015 or older:
// the entity's id, whether it is on, and the record of the viewport that
// follows in the layout's viewport order. The reserved record stands for no
// viewport. Names mean nothing here and are never checked.
class OdDbVXTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbVXTableRecord);

  OdDbVXTableRecord();
  ~OdDbVXTableRecord() override;

  // Bit 0x01 of the record's flags; a new record is on.
  bool isOn() const;
  void setOn(bool on);
  // The viewport entity; null for the reserved record.
  OdDbObjectId viewportId() const;
  void setViewportId(const OdDbObjectId& id);
  // The record that follows in the layout's viewport order; null for the
  // last one.
  OdDbObjectId nextVXId() const;
  void setNextVXId(const OdDbObjectId& id);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // The record part, then 290 on, 338 viewport, 348 next record; reading
  // takes the record part only.
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // Stores the name as it is: no check, no index update.
  void setName(const OdString& name) override;

 protected:
  explicit OdDbVXTableRecord(OdDbObjectImpl* pImpl);

 private:
  OdDbObjectId m_viewportId;
  OdDbObjectId m_nextVXId;
};

typedef OdSmartPtr<OdDbVXTableRecord> OdDbVXTableRecordPtr;

#endif  // OD_ODDBVXTABLERECORD_H
