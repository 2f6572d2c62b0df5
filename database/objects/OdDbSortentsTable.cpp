// Draw order tables: the recorded exceptions, their DWG and DXF records and the full order of a
// block.
#include "OdDbSortentsTable.h"

#include "DbObjectKinds.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbObjectIterator.h"
#include "OdDbSortentsTableImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbSortentsTable, OdDbObject, L"AcDbSortentsTable",
                       &OdDbSortentsTable::pseudoConstructor, 20, 0, 0x8000, L"SORTENTSTABLE",
                       L"ObjectDBX Classes", 0x180)

namespace
{
const wchar_t kMarker[] = L"AcDbSortentsTable";

// Ids sorted by own handle with a natural merge sort: entity lists are
// nearly always in handle order already, which makes this one pass. Equal
// handles keep the order of the list.
void sortByOwnHandle(OdDbObjectIdArray& ids)
{
  const unsigned n = ids.length();
  if (n < 2) return;
  OdDbObjectIdArray buffer;
  buffer.resize(n);
  for (;;)
  {
    // The starts of the ascending runs.
    OdArray<unsigned> runs;
    runs.push_back(0);
    for (unsigned i = 1; i < n; ++i)
      if (OdUInt64(ids[i].getHandle()) < OdUInt64(ids[i - 1].getHandle())) runs.push_back(i);
    if (runs.length() == 1) return;
    runs.push_back(n);
    unsigned out = 0;
    for (unsigned r = 0; r + 1 < runs.length(); r += 2)
    {
      unsigned a = runs[r], aEnd = runs[r + 1];
      unsigned b = aEnd, bEnd = r + 2 < runs.length() ? runs[r + 2] : aEnd;
      while (a < aEnd && b < bEnd)
        buffer[out++] =
            OdUInt64(ids[b].getHandle()) < OdUInt64(ids[a].getHandle()) ? ids[b++] : ids[a++];
      while (a < aEnd) buffer[out++] = ids[a++];
      while (b < bEnd) buffer[out++] = ids[b++];
    }
    ids.swap(buffer);
  }
}
}  // namespace

// The implementation ------------------------------------------------------------------

void OdDbSortentsTableImpl::unlist(OdUInt64 sortHandle, const OdDbObjectId& entityId)
{
  auto found = m_entitiesBySortHandle.find(sortHandle);
  if (found == m_entitiesBySortHandle.end()) return;
  found->second.remove(entityId);
  if (found->second.empty()) m_entitiesBySortHandle.erase(found);
}

void OdDbSortentsTableImpl::setSortHandle(OdDbHandle sortHandle, const OdDbObjectId& entityId)
{
  auto found = m_sortHandleByEntity.find(entityId);
  if (found != m_sortHandleByEntity.end())
  {
    unlist(OdUInt64(found->second), found->first);
    // The key is the entity itself: a different id with the same handle
    // stands for it from now on.
    m_sortHandleByEntity.erase(found);
  }
  m_entitiesBySortHandle[OdUInt64(sortHandle)].push_back(entityId);
  m_sortHandleByEntity[entityId] = sortHandle;
}

OdDbObjectId OdDbSortentsTableImpl::blockId()
{
  if (m_blockId.isValid()) return m_blockId;
  OdDbObjectPtr pOwner = ownerId().openObjectOrThrow(kOpenForRead);
  const OdDbDictionary* pDict = oddbCastOrThrow<OdDbDictionary>(pOwner.get());
  const OdDbObjectId blockId = pDict->ownerId();
  if (!blockId.isNull())
  {
    OdDbObjectPtr pBlock = blockId.openObject(kOpenForRead);
    if (oddbObjectIsKindOf(pBlock.get(), OdDbBlockTableRecord::classDesc())) m_blockId = blockId;
  }
  return m_blockId;
}

void OdDbSortentsTableImpl::buildDrawOrder()
{
  if (!m_drawOrder.isEmpty()) return;
  OdDbObjectPtr pObject = blockId().openObjectOrThrow(kOpenForRead);
  const OdDbBlockTableRecord* pBlock = oddbCastOrThrow<OdDbBlockTableRecord>(pObject.get());
  OdDbObjectIdArray ids;
  for (OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(true, false, false); !pIter->done();
       pIter->step(true, false))
    ids.push_back(pIter->objectId());
  pObject.release();
  sortByOwnHandle(ids);
  if (ids.isEmpty()) return;

  // Recorded entities outside the block take no place in the order (they stay
  // recorded and are written again); recorded entities of the block are
  // flagged so that they are not placed at their own handle.
  OdArray<OdUInt8> flagged;
  flagged.resize(ids.length(), 0);
  unsigned i = 0;
  const OdUInt64 firstHandle = OdUInt64(ids[0].getHandle());
  for (auto entry = m_sortHandleByEntity.begin(); entry != m_sortHandleByEntity.end(); ++entry)
  {
    const OdUInt64 own = OdUInt64(entry->first.getHandle());
    while (i < ids.length() && OdUInt64(ids[i].getHandle()) < own) ++i;
    const bool inBlock = own >= firstHandle && i < ids.length() &&
                         OdUInt64(ids[i].getHandle()) == own && ids[i] == entry->first;
    if (inBlock)
      flagged[i] = 1;
    else
      unlist(OdUInt64(entry->second), entry->first);
  }

  m_drawOrder.reserve(ids.length());
  unsigned a = 0;
  auto b = m_entitiesBySortHandle.begin();
  auto appendList = [&](OdUInt64 sortHandle, const std::list<OdDbObjectId>& list)
  {
    for (const OdDbObjectId& id : list)
      if (id.isValid()) m_drawOrder.push_back(HandlePair{OdDbHandle(sortHandle), id});
  };
  while (a < ids.length() && b != m_entitiesBySortHandle.end())
  {
    if (b->first < OdUInt64(ids[a].getHandle()))
    {
      appendList(b->first, b->second);
      ++b;
      continue;
    }
    if (!flagged[a]) m_drawOrder.push_back(HandlePair{ids[a].getHandle(), ids[a]});
    ++a;
  }
  for (; a < ids.length(); ++a)
    if (!flagged[a]) m_drawOrder.push_back(HandlePair{ids[a].getHandle(), ids[a]});
  for (; b != m_entitiesBySortHandle.end(); ++b) appendList(b->first, b->second);
}

