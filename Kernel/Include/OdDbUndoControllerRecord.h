// OdDbUndoControllerRecord: one record an undo controller keeps.
#ifndef OD_ODDBUNDOCONTROLLERRECORD_H
#define OD_ODDBUNDOCONTROLLERRECORD_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbUndoControllerRecord : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbUndoControllerRecord);
  OdDbUndoControllerRecord() {}

  virtual OdUInt32 recordKind() const = 0;
};

typedef OdSmartPtr<OdDbUndoControllerRecord> OdDbUndoControllerRecordPtr;

#endif  // OD_ODDBUNDOCONTROLLERRECORD_H
