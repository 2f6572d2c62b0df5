// 2d polylines: header operations, the vertex chain, DWG and DXF filing and the sequence end on close.
#include "OdDb2dPolyline.h"

#include <cmath>
#include <unordered_set>

#include "DbEntityBaseHelpers.h"
#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "DbDwgFilerUtils.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDb2dPolylineCache.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDb2dVertexImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSequenceEnd.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDb2dPolyline, OdDbCurve, 15)

namespace
{
const OdGeVector3d kZAxis(0.0, 0.0, 1.0);
const char* const kMarker = "AcDb2dPolyline";
}  // namespace

// Implementation

OdDb2dPolylineImpl::OdDb2dPolylineImpl() = default;

OdDb2dPolylineImpl::~OdDb2dPolylineImpl() = default;

bool OdDb2dPolylineImpl::isAllowedVertexClass(const OdRxClass* pClass) const
{
  return pClass && OdDb2dVertex::classDesc() && pClass->isDerivedFrom(OdDb2dVertex::classDesc());
}

void OdDb2dPolylineImpl::forEachVertex(OdDbOpenMode mode, const std::function<bool(OdDb2dVertex*)>& visit) const
{
  OdDb2dPolylineImpl* pThis = const_cast<OdDb2dPolylineImpl*>(this);
  OdDbObjectIteratorPtr pIter = pThis->newIterator(true, true);
  if (pIter.isNull()) return;
  OdUInt64 limit = OdUInt64(numElements()) + 1;
  if (m_pDatabase) limit += OdUInt64(OdDbDatabaseImpl::getImpl(m_pDatabase)->m_stubs.count());
  std::unordered_set<const OdDbObject*> seen;
  for (OdUInt64 steps = 0; !pIter->done() && steps < limit; ++steps, pIter->step())
  {
    OdDbEntityPtr pEntity = pIter->entity(mode);
    if (pEntity.isNull()) continue;
    if (!seen.insert(pEntity.get()).second) break;
    OdDb2dVertex* pVertex = dynamic_cast<OdDb2dVertex*>(pEntity.get());
    if (!pVertex) continue;
    if (!visit(pVertex)) break;
  }
}

Db2dPolylineSegments OdDb2dPolylineImpl::curveSegments(const OdDb2dPolyline*) const
{
  std::vector<Db2dCurveVertex> vertices;
  forEachVertex(kOpenForRead, [&](OdDb2dVertex* pVertex) {
    if (pVertex->vertexType() == OdDb::kSplineControlVertex) return true;
    const OdGePoint3d p = pVertex->position();
    Db2dCurveVertex v;
    v.point.set(p.x, p.y);
    v.bulge = pVertex->bulge();
    vertices.push_back(v);
    return true;
  });
  return Db2dPolylineSegments(std::move(vertices), isClosed());
}

OdGePoint3d OdDb2dPolylineImpl::toWorld(const OdGePoint2d& point) const
{
  OdGePoint3d p(point.x, point.y, m_elevation);
  p.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
  return p;
}

OdGeVector3d OdDb2dPolylineImpl::toWorld(const OdGeVector2d& vector) const
{
  OdGeVector3d v(vector.x, vector.y, 0.0);
  v.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
  return v;
}

void OdDb2dPolylineImpl::applyDefaultWidths()
{
  const double start = m_defaultStartWidth, end = m_defaultEndWidth;
  forEachVertex(kOpenForRead, [&](OdDb2dVertex* pVertex) {
    // Written straight into the vertex: it belongs to the polyline being read.
    OdDb2dVertexImpl* pImpl = OdDb2dVertexImpl::getImpl(pVertex);
    if (pImpl->m_startWidth < 0.0) pImpl->m_startWidth = start;
    if (pImpl->m_endWidth < 0.0) pImpl->m_endWidth = end;
    return true;
  });
}

OdDbObjectId OdDb2dPolylineImpl::insertVertex(OdDb2dPolyline* pPolyline, OdDb2dVertex* pIndexVertex,
                                              OdDb2dVertex* pVertex)
{
  if (!dynamic_cast<OdDb2dVertex*>(pVertex)) throw OdError(eInvalidInput);
  if (pVertex->startWidth() < 0.0) pVertex->setStartWidth(m_defaultStartWidth);
  if (pVertex->endWidth() < 0.0) pVertex->setEndWidth(m_defaultEndWidth);
  pVertex->copyPropertiesFrom(pPolyline);
  return insertEntityAfter(pIndexVertex, pVertex);
}

