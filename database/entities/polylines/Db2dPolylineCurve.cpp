// 2d polylines as curves: plane, parameters, points, distances, derivatives, area, sub-entities,
// geometry-library curves, reversal and the removal of fit vertices.
#include <cmath>
#include <vector>

#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDbArc.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLine.h"
#include "OdError.h"

namespace
{
const double kTwoPi = 6.283185307179586;

typedef std::vector<OdDb2dVertexPtr> VertexList;

VertexList openVertices(const OdDb2dPolylineImpl* pImpl, OdDbOpenMode mode)
{
  VertexList list;
  pImpl->forEachVertex(mode, [&](OdDb2dVertex* pVertex) {
    list.push_back(OdDb2dVertexPtr(pVertex));
    return true;
  });
  return list;
}

bool isFitVertex(const OdDb2dVertex* pVertex)
{
  const OdDb::Vertex2dType type = pVertex->vertexType();
  return type == OdDb::kCurveFitVertex || type == OdDb::kSplineFitVertex;
}

// One segment of the geometry curve: a segment between two plane points at the elevation.
OdGeCurve3d* newSegmentCurve(const OdDb2dPolylineImpl* pImpl, const OdGePoint2d& a, const OdGePoint2d& b, double bulge)
{
  Db2dBulgeArc arc;
  if (!oddb2dBulgeArc(a, b, bulge, arc)) return new OdGeLineSeg3d(pImpl->toWorld(a), pImpl->toWorld(b));
  const OdGeVector3d xAxis = pImpl->toWorld(OdGeVector2d(1.0, 0.0));
  OdGeVector3d normal = pImpl->m_normal;
  double start = arc.startAngle;
  if (arc.sweep < 0.0)
  {
    // Angles about the reversed normal run the other way.
    normal = -normal;
    start = -start;
  }
  start = std::fmod(start, kTwoPi);
  if (start < 0.0) start += kTwoPi;
  return new OdGeCircArc3d(pImpl->toWorld(arc.center), normal, xAxis, arc.radius, start,
                           start + std::fabs(arc.sweep));
}
}  // namespace

bool OdDb2dPolyline::isPlanar() const
{
  assertReadEnabled();
  return true;
}

OdResult OdDb2dPolyline::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  plane.set(pImpl->toWorld(OdGePoint2d(0.0, 0.0)), pImpl->m_normal);
  planarity = OdDb::Planarity(1);
  return eOk;
}

void OdDb2dPolyline::entityCoordinateSystem(OdGeMatrix3d& xform) const
{
  assertReadEnabled();
  xform = OdGeMatrix3d::planeToWorld(OdDb2dPolylineImpl::getImpl(this)->m_normal);
}

bool OdDb2dPolyline::isPeriodic() const
{
  return false;
}

OdResult OdDb2dPolyline::startParam(double& startParam) const
{
  assertReadEnabled();
  startParam = 0.0;
  return eOk;
}

OdResult OdDb2dPolyline::endParam(double& endParam) const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->curveSegments(this).endParam(endParam);
}

OdResult OdDb2dPolyline::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const Db2dPolylineSegments s = pImpl->curveSegments(this);
  if (s.numVertices() == 0) return eDegenerateGeometry;
  startPoint = pImpl->toWorld(s.vertices().front().point);
  return eOk;
}

OdResult OdDb2dPolyline::endPoint(OdGePoint3d& endPoint) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const Db2dPolylineSegments s = pImpl->curveSegments(this);
  if (s.numVertices() == 0) return eDegenerateGeometry;
  endPoint = pImpl->toWorld(s.isClosed() ? s.vertices().front().point : s.vertices().back().point);
  return eOk;
}

OdResult OdDb2dPolyline::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  OdGePoint2d p;
  const OdResult res = pImpl->curveSegments(this).pointAtParam(param, p);
  if (res == eOk) pointOnCurve = pImpl->toWorld(p);
  return res;
}

