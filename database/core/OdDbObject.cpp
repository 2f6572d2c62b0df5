// Database objects: construction, open state, closing by release, notifications.
#include "OdDbObject.h"

#include <new>

#include "OdAlloc.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbObjectImpl.h"
#include "OdDbObjectOverrule.h"
#include "OdDbPager.h"
#include "OdDbPropertiesOverrule.h"
#include "OdDbStub.h"
#include "OdDbUndoFilerImpl.h"
#include "OdError.h"
#include "OdError_WithId.h"
#include "OdRxOverrule.h"
#include "RxDefineMembers.h"
#include "ThreadsCounter.h"

ODRX_DEFINE_MEMBERS_EX(OdDbObject, OdGiDrawable, L"AcDbObject", &OdDbObject::pseudoConstructor, 19, 0, 0, L"", L"", 0)

// Abstract: creating one through the descriptor gives no object, and no error.
OdRxObjectPtr OdDbObject::pseudoConstructor()
{
  return OdRxObjectPtr();
}

namespace
{
OdDbDatabaseImpl* databaseImplOf(const OdDbObjectImpl* pImpl)
{
  return pImpl->m_pDatabase ? OdDbDatabaseImpl::getImpl(pImpl->m_pDatabase) : nullptr;
}

// Sets the notifying bit for a pass and clears it on the way out, also when a
// reactor throws.
class NotifyingScope
{
public:
  explicit NotifyingScope(OdDbObjectImpl* pImpl) : m_pImpl(pImpl)
  {
    m_pImpl->setFlag(OdDbObjectImpl::kNotifying);
  }
  ~NotifyingScope() { m_pImpl->setFlag(OdDbObjectImpl::kNotifying, false); }
  NotifyingScope(const NotifyingScope&) = delete;
  NotifyingScope& operator=(const NotifyingScope&) = delete;

private:
  OdDbObjectImpl* m_pImpl;
};

template <class T>
bool contains(const OdArray<T>& items, const T& item)
{
  for (unsigned i = 0; i < items.size(); ++i)
    if (items[i] == item)
      return true;
  return false;
}

// One notification pass: transient reactors still attached, then the
// persistent reactor objects, each opened for notify and closed again.
template <class TransientCall, class PersistentCall>
void notificationPass(OdDbObjectImpl* pImpl, TransientCall transientCall, PersistentCall persistentCall)
{
  NotifyingScope scope(pImpl);
  const OdArray<OdDbObjectReactorPtr> transients = pImpl->m_transientReactors;
  for (unsigned i = 0; i < transients.size(); ++i)
  {
    if (contains(pImpl->m_transientReactors, transients[i]))
      transientCall(transients[i].get());
  }
  const OdDbObjectIdArray persistents = pImpl->m_persistentReactors;
  for (unsigned i = 0; i < persistents.size(); ++i)
  {
    const OdDbObjectId reactorId = persistents[i];
    if (static_cast<OdDbStub*>(reactorId) == static_cast<OdDbStub*>(pImpl->m_id))
      continue;
    OdDbObjectPtr pReactor = reactorId.openObject(kOpenForNotify, true);
    if (pReactor.isNull())
      continue;
    persistentCall(pReactor.get());
    pReactor->impl()->setFlag(OdDbObjectImpl::kOpenNotifyBit, false);
  }
}

// Tells every database reactor still attached.
template <class Call>
void notifyDatabase(OdDbDatabase* pDb, Call call)
{
  if (!pDb)
    return;
  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(pDb);
  const OdArray<OdDbDatabaseReactorPtr> reactors = pDbImpl->m_reactors;
  for (unsigned i = 0; i < reactors.size(); ++i)
  {
    if (contains(pDbImpl->m_reactors, reactors[i]))
      call(reactors[i].get());
  }
}
}  // namespace

// The implementation record ----------------------------------------------------

OdDbObjectImpl::OdDbObjectImpl() : m_nRefCounter(1), m_nTransactionNesting(0) {}

OdDbObjectImpl::~OdDbObjectImpl() = default;

void* OdDbObjectImpl::operator new(std::size_t nBytes)
{
  void* pMemory = odrxAlloc(nBytes);
  if (!pMemory)
    throw std::bad_alloc();
  return pMemory;
}

