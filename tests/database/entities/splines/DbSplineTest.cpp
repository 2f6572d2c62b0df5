// Splines and helixes: queries against closed forms, drawing, transformation, explode and splitting, refused definitions and the helix's parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../../DbClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeScale3d.h"
#include "OdDbHelix.h"
#include "OdDbHelixImpl.h"
#include "OdDbSpline.h"
#include "OdDbSplineImpl.h"
#include "OdDbSplinePE.h"
#include "OdError.h"

namespace spline_test
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

void expectNear(const OdGePoint3d& expected, const OdGePoint3d& actual, double tol = 1e-9)
{
  EXPECT_NEAR(expected.x, actual.x, tol);
  EXPECT_NEAR(expected.y, actual.y, tol);
  EXPECT_NEAR(expected.z, actual.z, tol);
}

void expectNear(const OdGeVector3d& expected, const OdGeVector3d& actual, double tol = 1e-9)
{
  EXPECT_NEAR(expected.x, actual.x, tol);
  EXPECT_NEAR(expected.y, actual.y, tol);
  EXPECT_NEAR(expected.z, actual.z, tol);
}

OdGePoint3dArray points(std::initializer_list<OdGePoint3d> list)
{
  OdGePoint3dArray out;
  for (const OdGePoint3d& p : list) out.append(p);
  return out;
}

OdGeDoubleArray doubles(std::initializer_list<double> list)
{
  OdGeDoubleArray out;
  for (double d : list) out.append(d);
  return out;
}

class Splines : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdDbEntity>()
        .add<OdDbCurve>()
        .add<OdDbSpline>()
        .add<OdDbHelix>()
        .add<OdDbSplinePE>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  // A spline of control points, knots and (when given) weights.
  static OdDbSplinePtr nurbs(int degree, const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                             const OdGeDoubleArray& weights = OdGeDoubleArray())
  {
    OdDbSplinePtr p = OdDbSpline::createObject();
    p->setNurbsData(degree, !weights.isEmpty(), false, false, controlPoints, knots, weights, 1e-10, 1e-9);
    return p;
  }
  // The polyline (0,0,0) - (3,0,0) - (3,4,0) over knots 0 .. 2.
  static OdDbSplinePtr corner()
  {
    return nurbs(1, points({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}), doubles({0, 0, 1, 2, 2}));
  }
  // The unit quarter circle from (1,0,0) to (0,1,0), rational quadratic over 0 .. 1.
  static OdDbSplinePtr quarter()
  {
    return nurbs(2, points({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), doubles({0, 0, 0, 1, 1, 1}),
                 doubles({1, std::sqrt(0.5), 1}));
  }
  static std::vector<std::string> drawn(const OdDbEntity* pEntity)
  {
    recording_draw::RecordingDraw draw;
    EXPECT_TRUE(pEntity->worldDraw(&draw));
    return draw.calls;
  }
};
ScopedClasses* Splines::s_classes = nullptr;

TEST_F(Splines, NewSplineHoldsFitDataOnly)
{
  OdDbSplinePtr p = OdDbSpline::createObject();
  EXPECT_EQ(2, p->numFitPoints());
  EXPECT_TRUE(p->hasFitData());
  EXPECT_EQ(1, p->type());
  EXPECT_FALSE(p->cvFrame());
  OdGePoint3d q;
  EXPECT_EQ(eOk, p->getFitPointAt(1, q));
  EXPECT_EQ(OdGePoint3d(1, 0, 0), q);
  EXPECT_EQ(eGeneralModelingFailure, p->getFitPointAt(2, q));
  EXPECT_EQ(eGeneralModelingFailure, p->getFitPointAt(-1, q));
  OdGeVector3d start, end;
  EXPECT_EQ(eOk, p->getFitTangents(start, end));
  EXPECT_EQ(OdGeVector3d(1, 0, 0), start);
  EXPECT_NEAR(1e-10, p->fitTolerance(), 1e-20);
  // Inserting clamps the index to the ends.
  p->insertFitPointAt(-5, OdGePoint3d(-1, 0, 0));
  p->insertFitPointAt(99, OdGePoint3d(2, 1, 0));
  ASSERT_EQ(4, p->numFitPoints());
  p->getFitPointAt(0, q);
  EXPECT_EQ(OdGePoint3d(-1, 0, 0), q);
  p->getFitPointAt(3, q);
  EXPECT_EQ(OdGePoint3d(2, 1, 0), q);
  // Fit data always reports degree 3; without fit points the outs stay.
  OdGePoint3dArray fit;
  int degree = 7;
  double tol = 5;
  bool tangents = false;
  EXPECT_EQ(eOk, p->getFitData(fit, degree, tol, tangents, start, end));
  EXPECT_EQ(3, degree);
  OdDbSplinePtr pControl = corner();
  degree = 7;
  tol = 5;
  EXPECT_EQ(eGeneralModelingFailure, pControl->getFitData(fit, degree, tol, tangents, start, end));
  EXPECT_EQ(7, degree);
  EXPECT_EQ(5.0, tol);
  EXPECT_EQ(-1.0, pControl->weightAt(17));
  EXPECT_FALSE(pControl->isNull());
}

