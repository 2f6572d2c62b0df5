// The 2d NURBS curve front: forwarding to OdGe_NurbCurve2dImpl.
#include "Ge/OdGeNurbCurve2d.h"

#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLine2d.h"
#include "OdGeLinearEnt2dImpl.h"
#include "OdGe_NurbCurve2dImpl.h"

OdGe_NurbCurve2dImpl* OdGeNurbCurve2d::nurbImpl() const
{
  return static_cast<OdGe_NurbCurve2dImpl*>(m_pImpl);
}

OdGeNurbCurve2d::OdGeNurbCurve2d()
{
  connectTo(new OdGe_NurbCurve2dImpl());
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGeNurbCurve2d& source) : OdGeSplineEnt2d(source) {}

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint2dArray& controlPoints, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve2dImpl(degree, knots, controlPoints, isPeriodic));
}

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint2dArray& controlPoints,
                                 const OdGeDoubleArray& weights, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve2dImpl(degree, knots, controlPoints, weights, isPeriodic));
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve2dImpl(fitPoints, fitTolerance));
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGeEllipArc2d& ellipse)
{
  connectTo(new OdGe_NurbCurve2dImpl(ellipse));
}

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGePoint2dArray& fitPoints, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve2dImpl(degree, fitPoints, isPeriodic));
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints,
                                 const OdGeVector2d& startTangent, const OdGeVector2d& endTangent,
                                 bool startTangentDefined, bool endTangentDefined,
                                 const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve2dImpl(fitPoints, startTangent, endTangent, startTangentDefined,
                                     endTangentDefined, fitTolerance));
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints,
                                 const OdGeVector2dArray& fitTangents, const OdGeTol& fitTolerance,
                                 bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve2dImpl(fitPoints, fitTangents, fitTolerance, isPeriodic));
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGeLineSeg2d& lineSeg)
{
  connectTo(new OdGe_NurbCurve2dImpl(lineSeg));
}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints,
                                 const OdGeVector2d& startTangent, const OdGeVector2d& endTangent,
                                 bool startTangentDefined, bool endTangentDefined,
                                 OdGe::OdGeKnotParameterization knotParam,
                                 const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve2dImpl(fitPoints, startTangent, endTangent, startTangentDefined,
                                     endTangentDefined, knotParam, fitTolerance));
}

int OdGeNurbCurve2d::numFitPoints() const
{
  return nurbImpl()->numFitPoints();
}

bool OdGeNurbCurve2d::getFitPointAt(int index, OdGePoint2d& point) const
{
  return nurbImpl()->getFitPointAt(index, point);
}

bool OdGeNurbCurve2d::getFitTolerance(OdGeTol& fitTolerance) const
{
  return nurbImpl()->getFitTolerance(fitTolerance);
}

bool OdGeNurbCurve2d::getFitTangents(OdGeVector2d& startTangent, OdGeVector2d& endTangent) const
{
  return nurbImpl()->getFitTangents(startTangent, endTangent);
}

bool OdGeNurbCurve2d::getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTolerance,
                                 bool& tangentsExist, OdGeVector2d& startTangent,
                                 OdGeVector2d& endTangent) const
{
  return nurbImpl()->getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent);
}

bool OdGeNurbCurve2d::getFitKnotParameterization(OdGe::OdGeKnotParameterization& knotParam) const
{
  return nurbImpl()->getFitKnotParameterization(knotParam);
}

bool OdGeNurbCurve2d::getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTolerance,
                                 bool& tangentsExist, OdGeVector2d& startTangent,
                                 OdGeVector2d& endTangent,
                                 OdGe::OdGeKnotParameterization& knotParam) const
{
  return nurbImpl()->getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent,
                                knotParam);
}

void OdGeNurbCurve2d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        OdGeKnotVector& knots, OdGePoint2dArray& controlPoints,
                                        OdGeDoubleArray& weights) const
{
  nurbImpl()->getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
}

int OdGeNurbCurve2d::numWeights() const
{
  return nurbImpl()->numWeights();
}

double OdGeNurbCurve2d::weightAt(int index) const
{
  return nurbImpl()->weightAt(index);
}

bool OdGeNurbCurve2d::evalMode() const
{
  return nurbImpl()->evalMode();
}

bool OdGeNurbCurve2d::getParamsOfC1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const
{
  return nurbImpl()->getParamsOfC1Discontinuity(params, tol);
}

bool OdGeNurbCurve2d::getParamsOfG1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const
{
  return nurbImpl()->getParamsOfG1Discontinuity(params, tol);
}

bool OdGeNurbCurve2d::setFitPointAt(int index, const OdGePoint2d& point)
{
  return nurbImpl()->setFitPointAt(index, point);
}

bool OdGeNurbCurve2d::addFitPointAt(int index, const OdGePoint2d& point)
{
  return nurbImpl()->addFitPointAt(index, point);
}

bool OdGeNurbCurve2d::addControlPointAt(double newKnot, const OdGePoint2d& point, double weight)
{
  return nurbImpl()->addControlPointAt(newKnot, point, weight);
}

