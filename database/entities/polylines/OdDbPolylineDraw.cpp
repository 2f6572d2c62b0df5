// Lightweight polylines: drawing through the polyline primitive, transformation, explode into lines
// and arcs, and sub-entities.
#include <cmath>

#include "DbEntityFieldSupport.h"
#include "DbFastGeomExtents.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiDrawableOverrule.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "OdDbArc.h"
#include "OdDbDatabase.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLine.h"
#include "OdDbPolylineImpl.h"
#include "OdGiPolylineImplForDbPolyline.h"
#include "RxObjectImpl.h"

OdRxObjectPtr OdGiPolylineImplForDbPolyline::clone() const
{
  return OdRxObjectPtr(
      new OdRxObjectImpl<OdGiPolylineImplForDbPolyline, OdGiPolylineImplForDbPolyline>(
          m_pPolyline.get()),
      kOdRxObjAttach);
}

bool OdDbPolyline::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  OdGiFillType fill = kOdGiFillAlways;
  OdGiContext* pContext = pWd->context();
  OdRxObject* pBase = pContext ? pContext->database() : nullptr;
  const OdDbDatabase* pDb = entity_fields::kindOf<OdDbDatabase>(pBase);
  if (pDb && !pDb->getFILLMODE()) fill = kOdGiFillNever;
  OdGiSubEntityTraits& traits = pWd->subEntityTraits();
  traits.setFillType(fill);
  const OdGeVector3d normal = OdDbPolylineImpl::getImpl(this)->m_normal;
  traits.setFillPlane(&normal);
  const OdGiPolylineImplForDbPolyline reader(this);
  pWd->rawGeometry().pline(reader, 0, 0);
  traits.setFillPlane(nullptr);
  return true;
}

void OdDbPolyline::viewportDrawImpl(OdGiViewportDraw*) const
{
  assertReadEnabled();
}

OdResult OdDbPolyline::geomExtentsImpl(OdGeExtents3d& extents) const
{
  assertOpenForRead();
  if (OdRxOverrule::isOverruling() && OdRxOverrule::firstApplicable(this, OdRxOverrule::kDrawableFamily))
    return OdDbCurve::geomExtentsImpl(extents);
  // What the extents context gathers from the polyline primitive: each vertex
  // raised to the elevation in the plane of the normal, and the exact box of
  // each arc segment (widths and thickness add nothing).
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  extents = OdGeExtents3d();
  const OdGeVector3d& normal = pImpl->m_normal;
  const bool bWorldPlane = normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0 && std::isfinite(normal.z);
  OdGeMatrix3d toWorld;
  if (!bWorldPlane) toWorld = OdGeMatrix3d::planeToWorld(normal);
  const double elevation = pImpl->m_elevation;
  const unsigned int n = pImpl->vertexCount();
  const unsigned int numBulges = pImpl->m_bulges.length();
  for (unsigned int i = 0; i < n; ++i)
  {
    const OdGePoint2d& vertex = pImpl->m_vertices[i];
    OdGePoint3d point(vertex.x, vertex.y, elevation);
    if (!bWorldPlane) point.transformBy(toWorld);
    if (std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)) extents.addPoint(point);
    // An infinite bulge bounds no arc: its segment adds its vertices only.
    if (i < numBulges && std::fabs(pImpl->m_bulges[i]) > 1e-10 && std::isfinite(pImpl->m_bulges[i]) &&
        segmentKind(i) == kArc)
    {
      OdGeCircArc3d arc;
      arcSegmentAt(i, arc);
      const OdGeVector3d u = arc.refVec().normal() * arc.radius();
      oddbAddEllipticArcExtents(extents, arc.center(), u, arc.normal().normal().crossProduct(u), arc.startAng(),
                                arc.endAng() - arc.startAng());
    }
  }
  return extents.isValidExtents() ? eOk : eNullExtents;
}

OdResult OdDbPolyline::explodeGeometry(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  return OdDbCurve::explodeGeometry(entitySet);
}

OdResult OdDbPolyline::applyTransformImpl(const OdGeMatrix3d& xform)
{
  if (!xform.isUniScaledOrtho()) return eCannotTransformByNonUniformScalingMatrix;
  assertWriteEnabled();
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const OdGeVector3d oldNormal = pImpl->m_normal;
  pImpl->OdDb2dEntityImpl::transformBy(xform);
  const OdGeMatrix3d toPlane =
      OdGeMatrix3d::worldToPlane(pImpl->m_normal) * xform * OdGeMatrix3d::planeToWorld(oldNormal);
  double elevation = pImpl->m_vertices.isEmpty() ? 0.0 : pImpl->m_elevation;
  for (unsigned int i = 0; i < pImpl->m_vertices.length(); ++i)
  {
    OdGePoint3d point(pImpl->m_vertices[i].x, pImpl->m_vertices[i].y, pImpl->m_elevation);
    point.transformBy(toPlane);
    pImpl->m_vertices[i].set(point.x, point.y);
    elevation = point.z;
  }
  pImpl->m_elevation = pImpl->m_vertices.isEmpty() ? 0.0 : elevation;
  const double scale = xform.scale();
  pImpl->m_constantWidth *= scale;
  for (unsigned int i = 0; i < pImpl->m_widths.length(); ++i)
    pImpl->m_widths[i].set(pImpl->m_widths[i].x * scale, pImpl->m_widths[i].y * scale);
  OdGeVector3d xAxis(1.0, 0.0, 0.0), yAxis(0.0, 1.0, 0.0);
  xAxis.transformBy(toPlane);
  yAxis.transformBy(toPlane);
  if (xAxis.crossProduct(yAxis).z < 0.0)
    for (unsigned int i = 0; i < pImpl->m_bulges.length(); ++i)
      pImpl->m_bulges[i] = -pImpl->m_bulges[i];
  transformXData(xform);
  return eOk;
}

