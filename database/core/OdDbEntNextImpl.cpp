// The entity walk of a drawing: the cached last entity and the merged iterator.
#include "OdDbEntNextImpl.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntity.h"
#include "OdError.h"

namespace
{
OdUInt64 handleOf(const OdDbObjectId& id)
{
  return OdUInt64(id.getHandle());
}
}  // namespace

void OdDbEntNextImpl::setLastEntity(const OdDbObjectId& id)
{
  OdDbDatabase* pDb = id.database();
  if (!pDb)
    throw OdError(eNoDatabase);
  OdDbDatabaseImpl::getImpl(pDb)->m_lastEntityId = id;
}

OdSmartPtr<OdDbEntNextImpl::ObjectIterator> OdDbEntNextImpl::ObjectIterator::createObject(
    OdDbObjectIterator* pFirst, OdDbObjectIterator* pSecond, OdUInt64 threshold)
{
  if (!pFirst || !pSecond)
    throw OdError(eNullObjectPointer);
  OdSmartPtr<ObjectIterator> pIter = OdRxObjectImpl<ObjectIterator, ObjectIterator>::createObject();
  pIter->m_threshold = threshold;
  pIter->m_pFirst = pFirst;
  pIter->m_pSecond = pSecond;
  return pIter;
}

void OdDbEntNextImpl::ObjectIterator::pickCurrent()
{
  const bool firstDone = m_pFirst->done();
  const bool secondDone = m_pSecond->done();
  if (firstDone && secondDone)
    m_current = OdDbObjectId::kNull;
  else if (firstDone)
    m_current = m_pSecond->objectId();
  else if (secondDone)
    m_current = m_pFirst->objectId();
  else
  {
    const OdDbObjectId first = m_pFirst->objectId();
    const OdDbObjectId second = m_pSecond->objectId();
    m_current = handleOf(first) < handleOf(second) ? first : second;
  }
}

void OdDbEntNextImpl::ObjectIterator::start(bool atBeginning, bool skipErased)
{
  OdDbObjectIterator* lists[2] = {m_pFirst.get(), m_pSecond.get()};
  for (OdDbObjectIterator* pList : lists)
  {
    pList->start(atBeginning, skipErased);
    while (!pList->done() && handleOf(pList->objectId()) < m_threshold)
      pList->step(atBeginning, skipErased);
  }
  pickCurrent();
}

bool OdDbEntNextImpl::ObjectIterator::done() const
{
  return m_pFirst->done() && m_pSecond->done();
}

OdDbObjectId OdDbEntNextImpl::ObjectIterator::objectId() const
{
  return m_current;
}

OdDbEntityPtr OdDbEntNextImpl::ObjectIterator::entity(OdDbOpenMode openMode, bool openErasedEntity)
{
  OdDbObjectPtr pObject = m_current.openObject(openMode, openErasedEntity);
  if (pObject.isNull() || !OdDbEntity::classDesc())
    return OdDbEntityPtr();
  return OdDbEntityPtr(static_cast<OdDbEntity*>(pObject->queryInterface(OdDbEntity::classDesc())), kOdRxObjAttach);
}

void OdDbEntNextImpl::ObjectIterator::step(bool forward, bool skipErased)
{
  const OdUInt64 current = handleOf(m_current);
  OdDbObjectIterator* lists[2] = {m_pFirst.get(), m_pSecond.get()};
  for (OdDbObjectIterator* pList : lists)
  {
    if (!pList->done() && !(handleOf(pList->objectId()) > current))
      pList->step(forward, skipErased);
  }
  pickCurrent();
}

bool OdDbEntNextImpl::ObjectIterator::seek(OdDbObjectId objectId)
{
  const OdUInt64 sought = handleOf(objectId);
  OdDbObjectIterator* lists[2] = {m_pFirst.get(), m_pSecond.get()};
  for (OdDbObjectIterator* pList : lists)
  {
    pList->start(true, false);
    while (!pList->done() && handleOf(pList->objectId()) < sought)
      pList->step(true, false);
  }
  pickCurrent();
  return m_current == objectId;
}

bool OdDbEntNextImpl::ObjectIterator::seek(const OdDbEntity* pEntity)
{
  return seek(pEntity ? OdDbObjectId(pEntity->id()) : OdDbObjectId::kNull);
}
