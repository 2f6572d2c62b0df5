// The 2d NURBS curve: its front and implementation over the inner planar 3d
// curve, fit data, the rational circle (points, area, line crossings) and
// splitting.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGeImplPool.h"
#include "../../geometry/OdGe_NurbCurve2dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const double kPi = 3.14159265358979323846;

int errorCode(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError& error)
  {
    return static_cast<int>(error.code());
  }
  return 0;
}

// The description of the error the action throws (empty when none).
OdString errorText(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError& error)
  {
    return error.description();
  }
  return OdString();
}

OdString notImplemented(const char* method)
{
  return OdString(L"Not implemented yet method ") + OdString(method) +
         OdString(L" for Ge type kNurbCurve2d");
}

OdGeKnotVector knotsOf(std::initializer_list<double> values)
{
  OdGeKnotVector knots(1.0e-9);
  for (double v : values) knots.append(v);
  return knots;
}

OdGePoint2dArray pointsOf(std::initializer_list<OdGePoint2d> values)
{
  OdGePoint2dArray points;
  for (const OdGePoint2d& p : values) points.append(p);
  return points;
}

// A clamped cubic with two inner knots.
OdGeNurbCurve2d cubic()
{
  return OdGeNurbCurve2d(3, knotsOf({0, 0, 0, 0, 1, 2, 3, 3, 3, 3}),
                         pointsOf({{0, 0}, {1, 2}, {3, 3}, {4, 1}, {6, 0}, {7, 2}}));
}
}  // namespace

TEST(GeNurbCurve2d, KindsAndEquality)
{
  OdGeNurbCurve2d curve = cubic();
  EXPECT_EQ(OdGe::kNurbCurve2d, curve.type());
  for (OdGe::EntityId kind :
       {OdGe::kNurbCurve2d, OdGe::kSplineEnt2d, OdGe::kCurve2d, OdGe::kEntity2d})
    EXPECT_TRUE(curve.isKindOf(kind)) << kind;
  EXPECT_FALSE(curve.isKindOf(OdGe::kNurbCurve3d));
  EXPECT_FALSE(curve.isKindOf(OdGe::kLine2d));
  EXPECT_FALSE(curve.isEqualTo(curve));
}

TEST(GeNurbCurve2d, DefinitionRoundTripAndEvaluation)
{
  const OdGePoint2dArray controls = pointsOf({{0, 0}, {1, 2}, {3, 3}, {4, 1}, {6, 0}, {7, 2}});
  OdGeNurbCurve2d curve = cubic();
  EXPECT_FALSE(curve.isRational());
  EXPECT_EQ(0, curve.numWeights());
  EXPECT_EQ(3, curve.degree());
  EXPECT_EQ(4, curve.order());
  EXPECT_EQ(10, curve.numKnots());
  EXPECT_EQ(6, curve.numControlPoints());
  for (int i = 0; i < 6; ++i)
    expectNear(curve.controlPointAt(i), controls[static_cast<OdUInt32>(i)], 0.0);
  EXPECT_EQ(2.0, curve.knotAt(5));
  EXPECT_EQ(0.0, curve.startParam());
  EXPECT_EQ(3.0, curve.endParam());
  expectNear(curve.startPoint(), curve.evalPoint(curve.startParam()));
  expectNear(curve.endPoint(), curve.evalPoint(curve.endParam()));
  expectNear(curve.startPoint(), controls[0]);
  expectNear(curve.endPoint(), controls[5]);
  OdGeInterval range;
  OdGePoint2d s, e;
  curve.getInterval(range, s, e);
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(3.0, range.upperBound());
  expectNear(e, controls[5]);

  int degree = 0;
  bool rational = true, periodic = true;
  OdGeKnotVector knots;
  OdGePoint2dArray points;
  OdGeDoubleArray weights;
  weights.append(7.0);
  curve.getDefinitionData(degree, rational, periodic, knots, points, weights);
  EXPECT_EQ(3, degree);
  EXPECT_FALSE(rational);
  EXPECT_FALSE(periodic);
  EXPECT_EQ(10, knots.length());
  ASSERT_EQ(6u, points.size());
  expectNear(points[3], controls[3], 0.0);
  EXPECT_TRUE(weights.isEmpty());
  EXPECT_EQ(eInvalidIndex, errorCode([&] { curve.weightAt(0); }));

  // A quadratic Bezier against its closed form, with the first derivative.
  OdGeNurbCurve2d bezier(2, knotsOf({0, 0, 0, 1, 1, 1}), pointsOf({{0, 0}, {2, 4}, {4, 0}}));
  for (double t : {0.0, 0.25, 0.5, 0.9, 1.0})
  {
    const double u = 1 - t;
    OdGeVector2dArray derivs;
    const OdGePoint2d p = bezier.evalPoint(t, 1, derivs);
    expectNear(p, OdGePoint2d(2 * u * t * 2 + t * t * 4, 2 * u * t * 4), 1e-12);
    ASSERT_EQ(1u, derivs.size());
    EXPECT_NEAR(4.0, derivs[0].x, 1e-12);
    EXPECT_NEAR(8 * u - 8 * t, derivs[0].y, 1e-12);
  }

  // A rational definition keeps its weights.
  OdGeDoubleArray w;
  w.append(1.0);
  w.append(0.5);
  w.append(1.0);
  OdGeNurbCurve2d rationalCurve(2, knotsOf({0, 0, 0, 1, 1, 1}), pointsOf({{0, 0}, {2, 4}, {4, 0}}),
                                w);
  EXPECT_TRUE(rationalCurve.isRational());
  EXPECT_EQ(3, rationalCurve.numWeights());
  EXPECT_EQ(0.5, rationalCurve.weightAt(1));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { rationalCurve.weightAt(3); }));
}