void OdDbSortentsTableImpl::syncIndexes()
{
  if (m_bIndexesCurrent) return;
  for (const HandlePair& pair : m_drawOrder)
    if (OdUInt64(pair.sortHandle) != OdUInt64(pair.entityId.getHandle()))
      setSortHandle(pair.sortHandle, pair.entityId);
  m_bIndexesCurrent = true;
}

void OdDbSortentsTableImpl::clearIndexes()
{
  m_sortHandleByEntity.clear();
  m_entitiesBySortHandle.clear();
  m_bIndexesCurrent = false;
}

unsigned OdDbSortentsTableImpl::indexOf(const OdDbObjectId& entityId) const
{
  for (unsigned i = 0; i < m_drawOrder.length(); ++i)
    if (m_drawOrder[i].entityId == entityId) return i;
  return m_drawOrder.length();
}

// The table ---------------------------------------------------------------------------

OdRxObjectPtr OdDbSortentsTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbSortentsTable, OdDbSortentsTableImpl>,
                       kOdRxObjAttach);
}

OdDbSortentsTable::OdDbSortentsTable() : OdDbObject(new OdDbSortentsTableImpl) {}

OdDbSortentsTable::OdDbSortentsTable(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbSortentsTable::~OdDbSortentsTable() = default;

OdDbObjectId OdDbSortentsTable::blockId() const
{
  assertReadEnabled();
  return OdDbSortentsTableImpl::getImpl(this)->blockId();
}

OdResult OdDbSortentsTable::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDwgFields(pFiler);
  if (result != eOk) return result;
  OdDbSortentsTableImpl* pImpl = OdDbSortentsTableImpl::getImpl(this);
  const OdInt32 count = pFiler->readInt32();
  // Entries are read one by one, never reserved: a count larger than the
  // data ends where the data ends.
  if (count < 0) throw OdError(eObjectImproperlyRead);
  pImpl->m_drawOrder.clear();
  pImpl->clearIndexes();
  pImpl->m_blockId = pFiler->readSoftPointerId();
  for (OdInt32 i = 0; i < count; ++i)
  {
    const OdDbHandle sortHandle = pFiler->readDbHandle();
    const OdDbObjectId entityId = pFiler->readSoftPointerId();
    pImpl->setSortHandle(sortHandle, entityId);
  }
  pImpl->m_bIndexesCurrent = true;
  return eOk;
}

void OdDbSortentsTable::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  OdDbSortentsTableImpl* pImpl = OdDbSortentsTableImpl::getImpl(this);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  if (kind == OdDbFiler::kDeepCloneFiler || kind == OdDbFiler::kWblockCloneFiler)
  {
    pFiler->writeInt32(0);
    pFiler->writeSoftPointerId(pImpl->m_blockId);
    return;
  }
  pImpl->syncIndexes();
  pFiler->writeInt32(OdInt32(pImpl->m_sortHandleByEntity.size()));
  pFiler->writeSoftPointerId(pImpl->m_blockId);
  for (const auto& entry : pImpl->m_sortHandleByEntity)
  {
    pFiler->writeDbHandle(entry.second);
    pFiler->writeSoftPointerId(entry.first);
  }
}

OdResult OdDbSortentsTable::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDxfFields(pFiler);
  if (result != eOk) return result;
  if (!pFiler->atSubclassMarker(OdString(kMarker))) return eOk;
  OdDbSortentsTableImpl* pImpl = OdDbSortentsTableImpl::getImpl(this);
  OdDbObjectId entityId;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 330:
        pImpl->m_blockId = pFiler->readObjectId();
        break;
      case 331:
        entityId = pFiler->readObjectId();
        break;
      case 5:
        pImpl->setSortHandle(pFiler->readHandle(), entityId);
        break;
      default:
        break;
    }
  }
  pImpl->m_bIndexesCurrent = true;
  return eOk;
}

void OdDbSortentsTable::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  OdDbSortentsTableImpl* pImpl = OdDbSortentsTableImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(kMarker));
  pFiler->writeObjectId(330, pImpl->blockId());
  pImpl->syncIndexes();
  for (const auto& entry : pImpl->m_sortHandleByEntity)
  {
    pFiler->writeObjectId(331, entry.first);
    pFiler->writeHandle(5, entry.second);
  }
}
