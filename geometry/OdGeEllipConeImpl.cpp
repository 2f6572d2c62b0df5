// The elliptic cone: its construction, stored values and setters.
#include "OdGeEllipConeImpl.h"

#include <cmath>
#include <utility>

#include "Ge/OdError_GeNotImplemted.h"
#include "OdGeEllipCylinderImpl.h"

namespace
{
const double kPi = 3.14159265358979323846;
}

OdGeEllipConeImpl::OdGeEllipConeImpl()
    : m_sinAngle(0.0),
      m_cosAngle(0.0),
      m_minorRadius(0.0),
      m_majorRadius(0.0),
      m_startAngle(-kPi),
      m_endAngle(kPi),
      m_height(1e-12),
      m_axisOfSymmetry(0.0, 0.0, 0.0),
      m_majorAxis(0.0, 0.0, 0.0),
      m_baseCenter(0.0, 0.0, 0.0)
{
  OdGeEllipConeImpl::set(0.7071067811865476, -0.7071067811865475, OdGePoint3d(0.0, 0.0, 0.0), 1.0,
                         1.0, OdGeVector3d(0.0, 1.0, 0.0));
}

OdGeEllipConeImpl::OdGeEllipConeImpl(double cosineAngle, double sineAngle,
                                     const OdGePoint3d& baseCenter, double minorRadius,
                                     double majorRadius, const OdGeVector3d& axisOfSymmetry)
    : m_sinAngle(0.0),
      m_cosAngle(0.0),
      m_minorRadius(0.0),
      m_majorRadius(0.0),
      m_startAngle(-kPi),
      m_endAngle(kPi),
      m_height(1e-12),
      m_axisOfSymmetry(0.0, 0.0, 0.0),
      m_majorAxis(0.0, 0.0, 0.0),
      m_baseCenter(0.0, 0.0, 0.0)
{
  OdGeEllipConeImpl::set(cosineAngle, sineAngle, baseCenter, minorRadius, majorRadius,
                         axisOfSymmetry);
}

OdGeEllipConeImpl::OdGeEllipConeImpl(double cosineAngle, double sineAngle,
                                     const OdGePoint3d& baseCenter, double minorRadius,
                                     double majorRadius, const OdGeVector3d& axisOfSymmetry,
                                     const OdGeVector3d& majorAxis, const OdGeInterval& height,
                                     double startAngle, double endAngle)
    : m_sinAngle(0.0),
      m_cosAngle(0.0),
      m_minorRadius(0.0),
      m_majorRadius(0.0),
      m_startAngle(-kPi),
      m_endAngle(kPi),
      m_height(1e-12),
      m_axisOfSymmetry(0.0, 0.0, 0.0),
      m_majorAxis(0.0, 0.0, 0.0),
      m_baseCenter(0.0, 0.0, 0.0)
{
  OdGeEllipConeImpl::set(cosineAngle, sineAngle, baseCenter, minorRadius, majorRadius,
                         axisOfSymmetry, majorAxis, height, startAngle, endAngle);
}

OdGeEllipConeImpl::OdGeEllipConeImpl(const OdGeEllipConeImpl& source) : OdGeSurfaceImpl(source)
{
  *this = source;
}

OdGeEllipConeImpl& OdGeEllipConeImpl::operator=(const OdGeEllipConeImpl& source)
{
  if (this == &source) return *this;
  OdGeSurfaceImpl::operator=(source);
  m_sinAngle = source.m_sinAngle;
  m_cosAngle = source.m_cosAngle;
  m_minorRadius = source.m_minorRadius;
  m_majorRadius = source.m_majorRadius;
  m_startAngle = source.m_startAngle;
  m_endAngle = source.m_endAngle;
  m_height = source.m_height;
  m_axisOfSymmetry = source.m_axisOfSymmetry;
  m_majorAxis = source.m_majorAxis;
  m_baseCenter = source.m_baseCenter;
  return *this;
}

bool OdGeEllipConeImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kEllipCone || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGeEllipConeImpl::type() const
{
  return OdGe::kEllipCone;
}

OdGeEntity3dImpl* OdGeEllipConeImpl::copy() const
{
  return new OdGeEllipConeImpl(*this);
}

double OdGeEllipConeImpl::radiusRatio() const
{
  return m_minorRadius / m_majorRadius;
}

double OdGeEllipConeImpl::minorRadius() const
{
  return m_minorRadius;
}

double OdGeEllipConeImpl::majorRadius() const
{
  return m_majorRadius;
}

OdGePoint3d OdGeEllipConeImpl::baseCenter() const
{
  return m_baseCenter;
}

void OdGeEllipConeImpl::getAngles(double& startAngle, double& endAngle) const
{
  startAngle = m_startAngle;
  endAngle = m_endAngle;
}

