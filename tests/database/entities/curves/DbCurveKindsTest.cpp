// The basic curve entities: curve queries against hand-computed values, drawing, transformation, extents, geometry curves and hostile values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../../runtime/RuntimeTestSupport.h"
#include "../../DbClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeRay3d.h"
#include "Ge/OdGeScale3d.h"
#include "OdDbArc.h"
#include "OdDbArcImpl.h"
#include "OdDbCircle.h"
#include "OdDbCircleImpl.h"
#include "OdDbEllipse.h"
#include "OdDbEllipseImpl.h"
#include "OdDbLine.h"
#include "OdDbLineImpl.h"
#include "OdDbRay.h"
#include "OdDbRayImpl.h"
#include "OdDbXline.h"
#include "OdError.h"

namespace curve_kinds_test
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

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

class CurveKinds : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdDbEntity>()
        .add<OdDbCurve>()
        .add<OdDbLine>()
        .add<OdDbCircle>()
        .add<OdDbArc>()
        .add<OdDbEllipse>()
        .add<OdDbRay>()
        .add<OdDbXline>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;

  static OdDbLinePtr line(const OdGePoint3d& start, const OdGePoint3d& end)
  {
    OdDbLinePtr p = OdDbLine::createObject();
    p->setStartPoint(start);
    p->setEndPoint(end);
    return p;
  }
  static OdDbCirclePtr circle(const OdGePoint3d& center, double radius,
                              const OdGeVector3d& normal = OdGeVector3d::kZAxis)
  {
    OdDbCirclePtr p = OdDbCircle::createObject();
    p->setCenter(center);
    p->setRadius(radius);
    p->setNormal(normal);
    return p;
  }
  static OdDbArcPtr arc(const OdGePoint3d& center, double radius, double start, double end)
  {
    OdDbArcPtr p = OdDbArc::createObject();
    p->setCenter(center);
    p->setRadius(radius);
    p->setStartAngle(start);
    p->setEndAngle(end);
    return p;
  }
  static std::vector<std::string> drawn(const OdDbEntity* pEntity)
  {
    recording_draw::RecordingDraw draw;
    EXPECT_TRUE(pEntity->worldDraw(&draw));
    return draw.calls;
  }
};
ScopedClasses* CurveKinds::s_classes = nullptr;

TEST_F(CurveKinds, LineQueries)
{
  OdDbLinePtr p = line(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 0));
  double t = -1;
  EXPECT_EQ(eOk, p->endParam(t));
  EXPECT_EQ(5.0, t);
  struct PointCase
  {
    double param;
    OdResult res;
    OdGePoint3d point;
  };
  // Beyond the ends the point is still delivered, with eInvalidInput.
  for (const PointCase& c : {PointCase{0, eOk, {0, 0, 0}}, PointCase{2.5, eOk, {1.5, 2, 0}},
                             PointCase{5, eOk, {3, 4, 0}}, PointCase{6, eInvalidInput, {3.6, 4.8, 0}},
                             PointCase{-1, eInvalidInput, {-0.6, -0.8, 0}}})
  {
    SCOPED_TRACE(c.param);
    OdGePoint3d q(9, 9, 9);
    EXPECT_EQ(c.res, p->pointAtParam(c.param, q));
    expectNear(c.point, q);
  }
  struct ParamCase
  {
    OdGePoint3d point;
    OdResult res;
    double param;
  };
  for (const ParamCase& c : {ParamCase{{1.5, 2, 0}, eOk, 2.5}, ParamCase{{-0.6e-11, -0.8e-11, 0}, eOk, 0.0},
                             ParamCase{{-0.6, -0.8, 0}, eInvalidInput, -1.0}, ParamCase{{1, 0, 0}, eInvalidInput, 0.6}})
  {
    SCOPED_TRACE(c.param);
    double param = 99;
    EXPECT_EQ(c.res, p->paramAtPoint(c.point, param));
    EXPECT_NEAR(c.param, param, 1e-12);
  }
  OdGeVector3d d;
  for (double param : {-7.0, 0.0, 100.0})
  {
    EXPECT_EQ(eOk, p->firstDerivAtParam(param, d));
    EXPECT_EQ(OdGeVector3d(3, 4, 0), d);
  }
  EXPECT_EQ(eOk, p->secondDerivAtParam(1, d));
  EXPECT_EQ(OdGeVector3d(0, 0, 0), d);
  EXPECT_EQ(eOk, p->distAtParam(-2, t));
  EXPECT_EQ(-2.0, t);
  // Parameters that are not numbers never reach the arithmetic.
  OdGePoint3d q;
  EXPECT_EQ(eInvalidInput, p->pointAtParam(kNaN, q));
  EXPECT_EQ(eInvalidInput, p->distAtParam(kInf, t));
  EXPECT_EQ(eInvalidInput, p->paramAtDist(kNaN, t));
  EXPECT_EQ(eInvalidInput, p->firstDerivAtParam(kNaN, d));
  // A line of length 0 has no parameterisation.
  OdDbLinePtr pZero = line(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1));
  EXPECT_EQ(eDegenerateGeometry, pZero->pointAtParam(0, q));
  EXPECT_EQ(eDegenerateGeometry, pZero->paramAtPoint(OdGePoint3d(1, 1, 1), t));
  OdGeCurve3d* pGe = nullptr;
  EXPECT_EQ(eInvalidInput, pZero->toGeCurve(pGe));
  EXPECT_EQ(nullptr, pGe);
  // Reversing twice restores the line.
  EXPECT_EQ(eOk, p->reverseCurve());
  EXPECT_EQ(OdGePoint3d(3, 4, 0), p->startPoint());
  EXPECT_EQ(eOk, p->reverseCurve());
  EXPECT_EQ(OdGePoint3d(0, 0, 0), p->startPoint());
  EXPECT_FALSE(p->isClosed());
}

