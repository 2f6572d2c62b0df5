// Arcs: the public operations, DWG and DXF filing, drawing and the curve queries.
#include "OdDbArc.h"

#include <algorithm>
#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbArcImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbArc, OdDbCurve, 17)

namespace
{
const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;
}  // namespace

OdRxObjectPtr OdDbArc::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbArc, OdDbArcImpl>, kOdRxObjAttach);
}

OdDbArc::OdDbArc() : OdDbCurve(new OdDbArcImpl) {}
OdDbArc::OdDbArc(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDbArc::~OdDbArc() = default;

OdGePoint3d OdDbArc::center() const
{
  assertReadEnabled();
  return OdDbArcImpl::getImpl(this)->m_center;
}

void OdDbArc::setCenter(const OdGePoint3d& center)
{
  assertWriteEnabled();
  OdDbArcImpl::getImpl(this)->m_center = center;
}

double OdDbArc::radius() const
{
  assertReadEnabled();
  return OdDbArcImpl::getImpl(this)->m_radius;
}

void OdDbArc::setRadius(double radius)
{
  assertWriteEnabled();
  OdDbArcImpl::getImpl(this)->m_radius = radius;
}

double OdDbArc::startAngle() const
{
  assertReadEnabled();
  return OdDbArcImpl::getImpl(this)->m_startAngle;
}

void OdDbArc::setStartAngle(double angle)
{
  assertWriteEnabled();
  OdDbArcImpl::getImpl(this)->m_startAngle = OdDbArcImpl::normalizedAngle(angle);
}

double OdDbArc::endAngle() const
{
  assertReadEnabled();
  return OdDbArcImpl::getImpl(this)->m_endAngle;
}

void OdDbArc::setEndAngle(double angle)
{
  assertWriteEnabled();
  OdDbArcImpl::getImpl(this)->m_endAngle = OdDbArcImpl::normalizedAngle(angle);
}

double OdDbArc::thickness() const
{
  assertReadEnabled();
  return OdDbArcImpl::getImpl(this)->thickness();
}

void OdDbArc::setThickness(double thickness)
{
  assertWriteEnabled();
  OdDbArcImpl::getImpl(this)->setThickness(thickness);
}

OdGeVector3d OdDbArc::normal() const
{
  assertReadEnabled();
  return OdDbArcImpl::getImpl(this)->m_normal;
}

void OdDbArc::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbArcImpl::getImpl(this)->setNormal(normal);
}

bool OdDbArc::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  double sweep = pImpl->m_endAngle - pImpl->m_startAngle;
  // Angles set through the implementation may be anything; an arc whose
  // sweep is not a number has no shape to draw.
  if (!std::isfinite(sweep)) return true;
  if (sweep < 0.0) sweep += kTwoPi;
  if (std::fabs(sweep) > kTwoPi) sweep = kTwoPi;
  OdGeVector3d start(std::cos(pImpl->m_startAngle), std::sin(pImpl->m_startAngle), 0.0);
  start.transformBy(OdGeMatrix3d::planeToWorld(pImpl->m_normal));
  pWd->geometry().circularArc(pImpl->m_center, pImpl->m_radius, pImpl->m_normal, start, sweep,
                              kOdGiArcSimple);
  return true;
}

OdResult OdDbArc::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  pImpl->readDwgCircle(pFiler, this);
  pImpl->m_startAngle = oddbFiniteOrZero(pFiler->readDouble());
  pImpl->m_endAngle = oddbFiniteOrZero(pFiler->readDouble());
  pImpl->centerToWcs();
  return eOk;
}

void OdDbArc::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  pImpl->writeDwgCircle(pFiler);
  pFiler->writeDouble(pImpl->m_startAngle);
  pFiler->writeDouble(pImpl->m_endAngle);
}

OdResult OdDbArc::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  return OdDbArcImpl::getImpl(this)->readDxfCircle(pFiler, this);
}

void OdDbArc::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFields(pFiler);
  OdDbArcImpl::getImpl(this)->writeDxfCircle(pFiler);
}

OdResult OdDbArc::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  return pImpl->readDxfR12(pFiler, this, &pImpl->m_startAngle, &pImpl->m_endAngle);
}

void OdDbArc::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFieldsR12(pFiler);
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  pImpl->writeDxfR12(pFiler);
  pFiler->writeAngle(50, pImpl->m_startAngle);
  pFiler->writeAngle(51, pImpl->m_endAngle);
  pImpl->writeDxfR12Normal(pFiler);
}

bool OdDbArc::isClosed() const
{
  return false;
}

bool OdDbArc::isPeriodic() const
{
  return false;
}

OdResult OdDbArc::startParam(double& startParam) const
{
  assertReadEnabled();
  startParam = OdDbArcImpl::getImpl(this)->m_startAngle;
  return eOk;
}

OdResult OdDbArc::endParam(double& endParam) const
{
  assertReadEnabled();
  endParam = OdDbArcImpl::getImpl(this)->endParam();
  return eOk;
}

OdResult OdDbArc::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  startPoint = pImpl->pointAtAngle(pImpl->m_startAngle);
  return eOk;
}

OdResult OdDbArc::endPoint(OdGePoint3d& endPoint) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  endPoint = pImpl->pointAtAngle(pImpl->m_endAngle);
  return eOk;
}

