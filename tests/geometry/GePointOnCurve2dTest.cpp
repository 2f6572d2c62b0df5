// Tests of the point on a 2d curve implementation and of the 2d line's own
// answers from the 2d implementation root.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../../geometry/OdGeLine2dImpl.h"
#include "../../geometry/OdGePointOnCurve2dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
typedef OdGePoint2d P2;
typedef OdGeVector2d V2;

// The error code and the description as narrow text (-1 when nothing throws).
const auto errorOf = getest::errorOfNarrow;

struct ImplDeleter
{
  void operator()(OdGeEntity2dImpl* p) const { delete p; }
};
}  // namespace

TEST(GePointOnCurve2dImpl, BindingAndEvaluation)
{
  OdGePointOnCurve2dImpl pnt;
  EXPECT_EQ(pnt.curve(), nullptr);
  EXPECT_EQ(pnt.parameter(), 0.0);
  EXPECT_EQ(errorOf([&] { pnt.point(); }).first, eNotInitializedYet);
  {
    GeErrorRecorder recorder;
    expectNear(pnt.point(), P2(0, 0));
    EXPECT_EQ(GeErrorRecorder::codes(), std::vector<int>({eNotInitializedYet}));
  }

  const OdGeCircArc2d arc(P2(1, 1), 2.0, 0.0, 3.0);
  pnt.setCurve(arc).setParameter(0.5);
  EXPECT_EQ(pnt.curve(), &arc);
  expectNear(pnt.point(), arc.evalPoint(0.5));
  expectNear(pnt.point(1.5), arc.evalPoint(1.5));
  EXPECT_EQ(pnt.parameter(), 1.5);
  const OdGeLineSeg2d seg(P2(0, 0), P2(4, 0));
  expectNear(pnt.point(seg, 0.25), P2(1, 0));
  EXPECT_EQ(pnt.curve(), &seg);
  EXPECT_EQ(pnt.parameter(), 0.25);

  // The storing forms keep what they stored when the evaluation throws.
  EXPECT_EQ(errorOf([&] { pnt.deriv(1, arc, 2.0); }).first, eNotImplementedYet);
  EXPECT_EQ(pnt.curve(), &arc);
  EXPECT_EQ(pnt.parameter(), 2.0);
  EXPECT_EQ(errorOf([&] { pnt.deriv(2, 2.5); }).first, eNotImplementedYet);
  EXPECT_EQ(errorOf([&] { pnt.curvature(2.75); }).first, eNotImplementedYet);
  EXPECT_EQ(pnt.parameter(), 2.75);

  // A copy shares the curve's address; destroying it leaves the curve alone.
  std::unique_ptr<OdGeEntity2dImpl, ImplDeleter> pCopy(pnt.copy());
  ASSERT_TRUE(pCopy);
  const OdGePointOnCurve2dImpl& copied = static_cast<const OdGePointOnCurve2dImpl&>(*pCopy);
  EXPECT_EQ(copied.curve(), &arc);
  EXPECT_EQ(copied.parameter(), 2.75);
  pCopy.reset();
  expectNear(arc.evalPoint(0.0), P2(3, 1));
  OdGePointOnCurve2dImpl assigned;
  assigned = pnt;
  EXPECT_EQ(assigned.curve(), &arc);
  const OdGePointOnCurve2dImpl constructed(&seg, 0.5);
  expectNear(constructed.point(), P2(2, 0));
}