void OdDb2dPolylineImpl::insertVerticesAfter(OdDb2dPolyline* pPolyline, const OdDbObjectId& indexId,
                                             OdDb2dVertex* pIndexVertex,
                                             const std::vector<OdSmartPtr<OdDb2dVertex> >& vertices)
{
  if (vertices.empty()) throw OdError(eInvalidInput);
  for (const OdSmartPtr<OdDb2dVertex>& pVertex : vertices)
  {
    if (!dynamic_cast<OdDb2dVertex*>(pVertex.get())) throw OdError(eInvalidInput);
    if (pVertex->startWidth() < 0.0) pVertex->setStartWidth(m_defaultStartWidth);
    if (pVertex->endWidth() < 0.0) pVertex->setEndWidth(m_defaultEndWidth);
    pVertex->copyPropertiesFrom(pPolyline);
  }
  OdDbEntityPtr pAfterHolder;
  OdDbEntity* pAfter = pIndexVertex;
  if (!pAfter && !indexId.isNull())
  {
    pAfterHolder = OdDbEntityPtr(indexId.openObject(kOpenForRead));
    pAfter = pAfterHolder.get();
  }
  for (const OdSmartPtr<OdDb2dVertex>& pVertex : vertices)
  {
    insertEntityAfter(pAfter, pVertex.get());
    pAfter = pVertex.get();
  }
}

// Public object

OdRxObjectPtr OdDb2dPolyline::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDb2dPolyline, OdDb2dPolylineImpl>, kOdRxObjAttach);
}

OdDb2dPolyline::OdDb2dPolyline() : OdDbCurve(new OdDb2dPolylineImpl) {}
OdDb2dPolyline::OdDb2dPolyline(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDb2dPolyline::~OdDb2dPolyline() = default;

OdDb::Poly2dType OdDb2dPolyline::polyType() const
{
  assertReadEnabled();
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  if (pImpl->m_polyFlags & OdPolylineBaseImpl::kCurveFit) return OdDb::kFitCurvePoly;
  if (!(pImpl->m_polyFlags & OdPolylineBaseImpl::kSplineFit)) return OdDb::kSimplePoly;
  return pImpl->m_smoothType == 5 ? OdDb::kQuadSplinePoly : OdDb::kCubicSplinePoly;
}

void OdDb2dPolyline::setPolyType(OdDb::Poly2dType type)
{
  assertWriteEnabled();
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const OdUInt16 fit = OdPolylineBaseImpl::kCurveFit, spline = OdPolylineBaseImpl::kSplineFit;
  switch (type)
  {
    case OdDb::kSimplePoly: pImpl->m_polyFlags &= OdUInt16(~(fit | spline)); break;
    case OdDb::kFitCurvePoly: pImpl->m_polyFlags = OdUInt16((pImpl->m_polyFlags | fit) & ~spline); break;
    case OdDb::kQuadSplinePoly:
    case OdDb::kCubicSplinePoly:
      pImpl->m_smoothType = type == OdDb::kQuadSplinePoly ? 5 : 6;
      pImpl->m_polyFlags = OdUInt16((pImpl->m_polyFlags | spline) & ~fit);
      break;
    default: break;
  }
}

bool OdDb2dPolyline::isClosed() const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->isClosed();
}

void OdDb2dPolyline::makeClosed()
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->m_polyFlags |= OdPolylineBaseImpl::kClosed;
}

void OdDb2dPolyline::makeOpen()
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->m_polyFlags &= OdUInt16(~OdPolylineBaseImpl::kClosed);
}

bool OdDb2dPolyline::isLinetypeGenerationOn() const
{
  assertReadEnabled();
  return (OdDb2dPolylineImpl::getImpl(this)->m_polyFlags & 128) != 0;
}

void OdDb2dPolyline::setLinetypeGenerationOn()
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->m_polyFlags |= 128;
}

void OdDb2dPolyline::setLinetypeGenerationOff()
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->m_polyFlags &= OdUInt16(~128);
}

double OdDb2dPolyline::defaultStartWidth() const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->m_defaultStartWidth;
}

void OdDb2dPolyline::setDefaultStartWidth(double width)
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->m_defaultStartWidth = width;
}

double OdDb2dPolyline::defaultEndWidth() const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->m_defaultEndWidth;
}

void OdDb2dPolyline::setDefaultEndWidth(double width)
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->m_defaultEndWidth = width;
}

double OdDb2dPolyline::thickness() const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->m_thickness;
}

void OdDb2dPolyline::setThickness(double thickness)
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->m_thickness = thickness;
}

double OdDb2dPolyline::elevation() const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->m_elevation;
}

void OdDb2dPolyline::setElevation(double elevation)
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->m_elevation = elevation;
}

OdGeVector3d OdDb2dPolyline::normal() const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->m_normal;
}

void OdDb2dPolyline::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDb2dPolylineImpl::getImpl(this)->setNormal(normal);
}

OdDbObjectId OdDb2dPolyline::appendVertex(OdDb2dVertex* pVertex)
{
  assertWriteEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->appendEntity(pVertex);
}

