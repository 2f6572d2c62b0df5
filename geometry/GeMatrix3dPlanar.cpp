// The 3d matrix builders and vector conversions that take planes and lines.
#include <cmath>

#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlanarEnt.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"

namespace
{
// The plane's origin and its axes scaled to unit length.
void unitCoordSystem(const OdGePlanarEnt& plane, OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2)
{
  plane.getCoordSystem(origin, axis1, axis2);
  axis1.normalize(OdGeContext::defaultTol);
  axis2.normalize(OdGeContext::defaultTol);
}
}  // namespace

OdGeMatrix3d& OdGeMatrix3d::setToPlaneToWorld(const OdGePlanarEnt& plane)
{
  OdGePoint3d origin;
  OdGeVector3d axis1, axis2;
  unitCoordSystem(plane, origin, axis1, axis2);
  return setCoordSystem(origin, axis1, axis2, plane.normal());
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGePlanarEnt& plane)
{
  OdGeMatrix3d m;
  return m.setToPlaneToWorld(plane);
}

OdGeMatrix3d& OdGeMatrix3d::setToWorldToPlane(const OdGePlanarEnt& plane)
{
  setToPlaneToWorld(plane);
  return invert();
}

OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGePlanarEnt& plane)
{
  OdGeMatrix3d m;
  return m.setToWorldToPlane(plane);
}

OdGeMatrix3d& OdGeMatrix3d::setToMirroring(const OdGePlane& plane)
{
  setToIdentity();
  // The shortcuts recognise the exported constants themselves; an equal plane
  // built elsewhere takes the general path to the same result.
  if (&plane == &OdGePlane::kYZPlane)
  {
    entry[0][0] = -1.0;
    return *this;
  }
  if (&plane == &OdGePlane::kZXPlane)
  {
    entry[1][1] = -1.0;
    return *this;
  }
  entry[2][2] = -1.0;
  if (&plane == &OdGePlane::kXYPlane)
    return *this;
  const OdGeMatrix3d flip = *this;
  return *this = planeToWorld(plane) * flip * worldToPlane(plane);
}

OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGePlane& plane)
{
  OdGeMatrix3d m;
  return m.setToMirroring(plane);
}

OdGeMatrix3d& OdGeMatrix3d::setToMirroring(const OdGeLine3d& line)
{
  const OdGeVector3d d = line.direction();
  const OdGeVector3d p = d.perpVector();
  const OdGeVector3d z = d.crossProduct(p);
  OdGeMatrix3d cs;
  cs.setCoordSystem(line.pointOnLine(), d, p, z);
  OdGeMatrix3d halfTurn;
  halfTurn.entry[1][1] = -1.0;
  halfTurn.entry[2][2] = -1.0;
  return *this = cs * halfTurn * cs.inverse();
}

OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGeLine3d& line)
{
  OdGeMatrix3d m;
  return m.setToMirroring(line);
}

OdGeMatrix3d& OdGeMatrix3d::setToProjection(const OdGePlane& plane, const OdGeVector3d& direction)
{
  double a, b, c, d;
  plane.getCoefficients(a, b, c, d);
  const double dx = direction.x, dy = direction.y, dz = direction.z;
  const double q = a * dx + b * dy + c * dz;
  setToIdentity();
  // (a, b, c) is the unit normal, so q is the direction's length times the
  // cosine to the normal: a direction within the tolerance of the plane (or a
  // zero one) never meets it, and dividing by q would give infinities.
  if (!(std::fabs(q) > OdGeContext::defaultTol.equalVector() * direction.length()) || !std::isfinite(q))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  entry[0][0] = (dy * b + dz * c) / q;
  entry[0][1] = -dx * b / q;
  entry[0][2] = -dx * c / q;
  entry[0][3] = -dx * d / q;
  entry[1][0] = -dy * a / q;
  entry[1][1] = (dz * c + dx * a) / q;
  entry[1][2] = -dy * c / q;
  entry[1][3] = -dy * d / q;
  entry[2][0] = -dz * a / q;
  entry[2][1] = -dz * b / q;
  entry[2][2] = (dx * a + dy * b) / q;
  entry[2][3] = -dz * d / q;
  return *this;
}

OdGeMatrix3d OdGeMatrix3d::projection(const OdGePlane& plane, const OdGeVector3d& direction)
{
  OdGeMatrix3d m;
  return m.setToProjection(plane, direction);
}

OdGeVector3d::OdGeVector3d(const OdGePlanarEnt& plane, const OdGeVector2d& w) : x(0.0), y(0.0), z(0.0)
{
  set(plane, w);
}

OdGeVector3d& OdGeVector3d::set(const OdGePlanarEnt& plane, const OdGeVector2d& w)
{
  OdGePoint3d origin;
  OdGeVector3d axis1, axis2;
  plane.getCoordSystem(origin, axis1, axis2);
  return *this = axis1 * w.x + axis2 * w.y;
}

OdGeVector2d OdGeVector3d::convert2d(const OdGePlanarEnt& plane) const
{
  OdGePoint3d origin;
  OdGeVector3d axis1, axis2;
  unitCoordSystem(plane, origin, axis1, axis2);
  return OdGeVector2d(dotProduct(axis1), dotProduct(axis2));
}

double OdGeVector3d::angleOnPlane(const OdGePlanarEnt& plane) const
{
  return convert2d(plane).angle();
}
