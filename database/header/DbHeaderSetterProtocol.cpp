// The notifications and undo records of the header and dimension variable
// setters.
#include "DbHeaderSetterProtocol.h"

#include "DbHeaderVarUndoReplay.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbUndoFiler.h"
#include "OdRxEventImpl.h"

namespace
{
bool isLive(const OdArray<OdDbDatabaseReactorPtr>& reactors, const OdDbDatabaseReactor* pReactor)
{
  for (unsigned i = 0; i < reactors.size(); ++i)
    if (reactors[i].get() == pReactor) return true;
  return false;
}

// Calls fn on each reactor of the list as it stands now, skipping those that
// an earlier call removed; reactors added meanwhile hear from the next walk.
template <class Fn>
void walkReactors(const OdDbDatabaseImpl* pImpl, Fn fn)
{
  if (pImpl->m_reactors.isEmpty()) return;
  const OdArray<OdDbDatabaseReactorPtr> snapshot = pImpl->m_reactors;
  for (unsigned i = 0; i < snapshot.size(); ++i)
  {
    OdDbDatabaseReactor* pReactor = snapshot[i].get();
    if (pReactor && isLive(pImpl->m_reactors, pReactor)) fn(pReactor);
  }
}
}  // namespace

void OdDbDatabaseImpl::fireHeaderSysVarWillChange(const OdDbDatabase* pDb,
                                                  const OdString& name) const
{
  walkReactors(this,
               [&](OdDbDatabaseReactor* pReactor) { pReactor->headerSysVarWillChange(pDb, name); });
}

void OdDbDatabaseImpl::fireHeaderSysVarChanged(const OdDbDatabase* pDb, const OdString& name) const
{
  walkReactors(this,
               [&](OdDbDatabaseReactor* pReactor) { pReactor->headerSysVarChanged(pDb, name); });
}

OdCmColor oddbReadColor(OdDbDwgFiler* pFiler)
{
  OdCmColor color(OdCmEntityColor::kByLayer);
  color.dwgIn(pFiler);
  return color;
}

namespace OdDbHeaderSetter
{
OdCmColor Color::read(OdDbDwgFiler* pFiler)
{
  return oddbReadColor(pFiler);
}

void fireWillChange(OdDbDatabase* pDb, const OdString& name, Notification own)
{
  const OdDbDatabaseImpl* pImpl = pDb->impl();
  pImpl->fireHeaderSysVarWillChange(pDb, name);
  if (own) walkReactors(pImpl, [&](OdDbDatabaseReactor* pReactor) { (pReactor->*own)(pDb); });
  // The event object is looked up for each broadcast: it may come and go.
  OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
  if (!pEvent.isNull()) pEvent->fireSysVarWillChange(pDb, name);
}

void fireChanged(OdDbDatabase* pDb, const OdString& name, Notification own)
{
  const OdDbDatabaseImpl* pImpl = pDb->impl();
  pImpl->fireHeaderSysVarChanged(pDb, name);
  if (own) walkReactors(pImpl, [&](OdDbDatabaseReactor* pReactor) { (pReactor->*own)(pDb); });
  OdRxEventImplPtr pEvent = OdRxEventImpl::lookup();
  if (!pEvent.isNull()) pEvent->fireSysVarChanged(pDb, name);
}

OdDbDwgFiler* recordChange(OdDbDatabase* pDb, OdInt16 undoCode)
{
  OdDbObject::checkWriteAndRecordUndo(pDb, false, true);
  OdDbUndoFiler* pFiler = pDb->partialUndoFiler();
  if (!pFiler) return nullptr;
  pFiler->wrClass(OdDbDatabase::classDesc());
  pFiler->writeInt16(undoCode);
  return pFiler;
}
}  // namespace OdDbHeaderSetter
