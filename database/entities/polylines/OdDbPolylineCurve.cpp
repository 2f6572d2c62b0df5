// Lightweight polylines: the curve queries, area, reversal and conversion to and from
// geometry-library curves.
#include <algorithm>
#include <cmath>
#include <utility>

#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "OdDbPolyline.h"
#include "OdDbPolylineImpl.h"

namespace
{
const double kPi = 3.14159265358979323846;

// The number of segments: one per vertex of a closed polyline, one less for
// an open one.
unsigned int segmentCount(const OdDbPolylineImpl* pImpl)
{
  const unsigned int n = pImpl->vertexCount();
  if (n == 0) return 0;
  return pImpl->m_closed ? n : n - 1;
}

// The length of a segment in the plane; 0 for segments of no extent and for
// lengths that are not numbers.
double segmentLength(const OdDbPolyline* pPolyline, unsigned int index)
{
  double length = 0.0;
  switch (pPolyline->segmentKind(index))
  {
    case OdDbPolyline::kLine:
    {
      OdGeLineSeg2d line;
      pPolyline->lineSegment2dAt(index, line);
      length = line.startPoint().distanceTo(line.endPoint());
      break;
    }
    case OdDbPolyline::kArc:
    {
      OdGeCircArc2d arc;
      pPolyline->arcSegment2dAt(index, arc);
      length = (arc.endAng() - arc.startAng()) * arc.radius();
      break;
    }
    default:
      break;
  }
  return std::isfinite(length) ? length : 0.0;
}

// The area between the arc of a bulge and its chord, negative for a
// clockwise arc.
double arcArea(const OdGePoint2d& start, const OdGePoint2d& end, double bulge)
{
  if (bulge == 0.0 || start.isEqualTo(end)) return 0.0;
  const OdGeCircArc2d arc(start, end, bulge);
  OdGeInterval range(1e-12);
  arc.getInterval(range);
  double value = 0.0;
  if (!arc.area(range.lowerBound(), range.upperBound(), value)) return 0.0;
  return arc.isClockWise() ? -value : value;
}

// Reverses the order of the first `count` entries.
template <class TArray>
void reverseFirst(TArray& entries, unsigned int count)
{
  for (unsigned int a = 0, b = count; a + 1 < b; ++a, --b) std::swap(entries[a], entries[b - 1]);
}

double triangleArea(const OdGePoint2d& p0, const OdGePoint2d& p1, const OdGePoint2d& p2)
{
  return ((p1 - p0).crossProduct(p2 - p0)) / 2.0;
}
}  // namespace

bool OdDbPolyline::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDbPolyline::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  planarity = OdDb::kPlanar;
  OdGePoint3d origin;
  const OdResult res = startPoint(origin);
  if (res != eOk) return res;
  plane.set(origin, OdDbPolylineImpl::getImpl(this)->m_normal);
  return eOk;
}

void OdDbPolyline::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdGeMatrix3d::planeToWorld(OdDbPolylineImpl::getImpl(this)->m_normal);
}

bool OdDbPolyline::isPeriodic() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->m_closed;
}

OdResult OdDbPolyline::startParam(double& startParam) const
{
  startParam = 0.0;
  return eOk;
}

OdResult OdDbPolyline::endParam(double& endParam) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int n = pImpl->vertexCount();
  endParam = n;
  if (n < 2) return eDegenerateGeometry;
  if (!pImpl->m_closed) endParam = n - 1;
  return eOk;
}

OdResult OdDbPolyline::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  if (OdDbPolylineImpl::getImpl(this)->vertexCount() == 0) return eDegenerateGeometry;
  startPoint = point3dAt(0);
  return eOk;
}

OdResult OdDbPolyline::endPoint(OdGePoint3d& endPoint) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int n = pImpl->vertexCount();
  if (n == 0) return eDegenerateGeometry;
  endPoint = point3dAt(pImpl->m_closed ? 0 : n - 1);
  return eOk;
}

namespace
{
// Splits a parameter into a segment index and the fraction of that segment.
// A parameter that is not a number, or lies outside the polyline, is refused
// before it is converted to an index. With toLastSegment the end parameter
// is taken as the end of the last segment instead of the start of none.
OdResult splitParam(const OdDbPolyline* pPolyline, double param, bool toLastSegment,
                    unsigned int& index, double& fraction)
{
  if (!(param >= -1e-10)) return eInvalidInput;
  double end = 0.0;
  const OdResult res = pPolyline->endParam(end);
  if (res != eOk) return res;
  if (!(param <= end + 1e-10)) return eInvalidInput;
  index = param > 0.0 ? unsigned(std::trunc(param)) : 0;
  fraction = param - index;
  const unsigned int count = segmentCount(OdDbPolylineImpl::getImpl(pPolyline));
  if (toLastSegment && index >= count && count > 0)
  {
    fraction += index - (count - 1);
    index = count - 1;
  }
  return eOk;
}
}  // namespace

