// The elliptic cylinder front: pooled construction and forwarding.
#include "Ge/OdGeEllipCylinder.h"

#include "Ge/OdGeLinearEnt3d.h"
#include "OdGeEllipCylinderImpl.h"
#include "OdGeLinearEnt3dImpl.h"

OdGeEllipCylinder::OdGeEllipCylinder()
{
  connectTo(new OdGeEllipCylinderImpl());
}

OdGeEllipCylinder::OdGeEllipCylinder(const OdGeEllipCylinder& source) : OdGeSurface(source) {}

OdGeEllipCylinder::OdGeEllipCylinder(double minorRadius, double majorRadius,
                                     const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry)
{
  connectTo(new OdGeEllipCylinderImpl(minorRadius, majorRadius, origin, axisOfSymmetry));
}

OdGeEllipCylinder::OdGeEllipCylinder(double minorRadius, double majorRadius,
                                     const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry,
                                     const OdGeVector3d& majorAxis, const OdGeInterval& height,
                                     double startAngle, double endAngle)
{
  connectTo(new OdGeEllipCylinderImpl(minorRadius, majorRadius, origin, axisOfSymmetry, majorAxis,
                                      height, startAngle, endAngle));
}

OdGeEllipCylinderImpl* OdGeEllipCylinder::cylinderImpl() const
{
  return static_cast<OdGeEllipCylinderImpl*>(m_pImpl);
}

double OdGeEllipCylinder::radiusRatio() const
{
  return cylinderImpl()->radiusRatio();
}

double OdGeEllipCylinder::minorRadius() const
{
  return cylinderImpl()->minorRadius();
}

double OdGeEllipCylinder::majorRadius() const
{
  return cylinderImpl()->majorRadius();
}

OdGePoint3d OdGeEllipCylinder::origin() const
{
  return cylinderImpl()->origin();
}

void OdGeEllipCylinder::getAngles(double& startAngle, double& endAngle) const
{
  cylinderImpl()->getAngles(startAngle, endAngle);
}

void OdGeEllipCylinder::getHeight(OdGeInterval& height) const
{
  cylinderImpl()->getHeight(height);
}

double OdGeEllipCylinder::heightAt(double u) const
{
  return cylinderImpl()->heightAt(u);
}

OdGeVector3d OdGeEllipCylinder::axisOfSymmetry() const
{
  return cylinderImpl()->axisOfSymmetry();
}

OdGeVector3d OdGeEllipCylinder::majorAxis() const
{
  return cylinderImpl()->majorAxis();
}

OdGeVector3d OdGeEllipCylinder::minorAxis() const
{
  return cylinderImpl()->minorAxis();
}

bool OdGeEllipCylinder::isOuterNormal() const
{
  return cylinderImpl()->isOuterNormal();
}

bool OdGeEllipCylinder::isClosed() const
{
  return cylinderImpl()->isClosed();
}

OdGeEllipCylinder& OdGeEllipCylinder::setMinorRadius(double radius)
{
  cylinderImpl()->setMinorRadius(radius);
  return *this;
}

OdGeEllipCylinder& OdGeEllipCylinder::setMajorRadius(double radius)
{
  cylinderImpl()->setMajorRadius(radius);
  return *this;
}

OdGeEllipCylinder& OdGeEllipCylinder::setAngles(double startAngle, double endAngle)
{
  cylinderImpl()->setAngles(startAngle, endAngle);
  return *this;
}

OdGeEllipCylinder& OdGeEllipCylinder::setHeight(const OdGeInterval& height)
{
  cylinderImpl()->setHeight(height);
  return *this;
}

OdGeEllipCylinder& OdGeEllipCylinder::set(double minorRadius, double majorRadius,
                                          const OdGePoint3d& origin,
                                          const OdGeVector3d& axisOfSymmetry)
{
  cylinderImpl()->set(minorRadius, majorRadius, origin, axisOfSymmetry);
  return *this;
}

OdGeEllipCylinder& OdGeEllipCylinder::set(double minorRadius, double majorRadius,
                                          const OdGePoint3d& origin,
                                          const OdGeVector3d& axisOfSymmetry,
                                          const OdGeVector3d& majorAxis, const OdGeInterval& height,
                                          double startAngle, double endAngle)
{
  cylinderImpl()->set(minorRadius, majorRadius, origin, axisOfSymmetry, majorAxis, height,
                      startAngle, endAngle);
  return *this;
}

bool OdGeEllipCylinder::intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1,
                                      OdGePoint3d& p2, const OdGeTol& tol) const
{
  return cylinderImpl()->intersectWith(*static_cast<const OdGeLinearEnt3dImpl*>(line.impl()),
                                       numInt, p1, p2, tol);
}

OdGeEllipCylinder& OdGeEllipCylinder::setIsOuterNormal(bool isOuterNormal)
{
  cylinderImpl()->setIsOuterNormal(isOuterNormal);
  return *this;
}

OdGeEllipCylinder& OdGeEllipCylinder::operator=(const OdGeEllipCylinder& cylinder)
{
  if (m_pImpl && cylinder.m_pImpl && m_pImpl->type() == OdGe::kEllipCylinder &&
      cylinder.m_pImpl->type() == OdGe::kEllipCylinder &&
      cylinderImpl()->isReparameterized() == cylinder.cylinderImpl()->isReparameterized() &&
      !cylinderImpl()->isReparameterized())
    *cylinderImpl() = *cylinder.cylinderImpl();
  else
    OdGeEntity3d::operator=(cylinder);
  return *this;
}
