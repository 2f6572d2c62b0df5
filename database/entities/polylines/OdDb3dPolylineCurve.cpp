// 3d polylines: the curve queries, geometry curves, drawing, explode into lines and the sub-entities of the drawn segments.
#include <functional>
#include <memory>

#include "Db3dPolylineChain.h"
#include "DbEntityFieldSupport.h"
#include "DbMeshVertexWalk.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDb3dPolyline.h"
#include "OdDb3dPolylineImpl.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDb3dPolylineVertexImpl.h"
#include "OdDbDatabase.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLine.h"
#include "OdError.h"

namespace
{
OdDb3dPolylineImpl* implOf(const OdDb3dPolyline* pPolyline)
{
  return OdDb3dPolylineImpl::getImpl(pPolyline);
}

bool isFitted(int polyType)
{
  return polyType == OdDb::k3dQuadraticFitPoly || polyType == OdDb::k3dCubicFitPoly;
}

// The segment a marker stands for: its start and end positions. The curve
// pass numbers the matching vertices from 1 (marker = number); the frame pass
// (fitted polylines with SPLFRAME) continues from the drawn curve's points.
bool findSegment(const Od3dPolylineVertexInfos& infos, bool closed, bool fitted, bool frameDrawn, OdGsMarker marker,
                 OdGePoint3d& start, OdGePoint3d& end)
{
  if (marker < 1) return false;
  const auto curveMatch = [&](const Od3dPolylineVertexInfo& v) {
    return fitted ? v.kind == OdDb::k3dFitVertex : v.kind != OdDb::k3dFitVertex;
  };
  const auto frameMatch = [](const Od3dPolylineVertexInfo& v) { return v.kind != OdDb::k3dFitVertex; };
  const auto segmentOf = [&](const std::function<bool(const Od3dPolylineVertexInfo&)>& match, OdGsMarker number) {
    OdGePoint3dArray pts;
    for (const Od3dPolylineVertexInfo& v : infos)
      if (match(v)) pts.append(v.position);
    const OdGsMarker count = OdGsMarker(pts.size());
    if (number < 1 || number > count) return false;
    const unsigned i = unsigned(number - 1);
    if (number < count)
    {
      start = pts[i];
      end = pts[i + 1];
      return true;
    }
    if (!closed) return false;
    start = pts[i];
    end = pts[0];
    return true;
  };
  if (segmentOf(curveMatch, marker)) return true;
  if (!(fitted && frameDrawn)) return false;
  OdGsMarker curvePoints = 0;
  for (const Od3dPolylineVertexInfo& v : infos)
    if (curveMatch(v)) ++curvePoints;
  if (closed && curvePoints > 0) ++curvePoints;
  const OdGsMarker base = curvePoints >= 1 ? curvePoints : 1;
  return segmentOf(frameMatch, marker - base + 1);
}
}  // namespace

// Planarity ----------------------------------------------------------------------------

bool OdDb3dPolyline::isPlanar() const
{
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  getPlane(plane, planarity);
  return planarity == OdDb::kPlanar || planarity == OdDb::kLinear;
}

OdResult OdDb3dPolyline::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  Od3dPolylineVertexInfos infos;
  implOf(this)->vertices(infos);
  OdGePoint3dArray points;
  points.setGrowLength(64);
  points.reserve(64);
  for (const Od3dPolylineVertexInfo& v : infos) points.append(v.position);
  int kind = 2;
  const OdResult res = oddbPlaneOfPoints(points, plane, kind);
  planarity = OdDb::Planarity(kind);
  return res;
}

// Curve queries ------------------------------------------------------------------------

bool OdDb3dPolyline::isPeriodic() const
{
  return false;
}

OdResult OdDb3dPolyline::startParam(double& startParam) const
{
  startParam = 0.0;
  return eOk;
}

OdResult OdDb3dPolyline::endParam(double& endParam) const
{
  assertReadEnabled();
  OdGePoint3dArray points;
  implOf(this)->drawablePoints(points);
  return Od3dPolylineChain(points, implOf(this)->isClosedFlag()).endParam(endParam);
}

OdResult OdDb3dPolyline::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  OdDb3dPolylineImpl* pImpl = implOf(this);
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  const bool fitOnly = pImpl->isClosedFlag() && isFitted(pImpl->polyType());
  for (const Od3dPolylineVertexInfo& v : infos)
  {
    if (fitOnly && v.kind != OdDb::k3dFitVertex) continue;
    startPoint = v.position;
    return eOk;
  }
  return eDegenerateGeometry;
}

