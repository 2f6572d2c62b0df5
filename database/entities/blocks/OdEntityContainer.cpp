// The entity container: adding, inserting and walking owned entities, their DWG and DXF forms and their audit.
#include "OdEntityContainer.h"

#include <unordered_set>

#include "DbAudit.h"
#include "DbEntityBaseHelpers.h"
#include "OdAuditInfo.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdResultMessages.h"
#include "RxObjectImpl.h"

namespace
{
// The newest file version that keeps owned entities as a chain.
const int kLastChainVersion = 23;

OdDbEntity* pendingEntity(const OdDbObjectId& item)
{
  return OdDbNonDBROObjectIteratorImpl::entityFromItem(item);
}

// Whether a list element counts as erased for the walks that skip erased ones.
bool isErasedItem(const OdDbObjectId& id)
{
  return id.isNull() || id.isErased();
}

// At most as many steps as the database has objects (any walk longer than
// that has met an entity twice).
OdUInt64 walkLimit(const OdDbObjectId& id)
{
  OdDbDatabase* pDb = id.isNull() ? nullptr : id.database();
  return pDb ? OdUInt64(OdDbDatabaseImpl::getImpl(pDb)->m_stubs.count()) + 1 : 0;
}

// Walks a resident list through the list iterator and ends at the first id
// met a second time in the walk's direction (a damaged list may name an
// entity twice) and after as many steps as the database has objects.
class OnceEachIterator : public OdRxObjectImpl<OdDbObjectIterator, OdDbObjectIterator>
{
 public:
  OnceEachIterator(const OdDbObjectIteratorPtr& pInner, OdUInt64 limit) : m_pInner(pInner), m_nLimit(limit) {}

  void start(bool atBeginning, bool skipErased) override
  {
    m_pInner->start(atBeginning, skipErased);
    restart(atBeginning);
  }
  bool done() const override { return m_bStopped || m_pInner->done(); }
  OdDbObjectId objectId() const override { return done() ? OdDbObjectId() : m_pInner->objectId(); }
  OdDbEntityPtr entity(OdDbOpenMode openMode, bool openErasedEntity) override
  {
    return done() ? OdDbEntityPtr() : m_pInner->entity(openMode, openErasedEntity);
  }
  void step(bool forward, bool skipErased) override
  {
    if (done()) return;
    if (forward != m_bForward)
    {
      m_pInner->step(forward, skipErased);
      restart(forward);
      return;
    }
    m_pInner->step(forward, skipErased);
    visitCurrent();
  }
  bool seek(OdDbObjectId objectId) override
  {
    const bool found = m_pInner->seek(objectId);
    restart(m_bForward);
    return found;
  }
  bool seek(const OdDbEntity* pEntity) override
  {
    const bool found = m_pInner->seek(pEntity);
    restart(m_bForward);
    return found;
  }

 private:
  void restart(bool forward)
  {
    m_visited.clear();
    m_nSteps = 0;
    m_bForward = forward;
    m_bStopped = false;
    visitCurrent();
  }
  void visitCurrent()
  {
    if (m_pInner->done()) return;
    const OdDbObjectId id = m_pInner->objectId();
    if (id.isNull()) return;
    if (!m_visited.insert(static_cast<const OdDbStub*>(id)).second || ++m_nSteps > m_nLimit) m_bStopped = true;
  }

  OdDbObjectIteratorPtr m_pInner;
  std::unordered_set<const OdDbStub*> m_visited;
  OdUInt64 m_nSteps = 0;
  OdUInt64 m_nLimit = 0;
  bool m_bForward = true;
  bool m_bStopped = false;
};
}  // namespace

OdEntityContainer::OdEntityContainer(OdUInt32 pageCapacity) : m_ids(pageCapacity) {}

OdEntityContainer::~OdEntityContainer()
{
  releasePendingEntities();
}

void OdEntityContainer::releasePendingEntities()
{
  if (m_bDbResident) return;
  for (auto it = m_ids.begin(); it.isValid(); ++it)
  {
    if (OdDbEntity* pEntity = pendingEntity(*it)) pEntity->release();
  }
  m_ids.clear();
  m_bDbResident = true;
}

OdDbDatabase* OdEntityContainer::ownerDatabase()
{
  OdDbObjectImpl* pOwner = ownerImpl();
  return pOwner ? pOwner->m_pDatabase : nullptr;
}

OdDbObjectId OdEntityContainer::ownerIdOfContainer()
{
  OdDbObjectImpl* pOwner = ownerImpl();
  return pOwner ? pOwner->m_id : OdDbObjectId();
}

bool OdEntityContainer::ownerIsResident()
{
  return !ownerIdOfContainer().isNull();
}

void OdEntityContainer::resetCache()
{
  m_firstId = OdDbObjectId();
  m_lastId = OdDbObjectId();
}

