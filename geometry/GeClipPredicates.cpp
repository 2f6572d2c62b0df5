// Point, segment, polygon and triangle predicates of the clip utilities.
#include <cmath>

#include "Ge/OdGeClipUtils.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"

namespace
{
// Default tolerance point test used to skip zero-length edges.
bool samePointDefault(const OdGePoint2d& a, const OdGePoint2d& b)
{
  return a.isEqualTo(b, OdGeContext::defaultTol);
}

// Shared body of the two self-intersection tests, on x and y of any point type.
struct XY
{
  double x, y;
};

bool segmentsMeet(const XY& p1, const XY& p2, const XY& p3, const XY& p4, double e, XY* pOut)
{
  const double ax = p2.x - p1.x;
  double lo, hi;
  if (ax < -e)
  {
    lo = p2.x;
    hi = p1.x;
  }
  else
  {
    lo = p1.x;
    hi = p2.x;
  }
  const double bx = p3.x - p4.x;
  if (bx > e)
  {
    if (hi < p4.x - e || p3.x < lo - e)
      return false;
  }
  else if (hi < p3.x - e || p4.x < lo - e)
    return false;

  const double ay = p2.y - p1.y;
  if (ay < -e)
  {
    lo = p2.y;
    hi = p1.y;
  }
  else
  {
    lo = p1.y;
    hi = p2.y;
  }
  const double by = p3.y - p4.y;
  if (by > e)
  {
    if (hi < p4.y - e || p3.y < lo - e)
      return false;
  }
  else if (hi < p3.y - e || p4.y < lo - e)
    return false;

  const double cx = p1.x - p3.x, cy = p1.y - p3.y;
  const double d = by * cx - bx * cy;
  const double f = ay * bx - ax * by;
  const double g = ax * cy - ay * cx;
  if (f > e)
  {
    if (d < -e || d > f + e)
      return false;
    if (g < -e || g > f + e)
      return false;
  }
  else
  {
    if (d > e || d < f - e)
      return false;
    if (g > e || g < f - e)
      return false;
  }
  if (!pOut)
    return true;
  if (-e <= f && f <= e)
    return false;
  pOut->x = p1.x + ax * d / f;
  pOut->y = p1.y + ay * d / f;
  return true;
}

template <class Pt>
bool isSelfIntersecting(const Pt* pts, OdUInt32 count, double e)
{
  if (count <= 3 || !pts)
    return false;
  for (OdUInt32 i = 0; i + 3 <= count; ++i)
  {
    const XY a{pts[i].x, pts[i].y}, b{pts[i + 1].x, pts[i + 1].y};
    const OdUInt32 lastJ = (i == 0) ? count - 2 : count - 1;
    for (OdUInt32 j = i + 2; j <= lastJ; ++j)
    {
      const Pt& c = pts[j];
      const Pt& d = pts[(j + 1) % count];
      if (segmentsMeet(a, b, XY{c.x, c.y}, XY{d.x, d.y}, e, nullptr))
        return true;
    }
  }
  return false;
}

// The parameter of p on the segment from s to t, as a line segment's paramOf.
double segmentParam(const OdGePoint3d& s, const OdGePoint3d& t, const OdGePoint3d& p)
{
  const OdGeVector3d dir = t - s;
  const double l2 = dir.lengthSqrd();
  if (l2 == 0.0)
    return 0.0;
  return (p - s).dotProduct(dir) / l2;
}

bool paramOnEdge(const OdGePoint3d& s, const OdGePoint3d& t, const OdGePoint3d& p, double e)
{
  const double u = segmentParam(s, t, p);
  return u >= -e && u <= 1.0 + e;
}
}  // namespace

bool odgeIsPointNearSegment2d(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& p,
                              const OdGeTol& tol)
{
  const OdGeVector2d d = b - a;
  const double l2 = d.dotProduct(d);
  double t = 0.0;
  const double v = tol.equalVector();
  if (l2 > v * v)
  {
    t = (p - a).dotProduct(d) / l2;
    if (t < 0.0)
      t = 0.0;
    else if (t > 1.0)
      t = 1.0;
  }
  const OdGeVector2d off = p - (a + d * t);
  return off.dotProduct(off) <= tol.equalPoint() * tol.equalPoint();
}

bool odgeSegmentsIntersectXY(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                             const OdGePoint3d& p4, const OdGeTol& tol, OdGePoint3d* pIntersection)
{
  XY out{0.0, 0.0};
  if (!segmentsMeet(XY{p1.x, p1.y}, XY{p2.x, p2.y}, XY{p3.x, p3.y}, XY{p4.x, p4.y}, tol.equalPoint(),
                    pIntersection ? &out : nullptr))
    return false;
  if (pIntersection)
  {
    pIntersection->x = out.x;
    pIntersection->y = out.y;
  }
  return true;
}

bool odgeEdgeCrossesLeftRay(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& p,
                            const OdGeTol& tol)
{
  const double yTop = p.y + tol.equalPoint();
  if (!(a.y < yTop && yTop < b.y))
    return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double v = tol.equalVector();
  if (!(dy * dy > (dx * dx + dy * dy) * v * v))
    return false;
  const double x = a.x + (p.y - a.y) / dy * dx;
  return x < p.x;
}