OdResult OdDb3dPolyline::endPoint(OdGePoint3d& endPoint) const
{
  assertReadEnabled();
  OdDb3dPolylineImpl* pImpl = implOf(this);
  if (pImpl->isClosedFlag()) return startPoint(endPoint);
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  const bool fitOnly = isFitted(pImpl->polyType());
  for (auto it = infos.rbegin(); it != infos.rend(); ++it)
  {
    if (fitOnly && it->kind != OdDb::k3dFitVertex) continue;
    endPoint = it->position;
    return eOk;
  }
  return eDegenerateGeometry;
}

OdResult OdDb3dPolyline::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  OdGePoint3dArray points;
  implOf(this)->drawablePoints(points);
  return Od3dPolylineChain(points, implOf(this)->isClosedFlag()).pointAtParam(param, pointOnCurve);
}

OdResult OdDb3dPolyline::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  OdGePoint3dArray points;
  implOf(this)->drawablePoints(points);
  return Od3dPolylineChain(points, implOf(this)->isClosedFlag()).paramAtPoint(pointOnCurve, param);
}

OdResult OdDb3dPolyline::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  OdGePoint3dArray points;
  implOf(this)->drawablePoints(points);
  return Od3dPolylineChain(points, implOf(this)->isClosedFlag()).distAtParam(param, dist);
}

OdResult OdDb3dPolyline::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  OdGePoint3dArray points;
  implOf(this)->drawablePoints(points);
  return Od3dPolylineChain(points, implOf(this)->isClosedFlag()).paramAtDist(dist, param);
}

OdResult OdDb3dPolyline::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  OdGePoint3dArray points;
  implOf(this)->drawablePoints(points);
  return Od3dPolylineChain(points, implOf(this)->isClosedFlag()).firstDerivAtParam(param, firstDeriv);
}

OdResult OdDb3dPolyline::secondDerivAtParam(double, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  secondDeriv = OdGeVector3d(0.0, 0.0, 0.0);
  return eOk;
}

OdResult OdDb3dPolyline::area(double& area) const
{
  assertReadEnabled();
  OdGePoint3dArray points;
  implOf(this)->drawablePoints(points);
  if (points.isEmpty()) return eNotApplicable;
  const OdGePolyline3d polyline(points);
  OdGeInterval interval(1e-12);
  polyline.getInterval(interval);
  double value = 0.0;
  if (!polyline.area(interval.lowerBound(), interval.upperBound(), value)) return eNotApplicable;
  area = value;
  return eOk;
}

OdResult OdDb3dPolyline::reverseCurve()
{
  assertWriteEnabled();
  OdDb3dPolylineImpl* pImpl = implOf(this);
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  for (int kind : {int(OdDb::k3dSimpleVertex), int(OdDb::k3dControlVertex), int(OdDb::k3dFitVertex)})
  {
    std::vector<size_t> ofKind;
    for (size_t i = 0; i < infos.size(); ++i)
      if (infos[i].kind == kind) ofKind.push_back(i);
    const size_t half = ofKind.size() / 2;
    for (size_t h = 0; h < half; ++h)
    {
      const Od3dPolylineVertexInfo& a = infos[ofKind[h]];
      const Od3dPolylineVertexInfo& b = infos[ofKind[ofKind.size() - 1 - h]];
      OdDb3dPolylineVertexPtr pA = OdDb3dPolylineImpl::openVertex(a, kOpenForWrite);
      OdDb3dPolylineVertexPtr pB = OdDb3dPolylineImpl::openVertex(b, kOpenForWrite);
      if (pA.isNull() || pB.isNull()) continue;
      pA->setPosition(b.position);
      pB->setPosition(a.position);
    }
  }
  return eOk;
}

OdResult OdDb3dPolyline::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  OdDb3dPolylineImpl* pImpl = implOf(this);
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  OdGePoint3dArray points;
  for (const Od3dPolylineVertexInfo& v : infos)
  {
    if (v.kind != OdDb::k3dSimpleVertex) continue;
    if (points.isEmpty() || !points.last().isEqualTo(v.position)) points.append(v.position);
  }
  if (points.isEmpty()) return eNullExtents;
  if (pImpl->isClosedFlag() && !infos.empty() && !points.last().isEqualTo(infos.front().position))
    points.append(infos.front().position);
  OdArray<OdSharedPtr<OdGeCurve3d> > segments;
  for (unsigned i = 0; i + 1 < points.size(); ++i)
    segments.append(OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(points[i], points[i + 1])));
  std::unique_ptr<OdGeCompositeCurve3d> pComposite(new OdGeCompositeCurve3d);
  if (!segments.isEmpty()) pComposite->setCurveList(segments);
  pGeCurve = pComposite.release();
  return eOk;
}

