// Tests of the public 2d curve front's composed operations and of the 2d
// point-on-curve front.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGePointOnCurve2d.h"
#include "Ge/OdGePolyline2d.h"
#include "Ge/OdGeRay2d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
using getest::errorOf;
using getest::notImplemented;
typedef OdGePoint2d P2;
typedef OdGeVector2d V2;


OdGePolyline2d zigzag()
{
  OdGePoint2dArray points;
  points.append(P2(0, 0));
  points.append(P2(1, 0));
  points.append(P2(1, 1));
  return OdGePolyline2d(points);
}
}  // namespace

TEST(GePointOnCurve2d, BindingAndEvaluation)
{
  OdGePointOnCurve2d pnt;
  EXPECT_EQ(OdGe::kPointOnCurve2d, pnt.type());
  EXPECT_TRUE(pnt.isKindOf(OdGe::kPointEnt2d));
  EXPECT_EQ(nullptr, pnt.curve());
  EXPECT_EQ(0.0, pnt.parameter());
  EXPECT_EQ(255, errorOf([&] { pnt.point(); }).first);

  const OdGeLineSeg2d seg(P2(1, 1), P2(3, 5));
  pnt.setCurve(seg).setParameter(0.25);
  EXPECT_EQ(&seg, pnt.curve());
  expectNear(pnt.point(), seg.evalPoint(0.25));
  expectNear(pnt.point(0.5), P2(2, 3));
  EXPECT_EQ(0.5, pnt.parameter());

  // The storing forms keep what they stored when the evaluation throws.
  const OdGePolyline2d path = zigzag();
  EXPECT_EQ(5, errorOf([&] { pnt.point(path, 7.0); }).first);
  EXPECT_EQ(&path, pnt.curve());
  EXPECT_EQ(7.0, pnt.parameter());
  expectNear(pnt.point(1.5), P2(1, 0.5));

  EXPECT_EQ(notImplemented("deriv", "kPointOnCurve2d"), errorOf([&] { pnt.deriv(1, seg, 0.75); }).second);
  EXPECT_EQ(&seg, pnt.curve());
  EXPECT_EQ(0.75, pnt.parameter());
  EXPECT_EQ(notImplemented("deriv", "kPointOnCurve2d"), errorOf([&] { pnt.isSingular(); }).second);
  EXPECT_EQ(notImplemented("curvature", "kPointOnCurve2d"), errorOf([&] { pnt.curvature(0.5); }).second);
  EXPECT_EQ(0.5, pnt.parameter());
  EXPECT_EQ(notImplemented("point2d", "kPointOnCurve2d"), errorOf([&] { pnt.point2d(); }).second);

  // Copies share the curve's address; assignment between points stays in place.
  const OdGePointOnCurve2d copy(pnt);
  EXPECT_EQ(&seg, copy.curve());
  EXPECT_EQ(0.5, copy.parameter());
  OdGePointOnCurve2d other(path, 2.0);
  const void* pImpl = other.impl();
  other = pnt;
  EXPECT_EQ(pImpl, other.impl());
  EXPECT_EQ(&seg, other.curve());
  EXPECT_EQ(0.5, other.parameter());
}

