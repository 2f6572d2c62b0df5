// Point operations that need a plane or a line: projections, plane coordinates
// and mirror images.
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLinearEnt3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdGeLine2dImpl.h"
#include "OdGeLine3dImpl.h"
#include "OdGePlanarEntImpl.h"

OdGePoint3d OdGePoint3d::project(const OdGePlane& plane, const OdGeVector3d& vect) const
{
  // A line on the stack: no pooled front is needed for one crossing.
  const OdGeLine3dImpl line(*this, vect);
  OdGePoint3d result;
  if (!static_cast<const OdGePlanarEntImpl*>(plane.impl())
           ->intersectWith(line, result, OdGeContext::defaultTol))
    OdGeContext::errorFunc(eInvalidAxis);
  return result;
}

OdGePoint3d OdGePoint3d::orthoProject(const OdGePlane& plane) const
{
  OdGePoint3d result;
  plane.project(*this, result, OdGeContext::defaultTol);
  return result;
}

OdGePoint2d OdGePoint3d::convert2d(const OdGePlanarEnt& plane) const
{
  OdGePoint3d origin;
  OdGeVector3d axis1, axis2;
  plane.getCoordSystem(origin, axis1, axis2);
  const OdGeVector3d w = *this - origin;
  return OdGePoint2d(w.dotProduct(axis1), w.dotProduct(axis2));
}

OdGePoint3d& OdGePoint3d::mirror(const OdGePlane& plane)
{
  OdGePoint3d foot;
  plane.project(*this, foot, OdGeContext::defaultTol);
  return *this += (foot - *this) * 2.0;
}

OdGePoint2d& OdGePoint2d::mirror(const OdGeLine2d& line)
{
  const OdGeLinearEnt2dImpl& lineImpl = *static_cast<const OdGeLinearEnt2dImpl*>(line.impl());
  OdGePoint2d foot;
  // A line without a direction has no perpendicular: the foot stays at the
  // origin instead of the parallel test reporting the degenerate line.
  if (!lineImpl.direction().isZeroLength(OdGeContext::zeroTol))
  {
    OdGeLine2dImpl perp;
    lineImpl.getPerpLine(*this, perp);
    lineImpl.intersectWith(perp, foot, OdGeContext::defaultTol);
  }
  return *this += (foot - *this) * 2.0;
}