OdResult OdDb3dPolyline::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d*, const OdGeTol&)
{
  assertWriteEnabled();
  if (geCurve.type() == OdGe::kPolyline3d) return eNotImplementedYet;
  if (geCurve.type() != OdGe::kCompositeCrv3d) return eWrongObjectType;
  OdArray<OdSharedPtr<OdGeCurve3d> > curves;
  static_cast<const OdGeCompositeCurve3d&>(geCurve).getCurveList(curves);
  OdDb3dPolylineImpl* pImpl = implOf(this);
  // The old vertices leave the drawing with the list, so that nothing lists
  // them any more.
  if (isDatabaseResident())
  {
    Od3dPolylineVertexInfos infos;
    pImpl->vertices(infos);
    for (const Od3dPolylineVertexInfo& v : infos)
    {
      OdDbObjectPtr pOld = v.id.openObject(kOpenForWrite);
      if (!pOld.isNull()) pOld->erase(true);
    }
    OdDbObjectPtr pSeqEnd = pImpl->sequenceEndId().openObject(kOpenForWrite);
    if (!pSeqEnd.isNull()) pSeqEnd->erase(true);
  }
  pImpl->removeAllEntities();
  setPolyType(OdDb::k3dSimplePoly);
  OdDb3dPolylineVertexPtr pPrevious;
  const auto add = [&](const OdGePoint3d& point) {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(point);
    pVertex->setVertexType(OdDb::k3dSimpleVertex);
    insertVertexAt(pPrevious.get(), pVertex);
    pPrevious = pVertex;
  };
  for (unsigned i = 0; i < curves.size(); ++i)
  {
    const OdGeCurve3d* pCurve = curves[i].get();
    if (!pCurve) return eIllegalEntityType;
    if (pCurve->type() == OdGe::kLineSeg3d)
    {
      const OdGeLineSeg3d* pSeg = static_cast<const OdGeLineSeg3d*>(pCurve);
      if (i == 0) add(pSeg->startPoint());
      add(pSeg->endPoint());
    }
    else if (pCurve->type() == OdGe::kPolyline3d)
    {
      const OdGePolyline3d* pPoly = static_cast<const OdGePolyline3d*>(pCurve);
      for (int k = (i == 0 ? 0 : 1); k < pPoly->numFitPoints(); ++k) add(pPoly->fitPointAt(k));
    }
    else
      return eIllegalEntityType;
  }
  return eOk;
}

int OdDb3dPolyline::vertexIndexOf(const OdDbVertex* pVertex) const
{
  assertReadEnabled();
  OdDb3dPolylineImpl* pImpl = implOf(this);
  int index = 0;
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), database()); !walk.done(); walk.step(), ++index)
  {
    OdDbEntityPtr pEntity = walk.entity();
    if (pEntity.get() == static_cast<const OdDbEntity*>(pVertex)) return index;
  }
  return 0;
}

// Drawing ------------------------------------------------------------------------------

bool OdDb3dPolyline::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  OdDb3dPolylineImpl* pImpl = implOf(this);
  // With a cache no vertex object is needed.
  const OdDb3dPolylineCache* pCache = pImpl->m_pVertexCache.get();
  Od3dPolylineVertexInfos infos;
  if (!pCache) pImpl->vertices(infos);
  if (pCache ? pCache->vertexPositions.isEmpty() : infos.empty()) return true;
  bool frame = false;
  if (OdDbDatabase* pDb = entity_fields::drawingDatabase(this, pWd))
  {
    pWd->subEntityTraits().setLineType(pDb->getLinetypeContinuousId());
    frame = pDb->getSPLFRAME();
  }
  OdGePoint3dArray curve, control;
  if (pCache)
  {
    const OdGePoint3dArray& positions = pCache->vertexPositions;
    const OdArray<OdUInt8>& flags = pCache->vertexFlagBytes;
    for (unsigned i = 0; i < positions.size(); ++i)
    {
      const bool isControl = i < flags.size() && (flags[i] & OdDb3dPolylineVertexImpl::kControlPoint);
      (isControl ? control : curve).append(positions[i]);
    }
  }
  for (const Od3dPolylineVertexInfo& v : infos)
    (v.kind == OdDb::k3dControlVertex ? control : curve).append(v.position);
  if (pImpl->isClosedFlag())
  {
    if (!curve.isEmpty()) curve.append(curve[0]);
    if (!control.isEmpty()) control.append(control[0]);
  }
  OdGsMarker marker = 1;
  if (!curve.isEmpty())
  {
    pWd->geometry().polyline(OdInt32(curve.size()), curve.getPtr(), nullptr, marker);
    marker += OdGsMarker(curve.size()) - 1;
  }
  else
    frame = true;
  if (frame && !control.isEmpty())
    pWd->geometry().polyline(OdInt32(control.size()), control.getPtr(), nullptr, marker);
  return true;
}

