// The generic block reference interface of block references.
#include "OdDbBaseBlockRefPEImpl.h"

#include "DbIteratorWrappers.h"
#include "DbPendingEntityClasses.h"
#include "OdError.h"

namespace
{
const OdRxObject* referenceOf(const OdRxObject* pObject)
{
  if (!pObject) throw OdError(eNullObjectPointer);
  return pObject;
}
}  // namespace

OdDbStub* OdDbBaseBlockRefPEImpl::blockId(const OdRxObject* pRef) const
{
  return OdDbBlockReferenceStandIn::blockTableRecord(referenceOf(pRef));
}

OdGeMatrix3d OdDbBaseBlockRefPEImpl::blockTransform(const OdRxObject* pRef) const
{
  return OdDbBlockReferenceStandIn::blockTransform(referenceOf(pRef));
}

OdRxIteratorPtr OdDbBaseBlockRefPEImpl::newAttributeIterator(const OdRxObject* pRef,
                                                             bool skipErased) const
{
  OdDbObjectIteratorPtr pAttributes =
      OdDbBlockReferenceStandIn::attributeIterator(referenceOf(pRef));
  return AttribIteratorWrapper::createObject(pAttributes.get(), skipErased);
}

bool OdDbBaseBlockRefPEImpl::isAttribute(const OdRxObject* pObject) const
{
  return OdDbBlockReferenceStandIn::isAttribute(pObject);
}

bool OdDbBaseBlockRefPEImpl::isBlockReference(const OdRxObject*) const
{
  return true;
}

bool OdDbBaseBlockRefPEImpl::isMInsert(const OdRxObject* pObject) const
{
  return OdDbBlockReferenceStandIn::isMInsert(pObject);
}

bool OdDbBaseBlockRefPEImpl::isPlainBlockReference(const OdRxObject* pObject) const
{
  return OdDbBlockReferenceStandIn::isPlainBlockReference(pObject);
}