bool OdGeNurbCurve2d::deleteControlPointAt(int index)
{
  return nurbImpl()->deleteControlPointAt(index);
}

bool OdGeNurbCurve2d::deleteFitPointAt(int index)
{
  return nurbImpl()->deleteFitPointAt(index);
}

bool OdGeNurbCurve2d::setFitKnotParameterization(int knotParam)
{
  return nurbImpl()->setFitKnotParameterization(knotParam);
}

bool OdGeNurbCurve2d::setFitTolerance(const OdGeTol& fitTol)
{
  if (numFitPoints() == 0) return false;
  return nurbImpl()->setFitTolerance(fitTol);
}

bool OdGeNurbCurve2d::setFitTangents(const OdGeVector2d& startTangent,
                                     const OdGeVector2d& endTangent)
{
  return nurbImpl()->setFitTangents(startTangent, endTangent);
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setFitData(const OdGePoint2dArray& fitPoints,
                                             const OdGeVector2d& startTangent,
                                             const OdGeVector2d& endTangent, const OdGeTol& fitTol)
{
  nurbImpl()->setFitData(fitPoints, startTangent, endTangent, fitTol);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setFitData(const OdGeKnotVector& fitKnots,
                                             const OdGePoint2dArray& fitPoints,
                                             const OdGeVector2d& startTangent,
                                             const OdGeVector2d& endTangent, const OdGeTol& fitTol,
                                             bool isPeriodic)
{
  nurbImpl()->setFitData(fitKnots, fitPoints, startTangent, endTangent, fitTol, isPeriodic);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setFitData(int degree, const OdGePoint2dArray& fitPoints,
                                             const OdGeTol& fitTol)
{
  nurbImpl()->setFitData(degree, fitPoints, fitTol);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setFitData(const OdGePoint2dArray& fitPoints,
                                             const OdGeVector2d& startTangent,
                                             const OdGeVector2d& endTangent,
                                             OdGe::OdGeKnotParameterization knotParam,
                                             const OdGeTol& fitTol)
{
  nurbImpl()->setFitData(fitPoints, startTangent, endTangent, knotParam, fitTol);
  return *this;
}

bool OdGeNurbCurve2d::discardFitData()
{
  return nurbImpl()->discardFitData();
}

OdGeNurbCurve2d& OdGeNurbCurve2d::addKnot(double newKnot)
{
  nurbImpl()->addKnot(newKnot);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::insertKnot(double newKnot)
{
  nurbImpl()->insertKnot(newKnot);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setWeightAt(int index, double weight)
{
  nurbImpl()->setWeightAt(index, weight);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setEvalMode(bool evalMode)
{
  nurbImpl()->setEvalMode(evalMode);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::joinCurve(const OdGeNurbCurve2d& curve)
{
  nurbImpl()->joinCurve(*curve.nurbImpl());
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::trimToParams(double newStartParam, double newEndParam)
{
  nurbImpl()->trimToParams(newStartParam, newEndParam);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::makeRational(double weight)
{
  nurbImpl()->makeRational(weight);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::makeClosed()
{
  nurbImpl()->makeClosed();
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::makePeriodic()
{
  nurbImpl()->makePeriodic();
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::makeNonPeriodic()
{
  nurbImpl()->makeNonPeriodic();
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::makeOpen()
{
  nurbImpl()->makeOpen();
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::elevateDegree(int plusDegree)
{
  nurbImpl()->elevateDegree(plusDegree);
  return *this;
}

bool OdGeNurbCurve2d::intersectWith(const OdGeLine2d& line, OdGePoint2dArray& points,
                                    const OdGeTol& tol, OdGeDoubleArray* pParams) const
{
  // A line front that took another kind through a base-class assignment has
  // no line to cross.
  if (!line.impl()->isKindOf(OdGe::kLinearEnt2d))
  {
    points.clear();
    if (pParams) pParams->clear();
    return false;
  }
  return nurbImpl()->intersectWith(*static_cast<const OdGeLinearEnt2dImpl*>(line.impl()), points,
                                   tol, pParams);
}

OdGeNurbCurve2d& OdGeNurbCurve2d::set(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint2dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic)
{
  nurbImpl()->set(degree, knots, controlPoints, weights, isPeriodic);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::set(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint2dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic,
                                      const OdGePoint2dArray& fitPoints,
                                      const OdGeVector2d& startTangent,
                                      const OdGeVector2d& endTangent)
{
  nurbImpl()->set(degree, knots, controlPoints, weights, isPeriodic, fitPoints, startTangent,
                  endTangent);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::operator=(const OdGeNurbCurve2d& source)
{
  if (this == &source) return *this;
  if (m_pImpl && source.m_pImpl && m_pImpl->type() == OdGe::kNurbCurve2d &&
      source.m_pImpl->type() == OdGe::kNurbCurve2d)
    *nurbImpl() = *source.nurbImpl();
  else
    OdGeEntity2d::operator=(source);
  return *this;
}
