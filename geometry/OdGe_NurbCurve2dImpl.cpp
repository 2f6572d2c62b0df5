// The 2d NURBS curve implementation: conversions to and from the inner 3d curve.
#include "OdGe_NurbCurve2dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePointOnCurve2d.h"
#include "OdGeLine2dImpl.h"
#include "OdGe_NurbCurve3dImpl.h"

namespace
{
inline OdGePoint3d to3d(const OdGePoint2d& p)
{
  return OdGePoint3d(p.x, p.y, 0.0);
}

inline OdGeVector3d to3d(const OdGeVector2d& v)
{
  return OdGeVector3d(v.x, v.y, 0.0);
}

inline OdGePoint2d to2d(const OdGePoint3d& p)
{
  return OdGePoint2d(p.x, p.y);
}

inline OdGeVector2d to2d(const OdGeVector3d& v)
{
  return OdGeVector2d(v.x, v.y);
}

OdGePoint3dArray to3d(const OdGePoint2dArray& points)
{
  OdGePoint3dArray result;
  result.resize(points.size());
  for (OdUInt32 i = 0; i < points.size(); ++i) result[i] = to3d(points[i]);
  return result;
}

void to2d(const OdGePoint3dArray& points, OdGePoint2dArray& result)
{
  result.resize(points.size());
  for (OdUInt32 i = 0; i < points.size(); ++i) result[i] = to2d(points[i]);
}

// Owns a freshly allocated inner curve until it is handed over, so a throwing
// construction gives the node back to its pool.
struct InnerGuard
{
  OdGe_NurbCurve3dImpl* m_p;
  explicit InnerGuard(OdGe_NurbCurve3dImpl* p) : m_p(p) {}
  ~InnerGuard() { delete m_p; }
  OdGe_NurbCurve3dImpl* release()
  {
    OdGe_NurbCurve3dImpl* p = m_p;
    m_p = nullptr;
    return p;
  }
};

OdGe_NurbCurve3dImpl* newDefinedInner(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint2dArray& points,
                                      const OdGeDoubleArray& weights, bool isPeriodic)
{
  InnerGuard inner(new OdGe_NurbCurve3dImpl(2));
  inner.m_p->setDefinition(degree, knots, to3d(points), weights, isPeriodic);
  return inner.release();
}
}  // namespace

// ---- Construction ----

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl() : m_pCurve(new OdGe_NurbCurve3dImpl(2)) {}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(const OdGe_NurbCurve2dImpl& source)
    : OdGeSplineEnt2dImpl(source), m_pCurve(new OdGe_NurbCurve3dImpl(*source.m_pCurve))
{
}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(int degree, const OdGeKnotVector& knots,
                                           const OdGePoint2dArray& controlPoints,
                                           const OdGeDoubleArray& weights, bool isPeriodic)
    : m_pCurve(newDefinedInner(degree, knots, controlPoints, weights, isPeriodic))
{
}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(int degree, const OdGeKnotVector& knots,
                                           const OdGePoint2dArray& controlPoints, bool isPeriodic)
    : m_pCurve(newDefinedInner(degree, knots, controlPoints, OdGeDoubleArray(), isPeriodic))
{
}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(const OdGePoint2dArray& fitPoints,
                                           const OdGeTol& fitTolerance)
    : m_pCurve(nullptr)
{
  InnerGuard inner(new OdGe_NurbCurve3dImpl(2));
  inner.m_p->setFitDataCore(to3d(fitPoints), OdGeVector3d(), OdGeVector3d(), fitTolerance);
  m_pCurve = inner.release();
}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(const OdGeEllipArc2d& ellipse) : m_pCurve(nullptr)
{
  InnerGuard inner(new OdGe_NurbCurve3dImpl(2));
  const double endAng = ellipse.endAng();
  const double startAng = ellipse.startAng();
  const double minorRadius = ellipse.minorRadius();
  const double majorRadius = ellipse.majorRadius();
  const OdGeVector2d minorAxis = ellipse.minorAxis();
  const OdGeVector2d majorAxis = ellipse.majorAxis();
  const OdGePoint2d center = ellipse.center();
  {
    OdGeEllipArc3d arc(to3d(center), to3d(majorAxis), to3d(minorAxis), majorRadius, minorRadius,
                       startAng, endAng);
    // The conversion builds a 3d curve; its definition moves into the plane.
    OdGe_NurbCurve3dImpl converted(arc, 0);
    int degree = 0;
    bool rational = false, periodic = false;
    OdGeKnotVector knots(1.0e-9);
    OdGePoint3dArray points;
    OdGeDoubleArray weights;
    converted.getDefinitionData(degree, rational, periodic, knots, points, weights);
    for (OdUInt32 i = 0; i < points.size(); ++i) points[i].z = 0.0;
    inner.m_p->setDefinition(degree, knots, points, weights, periodic);
  }
  m_pCurve = inner.release();
}

