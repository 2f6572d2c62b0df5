// Object paging: optional items of id records, the pager's list, page records and the resolver.
#include "OdDbPager.h"

#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbPageFiler.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbPageController, OdRxObject, L"OdDbPageController", nullptr, 0, 0, 0, L"",
                       L"", 0)

OdRxObjectPtr OdDbPageController::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdDbPageController::~OdDbPageController() = default;

OdResult OdDbPageController::beforePageObject(const OdDbObjectId&)
{
  return eOk;
}

// The items share the extension word of the record with its other values:
// one item sits in the word itself, several in a chain ordered by bit.
void* OdDbStub::getItem(OdUInt32 bit, bool detach)
{
  if (!hasFlags(bit)) return nullptr;
  void* pItem = reinterpret_cast<void*>(oddbStubExtValue(this, bit));
  if (detach) oddbClearStubExtValue(this, bit);
  return pItem;
}

void OdDbStub::setItem(OdUInt32 bit, void* item)
{
  oddbSetStubExtValue(this, bit, reinterpret_cast<OdUInt64>(item));
}

namespace
{
OdDbPageEntry* entryOf(OdDbStub* pStub)
{
  return static_cast<OdDbPageEntry*>(pStub->getItem(OdDbStub::kHasPagerData));
}
}  // namespace

OdDbPager::OdDbPager(OdDbPageController* pController, OdDbDatabase* pDb)
    : m_pagingType(pController ? pController->pagingType() : 0),
      m_pController(pController),
      m_pDb(pDb)
{
  OdDbPageEntry* pEntry = new OdDbPageEntry;
  pEntry->older = &m_anchor;
  pEntry->newer = &m_anchor;
  try
  {
    m_anchor.setItem(OdDbStub::kHasPagerData, pEntry);
  }
  catch (...)
  {
    delete pEntry;
    throw;
  }
}

OdDbPager::~OdDbPager()
{
  destroyList();
  oddbFreeStubLinks(&m_anchor);
}

void OdDbPager::moveToFront(OdDbStub* pStub)
{
  OdMutexAutoLock<> lock(m_mutex);
  OdDbPageEntry* pEntry = entryOf(pStub);
  if (pEntry)
  {
    entryOf(pEntry->older)->newer = pEntry->newer;
    entryOf(pEntry->newer)->older = pEntry->older;
    pEntry->older = pEntry->newer = nullptr;
  }
  else
  {
    pEntry = new OdDbPageEntry;
    try
    {
      pStub->setItem(OdDbStub::kHasPagerData, pEntry);
    }
    catch (...)
    {
      delete pEntry;
      throw;
    }
  }
  OdDbPageEntry* pAnchor = entryOf(&m_anchor);
  OdDbStub* pNewest = pAnchor->older;
  pEntry->newer = &m_anchor;
  pEntry->older = pNewest;
  entryOf(pNewest)->newer = pStub;
  pAnchor->older = pStub;
}

void OdDbPager::unlink(OdDbStub* pStub)
{
  OdMutexAutoLock<> lock(m_mutex);
  OdDbPageEntry* pEntry =
      static_cast<OdDbPageEntry*>(pStub->getItem(OdDbStub::kHasPagerData, true));
  if (!pEntry) return;
  if (OdDbPageEntry* pOlder = pEntry->older ? entryOf(pEntry->older) : nullptr)
    pOlder->newer = pEntry->newer;
  if (OdDbPageEntry* pNewer = pEntry->newer ? entryOf(pEntry->newer) : nullptr)
    pNewer->older = pEntry->older;
  delete pEntry;
}

void OdDbPager::destroyList()
{
  OdMutexAutoLock<> lock(m_mutex);
  OdDbPageEntry* pEntry =
      static_cast<OdDbPageEntry*>(m_anchor.getItem(OdDbStub::kHasPagerData, true));
  while (pEntry)
  {
    OdDbStub* pNext = pEntry->newer;
    delete pEntry;
    pEntry = pNext ? static_cast<OdDbPageEntry*>(pNext->getItem(OdDbStub::kHasPagerData, true))
                   : nullptr;
  }
}

