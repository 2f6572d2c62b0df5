// The cone front and its implementation.
#include "Ge/OdGeCone.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeLinearEnt3d.h"
#include "OdGeConeImpl.h"
#include "OdGeLinearEnt3dImpl.h"

namespace
{
const double kPi = 3.14159265358979323846;
}  // namespace

OdGeConeImpl::OdGeConeImpl()
{
  set(std::sqrt(0.5), std::sqrt(0.5), OdGePoint3d::kOrigin, 1.0, OdGeVector3d(0.0, 0.0, 1.0));
}

OdGeConeImpl::OdGeConeImpl(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                           double baseRadius, const OdGeVector3d& axisOfSymmetry)
{
  set(cosineAngle, sineAngle, baseOrigin, baseRadius, axisOfSymmetry);
}

OdGeConeImpl::OdGeConeImpl(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                           double baseRadius, const OdGeVector3d& axisOfSymmetry,
                           const OdGeVector3d& refAxis, const OdGeInterval& height,
                           double startAngle, double endAngle)
{
  set(cosineAngle, sineAngle, baseOrigin, baseRadius, axisOfSymmetry, refAxis, height, startAngle,
      endAngle);
}

bool OdGeConeImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCone || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGeConeImpl::type() const
{
  return OdGe::kCone;
}

OdGeEntity3dImpl* OdGeConeImpl::copy() const
{
  return new OdGeConeImpl(*this);
}

double OdGeConeImpl::baseRadius() const
{
  return m_baseRadius;
}

OdGePoint3d OdGeConeImpl::baseCenter() const
{
  return m_baseOrigin;
}

void OdGeConeImpl::getAngles(double& startAngle, double& endAngle) const
{
  startAngle = m_startAngle;
  endAngle = m_endAngle;
}

double OdGeConeImpl::halfAngle() const
{
  // A sine just outside [-1, 1] from rounding must not give NaN.
  const double s = m_sinAngle > 1.0 ? 1.0 : (m_sinAngle < -1.0 ? -1.0 : m_sinAngle);
  return std::fabs(std::asin(s));
}

void OdGeConeImpl::getHalfAngle(double& cosineAngle, double& sineAngle) const
{
  cosineAngle = std::fabs(m_cosAngle);
  sineAngle = std::fabs(m_sinAngle);
}

void OdGeConeImpl::getHeight(OdGeInterval& height) const
{
  height = m_height;
}

double OdGeConeImpl::heightAt(double u) const
{
  return u * m_baseRadius * std::fabs(m_cosAngle);
}

OdGeVector3d OdGeConeImpl::axisOfSymmetry() const
{
  return m_axis;
}

OdGeVector3d OdGeConeImpl::refAxis() const
{
  return m_refAxis;
}

OdGePoint3d OdGeConeImpl::apex() const
{
  if (m_sinAngle == 0.0)
  {
    // A cylinder-like cone has no apex.
    OdGeContext::errorFunc(eInvalidInput);
    return m_baseOrigin;
  }
  return m_baseOrigin - m_axis * (m_baseRadius * m_cosAngle / m_sinAngle);
}

bool OdGeConeImpl::isClosed(const OdGeTol&) const
{
  return m_endAngle - m_startAngle >= 2.0 * kPi;
}

bool OdGeConeImpl::isOuterNormal() const
{
  const bool outer = m_cosAngle >= 0.0;
  return isNormalReversed() ? !outer : outer;
}

void OdGeConeImpl::setBaseRadius(double radius)
{
  m_baseRadius = std::fabs(radius);
}

void OdGeConeImpl::setAngles(double startAngle, double endAngle)
{
  m_startAngle = startAngle < endAngle ? startAngle : endAngle;
  m_endAngle = startAngle < endAngle ? endAngle : startAngle;
}

void OdGeConeImpl::setHeight(const OdGeInterval& height)
{
  m_height = height;
}

void OdGeConeImpl::set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                       double baseRadius, const OdGeVector3d& axisOfSymmetry)
{
  set(cosineAngle, sineAngle, baseOrigin, baseRadius, axisOfSymmetry, axisOfSymmetry.perpVector(),
      OdGeInterval(1e-12), -kPi, kPi);
}

void OdGeConeImpl::set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                       double baseRadius, const OdGeVector3d& axisOfSymmetry,
                       const OdGeVector3d& refAxis, const OdGeInterval& height, double startAngle,
                       double endAngle)
{
  m_cosAngle = cosineAngle;
  m_sinAngle = sineAngle;
  m_baseOrigin = baseOrigin;
  m_baseRadius = baseRadius;
  m_axis = axisOfSymmetry;
  m_refAxis = refAxis;
  m_height = height;
  m_startAngle = startAngle;
  m_endAngle = endAngle;
}

