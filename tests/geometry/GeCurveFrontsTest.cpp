// Tests of the 3d curve fronts: the curve interface, lines, segments and composites.
#include <gtest/gtest.h>

#include <cmath>

#include "../../geometry/OdGeCurve3dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePointOnCurve3d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
// A front over the curve implementation base, which provides no operation.
class BaseCurve : public OdGeCurve3d
{
 public:
  BaseCurve() { connectTo(new OdGeCurve3dImpl()); }
};

OdString notImplementedText(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eNotImplementedYet, error.code());
    return error.description();
  }
  ADD_FAILURE() << "no error";
  return OdString();
}
}  // namespace

TEST(GeCurve3dFront, UnprovidedOperationsNameMethodAndKind)
{
  BaseCurve curve;
  OdGeCurve3dPtrArray pieces;
  EXPECT_EQ(
      OdString(L"Not implemented yet method getTrimmedOffset for Ge type kCurve3d"),
      notImplementedText([&] { curve.getTrimmedOffset(1.0, OdGeVector3d::kZAxis, pieces, 0); }));
  EXPECT_EQ(OdString(L"Not implemented yet method paramOf for Ge type kCurve3d"),
            notImplementedText([&] { curve.paramOf(OdGePoint3d()); }));
  OdGeLineSeg3d seg;
  double p1 = 0, p2 = 0;
  bool ok = false;
  EXPECT_EQ(OdString(L"Not implemented yet method set for Ge type kLineSeg3d"),
            notImplementedText([&] { seg.set(curve, curve, p1, p2, ok); }));
}

TEST(GeCurve3dFront, ChainingAndNeutralResultsWithReturningHook)
{
  GeErrorRecorder recorder;
  BaseCurve curve;
  EXPECT_EQ(&curve, &curve.reverseParam());
  EXPECT_EQ(&curve, &curve.setInterval());
  EXPECT_FALSE(curve.setInterval(OdGeInterval(0.0, 1.0)));
  EXPECT_EQ(0.0, curve.length());
  // reverseParam, both setInterval, then length: getInterval, the unbounded
  // interval itself, and each evaluation of the generic length at (0, 0).
  const std::vector<int>& codes = GeErrorRecorder::codes();
  EXPECT_GE(codes.size(), 6u);
  EXPECT_EQ(std::vector<int>(codes.size(), 3), codes);
}

TEST(GeCurve3dFront, ClosestPointQueriesBindPointOnCurve)
{
  GeErrorRecorder recorder;
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  const OdGeLine3d other;
  OdGePointOnCurve3d pnt(other, 0.5);
  seg.getClosestPointTo(OdGePoint3d(0.5, 1, 0), pnt);
  EXPECT_EQ(&seg, pnt.curve());

  OdGePointOnCurve3d onThis(other), onOther(seg);
  seg.getClosestPointTo(other, onThis, onOther);
  EXPECT_EQ(&seg, onThis.curve());
  EXPECT_EQ(&other, onOther.curve());

  OdGePointOnCurve3d kept(other);
  seg.getProjClosestPointTo(OdGePoint3d(0.5, 1, 0), OdGeVector3d::kZAxis, kept);
  EXPECT_EQ(&other, kept.curve());

  OdGePointOnCurve3d normalPnt(other);
  seg.getNormalPoint(OdGePoint3d(), normalPnt);
  EXPECT_EQ(&seg, normalPnt.curve());
}

TEST(GeCurve3dFront, AssignmentRule)
{
  BaseCurve a;
  BaseCurve b;
  const void* pImpl = a.impl();
  a = b;
  EXPECT_EQ(pImpl, a.impl());
  EXPECT_EQ(OdGe::kCurve3d, a.type());

  const OdGeLineSeg3d seg(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 6, 3));
  OdGeCurve3d& asCurve = a;
  asCurve = seg;
  EXPECT_EQ(OdGe::kLineSeg3d, a.type());
  EXPECT_NE(seg.impl(), a.impl());
  EXPECT_NEAR(1.0, a.paramOf(OdGePoint3d(4, 6, 3)), 1e-12);
}