// A degree-1 spline is the polyline of its control points.
TEST_F(Splines, DegreeOneIsAPolyline)
{
  OdDbSplinePtr p = corner();
  struct Case
  {
    double param;
    OdResult res;
    OdGePoint3d point;
    double dist;
  };
  const Case cases[] = {
      {0.0, eOk, {0, 0, 0}, 0.0},     {0.5, eOk, {1.5, 0, 0}, 1.5},
      {1.0, eOk, {3, 0, 0}, 3.0},     {1.5, eOk, {3, 2, 0}, 5.0},
      {2.0, eOk, {3, 4, 0}, 7.0},     {2.0 + 0.5e-10, eOk, {3, 4, 0}, 7.0},
      {2.0 + 2e-10, eInvalidInput, {9, 9, 9}, 7.0}, {-1.0, eInvalidInput, {9, 9, 9}, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.param);
    OdGePoint3d q(9, 9, 9);
    EXPECT_EQ(c.res, p->pointAtParam(c.param, q));
    expectNear(c.point, q, 1e-9);
    double dist = -1;
    // Distances clamp to the ends.
    EXPECT_EQ(eOk, p->distAtParam(c.param, dist));
    EXPECT_NEAR(c.dist, dist, 1e-6);
    OdGeVector3d d;
    EXPECT_EQ(c.res, p->firstDerivAtParam(c.param, d));
  }
  double t = -1;
  EXPECT_EQ(eOk, p->paramAtDist(5.0, t));
  EXPECT_NEAR(1.5, t, 1e-6);
  EXPECT_EQ(eOk, p->paramAtPoint(OdGePoint3d(3, 2, 0), t));
  EXPECT_NEAR(1.5, t, 1e-9);
  // A point off the curve answers eInvalidInput with the projection's parameter.
  EXPECT_EQ(eInvalidInput, p->paramAtPoint(OdGePoint3d(4, 2, 0), t));
  EXPECT_NEAR(1.5, t, 1e-6);
  EXPECT_EQ(eInvalidInput, p->paramAtDist(kNaN, t));
  OdGePoint3d q;
  EXPECT_EQ(eInvalidInput, p->pointAtParam(kNaN, q));
  EXPECT_EQ(eOk, p->startParam(t));
  EXPECT_EQ(0.0, t);
  EXPECT_EQ(eOk, p->endParam(t));
  EXPECT_EQ(2.0, t);
  EXPECT_FALSE(p->isClosed());
  // Reversing twice gives the curve back.
  EXPECT_EQ(eOk, p->reverseCurve());
  p->startPoint(q);
  expectNear(OdGePoint3d(3, 4, 0), q);
  EXPECT_EQ(eOk, p->reverseCurve());
  p->startPoint(q);
  expectNear(OdGePoint3d(0, 0, 0), q);
}