bool OdGeConeImpl::intersectWith(const OdGeLinearEnt3dImpl&, int& numInt, OdGePoint3d&,
                                 OdGePoint3d&, const OdGeTol&) const
{
  numInt = 0;
  odgeReportNotImplemented("intersectWith", type());
  return false;
}

// Front.

namespace
{
OdGeConeImpl* coneImpl(OdGeEntity3dImpl* pImpl)
{
  return static_cast<OdGeConeImpl*>(pImpl);
}
}  // namespace

OdGeCone::OdGeCone()
{
  connectTo(new OdGeConeImpl());
}

// The source's implementation copies itself from its class's pool.
OdGeCone::OdGeCone(const OdGeCone& source) : OdGeSurface(source) {}

OdGeCone::OdGeCone(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                   double baseRadius, const OdGeVector3d& axisOfSymmetry)
{
  connectTo(new OdGeConeImpl(cosineAngle, sineAngle, baseOrigin, baseRadius, axisOfSymmetry));
}

OdGeCone::OdGeCone(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                   double baseRadius, const OdGeVector3d& axisOfSymmetry,
                   const OdGeVector3d& refAxis, const OdGeInterval& height, double startAngle,
                   double endAngle)
{
  connectTo(new OdGeConeImpl(cosineAngle, sineAngle, baseOrigin, baseRadius, axisOfSymmetry,
                             refAxis, height, startAngle, endAngle));
}

double OdGeCone::baseRadius() const
{
  return coneImpl(m_pImpl)->baseRadius();
}

OdGePoint3d OdGeCone::baseCenter() const
{
  return coneImpl(m_pImpl)->baseCenter();
}

void OdGeCone::getAngles(double& startAngle, double& endAngle) const
{
  coneImpl(m_pImpl)->getAngles(startAngle, endAngle);
}

double OdGeCone::halfAngle() const
{
  return coneImpl(m_pImpl)->halfAngle();
}

void OdGeCone::getHalfAngle(double& cosineAngle, double& sineAngle) const
{
  coneImpl(m_pImpl)->getHalfAngle(cosineAngle, sineAngle);
}

void OdGeCone::getHeight(OdGeInterval& height) const
{
  coneImpl(m_pImpl)->getHeight(height);
}

double OdGeCone::heightAt(double u) const
{
  return coneImpl(m_pImpl)->heightAt(u);
}

OdGeVector3d OdGeCone::axisOfSymmetry() const
{
  return coneImpl(m_pImpl)->axisOfSymmetry();
}

OdGeVector3d OdGeCone::refAxis() const
{
  return coneImpl(m_pImpl)->refAxis();
}

OdGePoint3d OdGeCone::apex() const
{
  return coneImpl(m_pImpl)->apex();
}

bool OdGeCone::isClosed(const OdGeTol& tol) const
{
  return coneImpl(m_pImpl)->isClosed(tol);
}

bool OdGeCone::isOuterNormal() const
{
  return coneImpl(m_pImpl)->isOuterNormal();
}

OdGeCone& OdGeCone::setBaseRadius(double radius)
{
  coneImpl(m_pImpl)->setBaseRadius(radius);
  return *this;
}

OdGeCone& OdGeCone::setAngles(double startAngle, double endAngle)
{
  coneImpl(m_pImpl)->setAngles(startAngle, endAngle);
  return *this;
}

OdGeCone& OdGeCone::setHeight(const OdGeInterval& height)
{
  coneImpl(m_pImpl)->setHeight(height);
  return *this;
}

OdGeCone& OdGeCone::set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                        double baseRadius, const OdGeVector3d& axisOfSymmetry)
{
  coneImpl(m_pImpl)->set(cosineAngle, sineAngle, baseOrigin, baseRadius, axisOfSymmetry);
  return *this;
}

OdGeCone& OdGeCone::set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                        double baseRadius, const OdGeVector3d& axisOfSymmetry,
                        const OdGeVector3d& refAxis, const OdGeInterval& height, double startAngle,
                        double endAngle)
{
  coneImpl(m_pImpl)->set(cosineAngle, sineAngle, baseOrigin, baseRadius, axisOfSymmetry, refAxis,
                         height, startAngle, endAngle);
  return *this;
}

bool OdGeCone::intersectWith(const OdGeLinearEnt3d& linEnt, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const
{
  return coneImpl(m_pImpl)->intersectWith(*static_cast<const OdGeLinearEnt3dImpl*>(linEnt.impl()),
                                          numInt, p1, p2, tol);
}

OdGeCone& OdGeCone::operator=(const OdGeCone& cone)
{
  OdGeConeImpl* pThis = coneImpl(m_pImpl);
  const OdGeConeImpl* pOther = coneImpl(cone.m_pImpl);
  if (m_pImpl->type() == OdGe::kCone && cone.m_pImpl->type() == OdGe::kCone &&
      pThis->isReparameterized() == pOther->isReparameterized())
    pThis->assignCone(*pOther);
  else
    OdGeEntity3d::operator=(cone);
  return *this;
}
