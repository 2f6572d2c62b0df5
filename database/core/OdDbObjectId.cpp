// Object ids and their stubs: queries, comparisons, binding and the open core.
#include "OdDbObjectId.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <new>
#include <set>

#include "OdAlloc.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbObjectOverrule.h"
#include "OdDbStub.h"
#include "OdDbStubExtFactory.h"
#include "OdError.h"
#include "OdError_WithId.h"
#include "OdRxOverrule.h"
#include "ThreadsCounter.h"

const OdDbObjectId OdDbObjectId::kNull;

namespace
{
const OdDbHandle& zeroHandle()
{
  static const OdDbHandle s_zero;
  return s_zero;
}

OdDbDatabaseImpl* databaseImplOf(const OdDbStub* pStub)
{
  if (!pStub || !pStub->database)
    return nullptr;
  return OdDbDatabaseImpl::getImpl(static_cast<OdDbDatabase*>(pStub->database));
}

bool isPartiallyLoaded(const OdDbStub* pStub)
{
  const OdDbDatabaseImpl* pDbImpl = databaseImplOf(pStub);
  return pDbImpl && pDbImpl->m_bPartialLoad;
}

bool stubIsErased(const OdDbStub* pStub)
{
  if (!pStub)
    return true;
  if (!pStub->object && !(isPartiallyLoaded(pStub) && pStub->hasFlags(OdDbStub::kLoading)))
    return true;
  return pStub->hasFlags(OdDbStub::kErased | OdDbStub::kErasedPermanently);
}

// The stub an id finally stands for. Redirection is followed to the end; a
// chain that comes back to a stub already passed has no target.
OdDbStub* finalTarget(OdDbStub* pStub)
{
  std::set<const OdDbStub*> passed;
  while (pStub && pStub->hasFlags(OdDbStub::kRedirect))
  {
    OdDbStub* pTarget = oddbRedirectionTarget(pStub);
    if (pTarget == pStub)
      break;
    if (!passed.insert(pStub).second)
      return nullptr;
    pStub = pTarget;
  }
  return pStub;
}

// The stub ids compare by: redirected when both are set and of different
// databases.
void comparisonKeys(OdDbStub* pA, OdDbStub* pB, OdDbStub*& keyA, OdDbStub*& keyB)
{
  keyA = pA;
  keyB = pB;
  if (pA && pB && pA->database != pB->database)
  {
    keyA = oddbRedirectionTarget(pA);
    keyB = oddbRedirectionTarget(pB);
  }
}

OdDbStubFactoryCreator g_stubFactoryCreator = &odDbCreateDefaultStubFactory;
}  // namespace

// Ids --------------------------------------------------------------------------

const OdDbHandle& OdDbObjectId::getHandle() const
{
  const OdDbStub* pTarget = oddbRedirectionTarget(m_pStub);
  return pTarget ? pTarget->handle : zeroHandle();
}

OdDbDatabase* OdDbObjectId::database() const
{
  const OdDbStub* pTarget = oddbRedirectionTarget(m_pStub);
  return pTarget ? static_cast<OdDbDatabase*>(pTarget->database) : nullptr;
}

void OdDbObjectId::resolveRedirection()
{
  if (m_pStub && m_pStub->hasFlags(OdDbStub::kRedirect))
    m_pStub = oddbRedirectionTarget(m_pStub);
}

bool OdDbObjectId::isValid() const
{
  const OdDbStub* pStub = oddbRedirectionTarget(m_pStub);
  if (!pStub)
    return false;
  if (pStub->object)
    return true;
  return isPartiallyLoaded(pStub) && pStub->hasFlags(OdDbStub::kLoading);
}

bool OdDbObjectId::isErased() const
{
  return stubIsErased(oddbRedirectionTarget(m_pStub));
}

bool OdDbObjectId::isEffectivelyErased() const
{
  // Up the owner chain; an owner chain that loops ends the walk.
  std::set<const OdDbStub*> passed;
  OdDbObjectId id = *this;
  for (;;)
  {
    if (id.isErased())
      return true;
    OdDbObjectPtr pObject = id.openObject(kOpenForRead, false);
    if (pObject.isNull())
      return true;
    const OdDbObjectId ownerId = pObject->ownerId();
    if (ownerId.isNull() || !passed.insert(id.m_pStub).second)
      return false;
    id = ownerId;
  }
}