// A rational quadratic spline is a circular arc.
TEST_F(Splines, RationalQuadraticIsACircle)
{
  OdDbSplinePtr p = quarter();
  EXPECT_TRUE(p->isRational());
  EXPECT_NEAR(std::sqrt(0.5), p->weightAt(1), 1e-15);
  for (double t : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0})
  {
    SCOPED_TRACE(t);
    OdGePoint3d q;
    ASSERT_EQ(eOk, p->pointAtParam(t, q));
    EXPECT_NEAR(1.0, q.distanceTo(OdGePoint3d::kOrigin), 1e-12);
    OdGeVector3d d;
    ASSERT_EQ(eOk, p->firstDerivAtParam(t, d));
    // The tangent is perpendicular to the radius.
    EXPECT_NEAR(0.0, d.dotProduct(q - OdGePoint3d::kOrigin), 1e-9);
  }
  double length = 0;
  EXPECT_EQ(eOk, p->distAtParam(1.0, length));
  EXPECT_NEAR(kPi / 2, length, 1e-6);
  // The middle of the arc by length is at 45 degrees.
  double t = 0;
  ASSERT_EQ(eOk, p->paramAtDist(kPi / 4, t));
  OdGePoint3d q;
  p->pointAtParam(t, q);
  expectNear(OdGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0), q, 1e-6);
  // A whole circle from a geometry arc encloses pi r^2.
  OdDbSplinePtr pCircle = OdDbSpline::createObject();
  ASSERT_EQ(eOk, pCircle->setFromGeCurve(OdGeCircArc3d(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, 2)));
  double area = 0;
  ASSERT_EQ(eOk, pCircle->area(area));
  // The area is summed over a sampling of 1e-4 of the control box.
  EXPECT_NEAR(kPi * 4, std::fabs(area), 1e-3 * kPi * 4);
  EXPECT_TRUE(pCircle->isClosed());
  // Kinds that are no curve of the spline's kind change nothing.
  const int before = pCircle->numControlPoints();
  EXPECT_EQ(eNotImplementedYet, pCircle->setFromGeCurve(OdGeLine3d(OdGePoint3d(), OdGeVector3d::kXAxis)));
  EXPECT_EQ(before, pCircle->numControlPoints());
  // An empty NURBS curve would leave a spline nothing can write.
  EXPECT_EQ(eInvalidInput, pCircle->setFromGeCurve(OdGeNurbCurve3d()));
  EXPECT_EQ(before, pCircle->numControlPoints());
  OdGeCurve3d* pGe = nullptr;
  ASSERT_EQ(eOk, p->toGeCurve(pGe));
  ASSERT_NE(nullptr, pGe);
  EXPECT_EQ(OdGe::kNurbCurve3d, pGe->type());
  delete pGe;
}

TEST_F(Splines, DrawingExtentsAndPlanes)
{
  OdDbSplinePtr p = quarter();
  EXPECT_EQ(std::vector<std::string>({"nurbs"}), drawn(p));
  // The frame shows one dot per control point.
  p->setCvFrame(true);
  const std::vector<std::string> calls = drawn(p);
  ASSERT_EQ(4u, calls.size());
  EXPECT_EQ("nurbs", calls[0]);
  for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(0u, calls[i].find("polyline ")) << calls[i];
  EXPECT_NE(std::string::npos, calls[3].find("m-1")) << calls[3];
  OdGeExtents3d ext;
  ASSERT_EQ(eOk, p->geomExtents(ext));
  expectNear(OdGePoint3d(0, 0, 0), ext.minPoint(), 0.02);
  expectNear(OdGePoint3d(1, 1, 0), ext.maxPoint(), 0.02);

  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  EXPECT_TRUE(p->isPlanar());
  EXPECT_EQ(eOk, p->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kPlanar, planarity);
  expectNear(OdGeVector3d(0, 0, 1), plane.normal());
  // Clockwise points still report (0, 0, 1).
  OdDbSplinePtr pClockwise = nurbs(1, points({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}), doubles({0, 0, 1, 2, 3, 3}));
  EXPECT_EQ(eOk, pClockwise->getPlane(plane, planarity));
  expectNear(OdGeVector3d(0, 0, 1), plane.normal());
  // Collinear control points: planar, but no plane.
  OdDbSplinePtr pStraight = nurbs(1, points({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}), doubles({0, 0, 1, 2, 2}));
  EXPECT_TRUE(pStraight->isPlanar());
  EXPECT_EQ(eDegenerateGeometry, pStraight->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kLinear, planarity);
  OdDbSplinePtr pTwisted = nurbs(1, points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}), doubles({0, 0, 1, 2, 3, 3}));
  EXPECT_FALSE(pTwisted->isPlanar());
  EXPECT_EQ(eNonCoplanarGeometry, pTwisted->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kNonPlanar, planarity);
  // A change of the geometry recomputes the plane.
  pTwisted->setControlPointAt(3, OdGePoint3d(2, 1, 0));
  EXPECT_TRUE(pTwisted->isPlanar());
  double area = 0;
  EXPECT_EQ(eOk, pTwisted->area(area));
}

