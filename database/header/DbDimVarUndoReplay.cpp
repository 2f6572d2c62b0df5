// The undo replay of the dimension variable setters.
#include "DbDimVarSetterTable.h"
#include "DbHeaderVarUndoReplay.h"

using namespace OdDbDimSetter;

// The old value is read as its setter wrote it and set again through the
// setter, which checks it as at any other time: an old value out of range
// fails the replay.
bool oddbApplyDimVarUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code)
{
  switch (code)
  {
#define CX_REPLAY_DIM_SETTER(NAME, field, Kind, Param, CODE, CHECK) \
  case CODE:                                                        \
    pDb->set##NAME(Kind::read(pFiler));                             \
    return true;
    CX_DIM_SETTERS(CX_REPLAY_DIM_SETTER)
#undef CX_REPLAY_DIM_SETTER
    default: return false;
  }
}
