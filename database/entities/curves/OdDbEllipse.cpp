// Ellipses: the public operations, DWG and DXF filing, drawing and the curve queries.
#include "OdDbEllipse.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbCurveKindsSupport.h"
#include "DbDwgFilerUtils.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDb2dEntityImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEllipseImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbEllipse, OdDbCurve, 35)

namespace
{
const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;
const wchar_t kEllipseMarker[] = L"AcDbEllipse";

void checkParam(double param)
{
  if (!oddbIsUsableAngleParam(param)) throw OdError(eInvalidInput);
}
}  // namespace

OdRxObjectPtr OdDbEllipse::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbEllipse, OdDbEllipseImpl>, kOdRxObjAttach);
}

OdDbEllipse::OdDbEllipse() : OdDbCurve(new OdDbEllipseImpl) {}
OdDbEllipse::OdDbEllipse(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDbEllipse::~OdDbEllipse() = default;

OdGePoint3d OdDbEllipse::center() const
{
  assertReadEnabled();
  return OdDbEllipseImpl::getImpl(this)->m_arc.center();
}

void OdDbEllipse::setCenter(const OdGePoint3d& center)
{
  assertWriteEnabled();
  OdDbEllipseImpl::getImpl(this)->m_arc.setCenter(center);
}

OdGeVector3d OdDbEllipse::normal() const
{
  assertReadEnabled();
  return OdDbEllipseImpl::getImpl(this)->m_arc.normal();
}

OdGeVector3d OdDbEllipse::majorAxis() const
{
  assertReadEnabled();
  return OdDbEllipseImpl::getImpl(this)->majorAxisVector();
}

OdGeVector3d OdDbEllipse::minorAxis() const
{
  assertReadEnabled();
  return OdDbEllipseImpl::getImpl(this)->minorAxisVector();
}

double OdDbEllipse::radiusRatio() const
{
  assertReadEnabled();
  return OdDbEllipseImpl::getImpl(this)->radiusRatio();
}

void OdDbEllipse::setRadiusRatio(double ratio)
{
  if (!OdDbEllipseImpl::isValidRatio(ratio)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  arc.setMinorRadius(arc.majorRadius() * ratio);
}

double OdDbEllipse::startAngle() const
{
  assertReadEnabled();
  const OdDbEllipseImpl* pImpl = OdDbEllipseImpl::getImpl(this);
  double angle = OdDbEllipseImpl::paramToAngle(pImpl->m_arc.startAng(), pImpl->radiusRatio());
  if (!std::isfinite(angle)) return 0.0;
  while (angle < 0.0) angle += kTwoPi;
  return angle;
}

double OdDbEllipse::endAngle() const
{
  assertReadEnabled();
  const OdDbEllipseImpl* pImpl = OdDbEllipseImpl::getImpl(this);
  double angle = OdDbEllipseImpl::paramToAngle(pImpl->m_arc.endAng(), pImpl->radiusRatio());
  if (!std::isfinite(angle)) return 0.0;
  const double start = startAngle();
  while (angle < start) angle += kTwoPi;
  return angle;
}

void OdDbEllipse::setStartAngle(double angle)
{
  checkParam(angle);
  if (std::fabs(endAngle() - angle) < 1e-7) throw OdError(eInvalidInput);
  setStartParam(OdDbEllipseImpl::angleToParam(angle, radiusRatio()));
}

void OdDbEllipse::setEndAngle(double angle)
{
  checkParam(angle);
  if (std::fabs(angle - startAngle()) < 1e-7) throw OdError(eInvalidInput);
  setEndParam(OdDbEllipseImpl::angleToParam(angle, radiusRatio()));
}

void OdDbEllipse::setStartParam(double param)
{
  checkParam(param);
  assertWriteEnabled();
  OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  const double s = arc.startAng(), e = arc.endAng();
  if (std::fabs(param - e) <= 1e-7) return;
  double p = OdDbEllipseImpl::wrapParam(param, s, 1e-7);
  if (p >= e - 1e-7) p -= kTwoPi;
  arc.setAngles(p, e);
}

void OdDbEllipse::setEndParam(double param)
{
  checkParam(param);
  assertWriteEnabled();
  OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  const double s = arc.startAng();
  if (std::fabs(param - s) <= 1e-7) return;
  double p = OdDbEllipseImpl::wrapParam(param, s, 1e-7);
  if (s >= p - 1e-7) p += kTwoPi;
  arc.setAngles(s, p);
}

double OdDbEllipse::paramAtAngle(double angle) const
{
  return OdDbEllipseImpl::angleToParam(angle, radiusRatio());
}

double OdDbEllipse::angleAtParam(double param) const
{
  return OdDbEllipseImpl::paramToAngle(param, radiusRatio());
}

void OdDbEllipse::get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis,
                      double& radiusRatio, double& startAngle, double& endAngle) const
{
  assertReadEnabled();
  const OdDbEllipseImpl* pImpl = OdDbEllipseImpl::getImpl(this);
  center = pImpl->m_arc.center();
  unitNormal = pImpl->m_arc.normal();
  majorAxis = pImpl->majorAxisVector();
  radiusRatio = pImpl->radiusRatio();
  startAngle = this->startAngle();
  endAngle = this->endAngle();
}

void OdDbEllipse::set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis,
                      double radiusRatio, double startAngle, double endAngle)
{
  if (!OdDbEllipseImpl::isValidRatio(radiusRatio) || !(unitNormal.lengthSqrd() >= 1e-12) ||
      !(majorAxis.lengthSqrd() >= 1e-12) || !majorAxis.isPerpendicularTo(unitNormal, OdGeTol(1e-6)) ||
      !std::isfinite(majorAxis.lengthSqrd()) || !std::isfinite(unitNormal.lengthSqrd()))
    throw OdError(eInvalidInput);
  checkParam(startAngle);
  checkParam(endAngle);
  assertWriteEnabled();
  double startParam = 0.0, endParam = kTwoPi;
  if (std::fabs(endAngle - startAngle) >= 1e-7)
  {
    startParam = OdDbEllipseImpl::angleToParam(startAngle, radiusRatio);
    endParam = OdDbEllipseImpl::angleToParam(endAngle, radiusRatio);
  }
  const double majorRadius = majorAxis.length();
  const OdGeVector3d minor = unitNormal.crossProduct(majorAxis).normal();
  OdDbEllipseImpl::getImpl(this)->m_arc.set(center, majorAxis / majorRadius, minor, majorRadius,
                                              majorRadius * radiusRatio, startParam, endParam);
}

