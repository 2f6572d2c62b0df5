// Tests of the intersections of 3d lines and segments with other curves.
#include <gtest/gtest.h>

#include <cmath>

#include "../../geometry/OdGeLine3dImpl.h"
#include "../../geometry/OdGeLineIntersect3d.h"
#include "../../geometry/OdGeLineSeg3dImpl.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePolyline3d.h"
#include "Ge/OdGeRay3d.h"
#include "GeCoreTestSupport.h"

namespace
{
// The result arrays of one curve-curve intersection.
struct Hits
{
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  OdGeDoubleArray curveParams;
  OdGeIntervalArray overlaps;
  OdGeIntervalArray curveOverlaps;
};

bool lineWith(const OdGeLine3d& line, const OdGeCurve3d& curve, Hits& hits,
              const OdGeTol& tol = OdGeContext::defaultTol)
{
  return static_cast<const OdGeLine3dImpl*>(line.impl())
      ->intersectWith(curve, hits.points, hits.params, hits.curveParams, hits.overlaps,
                      hits.curveOverlaps, tol);
}

bool segWith(const OdGeLineSeg3d& seg, const OdGeCurve3d& curve, Hits& hits,
             const OdGeTol& tol = OdGeContext::defaultTol)
{
  return odgeIntersectLineSegCurve(seg, curve, hits.points, hits.params, hits.curveParams,
                                   hits.overlaps, hits.curveOverlaps, tol);
}

OdGePolyline3d polylineOf(std::initializer_list<OdGePoint3d> pts)
{
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : pts) points.append(p);
  return OdGePolyline3d(points);
}
}  // namespace