TEST(GePointOnCurve2dImpl, KindsEqualityAndUnprovided)
{
  const OdGeCircArc2d arc(P2(1, 1), 2.0), sameArc(P2(1, 1), 2.0), otherArc(P2(1, 1), 3.0);
  const OdGePointOnCurve2dImpl a(&arc, 1.0);
  EXPECT_EQ(a.type(), OdGe::kPointOnCurve2d);
  for (OdGe::EntityId k : {OdGe::kPointOnCurve2d, OdGe::kPointEnt2d, OdGe::kEntity2d}) EXPECT_TRUE(a.isKindOf(k));
  EXPECT_FALSE(a.isKindOf(OdGe::kCurve2d));

  const OdGeTol& tol = OdGeContext::defaultTol;
  EXPECT_TRUE(a.isEqualTo(&a, tol));
  const OdGePointOnCurve2dImpl close(&sameArc, 1.0 + 1e-11), far(&sameArc, 1.0 + 1e-9), other(&otherArc, 1.0);
  EXPECT_TRUE(a.isEqualTo(&close, tol));
  EXPECT_FALSE(a.isEqualTo(&far, tol));
  EXPECT_FALSE(a.isEqualTo(&other, tol));
  const OdGePointOnCurve2dImpl unbound;
  EXPECT_FALSE(unbound.isEqualTo(&unbound, tol));
  const OdGeLine2dImpl line;
  EXPECT_FALSE(a.isEqualTo(&line, tol));

  OdGePointOnCurve2dImpl pnt(&arc, 0.0);
  const struct
  {
    const char* name;
    std::function<void()> call;
  } cases[] = {
    {"point2d", [&] { pnt.point2d(); }},
    {"deriv", [&] { pnt.deriv(1); }},
    {"curvature", [&] { pnt.curvature(); }},
    {"isSingular", [&] { pnt.isSingular(tol); }},
    {"transformBy", [&] { pnt.transformBy(OdGeMatrix2d()); }},
    // The motions go through transformBy and report it by that name.
    {"transformBy", [&] { pnt.translateBy(V2(1, 0)); }},
    {"transformBy", [&] { pnt.rotateBy(1.0, P2(0, 0)); }},
    {"transformBy", [&] { pnt.mirror(OdGeLine2d::kXAxis); }},
    {"transformBy", [&] { pnt.scaleBy(2.0, P2(0, 0)); }},
    {"isOn", [&] { pnt.isOn(P2(0, 0), tol); }},
  };
  for (const auto& k : cases)
  {
    const auto error = errorOf(k.call);
    EXPECT_EQ(error.first, eNotImplementedYet) << k.name;
    EXPECT_EQ(error.second, std::string("Not implemented yet method ") + k.name + " for Ge type kPointOnCurve2d");
  }
}

TEST(GeLine2dImpl, RootAnswersOfTheLine)
{
  OdGeLine2dImpl line;
  EXPECT_EQ(line.type(), OdGe::kLine2d);
  for (OdGe::EntityId k : {OdGe::kLine2d, OdGe::kLinearEnt2d, OdGe::kCurve2d, OdGe::kEntity2d})
    EXPECT_TRUE(line.isKindOf(k));
  EXPECT_TRUE(line.vect().isZeroLength(OdGeContext::zeroTol));
  line.set(P2(2, 3), P2(2, 3));
  EXPECT_TRUE(line.vect().isZeroLength(OdGeContext::zeroTol));
  // A line without a direction is its base point.
  EXPECT_DOUBLE_EQ(line.distanceTo(P2(5, 7), OdGeContext::defaultTol), 5.0);

  line.set(P2(0, 1), V2(2, 0));
  EXPECT_DOUBLE_EQ(line.distanceTo(P2(5, 4), OdGeContext::defaultTol), 3.0);
  EXPECT_DOUBLE_EQ(line.distanceTo(P2(-5, -1), OdGeContext::defaultTol), 2.0);
  P2 untouched(9, 9);
  EXPECT_FALSE(line.hasStartPoint(untouched));
  EXPECT_FALSE(line.hasEndPoint(untouched));
  expectNear(untouched, P2(9, 9));
  EXPECT_FALSE(line.isClosed(OdGeContext::defaultTol));
  OdGeInterval range(0.0, 1.0, 1e-6);
  line.getInterval(range);
  EXPECT_TRUE(range.isUnbounded());
  EXPECT_FALSE(range.isBoundedBelow());
  EXPECT_EQ(range.tolerance(), 1e-6);
  double period = 0.0;
  EXPECT_FALSE(line.isPeriodic(period));
  EXPECT_TRUE(line.isOn(1e300, OdGeContext::defaultTol));
  // The root's comparison operators use the default tolerance.
  EXPECT_TRUE(line == OdGeLine2dImpl(P2(0, 1 + 1e-11), V2(2, 0)));
  EXPECT_TRUE(line != OdGeLine2dImpl(P2(0, 1 + 1e-9), V2(2, 0)));
  // The curve base still names the line for what it does not provide.
  const auto error = errorOf([&] { line.closestPointTo(P2(0, 0), OdGeContext::defaultTol); });
  EXPECT_EQ(error.second, "Not implemented yet method getClosestPointTo for Ge type kLine2d");
}