OdResult OdDbArc::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  if (param < pImpl->m_startAngle) param += kTwoPi;
  if (!pImpl->inRange(param)) return eInvalidInput;
  pointOnCurve = pImpl->pointAtAngle(param);
  return eOk;
}

OdResult OdDbArc::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  const OdGeVector3d v = pointOnCurve - pImpl->m_center;
  if (v.isZeroLength()) return eInvalidInput;
  const OdGeVector3d x = pImpl->m_normal.perpVector();
  const OdGeVector3d y = pImpl->m_normal.crossProduct(x);
  double p = std::atan2(v.dotProduct(y), v.dotProduct(x));
  const double start = pImpl->m_startAngle, end = pImpl->endParam();
  if (!std::isfinite(p) || !std::isfinite(start) || !std::isfinite(end)) return eInvalidInput;
  if (p < start - 1e-10)
  {
    p = std::fmod(p - start, kTwoPi) + start;
    if (p < start - 1e-10) p += kTwoPi;
  }
  if (p > end + 1e-10)
  {
    p = std::fmod(p - end, kTwoPi) + end;
    if (p > end + 1e-10) p -= kTwoPi;
  }
  param = p;
  if (!pImpl->inRange(p)) return eInvalidInput;
  p = std::min(std::max(p, start), end);
  param = p;
  const double tol = std::max(OdGeContext::defaultTol.equalPoint(), 1.5e-8);
  const double vectorTol = std::max(OdGeContext::defaultTol.equalVector(), 1.5e-8);
  return pImpl->pointAtAngle(p).isEqualTo(pointOnCurve, OdGeTol(vectorTol, tol)) ? eOk : eInvalidInput;
}

OdResult OdDbArc::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  if (!oddbIsUsableAngleParam(param) || !pImpl->inRange(param)) return eInvalidInput;
  dist = pImpl->m_radius * (param - pImpl->m_startAngle);
  return eOk;
}

OdResult OdDbArc::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  if (!(dist >= -1e-10)) return eInvalidInput;
  const double p = dist / pImpl->m_radius + pImpl->m_startAngle;
  if (!oddbIsUsableAngleParam(p)) return eInvalidInput;
  param = p;
  return p > pImpl->endParam() + 1e-10 ? eInvalidInput : eOk;
}

OdResult OdDbArc::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  if (!oddbIsUsableAngleParam(param) || !pImpl->inRange(param)) return eInvalidInput;
  firstDeriv = pImpl->planeVector(param + kPi / 2.0);
  return eOk;
}

OdResult OdDbArc::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  if (!oddbIsUsableAngleParam(param) || !pImpl->inRange(param)) return eInvalidInput;
  secondDeriv = pImpl->planeVector(param + kPi);
  return eOk;
}

OdResult OdDbArc::area(double& area) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  if (std::fabs(pImpl->m_radius) <= 1e-10)
  {
    area = 0.0;
    return eOk;
  }
  if (!std::isfinite(pImpl->m_radius) || !std::isfinite(pImpl->endParam())) return eInvalidInput;
  const OdGeCircArc2d arc(OdGePoint2d(0.0, 0.0), pImpl->m_radius, pImpl->m_startAngle, pImpl->m_endAngle);
  OdGeInterval range(1e-12);
  arc.getInterval(range);
  double value = 0.0;
  if (!arc.area(range.lowerBound(), range.upperBound(), value)) return eNotApplicable;
  area = value;
  return eOk;
}

OdResult OdDbArc::reverseCurve()
{
  assertWriteEnabled();
  OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  pImpl->m_normal = -pImpl->m_normal;
  const double start = pImpl->m_startAngle, end = pImpl->m_endAngle;
  pImpl->m_startAngle = OdDbArcImpl::normalizedAngle(kPi - end);
  pImpl->m_endAngle = OdDbArcImpl::normalizedAngle(kPi - start);
  return eOk;
}

OdResult OdDbArc::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  const OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  OdGeCircArc3d* pArc = new OdGeCircArc3d;
  pArc->set(pImpl->m_center, pImpl->m_normal, pImpl->ecsXAxis(), pImpl->m_radius, pImpl->m_startAngle,
            pImpl->endParam());
  pGeCurve = pArc;
  return eOk;
}

OdResult OdDbArc::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal, const OdGeTol&)
{
  assertWriteEnabled();
  if (geCurve.type() != OdGe::kCircArc3d || geCurve.isClosed()) return eWrongObjectType;
  const OdGeCircArc3d& arc = static_cast<const OdGeCircArc3d&>(geCurve);
  OdGeVector3d n = arc.normal();
  const bool flip = pNormal && !pNormal->isCodirectionalTo(n);
  OdGePoint3d origin;
  OdGeVector3d x, y, z;
  OdGeMatrix3d::planeToWorld(n).getCoordSystem(origin, x, y, z);
  const double delta = x.angleTo(arc.refVec(), n);
  double s = arc.startAng() + delta, e = arc.endAng() + delta;
  if (flip)
  {
    n = *pNormal;
    const double oldStart = s;
    s = kPi - e;
    e = kPi - oldStart;
  }
  OdDbArcImpl* pImpl = OdDbArcImpl::getImpl(this);
  pImpl->setNormal(n);
  pImpl->m_center = arc.center();
  pImpl->m_radius = arc.radius();
  pImpl->m_startAngle = OdDbArcImpl::normalizedAngle(s);
  pImpl->m_endAngle = OdDbArcImpl::normalizedAngle(e);
  return eOk;
}