void OdDbObjectImpl::operator delete(void* pMemory)
{
  odrxFree(pMemory);
}

void OdDbObjectImpl::setModifiedNotified(bool bSet)
{
  if (bSet)
    setFlag(kOpenedForModify);
  else
    setFlag(kOpenedForModify | kXDataModified, false);
}

void* OdDbObjectImpl::entityContainer()
{
  return nullptr;
}

void OdDbObjectImpl::ownedObjectModified(OdDbObject*, const OdDbObject*) {}

void OdDbObjectImpl::setOpenMode(int mode)
{
  switch (mode)
  {
    case kOpenForRead:
      setFlag(kOpenReadBit);
      break;
    case kOpenForWrite:
      setFlag(kOpenWriteBit | kOpenReadBit);
      break;
    case kOpenForNotify:
      setFlag(kOpenNotifyBit | kOpenWriteBit | kOpenReadBit);
      break;
    case kOpenClosed:
      setFlag(kOpenStateMask, false);
      m_undoStampA = -1;
      m_undoStampB = -1;
      m_nTransactionNesting.store(0);
      break;
    default:
      break;
  }
}

int OdDbObjectImpl::openMode() const
{
  if (hasFlag(kOpenWriteBit))
    return kOpenForWrite;
  if (hasFlag(kOpenReadBit))
    return kOpenForRead;
  if (hasFlag(kOpenNotifyBit))
    return kOpenForNotify;
  return kOpenClosed;
}

OdDbObjectId OdDbObjectImpl::ownerId() const
{
  const OdDbStub* pStub = m_id;
  return pStub ? OdDbObjectId(pStub->owner) : OdDbObjectId::kNull;
}

void OdDbObjectImpl::setOwnerId(const OdDbObjectId& ownerId)
{
  OdDbStub* pStub = m_id;
  if (!pStub)
    throw OdError(eObjectNotInDatabase);
  pStub->owner = ownerId;
}

void OdDbObjectImpl::fireOpenedForModify(OdDbObject* pObject)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->openedForModify(pObject); },
      [&](OdDbObject* pReactor) { pReactor->openedForModify(pObject); });
}

void OdDbObjectImpl::fireModified(OdDbObject* pObject)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->modified(pObject); },
      [&](OdDbObject* pReactor) { pReactor->modified(pObject); });
}

void OdDbObjectImpl::fireModifiedByUndo(OdDbObject* pObject)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->modifiedByUndo(pObject); },
      [&](OdDbObject* pReactor) { pReactor->modifiedByUndo(pObject); });
}

void OdDbObjectImpl::fireErasedByUndo(OdDbObject* pObject)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->erasedByUndo(pObject); },
      [&](OdDbObject* pReactor) { pReactor->erasedByUndo(pObject); });
}

void OdDbObjectImpl::fireUnerasedByUndo(OdDbObject* pObject)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->unerasedByUndo(pObject); },
      [&](OdDbObject* pReactor) { pReactor->unerasedByUndo(pObject); });
}

void OdDbObjectImpl::fireErased(OdDbObject* pObject, bool erasing)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->erased(pObject, erasing); },
      [&](OdDbObject* pReactor) { pReactor->erased(pObject, erasing); });
}

void OdDbObjectImpl::fireModifiedXData(OdDbObject* pObject)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->modifiedXData(pObject); },
      [&](OdDbObject* pReactor) { pReactor->modifiedXData(pObject); });
}

void OdDbObjectImpl::fireModificationEnded(OdDbObject* pObject)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->modificationEnded(pObject); },
      [&](OdDbObject* pReactor) { pReactor->modificationEnded(pObject); });
}

void OdDbObjectImpl::fireClosed(OdDbObject*, const OdDbObjectId& id)
{
  notificationPass(
      this, [&](OdDbObjectReactor* pReactor) { pReactor->closed(id); },
      [&](OdDbObject* pReactor) { pReactor->closed(id); });
}

void OdDbObjectImpl::fireObjectDeleted(OdDbObject* pObject)
{
  NotifyingScope scope(this);
  const OdArray<OdDbObjectReactorPtr> transients = m_transientReactors;
  for (unsigned i = 0; i < transients.size(); ++i)
  {
    if (contains(m_transientReactors, transients[i]))
      transients[i]->objectDeleted(pObject);
  }
}