// Any matrix is accepted, non-uniform scaling included: the quarter circle
// stretched along x is a quarter ellipse.
TEST_F(Splines, TransformAnyMatrix)
{
  OdDbSplinePtr p = quarter();
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d())));
  for (double t : {0.0, 0.3, 0.7, 1.0})
  {
    OdGePoint3d q;
    p->pointAtParam(t, q);
    EXPECT_NEAR(1.0, q.x * q.x / 4 + q.y * q.y, 1e-12);
  }
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kXAxis, OdGePoint3d())));
  OdGePlane plane;
  OdDb::Planarity planarity;
  ASSERT_EQ(eOk, p->getPlane(plane, planarity));
  EXPECT_TRUE(plane.normal().isParallelTo(OdGeVector3d::kYAxis));
}

TEST_F(Splines, ExplodeAtCornersAndSplit)
{
  OdRxObjectPtrArray pieces;
  ASSERT_EQ(eOk, corner()->explode(pieces));
  ASSERT_EQ(2u, pieces.size());
  const OdGePoint3d ends[][2] = {{{0, 0, 0}, {3, 0, 0}}, {{3, 0, 0}, {3, 4, 0}}};
  for (unsigned i = 0; i < 2; ++i)
  {
    OdDbSplinePtr pPiece = OdDbSplinePtr(pieces[i]);
    ASSERT_FALSE(pPiece.isNull());
    OdGePoint3d s, e;
    pPiece->startPoint(s);
    pPiece->endPoint(e);
    expectNear(ends[i][0], s);
    expectNear(ends[i][1], e);
  }
  // Smooth curves and straight corners of full multiplicity have no corner.
  pieces.clear();
  EXPECT_EQ(eNotApplicable, quarter()->explode(pieces));
  EXPECT_EQ(eNotApplicable,
            nurbs(1, points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), doubles({0, 0, 1, 2, 2}))->explode(pieces));
  EXPECT_TRUE(pieces.isEmpty());

  // Splitting sorts, skips the start and a repeated parameter.
  OdDbSplinePtr p = nurbs(1, points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}), doubles({0, 0, 1, 2, 3, 3}));
  p->setColorIndex(3);
  ASSERT_EQ(eOk, p->splitAtParams(doubles({2.0, 0.0, 2.0}), pieces));
  ASSERT_EQ(2u, pieces.size());
  OdDbSplinePtr pFirst = OdDbSplinePtr(pieces[0]);
  OdGePoint3d e;
  pFirst->endPoint(e);
  expectNear(OdGePoint3d(2, 0, 0), e);
  EXPECT_EQ(3, pFirst->colorIndex());
  ASSERT_EQ(eOk, p->splitAtParams(doubles({5.0, -1.0}), pieces));
  EXPECT_EQ(1u, pieces.size());
}

