// The torus implementation: its data, setters and shape classification.
#include "OdGeTorusImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"

namespace
{
const double kPi = 3.14159265358979323846;
// The margin of the shape tests.
const double kShapeTol = 1e-10;
}  // namespace

OdGeTorusImpl::OdGeTorusImpl()
    : m_minorRadius(0.5), m_startAngleU(-kPi), m_endAngleU(kPi), m_vReversed(0)
{
  m_majorCircle.setAngles(-kPi, kPi);
}

OdGeTorusImpl::OdGeTorusImpl(double majorRadius, double minorRadius, const OdGePoint3d& center,
                             const OdGeVector3d& axisOfSymmetry)
    : OdGeTorusImpl()
{
  set(center, axisOfSymmetry, majorRadius, minorRadius);
}

OdGeTorusImpl::OdGeTorusImpl(double majorRadius, double minorRadius, const OdGePoint3d& center,
                             const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
                             double startAngleU, double endAngleU, double startAngleV,
                             double endAngleV)
    : OdGeTorusImpl()
{
  set(center, axisOfSymmetry, refAxis, majorRadius, minorRadius, startAngleU, endAngleU,
      startAngleV, endAngleV);
}

OdGeTorusImpl::OdGeTorusImpl(const OdGeTorusImpl& source)
    : OdGeSurfaceImpl(source),
      m_majorCircle(source.m_majorCircle),
      m_minorRadius(source.m_minorRadius),
      m_startAngleU(source.m_startAngleU),
      m_endAngleU(source.m_endAngleU),
      m_vReversed(source.m_vReversed)
{
}

OdGeTorusImpl& OdGeTorusImpl::operator=(const OdGeTorusImpl& source)
{
  if (this != &source)
  {
    OdGeSurfaceImpl::operator=(source);
    m_majorCircle = source.m_majorCircle;
    m_minorRadius = source.m_minorRadius;
    m_startAngleU = source.m_startAngleU;
    m_endAngleU = source.m_endAngleU;
    m_vReversed = source.m_vReversed;
  }
  return *this;
}

bool OdGeTorusImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kTorus || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGeTorusImpl::type() const
{
  return OdGe::kTorus;
}

OdGeEntity3dImpl* OdGeTorusImpl::copy() const
{
  return new OdGeTorusImpl(*this);
}

double OdGeTorusImpl::majorRadius() const
{
  return m_majorCircle.radius();
}

double OdGeTorusImpl::minorRadius() const
{
  return isNormalReversed() ? -m_minorRadius : m_minorRadius;
}

void OdGeTorusImpl::getAnglesInU(double& start, double& end) const
{
  start = m_startAngleU;
  end = m_endAngleU;
}

void OdGeTorusImpl::getAnglesInV(double& start, double& end) const
{
  if (m_vReversed)
  {
    start = -m_majorCircle.endAng();
    end = -m_majorCircle.startAng();
  }
  else
  {
    start = m_majorCircle.startAng();
    end = m_majorCircle.endAng();
  }
}

OdGePoint3d OdGeTorusImpl::center() const
{
  return m_majorCircle.center();
}

OdGeVector3d OdGeTorusImpl::axisOfSymmetry() const
{
  return m_majorCircle.normal();
}

OdGeVector3d OdGeTorusImpl::refAxis() const
{
  return m_majorCircle.refVec();
}

bool OdGeTorusImpl::hasOuterNormal() const
{
  return minorRadius() >= 0.0;
}

OdGeTorusImpl& OdGeTorusImpl::setMajorRadius(double radius)
{
  m_majorCircle.setRadius(radius);
  return *this;
}

OdGeTorusImpl& OdGeTorusImpl::setMinorRadius(double radius)
{
  m_minorRadius = radius;
  return *this;
}

OdGeTorusImpl& OdGeTorusImpl::setAnglesInU(double start, double end)
{
  m_startAngleU = start;
  m_endAngleU = end;
  return *this;
}

OdGeTorusImpl& OdGeTorusImpl::setAnglesInV(double start, double end)
{
  if (m_vReversed)
    m_majorCircle.setAngles(-end, -start);
  else
    m_majorCircle.setAngles(start, end);
  return *this;
}

OdGeTorusImpl& OdGeTorusImpl::set(const OdGePoint3d& center, const OdGeVector3d& axisOfSymmetry,
                                  double majorRadius, double minorRadius)
{
  m_majorCircle.set(center, axisOfSymmetry, majorRadius);
  m_majorCircle.setAngles(-kPi, kPi);
  m_minorRadius = minorRadius;
  m_startAngleU = -kPi;
  m_endAngleU = kPi;
  m_vReversed = 0;
  return *this;
}

OdGeTorusImpl& OdGeTorusImpl::set(const OdGePoint3d& center, const OdGeVector3d& axisOfSymmetry,
                                  const OdGeVector3d& refAxis, double majorRadius,
                                  double minorRadius, double startAngleU, double endAngleU,
                                  double startAngleV, double endAngleV)
{
  m_majorCircle.set(center, axisOfSymmetry, refAxis, majorRadius, startAngleV, endAngleV);
  m_minorRadius = minorRadius;
  m_startAngleU = startAngleU;
  m_endAngleU = endAngleU;
  m_vReversed = 0;
  return *this;
}

bool OdGeTorusImpl::intersectWith(const OdGeLinearEnt3dImpl&, int& numInt, OdGePoint3d&,
                                  OdGePoint3d&, OdGePoint3d&, OdGePoint3d&, const OdGeTol&) const
{
  numInt = 0;
  odgeReportNotImplemented("intersectWith", type());
  return false;
}

bool OdGeTorusImpl::isInnerSpindle() const
{
  const double bigR = majorRadius(), r = minorRadius();
  return bigR < 0.0 && std::fabs(r) + kShapeTol > std::fabs(bigR);
}

bool OdGeTorusImpl::isOuterSpindle() const
{
  const double bigR = majorRadius(), r = minorRadius();
  return 0.0 < bigR && bigR < std::fabs(r);
}

bool OdGeTorusImpl::isHornShaped() const
{
  return std::fabs(std::fabs(majorRadius()) - std::fabs(minorRadius())) <= kShapeTol;
}

bool OdGeTorusImpl::isRingShaped() const
{
  return std::fabs(majorRadius()) > std::fabs(minorRadius()) + kShapeTol;
}

bool OdGeTorusImpl::isDegenerateShape() const
{
  const double r = minorRadius();
  return r < kShapeTol || majorRadius() < std::fabs(r) + kShapeTol;
}

bool OdGeTorusImpl::hasHole() const
{
  return isRingShaped();
}

bool OdGeTorusImpl::isVReversed() const
{
  return m_vReversed != 0;
}

void OdGeTorusImpl::setVReversed(bool isVReversed)
{
  m_vReversed = isVReversed ? 1 : 0;
}
