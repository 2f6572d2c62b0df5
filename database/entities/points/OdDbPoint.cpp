// The point entity: its properties, filing, drawing and geometry.
#include "OdDbPointImpl.h"

#include <cmath>

#include "DbEntityBaseHelpers.h"
#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiViewport.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdObjectWithImpl.h"

using namespace entity_fields;

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbPoint, OdDbEntity, 27)

namespace
{
const wchar_t kPointMarker[] = L"AcDbPoint";

bool isBag(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kBagFiler;
}

// A point display size within 1e-10 of 0 (or not a number) counts as -5.
double effectiveSize(double size)
{
  if (!std::isfinite(size) || std::fabs(size) <= 1e-10) return -5.0;
  return size;
}

// The two-point polyline of a dot.
void drawDot(OdGiGeometry& geometry, const OdGePoint3d& at, const OdGeVector3d& normal)
{
  const OdGePoint3d points[2] = {at, at};
  geometry.polyline(2, points, &normal, -1);
}

void drawSegment(OdGiGeometry& geometry, double x0, double y0, double x1, double y1)
{
  const OdGePoint3d points[2] = {OdGePoint3d(x0, y0, 0.0), OdGePoint3d(x1, y1, 0.0)};
  geometry.polyline(2, points, &OdGeVector3d::kZAxis, -1);
}

// Whether the point's layer is the drawing's layer "Defpoints".
bool onDefpoints(const OdDbPoint* pPoint, OdDbDatabase* pDb)
{
  if (!pDb) return false;
  const OdDbObjectId defpoints = defpointsLayerId(pDb);
  return !defpoints.isNull() && entityLayerId(pPoint) == defpoints;
}
}  // namespace

// ---------------------------------------------------------------------------
// Implementation

void OdDbPointImpl::drawMarker(OdGiGeometry& geometry, int mode, double size) const
{
  OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);
  const OdGePoint3d inPlane = toPlane * m_position;
  OdGeMatrix3d translation, rotation;
  translation.setToTranslation(inPlane.asVector());
  rotation.setToRotation(-m_ecsRotation, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);
  const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(m_normal) * translation * rotation;
  geometry.pushModelTransform(frame);
  try
  {
    const double s = size;
    if (mode > 63)
    {
      const OdGePoint3d square[5] = {OdGePoint3d(-s / 2, -s / 2, 0), OdGePoint3d(-s / 2, s / 2, 0),
                                     OdGePoint3d(s / 2, s / 2, 0), OdGePoint3d(s / 2, -s / 2, 0),
                                     OdGePoint3d(-s / 2, -s / 2, 0)};
      geometry.polyline(5, square, &OdGeVector3d::kZAxis, -1);
      mode -= 64;
    }
    if (mode > 31)
    {
      geometry.circle(OdGePoint3d::kOrigin, s / 2, OdGeVector3d::kZAxis);
      mode -= 32;
    }
    switch (mode)
    {
      case 0:
        drawDot(geometry, OdGePoint3d::kOrigin, OdGeVector3d::kZAxis);
        break;
      case 2:
        drawSegment(geometry, -s, 0, s, 0);
        drawSegment(geometry, 0, -s, 0, s);
        break;
      case 3:
      {
        const double k = s * 1.4142135623730951 / 2;
        drawSegment(geometry, -k, -k, k, k);
        drawSegment(geometry, -k, k, k, -k);
        break;
      }
      case 4:
        drawSegment(geometry, 0, 0, 0, s / 2);
        break;
      default:
        break;
    }
  }
  catch (...)
  {
    geometry.popModelTransform();
    throw;
  }
  geometry.popModelTransform();
}

OdResult OdDbPointImpl::getPlane(OdGePlane& plane, int& planarity) const
{
  plane.set(m_position, m_normal);
  planarity = 2;
  return eOk;
}

OdResult OdDbPointImpl::transformBy(const OdGeMatrix3d& xform)
{
  m_position.transformBy(xform);
  OdGeVector3d d = OdGeVector3d::kXAxis;
  d.rotateBy(m_ecsRotation, OdGeVector3d::kZAxis);
  d.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
  OdDb2dEntityImpl::transformBy(xform);
  d.transformBy(xform);
  d.transformBy(OdGeMatrix3d::worldToPlane(m_normal));
  d.z = 0.0;
  // A direction collapsed by the matrix leaves the rotation as it was.
  if (!d.isZeroLength()) m_ecsRotation = OdGeVector3d::kXAxis.angleTo(d, OdGeVector3d::kZAxis);
  return eOk;
}

