// Entities: what follows an entity when it is copied, cloned or hands its identity to another object.
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdRxClass.h"

namespace
{
bool isEntityObject(const OdDbObject* pObject)
{
  return pObject && pObject->getRxClass()->isDerivedFrom(OdDbEntity::classDesc());
}

// The sub-entities (vertices, attributes) of the source's container, cloned
// into this entity's emptied container in order. Until the sub-entity
// containers of block references and old-style polylines exist no entity
// owns one, and there is nothing to copy.
void oddbCopySubEntityContainer(OdDbEntity* /*pThis*/, const OdRxObject* /*pSource*/) {}
}  // namespace

void OdDbEntity::copyFrom(const OdRxObject* pSource)
{
  OdDbObject::copyFrom(pSource);
  // The object-level copy checked that the source is an entity of this class.
  oddbCopySubEntityContainer(this, pSource);
}

void OdDbEntity::subHandOverTo(OdDbObject* pOther)
{
  OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(this);
  OdSharedPtr<OdDbEntityLinks> pLinks = pImpl->takeEntityLinks();
  OdDbObjectImpl* pOtherImpl = pOther ? pOther->impl() : nullptr;
  if (!pLinks.isNull() && pOtherImpl && isEntityObject(pOther))
    static_cast<OdDbEntityImpl*>(pOtherImpl)->setEntityLinks(pLinks->m_prevId, pLinks->m_nextId);
  if (gsNode()) highlight(false);
  OdDbObject::subHandOverTo(pOther);
}

namespace
{
OdDbObjectPtr withSourceModifiedFlag(const OdDbObjectPtr& pClone, const OdDbEntity* pSource)
{
  if (pClone.isNull() || !isEntityObject(pClone.get()) || !pClone->isWriteEnabled()) return pClone;
  pClone->impl()->setFlag(OdDbObjectImpl::kModified, pSource->isModifiedFlag());
  return pClone;
}
}  // namespace

OdDbObjectPtr OdDbEntity::deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary) const
{
  return withSourceModifiedFlag(OdDbObject::deepClone(idMap, pOwner, bPrimary), this);
}

OdDbObjectPtr OdDbEntity::wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary) const
{
  return withSourceModifiedFlag(OdDbObject::wblockClone(idMap, pOwner, bPrimary), this);
}
