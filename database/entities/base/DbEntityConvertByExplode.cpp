// Entities that an older file version cannot hold, replaced for the save by what they explode into:
// a single replacement takes the entity's place, several go into an anonymous block.
#include "DbEntityConvertByExplode.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "DbEntityBaseHelpers.h"
#include "DbEntityPendingServices.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeCurve3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdDb3dPolyline.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dVertex.h"
#include "OdDbArc.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbCircle.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbEllipse.h"
#include "OdDbHostAppServices.h"
#include "OdDbLine.h"
#include "OdDbRay.h"
#include "OdDbRayImpl.h"
#include "OdDbSpline.h"
#include "OdDbSymbolTable.h"
#include "OdDbXline.h"
#include "OdError.h"

namespace
{
const int kLastR12Version = 16;
const double kTwoPi = 6.28318530717958647692;
// Segments of a polyline that stands for an ellipse.
const int kMinSegments = 4;
const int kMaxSegments = 1024;
const int kSegmentsWithoutDeviation = 64;
// Points of a polyline that stands for a spline.
const int kMaxSplineSamples = 8192;

bool isOfClass(const OdDbEntity* pEntity, OdRxClass* pClass)
{
  return pClass && pEntity->getRxClass()->isDerivedFrom(pClass);
}

bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The new entity gets the entity's common properties, as the explode context's
// traits give them.
void takeProperties(OdDbEntity* pNew, const OdDbEntity* pSource)
{
  OdDbEntityImpl::getImpl(pNew)->copyPropertiesFrom(OdDbEntityImpl::getImpl(pSource));
}

// The parameter range, along the line through the point in the direction,
// of the drawing's extents; -1 .. 1 when the extents are not set (or not
// finite) or the line would be shorter.
void extentsRange(OdDbDatabase* pDb, const OdGePoint3d& base, const OdGeVector3d& dir, double& lo,
                  double& hi)
{
  lo = -1.0;
  hi = 1.0;
  if (!pDb) return;
  const OdGePoint3d mn = pDb->getEXTMIN(), mx = pDb->getEXTMAX();
  if (!isFinite(mn) || !isFinite(mx) || mn.x > mx.x || mn.y > mx.y || mn.z > mx.z) return;
  for (int corner = 0; corner < 8; ++corner)
  {
    const OdGePoint3d p((corner & 1) ? mx.x : mn.x, (corner & 2) ? mx.y : mn.y,
                        (corner & 4) ? mx.z : mn.z);
    const double t = (p - base).dotProduct(dir);
    if (!std::isfinite(t)) continue;
    lo = std::min(lo, t);
    hi = std::max(hi, t);
  }
}

OdDbEntityPtr lineOf(const OdDbEntity* pSource, const OdGePoint3d& start, const OdGePoint3d& end)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(start);
  pLine->setEndPoint(end);
  takeProperties(pLine, pSource);
  return pLine;
}

// A ray from its base point, a construction line both ways, across the
// drawing's extents.
OdResult explodeRayForR12(const OdDbEntity* pEntity, bool bothWays, OdRxObjectPtrArray& entitySet)
{
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(pEntity);
  const OdGePoint3d base = pImpl->m_basePoint;
  OdGeVector3d dir = pImpl->m_unitDir;
  const double length = dir.length();
  if (!isFinite(base) || !std::isfinite(length) || length <= 1e-12) return eDegenerateGeometry;
  dir /= length;
  double lo = 0.0, hi = 0.0;
  extentsRange(pEntity->database(), base, dir, lo, hi);
  entitySet.push_back(lineOf(pEntity, bothWays ? base + dir * lo : base, base + dir * hi));
  return eOk;
}

