// 2d polylines: curve fitting with biarcs, spline fitting and the change of polyline type.
#include <cmath>
#include <vector>

#include "OdDb2dPolyline.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDbDatabase.h"
#include "OdError.h"

namespace
{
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

bool isGenerated(const OdDb2dVertex* pVertex)
{
  const OdDb::Vertex2dType type = pVertex->vertexType();
  return type == OdDb::kCurveFitVertex || type == OdDb::kSplineFitVertex;
}

OdGePoint2d planePoint(const OdDb2dVertex* pVertex)
{
  const OdGePoint3d p = pVertex->position();
  return OdGePoint2d(p.x, p.y);
}
}  // namespace

OdResult oddb2dPolylineCurveFit(OdDb2dPolyline* pPolyline, int mode)
{
  pPolyline->assertWriteEnabled();
  if (mode == 0) oddb2dPolylineRemoveFitVertices(pPolyline, 1);
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(pPolyline);
  VertexList taken;
  std::vector<OdGePoint2d> points;
  std::vector<OdGeVector2d> tangents;
  std::vector<bool> given;
  int distinct = 0;
  for (const OdDb2dVertexPtr& pVertex : openVertices(pImpl, kOpenForWrite))
  {
    if (mode == 1 && pVertex->vertexType() != OdDb::kSplineFitVertex) continue;
    const OdGePoint2d p = planePoint(pVertex.get());
    if (points.empty() || !points.back().isEqualTo(p)) ++distinct;
    points.push_back(p);
    taken.push_back(pVertex);
    const bool use = pVertex->isTangentUsed() && std::isfinite(pVertex->tangent());
    given.push_back(use);
    tangents.push_back(use ? OdGeVector2d(std::cos(pVertex->tangent()), std::sin(pVertex->tangent()))
                           : OdGeVector2d(0.0, 0.0));
  }
  pImpl->m_polyFlags |= OdPolylineBaseImpl::kCurveFit;
  if (distinct < 3) return eOk;
  const bool closed = pImpl->isClosed();
  oddb2dCurveFitTangents(points, given, closed, tangents);
  if (closed)
  {
    points.push_back(points.front());
    tangents.push_back(tangents.front());
  }
  for (size_t j = 0; j + 1 < points.size() && j < taken.size(); ++j)
  {
    const Db2dBiarc biarc = oddb2dBiarc(points[j], points[j + 1], tangents[j], tangents[j + 1]);
    if (!biarc.made) continue;
    OdDb2dVertex* pVertex = taken[j].get();
    const double ws = pVertex->startWidth(), we = pVertex->endWidth();
    const double total = biarc.startLength + biarc.endLength;
    const double wm = total > 0.0 ? ws + (we - ws) * biarc.startLength / total : ws;
    pVertex->setEndWidth(wm);
    pVertex->setBulge(biarc.startBulge);
    OdDb2dVertexPtr pJoint = OdDb2dVertex::createObject();
    pJoint->copyFrom(pVertex);
    pJoint->setPosition(OdGePoint3d(biarc.joint.x, biarc.joint.y, pImpl->m_elevation));
    pJoint->setVertexType(OdDb::kCurveFitVertex);
    pJoint->setStartWidth(wm);
    pJoint->setEndWidth(we);
    pJoint->setBulge(biarc.endBulge);
    pPolyline->insertVertexAt(pVertex, pJoint);
  }
  return eOk;
}

OdResult OdDb2dPolyline::curveFit()
{
  return oddb2dPolylineCurveFit(this, 0);
}

OdResult OdDb2dPolyline::splineFit()
{
  assertWriteEnabled();
  OdDbDatabase* pDb = database();
  if (!pDb) return eNoDatabase;
  const OdInt16 type = pDb->getSPLINETYPE();
  if (type != 5 && type != 6) return eInvalidInput;
  return splineFit(type == 5 ? OdDb::kQuadSplinePoly : OdDb::kCubicSplinePoly, pDb->getSPLINESEGS());
}

