// The spline curve front and the default bodies of its implementation base.
#include "Ge/OdGeSplineEnt3d.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "OdGeSplineEnt3dImpl.h"

bool OdGeSplineEnt3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kSplineEnt3d || OdGeCurve3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeSplineEnt3dImpl::type() const
{
  return OdGe::kSplineEnt3d;
}

bool OdGeSplineEnt3dImpl::isRational() const
{
  odgeReportNotImplemented("isRational", type());
  return false;
}

int OdGeSplineEnt3dImpl::degree() const
{
  odgeReportNotImplemented("degree", type());
  return 0;
}

int OdGeSplineEnt3dImpl::order() const
{
  odgeReportNotImplemented("order", type());
  return 0;
}

int OdGeSplineEnt3dImpl::numKnots() const
{
  odgeReportNotImplemented("numKnots", type());
  return 0;
}

double OdGeSplineEnt3dImpl::knotAt(int) const
{
  odgeReportNotImplemented("knotAt", type());
  return 0.0;
}

OdGeSplineEnt3dImpl& OdGeSplineEnt3dImpl::setKnotAt(int, double)
{
  odgeReportNotImplemented("setKnotAt", type());
  return *this;
}

const OdGeKnotVector& OdGeSplineEnt3dImpl::knots() const
{
  odgeReportNotImplemented("knots", type());
  // Nothing to refer to: an empty vector that nobody writes.
  static const OdGeKnotVector s_empty(1.0e-9);
  return s_empty;
}

int OdGeSplineEnt3dImpl::continuityAtKnot() const
{
  odgeReportNotImplemented("continuityAtKnot", type());
  return 0;
}

int OdGeSplineEnt3dImpl::numControlPoints() const
{
  odgeReportNotImplemented("numControlPoints", type());
  return 0;
}

OdGePoint3d OdGeSplineEnt3dImpl::controlPointAt(int) const
{
  odgeReportNotImplemented("controlPointAt", type());
  return OdGePoint3d();
}

OdGeSplineEnt3dImpl& OdGeSplineEnt3dImpl::setControlPointAt(int, const OdGePoint3d&)
{
  odgeReportNotImplemented("setControlPointAt", type());
  return *this;
}

double OdGeSplineEnt3dImpl::startParam() const
{
  odgeReportNotImplemented("startParam", type());
  return 0.0;
}

double OdGeSplineEnt3dImpl::endParam() const
{
  odgeReportNotImplemented("endParam", type());
  return 0.0;
}

OdGePoint3d OdGeSplineEnt3dImpl::startPoint() const
{
  odgeReportNotImplemented("startPoint", type());
  return OdGePoint3d();
}

OdGePoint3d OdGeSplineEnt3dImpl::endPoint() const
{
  odgeReportNotImplemented("endPoint", type());
  return OdGePoint3d();
}

bool OdGeSplineEnt3dImpl::hasFitData() const
{
  odgeReportNotImplemented("hasFitData", type());
  return false;
}

OdGeSplineEnt3dImpl* OdGeSplineEnt3d::splineImpl() const
{
  return static_cast<OdGeSplineEnt3dImpl*>(m_pImpl);
}

bool OdGeSplineEnt3d::isRational() const
{
  return splineImpl()->isRational();
}

int OdGeSplineEnt3d::degree() const
{
  return splineImpl()->degree();
}

int OdGeSplineEnt3d::order() const
{
  return splineImpl()->order();
}

int OdGeSplineEnt3d::numKnots() const
{
  return splineImpl()->numKnots();
}

double OdGeSplineEnt3d::knotAt(int index) const
{
  return splineImpl()->knotAt(index);
}

OdGeSplineEnt3d& OdGeSplineEnt3d::setKnotAt(int index, double val)
{
  splineImpl()->setKnotAt(index, val);
  return *this;
}

OdGeKnotVector OdGeSplineEnt3d::knots() const
{
  return splineImpl()->knots();
}

int OdGeSplineEnt3d::numControlPoints() const
{
  return splineImpl()->numControlPoints();
}

OdGePoint3d OdGeSplineEnt3d::controlPointAt(int index) const
{
  return splineImpl()->controlPointAt(index);
}

OdGeSplineEnt3d& OdGeSplineEnt3d::setControlPointAt(int index, const OdGePoint3d& point)
{
  splineImpl()->setControlPointAt(index, point);
  return *this;
}

double OdGeSplineEnt3d::startParam() const
{
  return splineImpl()->startParam();
}

double OdGeSplineEnt3d::endParam() const
{
  return splineImpl()->endParam();
}

OdGePoint3d OdGeSplineEnt3d::startPoint() const
{
  return splineImpl()->startPoint();
}

OdGePoint3d OdGeSplineEnt3d::endPoint() const
{
  return splineImpl()->endPoint();
}

bool OdGeSplineEnt3d::hasFitData() const
{
  return splineImpl()->hasFitData();
}

OdGeSplineEnt3d& OdGeSplineEnt3d::operator=(const OdGeSplineEnt3d& spline)
{
  OdGeEntity3d::operator=(spline);
  return *this;
}