TEST(GeNurbCurve2d, InconsistentDefinitionIsRejected)
{
  OdGeImplPool& pool = OdGeImplPoolOf<OdGe_NurbCurve2dImpl>::pool();
  const OdInt32 inUse = pool.m_nInUse;
  EXPECT_EQ(eGeneralModelingFailure,
            errorCode(
                [] {
                  OdGeNurbCurve2d bad(3, knotsOf({0, 0, 1, 1}), pointsOf({{0, 0}, {1, 1}, {2, 0}}));
                }));
  EXPECT_EQ(inUse, pool.m_nInUse);
  OdGeNurbCurve2d curve = cubic();
  OdGeDoubleArray shortWeights;
  shortWeights.append(1.0);
  EXPECT_EQ(eGeneralModelingFailure,
            errorCode(
                [&] {
                  curve.set(3, curve.knots(), pointsOf({{0, 0}, {1, 1}}), shortWeights);
                }));
  EXPECT_EQ(6, curve.numControlPoints());
}

TEST(GeNurbCurve2d, FitPointRules)
{
  const OdGePoint2dArray fit = pointsOf({{0, 0}, {1, 1}, {1, 1}, {2, 0}, {3, 1}, {3, 1}, {4, 0}});
  OdGeNurbCurve2d curve(fit, OdGeTol(1e-6));
  EXPECT_TRUE(curve.hasFitData());
  EXPECT_EQ(5, curve.numFitPoints());
  OdGeTol tol;
  EXPECT_TRUE(curve.getFitTolerance(tol));
  EXPECT_EQ(1e-6, tol.equalPoint());
  OdGePoint2d p(5, 5);
  EXPECT_TRUE(curve.getFitPointAt(3, p));
  expectNear(p, OdGePoint2d(3, 1), 0.0);
  for (int index : {-1, 5, 100})
  {
    p.set(5, 5);
    EXPECT_FALSE(curve.getFitPointAt(index, p)) << index;
    expectNear(p, OdGePoint2d(0, 0), 0.0);
  }
  // The curve runs through the points within the fit tolerance.
  expectNear(curve.startPoint(), OdGePoint2d(0, 0), 1e-9);
  expectNear(curve.endPoint(), OdGePoint2d(4, 0), 1e-9);
  const double t = curve.paramOf(OdGePoint2d(2, 0), OdGeTol(1e-9));
  expectNear(curve.evalPoint(t), OdGePoint2d(2, 0), 1.01e-6);
  EXPECT_TRUE(curve.isOn(OdGePoint2d(2, 0), OdGeTol(1e-5)));

  EXPECT_TRUE(curve.setFitPointAt(4, OdGePoint2d(5, 0)));
  EXPECT_FALSE(curve.setFitPointAt(5, OdGePoint2d(5, 0)));
  EXPECT_TRUE(curve.addFitPointAt(5, OdGePoint2d(6, 1)));
  EXPECT_FALSE(curve.addFitPointAt(7, OdGePoint2d(6, 1)));
  EXPECT_EQ(6, curve.numFitPoints());
  expectNear(curve.endPoint(), OdGePoint2d(6, 1), 1e-9);
  EXPECT_FALSE(curve.deleteFitPointAt(6));
  EXPECT_TRUE(curve.deleteFitPointAt(5));
  EXPECT_EQ(5, curve.numFitPoints());
  EXPECT_TRUE(curve.setFitTolerance(OdGeTol(1e-4)));
  EXPECT_TRUE(curve.getFitTolerance(tol));
  EXPECT_EQ(1e-4, tol.equalPoint());

  EXPECT_TRUE(curve.discardFitData());
  EXPECT_FALSE(curve.hasFitData());
  EXPECT_EQ(0, curve.numFitPoints());
  EXPECT_FALSE(curve.discardFitData());
  expectNear(curve.endPoint(), OdGePoint2d(5, 0), 1e-9);
  // Without fit points the tolerance is refused and stays as it was.
  EXPECT_FALSE(curve.setFitTolerance(OdGeTol(1e-2)));
  EXPECT_FALSE(curve.getFitTolerance(tol));
  EXPECT_EQ(1e-4, tol.equalPoint());
}

