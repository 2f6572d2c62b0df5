// OdDbUndoFiler: the DWG filer that records changes of database objects for undo.
#ifndef OD_ODDBUNDOFILER_H
#define OD_ODDBUNDOFILER_H

#include "OdDbDwgFiler.h"

class OdRxClass;

// Besides the DWG values it carries live pointers: the class of a partial
// undo record, written right after the record head, and addresses that a
// record needs while the process runs. Its kind is kUndoFiler; objects write
// their undo-only parts (erased state) for it. It has no run-time class of its
// own: it answers OdDbDwgFiler.
class OdDbUndoFiler : public OdDbDwgFiler
{
 public:
  virtual void wrObjectAddress(const void* pAddress) = 0;
  virtual void* rdObjectAddress() = 0;
  virtual void wrClass(OdRxClass* pClass) = 0;
  virtual OdRxClass* rdClass() = 0;
};

typedef OdSmartPtr<OdDbUndoFiler> OdDbUndoFilerPtr;

#endif  // OD_ODDBUNDOFILER_H
