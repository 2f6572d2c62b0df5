// Splines: the public queries and changes, planes, drawing and transformation.
#include "OdDbSpline.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbSplineImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbSpline, OdDbCurve, 36)

OdRxObjectPtr OdDbSpline::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbSpline, OdDbSplineImpl>, kOdRxObjAttach);
}

OdDbSpline::OdDbSpline() : OdDbCurve(new OdDbSplineImpl) {}
OdDbSpline::OdDbSpline(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDbSpline::~OdDbSpline() = default;

// Queries --------------------------------------------------------------------------

int OdDbSpline::degree() const
{
  assertReadEnabled();
  return OdDbSplineImpl::getImpl(this)->degree();
}

bool OdDbSpline::isRational() const
{
  assertReadEnabled();
  return OdDbSplineImpl::getImpl(this)->isRational();
}

int OdDbSpline::numControlPoints() const
{
  assertReadEnabled();
  return OdDbSplineImpl::getImpl(this)->numControlPoints();
}

OdResult OdDbSpline::getControlPointAt(int index, OdGePoint3d& point) const
{
  assertReadEnabled();
  point = OdDbSplineImpl::getImpl(this)->controlPointAt(index);
  return eOk;
}

double OdDbSpline::weightAt(int index) const
{
  assertReadEnabled();
  try
  {
    return OdDbSplineImpl::getImpl(this)->OdGeNurbCurve3d::weightAt(index);
  }
  catch (const OdError& e)
  {
    if (e.code() != eInvalidIndex) throw;
  }
  return -1.0;
}

int OdDbSpline::numFitPoints() const
{
  assertReadEnabled();
  return OdDbSplineImpl::getImpl(this)->OdGeNurbCurve3d::numFitPoints();
}

bool OdDbSpline::hasFitData() const
{
  return numFitPoints() > 1;
}

OdResult OdDbSpline::getFitPointAt(int index, OdGePoint3d& point) const
{
  assertReadEnabled();
  return OdDbSplineImpl::getImpl(this)->OdGeNurbCurve3d::getFitPointAt(index, point) ? eOk
                                                                                      : eGeneralModelingFailure;
}

OdResult OdDbSpline::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const
{
  assertReadEnabled();
  bool startDefined = false, endDefined = false;
  return OdDbSplineImpl::getImpl(this)->OdGeNurbCurve3d::getFitTangents(startTangent, endTangent, startDefined,
                                                                        endDefined)
             ? eOk
             : eGeneralModelingFailure;
}

double OdDbSpline::fitTolerance() const
{
  assertReadEnabled();
  OdGeTol tol;
  OdDbSplineImpl::getImpl(this)->OdGeNurbCurve3d::getFitTolerance(tol);
  return tol.equalPoint();
}

OdResult OdDbSpline::getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                                OdGeVector3d& startTangent, OdGeVector3d& endTangent) const
{
  assertReadEnabled();
  OdGeTol tol;
  if (!OdDbSplineImpl::getImpl(this)->OdGeNurbCurve3d::getFitData(fitPoints, tol, tangentsExist, startTangent,
                                                                  endTangent))
    return eGeneralModelingFailure;
  degree = 3;
  fitTolerance = tol.equalPoint();
  return eOk;
}

OdResult OdDbSpline::getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                                OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                                OdGe::OdGeKnotParameterization& knotParam) const
{
  assertReadEnabled();
  OdDbSplineImpl::getImpl(this)->OdGeNurbCurve3d::getFitKnotParameterization(knotParam);
  return getFitData(fitPoints, degree, fitTolerance, tangentsExist, startTangent, endTangent);
}

OdResult OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                                  OdGePoint3dArray& controlPoints, OdGeKnotVector& knots, OdGeDoubleArray& weights,
                                  double& controlPtTol) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  periodic = pImpl->isClosed();
  closed = !controlPoints.isEmpty() &&
           controlPoints[0].distanceTo(controlPoints[controlPoints.length() - 1]) < pImpl->m_controlPtTol;
  controlPtTol = pImpl->m_controlPtTol;
  return eOk;
}

OdResult OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                                  OdGePoint3dArray& controlPoints, OdGeDoubleArray& knots, OdGeDoubleArray& weights,
                                  double& controlPtTol, double& knotTol) const
{
  OdGeKnotVector vector(1e-9);
  const OdResult res = getNurbsData(degree, rational, closed, periodic, controlPoints, vector, weights, controlPtTol);
  knots.clear();
  knots.reserve(OdGeDoubleArray::size_type(vector.length()));
  for (int i = 0; i < vector.length(); ++i) knots.append(vector[i]);
  knotTol = vector.tolerance();
  return res;
}

