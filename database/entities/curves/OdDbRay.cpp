// Rays: the public operations, DWG and DXF filing, drawing and the curve queries.
#include "OdDbRay.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "DbRayLikeMembers.h"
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

CX_RAY_LIKE_MEMBERS(OdDbRay)

bool OdDbRay::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  pWd->geometry().ray(pImpl->m_basePoint, pImpl->m_basePoint + pImpl->m_unitDir);
  return true;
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
