// Tests of the solid hatch fill shell built along the sweep line.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Ge/OdGeEqualStepHatchStrokes.h"
#include "Ge/OdGeFillShell.h"
#include "Ge/OdGeHatch.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeTol.h"
#include "GeHatchTestSupport.h"
#include "OdError.h"

using namespace OdGeHatch;

namespace
{
typedef HatchTestBoundary Boundary;

OdGeFillShell fill(const Boundary& b, int rule)
{
  OdGeFillShell shell;
  OdGeEqualStepHatchStrokes none(0.0, 0.0);
  OdArray<OdGeLineSeg2d> out;
  odgeGenerateHatchStrokes<0>(b.segments, b.loopIndex, b.loopTypes, &none, rule, true, out,
                              OdGeTol(), nullptr, &shell);
  EXPECT_TRUE(out.isEmpty());
  return shell;
}

// Sum of the triangles' areas; checks the face list's shape on the way.
double area(const OdGeFillShell& s)
{
  double sum = 0.0;
  EXPECT_EQ(s.faces.size() % 4, 0u);
  EXPECT_EQ(s.edgeFlags.size(), s.faces.size() / 4 * 3);
  for (unsigned f = 0; f + 3 < s.faces.size(); f += 4)
  {
    EXPECT_EQ(s.faces[f], 3);
    const OdGePoint3d& a = s.vertices[static_cast<unsigned>(s.faces[f + 1])];
    const OdGePoint3d& b = s.vertices[static_cast<unsigned>(s.faces[f + 2])];
    const OdGePoint3d& c = s.vertices[static_cast<unsigned>(s.faces[f + 3])];
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  }
  return sum;
}

// Sum of the lengths of the edges flagged as boundary.
double flaggedLength(const OdGeFillShell& s)
{
  double sum = 0.0;
  for (unsigned f = 0, e = 0; f + 3 < s.faces.size(); f += 4)
  {
    for (unsigned k = 0; k < 3; ++k, ++e)
    {
      if (!s.edgeFlags[e])
        continue;
      const OdGePoint3d& p = s.vertices[static_cast<unsigned>(s.faces[f + 1 + k])];
      const OdGePoint3d& q = s.vertices[static_cast<unsigned>(s.faces[f + 1 + (k + 1) % 3])];
      sum += p.distanceTo(q);
    }
  }
  return sum;
}
}  // namespace

