// The entity operations of lines, circles, arcs, ellipses, rays and construction lines through
// their implementations.
#include "OdDbLine.h"
#include "OdDbCircle.h"
#include "OdDbArc.h"
#include "OdDbEllipse.h"
#include "OdDbRay.h"
#include "OdDbXline.h"
#include "OdDbArcImpl.h"
#include "OdDbCircleImpl.h"
#include "OdDbEllipseImpl.h"
#include "OdDbLineImpl.h"
#include "OdDbRayImpl.h"

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"

// Line

bool OdDbLine::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbLine::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbLineImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

void OdDbLine::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdDbLineImpl::getImpl(this)->entityCoordinateSystem();
}

OdResult OdDbLine::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbLineImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

OdResult OdDbLine::geomExtentsImpl(OdGeExtents3d& extents) const
{
  assertReadEnabled();
  return OdDbLineImpl::getImpl(this)->geomExtents(extents);
}

// Circle

bool OdDbCircle::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbCircle::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbCircleImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

void OdDbCircle::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdDbCircleImpl::getImpl(this)->entityCoordinateSystem();
}

OdResult OdDbCircle::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbCircleImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

OdResult OdDbCircle::transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  assertReadEnabled();
  return OdDbCircleImpl::transformedCopy(this, xform, pCopy);
}

// Arc

bool OdDbArc::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbArc::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbArcImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

void OdDbArc::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdDbArcImpl::getImpl(this)->entityCoordinateSystem();
}

OdResult OdDbArc::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbArcImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

OdResult OdDbArc::transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  assertReadEnabled();
  return OdDbCircleImpl::transformedCopy(this, xform, pCopy);
}

// Ellipse

bool OdDbEllipse::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbEllipse::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbEllipseImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

// Ray

bool OdDbRay::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbRay::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbRayImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

OdResult OdDbRay::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbRayImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

OdResult OdDbRay::geomExtentsImpl(OdGeExtents3d& extents) const
{
  assertReadEnabled();
  return OdDbRayImpl::getImpl(this)->geomExtents(extents);
}

// Xline

bool OdDbXline::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbXline::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  int kind = 0;
  const OdResult result = OdDbRayImpl::getImpl(this)->getPlane(plane, kind);
  planarity = OdDb::Planarity(kind);
  return result;
}

OdResult OdDbXline::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  const OdResult result = OdDbRayImpl::getImpl(this)->transformBy(xform);
  if (result == eOk) transformXData(xform);
  return result;
}

OdResult OdDbXline::geomExtentsImpl(OdGeExtents3d& extents) const
{
  assertReadEnabled();
  return OdDbRayImpl::getImpl(this)->geomExtents(extents);
}
