// The sequence end entity: refuses erasing and extents, files only the common entity data.
#include "OdDbSequenceEndImpl.h"

#include "DbBuiltInClassMembers.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "../polylines/OdPolylineBaseImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbSequenceEnd, OdDbEntity, 6)

void OdDbSequenceEndImpl::readDxfGroup(OdDbDxfFiler* pFiler, int groupCode)
{
  if (groupCode != -2)
  {
    OdDbEntityImpl::readDxfGroup(pFiler, groupCode);
    return;
  }
  const OdDbObjectId ownerId = pFiler->readObjectId();
  if (m_id.isNull()) throw OdError(eObjectNotInDatabase);
  setOwnerId(ownerId);
}

OdRxObjectPtr OdDbSequenceEnd::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbSequenceEnd, OdDbSequenceEndImpl>, kOdRxObjAttach);
}

OdDbSequenceEnd::OdDbSequenceEnd() : OdDbEntity(new OdDbSequenceEndImpl) {}
OdDbSequenceEnd::OdDbSequenceEnd(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbSequenceEnd::~OdDbSequenceEnd() = default;

OdResult OdDbSequenceEnd::subErase(bool erasing)
{
  if (erasing) return eObjectCantBeErased;
  return OdDbEntity::subErase(erasing);
}

OdResult OdDbSequenceEnd::dxfIn(OdDbDxfFiler* pFiler)
{
  const OdResult result = OdDbEntity::dxfIn(pFiler);
  if (result != eOk) return result;
  if (pFiler->filerType() != OdDbFiler::kBagFiler) return eOk;
  OdDbObjectPtr pOwner = ownerId().openObject();
  if (pOwner.isNull()) return eOk;
  if (OdPolylineBaseImpl* pPolyline = dynamic_cast<OdPolylineBaseImpl*>(OdDbObjectImpl::getImpl(pOwner)))
    pPolyline->applyDefaultWidths();
  return eOk;
}

void OdDbSequenceEnd::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::writeDxfFields(pFiler);
  if (pFiler->filerType() == OdDbFiler::kBagFiler) pFiler->writeObjectId(-2, ownerId());
}

OdResult OdDbSequenceEnd::transformedCopyImpl(const OdGeMatrix3d&, OdDbEntityPtr&) const
{
  return eNotApplicable;
}

OdResult OdDbSequenceEnd::geomExtentsImpl(OdGeExtents3d&) const
{
  assertReadEnabled();
  return eInvalidExtents;
}