void OdDbObjectImpl::releaseObject(OdDbObject* pObject)
{
  OdDbObjectImpl* pImpl = pObject->m_pImpl;
  OdInt32 count = pImpl->m_nRefCounter.load();
  if (count == 2 && !pImpl->m_id.isNull())
  {
    // Only the stub holds it besides the caller: this release closes it. A
    // release runs in destructors, so a throwing reactor or close hook must not
    // escape from here; the object is closed all the same.
    try
    {
      if (pImpl->hasFlag(kOpenReadBit))
        pObject->downgradeOpen();
    }
    catch (...)
    {
    }
    pImpl->setFlag(kNewObject, false);
    count = pImpl->m_nRefCounter.load();
    const bool hasId = !pImpl->m_id.isNull();
    if ((hasId && count == 2) || (!hasId && count == 1))
      pImpl->setOpenMode(kOpenClosed);
    // A database that pages keeps its closed objects in the order of use.
    if (hasId && pImpl->m_pDatabase)
    {
      if (OdDbPager* pPager = OdDbDatabaseImpl::getImpl(pImpl->m_pDatabase)->m_pPager.get())
      {
        try
        {
          pPager->moveToFront(pImpl->m_id);
        }
        catch (...)
        {
        }
      }
    }
    // Detached meanwhile and now held by the caller alone: the release is the
    // last one.
    if (hasId || count != 1)
    {
      pImpl->m_nRefCounter.fetch_sub(1);
      return;
    }
  }
  else if (count != 1)
  {
    pImpl->m_nRefCounter.fetch_sub(1);
    return;
  }

  // The last reference.
  const OdDbStub* pStub = pImpl->m_id;
  if (!(pStub && pStub->hasFlags(OdDbStub::kPagedOut)))
  {
    pImpl->setFlag(kOpenReadBit);
    pImpl->m_nRefCounter.fetch_add(1);
    try
    {
      pImpl->fireObjectDeleted(pObject);
    }
    catch (...)
    {
    }
    // A reactor that kept a reference keeps the object alive; its own last
    // release comes back here.
    if (pImpl->m_nRefCounter.fetch_sub(1) != 2)
    {
      pImpl->m_nRefCounter.fetch_sub(1);
      return;
    }
  }
  pImpl->setOpenMode(kOpenClosed);
  delete pObject;
}

// The object -------------------------------------------------------------------

OdDbObject::OdDbObject() : m_pImpl(new OdDbObjectImpl) {}

OdDbObject::OdDbObject(OdDbObjectImpl* pImpl) : m_pImpl(pImpl) {}

OdDbObject::~OdDbObject()
{
  delete m_pImpl;
}

void OdDbObject::addRef()
{
  m_pImpl->m_nRefCounter.fetch_add(1);
}

OdInt32 OdDbObject::refCount() const
{
  return m_pImpl->m_nRefCounter.load();
}

void OdDbObject::release()
{
  OdDbStub* pStub = m_pImpl->m_id;
  OdDbDatabaseImpl* pDbImpl = pStub ? databaseImplOf(m_pImpl) : nullptr;
  if (pDbImpl)
  {
    const int mtMode = pDbImpl->m_multiThreadedMode;
    if (mtMode == 1)
    {
      // Without buckets (mode 1 stored but its table could not grow) there is
      // nothing to lock, and a release must not throw: it runs in destructors.
      if (!pStub->hasFlags(OdDbStub::kNoObjectMutex) && int(odRunningThreadCount()) > 1 &&
          pDbImpl->m_multiThreadedMode == 1 && pDbImpl->m_mutexTable.bucketCount() != 0)
      {
        OdDbStubMutexGuard guard(pDbImpl->m_mutexTable, pStub);
        OdDbObjectImpl::releaseObject(this);
        return;
      }
    }
    else if (mtMode == 2)
    {
      if (pDbImpl->m_bPartialLoad && m_pImpl->m_nRefCounter.load() > 1)
      {
        m_pImpl->m_nRefCounter.fetch_sub(1);
        return;
      }
    }
  }
  OdDbObjectImpl::releaseObject(this);
}