OdResult OdDbPolyline::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  unsigned int index = 0;
  double fraction = 0.0;
  const OdResult res = splitParam(this, param, false, index, fraction);
  if (res != eOk) return res;
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  if (pImpl->m_closed && std::fabs(param - pImpl->vertexCount()) <= 1e-10)
  {
    index = 0;
    fraction = 0.0;
  }
  switch (segmentKind(index))
  {
    case kLine:
    {
      OdGeLineSeg3d line;
      lineSegmentAt(index, line);
      pointOnCurve = line.startPoint() + (line.endPoint() - line.startPoint()) * fraction;
      break;
    }
    case kArc:
    {
      OdGeCircArc3d arc;
      arcSegmentAt(index, arc);
      arc.setAngles(arc.startAng(), arc.startAng() + (arc.endAng() - arc.startAng()) * fraction);
      pointOnCurve = arc.endPoint();
      break;
    }
    default:
      pointOnCurve = point3dAt(index);
      break;
  }
  return eOk;
}

OdResult OdDbPolyline::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const OdGeTol tol(std::max(OdGeContext::defaultTol.equalVector(), 1e-6),
                    std::max(OdGeContext::defaultTol.equalPoint(), 1e-6));
  const unsigned int count = segmentCount(pImpl);
  for (unsigned int i = 0; i < count; ++i)
  {
    switch (segmentKind(i))
    {
      case kLine:
      {
        OdGeLineSeg3d line;
        lineSegmentAt(i, line);
        if (!line.isOn(pointOnCurve, tol)) break;
        param = i + pointOnCurve.distanceTo(line.startPoint()) /
                        line.endPoint().distanceTo(line.startPoint());
        return eOk;
      }
      case kArc:
      {
        OdGeCircArc3d arc;
        arcSegmentAt(i, arc);
        if (!arc.isOn(pointOnCurve, tol)) break;
        const double arcParam = arc.paramOf(pointOnCurve);
        OdGeInterval range(1e-12);
        arc.getInterval(range);
        param = i + (arcParam - range.lowerBound()) / range.length();
        return eOk;
      }
      default:
        break;
    }
  }
  return eInvalidInput;
}

OdResult OdDbPolyline::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  dist = 0.0;
  unsigned int index = 0;
  double fraction = 0.0;
  const OdResult res = splitParam(this, param, true, index, fraction);
  if (res != eOk) return res;
  double total = 0.0;
  for (unsigned int j = 0; j <= index; ++j)
  {
    const double length = segmentLength(this, j);
    total += j == index ? length * fraction : length;
  }
  dist = total;
  return eOk;
}

OdResult OdDbPolyline::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  if (!(dist >= -1e-10) || !std::isfinite(dist)) return eInvalidInput;
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int count = segmentCount(pImpl);
  // The lengths once, and one lap at most: a distance beyond the whole
  // length ends at the end parameter.
  OdGeDoubleArray lengths;
  lengths.reserve(count);
  double perimeter = 0.0;
  for (unsigned int i = 0; i < count; ++i)
  {
    lengths.push_back(segmentLength(this, i));
    perimeter += lengths.last();
  }
  if (pImpl->m_closed && count > 0 && perimeter <= 1e-10) return eInvalidInput;
  double remaining = dist;
  double result = 0.0;
  for (unsigned int i = 0; i < count; ++i)
  {
    const double length = lengths[i];
    if (length - remaining > 1e-10)
    {
      result += remaining / length;
      remaining = 0.0;
      break;
    }
    result += 1.0;
    remaining -= length;
  }
  param = result;
  return std::fabs(remaining) <= 1e-10 ? eOk : eInvalidInput;
}

OdResult OdDbPolyline::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  unsigned int index = 0;
  double fraction = 0.0;
  const OdResult res = splitParam(this, param, true, index, fraction);
  if (res != eOk) return res;
  switch (segmentKind(index))
  {
    case kLine:
    {
      OdGeLineSeg3d line;
      lineSegmentAt(index, line);
      firstDeriv = line.endPoint() - line.startPoint();
      return eOk;
    }
    case kArc:
    {
      OdGeCircArc2d arc;
      arcSegment2dAt(index, arc);
      OdGeVector2d tangent =
          arc.evalPoint((arc.endAng() - arc.startAng()) * fraction) - arc.center();
      tangent.rotateBy(arc.isClockWise() ? -kPi / 2.0 : kPi / 2.0);
      firstDeriv = OdGeVector3d(tangent.x, tangent.y, 0.0);
      firstDeriv.transformBy(OdGeMatrix3d::planeToWorld(OdDbPolylineImpl::getImpl(this)->m_normal));
      return eOk;
    }
    default:
      return eNotApplicable;
  }
}

