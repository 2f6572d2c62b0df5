// The vertex base entity: its DXF frame of subclass markers, extents, transformation and edge sub-entity.
#include "OdDbVertexImpl.h"

#include "DbEntityFieldSupport.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbCurve.h"
#include "OdDbDxfFiler.h"
#include "OdDbFullSubentPath.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbVertex, OdDbEntity, L"AcDbVertex", nullptr, 0, 0, 0, L"", L"", 0)

namespace
{
// The vertex subclass markers, in the order a reader asks for them.
const wchar_t* const kVertexMarkers[] = {L"AcDb3dPolylineVertex", L"AcDbPolyFaceMeshVertex",
                                         L"AcDbPolygonMeshVertex", L"AcDb2dVertex"};
}  // namespace

OdResult OdDbVertexImpl::readDxfVertexData(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  return eOk;
}

void OdDbVertexImpl::writeDxfVertexData(OdDbDxfFiler* pFiler) const
{
  pFiler->writePoint3d(10, m_position);
}

// Abstract: creating one by name gives no object.
OdRxObjectPtr OdDbVertex::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdDbVertex::OdDbVertex(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbVertex::~OdDbVertex() = default;

OdResult OdDbVertex::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbEntity::readDxfFields(pFiler);
  if (result != eOk) return result;
  pFiler->atSubclassMarker(OdString(L"AcDbVertex"));
  while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  for (const wchar_t* marker : kVertexMarkers)
  {
    if (pFiler->atSubclassMarker(OdString(marker))) return OdDbVertexImpl::getImpl(this)->readDxfVertexData(pFiler);
  }
  return eOk;
}

void OdDbVertex::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFields(pFiler);
  if (pFiler->dwgVersion() > 16)
  {
    pFiler->writeSubclassMarker(OdString(L"AcDbVertex"));
    pFiler->writeSubclassMarker(getRxClass()->name());
  }
  OdDbVertexImpl::getImpl(this)->writeDxfVertexData(pFiler);
}

OdResult OdDbVertex::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  OdDbVertexImpl::getImpl(this)->m_position.transformBy(xform);
  transformXData(xform);
  return eOk;
}

OdResult OdDbVertex::geomExtentsImpl(OdGeExtents3d& extents) const
{
  assertReadEnabled();
  extents = OdGeExtents3d();
  extents.addPoint(OdDbVertexImpl::getImpl(this)->m_position);
  return eOk;
}

OdDbEntityPtr OdDbVertex::subentPtrImpl(const OdDbFullSubentPath& path) const
{
  assertReadEnabled();
  if (path.subentId().type() != OdDb::kEdgeSubentType) return OdDbEntityPtr();
  OdDbObjectPtr pOwner = ownerId().openObject(kOpenForRead);
  OdDbCurve* pCurve = entity_fields::kindOf<OdDbCurve>(pOwner.get());
  if (!pCurve)
    throw OdError_NotThatKindOfClass(pOwner.isNull() ? nullptr : pOwner->getRxClass(), OdDbCurve::classDesc());
  OdDbFullSubentPath edgePath = path;
  edgePath.subentId().setIndex(OdGsMarker(pCurve->vertexIndexOf(this)) + 1);
  return pCurve->subentPtr(edgePath);
}