int OdDbSpline::type() const
{
  assertReadEnabled();
  return (OdDbSplineImpl::getImpl(this)->m_splineFlags & OdDbSplineImpl::kFitMethod) ? 0 : 1;
}

bool OdDbSpline::cvFrame() const
{
  assertReadEnabled();
  return (OdDbSplineImpl::getImpl(this)->m_splineFlags & OdDbSplineImpl::kShowCvFrame) != 0;
}

bool OdDbSpline::isNull() const
{
  return numControlPoints() == 0;
}

// Changes -------------------------------------------------------------------------

void OdDbSpline::setControlPointAt(int index, const OdGePoint3d& point)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->OdGeSplineEnt3d::setControlPointAt(index, point);
  pImpl->invalidatePlanarity();
}

void OdDbSpline::setWeightAt(int index, double weight)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (!pImpl->isRational()) pImpl->makeRational(1.0);
  pImpl->OdGeNurbCurve3d::setWeightAt(index, weight);
  pImpl->invalidatePlanarity();
}

void OdDbSpline::insertKnot(double param)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->OdGeNurbCurve3d::insertKnot(param);
  pImpl->invalidatePlanarity();
}

void OdDbSpline::elevateDegree(int newDegree)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->OdGeNurbCurve3d::elevateDegree(newDegree - pImpl->degree());
  pImpl->invalidatePlanarity();
}

OdResult OdDbSpline::insertControlPointAt(double knotParam, const OdGePoint3d& point, double weight)
{
  assertWriteEnabled();
  return OdDbSplineImpl::getImpl(this)->addControlPointAt(knotParam, point, weight) ? eOk
                                                                                    : eGeneralModelingFailure;
}

OdResult OdDbSpline::removeControlPointAt(int index)
{
  assertWriteEnabled();
  return OdDbSplineImpl::getImpl(this)->deleteControlPointAt(index) ? eOk : eGeneralModelingFailure;
}

void OdDbSpline::setFitPointAt(int index, const OdGePoint3d& point)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->OdGeNurbCurve3d::setFitPointAt(index, point);
  pImpl->invalidatePlanarity();
}

void OdDbSpline::insertFitPointAt(int index, const OdGePoint3d& point)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  const int count = pImpl->OdGeNurbCurve3d::numFitPoints();
  if (index < 0) index = 0;
  if (index > count) index = count;
  pImpl->addFitPointAt(index, point);
  pImpl->invalidatePlanarity();
}

void OdDbSpline::removeFitPointAt(int index)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->deleteFitPointAt(index);
  pImpl->invalidatePlanarity();
}

void OdDbSpline::setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->OdGeNurbCurve3d::setFitTangents(startTangent, endTangent, !startTangent.isZeroLength(),
                                         !endTangent.isZeroLength());
  pImpl->invalidatePlanarity();
}

void OdDbSpline::setFitTol(double tolerance)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  OdGeTol tol;
  tol.setEqualPoint(tolerance);
  pImpl->OdGeNurbCurve3d::setFitTolerance(tol);
  pImpl->invalidatePlanarity();
}

void OdDbSpline::purgeFitData()
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->OdGeNurbCurve3d::purgeFitData();
  pImpl->invalidatePlanarity();
}

void OdDbSpline::setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                            const OdGeVector3d& startTangent, const OdGeVector3d& endTangent)
{
  assertWriteEnabled();
  for (OdGePoint3dArray::size_type i = 0; i < fitPoints.length(); ++i)
  {
    // Written to fail for NaN as well.
    const bool far = !(fitPoints[i].distanceTo(OdGePoint3d::kOrigin) <= 1e31);
    const bool jump = i > 0 && !(fitPoints[i].distanceTo(fitPoints[i - 1]) <= 1e16);
    if (far || jump)
    {
      OdGeContext::errorFunc(eGeneralModelingFailure);
      return;
    }
  }
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  OdGeTol tol;
  tol.setEqualPoint(fitTolerance);
  // The degree of fit data is always 3: the geometry library interpolates cubically.
  (void)degree;
  pImpl->OdGeNurbCurve3d::setFitData(fitPoints, tol);
  pImpl->OdGeNurbCurve3d::setFitTangents(startTangent, endTangent, !startTangent.isZeroLength(),
                                         !endTangent.isZeroLength());
  pImpl->invalidatePlanarity();
}