TEST_F(CurveKinds, CircleAndArcQueries)
{
  const double r = 2;
  OdDbCirclePtr pCircle = circle(OdGePoint3d(1, 1, 0), r);
  struct ParamCase
  {
    const char* what;
    OdGePoint3d point;
    OdResult res;
    double param;
  };
  const ParamCase circleCases[] = {
      {"below the centre", {1, -1, 0}, eOk, 1.5 * kPi},
      {"far below", {1, -9, 0}, eOk, 1.5 * kPi},
      {"on the x axis", {3, 1, 0}, eOk, 0.0},
      {"the centre", {1, 1, 0}, eInvalidInput, -1},
      {"off the plane", {3, 1, 1}, eInvalidInput, -1},
  };
  for (const ParamCase& c : circleCases)
  {
    SCOPED_TRACE(c.what);
    double t = -1;
    EXPECT_EQ(c.res, pCircle->paramAtPoint(c.point, t));
    EXPECT_NEAR(c.param, t, 1e-12);
  }
  OdGePoint3d q;
  EXPECT_EQ(eOk, pCircle->pointAtParam(kPi / 2, q));
  expectNear(OdGePoint3d(1, 3, 0), q);
  EXPECT_EQ(eOk, pCircle->pointAtParam(7 * kPi / 2, q));
  expectNear(OdGePoint3d(1, -1, 0), q);
  OdGeVector3d d;
  EXPECT_EQ(eOk, pCircle->firstDerivAtParam(0, d));
  expectNear(OdGeVector3d(0, 2, 0), d);
  EXPECT_EQ(eOk, pCircle->secondDerivAtParam(0, d));
  expectNear(OdGeVector3d(-2, 0, 0), d);
  double value = 0;
  EXPECT_EQ(eOk, pCircle->area(value));
  EXPECT_NEAR(4 * kPi, value, 1e-12);
  EXPECT_TRUE(pCircle->isClosed());
  // Angles that are not numbers or too large to have a fraction of a turn.
  for (double bad : {kNaN, kInf, -kInf, 1e20})
  {
    EXPECT_EQ(eInvalidInput, pCircle->pointAtParam(bad, q));
    EXPECT_EQ(eInvalidInput, pCircle->distAtParam(bad, value));
    EXPECT_EQ(eInvalidInput, pCircle->firstDerivAtParam(bad, d));
  }
  // A circle of no radius has no parameter for a distance.
  EXPECT_EQ(eInvalidInput, circle(OdGePoint3d(), 0)->paramAtDist(1, value));

  // A quarter arc from 0 to pi/2 of radius 2 about (1, 1, 0).
  OdDbArcPtr pArc = arc(OdGePoint3d(1, 1, 0), r, 0, kPi / 2);
  struct ArcCase
  {
    const char* what;
    double param;
    OdResult res;
    OdGePoint3d point;
  };
  const ArcCase arcCases[] = {
      {"start", 0, eOk, {3, 1, 0}},
      {"end", kPi / 2, eOk, {1, 3, 0}},
      {"within tolerance past the end", kPi / 2 + 1e-11, eOk, {1, 3, 0}},
      {"past the end", kPi, eInvalidInput, {}},
      {"one turn back", -2 * kPi + 0.1, eOk, {1 + r * std::cos(0.1), 1 + r * std::sin(0.1), 0}},
      {"not a number", kNaN, eInvalidInput, {}},
  };
  for (const ArcCase& c : arcCases)
  {
    SCOPED_TRACE(c.what);
    OdGePoint3d p(7, 7, 7);
    EXPECT_EQ(c.res, pArc->pointAtParam(c.param, p));
    if (c.res == eOk) expectNear(c.point, p);
  }
  EXPECT_EQ(eOk, pArc->paramAtPoint(OdGePoint3d(1, 3, 0), value));
  EXPECT_NEAR(kPi / 2, value, 1e-12);
  EXPECT_EQ(eInvalidInput, pArc->paramAtPoint(OdGePoint3d(-1, 1, 0), value));
  EXPECT_EQ(eOk, pArc->distAtParam(kPi / 2, value));
  EXPECT_NEAR(kPi, value, 1e-12);
  EXPECT_EQ(eInvalidInput, pArc->paramAtDist(-1, value));
  EXPECT_EQ(eInvalidInput, pArc->paramAtDist(10, value));
  // The area between a quarter arc and its chord: r^2 (pi/2 - 1) / 2.
  EXPECT_EQ(eOk, pArc->area(value));
  EXPECT_NEAR(r * r * (kPi / 2 - 1) / 2, value, 1e-9);
  // The end parameter is raised above the start; equal angles sweep nothing.
  OdDbArcPtr pWrapped = arc(OdGePoint3d(), 1, 1.5 * kPi, 0.5 * kPi);
  EXPECT_EQ(eOk, pWrapped->endParam(value));
  EXPECT_NEAR(2.5 * kPi, value, 1e-12);
  EXPECT_EQ(eOk, arc(OdGePoint3d(), 1, 1, 1)->endParam(value));
  EXPECT_EQ(1.0, value);
  // The angle setters bring angles into [0, 2 pi).
  EXPECT_NEAR(1.5 * kPi, arc(OdGePoint3d(), 1, -0.5 * kPi, 0)->startAngle(), 1e-12);
  EXPECT_NEAR(0.5 * kPi, arc(OdGePoint3d(), 1, 0, 4.5 * kPi)->endAngle(), 1e-12);
  // Reversing keeps the points and turns the normal over.
  OdGePoint3d start, end;
  pArc->startPoint(start);
  pArc->endPoint(end);
  EXPECT_EQ(eOk, pArc->reverseCurve());
  EXPECT_EQ(OdGeVector3d(0, 0, -1), pArc->normal());
  OdGePoint3d newStart, newEnd;
  pArc->startPoint(newStart);
  pArc->endPoint(newEnd);
  expectNear(end, newStart);
  expectNear(start, newEnd);
}