int odgePointInPolygon2d(const OdGePoint2d& point, const OdGePoint2d* pPoints, OdUInt32 count,
                         const OdGeTol& tol)
{
  if (count == 0 || !pPoints)
    return 0;
  unsigned crossings = 0;
  for (OdUInt32 i = 0; i < count; ++i)
  {
    OdGePoint2d a = pPoints[i];
    OdGePoint2d b = pPoints[(i + 1) % count];
    if (samePointDefault(a, b))
      continue;
    if (b.y < a.y)
      std::swap(a, b);
    if (odgeIsPointNearSegment2d(a, b, point, tol))
      return 2;
    if (std::fabs(a.y - b.y) > 1e-10 && odgeEdgeCrossesLeftRay(a, b, point, tol))
      ++crossings;
  }
  return int(crossings % 2);
}

int odgePointInIndexedPolygon2d(const OdGePoint2d& point, const OdUInt32Array& indices,
                                const OdGePoint2dArray& points, const OdGeTol& tol)
{
  const OdUInt32 n = indices.length();
  if (n == 0)
    return 0;
  const double e = tol.equalPoint();
  unsigned crossings = 0;
  for (OdUInt32 k = 0; k < n; ++k)
  {
    // Checked access: an index outside either array throws OdError_InvalidIndex.
    OdGePoint2d a = points[indices[k]];
    OdGePoint2d b = points[indices[(k + 1) % n]];
    if (samePointDefault(a, b))
      continue;
    if (b.y < a.y)
      std::swap(a, b);
    const OdGeVector2d w = (b - a).perpVector();
    const double side = (point - a).dotProduct(w);
    if (side * side <= w.dotProduct(w) * e * e)
    {
      if (point.isEqualTo(a, tol) || point.isEqualTo(b, tol) || (point - a).dotProduct(point - b) < 0.0)
        return 2;
    }
    if (std::fabs(a.y - b.y) > 1e-10 && odgeEdgeCrossesLeftRay(a, b, point, tol))
      ++crossings;
  }
  return int(crossings % 2);
}

bool odgeIsPolygonSelfIntersecting2d(const OdGePoint2d* pPoints, OdUInt32 count, const OdGeTol& tol)
{
  return isSelfIntersecting(pPoints, count, tol.equalPoint());
}

bool odgeIsPolygonSelfIntersectingXY(const OdGePoint3d* pPoints, OdUInt32 count, const OdGeTol& tol)
{
  return isSelfIntersecting(pPoints, count, tol.equalPoint());
}

OdUInt32 odgeInsertSelfIntersectionsXY(OdGePoint3dArray& points, OdUInt32 first, OdUInt32 count,
                                       const OdGeTol& tol)
{
  if (count < 4 || OdUInt64(first) + count > points.length())
    return count;
  // A ring of n edges has at most n (n - 3) / 2 proper crossings. The cap keeps
  // the rescan finite when rounding makes a crossing next to an inserted vertex
  // differ from it by more than the tolerance.
  OdUInt64 budget = OdUInt64(count) * (count - 3) / 2;
  OdUInt32 n = count;
  bool inserted = true;
  while (inserted)
  {
    inserted = false;
    for (OdUInt32 i = 0; i + 3 <= n && !inserted; ++i)
    {
      const OdUInt32 lastJ = (i == 0) ? n - 2 : n - 1;
      for (OdUInt32 j = i + 2; j <= lastJ; ++j)
      {
        const OdGePoint3d a = points[first + i];
        const OdGePoint3d b = points[first + i + 1];
        const OdGePoint3d c = points[first + j];
        const OdGePoint3d d = points[first + (j + 1) % n];
        OdGePoint3d x = a;
        if (!odgeSegmentsIntersectXY(a, b, c, d, tol, &x))
          continue;
        if (x.isEqualTo(a, tol) || x.isEqualTo(b, tol) || x.isEqualTo(c, tol) || x.isEqualTo(d, tol))
          continue;
        if (budget == 0)
          return n;
        --budget;
        if (j + 1 < n)
        {
          points.insertAt(first + j + 1, x);
          points.insertAt(first + i + 1, x);
        }
        else
        {
          points.insertAt(first + i + 1, x);
          points.insertAt(first, x);
        }
        n += 2;
        inserted = true;
        break;
      }
    }
  }
  return n;
}

void odgeTrianglePlane(const OdGePoint3d* p, OdGeVector3d& normal, double& d)
{
  const double x0 = p[0].x, y0 = p[0].y, z0 = p[0].z;
  const double x1 = p[1].x, y1 = p[1].y, z1 = p[1].z;
  const double x2 = p[2].x, y2 = p[2].y, z2 = p[2].z;
  normal.x = y0 * (z1 - z2) + y1 * (z2 - z0) + y2 * (z0 - z1);
  normal.y = z0 * (x1 - x2) + z1 * (x2 - x0) + z2 * (x0 - x1);
  normal.z = x0 * (y1 - y2) + x1 * (y2 - y0) + x2 * (y0 - y1);
  d = -((y2 * z0 - z2 * y0) * x1 + (y1 * z2 - z1 * y2) * x0 + (y0 * z1 - z0 * y1) * x2);
  const double len = normal.length();
  if (len > 1e-10)
  {
    normal /= len;
    d /= len;
  }
}