// A definition that makes no curve is refused before anything changes.
TEST_F(Splines, RefusedDefinitions)
{
  const OdGePoint3dArray four = points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  struct Case
  {
    const char* what;
    int degree;
    OdGePoint3dArray controlPoints;
    OdGeDoubleArray knots;
    OdGeDoubleArray weights;
  };
  const OdGeDoubleArray knots8 = doubles({0, 0, 0, 0, 1, 1, 1, 1});
  const Case cases[] = {
      {"degree 0", 0, four, doubles({0, 1, 2, 3, 4}), {}},
      {"degree 26", 26, four, knots8, {}},
      {"too few control points", 4, four, doubles({0, 0, 0, 0, 0, 1, 1, 1, 1}), {}},
      {"one knot too many", 3, four, doubles({0, 0, 0, 0, 0.5, 1, 1, 1, 1}), {}},
      {"one knot too few", 3, four, doubles({0, 0, 0, 1, 1, 1, 1}), {}},
      {"NaN knot", 3, four, doubles({0, 0, 0, 0, kNaN, 1, 1, 1}), {}},
      {"infinite point", 3, points({{0, 0, 0}, {1, 0, 0}, {1, HUGE_VAL, 0}, {0, 1, 0}}), knots8, {}},
      {"zero weight", 3, four, knots8, doubles({1, 0, 1, 1})},
      {"negative weight", 3, four, knots8, doubles({1, -1, 1, 1})},
      {"weight count", 3, four, knots8, doubles({1, 1, 1})},
      {"no control points", 3, OdGePoint3dArray(), OdGeDoubleArray(), {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbSplinePtr p = quarter();
    EXPECT_EQ(eInvalidInput, errorCode([&] {
                p->setNurbsData(c.degree, !c.weights.isEmpty(), false, false, c.controlPoints, c.knots, c.weights,
                                1e-10, 1e-9);
              }));
    EXPECT_EQ(3, p->numControlPoints());
    EXPECT_EQ(2, p->degree());
  }
  // Closed on request: the first control point is repeated at the end.
  OdDbSplinePtr p = nurbs(3, four, knots8);
  int degree;
  bool rational, closed, periodic;
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray knots, weights;
  double cvTol, knotTol;
  p->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, cvTol, knotTol);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(periodic);
  EXPECT_EQ(8u, knots.size());
  // Far fit points go to the geometry error hook.
  OdDbSplinePtr pFit = OdDbSpline::createObject();
  EXPECT_EQ(eGeneralModelingFailure, errorCode([&] {
              pFit->setFitData(points({{0, 0, 0}, {2e31, 0, 0}}), 3, 1e-10, OdGeVector3d(), OdGeVector3d());
            }));
  EXPECT_EQ(eGeneralModelingFailure, errorCode([&] {
              pFit->setFitData(points({{0, 0, 0}, {5e16, 0, 0}, {5e16, 1, 0}}), 3, 1e-10, OdGeVector3d(),
                               OdGeVector3d());
            }));
  EXPECT_EQ(2, pFit->numFitPoints());
}

TEST_F(Splines, TypeAndParameterization)
{
  OdDbSplinePtr p = OdDbSpline::createObject();
  p->setFitData(points({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}}), 3, 1e-10, OdGeVector3d(), OdGeVector3d(),
                OdGe::kUniform);
  EXPECT_EQ(2, OdDbSplineImpl::getImpl(p)->m_knotParam);
  EXPECT_EQ(eOk, p->setType(0));
  EXPECT_EQ(0, p->type());
  EXPECT_EQ(OdGe::kCustomParameterization, OdDbSplineImpl::getImpl(p)->m_knotParam);
  EXPECT_EQ(eOk, p->setType(1));
  EXPECT_EQ(1, p->type());
  p->purgeFitData();
  EXPECT_EQ(0, p->numFitPoints());
  EXPECT_TRUE(p->numControlPoints() >= 4);
  EXPECT_EQ(eOk, p->setType(0));
  EXPECT_TRUE(p->numFitPoints() >= 2);
  // A periodic spline's ends meet.
  EXPECT_FALSE(p->isClosed());
  p->makePeriodic();
  EXPECT_TRUE(p->isClosed());
}

// A protocol extension attached to the class answers two queries.
TEST_F(Splines, ProtocolExtension)
{
  class Answers : public OdDbSplinePE
  {
   public:
    OdResult getParamAtPoint(const OdDbSpline*, const OdGePoint3d&, double& param) const override
    {
      param = 42;
      return eOk;
    }
    OdResult getArea(const OdDbSpline*, double& area) const override
    {
      area = 7;
      return eOk;
    }
  };
  OdStaticRxObject<Answers> answers;
  OdDbSpline::classDesc()->addProtocolExtension(OdDbSplinePE::classDesc(), &answers);
  double value = 0;
  OdDbSplinePtr p = corner();
  EXPECT_EQ(eOk, p->paramAtPoint(OdGePoint3d(100, 0, 0), value));
  EXPECT_EQ(42.0, value);
  EXPECT_EQ(eOk, p->area(value));
  EXPECT_EQ(7.0, value);
  OdDbSpline::classDesc()->addProtocolExtension(OdDbSplinePE::classDesc(), nullptr);
  EXPECT_EQ(eInvalidInput, p->paramAtPoint(OdGePoint3d(100, 0, 0), value));
}