TEST_F(CurveKinds, EllipseAnglesAndParameters)
{
  OdDbEllipsePtr p = OdDbEllipse::createObject();
  p->set(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5, 0, 2 * kPi);
  EXPECT_NEAR(std::atan(2.0), p->paramAtAngle(kPi / 4), 1e-12);
  EXPECT_NEAR(kPi / 4, p->angleAtParam(std::atan(2.0)), 1e-12);
  EXPECT_TRUE(p->isClosed());
  double value = 0;
  EXPECT_EQ(eOk, p->area(value));
  EXPECT_NEAR(kPi * 2 * 1, value, 1e-12);
  OdGePoint3d q;
  EXPECT_EQ(eOk, p->pointAtParam(kPi / 2, q));
  expectNear(OdGePoint3d(0, 1, 0), q);
  EXPECT_EQ(eOk, p->paramAtPoint(OdGePoint3d(0, -1, 0), value));
  EXPECT_NEAR(1.5 * kPi, value, 1e-9);
  EXPECT_EQ(eInvalidInput, p->paramAtPoint(OdGePoint3d(0, -3, 0), value));
  EXPECT_EQ(eInvalidInput, p->pointAtParam(kNaN, q));

  // Equal angles give a full ellipse.
  p->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5, 1.0, 1.0);
  double s = -1, e = -1;
  p->startParam(s);
  p->endParam(e);
  EXPECT_EQ(0.0, s);
  EXPECT_NEAR(2 * kPi, e, 1e-12);
  // A start parameter of -pi/2 reads as the angle 3 pi/2.
  p->setStartParam(-kPi / 2);
  EXPECT_NEAR(1.5 * kPi, p->startAngle(), 1e-12);
  // An end angle next to the start angle is refused; an end parameter next
  // to the start parameter is ignored.
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setEndAngle(p->startAngle() + 1e-8); }));
  p->startParam(s);
  p->endParam(e);
  p->setEndParam(s + 1e-8);
  double e2 = 0;
  p->endParam(e2);
  EXPECT_EQ(e, e2);
  // Checks that come before anything changes.
  struct BadSet
  {
    const char* what;
    OdGeVector3d normal, major;
    double ratio, start;
  };
  const BadSet bad[] = {
      {"ratio above 1", OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 1.0000000002, 0},
      {"ratio too small", OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 1e-7, 0},
      {"ratio not a number", OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), kNaN, 0},
      {"zero major axis", OdGeVector3d::kZAxis, OdGeVector3d(0, 0, 0), 0.5, 0},
      {"zero normal", OdGeVector3d(0, 0, 0), OdGeVector3d(1, 0, 0), 0.5, 0},
      {"axis along the normal", OdGeVector3d::kZAxis, OdGeVector3d(0, 0, 1), 0.5, 0},
      {"start angle not a number", OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 0.5, kNaN},
  };
  for (const BadSet& c : bad)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(eInvalidInput, errorCode([&] { p->set(OdGePoint3d(5, 5, 5), c.normal, c.major, c.ratio, c.start, 1); }));
    EXPECT_EQ(OdGePoint3d(), p->center());
  }
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setRadiusRatio(1.0000000002); }));
  EXPECT_EQ(eOk, errorCode([&] { p->setRadiusRatio(1.00000000005); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setStartParam(kNaN); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setEndParam(1e300); }));
}

