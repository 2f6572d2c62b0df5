// The length-scaled curve: another curve's lengths times a constant, its
// parameters unchanged.
#include "Ge/OdGeLengthScaledCurve3d.h"

#include <cmath>

#include "OdError.h"
#include "OdGeLengthScaledCurve3dImpl.h"

namespace
{
// The wrapper has no points of its own: point and editing operations fail at
// once, without the error hook.
[[noreturn]] void throwNotImplemented()
{
  throw OdError(eNotImplementedYet);
}
}  // namespace

OdGeLengthScaledCurve3dImpl::OdGeLengthScaledCurve3dImpl(const OdGeCurve3d& curve, double scale)
    : m_pSource(&curve), m_scale(scale)
{
}

OdGeEntity3dImpl* OdGeLengthScaledCurve3dImpl::copy() const
{
  return new OdGeLengthScaledCurve3dImpl(*this);
}

bool OdGeLengthScaledCurve3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther,
                                            const OdGeTol& tol) const
{
  // The kind alone cannot tell a wrapper from a plain curve base object.
  const OdGeLengthScaledCurve3dImpl* pScaled =
      dynamic_cast<const OdGeLengthScaledCurve3dImpl*>(pOther);
  if (!pScaled) return false;
  if (m_pSource != pScaled->m_pSource)
  {
    if (!m_pSource || !pScaled->m_pSource || !m_pSource->isEqualTo(*pScaled->m_pSource, tol))
      return false;
  }
  return std::fabs(m_scale - pScaled->m_scale) <= 1e-10;
}

OdGeEntity3dImpl& OdGeLengthScaledCurve3dImpl::transformBy(const OdGeMatrix3d&)
{
  throwNotImplemented();
}

void OdGeLengthScaledCurve3dImpl::getInterval(OdGeInterval& range) const
{
  m_pSource->getInterval(range);
}

OdGeCurve3dImpl& OdGeLengthScaledCurve3dImpl::reverseParam()
{
  throwNotImplemented();
}

OdGeCurve3dImpl& OdGeLengthScaledCurve3dImpl::setInterval()
{
  throwNotImplemented();
}

bool OdGeLengthScaledCurve3dImpl::setInterval(const OdGeInterval&)
{
  throwNotImplemented();
}

OdGeEntity3d* OdGeLengthScaledCurve3dImpl::project(const OdGePlane&, const OdGeVector3d&,
                                                   const OdGeTol&) const
{
  OdGeContext::errorFunc(eNotImplementedYet);
  return nullptr;
}

double OdGeLengthScaledCurve3dImpl::paramOf(const OdGePoint3d&, const OdGeTol&) const
{
  throwNotImplemented();
}

bool OdGeLengthScaledCurve3dImpl::isPlanar(OdGePlane&, const OdGeTol&) const
{
  throwNotImplemented();
}

bool OdGeLengthScaledCurve3dImpl::isLinear(OdGeLine3d&, const OdGeTol&) const
{
  throwNotImplemented();
}

bool OdGeLengthScaledCurve3dImpl::isPeriodic(double&) const
{
  throwNotImplemented();
}

double OdGeLengthScaledCurve3dImpl::length(double fromParam, double toParam, double tol) const
{
  return m_scale * m_pSource->length(fromParam, toParam, tol);
}

double OdGeLengthScaledCurve3dImpl::paramAtLength(double datumParam, double length,
                                                  bool posParamDir, double tol) const
{
  return m_pSource->paramAtLength(datumParam, length / m_scale, posParamDir, tol);
}

void OdGeLengthScaledCurve3dImpl::getSplitCurves(double, OdGeCurve3d*&, OdGeCurve3d*&) const
{
  throwNotImplemented();
}

bool OdGeLengthScaledCurve3dImpl::hasStartPoint(OdGePoint3d&) const
{
  throwNotImplemented();
}

bool OdGeLengthScaledCurve3dImpl::hasEndPoint(OdGePoint3d&) const
{
  throwNotImplemented();
}

OdGePoint3d OdGeLengthScaledCurve3dImpl::evalPoint(double) const
{
  throwNotImplemented();
}

OdGePoint3d OdGeLengthScaledCurve3dImpl::evalPoint(double, int, OdGeVector3dArray&) const
{
  throwNotImplemented();
}

void OdGeLengthScaledCurve3dImpl::appendSamplePoints(double, double, double, OdGePoint3dArray&,
                                                     OdGeDoubleArray*) const
{
  throwNotImplemented();
}

// Front.

OdGeLengthScaledCurve3d::OdGeLengthScaledCurve3d(const OdGeCurve3d& curve, double scale)
{
  connectTo(new OdGeLengthScaledCurve3dImpl(curve, scale));
}

OdGeLengthScaledCurve3d::OdGeLengthScaledCurve3d(const OdGeLengthScaledCurve3d& source)
    : OdGeCurve3d(source)
{
}

OdGeLengthScaledCurve3dImpl* OdGeLengthScaledCurve3d::scaledImpl() const
{
  return static_cast<OdGeLengthScaledCurve3dImpl*>(m_pImpl);
}

OdGeLengthScaledCurve3d& OdGeLengthScaledCurve3d::operator=(const OdGeLengthScaledCurve3d& source)
{
  *scaledImpl() = *source.scaledImpl();
  return *this;
}