bool OdDbObject::isPersistent() const
{
  return !m_pImpl->m_id.isNull();
}

OdDbStub* OdDbObject::id() const
{
  return m_pImpl->m_id;
}

void OdDbObject::setGsNode(OdGsCache* pGsNode)
{
  assertReadEnabled();
  m_pImpl->m_pGsNode = pGsNode;
}

OdGsCache* OdDbObject::gsNode() const
{
  return m_pImpl->m_pGsNode;
}

OdUInt32 OdDbObject::setAttributesImpl(OdGiDrawableTraits*) const
{
  return 0;
}

bool OdDbObject::worldDrawImpl(OdGiWorldDraw*) const
{
  return true;
}

void OdDbObject::viewportDrawImpl(OdGiViewportDraw*) const {}

bool OdDbObject::isReadEnabled() const { return m_pImpl->hasFlag(OdDbObjectImpl::kOpenReadBit); }
bool OdDbObject::isWriteEnabled() const { return m_pImpl->hasFlag(OdDbObjectImpl::kOpenWriteBit); }
bool OdDbObject::isNotifyEnabled() const { return m_pImpl->hasFlag(OdDbObjectImpl::kOpenNotifyBit); }
bool OdDbObject::isNotifying() const { return m_pImpl->hasFlag(OdDbObjectImpl::kNotifying); }
bool OdDbObject::isUndoing() const { return m_pImpl->hasFlag(OdDbObjectImpl::kUndoing); }
bool OdDbObject::isModified() const
{
  return m_pImpl->hasFlag(OdDbObjectImpl::kModified | OdDbObjectImpl::kOpenedForModify);
}
bool OdDbObject::isModifiedFlag() const { return m_pImpl->hasFlag(OdDbObjectImpl::kModified); }
bool OdDbObject::isXDataModified() const { return m_pImpl->hasFlag(OdDbObjectImpl::kXDataModified); }
bool OdDbObject::isNewObject() const { return m_pImpl->hasFlag(OdDbObjectImpl::kNewObject); }
bool OdDbObject::isProxyRestorable() const { return m_pImpl->hasFlag(OdDbObjectImpl::kProxyRestorable); }
bool OdDbObject::isCloneInProgress() const { return m_pImpl->hasFlag(OdDbObjectImpl::kCloneInProgress); }
bool OdDbObject::isClassVersionFloor() const { return m_pImpl->hasFlag(OdDbObjectImpl::kClassVersionFloor); }

void OdDbObject::assertReadEnabled() const
{
  if (!isReadEnabled())
    throw OdError(eNotOpenForRead);
}

void OdDbObject::assertNotifyEnabled() const
{
  if (!isNotifyEnabled())
    throw OdError(eInvalidOpenState);
}

void OdDbObject::assertWriteEnabled(bool autoUndo, bool recordModified)
{
  checkWriteAndRecordUndo(this, autoUndo, recordModified);
}

void OdDbObject::checkWriteAndRecordUndo(OdDbObject* pObject, bool autoUndo, bool recordModified)
{
  if (!pObject)
    throw OdError_WithId(eNotOpenForWrite, nullptr);
  OdDbObjectImpl* pImpl = pObject->m_pImpl;
  if (!pImpl->hasFlag(OdDbObjectImpl::kOpenWriteBit))
  {
    const OdRxClass* pClass = pObject->getRxClass();
    throw OdError_WithId(eNotOpenForWrite, pImpl->m_id, pClass ? pClass->name() : OdString());
  }
  // An object outside a database records nothing; the database itself has no
  // id but records its own changes.
  OdDbDatabase* pDb = pImpl->m_pDatabase;
  if (pImpl->m_id.isNull())
  {
    pDb = dynamic_cast<OdDbDatabase*>(pObject);
    if (!pDb)
      return;
  }
  if (recordModified && !pImpl->hasFlag(OdDbObjectImpl::kOpenedForModify))
  {
    pImpl->setModifiedNotified(true);
    pImpl->fireOpenedForModify(pObject);
    notifyDatabase(pImpl->m_pDatabase, [&](OdDbDatabaseReactor* pReactor) {
      pReactor->objectOpenedForModify(pImpl->m_pDatabase, pObject);
    });
  }
  if (!pDb)
    return;
  oddbRecordObjectUndo(pDb, pObject, autoUndo, recordModified);
}

