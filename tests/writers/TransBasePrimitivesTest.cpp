// Primitives drawn by hand end up as the right records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TRANS_BASE2.h"

namespace
{
class PrimitivesTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    base.SetMinDistance(0.01);
    base.DefineView(OdString(L"V"), kViewModelSpace);
    base.SetLayerName(OdString(L"L"));
  }
  // The colour set every primitive of these tests lands in.
  const COLOR_SET& set()
  {
    base.CheckAttributes();
    return *base.GetCurrentColorSet();
  }
  TRANS_BASE2 base;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST_F(PrimitivesTest, LinesBelowTheToleranceAreDropped)
{
  base.DrawLine(0, 0, 0.005, 0.005);
  EXPECT_TRUE(set().Lines.empty());
  base.DrawLine(0, 0, 0.02, 0);
  ASSERT_EQ(1u, set().Lines.size());
  const LINE_RECORD& r = set().Lines[0];
  EXPECT_EQ(kPrimLine, r.Type);
  EXPECT_EQ(0.02, r.X2);
  EXPECT_EQ(0.0, r.Y2);
}

TEST_F(PrimitivesTest, RecentLinesSuppressDuplicates)
{
  for (int i = 0; i < 6; ++i) base.DrawLine(0, 0, 10, 10);
  EXPECT_EQ(1u, set().Lines.size());
  base.DrawLine(10, 10, 0, 0);  // the reverse is another line
  EXPECT_EQ(2u, set().Lines.size());
  for (int i = 1; i <= 5; ++i) base.DrawLine(0, i, 10, i);
  base.DrawLine(0, 0, 10, 10);  // no longer among the five most recent
  EXPECT_EQ(8u, set().Lines.size());
}

TEST_F(PrimitivesTest, LineCarriesTheDrawingState)
{
  base.SetLineType(OdString(L"HIDDEN"));
  base.SetLineWidth(0.35);
  base.SetScale(2.0);
  base.DrawLine(1, 2, 3, 4);
  ASSERT_EQ(1u, set().Lines.size());
  const LINE_RECORD& r = set().Lines[0];
  EXPECT_EQ(5, r.LineType);
  EXPECT_DOUBLE_EQ(0.35, r.LineWidth);
  EXPECT_EQ(2, r.X1);
  EXPECT_EQ(8, r.Y2);
  EXPECT_EQ(2, base.GetPageExtents().minPoint().x);
  EXPECT_EQ(8, base.GetPageExtents().maxPoint().y);
}

TEST_F(PrimitivesTest, ArcAnglesAreNormalised)
{
  const struct
  {
    double start, end, wantStart, wantEnd;
  } cases[] = {{350, 10, -10, 10}, {-90, 90, -90, 90}, {10, 80, 10, 80}, {-30, -10, 330, 350}};
  for (const auto& c : cases) base.DrawArc(5, 5, 2, c.start, c.end);
  ASSERT_EQ(4u, set().Arcs.size());
  for (std::size_t i = 0; i < 4; ++i)
  {
    EXPECT_EQ(cases[i].wantStart, set().Arcs[i].StartAngle) << i;
    EXPECT_EQ(cases[i].wantEnd, set().Arcs[i].EndAngle) << i;
    EXPECT_EQ(kPrimArc, set().Arcs[i].Type);
    EXPECT_EQ(2, set().Arcs[i].Radius);
  }
  base.DrawArc(5, 5, 0.001, 0, 90);
  EXPECT_EQ(4u, set().Arcs.size());
}

TEST_F(PrimitivesTest, CirclesAndEllipses)
{
  base.DrawCircle(10, 10, 3);
  base.DrawCircle(10, 10, 0.001);
  base.DrawEllipse(0, 0, 4, 2, 0, 0);
  base.DrawEllipse(0, 0, 4, 0.001, 0, 0);
  ASSERT_EQ(2u, set().Circles.size());
  const CIRCLE_RECORD& c = set().Circles[0];
  EXPECT_EQ(kPrimCircle, c.Type);
  EXPECT_EQ(3, c.Radius);
  EXPECT_EQ(0, c.Filled);
  const CIRCLE_RECORD& e = set().Circles[1];
  EXPECT_EQ(kPrimEllipse, e.Type);
  EXPECT_EQ(4, e.RadiusX);
  EXPECT_EQ(2, e.RadiusY);
  EXPECT_EQ(0, e.Rotation);
  EXPECT_EQ(-4, base.GetPageExtents().minPoint().x);
  EXPECT_EQ(13, base.GetPageExtents().maxPoint().x);
}

