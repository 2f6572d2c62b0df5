// Glyph contours: nesting into faces with holes, curve runs, segment ends, tessellation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../dbroot/OdTtfGlyph.h"

namespace
{
// Appends a closed square contour (last point equal to the first).
void square(OdPolyPolygon3d& poly, double lo, double hi, bool clockwise)
{
  poly.startContour();
  std::vector<OdGePoint3d> pts = {{lo, lo, 0}, {hi, lo, 0}, {hi, hi, 0}, {lo, hi, 0}};
  if (clockwise) std::swap(pts[1], pts[3]);
  for (const OdGePoint3d& p : pts) poly.appendPoint(p);
  poly.appendPoint(pts[0]);
}

// Face list as (signed count, first index) pairs.
std::vector<std::pair<int, int>> loops(const OdArray<int>& faces)
{
  std::vector<std::pair<int, int>> out;
  for (unsigned i = 0; i < faces.size(); i += 1 + std::abs(faces[i]))
    out.emplace_back(faces[i], faces[i + 1]);
  return out;
}

OdTtfOutlinePoint on(double x, double y) { return {x, y, 1}; }
OdTtfOutlinePoint off(double x, double y) { return {x, y, 0}; }
}  // namespace

// Ring, hole, island: the island lies in the hole and becomes a face of its own.
TEST(TtfGlyphFaces, NestedRingsHoleAndIsland)
{
  OdTtfGlyph g;
  square(g.m_polygons, 30, 70, false);  // island (smallest) first in the file
  square(g.m_polygons, 0, 100, false);  // outer ring
  square(g.m_polygons, 10, 90, true);   // hole
  odTtfBuildGlyphFaces(g, false);
  EXPECT_EQ(g.m_vertexCount, 15);
  const auto l = loops(g.m_faceList);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], std::make_pair(5, 5));    // outer ring
  EXPECT_EQ(l[1], std::make_pair(-5, 10));  // its hole
  EXPECT_EQ(l[2], std::make_pair(5, 0));    // island, a face of its own
  OdGePoint3d lo, hi;
  g.m_extents.getMinMaxPoints(lo, hi);
  EXPECT_EQ(lo, OdGePoint3d(0, 0, 0));
  EXPECT_EQ(hi, OdGePoint3d(100, 100, 0));
}

// When the largest contour runs the hole way, all flags flip first.
TEST(TtfGlyphFaces, ReversedOuterContour)
{
  OdTtfGlyph g;
  square(g.m_polygons, 0, 100, true);
  square(g.m_polygons, 10, 90, false);
  odTtfBuildGlyphFaces(g, false);
  const auto l = loops(g.m_faceList);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], std::make_pair(5, 0));
  EXPECT_EQ(l[1], std::make_pair(-5, 5));
}

// A zero-area contour is left out; later contours keep their own indices.
// Two separate outer squares with a hole each (the shape of "%") pair correctly.
TEST(TtfGlyphFaces, FlatContourAndSeveralOuterLoops)
{
  OdTtfGlyph g;
  g.m_polygons.startContour();
  for (double x : {0.0, 50.0, 100.0, 0.0}) g.m_polygons.appendPoint(OdGePoint3d(x, x, 0));
  square(g.m_polygons, 0, 40, false);
  square(g.m_polygons, 60, 100, false);
  square(g.m_polygons, 65, 95, true);
  square(g.m_polygons, 5, 35, true);
  odTtfBuildGlyphFaces(g, false);
  EXPECT_EQ(g.m_vertexCount, 24);
  const auto l = loops(g.m_faceList);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].first, 5);
  EXPECT_EQ(l[1].first, -5);
  EXPECT_EQ(l[2].first, 5);
  EXPECT_EQ(l[3].first, -5);
  // Each hole follows the outer square that holds it.
  EXPECT_EQ(l[0].second == 4 ? l[1].second : l[3].second, 19);
  EXPECT_EQ(l[0].second == 4 ? l[3].second : l[1].second, 14);
}

// A single contour gets the trivial face list; simulated italic shears by tan 20.
TEST(TtfGlyphFaces, SingleContourAndItalic)
{
  OdTtfGlyph g;
  square(g.m_polygons, 0, 100, false);
  odTtfBuildGlyphFaces(g, true);
  ASSERT_EQ(g.m_faceList.size(), 6u);
  EXPECT_EQ(g.m_faceList[0], 5);
  EXPECT_NEAR(g.m_polygons.points()[2].x, 100 + 100 * 0.36397023426620234, 1e-9);
  OdGePoint3d lo, hi;
  g.m_extents.getMinMaxPoints(lo, hi);
  EXPECT_NEAR(hi.x, 136.397023426620234, 1e-9);
  // A built glyph is not built again.
  const unsigned size = g.m_faceList.size();
  odTtfBuildGlyphFaces(g, true);
  EXPECT_EQ(g.m_faceList.size(), size);
}