TEST_F(CurveKinds, RayAndXlineQueries)
{
  OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setBasePoint(OdGePoint3d(1, 1, 0));
  pRay->setUnitDir(OdGeVector3d(0, 3, 0));
  EXPECT_EQ(OdGeVector3d(0, 1, 0), pRay->unitDir());
  OdDbXlinePtr pXline = OdDbXline::createObject();
  pXline->setBasePoint(OdGePoint3d(1, 1, 0));
  pXline->setUnitDir(OdGeVector3d(0, 3, 0));
  struct Case
  {
    const char* what;
    OdGePoint3d point;
    OdResult rayRes;
    OdResult xlineRes;
    double param;
  };
  const Case cases[] = {
      {"ahead", {1, 5, 0}, eOk, eOk, 4},
      {"behind", {1, -5, 0}, eInvalidInput, eOk, -6},
      {"the base point", {1, 1, 0}, eOk, eOk, 0},
      {"off the line", {2, 5, 0}, eInvalidInput, eInvalidInput, 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    double t = 99;
    EXPECT_EQ(c.rayRes, pRay->paramAtPoint(c.point, t));
    EXPECT_NEAR(c.param, t, 1e-12);
    t = 99;
    EXPECT_EQ(c.xlineRes, pXline->paramAtPoint(c.point, t));
    EXPECT_NEAR(c.param, t, 1e-12);
  }
  OdGePoint3d q;
  EXPECT_EQ(eOk, pRay->pointAtParam(-1e-11, q));
  expectNear(OdGePoint3d(1, 1, 0), q);
  EXPECT_EQ(eInvalidInput, pRay->pointAtParam(-1e-9, q));
  EXPECT_EQ(eOk, pXline->pointAtParam(-2, q));
  EXPECT_EQ(OdGePoint3d(1, -1, 0), q);
  double value = 0;
  for (OdDbCurve* pCurve : {static_cast<OdDbCurve*>(pRay.get()), static_cast<OdDbCurve*>(pXline.get())})
  {
    EXPECT_EQ(eOk, pCurve->distAtParam(-3, value));
    EXPECT_EQ(3.0, value);
    EXPECT_EQ(eInvalidInput, pCurve->pointAtParam(kNaN, q));
    EXPECT_EQ(eNotApplicable, pCurve->endParam(value));
    EXPECT_EQ(eNotApplicable, pCurve->endPoint(q));
    EXPECT_EQ(eNotImplementedYet, pCurve->reverseCurve());
  }
  EXPECT_EQ(eOk, pXline->pointAtDist(3, q));
  EXPECT_EQ(OdGePoint3d(1, 4, 0), q);
  EXPECT_EQ(eNotApplicable, pXline->startPoint(q));
  EXPECT_EQ(eNotApplicable, pXline->startParam(value));
  // A zero direction cannot be set.
  EXPECT_NE(eOk, errorCode([&] { pRay->setUnitDir(OdGeVector3d(0, 0, 0)); }));
  EXPECT_EQ(OdGeVector3d(0, 1, 0), pRay->unitDir());
  // A transformation keeps the direction a unit vector.
  OdDbRayImpl* pImpl = OdDbRayImpl::getImpl(pXline);
  EXPECT_EQ(eOk, pImpl->transformBy(OdGeMatrix3d::scaling(OdGeScale3d(1, 5, 1), OdGePoint3d())));
  EXPECT_EQ(OdGeVector3d(0, 1, 0), pXline->unitDir());
  EXPECT_EQ(OdGePoint3d(1, 5, 0), pXline->basePoint());
}

TEST_F(CurveKinds, Drawing)
{
  OdDbLinePtr pLine = line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 3));
  pLine->setNormal(OdGeVector3d(1, 0, 0));
  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  pEllipse->set(OdGePoint3d(1, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(0, 2, 0), 0.5, 0, kPi);
  OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setUnitDir(OdGeVector3d(1, 0, 0));
  OdDbXlinePtr pXline = OdDbXline::createObject();
  pXline->setBasePoint(OdGePoint3d(0, 1, 0));
  pXline->setUnitDir(OdGeVector3d(0, 1, 0));
  // An arc from 3 pi/2 to pi/2 sweeps half a turn.
  OdDbArcPtr pArc = arc(OdGePoint3d(0, 0, 0), 2, 1.5 * kPi, 0.5 * kPi);
  OdDbCirclePtr pCircle = circle(OdGePoint3d(1, 2, 3), 4);
  struct Case
  {
    const char* what;
    const OdDbEntity* pEntity;
    std::string call;
  };
  const Case cases[] = {
      {"line", pLine.get(), "polyline 2[(0,0,0)(1,2,3)] n(1,0,0) m-1"},
      {"circle", pCircle.get(), "circle (1,2,3) 4 (0,0,1)"},
      {"arc", pArc.get(), "arc (0,0,0) 2 (0,0,1) (-1.83697e-16,-1,0) 3.14159 0"},
      {"ellipse", pEllipse.get(), "ellipArc (1,0,0) 2 1 (0,1,0) 0 3.14159"},
      {"ray", pRay.get(), "ray (0,0,0)(1,0,0)"},
      {"xline", pXline.get(), "xline (0,1,0)(0,2,0)"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> calls = drawn(c.pEntity);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(c.call, calls[0]);
  }
  // An arc whose angles are not numbers draws nothing.
  OdDbArcImpl::getImpl(pArc)->m_endAngle = kNaN;
  EXPECT_TRUE(drawn(pArc).empty());
  OdDbArcImpl::getImpl(pArc)->m_endAngle = kInf;
  EXPECT_TRUE(drawn(pArc).empty());
}

TEST_F(CurveKinds, Transformations)
{
  const OdGeMatrix3d stretchX = OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d());
  // Lines take any matrix; the thickness follows the normal.
  OdDbLinePtr pLine = line(OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2));
  pLine->setNormal(OdGeVector3d(1, 0, 0));
  pLine->setThickness(3);
  EXPECT_EQ(eOk, OdDbLineImpl::getImpl(pLine)->transformBy(stretchX));
  EXPECT_EQ(OdGeVector3d(1, 0, 0), pLine->normal());
  EXPECT_EQ(6.0, pLine->thickness());
  EXPECT_EQ(OdGePoint3d(4, 2, 2), pLine->endPoint());
  const OdGeMatrix3d flatten = OdGeMatrix3d::scaling(OdGeScale3d(0, 1, 1), OdGePoint3d());
  EXPECT_EQ(eOk, OdDbLineImpl::getImpl(pLine)->transformBy(flatten));
  EXPECT_EQ(OdGeVector3d(1, 0, 0), pLine->normal());
  EXPECT_EQ(0.0, pLine->thickness());

  // A circle stretched in its plane stays as it was; across its plane it
  // keeps its radius.
  OdDbCirclePtr pCircle = circle(OdGePoint3d(1, 0, 0), 2);
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, OdDbCircleImpl::getImpl(pCircle)->transformBy(stretchX));
  EXPECT_EQ(2.0, pCircle->radius());
  EXPECT_EQ(OdGePoint3d(1, 0, 0), pCircle->center());
  OdDbCirclePtr pSide = circle(OdGePoint3d(1, 0, 0), 2, OdGeVector3d(1, 0, 0));
  EXPECT_EQ(eOk, OdDbCircleImpl::getImpl(pSide)->transformBy(stretchX));
  EXPECT_NEAR(2.0, pSide->radius(), 1e-12);
  EXPECT_EQ(OdGePoint3d(2, 0, 0), pSide->center());
  // Its transformed copy is an ellipse of major radius 2r along x, ratio 0.5.
  OdDbEntityPtr pCopy;
  EXPECT_EQ(eOk, OdDbCircleImpl::transformedCopy(pCircle, stretchX, pCopy));
  ASSERT_TRUE(pCopy->getRxClass()->isDerivedFrom(OdDbEllipse::classDesc()));
  OdDbEllipse* pEllipse = static_cast<OdDbEllipse*>(pCopy.get());
  expectNear(OdGeVector3d(4, 0, 0), pEllipse->majorAxis());
  EXPECT_NEAR(0.5, pEllipse->radiusRatio(), 1e-12);
  EXPECT_EQ(OdGePoint3d(2, 0, 0), pEllipse->center());
  // Under a uniform matrix the copy is a circle.
  EXPECT_EQ(eOk, OdDbCircleImpl::transformedCopy(pCircle, OdGeMatrix3d::scaling(3.0, OdGePoint3d()), pCopy));
  ASSERT_TRUE(pCopy->getRxClass()->isDerivedFrom(OdDbCircle::classDesc()));
  EXPECT_EQ(6.0, static_cast<OdDbCircle*>(pCopy.get())->radius());
  // A circle of no radius becomes a line whose two points are its centre.
  EXPECT_EQ(eOk, OdDbCircleImpl::transformedCopy(circle(OdGePoint3d(1, 2, 3), 0), stretchX, pCopy));
  ASSERT_TRUE(pCopy->getRxClass()->isDerivedFrom(OdDbLine::classDesc()));
  EXPECT_EQ(OdGePoint3d(2, 2, 3), static_cast<OdDbLine*>(pCopy.get())->startPoint());
  EXPECT_EQ(OdGePoint3d(2, 2, 3), static_cast<OdDbLine*>(pCopy.get())->endPoint());

  // A mirror turns the arc's normal and swaps its ends.
  OdDbArcPtr pArc = arc(OdGePoint3d(0, 0, 0), 1, 0, kPi / 2);
  const OdGeMatrix3d mirrorX = OdGeMatrix3d::scaling(OdGeScale3d(-1, 1, 1), OdGePoint3d());
  EXPECT_EQ(eOk, OdDbArcImpl::getImpl(pArc)->transformBy(mirrorX));
  OdGePoint3d start, end;
  pArc->startPoint(start);
  pArc->endPoint(end);
  expectNear(OdGePoint3d(0, 1, 0), start);
  expectNear(OdGePoint3d(-1, 0, 0), end);

  // Ellipses take non-uniform matrices; a matrix that collapses both axes is refused.
  OdDbEllipsePtr pE = OdDbEllipse::createObject();
  pE->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0), 1.0);
  EXPECT_EQ(eOk, OdDbEllipseImpl::getImpl(pE)->transformBy(OdGeMatrix3d::scaling(OdGeScale3d(1, 3, 1), OdGePoint3d())));
  expectNear(OdGeVector3d(0, 3, 0), pE->majorAxis().isParallelTo(OdGeVector3d::kYAxis) ? pE->majorAxis() : -pE->majorAxis());
  EXPECT_NEAR(1.0 / 3.0, pE->radiusRatio(), 1e-9);
  EXPECT_EQ(eInvalidInput, errorCode([&] {
              OdDbEllipseImpl::getImpl(pE)->transformBy(OdGeMatrix3d::scaling(OdGeScale3d(0, 0, 1), OdGePoint3d()));
            }));
}

