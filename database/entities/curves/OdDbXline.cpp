// Construction lines: the public operations, DWG and DXF filing, drawing and the curve queries.
#include "OdDbXline.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "Ge/OdGeLine3d.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbXlineImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbXline, OdDbCurve, 41)

namespace
{
const wchar_t kMarker[] = L"AcDbXline";
}  // namespace

OdRxObjectPtr OdDbXline::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbXline, OdDbXlineImpl>, kOdRxObjAttach);
}

OdDbXline::OdDbXline() : OdDbCurve(new OdDbXlineImpl) {}
OdDbXline::OdDbXline(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDbXline::~OdDbXline() = default;

OdGePoint3d OdDbXline::basePoint() const
{
  assertReadEnabled();
  return OdDbRayImpl::getImpl(this)->m_basePoint;
}

void OdDbXline::setBasePoint(const OdGePoint3d& basePoint)
{
  assertWriteEnabled();
  OdDbRayImpl::getImpl(this)->m_basePoint = basePoint;
}

OdGeVector3d OdDbXline::unitDir() const
{
  assertReadEnabled();
  return OdDbRayImpl::getImpl(this)->m_unitDir;
}

void OdDbXline::setUnitDir(const OdGeVector3d& unitDir)
{
  const OdGeVector3d direction = unitDir.normal();
  assertWriteEnabled();
  OdDbRayImpl::getImpl(this)->m_unitDir = direction;
}

bool OdDbXline::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  pWd->geometry().xline(pImpl->m_basePoint, pImpl->m_basePoint + pImpl->m_unitDir);
  return true;
}

OdResult OdDbXline::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  if (OdDbRayImpl::getImpl(this)->readDwg(pFiler) != eOk) return oddbRefuseCurveRecord(this);
  return eOk;
}

void OdDbXline::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  OdDbRayImpl::getImpl(this)->writeDwg(pFiler);
}

OdResult OdDbXline::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kMarker))) return eOk;
  if (OdDbRayImpl::getImpl(this)->readDxf(pFiler) != eOk) return oddbRefuseCurveRecord(this);
  return eOk;
}

void OdDbXline::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  if (pFiler->dwgVersion() <= 16) return;
  OdDbCurve::writeDxfFields(pFiler);
  OdDbRayImpl::getImpl(this)->writeDxf(pFiler, kMarker);
}

bool OdDbXline::isClosed() const
{
  return false;
}

bool OdDbXline::isPeriodic() const
{
  return false;
}

OdResult OdDbXline::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  dist = std::fabs(param);
  return eOk;
}

OdResult OdDbXline::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(dist)) return eInvalidInput;
  param = dist;
  return eOk;
}

OdResult OdDbXline::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  firstDeriv = OdDbRayImpl::getImpl(this)->m_unitDir;
  return eOk;
}

OdResult OdDbXline::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  secondDeriv = OdGeVector3d(0.0, 0.0, 0.0);
  return eOk;
}

OdResult OdDbXline::area(double& area) const
{
  assertReadEnabled();
  area = 0.0;
  return eOk;
}

OdResult OdDbXline::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  // The geometry library refuses a zero direction; so does this query.
  if (pImpl->m_unitDir.isZeroLength()) return eInvalidInput;
  OdGeLine3d* pCurve = new OdGeLine3d;
  pCurve->set(pImpl->m_basePoint, pImpl->m_unitDir);
  pGeCurve = pCurve;
  return eOk;
}

OdResult OdDbXline::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d*, const OdGeTol&)
{
  assertWriteEnabled();
  if (geCurve.type() != OdGe::kLine3d) return eWrongObjectType;
  const OdGeLine3d& line = static_cast<const OdGeLine3d&>(geCurve);
  OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  pImpl->m_basePoint = line.pointOnLine();
  pImpl->m_unitDir = line.direction();
  return eOk;
}

OdResult OdDbXline::startParam(double&) const
{
  return eNotApplicable;
}

OdResult OdDbXline::endParam(double&) const
{
  return eNotApplicable;
}

OdResult OdDbXline::startPoint(OdGePoint3d&) const
{
  return eNotApplicable;
}

OdResult OdDbXline::endPoint(OdGePoint3d&) const
{
  return eNotApplicable;
}

OdResult OdDbXline::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  pointOnCurve = pImpl->m_basePoint + pImpl->m_unitDir * param;
  return eOk;
}

OdResult OdDbXline::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  return OdDbRayImpl::getImpl(this)->paramOnLine(pointOnCurve, param, true);
}
