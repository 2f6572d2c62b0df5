// The event service: reactor registration and every broadcast.
#include "OdRxEventImpl.h"

#include "Ge/OdGePoint3d.h"
#include "OdEditorImpl.h"
#include "OdEditorReactor.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"

// The interfaces and the reactor bases are created by no descriptor: their
// pseudo-constructors give null.
ODRX_USER_CONS_DEFINE_MEMBERS(OdRxEvent, OdRxObject)
ODRX_USER_CONS_DEFINE_MEMBERS(OdRxEventImpl, OdEditor)
ODRX_USER_CONS_DEFINE_MEMBERS(OdRxEventReactor, OdRxObject)
ODRX_USER_CONS_DEFINE_MEMBERS(OdEditorReactor, OdRxEventReactor)

OdRxObjectPtr OdRxEvent::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdRxObjectPtr OdRxEventImpl::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdRxObjectPtr OdRxEventReactor::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdRxObjectPtr OdEditorReactor::pseudoConstructor()
{
  return OdRxObjectPtr();
}

std::atomic<OdUInt64> OdRxEventImpl::s_numAllReactors(0);

namespace
{
const OdString& eventEntryName()
{
  static const OdString kServiceName(L"OdRxEvent");
  return kServiceName;
}

// Where the event service was found, per thread: its entry's id in the
// registry and the service object (only compared, never used through this
// pointer), valid while the registry, the event class and the registry
// change count are those it was made under. Every header variable change asks
// twice; the id spares the search by name, and the entry is still taken from
// the registry under its lock, so the object is held as the registry holds it.
struct EventEntryCache
{
  OdUInt64 changeCount = 0;
  const OdRxDictionary* pRegistry = nullptr;
  const OdRxClass* pEventClass = nullptr;
  OdUInt32 id = 0;
  bool found = false;
  // The service answers the event interface with itself.
  const OdRxObject* pSelfEvent = nullptr;
  // That service is an OdRxEventImpl, of this very class.
  bool selfEventIsImpl = false;
};
thread_local EventEntryCache t_eventEntry;

// The service entry's object through the cache; null when there is none.
// Sets selfEvent when the object is its own event interface.
OdRxObjectPtr eventService(OdRxDictionary* pRegistry, bool& selfEvent)
{
  selfEvent = false;
  EventEntryCache& cache = t_eventEntry;
  const OdUInt64 count = odrxRegistryChangeCount();
  if (cache.changeCount != count || cache.pRegistry != pRegistry ||
      cache.pEventClass != OdRxEvent::classDesc())
  {
    cache = EventEntryCache();
    cache.changeCount = count;
    cache.pRegistry = pRegistry;
    cache.pEventClass = OdRxEvent::classDesc();
    const OdUInt32 id = pRegistry->idAt(eventEntryName());
    cache.found = id != 0xFFFFFFFF;
    cache.id = id;
  }
  if (!cache.found) return OdRxObjectPtr();
  OdRxObjectPtr pService = pRegistry->getAt(cache.id);
  selfEvent = !pService.isNull() && pService.get() == cache.pSelfEvent;
  return pService;
}
}  // namespace

namespace
{
// The registered service's event interface, one reference held by the
// result; null when none is registered or it has no such interface.
OdRxObjectPtr lookupEventObject()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry || !OdRxEvent::classDesc())
    return OdRxObjectPtr();
  bool selfEvent = false;
  OdRxObjectPtr pService = eventService(pRegistry, selfEvent);
  if (pService.isNull() || selfEvent)
    return pService;
  OdRxObject* pEvent = pService->queryInterface(OdRxEvent::classDesc());
  // Remember a service that is its own event interface, while the cache is
  // the one made for this registry state.
  if (pEvent == pService.get() && t_eventEntry.changeCount == odrxRegistryChangeCount())
    t_eventEntry.pSelfEvent = pEvent;
  return OdRxObjectPtr(pEvent, kOdRxObjAttach);
}
}  // namespace