OdResult OdDbPolyline::transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  assertReadEnabled();
  if (!xform.isUniScaledOrtho()) return eExplodeBeforeTransform;
  return OdDbCurve::transformedCopyImpl(xform, pCopy);
}

OdResult OdDbPolyline::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int n = pImpl->vertexCount();
  if (n == 0) return eDegenerateGeometry;
  const OdGeMatrix3d toWorld =
      OdGeMatrix3d::planeToWorld(pImpl->m_normal) *
      OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, pImpl->m_elevation));
  auto world = [&](const OdGePoint2d& point)
  { return toWorld * OdGePoint3d(point.x, point.y, 0.0); };
  for (unsigned int i = 0;;)
  {
    unsigned int next = i + 1;
    if (next == n)
    {
      if (!pImpl->m_closed && n != 1) return eOk;
      next = 0;
    }
    const OdGePoint2d p0 = pImpl->m_vertices[i], p1 = pImpl->m_vertices[next];
    const double bulge = pImpl->bulgeAt(i);
    const OdGeVector2d halfChord = (p1 - p0) / 2.0;
    OdDbEntityPtr pExploded;
    if (!(std::fabs(bulge) >= 1e-6) ||
        !(halfChord.length() > OdGeContext::defaultTol.equalVector()))
    {
      OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setStartPoint(world(p0));
      pLine->setEndPoint(world(p1));
      pLine->copyPropertiesFrom(this, true);
      pLine->setThickness(pImpl->m_thickness);
      pLine->setNormal(pImpl->m_normal);
      pExploded = pLine;
    }
    else
    {
      const OdGeCircArc2d arc2d(p0, p1, bulge);
      OdDbArcPtr pArc = OdDbArc::createObject();
      pArc->setCenter(world(arc2d.center()));
      pArc->setRadius(arc2d.radius());
      const double u = arc2d.refVec().angle();
      if (arc2d.isClockWise())
      {
        pArc->setStartAngle(u - arc2d.endAng());
        pArc->setEndAngle(u - arc2d.startAng());
      }
      else
      {
        pArc->setStartAngle(u + arc2d.startAng());
        pArc->setEndAngle(u + arc2d.endAng());
      }
      pArc->copyPropertiesFrom(this, true);
      pArc->setThickness(pImpl->m_thickness);
      pArc->setNormal(pImpl->m_normal);
      pExploded = pArc;
    }
    entitySet.push_back(pExploded);
    if (next == 0) return eOk;
    i = next;
  }
}

namespace
{
bool isEdgeOrVertex(int type)
{
  return type == OdDb::kEdgeSubentType || type == OdDb::kVertexSubentType;
}
}  // namespace

OdResult OdDbPolyline::subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d&,
                                                 const OdGeMatrix3d&,
                                                 OdDbFullSubentPathArray& paths,
                                                 const OdDbObjectIdArray*) const
{
  assertReadEnabled();
  const OdGsMarker n = OdGsMarker(OdDbPolylineImpl::getImpl(this)->vertexCount());
  if (gsMark <= 0 || gsMark > n || !isEdgeOrVertex(type)) return eInvalidInput;
  OdDbObjectIdArray ids;
  ids.push_back(objectId());
  paths.push_back(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(type), gsMark)));
  return eOk;
}

OdResult OdDbPolyline::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path,
                                                 OdGsMarkerArray& gsMarkers) const
{
  assertReadEnabled();
  const OdGsMarker n = OdGsMarker(OdDbPolylineImpl::getImpl(this)->vertexCount());
  const OdGsMarker index = path.subentId().index();
  if (index <= 0 || index > n || !isEdgeOrVertex(path.subentId().type())) return eInvalidInput;
  gsMarkers.push_back(index);
  return eOk;
}

OdDbEntityPtr OdDbPolyline::subentPtrImpl(const OdDbFullSubentPath& path) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const OdGsMarker k = path.subentId().index();
  if (path.subentId().type() != OdDb::kEdgeSubentType || k > OdGsMarker(pImpl->vertexCount()))
    return OdDbEntityPtr();
  // Index 0 names no segment: the extraction below throws OdError_InvalidIndex.
  const unsigned int segment = k > 0 ? unsigned(k - 1) : unsigned(-1);
  OdDbCurvePtr pCurve;
  if (!(std::fabs(pImpl->bulgeAt(k > 0 ? segment : 0)) > 1e-10))
  {
    OdGeLineSeg3d line;
    lineSegmentAt(segment, line);
    pCurve = OdDbLine::createObject();
    OdGeVector3d normal = pImpl->m_normal;
    pCurve->setFromGeCurve(line, &normal);
  }
  else
  {
    OdGeCircArc3d arc;
    arcSegmentAt(segment, arc);
    pCurve = OdDbArc::createObject();
    pCurve->setFromGeCurve(arc);
  }
  pCurve->copyPropertiesFrom(this, true);
  return pCurve;
}
