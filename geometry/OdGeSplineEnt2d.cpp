// The 2d spline front: forwarding to the spline implementation.
#include "Ge/OdGeSplineEnt2d.h"

#include "Ge/OdGeKnotVector.h"
#include "OdGeSplineEnt2dImpl.h"

OdGeSplineEnt2dImpl* OdGeSplineEnt2d::splineImpl() const
{
  return static_cast<OdGeSplineEnt2dImpl*>(m_pImpl);
}

bool OdGeSplineEnt2d::isRational() const
{
  return splineImpl()->isRational();
}

int OdGeSplineEnt2d::degree() const
{
  return splineImpl()->degree();
}

int OdGeSplineEnt2d::order() const
{
  return splineImpl()->order();
}

int OdGeSplineEnt2d::numKnots() const
{
  return splineImpl()->numKnots();
}

OdGeKnotVector OdGeSplineEnt2d::knots() const
{
  return splineImpl()->knots();
}

int OdGeSplineEnt2d::numControlPoints() const
{
  return splineImpl()->numControlPoints();
}

int OdGeSplineEnt2d::continuityAtKnot(int index, const OdGeTol& tol) const
{
  return splineImpl()->continuityAtKnot(index, tol);
}

double OdGeSplineEnt2d::startParam() const
{
  return splineImpl()->startParam();
}

double OdGeSplineEnt2d::endParam() const
{
  return splineImpl()->endParam();
}

OdGePoint2d OdGeSplineEnt2d::startPoint() const
{
  return splineImpl()->startPoint();
}

OdGePoint2d OdGeSplineEnt2d::endPoint() const
{
  return splineImpl()->endPoint();
}

bool OdGeSplineEnt2d::hasFitData() const
{
  return splineImpl()->hasFitData();
}

double OdGeSplineEnt2d::knotAt(int index) const
{
  return splineImpl()->knotAt(index);
}

OdGeSplineEnt2d& OdGeSplineEnt2d::setKnotAt(int index, double val)
{
  splineImpl()->setKnotAt(index, val);
  return *this;
}

OdGePoint2d OdGeSplineEnt2d::controlPointAt(int index) const
{
  return splineImpl()->controlPointAt(index);
}

OdGeSplineEnt2d& OdGeSplineEnt2d::setControlPointAt(int index, const OdGePoint2d& point)
{
  splineImpl()->setControlPointAt(index, point);
  return *this;
}

OdGeSplineEnt2d& OdGeSplineEnt2d::operator=(const OdGeSplineEnt2d& spline)
{
  if (m_pImpl->type() == OdGe::kSplineEnt2d && spline.m_pImpl->type() == OdGe::kSplineEnt2d)
    *splineImpl() = *spline.splineImpl();
  else
    OdGeEntity2d::operator=(spline);
  return *this;
}