OdRxEventPtr odrxLookupEvent()
{
  OdRxObjectPtr pEvent = lookupEventObject();
  return OdRxEventPtr(static_cast<OdRxEvent*>(pEvent.detach()), kOdRxObjAttach);
}

OdRxEventImplPtr OdRxEventImpl::lookup()
{
  OdRxObjectPtr pEvent = lookupEventObject();
  if (pEvent.isNull())
    return OdRxEventImplPtr();
  // The object made by the module is of one of these two classes; others
  // are checked.
  const OdRxClass* pImplClass = OdRxEventImpl::classDesc();
  const OdRxClass* pEditorClass = OdEditorImpl::classDesc();
  const OdRxClass* pClass = pEvent->getRxClass();
  if (pClass && ((pImplClass && pClass == pImplClass) || (pEditorClass && pClass == pEditorClass)))
  {
    EventEntryCache& cache = t_eventEntry;
    if (pEvent.get() == cache.pSelfEvent && cache.changeCount == odrxRegistryChangeCount())
      cache.selfEventIsImpl = true;
    return OdRxEventImplPtr(static_cast<OdRxEventImpl*>(pEvent.detach()), kOdRxObjAttach);
  }
  return OdRxEventImplPtr(pEvent);
}

bool OdRxEventImpl::broadcastReachesNobody()
{
  if (anyReactors())
    return false;
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  const OdRxClass* pEventClass = OdRxEvent::classDesc();
  if (!pRegistry || !pEventClass)
    return true;
  const EventEntryCache& cache = t_eventEntry;
  if (cache.changeCount != odrxRegistryChangeCount() || cache.pRegistry != pRegistry ||
      cache.pEventClass != pEventClass)
    return false;
  return !cache.found || cache.selfEventIsImpl;
}

void OdRxEventImpl::noteNumReactors()
{
  const unsigned now = m_reactors.size();
  const unsigned before = m_numReactors.exchange(now, std::memory_order_acq_rel);
  if (now > before)
    s_numAllReactors.fetch_add(now - before, std::memory_order_acq_rel);
  else if (now < before)
    s_numAllReactors.fetch_sub(before - now, std::memory_order_acq_rel);
}

OdRxEventImpl::~OdRxEventImpl()
{
  // Last first.
  while (!m_reactors.isEmpty())
  {
    m_reactors.removeLast();
    noteNumReactors();
  }
}

void OdRxEventImpl::addReactor(OdRxEventReactor* pReactor)
{
  if (!pReactor)
    return;
  OdMutexAutoLock<> lock(m_mutex);
  for (unsigned i = 0; i < m_reactors.size(); ++i)
    if (m_reactors[i].get() == pReactor)
      return;
  m_reactors.append(OdRxEventReactorPtr(pReactor));
  noteNumReactors();
}

void OdRxEventImpl::removeReactor(OdRxEventReactor* pReactor)
{
  OdMutexAutoLock<> lock(m_mutex);
  // The reactor may hold its last reference in the list.
  OdRxEventReactorPtr pHold(pReactor);
  for (unsigned i = 0; i < m_reactors.size(); ++i)
  {
    if (m_reactors[i].get() == pReactor)
    {
      m_reactors.removeAt(i);
      noteNumReactors();
      return;
    }
  }
}

template <class TCall>
void OdRxEventImpl::deliver(TCall call)
{
  // A reactor added meanwhile by another thread is told from the next
  // broadcast on, as one added during a broadcast.
  if (m_numReactors.load(std::memory_order_acquire) == 0)
    return;
  OdMutexAutoLock<> lock(m_mutex);
  const OdArray<OdRxEventReactorPtr> snapshot = m_reactors;
  // Read through a constant reference: a write access would copy the live
  // list away from the buffer it shares with the snapshot.
  const OdArray<OdRxEventReactorPtr>& live = m_reactors;
  for (unsigned i = 0; i < snapshot.size(); ++i)
  {
    OdRxEventReactor* pReactor = snapshot[i].get();
    bool bAttached = false;
    for (unsigned j = 0; j < live.size() && !bAttached; ++j)
      bAttached = live[j].get() == pReactor;
    if (bAttached)
      call(pReactor);
  }
}

