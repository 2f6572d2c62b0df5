// The sorted entities iterator: a position in the full draw order of a block's table.
#include "OdDbSortedEntitiesIterator.h"

#include "DbObjectKinds.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbEntity.h"
#include "OdDbSortentsTableImpl.h"
#include "OdError.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSortedEntitiesIterator, OdDbObjectIterator)

namespace
{
OdDbSortentsTableImpl* tableImpl(const OdDbSortentsTablePtr& pTable)
{
  return OdDbSortentsTableImpl::getImpl(pTable.get());
}
}  // namespace

OdDbObjectIteratorPtr OdDbSortedEntitiesIterator::createObject(OdDbSortentsTable* pTable,
                                                               const OdDbBlockTableRecord* pBlock,
                                                               bool atBeginning, bool skipErased)
{
  OdSmartPtr<OdDbSortedEntitiesIterator> pIter(new OdRxObjectImpl<OdDbSortedEntitiesIterator>,
                                               kOdRxObjAttach);
  pIter->m_pTable = pTable;
  OdDbSortentsTableImpl::getImpl(pTable)->m_blockId = pBlock->objectId();
  pIter->start(atBeginning, skipErased);
  return OdDbObjectIteratorPtr(pIter.get());
}

void OdDbSortedEntitiesIterator::skip(bool forward, bool skipErased)
{
  const OdArray<OdDbSortentsTableImpl::HandlePair>& order = tableImpl(m_pTable)->m_drawOrder;
  const long count = long(order.length());
  while (m_cursor >= 0 && m_cursor < count)
  {
    const OdDbObjectId& id = order[unsigned(m_cursor)].entityId;
    if (!id.isNull() && !(skipErased && id.isErased())) return;
    m_cursor += forward ? 1 : -1;
  }
}

void OdDbSortedEntitiesIterator::start(bool atBeginning, bool skipErased)
{
  OdDbSortentsTableImpl* pImpl = tableImpl(m_pTable);
  pImpl->buildDrawOrder();
  if (!atBeginning && pImpl->m_drawOrder.isEmpty()) throw OdError_InvalidIndex();
  m_cursor = atBeginning ? 0 : long(pImpl->m_drawOrder.length()) - 1;
  m_bAtBeginning = atBeginning;
  m_bSkipErased = skipErased;
  skip(atBeginning, skipErased);
}

bool OdDbSortedEntitiesIterator::done() const
{
  if (m_bAtBeginning) return m_cursor >= long(tableImpl(m_pTable)->m_drawOrder.length());
  return m_cursor < 0;
}

OdDbObjectId OdDbSortedEntitiesIterator::objectId() const
{
  const OdArray<OdDbSortentsTableImpl::HandlePair>& order = tableImpl(m_pTable)->m_drawOrder;
  if (m_cursor < 0 || m_cursor >= long(order.length())) return OdDbObjectId();
  return order[unsigned(m_cursor)].entityId;
}

OdDbEntityPtr OdDbSortedEntitiesIterator::entity(OdDbOpenMode openMode, bool openErasedEntity)
{
  OdDbObjectPtr pObject = objectId().openObject(openMode, openErasedEntity);
  return OdDbEntityPtr(oddbCastOrThrow<OdDbEntity>(pObject.get()));
}

void OdDbSortedEntitiesIterator::step(bool forward, bool skipErased)
{
  m_cursor += forward ? 1 : -1;
  skip(forward, skipErased);
}

bool OdDbSortedEntitiesIterator::seek(OdDbObjectId objectId)
{
  OdDbSortentsTableImpl* pImpl = tableImpl(m_pTable);
  if (objectId.isNull())
    m_cursor = 0;
  else
  {
    pImpl->syncIndexes();
    auto found = pImpl->m_sortHandleByEntity.find(objectId);
    const OdUInt64 sortHandle =
        OdUInt64(found != pImpl->m_sortHandleByEntity.end() ? found->second : objectId.getHandle());
    // The first entry whose sort handle is not less than the entity's.
    const OdArray<OdDbSortentsTableImpl::HandlePair>& order = pImpl->m_drawOrder;
    long lo = 0, hi = long(order.length());
    while (lo < hi)
    {
      const long mid = lo + (hi - lo) / 2;
      if (OdUInt64(order[unsigned(mid)].sortHandle) < sortHandle)
        lo = mid + 1;
      else
        hi = mid;
    }
    m_cursor = lo;
  }
  skip(m_bAtBeginning, m_bSkipErased);
  return true;
}

bool OdDbSortedEntitiesIterator::seek(const OdDbEntity* pEntity)
{
  return seek(pEntity ? pEntity->objectId() : OdDbObjectId());
}

void OdDbSortedEntitiesIterator::startAt(const OdDbObjectId& objectId, bool atBeginning,
                                         bool skipErased)
{
  tableImpl(m_pTable)->buildDrawOrder();
  m_bAtBeginning = atBeginning;
  m_bSkipErased = skipErased;
  seek(objectId);
}