OdResult OdDb2dPolyline::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  OdGePoint3d p = pointOnCurve;
  p.transformBy(OdGeMatrix3d::worldToPlane(pImpl->m_normal));
  // A point off the plane lies on no segment.
  if (!(std::fabs(p.z - pImpl->m_elevation) <= 1e-10)) return eInvalidInput;
  return pImpl->curveSegments(this).paramAtPoint(OdGePoint2d(p.x, p.y), param);
}

OdResult OdDb2dPolyline::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->curveSegments(this).distAtParam(param, dist);
}

OdResult OdDb2dPolyline::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->curveSegments(this).paramAtDist(dist, param);
}

OdResult OdDb2dPolyline::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  OdGeVector2d d;
  const OdResult res = pImpl->curveSegments(this).firstDerivAtParam(param, d);
  if (res == eOk) firstDeriv = pImpl->toWorld(d);
  return res;
}

OdResult OdDb2dPolyline::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  OdGeVector2d d;
  const OdResult res = pImpl->curveSegments(this).secondDerivAtParam(param, d);
  if (res == eOk) secondDeriv = pImpl->toWorld(d);
  return res;
}

OdResult OdDb2dPolyline::area(double& area) const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->curveSegments(this).area(area);
}

int OdDb2dPolyline::vertexIndexOf(const OdDbVertex* pVertex) const
{
  assertReadEnabled();
  if (!pVertex) return 0;
  int index = 0, found = 0;
  bool done = false;
  OdDb2dPolylineImpl::getImpl(this)->forEachVertex(kOpenForRead, [&](OdDb2dVertex* p) {
    if (p == pVertex || (!p->objectId().isNull() && p->objectId() == pVertex->objectId()))
    {
      found = index;
      done = true;
      return false;
    }
    ++index;
    return true;
  });
  return done ? found : 0;
}

// Sub-entities: marker m is curve vertex m counted from 1, the start of segment m - 1.

OdResult OdDb2dPolyline::subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d&,
                                                   const OdGeMatrix3d&, OdDbFullSubentPathArray& subentPaths,
                                                   const OdDbObjectIdArray*) const
{
  assertReadEnabled();
  if ((type != 2 && type != 3) || gsMark <= 0) return eInvalidInput;
  const Db2dPolylineSegments s = OdDb2dPolylineImpl::getImpl(this)->curveSegments(this);
  if (gsMark > s.numVertices()) return eInvalidInput;
  OdDbObjectIdArray ids;
  ids.append(objectId());
  subentPaths.append(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(type), gsMark)));
  return eOk;
}

OdResult OdDb2dPolyline::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const
{
  assertReadEnabled();
  const int type = int(path.subentId().type());
  const OdGsMarker index = path.subentId().index();
  if (type != 2 && !(type == 3 && index > 0)) return eInvalidInput;
  const Db2dPolylineSegments s = OdDb2dPolylineImpl::getImpl(this)->curveSegments(this);
  if (index < 1 || index > s.numVertices()) return eInvalidInput;
  gsMarkers.append(index);
  return eOk;
}

OdDbEntityPtr OdDb2dPolyline::subentPtrImpl(const OdDbFullSubentPath& path) const
{
  assertReadEnabled();
  if (int(path.subentId().type()) != 2) return OdDbEntityPtr();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const Db2dPolylineSegments s = pImpl->curveSegments(this);
  const OdGsMarker i = path.subentId().index();
  if (i < 1 || i > s.numVertices()) return OdDbEntityPtr();
  const int k = int(i - 1);
  if (k >= s.numSegments()) return OdDbEntityPtr();
  OdGePoint2d a, c;
  double bulge = 0.0;
  s.segment(k, a, c, bulge);
  Db2dBulgeArc arc;
  if (!oddb2dBulgeArc(a, c, bulge, arc))
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(pImpl->toWorld(a));
    pLine->setEndPoint(pImpl->toWorld(c));
    pLine->setNormal(pImpl->m_normal);
    return OdDbEntityPtr(pLine);
  }
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(pImpl->toWorld(arc.center));
  pArc->setRadius(arc.radius);
  pArc->setNormal(pImpl->m_normal);
  const double end = arc.startAngle + arc.sweep;
  pArc->setStartAngle(arc.sweep > 0.0 ? arc.startAngle : end);
  pArc->setEndAngle(arc.sweep > 0.0 ? end : arc.startAngle);
  return OdDbEntityPtr(pArc);
}