// ---------------------------------------------------------------------------
// The public part

OdRxObjectPtr OdDbPoint::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbPoint, OdDbPointImpl>, kOdRxObjAttach);
}

OdDbPoint::OdDbPoint() : OdDbEntity(new OdDbPointImpl) {}
OdDbPoint::OdDbPoint(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbPoint::~OdDbPoint() = default;

OdGePoint3d OdDbPoint::position() const
{
  assertOpenForRead();
  return OdDbPointImpl::getImpl(this)->m_position;
}

void OdDbPoint::setPosition(const OdGePoint3d& position)
{
  assertWriteEnabled();
  OdDbPointImpl::getImpl(this)->m_position = position;
}

double OdDbPoint::thickness() const
{
  assertOpenForRead();
  return OdDbPointImpl::getImpl(this)->thickness();
}

void OdDbPoint::setThickness(double thickness)
{
  assertWriteEnabled();
  OdDbPointImpl::getImpl(this)->setThickness(thickness);
}

OdGeVector3d OdDbPoint::normal() const
{
  assertOpenForRead();
  return OdDbPointImpl::getImpl(this)->m_normal;
}

void OdDbPoint::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbPointImpl::getImpl(this)->setNormal(normal);
}

double OdDbPoint::ecsRotation() const
{
  assertOpenForRead();
  return OdDbPointImpl::getImpl(this)->m_ecsRotation;
}

void OdDbPoint::setEcsRotation(double rotation)
{
  assertWriteEnabled();
  OdDbPointImpl::getImpl(this)->m_ecsRotation = rotation;
}

OdUInt32 OdDbPoint::setAttributesImpl(OdGiDrawableTraits* pTraits) const
{
  OdDbDatabase* pDb = database();
  const bool defpoints = onDefpoints(this, pDb);
  const OdUInt32 flags = OdDbEntity::setAttributesImpl(pTraits);
  if (defpoints)
  {
    if (OdGiSubEntityTraits* pSubTraits = kindOf<OdGiSubEntityTraits>(pTraits))
      pSubTraits->setLayer(pDb->getLayerZeroId());
  }
  return flags;
}

bool OdDbPoint::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertOpenForRead();
  const OdDbPointImpl* pImpl = OdDbPointImpl::getImpl(this);
  OdDbDatabase* pDb = drawingDatabase(this, pWd);
  bool defpoints = false;
  int mode = 0;
  double size = 0.0;
  if (pDb)
  {
    defpoints = onDefpoints(this, pDb);
    mode = defpoints ? 0 : pDb->getPDMODE();
    size = finiteOrZero(pDb->getPDSIZE());
  }
  const OdGiRegenType regen = pWd->regenType();
  if (defpoints && (regen != kOdGiStandardDisplay || contextModeFlagPending(pWd)))
    pWd->subEntityTraits().setLayer(entityLayerId(this));
  pWd->subEntityTraits().setLineWeight(OdDb::LineWeight(0));
  switch (int(regen))
  {
    case kOdGiStandardDisplay:
    case kOdGiHiddenLineDisplay:
    case kOdGiShadedDisplay:
      if (mode == 0)
      {
        drawDot(pWd->geometry(), pImpl->m_position, pImpl->m_normal);
        return true;
      }
      return mode <= 1;
    case kOdGiForProxySave:
      if (size > 0.0)
        pImpl->drawMarker(pWd->geometry(), mode, size);
      else
        drawDot(pWd->geometry(), pImpl->m_position, pImpl->m_normal);
      return true;
    case kOdGiForExtents:
      drawDot(pWd->geometry(), pImpl->m_position, pImpl->m_normal);
      return true;
    default:
      // Kinds 0, 1, 5 (explode) and any kind above 7 draw nothing.
      return true;
  }
}

