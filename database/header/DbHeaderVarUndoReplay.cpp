// The undo replay of the general header variable setters and of the compound
// UCS setters, generated from the setter table, and of the variables kept
// outside the header.
#include "DbHeaderVarUndoReplay.h"

#include "DbHeaderSetterProtocol.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdRxEventImpl.h"

bool oddbApplyHeaderVarUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code)
{
  OdDbDatabaseImpl* pImpl = pDb->impl();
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
    // USERS1 to USERS5 and BINDTYPE are kept outside the header: their old
    // values go back without setter, notification or redo record.
    case 327:
    case 328:
    case 329:
    case 330:
    case 331:
    {
      OdString* const users[] = {&pImpl->m_USERS1, &pImpl->m_USERS2, &pImpl->m_USERS3, &pImpl->m_USERS4,
                                 &pImpl->m_USERS5};
      *users[code - 327] = pFiler->readString();
      return true;
    }
    case 332:
      pImpl->m_BINDTYPE = pFiler->readInt16();
      return true;
    // A variable kept outside the database changed: 412 was written before
    // the change and 411 after it, so undo meets 411 first. Only the editor
    // reactors hear of it; without an event service the name stays unread.
    case 411:
    case 412:
    {
      OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
      if (pEvent.isNull()) return true;
      const OdString name = pFiler->readString();
      if (code == 411)
        pEvent->fireSysVarWillChange(pDb, name);
      else
        pEvent->fireSysVarChanged(pDb, name);
      return true;
    }
    default:
      return false;
  }
}
