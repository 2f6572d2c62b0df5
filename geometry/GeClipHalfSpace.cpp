// Half-space clipping of segments and polygons, and section outlines of clip boundaries.
#include <cmath>

#include "Ge/OdGeClipUtils.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeVector3d.h"

namespace
{
// A normal the plane front can take without reporting a degenerate vector.
bool usableNormal(const OdGeVector3d& n)
{
  const double len = n.length();
  return std::isfinite(len) && len > OdGeContext::defaultTol.equalVector();
}

// Where the segment from a (signed offset sa) to b (offset sb, of the other sign)
// crosses the cut.
template <class Pt>
Pt interpolate(const Pt& a, const Pt& b, double sa, double sb)
{
  const double t = sa / (sa - sb);
  return a + (b - a) * t;
}

// The point (x, y, 0) moved along z onto the plane and transformed.
OdGePoint2d projectToPlane(const OdGePoint2d& p, double a, double b, double c, double d,
                           const OdGeMatrix3d& xform)
{
  OdGePoint3d q(p.x, p.y, 0.0);
  // The vertical line meets the plane unless the plane contains the z direction
  // (|normal . z| within the default tolerance); then the point stays at z = 0.
  if (std::fabs(c) > OdGeContext::defaultTol.equalPoint())
    q.z = -(a * p.x + b * p.y + d) / c;
  q.transformBy(xform);
  return OdGePoint2d(q.x, q.y);
}
}  // namespace

bool odgeClipSegmentByPlane(OdGePoint3d& start, OdGePoint3d& end, const OdGePoint3d& origin,
                            const OdGeVector3d& normal, const OdGeTol& tol)
{
  const double v = tol.equalVector();
  const double s1 = (start - origin).dotProduct(normal);
  const double s2 = (end - origin).dotProduct(normal);
  if (s1 >= -v && s2 >= -v)
    return false;
  if (s1 <= v && s2 <= v)
  {
    start = OdGePoint3d::kOrigin;
    end = OdGePoint3d::kOrigin;
    return true;
  }
  OdGePoint3d x;
  bool found = false;
  if (usableNormal(normal))
  {
    const OdGePlane plane(origin, normal);
    found = plane.intersectWith(OdGeLineSeg3d(start, end), x, tol);
  }
  // The ends lie on either side beyond the tolerance, so the crossing exists;
  // should the plane test still miss it by rounding, it is interpolated.
  if (!found)
    x = interpolate(start, end, s1, s2);
  if (s1 >= -1e-10)
    end = x;
  else
    start = x;
  return true;
}

void odgeClipPolygonByPlane(const OdGePoint3dArray& polygon, OdGePoint3dArray& result,
                            const OdGePoint3d& origin, const OdGeVector3d& normal, const OdGeTol& tol)
{
  const OdUInt32 count = polygon.length();
  result.clear();
  if (result.physicalLength() < count + 1)
    result.setPhysicalLength(count + 1);
  const OdGePoint3d* p = polygon.getPtr();
  for (OdUInt32 i = 0; i < count; ++i)
  {
    OdGePoint3d a = p[i];
    OdGePoint3d b = p[(i + 1) % count];
    odgeClipSegmentByPlane(a, b, origin, normal, tol);
    if (a.isEqualTo(OdGePoint3d::kOrigin, OdGeContext::defaultTol) &&
        b.isEqualTo(OdGePoint3d::kOrigin, OdGeContext::defaultTol))
      continue;
    if (result.isEmpty() || !a.isEqualTo(result.last(), tol))
      result.append(a);
    if (!b.isEqualTo(result.last(), tol))
      result.append(b);
  }
  if (result.length() > 1 && result.last().isEqualTo(result.first(), tol))
    result.removeLast();
  result.setPhysicalLength(result.length());
}