void OdEntityContainer::makeDbResident(OdDbDatabase* pDb)
{
  if (m_bDbResident || !pDb) return;
  const OdDbObjectId owner = ownerIdOfContainer();
  for (auto it = m_ids.begin(); it.isValid(); ++it)
  {
    OdDbEntity* pEntity = pendingEntity(*it);
    if (!pEntity)
    {
      *it = OdDbObjectId();
      continue;
    }
    OdDbObjectId id = pEntity->objectId();
    if (id.isNull()) id = pDb->addObject(pEntity, owner);
    *it = id;
    // The database holds the entity now; the list keeps its id.
    pEntity->release();
  }
  m_bDbResident = true;
}

void OdEntityContainer::dxfOutEntities(OdDbDxfFiler* pFiler)
{
  convertChainIfNeeded(nullptr);
  if (pFiler->filerType() != OdDbFiler::kFileFiler || !m_bDbResident) return;
  for (OdDbObjectIteratorPtr pIter = newIterator(true, true); !pIter->done(); pIter->step(true, true))
  {
    OdDbEntityPtr pEntity = pIter->entity(kOpenForRead, false);
    if (!pEntity.isNull()) pEntity->dxfOut(pFiler);
  }
}

void OdEntityContainer::entityChainRead(OdDbDwgFiler* pFiler)
{
  convertChainIfNeeded(pFiler ? pFiler->auditInfo() : nullptr);
}

OdDbObjectIteratorPtr OdEntityContainer::newIterator(bool atBeginning, bool skipErased)
{
  OdDbObjectIteratorPtr pIter;
  if (isChainMode())
    pIter = OdDbAc15ListObjectIteratorImpl::createObject(m_firstId, m_lastId);
  else if (m_bDbResident)
  {
    OdDbDatabase* pDb = ownerDatabase();
    const OdUInt64 limit = pDb ? OdUInt64(OdDbDatabaseImpl::getImpl(pDb)->m_stubs.count()) + 1 : ~OdUInt64(0);
    pIter = OdDbObjectIteratorPtr(new OnceEachIterator(OdDbObjectIteratorImpl::createObject(&m_ids), limit),
                                  kOdRxObjAttach);
  }
  else
    pIter = OdDbNonDBROObjectIteratorImpl::createObject(&m_ids);
  pIter->start(atBeginning, skipErased);
  return pIter;
}

OdDbObjectId OdEntityContainer::firstEntityId()
{
  if (isChainMode()) return newIterator(true, true)->objectId();
  if (!m_bDbResident) return OdDbObjectId();
  for (auto it = m_ids.begin(); it.isValid(); ++it)
  {
    if (!isErasedItem(*it)) return *it;
  }
  return OdDbObjectId();
}

OdDbObjectId OdEntityContainer::adoptEntity(OdDbEntity* pEntity)
{
  if (!pEntity) throw OdError(eNullObjectPointer);
  if (!isAllowedClass(pEntity->getRxClass())) throw OdError(eIllegalEntityType);
  if (!ownerIsResident())
  {
    if (!pEntity->objectId().isNull()) throw OdError(eOwnerNotInDatabase);
    pEntity->addRef();
    m_bDbResident = false;
    return OdDbNonDBROObjectIteratorImpl::itemFromEntity(pEntity);
  }
  const OdDbObjectId owner = ownerIdOfContainer();
  OdDbObjectId id = pEntity->objectId();
  if (id.isNull()) return ownerDatabase()->addObject(pEntity, owner);
  const OdDbObjectId currentOwner = pEntity->ownerId();
  if (currentOwner == owner) return id;
  OdDbDatabase* pDb = ownerDatabase();
  if (!currentOwner.isNull() && !(pDb && pDb->isLoading())) throw OdError(eAlreadyInDatabase);
  pEntity->upgradeOpen();
  pEntity->setOwnerId(owner);
  return id;
}

OdDbObjectId OdEntityContainer::appendEntity(OdDbEntity* pEntity)
{
  convertChainIfNeeded(nullptr);
  const OdDbObjectId item = adoptEntity(pEntity);
  m_ids.append(item);
  return m_bDbResident ? item : OdDbObjectId();
}

OdDbObjectId OdEntityContainer::insertEntityAfter(OdDbEntity* pAfter, OdDbEntity* pEntity)
{
  convertChainIfNeeded(nullptr);
  if (!pEntity) throw OdError(eNullObjectPointer);
  const bool ownerResident = ownerIsResident();
  const bool entityResident = !pEntity->objectId().isNull();
  if (!ownerResident && entityResident) throw OdError(eOwnerNotInDatabase);
  if (pAfter && ownerResident && pAfter->objectId().isNull()) throw OdError(eObjectNotInDatabase);
  const OdDbObjectId item = adoptEntity(pEntity);
  if (!pAfter)
  {
    m_ids.insert(m_ids.begin(), item);
  }
  else
  {
    const OdDbObjectId key =
        m_bDbResident ? pAfter->objectId() : OdDbNonDBROObjectIteratorImpl::itemFromEntity(pAfter);
    auto at = m_ids.find(key);
    if (at.isValid())
      m_ids.insert(at.advance(1), item);
    else
      m_ids.append(item);
  }
  return m_bDbResident ? item : OdDbObjectId();
}

