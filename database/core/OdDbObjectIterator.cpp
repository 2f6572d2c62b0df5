// Object iterators over paged id lists, lists of entities without ids, and the
// entity chain of R13-R15 blocks.
#include "OdDbObjectIteratorImpl.h"

#include "OdDbEntity.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntityImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObjectIterator, OdRxObject)

namespace
{
// The object as an entity with the caller's reference, or null when it is none.
OdDbEntityPtr asEntity(const OdDbObjectPtr& pObject)
{
  if (pObject.isNull())
    return OdDbEntityPtr();
  OdRxObject* pEntity = pObject->queryInterface(OdDbEntity::classDesc());
  return OdDbEntityPtr(static_cast<OdDbEntity*>(pEntity), kOdRxObjAttach);
}
}  // namespace

// Over ids -------------------------------------------------------------------

OdDbObjectIteratorImpl::OdDbObjectIteratorImpl(OdDbObjectIdLinkedArray* pList) : m_pList(pList) {}

OdDbObjectIteratorPtr OdDbObjectIteratorImpl::createObject(OdDbObjectIdLinkedArray* pList)
{
  if (!pList)
    throw OdError(eNullObjectPointer);
  return OdDbObjectIteratorPtr(new OdDbObjectIteratorImpl(pList), kOdRxObjAttach);
}

void OdDbObjectIteratorImpl::start(bool atBeginning, bool skipErased)
{
  if (m_pList->size() == 0)
    return;
  if (atBeginning)
  {
    // Crossing leading empty pages as a step does, so that a list starting with
    // an empty page is not taken for done.
    OdDbObjectIdLinkedArray::iterator at = m_pList->begin().advance(0);
    m_pCurPage = at.page();
    m_nCurIndex = at.index();
  }
  else
  {
    m_pCurPage = m_pList->lastPage();
    m_nCurIndex = m_pCurPage->size();
    while (m_nCurIndex == 0 && m_pCurPage->prev())
    {
      m_pCurPage = m_pCurPage->prev();
      m_nCurIndex = m_pCurPage->size();
    }
    --m_nCurIndex;
  }
  if (skipErased)
    this->skipErased(atBeginning);
}

bool OdDbObjectIteratorImpl::done() const
{
  return !m_pCurPage || m_nCurIndex >= m_pCurPage->size();
}

OdDbObjectId OdDbObjectIteratorImpl::currentItem() const
{
  return done() ? OdDbObjectId() : m_pCurPage->items()[m_nCurIndex];
}

OdDbObjectId OdDbObjectIteratorImpl::objectId() const
{
  return currentItem();
}

OdDbEntityPtr OdDbObjectIteratorImpl::entity(OdDbOpenMode openMode, bool openErasedEntity)
{
  return asEntity(objectId().openObject(openMode, openErasedEntity));
}

void OdDbObjectIteratorImpl::moveOne(bool forward)
{
  if (forward)
  {
    OdDbObjectIdLinkedArray::iterator at(m_pCurPage, m_nCurIndex);
    at.advance(1);
    m_pCurPage = at.page();
    m_nCurIndex = at.index();
    return;
  }
  while (m_nCurIndex == 0 && m_pCurPage->prev())
  {
    m_pCurPage = m_pCurPage->prev();
    m_nCurIndex = m_pCurPage->size();
  }
  // Before the first item the index wraps round and the iterator is done.
  --m_nCurIndex;
}

void OdDbObjectIteratorImpl::step(bool forward, bool skipErased)
{
  if (done())
    return;
  moveOne(forward);
  if (skipErased)
    this->skipErased(forward);
}

void OdDbObjectIteratorImpl::skipErased(bool forward)
{
  while (!done() && currentItem().isErased())
    moveOne(forward);
}

bool OdDbObjectIteratorImpl::matches(const OdDbObjectId& item, const OdDbObjectId& value) const
{
  return item == value;
}

void OdDbObjectIteratorImpl::moveToEnd()
{
  OdDbObjectIdLinkedArray::iterator at = m_pList->end();
  m_pCurPage = at.page();
  m_nCurIndex = at.index();
}