OdResult OdDbPolyline::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  unsigned int index = 0;
  double fraction = 0.0;
  const OdResult res = splitParam(this, param, true, index, fraction);
  if (res != eOk) return res;
  switch (segmentKind(index))
  {
    case kLine:
      secondDeriv = OdGeVector3d(0.0, 0.0, 0.0);
      return eOk;
    case kArc:
    {
      OdGeCircArc2d arc;
      arcSegment2dAt(index, arc);
      const OdGeVector2d inward =
          arc.center() - arc.evalPoint((arc.endAng() - arc.startAng()) * fraction);
      secondDeriv = OdGeVector3d(inward.x, inward.y, 0.0);
      secondDeriv.transformBy(
          OdGeMatrix3d::planeToWorld(OdDbPolylineImpl::getImpl(this)->m_normal));
      return eOk;
    }
    default:
      return eNotApplicable;
  }
}

OdResult OdDbPolyline::area(double& area) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int n = pImpl->vertexCount();
  area = 0.0;
  if (n <= 1) return eOk;
  unsigned int i = 0;
  while (i < n && segmentKind(i) == kCoincident) ++i;
  if (i >= n) return eOk;
  const OdGePoint2dArray& points = pImpl->m_vertices;
  double sum = 0.0;
  if (segmentKind(i) == kArc)
    sum += arcArea(points[i], points[i + 1 < n ? i + 1 : 0], pImpl->bulgeAt(i));
  for (unsigned int j = i + 1; j < n; ++j)
  {
    const unsigned int next = j + 1 == n ? 0 : j + 1;
    switch (segmentKind(j))
    {
      case kArc:
        sum += arcArea(points[j], points[next], pImpl->bulgeAt(j));
        sum += triangleArea(points[i], points[j], points[next]);
        break;
      case kLine:
        sum += triangleArea(points[i], points[j], points[next]);
        break;
      default:
        break;
    }
  }
  area = std::fabs(sum);
  return eOk;
}

OdResult OdDbPolyline::reverseCurve()
{
  assertWriteEnabled();
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int n = pImpl->vertexCount();
  // Every segment keeps its shape only when each stored array reaches every
  // vertex: a short array would leave its values at the start.
  if (!pImpl->m_bulges.isEmpty() && pImpl->m_bulges.length() < n) pImpl->m_bulges.resize(n, 0.0);
  if (!pImpl->m_widths.isEmpty() && pImpl->m_widths.length() < n)
    pImpl->m_widths.resize(n, OdGePoint2d(pImpl->m_constantWidth, pImpl->m_constantWidth));
  if (!pImpl->m_identifiers.isEmpty() && pImpl->m_identifiers.length() < n)
    pImpl->m_identifiers.resize(n, 0);

  OdGeDoubleArray& bulges = pImpl->m_bulges;
  if (!bulges.isEmpty())
  {
    if (pImpl->m_closed) bulges.last() = -bulges.last();
    const unsigned int last = bulges.length() - 1;
    reverseFirst(bulges, last);
    for (unsigned int k = 0; k < last; ++k) bulges[k] = -bulges[k];
  }
  OdGePoint2dArray& widths = pImpl->m_widths;
  if (!widths.isEmpty())
  {
    if (pImpl->m_closed) std::swap(widths.last().x, widths.last().y);
    const unsigned int last = widths.length() - 1;
    reverseFirst(widths, last);
    for (unsigned int k = 0; k < last; ++k) std::swap(widths[k].x, widths[k].y);
  }
  reverseFirst(pImpl->m_vertices, pImpl->m_vertices.length());
  reverseFirst(pImpl->m_identifiers, pImpl->m_identifiers.length());
  return eOk;
}