// X axis of the plane coordinate system of a normal.
OdGeVector3d planeXAxis(const OdGeVector3d& normal)
{
  const double limit = 1.0 / 64.0;
  OdGeVector3d x = (std::fabs(normal.x) < limit && std::fabs(normal.y) < limit)
                       ? OdGeVector3d::kYAxis.crossProduct(normal)
                       : OdGeVector3d::kZAxis.crossProduct(normal);
  return x.normal();
}

OdResult explodeEllipseForR12(const OdDbEllipse* pEllipse, double deviation,
                              OdRxObjectPtrArray& entitySet)
{
  const OdGePoint3d center = pEllipse->center();
  const OdGeVector3d major = pEllipse->majorAxis();
  const OdGeVector3d normal = pEllipse->normal();
  const double ratio = pEllipse->radiusRatio();
  const double radius = major.length();
  double start = pEllipse->startAngle(), end = pEllipse->endAngle();
  if (!isFinite(center) || !std::isfinite(radius) || radius <= 1e-12 || !std::isfinite(ratio) ||
      !std::isfinite(start) || !std::isfinite(end))
    return eDegenerateGeometry;
  while (end <= start) end += kTwoPi;
  const double sweep = end - start;
  const bool closed = sweep >= kTwoPi - 1e-10;
  if (std::fabs(ratio - 1.0) <= 1e-10)
  {
    if (closed)
    {
      OdDbCirclePtr pCircle = OdDbCircle::createObject();
      pCircle->setNormal(normal);
      pCircle->setCenter(center);
      pCircle->setRadius(radius);
      takeProperties(pCircle, pEllipse);
      entitySet.push_back(pCircle);
      return eOk;
    }
    const OdGeVector3d x = planeXAxis(normal), y = normal.crossProduct(x);
    const double offset = std::atan2(major.dotProduct(y), major.dotProduct(x));
    OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setNormal(normal);
    pArc->setCenter(center);
    pArc->setRadius(radius);
    pArc->setStartAngle(offset + start);
    pArc->setEndAngle(offset + end);
    takeProperties(pArc, pEllipse);
    entitySet.push_back(pArc);
    return eOk;
  }
  // Chords within the deviation of the larger radius.
  int segments = kSegmentsWithoutDeviation;
  if (std::isfinite(deviation) && deviation > 0.0 && deviation < radius)
  {
    const double step = 2.0 * std::acos(1.0 - deviation / radius);
    if (step > 0.0) segments = int(std::min(double(kMaxSegments), std::ceil(kTwoPi / step)));
  }
  segments = std::max(kMinSegments, int(std::ceil(segments * sweep / kTwoPi)));
  segments = std::min(segments, kMaxSegments);
  const OdGeVector3d minor = normal.crossProduct(major).normal() * (radius * ratio);
  OdGePoint3dArray vertices;
  const int count = closed ? segments : segments + 1;
  vertices.reserve(count);
  for (int i = 0; i < count; ++i)
  {
    const double a = start + sweep * i / segments;
    vertices.push_back(center + major * std::cos(a) + minor * std::sin(a));
  }
  OdDbEntityPtr pPolyline = oddbNewR12Polyline(vertices, normal, closed);
  if (pPolyline.isNull()) return eNotApplicable;
  takeProperties(pPolyline, pEllipse);
  entitySet.push_back(pPolyline);
  return eOk;
}