TEST(TtfGlyphFaces, PointInPolygon)
{
  const OdGePoint3d sq[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
  EXPECT_TRUE(odttfPointInPolygon(sq, 5, 5, 5));
  EXPECT_FALSE(odttfPointInPolygon(sq, 5, 15, 5));
  EXPECT_TRUE(odttfPointInPolygon(sq, 5, 10, 5));  // on an edge counts as inside
  EXPECT_FALSE(odttfPointInPolygon(sq, 0, 5, 5));
}

// Long runs of conic points are one Bezier curve of any degree; the samples stay
// inside the control polygon's box.
TEST(TtfGlyphContours, LongConicRunsAreSafe)
{
  for (int conics : {40, 48, 49, 120, 5000})
  {
    SCOPED_TRACE(conics);
    std::vector<OdTtfOutlinePoint> pts = {on(0, 0)};
    for (int k = 0; k < conics; ++k) pts.push_back(off(k + 1.0, (k % 2) ? 100.0 : -100.0));
    pts.push_back(on(conics + 80.0, 0));
    pts.push_back(on(0, 0));
    OdPolyPolygon3d poly;
    odTtfSampleContour(pts.data(), static_cast<int>(pts.size()), poly);
    ASSERT_EQ(poly.counts().size(), 1u);
    for (const OdGePoint3d& p : poly.points())
    {
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_GE(p.x, 10.0 - 1e-9);
      EXPECT_LE(p.x, conics + 90.0 + 1e-9);
      EXPECT_LE(std::fabs(p.y), 100.0);
    }
    EXPECT_EQ(poly.points().first(), OdGePoint3d(10, 0, 0));
    EXPECT_EQ(poly.points().last(), OdGePoint3d(10, 0, 0));
  }
}

// A run of conic points that reaches the contour's end closes on its first point.
TEST(TtfGlyphContours, RunToTheEndClosesOnTheFirstPoint)
{
  // The last point is a conic point, so the run ends past the contour.
  const OdTtfOutlinePoint pts[] = {on(0, 0), off(100, 0), off(100, 100), off(0, 100)};
  OdPolyPolygon3d poly;
  odTtfSampleContour(pts, 4, poly);
  ASSERT_EQ(poly.counts()[0], 5);
  EXPECT_EQ(poly.points().first(), OdGePoint3d(10, 0, 0));
  EXPECT_EQ(poly.points().last(), OdGePoint3d(10, 0, 0));
}

// A point on the curve that ends a quadratic segment is kept even when it
// repeats the point the segment started from.
TEST(TtfGlyphContours, SegmentEndIsNeverDropped)
{
  const OdTtfOutlinePoint pts[] = {on(0, 0), off(50, 80), on(0, 0), on(100, 0), on(0, 0)};
  OdPolyCurve3d curves;
  odTtfCurveContour(pts, 5, curves);
  ASSERT_EQ(curves.segmentStarts().size(), 1u);
  const int s = curves.segmentStarts()[0];
  ASSERT_LT(s + 2, static_cast<int>(curves.points().size()));
  EXPECT_EQ(curves.points()[s + 2], OdGePoint3d(10, 0, 0));

  // Two conic points in a row get their implied midpoint.
  const OdTtfOutlinePoint two[] = {on(0, 0), off(0, 100), off(100, 100), on(100, 0), on(0, 0)};
  OdPolyCurve3d c2;
  odTtfCurveContour(two, 5, c2);
  ASSERT_EQ(c2.segmentStarts().size(), 2u);
  EXPECT_EQ(c2.points()[2], OdGePoint3d(60, 100, 0));

  // Tessellation follows the deviation: finer gives more points, ends exact.
  OdTtfGlyph coarse, fine;
  coarse.m_curves = c2;
  fine.m_curves = c2;
  odTtfTessellateGlyph(coarse, 2.0);
  odTtfTessellateGlyph(fine, 0.02);
  EXPECT_GT(fine.m_polygons.points().size(), coarse.m_polygons.points().size());
  EXPECT_EQ(fine.m_polygons.points().first(), OdGePoint3d(10, 0, 0));
  EXPECT_EQ(fine.m_polygons.points().last(), OdGePoint3d(10, 0, 0));
  EXPECT_EQ(fine.m_polygons.counts()[0], static_cast<int>(fine.m_polygons.points().size()));
  for (unsigned i = 1; i < fine.m_polygons.points().size(); ++i)
    EXPECT_NE(fine.m_polygons.points()[i], fine.m_polygons.points()[i - 1]);
}