void OdDbPoint::viewportDrawImpl(OdGiViewportDraw* pVd) const
{
  assertOpenForRead();
  OdGiContext* pContext = pVd->context();
  OdDbDatabase* pDb = kindOf<OdDbDatabase>(pContext ? pContext->database() : nullptr);
  const int mode = pDb ? pDb->getPDMODE() : 0;
  double size = effectiveSize(pDb ? pDb->getPDSIZE() : 0.0);
  if (size < 0.0)
  {
    OdGePoint2d lowerLeft, upperRight;
    pVd->viewport().getViewportDcCorners(lowerLeft, upperRight);
    OdGeVector3d height(0.0, upperRight.y - lowerLeft.y, 0.0);
    height.transformBy(pVd->viewport().getEyeToModelTransform());
    size = height.length() * std::fabs(size) / 100.0 / 2.0;
  }
  pVd->subEntityTraits().setLineType(nullptr);
  OdDbPointImpl::getImpl(this)->drawMarker(pVd->geometry(), mode, size);
}

OdResult OdDbPoint::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbEntity::readDwgFields(pFiler);
  OdDbPointImpl* pImpl = OdDbPointImpl::getImpl(this);
  pImpl->m_position = finitePoint(pFiler->readPoint3d());
  pImpl->setThickness(finiteOrZero(readBitThickness(pFiler)));
  pImpl->setNormalChecked(readBitExtrusion(pFiler), fileAuditInfo(pFiler), objectId());
  pImpl->m_ecsRotation = finiteOrZero(pFiler->readDouble());
  return eOk;
}

void OdDbPoint::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDwgFields(pFiler);
  const OdDbPointImpl* pImpl = OdDbPointImpl::getImpl(this);
  pFiler->writePoint3d(pImpl->m_position);
  writeBitThickness(pFiler, pImpl->thickness());
  writeBitExtrusion(pFiler, pImpl->m_normal);
  pFiler->writeDouble(pImpl->m_ecsRotation);
}

OdResult OdDbPoint::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kPointMarker))) return eOk;
  OdDbPointImpl* pImpl = OdDbPointImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
      {
        OdGePoint3d position;
        pFiler->readPoint3d(position);
        pImpl->m_position = finitePoint(position);
        break;
      }
      case 39:
        pImpl->setThickness(finiteOrZero(pFiler->readDouble()));
        break;
      case 50:
        pImpl->m_ecsRotation = finiteOrZero(pFiler->readAngle());
        break;
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        pImpl->setNormalChecked(normal, fileAuditInfo(pFiler), objectId());
        break;
      }
      default:
        entity_fields::readCommonDxfGroup(this, pFiler, code);
        break;
    }
  }
  return eOk;
}

void OdDbPoint::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbEntity::writeDxfFields(pFiler);
  const OdDbPointImpl* pImpl = OdDbPointImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(kPointMarker));
  pFiler->writePoint3d(10, pImpl->m_position);
  pFiler->writeDoubleIfNotDefault(39, pImpl->thickness(), 0.0);
  if (isBag(pFiler))
  {
    pFiler->writeVector3d(210, pImpl->m_normal, 16);
    pFiler->writeAngle(50, pImpl->m_ecsRotation);
  }
  else
  {
    pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, OdGeVector3d::kZAxis, 16);
    pFiler->writeAngleIfNotDefault(50, pImpl->m_ecsRotation, 0.0);
  }
}

OdResult OdDbPoint::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbPointImpl* pImpl = OdDbPointImpl::getImpl(this);
  const bool bag = isBag(pFiler);
  OdGeVector3d normal(0.0, 0.0, 0.0);
  R12InsertionPoint insertion;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (insertion.read(pFiler, code, bag, pImpl->m_position)) continue;
    switch (code)
    {
      case 39:
        pImpl->setThickness(finiteOrZero(pFiler->readDouble()));
        break;
      case 50:
        pImpl->m_ecsRotation = finiteOrZero(pFiler->readAngle());
        break;
      default:
        if (!oddbReadDxfNormalGroup(pFiler, code, bag, normal)) entity_fields::readCommonDxfGroup(this, pFiler, code);
        break;
    }
  }
  if (!(normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0))
    pImpl->setNormalChecked(normal, fileAuditInfo(pFiler), objectId());
  insertion.apply(pImpl->m_position);
  return eOk;
}

void OdDbPoint::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::writeDxfFieldsR12(pFiler);
  const OdDbPointImpl* pImpl = OdDbPointImpl::getImpl(this);
  pFiler->writeDoubleIfNotDefault(39, pImpl->thickness(), 0.0);
  pFiler->writePoint3d(10, pImpl->m_position);
  pFiler->writeAngleIfNotDefault(50, pImpl->m_ecsRotation, 0.0);
  pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, OdGeVector3d::kZAxis, 16);
}
