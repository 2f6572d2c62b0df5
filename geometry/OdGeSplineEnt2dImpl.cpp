// The 2d spline implementation base: every spline operation reports not implemented.
#include "OdGeSplineEnt2dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"

bool OdGeSplineEnt2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kSplineEnt2d || OdGeCurve2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeSplineEnt2dImpl::type() const
{
  return OdGe::kSplineEnt2d;
}

OdGeEntity2dImpl* OdGeSplineEnt2dImpl::copy() const
{
  odgeReportNotImplemented("copy", type());
  return nullptr;
}

bool OdGeSplineEnt2dImpl::isRational() const
{
  odgeReportNotImplemented("isRational", type());
  return false;
}

int OdGeSplineEnt2dImpl::degree() const
{
  odgeReportNotImplemented("degree", type());
  return 0;
}

int OdGeSplineEnt2dImpl::order() const
{
  odgeReportNotImplemented("order", type());
  return 0;
}

int OdGeSplineEnt2dImpl::numKnots() const
{
  odgeReportNotImplemented("numKnots", type());
  return 0;
}

OdGeKnotVector OdGeSplineEnt2dImpl::knots() const
{
  odgeReportNotImplemented("knots", type());
  return OdGeKnotVector();
}

int OdGeSplineEnt2dImpl::numControlPoints() const
{
  odgeReportNotImplemented("numControlPoints", type());
  return 0;
}

int OdGeSplineEnt2dImpl::continuityAtKnot(int, const OdGeTol&) const
{
  odgeReportNotImplemented("continuityAtKnot", type());
  return 0;
}

double OdGeSplineEnt2dImpl::startParam() const
{
  odgeReportNotImplemented("startParam", type());
  return 0.0;
}

double OdGeSplineEnt2dImpl::endParam() const
{
  odgeReportNotImplemented("endParam", type());
  return 0.0;
}

OdGePoint2d OdGeSplineEnt2dImpl::startPoint() const
{
  odgeReportNotImplemented("startPoint", type());
  return OdGePoint2d();
}

OdGePoint2d OdGeSplineEnt2dImpl::endPoint() const
{
  odgeReportNotImplemented("endPoint", type());
  return OdGePoint2d();
}

bool OdGeSplineEnt2dImpl::hasFitData() const
{
  odgeReportNotImplemented("hasFitData", type());
  return false;
}

double OdGeSplineEnt2dImpl::knotAt(int) const
{
  odgeReportNotImplemented("knotAt", type());
  return 0.0;
}

OdGeSplineEnt2dImpl& OdGeSplineEnt2dImpl::setKnotAt(int, double)
{
  odgeReportNotImplemented("setKnotAt", type());
  return *this;
}

OdGePoint2d OdGeSplineEnt2dImpl::controlPointAt(int) const
{
  odgeReportNotImplemented("controlPointAt", type());
  return OdGePoint2d();
}

OdGeSplineEnt2dImpl& OdGeSplineEnt2dImpl::setControlPointAt(int, const OdGePoint2d&)
{
  odgeReportNotImplemented("setControlPointAt", type());
  return *this;
}