TEST(GeNurbCurve2d, SetWithFitDataKeepsTheGivenFlags)
{
  OdGeNurbCurve2d curve;
  OdGeVector2d start(1, 2), end(-3, 0.5);
  curve.set(1, knotsOf({0, 0, 1, 1}), pointsOf({{0, 0}, {2, 2}}), OdGeDoubleArray(), false,
            pointsOf({{0, 0}, {1, 1}, {2, 2}}), start, end);
  OdGeVector2d s, e;
  EXPECT_FALSE(curve.getFitTangents(s, e));
  EXPECT_TRUE(s.isEqualTo(start));
  EXPECT_TRUE(e.isEqualTo(end));
  EXPECT_EQ(3, curve.numFitPoints());
  EXPECT_EQ(2, curve.numControlPoints());

  // setFitData: a zero tangent stays undefined, a given one counts.
  curve.setFitData(pointsOf({{0, 0}, {1, 2}, {3, 1}}), OdGeVector2d(1, 0), OdGeVector2d(),
                   OdGeTol(1e-8));
  EXPECT_TRUE(curve.getFitTangents(s, e));
  EXPECT_TRUE(s.isEqualTo(OdGeVector2d(1, 0)));
  expectNear(curve.endPoint(), OdGePoint2d(3, 1), 1e-9);
}

TEST(GeNurbCurve2d, AppendSamplePointsAppends)
{
  OdGeNurbCurve2d curve = cubic();
  OdGePoint2dArray points;
  points.append(OdGePoint2d(-100, -100));
  curve.appendSamplePoints(0.0, 3.0, 1e-3, points, nullptr);
  ASSERT_GT(points.size(), 3u);
  expectNear(points[0], OdGePoint2d(-100, -100), 0.0);
  expectNear(points[1], curve.startPoint(), 1e-12);
  expectNear(points.last(), curve.endPoint(), 1e-12);

  OdGeDoubleArray params;
  OdGePoint2dArray more;
  curve.appendSamplePoints(0.5, 2.5, 1e-3, more, &params);
  ASSERT_EQ(more.size(), params.size());
  EXPECT_NEAR(0.5, params[0], 1e-12);
  EXPECT_NEAR(2.5, params.last(), 1e-12);
  for (OdUInt32 i = 0; i < more.size(); ++i) expectNear(more[i], curve.evalPoint(params[i]), 1e-12);
}

TEST(GeNurbCurve2d, NotImplementedOperations)
{
  OdGeNurbCurve2d curve = cubic();
  OdGeDoubleArray params;
  const struct
  {
    const char* name;
    std::function<void()> action;
  } cases[] = {
      {"setInterval", [&] { curve.setInterval(); }},
      {"boundBlock", [&] { curve.boundBlock(); }},
      {"getClosestPointTo", [&] { curve.closestPointTo(OdGePoint2d(1, 1)); }},
      {"continuityAtKnot", [&] { curve.continuityAtKnot(4); }},
      {"evalMode", [&] { curve.evalMode(); }},
      {"makePeriodic", [&] { curve.makePeriodic(); }},
      {"getParamsOfC1Discontinuity", [&] { curve.getParamsOfC1Discontinuity(params); }},
      {"addControlPointAt", [&] { curve.addControlPointAt(0.5, OdGePoint2d(1, 1)); }},
  };
  for (const auto& c : cases) EXPECT_EQ(notImplemented(c.name), errorText(c.action)) << c.name;
  EXPECT_EQ(6, curve.numControlPoints());

  OdGeImplPool& pool = OdGeImplPoolOf<OdGe_NurbCurve2dImpl>::pool();
  const OdInt32 inUse = pool.m_nInUse;
  const OdGeLineSeg2d seg(OdGePoint2d(0, 0), OdGePoint2d(1, 1));
  EXPECT_EQ(notImplemented("OdGe_NurbCurve2dImpl"),
            errorText([&] { OdGeNurbCurve2d fromSeg(seg); }));
  EXPECT_EQ(notImplemented("OdGe_NurbCurve2dImpl"),
            errorText(
                [&] {
                  OdGeNurbCurve2d fromFit(3, pointsOf({{0, 0}, {1, 1}}), false);
                }));
  EXPECT_EQ(inUse, pool.m_nInUse);
}