bool OdDbEllipse::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  // Nothing to draw of an arc whose sweep is not a number.
  if (!std::isfinite(arc.endAng() - arc.startAng()) || !std::isfinite(arc.majorRadius()) ||
      !std::isfinite(arc.minorRadius()))
    return true;
  pWd->geometry().ellipArc(arc, nullptr, kOdGiArcSimple);
  return true;
}

// Filing --------------------------------------------------------------------------

OdResult OdDbEllipse::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  const OdGePoint3d center = pFiler->readPoint3d();
  const OdGeVector3d majorAxis = pFiler->readVector3d();
  const OdGeVector3d normal = odDwgReadNormal(pFiler);
  const double ratio = pFiler->readDouble();
  const double startParam = pFiler->readDouble();
  const double endParam = pFiler->readDouble();
  if (!pFiler->auditInfo() && !OdDbEllipseImpl::isValidRatio(std::fabs(ratio)))
    return oddbRefuseCurveRecord(this);
  try
  {
    OdDbEllipseImpl::getImpl(this)->setFromFile(center, majorAxis, normal, ratio, startParam, endParam,
                                                pFiler, this);
  }
  catch (const OdError&)
  {
    // A degenerate or non-finite record is refused like a bad ratio.
    return oddbRefuseCurveRecord(this);
  }
  return eOk;
}

void OdDbEllipse::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  const OdDbEllipseImpl* pImpl = OdDbEllipseImpl::getImpl(this);
  pFiler->writePoint3d(pImpl->m_arc.center());
  pFiler->writeVector3d(pImpl->majorAxisVector());
  odDwgWriteNormal(pFiler, pImpl->m_arc.normal());
  pFiler->writeDouble(pImpl->radiusRatio());
  pFiler->writeDouble(pImpl->m_arc.startAng());
  pFiler->writeDouble(pImpl->m_arc.endAng());
}

OdResult OdDbEllipse::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kEllipseMarker))) return eOk;
  OdGePoint3d center;
  OdGeVector3d majorAxis(0.0, 0.0, 0.0), normal(0.0, 0.0, 1.0);
  double ratio = 0.0, startParam = 0.0, endParam = kTwoPi;
  OdDbEllipseImpl* pImpl = OdDbEllipseImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10: pFiler->readPoint3d(center); break;
      case 11: pFiler->readVector3d(majorAxis); break;
      case 40: ratio = pFiler->readDouble(); break;
      case 41: startParam = pFiler->readDouble(); break;
      case 42: endParam = pFiler->readDouble(); break;
      case 210: pFiler->readVector3d(normal); break;
      default: pImpl->readDxfGroup(pFiler, code); break;
    }
  }
  // The normal check of planar entities, with its repair and report.
  {
    OdDb2dEntityImpl check;
    check.setNormalChecked(normal, oddbCurveAuditInfo(pFiler), objectId());
    normal = check.m_normal;
  }
  if (!pFiler->auditInfo() && !OdDbEllipseImpl::isValidRatio(std::fabs(ratio))) throw OdError(eInvalidInput);
  pImpl->setFromFile(center, majorAxis, normal, ratio, startParam, endParam, pFiler, this);
  return eOk;
}

