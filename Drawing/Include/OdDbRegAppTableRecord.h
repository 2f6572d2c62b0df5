// OdDbRegAppTableRecord: a registered application.
#ifndef OD_ODDBREGAPPTABLERECORD_H
#define OD_ODDBREGAPPTABLERECORD_H

#include "OdDbSymbolTableRecord.h"

// A name under which extended data is kept. Its filing is that of the record
// base; the R12 DXF form is read here.
class OdDbRegAppTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbRegAppTableRecord);

  OdDbRegAppTableRecord();
  ~OdDbRegAppTableRecord() override;

  // The record base, then name (2) and flags (70) in the record's own
  // subclass; the name is stored as read.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // Name (2) and flags (70) up to the end of the object or its extended
  // data; the name is stored as read, unchecked.
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;

 protected:
  explicit OdDbRegAppTableRecord(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbRegAppTableRecord> OdDbRegAppTableRecordPtr;

#endif  // OD_ODDBREGAPPTABLERECORD_H