namespace
{
void reportConstructionNotImplemented()
{
  odgeReportNotImplemented("OdGe_NurbCurve2dImpl", OdGe::kNurbCurve2d);
}
}  // namespace

// The unimplemented forms report before any inner curve exists; should the
// error hook return, the object is left empty rather than half built.
OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(const OdGeLineSeg2d&) : m_pCurve(nullptr)
{
  reportConstructionNotImplemented();
  m_pCurve = new OdGe_NurbCurve3dImpl(2);
}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(int, const OdGePoint2dArray&, bool) : m_pCurve(nullptr)
{
  reportConstructionNotImplemented();
  m_pCurve = new OdGe_NurbCurve3dImpl(2);
}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(const OdGePoint2dArray&, const OdGeVector2d&,
                                           const OdGeVector2d&, bool, bool, const OdGeTol&)
    : m_pCurve(nullptr)
{
  reportConstructionNotImplemented();
  m_pCurve = new OdGe_NurbCurve3dImpl(2);
}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(const OdGePoint2dArray&, const OdGeVector2dArray&,
                                           const OdGeTol&, bool)
    : m_pCurve(nullptr)
{
  reportConstructionNotImplemented();
  m_pCurve = new OdGe_NurbCurve3dImpl(2);
}

OdGe_NurbCurve2dImpl::OdGe_NurbCurve2dImpl(const OdGePoint2dArray&, const OdGeVector2d&,
                                           const OdGeVector2d&, bool, bool,
                                           OdGe::OdGeKnotParameterization, const OdGeTol&)
    : m_pCurve(nullptr)
{
  reportConstructionNotImplemented();
  m_pCurve = new OdGe_NurbCurve3dImpl(2);
}