void OdDbSpline::setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                            const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                            OdGe::OdGeKnotParameterization knotParam)
{
  setFitData(fitPoints, degree, fitTolerance, startTangent, endTangent);
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->OdGeNurbCurve3d::setFitKnotParameterization(knotParam)) pImpl->m_knotParam = knotParam;
}

void OdDbSpline::setNurbsData(int degree, bool rational, bool closed, bool periodic,
                              const OdGePoint3dArray& controlPoints, const OdGeKnotVector& knots,
                              const OdGeDoubleArray& weights, double controlPtTol)
{
  const OdGeDoubleArray noWeights;
  const OdGeDoubleArray& used = rational ? weights : noWeights;
  // A definition that makes no curve is refused before anything changes.
  if (controlPoints.isEmpty() ||
      !oddbCheckSplineData(degree, controlPoints, knots, used, OdGePoint3dArray(), OdGeVector3d(), OdGeVector3d(),
                           periodic, 1e-10) ||
      (rational && weights.length() != controlPoints.length()))
    throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->OdGeNurbCurve3d::set(degree, knots, controlPoints, used, periodic);
  pImpl->m_controlPtTol = controlPtTol;
  pImpl->invalidatePlanarity();
  if (closed) pImpl->makeClosed();
}

void OdDbSpline::setNurbsData(int degree, bool rational, bool closed, bool periodic,
                              const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                              const OdGeDoubleArray& weights, double controlPtTol, double knotTol)
{
  const OdGeKnotVector vector(int(knots.length()), knots.getPtr(), knotTol);
  setNurbsData(degree, rational, closed, periodic, controlPoints, vector, weights, controlPtTol);
}

OdResult OdDbSpline::setType(int type)
{
  if (type == this->type()) return eOk;
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (type == 1)
    pImpl->m_splineFlags &= ~OdDbSplineImpl::kFitMethod;
  else
  {
    pImpl->m_splineFlags |= OdDbSplineImpl::kFitMethod;
    pImpl->convertToFitData(OdGe::kChord);
  }
  pImpl->m_knotParam = OdGe::kCustomParameterization;
  return eOk;
}

void OdDbSpline::setCvFrame(bool show)
{
  assertWriteEnabled();
  OdInt32& flags = OdDbSplineImpl::getImpl(this)->m_splineFlags;
  if (show)
    flags |= OdDbSplineImpl::kShowCvFrame;
  else
    flags &= ~OdDbSplineImpl::kShowCvFrame;
}

OdResult OdDbSpline::modifyPositionAndTangent(double param, const OdGePoint3d& point, const OdGeVector3d* pDeriv)
{
  assertWriteEnabled();
  return OdDbSplineImpl::getImpl(this)->OdGeNurbCurve3d::modifyPositionAndTangent(param, point, pDeriv)
             ? eOk
             : eGeneralModelingFailure;
}

void OdDbSpline::makePeriodic()
{
  assertWriteEnabled();
  OdDbSplineImpl::getImpl(this)->convertToPeriodic();
}

// Planes, drawing, transformation --------------------------------------------------

bool OdDbSpline::isPlanar() const
{
  assertReadEnabled();
  return OdDbSplineImpl::getImpl(this)->isPlanar();
}

OdResult OdDbSpline::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->isLinear())
  {
    planarity = OdDb::kLinear;
    return eDegenerateGeometry;
  }
  if (!pImpl->isPlanar())
  {
    planarity = OdDb::kNonPlanar;
    return eNonCoplanarGeometry;
  }
  OdGePoint3d origin;
  if (!pImpl->OdGeNurbCurve3d::getFitPointAt(0, origin)) origin = pImpl->controlPointAt(0);
  plane.set(origin, pImpl->m_normal);
  planarity = OdDb::kPlanar;
  return eOk;
}

bool OdDbSpline::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pWd->rawGeometry().nurbs(pImpl->curve());
  pImpl->drawFrame(this, pWd);
  return true;
}

OdResult OdDbSpline::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->OdGeNurbCurve3d::transformBy(xform);
  pImpl->invalidatePlanarity();
  transformXData(xform);
  return eOk;
}