TEST(GeCurve2dFront, ClosestPointQueriesBindTheirRecords)
{
  const OdGePolyline2d path = zigzag();
  const OdGeLineSeg2d seg(P2(0, 0), P2(1, 1));
  // A polyline has no closest-point query; the record is bound to it all the
  // same, even when it was bound to another curve before.
  OdGePointOnCurve2d onPath(seg, 0.5);
  EXPECT_EQ(notImplemented("getClosestPointTo", "kPolyline2d"),
            errorOf([&] { path.getClosestPointTo(P2(2, 2), onPath); }).second);
  EXPECT_EQ(&path, onPath.curve());
  EXPECT_EQ(0.5, onPath.parameter());
  OdGePointOnCurve2d onThis, onOther;
  EXPECT_EQ(3, errorOf([&] { path.getClosestPointTo(seg, onThis, onOther); }).first);
  EXPECT_EQ(&path, onThis.curve());
  EXPECT_EQ(&seg, onOther.curve());
  OdGePointOnCurve2d normal(seg);
  EXPECT_EQ(notImplemented("getNormalPoint", "kPolyline2d"),
            errorOf([&] { path.getNormalPoint(P2(2, 2), normal); }).second);
  EXPECT_EQ(&path, normal.curve());
  OdGePointOnCurve2d local(seg), localOther(path);
  EXPECT_EQ(notImplemented("getLocalClosestPoints", "kPolyline2d"),
            errorOf([&] { path.getLocalClosestPoints(seg, local, localOther); }).second);
  EXPECT_EQ(&path, local.curve());
  EXPECT_EQ(&seg, localOther.curve());
  OdGeCurve2dPtrArray offsets;
  EXPECT_EQ(notImplemented("getTrimmedOffset", "kPolyline2d"),
            errorOf([&] { path.getTrimmedOffset(1.0, offsets, 0); }).second);
  OdArray<void*, OdMemoryAllocator<void*> > pieces;
  OdGeIntArray isNew;
  EXPECT_EQ(notImplemented("explode", "kPolyline2d"), errorOf([&] { path.explode(pieces, isNew); }).second);
  // The composed forms report the name of the query underneath.
  EXPECT_EQ(notImplemented("getClosestPointTo", "kPolyline2d"), errorOf([&] { path.distanceTo(seg); }).second);
  EXPECT_EQ(notImplemented("boundBlock", "kPolyline2d"), errorOf([&] { path.boundBlock(); }).second);
  EXPECT_EQ(notImplemented("orthoBoundBlock", "kPolyline2d"),
            errorOf([&] { path.orthoBoundBlock(OdGeInterval(0.0, 1.0)); }).second);
}

TEST(GeCurve2dFront, AssignmentAcrossKindsAndChaining)
{
  // Through curve references the kinds differ: the target takes a copy of the
  // source's kind and equals it.
  OdGePolyline2d target = zigzag();
  const OdGeLineSeg2d seg(P2(0, 0), P2(2, 1));
  static_cast<OdGeCurve2d&>(target) = static_cast<const OdGeCurve2d&>(seg);
  EXPECT_EQ(OdGe::kLineSeg2d, target.type());
  EXPECT_TRUE(target.isEqualTo(seg));
  // reverseParam and setInterval hand back the same front.
  OdGeLineSeg2d chained(P2(0, 0), P2(1, 0));
  EXPECT_EQ(&chained, &chained.reverseParam().setInterval());

  // Copying a line or ray front that a base-class assignment turned into another
  // family copies that curve as it is.
  OdGeLine2d line(P2(0, 0), V2(1, 0));
  static_cast<OdGeCurve2d&>(line) = static_cast<const OdGeCurve2d&>(zigzag());
  const OdGeLine2d lineCopy(line);
  EXPECT_EQ(OdGe::kPolyline2d, lineCopy.type());
  OdGeRay2d ray;
  static_cast<OdGeCurve2d&>(ray) = static_cast<const OdGeCurve2d&>(zigzag());
  const OdGeRay2d rayCopy(ray);
  EXPECT_EQ(OdGe::kPolyline2d, rayCopy.type());
  EXPECT_TRUE(rayCopy.isEqualTo(zigzag()));
  // Within the linear family the copy takes base point and direction.
  OdGeLine2d fromSeg(P2(5, 5), V2(0, 1));
  static_cast<OdGeLinearEnt2d&>(fromSeg) = static_cast<const OdGeLinearEnt2d&>(seg);
  const OdGeLine2d asLine(fromSeg);
  EXPECT_EQ(OdGe::kLine2d, asLine.type());
  expectNear(asLine.pointOnLine(), P2(0, 0));

  expectNear(OdGeLine2d::kXAxis.pointOnLine(), P2(0, 0));
  expectNear(P2(0, 0) + OdGeLine2d::kXAxis.direction(), P2(1, 0));
  expectNear(P2(0, 0) + OdGeLine2d::kYAxis.direction(), P2(0, 1));
  EXPECT_EQ(OdGe::kLine2d, OdGeLine2d::kYAxis.type());
}
