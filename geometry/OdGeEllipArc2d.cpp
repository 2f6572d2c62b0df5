// The 2d elliptical arc front.
#include "Ge/OdGeEllipArc2d.h"

#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeLinearEnt2d.h"
#include "OdGeCircArc2dImpl.h"
#include "OdGeEllipArc2dImpl.h"
#include "OdGeLinearEnt2dImpl.h"

namespace
{
inline OdGeEllipArc2dImpl* ellipImpl(OdGeEntity2dImpl* pImpl)
{
  return static_cast<OdGeEllipArc2dImpl*>(pImpl);
}
}  // namespace

OdGeEllipArc2d::OdGeEllipArc2d()
{
  connectTo(new OdGeEllipArc2dImpl());
}

OdGeEllipArc2d::OdGeEllipArc2d(const OdGeEllipArc2d& source) : OdGeCurve2d()
{
  if (source.m_pImpl->type() == OdGe::kEllipArc2d)
    connectTo(new OdGeEllipArc2dImpl(*ellipImpl(source.m_pImpl)));
  else
    connectTo(source.m_pImpl->copy());
}

// The constructors below attach the default arc first and then set it; should
// the set throw, the front's destructor gives the implementation back.
OdGeEllipArc2d::OdGeEllipArc2d(const OdGeCircArc2d& arc) : OdGeEllipArc2d()
{
  set(arc);
}

OdGeEllipArc2d::OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                               const OdGeVector2d& minorAxis, double majorRadius, double minorRadius)
  : OdGeEllipArc2d()
{
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, 0.0, 2.0 * M_PI);
}

OdGeEllipArc2d::OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                               const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                               double startAng, double endAng)
  : OdGeEllipArc2d()
{
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

bool OdGeEllipArc2d::intersectWith(const OdGeLinearEnt2d& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                                   const OdGeTol& tol) const
{
  return ellipImpl(m_pImpl)->intersectWith(*static_cast<const OdGeLinearEnt2dImpl*>(line.impl()), numInt, p1, p2,
                                           tol);
}

bool OdGeEllipArc2d::isCircular(const OdGeTol& tol) const
{
  return ellipImpl(m_pImpl)->isCircular(tol);
}

bool OdGeEllipArc2d::isInside(const OdGePoint2d& point, const OdGeTol& tol) const
{
  return ellipImpl(m_pImpl)->isInside(point, tol);
}

OdGePoint2d OdGeEllipArc2d::center() const
{
  return ellipImpl(m_pImpl)->center();
}

double OdGeEllipArc2d::minorRadius() const
{
  return ellipImpl(m_pImpl)->minorRadius();
}

double OdGeEllipArc2d::majorRadius() const
{
  return ellipImpl(m_pImpl)->majorRadius();
}

OdGeVector2d OdGeEllipArc2d::minorAxis() const
{
  return ellipImpl(m_pImpl)->minorAxis();
}

OdGeVector2d OdGeEllipArc2d::majorAxis() const
{
  return ellipImpl(m_pImpl)->majorAxis();
}

double OdGeEllipArc2d::startAng() const
{
  return ellipImpl(m_pImpl)->startAng();
}

double OdGeEllipArc2d::endAng() const
{
  return ellipImpl(m_pImpl)->endAng();
}

OdGePoint2d OdGeEllipArc2d::startPoint() const
{
  return ellipImpl(m_pImpl)->startPoint();
}

OdGePoint2d OdGeEllipArc2d::endPoint() const
{
  return ellipImpl(m_pImpl)->endPoint();
}

bool OdGeEllipArc2d::isClockWise() const
{
  return ellipImpl(m_pImpl)->isClockWise();
}

OdGeEllipArc2d& OdGeEllipArc2d::setCenter(const OdGePoint2d& center)
{
  ellipImpl(m_pImpl)->setCenter(center);
  return *this;
}

OdGeEllipArc2d& OdGeEllipArc2d::setMinorRadius(double radius)
{
  ellipImpl(m_pImpl)->setMinorRadius(radius);
  return *this;
}

OdGeEllipArc2d& OdGeEllipArc2d::setMajorRadius(double radius)
{
  ellipImpl(m_pImpl)->setMajorRadius(radius);
  return *this;
}

OdGeEllipArc2d& OdGeEllipArc2d::setAxes(const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis)
{
  ellipImpl(m_pImpl)->setAxes(majorAxis, minorAxis);
  return *this;
}

OdGeEllipArc2d& OdGeEllipArc2d::setAngles(double startAng, double endAng)
{
  ellipImpl(m_pImpl)->setAngles(startAng, endAng);
  return *this;
}

OdGeEllipArc2d& OdGeEllipArc2d::set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                    const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                                    double startAng, double endAng)
{
  ellipImpl(m_pImpl)->set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
  return *this;
}

OdGeEllipArc2d& OdGeEllipArc2d::set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                    const OdGeVector2d& minorAxis, double majorRadius, double minorRadius)
{
  return set(center, majorAxis, minorAxis, majorRadius, minorRadius, 0.0, 2.0 * M_PI);
}

OdGeEllipArc2d& OdGeEllipArc2d::set(const OdGeCircArc2d& arc)
{
  ellipImpl(m_pImpl)->set(*static_cast<const OdGeCircArc2dImpl*>(arc.impl()));
  return *this;
}

void OdGeEllipArc2d::appendTangentParams(OdGeDoubleArray& params, const OdGeVector2d& direction) const
{
  ellipImpl(m_pImpl)->appendTangentParams(params, direction);
}

void OdGeEllipArc2d::addToExtents(OdGeExtents2d& extents) const
{
  ellipImpl(m_pImpl)->addToExtents(extents);
}

OdGeEllipArc2d& OdGeEllipArc2d::operator=(const OdGeEllipArc2d& arc)
{
  if (m_pImpl->type() == OdGe::kEllipArc2d && arc.m_pImpl->type() == OdGe::kEllipArc2d)
    *ellipImpl(m_pImpl) = *ellipImpl(arc.m_pImpl);
  else
    OdGeEntity2d::operator=(arc);
  return *this;
}