OdGe_NurbCurve2dImpl::~OdGe_NurbCurve2dImpl()
{
  delete m_pCurve;
  m_pCurve = nullptr;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::operator=(const OdGe_NurbCurve2dImpl& source)
{
  if (this != &source) *m_pCurve = *source.m_pCurve;
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::set(int degree, const OdGeKnotVector& knots,
                                                const OdGePoint2dArray& controlPoints,
                                                const OdGeDoubleArray& weights, bool isPeriodic)
{
  m_pCurve->setDefinition(degree, knots, to3d(controlPoints), weights, isPeriodic);
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::set(int degree, const OdGeKnotVector& knots,
                                                const OdGePoint2dArray& controlPoints,
                                                const OdGeDoubleArray& weights, bool isPeriodic,
                                                const OdGePoint2dArray& fitPoints,
                                                const OdGeVector2d& startTangent,
                                                const OdGeVector2d& endTangent)
{
  // The inner set takes flags and tolerance too: hand back the current ones.
  OdGeVector3d oldStart, oldEnd;
  bool startDefined = false, endDefined = false;
  m_pCurve->getFitTangents(oldStart, oldEnd, startDefined, endDefined);
  OdGeTol fitTolerance;
  m_pCurve->getFitTolerance(fitTolerance);
  m_pCurve->set(degree, to3d(controlPoints), knots, weights, to3d(fitPoints), to3d(startTangent),
                to3d(endTangent), startDefined, endDefined, isPeriodic, fitTolerance);
  return *this;
}

// ---- Entity operations ----

bool OdGe_NurbCurve2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kNurbCurve2d || OdGeSplineEnt2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGe_NurbCurve2dImpl::type() const
{
  return OdGe::kNurbCurve2d;
}

OdGeEntity2dImpl* OdGe_NurbCurve2dImpl::copy() const
{
  return new OdGe_NurbCurve2dImpl(*this);
}

OdGeEntity2dImpl& OdGe_NurbCurve2dImpl::transformBy(const OdGeMatrix2d& xfm)
{
  OdGePoint2d origin;
  OdGeVector2d xAxis, yAxis;
  xfm.getCoordSystem(origin, xAxis, yAxis);
  OdGeMatrix3d matrix;
  matrix.setCoordSystem(to3d(origin), to3d(xAxis), to3d(yAxis), OdGeVector3d(0.0, 0.0, 1.0));
  m_pCurve->transformBy(matrix);
  return *this;
}

// ---- Curve operations ----

void OdGe_NurbCurve2dImpl::getInterval(OdGeInterval& range) const
{
  m_pCurve->getInterval(range);
}

void OdGe_NurbCurve2dImpl::getInterval(OdGeInterval& range, OdGePoint2d& startPoint,
                                       OdGePoint2d& endPoint) const
{
  OdGePoint3d start, end;
  m_pCurve->getInterval(range, start, end);
  startPoint = to2d(start);
  endPoint = to2d(end);
}

OdGeCurve2dImpl& OdGe_NurbCurve2dImpl::reverseParam()
{
  m_pCurve->reverseParam();
  return *this;
}

OdGeCurve2dImpl& OdGe_NurbCurve2dImpl::setInterval()
{
  odgeReportNotImplemented("setInterval", type());
  return *this;
}

bool OdGe_NurbCurve2dImpl::setInterval(const OdGeInterval& range)
{
  return m_pCurve->setInterval(range);
}

double OdGe_NurbCurve2dImpl::distanceTo(const OdGePoint2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("distanceTo", type());
  return 0.0;
}

double OdGe_NurbCurve2dImpl::distanceTo(const OdGeCurve2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("distanceTo", type());
  return 0.0;
}

void OdGe_NurbCurve2dImpl::getClosestPointTo(const OdGePoint2d&, OdGePointOnCurve2d&,
                                             const OdGeTol&) const
{
  odgeReportNotImplemented("getClosestPointTo", type());
}

void OdGe_NurbCurve2dImpl::getClosestPointTo(const OdGeCurve2d&, OdGePointOnCurve2d&,
                                             OdGePointOnCurve2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("getClosestPointTo", type());
}

bool OdGe_NurbCurve2dImpl::getNormalPoint(const OdGePoint2d&, OdGePointOnCurve2d&,
                                          const OdGeTol&) const
{
  odgeReportNotImplemented("getNormalPoint", type());
  return false;
}

double OdGe_NurbCurve2dImpl::paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  return m_pCurve->paramOf(to3d(pnt), tol);
}

void OdGe_NurbCurve2dImpl::getTrimmedOffset(double, OdGeCurve2dPtrArray&, int, const OdGeTol&) const
{
  odgeReportNotImplemented("getTrimmedOffset", type());
}

bool OdGe_NurbCurve2dImpl::isClosed(const OdGeTol& tol) const
{
  return m_pCurve->isClosed(tol);
}

bool OdGe_NurbCurve2dImpl::isPeriodic(double& period) const
{
  return m_pCurve->isPeriodic(period);
}

bool OdGe_NurbCurve2dImpl::isLinear(OdGeLine2dImpl& line, const OdGeTol& tol) const
{
  OdGeLine3d line3d;
  const bool linear = m_pCurve->isLinear(line3d, tol);
  line.set(to2d(line3d.pointOnLine()), to2d(line3d.direction()));
  return linear;
}

double OdGe_NurbCurve2dImpl::length(double fromParam, double toParam, double tol) const
{
  return m_pCurve->length(fromParam, toParam, tol);
}

bool OdGe_NurbCurve2dImpl::isDegenerate(OdGe::EntityId&, const OdGeTol&) const
{
  odgeReportNotImplemented("isDegenerate", type());
  return false;
}

bool OdGe_NurbCurve2dImpl::isDegenerate(OdGeEntity2d*&, const OdGeTol&) const
{
  odgeReportNotImplemented("isDegenerate", type());
  return false;
}

bool OdGe_NurbCurve2dImpl::explode(OdArray<void*, OdMemoryAllocator<void*> >&, OdGeIntArray&) const
{
  odgeReportNotImplemented("explode", type());
  return false;
}

void OdGe_NurbCurve2dImpl::getLocalClosestPoints(const OdGePoint2d&, OdGePointOnCurve2d&,
                                                 const OdGeInterval*, const OdGeTol&) const
{
  odgeReportNotImplemented("getLocalClosestPoints", type());
}

void OdGe_NurbCurve2dImpl::getLocalClosestPoints(const OdGeCurve2d&, OdGePointOnCurve2d&,
                                                 OdGePointOnCurve2d&, const OdGeInterval*,
                                                 const OdGeInterval*, const OdGeTol&) const
{
  odgeReportNotImplemented("getLocalClosestPoints", type());
}

OdGeBoundBlock2d OdGe_NurbCurve2dImpl::boundBlock() const
{
  odgeReportNotImplemented("boundBlock", type());
  return OdGeBoundBlock2d();
}

OdGeBoundBlock2d OdGe_NurbCurve2dImpl::boundBlock(const OdGeInterval&) const
{
  odgeReportNotImplemented("boundBlock", type());
  return OdGeBoundBlock2d();
}

OdGeBoundBlock2d OdGe_NurbCurve2dImpl::orthoBoundBlock() const
{
  odgeReportNotImplemented("orthoBoundBlock", type());
  return OdGeBoundBlock2d();
}

OdGeBoundBlock2d OdGe_NurbCurve2dImpl::orthoBoundBlock(const OdGeInterval&) const
{
  odgeReportNotImplemented("orthoBoundBlock", type());
  return OdGeBoundBlock2d();
}

bool OdGe_NurbCurve2dImpl::hasStartPoint(OdGePoint2d& startPoint) const
{
  OdGePoint3d point;
  const bool result = m_pCurve->hasStartPoint(point);
  startPoint = to2d(point);
  return result;
}

bool OdGe_NurbCurve2dImpl::hasEndPoint(OdGePoint2d& endPoint) const
{
  OdGePoint3d point;
  const bool result = m_pCurve->hasEndPoint(point);
  endPoint = to2d(point);
  return result;
}

OdGePoint2d OdGe_NurbCurve2dImpl::evalPoint(double param) const
{
  return to2d(m_pCurve->evalPoint(param));
}

OdGePoint2d OdGe_NurbCurve2dImpl::evalPoint(double param, int numDeriv,
                                            OdGeVector2dArray& derivatives) const
{
  OdGeVector3dArray derivatives3d;
  const OdGePoint3d point = m_pCurve->evalPoint(param, numDeriv, derivatives3d);
  derivatives.resize(derivatives3d.size());
  for (OdUInt32 i = 0; i < derivatives3d.size(); ++i) derivatives[i] = to2d(derivatives3d[i]);
  return to2d(point);
}

void OdGe_NurbCurve2dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                              OdGePoint2dArray& pointArray,
                                              OdGeDoubleArray* pParamArray) const
{
  OdGePoint3dArray points;
  m_pCurve->appendSamplePoints(fromParam, toParam, approxEps, points, pParamArray);
  pointArray.reserve(pointArray.size() + points.size());
  for (OdUInt32 i = 0; i < points.size(); ++i) pointArray.append(to2d(points[i]));
}

// ---- Spline operations ----

bool OdGe_NurbCurve2dImpl::isRational() const
{
  return m_pCurve->isRational();
}

int OdGe_NurbCurve2dImpl::degree() const
{
  return m_pCurve->degree();
}

int OdGe_NurbCurve2dImpl::order() const
{
  return m_pCurve->order();
}

int OdGe_NurbCurve2dImpl::numKnots() const
{
  return m_pCurve->numKnots();
}

OdGeKnotVector OdGe_NurbCurve2dImpl::knots() const
{
  return m_pCurve->knots();
}

int OdGe_NurbCurve2dImpl::numControlPoints() const
{
  return m_pCurve->numControlPoints();
}

int OdGe_NurbCurve2dImpl::continuityAtKnot(int, const OdGeTol&) const
{
  odgeReportNotImplemented("continuityAtKnot", type());
  return 0;
}

double OdGe_NurbCurve2dImpl::startParam() const
{
  return m_pCurve->startParam();
}

double OdGe_NurbCurve2dImpl::endParam() const
{
  return m_pCurve->endParam();
}

OdGePoint2d OdGe_NurbCurve2dImpl::startPoint() const
{
  return to2d(m_pCurve->startPoint());
}

OdGePoint2d OdGe_NurbCurve2dImpl::endPoint() const
{
  return to2d(m_pCurve->endPoint());
}

bool OdGe_NurbCurve2dImpl::hasFitData() const
{
  return m_pCurve->hasFitData();
}

double OdGe_NurbCurve2dImpl::knotAt(int index) const
{
  return m_pCurve->knotAt(index);
}

OdGeSplineEnt2dImpl& OdGe_NurbCurve2dImpl::setKnotAt(int index, double val)
{
  m_pCurve->setKnotAt(index, val);
  return *this;
}

OdGePoint2d OdGe_NurbCurve2dImpl::controlPointAt(int index) const
{
  return to2d(m_pCurve->controlPointAt(index));
}

OdGeSplineEnt2dImpl& OdGe_NurbCurve2dImpl::setControlPointAt(int index, const OdGePoint2d& point)
{
  m_pCurve->setControlPointAt(index, to3d(point));
  return *this;
}

// ---- NURBS operations ----

int OdGe_NurbCurve2dImpl::numFitPoints() const
{
  return m_pCurve->numFitPoints();
}

bool OdGe_NurbCurve2dImpl::getFitPointAt(int index, OdGePoint2d& point) const
{
  OdGePoint3d point3d(0.0, 0.0, 0.0);
  const bool result = m_pCurve->getFitPointAt(index, point3d);
  point = to2d(point3d);
  return result;
}

bool OdGe_NurbCurve2dImpl::getFitTolerance(OdGeTol& fitTolerance) const
{
  return m_pCurve->getFitTolerance(fitTolerance);
}

bool OdGe_NurbCurve2dImpl::getFitTangents(OdGeVector2d& startTangent,
                                          OdGeVector2d& endTangent) const
{
  OdGeVector3d start, end;
  const bool result = m_pCurve->getFitTangents(start, end);
  startTangent = to2d(start);
  endTangent = to2d(end);
  return result;
}

bool OdGe_NurbCurve2dImpl::getFitData(OdGePoint2dArray&, OdGeTol&, bool&, OdGeVector2d&,
                                      OdGeVector2d&) const
{
  odgeReportNotImplemented("getFitData", type());
  return false;
}

bool OdGe_NurbCurve2dImpl::getFitKnotParameterization(OdGe::OdGeKnotParameterization&) const
{
  odgeReportNotImplemented("getFitKnotParameterization", type());
  return false;
}

bool OdGe_NurbCurve2dImpl::getFitData(OdGePoint2dArray&, OdGeTol&, bool&, OdGeVector2d&,
                                      OdGeVector2d&, OdGe::OdGeKnotParameterization&) const
{
  odgeReportNotImplemented("getFitData", type());
  return false;
}

void OdGe_NurbCurve2dImpl::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                             OdGeKnotVector& knots, OdGePoint2dArray& controlPoints,
                                             OdGeDoubleArray& weights) const
{
  OdGePoint3dArray points;
  m_pCurve->getDefinitionData(degree, rational, periodic, knots, points, weights);
  to2d(points, controlPoints);
}