TEST(GeLineIntersect3d, LineWithLinesAndSegments)
{
  const OdGeLine3d xAxis(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
  Hits hits;
  ASSERT_TRUE(lineWith(xAxis, OdGeLine3d(OdGePoint3d(3, 2, 0), OdGeVector3d(0, -4, 0)), hits));
  ASSERT_EQ(1u, hits.points.length());
  expectNear(hits.points[0], OdGePoint3d(3, 0, 0));
  EXPECT_NEAR(3.0, hits.params[0], 1e-12);
  EXPECT_NEAR(0.5, hits.curveParams[0], 1e-12);
  Hits none;
  EXPECT_FALSE(lineWith(xAxis, OdGeLine3d(OdGePoint3d(0, 0, 0), OdGeVector3d(-2, 0, 0)), none));
  // A ray is a kind the line has no routine for.
  EXPECT_FALSE(lineWith(xAxis, OdGeRay3d(OdGePoint3d(3, 2, 0), OdGeVector3d(0, -1, 0)), none));
  EXPECT_EQ(0u, none.points.length());

  // A segment lying on the line, running against it: an overlap [2, 1] on the
  // line and the segment's own interval.
  Hits overlap;
  ASSERT_TRUE(lineWith(xAxis, OdGeLineSeg3d(OdGePoint3d(2, 0, 0), OdGePoint3d(1, 0, 0)), overlap));
  EXPECT_EQ(0u, overlap.points.length());
  ASSERT_EQ(1u, overlap.overlaps.length());
  EXPECT_EQ(2.0, overlap.overlaps[0].lowerBound());
  EXPECT_EQ(1.0, overlap.overlaps[0].upperBound());
  ASSERT_EQ(1u, overlap.curveOverlaps.length());
  EXPECT_EQ(0.0, overlap.curveOverlaps[0].lowerBound());
  EXPECT_EQ(1.0, overlap.curveOverlaps[0].upperBound());

  Hits crossing;
  ASSERT_TRUE(lineWith(xAxis, OdGeLineSeg3d(OdGePoint3d(5, -1, 1), OdGePoint3d(5, 3, -3)), crossing));
  expectNear(crossing.points[0], OdGePoint3d(5, 0, 0));
  EXPECT_NEAR(0.25, crossing.curveParams[0], 1e-12);
  // The segment's own routine swaps the roles back.
  Hits fromSeg;
  ASSERT_TRUE(segWith(OdGeLineSeg3d(OdGePoint3d(2, 0, 0), OdGePoint3d(1, 0, 0)), xAxis, fromSeg));
  EXPECT_EQ(2.0, fromSeg.curveOverlaps[0].lowerBound());
  EXPECT_EQ(0.0, fromSeg.overlaps[0].lowerBound());
}

TEST(GeLineIntersect3d, LineWithPolyline)
{
  const OdGeLine3d vertical(OdGePoint3d(2, 5, 0), OdGeVector3d(0, -1, 0));
  // The line crosses the polyline exactly at its interior vertex (2, 0, 0): one
  // point, at the polyline length up to that vertex.
  const OdGePolyline3d zigzag = polylineOf({OdGePoint3d(0, -1, 0), OdGePoint3d(2, 0, 0),
                                           OdGePoint3d(4, -1, 0), OdGePoint3d(4, 3, 0)});
  Hits hits;
  ASSERT_TRUE(lineWith(vertical, zigzag, hits));
  ASSERT_EQ(1u, hits.points.length());
  expectNear(hits.points[0], OdGePoint3d(2, 0, 0));
  EXPECT_NEAR(std::sqrt(5.0), hits.curveParams[0], 1e-12);
  EXPECT_NEAR(5.0, hits.params[0], 1e-12);

  const OdGeLine3d across(OdGePoint3d(0, 1, 0), OdGeVector3d(1, 0, 0));
  Hits second;
  ASSERT_TRUE(lineWith(across, zigzag, second));
  ASSERT_EQ(1u, second.points.length());
  EXPECT_NEAR(2 * std::sqrt(5.0) + 2.0, second.curveParams[0], 1e-12);
}

TEST(GeLineIntersect3d, LineAndSegmentWithCircle)
{
  const OdGeCircArc3d circle(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1), 2.0);
  Hits hits;
  ASSERT_TRUE(lineWith(OdGeLine3d(OdGePoint3d(0, 1, 0), OdGeVector3d(1, 0, 0)), circle, hits));
  ASSERT_EQ(2u, hits.points.length());
  for (unsigned i = 0; i < 2; ++i)
  {
    EXPECT_NEAR(1.0, hits.points[i].y, 1e-9);
    EXPECT_NEAR(std::sqrt(3.0), std::fabs(hits.params[i]), 1e-9);
    expectNear(circle.evalPoint(hits.curveParams[i]), hits.points[i], 1e-9);
  }

  // A segment touching the circle once.
  Hits touch;
  ASSERT_TRUE(segWith(OdGeLineSeg3d(OdGePoint3d(-3, 2, 0), OdGePoint3d(1, 2, 0)), circle, touch));
  ASSERT_EQ(1u, touch.points.length());
  expectNear(touch.points[0], OdGePoint3d(0, 2, 0), 1e-9);
  EXPECT_NEAR(0.75, touch.params[0], 1e-9);
}

TEST(GeLineIntersect3d, SegmentWithSegmentsAndOtherKinds)
{
  OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0));
  seg.setInterval(OdGeInterval(0.5, 1.0));
  Hits hits;
  // Parameters on the segment are fractions from its start point (2, 0, 0).
  ASSERT_TRUE(segWith(seg, OdGeLineSeg3d(OdGePoint3d(3, -1, 0), OdGePoint3d(3, 1, 0)), hits));
  expectNear(hits.points[0], OdGePoint3d(3, 0, 0));
  EXPECT_NEAR(0.5, hits.params[0], 1e-12);
  EXPECT_NEAR(0.5, hits.curveParams[0], 1e-12);
  // Crossing the carrier outside the range: nothing.
  EXPECT_FALSE(segWith(seg, OdGeLineSeg3d(OdGePoint3d(1, -1, 0), OdGePoint3d(1, 1, 0)), hits));
  // Coinciding segments report no overlap: the linear crossing refuses parallels.
  EXPECT_FALSE(segWith(seg, OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(9, 0, 0)), hits));
  // A kind without a routine leaves the arrays as they were.
  EXPECT_FALSE(segWith(seg, OdGeRay3d(OdGePoint3d(3, -1, 0), OdGeVector3d(0, 1, 0)), hits));
  EXPECT_EQ(1u, hits.points.length());
  EXPECT_EQ(1u, hits.params.length());
}