OdDbObjectId OdEntityContainer::insertSubEntities(OdDbEntity* pAfter, const OdArray<OdDbEntityPtr>& entities)
{
  OdDbObjectId lastId;
  OdDbEntity* pPrevious = pAfter;
  for (unsigned i = 0; i < entities.size(); ++i)
  {
    lastId = insertEntityAfter(pPrevious, entities[i].get());
    pPrevious = entities[i].get();
  }
  return lastId;
}

void OdEntityContainer::removeEntity(const OdDbObjectId& id)
{
  auto at = m_ids.find(id);
  if (!at.isValid()) throw OdError(eInvalidIndex);
  m_ids.remove(at);
}

void OdEntityContainer::clearEntities()
{
  releasePendingEntities();
  m_ids.clear();
  resetCache();
}

// DWG --------------------------------------------------------------------------------

namespace
{
// A count of the data: a negative one is a read error. Entries are appended
// as they are read, so a count beyond the data ends where the data ends.
OdUInt32 readEntryCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  return OdUInt32(count);
}
}  // namespace

OdResult OdEntityContainer::dwgInFields(OdDbDwgFiler* pFiler)
{
  const OdDbFiler::FilerType kind = pFiler->filerType();
  if (kind == OdDbFiler::kCopyFiler)
  {
    const OdUInt32 count = readEntryCount(pFiler);
    for (OdUInt32 i = 0; i < count; ++i) pFiler->readHardOwnershipId();
    return eOk;
  }
  if (kind == OdDbFiler::kFileFiler && pFiler->dwgVersion() <= kLastChainVersion)
  {
    clearEntities();
    m_firstId = pFiler->readHardPointerId();
    m_lastId = pFiler->readHardPointerId();
    if (m_firstId.isNull()) m_lastId = OdDbObjectId();
    entityChainRead(pFiler);
    return eOk;
  }
  const OdUInt32 count = readEntryCount(pFiler);
  OdDbObjectIdLinkedArray ids(m_ids.pageCapacity());
  for (OdUInt32 i = 0; i < count; ++i) ids.append(pFiler->readHardOwnershipId());
  clearEntities();
  for (auto it = ids.begin(); it.isValid(); ++it) m_ids.append(*it);
  return eOk;
}

void OdEntityContainer::dwgOutFields(OdDbDwgFiler* pFiler)
{
  convertChainIfNeeded(nullptr);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  if (kind == OdDbFiler::kFileFiler && pFiler->dwgVersion() <= kLastChainVersion)
  {
    // The ends of the chain; each entity writes its links with its own record.
    OdDbObjectId first, last;
    if (m_bDbResident)
    {
      first = newIterator(true, true)->objectId();
      last = newIterator(false, true)->objectId();
    }
    pFiler->writeSoftPointerId(first);
    pFiler->writeSoftPointerId(last);
    OdDbObjectId previous;
    for (OdDbObjectIteratorPtr pIter = newIterator(true, true); m_bDbResident && !pIter->done();)
    {
      const OdDbObjectId id = pIter->objectId();
      OdDbEntityPtr pEntity = pIter->entity(kOpenForRead, false);
      pIter->step(true, true);
      const OdDbObjectId next = pIter->done() ? OdDbObjectId() : pIter->objectId();
      if (!pEntity.isNull())
      {
        OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(pEntity);
        if (!pImpl->hasNoEntityLinks())
        {
          OdDbDatabase* pDb = id.database();
          if (OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr)
            pServices->warning(eEntityReferencesItself, id);
        }
        pImpl->setEntityLinks(previous, next);
      }
      // The file writes the entity itself, as it writes what it owns.
      pFiler->addReference(id, OdDbDwgFiler::kHardOwnershipRef);
      previous = id;
    }
    return;
  }
  const bool bAll = kind == OdDbFiler::kUndoFiler || kind == OdDbFiler::kIdXlateFiler;
  if (!m_bDbResident)
  {
    pFiler->writeInt32(0);
    return;
  }
  OdInt32 count = 0;
  for (auto it = m_ids.begin(); it.isValid(); ++it)
  {
    if (bAll || !isErasedItem(*it)) ++count;
  }
  pFiler->writeInt32(count);
  for (auto it = m_ids.begin(); it.isValid(); ++it)
  {
    if (bAll || !isErasedItem(*it)) pFiler->writeHardOwnershipId(*it);
  }
}

