// The OdGeNurbSurface front and its implementation's default bodies.
#include "Ge/OdGeNurbSurface.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "OdGeNurbSurfaceImpl.h"

bool OdGeNurbSurfaceImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kNurbSurface || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGeNurbSurfaceImpl::type() const
{
  return OdGe::kNurbSurface;
}

OdGeEntity3dImpl* OdGeNurbSurfaceImpl::copy() const
{
  return new OdGeNurbSurfaceImpl(*this);
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGeNurbSurfaceImpl::OdGeNurbSurfaceImpl(int, int, int, int, int, int, const OdGePoint3dArray&,
                                         const OdGeDoubleArray&, const OdGeKnotVector&,
                                         const OdGeKnotVector&, const OdGeTol&)
{
  odgeReportNotImplemented("OdGeNurbSurfaceImpl", type());
}

bool OdGeNurbSurfaceImpl::isRationalInU() const
{
  odgeReportNotImplemented("isRationalInU", type());
  return false;
}

bool OdGeNurbSurfaceImpl::isPeriodicInU(double&) const
{
  odgeReportNotImplemented("isPeriodicInU", type());
  return false;
}

bool OdGeNurbSurfaceImpl::isRationalInV() const
{
  odgeReportNotImplemented("isRationalInV", type());
  return false;
}

bool OdGeNurbSurfaceImpl::isPeriodicInV(double&) const
{
  odgeReportNotImplemented("isPeriodicInV", type());
  return false;
}

int OdGeNurbSurfaceImpl::propertiesInU() const
{
  odgeReportNotImplemented("propertiesInU", type());
  return 0;
}

int OdGeNurbSurfaceImpl::propertiesInV() const
{
  odgeReportNotImplemented("propertiesInV", type());
  return 0;
}

int OdGeNurbSurfaceImpl::degreeInU() const
{
  odgeReportNotImplemented("degreeInU", type());
  return 0;
}

int OdGeNurbSurfaceImpl::numControlPointsInU() const
{
  odgeReportNotImplemented("numControlPointsInU", type());
  return 0;
}

int OdGeNurbSurfaceImpl::degreeInV() const
{
  odgeReportNotImplemented("degreeInV", type());
  return 0;
}

int OdGeNurbSurfaceImpl::numControlPointsInV() const
{
  odgeReportNotImplemented("numControlPointsInV", type());
  return 0;
}

void OdGeNurbSurfaceImpl::getControlPoints(OdGePoint3dArray&) const
{
  odgeReportNotImplemented("getControlPoints", type());
}

bool OdGeNurbSurfaceImpl::getWeights(OdGeDoubleArray&) const
{
  odgeReportNotImplemented("getWeights", type());
  return false;
}

int OdGeNurbSurfaceImpl::numKnotsInU() const
{
  odgeReportNotImplemented("numKnotsInU", type());
  return 0;
}

void OdGeNurbSurfaceImpl::getUKnots(OdGeKnotVector&) const
{
  odgeReportNotImplemented("getUKnots", type());
}

int OdGeNurbSurfaceImpl::numKnotsInV() const
{
  odgeReportNotImplemented("numKnotsInV", type());
  return 0;
}

void OdGeNurbSurfaceImpl::getVKnots(OdGeKnotVector&) const
{
  odgeReportNotImplemented("getVKnots", type());
}

void OdGeNurbSurfaceImpl::getDefinition(int&, int&, int&, int&, int&, int&, OdGePoint3dArray&,
                                        OdGeDoubleArray&, OdGeKnotVector&, OdGeKnotVector&) const
{
  odgeReportNotImplemented("getDefinition", type());
}

OdGeNurbSurfaceImpl& OdGeNurbSurfaceImpl::set(int, int, int, int, int, int, const OdGePoint3dArray&,
                                              const OdGeDoubleArray&, const OdGeKnotVector&,
                                              const OdGeKnotVector&, const OdGeTol&)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

OdGeNurbSurfaceImpl& OdGeNurbSurfaceImpl::set(const OdGePoint3dArray&, const OdGeVector3dArray&,
                                              const OdGeVector3dArray&, const OdGeVector3dArray&,
                                              const OdGeKnotVector&, const OdGeKnotVector&,
                                              const OdGeTol&)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

OdGePoint2d OdGeNurbSurfaceImpl::paramOfPoint(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("paramOfPoint", type());
  return OdGePoint2d();
}

int OdGeNurbSurfaceImpl::controlPointIndex(int i, int j) const
{
  return j + i * numControlPointsInV();
}

void OdGeNurbSurfaceImpl::getUIsoCurve(double, OdGeNurbCurve3d&) const
{
  odgeReportNotImplemented("getUIsoCurve", type());
}

void OdGeNurbSurfaceImpl::getVIsoCurve(double, OdGeNurbCurve3d&) const
{
  odgeReportNotImplemented("getVIsoCurve", type());
}

bool OdGeNurbSurfaceImpl::updateProperties()
{
  odgeReportNotImplemented("updateProperties", type());
  return false;
}

bool OdGeNurbSurfaceImpl::parameterInDirection(const OdGePoint3d& point, int direction,
                                               double& param, const OdGeTol& tol) const
{
  if (direction != 1 && direction != 2) return false;
  (void)point;
  (void)param;
  (void)tol;
  odgeReportNotImplemented("parameterInDirection", type());
  return false;
}

// Front.

OdGeNurbSurface::OdGeNurbSurface()
{
  connectTo(new OdGeNurbSurfaceImpl());
}

// The source's implementation copies itself from its class's pool.
OdGeNurbSurface::OdGeNurbSurface(const OdGeNurbSurface& source) : OdGeSurface(source) {}

OdGeNurbSurface::OdGeNurbSurface(int degreeInU, int degreeInV, int propsInU, int propsInV,
                                 int numControlPointsInU, int numControlPointsInV,
                                 const OdGePoint3dArray& controlPoints,
                                 const OdGeDoubleArray& weights, const OdGeKnotVector& uKnots,
                                 const OdGeKnotVector& vKnots, const OdGeTol& tol)
{
  connectTo(new OdGeNurbSurfaceImpl(degreeInU, degreeInV, propsInU, propsInV, numControlPointsInU,
                                    numControlPointsInV, controlPoints, weights, uKnots, vKnots,
                                    tol));
}

OdGeNurbSurfaceImpl* OdGeNurbSurface::nurbImpl() const
{
  return static_cast<OdGeNurbSurfaceImpl*>(m_pImpl);
}

bool OdGeNurbSurface::isRationalInU() const
{
  return nurbImpl()->isRationalInU();
}

bool OdGeNurbSurface::isPeriodicInU(double& period) const
{
  return nurbImpl()->isPeriodicInU(period);
}

bool OdGeNurbSurface::isRationalInV() const
{
  return nurbImpl()->isRationalInV();
}

bool OdGeNurbSurface::isPeriodicInV(double& period) const
{
  return nurbImpl()->isPeriodicInV(period);
}

int OdGeNurbSurface::propertiesInU() const
{
  return nurbImpl()->propertiesInU();
}

int OdGeNurbSurface::propertiesInV() const
{
  return nurbImpl()->propertiesInV();
}

int OdGeNurbSurface::degreeInU() const
{
  return nurbImpl()->degreeInU();
}

int OdGeNurbSurface::numControlPointsInU() const
{
  return nurbImpl()->numControlPointsInU();
}

int OdGeNurbSurface::degreeInV() const
{
  return nurbImpl()->degreeInV();
}

int OdGeNurbSurface::numControlPointsInV() const
{
  return nurbImpl()->numControlPointsInV();
}

void OdGeNurbSurface::getControlPoints(OdGePoint3dArray& points) const
{
  nurbImpl()->getControlPoints(points);
}

bool OdGeNurbSurface::getWeights(OdGeDoubleArray& weights) const
{
  return nurbImpl()->getWeights(weights);
}

int OdGeNurbSurface::numKnotsInU() const
{
  return nurbImpl()->numKnotsInU();
}

void OdGeNurbSurface::getUKnots(OdGeKnotVector& uKnots) const
{
  nurbImpl()->getUKnots(uKnots);
}

int OdGeNurbSurface::numKnotsInV() const
{
  return nurbImpl()->numKnotsInV();
}

void OdGeNurbSurface::getVKnots(OdGeKnotVector& vKnots) const
{
  nurbImpl()->getVKnots(vKnots);
}

void OdGeNurbSurface::getDefinition(int& degreeInU, int& degreeInV, int& propsInU, int& propsInV,
                                    int& numControlPointsInU, int& numControlPointsInV,
                                    OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights,
                                    OdGeKnotVector& uKnots, OdGeKnotVector& vKnots) const
{
  nurbImpl()->getDefinition(degreeInU, degreeInV, propsInU, propsInV, numControlPointsInU,
                            numControlPointsInV, controlPoints, weights, uKnots, vKnots);
}

OdGeNurbSurface& OdGeNurbSurface::set(int degreeInU, int degreeInV, int propsInU, int propsInV,
                                      int numControlPointsInU, int numControlPointsInV,
                                      const OdGePoint3dArray& controlPoints,
                                      const OdGeDoubleArray& weights, const OdGeKnotVector& uKnots,
                                      const OdGeKnotVector& vKnots, const OdGeTol& tol)
{
  nurbImpl()->set(degreeInU, degreeInV, propsInU, propsInV, numControlPointsInU,
                  numControlPointsInV, controlPoints, weights, uKnots, vKnots, tol);
  return *this;
}

OdGeNurbSurface& OdGeNurbSurface::set(const OdGePoint3dArray& points,
                                      const OdGeVector3dArray& uDerivatives,
                                      const OdGeVector3dArray& vDerivatives,
                                      const OdGeVector3dArray& mixedDerivatives,
                                      const OdGeKnotVector& uKnots, const OdGeKnotVector& vKnots,
                                      const OdGeTol& tol)
{
  nurbImpl()->set(points, uDerivatives, vDerivatives, mixedDerivatives, uKnots, vKnots, tol);
  return *this;
}

OdGePoint2d OdGeNurbSurface::paramOfPoint(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return nurbImpl()->paramOfPoint(point, tol);
}

int OdGeNurbSurface::controlPointIndex(int i, int j) const
{
  return nurbImpl()->controlPointIndex(i, j);
}

void OdGeNurbSurface::getUIsoCurve(double param, OdGeNurbCurve3d& curve) const
{
  nurbImpl()->getUIsoCurve(param, curve);
}

void OdGeNurbSurface::getVIsoCurve(double param, OdGeNurbCurve3d& curve) const
{
  nurbImpl()->getVIsoCurve(param, curve);
}

bool OdGeNurbSurface::updateProperties()
{
  return nurbImpl()->updateProperties();
}

bool OdGeNurbSurface::parameterInDirection(const OdGePoint3d& point, int direction, double& param,
                                           const OdGeTol& tol) const
{
  return nurbImpl()->parameterInDirection(point, direction, param, tol);
}

OdGeNurbSurface& OdGeNurbSurface::operator=(const OdGeNurbSurface& source)
{
  if (m_pImpl->type() == OdGe::kNurbSurface && source.m_pImpl->type() == OdGe::kNurbSurface)
    *nurbImpl() = *source.nurbImpl();
  else
    OdGeEntity3d::operator=(source);
  return *this;
}