int OdGe_NurbCurve2dImpl::numWeights() const
{
  return m_pCurve->numWeights();
}

double OdGe_NurbCurve2dImpl::weightAt(int index) const
{
  return m_pCurve->weightAt(index);
}

bool OdGe_NurbCurve2dImpl::evalMode() const
{
  odgeReportNotImplemented("evalMode", type());
  return false;
}

bool OdGe_NurbCurve2dImpl::getParamsOfC1Discontinuity(OdGeDoubleArray&, const OdGeTol&) const
{
  odgeReportNotImplemented("getParamsOfC1Discontinuity", type());
  return false;
}

bool OdGe_NurbCurve2dImpl::getParamsOfG1Discontinuity(OdGeDoubleArray&, const OdGeTol&) const
{
  odgeReportNotImplemented("getParamsOfG1Discontinuity", type());
  return false;
}

bool OdGe_NurbCurve2dImpl::setFitPointAt(int index, const OdGePoint2d& point)
{
  return m_pCurve->setFitPointAt(index, to3d(point));
}

bool OdGe_NurbCurve2dImpl::addFitPointAt(int index, const OdGePoint2d& point)
{
  return m_pCurve->addFitPointAt(index, to3d(point));
}

bool OdGe_NurbCurve2dImpl::addControlPointAt(double, const OdGePoint2d&, double)
{
  odgeReportNotImplemented("addControlPointAt", type());
  return false;
}