// Explode ------------------------------------------------------------------------------

OdResult OdDb3dPolyline::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  OdDb3dPolylineImpl* pImpl = implOf(this);
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  std::vector<const Od3dPolylineVertexInfo*> drawable;
  for (const Od3dPolylineVertexInfo& v : infos)
    if (v.kind != OdDb::k3dControlVertex) drawable.push_back(&v);
  if (drawable.empty()) return eDegenerateGeometry;
  const bool lastOfSequence = drawable.back() == &infos.back();
  const size_t n = drawable.size();
  // A single drawable vertex gives a line of length 0 when it closes the
  // polyline or ends the sequence.
  const size_t lines = n > 1 ? (pImpl->isClosedFlag() ? n : n - 1)
                             : ((pImpl->isClosedFlag() || lastOfSequence) ? 1 : 0);
  for (size_t i = 0; i < lines; ++i)
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(drawable[i]->position);
    pLine->setEndPoint(drawable[(i + 1) % n]->position);
    pLine->copyPropertiesFrom(this, true);
    entitySet.append(pLine);
  }
  return eOk;
}

// Sub-entities -------------------------------------------------------------------------

OdResult OdDb3dPolyline::subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d&,
                                                   const OdGeMatrix3d&, OdDbFullSubentPathArray& paths,
                                                   const OdDbObjectIdArray*) const
{
  assertReadEnabled();
  if ((type != OdDb::kEdgeSubentType && type != OdDb::kVertexSubentType) || gsMark < 1) return eInvalidInput;
  OdDb3dPolylineImpl* pImpl = implOf(this);
  const bool fitted = pImpl->polyType() != OdDb::k3dSimplePoly;
  OdDbDatabase* pDb = database();
  if (fitted && !pDb) return eNotApplicable;
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  OdGePoint3d a, b;
  if (!findSegment(infos, pImpl->isClosedFlag(), fitted, fitted && pDb->getSPLFRAME(), gsMark, a, b))
    return eInvalidInput;
  OdDbObjectIdArray ids;
  ids.append(objectId());
  paths.append(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(type), gsMark)));
  return eOk;
}

OdResult OdDb3dPolyline::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const
{
  assertReadEnabled();
  const int type = path.subentId().type();
  const OdGsMarker marker = path.subentId().index();
  if ((type != OdDb::kEdgeSubentType && type != OdDb::kVertexSubentType) || marker < 1) return eInvalidInput;
  OdDb3dPolylineImpl* pImpl = implOf(this);
  const bool fitted = pImpl->polyType() != OdDb::k3dSimplePoly;
  OdDbDatabase* pDb = database();
  if (fitted && !pDb) return eNotApplicable;
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  OdGePoint3d a, b;
  if (!findSegment(infos, pImpl->isClosedFlag(), fitted, fitted && pDb->getSPLFRAME(), marker, a, b))
    return eInvalidInput;
  gsMarkers.append(marker);
  return eOk;
}

OdDbEntityPtr OdDb3dPolyline::subentPtrImpl(const OdDbFullSubentPath& path) const
{
  assertReadEnabled();
  if (path.subentId().type() != OdDb::kEdgeSubentType) return OdDbEntityPtr();
  OdDb3dPolylineImpl* pImpl = implOf(this);
  const bool fitted = pImpl->polyType() != OdDb::k3dSimplePoly;
  OdDbDatabase* pDb = database();
  if (fitted && !pDb) return OdDbEntityPtr();
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  OdGePoint3d a, b;
  if (!findSegment(infos, pImpl->isClosedFlag(), fitted, fitted && pDb->getSPLFRAME(), path.subentId().index(), a,
                   b))
    return OdDbEntityPtr();
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(a);
  pLine->setEndPoint(b);
  return pLine;
}
