// Lines: the public operations, DWG and DXF filing, drawing and the curve queries.
#include "OdDbLine.h"

#include <cmath>

#include "DbEntityBaseHelpers.h"
#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "DbDwgFilerUtils.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePoint2d.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLineImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbLine, OdDbCurve, 19)

namespace
{
const wchar_t kLineMarker[] = L"AcDbLine";
const OdGeVector3d kZAxis(0.0, 0.0, 1.0);

// The unit direction and the length of the segment; a length of 0 means the
// line is degenerate.
double lineDirection(const OdDbLineImpl* pImpl, OdGeVector3d& direction)
{
  direction = pImpl->m_endPoint - pImpl->m_startPoint;
  return direction.normalizeGetLength(1e-300);
}
}  // namespace

OdRxObjectPtr OdDbLine::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLine, OdDbLineImpl>, kOdRxObjAttach);
}

OdDbLine::OdDbLine() : OdDbCurve(new OdDbLineImpl) {}
OdDbLine::OdDbLine(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDbLine::~OdDbLine() = default;

OdGePoint3d OdDbLine::startPoint() const
{
  assertReadEnabled();
  return OdDbLineImpl::getImpl(this)->m_startPoint;
}

void OdDbLine::setStartPoint(const OdGePoint3d& point)
{
  assertWriteEnabled();
  OdDbLineImpl::getImpl(this)->m_startPoint = point;
}

OdGePoint3d OdDbLine::endPoint() const
{
  assertReadEnabled();
  return OdDbLineImpl::getImpl(this)->m_endPoint;
}

void OdDbLine::setEndPoint(const OdGePoint3d& point)
{
  assertWriteEnabled();
  OdDbLineImpl::getImpl(this)->m_endPoint = point;
}

double OdDbLine::thickness() const
{
  assertReadEnabled();
  return OdDbLineImpl::getImpl(this)->thickness();
}

void OdDbLine::setThickness(double thickness)
{
  assertWriteEnabled();
  OdDbLineImpl::getImpl(this)->setThickness(thickness);
}

OdGeVector3d OdDbLine::normal() const
{
  assertReadEnabled();
  return OdDbLineImpl::getImpl(this)->m_normal;
}

void OdDbLine::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbLineImpl::getImpl(this)->setNormal(normal);
}

bool OdDbLine::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  const OdGePoint3d points[2] = {pImpl->m_startPoint, pImpl->m_endPoint};
  pWd->geometry().polyline(2, points, &pImpl->m_normal, -1);
  return true;
}

// DWG ---------------------------------------------------------------------------

OdResult OdDbLine::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  oddbReadDwgPointPair(pFiler, pImpl->m_startPoint, pImpl->m_endPoint);
  pImpl->setThickness(oddbFiniteOrZero(odDwgReadThickness(pFiler)));
  pImpl->setNormalChecked(odDwgReadExtrusion(pFiler), oddbCurveAuditInfo(pFiler), objectId());
  return eOk;
}

void OdDbLine::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  oddbWriteDwgPointPair(pFiler, pImpl->m_startPoint, pImpl->m_endPoint);
  odDwgWriteThickness(pFiler, pImpl->thickness());
  odDwgWriteExtrusion(pFiler, pImpl->m_normal);
}

// DXF ---------------------------------------------------------------------------

OdResult OdDbLine::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  static const OdString kMarker(kLineMarker);
  if (!pFiler->atSubclassMarker(kMarker)) return eOk;
  OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  OdGePoint3d start, end;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10: pFiler->readPoint3d(start); break;
      case 11: pFiler->readPoint3d(end); break;
      case 39: pImpl->setThickness(oddbFiniteOrZero(pFiler->readDouble())); break;
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        pImpl->setNormalChecked(normal, oddbCurveAuditInfo(pFiler), objectId());
        break;
      }
      default: pImpl->readDxfGroup(pFiler, code); break;
    }
  }
  pImpl->m_startPoint = start;
  pImpl->m_endPoint = end;
  return eOk;
}

void OdDbLine::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFields(pFiler);
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  pFiler->writeString(100, OdString(kLineMarker));
  pFiler->writeDoubleIfNotDefault(39, pImpl->thickness(), 0.0);
  pFiler->writePoint3d(10, pImpl->m_startPoint);
  pFiler->writePoint3d(11, pImpl->m_endPoint);
  if (pFiler->filerType() == OdDbFiler::kBagFiler)
    pFiler->writeVector3d(210, pImpl->m_normal, 16);
  else
    pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, kZAxis, 16);
}