TEST(GeHatchFillShell, UnitSquare)
{
  Boundary b;
  b.addRect(0, 0, 1, 1, kExternal);
  const OdGeFillShell s = fill(b, kNormal);
  ASSERT_EQ(s.vertices.size(), 4u);
  const double expected[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (unsigned i = 0; i < 4; ++i)
  {
    EXPECT_EQ(s.vertices[i].x, expected[i][0]);
    EXPECT_EQ(s.vertices[i].y, expected[i][1]);
    EXPECT_EQ(s.vertices[i].z, 0.0);
  }
  const int faces[] = {3, 0, 1, 2, 3, 2, 1, 3};
  ASSERT_EQ(s.faces.size(), 8u);
  for (unsigned i = 0; i < 8; ++i)
    EXPECT_EQ(s.faces[i], faces[i]);
  // Bottom and top from the sweep, the two vertical sides from the pass; the
  // diagonal stays a seam.
  const unsigned char flags[] = {1, 0, 1, 0, 1, 1};
  ASSERT_EQ(s.edgeFlags.size(), 6u);
  for (unsigned i = 0; i < 6; ++i)
    EXPECT_EQ(s.edgeFlags[i], flags[i]) << i;
  EXPECT_EQ(s.vertices.physicalLength(), s.vertices.size());
}

TEST(GeHatchFillShell, TriangleAndSharedColumns)
{
  {
    // Apex to the right: one triangle, the left side flagged by the pass.
    Boundary b;
    b.addLoop({OdGePoint2d(0, 0), OdGePoint2d(2, 1), OdGePoint2d(0, 2)}, kExternal);
    const OdGeFillShell s = fill(b, kNormal);
    ASSERT_EQ(s.faces.size(), 4u);
    EXPECT_NEAR(area(s), 2.0, 1e-12);
    ASSERT_EQ(s.edgeFlags.size(), 3u);
    EXPECT_EQ(s.edgeFlags[0], 1);
    EXPECT_EQ(s.edgeFlags[1], 1);
    EXPECT_EQ(s.edgeFlags[2], 1);
  }
  {
    // A hexagon has three strips; the columns at x = 1 and x = 2 are shared.
    Boundary b;
    b.addLoop({OdGePoint2d(0, 1), OdGePoint2d(1, 0), OdGePoint2d(2, 0), OdGePoint2d(3, 1),
               OdGePoint2d(2, 2), OdGePoint2d(1, 2)},
              kExternal);
    const OdGeFillShell s = fill(b, kNormal);
    EXPECT_NEAR(area(s), 4.0, 1e-12);
    // (0,1) once, x = 1 and x = 2 twice each shared, then (3,1): the right
    // vertices of a strip are appended once, the left ones reused.
    EXPECT_EQ(s.vertices.size(), 6u);
    EXPECT_NEAR(flaggedLength(s), 2 + 4 * std::sqrt(2.0), 1e-9);
  }
}

TEST(GeHatchFillShell, FillRulesAndLoopTypes)
{
  struct Case
  {
    int holeType;
    int islandType;
    int rule;
    double area;
  } cases[] = {
      {kOutermost, kDefault, kNormal, 100 - 36 + 4},
      {kOutermost, kDefault, kOuter, 100 - 36},
      {kOutermost, kDefault, kIgnore, 100},
      {kOutermost | kNotClosed, kDefault, kNormal, 100 - 4},  // left out of a solid fill
      {kOutermost | kDuplicate, kDefault, kNormal, 100 - 4},
      {kOutermost | kDuplicate, kDefault, kOuter, 100 - 36},
      {kOutermost, kDefault, 9, 0},
  };
  for (const Case& c : cases)
  {
    Boundary b;
    b.addRect(0, 0, 10, 10, kExternal);
    b.addRect(2, 2, 8, 8, c.holeType);
    b.addRect(4, 4, 6, 6, c.islandType);
    const OdGeFillShell s = fill(b, c.rule);
    EXPECT_NEAR(area(s), c.area, 1e-9) << c.holeType << " " << c.rule;
  }
}

TEST(GeHatchFillShell, SelfCrossingLoop)
{
  // A bow tie turned by a right angle: the turn leaves ends that differ only
  // by rounding, where two records start together and later cross.
  const double c = std::cos(M_PI / 2), s = std::sin(M_PI / 2);
  std::vector<OdGePoint2d> pts;
  for (const OdGePoint2d& p :
       {OdGePoint2d(0, 0), OdGePoint2d(10, 10), OdGePoint2d(10, 0), OdGePoint2d(0, 10)})
    pts.push_back(OdGePoint2d(c * p.x - s * p.y, s * p.x + c * p.y));
  Boundary b;
  b.addLoop(pts, kExternal);
  for (int rule : {kNormal, kOuter, kIgnore})
  {
    const OdGeFillShell shell = fill(b, rule);
    EXPECT_NEAR(area(shell), 50.0, 1e-9) << rule;
  }
}

TEST(GeHatchFillShell, NonFiniteBoundaryIsAnError)
{
  Boundary b;
  b.addLoop({OdGePoint2d(0, 0), OdGePoint2d(1, std::nan("")), OdGePoint2d(0, 1)}, kExternal);
  OdGeFillShell shell;
  OdGeEqualStepHatchStrokes none(0.0, 0.0);
  OdArray<OdGeLineSeg2d> out;
  EXPECT_THROW(odgeGenerateHatchStrokes<0>(b.segments, b.loopIndex, b.loopTypes, &none, kNormal,
                                           true, out, OdGeTol(), nullptr, &shell),
               OdError);
  EXPECT_TRUE(shell.faces.isEmpty());
}

TEST(GeHatchFillShell, AppendsAndSkipsNarrowStrips)
{
  // A strip narrower than the point tolerance adds nothing: the sliver's two
  // events lie closer than that.
  Boundary b;
  b.addLoop({OdGePoint2d(0, 0), OdGePoint2d(5e-11, 0), OdGePoint2d(5e-11, 1)}, kExternal);
  EXPECT_TRUE(fill(b, kNormal).faces.isEmpty());

  Boundary sq;
  sq.addRect(0, 0, 1, 1, kExternal);
  OdGeFillShell shell;
  OdGeEqualStepHatchStrokes none(0.0, 0.0);
  OdArray<OdGeLineSeg2d> out;
  for (int i = 0; i < 2; ++i)
    odgeGenerateHatchStrokes<0>(sq.segments, sq.loopIndex, sq.loopTypes, &none, kNormal, true,
                                out, OdGeTol(), nullptr, &shell);
  EXPECT_EQ(shell.faces.size(), 16u);
  EXPECT_NEAR(area(shell), 2.0, 1e-12);
}
