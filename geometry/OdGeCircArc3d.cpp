// The circular arc front: constructors and forwarders.
#include "Ge/OdGeCircArc3d.h"

#include "Ge/OdGeLinearEnt3d.h"
#include "Ge/OdGePlanarEnt.h"
#include "OdGeCircArc3dImpl.h"
#include "OdGeLinearEnt3dImpl.h"
#include "OdGePlanarEntImpl.h"

namespace
{
const OdGeLinearEnt3dImpl& linearImplOf(const OdGeLinearEnt3d& line)
{
  return *static_cast<const OdGeLinearEnt3dImpl*>(line.impl());
}

const OdGePlanarEntImpl& planarImplOf(const OdGePlanarEnt& plane)
{
  return *static_cast<const OdGePlanarEntImpl*>(plane.impl());
}
}  // namespace

OdGeCircArc3dImpl* OdGeCircArc3d::arcImpl() const
{
  return static_cast<OdGeCircArc3dImpl*>(m_pImpl);
}

OdGeCircArc3d::OdGeCircArc3d()
{
  connectTo(new OdGeCircArc3dImpl());
}

// The source implementation's own copy.
OdGeCircArc3d::OdGeCircArc3d(const OdGeCircArc3d& source) : OdGeCurve3d(source) {}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius)
{
  connectTo(new OdGeCircArc3dImpl(center, normal, radius));
}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal,
                             const OdGeVector3d& refVec, double radius, double startAng,
                             double endAng)
{
  connectTo(new OdGeCircArc3dImpl(center, normal, refVec, radius, startAng, endAng));
}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& startPoint, const OdGePoint3d& secondPoint,
                             const OdGePoint3d& endPoint)
{
  connectTo(new OdGeCircArc3dImpl(startPoint, secondPoint, endPoint));
}

OdGePoint3d OdGeCircArc3d::closestPointToPlanarEnt(const OdGePlanarEnt& plane,
                                                   OdGePoint3d& pointOnPlane,
                                                   const OdGeTol& tol) const
{
  return arcImpl()->closestPointToPlanarEnt(planarImplOf(plane), pointOnPlane, tol);
}

bool OdGeCircArc3d::intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1,
                                  OdGePoint3d& p2, const OdGeTol& tol) const
{
  return arcImpl()->intersectWith(linearImplOf(line), numInt, p1, p2, tol);
}

bool OdGeCircArc3d::intersectWith(const OdGeCircArc3d& arc, int& numInt, OdGePoint3d& p1,
                                  OdGePoint3d& p2, const OdGeTol& tol) const
{
  return arcImpl()->intersectWith(*arc.arcImpl(), numInt, p1, p2, tol);
}

bool OdGeCircArc3d::intersectWith(const OdGePlanarEnt& plane, int& numInt, OdGePoint3d& p1,
                                  OdGePoint3d& p2, const OdGeTol& tol) const
{
  return arcImpl()->intersectWith(planarImplOf(plane), numInt, p1, p2, tol);
}

bool OdGeCircArc3d::projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                                      int& numInt, OdGePoint3d& pntOnArc1, OdGePoint3d& pntOnArc2,
                                      OdGePoint3d& pntOnLine1, OdGePoint3d& pntOnLine2,
                                      const OdGeTol& tol) const
{
  return arcImpl()->projIntersectWith(line, projDir, numInt, pntOnArc1, pntOnArc2, pntOnLine1,
                                      pntOnLine2, tol);
}

bool OdGeCircArc3d::tangent(const OdGePoint3d& point, OdGeLine3d& line, const OdGeTol& tol) const
{
  return arcImpl()->tangent(point, line, tol);
}

bool OdGeCircArc3d::tangent(const OdGePoint3d& point, OdGeLine3d& line, const OdGeTol& tol,
                            int& status) const
{
  return arcImpl()->tangent(point, line, tol, status);
}

void OdGeCircArc3d::getPlane(OdGePlane& plane) const
{
  arcImpl()->getPlane(plane);
}

bool OdGeCircArc3d::isInside(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return arcImpl()->isInside(point, tol);
}

OdGePoint3d OdGeCircArc3d::center() const
{
  return arcImpl()->center();
}

OdGeVector3d OdGeCircArc3d::normal() const
{
  return arcImpl()->normal();
}

OdGeVector3d OdGeCircArc3d::refVec() const
{
  return arcImpl()->refVec();
}

double OdGeCircArc3d::radius() const
{
  return arcImpl()->radius();
}

double OdGeCircArc3d::startAng() const
{
  return arcImpl()->startAng();
}

double OdGeCircArc3d::endAng() const
{
  return arcImpl()->endAng();
}

OdGePoint3d OdGeCircArc3d::startPoint() const
{
  return arcImpl()->startPoint();
}

OdGePoint3d OdGeCircArc3d::endPoint() const
{
  return arcImpl()->endPoint();
}

OdGeCircArc3d& OdGeCircArc3d::setCenter(const OdGePoint3d& center)
{
  arcImpl()->setCenter(center);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::setAxes(const OdGeVector3d& normal, const OdGeVector3d& refVec)
{
  arcImpl()->setAxes(normal, refVec);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::setRadius(double radius)
{
  arcImpl()->setRadius(radius);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::setAngles(double startAng, double endAng)
{
  arcImpl()->setAngles(startAng, endAng);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                  double radius)
{
  arcImpl()->set(center, normal, radius);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                  const OdGeVector3d& refVec, double radius, double startAng,
                                  double endAng)
{
  arcImpl()->set(center, normal, refVec, radius, startAng, endAng);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                                  const OdGePoint3d& endPoint)
{
  arcImpl()->set(startPoint, pnt, endPoint);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                                  const OdGePoint3d& endPoint, int& status)
{
  arcImpl()->set(startPoint, pnt, endPoint, status);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                  double radius, double& param1, double& param2, bool& success)
{
  arcImpl()->set(curve1, curve2, radius, param1, param2, success);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                  const OdGeCurve3d& curve3, double& param1, double& param2,
                                  double& param3, bool& success)
{
  arcImpl()->set(curve1, curve2, curve3, param1, param2, param3, success);
  return *this;
}

void OdGeCircArc3d::getGeomExtents(OdGeExtents3d& extents) const
{
  arcImpl()->getGeomExtents(extents);
}

OdGeCircArc3d& OdGeCircArc3d::operator=(const OdGeCircArc3d& arc)
{
  if (m_pImpl->type() == OdGe::kCircArc3d && arc.m_pImpl->type() == OdGe::kCircArc3d)
    *arcImpl() = *arc.arcImpl();
  else
    OdGeEntity3d::operator=(arc);
  return *this;
}
