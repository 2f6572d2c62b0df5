// The event service: reactor registration and the broadcasts of clone,
// insert and wblock operations.
#include "OdRxEventImpl.h"

#include "Ge/OdGePoint3d.h"
#include "OdEditorReactor.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxEvent, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxEventImpl, OdRxEvent)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxEventReactor, OdRxObject)

OdRxEventPtr odrxLookupEvent()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry || !OdRxEvent::classDesc())
    return OdRxEventPtr();
  // Every change of a header variable asks twice: the key is made once.
  static const OdString kServiceName(L"OdRxEvent");
  OdRxObjectPtr pService = pRegistry->getAt(kServiceName);
  if (pService.isNull())
    return OdRxEventPtr();
  OdRxObject* pEvent = pService->queryInterface(OdRxEvent::classDesc());
  return OdRxEventPtr(static_cast<OdRxEvent*>(pEvent), kOdRxObjAttach);
}

OdRxEventImplPtr OdRxEventImpl::lookup()
{
  OdRxEventPtr pEvent = odrxLookupEvent();
  if (pEvent.isNull())
    return OdRxEventImplPtr();
  return OdRxEventImplPtr(OdRxObjectPtr(pEvent));
}

OdRxEventImpl::~OdRxEventImpl()
{
  // Last first.
  while (!m_reactors.isEmpty())
    m_reactors.removeLast();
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
      return;
    }
  }
}

template <class TCall>
void OdRxEventImpl::deliver(TCall call)
{
  OdMutexAutoLock<> lock(m_mutex);
  const OdArray<OdRxEventReactorPtr> snapshot = m_reactors;
  for (unsigned i = 0; i < snapshot.size(); ++i)
  {
    OdRxEventReactor* pReactor = snapshot[i].get();
    bool bAttached = false;
    for (unsigned j = 0; j < m_reactors.size() && !bAttached; ++j)
      bAttached = m_reactors[j].get() == pReactor;
    if (bAttached)
      call(pReactor);
  }
}

void OdRxEventImpl::fireBeginInsert(OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom)
{
  deliver([&](OdRxEventReactor* p) { p->beginInsert(pTo, blockName, pFrom); });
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

void OdRxEventImpl::fireSysVarWillChange(OdDbDatabase* pDb, const OdString& name)
{
  deliver([&](OdRxEventReactor* p) {
    if (OdEditorReactor* pEditor = dynamic_cast<OdEditorReactor*>(p)) pEditor->sysVarWillChange(pDb, name);
  });
}

void OdRxEventImpl::fireSysVarChanged(OdDbDatabase* pDb, const OdString& name)
{
  deliver([&](OdRxEventReactor* p) {
    if (OdEditorReactor* pEditor = dynamic_cast<OdEditorReactor*>(p)) pEditor->sysVarChanged(pDb, name);
  });
}

// The reactor's empty defaults ------------------------------------------------

void OdRxEventReactor::beginInsert(OdDbDatabase*, const OdString&, OdDbDatabase*) {}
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
void OdRxEventReactor::beginDeepClone(OdDbDatabase*, OdDbIdMapping&) {}
void OdRxEventReactor::beginDeepCloneTranslation(OdDbIdMapping&) {}
void OdRxEventReactor::abortDeepClone(OdDbIdMapping&) {}
void OdRxEventReactor::endDeepClone(OdDbIdMapping&) {}
void OdEditorReactor::sysVarWillChange(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::sysVarChanged(OdDbDatabase*, const OdString&) {}
void OdRxEventReactor::databaseCreated(OdDbDatabase*) {}
void OdRxEventReactor::databaseDeleting(OdDbDatabase*) {}

void OdRxEventImpl::fireDatabaseCreated(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->databaseCreated(pDb); });
}

void OdRxEventImpl::fireDatabaseDeleting(OdDbDatabase* pDb)
{
  deliver([&](OdRxEventReactor* p) { p->databaseDeleting(pDb); });
}