bool odgeIsPointInTriangle(const OdGePoint3d* tri, const OdGePoint3d& point, const OdGeTol& tol,
                           const OdGeVector3d* pNormal, bool testPlane, double d)
{
  OdGeVector3d n;
  if (pNormal)
    n = *pNormal;
  else
    odgeTrianglePlane(tri, n, d);
  const double e = tol.equalPoint();
  if (testPlane && std::fabs(n.dotProduct(point.asVector()) + d) > e)
    return false;
  const OdGeVector3d a = tri[0] - point, b = tri[1] - point, c = tri[2] - point;
  const double c1 = n.dotProduct(a.crossProduct(b));
  if (std::fabs(c1) < e)
    return paramOnEdge(tri[0], tri[1], point, e);
  const double c2 = n.dotProduct(c.crossProduct(a));
  if (std::fabs(c2) < e)
    return paramOnEdge(tri[2], tri[0], point, e);
  if (c1 * c2 < 0.0)
    return false;
  const double c3 = n.dotProduct(b.crossProduct(c));
  if (std::fabs(c3) < e)
    return paramOnEdge(tri[1], tri[2], point, e);
  return c3 * c2 >= 0.0;
}

bool odgeIntersectSegmentTriangle(const OdGePoint3d* tri, const OdGePoint3d& s, const OdGePoint3d& t,
                                  const OdGeTol& tol, OdGePoint3d& point, double& param, double d,
                                  const OdGeVector3d* pNormal)
{
  OdGeVector3d n;
  if (pNormal)
    n = *pNormal;
  else
    odgeTrianglePlane(tri, n, d);
  const double e = tol.equalPoint();
  const double den = (t - s).dotProduct(n);
  if (std::fabs(den) < e)
    return false;
  const double k = n.dotProduct(s.asVector());
  double u;
  if (std::fabs(d + k) < e)
    u = 0.0;
  else if (std::fabs(den + k + d) < e)
    u = 1.0;
  else
    u = (-k - d) / den;
  if (!(-e < u && u < 1.0 + e))
    return false;
  OdGePoint3d x;
  if (std::fabs(u) < e)
  {
    x = s;
    u = 0.0;
  }
  else if (std::fabs(1.0 - u) < e)
  {
    x = t;
    u = 1.0;
  }
  else
    x = s + (t - s) * u;
  if (!odgeIsPointInTriangle(tri, x, tol, &n, false, d))
    return false;
  point = x;
  param = u;
  return true;
}

bool odgeParamsAtEnds(double param1, double param2, const OdGeTol& tol)
{
  const double e = tol.equalPoint();
  const auto atEnd = [e](double p) { return std::fabs(p) <= e || std::fabs(p - 1.0) <= e; };
  return atEnd(param1) && atEnd(param2);
}

int odgeIntersectTriangles(const OdGePoint3d* pA, const OdGePoint3d* pB, const OdGeTol& tol,
                           OdGePoint3d& point1, OdGePoint3d& point2, const OdGeVector3d* pNormalA,
                           double dA, double dB, const OdGeVector3d* pNormalB)
{
  if (!pA || !pB)
    return 0;
  OdGeVector3d nA, nB;
  if (pNormalA)
    nA = *pNormalA;
  else
    odgeTrianglePlane(pA, nA, dA);
  if (pNormalB)
    nB = *pNormalB;
  else
    odgeTrianglePlane(pB, nB, dB);
  if (nA.isParallelTo(nB, tol))
    return 0;

  struct EdgeTry
  {
    const OdGePoint3d* edgeOf;
    int i, j;
    const OdGePoint3d* against;
    const OdGeVector3d* n;
    double d;
  };
  const EdgeTry tries[6] = {{pA, 0, 1, pB, &nB, dB}, {pA, 0, 2, pB, &nB, dB}, {pA, 1, 2, pB, &nB, dB},
                            {pB, 0, 1, pA, &nA, dA}, {pB, 0, 2, pA, &nA, dA}, {pB, 1, 2, pA, &nA, dA}};
  int found = 0;
  double param1 = -1.0, param2 = -1.0;
  for (const EdgeTry& et : tries)
  {
    OdGePoint3d x;
    double u = -1.0;
    if (!odgeIntersectSegmentTriangle(et.against, et.edgeOf[et.i], et.edgeOf[et.j], tol, x, u, et.d, et.n))
      continue;
    if (found == 0)
    {
      point1 = x;
      param1 = u;
      found = 1;
    }
    else if (!x.isEqualTo(point1, OdGeContext::defaultTol))
    {
      point2 = x;
      param2 = u;
      found = 2;
      break;
    }
  }
  if (found == 2)
    return odgeParamsAtEnds(param1, param2, tol) ? 3 : 2;
  return found;
}
