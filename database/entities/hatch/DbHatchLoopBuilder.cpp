// Hatch loops from boundary objects: edges in the hatch plane, the loop type, reactor links and the closure check.
#include "DbHatchLoopBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "DbHatchEdgesFromEntity.h"
#include "DbPendingEntityClasses.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "Ge/OdGeTol.h"
#include "OdDbEntity.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
const double kKnotTolerance = 1e-9;
const double kClosureTolerance = 1e-6;

OdGePoint2d flat(const OdGePoint3d& p)
{
  return OdGePoint2d(p.x, p.y);
}

OdGeVector2d flat(const OdGeVector3d& v)
{
  return OdGeVector2d(v.x, v.y);
}

// World to the hatch's 2d coordinates (z is the distance off the plane).
OdGeMatrix3d worldToHatch(const OdGePlane& plane)
{
  const OdGeVector3d normal = plane.normal();
  const double elevation = plane.pointOnPlane().asVector().dotProduct(normal);
  return OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, -elevation)) * OdGeMatrix3d::worldToPlane(normal);
}

// The closure tolerance of points spanning the extents.
OdGeTol closureTolerance(const OdGeExtents2d& extents)
{
  const OdGeVector2d size = extents.maxPoint() - extents.minPoint();
  double span = std::fabs(size.x) + std::fabs(size.y);
  if (!std::isfinite(span)) span = 0.0;
  const double tol = kClosureTolerance * std::max(1.0, span);
  return OdGeTol(tol, tol);
}

// The text kinds whose loops cut a text box.
bool isTextKind(const OdDbEntity* pEntity)
{
  return oddbIsKindOfClassNamed(pEntity, L"AcDbText") || oddbIsKindOfClassNamed(pEntity, L"AcDbMText") ||
         oddbIsKindOfClassNamed(pEntity, L"AcDbFcf");
}

void deleteEdges(OdDbHatchImpl::EdgeArray& edges)
{
  for (unsigned int i = 0; i < edges.length(); ++i) delete edges[i];
  edges.clear();
}

// Owns edges until they are handed over.
struct EdgeHolder
{
  OdDbHatchImpl::EdgeArray edges;
  ~EdgeHolder() { deleteEdges(edges); }
};
}  // namespace

OdGeCurve2d* oddbHatchEdge2dFrom3d(const OdGeCurve3d& curve)
{
  switch (curve.type())
  {
    case OdGe::kCircArc3d:
    {
      const OdGeCircArc3d& arc = static_cast<const OdGeCircArc3d&>(curve);
      return new OdGeCircArc2d(flat(arc.center()), arc.radius(), arc.startAng(), arc.endAng(), flat(arc.refVec()),
                               arc.normal().dotProduct(OdGeVector3d::kZAxis) < 0.0);
    }
    case OdGe::kEllipArc3d:
    {
      const OdGeEllipArc3d& arc = static_cast<const OdGeEllipArc3d&>(curve);
      return new OdGeEllipArc2d(flat(arc.center()), flat(arc.majorAxis()), flat(arc.minorAxis()), arc.majorRadius(),
                                arc.minorRadius(), arc.startAng(), arc.endAng());
    }
    case OdGe::kLineSeg3d:
    {
      const OdGeLineSeg3d& line = static_cast<const OdGeLineSeg3d&>(curve);
      return new OdGeLineSeg2d(flat(line.startPoint()), flat(line.endPoint()));
    }
    case OdGe::kNurbCurve3d:
    {
      const OdGeNurbCurve3d& nurb = static_cast<const OdGeNurbCurve3d&>(curve);
      int degree = 0;
      bool rational = false, periodic = false;
      OdGeKnotVector knots(kKnotTolerance);
      OdGePoint3dArray controlPoints;
      OdGeDoubleArray weights;
      nurb.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
      OdGePoint2dArray points;
      points.reserve(controlPoints.length());
      for (unsigned int i = 0; i < controlPoints.length(); ++i) points.append(flat(controlPoints[i]));
      return new OdGeNurbCurve2d(degree, knots, points, weights, periodic);
    }
    default:
      return nullptr;
  }
}

void oddbHatchEdgesInPlane(OdDbHatchImpl::EdgeArray& edges, const OdDbEntity* pEntity, const OdGePlane& hatchPlane)
{
  edges.clear();
  oddbHatchEdgeList curves;
  if (!oddbHatchEdgesFromEntity(curves, pEntity)) return;
  const OdGeMatrix3d toPlane = worldToHatch(hatchPlane);
  EdgeHolder built;
  for (unsigned int i = 0; i < curves.length(); ++i)
  {
    const OdGeCurve3d* pSource = curves[i].get();
    if (!pSource) continue;
    OdSharedPtr<OdGeCurve3d> pCurve;
    if (pSource->type() == OdGe::kCircArc3d)
      pCurve = OdSharedPtr<OdGeCurve3d>(new OdGeEllipArc3d(static_cast<const OdGeCircArc3d&>(*pSource)));
    else
      pCurve = OdSharedPtr<OdGeCurve3d>(static_cast<OdGeCurve3d*>(pSource->copy()));
    pCurve->transformBy(toPlane);
    if (pCurve->type() == OdGe::kEllipArc3d)
    {
      const OdGeEllipArc3d& ellipse = static_cast<const OdGeEllipArc3d&>(*pCurve);
      if (ellipse.isCircular())
      {
        pCurve = OdSharedPtr<OdGeCurve3d>(new OdGeCircArc3d(
            ellipse.center(), ellipse.majorAxis().crossProduct(ellipse.minorAxis()), ellipse.majorAxis(),
            ellipse.majorRadius(), ellipse.startAng(), ellipse.endAng()));
      }
    }
    OdGeCurve2d* pEdge = oddbHatchEdge2dFrom3d(*pCurve);
    if (pEdge) built.edges.append(pEdge);
  }
  edges = built.edges;
  built.edges.clear();
}