OdDbObjectId OdDbObject::objectId() const
{
  assertReadEnabled();
  return m_pImpl->m_id;
}

OdDbDatabase* OdDbObject::database() const
{
  assertReadEnabled();
  return m_pImpl->m_pDatabase;
}

const OdDbHandle& OdDbObject::getDbHandle() const
{
  assertReadEnabled();
  return m_pImpl->m_id.getHandle();
}

bool OdDbObject::isDatabaseResident() const
{
  assertReadEnabled();
  return !m_pImpl->m_id.isNull();
}

bool OdDbObject::isErased() const
{
  assertReadEnabled();
  return !m_pImpl->m_id.isNull() && m_pImpl->m_id.isErased();
}

bool OdDbObject::isEraseStatusToggled() const
{
  assertReadEnabled();
  return m_pImpl->m_id.isErased() != m_pImpl->hasFlag(OdDbObjectImpl::kErasedAtOpen);
}

OdDbObjectId OdDbObject::ownerId() const
{
  assertReadEnabled();
  return m_pImpl->ownerId();
}

OdDbObjectId OdDbObject::extensionDictionary() const
{
  assertReadEnabled();
  // An erased dictionary counts as none (createExtensionDictionary revives it).
  if (m_pImpl->m_id.isNull() || m_pImpl->m_extDictId.isErased())
    return OdDbObjectId::kNull;
  return m_pImpl->m_extDictId;
}

bool OdDbObject::hasPersistentReactor(const OdDbObjectId& reactorId) const
{
  assertReadEnabled();
  return contains(m_pImpl->m_persistentReactors, reactorId);
}

OdDbObjectIdArray OdDbObject::getPersistentReactors() const
{
  assertReadEnabled();
  return m_pImpl->m_persistentReactors;
}

OdDbObjectReactorArray OdDbObject::getTransientReactors() const
{
  assertReadEnabled();
  return m_pImpl->m_transientReactors;
}

OdDbObjectReactor* OdDbObject::findReactorOfClass(const OdRxClass* pClass) const
{
  assertReadEnabled();
  const OdArray<OdDbObjectReactorPtr>& reactors = m_pImpl->m_transientReactors;
  for (unsigned i = 0; i < reactors.size(); ++i)
  {
    if (reactors[i]->getRxClass() == pClass)
      return reactors[i].get();
  }
  return nullptr;
}

void OdDbObject::addReactor(OdDbObjectReactor* pReactor)
{
  assertReadEnabled();
  if (!pReactor)
    return;
  const OdDbObjectReactorPtr pHeld(pReactor);
  if (!contains(m_pImpl->m_transientReactors, pHeld))
    m_pImpl->m_transientReactors.append(pHeld);
}

void OdDbObject::removeReactor(OdDbObjectReactor* pReactor)
{
  assertReadEnabled();
  OdArray<OdDbObjectReactorPtr>& reactors = m_pImpl->m_transientReactors;
  for (unsigned i = 0; i < reactors.size(); ++i)
  {
    if (reactors[i].get() == pReactor)
    {
      reactors.removeAt(i);
      return;
    }
  }
}

// addPersistentReactor and removePersistentReactor record undo: they live
// with the replay of their records (DbObjectUndo.cpp).

void OdDbObject::markAsClone()
{
  assertReadEnabled();
  m_pImpl->setFlag(OdDbObjectImpl::kCloneInProgress);
}

void OdDbObject::setClassVersionFloor(bool bSet)
{
  m_pImpl->setFlag(OdDbObjectImpl::kClassVersionFloor, bSet);
}

void OdDbObject::setOwnerId(OdDbObjectId ownerId)
{
  const bool wasModified = m_pImpl->hasFlag(OdDbObjectImpl::kModified);
  assertWriteEnabled();
  m_pImpl->setOwnerId(ownerId);
  m_pImpl->setFlag(OdDbObjectImpl::kModified, wasModified);
}