TEST(GeLineSeg3dFront, PointsOfSegment)
{
  const OdGeLineSeg3d seg(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 6, 3));
  EXPECT_TRUE(seg.startPoint().isEqualTo(OdGePoint3d(1, 2, 3)));
  EXPECT_TRUE(seg.endPoint().isEqualTo(OdGePoint3d(4, 6, 3)));
  EXPECT_TRUE(seg.midPoint().isEqualTo(OdGePoint3d(2.5, 4, 3)));
  EXPECT_TRUE(seg.baryComb(0.5).isEqualTo(seg.midPoint()));
  EXPECT_EQ(OdGe::kLineSeg3d, seg.type());
  EXPECT_TRUE(seg.isKindOf(OdGe::kLinearEnt3d));
  EXPECT_TRUE(seg.isKindOf(OdGe::kCurve3d));
  EXPECT_FALSE(seg.isKindOf(OdGe::kLine3d));
  EXPECT_NEAR(5.0, seg.length(), 1e-12);

  OdGePlane bisector;
  seg.getBisector(bisector);
  EXPECT_TRUE(bisector.pointOnPlane().isEqualTo(OdGePoint3d(2.5, 4, 3)));
  EXPECT_TRUE(bisector.normal().isEqualTo(OdGeVector3d(0.6, 0.8, 0)));

  const OdGeLineSeg3d byVector(OdGePoint3d(1, 0, 0), OdGeVector3d(0, 2, 0));
  EXPECT_TRUE(byVector.endPoint().isEqualTo(OdGePoint3d(1, 2, 0)));
}

TEST(GeLineSeg3dFront, PerpDistance)
{
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  struct Case
  {
    OdGePoint3d point;
    double expected;
  } cases[] = {
      {OdGePoint3d(1, 1, 0), 1.0}, {OdGePoint3d(1, 0, 0), 0.0},
      {OdGePoint3d(0, 0, 0), 0.0}, {OdGePoint3d(3, 1, 0), 1.0},
      {OdGePoint3d(3, 0, 0), 0.0}, {OdGePoint3d(1, -2, 2), std::sqrt(8.0)},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.expected, seg.perpDistanceTo(c.point), 1e-9) << c.point.x << " " << c.point.y;
  const OdGeLineSeg3d degenerate(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1));
  EXPECT_EQ(0.0, degenerate.perpDistanceTo(OdGePoint3d(5, 5, 5)));
}

TEST(GeLineSeg3dFront, ParamsAndOnTests)
{
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  EXPECT_NEAR(0.5, seg.paramOf(OdGePoint3d(1, 5, 0)), 1e-12);
  EXPECT_NEAR(-0.5, seg.paramOf(OdGePoint3d(-1, 0, 0)), 1e-12);
  EXPECT_TRUE(seg.isOn(OdGePoint3d(2, 0, 0)));
  EXPECT_TRUE(seg.isOn(OdGePoint3d(1, 0, 0)));
  EXPECT_FALSE(seg.isOn(OdGePoint3d(3, 0, 0)));
  EXPECT_FALSE(seg.isOn(OdGePoint3d(1, 1e-6, 0)));
  const OdGeLineSeg3d degenerate(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1));
  EXPECT_EQ(0.0, degenerate.paramOf(OdGePoint3d(3, 3, 3)));
  EXPECT_TRUE(degenerate.isOn(OdGePoint3d(1, 1, 1)));
}

TEST(GeLinearEnt3dFront, IntersectWith)
{
  const OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  const OdGeLineSeg3d b(OdGePoint3d(1, -1, 0), OdGePoint3d(1, 1, 0));
  OdGePoint3d pt;
  ASSERT_TRUE(a.intersectWith(b, pt));
  EXPECT_TRUE(pt.isEqualTo(OdGePoint3d(1, 0, 0)));
  // Skew lines and crossings outside a segment give false.
  const OdGeLineSeg3d skew(OdGePoint3d(1, -1, 1), OdGePoint3d(1, 1, 1));
  EXPECT_FALSE(a.intersectWith(skew, pt));
  const OdGeLineSeg3d beyond(OdGePoint3d(5, -1, 0), OdGePoint3d(5, 1, 0));
  EXPECT_FALSE(a.intersectWith(beyond, pt));
  const OdGeLine3d line(OdGePoint3d(5, -1, 0), OdGeVector3d(0, 1, 0));
  EXPECT_FALSE(a.intersectWith(line, pt));
  EXPECT_TRUE(OdGeLine3d::kXAxis.intersectWith(line, pt));
  EXPECT_TRUE(pt.isEqualTo(OdGePoint3d(5, 0, 0)));
  const OdGeLineSeg3d parallel(OdGePoint3d(0, 1, 0), OdGePoint3d(2, 1, 0));
  EXPECT_FALSE(a.intersectWith(parallel, pt));

  ASSERT_TRUE(OdGePlane::kZXPlane.intersectWith(b, pt));
  EXPECT_TRUE(pt.isEqualTo(OdGePoint3d(1, 0, 0)));
  EXPECT_FALSE(OdGePlane::kXYPlane.intersectWith(a, pt));
}