bool OdGe_NurbCurve2dImpl::deleteControlPointAt(int index)
{
  return m_pCurve->deleteControlPointAt(index);
}

bool OdGe_NurbCurve2dImpl::deleteFitPointAt(int index)
{
  return m_pCurve->deleteFitPointAt(index);
}

bool OdGe_NurbCurve2dImpl::setFitKnotParameterization(int knotParam)
{
  return m_pCurve->setFitKnotParameterization(
      static_cast<OdGe::OdGeKnotParameterization>(knotParam));
}

bool OdGe_NurbCurve2dImpl::setFitTolerance(const OdGeTol& fitTol)
{
  return m_pCurve->setFitTolerance(fitTol);
}

bool OdGe_NurbCurve2dImpl::setFitTangents(const OdGeVector2d& startTangent,
                                          const OdGeVector2d& endTangent)
{
  return m_pCurve->setFitTangents(to3d(startTangent), to3d(endTangent));
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::setFitData(const OdGePoint2dArray& fitPoints,
                                                       const OdGeVector2d& startTangent,
                                                       const OdGeVector2d& endTangent,
                                                       const OdGeTol& fitTol)
{
  m_pCurve->setFitDataCore(to3d(fitPoints), to3d(startTangent), to3d(endTangent), fitTol);
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::setFitData(const OdGeKnotVector&,
                                                       const OdGePoint2dArray&, const OdGeVector2d&,
                                                       const OdGeVector2d&, const OdGeTol&, bool)
{
  odgeReportNotImplemented("setFitData", type());
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::setFitData(int, const OdGePoint2dArray&, const OdGeTol&)
{
  odgeReportNotImplemented("setFitData", type());
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::setFitData(const OdGePoint2dArray&, const OdGeVector2d&,
                                                       const OdGeVector2d&,
                                                       OdGe::OdGeKnotParameterization,
                                                       const OdGeTol&)
{
  odgeReportNotImplemented("setFitData", type());
  return *this;
}

bool OdGe_NurbCurve2dImpl::discardFitData()
{
  return m_pCurve->purgeFitData();
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::addKnot(double newKnot)
{
  m_pCurve->addKnot(newKnot);
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::insertKnot(double newKnot)
{
  m_pCurve->insertKnot(newKnot);
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::setWeightAt(int index, double weight)
{
  m_pCurve->setWeightAt(index, weight);
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::setEvalMode(bool)
{
  odgeReportNotImplemented("setEvalMode", type());
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::joinCurve(const OdGe_NurbCurve2dImpl& curve)
{
  m_pCurve->joinWith(*curve.m_pCurve);
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::trimToParams(double newStartParam, double newEndParam)
{
  m_pCurve->hardTrimByParams(newStartParam, newEndParam);
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::makeRational(double weight)
{
  m_pCurve->makeRational(weight);
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::makeClosed()
{
  m_pCurve->makeClosed();
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::makePeriodic()
{
  odgeReportNotImplemented("makePeriodic", type());
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::makeNonPeriodic()
{
  odgeReportNotImplemented("makeNonPeriodic", type());
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::makeOpen()
{
  odgeReportNotImplemented("makeOpen", type());
  return *this;
}

OdGe_NurbCurve2dImpl& OdGe_NurbCurve2dImpl::elevateDegree(int plusDegree)
{
  m_pCurve->elevateDegree(plusDegree);
  return *this;
}