bool OdDbObjectIteratorImpl::seekValue(const OdDbObjectId& value)
{
  // Empty pages on the way are crossed: a list may keep them anywhere.
  for (OdDbObjectIdLinkedArray::iterator at = m_pList->begin().advance(0); at.isValid(); at.advance(1))
  {
    if (matches(at.page()->items()[at.index()], value))
    {
      m_pCurPage = at.page();
      m_nCurIndex = at.index();
      return true;
    }
  }
  moveToEnd();
  return false;
}

bool OdDbObjectIteratorImpl::seek(OdDbObjectId objectId)
{
  return seekValue(objectId);
}

bool OdDbObjectIteratorImpl::seek(const OdDbEntity* pEntity)
{
  if (!pEntity)
  {
    moveToEnd();
    return false;
  }
  return seekValue(pEntity->objectId());
}

OdRxObjectPtr OdDbObjectIteratorImpl::clone() const
{
  OdDbObjectIteratorImpl* pCopy = new OdDbObjectIteratorImpl(m_pList);
  pCopy->m_pCurPage = m_pCurPage;
  pCopy->m_nCurIndex = m_nCurIndex;
  return OdRxObjectPtr(pCopy, kOdRxObjAttach);
}

// Over entities without ids ----------------------------------------------------

OdDbNonDBROObjectIteratorImpl::OdDbNonDBROObjectIteratorImpl(OdDbObjectIdLinkedArray* pList)
  : OdDbObjectIteratorImpl(pList)
{
}

OdDbObjectIteratorPtr OdDbNonDBROObjectIteratorImpl::createObject(OdDbObjectIdLinkedArray* pList)
{
  if (!pList)
    throw OdError(eNullObjectPointer);
  return OdDbObjectIteratorPtr(new OdDbNonDBROObjectIteratorImpl(pList), kOdRxObjAttach);
}

OdDbObjectId OdDbNonDBROObjectIteratorImpl::itemFromEntity(const OdDbEntity* pEntity)
{
  return OdDbObjectId(reinterpret_cast<OdDbStub*>(const_cast<OdDbEntity*>(pEntity)));
}

OdDbEntity* OdDbNonDBROObjectIteratorImpl::entityFromItem(const OdDbObjectId& item)
{
  return reinterpret_cast<OdDbEntity*>(static_cast<OdDbStub*>(item));
}

OdDbObjectId OdDbNonDBROObjectIteratorImpl::objectId() const
{
  throw OdError(eNotApplicable);
}

OdDbEntityPtr OdDbNonDBROObjectIteratorImpl::entity(OdDbOpenMode, bool)
{
  return OdDbEntityPtr(entityFromItem(currentItem()));
}

bool OdDbNonDBROObjectIteratorImpl::seek(const OdDbEntity* pEntity)
{
  if (!pEntity)
  {
    moveToEnd();
    return false;
  }
  return seekValue(itemFromEntity(pEntity));
}

void OdDbNonDBROObjectIteratorImpl::skipErased(bool) {}

bool OdDbNonDBROObjectIteratorImpl::matches(const OdDbObjectId& item, const OdDbObjectId& value) const
{
  // The items are pointers, not stubs: compared as they are, never resolved.
  return static_cast<OdDbStub*>(item) == static_cast<OdDbStub*>(value);
}

OdRxObjectPtr OdDbNonDBROObjectIteratorImpl::clone() const
{
  OdDbNonDBROObjectIteratorImpl* pCopy = new OdDbNonDBROObjectIteratorImpl(m_pList);
  pCopy->m_pCurPage = m_pCurPage;
  pCopy->m_nCurIndex = m_nCurIndex;
  return OdRxObjectPtr(pCopy, kOdRxObjAttach);
}

// Over the entity chain ----------------------------------------------------------

OdDbAc15ListObjectIteratorImpl::OdDbAc15ListObjectIteratorImpl(const OdDbObjectId& firstId,
                                                               const OdDbObjectId& lastId)
  : m_firstId(firstId), m_lastId(lastId)
{
}

