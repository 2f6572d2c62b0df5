// The torus front.
#include "Ge/OdGeTorus.h"

#include "Ge/OdGeLinearEnt3d.h"
#include "OdGeLinearEnt3dImpl.h"
#include "OdGeTorusImpl.h"

OdGeTorusImpl* OdGeTorus::torusImpl() const
{
  return static_cast<OdGeTorusImpl*>(m_pImpl);
}

OdGeTorus::OdGeTorus()
{
  connectTo(new OdGeTorusImpl());
}

OdGeTorus::OdGeTorus(const OdGeTorus& source) : OdGeSurface(source) {}

OdGeTorus::OdGeTorus(double majorRadius, double minorRadius, const OdGePoint3d& center,
                     const OdGeVector3d& axisOfSymmetry)
{
  connectTo(new OdGeTorusImpl(majorRadius, minorRadius, center, axisOfSymmetry));
}

OdGeTorus::OdGeTorus(double majorRadius, double minorRadius, const OdGePoint3d& center,
                     const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
                     double startAngleU, double endAngleU, double startAngleV, double endAngleV)
{
  connectTo(new OdGeTorusImpl(majorRadius, minorRadius, center, axisOfSymmetry, refAxis,
                              startAngleU, endAngleU, startAngleV, endAngleV));
}

double OdGeTorus::majorRadius() const
{
  return torusImpl()->majorRadius();
}

double OdGeTorus::minorRadius() const
{
  return torusImpl()->minorRadius();
}

void OdGeTorus::getAnglesInU(double& start, double& end) const
{
  torusImpl()->getAnglesInU(start, end);
}

void OdGeTorus::getAnglesInV(double& start, double& end) const
{
  torusImpl()->getAnglesInV(start, end);
}

OdGePoint3d OdGeTorus::center() const
{
  return torusImpl()->center();
}

OdGeVector3d OdGeTorus::axisOfSymmetry() const
{
  return torusImpl()->axisOfSymmetry();
}

OdGeVector3d OdGeTorus::refAxis() const
{
  return torusImpl()->refAxis();
}

bool OdGeTorus::hasOuterNormal() const
{
  return torusImpl()->hasOuterNormal();
}

OdGeTorus& OdGeTorus::setMajorRadius(double radius)
{
  torusImpl()->setMajorRadius(radius);
  return *this;
}

OdGeTorus& OdGeTorus::setMinorRadius(double radius)
{
  torusImpl()->setMinorRadius(radius);
  return *this;
}

OdGeTorus& OdGeTorus::setAnglesInU(double start, double end)
{
  torusImpl()->setAnglesInU(start, end);
  return *this;
}

OdGeTorus& OdGeTorus::setAnglesInV(double start, double end)
{
  torusImpl()->setAnglesInV(start, end);
  return *this;
}

OdGeTorus& OdGeTorus::set(const OdGePoint3d& center, const OdGeVector3d& axisOfSymmetry,
                          double majorRadius, double minorRadius)
{
  torusImpl()->set(center, axisOfSymmetry, majorRadius, minorRadius);
  return *this;
}

OdGeTorus& OdGeTorus::set(const OdGePoint3d& center, const OdGeVector3d& axisOfSymmetry,
                          const OdGeVector3d& refAxis, double majorRadius, double minorRadius,
                          double startAngleU, double endAngleU, double startAngleV,
                          double endAngleV)
{
  torusImpl()->set(center, axisOfSymmetry, refAxis, majorRadius, minorRadius, startAngleU,
                   endAngleU, startAngleV, endAngleV);
  return *this;
}

bool OdGeTorus::intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1,
                              OdGePoint3d& p2, OdGePoint3d& p3, OdGePoint3d& p4,
                              const OdGeTol& tol) const
{
  return torusImpl()->intersectWith(*static_cast<const OdGeLinearEnt3dImpl*>(line.impl()), numInt,
                                    p1, p2, p3, p4, tol);
}

bool OdGeTorus::isInnerSpindle() const
{
  return torusImpl()->isInnerSpindle();
}

bool OdGeTorus::isOuterSpindle() const
{
  return torusImpl()->isOuterSpindle();
}

bool OdGeTorus::isHornShaped() const
{
  return torusImpl()->isHornShaped();
}

bool OdGeTorus::isRingShaped() const
{
  return torusImpl()->isRingShaped();
}

bool OdGeTorus::isDegenerateShape() const
{
  return torusImpl()->isDegenerateShape();
}

bool OdGeTorus::hasHole() const
{
  return torusImpl()->hasHole();
}

bool OdGeTorus::isVReversed() const
{
  return torusImpl()->isVReversed();
}

void OdGeTorus::setVReversed(bool isVReversed)
{
  torusImpl()->setVReversed(isVReversed);
}

OdGeTorus& OdGeTorus::operator=(const OdGeTorus& torus)
{
  if (m_pImpl->type() == OdGe::kTorus && torus.m_pImpl->type() == OdGe::kTorus)
    *torusImpl() = *torus.torusImpl();
  else
    OdGeEntity3d::operator=(torus);
  return *this;
}