void oddbHatchCheckLoopClosed(OdDbHatchImpl::Loop& loop)
{
  if (loop.isPolyline())
  {
    if (!loop.m_pPolyline || loop.m_pPolyline->vertices().isEmpty()) throw OdError(eInvalidInput);
    OdGeExtents2d extents;
    extents.addPoints(loop.m_pPolyline->vertices());
    if (!loop.m_pPolyline->isClosed(closureTolerance(extents))) throw OdError(eInvalidInput);
    return;
  }
  if (!loop.m_pEdges || loop.m_pEdges->isEmpty()) throw OdError(eInvalidInput);
  OdDbHatchImpl::EdgeArray& edges = *loop.m_pEdges;
  const unsigned int count = edges.length();
  if (count == 1)
  {
    if (!edges[0] || !edges[0]->isClosed(OdGeTol(kClosureTolerance, kClosureTolerance)))
      throw OdError(eInvalidInput);
    return;
  }
  OdGePoint2dArray starts, ends;
  starts.resize(count);
  ends.resize(count);
  OdGeExtents2d extents;
  for (unsigned int i = 0; i < count; ++i)
  {
    if (!edges[i] || !edges[i]->hasStartPoint(starts[i]) || !edges[i]->hasEndPoint(ends[i]))
      throw OdError(eInvalidInput);
    extents.addPoint(starts[i]);
    extents.addPoint(ends[i]);
  }
  const OdGeTol tol = closureTolerance(extents);
  const OdGePoint2d chainStart = starts[0];
  OdGePoint2d chainEnd = ends[0];
  for (unsigned int j = 1; j < count; ++j)
  {
    unsigned int l = j;
    for (; l < count; ++l)
    {
      if (starts[l].isEqualTo(chainEnd, tol)) break;
      if (ends[l].isEqualTo(chainEnd, tol))
      {
        edges[l]->reverseParam();
        std::swap(starts[l], ends[l]);
        break;
      }
    }
    if (l == count) throw OdError(eInvalidInput);
    chainEnd = ends[l];
    if (l != j)
    {
      std::swap(edges[l], edges[j]);
      std::swap(starts[l], starts[j]);
      std::swap(ends[l], ends[j]);
    }
  }
  if (!chainEnd.isEqualTo(chainStart, tol)) throw OdError(eInvalidInput);
}

void oddbHatchLoopFromObjectIds(OdDbHatchImpl::Loop& loop, const OdDbObjectIdArray& objectIds,
                                const OdGePlane& hatchPlane, OdInt32 loopType, bool associative,
                                const OdDbObjectId& hatchId, bool solidFill)
{
  if (objectIds.isEmpty()) return;
  const int mode = (associative && !hatchId.isNull()) ? kOpenForWrite : kOpenForRead;
  if (!loop.m_pEdges) loop.m_pEdges = new OdDbHatchImpl::EdgeArray;
  bool firstIsText = false;
  for (unsigned int i = 0; i < objectIds.length(); ++i)
  {
    OdDbObjectPtr pObject = objectIds[i].openObjectOrThrow(mode);
    OdDbEntity* pEntity = dynamic_cast<OdDbEntity*>(pObject.get());
    if (!pEntity) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
    EdgeHolder edges;
    oddbHatchEdgesInPlane(edges.edges, pEntity, hatchPlane);
    loop.m_pEdges->append(edges.edges);
    edges.edges.clear();
    if (i == 0) firstIsText = isTextKind(pEntity);
  }
  if (loop.m_pEdges->isEmpty()) throw OdError(eInvalidInput);
  if (solidFill) oddbHatchCheckLoopClosed(loop);
  loop.m_nType = (loopType | (firstIsText ? OdDbHatch::kTextbox : 0)) & ~OdInt32(OdDbHatch::kPolyline);
  if (!associative) return;
  loop.m_sourceIds = objectIds;
  OdDbObjectPtr pHatch = hatchId.openObject(kOpenForRead);
  if (pHatch.isNull() || pHatch->isNewObject()) return;
  for (unsigned int i = 0; i < objectIds.length(); ++i)
  {
    OdDbObjectPtr pObject = objectIds[i].openObject(kOpenForRead);
    if (pObject.isNull() || pObject->hasPersistentReactor(hatchId)) continue;
    pObject->upgradeOpen();
    pObject->addPersistentReactor(hatchId);
  }
}
