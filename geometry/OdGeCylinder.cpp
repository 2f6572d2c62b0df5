// The cylinder front: constructors, forwarders and the assignment rules.
#include "Ge/OdGeCylinder.h"

#include "Ge/OdGeLinearEnt3d.h"
#include "OdGeCylinderImpl.h"
#include "OdGeLinearEnt3dImpl.h"

OdGeCylinderImpl* OdGeCylinder::cylinderImpl() const
{
  return static_cast<OdGeCylinderImpl*>(m_pImpl);
}

OdGeCylinder::OdGeCylinder()
{
  connectTo(new OdGeCylinderImpl());
}

// The source implementation's copy: a remapped cylinder gives a remapped copy.
OdGeCylinder::OdGeCylinder(const OdGeCylinder& source) : OdGeSurface(source) {}

OdGeCylinder::OdGeCylinder(double radius, const OdGePoint3d& origin,
                           const OdGeVector3d& axisOfSymmetry)
{
  connectTo(new OdGeCylinderImpl(radius, origin, axisOfSymmetry));
}

OdGeCylinder::OdGeCylinder(double radius, const OdGePoint3d& origin,
                           const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
                           const OdGeInterval& height, double startAng, double endAng)
{
  connectTo(
      new OdGeCylinderImpl(radius, origin, axisOfSymmetry, refAxis, height, startAng, endAng));
}

double OdGeCylinder::radius() const
{
  return cylinderImpl()->radius();
}

OdGePoint3d OdGeCylinder::origin() const
{
  return cylinderImpl()->origin();
}

void OdGeCylinder::getAngles(double& startAng, double& endAng) const
{
  cylinderImpl()->getAngles(startAng, endAng);
}

void OdGeCylinder::getHeight(OdGeInterval& height) const
{
  cylinderImpl()->getHeight(height);
}

double OdGeCylinder::heightAt(double u) const
{
  return cylinderImpl()->heightAt(u);
}

OdGeVector3d OdGeCylinder::axisOfSymmetry() const
{
  return cylinderImpl()->axisOfSymmetry();
}

OdGeVector3d OdGeCylinder::refAxis() const
{
  return cylinderImpl()->refAxis();
}

bool OdGeCylinder::isOuterNormal() const
{
  return cylinderImpl()->isOuterNormal();
}

bool OdGeCylinder::isClosed(const OdGeTol& tol) const
{
  return cylinderImpl()->isClosed(tol);
}

OdGeCylinder& OdGeCylinder::setRadius(double radius)
{
  OdGeCylinderImpl* pImpl = cylinderImpl();
  if (!pImpl->isReparameterized())
  {
    pImpl->setRadius(radius);
    return *this;
  }
  // A new radius would change what the remapped u means: keep the old u range
  // as the height of a plain cylinder at the new radius.
  OdGeInterval uRange(1e-12), vRange(1e-12);
  pImpl->getEnvelope(uRange, vRange);
  pImpl->setRadius(radius);
  OdGeCylinderImpl* pPlain = new OdGeCylinderImpl(*pImpl);
  connectTo(pPlain);
  pPlain->setHeight(OdGeInterval(pPlain->heightAt(uRange.lowerBound()),
                                 pPlain->heightAt(uRange.upperBound()), 1e-12));
  return *this;
}

OdGeCylinder& OdGeCylinder::setAngles(double startAng, double endAng)
{
  cylinderImpl()->setAngles(startAng, endAng);
  return *this;
}

OdGeCylinder& OdGeCylinder::setHeight(const OdGeInterval& height)
{
  cylinderImpl()->setHeight(height);
  return *this;
}

OdGeCylinder& OdGeCylinder::set(double radius, const OdGePoint3d& origin,
                                const OdGeVector3d& axisOfSymmetry)
{
  cylinderImpl()->set(radius, origin, axisOfSymmetry);
  return *this;
}

OdGeCylinder& OdGeCylinder::set(double radius, const OdGePoint3d& origin,
                                const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
                                const OdGeInterval& height, double startAng, double endAng)
{
  cylinderImpl()->set(radius, origin, axisOfSymmetry, refAxis, height, startAng, endAng);
  return *this;
}

bool OdGeCylinder::intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1,
                                 OdGePoint3d& p2, const OdGeTol& tol) const
{
  return cylinderImpl()->intersectWith(*static_cast<const OdGeLinearEnt3dImpl*>(line.impl()),
                                       numInt, p1, p2, tol);
}

void OdGeCylinder::setIsOuterNormal(bool isOuterNormal)
{
  cylinderImpl()->setOuterNormal(isOuterNormal);
}

OdGeCylinder& OdGeCylinder::operator=(const OdGeCylinder& cylinder)
{
  OdGeCylinderImpl* pThis = cylinderImpl();
  const OdGeCylinderImpl* pOther = cylinder.cylinderImpl();
  if (cylinder.m_pImpl->type() == OdGe::kCylinder && m_pImpl->type() == OdGe::kCylinder &&
      pThis->isReparameterized() == pOther->isReparameterized() && !pThis->isReparameterized())
    *pThis = *pOther;
  else
    OdGeEntity3d::operator=(cylinder);
  return *this;
}