void OdDbEllipse::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFields(pFiler);
  if (pFiler->dwgVersion() <= 16) return;
  const OdDbEllipseImpl* pImpl = OdDbEllipseImpl::getImpl(this);
  pFiler->writeString(100, OdString(kEllipseMarker));
  pFiler->writePoint3d(10, pImpl->m_arc.center());
  pFiler->writeVector3d(11, pImpl->majorAxisVector(), 16);
  pFiler->writeVector3d(210, pImpl->m_arc.normal(), 16);
  pFiler->writeDouble(40, pImpl->radiusRatio());
  pFiler->writeDouble(41, pImpl->m_arc.startAng(), 16);
  pFiler->writeDouble(42, pImpl->m_arc.endAng(), 16);
}

// Curve queries -------------------------------------------------------------------

bool OdDbEllipse::isClosed() const
{
  assertReadEnabled();
  const OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  return std::fabs(arc.endAng() - arc.startAng() - kTwoPi) <= 1e-10;
}

bool OdDbEllipse::isPeriodic() const
{
  return true;
}

OdResult OdDbEllipse::startParam(double& startParam) const
{
  assertReadEnabled();
  startParam = OdDbEllipseImpl::getImpl(this)->m_arc.startAng();
  return eOk;
}

OdResult OdDbEllipse::endParam(double& endParam) const
{
  assertReadEnabled();
  endParam = OdDbEllipseImpl::getImpl(this)->m_arc.endAng();
  return eOk;
}

OdResult OdDbEllipse::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  startPoint = OdDbEllipseImpl::getImpl(this)->m_arc.startPoint();
  return eOk;
}

OdResult OdDbEllipse::endPoint(OdGePoint3d& endPoint) const
{
  assertReadEnabled();
  endPoint = OdDbEllipseImpl::getImpl(this)->m_arc.endPoint();
  return eOk;
}

OdResult OdDbEllipse::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  pointOnCurve = OdDbEllipseImpl::getImpl(this)->m_arc.evalPoint(param);
  return eOk;
}

OdResult OdDbEllipse::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  const OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  double t = arc.paramOf(pointOnCurve);
  if (!std::isfinite(t)) return eInvalidInput;
  const double start = arc.startAng(), end = arc.endAng();
  if (t < start - 1e-10)
    t += kTwoPi;
  else if (t > end + 1e-10)
    t -= kTwoPi;
  param = t;
  if (t >= start - 1e-10 && t <= end + 1e-10 && arc.evalPoint(t).isEqualTo(pointOnCurve)) return eOk;
  return eInvalidInput;
}

OdResult OdDbEllipse::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  const OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  const double start = arc.startAng(), end = arc.endAng();
  const double t = param < start ? start : (param > end ? end : param);
  dist = arc.length(start, t, OdGeContext::defaultTol.equalPoint());
  return eOk;
}

OdResult OdDbEllipse::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  if (!std::isfinite(dist)) return eInvalidInput;
  const OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  try
  {
    param = arc.paramAtLength(arc.startAng(), dist, true, OdGeContext::defaultTol.equalPoint());
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

OdResult OdDbEllipse::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  const OdDbEllipseImpl* pImpl = OdDbEllipseImpl::getImpl(this);
  firstDeriv = pImpl->majorAxisVector() * std::cos(param + kPi / 2.0) +
               pImpl->minorAxisVector() * std::sin(param + kPi / 2.0);
  return eOk;
}

OdResult OdDbEllipse::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  if (!oddbIsUsableAngleParam(param)) return eInvalidInput;
  const OdDbEllipseImpl* pImpl = OdDbEllipseImpl::getImpl(this);
  secondDeriv = pImpl->majorAxisVector() * std::cos(param + kPi) + pImpl->minorAxisVector() * std::sin(param + kPi);
  return eOk;
}

OdResult OdDbEllipse::area(double& area) const
{
  assertReadEnabled();
  const OdGeEllipArc3d& arc = OdDbEllipseImpl::getImpl(this)->m_arc;
  if (isClosed())
  {
    area = kPi * arc.majorRadius() * arc.minorRadius();
    return eOk;
  }
  double value = 0.0;
  if (!arc.area(arc.startAng(), arc.endAng(), value)) return eNotApplicable;
  area = value;
  return eOk;
}

OdResult OdDbEllipse::reverseCurve()
{
  assertWriteEnabled();
  OdDbEllipseImpl::getImpl(this)->m_arc.reverseParam();
  return eOk;
}

OdResult OdDbEllipse::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  pGeCurve = static_cast<OdGeCurve3d*>(OdDbEllipseImpl::getImpl(this)->m_arc.copy());
  return eOk;
}

OdResult OdDbEllipse::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d*, const OdGeTol&)
{
  assertWriteEnabled();
  if (geCurve.type() != OdGe::kEllipArc3d) return eWrongObjectType;
  OdDbEllipseImpl::getImpl(this)->m_arc = static_cast<const OdGeEllipArc3d&>(geCurve);
  return eOk;
}
