// Hatch operations that are not written yet: each throws OdError eNotImplementedYet or answers as the entity base does.
#include "DbHatchFillCache.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"

// ============================================================================
// Filing and properties
// ============================================================================

// Loops built from boundary objects wait for the conversion of entities into
// loop edges.
void OdDbHatch::appendLoop(OdInt32, const OdDbObjectIdArray&)
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::insertLoopAt(int, OdInt32, const OdDbObjectIdArray&)
{
  throw OdError(eNotImplementedYet);
}

// Associativity (following changed boundary objects) is not built: closing,
// cloning and modification take the entity's steps.
void OdDbHatch::subClose()
{
  OdDbEntity::subClose();
}

void OdDbHatch::appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject, OdDbIdMapping& ownerIdMap)
{
  OdDbEntity::appendToOwner(idPair, pOwnerObject, ownerIdMap);
}

void OdDbHatch::modified(const OdDbObject* pObject)
{
  OdDbEntity::modified(pObject);
}

// ============================================================================
// Evaluation, drawing, transform, area, explode
// ============================================================================

OdResult OdDbHatch::evaluateHatch(bool) const
{
  throw OdError(eNotImplementedYet);
}

int OdDbHatch::evaluatedLineCount() const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::evaluatedLineAt(int, OdGePoint2d&, OdGePoint2d&) const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatch::evaluatedLines(OdGePoint2dArray&, OdGePoint2dArray&) const
{
  throw OdError(eNotImplementedYet);
}

OdResult OdDbHatch::getArea(double&) const
{
  throw OdError(eNotImplementedYet);
}

OdResult OdDbHatch::explodeGeometry(OdRxObjectPtrArray& entitySet) const
{
  return OdDbEntity::explodeGeometry(entitySet);
}

bool OdDbHatch::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  return OdDbEntity::worldDrawImpl(pWd);
}

void OdDbHatch::viewportDrawImpl(OdGiViewportDraw* pVd) const
{
  OdDbEntity::viewportDrawImpl(pVd);
}

void OdDbHatch::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  OdDbEntity::entityCoordinateSystem(xform);
}

OdResult OdDbHatch::applyTransformImpl(const OdGeMatrix3d& xform)
{
  return OdDbEntity::applyTransformImpl(xform);
}

OdResult OdDbHatch::transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  return OdDbEntity::transformedCopyImpl(xform, pCopy);
}

OdResult OdDbHatch::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  return OdDbEntity::explodeImpl(entitySet);
}

OdResult OdDbHatch::subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                              const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                              const OdDbObjectIdArray* pEntAndInsertStack) const
{
  return OdDbEntity::subentPathsAtGsMarkerImpl(type, gsMark, pickPoint, viewXform, paths, pEntAndInsertStack);
}

OdResult OdDbHatch::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const
{
  return OdDbEntity::gsMarkersAtSubentPathImpl(path, gsMarkers);
}

OdDbEntityPtr OdDbHatch::subentPtrImpl(const OdDbFullSubentPath& path) const
{
  return OdDbEntity::subentPtrImpl(path);
}

OdResult OdDbHatchImpl::transformBy(const OdGeMatrix3d&)
{
  return eNotImplementedYet;
}

OdResult OdDbHatchImpl::evaluateHatch(unsigned int, OdDbHatchScaleContextData*, double) const
{
  return eNotImplementedYet;
}

void OdDbHatchImpl::collectBoundarySegments(OdDbHatchScaleContextData*, OdArray<OdGeLineSeg2d>&, OdArray<int>&,
                                            OdArray<int>&, const LoopArray*) const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::drawGeometry(OdGiCommonDraw*, OdGiGeometry*, const OdDbHatch*, bool) const
{
  throw OdError(eNotImplementedYet);
}

OdGeMatrix3d OdDbHatchImpl::planeMatrix() const
{
  throw OdError(eNotImplementedYet);
}

void OdDbHatchImpl::discardEvaluation(OdDbHatchScaleContextData*) const
{
  throw OdError(eNotImplementedYet);
}

OdResult OdDbHatchImpl::applyGradientColors() const
{
  return eNotImplementedYet;
}

OdResult OdDbHatchImpl::getArea(double&) const
{
  return eNotImplementedYet;
}
