// Curve-curve intersection of the NURBS curve: arcs, segments and NURBS curves
// through SISL, 3d polylines edge by edge.
#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePolyline3d.h"
#include "OdGeNurbSisl.h"
#include "OdGe_NurbCurve3dImpl.h"

bool OdGe_NurbCurve3dImpl::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                                         OdGeIntervalArray& intervals, const OdGeTol& tol) const
{
  points.clear();
  intervals.clear();
  ensureDefinition();
  if (!m_pCurve)
    return false;
  // The other curve as a SISL record, temporary where it is converted.
  OdGe_NurbCurve3dImpl* pTemp = nullptr;
  const OdGe_NurbCurve3dImpl* pOther = nullptr;
  switch (curve.type())
  {
    case OdGe::kEllipArc3d:
      pTemp = new OdGe_NurbCurve3dImpl(static_cast<const OdGeEllipArc3d&>(curve), 0);
      break;
    case OdGe::kCircArc3d:
      pTemp = new OdGe_NurbCurve3dImpl(OdGeEllipArc3d(static_cast<const OdGeCircArc3d&>(curve)), 0);
      break;
    case OdGe::kLineSeg3d:
      pTemp = new OdGe_NurbCurve3dImpl(static_cast<const OdGeLineSeg3d&>(curve));
      break;
    case OdGe::kNurbCurve3d:
      pOther = static_cast<const OdGe_NurbCurve3dImpl*>(curve.impl());
      break;
    default:
      return false;
  }
  if (pTemp)
    pOther = pTemp;
  SISLCurve* pOtherCurve = pOther ? pOther->sislCurve() : nullptr;
  if (!pOtherCurve || pOtherCurve->idim != m_pCurve->idim)
  {
    delete pTemp;
    return false;
  }
  int numPoints = 0, numCurves = 0, status = 0;
  double* params1 = nullptr;
  double* params2 = nullptr;
  SISLIntcurve** overlaps = nullptr;
  s1857(m_pCurve, pOtherCurve, 0.0, tol.equalPoint(), &numPoints, &params1, &params2, &numCurves,
        &overlaps, &status);
  if (status >= 0)
  {
    for (int i = 0; i < numPoints; ++i)
      points.append(evalPoint(params1[i]));
    for (int i = 0; i < numCurves; ++i)
    {
      const SISLIntcurve* pOverlap = overlaps[i];
      if (pOverlap && pOverlap->ipoint >= 2 && pOverlap->epar1)
      {
        // The first two parameters on this curve bound the overlap.
        OdGeInterval range(1e-12);
        range.set(pOverlap->epar1[0], pOverlap->epar1[pOverlap->ipar1]);
        intervals.append(range);
      }
    }
  }
  if (params1)
    free(params1);
  if (params2)
    free(params2);
  if (overlaps)
    freeIntcrvlist(overlaps, numCurves);
  delete pTemp;
  return !points.isEmpty() || !intervals.isEmpty();
}

