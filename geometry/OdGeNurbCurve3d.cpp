// The OdGeNurbCurve3d front and its implementation's default bodies.
#include "Ge/OdGeNurbCurve3d.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "OdGe_NurbCurve3dImpl.h"

bool OdGe_NurbCurve3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kNurbCurve3d || OdGeSplineEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGe_NurbCurve3dImpl::type() const
{
  return OdGe::kNurbCurve3d;
}

OdGeEntity3dImpl* OdGe_NurbCurve3dImpl::copy() const
{
  return new OdGe_NurbCurve3dImpl(*this);
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int, const OdGeKnotVector&, const OdGePoint3dArray&,
                                           bool)
    : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int, const OdGeKnotVector&, const OdGePoint3dArray&,
                                           const OdGeDoubleArray&, bool)
    : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int, const OdGeKnotVector&, const OdGePoint3d*, OdUInt32,
                                           const double*, OdUInt32, bool)
    : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int, const OdGePolyline3d&, bool) : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGePoint3dArray&, const OdGeVector3d&,
                                           const OdGeVector3d&, bool, bool, const OdGeTol&)
    : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGePoint3dArray&, const OdGeVector3dArray&,
                                           const OdGeTol&, bool)
    : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGeEllipArc3d&, int) : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGePoint3dArray&, const OdGeVector3d&,
                                           const OdGeVector3d&, bool, bool,
                                           OdGe::OdGeKnotParameterization, const OdGeTol&)
    : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

int OdGe_NurbCurve3dImpl::numFitPoints() const
{
  odgeReportNotImplemented("numFitPoints", type());
  return 0;
}