// Helixes -----------------------------------------------------------------------------

OdGePoint3d pointNear(const OdDbSpline* p, const OdGePoint3d& target)
{
  OdGeCurve3d* pGe = nullptr;
  p->toGeCurve(pGe);
  const OdGePoint3d q = pGe->evalPoint(pGe->paramOf(target));
  delete pGe;
  return q;
}

TEST_F(Splines, HelixBuiltFromItsParameters)
{
  OdDbHelixPtr p = OdDbHelix::createObject();
  // Inert until built: the spline's own default.
  EXPECT_EQ(2, p->numFitPoints());
  p->setTurns(2);
  EXPECT_EQ(2, p->numFitPoints());
  p->setTurns(1);
  p->createHelix();
  EXPECT_EQ(0, p->numFitPoints());
  OdGePoint3d s, e;
  ASSERT_EQ(eOk, p->startPoint(s));
  ASSERT_EQ(eOk, p->endPoint(e));
  expectNear(OdGePoint3d(0, 0, 0), s);
  expectNear(OdGePoint3d(1, 0, 1), e);
  EXPECT_EQ(0.0, p->baseRadius());
  EXPECT_NEAR(std::atan2(1.0, 1.0), p->turnSlope(), 1e-15);
  // The curve passes through its interpolated points: a quarter turn is at
  // radius 0.25, height 0.25, on +y with twist and on -y without.
  expectNear(OdGePoint3d(0, 0.25, 0.25), pointNear(p, OdGePoint3d(0, 0.25, 0.25)), 1e-9);
  p->setTwist(false);
  expectNear(OdGePoint3d(0, -0.25, 0.25), pointNear(p, OdGePoint3d(0, -0.25, 0.25)), 1e-9);
  EXPECT_GT(p->totalLength(), 1.0);

  // A base radius puts the start point on the axis plane.
  p->setBaseRadius(2);
  expectNear(OdGePoint3d(2, 0, 0) - OdGeVector3d(2, 0, 0) + p->axisVector().perpVector().normal() * 2,
             p->helixStartPoint());
  p->setAxisPoint(OdGePoint3d(0, 0, 5));
  EXPECT_NEAR(5.0, p->helixStartPoint().z, 1e-12);
  p->setHelixStartPoint(OdGePoint3d(3, 0, 9));
  expectNear(OdGePoint3d(3, 0, 5), p->helixStartPoint());
  p->startPoint(s);
  expectNear(OdGePoint3d(3, 0, 5), s);
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setAxisVector(OdGeVector3d()); }));
  expectNear(OdGeVector3d(0, 0, 1), p->axisVector());
}

TEST_F(Splines, HelixConstrainedQuantities)
{
  struct Case
  {
    const char* what;
    OdDbHelix::ConstrainType constrain;
    std::function<void(OdDbHelix*)> change;
    double turns, turnHeight;
    bool axisTurned;
  };
  const Case cases[] = {
      {"turns, height kept", OdDbHelix::kTurns, [](OdDbHelix* p) { p->setTurns(4); }, 4, 1.5, false},
      {"turns, turn height kept", OdDbHelix::kTurnHeight, [](OdDbHelix* p) { p->setTurns(4); }, 4, 3, false},
      {"turn height, height kept", OdDbHelix::kTurnHeight, [](OdDbHelix* p) { p->setTurnHeight(2); }, 3, 2, false},
      {"turn height, turns kept", OdDbHelix::kTurns, [](OdDbHelix* p) { p->setTurnHeight(2); }, 2, 2, false},
      {"height by turns", OdDbHelix::kTurnHeight, [](OdDbHelix* p) { p->setHeight(-9); }, 3, 3, true},
      {"height by turn height", OdDbHelix::kHeight, [](OdDbHelix* p) { p->setHeight(5); }, 2, 2.5, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbHelixPtr p = OdDbHelix::createObject();
    p->setTurns(2);
    p->setConstrain(OdDbHelix::kTurns);
    p->setTurnHeight(3);
    p->setConstrain(c.constrain);
    EXPECT_EQ(2.0, p->turns());
    EXPECT_EQ(3.0, p->turnHeight());
    c.change(p);
    EXPECT_DOUBLE_EQ(c.turns, p->turns());
    EXPECT_DOUBLE_EQ(c.turnHeight, p->turnHeight());
    EXPECT_EQ(c.axisTurned ? -1.0 : 1.0, p->axisVector().z);
  }
  OdDbHelixPtr p = OdDbHelix::createObject();
  p->setTurnHeight(0);
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->setHeight(3); }));
}