OdDbObjectId OdDb2dPolyline::insertVertexAt(const OdDbObjectId& indexVertexId, OdDb2dVertex* pNewVertex)
{
  assertWriteEnabled();
  OdDb2dVertexPtr pIndex;
  if (!indexVertexId.isNull())
  {
    OdDbObjectPtr pObject = indexVertexId.openObjectOrThrow(kOpenForRead);
    OdDb2dVertex* pVertex = dynamic_cast<OdDb2dVertex*>(pObject.get());
    if (!pVertex) throw OdError(eInvalidInput);
    pIndex = pVertex;
  }
  return OdDb2dPolylineImpl::getImpl(this)->insertVertex(this, pIndex.get(), pNewVertex);
}

OdDbObjectId OdDb2dPolyline::insertVertexAt(const OdDb2dVertex* pIndexVertex, OdDb2dVertex* pNewVertex)
{
  assertWriteEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->insertVertex(this, const_cast<OdDb2dVertex*>(pIndexVertex),
                                                         pNewVertex);
}

OdDb2dVertexPtr OdDb2dPolyline::openVertex(const OdDbObjectId& vertexId, OdDbOpenMode mode, bool openErasedOne)
{
  OdDbObjectPtr pObject = vertexId.openObjectOrThrow(mode, openErasedOne);
  OdDb2dVertex* pVertex = dynamic_cast<OdDb2dVertex*>(pObject.get());
  return OdDb2dVertexPtr(pVertex);
}

OdDbObjectIteratorPtr OdDb2dPolyline::vertexIterator() const
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->newIterator(true, true);
}

OdDbSequenceEndPtr OdDb2dPolyline::openSequenceEnd(OdDbOpenMode mode)
{
  assertReadEnabled();
  return OdDb2dPolylineImpl::getImpl(this)->openSequenceEnd(mode);
}

OdGePoint3d OdDb2dPolyline::vertexPosition(const OdDb2dVertex& vertex) const
{
  assertReadEnabled();
  const OdGePoint3d p = vertex.position();
  return OdDb2dPolylineImpl::getImpl(this)->toWorld(OdGePoint2d(p.x, p.y));
}

void OdDb2dPolyline::subClose()
{
  OdDbCurve::subClose();
  OdDbDatabase* pDb = database();
  if (!pDb || isErased() || pDb->isLoading() || !isModified()) return;
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  if (pImpl->sequenceEndId().isNull()) pImpl->ensureSequenceEnd();
}

// DWG

OdResult OdDb2dPolyline::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  pImpl->m_polyFlags = OdUInt16(pFiler->readInt16());
  pImpl->m_smoothType = pFiler->readInt16();
  pImpl->m_defaultStartWidth = oddbFiniteOrZero(pFiler->readDouble());
  pImpl->m_defaultEndWidth = oddbFiniteOrZero(pFiler->readDouble());
  pImpl->m_thickness = oddbFiniteOrZero(odDwgReadThickness(pFiler));
  pImpl->m_elevation = oddbFiniteOrZero(pFiler->readDouble());
  pImpl->setNormalChecked(odDwgReadExtrusion(pFiler), oddbCurveAuditInfo(pFiler), objectId());
  return pImpl->readDwgIds(pFiler);
}

void OdDb2dPolyline::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  pFiler->writeInt16(OdInt16(pImpl->m_polyFlags));
  pFiler->writeInt16(pImpl->m_smoothType);
  pFiler->writeDouble(pImpl->m_defaultStartWidth);
  pFiler->writeDouble(pImpl->m_defaultEndWidth);
  odDwgWriteThickness(pFiler, pImpl->m_thickness);
  pFiler->writeDouble(pImpl->m_elevation);
  odDwgWriteExtrusion(pFiler, pImpl->m_normal);
  pImpl->writeDwgIds(pFiler);
}

// DXF

void OdDb2dPolyline::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFields(pFiler);
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(kMarker));
  pFiler->writeInt16(66, 1);
  pFiler->writePoint3d(10, OdGePoint3d(0.0, 0.0, pImpl->m_elevation));
  pFiler->writeDoubleIfNotDefault(39, pImpl->m_thickness, 0.0);
  const OdInt16 flags = OdInt16(pImpl->m_polyFlags);
  if (pFiler->filerType() == OdDbFiler::kBagFiler)
  {
    pFiler->writeInt16(70, flags);
    pFiler->writeDouble(40, pImpl->m_defaultStartWidth);
    pFiler->writeDouble(41, pImpl->m_defaultEndWidth);
    for (int code = 71; code <= 74; ++code) pFiler->writeInt16(code, 0);
    pFiler->writeVector3d(210, pImpl->m_normal, 16);
    pFiler->writeInt16(75, pImpl->m_smoothType);
    return;
  }
  pFiler->writeInt16IfNotDefault(70, flags, 0);
  pFiler->writeDoubleIfNotDefault(40, pImpl->m_defaultStartWidth, 0.0);
  pFiler->writeDoubleIfNotDefault(41, pImpl->m_defaultEndWidth, 0.0);
  for (int code = 71; code <= 74; ++code) pFiler->writeInt16IfNotDefault(code, 0, 0);
  pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, kZAxis, 16);
  pFiler->writeInt16IfNotDefault(75, pImpl->m_smoothType, 0);
}