TEST_F(CurveKinds, ExtentsAndPlanes)
{
  OdDbLinePtr pLine = line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0));
  OdGeExtents3d ext;
  EXPECT_EQ(eOk, OdDbLineImpl::getImpl(pLine)->geomExtents(ext));
  EXPECT_EQ(OdGePoint3d(1, 2, 0), ext.maxPoint());
  pLine->setThickness(-3);
  EXPECT_EQ(eOk, OdDbLineImpl::getImpl(pLine)->geomExtents(ext));
  EXPECT_EQ(OdGePoint3d(0, 0, -3), ext.minPoint());
  EXPECT_EQ(OdGePoint3d(1, 2, 0), ext.maxPoint());
  OdGePlane plane;
  int planarity = 0;
  EXPECT_EQ(eOk, OdDbLineImpl::getImpl(pLine)->getPlane(plane, planarity));
  EXPECT_EQ(2, planarity);
  EXPECT_EQ(eOk, OdDbCircleImpl::getImpl(circle(OdGePoint3d(), 1))->getPlane(plane, planarity));
  EXPECT_EQ(1, planarity);
  // The entity coordinate system follows the arbitrary-axis rule: for the
  // normal (0, 0, -1) its x axis is (-1, 0, 0).
  OdGePoint3d origin;
  OdGeVector3d x, y, z;
  OdDbCircleImpl::getImpl(circle(OdGePoint3d(), 1, OdGeVector3d(0, 0, -1)))
      ->entityCoordinateSystem()
      .getCoordSystem(origin, x, y, z);
  expectNear(OdGeVector3d(-1, 0, 0), x);
  expectNear(OdGeVector3d(0, 0, -1), z);
  // Rays and construction lines have no extents.
  OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setUnitDir(OdGeVector3d(1, 0, 0));
  const OdGeExtents3d before(OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2));
  ext = before;
  EXPECT_EQ(eInvalidExtents, OdDbRayImpl::getImpl(pRay)->geomExtents(ext));
  EXPECT_EQ(before.minPoint(), ext.minPoint());
}