TEST_F(Splines, HelixTransformReverseExplode)
{
  OdDbHelixPtr p = OdDbHelix::createObject();
  p->setTopRadius(2);
  // With the turn height kept, setting the turn height keeps the height.
  p->setTurnHeight(2);
  EXPECT_EQ(0.5, p->turns());
  p->setTurns(1.5);
  p->setBaseRadius(1);
  p->createHelix();
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix,
            p->applyTransform(OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d())));
  EXPECT_EQ(2.0, p->topRadius());
  // A mirror flips the twist and keeps the turn height positive.
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d(), OdGeVector3d::kXAxis))));
  EXPECT_FALSE(p->twist());
  EXPECT_DOUBLE_EQ(2.0, p->turnHeight());
  ASSERT_EQ(eOk, p->applyTransform(OdGeMatrix3d::scaling(3.0, OdGePoint3d())));
  EXPECT_NEAR(6.0, p->turnHeight(), 1e-12);
  EXPECT_NEAR(6.0, p->topRadius(), 1e-12);
  EXPECT_NEAR(3.0, p->baseRadius(), 1e-12);
  OdGePoint3d end;
  p->endPoint(end);
  EXPECT_NEAR(6.0, OdGeVector3d(end.x, end.y, 0).length(), 1e-9);
  EXPECT_NEAR(9.0, end.z, 1e-9);

  // Reversing twice gives back the parameters.
  const OdGePoint3d axisPoint = p->axisPoint(), start = p->helixStartPoint();
  const double top = p->topRadius();
  ASSERT_EQ(eOk, p->reverseCurve());
  EXPECT_NEAR(3.0, p->topRadius(), 1e-9);
  expectNear(end, p->helixStartPoint());
  ASSERT_EQ(eOk, p->reverseCurve());
  expectNear(axisPoint, p->axisPoint());
  expectNear(start, p->helixStartPoint(), 1e-9);
  EXPECT_NEAR(top, p->topRadius(), 1e-9);

  OdRxObjectPtrArray pieces;
  ASSERT_EQ(eOk, p->explode(pieces));
  ASSERT_EQ(1u, pieces.size());
  OdDbSplinePtr pSpline = OdDbSplinePtr(pieces[0]);
  ASSERT_FALSE(pSpline.isNull());
  EXPECT_EQ(OdDbSpline::classDesc(), pSpline->getRxClass());
  EXPECT_EQ(p->numControlPoints(), pSpline->numControlPoints());
}

// Values the setters do not guard leave a curve that can still be drawn.
TEST_F(Splines, HelixDegenerateParameters)
{
  for (double turns : {0.0, 0.05, -3.0, 1e12})
  {
    SCOPED_TRACE(turns);
    OdDbHelixPtr p = OdDbHelix::createObject();
    p->createHelix();
    const int before = p->numControlPoints();
    p->setTurns(turns);
    EXPECT_EQ(before, p->numControlPoints());
    EXPECT_EQ(std::vector<std::string>({"nurbs"}), drawn(p));
  }
  OdDbHelixPtr p = OdDbHelix::createObject();
  p->createHelix();
  p->setTurnHeight(0);
  p->setTurns(0);
  p->setTurns(2.5);
  EXPECT_TRUE(std::isfinite(p->turnHeight()) || std::isnan(p->turnHeight()));
  drawn(p);
}
}  // namespace spline_test