OdResult OdDb2dPolyline::splineFit(OdDb::Poly2dType splineType, OdInt16 splineSegs)
{
  if (splineType != OdDb::kQuadSplinePoly && splineType != OdDb::kCubicSplinePoly) return eInvalidInput;
  assertWriteEnabled();
  const bool thenCurveFit = splineSegs < 0;
  int segments = splineSegs < 0 ? -int(splineSegs) : int(splineSegs);
  if (segments < 1) segments = 1;
  const int degree = splineType == OdDb::kQuadSplinePoly ? 2 : 3;
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const bool resident = !objectId().isNull();

  // Everything is computed before a vertex changes.
  const VertexList all = openVertices(pImpl, kOpenForWrite);
  VertexList control, generated;
  std::vector<OdGePoint2d> controlPoints;
  for (const OdDb2dVertexPtr& pVertex : all)
  {
    if (isGenerated(pVertex.get()))
      generated.push_back(pVertex);
    else
    {
      control.push_back(pVertex);
      controlPoints.push_back(planePoint(pVertex.get()));
    }
  }
  if (!resident && !generated.empty()) throw OdError(eNoDatabase);
  if (controlPoints.size() < 3)
  {
    straighten();
    return eNotApplicable;
  }
  const std::vector<OdGePoint2d> samples =
      oddb2dSplineFitSamples(controlPoints, pImpl->isClosed(), degree, segments);
  const double w0 = control.front()->startWidth();
  const double w1 = control.size() > 1 ? control.back()->endWidth() : w0;

  for (const OdDb2dVertexPtr& pVertex : generated) pVertex->erase();
  for (const OdDb2dVertexPtr& pVertex : control)
  {
    pVertex->setBulge(0.0);
    pVertex->setVertexType(OdDb::kSplineControlVertex);
  }
  pImpl->m_polyFlags = OdUInt16((pImpl->m_polyFlags & ~OdPolylineBaseImpl::kCurveFit) | OdPolylineBaseImpl::kSplineFit);
  setPolyType(splineType);
  if (!samples.empty())
  {
    double total = 0.0;
    for (size_t i = 1; i < samples.size(); ++i) total += (samples[i] - samples[i - 1]).length();
    // Samples that all coincide keep the first control vertex's start width.
    auto widthAt = [&](double run) { return total > 0.0 ? w0 + (w1 - w0) * run / total : w0; };
    std::vector<OdDb2dVertexPtr> fitVertices;
    fitVertices.reserve(samples.size());
    double run = 0.0;
    for (size_t i = 0; i < samples.size(); ++i)
    {
      OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
      pVertex->setPosition(OdGePoint3d(samples[i].x, samples[i].y, pImpl->m_elevation));
      pVertex->setStartWidth(widthAt(run));
      if (i + 1 < samples.size()) run += (samples[i + 1] - samples[i]).length();
      pVertex->setEndWidth(widthAt(run));
      pVertex->setVertexType(OdDb::kSplineFitVertex);
      fitVertices.push_back(pVertex);
    }
    pImpl->insertVerticesAfter(this, OdDbObjectId(), control.front().get(), fitVertices);
  }
  if (thenCurveFit) oddb2dPolylineCurveFit(this, 1);
  return eOk;
}

OdResult OdDb2dPolyline::convertToPolyType(OdDb::Poly2dType type)
{
  switch (type)
  {
    case OdDb::kSimplePoly: oddb2dPolylineRemoveFitVertices(this, 0); return eOk;
    case OdDb::kFitCurvePoly:
      oddb2dPolylineRemoveFitVertices(this, 1);
      return curveFit();
    case OdDb::kQuadSplinePoly:
    case OdDb::kCubicSplinePoly:
    {
      oddb2dPolylineRemoveFitVertices(this, 1);
      OdDbDatabase* pDb = database();
      return splineFit(type, pDb ? pDb->getSPLINESEGS() : OdInt16(8));
    }
    default: throw OdError(eInvalidInput);
  }
}
