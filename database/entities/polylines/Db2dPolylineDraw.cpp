// 2d polylines: drawing, transformation and explode into lines and arcs.
#include <cmath>
#include <vector>

#include "Db2dPolylineLightweight.h"
#include "DbLwPolyline2dConversion.h"
#include "DbEntityPendingServices.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dPolylineCache.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDbArc.h"
#include "OdDbLine.h"
#include "OdDbPolyline.h"

void Db2dPolylineLightweight::draw(const OdDb2dPolyline* pPolyline, OdGiWorldDraw* pWd)
{
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(pPolyline);
  OdDbPolylinePtr pTemporary = OdDbPolyline::createObject();
  if (!pImpl->m_pCache.isNull())
    OdDbLwPolyline2dConversion::fillFromCache(pTemporary, pPolyline);
  else if (pTemporary->fillFrom2dPolyline(pPolyline, true) != eOk)
    return;
  if (pTemporary->vertexCount() > 0) pTemporary->worldDraw(pWd);
}

bool Db2dPolylineLightweight::convertAfterLoad(OdDb2dPolyline* pPolyline)
{
  std::vector<OdDbObjectId> vertexIds;
  OdDb2dPolylineImpl::getImpl(pPolyline)->forEachVertex(kOpenForRead, [&](OdDb2dVertex* pVertex) {
    vertexIds.push_back(pVertex->objectId());
    return true;
  });
  OdDbPolylinePtr pLightweight = OdDbPolyline::createObject();
  if (pLightweight->convertFrom(pPolyline, true) != eOk) return false;
  for (const OdDbObjectId& id : vertexIds)
  {
    OdDbObjectPtr pVertex = id.openObject(kOpenForWrite);
    if (!pVertex.isNull()) pVertex->erase();
  }
  return true;
}

bool OdDb2dPolyline::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  Db2dPolylineLightweight::draw(this, pWd);
  return true;
}

OdResult OdDb2dPolyline::explodeGeometry(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  const unsigned before = entitySet.size();
  oddbExplodeByDrawing(this, entitySet);
  return entitySet.size() > before ? eOk : eCanNotExplodeEntity;
}

OdResult OdDb2dPolyline::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const Db2dPolylineSegments s = pImpl->curveSegments(this);
  const int n = s.numVertices();
  if (n == 0) return eDegenerateGeometry;
  const OdGeMatrix3d w =
      OdGeMatrix3d::planeToWorld(pImpl->m_normal) * OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, pImpl->m_elevation));
  auto world = [&](const OdGePoint2d& p) { return OdGePoint3d(p.x, p.y, 0.0).transformBy(w); };
  // A closed polyline, or a single vertex, ends with a segment back to the first vertex.
  const int segmentCount = (s.isClosed() || n == 1) ? n : n - 1;
  for (int k = 0; k < segmentCount; ++k)
  {
    const OdGePoint2d a = s.vertices()[k].point;
    const OdGePoint2d b = s.vertices()[(k + 1) % n].point;
    const double bulge = s.vertices()[k].bulge;
    Db2dBulgeArc arc;
    OdDbEntityPtr pSegment;
    if (std::fabs(bulge) < 1e-6 || !oddb2dBulgeArc(a, b, bulge, arc))
    {
      OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setStartPoint(world(a));
      pLine->setEndPoint(world(b));
      pLine->setThickness(pImpl->m_thickness);
      pLine->setNormal(pImpl->m_normal);
      pSegment = pLine;
    }
    else
    {
      OdDbArcPtr pArc = OdDbArc::createObject();
      pArc->setCenter(world(arc.center));
      pArc->setRadius(arc.radius);
      const double end = arc.startAngle + arc.sweep;
      pArc->setStartAngle(arc.sweep > 0.0 ? arc.startAngle : end);
      pArc->setEndAngle(arc.sweep > 0.0 ? end : arc.startAngle);
      pArc->setThickness(pImpl->m_thickness);
      pArc->setNormal(pImpl->m_normal);
      pSegment = pArc;
    }
    pSegment->copyPropertiesFrom(this);
    entitySet.append(OdRxObjectPtr(pSegment.get()));
  }
  return eOk;
}

OdResult OdDb2dPolyline::applyTransformImpl(const OdGeMatrix3d& xform)
{
  if (!xform.isUniScaledOrtho(OdGeContext::defaultTol)) return eCannotTransformByNonUniformScalingMatrix;
  assertWriteEnabled();
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const double scale = xform.scale();
  pImpl->m_defaultStartWidth *= scale;
  pImpl->m_defaultEndWidth *= scale;
  OdGeMatrix3d m = OdGeMatrix3d::planeToWorld(pImpl->m_normal);
  pImpl->OdDb2dEntityImpl::transformBy(xform);
  m = OdGeMatrix3d::worldToPlane(pImpl->m_normal) * xform * m;
  pImpl->m_elevation = OdGePoint3d(0.0, 0.0, pImpl->m_elevation).transformBy(m).z;
  const bool mirror = xform.det() < 0.0;
  std::vector<OdDb2dVertexPtr> vertices;
  pImpl->forEachVertex(kOpenForWrite, [&](OdDb2dVertex* pVertex) {
    vertices.push_back(OdDb2dVertexPtr(pVertex));
    return true;
  });
  for (const OdDb2dVertexPtr& pVertex : vertices)
  {
    pVertex->setPosition(pVertex->position().transformBy(m));
    pVertex->setStartWidth(pVertex->startWidth() * scale);
    pVertex->setEndWidth(pVertex->endWidth() * scale);
    if (mirror) pVertex->setBulge(-pVertex->bulge());
    if (pVertex->isTangentUsed())
    {
      const double t = pVertex->tangent();
      const OdGeVector3d d = OdGeVector3d(std::cos(t), std::sin(t), 0.0).transformBy(m);
      pVertex->setTangent(std::atan2(d.y, d.x));
    }
    pVertex->transformXData(xform);
  }
  transformXData(xform);
  return eOk;
}