template <class TCall>
void OdRxEventImpl::deliverToEditors(TCall call)
{
  const OdRxClass* pEditorClass = OdEditorReactor::classDesc();
  if (!pEditorClass)
  {
    // Without the module's classes (a bare service) the C++ type decides.
    deliver([&](OdRxEventReactor* p) {
      if (OdEditorReactor* pEditor = dynamic_cast<OdEditorReactor*>(p))
        call(pEditor);
    });
    return;
  }
  deliver([&](OdRxEventReactor* p) {
    OdRxObjectPtr pEditor(p->queryInterface(pEditorClass), kOdRxObjAttach);
    if (!pEditor.isNull())
      call(static_cast<OdEditorReactor*>(pEditor.get()));
  });
}

void OdRxEventImpl::fireDwgFileOpened(OdDbDatabase* pDb, const OdString& fileName)
{
  deliver([&](OdRxEventReactor* p) { p->dwgFileOpened(pDb, fileName); });
}

void OdRxEventImpl::fireFileReadComplete(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->fileReadComplete(pDb); });
}

void OdRxEventImpl::fireDatabaseConstructed(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->databaseConstructed(pDb); });
}

void OdRxEventImpl::fireDatabaseToBeDestroyed(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->databaseToBeDestroyed(pDb); });
}

void OdRxEventImpl::fireBeginSave(OdDbDatabase* pDb, const OdString& fileName)
{
  deliver([&](OdRxEventReactor* p) { p->beginSave(pDb, fileName); });
}

void OdRxEventImpl::fireSaveComplete(OdDbDatabase* pDb, const OdString& fileName)
{
  deliver([&](OdRxEventReactor* p) { p->saveComplete(pDb, fileName); });
}

void OdRxEventImpl::fireAbortSave(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->abortSave(pDb); });
}

void OdRxEventImpl::fireBeginDxfIn(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->beginDxfIn(pDb); });
}

void OdRxEventImpl::fireAbortDxfIn(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->abortDxfIn(pDb); });
}

void OdRxEventImpl::fireDxfInComplete(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->dxfInComplete(pDb); });
}

void OdRxEventImpl::fireBeginDxfOut(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->beginDxfOut(pDb); });
}

void OdRxEventImpl::fireAbortDxfOut(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->abortDxfOut(pDb); });
}

void OdRxEventImpl::fireDxfOutComplete(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->dxfOutComplete(pDb); });
}

void OdRxEventImpl::fireBeginInsert(OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom)
{
  deliver([&](OdRxEventReactor* p) { p->beginInsert(pTo, blockName, pFrom); });
}

void OdRxEventImpl::fireBeginInsert(OdDbDatabase* pTo, const OdGeMatrix3d& xform, OdDbDatabase* pFrom)
{
  deliver([&](OdRxEventReactor* p) { p->beginInsert(pTo, xform, pFrom); });
}

void OdRxEventImpl::fireOtherInsert(OdDbDatabase* pTo, OdDbIdMapping& idMap, OdDbDatabase* pFrom)
{
  deliver([&](OdRxEventReactor* p) { p->otherInsert(pTo, idMap, pFrom); });
}

void OdRxEventImpl::fireAbortInsert(OdDbDatabase* pTo)
{
  deliver([&](OdRxEventReactor* p) { p->abortInsert(pTo); });
}

void OdRxEventImpl::fireEndInsert(OdDbDatabase* pTo)
{
  deliver([&](OdRxEventReactor* p) { p->endInsert(pTo); });
}

