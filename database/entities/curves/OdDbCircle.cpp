// Circles: the public operations, DWG and DXF filing, drawing and the curve queries.
#include "OdDbCircle.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbCircleImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbCircle, OdDbCurve, 18)

namespace
{
const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;
}  // namespace

OdRxObjectPtr OdDbCircle::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbCircle, OdDbCircleImpl>, kOdRxObjAttach);
}

OdDbCircle::OdDbCircle() : OdDbCurve(new OdDbCircleImpl) {}
OdDbCircle::OdDbCircle(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDbCircle::~OdDbCircle() = default;

OdGePoint3d OdDbCircle::center() const
{
  assertReadEnabled();
  return OdDbCircleImpl::getImpl(this)->m_center;
}

void OdDbCircle::setCenter(const OdGePoint3d& center)
{
  assertWriteEnabled();
  OdDbCircleImpl::getImpl(this)->m_center = center;
}

double OdDbCircle::radius() const
{
  assertReadEnabled();
  return OdDbCircleImpl::getImpl(this)->m_radius;
}

void OdDbCircle::setRadius(double radius)
{
  assertWriteEnabled();
  OdDbCircleImpl::getImpl(this)->m_radius = radius;
}

double OdDbCircle::thickness() const
{
  assertReadEnabled();
  return OdDbCircleImpl::getImpl(this)->thickness();
}

void OdDbCircle::setThickness(double thickness)
{
  assertWriteEnabled();
  OdDbCircleImpl::getImpl(this)->setThickness(thickness);
}

OdGeVector3d OdDbCircle::normal() const
{
  assertReadEnabled();
  return OdDbCircleImpl::getImpl(this)->m_normal;
}

void OdDbCircle::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbCircleImpl::getImpl(this)->setNormal(normal);
}

bool OdDbCircle::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbCircleImpl* pImpl = OdDbCircleImpl::getImpl(this);
  pWd->geometry().circle(pImpl->m_center, pImpl->m_radius, pImpl->m_normal);
  return true;
}

OdResult OdDbCircle::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbCircleImpl* pImpl = OdDbCircleImpl::getImpl(this);
  pImpl->readDwgCircle(pFiler, this);
  pImpl->centerToWcs();
  return eOk;
}

void OdDbCircle::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  OdDbCircleImpl::getImpl(this)->writeDwgCircle(pFiler);
}

OdResult OdDbCircle::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  return OdDbCircleImpl::getImpl(this)->readDxfCircle(pFiler, this);
}

void OdDbCircle::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFields(pFiler);
  OdDbCircleImpl::getImpl(this)->writeDxfCircle(pFiler);
}

OdResult OdDbCircle::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  return OdDbCircleImpl::getImpl(this)->readDxfR12(pFiler, this, nullptr, nullptr);
}

void OdDbCircle::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFieldsR12(pFiler);
  const OdDbCircleImpl* pImpl = OdDbCircleImpl::getImpl(this);
  pImpl->writeDxfR12(pFiler);
  pImpl->writeDxfR12Normal(pFiler);
}

bool OdDbCircle::isClosed() const
{
  return true;
}

bool OdDbCircle::isPeriodic() const
{
  return true;
}

OdResult OdDbCircle::startParam(double& startParam) const
{
  assertReadEnabled();
  startParam = 0.0;
  return eOk;
}

OdResult OdDbCircle::endParam(double& endParam) const
{
  assertReadEnabled();
  endParam = kTwoPi;
  return eOk;
}

OdResult OdDbCircle::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  startPoint = OdDbCircleImpl::getImpl(this)->pointAtAngle(0.0);
  return eOk;
}

OdResult OdDbCircle::endPoint(OdGePoint3d& endPoint) const
{
  assertReadEnabled();
  endPoint = OdDbCircleImpl::getImpl(this)->pointAtAngle(0.0);
  return eOk;
}

OdResult OdDbCircle::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  pointOnCurve = OdDbCircleImpl::getImpl(this)->pointAtAngle(param);
  return eOk;
}

OdResult OdDbCircle::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  const OdDbCircleImpl* pImpl = OdDbCircleImpl::getImpl(this);
  const OdGePoint3d p = OdGeMatrix3d::worldToPlane(pImpl->m_normal) * pointOnCurve;
  const OdGePoint3d c = OdGeMatrix3d::worldToPlane(pImpl->m_normal) * pImpl->m_center;
  if (!(std::fabs(p.z - c.z) <= 1e-10)) return eInvalidInput;
  const double dx = p.x - c.x, dy = p.y - c.y;
  if (std::fabs(dx) <= 1e-10 && std::fabs(dy) <= 1e-10) return eInvalidInput;
  double t = std::atan2(dy, dx);
  if (t < 0.0) t += kTwoPi;
  param = t;
  return eOk;
}

OdResult OdDbCircle::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  dist = OdDbCircleImpl::getImpl(this)->m_radius * param;
  return eOk;
}

OdResult OdDbCircle::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  const double t = dist / OdDbCircleImpl::getImpl(this)->m_radius;
  // A zero radius gives no usable parameter.
  if (!oddbIsUsableAngleParam(t)) return eInvalidInput;
  param = t;
  return eOk;
}

OdResult OdDbCircle::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  firstDeriv = OdDbCircleImpl::getImpl(this)->planeVector(param + kPi / 2.0);
  return eOk;
}

OdResult OdDbCircle::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  secondDeriv = OdDbCircleImpl::getImpl(this)->planeVector(param + kPi);
  return eOk;
}

OdResult OdDbCircle::area(double& area) const
{
  assertReadEnabled();
  const double r = OdDbCircleImpl::getImpl(this)->m_radius;
  area = kPi * r * r;
  return eOk;
}

OdResult OdDbCircle::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  const OdDbCircleImpl* pImpl = OdDbCircleImpl::getImpl(this);
  OdGeCircArc3d* pArc = new OdGeCircArc3d;
  pArc->set(pImpl->m_center, pImpl->m_normal, pImpl->ecsXAxis(), pImpl->m_radius, 0.0, kTwoPi);
  pGeCurve = pArc;
  return eOk;
}

OdResult OdDbCircle::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d*, const OdGeTol&)
{
  assertWriteEnabled();
  if (geCurve.type() != OdGe::kCircArc3d || !geCurve.isClosed()) return eWrongObjectType;
  const OdGeCircArc3d& arc = static_cast<const OdGeCircArc3d&>(geCurve);
  OdDbCircleImpl* pImpl = OdDbCircleImpl::getImpl(this);
  pImpl->setNormal(arc.normal());
  pImpl->m_center = arc.center();
  pImpl->m_radius = arc.radius();
  return eOk;
}