TEST(GeNurbCurve2d, AssignmentAndCopy)
{
  OdGeNurbCurve2d a = cubic();
  OdGeNurbCurve2d b;
  const OdGeEntity2dImpl* target = b.impl();
  b = a;
  EXPECT_EQ(target, b.impl());
  EXPECT_EQ(6, b.numControlPoints());
  a.setControlPointAt(0, OdGePoint2d(-1, -1));
  expectNear(b.controlPointAt(0), OdGePoint2d(0, 0), 0.0);

  OdGeNurbCurve2d c(a);
  EXPECT_NE(a.impl(), c.impl());
  expectNear(c.startPoint(), OdGePoint2d(-1, -1), 1e-12);

  OdGeLine2d line(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  OdGeCurve2d& asCurve = line;
  asCurve = static_cast<const OdGeCurve2d&>(a);
  EXPECT_EQ(OdGe::kNurbCurve2d, line.type());
  EXPECT_NE(a.impl(), line.impl());
}

TEST(GeNurbCurve2d, EditingAndErrors)
{
  OdGeNurbCurve2d curve = cubic();
  const OdGePoint2d mid = curve.evalPoint(1.5);
  curve.insertKnot(1.5);
  EXPECT_EQ(7, curve.numControlPoints());
  // addKnot skips values that are knots already.
  curve.addKnot(1.5);
  curve.addKnot(1.0);
  EXPECT_EQ(7, curve.numControlPoints());
  curve.addKnot(2.5);
  EXPECT_EQ(8, curve.numControlPoints());
  expectNear(curve.evalPoint(1.5), mid, 1e-12);
  curve.elevateDegree(1);
  EXPECT_EQ(4, curve.degree());
  expectNear(curve.evalPoint(1.5), mid, 1e-9);
  curve.makeRational(2.0);
  EXPECT_TRUE(curve.isRational());
  EXPECT_EQ(2.0, curve.weightAt(3));
  expectNear(curve.evalPoint(1.5), mid, 1e-9);

  OdGeNurbCurve2d trimmed = cubic();
  EXPECT_EQ(eInvalidInput, errorCode([&] { trimmed.trimToParams(-1.0, 2.0); }));
  trimmed.trimToParams(0.5, 2.5);
  expectNear(trimmed.startPoint(), cubic().evalPoint(0.5), 1e-12);
  expectNear(trimmed.endPoint(), cubic().evalPoint(2.5), 1e-12);

  OdGeNurbCurve2d first(1, knotsOf({0, 0, 1, 1}), pointsOf({{0, 0}, {1, 0}}));
  OdGeNurbCurve2d second(1, knotsOf({0, 0, 1, 1}), pointsOf({{1, 0}, {1, 1}}));
  OdGeNurbCurve2d apart(1, knotsOf({0, 0, 1, 1}), pointsOf({{5, 0}, {5, 1}}));
  EXPECT_EQ(eInvalidInput, errorCode([&] { first.joinCurve(apart); }));
  first.joinCurve(second);
  expectNear(first.endPoint(), OdGePoint2d(1, 1), 1e-12);

  // Transformations move the control points.
  OdGeNurbCurve2d moved = cubic();
  moved.translateBy(OdGeVector2d(10, -1));
  expectNear(moved.controlPointAt(2), OdGePoint2d(13, 2), 1e-12);
  moved.rotateBy(kPi / 2, OdGePoint2d(0, 0));
  expectNear(moved.controlPointAt(2), OdGePoint2d(-2, 13), 1e-12);

  OdGeLine2d line;
  OdGeNurbCurve2d straight(1, knotsOf({0, 0, 1, 2, 2}), pointsOf({{1, 1}, {2, 2}, {4, 4}}));
  EXPECT_TRUE(straight.isLinear(line));
  EXPECT_TRUE(line.isOn(OdGePoint2d(7, 7)));
  EXPECT_FALSE(cubic().isLinear(line));
}

namespace
{
struct EllipseCase
{
  OdGePoint2d center;
  double angle;  // of the major axis
  double majorRadius;
  double minorRadius;
};

OdGeNurbCurve2d nurbsEllipse(const EllipseCase& c)
{
  const OdGeVector2d major(std::cos(c.angle), std::sin(c.angle));
  const OdGeEllipArc2d arc(c.center, major, major.perpVector(), c.majorRadius, c.minorRadius);
  return OdGeNurbCurve2d(arc);
}
}  // namespace

TEST(GeNurbCurve2d, RationalEllipsePointsAndArea)
{
  const EllipseCase cases[] = {
      {OdGePoint2d(0, 0), 0.0, 1.0, 1.0},
      {OdGePoint2d(1, -1), 0.3, 2.0, 2.0},
      {OdGePoint2d(-5, 4), kPi / 6, 3.0, 1.5},
  };
  for (const EllipseCase& c : cases)
  {
    OdGeNurbCurve2d curve = nurbsEllipse(c);
    EXPECT_TRUE(curve.isRational());
    EXPECT_TRUE(curve.isClosed());
    const double s = curve.startParam(), e = curve.endParam();
    const OdGeVector2d major(std::cos(c.angle), std::sin(c.angle));
    for (int i = 0; i <= 16; ++i)
    {
      const OdGeVector2d d = curve.evalPoint(s + (e - s) * i / 16.0) - c.center;
      const double u = d.dotProduct(major) / c.majorRadius;
      const double v = d.dotProduct(major.perpVector()) / c.minorRadius;
      EXPECT_NEAR(1.0, u * u + v * v, 1e-12);
    }
    double area = 0.0;
    ASSERT_TRUE(curve.area(s, e, area));
    EXPECT_NEAR(kPi * c.majorRadius * c.minorRadius, area, 1e-6 * c.majorRadius * c.minorRadius);
    // The whole curve is measured: the end parameter does not matter.
    double other = 0.0;
    ASSERT_TRUE(curve.area(s, s + 0.3 * (e - s), other));
    EXPECT_NEAR(area, other, 1e-9);
  }
  // Clockwise gives the negative area.
  OdGeNurbCurve2d reversed = nurbsEllipse(cases[2]);
  reversed.reverseParam();
  double area = 0.0;
  ASSERT_TRUE(reversed.area(reversed.startParam(), reversed.endParam(), area));
  EXPECT_NEAR(-kPi * 4.5, area, 1e-8);
  // An open curve: the area swept from its start point (SISL's own area routine
  // gives -2.975 here within its 1e-10 tolerance).
  ASSERT_TRUE(cubic().area(0.0, 3.0, area));
  EXPECT_NEAR(-2.975, area, 1e-9);
  area = 1.0;
  EXPECT_FALSE(OdGeNurbCurve2d().area(0.0, 1.0, area));
  EXPECT_EQ(1.0, area);
}

TEST(GeNurbCurve2d, LineIntersections)
{
  const OdGeNurbCurve2d circle = nurbsEllipse({OdGePoint2d(0, 0), 0.0, 2.0, 2.0});
  const double r3 = std::sqrt(3.0);
  const struct
  {
    OdGeLine2d line;
    int count;
    OdGePoint2d expected[2];
  } cases[] = {
      {OdGeLine2d(OdGePoint2d(0, 1), OdGeVector2d(1, 0)),
       2,
       {OdGePoint2d(-r3, 1), OdGePoint2d(r3, 1)}},
      {OdGeLine2d(OdGePoint2d(0, 0), OdGeVector2d(3, 3)),
       2,
       {OdGePoint2d(std::sqrt(2.0), std::sqrt(2.0)),
        OdGePoint2d(-std::sqrt(2.0), -std::sqrt(2.0))}},
      {OdGeLine2d(OdGePoint2d(0, 3), OdGeVector2d(1, 0)), 0, {}},
      {OdGeLine2d(OdGePoint2d(std::nan(""), 0), OdGeVector2d(1, 0)), 0, {}},
      {OdGeLine2d(OdGePoint2d(5, 5), OdGeVector2d(0, 0)), 0, {}},
  };
  for (const auto& c : cases)
  {
    OdGePoint2dArray points;
    points.append(OdGePoint2d(9, 9));
    OdGeDoubleArray params;
    params.append(9.0);
    const bool found = circle.intersectWith(c.line, points, OdGeContext::defaultTol, &params);
    EXPECT_EQ(c.count > 0, found);
    ASSERT_EQ(static_cast<OdUInt32>(c.count), points.size());
    ASSERT_EQ(points.size(), params.size());
    for (int i = 0; i < c.count; ++i)
    {
      expectNear(points[static_cast<OdUInt32>(i)],
                 circle.evalPoint(params[static_cast<OdUInt32>(i)]), 0.0);
      bool matched = false;
      for (int j = 0; j < c.count; ++j)
        matched =
            matched || points[static_cast<OdUInt32>(i)].isEqualTo(c.expected[j], OdGeTol(1e-8));
      EXPECT_TRUE(matched) << points[static_cast<OdUInt32>(i)].x << " "
                           << points[static_cast<OdUInt32>(i)].y;
    }
  }
  // Without a parameter array only the points are filled.
  OdGePoint2dArray points;
  EXPECT_TRUE(circle.intersectWith(cases[0].line, points));
  EXPECT_EQ(2u, points.size());
  // An empty curve has nothing to cross; the arrays stay as they were.
  OdGePoint2dArray untouched;
  untouched.append(OdGePoint2d(1, 2));
  EXPECT_FALSE(OdGeNurbCurve2d().intersectWith(cases[0].line, untouched));
  EXPECT_EQ(1u, untouched.size());
}

TEST(GeNurbCurve2d, SplitCurves)
{
  const OdGeNurbCurve2d curves[] = {cubic(), nurbsEllipse({OdGePoint2d(1, 2), 0.4, 3.0, 1.0})};
  for (const OdGeNurbCurve2d& curve : curves)
  {
    const double s = curve.startParam(), e = curve.endParam();
    const double cut = s + 0.37 * (e - s);
    OdGeCurve2d* pFirst = nullptr;
    OdGeCurve2d* pSecond = nullptr;
    curve.getSplitCurves(cut, pFirst, pSecond);
    ASSERT_TRUE(pFirst && pSecond);
    ASSERT_EQ(OdGe::kNurbCurve2d, pFirst->type());
    ASSERT_EQ(OdGe::kNurbCurve2d, pSecond->type());
    OdGeNurbCurve2d* first = static_cast<OdGeNurbCurve2d*>(pFirst);
    OdGeNurbCurve2d* second = static_cast<OdGeNurbCurve2d*>(pSecond);
    EXPECT_EQ(curve.degree(), first->degree());
    EXPECT_EQ(curve.isRational(), first->isRational());
    EXPECT_EQ(curve.isRational(), second->isRational());
    expectNear(first->endPoint(), curve.evalPoint(cut), 1e-12);
    expectNear(second->startPoint(), curve.evalPoint(cut), 1e-12);
    for (int i = 0; i <= 10; ++i)
    {
      const double t1 = first->startParam() + (first->endParam() - first->startParam()) * i / 10.0;
      const double t2 =
          second->startParam() + (second->endParam() - second->startParam()) * i / 10.0;
      expectNear(first->evalPoint(t1), curve.evalPoint(t1), 1e-12);
      expectNear(second->evalPoint(t2), curve.evalPoint(t2), 1e-12);
    }
    delete first;
    delete second;
  }

  OdGeCurve2d* pFirst = nullptr;
  OdGeCurve2d* pSecond = nullptr;
  const OdGeNurbCurve2d curve = cubic();
  curve.getSplitCurves(3.0 + 1e-10, pFirst, pSecond);
  ASSERT_NE(nullptr, pFirst);
  EXPECT_EQ(nullptr, pSecond);
  expectNear(static_cast<OdGeNurbCurve2d*>(pFirst)->endPoint(), curve.endPoint(), 1e-12);
  delete static_cast<OdGeNurbCurve2d*>(pFirst);
  pFirst = nullptr;
  EXPECT_EQ(eInvalidInput, errorCode([&] { curve.getSplitCurves(3.1, pFirst, pSecond); }));
  EXPECT_EQ(nullptr, pFirst);
  EXPECT_EQ(nullptr, pSecond);
}
