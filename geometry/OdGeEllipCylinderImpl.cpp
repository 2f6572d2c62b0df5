// The elliptic cylinder: its construction, stored values and setters.
#include "OdGeEllipCylinderImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"

namespace
{
const double kPi = 3.14159265358979323846;
}

void odgeOrthonormalAxes(const OdGeVector3d& refAxis, const OdGeVector3d& axis,
                         OdGeVector3d& storedRef, OdGeVector3d& storedAxis)
{
  storedRef = refAxis;
  storedRef.normalize(OdGeContext::defaultTol);
  if (axis.isParallelTo(storedRef, OdGeContext::defaultTol))
    storedAxis = storedRef.perpVector();
  else
    storedAxis = storedRef.crossProduct(axis).crossProduct(storedRef);
  storedAxis.normalize(OdGeContext::defaultTol);
}

OdGeEllipCylinderImpl::OdGeEllipCylinderImpl()
    : m_minorRadius(2.0),
      m_majorRadius(2.0),
      m_startAngle(-kPi),
      m_endAngle(kPi),
      m_height(1e-12),
      m_axisOfSymmetry(0.0, 1.0, 0.0),
      m_majorAxis(1.0, 0.0, 0.0),
      m_origin(0.0, 0.0, 0.0)
{
}

OdGeEllipCylinderImpl::OdGeEllipCylinderImpl(double minorRadius, double majorRadius,
                                             const OdGePoint3d& origin,
                                             const OdGeVector3d& axisOfSymmetry)
    : m_minorRadius(0.0),
      m_majorRadius(0.0),
      m_startAngle(-kPi),
      m_endAngle(kPi),
      m_height(1e-12),
      m_axisOfSymmetry(0.0, 0.0, 0.0),
      m_majorAxis(0.0, 0.0, 0.0),
      m_origin(0.0, 0.0, 0.0)
{
  OdGeEllipCylinderImpl::set(minorRadius, majorRadius, origin, axisOfSymmetry);
}

OdGeEllipCylinderImpl::OdGeEllipCylinderImpl(double minorRadius, double majorRadius,
                                             const OdGePoint3d& origin,
                                             const OdGeVector3d& axisOfSymmetry,
                                             const OdGeVector3d& majorAxis,
                                             const OdGeInterval& height, double startAngle,
                                             double endAngle)
    : m_minorRadius(0.0),
      m_majorRadius(0.0),
      m_startAngle(-kPi),
      m_endAngle(kPi),
      m_height(1e-12),
      m_axisOfSymmetry(0.0, 0.0, 0.0),
      m_majorAxis(0.0, 0.0, 0.0),
      m_origin(0.0, 0.0, 0.0)
{
  OdGeEllipCylinderImpl::set(minorRadius, majorRadius, origin, axisOfSymmetry, majorAxis, height,
                             startAngle, endAngle);
}

OdGeEllipCylinderImpl::OdGeEllipCylinderImpl(const OdGeEllipCylinderImpl& source)
    : OdGeEllipCylinderImpl()
{
  *this = source;
}

OdGeEllipCylinderImpl& OdGeEllipCylinderImpl::operator=(const OdGeEllipCylinderImpl& source)
{
  if (this == &source) return *this;
  OdGeSurfaceImpl::operator=(source);
  m_minorRadius = source.m_minorRadius;
  m_majorRadius = source.m_majorRadius;
  m_startAngle = source.m_startAngle;
  m_endAngle = source.m_endAngle;
  m_height = source.m_height;
  m_axisOfSymmetry = source.m_axisOfSymmetry;
  m_majorAxis = source.m_majorAxis;
  m_origin = source.m_origin;
  return *this;
}

bool OdGeEllipCylinderImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kEllipCylinder || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGeEllipCylinderImpl::type() const
{
  return OdGe::kEllipCylinder;
}

OdGeEntity3dImpl* OdGeEllipCylinderImpl::copy() const
{
  return new OdGeEllipCylinderImpl(*this);
}

double OdGeEllipCylinderImpl::radiusRatio() const
{
  return m_minorRadius / std::fabs(m_majorRadius);
}