OdRxClass* OdDbObjectId::objectClass() const
{
  const OdDbStub* pStub = oddbRedirectionTarget(m_pStub);
  if (!pStub)
    return OdRxObject::classDesc();
  if (pStub->hasFlags(OdDbStub::kResolverMask))
  {
    OdDbObjectPtr pObject = openObject(kOpenForRead, false);
    return pObject.isNull() ? OdRxObject::classDesc() : pObject->getRxClass();
  }
  return pStub->object ? pStub->object->getRxClass() : OdRxObject::classDesc();
}

bool OdDbObjectId::isLoadDeferred() const
{
  return m_pStub && m_pStub->hasFlags(OdDbStub::kLoadResolver);
}

void OdDbObjectId::bindObject(OdDbObject* pObject) const
{
  if (m_pStub && pObject)
    m_pStub->bindObject(pObject);
}

void OdDbObjectId::erasePermanently() const
{
  if (m_pStub)
    m_pStub->erasePermanently();
}

bool OdDbObjectId::operator==(const OdDbObjectId& other) const
{
  OdDbStub* keyA;
  OdDbStub* keyB;
  comparisonKeys(m_pStub, other.m_pStub, keyA, keyB);
  return keyA == keyB;
}

bool OdDbObjectId::operator<(const OdDbObjectId& other) const
{
  OdDbStub* keyA;
  OdDbStub* keyB;
  comparisonKeys(m_pStub, other.m_pStub, keyA, keyB);
  return std::less<OdDbStub*>()(keyA, keyB);
}

bool OdDbObjectId::operator>(const OdDbObjectId& other) const
{
  return other < *this;
}

// Opening ----------------------------------------------------------------------

OdResult OdDbObjectId::openObjectCore(OdDbObjectPtr& result, int mode, bool openErased) const
{
  result.release();
  OdDbStub* pStub = finalTarget(m_pStub);
  if (!pStub)
    return eNullObjectId;
  if (!openErased && stubIsErased(pStub))
    return eObjectWasErased;

  OdDbDatabaseImpl* pDbImpl = databaseImplOf(pStub);
  const int mtMode = pDbImpl ? pDbImpl->m_multiThreadedMode : 0;
  if (mtMode == 1)
  {
    // A read-open object held by its stub is shared as it is.
    if (pStub->hasFlags(OdDbStub::kHeldOpenForRead) && mode == kOpenForRead && pStub->object)
    {
      result = static_cast<OdDbObject*>(pStub->object);
      return eOk;
    }
    const bool bLock = !pStub->hasFlags(OdDbStub::kNoObjectMutex) && int(odRunningThreadCount()) > 1 &&
                       pDbImpl->m_multiThreadedMode == 1;
    if (bLock)
      pDbImpl->m_mutexTable.lock(pStub);
    OdResult res = eOk;
    try
    {
      int prevMode = kOpenClosed;
      res = pStub->open(result, mode, openErased, &prevMode);
      if (res == eOk)
      {
        if (mode == kOpenForWrite || mode == kOpenForNotify)
        {
          if (pStub->hasFlags(OdDbStub::kHeldOpenForRead))
          {
            pStub->clearFlags(OdDbStub::kHeldOpenForRead);
            if (pStub->object)
              pStub->object->release();
          }
        }
        else if (mode == kOpenForRead && prevMode == kOpenClosed &&
                 !pStub->hasFlags(OdDbStub::kHeldOpenForRead) && pStub->object)
        {
          pStub->object->addRef();
          pStub->setFlags(OdDbStub::kHeldOpenForRead);
        }
      }
    }
    catch (...)
    {
      if (bLock)
        pDbImpl->m_mutexTable.unlock(pStub);
      throw;
    }
    if (bLock)
      pDbImpl->m_mutexTable.unlock(pStub);
    return res;
  }
  if (mtMode == 2 && pDbImpl->m_bPartialLoad)
  {
    if (pStub->hasFlags(OdDbStub::kHeldOpenForRead) && pStub->object)
    {
      result = static_cast<OdDbObject*>(pStub->object);
      return eOk;
    }
    throw OdError(eWrongObjectType);
  }
  return pStub->open(result, mode, openErased, nullptr);
}