TEST_F(CurveKinds, GeometryCurves)
{
  // Each kind hands out its geometry curve and takes it back unchanged.
  OdDbLinePtr pLine = line(OdGePoint3d(1, 0, 0), OdGePoint3d(1, 4, 0));
  OdGeCurve3d* pGe = nullptr;
  ASSERT_EQ(eOk, pLine->toGeCurve(pGe));
  std::unique_ptr<OdGeCurve3d> owned(pGe);
  EXPECT_EQ(OdGe::kLineSeg3d, pGe->type());
  expectNear(OdGePoint3d(1, 2, 0), pGe->evalPoint(2.0));
  OdDbLinePtr pLineBack = OdDbLine::createObject();
  EXPECT_EQ(eOk, pLineBack->setFromGeCurve(*pGe));
  EXPECT_EQ(OdGePoint3d(1, 4, 0), pLineBack->endPoint());
  EXPECT_EQ(eWrongObjectType, OdDbXline::createObject()->setFromGeCurve(*pGe));

  OdDbCirclePtr pCircle = circle(OdGePoint3d(1, 2, 3), 2, OdGeVector3d(0, 1, 0));
  ASSERT_EQ(eOk, pCircle->toGeCurve(pGe));
  owned.reset(pGe);
  OdDbCirclePtr pCircleBack = OdDbCircle::createObject();
  EXPECT_EQ(eOk, pCircleBack->setFromGeCurve(*pGe));
  EXPECT_EQ(2.0, pCircleBack->radius());
  EXPECT_EQ(OdGeVector3d(0, 1, 0), pCircleBack->normal());
  // A closed arc is no arc entity, an open one no circle.
  EXPECT_EQ(eWrongObjectType, OdDbArc::createObject()->setFromGeCurve(*pGe));
  OdDbArcPtr pArc = arc(OdGePoint3d(), 1, 0.5, 2);
  ASSERT_EQ(eOk, pArc->toGeCurve(pGe));
  owned.reset(pGe);
  EXPECT_EQ(eWrongObjectType, pCircleBack->setFromGeCurve(*pGe));
  OdDbArcPtr pArcBack = OdDbArc::createObject();
  EXPECT_EQ(eOk, pArcBack->setFromGeCurve(*pGe));
  EXPECT_NEAR(0.5, pArcBack->startAngle(), 1e-12);
  EXPECT_NEAR(2.0, pArcBack->endAngle(), 1e-12);

  OdGeRay3d ray(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 0, 1));
  OdDbRayPtr pRay = OdDbRay::createObject();
  EXPECT_EQ(eOk, pRay->setFromGeCurve(ray));
  EXPECT_EQ(OdGePoint3d(1, 1, 1), pRay->basePoint());
  OdGeLine3d xline(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 0, 1));
  EXPECT_EQ(eWrongObjectType, pRay->setFromGeCurve(xline));
  EXPECT_EQ(eOk, OdDbXline::createObject()->setFromGeCurve(xline));
}
// The public entity operations reach each kind's own: a move moves the
// entity, a circle refuses a stretch but its transformed copy is an ellipse,
// extents and planes come from the kind (a circle's extents from its drawing).
TEST_F(CurveKinds, EntityOperationsReachTheKinds)
{
  const OdGeMatrix3d move = OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0));
  const OdGeMatrix3d stretchX = OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d());
  OdDbLinePtr pLine = line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0));
  EXPECT_EQ(eOk, pLine->applyTransform(move));
  EXPECT_EQ(OdGePoint3d(11, 2, 0), pLine->endPoint());
  OdGeExtents3d ext;
  EXPECT_EQ(eOk, pLine->geomExtents(ext));
  EXPECT_EQ(OdGePoint3d(10, 0, 0), ext.minPoint());
  EXPECT_EQ(OdGePoint3d(11, 2, 0), ext.maxPoint());
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  EXPECT_TRUE(pLine->isPlanar());
  EXPECT_EQ(eOk, pLine->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kLinear, planarity);

  OdDbCirclePtr pCircle = circle(OdGePoint3d(1, 0, 0), 2);
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, pCircle->applyTransform(stretchX));
  OdDbEntityPtr pCopy;
  EXPECT_EQ(eOk, pCircle->transformedCopy(stretchX, pCopy));
  ASSERT_FALSE(pCopy.isNull());
  EXPECT_TRUE(pCopy->getRxClass()->isDerivedFrom(OdDbEllipse::classDesc()));
  EXPECT_EQ(eOk, pCircle->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kPlanar, planarity);
  ASSERT_EQ(eOk, pCircle->geomExtents(ext));
  // Drawn arcs are sampled: the box is the circle's within the sampling.
  expectNear(OdGePoint3d(-1, -2, 0), ext.minPoint(), 0.05);
  expectNear(OdGePoint3d(3, 2, 0), ext.maxPoint(), 0.05);

  OdDbArcPtr pArc = arc(OdGePoint3d(0, 0, 0), 1, 0, kPi / 2);
  EXPECT_EQ(eOk, pArc->applyTransform(move));
  OdGePoint3d start;
  pArc->startPoint(start);
  expectNear(OdGePoint3d(11, 0, 0), start);

  OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setUnitDir(OdGeVector3d(1, 0, 0));
  EXPECT_EQ(eInvalidExtents, pRay->geomExtents(ext));
  EXPECT_EQ(eOk, pRay->applyTransform(move));
  EXPECT_EQ(OdGePoint3d(10, 0, 0), pRay->basePoint());
}

}  // namespace curve_kinds_test