bool OdGe_NurbCurve3dImpl::getFitPointAt(int, OdGePoint3d&) const
{
  odgeReportNotImplemented("getFitPointAt", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::getFitTolerance(OdGeTol&) const
{
  odgeReportNotImplemented("getFitTolerance", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::getFitTangents(OdGeVector3d&, OdGeVector3d&) const
{
  odgeReportNotImplemented("getFitTangents", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::getFitTangents(OdGeVector3d&, OdGeVector3d&, bool&, bool&) const
{
  odgeReportNotImplemented("getFitTangents", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::getFitKnotParameterization(OdGe::OdGeKnotParameterization&) const
{
  odgeReportNotImplemented("getFitKnotParameterization", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::getFitData(OdGePoint3dArray&, OdGeTol&, bool&, OdGeVector3d&,
                                      OdGeVector3d&) const
{
  odgeReportNotImplemented("getFitData", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::getFitData(OdGePoint3dArray&, OdGeTol&, bool&, OdGeVector3d&,
                                      OdGeVector3d&, OdGe::OdGeKnotParameterization&) const
{
  odgeReportNotImplemented("getFitData", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::setFitPointAt(int, const OdGePoint3d&)
{
  odgeReportNotImplemented("setFitPointAt", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::addFitPointAt(int, const OdGePoint3d&)
{
  odgeReportNotImplemented("addFitPointAt", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::deleteFitPointAt(int)
{
  odgeReportNotImplemented("deleteFitPointAt", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::setFitTolerance(const OdGeTol&)
{
  odgeReportNotImplemented("setFitTolerance", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::setFitKnotParameterization(OdGe::OdGeKnotParameterization)
{
  odgeReportNotImplemented("setFitKnotParameterization", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::setFitTangents(const OdGeVector3d&, const OdGeVector3d&)
{
  odgeReportNotImplemented("setFitTangents", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::setFitTangents(const OdGeVector3d&, const OdGeVector3d&, bool, bool)
{
  odgeReportNotImplemented("setFitTangents", type());
  return false;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setFitData(const OdGeKnotVector&,
                                                       const OdGePoint3dArray&, const OdGeVector3d&,
                                                       const OdGeVector3d&, const OdGeTol&, bool)
{
  odgeReportNotImplemented("setFitData", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setFitData(const OdGePoint3dArray&, const OdGeTol&)
{
  odgeReportNotImplemented("setFitData", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setFitData(const OdGePoint3dArray&, const OdGeVector3d&,
                                                       const OdGeVector3d&,
                                                       OdGe::OdGeKnotParameterization,
                                                       const OdGeTol&)
{
  odgeReportNotImplemented("setFitData", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setFitData(const OdGePoint3dArray&, const OdGeVector3d&,
                                                       const OdGeVector3d&, const OdGeTol&)
{
  odgeReportNotImplemented("setFitData", type());
  return *this;
}

bool OdGe_NurbCurve3dImpl::purgeFitData()
{
  odgeReportNotImplemented("purgeFitData", type());
  return false;
}

void OdGe_NurbCurve3dImpl::getDefinitionData(int&, bool&, bool&, OdGeKnotVector&, OdGePoint3dArray&,
                                             OdGeDoubleArray&) const
{
  odgeReportNotImplemented("getDefinitionData", type());
}

int OdGe_NurbCurve3dImpl::numWeights() const
{
  odgeReportNotImplemented("numWeights", type());
  return 0;
}

double OdGe_NurbCurve3dImpl::weightAt(int) const
{
  odgeReportNotImplemented("weightAt", type());
  return 0.0;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setWeightAt(int, double)
{
  odgeReportNotImplemented("setWeightAt", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makeRational(double)
{
  odgeReportNotImplemented("makeRational", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::set(int, const OdGeKnotVector&, const OdGePoint3dArray&,
                                                const OdGeDoubleArray&, bool)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::set(int, const OdGeKnotVector&, const OdGePoint3dArray&,
                                                const OdGeDoubleArray&, bool,
                                                const OdGePoint3dArray&, const OdGeVector3d&,
                                                const OdGeVector3d&, bool, bool,
                                                OdGe::OdGeKnotParameterization, const OdGeTol&)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::addKnot(double)
{
  odgeReportNotImplemented("addKnot", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::insertKnot(double)
{
  odgeReportNotImplemented("insertKnot", type());
  return *this;
}

bool OdGe_NurbCurve3dImpl::addControlPointAt(double, const OdGePoint3d&, double)
{
  odgeReportNotImplemented("addControlPointAt", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::deleteControlPointAt(int)
{
  odgeReportNotImplemented("deleteControlPointAt", type());
  return false;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::elevateDegree(int)
{
  odgeReportNotImplemented("elevateDegree", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::joinWith(const OdGeNurbCurve3d&)
{
  odgeReportNotImplemented("joinWith", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::hardTrimByParams(double, double)
{
  odgeReportNotImplemented("hardTrimByParams", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makeClosed()
{
  odgeReportNotImplemented("makeClosed", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makePeriodic()
{
  odgeReportNotImplemented("makePeriodic", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makeNonPeriodic()
{
  odgeReportNotImplemented("makeNonPeriodic", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makeOpen()
{
  odgeReportNotImplemented("makeOpen", type());
  return *this;
}

bool OdGe_NurbCurve3dImpl::getParamsOfC1Discontinuity(OdGeDoubleArray&, const OdGeTol&) const
{
  odgeReportNotImplemented("getParamsOfC1Discontinuity", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::getParamsOfG1Discontinuity(OdGeDoubleArray&, const OdGeTol&) const
{
  odgeReportNotImplemented("getParamsOfG1Discontinuity", type());
  return false;
}

OdGePoint3d OdGe_NurbCurve3dImpl::evalPoint(double, int&) const
{
  odgeReportNotImplemented("evalPoint", type());
  return OdGePoint3d();
}

bool OdGe_NurbCurve3dImpl::convertToCubicFit()
{
  odgeReportNotImplemented("convertToCubicFit", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::convertToPeriodic()
{
  odgeReportNotImplemented("convertToPeriodic", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::modifyPositionAndTangent(double, const OdGePoint3d&, const OdGeVector3d*)
{
  odgeReportNotImplemented("modifyPositionAndTangent", type());
  return false;
}

int OdGe_NurbCurve3dImpl::storedFlag() const
{
  return m_storedFlag;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setStoredFlag(int value)
{
  m_storedFlag = value;
  return *this;
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGePoint3dArray&, const OdGeTol&) : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Building the definition belongs to the NURBS algorithms, not provided yet.
OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGeLineSeg3d&) : m_storedFlag(0)
{
  odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
}

// Front.

OdGeNurbCurve3d::OdGeNurbCurve3d()
{
  connectTo(new OdGe_NurbCurve3dImpl());
}

// The source's implementation copies itself from its class's pool.
OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeNurbCurve3d& source) : OdGeSplineEnt3d(source) {}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3dArray& controlPoints, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(degree, knots, controlPoints, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3dArray& controlPoints,
                                 const OdGeDoubleArray& weights, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(degree, knots, controlPoints, weights, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3d* controlPoints, OdUInt32 numControlPoints,
                                 const double* weights, OdUInt32 numWeights, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(degree, knots, controlPoints, numControlPoints, weights,
                                     numWeights, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGePolyline3d& fitPolyline, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(degree, fitPolyline, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints,
                                 const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                                 bool startTangentDefined, bool endTangentDefined,
                                 const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve3dImpl(fitPoints, startTangent, endTangent, startTangentDefined,
                                     endTangentDefined, fitTolerance));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints,
                                 const OdGeVector3dArray& fitTangents, const OdGeTol& fitTolerance,
                                 bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(fitPoints, fitTangents, fitTolerance, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve3dImpl(fitPoints, fitTolerance));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeLineSeg3d& lineSeg)
{
  connectTo(new OdGe_NurbCurve3dImpl(lineSeg));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeEllipArc3d& ellipse, int numSpans)
{
  connectTo(new OdGe_NurbCurve3dImpl(ellipse, numSpans));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints,
                                 const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                                 bool startTangentDefined, bool endTangentDefined,
                                 OdGe::OdGeKnotParameterization knotParam,
                                 const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve3dImpl(fitPoints, startTangent, endTangent, startTangentDefined,
                                     endTangentDefined, knotParam, fitTolerance));
}

OdGe_NurbCurve3dImpl* OdGeNurbCurve3d::nurbImpl() const
{
  return static_cast<OdGe_NurbCurve3dImpl*>(m_pImpl);
}

int OdGeNurbCurve3d::numFitPoints() const
{
  return nurbImpl()->numFitPoints();
}

bool OdGeNurbCurve3d::getFitPointAt(int index, OdGePoint3d& point) const
{
  return nurbImpl()->getFitPointAt(index, point);
}

bool OdGeNurbCurve3d::getFitTolerance(OdGeTol& fitTolerance) const
{
  return nurbImpl()->getFitTolerance(fitTolerance);
}

bool OdGeNurbCurve3d::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const
{
  return nurbImpl()->getFitTangents(startTangent, endTangent);
}

bool OdGeNurbCurve3d::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                                     bool& startTangentDefined, bool& endTangentDefined) const
{
  return nurbImpl()->getFitTangents(startTangent, endTangent, startTangentDefined,
                                    endTangentDefined);
}

bool OdGeNurbCurve3d::getFitKnotParameterization(OdGe::OdGeKnotParameterization& knotParam) const
{
  return nurbImpl()->getFitKnotParameterization(knotParam);
}

bool OdGeNurbCurve3d::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance,
                                 bool& tangentsExist, OdGeVector3d& startTangent,
                                 OdGeVector3d& endTangent) const
{
  return nurbImpl()->getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent);
}

bool OdGeNurbCurve3d::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance,
                                 bool& tangentsExist, OdGeVector3d& startTangent,
                                 OdGeVector3d& endTangent,
                                 OdGe::OdGeKnotParameterization& knotParam) const
{
  return nurbImpl()->getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent,
                                knotParam);
}

bool OdGeNurbCurve3d::setFitPointAt(int index, const OdGePoint3d& point)
{
  return nurbImpl()->setFitPointAt(index, point);
}

bool OdGeNurbCurve3d::addFitPointAt(int index, const OdGePoint3d& point)
{
  return nurbImpl()->addFitPointAt(index, point);
}

bool OdGeNurbCurve3d::deleteFitPointAt(int index)
{
  return nurbImpl()->deleteFitPointAt(index);
}

bool OdGeNurbCurve3d::setFitTolerance(const OdGeTol& fitTol)
{
  return nurbImpl()->setFitTolerance(fitTol);
}

bool OdGeNurbCurve3d::setFitKnotParameterization(OdGe::OdGeKnotParameterization knotParam)
{
  return nurbImpl()->setFitKnotParameterization(knotParam);
}

bool OdGeNurbCurve3d::setFitTangents(const OdGeVector3d& startTangent,
                                     const OdGeVector3d& endTangent)
{
  return nurbImpl()->setFitTangents(startTangent, endTangent);
}

bool OdGeNurbCurve3d::setFitTangents(const OdGeVector3d& startTangent,
                                     const OdGeVector3d& endTangent, bool startTangentDefined,
                                     bool endTangentDefined)
{
  return nurbImpl()->setFitTangents(startTangent, endTangent, startTangentDefined,
                                    endTangentDefined);
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGeKnotVector& fitKnots,
                                             const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent, const OdGeTol& fitTol,
                                             bool isPeriodic)
{
  nurbImpl()->setFitData(fitKnots, fitPoints, startTangent, endTangent, fitTol, isPeriodic);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints,
                                             const OdGeTol& fitTol)
{
  nurbImpl()->setFitData(fitPoints, fitTol);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent,
                                             OdGe::OdGeKnotParameterization knotParam,
                                             const OdGeTol& fitTol)
{
  nurbImpl()->setFitData(fitPoints, startTangent, endTangent, knotParam, fitTol);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent, const OdGeTol& fitTol)
{
  nurbImpl()->setFitData(fitPoints, startTangent, endTangent, fitTol);
  return *this;
}

bool OdGeNurbCurve3d::purgeFitData()
{
  return nurbImpl()->purgeFitData();
}

void OdGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        OdGeKnotVector& knots, OdGePoint3dArray& controlPoints,
                                        OdGeDoubleArray& weights) const
{
  nurbImpl()->getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
}

int OdGeNurbCurve3d::numWeights() const
{
  return nurbImpl()->numWeights();
}

double OdGeNurbCurve3d::weightAt(int index) const
{
  return nurbImpl()->weightAt(index);
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setWeightAt(int index, double weight)
{
  nurbImpl()->setWeightAt(index, weight);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeRational(double weight)
{
  nurbImpl()->makeRational(weight);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::set(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint3dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic)
{
  nurbImpl()->set(degree, knots, controlPoints, weights, isPeriodic);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::set(
    int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
    const OdGeDoubleArray& weights, bool isPeriodic, const OdGePoint3dArray& fitPoints,
    const OdGeVector3d& startTangent, const OdGeVector3d& endTangent, bool startTangentDefined,
    bool endTangentDefined, OdGe::OdGeKnotParameterization knotParam, const OdGeTol& fitTol)
{
  nurbImpl()->set(degree, knots, controlPoints, weights, isPeriodic, fitPoints, startTangent,
                  endTangent, startTangentDefined, endTangentDefined, knotParam, fitTol);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::addKnot(double newKnot)
{
  nurbImpl()->addKnot(newKnot);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::insertKnot(double newKnot)
{
  nurbImpl()->insertKnot(newKnot);
  return *this;
}

bool OdGeNurbCurve3d::addControlPointAt(double newKnot, const OdGePoint3d& point, double weight)
{
  return nurbImpl()->addControlPointAt(newKnot, point, weight);
}

bool OdGeNurbCurve3d::deleteControlPointAt(int index)
{
  return nurbImpl()->deleteControlPointAt(index);
}

OdGeNurbCurve3d& OdGeNurbCurve3d::elevateDegree(int plusDegree)
{
  nurbImpl()->elevateDegree(plusDegree);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::joinWith(const OdGeNurbCurve3d& curve)
{
  nurbImpl()->joinWith(curve);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::hardTrimByParams(double newStartParam, double newEndParam)
{
  nurbImpl()->hardTrimByParams(newStartParam, newEndParam);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeClosed()
{
  nurbImpl()->makeClosed();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makePeriodic()
{
  nurbImpl()->makePeriodic();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeNonPeriodic()
{
  nurbImpl()->makeNonPeriodic();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeOpen()
{
  nurbImpl()->makeOpen();
  return *this;
}

bool OdGeNurbCurve3d::getParamsOfC1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const
{
  return nurbImpl()->getParamsOfC1Discontinuity(params, tol);
}

bool OdGeNurbCurve3d::getParamsOfG1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const
{
  return nurbImpl()->getParamsOfG1Discontinuity(params, tol);
}

OdGePoint3d OdGeNurbCurve3d::evalPoint(double param, int& hint) const
{
  return nurbImpl()->evalPoint(param, hint);
}

bool OdGeNurbCurve3d::convertToCubicFit()
{
  return nurbImpl()->convertToCubicFit();
}

bool OdGeNurbCurve3d::convertToPeriodic()
{
  return nurbImpl()->convertToPeriodic();
}

bool OdGeNurbCurve3d::modifyPositionAndTangent(double param, const OdGePoint3d& point,
                                               const OdGeVector3d* pDeriv)
{
  return nurbImpl()->modifyPositionAndTangent(param, point, pDeriv);
}

int OdGeNurbCurve3d::storedFlag() const
{
  return nurbImpl()->storedFlag();
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setStoredFlag(int value)
{
  nurbImpl()->setStoredFlag(value);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::operator=(const OdGeNurbCurve3d& source)
{
  if (m_pImpl->type() == OdGe::kNurbCurve3d && source.m_pImpl->type() == OdGe::kNurbCurve3d)
    *nurbImpl() = *source.nurbImpl();
  else
    OdGeEntity3d::operator=(source);
  return *this;
}