// A spline as a polyline through points of it within the deviation (without
// one, within a thousandth of its size): a 2d polyline in the spline's plane,
// a 3d polyline when the spline is not planar.
OdResult explodeSplineForR12(const OdDbSpline* pSpline, double deviation, OdRxObjectPtrArray& entitySet)
{
  OdGeCurve3d* pRaw = nullptr;
  if (pSpline->toGeCurve(pRaw) != eOk || !pRaw) return eDegenerateGeometry;
  std::unique_ptr<OdGeCurve3d> pCurve(pRaw);
  double start = 0.0, end = 0.0;
  if (pSpline->startParam(start) != eOk || pSpline->endParam(end) != eOk || !std::isfinite(start) ||
      !std::isfinite(end) || !(end > start))
    return eDegenerateGeometry;
  OdGeExtents3d box;
  const int controlCount = pSpline->numControlPoints();
  for (int i = 0; i < controlCount; ++i)
  {
    OdGePoint3d p;
    if (pSpline->getControlPointAt(i, p) != eOk || !isFinite(p)) return eDegenerateGeometry;
    box.addPoint(p);
  }
  const double size = box.isValidExtents() ? box.minPoint().distanceTo(box.maxPoint()) : 0.0;
  if (!std::isfinite(size) || size <= 1e-12) return eDegenerateGeometry;
  // Never finer than a ten-thousandth of the size: the sampling stays bounded.
  double eps = size * 1e-3;
  if (std::isfinite(deviation) && deviation > 0.0) eps = std::min(deviation, size);
  eps = std::max(eps, size * 1e-4);
  OdGePoint3dArray points;
  pCurve->getSamplePoints(start, end, eps, points, nullptr);
  // A curve that winds far more than its size tells is sampled evenly instead.
  if (points.length() > unsigned(kMaxSplineSamples)) pCurve->getSamplePoints(kMaxSplineSamples, points);
  for (const OdGePoint3d& p : points)
    if (!isFinite(p)) return eDegenerateGeometry;
  const bool closed = pSpline->isClosed();
  if (closed && points.length() > 2 && points.last().isEqualTo(points.first())) points.removeLast();
  if (points.length() < 2) return eDegenerateGeometry;

  OdDbEntityPtr pPolyline;
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  if (pSpline->getPlane(plane, planarity) == eOk && planarity != OdDb::kNonPlanar)
  {
    OdGeVector3d normal = planarity == OdDb::kPlanar ? plane.normal() : OdGeVector3d::kZAxis;
    if (planarity == OdDb::kLinear)
    {
      // A straight spline lies in many planes: one that holds its direction.
      const OdGeVector3d dir = points.last() - points.first();
      if (std::fabs(dir.normal().dotProduct(OdGeVector3d::kZAxis)) > 1.0 - 1e-9)
        normal = OdGeVector3d::kXAxis;
    }
    pPolyline = oddbNewR12Polyline(points, normal, closed);
  }
  if (pPolyline.isNull())
  {
    OdDb3dPolylinePtr p3d = OdDb3dPolyline::createObject();
    for (const OdGePoint3d& p : points)
    {
      OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
      pVertex->setPosition(p);
      p3d->appendVertex(pVertex);
    }
    if (closed) p3d->makeClosed();
    pPolyline = p3d;
  }
  takeProperties(pPolyline, pSpline);
  entitySet.push_back(pPolyline);
  return eOk;
}
}  // namespace

OdDbEntityPtr oddbNewBlockReferenceStandIn(const OdDbEntity*, const OdDbObjectId&)
{
  return OdDbEntityPtr();
}

OdDbEntityPtr oddbNewR12Polyline(const OdGePoint3dArray& vertices, const OdGeVector3d& normal, bool closed)
{
  const double length = normal.length();
  if (!std::isfinite(length) || length <= 1e-12) return OdDbEntityPtr();
  const OdGeVector3d unit = normal / length;
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(unit);
  OdDb2dPolylinePtr pPolyline = OdDb2dPolyline::createObject();
  pPolyline->setNormal(unit);
  if (closed) pPolyline->makeClosed();
  double elevation = 0.0;
  for (unsigned int i = 0; i < vertices.length(); ++i)
  {
    const OdGePoint3d p = toPlane * vertices[i];
    if (i == 0) elevation = p.z;
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(p.x, p.y, 0.0));
    pPolyline->appendVertex(pVertex);
  }
  pPolyline->setElevation(elevation);
  return pPolyline;
}

