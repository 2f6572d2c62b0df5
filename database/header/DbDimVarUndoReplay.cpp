// The undo replay of the dimension variable setters.
#include "DbHeaderVarUndoReplay.h"

// No dimension variable setter records anything yet, so no code is one of
// theirs.
bool oddbApplyDimVarUndoRecord(OdDbDatabase*, OdDbDwgFiler*, OdInt16)
{
  return false;
}