// Geometry-library curves

OdResult OdDb2dPolyline::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const Db2dPolylineSegments s = pImpl->curveSegments(this);
  const std::vector<Db2dCurveVertex>& v = s.vertices();
  OdGeCurve3dPtrArray segmentCurves;
  if (!v.empty())
  {
    OdGePoint2d prev = v[0].point;
    double bulge = v[0].bulge;
    auto samePoint = [](const OdGePoint2d& a, const OdGePoint2d& b) {
      return (a - b).length() <= OdGeContext::defaultTol.equalPoint();
    };
    for (size_t i = 1; i < v.size(); ++i)
    {
      if (!samePoint(prev, v[i].point)) segmentCurves.append(OdSharedPtr<OdGeCurve3d>(newSegmentCurve(pImpl, prev, v[i].point, bulge)));
      prev = v[i].point;
      bulge = v[i].bulge;
    }
    if (s.isClosed() && !samePoint(prev, v[0].point))
      segmentCurves.append(OdSharedPtr<OdGeCurve3d>(newSegmentCurve(pImpl, prev, v[0].point, bulge)));
  }
  if (segmentCurves.isEmpty()) return eNullExtents;
  pGeCurve = new OdGeCompositeCurve3d(segmentCurves);
  return eOk;
}

OdResult OdDb2dPolyline::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d*, const OdGeTol& tol)
{
  OdGePlane plane;
  if (!geCurve.isPlanar(plane, tol)) return eNonPlanarEntity;
  assertWriteEnabled();
  if (geCurve.type() == OdGe::kPolyline3d) return eNotImplementedYet;
  if (geCurve.type() != OdGe::kCompositeCrv3d) return eWrongObjectType;
  OdGeCurve3dPtrArray segmentCurves;
  static_cast<const OdGeCompositeCurve3d&>(geCurve).getCurveList(segmentCurves);
  // Every curve of the list is checked before the vertices change.
  for (unsigned i = 0; i < segmentCurves.size(); ++i)
  {
    const OdGe::EntityId t = segmentCurves[i]->type();
    if (t != OdGe::kPolyline3d && t != OdGe::kLineSeg3d && t != OdGe::kCircArc3d) return eIllegalEntityType;
  }
  const OdGeVector3d planeNormal = plane.normal();
  bool flip = false;
  if (!segmentCurves.isEmpty())
  {
    const OdGeVector3d first = segmentCurves[0]->type() == OdGe::kCircArc3d
                                   ? static_cast<const OdGeCircArc3d*>(segmentCurves[0].get())->normal()
                                   : planeNormal;
    flip = !first.isCodirectionalTo(OdGeVector3d::kZAxis);
  }
  const OdGeVector3d normal = flip ? -planeNormal : planeNormal;
  std::vector<OdGePoint3d> points;
  std::vector<double> bulges;
  for (unsigned i = 0; i < segmentCurves.size(); ++i)
  {
    const OdGeCurve3d* pSegmentCurve = segmentCurves[i].get();
    switch (pSegmentCurve->type())
    {
      case OdGe::kPolyline3d:
      {
        const OdGePolyline3d* pPoly = static_cast<const OdGePolyline3d*>(pSegmentCurve);
        for (int j = (i == 0 ? 0 : 1); j < pPoly->numFitPoints(); ++j)
        {
          points.push_back(pPoly->fitPointAt(j));
          bulges.push_back(0.0);
        }
        break;
      }
      case OdGe::kLineSeg3d:
      {
        const OdGeLineSeg3d* pLine = static_cast<const OdGeLineSeg3d*>(pSegmentCurve);
        if (i == 0)
        {
          points.push_back(pLine->startPoint());
          bulges.push_back(0.0);
        }
        points.push_back(pLine->endPoint());
        bulges.push_back(0.0);
        break;
      }
      default:
      {
        const OdGeCircArc3d* pArc = static_cast<const OdGeCircArc3d*>(pSegmentCurve);
        double b = std::tan((pArc->endAng() - pArc->startAng()) / 4.0);
        if (!std::isfinite(b)) b = 0.0;
        if (!pArc->normal().isCodirectionalTo(normal)) b = -b;
        if (i == 0)
        {
          points.push_back(pArc->startPoint());
          bulges.push_back(b);
        }
        else if (!bulges.empty())
          bulges.back() = b;
        points.push_back(pArc->endPoint());
        bulges.push_back(i + 1 == segmentCurves.size() ? b : 0.0);
        break;
      }
    }
  }
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  // The old vertices go.
  const VertexList old = openVertices(pImpl, kOpenForWrite);
  const bool resident = !objectId().isNull();
  if (resident)
    for (const OdDb2dVertexPtr& pVertex : old) pVertex->erase();
  else
    pImpl->removeAllEntities();
  setPolyType(OdDb::kSimplePoly);
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
  double elevation = 0.0;
  OdDb2dVertexPtr pPrev;
  for (size_t i = 0; i < points.size(); ++i)
  {
    // Projected on the plane along its normal.
    const OdGeVector3d unit = planeNormal.normal();
    OdGePoint3d p = points[i] - unit * (points[i] - plane.pointOnPlane()).dotProduct(unit);
    p.transformBy(toPlane);
    if (i == 0) elevation = p.z;
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(p.x, p.y, 0.0));
    pVertex->setBulge(bulges[i]);
    insertVertexAt(pPrev.get(), pVertex);
    pPrev = pVertex;
  }
  pImpl->m_normal = normal;
  pImpl->m_elevation = elevation;
  return eOk;
}

