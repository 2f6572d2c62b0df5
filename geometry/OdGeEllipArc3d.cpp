// The elliptical arc front: constructors and forwarders.
#include "Ge/OdGeEllipArc3d.h"

#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeLinearEnt3d.h"
#include "Ge/OdGePlanarEnt.h"
#include "OdGeEllipArc3dImpl.h"
#include "OdGeLinearEnt3dImpl.h"
#include "OdGePlanarEntImpl.h"

OdGeEllipArc3dImpl* OdGeEllipArc3d::ellipImpl() const
{
  return static_cast<OdGeEllipArc3dImpl*>(m_pImpl);
}

OdGeEllipArc3d::OdGeEllipArc3d()
{
  connectTo(new OdGeEllipArc3dImpl());
}

// The source implementation's own copy.
OdGeEllipArc3d::OdGeEllipArc3d(const OdGeEllipArc3d& source) : OdGeCurve3d(source) {}

OdGeEllipArc3d::OdGeEllipArc3d(const OdGeCircArc3d& arc)
{
  connectTo(new OdGeEllipArc3dImpl(arc));
}

OdGeEllipArc3d::OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                               const OdGeVector3d& minorAxis, double majorRadius,
                               double minorRadius)
{
  connectTo(new OdGeEllipArc3dImpl(center, majorAxis, minorAxis, majorRadius, minorRadius));
}

OdGeEllipArc3d::OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                               const OdGeVector3d& minorAxis, double majorRadius,
                               double minorRadius, double startAng, double endAng)
{
  connectTo(new OdGeEllipArc3dImpl(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng,
                                   endAng));
}

OdGePoint3d OdGeEllipArc3d::closestPointToPlane(const OdGePlanarEnt& plane,
                                                OdGePoint3d& pointOnPlane, const OdGeTol& tol) const
{
  return ellipImpl()->closestPointToPlanarEnt(*static_cast<const OdGePlanarEntImpl*>(plane.impl()),
                                              pointOnPlane, tol);
}

bool OdGeEllipArc3d::intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1,
                                   OdGePoint3d& p2, const OdGeTol& tol) const
{
  return ellipImpl()->intersectWith(*static_cast<const OdGeLinearEnt3dImpl*>(line.impl()), numInt,
                                    p1, p2, tol);
}

bool OdGeEllipArc3d::intersectWith(const OdGePlanarEnt& plane, int& numInt, OdGePoint3d& p1,
                                   OdGePoint3d& p2, const OdGeTol& tol) const
{
  return ellipImpl()->intersectWith(*static_cast<const OdGePlanarEntImpl*>(plane.impl()), numInt,
                                    p1, p2, tol);
}

bool OdGeEllipArc3d::projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                                       int& numInt, OdGePoint3d& pntOnEllipse1,
                                       OdGePoint3d& pntOnEllipse2, OdGePoint3d& pntOnLine1,
                                       OdGePoint3d& pntOnLine2, const OdGeTol& tol) const
{
  return ellipImpl()->projIntersectWith(line, projDir, numInt, pntOnEllipse1, pntOnEllipse2,
                                        pntOnLine1, pntOnLine2, tol);
}

void OdGeEllipArc3d::getPlane(OdGePlane& plane) const
{
  ellipImpl()->getPlane(plane);
}

bool OdGeEllipArc3d::isCircular(const OdGeTol& tol) const
{
  return ellipImpl()->isCircular(tol);
}

bool OdGeEllipArc3d::isInside(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return ellipImpl()->isPointInside(point, tol);
}

OdGePoint3d OdGeEllipArc3d::center() const
{
  return ellipImpl()->center();
}

double OdGeEllipArc3d::minorRadius() const
{
  return ellipImpl()->minorRadius();
}

double OdGeEllipArc3d::majorRadius() const
{
  return ellipImpl()->majorRadius();
}

OdGeVector3d OdGeEllipArc3d::minorAxis() const
{
  return ellipImpl()->minorAxis();
}

OdGeVector3d OdGeEllipArc3d::majorAxis() const
{
  return ellipImpl()->majorAxis();
}

OdGeVector3d OdGeEllipArc3d::normal() const
{
  return ellipImpl()->normal();
}

double OdGeEllipArc3d::startAng() const
{
  return ellipImpl()->startAng();
}

double OdGeEllipArc3d::endAng() const
{
  return ellipImpl()->endAng();
}

OdGePoint3d OdGeEllipArc3d::startPoint() const
{
  return ellipImpl()->startPoint();
}

OdGePoint3d OdGeEllipArc3d::endPoint() const
{
  return ellipImpl()->endPoint();
}

OdGeEllipArc3d& OdGeEllipArc3d::setCenter(const OdGePoint3d& center)
{
  ellipImpl()->setCenter(center);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setMinorRadius(double rad)
{
  ellipImpl()->setMinorRadius(rad);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setMajorRadius(double rad)
{
  ellipImpl()->setMajorRadius(rad);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setAxes(const OdGeVector3d& majorAxis,
                                        const OdGeVector3d& minorAxis)
{
  ellipImpl()->setAxisVectors(majorAxis, minorAxis);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setAngles(double startAng, double endAng)
{
  ellipImpl()->setAngles(startAng, endAng);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                    const OdGeVector3d& minorAxis, double majorRadius,
                                    double minorRadius)
{
  ellipImpl()->set(center, majorAxis, minorAxis, majorRadius, minorRadius);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                    const OdGeVector3d& minorAxis, double majorRadius,
                                    double minorRadius, double startAng, double endAng)
{
  ellipImpl()->set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::set(const OdGeCircArc3d& arc)
{
  ellipImpl()->set(arc);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::makeAxesOrthogonal(const OdGeTol& tol, OdResult& status)
{
  int code = 0;
  ellipImpl()->toPrincipalAxes(tol, code);
  status = code == 0 ? eOk : eDegenerateGeometry;
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::makeAxesOrthogonal(const OdGeTol& tol)
{
  ellipImpl()->toPrincipalAxes(tol);
  return *this;
}

OdResult OdGeEllipArc3d::appendParallelTangentParams(const OdGePlanarEnt& plane,
                                                     OdGeDoubleArray& params) const
{
  return ellipImpl()->tangentParamsParallelTo(params, plane.normal().crossProduct(normal()));
}

OdResult OdGeEllipArc3d::appendParallelTangentParams(const OdGeVector3d& direction,
                                                     OdGeDoubleArray& params) const
{
  return ellipImpl()->tangentParamsParallelTo(params, direction);
}

void OdGeEllipArc3d::inflateExtents(OdGeExtents3d& extents) const
{
  ellipImpl()->addToExtents(extents);
}

OdGeVector3d OdGeEllipArc3d::tangentAt(double angle) const
{
  return ellipImpl()->tangentAt(angle);
}

OdGeEllipArc3d& OdGeEllipArc3d::operator=(const OdGeEllipArc3d& arc)
{
  if (m_pImpl->type() == OdGe::kEllipArc3d && arc.m_pImpl->type() == OdGe::kEllipArc3d)
    *ellipImpl() = *arc.ellipImpl();
  else
    OdGeEntity3d::operator=(arc);
  return *this;
}
