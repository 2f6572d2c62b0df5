// Construction lines: the public operations, DWG and DXF filing, drawing and the curve queries.
#include "OdDbXline.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "DbRayLikeMembers.h"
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

CX_RAY_LIKE_MEMBERS(OdDbXline)

bool OdDbXline::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(this);
  pWd->geometry().xline(pImpl->m_basePoint, pImpl->m_basePoint + pImpl->m_unitDir);
  return true;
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