OdResult OdDb2dPolyline::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kMarker))) return eOk;
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
      {
        OdGePoint3d p;
        pFiler->readPoint3d(p);
        pImpl->m_elevation = oddbFiniteOrZero(p.z);
        break;
      }
      case 39: pImpl->m_thickness = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 40: pImpl->m_defaultStartWidth = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 41: pImpl->m_defaultEndWidth = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 66:
      case 71:
      case 72:
      case 73:
      case 74: pFiler->readInt16(); break;
      case 70: pImpl->m_polyFlags = OdUInt16(pFiler->readInt16()); break;
      case 75: pImpl->m_smoothType = pFiler->readInt16(); break;
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        pImpl->setNormalChecked(normal, oddbCurveAuditInfo(pFiler), objectId());
        break;
      }
      default: pImpl->readCommonDxfGroup(pFiler, code); break;
    }
  }
  return eOk;
}

void OdDb2dPolyline::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFieldsR12(pFiler);
  const OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const int version = pFiler->dwgVersion();
  pFiler->writeInt16(66, 1);
  if (version > 11) pFiler->writePoint3d(10, OdGePoint3d(0.0, 0.0, pImpl->m_elevation));
  if (version > 13) pFiler->writeDoubleIfNotDefault(39, pImpl->m_thickness, 0.0);
  pFiler->writeInt16IfNotDefault(70, OdInt16(pImpl->m_polyFlags), 0);
  pFiler->writeDoubleIfNotDefault(40, pImpl->m_defaultStartWidth, 0.0);
  pFiler->writeDoubleIfNotDefault(41, pImpl->m_defaultEndWidth, 0.0);
  if (version > 11)
  {
    for (int code = 71; code <= 74; ++code) pFiler->writeInt16IfNotDefault(code, 0, 0);
    pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, kZAxis, 16);
    pFiler->writeInt16IfNotDefault(75, pImpl->m_smoothType, 0);
  }
}

OdResult OdDb2dPolyline::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  OdGeVector3d normal(0.0, 0.0, 0.0);
  double elevation38 = 0.0;
  bool elevationSeen = false;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
        if (bag)
        {
          OdGePoint3d p;
          pFiler->readPoint3d(p);
          if (std::isfinite(p.z) && std::fabs(p.z) > 1e-10)
          {
            pImpl->m_elevation = p.z;
            elevationSeen = true;
          }
        }
        else
          pFiler->readDouble();
        break;
      case 20: pFiler->readDouble(); break;
      case 30:
        pImpl->m_elevation = oddbFiniteOrZero(pFiler->readDouble());
        elevationSeen = true;
        break;
      case 38: elevation38 = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 40: pImpl->m_defaultStartWidth = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 41: pImpl->m_defaultEndWidth = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 70: pImpl->m_polyFlags = OdUInt16(pFiler->readInt16()); break;
      case 71:
      case 72:
      case 73:
      case 74: pFiler->readInt16(); break;
      case 75: pImpl->m_smoothType = pFiler->readInt16(); break;
      case 39: pImpl->setThickness(oddbFiniteOrZero(pFiler->readDouble())); break;
      default:
        if (!oddbReadDxfNormalGroup(pFiler, code, bag, normal)) pImpl->readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if (normal != OdGeVector3d(0.0, 0.0, 0.0)) pImpl->setNormalChecked(normal, oddbCurveAuditInfo(pFiler), objectId());
  if (std::fabs(elevation38) > 1e-10 && !elevationSeen) pImpl->m_elevation = elevation38;
  return eOk;
}

OdResult OdDb2dPolyline::dxfIn(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbCurve::dxfIn(pFiler);
  if (res != eOk) return res;
  OdDb2dPolylineImpl* pImpl = OdDb2dPolylineImpl::getImpl(this);
  const OdResult seq = oddbReadPolylineSequenceDxf(pImpl, pFiler);
  pImpl->applyDefaultWidths();
  return seq;
}

void OdDb2dPolyline::dxfOut(OdDbDxfFiler* pFiler) const
{
  OdDbCurve::dxfOut(pFiler);
  OdDb2dPolylineImpl::getImpl(this)->dxfOutEntities(pFiler);
}
