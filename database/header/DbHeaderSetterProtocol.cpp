// The notifications and undo records of the header and dimension variable
// setters.
#include "DbHeaderSetterProtocol.h"

#include "DbHeaderVarUndoReplay.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbUndoFilerImpl.h"
#include "OdRxEventImpl.h"
#include "RxSystemRegistry.h"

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

OdRxEventImpl* EditorEvent::lookUp(OdUInt64 registryState)
{
  // The object found before is let go first, as by a fresh lookup.
  m_pEvent.release();
  m_lookedUp = false;
  // The count was read before the lookup: a change made meanwhile makes the
  // next notification look again.
  if (!OdRxEventImpl::broadcastReachesNobody()) m_pEvent = OdRxEventImpl::lookup();
  m_registryState = registryState;
  m_lookedUp = true;
  return m_pEvent.get();
}

namespace
{
// The generic walk and the variable's own walk over the database reactors.
// Out of line: a change without database reactors costs only the test.
[[gnu::noinline]] void fireDatabaseWillChange(OdDbDatabase* pDb, const OdDbDatabaseImpl* pImpl,
                                              const OdString& name, Notification own)
{
  pImpl->fireHeaderSysVarWillChange(pDb, name);
  if (own) walkReactors(pImpl, [&](OdDbDatabaseReactor* pReactor) { (pReactor->*own)(pDb); });
}

[[gnu::noinline]] void fireDatabaseChanged(OdDbDatabase* pDb, const OdDbDatabaseImpl* pImpl,
                                           const OdString& name, Notification own)
{
  pImpl->fireHeaderSysVarChanged(pDb, name);
  if (own) walkReactors(pImpl, [&](OdDbDatabaseReactor* pReactor) { (pReactor->*own)(pDb); });
}
}  // namespace

void fireWillChange(OdDbDatabase* pDb, const OdString& name, Notification own, EditorEvent& event)
{
  const OdDbDatabaseImpl* pImpl = pDb->impl();
  // Without database reactors neither walk calls anybody, so neither can add
  // a reactor for the other.
  if (!pImpl->m_reactors.isEmpty()) fireDatabaseWillChange(pDb, pImpl, name, own);
  OdRxEventImpl* pEvent = event.get();
  if (pEvent && pEvent->hasReactors()) pEvent->fireSysVarWillChange(pDb, name);
}

void fireChanged(OdDbDatabase* pDb, const OdString& name, Notification own, EditorEvent& event)
{
  const OdDbDatabaseImpl* pImpl = pDb->impl();
  if (!pImpl->m_reactors.isEmpty()) fireDatabaseChanged(pDb, pImpl, name, own);
  OdRxEventImpl* pEvent = event.get();
  if (pEvent && pEvent->hasReactors()) pEvent->fireSysVarChanged(pDb, name);
}

void fireWillChange(OdDbDatabase* pDb, const OdString& name, Notification own)
{
  EditorEvent event;
  fireWillChange(pDb, name, own, event);
}

void fireChanged(OdDbDatabase* pDb, const OdString& name, Notification own)
{
  EditorEvent event;
  fireChanged(pDb, name, own, event);
}

OdDbUndoFilerImpl* recordChange(OdDbDatabase* pDb, OdInt16 undoCode)
{
  OdDbObject::checkWriteAndRecordUndo(pDb, false, true);
  OdDbUndoFiler* pFiler = pDb->partialUndoFiler();
  if (!pFiler) return nullptr;
  // The database hands out its own undo filer only (it checks the class).
  OdDbUndoFilerImpl* pUndo = static_cast<OdDbUndoFilerImpl*>(pFiler);
  pUndo->writeClassAndCode(OdDbDatabase::classDesc(), undoCode);
  return pUndo;
}
}  // namespace OdDbHeaderSetter