TEST(GeLineIntersect3d, SegmentWithPolyline)
{
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
  // A vertex exactly on the segment is reported once, not for both pieces.
  const OdGePolyline3d vee =
      polylineOf({OdGePoint3d(2, 3, 0), OdGePoint3d(5, 0, 0), OdGePoint3d(8, 4, 0)});
  Hits hits;
  ASSERT_TRUE(segWith(seg, vee, hits));
  ASSERT_EQ(1u, hits.points.length());
  expectNear(hits.points[0], OdGePoint3d(5, 0, 0), 1e-12);
  EXPECT_NEAR(0.5, hits.params[0], 1e-12);
  EXPECT_NEAR(std::sqrt(18.0), hits.curveParams[0], 1e-12);

  // Pieces far from the segment still count towards the polyline parameter.
  const OdGePolyline3d far = polylineOf({OdGePoint3d(100, 100, 50), OdGePoint3d(100, 100, 0),
                                        OdGePoint3d(2, 3, 0), OdGePoint3d(5, -3, 0)});
  Hits farHits;
  ASSERT_TRUE(segWith(seg, far, farHits));
  ASSERT_EQ(1u, farHits.points.length());
  expectNear(farHits.points[0], OdGePoint3d(3.5, 0, 0), 1e-12);
  const double before = 50.0 + OdGePoint3d(100, 100, 0).distanceTo(OdGePoint3d(2, 3, 0));
  EXPECT_NEAR(before + std::sqrt(1.5 * 1.5 + 9.0), farHits.curveParams[0], 1e-9);
  EXPECT_NEAR(0.35, farHits.params[0], 1e-12);

  // A polyline of one vertex meets nothing.
  Hits single;
  EXPECT_FALSE(segWith(seg, polylineOf({OdGePoint3d(5, 0, 0)}), single));
}

TEST(GeLineIntersect3d, LineWithNurbCurve)
{
  // A straight degree-1 curve from (4, -1, 1) to (4, 3, 1) crossed by a line.
  const double knots[] = {0, 0, 1, 1};
  OdGePoint3dArray controlPoints;
  controlPoints.append(OdGePoint3d(4, -1, 1));
  controlPoints.append(OdGePoint3d(4, 3, 1));
  const OdGeNurbCurve3d curve(1, OdGeKnotVector(4, knots), controlPoints);
  Hits hits;
  ASSERT_TRUE(lineWith(OdGeLine3d(OdGePoint3d(0, 0, 1), OdGeVector3d(2, 0, 0)), curve, hits));
  ASSERT_EQ(1u, hits.points.length());
  expectNear(hits.points[0], OdGePoint3d(4, 0, 1), 1e-8);
  EXPECT_NEAR(2.0, hits.params[0], 1e-8);
  EXPECT_NEAR(0.25, hits.curveParams[0], 1e-8);
  // A line that misses the curve's box.
  Hits none;
  EXPECT_FALSE(lineWith(OdGeLine3d(OdGePoint3d(0, 0, 5), OdGeVector3d(1, 0, 0)), curve, none));
  EXPECT_EQ(0u, none.points.length());
  // A zero direction gives no answer at all.
  EXPECT_FALSE(odgeIntersectLineNurbCurve(OdGeLine3d(OdGePoint3d(), OdGeVector3d()), curve,
                                          none.points, none.params, none.curveParams,
                                          none.overlaps, none.curveOverlaps,
                                          OdGeContext::defaultTol));
}
