// The sphere front.
#include "Ge/OdGeSphere.h"

#include "Ge/OdGeLinearEnt3d.h"
#include "OdGeLinearEnt3dImpl.h"
#include "OdGeSphereImpl.h"

namespace
{
OdGeSphereImpl* sphereImpl(OdGeEntity3dImpl* pImpl)
{
  return static_cast<OdGeSphereImpl*>(pImpl);
}
}  // namespace

OdGeSphere::OdGeSphere()
{
  connectTo(new OdGeSphereImpl());
}

OdGeSphere::OdGeSphere(double radius, const OdGePoint3d& center)
{
  connectTo(new OdGeSphereImpl(radius, center));
}

OdGeSphere::OdGeSphere(double radius, const OdGePoint3d& center, const OdGeVector3d& poleAxis,
                       const OdGeVector3d& referenceAxis, double startAngleU, double endAngleU,
                       double startAngleV, double endAngleV)
{
  connectTo(new OdGeSphereImpl(radius, center, poleAxis, referenceAxis, startAngleU, endAngleU,
                               startAngleV, endAngleV));
}

// The other implementation's copy operation makes the new implementation.
OdGeSphere::OdGeSphere(const OdGeSphere& sphere) : OdGeSurface(sphere) {}

double OdGeSphere::radius() const
{
  return sphereImpl(m_pImpl)->radius();
}

OdGePoint3d OdGeSphere::center() const
{
  return sphereImpl(m_pImpl)->center();
}

void OdGeSphere::getUAngles(double& start, double& end) const
{
  sphereImpl(m_pImpl)->getUAngles(start, end);
}

void OdGeSphere::getVAngles(double& start, double& end) const
{
  sphereImpl(m_pImpl)->getVAngles(start, end);
}

OdGeVector3d OdGeSphere::poleAxis() const
{
  return sphereImpl(m_pImpl)->poleAxis();
}

OdGeVector3d OdGeSphere::referenceAxis() const
{
  return sphereImpl(m_pImpl)->referenceAxis();
}

OdGePoint3d OdGeSphere::northPole() const
{
  return sphereImpl(m_pImpl)->northPole();
}

OdGePoint3d OdGeSphere::southPole() const
{
  return sphereImpl(m_pImpl)->southPole();
}

bool OdGeSphere::isOuterNormal() const
{
  return sphereImpl(m_pImpl)->isOuterNormal();
}

bool OdGeSphere::isClosed(const OdGeTol& tol) const
{
  return sphereImpl(m_pImpl)->isClosed(tol);
}

OdGeSphere& OdGeSphere::setRadius(double radius)
{
  sphereImpl(m_pImpl)->setRadius(radius);
  return *this;
}

OdGeSphere& OdGeSphere::setUAngles(double start, double end)
{
  sphereImpl(m_pImpl)->setUAngles(start, end);
  return *this;
}

OdGeSphere& OdGeSphere::setVAngles(double start, double end)
{
  sphereImpl(m_pImpl)->setVAngles(start, end);
  return *this;
}

OdGeSphere& OdGeSphere::set(double radius, const OdGePoint3d& center)
{
  sphereImpl(m_pImpl)->set(radius, center);
  return *this;
}

OdGeSphere& OdGeSphere::set(double radius, const OdGePoint3d& center, const OdGeVector3d& poleAxis,
                            const OdGeVector3d& referenceAxis, double startAngleU, double endAngleU,
                            double startAngleV, double endAngleV)
{
  sphereImpl(m_pImpl)->set(radius, center, poleAxis, referenceAxis, startAngleU, endAngleU,
                           startAngleV, endAngleV);
  return *this;
}

bool OdGeSphere::intersectWith(const OdGeLinearEnt3d& lineEnt, int& numInt, OdGePoint3d& p1,
                               OdGePoint3d& p2, const OdGeTol& tol) const
{
  return sphereImpl(m_pImpl)->intersectWith(
      *static_cast<const OdGeLinearEnt3dImpl*>(lineEnt.impl()), numInt, p1, p2, tol);
}

int OdGeSphere::getFlag() const
{
  return sphereImpl(m_pImpl)->getFlag();
}

OdGeSphere& OdGeSphere::setFlag(bool flag)
{
  sphereImpl(m_pImpl)->setFlag(flag);
  return *this;
}

OdGeSphere& OdGeSphere::operator=(const OdGeSphere& sphere)
{
  OdGeSphereImpl* pThis = sphereImpl(m_pImpl);
  const OdGeSphereImpl* pOther = sphereImpl(sphere.m_pImpl);
  if (m_pImpl->type() == OdGe::kSphere && sphere.m_pImpl->type() == OdGe::kSphere &&
      pThis->isReparameterized() == pOther->isReparameterized())
    pThis->assignSphere(*pOther);
  else
    OdGeEntity3d::operator=(sphere);
  return *this;
}
