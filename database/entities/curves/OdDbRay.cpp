// Rays: the public operations, DWG and DXF filing, drawing and the curve queries.
#include "OdDbRay.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "Ge/OdGeRay3d.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbRayImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbRay, OdDbCurve, 40)

namespace
{
const wchar_t kMarker[] = L"AcDbRay";
}  // namespace

OdRxObjectPtr OdDbRay::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbRay, OdDbRayImpl>, kOdRxObjAttach);
}

OdDbRay::OdDbRay() : OdDbCurve(new OdDbRayImpl) {}
OdDbRay::OdDbRay(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDbRay::~OdDbRay() = default;

OdGePoint3d OdDbRay::basePoint() const
{
  assertReadEnabled();
  return OdDbRayImpl::getImpl(this)->m_basePoint;
}

void OdDbRay::setBasePoint(const OdGePoint3d& basePoint)
{
  assertWriteEnabled();
  OdDbRayImpl::getImpl(this)->m_basePoint = basePoint;
}

OdGeVector3d OdDbRay::unitDir() const
{
  assertReadEnabled();
  return OdDbRayImpl::getImpl(this)->m_unitDir;
}

void OdDbRay::setUnitDir(const OdGeVector3d& unitDir)
{
  const OdGeVector3d direction = unitDir.normal();
  assertWriteEnabled();
  OdDbRayImpl::getImpl(this)->m_unitDir = direction;
}

bool OdDbRay::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  pWd->geometry().ray(pImpl->m_basePoint, pImpl->m_basePoint + pImpl->m_unitDir);
  return true;
}

OdResult OdDbRay::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  if (OdDbRayImpl::getImpl(this)->readDwg(pFiler) != eOk) return oddbRefuseCurveRecord(this);
  return eOk;
}

void OdDbRay::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  OdDbRayImpl::getImpl(this)->writeDwg(pFiler);
}

OdResult OdDbRay::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kMarker))) return eOk;
  if (OdDbRayImpl::getImpl(this)->readDxf(pFiler) != eOk) return oddbRefuseCurveRecord(this);
  return eOk;
}

void OdDbRay::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  if (pFiler->dwgVersion() <= 16) return;
  OdDbCurve::writeDxfFields(pFiler);
  OdDbRayImpl::getImpl(this)->writeDxf(pFiler, kMarker);
}

bool OdDbRay::isClosed() const
{
  return false;
}

bool OdDbRay::isPeriodic() const
{
  return false;
}

OdResult OdDbRay::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  dist = std::fabs(param);
  return eOk;
}

OdResult OdDbRay::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(dist)) return eInvalidInput;
  param = dist;
  return eOk;
}

OdResult OdDbRay::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  firstDeriv = OdDbRayImpl::getImpl(this)->m_unitDir;
  return eOk;
}

OdResult OdDbRay::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  secondDeriv = OdGeVector3d(0.0, 0.0, 0.0);
  return eOk;
}

OdResult OdDbRay::area(double& area) const
{
  assertReadEnabled();
  area = 0.0;
  return eOk;
}

OdResult OdDbRay::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  // The geometry library refuses a zero direction; so does this query.
  if (pImpl->m_unitDir.isZeroLength()) return eInvalidInput;
  OdGeRay3d* pCurve = new OdGeRay3d;
  pCurve->set(pImpl->m_basePoint, pImpl->m_unitDir);
  pGeCurve = pCurve;
  return eOk;
}

OdResult OdDbRay::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d*, const OdGeTol&)
{
  assertWriteEnabled();
  if (geCurve.type() != OdGe::kRay3d) return eWrongObjectType;
  const OdGeRay3d& line = static_cast<const OdGeRay3d&>(geCurve);
  OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  pImpl->m_basePoint = line.pointOnLine();
  pImpl->m_unitDir = line.direction();
  return eOk;
}

OdResult OdDbRay::startParam(double& startParam) const
{
  assertReadEnabled();
  startParam = 0.0;
  return eOk;
}

OdResult OdDbRay::endParam(double&) const
{
  return eNotApplicable;
}

OdResult OdDbRay::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  startPoint = OdDbRayImpl::getImpl(this)->m_basePoint;
  return eOk;
}

OdResult OdDbRay::endPoint(OdGePoint3d&) const
{
  return eNotApplicable;
}

OdResult OdDbRay::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param) || param < -1e-10) return eInvalidInput;
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  pointOnCurve = pImpl->m_basePoint + pImpl->m_unitDir * param;
  return eOk;
}

OdResult OdDbRay::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  return OdDbRayImpl::getImpl(this)->paramOnLine(pointOnCurve, param, false);
}