OdResult OdDbLine::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  OdGePoint3d start = pImpl->m_startPoint, end = pImpl->m_endPoint;
  OdGeVector3d normal(0.0, 0.0, 0.0);
  double elevation = 0.0;
  bool hasZ = false;
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
        if (bag)
        {
          pFiler->readPoint3d(start);
          hasZ = true;
        }
        else
          start.x = pFiler->readDouble();
        break;
      case 20: start.y = pFiler->readDouble(); break;
      case 30:
        start.z = pFiler->readDouble();
        hasZ = true;
        break;
      case 11:
        if (bag)
        {
          pFiler->readPoint3d(end);
          hasZ = true;
        }
        else
          end.x = pFiler->readDouble();
        break;
      case 21: end.y = pFiler->readDouble(); break;
      case 31:
        end.z = pFiler->readDouble();
        hasZ = true;
        break;
      case 38: elevation = oddbFiniteOrZero(pFiler->readDouble()); break;
      case 39: pImpl->setThickness(oddbFiniteOrZero(pFiler->readDouble())); break;
      default:
        if (!oddbReadDxfNormalGroup(pFiler, code, bag, normal)) pImpl->readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  if (!(normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0))
    pImpl->setNormalChecked(normal, oddbCurveAuditInfo(pFiler), objectId());
  if ((elevation > 1e-10 || elevation < -1e-10) && !hasZ)
  {
    start.z = elevation;
    end.z = elevation;
  }
  pImpl->m_startPoint = start;
  pImpl->m_endPoint = end;
  return eOk;
}

void OdDbLine::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFieldsR12(pFiler);
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  pFiler->writeDoubleIfNotDefault(39, pImpl->thickness(), 0.0);
  if (pFiler->dwgVersion() > 11)
  {
    pFiler->writePoint3d(10, pImpl->m_startPoint);
    pFiler->writePoint3d(11, pImpl->m_endPoint);
    pFiler->writeVector3dIfNotDefault(210, pImpl->m_normal, kZAxis, 16);
  }
  else
  {
    pFiler->writePoint2d(10, OdGePoint2d(pImpl->m_startPoint.x, pImpl->m_startPoint.y));
    pFiler->writePoint2d(11, OdGePoint2d(pImpl->m_endPoint.x, pImpl->m_endPoint.y));
  }
}

// Curve queries -------------------------------------------------------------------

bool OdDbLine::isClosed() const
{
  return false;
}

bool OdDbLine::isPeriodic() const
{
  return false;
}

OdResult OdDbLine::startParam(double& startParam) const
{
  assertReadEnabled();
  startParam = 0.0;
  return eOk;
}

OdResult OdDbLine::endParam(double& endParam) const
{
  assertReadEnabled();
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  endParam = pImpl->m_startPoint.distanceTo(pImpl->m_endPoint);
  return eOk;
}

OdResult OdDbLine::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  startPoint = OdDbLineImpl::getImpl(this)->m_startPoint;
  return eOk;
}

OdResult OdDbLine::endPoint(OdGePoint3d& endPoint) const
{
  assertReadEnabled();
  endPoint = OdDbLineImpl::getImpl(this)->m_endPoint;
  return eOk;
}

OdResult OdDbLine::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  OdGeVector3d direction;
  const double length = lineDirection(pImpl, direction);
  if (length == 0.0) return eDegenerateGeometry;
  pointOnCurve = pImpl->m_startPoint + direction * param;
  return param >= 0.0 && param <= length ? eOk : eInvalidInput;
}

OdResult OdDbLine::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  OdGeVector3d direction;
  const double length = lineDirection(pImpl, direction);
  if (length == 0.0) return eDegenerateGeometry;
  const double t = direction.dotProduct(pointOnCurve - pImpl->m_startPoint);
  param = t;
  // Written so that a NaN parameter fails too.
  if (!(t >= -1e-10 && t <= length + 1e-10)) return eInvalidInput;
  if (!(pImpl->m_startPoint + direction * t).isEqualTo(pointOnCurve)) return eInvalidInput;
  param = t < 0.0 ? 0.0 : (t > length ? length : t);
  return eOk;
}

OdResult OdDbLine::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  dist = param;
  return eOk;
}

OdResult OdDbLine::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(dist)) return eInvalidInput;
  param = dist;
  return eOk;
}

OdResult OdDbLine::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  firstDeriv = pImpl->m_endPoint - pImpl->m_startPoint;
  return eOk;
}

OdResult OdDbLine::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  secondDeriv = OdGeVector3d(0.0, 0.0, 0.0);
  return eOk;
}

OdResult OdDbLine::area(double& area) const
{
  assertReadEnabled();
  area = 0.0;
  return eOk;
}

OdResult OdDbLine::reverseCurve()
{
  assertWriteEnabled();
  OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  std::swap(pImpl->m_startPoint, pImpl->m_endPoint);
  return eOk;
}

OdResult OdDbLine::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  const OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  OdGeVector3d direction;
  const double length = lineDirection(pImpl, direction);
  if (!(length > 1e-10)) return eInvalidInput;
  OdGeLineSeg3d* pSeg = new OdGeLineSeg3d;
  pSeg->set(pImpl->m_startPoint, direction);
  pSeg->setInterval(OdGeInterval(0.0, length, 1e-12));
  pGeCurve = pSeg;
  return eOk;
}

OdResult OdDbLine::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal, const OdGeTol&)
{
  assertWriteEnabled();
  if (geCurve.type() != OdGe::kLineSeg3d) return eWrongObjectType;
  const OdGeLineSeg3d& seg = static_cast<const OdGeLineSeg3d&>(geCurve);
  OdDbLineImpl* pImpl = OdDbLineImpl::getImpl(this);
  if (pNormal)
    pImpl->setNormal(*pNormal);
  else
    pImpl->setNormal(seg.direction().perpVector());
  pImpl->m_startPoint = seg.startPoint();
  pImpl->m_endPoint = seg.endPoint();
  return eOk;
}