void OdRxEventImpl::fireWblockTargetCreated(OdDbDatabase* pTo)
{
  deliver([&](OdRxEventReactor* p) { p->wblockTargetCreated(pTo); });
}

void OdRxEventImpl::fireBeginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom, const OdGePoint3d& basePoint)
{
  deliver([&](OdRxEventReactor* p) { p->beginWblock(pTo, pFrom, basePoint); });
}

void OdRxEventImpl::fireBeginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom, OdDbObjectId blockId)
{
  deliver([&](OdRxEventReactor* p) { p->beginWblock(pTo, pFrom, blockId); });
}

void OdRxEventImpl::fireBeginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom)
{
  deliver([&](OdRxEventReactor* p) { p->beginWblock(pTo, pFrom); });
}

void OdRxEventImpl::fireOtherWblock(OdDbDatabase* pTo, OdDbIdMapping& idMap, OdDbDatabase* pFrom)
{
  deliver([&](OdRxEventReactor* p) { p->otherWblock(pTo, idMap, pFrom); });
}

void OdRxEventImpl::fireAbortWblock(OdDbDatabase* pTo)
{
  deliver([&](OdRxEventReactor* p) { p->abortWblock(pTo); });
}

void OdRxEventImpl::fireEndWblock(OdDbDatabase* pTo)
{
  deliver([&](OdRxEventReactor* p) { p->endWblock(pTo); });
}

void OdRxEventImpl::fireBeginWblockObjects(OdDbDatabase* pFrom, OdDbIdMapping& idMap)
{
  deliver([&](OdRxEventReactor* p) { p->beginWblockObjects(pFrom, idMap); });
}

void OdRxEventImpl::fireBeginDeepClone(OdDbDatabase* pTo, OdDbIdMapping& idMap)
{
  deliver([&](OdRxEventReactor* p) { p->beginDeepClone(pTo, idMap); });
}

void OdRxEventImpl::fireBeginDeepCloneTranslation(OdDbIdMapping& idMap)
{
  deliver([&](OdRxEventReactor* p) { p->beginDeepCloneTranslation(idMap); });
}

void OdRxEventImpl::fireAbortDeepClone(OdDbIdMapping& idMap)
{
  deliver([&](OdRxEventReactor* p) { p->abortDeepClone(idMap); });
}

void OdRxEventImpl::fireEndDeepClone(OdDbIdMapping& idMap)
{
  deliver([&](OdRxEventReactor* p) { p->endDeepClone(idMap); });
}

void OdRxEventImpl::firePartialLoadStarted(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->partialLoadStarted(pDb); });
}

void OdRxEventImpl::fireBeginXrefLoad(OdDbDatabase* pToDb, const OdString& fileName, OdDbDatabase* pFromDb)
{
  deliverToEditors([&](OdEditorReactor* p) { p->beginXrefLoad(pToDb, fileName, pFromDb); });
}

void OdRxEventImpl::fireOtherXrefLoad(OdDbDatabase* pToDb, OdDbDatabase* pFromDb)
{
  deliverToEditors([&](OdEditorReactor* p) { p->otherXrefLoad(pToDb, pFromDb); });
}

void OdRxEventImpl::fireAbortXrefLoad(OdDbDatabase* pFromDb)
{
  deliverToEditors([&](OdEditorReactor* p) { p->abortXrefLoad(pFromDb); });
}

void OdRxEventImpl::fireEndXrefLoad(OdDbDatabase* pToDb)
{
  deliverToEditors([&](OdEditorReactor* p) { p->endXrefLoad(pToDb); });
}

void OdRxEventImpl::fireXrefBindStage(int stage, OdDbObjectId blockId)
{
  deliverToEditors([&](OdEditorReactor* p) { p->xrefBindStage(stage, blockId); });
}

