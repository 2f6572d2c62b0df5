// Tests of shells from nested loops and of the point-in-loop classification.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Ge/OdGeLoopsToShell.h"
#include "Ge/OdGeClipUtils.h"
#include "Ge/OdGeTol.h"
#include "OdError.h"

namespace
{
OdGePoint2dArray rect(double x0, double y0, double x1, double y1)
{
  OdGePoint2dArray a;
  a.append(OdGePoint2d(x0, y0));
  a.append(OdGePoint2d(x1, y0));
  a.append(OdGePoint2d(x1, y1));
  a.append(OdGePoint2d(x0, y1));
  return a;
}

// The records of a face list as (signed count, first index) pairs.
std::vector<std::pair<int, int> > records(const OdArray<int>& faces)
{
  std::vector<std::pair<int, int> > r;
  for (unsigned i = 0; i < faces.size();)
  {
    const int n = faces[i];
    r.push_back({n, n != 0 ? faces[i + 1] : -1});
    const unsigned m = static_cast<unsigned>(std::abs(n));
    for (unsigned k = 1; k < m; ++k)
      EXPECT_EQ(faces[i + 1 + k], faces[i + 1] + static_cast<int>(k));
    i += 1 + m;
  }
  return r;
}

std::vector<std::pair<int, int> > shell(const std::vector<OdGePoint2dArray>& loops, short mode,
                                        OdGePoint2dArray* verticesOut = nullptr)
{
  OdArray<OdGePoint2dArray> in;
  for (const auto& l : loops)
    in.append(l);
  OdGePoint2dArray vertices;
  OdArray<int> faces;
  EXPECT_EQ(odgeLoopsToShell(in, mode, vertices, faces, OdGeTol()), eOk);
  unsigned total = 0;
  for (const auto& l : loops)
    total += l.size();
  EXPECT_EQ(vertices.size(), total);
  if (verticesOut)
    *verticesOut = vertices;
  return records(faces);
}

typedef std::vector<std::pair<int, int> > Records;
}  // namespace

TEST(GeLoopsToShell, NestingLevelsPerMode)
{
  // A contains B contains C contains D.
  const std::vector<OdGePoint2dArray> loops = {rect(0, 0, 10, 10), rect(1, 1, 9, 9),
                                               rect(2, 2, 8, 8), rect(3, 3, 7, 7)};
  EXPECT_EQ(shell(loops, 0), (Records{{4, 0}, {-4, 4}, {4, 8}, {-4, 12}}));
  EXPECT_EQ(shell(loops, 1), (Records{{4, 0}, {-4, 4}}));
  EXPECT_EQ(shell(loops, 2), (Records{{4, 0}}));
  EXPECT_EQ(shell(loops, 77), shell(loops, 0));
  // Given innermost first: the same records, other indices.
  const std::vector<OdGePoint2dArray> reversed = {loops[3], loops[2], loops[1], loops[0]};
  EXPECT_EQ(shell(reversed, 0), (Records{{4, 12}, {-4, 8}, {4, 4}, {-4, 0}}));
}

TEST(GeLoopsToShell, HolesAndIslandsOrder)
{
  // A with holes B1 and B2, island C1 in B1 and C2 in B2: A, -B1, -B2, C2, C1.
  const std::vector<OdGePoint2dArray> loops = {rect(0, 0, 20, 10), rect(1, 1, 9, 9),
                                               rect(11, 1, 19, 9), rect(2, 2, 8, 8),
                                               rect(12, 2, 18, 8)};
  EXPECT_EQ(shell(loops, 0), (Records{{4, 0}, {-4, 4}, {-4, 8}, {4, 16}, {4, 12}}));
  EXPECT_EQ(shell(loops, 1), (Records{{4, 0}, {-4, 4}, {-4, 8}}));
}

TEST(GeLoopsToShell, EdgeCases)
{
  EXPECT_TRUE(shell({}, 0).empty());
  // One loop: one face in every mode.
  for (short mode : {0, 1, 2})
    EXPECT_EQ(shell({rect(0, 0, 1, 1)}, mode), (Records{{4, 0}}));
  // Disjoint loops: faces in input order.
  EXPECT_EQ(shell({rect(0, 0, 1, 1), rect(2, 0, 3, 1)}, 0), (Records{{4, 0}, {4, 4}}));
  // Identical loops: each vertex is on the other's boundary; both faces.
  EXPECT_EQ(shell({rect(0, 0, 1, 1), rect(0, 0, 1, 1)}, 0), (Records{{4, 0}, {4, 4}}));
  // An empty loop gives the record 0 and takes no part in nesting.
  EXPECT_EQ(shell({rect(0, 0, 4, 4), OdGePoint2dArray(), rect(1, 1, 2, 2)}, 0),
            (Records{{4, 0}, {-4, 4}, {0, -1}}));
  // Zero-length edges and a loop touching its container from inside.
  OdGePoint2dArray dup = rect(0, 0, 4, 4);
  dup.insertAt(1, dup[0]);
  OdGePoint2dArray touching;
  touching.append(OdGePoint2d(0, 0));
  touching.append(OdGePoint2d(2, 1));
  touching.append(OdGePoint2d(1, 2));
  EXPECT_EQ(shell({dup, touching}, 0), (Records{{5, 0}, {-3, 5}}));
}

