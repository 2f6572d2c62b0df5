// The 2d circular arc front.
#include "Ge/OdGeCircArc2d.h"

#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLinearEnt2d.h"
#include "OdGeCircArc2dImpl.h"
#include "OdGeLinearEnt2dImpl.h"

namespace
{
inline OdGeCircArc2dImpl* arcImpl(OdGeEntity2dImpl* pImpl)
{
  return static_cast<OdGeCircArc2dImpl*>(pImpl);
}
}  // namespace

OdGeCircArc2d::OdGeCircArc2d()
{
  connectTo(new OdGeCircArc2dImpl());
}

OdGeCircArc2d::OdGeCircArc2d(const OdGeCircArc2d& source) : OdGeCurve2d()
{
  if (source.m_pImpl->type() == OdGe::kCircArc2d)
    connectTo(new OdGeCircArc2dImpl(*arcImpl(source.m_pImpl)));
  else
    connectTo(source.m_pImpl->copy());
}

// The constructors below attach the default arc first and then set it; should
// the set throw, the front's destructor gives the implementation back.
OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& center, double radius) : OdGeCircArc2d()
{
  set(center, radius);
}

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAng, double endAng,
                             const OdGeVector2d& refVec, bool isClockWise)
  : OdGeCircArc2d()
{
  set(center, radius, startAng, endAng, refVec, isClockWise);
}

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint)
  : OdGeCircArc2d()
{
  set(startPoint, point, endPoint);
}

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double value, bool isHeight)
  : OdGeCircArc2d()
{
  set(startPoint, endPoint, value, isHeight);
}

bool OdGeCircArc2d::intersectWith(const OdGeLinearEnt2d& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                                  const OdGeTol& tol) const
{
  return arcImpl(m_pImpl)->intersectWith(*static_cast<const OdGeLinearEnt2dImpl*>(line.impl()), numInt, p1, p2, tol);
}

bool OdGeCircArc2d::intersectWith(const OdGeCircArc2d& arc, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                                  const OdGeTol& tol) const
{
  return arcImpl(m_pImpl)->intersectWith(*arcImpl(arc.m_pImpl), numInt, p1, p2, tol);
}

bool OdGeCircArc2d::tangent(const OdGePoint2d& point, OdGeLine2d& line, const OdGeTol& tol) const
{
  return arcImpl(m_pImpl)->tangent(point, line, tol);
}

bool OdGeCircArc2d::tangent(const OdGePoint2d& point, OdGeLine2d& line, const OdGeTol& tol, int& status) const
{
  return arcImpl(m_pImpl)->tangent(point, line, tol, status);
}

bool OdGeCircArc2d::isInside(const OdGePoint2d& point, const OdGeTol& tol) const
{
  return arcImpl(m_pImpl)->isInside(point, tol);
}

OdGePoint2d OdGeCircArc2d::center() const
{
  return arcImpl(m_pImpl)->center();
}

double OdGeCircArc2d::radius() const
{
  return arcImpl(m_pImpl)->radius();
}

double OdGeCircArc2d::startAng() const
{
  return arcImpl(m_pImpl)->startAng();
}

double OdGeCircArc2d::endAng() const
{
  return arcImpl(m_pImpl)->endAng();
}

bool OdGeCircArc2d::isClockWise() const
{
  return arcImpl(m_pImpl)->isClockWise();
}

OdGeVector2d OdGeCircArc2d::refVec() const
{
  return arcImpl(m_pImpl)->refVec();
}

OdGePoint2d OdGeCircArc2d::startPoint() const
{
  return arcImpl(m_pImpl)->startPoint();
}

OdGePoint2d OdGeCircArc2d::endPoint() const
{
  return arcImpl(m_pImpl)->endPoint();
}

OdGeCircArc2d& OdGeCircArc2d::setCenter(const OdGePoint2d& center)
{
  arcImpl(m_pImpl)->setCenter(center);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setRadius(double radius)
{
  arcImpl(m_pImpl)->setRadius(radius);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setAngles(double startAng, double endAng)
{
  arcImpl(m_pImpl)->setAngles(startAng, endAng);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setToComplement()
{
  arcImpl(m_pImpl)->setToComplement();
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setRefVec(const OdGeVector2d& vect)
{
  arcImpl(m_pImpl)->setRefVec(vect);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& center, double radius)
{
  arcImpl(m_pImpl)->set(center, radius);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& center, double radius, double startAng, double endAng,
                                  const OdGeVector2d& refVec, bool isClockWise)
{
  arcImpl(m_pImpl)->set(center, radius, startAng, endAng, refVec, isClockWise);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                  const OdGePoint2d& endPoint)
{
  arcImpl(m_pImpl)->set(startPoint, point, endPoint);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                  const OdGePoint2d& endPoint, int& status)
{
  arcImpl(m_pImpl)->set(startPoint, point, endPoint, status);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double value,
                                  bool isHeight)
{
  arcImpl(m_pImpl)->set(startPoint, endPoint, value, isHeight);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double radius,
                                  double& param1, double& param2, bool& success)
{
  arcImpl(m_pImpl)->set(curve1, curve2, radius, param1, param2, success);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, const OdGeCurve2d& curve3,
                                  double& param1, double& param2, double& param3, bool& success)
{
  arcImpl(m_pImpl)->set(curve1, curve2, curve3, param1, param2, param3, success);
  return *this;
}

double OdGeCircArc2d::startAngFromXAxis() const
{
  return arcImpl(m_pImpl)->startAngFromXAxis();
}

double OdGeCircArc2d::endAngFromXAxis() const
{
  return arcImpl(m_pImpl)->endAngFromXAxis();
}

void OdGeCircArc2d::addToExtents(OdGeExtents2d& extents) const
{
  arcImpl(m_pImpl)->getGeomExtents(extents);
}

OdGeCircArc2d& OdGeCircArc2d::operator=(const OdGeCircArc2d& arc)
{
  if (m_pImpl->type() == OdGe::kCircArc2d && arc.m_pImpl->type() == OdGe::kCircArc2d)
    *arcImpl(m_pImpl) = *arcImpl(arc.m_pImpl);
  else
    OdGeEntity2d::operator=(arc);
  return *this;
}
