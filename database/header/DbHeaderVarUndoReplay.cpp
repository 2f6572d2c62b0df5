// The undo replay of the general header variable setters and of the compound
// UCS setters, generated from the setter table.
#include "DbHeaderVarUndoReplay.h"

#include "DbHeaderSetterProtocol.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbDatabase.h"

bool oddbApplyHeaderVarUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code)
{
  switch (code)
  {
#define CX_REPLAY(NAME, KIND, CODE, FORM, CHECK)               \
  case CODE:                                                   \
    pDb->set##NAME(OdDbHeaderSetter::KIND::read(pFiler));      \
    return true;
    ODDB_HEADER_SETTERS(CX_REPLAY)
#undef CX_REPLAY
    case 7:
    case 8:
    {
      const OdGePoint3d origin = pFiler->readPoint3d();
      const OdGeVector3d xAxis = pFiler->readVector3d();
      const OdGeVector3d yAxis = pFiler->readVector3d();
      const OdDbObjectId name = pFiler->readHardPointerId();
      const OdInt32 orthoView = pFiler->readInt16();
      if (code == 7)
        pDb->setUCS(origin, xAxis, yAxis, name, orthoView);
      else
        pDb->setPUCS(origin, xAxis, yAxis, name, orthoView);
      return true;
    }
    default:
      return false;
  }
}