OdResult oddbExplodeForConversion(const OdDbEntity* pEntity, int version, double deviation,
                                  OdRxObjectPtrArray& entitySet)
{
  if (version <= kLastR12Version)
  {
    if (isOfClass(pEntity, OdDbRay::classDesc()))
      return explodeRayForR12(pEntity, false, entitySet);
    if (isOfClass(pEntity, OdDbXline::classDesc()))
      return explodeRayForR12(pEntity, true, entitySet);
    if (isOfClass(pEntity, OdDbEllipse::classDesc()))
      return explodeEllipseForR12(static_cast<const OdDbEllipse*>(pEntity), deviation, entitySet);
    if (isOfClass(pEntity, OdDbSpline::classDesc()))
      return explodeSplineForR12(static_cast<const OdDbSpline*>(pEntity), deviation, entitySet);
  }
  return oddbExplodeByDrawing(pEntity, entitySet);
}

OdDbObjectPtr oddbConvertByExplode(const OdDbEntityPtr& pEntity, int version, bool handOver)
{
  OdDbDatabase* pDb = pEntity->database();
  OdRxObjectPtrArray entitySet;
  double deviation = 0.0;
  if (version <= kLastR12Version)
  {
    if (!pDb) throw OdError(eNoDatabase);
    if (OdDbHostAppServices* pHost = pDb->appServices()) deviation = pHost->getR12SaveDeviation();
  }
  // The number of entities made counts, not the explode's answer; but an entity the
  // explode stand-ins have no drawing for (eNotApplicable) did not explode
  // to nothing: it is left as it is rather than erased.
  const OdResult exploded = oddbExplodeForConversion(pEntity, version, deviation, entitySet);

  if (entitySet.size() == 1)
  {
    OdDbEntityPtr pNew = OdDbEntityPtr(entitySet[0]);
    const bool resident = !pNew->objectId().isNull();
    if (!handOver && !resident) return pNew;
    if (!pDb) throw OdError(eNoDatabase);
    if (resident)
    {
      pEntity->swapIdentityWith(pNew->objectId());
      return OdDbObjectPtr();
    }
    pEntity->transferIdentityTo(pNew, true, true);
    // The annotation context store is the entity's, not the replacement's.
    const OdDbObjectId dictId = pNew->extensionDictionary();
    if (!dictId.isNull())
    {
      OdDbObjectPtr pDictObject = dictId.openObject(kOpenForWrite);
      if (OdDbDictionary* pDict = oddbObjectAs<OdDbDictionary>(pDictObject))
        if (pDict->has(OdString(L"AcDbContextDataManager")))
          pDict->remove(OdString(L"AcDbContextDataManager"));
    }
    return OdDbObjectPtr();
  }
  if (entitySet.empty())
  {
    if (exploded == eNotApplicable) return OdDbObjectPtr();
    if (pEntity->isWriteEnabled()) pEntity->erase();
    return OdDbObjectPtr();
  }

  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pTableObject = pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
  OdDbSymbolTable* pBlocks = oddbObjectAs<OdDbSymbolTable>(pTableObject);
  if (!pBlocks) throw OdError(eWrongObjectType);
  OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(OdString(L"*X"));
  const OdDbObjectId blockId = pBlocks->add(pBlock);
  for (unsigned i = 0; i < entitySet.size(); ++i)
  {
    OdDbEntityPtr pNew = OdDbEntityPtr(entitySet[i]);
    pBlock->appendEntity(pNew);
  }
  OdDbEntityPtr pReference = oddbNewBlockReferenceStandIn(pEntity, blockId);
  // Without block references the new entities cannot be shown in the entity's
  // place: the block goes again and the entity stays as it is.
  if (pReference.isNull())
  {
    pBlock->erase();
    return OdDbObjectPtr();
  }
  if (!handOver) return pReference;
  OdDbObjectPtr pOwner = pEntity->ownerId().openObject(kOpenForWrite);
  pEntity->transferIdentityTo(pReference, false, false);
  return OdDbObjectPtr();
}