OdResult OdDbPolyline::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int n = pImpl->vertexCount();
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(pImpl->m_normal);
  OdGeCurve3dPtrArray curves;
  OdGePoint3d previous;
  double previousBulge = 0.0;
  const unsigned int limit = n + (pImpl->m_closed ? 1 : 0);
  for (unsigned int i = 0; i < limit; ++i)
  {
    const unsigned int v = i < n ? i : 0;
    const OdGePoint3d point = pImpl->toWorld(pImpl->m_vertices[v]);
    if (i > 0 && !point.isEqualTo(previous))
    {
      if (!(std::fabs(previousBulge) > 1e-10))
      {
        curves.push_back(OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(previous, point)));
      }
      else
      {
        const OdGeCircArc2d arc2d(pImpl->m_vertices[i - 1], pImpl->m_vertices[v], previousBulge);
        OdGePoint3d center(arc2d.center().x, arc2d.center().y, pImpl->m_elevation);
        center.transformBy(toWorld);
        OdGeVector3d refVec(arc2d.refVec().x, arc2d.refVec().y, 0.0);
        refVec.transformBy(toWorld);
        OdGeVector3d axis(1.0, 0.0, 0.0);
        axis.transformBy(toWorld);
        const OdGeVector3d arcNormal = previousBulge < 0.0 ? -pImpl->m_normal : pImpl->m_normal;
        const double start = axis.angleTo(refVec, arcNormal);
        OdGeCircArc3d* pArc = new OdGeCircArc3d;
        pArc->set(center, arcNormal, axis, arc2d.radius(), start + arc2d.startAng(),
                  start + arc2d.endAng());
        curves.push_back(OdSharedPtr<OdGeCurve3d>(pArc));
      }
    }
    previous = point;
    if (i < n) previousBulge = pImpl->bulgeAt(i);
  }
  if (curves.isEmpty()) return eDegenerateGeometry;
  pGeCurve = new OdGeCompositeCurve3d(curves);
  return eOk;
}

OdResult OdDbPolyline::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d*, const OdGeTol& tol)
{
  assertWriteEnabled();
  OdGePlane plane;
  if (!geCurve.isPlanar(plane, tol)) return eNonPlanarEntity;
  resetVertices(false, 0);
  if (geCurve.type() == OdGe::kPolyline3d) return eNotImplementedYet;
  if (geCurve.type() != OdGe::kCompositeCrv3d) return eWrongObjectType;

  const OdGeVector3d planeNormal = plane.normal();
  int orientation = -1;
  auto orient = [&](const OdGeVector3d& normal)
  {
    if (orientation < 0) orientation = normal.isCodirectionalTo(OdGeVector3d::kZAxis) ? 0 : 1;
  };
  OdGePoint3dArray points;
  OdGeDoubleArray bulges;
  OdGeCurve3dPtrArray curves;
  static_cast<const OdGeCompositeCurve3d&>(geCurve).getCurveList(curves);
  for (unsigned int c = 0; c < curves.length(); ++c)
  {
    const OdGeCurve3d* pCurve = curves[c].get();
    switch (pCurve->type())
    {
      case OdGe::kPolyline3d:
      {
        const OdGePolyline3d* pPolyline = static_cast<const OdGePolyline3d*>(pCurve);
        OdGePlane ownPlane;
        if (pPolyline->isPlanar(ownPlane, tol)) orient(ownPlane.normal());
        for (int k = c == 0 ? 0 : 1; k < pPolyline->numFitPoints(); ++k)
        {
          points.push_back(pPolyline->fitPointAt(k));
          bulges.push_back(0.0);
        }
        break;
      }
      case OdGe::kLineSeg3d:
      {
        const OdGeLineSeg3d* pLine = static_cast<const OdGeLineSeg3d*>(pCurve);
        orient(planeNormal);
        if (c == 0)
        {
          points.push_back(pLine->startPoint());
          bulges.push_back(0.0);
        }
        points.push_back(pLine->endPoint());
        bulges.push_back(0.0);
        break;
      }
      case OdGe::kCircArc3d:
      {
        const OdGeCircArc3d* pArc = static_cast<const OdGeCircArc3d*>(pCurve);
        orient(pArc->normal());
        double bulge = std::tan((pArc->endAng() - pArc->startAng()) / 4.0);
        const bool alongPlane = pArc->normal().isCodirectionalTo(planeNormal);
        if ((orientation == 1 && alongPlane) || (orientation == 0 && !alongPlane)) bulge = -bulge;
        if (c == 0)
        {
          points.push_back(pArc->startPoint());
          bulges.push_back(bulge);
        }
        else if (!bulges.isEmpty())
        {
          bulges.last() = bulge;
        }
        points.push_back(pArc->endPoint());
        bulges.push_back(c + 1 == curves.length() ? bulge : 0.0);
        break;
      }
      default:
        return eIllegalEntityType;
    }
  }
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(planeNormal);
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  double elevation = 0.0;
  for (unsigned int k = 0; k < points.length(); ++k)
  {
    OdGePoint3d projected = points[k];
    plane.project(points[k], projected);
    projected.transformBy(toPlane);
    if (k == 0) elevation = projected.z;
    const double x = orientation == 1 ? -projected.x : projected.x;
    pImpl->insertVertexAt(pImpl->vertexCount(), OdGePoint2d(x, projected.y), bulges[k], -1.0, -1.0,
                          0);
  }
  if (orientation == 1)
  {
    pImpl->setNormal(-planeNormal);
    pImpl->m_elevation = -elevation;
  }
  else
  {
    pImpl->setNormal(planeNormal);
    pImpl->m_elevation = elevation;
  }
  return eOk;
}
