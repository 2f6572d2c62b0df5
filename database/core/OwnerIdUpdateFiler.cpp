// The filer that hands an owner's id to the objects it owns.
#include "OwnerIdUpdateFiler.h"

#include "OdDbObject.h"
#include "OdDbStub.h"

OdDbDatabase* OwnerIdUpdateFiler::database() const
{
  return m_pDb;
}

void OwnerIdUpdateFiler::writeSoftOwnershipId(const OdDbObjectId& id)
{
  OdDbStub* pStub = id;
  if (!pStub)
    return;
  if (pStub->hasFlags(OdDbStub::kResolverMask))
  {
    // Loads the object; a failing load still lets the owner be stored.
    OdDbObjectPtr pLoaded = id.openObject(kOpenForRead);
  }
  pStub->owner = m_ownerId;
}

void OwnerIdUpdateFiler::writeHardOwnershipId(const OdDbObjectId& id)
{
  writeSoftOwnershipId(id);
}

void OwnerIdUpdateFiler::writeSoftPointerId(const OdDbObjectId&) {}

void OwnerIdUpdateFiler::writeHardPointerId(const OdDbObjectId&) {}

void OwnerIdUpdateFiler::addReference(const OdDbObjectId& id, ReferenceType kind)
{
  if (kind == kSoftOwnershipRef || kind == kHardOwnershipRef)
    writeSoftOwnershipId(id);
}
