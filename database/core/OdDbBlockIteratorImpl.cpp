// Block iterator interfaces and the plain block iterator.
#include "OdDbBlockIteratorImpl.h"

#include "DbPendingSubsystems.h"
#include "OdDbFilteredBlockIterator.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBlockIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbFilteredBlockIterator, OdDbBlockIterator)

bool OdDbFilteredBlockIterator::usesBuffer() const
{
  return false;
}

void OdDbFilteredBlockIterator::bufferId(const OdDbObjectId&) {}

OdDbBlockIteratorPtr OdDbBlockIteratorImpl::createObject(OdDbObject* pBlock)
{
  OdSmartPtr<OdDbBlockIteratorImpl> pIter = OdRxObjectImpl<OdDbBlockIteratorImpl>::createObject();
  pIter->m_pBlock = pBlock;
  return OdDbBlockIteratorPtr(pIter.get());
}

OdDbBlockIteratorImpl::~OdDbBlockIteratorImpl()
{
  // The entity iterator goes before the block it walks.
  m_pEntities.release();
  m_pBlock.release();
}

void OdDbBlockIteratorImpl::start()
{
  m_pEntities = oddbNewBlockEntityIterator(m_pBlock, true, true, false);
}

OdDbObjectId OdDbBlockIteratorImpl::next()
{
  if (m_pEntities.isNull()) return OdDbObjectId();
  m_pEntities->step(true, true);
  return m_pEntities->done() ? OdDbObjectId() : m_pEntities->objectId();
}

OdDbObjectId OdDbBlockIteratorImpl::id() const
{
  if (m_pEntities.isNull() || m_pEntities->done()) return OdDbObjectId();
  return m_pEntities->objectId();
}

bool OdDbBlockIteratorImpl::seek(const OdDbObjectId&)
{
  return false;
}