void OdDbObject::upgradeOpen()
{
  assertReadEnabled();
  if (isWriteEnabled())
    return;
  OdDbObjectPtr pSelf = OdDbObjectId(m_pImpl->m_id).openObject(kOpenForWrite, true);
}

void OdDbObject::downgradeOpen()
{
  assertReadEnabled();
  if (m_pImpl->m_id.isNull() || static_cast<const OdRxObject*>(m_pImpl->m_pDatabase) == this)
    return;
  OdRxOverrule* pOverrule =
      OdRxOverrule::isOverruling() ? OdRxOverrule::firstApplicable(this, OdRxOverrule::kObjectFamily) : nullptr;
  if (pOverrule)
    static_cast<OdDbObjectOverrule*>(pOverrule)->close(this);
  else
    subClose();
  if (isWriteEnabled())
  {
    sendModifiedNotifications();
    m_pImpl->setFlag(OdDbObjectImpl::kOpenWriteBit, false);
  }
}

void OdDbObject::adjustTransactionNesting(bool bIncrement)
{
  std::atomic<OdInt32>& nesting = m_pImpl->m_nTransactionNesting;
  if (bIncrement)
  {
    nesting.fetch_add(1);
    return;
  }
  OdInt32 current = nesting.load();
  while (current != 0 && !nesting.compare_exchange_weak(current, current - 1))
  {
  }
}

bool OdDbObject::isOnlyReference() const
{
  return m_pImpl->m_nRefCounter.load() == (m_pImpl->m_id.isNull() ? 1 : 2);
}

OdDbObjectPtr OdDbObject::deepCloneObject(OdDbObject* pOwner, OdDbIdMapping& idMap, bool bPrimary) const
{
  OdRxOverrule* pOverrule =
      OdRxOverrule::isOverruling() ? OdRxOverrule::firstApplicable(this, OdRxOverrule::kObjectFamily) : nullptr;
  if (pOverrule)
    return static_cast<OdDbObjectOverrule*>(pOverrule)->deepClone(this, pOwner, idMap, bPrimary);
  return deepClone(idMap, pOwner, bPrimary);
}

OdDbObjectPtr OdDbObject::wblockCloneObject(OdDbObject* pOwner, OdDbIdMapping& idMap, bool bPrimary) const
{
  OdRxOverrule* pOverrule =
      OdRxOverrule::isOverruling() ? OdRxOverrule::firstApplicable(this, OdRxOverrule::kObjectFamily) : nullptr;
  if (pOverrule)
    return static_cast<OdDbObjectOverrule*>(pOverrule)->wblockClone(this, pOwner, idMap, bPrimary);
  return wblockClone(idMap, pOwner, bPrimary);
}

OdResult OdDbObject::getClassID(OdGUID* pClsid) const
{
  OdRxOverrule* pOverrule = OdRxOverrule::isOverruling()
                                ? OdRxOverrule::firstApplicable(this, OdRxOverrule::kPropertiesFamily)
                                : nullptr;
  if (pOverrule)
    return static_cast<OdDbPropertiesOverrule*>(pOverrule)->getClassID(this, pClsid);
  return subGetClassID(pClsid);
}

OdResult OdDbObject::subOpen(int)
{
  return eOk;
}

void OdDbObject::subClose()
{
  // The context data of annotative objects is saved here once objects have a
  // context data manager.
}

OdResult OdDbObject::subErase(bool)
{
  return eOk;
}