TEST(GeLoopsToShell, OutputsEmptiedAndNonFinitePointsRefused)
{
  OdArray<OdGePoint2dArray> loops;
  loops.append(rect(0, 0, 1, 1));
  OdGePoint2dArray vertices;
  vertices.append(OdGePoint2d(7, 7));
  OdArray<int> faces;
  faces.append(99);
  EXPECT_EQ(odgeLoopsToShell(loops, 0, vertices, faces, OdGeTol()), eOk);
  EXPECT_EQ(vertices.size(), 4u);
  EXPECT_EQ(faces.size(), 5u);

  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
  {
    OdArray<OdGePoint2dArray> withBad = loops;
    OdGePoint2dArray l = rect(2, 2, 3, 3);
    l[2].y = bad;
    withBad.append(l);
    EXPECT_EQ(odgeLoopsToShell(withBad, 0, vertices, faces, OdGeTol()), eInvalidInput);
    EXPECT_TRUE(vertices.isEmpty());
    EXPECT_TRUE(faces.isEmpty());
  }
}

TEST(GeLoopsToShell, CrossingLoopsKeepEveryLoop)
{
  // C crosses B; B lies inside A. Inserting C swallows nothing consistent, but
  // every loop still gets a record.
  const std::vector<OdGePoint2dArray> loops = {rect(0, 0, 10, 10), rect(2, 2, 5, 5),
                                               rect(3, 3, 8, 4)};
  const Records r = shell(loops, 0);
  EXPECT_EQ(r.size(), 3u);
  // N swallows the small square first (scanned first, as the last sibling),
  // then turns out to lie inside the big one: the small square stays a face.
  OdGePoint2dArray n;
  for (const OdGePoint2d& p : {OdGePoint2d(5, 4), OdGePoint2d(30, 4), OdGePoint2d(30, -1),
                               OdGePoint2d(5, -1)})
    n.append(p);
  const std::vector<OdGePoint2dArray> tricky = {rect(0, 0, 10, 10), rect(20, 0, 21, 1), n};
  EXPECT_EQ(shell(tricky, 0), (Records{{4, 0}, {-4, 8}, {4, 4}}));
}

TEST(GePointInIndexedPolygon, ClassificationWithRepeatedVertex)
{
  OdGePoint2dArray v = rect(0, 0, 4, 4);
  v.append(OdGePoint2d(4, 4));  // index 4 duplicates a corner
  OdUInt32Array loop;
  for (OdUInt32 i : {0u, 1u, 2u, 4u, 3u})
    loop.append(i);
  const OdGeTol tol(1e-9);
  struct Case
  {
    double x, y;
    int expected;
  } cases[] = {{2, 2, 1}, {5, 2, 0},      {-1, 2, 0}, {0, 0, 2}, {2, 0, 2}, {4, 2, 2},
               {2, 4, 2}, {2, 4 + 1e-10, 2}, {2, 4.1, 0}, {4, 4, 2}, {0, 2, 2}, {3.9, 0.1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(odgePointInIndexedPolygon2d(OdGePoint2d(c.x, c.y), loop, v, tol), c.expected)
        << c.x << ", " << c.y;
  EXPECT_EQ(odgePointInIndexedPolygon2d(OdGePoint2d(2, 2), OdUInt32Array(), v, tol), 0);
  OdUInt32Array bad = loop;
  bad.append(17);
  EXPECT_THROW(odgePointInIndexedPolygon2d(OdGePoint2d(2, 2), bad, v, tol), OdError_InvalidIndex);
  EXPECT_TRUE(odgeEdgeCrossesLeftRay(OdGePoint2d(0, 0), OdGePoint2d(0, 4), OdGePoint2d(1, 2), tol));
  EXPECT_FALSE(odgeEdgeCrossesLeftRay(OdGePoint2d(0, 0), OdGePoint2d(0, 4), OdGePoint2d(-1, 2), tol));
  // The vertex at the ray's height counts for the edge above the point only.
  EXPECT_TRUE(odgeEdgeCrossesLeftRay(OdGePoint2d(0, 2), OdGePoint2d(0, 4), OdGePoint2d(1, 2), tol));
  EXPECT_FALSE(odgeEdgeCrossesLeftRay(OdGePoint2d(0, 0), OdGePoint2d(0, 2), OdGePoint2d(1, 2), tol));
}
