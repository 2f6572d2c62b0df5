// The elliptic cone front: pooled construction and forwarding.
#include "Ge/OdGeEllipCone.h"

#include "Ge/OdGeInterval.h"
#include "OdGeEllipConeImpl.h"

OdGeEllipCone::OdGeEllipCone()
{
  connectTo(new OdGeEllipConeImpl());
}

OdGeEllipCone::OdGeEllipCone(const OdGeEllipCone& source) : OdGeSurface(source) {}

OdGeEllipCone::OdGeEllipCone(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                             double minorRadius, double majorRadius,
                             const OdGeVector3d& axisOfSymmetry)
{
  connectTo(new OdGeEllipConeImpl(cosineAngle, sineAngle, baseOrigin, minorRadius, majorRadius,
                                  axisOfSymmetry));
}

OdGeEllipCone::OdGeEllipCone(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                             double minorRadius, double majorRadius,
                             const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& majorAxis,
                             const OdGeInterval& height, double startAngle, double endAngle)
{
  connectTo(new OdGeEllipConeImpl(cosineAngle, sineAngle, baseOrigin, minorRadius, majorRadius,
                                  axisOfSymmetry, majorAxis, height, startAngle, endAngle));
}

OdGeEllipConeImpl* OdGeEllipCone::coneImpl() const
{
  return static_cast<OdGeEllipConeImpl*>(m_pImpl);
}

double OdGeEllipCone::radiusRatio() const
{
  return coneImpl()->radiusRatio();
}

double OdGeEllipCone::minorRadius() const
{
  return coneImpl()->minorRadius();
}

double OdGeEllipCone::majorRadius() const
{
  return coneImpl()->majorRadius();
}

OdGePoint3d OdGeEllipCone::baseCenter() const
{
  return coneImpl()->baseCenter();
}

void OdGeEllipCone::getAngles(double& startAngle, double& endAngle) const
{
  coneImpl()->getAngles(startAngle, endAngle);
}

double OdGeEllipCone::halfAngle() const
{
  return coneImpl()->halfAngle();
}

void OdGeEllipCone::getHalfAngle(double& cosineAngle, double& sineAngle) const
{
  coneImpl()->getHalfAngle(cosineAngle, sineAngle);
}

void OdGeEllipCone::getHeight(OdGeInterval& height) const
{
  coneImpl()->getHeight(height);
}

double OdGeEllipCone::heightAt(double u) const
{
  return coneImpl()->heightAt(u);
}

OdGeVector3d OdGeEllipCone::axisOfSymmetry() const
{
  return coneImpl()->axisOfSymmetry();
}

OdGeVector3d OdGeEllipCone::majorAxis() const
{
  return coneImpl()->majorAxis();
}

OdGeVector3d OdGeEllipCone::minorAxis() const
{
  return coneImpl()->minorAxis();
}

OdGePoint3d OdGeEllipCone::apex() const
{
  return coneImpl()->apex();
}

bool OdGeEllipCone::isClosed() const
{
  return coneImpl()->isClosed();
}

bool OdGeEllipCone::isOuterNormal() const
{
  return coneImpl()->isOuterNormal();
}

OdGeEllipCone& OdGeEllipCone::setMinorRadius(double radius)
{
  coneImpl()->setMinorRadius(radius);
  return *this;
}

OdGeEllipCone& OdGeEllipCone::setMajorRadius(double radius)
{
  coneImpl()->setMajorRadius(radius);
  return *this;
}

OdGeEllipCone& OdGeEllipCone::setAngles(double startAngle, double endAngle)
{
  coneImpl()->setAngles(startAngle, endAngle);
  return *this;
}

OdGeEllipCone& OdGeEllipCone::setHeight(const OdGeInterval& height)
{
  coneImpl()->setHeight(height);
  return *this;
}

OdGeEllipCone& OdGeEllipCone::set(double cosineAngle, double sineAngle,
                                  const OdGePoint3d& baseOrigin, double minorRadius,
                                  double majorRadius, const OdGeVector3d& axisOfSymmetry)
{
  coneImpl()->set(cosineAngle, sineAngle, baseOrigin, minorRadius, majorRadius, axisOfSymmetry);
  return *this;
}

OdGeEllipCone& OdGeEllipCone::set(double cosineAngle, double sineAngle,
                                  const OdGePoint3d& baseOrigin, double minorRadius,
                                  double majorRadius, const OdGeVector3d& axisOfSymmetry,
                                  const OdGeVector3d& majorAxis, const OdGeInterval& height,
                                  double startAngle, double endAngle)
{
  coneImpl()->set(cosineAngle, sineAngle, baseOrigin, minorRadius, majorRadius, axisOfSymmetry,
                  majorAxis, height, startAngle, endAngle);
  return *this;
}

OdGeEllipCone& OdGeEllipCone::operator=(const OdGeEllipCone& cone)
{
  if (m_pImpl && cone.m_pImpl && m_pImpl->type() == OdGe::kEllipCone &&
      cone.m_pImpl->type() == OdGe::kEllipCone && !coneImpl()->isReparameterized() &&
      !cone.coneImpl()->isReparameterized())
    *coneImpl() = *cone.coneImpl();
  else
    OdGeEntity3d::operator=(cone);
  return *this;
}