void OdDbObject::sendModifiedNotifications()
{
  OdDbObjectImpl* pImpl = m_pImpl;
  OdDbStub* pStub = pImpl->m_id;
  if (!pStub)
    return;
  if (!pImpl->hasFlag(OdDbObjectImpl::kModified | OdDbObjectImpl::kOpenedForModify))
    return;
  const OdDbObjectId id(pStub);
  const bool erasedNow = id.isErased();
  const int noted = pImpl->openMode();
  pImpl->setFlag(OdDbObjectImpl::kOpenReadBit);
  OdDbDatabase* pDb = pImpl->m_pDatabase;

  if (pImpl->hasFlag(OdDbObjectImpl::kNewObject))
  {
    pImpl->fireOpenedForModify(this);
    notifyDatabase(pDb, [&](OdDbDatabaseReactor* pReactor) { pReactor->objectOpenedForModify(pDb, this); });
    notifyDatabase(pDb, [&](OdDbDatabaseReactor* pReactor) { pReactor->objectAdded(pDb, this); });
  }
  if (pImpl->hasFlag(OdDbObjectImpl::kModified))
    pImpl->fireModified(this);
  if (pImpl->hasFlag(OdDbObjectImpl::kUndoing))
  {
    pImpl->fireModifiedByUndo(this);
    if (pImpl->hasFlag(OdDbObjectImpl::kPresenceChangedByUndo))
    {
      if (id.isErased())
      {
        pImpl->fireErasedByUndo(this);
        notifyDatabase(pDb, [&](OdDbDatabaseReactor* pReactor) { pReactor->objectRemovedByUndo(pDb, this); });
      }
      else
      {
        pImpl->fireUnerasedByUndo(this);
        notifyDatabase(pDb, [&](OdDbDatabaseReactor* pReactor) { pReactor->objectRestoredByUndo(pDb, this); });
      }
      pImpl->setFlag(OdDbObjectImpl::kPresenceChangedByUndo, false);
    }
  }
  bool eraseChanged = false;
  if (erasedNow != pImpl->hasFlag(OdDbObjectImpl::kErasedAtOpen))
  {
    pImpl->setFlag(OdDbObjectImpl::kErasedAtOpen, erasedNow);
    pImpl->fireErased(this, erasedNow);
    eraseChanged = true;
  }
  if (pImpl->hasFlag(OdDbObjectImpl::kXDataModified))
    pImpl->fireModifiedXData(this);
  if (pImpl->hasFlag(OdDbObjectImpl::kOpenedForModify))
  {
    pImpl->fireModificationEnded(this);
    pStub->setFlags(OdDbStub::kModifiedId);
  }
  if (eraseChanged)
    notifyDatabase(pDb, [&](OdDbDatabaseReactor* pReactor) { pReactor->objectEraseChanged(pDb, this, erasedNow); });
  else if (pImpl->hasFlag(OdDbObjectImpl::kModified | OdDbObjectImpl::kOpenedForModify))
    notifyDatabase(pDb, [&](OdDbDatabaseReactor* pReactor) { pReactor->objectModified(pDb, this); });
  if (!pImpl->hasFlag(OdDbObjectImpl::kUndoing))
  {
    const OdDbObjectId ownerId = pImpl->ownerId();
    if (!ownerId.isNull())
    {
      OdDbObjectPtr pOwner = ownerId.openObject(kOpenForWrite, false);
      if (!pOwner.isNull())
        pOwner->ownedObjectModified(this);
    }
  }
  pImpl->fireClosed(this, id);

  pImpl->setOpenMode(noted);
  pImpl->setFlag(OdDbObjectImpl::kNewObject, false);
  pImpl->setModifiedNotified(false);
  pImpl->setFlag(OdDbObjectImpl::kUndoing, false);
  pStub->clearFlags(OdDbStub::kFileRecordCurrent);
}

void OdDbObject::ownedObjectModified(const OdDbObject* pObject)
{
  m_pImpl->ownedObjectModified(this, pObject);
}

void OdDbObject::copied(const OdDbObject*, const OdDbObject*) {}
void OdDbObject::erased(const OdDbObject*, bool) {}
void OdDbObject::reservedNotificationA(const OdDbObject*) {}
void OdDbObject::openedForModify(const OdDbObject*) {}
void OdDbObject::modificationEnded(const OdDbObject*) {}
void OdDbObject::reservedNotificationB(const OdDbObject*) {}
void OdDbObject::modifiedByUndo(const OdDbObject*) {}
void OdDbObject::modifiedXData(const OdDbObject*) {}
void OdDbObject::erasedByUndo(const OdDbObject*) {}
void OdDbObject::unerasedByUndo(const OdDbObject*) {}
void OdDbObject::closed(const OdDbObjectId&) {}
void OdDbObject::modified(const OdDbObject*) {}

OdResult OdDbObject::subGetClassID(OdGUID*) const
{
  return eNotImplementedYet;
}

// deepClone and wblockClone are defined with the other copy operations.