TEST_F(PrimitivesTest, PolylinesKeepDistinctPoints)
{
  base.SetEntityHandle(std::uint64_t(0xAB));
  base.DrawPolyline({{0, 0}, {0.001, 0}, {0.002, 0.001}, {0.003, 0.002}}, 0);
  ASSERT_EQ(1u, set().Paths.size());
  const PATH_RECORD& p = set().Paths[0];
  ASSERT_EQ(2, p.Count);
  ASSERT_EQ(2u, p.Points.size());
  EXPECT_EQ(0, p.Points[0].x);
  EXPECT_EQ(0.003, p.Points[1].x);
  EXPECT_EQ("AB", p.Handle);

  base.DrawPolyline({{0, 0}, {5, 0}, {5, 5}, {0, 0}}, 1);
  ASSERT_EQ(1u, set().FilledPaths.size());
  EXPECT_EQ(4, set().FilledPaths[0].Count);
  EXPECT_EQ(1, set().FilledPaths[0].Filled);

  base.DrawPolyline({{1, 1}}, 0);  // a single point files nothing
  base.DrawPolyline({}, 0);
  EXPECT_EQ(1u, set().Paths.size());
}

TEST_F(PrimitivesTest, PointsBeziersAndImages)
{
  EXPECT_EQ(1, base.AddPoint(2, 3));
  ASSERT_EQ(1u, set().Points.size());
  EXPECT_EQ(3, set().Points[0].y);

  base.DrawBezier(0, 0, 0, 10, 10, 10, 10, 0);
  ASSERT_EQ(1u, set().Paths.size());
  EXPECT_EQ(11, set().Paths[0].Count);
  EXPECT_EQ(10, set().Paths[0].Points.back().x);
  EXPECT_NEAR(7.5, set().Paths[0].Points[5].y, 1e-9);

  base.DrawRaster("plan.JPEG", 100, 50, {{0, 0}, {10, 0}, {10, 20}}, 0, 0, 10, 20);
  ASSERT_EQ(1u, set().Images.size());
  const IMAGE_RECORD& img = set().Images[0];
  EXPECT_EQ(3, img.ImageType);
  EXPECT_DOUBLE_EQ(0.4, img.PixelSize);
  EXPECT_EQ(3, img.GetBoundaryCount());
  // Images bound the drawing but not the page.
  EXPECT_EQ(20, base.GetDrawExtents().maxPoint().y);
  EXPECT_GE(10, base.GetPageExtents().maxPoint().y);

  base.DrawRaster("empty.png", 0, 0, {}, 0, 0, 10, 20);  // no pixels: no division
  EXPECT_EQ(1.0, set().Images[1].PixelSize);
}

TEST_F(PrimitivesTest, NonFiniteCoordinatesAreSkippedWithAMessage)
{
  testing::internal::CaptureStdout();
  base.DrawLine(0, 0, kNaN, 5);
  base.DrawLine(0, 0, 10, kInf);
  base.DrawArc(kNaN, 0, 5, 0, 90);
  base.DrawArc(0, 0, 5, kInf, 90);
  base.DrawCircle(0, kInf, 5);
  base.DrawEllipse(0, 0, kNaN, 1, 0, 0);
  base.DrawPolyline({{0, 0}, {kNaN, 1}, {3, 3}}, 0);
  base.AddPoint(kNaN, 0);
  base.DrawRaster("a.png", 10, 10, {}, 0, 0, kInf, 1);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, out.find("Problem in DrawLine"));
  EXPECT_NE(std::string::npos, out.find("Problem in DrawPolyline"));
  const COLOR_SET& s = set();
  EXPECT_TRUE(s.Lines.empty() && s.Arcs.empty() && s.Circles.empty() && s.Paths.empty() &&
              s.Points.empty() && s.Images.empty());

  base.DrawLine(-1e300, -1e300, 1e300, 1e300);  // huge but finite: filed
  EXPECT_EQ(1u, set().Lines.size());
  EXPECT_TRUE(base.GetPageExtents().isValidExtents());
}

TEST(TransBaseNoViewTest, DrawingWithoutAViewReportsAndFilesNothing)
{
  TRANS_BASE2 base;
  base.SetMinDistance(0.01);
  testing::internal::CaptureStdout();
  base.DrawLine(0, 0, 10, 10);
  base.DrawArc(0, 0, 5, 0, 90);
  base.DrawCircle(0, 0, 5);
  base.DrawPolyline({{0, 0}, {5, 5}}, 0);
  base.AddPoint(1, 1);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, out.find("NULL Path in AddLine"));
  EXPECT_NE(std::string::npos, out.find("NULL Path in AddArc"));
  EXPECT_NE(std::string::npos, out.find("NULL Path in AddEntity"));
  EXPECT_EQ(nullptr, base.GetCurrentColorSet());
  EXPECT_TRUE(base.GetViews().empty());
}
