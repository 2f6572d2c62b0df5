// Point-set utilities: plane fitting and normals, coplanarity of curves, extents,
// slab search and volumes.
#include "Ge/OdGePointSetUtils.h"

#include <cfloat>

#include "Ge/OdGeCurve3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeSplineEnt3d.h"

namespace
{
const OdInt32 kStatusOk = 0;
const OdInt32 kStatusNotCoplanar = 12;
const OdInt32 kStatusDegenerate = 13;
const OdInt32 kStatusCoincident = 14;
}  // namespace

OdInt32 odgeFitPlane(const OdGePoint3d* points, OdInt32 numPoints, OdGePlane& plane,
                     const OdGeTol& tol)
{
  if (!points || numPoints <= 0) return kStatusDegenerate;

  // The extreme points on each axis; ties keep the earliest point.
  int minIndex[3] = {0, 0, 0};
  int maxIndex[3] = {0, 0, 0};
  for (int i = 1; i < numPoints; ++i)
  {
    const double coords[3] = {points[i].x, points[i].y, points[i].z};
    for (int axis = 0; axis < 3; ++axis)
    {
      const OdGePoint3d& lo = points[minIndex[axis]];
      const OdGePoint3d& hi = points[maxIndex[axis]];
      const double loCoord = axis == 0 ? lo.x : axis == 1 ? lo.y : lo.z;
      const double hiCoord = axis == 0 ? hi.x : axis == 1 ? hi.y : hi.z;
      if (coords[axis] < loCoord) minIndex[axis] = i;
      if (coords[axis] > hiCoord) maxIndex[axis] = i;
    }
  }
  const double extent[3] = {points[maxIndex[0]].x - points[minIndex[0]].x,
                            points[maxIndex[1]].y - points[minIndex[1]].y,
                            points[maxIndex[2]].z - points[minIndex[2]].z};
  int axis = 2;
  if (extent[0] > extent[1] && extent[0] > extent[2])
    axis = 0;
  else if (extent[1] > extent[2])
    axis = 1;
  const OdGePoint3d h = points[minIndex[axis]];
  const OdGePoint3d l = points[maxIndex[axis]];
  if (h.isEqualTo(l, OdGeContext::defaultTol)) return kStatusCoincident;

  // The normal comes from the point farthest from the line h-l.
  const OdGeVector3d d = l - h;
  OdGeVector3d best;
  double bestSq = -1.0;
  for (int i = 0; i < numPoints; ++i)
  {
    const OdGeVector3d c = d.crossProduct(points[i] - h);
    const double sq = c.lengthSqrd();
    if (sq > bestSq)
    {
      bestSq = sq;
      best = c;
    }
  }
  const double pointTol = tol.equalPoint();
  // Also catches a NaN coordinate, which must not become a plane.
  if (!(bestSq > pointTol * pointTol * d.lengthSqrd())) return kStatusDegenerate;
  const double normTol = pointTol * d.length();
  best.normalize(OdGeTol(normTol, normTol));
  plane.set(h + d * 0.5, best);

  for (int i = 0; i < numPoints; ++i)
  {
    if (!plane.isOn(points[i], tol)) return kStatusNotCoplanar;
  }
  return kStatusOk;
}

OdInt32 odgeFitPlane(const OdGePoint3dArray& points, OdGePlane& plane, const OdGeTol& tol)
{
  return odgeFitPlane(points.getPtr(), static_cast<OdInt32>(points.logicalLength()), plane, tol);
}

OdInt32 odgeFitPlaneNormal(const OdGePoint3d* points, OdInt32 numPoints, OdGeVector3d* pNormal,
                           const OdGeTol& tol)
{
  OdGePlane plane;
  const OdInt32 status = odgeFitPlane(points, numPoints, plane, tol);
  if (status != kStatusOk) return status;
  OdGeVector3d normal = plane.normal();
  const double vt = tol.equalVector();
  const OdGeVector3d diff = normal - OdGeVector3d::kZAxis;
  if (diff.x >= -vt && diff.x <= vt && diff.y >= -vt && diff.y <= vt && diff.z >= -vt &&
      diff.z <= vt)
    normal = OdGeVector3d(0.0, 0.0, 1.0);
  if (pNormal) *pNormal = normal;
  return kStatusOk;
}