double OdGeEllipCylinderImpl::minorRadius() const
{
  return m_minorRadius;
}

double OdGeEllipCylinderImpl::majorRadius() const
{
  return std::fabs(m_majorRadius);
}

OdGePoint3d OdGeEllipCylinderImpl::origin() const
{
  return m_origin;
}

void OdGeEllipCylinderImpl::getAngles(double& startAngle, double& endAngle) const
{
  startAngle = m_startAngle;
  endAngle = m_endAngle;
}

void OdGeEllipCylinderImpl::getHeight(OdGeInterval& height) const
{
  height = m_height;
}

double OdGeEllipCylinderImpl::heightAt(double u) const
{
  return u * std::fabs(m_majorRadius);
}

OdGeVector3d OdGeEllipCylinderImpl::axisOfSymmetry() const
{
  return m_axisOfSymmetry;
}

OdGeVector3d OdGeEllipCylinderImpl::majorAxis() const
{
  return m_majorAxis;
}

OdGeVector3d OdGeEllipCylinderImpl::minorAxis() const
{
  return m_axisOfSymmetry.crossProduct(m_majorAxis);
}

bool OdGeEllipCylinderImpl::isOuterNormal() const
{
  return isNormalReversed() ? m_majorRadius < 0.0 : m_majorRadius >= 0.0;
}

bool OdGeEllipCylinderImpl::isClosed() const
{
  return !((m_endAngle - m_startAngle) - 2.0 * kPi < -1e-10);
}

OdGeEllipCylinderImpl& OdGeEllipCylinderImpl::setMinorRadius(double radius)
{
  m_minorRadius = std::fabs(radius);
  return *this;
}

OdGeEllipCylinderImpl& OdGeEllipCylinderImpl::setMajorRadius(double radius)
{
  m_majorRadius = m_majorRadius < 0.0 ? -std::fabs(radius) : std::fabs(radius);
  return *this;
}

OdGeEllipCylinderImpl& OdGeEllipCylinderImpl::setAngles(double startAngle, double endAngle)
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

// A bounded range given upside down is stored the right way up.
OdGeEllipCylinderImpl& OdGeEllipCylinderImpl::setHeight(const OdGeInterval& height)
{
  m_height = height;
  if (m_height.isBounded() && m_height.lowerBound() > m_height.upperBound())
    m_height.set(m_height.upperBound(), m_height.lowerBound());
  return *this;
}

OdGeEllipCylinderImpl& OdGeEllipCylinderImpl::set(double minorRadius, double majorRadius,
                                                  const OdGePoint3d& origin,
                                                  const OdGeVector3d& axisOfSymmetry)
{
  return set(minorRadius, majorRadius, origin, axisOfSymmetry, axisOfSymmetry.perpVector(),
             OdGeInterval(1e-12), -kPi, kPi);
}

OdGeEllipCylinderImpl& OdGeEllipCylinderImpl::set(double minorRadius, double majorRadius,
                                                  const OdGePoint3d& origin,
                                                  const OdGeVector3d& axisOfSymmetry,
                                                  const OdGeVector3d& majorAxis,
                                                  const OdGeInterval& height, double startAngle,
                                                  double endAngle)
{
  m_origin = origin;
  setMinorRadius(minorRadius);
  setMajorRadius(majorRadius);
  setHeight(height);
  setAngles(startAngle, endAngle);
  odgeOrthonormalAxes(majorAxis, axisOfSymmetry, m_majorAxis, m_axisOfSymmetry);
  return *this;
}

bool OdGeEllipCylinderImpl::intersectWith(const OdGeLinearEnt3dImpl&, int& numInt, OdGePoint3d&,
                                          OdGePoint3d&, const OdGeTol&) const
{
  numInt = 0;
  odgeReportNotImplemented("intersectWith", type());
  return false;
}

void OdGeEllipCylinderImpl::setIsOuterNormal(bool isOuterNormal)
{
  m_majorRadius = isOuterNormal ? std::fabs(m_majorRadius) : -std::fabs(m_majorRadius);
}