OdDbObjectPtr OdDbObjectId::openObject(int mode, bool openErased) const
{
  OdDbObjectPtr pObject;
  openObjectCore(pObject, mode, openErased);
  return pObject;
}

OdDbObjectPtr OdDbObjectId::openObjectOrThrow(int mode, bool openErased) const
{
  OdDbObjectPtr pObject;
  const OdResult res = openObjectCore(pObject, mode, openErased);
  if (res != eOk)
    throw OdError_WithId(res, m_pStub);
  return pObject;
}

OdResult OdDbObjectId::openForWriteAndRestore() const
{
  OdDbObjectPtr pObject;
  return openObjectCore(pObject, kOpenForWrite, false);
}

// Stubs ------------------------------------------------------------------------

void OdDbStub::bindObject(OdDbObject* pObject)
{
  if (!pObject)
    throw OdError(eNullObjectPointer);
  if (object != pObject)
  {
    pObject->addRef();
    OdRxObject* pOld = object;
    // The extra reference of multi-threading mode 1 was taken on the old
    // object; left in place it would later be dropped from the new one.
    const bool oldHeld = hasFlags(kHeldOpenForRead);
    object = pObject;
    clearFlags(kResolverMask | kHeldOpenForRead);
    if (pOld)
    {
      pOld->release();
      if (oldHeld)
        pOld->release();
    }
  }
  clearFlags(kErased | kErasedPermanently);
  OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(pObject);
  pImpl->m_id = this;
  pImpl->m_pDatabase = static_cast<OdDbDatabase*>(database);
}

void OdDbStub::detachObject()
{
  // The extra reference of multi-threading mode 1 goes first, as when the
  // database leaves that mode: it would otherwise outlive the slot's reference
  // and keep the object alive and open for read for good.
  if (object && hasFlags(kHeldOpenForRead) && !hasFlags(kResolverMask))
  {
    clearFlags(kHeldOpenForRead);
    object->release();
  }
  if (!object || hasFlags(kResolverMask) || object->refCount() <= 1)
    return;
  OdDbObject* pObject = static_cast<OdDbObject*>(object);
  OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(pObject);
  if (static_cast<OdDbStub*>(pImpl->m_id) == this)
  {
    pImpl->m_id = OdDbObjectId::kNull;
    pImpl->m_extDictId = OdDbObjectId::kNull;
    pImpl->m_pDatabase = nullptr;
  }
  object = nullptr;
  pObject->release();
}

void OdDbStub::erasePermanently()
{
  // The database's own stub is released with the database, never erased.
  if (flags & kDatabaseOwnStub) throw OdError(eIllegalReplacement);
  // The dead bytes of the file record join here once the database keeps the
  // record of the file it was read from.
  setFlags(kErasedPermanently);
  detachObject();
}