OdInt32 odgeFitPlaneNormal(const OdGePoint3dArray& points, OdGeVector3d* pNormal,
                           const OdGeTol& tol)
{
  return odgeFitPlaneNormal(points.getPtr(), static_cast<OdInt32>(points.logicalLength()), pNormal,
                            tol);
}

OdInt32 odgeCurvesInPlane(const OdGeCurve3d* const* curves, OdInt32 numCurves,
                          const OdGePlane& plane, const OdGeTol& tol)
{
  for (OdInt32 i = 0; curves && i < numCurves; ++i)
  {
    const OdGeCurve3d* pCurve = curves[i];
    if (!pCurve || !pCurve->impl()) continue;
    bool inPlane = true;
    switch (pCurve->type())
    {
      case OdGe::kLineSeg3d:
      {
        const OdGeLineSeg3d* pSeg = static_cast<const OdGeLineSeg3d*>(pCurve);
        inPlane = plane.isOn(pSeg->startPoint(), tol) && plane.isOn(pSeg->endPoint(), tol);
        break;
      }
      case OdGe::kCircArc3d:
      case OdGe::kEllipArc3d:
      {
        // The plane an arc lies in; a circular arc's point is tested under the
        // default tolerance, an elliptical arc's under the given one.
        OdGePlane arcPlane;
        pCurve->isPlanar(arcPlane, tol);
        const OdGeTol& pointTol =
            pCurve->type() == OdGe::kCircArc3d ? OdGeContext::defaultTol : tol;
        inPlane = plane.isOn(arcPlane.pointOnPlane(), pointTol) &&
                  arcPlane.normal().isParallelTo(plane.normal(), tol);
        break;
      }
      case OdGe::kNurbCurve3d:
      {
        const OdGeSplineEnt3d* pSpline = static_cast<const OdGeSplineEnt3d*>(pCurve);
        const int count = pSpline->numControlPoints();
        for (int k = 0; k < count && inPlane; ++k)
          inPlane = plane.isOn(pSpline->controlPointAt(k), tol);
        break;
      }
      default:
        break;
    }
    if (!inPlane) return kStatusNotCoplanar;
  }
  return kStatusOk;
}

void odgePointExtents(const OdGePoint3dArray& points, OdGePoint3d& minPoint, OdGePoint3d& maxPoint)
{
  minPoint.set(DBL_MAX, DBL_MAX, DBL_MAX);
  maxPoint.set(-DBL_MAX, -DBL_MAX, -DBL_MAX);
  for (const OdGePoint3d& p : points)
  {
    if (p.x < minPoint.x) minPoint.x = p.x;
    if (p.y < minPoint.y) minPoint.y = p.y;
    if (p.z < minPoint.z) minPoint.z = p.z;
    if (p.x > maxPoint.x) maxPoint.x = p.x;
    if (p.y > maxPoint.y) maxPoint.y = p.y;
    if (p.z > maxPoint.z) maxPoint.z = p.z;
  }
}

int odgeFindSlab(const std::vector<float>& values, int coord, const OdGePoint3d& point)
{
  if (coord < 0 || coord > 2) return -1;
  const double c = coord == 0 ? point.x : coord == 1 ? point.y : point.z;
  for (size_t i = 0; i < values.size(); ++i)
  {
    if (values[i] >= c) return static_cast<int>(i);
  }
  return -1;
}

double odgeTetraVolume(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                       const OdGePoint3d* pApex)
{
  const OdGePoint3d o = pApex ? *pApex : OdGePoint3d::kOrigin;
  return (p1 - o).dotProduct((p2 - o).crossProduct(p3 - o)) / 6.0;
}

OdInt32 odgeMeshVolume(const OdGePoint3dArray& triangles, double& volume, const OdGePoint3d* pApex)
{
  const OdUInt32 n = triangles.logicalLength();
  if (n == 0 || n % 3 != 0) return kStatusDegenerate;
  double sum = 0.0;
  const OdGePoint3d* p = triangles.getPtr();
  for (OdUInt32 i = 0; i < n; i += 3) sum += odgeTetraVolume(p[i], p[i + 1], p[i + 2], pApex);
  volume = sum;
  return kStatusOk;
}
