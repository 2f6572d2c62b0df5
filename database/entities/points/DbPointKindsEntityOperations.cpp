// The entity operations of points, 3D faces, 2d solids and traces through their implementations.
#include "OdDbPoint.h"
#include "OdDbFace.h"
#include "OdDbTrace.h"
#include "OdDbSolid.h"
#include "OdDbFaceImpl.h"
#include "OdDbPointImpl.h"
#include "OdDbTraceImpl.h"

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"

// Point

bool OdDbPoint::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbPoint::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbPointImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

OdResult OdDbPoint::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbPointImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

// Face

OdResult OdDbFace::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbFaceImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

OdResult OdDbFace::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbFaceImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

// Trace

bool OdDbTrace::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbTrace::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbTraceImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

void OdDbTrace::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdDbTraceImpl::getImpl(this)->entityCoordinateSystem();
}

OdResult OdDbTrace::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbTraceImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

// Solid

bool OdDbSolid::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbSolid::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbTraceImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

void OdDbSolid::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdDbTraceImpl::getImpl(this)->entityCoordinateSystem();
}

OdResult OdDbSolid::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbTraceImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}