void OdRxEventImpl::fireSysVarChanged(OdDbDatabase* pDb, const OdString& name)
{
  deliverToEditors([&](OdEditorReactor* p) { p->sysVarChanged(pDb, name); });
}

void OdRxEventImpl::fireSysVarWillChange(OdDbDatabase* pDb, const OdString& name)
{
  deliverToEditors([&](OdEditorReactor* p) { p->sysVarWillChange(pDb, name); });
}

// The reactors' empty defaults ------------------------------------------------

void OdRxEventReactor::dwgFileOpened(OdDbDatabase*, const OdString&) {}
void OdRxEventReactor::fileReadComplete(OdDbDatabase*) {}
void OdRxEventReactor::databaseConstructed(OdDbDatabase*) {}
void OdRxEventReactor::databaseToBeDestroyed(OdDbDatabase*) {}
void OdRxEventReactor::beginSave(OdDbDatabase*, const OdString&) {}
void OdRxEventReactor::saveComplete(OdDbDatabase*, const OdString&) {}
void OdRxEventReactor::abortSave(OdDbDatabase*) {}
void OdRxEventReactor::beginDxfIn(OdDbDatabase*) {}
void OdRxEventReactor::abortDxfIn(OdDbDatabase*) {}
void OdRxEventReactor::dxfInComplete(OdDbDatabase*) {}
void OdRxEventReactor::beginDxfOut(OdDbDatabase*) {}
void OdRxEventReactor::abortDxfOut(OdDbDatabase*) {}
void OdRxEventReactor::dxfOutComplete(OdDbDatabase*) {}
void OdRxEventReactor::beginInsert(OdDbDatabase*, const OdString&, OdDbDatabase*) {}
void OdRxEventReactor::beginInsert(OdDbDatabase*, const OdGeMatrix3d&, OdDbDatabase*) {}
void OdRxEventReactor::otherInsert(OdDbDatabase*, OdDbIdMapping&, OdDbDatabase*) {}
void OdRxEventReactor::abortInsert(OdDbDatabase*) {}
void OdRxEventReactor::endInsert(OdDbDatabase*) {}
void OdRxEventReactor::wblockTargetCreated(OdDbDatabase*) {}
void OdRxEventReactor::beginWblock(OdDbDatabase*, OdDbDatabase*, const OdGePoint3d&) {}
void OdRxEventReactor::beginWblock(OdDbDatabase*, OdDbDatabase*, OdDbObjectId) {}
void OdRxEventReactor::beginWblock(OdDbDatabase*, OdDbDatabase*) {}
void OdRxEventReactor::otherWblock(OdDbDatabase*, OdDbIdMapping&, OdDbDatabase*) {}
void OdRxEventReactor::abortWblock(OdDbDatabase*) {}
void OdRxEventReactor::endWblock(OdDbDatabase*) {}
void OdRxEventReactor::beginWblockObjects(OdDbDatabase*, OdDbIdMapping&) {}
void OdRxEventReactor::beginDeepClone(OdDbDatabase*, OdDbIdMapping&) {}
void OdRxEventReactor::beginDeepCloneTranslation(OdDbIdMapping&) {}
void OdRxEventReactor::abortDeepClone(OdDbIdMapping&) {}
void OdRxEventReactor::endDeepClone(OdDbIdMapping&) {}
void OdRxEventReactor::partialLoadStarted(OdDbDatabase*) {}
void OdEditorReactor::beginXrefLoad(OdDbDatabase*, const OdString&, OdDbDatabase*) {}
void OdEditorReactor::otherXrefLoad(OdDbDatabase*, OdDbDatabase*) {}
void OdEditorReactor::abortXrefLoad(OdDbDatabase*) {}
void OdEditorReactor::endXrefLoad(OdDbDatabase*) {}
void OdEditorReactor::xrefBindStage(int, OdDbObjectId) {}
void OdEditorReactor::sysVarChanged(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::sysVarWillChange(OdDbDatabase*, const OdString&) {}