OdResult OdDbStub::open(OdDbObjectPtr& result, int mode, bool openErased, int* pPrevMode)
{
  if (hasFlags(kResolverMask))
  {
    // The resolver may replace the slot (and so drop itself) while it loads.
    OdRxObjectPtr pResolver(object);
    if (!pResolver.isNull() && OdDbObject::classDesc())
      result.attach(static_cast<OdDbObject*>(pResolver->queryInterface(OdDbObject::classDesc())));
  }
  else if (object)
  {
    result = static_cast<OdDbObject*>(object);
  }
  if (result.isNull())
  {
    setFlags(kErasedPermanently);
    return eObjectWasPermanentlyErased;
  }

  OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(result.get());
  const int prevMode = pImpl->openMode();
  if (pPrevMode)
    *pPrevMode = prevMode;
  if (prevMode == kOpenClosed)
  {
    pImpl->setFlag(OdDbObjectImpl::kErasedAtOpen, stubIsErased(this));
  }
  else if (mode == kOpenForWrite || mode == kOpenForNotify)
  {
    if (pImpl->hasFlag(OdDbObjectImpl::kNotifying))
    {
      result.release();
      return eWasNotifying;
    }
    if (!pImpl->hasFlag(OdDbObjectImpl::kChangedUnderUndoMark) && pImpl->hasFlag(OdDbObjectImpl::kUndoing))
    {
      result.release();
      return eWasOpenForUndo;
    }
  }

  // A failed or throwing open gives the object back its mode bits exactly as
  // they were: an object that was closed must not be left open for read (its
  // release would then run a close for an open that never happened), and one
  // open for notify keeps its notify bit.
  const OdUInt32 kModeBits =
      OdDbObjectImpl::kOpenReadBit | OdDbObjectImpl::kOpenWriteBit | OdDbObjectImpl::kOpenNotifyBit;
  const OdUInt32 savedModeBits = pImpl->m_flags & kModeBits;
  auto rollBack = [&]() {
    pImpl->setFlag(kModeBits, false);
    pImpl->setFlag(savedModeBits);
    result.release();
  };
  pImpl->setOpenMode(mode);
  OdResult res;
  try
  {
    OdRxOverrule* pOverrule = OdRxOverrule::isOverruling()
                                  ? OdRxOverrule::firstApplicable(result.get(), OdRxOverrule::kObjectFamily)
                                  : nullptr;
    if (pOverrule)
      res = static_cast<OdDbObjectOverrule*>(pOverrule)->open(result.get(), mode);
    else
      res = result->subOpen(mode);
  }
  catch (...)
  {
    rollBack();
    throw;
  }
  if (res != eOk)
  {
    rollBack();
    return res;
  }

  if (object != result.get())
  {
    result->addRef();
    OdRxObject* pOld = object;
    object = result.get();
    if (pOld)
      pOld->release();
  }
  clearFlags(kResolverMask);
  if (!openErased && stubIsErased(this))
  {
    result.release();
    return eObjectWasErased;
  }
  return eOk;
}

// Stub factories ---------------------------------------------------------------

namespace
{
const unsigned kStubsPerBlock = 256;
// The block's link to the one before it, then the records. Records keep the
// 16-byte alignment of an allocation of their own: ids may use the low bits
// of a stub's address.
const std::size_t kStubBlockHeader = 16;
static_assert(sizeof(OdDbStub) % 16 == 0, "stub records stay aligned as allocations are");
}  // namespace

OdDbStubExtFactory::~OdDbStubExtFactory()
{
  while (m_pBlocks)
  {
    void* pPrevious = *static_cast<void**>(m_pBlocks);
    odrxFree(m_pBlocks);
    m_pBlocks = pPrevious;
  }
}

OdDbStub* OdDbStubExtFactory::newStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle)
{
  if (!m_pBlocks || m_usedInBlock == kStubsPerBlock)
  {
    void* pBlock = odrxAlloc(kStubBlockHeader + kStubsPerBlock * sizeof(OdDbStub));
    if (!pBlock)
      throw std::bad_alloc();
    *static_cast<void**>(pBlock) = m_pBlocks;
    m_pBlocks = pBlock;
    m_usedInBlock = 0;
  }
  void* memory = static_cast<char*>(m_pBlocks) + kStubBlockHeader + m_usedInBlock * sizeof(OdDbStub);
  ++m_usedInBlock;
  OdDbStub* pStub = new (memory) OdDbStub;
  pStub->handle = handle;
  pStub->database = pDb;
  return pStub;
}

void OdDbStubExtFactory::freeStub(OdDbStub* pStub)
{
  if (!pStub)
    return;
  pStub->detachObject();
  if (pStub->object)
  {
    OdRxObject* pObject = pStub->object;
    pStub->object = nullptr;
    pObject->release();
  }
  oddbFreeStubLinks(pStub);
  pStub->~OdDbStub();
}

OdDbStubFactory* odDbCreateDefaultStubFactory()
{
  return new OdDbStubExtFactory;
}

void odDbSetStubFactoryCreator(OdDbStubFactoryCreator pCreator)
{
  g_stubFactoryCreator = pCreator ? pCreator : &odDbCreateDefaultStubFactory;
}

OdDbStubFactoryCreator odDbStubFactoryCreator()
{
  return g_stubFactoryCreator;
}