bool OdGe_NurbCurve3dImpl::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                                         OdGeDoubleArray& paramsOnThis,
                                         OdGeDoubleArray& paramsOnOther,
                                         OdGeIntervalArray& overlapsOnThis,
                                         OdGeIntervalArray& overlapsOnOther,
                                         const OdGeTol& tol) const
{
  switch (curve.type())
  {
    case OdGe::kCircArc3d:
    case OdGe::kEllipArc3d:
    case OdGe::kLineSeg3d:
    case OdGe::kNurbCurve3d:
    {
      if (!intersectWith(curve, points, overlapsOnThis, tol))
        return false;
      for (OdUInt32 i = 0; i < points.size(); ++i)
      {
        paramsOnThis.append(paramOf(points[i], OdGeContext::defaultTol));
        paramsOnOther.append(curve.paramOf(points[i], OdGeContext::defaultTol));
      }
      for (OdUInt32 i = 0; i < overlapsOnThis.size(); ++i)
      {
        const OdGePoint3d lower = evalPoint(overlapsOnThis[i].lowerBound());
        const OdGePoint3d upper = evalPoint(overlapsOnThis[i].upperBound());
        OdGeInterval range(1e-12);
        const double a = curve.paramOf(lower, tol);
        const double b = curve.paramOf(upper, tol);
        range.set(a, b);
        overlapsOnOther.append(range);
      }
      return true;
    }
    case OdGe::kLine3d:
    {
      // The line cut to a segment that spans the control points' box, so every
      // meeting point lies on the segment.
      ensureDefinition();
      if (!m_pCurve)
        return false;
      const OdGeLine3d& line = static_cast<const OdGeLine3d&>(curve);
      const OdGePoint3d origin = line.pointOnLine();
      const OdGeVector3d dir = line.direction();
      if (dir.isZeroLength())
        return false;
      double lo = 0.0, hi = 0.0;
      const int n = m_pCurve->in;
      for (int i = 0; i < n; ++i)
      {
        const double t = (controlPointAt(i) - origin).dotProduct(dir);
        lo = i == 0 ? t : std::min(lo, t);
        hi = i == 0 ? t : std::max(hi, t);
      }
      const double margin = 1.0 + (hi - lo);
      const OdGeLineSeg3d cut(origin + dir * (lo - margin), origin + dir * (hi + margin));
      OdGePoint3dArray found;
      OdGeIntervalArray overlaps;
      if (!intersectWith(cut, found, overlaps, tol))
        return false;
      for (OdUInt32 i = 0; i < found.size(); ++i)
      {
        points.append(found[i]);
        paramsOnThis.append(paramOf(found[i], OdGeContext::defaultTol));
        paramsOnOther.append(line.paramOf(found[i], tol));
      }
      for (OdUInt32 i = 0; i < overlaps.size(); ++i)
      {
        overlapsOnThis.append(overlaps[i]);
        OdGeInterval range(1e-12);
        range.set(line.paramOf(evalPoint(overlaps[i].lowerBound()), tol),
                  line.paramOf(evalPoint(overlaps[i].upperBound()), tol));
        overlapsOnOther.append(range);
      }
      return true;
    }
    case OdGe::kPolyline3d:
    {
      const OdGePolyline3d& polyline = static_cast<const OdGePolyline3d&>(curve);
      const int count = polyline.numFitPoints();
      if (count < 2)
        return false;
      bool found = false;
      double lastParam = 0.0;
      double along = 0.0;
      for (int i = 0; i + 1 < count; ++i)
      {
        const OdGePoint3d a = polyline.fitPointAt(i);
        const OdGePoint3d b = polyline.fitPointAt(i + 1);
        if (!a.isEqualTo(b))
        {
          const OdGeLineSeg3d edge(a, b);
          OdGePoint3dArray edgePoints;
          OdGeIntervalArray edgeOverlaps;
          intersectWith(edge, edgePoints, edgeOverlaps, tol);
          for (OdUInt32 j = 0; j < edgePoints.size(); ++j)
          {
            const double polyParam = along + a.distanceTo(edgePoints[j]);
            // A vertex met from both of its edges counts once.
            if (j == 0 && found && std::fabs(polyParam - lastParam) <= 1e-10)
              continue;
            points.append(edgePoints[j]);
            paramsOnThis.append(paramOf(edgePoints[j], OdGeContext::defaultTol));
            paramsOnOther.append(polyParam);
            lastParam = polyParam;
            found = true;
          }
        }
        along += a.distanceTo(b);
      }
      return found;
    }
    default:
      return false;
  }
}

bool OdGeNurbCurve3d::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                                    OdGeIntervalArray& intervals, const OdGeTol& tol) const
{
  const OdGe_NurbCurve3dImpl* pImpl = nurbImpl();
  // A front without an implementation has nothing to intersect.
  if (!pImpl)
    return false;
  return pImpl->intersectWith(curve, points, intervals, tol);
}
