// OdDbUndoController: keeps the undo data of a database outside it.
#ifndef OD_ODDBUNDOCONTROLLER_H
#define OD_ODDBUNDOCONTROLLER_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbDwgFiler;
class OdDbUndoControllerRecord;
class OdRxIterator;

class OdDbUndoController : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbUndoController);

  // Keeps a block of nSize bytes read from the filer, with a value of the caller's.
  virtual void pushData(OdDbDwgFiler* pFiler, OdUInt32 nSize, OdUInt32 nValue) = 0;
  // True while data is held.
  virtual bool hasData() const = 0;
  // Writes the last block back into the filer and answers the value stored with it.
  virtual OdUInt32 popData(OdDbDwgFiler* pFiler) = 0;
  // An iterator over the kept blocks, oldest first, whose objects are
  // OdDbUndoControllerRecords carrying each block's value as recordKind. The
  // base answers null: a controller that does not list its blocks.
  virtual OdSmartPtr<OdRxIterator> newIterator();
  // Keeps an undo record.
  virtual void pushRecord(OdDbUndoControllerRecord* pRecord) = 0;
  // Drops everything.
  virtual void clearData() = 0;
};

typedef OdSmartPtr<OdDbUndoController> OdDbUndoControllerPtr;

#endif  // OD_ODDBUNDOCONTROLLER_H