OdResult OdDbPager::pageObjectOut(const OdDbObjectId& id)
{
  OdMutexAutoLock<> lock(m_mutex);
  OdDbStub* pStub = static_cast<OdDbStub*>(id);
  if (!pStub || !pStub->object || pStub->hasFlags(OdDbStub::kResolverMask)) return eInvalidInput;
  OdDbObject* pObject = static_cast<OdDbObject*>(pStub->object);
  OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(pObject);
  // Only the stub may hold a closed object.
  if (pImpl->openMode() != kOpenClosed || pObject->refCount() > 1) return eInvalidOpenState;
  if (m_pController.isNull()) return eNotApplicable;
  const OdResult before = m_pController->beforePageObject(id);
  if (before != eOk) return before;
  if (!(m_pagingType & OdDbPageController::kPage)) return eNotApplicable;

  OdStaticRxObject<OdDbPageWriteFiler> filer;
  filer.setDatabase(m_pDb);
  filer.writeRaw64(reinterpret_cast<OdUInt64>(pObject->getRxClass()));
  filer.writeHardPointerId(id);
  filer.writeRaw64(reinterpret_cast<OdUInt64>(pImpl->m_pGsNode));
  // The object is closed: its fields are written as if it were open for read.
  pImpl->setFlag(OdDbObjectImpl::kOpenReadBit);
  try
  {
    pObject->writeDwgFields(&filer);
  }
  catch (...)
  {
    pImpl->setFlag(OdDbObjectImpl::kOpenReadBit, false);
    throw;
  }
  pImpl->setFlag(OdDbObjectImpl::kOpenReadBit, false);
  const OdDbObjectIdArray& reactors = pImpl->m_persistentReactors;
  filer.writeInt32(OdInt32(reactors.length()));
  for (const OdDbObjectId& reactor : reactors)
    filer.writeRaw64(reinterpret_cast<OdUInt64>(static_cast<OdDbStub*>(reactor)));
  filer.stream().rewind();
  OdUInt64 key = 0;
  if (!m_pController->write(key, &filer.stream())) return eNotApplicable;

  pImpl->m_pGsNode = nullptr;
  OdRxObjectPtr pResolver(new OdObjPageResolver(this, pStub, key), kOdRxObjAttach);
  OdRxObject* pOld = pStub->object;
  pStub->object = pResolver.detach();
  pStub->setFlags(OdDbStub::kPagedOut);
  unlink(pStub);
  pOld->release();
  return eOk;
}

OdDbObjectPtr OdDbPager::pageObjectIn(OdDbStub* pStub, OdUInt64 key)
{
  OdMutexAutoLock<> lock(m_mutex);
  OdStreamBufPtr pStream = m_pController.isNull() ? OdStreamBufPtr() : m_pController->read(key);
  if (pStream.isNull()) throw OdError(eInvalidInput);
  OdStaticRxObject<OdDbPageReadFiler> filer;
  filer.setStream(pStream);
  filer.setDatabase(m_pDb);
  const OdRxClass* pClass = reinterpret_cast<const OdRxClass*>(filer.readRaw64());
  const OdDbObjectId id = filer.readHardPointerId();
  OdGsCache* pGsNode = reinterpret_cast<OdGsCache*>(filer.readRaw64());
  if (!pClass || static_cast<OdDbStub*>(id) != pStub) throw OdError(eInvalidInput);
  OdRxObjectPtr pCreated = pClass->create();
  OdDbObjectPtr pObject(pCreated);
  if (pObject.isNull()) throw OdError(eInvalidInput);
  // The record keeps a reference to the resolver while the object is read.
  OdRxObjectPtr pResolver(pStub->object);
  pStub->bindObject(pObject);
  OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(pObject);
  pImpl->setFlag(OdDbObjectImpl::kUndoing);
  pObject->readDwgFields(&filer);
  pImpl->setFlag(OdDbObjectImpl::kUndoing, false);
  const OdInt32 count = filer.readInt32();
  for (OdInt32 i = 0; i < count; ++i)
  {
    OdDbStub* pReactor = reinterpret_cast<OdDbStub*>(filer.readRaw64());
    pImpl->m_persistentReactors.append(OdDbObjectId(pReactor));
  }
  pImpl->m_pGsNode = pGsNode;
  pImpl->setOpenMode(kOpenClosed);
  pStub->clearFlags(OdDbStub::kPagedOut);
  return pObject;
}

void OdDbDatabaseImpl::PagerDeleter::operator()(OdDbPager* pPager) const
{
  delete pPager;
}

OdRxObject* OdObjPageResolver::queryInterface(const OdRxClass* pClass) const
{
  if (pClass && OdDbObject::classDesc() && pClass->isDerivedFrom(OdDbObject::classDesc()))
  {
    // Paging in replaces this resolver in the record; keep it alive meanwhile.
    OdRxObjectPtr pSelf(this);
    OdDbObjectPtr pObject = m_pPager->pageObjectIn(m_pStub, m_key);
    return pObject.detach();
  }
  return OdRxObjectImpl<OdRxObject>::queryInterface(pClass);
}