// The chain of R13-R15 files -----------------------------------------------------------

void OdEntityContainer::convertChainIfNeeded(OdAuditInfo* pAuditInfo)
{
  if (isChainMode()) convertChain(pAuditInfo);
}

void OdEntityContainer::convertChain(OdAuditInfo* pAuditInfo)
{
  m_ids.clear();
  std::unordered_set<const OdDbStub*> visited;
  const OdUInt64 limit = walkLimit(m_firstId);
  OdUInt64 steps = 0;
  OdDbObjectId current = m_firstId;
  OdDbObjectId chainLast;
  while (!current.isNull() && steps++ < limit)
  {
    if (!visited.insert(static_cast<const OdDbStub*>(current)).second) break;
    m_ids.append(current);
    chainLast = current;
    OdDbObjectPtr pObject;
    try
    {
      pObject = current.openObject(kOpenForRead, true);
    }
    catch (const OdError&)
    {
      if (!pAuditInfo) throw;
      break;
    }
    OdDbEntity* pEntity = oddbObjectAs<OdDbEntity>(pObject);
    if (!pEntity) break;
    OdSharedPtr<OdDbEntityLinks> pLinks = OdDbEntityImpl::getImpl(pEntity)->takeEntityLinks();
    if (pLinks.isNull()) break;
    current = pLinks->m_nextId;
  }
  if (chainLast != m_lastId && !m_lastId.isNull())
  {
    if (!pAuditInfo)
    {
      OdDbDatabase* pDb = ownerDatabase();
      if (OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr)
        pServices->warning(eInvalidInput, ownerIdOfContainer());
    }
    else
    {
      pAuditInfo->errorsFound(1);
      pAuditInfo->errorsFixed(1);
      OdDbObjectPtr pOwner = ownerIdOfContainer().openObject(kOpenForRead, true);
      pAuditInfo->printError(pOwner.get(),
                             odResultMessage(eMsgLastEntityMismatch, oddbIdToString(chainLast).c_str(),
                                             oddbIdToString(m_lastId).c_str()),
                             odResultMessage(eMsgInvalid), odResultMessage(eMsgRepaired));
      // The tail reached backwards from the stored last entity, in chain order.
      OdDbObjectIdArray tail;
      OdDbObjectId back = m_lastId;
      steps = 0;
      while (!back.isNull() && back != chainLast && steps++ < limit)
      {
        if (!visited.insert(static_cast<const OdDbStub*>(back)).second) break;
        OdDbObjectPtr pObject;
        try
        {
          pObject = back.openObject(kOpenForRead, true);
        }
        catch (const OdError&)
        {
          break;
        }
        OdDbEntity* pEntity = oddbObjectAs<OdDbEntity>(pObject);
        if (!pEntity) break;
        tail.append(back);
        OdSharedPtr<OdDbEntityLinks> pLinks = OdDbEntityImpl::getImpl(pEntity)->takeEntityLinks();
        if (pLinks.isNull()) break;
        back = pLinks->m_prevId;
      }
      for (unsigned i = tail.size(); i > 0; --i) m_ids.append(tail[i - 1]);
    }
  }
  resetCache();
}

// Audit ------------------------------------------------------------------------------

void OdEntityContainer::audit(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo) return;
  convertChainIfNeeded(pAuditInfo);
  if (!m_bDbResident) return;
  OdDbObjectPtr pOwner = ownerIdOfContainer().openObject(kOpenForRead, true);
  const bool bFix = pAuditInfo->fixErrors();
  int found = 0;
  std::unordered_set<const OdDbStub*> visited;
  for (auto it = m_ids.begin(); it.isValid(); ++it)
  {
    const OdDbObjectId id = *it;
    if (isErasedItem(id)) continue;
    if (!visited.insert(static_cast<const OdDbStub*>(id)).second)
    {
      ++found;
      pAuditInfo->printError(pOwner.get(),
                             odResultMessage(eMsgMultipleEntriesOfReference, oddbIdToString(id).c_str()),
                             odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
      if (bFix) *it = OdDbObjectId();
      continue;
    }
    OdDbObjectPtr pEntity = id.openObject(kOpenForRead, false);
    if (!pEntity.isNull() && !isAllowedClass(pEntity->getRxClass()))
    {
      ++found;
      pAuditInfo->printError(pOwner.get(),
                             odResultMessage(eMsgInvalidSubentityType, oddbObjectToString(pEntity).c_str()),
                             odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
      if (bFix) *it = OdDbObjectId();
    }
  }
  if (found)
  {
    pAuditInfo->errorsFound(found);
    if (bFix) pAuditInfo->errorsFixed(found);
  }
}