void odgeClipPolygonByHalfPlane2d(const OdGePoint2d* pPoints, OdUInt32 count, OdGePoint2dArray& result,
                                  const OdGePoint2d& point, const OdGeVector2d& normal, const OdGeTol& tol)
{
  result.clear();
  if (!pPoints)
    count = 0;
  if (result.physicalLength() < count + 1)
    result.setPhysicalLength(count + 1);
  for (OdUInt32 i = 0; i < count; ++i)
  {
    OdGePoint2d a = pPoints[i];
    OdGePoint2d b = pPoints[(i + 1) % count];
    const double sa = (a - point).dotProduct(normal);
    const double sb = (b - point).dotProduct(normal);
    if (sa < 0.0 && sb < 0.0)
      continue;
    // The crossing with the boundary line, through point along (-normal.y,
    // normal.x), replaces the end behind it.
    if (sa < 0.0 && sb >= 0.0)
      a = interpolate(a, b, sa, sb);
    else if (sb < 0.0 && sa >= 0.0)
      b = interpolate(a, b, sa, sb);
    if (result.isEmpty() || !a.isEqualTo(result.last(), tol))
      result.append(a);
    if (!b.isEqualTo(result.last(), tol))
      result.append(b);
  }
  if (result.length() > 1 && result.last().isEqualTo(result.first(), tol))
    result.removeLast();
  result.setPhysicalLength(result.length());
}

void odgeProjectBoundaryToPlane(const OdGePoint2d* pPoints, OdUInt32 count, OdGePoint2dArray& result,
                                const OdGePlane& plane, const OdGeMatrix3d& xform)
{
  if (!pPoints)
    count = 0;
  double a, b, c, d;
  plane.getCoefficients(a, b, c, d);
  if (count == 2)
  {
    const OdGePoint2d p0 = pPoints[0], p1 = pPoints[1];
    result.resize(4);
    result[0] = projectToPlane(OdGePoint2d(p0.x, p0.y), a, b, c, d, xform);
    result[1] = projectToPlane(OdGePoint2d(p0.x, p1.y), a, b, c, d, xform);
    result[2] = projectToPlane(OdGePoint2d(p1.x, p1.y), a, b, c, d, xform);
    result[3] = projectToPlane(OdGePoint2d(p1.x, p0.y), a, b, c, d, xform);
    return;
  }
  if (result.physicalLength() < result.length() + count)
    result.reserve(result.length() + count);
  for (OdUInt32 i = 0; i < count; ++i)
    result.append(projectToPlane(pPoints[i], a, b, c, d, xform));
}

void odgeSectionClipBoundary(const OdGePoint2d* pPoints, OdUInt32 count, OdGePoint2dArray& result,
                             const OdGePlane& plane, const OdGeMatrix3d& xform, bool bFrontClip,
                             double frontZ, bool bBackClip, double backZ, const OdGeTol& tol)
{
  if ((bFrontClip || bBackClip) && !plane.normal().isParallelTo(OdGeVector3d::kZAxis, OdGeContext::defaultTol))
  {
    OdGePoint2dArray projected;
    odgeProjectBoundaryToPlane(pPoints, count, projected, plane, xform);
    OdGeVector3d z = OdGeVector3d::kZAxis;
    z.transformBy(xform);
    const OdGeVector2d k(z.x, z.y);
    // The 2d point where the plane z = value meets the given plane, in the
    // transformed frame; false when the planes do not meet.
    const auto cutPoint = [&](double value, OdGePoint2d& q) {
      const OdGePlane level(OdGePoint3d(0.0, 0.0, value), OdGeVector3d::kZAxis);
      OdGeLine3d line;
      if (!level.intersectWith(plane, line, tol))
        return false;
      OdGePoint3d p = line.pointOnLine();
      p.transformBy(xform);
      q.set(p.x, p.y);
      return true;
    };
    OdGePoint2dArray frontClipped;
    const OdGePoint2dArray* pSource = &projected;
    if (bFrontClip)
    {
      OdGePoint2dArray& target = bBackClip ? frontClipped : result;
      OdGePoint2d q;
      if (cutPoint(frontZ, q))
        odgeClipPolygonByHalfPlane2d(projected.getPtr(), projected.length(), target, q, k, tol);
      else
        target = projected;
      pSource = &frontClipped;
    }
    if (bBackClip)
    {
      OdGePoint2d q;
      if (cutPoint(backZ, q))
        odgeClipPolygonByHalfPlane2d(pSource->getPtr(), pSource->length(), result, q, -k, tol);
      else
        result = *pSource;
    }
    return;
  }
  const double z0 = plane.pointOnPlane().z;
  if ((bFrontClip && frontZ > z0) || (bBackClip && backZ < z0))
    return;
  odgeProjectBoundaryToPlane(pPoints, count, result, plane, xform);
}