// Reversal

OdResult OdDb2dPolyline::reverseCurve()
{
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const VertexList all = openVertices(pImpl, kOpenForWrite);
  VertexList groups[3];
  for (const OdDb2dVertexPtr& pVertex : all)
  {
    switch (pVertex->vertexType())
    {
      case OdDb::kSplineControlVertex: groups[1].push_back(pVertex); break;
      case OdDb::kSplineFitVertex: groups[2].push_back(pVertex); break;
      default: groups[0].push_back(pVertex); break;
    }
  }
  for (const VertexList& group : groups)
  {
    const size_t m = group.size();
    if (m < 2) continue;
    struct Data
    {
      OdGePoint3d position;
      double bulge, start, end;
    };
    std::vector<Data> old;
    for (const OdDb2dVertexPtr& p : group)
      old.push_back({p->position(), p->bulge(), p->startWidth(), p->endWidth()});
    for (size_t i = 0; i < m; ++i)
    {
      const Data& from = old[i + 1 < m ? m - 2 - i : m - 1];
      group[i]->setPosition(old[m - 1 - i].position);
      group[i]->setBulge(-from.bulge);
      group[i]->setStartWidth(from.end);
      group[i]->setEndWidth(from.start);
    }
  }
  return eOk;
}

void oddb2dPolylineRemoveFitVertices(OdDb2dPolyline* pPolyline, int mode)
{
  pPolyline->assertWriteEnabled();
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(pPolyline);
  const bool resident = !pPolyline->objectId().isNull();
  const VertexList all = openVertices(pImpl, kOpenForWrite);
  VertexList staying;
  OdDb2dVertex* pLastStaying = nullptr;
  for (const OdDb2dVertexPtr& pVertex : all)
  {
    if (isFitVertex(pVertex.get()))
    {
      if (pLastStaying) pLastStaying->setEndWidth(pVertex->endWidth());
      if (resident) pVertex->erase();
      continue;
    }
    if (mode == 1) pVertex->setBulge(0.0);
    pVertex->setVertexType(OdDb::kSimpleVertex);
    staying.push_back(pVertex);
    pLastStaying = pVertex.get();
  }
  if (!resident && staying.size() != all.size())
  {
    // Outside a database the list holds the vertices themselves: it is rebuilt from those that stay.
    pImpl->removeAllEntities();
    for (const OdDb2dVertexPtr& pVertex : staying) pImpl->appendEntity(pVertex.get());
  }
  pPolyline->setPolyType(OdDb::kSimplePoly);
}

void OdDb2dPolyline::straighten()
{
  oddb2dPolylineRemoveFitVertices(this, 1);
}