double OdGeEllipConeImpl::halfAngle() const
{
  return std::asin(m_sinAngle);
}

void OdGeEllipConeImpl::getHalfAngle(double& cosineAngle, double& sineAngle) const
{
  cosineAngle = m_cosAngle;
  sineAngle = m_sinAngle;
}

void OdGeEllipConeImpl::getHeight(OdGeInterval& height) const
{
  height = m_height;
}

double OdGeEllipConeImpl::heightAt(double u) const
{
  return u * majorRadius() * std::fabs(m_cosAngle);
}

OdGeVector3d OdGeEllipConeImpl::axisOfSymmetry() const
{
  return m_axisOfSymmetry;
}

OdGeVector3d OdGeEllipConeImpl::majorAxis() const
{
  return m_majorAxis;
}

OdGeVector3d OdGeEllipConeImpl::minorAxis() const
{
  return m_axisOfSymmetry.crossProduct(m_majorAxis);
}

OdGePoint3d OdGeEllipConeImpl::apex() const
{
  return m_baseCenter - m_axisOfSymmetry * (majorRadius() * std::fabs(m_cosAngle) / m_sinAngle);
}

bool OdGeEllipConeImpl::isClosed() const
{
  return m_endAngle - m_startAngle >= 6.283185307179586;
}

bool OdGeEllipConeImpl::isOuterNormal() const
{
  return isNormalReversed() ? m_cosAngle < 0.0 : m_cosAngle >= 0.0;
}

OdGeEllipConeImpl& OdGeEllipConeImpl::setMinorRadius(double)
{
  odgeReportNotImplemented("setMinorRadius", type());
  return *this;
}

OdGeEllipConeImpl& OdGeEllipConeImpl::setMajorRadius(double)
{
  odgeReportNotImplemented("setMajorRadius", type());
  return *this;
}

OdGeEllipConeImpl& OdGeEllipConeImpl::setAngles(double startAngle, double endAngle)
{
  if (endAngle > startAngle)
  {
    m_startAngle = startAngle;
    m_endAngle = endAngle;
  }
  else
  {
    m_startAngle = endAngle;
    m_endAngle = startAngle;
  }
  return *this;
}

OdGeEllipConeImpl& OdGeEllipConeImpl::setHeight(const OdGeInterval& height)
{
  // The apex is baseCenter + d * axis.
  const OdGePoint3d top = apex();
  double d = m_baseCenter.distanceTo(top);
  if (!(top - m_baseCenter).isCodirectionalTo(m_axisOfSymmetry, OdGeContext::defaultTol)) d = -d;

  if (height.isEqualTo(OdGeInterval(1e-12)))
  {
    if (d < 0.0)
      m_height.set(d, 0.0);
    else
      m_height.set(0.0, d);
    return *this;
  }
  if (!height.isBounded()) return *this;

  // The range stays on the base side of the apex.
  m_height = height;
  double lower = m_height.lowerBound();
  double upper = m_height.upperBound();
  if (d < 0.0)
  {
    if (lower < d) lower = d;
    if (upper < d) upper = d;
  }
  else
  {
    if (lower > d) lower = d;
    if (upper > d) upper = d;
  }
  // Heights measure u in units of a |c|: a range that maps upside down in u is
  // stored the other way round.
  const double factor = majorRadius() * std::fabs(m_cosAngle);
  if (lower / factor > upper / factor) std::swap(lower, upper);
  m_height.set(lower, upper);
  return *this;
}

OdGeEllipConeImpl& OdGeEllipConeImpl::set(double cosineAngle, double sineAngle,
                                          const OdGePoint3d& baseCenter, double minorRadius,
                                          double majorRadius, const OdGeVector3d& axisOfSymmetry)
{
  return set(cosineAngle, sineAngle, baseCenter, minorRadius, majorRadius, axisOfSymmetry,
             axisOfSymmetry.perpVector(), OdGeInterval(0.0, 1.0 / std::fabs(sineAngle), 1e-12),
             -kPi, kPi);
}

OdGeEllipConeImpl& OdGeEllipConeImpl::set(double cosineAngle, double sineAngle,
                                          const OdGePoint3d& baseCenter, double minorRadius,
                                          double majorRadius, const OdGeVector3d& axisOfSymmetry,
                                          const OdGeVector3d& majorAxis, const OdGeInterval& height,
                                          double startAngle, double endAngle)
{
  m_cosAngle = cosineAngle;
  m_sinAngle = sineAngle;
  m_baseCenter = baseCenter;
  m_minorRadius = minorRadius;
  m_majorRadius = majorRadius;
  setAngles(startAngle, endAngle);
  odgeOrthonormalAxes(majorAxis, axisOfSymmetry, m_majorAxis, m_axisOfSymmetry);
  // Last, so that the height is cut at the new apex.
  setHeight(height);
  return *this;
}