TEST(GeLine3dFront, ConstructionAndAssignment)
{
  const OdGeLine3d byPoints(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 3));
  EXPECT_TRUE(byPoints.direction().isEqualTo(OdGeVector3d(0, 0, 1)));
  EXPECT_TRUE(byPoints.isOn(OdGePoint3d(1, 1, -50)));
  EXPECT_EQ(OdGe::kLine3d, byPoints.type());
  OdGeLine3d line;
  const void* pImpl = line.impl();
  line = byPoints;
  EXPECT_EQ(pImpl, line.impl());
  EXPECT_TRUE(line.pointOnLine().isEqualTo(OdGePoint3d(1, 1, 1)));
  line = OdGeLine3d::kYAxis;
  EXPECT_TRUE(line.direction().isEqualTo(OdGeVector3d(0, 1, 0)));
  EXPECT_EQ(pImpl, line.impl());
}

TEST(GeCompositeCurve3dFront, ParameterConversionByLength)
{
  OdGeLineSeg3d first(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  OdGeLineSeg3d second(OdGePoint3d(2, 0, 0), OdGePoint3d(2, 3, 0));
  OdGeCurve3d* curves[] = {&first, nullptr, &second};
  const OdGeCompositeCurve3d composite(curves, 3);
  EXPECT_EQ(OdGe::kCompositeCrv3d, composite.type());
  OdGeCurve3dPtrArray list;
  composite.getCurveList(list);
  ASSERT_EQ(2u, list.length());
  EXPECT_NE(&first, list[0].get());
  EXPECT_EQ(OdGe::kLineSeg3d, list[0]->type());
  EXPECT_EQ(2, list[0].refCount());

  int seg = -2;
  EXPECT_NEAR(0.5, composite.globalToLocalParam(1.0, seg), 1e-12);
  EXPECT_EQ(0, seg);
  EXPECT_NEAR(1.0 / 3.0, composite.globalToLocalParam(3.0, seg), 1e-12);
  EXPECT_EQ(1, seg);
  EXPECT_NEAR(1.0, composite.globalToLocalParam(5.0, seg), 1e-12);
  EXPECT_EQ(1, seg);
  EXPECT_NEAR(4.0, composite.localToGlobalParam(2.0 / 3.0, 1), 1e-12);
  EXPECT_NEAR(1.0, composite.localToGlobalParam(0.5, 0), 1e-12);
  EXPECT_THROW(composite.localToGlobalParam(0.5, 2), OdError);
  EXPECT_THROW(composite.localToGlobalParam(0.5, -1), OdError);
  try
  {
    composite.globalToLocalParam(6.0, seg);
    ADD_FAILURE();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eInvalidInput, error.code());
  }
  OdGeCompositeCurve3d empty;
  empty.setCurveList(OdGeCurve3dPtrArray());
  EXPECT_THROW(empty.globalToLocalParam(0.0, seg), OdError);
}

TEST(GeCompositeCurve3dFront, SharedListAndAssignment)
{
  OdGeCurve3dPtrArray list;
  list.append(
      OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 4))));
  OdGeCompositeCurve3d composite(list);
  EXPECT_EQ(2, list[0].refCount());
  OdGeCompositeCurve3d other;
  const void* pImpl = other.impl();
  other = composite;
  EXPECT_EQ(pImpl, other.impl());
  int seg = -1;
  EXPECT_NEAR(0.5, other.globalToLocalParam(2.0, seg), 1e-12);
  // Assignment copies the curves: the shared curve's count does not move.
  EXPECT_EQ(2, list[0].refCount());
  other.setCurveList(OdGeCurve3dPtrArray());
  EXPECT_EQ(2, list[0].refCount());
  // A copy holds copies of the curves.
  OdGeCompositeCurve3d copy(composite);
  EXPECT_NE(composite.impl(), copy.impl());
  OdGeCurve3dPtrArray copied;
  copy.getCurveList(copied);
  EXPECT_NE(list[0].get(), copied[0].get());
  EXPECT_TRUE(copied[0]->isEqualTo(*list[0]));
}