OdDbObjectIteratorPtr OdDbAc15ListObjectIteratorImpl::createObject(const OdDbObjectId& firstId,
                                                                   const OdDbObjectId& lastId)
{
  return OdDbObjectIteratorPtr(new OdDbAc15ListObjectIteratorImpl(firstId, lastId), kOdRxObjAttach);
}

void OdDbAc15ListObjectIteratorImpl::resetCircleCheck(bool forward)
{
  m_visited.clear();
  if (!m_curId.isNull()) m_visited.insert(static_cast<OdDbStub*>(m_curId));
  m_nRunLength = 0;
  OdDbDatabase* pDb = m_curId.isNull() ? nullptr : m_curId.database();
  m_nRunLimit = pDb ? OdUInt64(OdDbDatabaseImpl::getImpl(pDb)->m_stubs.count()) : 0;
  m_bRunForward = forward;
}

void OdDbAc15ListObjectIteratorImpl::start(bool atBeginning, bool skipErased)
{
  m_curId = atBeginning ? m_firstId : m_lastId;
  resetCircleCheck(atBeginning);
  if (skipErased)
    this->skipErased(atBeginning);
}

bool OdDbAc15ListObjectIteratorImpl::done() const
{
  return m_curId.isNull();
}

OdDbObjectId OdDbAc15ListObjectIteratorImpl::objectId() const
{
  return m_curId;
}

OdDbEntityPtr OdDbAc15ListObjectIteratorImpl::entity(OdDbOpenMode openMode, bool openErasedEntity)
{
  return asEntity(m_curId.openObject(openMode, openErasedEntity));
}

void OdDbAc15ListObjectIteratorImpl::moveOne(bool forward, bool bThrow)
{
  OdDbObjectPtr pObject = bThrow ? m_curId.openObjectOrThrow(kOpenForRead, true)
                                 : m_curId.openObject(kOpenForRead, true);
  if (pObject.isNull())
  {
    m_curId.setNull();
    return;
  }
  OdDbEntityPtr pEntity = pObject;  // throws OdError_NotThatKindOfClass for other objects
  OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(pEntity.get());
  const OdDbObjectId nextId = forward ? pImpl->nextEntityId() : pImpl->prevEntityId();
  pEntity.release();
  pObject.release();

  if (forward != m_bRunForward)
    resetCircleCheck(forward);
  m_curId = nextId;
  if (m_curId.isNull())
    return;
  // Moving on in one direction came back to an entity already passed (the
  // links run in a circle), or took more moves than the database has
  // objects: the chain ends here.
  if (!m_visited.insert(static_cast<OdDbStub*>(m_curId)).second || ++m_nRunLength > m_nRunLimit)
  {
    m_curId.setNull();
    return;
  }
}

void OdDbAc15ListObjectIteratorImpl::step(bool forward, bool skipErased)
{
  if (m_curId.isNull())
    return;
  moveOne(forward, true);
  if (skipErased)
    this->skipErased(forward);
}

void OdDbAc15ListObjectIteratorImpl::skipErased(bool forward)
{
  while (!m_curId.isNull() && m_curId.isErased())
    moveOne(forward, false);
}

bool OdDbAc15ListObjectIteratorImpl::seek(OdDbObjectId objectId)
{
  // Erased entities are candidates too, the first one included.
  start(true, false);
  while (!m_curId.isNull() && m_curId != objectId)
    moveOne(true, false);
  return !m_curId.isNull();
}

bool OdDbAc15ListObjectIteratorImpl::seek(const OdDbEntity* pEntity)
{
  if (!pEntity)
  {
    m_curId.setNull();
    return false;
  }
  return seek(pEntity->objectId());
}

OdRxObjectPtr OdDbAc15ListObjectIteratorImpl::clone() const
{
  OdDbAc15ListObjectIteratorImpl* pCopy = new OdDbAc15ListObjectIteratorImpl(m_firstId, m_lastId);
  pCopy->m_curId = m_curId;
  pCopy->resetCircleCheck(m_bRunForward);
  return OdRxObjectPtr(pCopy, kOdRxObjAttach);
}
