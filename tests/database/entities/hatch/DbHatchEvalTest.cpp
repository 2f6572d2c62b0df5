// Hatch evaluation, drawing, transform, explode, area and sub-entities on hatches built in memory.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../DbClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "DbHatchEval.h"
#include "DbHatchFillCache.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDbFullSubentPath.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdDbLine.h"
#include "OdDbSolid.h"
#include "OdError.h"
#include "OdInputLimits.h"

namespace hatch_eval_test
{
using recording_draw::RecordingDraw;

class HatchEval : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdDbEntity>().add<OdDbHatch>().add<OdDbLine>().add<OdDbSolid>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }
  static ScopedClasses* s_classes;
};
ScopedClasses* HatchEval::s_classes = nullptr;

typedef std::vector<OdGePoint2d> Points;

Points rect(double x0, double y0, double x1, double y1)
{
  return {OdGePoint2d(x0, y0), OdGePoint2d(x1, y0), OdGePoint2d(x1, y1), OdGePoint2d(x0, y1)};
}

OdDbHatchImpl* impl(const OdDbHatchPtr& pHatch) { return OdDbHatchImpl::getImpl(pHatch.get()); }

void addPolyLoop(const OdDbHatchPtr& pHatch, const Points& points, OdInt32 type, std::vector<double> bulges = {})
{
  OdDbHatchImpl::Loop loop;
  loop.m_nType = type | OdDbHatch::kPolyline;
  loop.m_pPolyline = new OdGeSegmentChain2d;
  for (size_t i = 0; i < points.size(); ++i)
  {
    loop.m_pPolyline->vertices().append(points[i]);
    if (!bulges.empty()) loop.m_pPolyline->bulges().append(i < bulges.size() ? bulges[i] : 0.0);
  }
  loop.m_pPolyline->setClosed(true);
  impl(pHatch)->m_loops.append(loop);
}

void addEdgeLoop(const OdDbHatchPtr& pHatch, const std::vector<OdGeCurve2d*>& curves, OdInt32 type)
{
  OdDbHatchImpl::Loop loop;
  loop.m_nType = type;
  loop.m_pEdges = new OdDbHatchImpl::EdgeArray;
  for (OdGeCurve2d* pCurve : curves) loop.m_pEdges->append(pCurve);
  impl(pHatch)->m_loops.append(loop);
}

std::vector<OdGeCurve2d*> rectEdges(double x0, double y0, double x1, double y1)
{
  const Points p = rect(x0, y0, x1, y1);
  std::vector<OdGeCurve2d*> edges;
  for (size_t i = 0; i < 4; ++i) edges.push_back(new OdGeLineSeg2d(p[i], p[(i + 1) % 4]));
  return edges;
}

OdHatchPatternLine family(double angleDeg, double spacing, std::vector<double> dashes = {})
{
  OdHatchPatternLine line;
  line.m_dLineAngle = angleDeg * M_PI / 180.0;
  line.m_patternOffset = OdGeVector2d(-std::sin(line.m_dLineAngle) * spacing, std::cos(line.m_dLineAngle) * spacing);
  for (double d : dashes) line.m_dashes.append(d);
  return line;
}

OdDbHatchPtr patternHatch(const OdHatchPattern& pattern)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  impl(pHatch)->m_patternLines = pattern;
  return pHatch;
}

OdDbHatchPtr solidHatch()
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  impl(pHatch)->m_bSolidFill = true;
  impl(pHatch)->m_sPatternName = OdString(L"SOLID");
  impl(pHatch)->m_nPatternType = OdDbHatch::kPreDefined;
  return pHatch;
}

bool insideRect(const OdGePoint2d& p, double x0, double y0, double x1, double y1, double tol = 1e-9)
{
  return p.x > x0 - tol && p.x < x1 + tol && p.y > y0 - tol && p.y < y1 + tol;
}

bool strictlyInsideRect(const OdGePoint2d& p, double x0, double y0, double x1, double y1, double tol = 1e-9)
{
  return p.x > x0 + tol && p.x < x1 - tol && p.y > y0 + tol && p.y < y1 - tol;
}

double fillArea(const OdDbHatchFillCache& cache)
{
  double sum = 0.0;
  for (unsigned f = 0; f + 3 < cache.m_faceList.size(); f += 4)
  {
    const OdGePoint3d& a = cache.m_vertices[cache.m_faceList[f + 1]];
    const OdGePoint3d& b = cache.m_vertices[cache.m_faceList[f + 2]];
    const OdGePoint3d& c = cache.m_vertices[cache.m_faceList[f + 3]];
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
  }
  return sum;
}

int countCalls(const RecordingDraw& draw, const std::string& prefix)
{
  int n = 0;
  for (const std::string& call : draw.calls) n += call.compare(0, prefix.size(), prefix) == 0;
  return n;
}

// A draw whose deviation is set by the test.
class DeviationDraw : public RecordingDraw
{
 public:
  double dev = 0.01;
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return dev; }
};
}  // namespace hatch_eval_test

using namespace hatch_eval_test;

TEST_F(HatchEval, DashesStayInsideTheRegionOfEachStyle)
{
  // Outer square A (external), B inside it (outermost), C inside B (no flags).
  struct Case
  {
    const char* what;
    OdDbHatch::OdDbHatchStyle style;
    bool bHatched;  // the ring between B and C
    bool cHatched;  // the inside of C
  };
  const Case cases[] = {
      {"normal: islands alternate", OdDbHatch::kNormal, false, true},
      {"outer: only the outermost area", OdDbHatch::kOuter, false, false},
      {"ignore: islands ignored", OdDbHatch::kIgnore, true, true},
  };
  for (const Case& c : cases)
  {
    OdHatchPattern pattern;
    pattern.append(family(45, 0.25));
    OdDbHatchPtr pHatch = patternHatch(pattern);
    addPolyLoop(pHatch, rect(0, 0, 10, 10), OdDbHatch::kExternal);
    addPolyLoop(pHatch, rect(2, 2, 8, 8), OdDbHatch::kOutermost);
    addEdgeLoop(pHatch, rectEdges(4, 4, 6, 6), 0);
    impl(pHatch)->m_nHatchStyle = c.style;
    ASSERT_EQ(eOk, impl(pHatch)->evaluateHatch(1000000, nullptr, 0.0)) << c.what;
    OdGePoint2dArray starts, ends;
    pHatch->evaluatedLines(starts, ends);
    ASSERT_FALSE(starts.isEmpty()) << c.what;
    bool inB = false, inC = false;
    for (unsigned i = 0; i < starts.size(); ++i)
      for (double t : {0.02, 0.5, 0.98})
      {
        const OdGePoint2d p = starts[i] + (ends[i] - starts[i]) * t;
        EXPECT_TRUE(insideRect(p, 0, 0, 10, 10)) << c.what;
        const bool onRing = strictlyInsideRect(p, 2, 2, 8, 8) && !insideRect(p, 4, 4, 6, 6);
        const bool onC = strictlyInsideRect(p, 4, 4, 6, 6);
        inB = inB || onRing;
        inC = inC || onC;
        if (onRing)

        {

          EXPECT_TRUE(c.bHatched) << c.what << " at " << p.x << ", " << p.y;

        }
        if (onC)
        {
          EXPECT_TRUE(c.cHatched) << c.what << " at " << p.x << ", " << p.y;
        }
      }
    EXPECT_EQ(inB, c.bHatched) << c.what;
    EXPECT_EQ(inC, c.cHatched) << c.what;
  }
}

TEST_F(HatchEval, SegmentsOfAFarHatchAreTheShiftedSegmentsAtTheOrigin)
{
  OdHatchPattern pattern;
  pattern.append(family(45, 1));
  OdDbHatchPtr pNear = patternHatch(pattern), pFar = patternHatch(pattern);
  addEdgeLoop(pNear, rectEdges(0, 0, 10, 10), OdDbHatch::kExternal);
  addEdgeLoop(pFar, rectEdges(1e6, 1e6, 1e6 + 10, 1e6 + 10), OdDbHatch::kExternal);
  for (OdHatchPatternLine& line : impl(pFar)->m_patternLines) line.m_basePoint += OdGeVector2d(1e6, 1e6);
  ASSERT_EQ(eOk, impl(pNear)->evaluateHatch(100000, nullptr, 0.0));
  ASSERT_EQ(eOk, impl(pFar)->evaluateHatch(100000, nullptr, 0.0));
  ASSERT_EQ(impl(pNear)->m_lineStarts.size(), impl(pFar)->m_lineStarts.size());
  ASSERT_FALSE(impl(pNear)->m_lineStarts.isEmpty());
  for (unsigned i = 0; i < impl(pNear)->m_lineStarts.size(); ++i)
  {
    const OdGePoint2d s = impl(pFar)->m_lineStarts[i] - OdGeVector2d(1e6, 1e6);
    EXPECT_NEAR(s.x, impl(pNear)->m_lineStarts[i].x, 1e-6);
    EXPECT_NEAR(s.y, impl(pNear)->m_lineStarts[i].y, 1e-6);
  }
}

TEST_F(HatchEval, DashLimitAndMissingPatternGiveAFill)
{
  // Horizontal lines at spacing 1 over a square of 10 give 9 segments.
  struct Case
  {
    const char* what;
    bool withPattern;
    unsigned maxLines;
    OdResult expected;
    unsigned segments;
  };
  const Case cases[] = {
      {"all within the limit", true, 9, eOk, 9},
      {"one more than the limit", true, 8, eHatchTooDense, 0},
      {"no pattern lines", false, 100, eHatchTooDense, 0},
  };
  for (const Case& c : cases)
  {
    OdHatchPattern pattern;
    if (c.withPattern) pattern.append(family(0, 1));
    OdDbHatchPtr pHatch = patternHatch(pattern);
    addPolyLoop(pHatch, rect(0, 0, 10, 10), OdDbHatch::kExternal);
    EXPECT_EQ(c.expected, impl(pHatch)->evaluateHatch(c.maxLines, nullptr, 0.0)) << c.what;
    EXPECT_EQ(c.segments, impl(pHatch)->m_lineStarts.size()) << c.what;
    const bool filled = c.expected != eOk;
    EXPECT_EQ(filled, impl(pHatch)->m_bPatternSuppressed) << c.what;
    ASSERT_EQ(filled, !impl(pHatch)->m_pFillCache.isNull()) << c.what;
    if (filled)

    {

      EXPECT_NEAR(100.0, fillArea(*impl(pHatch)->m_pFillCache), 1e-9) << c.what;

    }
  }
  // Nothing to evaluate.
  OdDbHatchPtr pEmpty = patternHatch(OdHatchPattern());
  EXPECT_EQ(eOk, impl(pEmpty)->evaluateHatch(10, nullptr, 0.0));
  EXPECT_EQ(0, pEmpty->evaluatedLineCount());
  OdDbHatchPtr pSolid = solidHatch();
  addPolyLoop(pSolid, rect(0, 0, 1, 1), OdDbHatch::kExternal);
  EXPECT_EQ(0, pSolid->evaluatedLineCount());
  OdGePoint2d a, b;
  EXPECT_THROW(pSolid->evaluatedLineAt(0, a, b), OdError);
}

TEST_F(HatchEval, HostilePatternsEndQuicklyWithinTheLimit)
{
  struct Case
  {
    const char* what;
    OdHatchPatternLine line;
  };
  std::vector<Case> cases = {
      {"all gaps", family(30, 0.5, {-0.1, -0.2})},
      {"tiny spacing", family(30, 1e-9)},
      {"tiny dashes", family(30, 0.5, {1e-7, -1e-7})},
      {"huge scale", family(30, 1e12, {1e12, -1e12})},
      {"spacing along the lines", family(0, 0)},
      {"dash values that are not numbers", family(30, 0.5, {std::nan(""), 1.0})},
  };
  std::vector<double> manyGaps(1, 0.5);
  manyGaps.insert(manyGaps.end(), 20000, -0.01);
  cases.push_back({"a dash among many gaps", family(30, 0.01, manyGaps)});
  for (const Case& c : cases)
  {
    OdHatchPattern pattern;
    pattern.append(c.line);
    OdDbHatchPtr pHatch = patternHatch(pattern);
    addEdgeLoop(pHatch, {new OdGeCircArc2d(OdGePoint2d(0, 0), 100.0)}, OdDbHatch::kExternal);
    const auto start = std::chrono::steady_clock::now();
    const OdResult res = impl(pHatch)->evaluateHatch(100000, nullptr, 0.0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(res == eOk || res == eHatchTooDense) << c.what << " " << res;
    EXPECT_LE(impl(pHatch)->m_lineStarts.size(), 100000u) << c.what;
    EXPECT_LT(seconds, 30.0) << c.what;
  }
}

TEST_F(HatchEval, AFailedFillLeavesNoMesh)
{
  OdDbHatchPtr pHatch = solidHatch();
  addPolyLoop(pHatch, {OdGePoint2d(0, 0), OdGePoint2d(std::nan(""), 5), OdGePoint2d(10, 10), OdGePoint2d(0, 10)},
              OdDbHatch::kExternal);
  EXPECT_THROW(impl(pHatch)->evaluateHatch(100, nullptr, 0.0), OdError);
  EXPECT_TRUE(impl(pHatch)->m_pFillCache.isNull());
}

TEST_F(HatchEval, CurveSamplingIsBounded)
{
  const OdGeCircArc2d circle(OdGePoint2d(0, 0), 1e6);
  for (double deviation : {1e-9, 0.0, 1.0})
  {
    OdGePoint2dArray points;
    oddbHatchSampleCurve(circle, deviation, points);
    EXPECT_LE(points.size(), OdInputLimits::kMaxHatchCurvePoints) << deviation;
    EXPECT_GE(points.size(), 8u) << deviation;
    for (unsigned i = 0; i < points.size(); ++i) EXPECT_NEAR(1e6, points[i].asVector().length(), 1e3);
  }
  for (double bad : {std::nan(""), -1.0, 0.0, 1e-300, HUGE_VAL})
    EXPECT_EQ(0.0, oddbHatchUsableDeviation(bad)) << bad;
  EXPECT_EQ(0.5, oddbHatchUsableDeviation(0.5));
}

TEST_F(HatchEval, SolidAndGradientFillsDrawAsShells)
{
  struct Case
  {
    const char* what;
    bool gradient;
    const wchar_t* name;
    int colours;
    bool vertexColours;
  };
  const Case cases[] = {
      {"solid", false, L"", 0, false},
      {"linear gradient", true, L"LINEAR", 2, true},
      {"spherical gradient", true, L"SPHERICAL", 2, true},
      {"unknown gradient", true, L"NOSUCH", 2, false},
      {"one colour", true, L"LINEAR", 1, false},
  };
  for (const Case& c : cases)
  {
    OdDbHatchPtr pHatch = solidHatch();
    addPolyLoop(pHatch, rect(0, 0, 10, 10), OdDbHatch::kExternal);
    OdDbHatchImpl* pImpl = impl(pHatch);
    pImpl->m_bGradient = c.gradient;
    pImpl->m_sGradientName = c.name;
    for (int k = 0; k < c.colours; ++k)
    {
      OdCmColor color;
      color.setRGB(OdUInt8(k * 200), 0, 0);
      pImpl->m_gradientColors.append(color);
      pImpl->m_gradientValues.append(double(k));
    }
    RecordingDraw draw;
    EXPECT_TRUE(pHatch->worldDraw(&draw)) << c.what;
    EXPECT_EQ(1, countCalls(draw, "shell")) << c.what;
    EXPECT_EQ(0, countCalls(draw, "polyline")) << c.what;
    EXPECT_EQ(1, countCalls(draw, "fill 1")) << c.what;
    bool withVertexData = false;
    for (const std::string& call : draw.calls)
      if (call.compare(0, 5, "shell") == 0) withVertexData = call.find(" vertex") != std::string::npos;
    EXPECT_EQ(c.vertexColours, withVertexData) << c.what;
    EXPECT_EQ(0, draw.depth) << c.what;
    ASSERT_FALSE(pImpl->m_pFillCache.isNull()) << c.what;
    EXPECT_NEAR(100.0, fillArea(*pImpl->m_pFillCache), 1e-9) << c.what;
  }
}

TEST_F(HatchEval, DrawingOfPatternsExtentsAndDeviation)
{
  OdHatchPattern pattern;
  pattern.append(family(0, 1));
  OdDbHatchPtr pHatch = patternHatch(pattern);
  addPolyLoop(pHatch, rect(0, 0, 4, 4), OdDbHatch::kExternal);
  impl(pHatch)->m_dElevation = 2.0;
  {
    // The extents query draws the outlines only and evaluates nothing.
    RecordingDraw draw;
    draw.regen = kOdGiForExtents;
    EXPECT_TRUE(pHatch->worldDraw(&draw));
    EXPECT_EQ(1, countCalls(draw, "polygon"));
    EXPECT_EQ(0, draw.depth);
    EXPECT_FALSE(impl(pHatch)->m_bLinesValid);
  }
  {
    RecordingDraw draw;
    EXPECT_TRUE(pHatch->worldDraw(&draw));
    EXPECT_EQ(3, countCalls(draw, "polyline 2"));
    EXPECT_EQ(1, countCalls(draw, "marker 1"));
    EXPECT_EQ(1, countCalls(draw, "marker 3"));
    EXPECT_EQ(1, countCalls(draw, "pushMatrix"));
    EXPECT_EQ(0, draw.depth);
  }
  // A finer deviation evaluates again, a coarser one or one that is not a
  // positive number leaves the cache.
  struct Step
  {
    double dev;
    double cached;
  };
  const Step steps[] = {{0.1, 0.01}, {0.001, 0.001}, {std::nan(""), 0.001}, {-1.0, 0.001}, {HUGE_VAL, 0.001}};
  for (const Step& s : steps)
  {
    DeviationDraw draw;
    draw.dev = s.dev;
    pHatch->worldDraw(&draw);
    EXPECT_EQ(s.cached, impl(pHatch)->m_dFillDeviation) << s.dev;
    EXPECT_TRUE(impl(pHatch)->m_bLinesValid) << s.dev;
  }
}

TEST_F(HatchEval, TransformOfPlaneLoopsAndPattern)
{
  OdHatchPattern pattern;
  pattern.append(family(0, 1, {1, -0.5}));
  OdDbHatchPtr pHatch = patternHatch(pattern);
  addEdgeLoop(pHatch, {new OdGeCircArc2d(OdGePoint2d(5, 5), 3.0)}, OdDbHatch::kExternal);
  addPolyLoop(pHatch, rect(0, 0, 10, 10), OdDbHatch::kExternal, {0.0, 0.5, 0.0, 0.0});
  addPolyLoop(pHatch, rect(20, 0, 30, 10), 0);
  impl(pHatch)->m_seedPoints.append(OdGePoint2d(1, 2));
  ASSERT_EQ(eOk, impl(pHatch)->evaluateHatch(100000, nullptr, 0.0));
  const OdGePoint2d firstEnd = impl(pHatch)->m_lineEnds[0];

  // Moved up: elevation only.
  ASSERT_EQ(eOk, pHatch->applyTransform(OdGeMatrix3d::translation(OdGeVector3d(0, 0, 5))));
  EXPECT_DOUBLE_EQ(5.0, pHatch->elevation());
  EXPECT_TRUE(impl(pHatch)->m_seedPoints[0].isEqualTo(OdGePoint2d(1, 2)));

  // Scaled by 2 about the origin.
  ASSERT_EQ(eOk, pHatch->applyTransform(OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin)));
  EXPECT_DOUBLE_EQ(10.0, pHatch->elevation());
  EXPECT_DOUBLE_EQ(2.0, pHatch->patternScale());
  EXPECT_NEAR(2.0, impl(pHatch)->m_patternLines[0].m_patternOffset.length(), 1e-12);
  EXPECT_NEAR(2.0, impl(pHatch)->m_patternLines[0].m_dashes[0], 1e-12);
  EXPECT_TRUE(impl(pHatch)->m_lineEnds[0].isEqualTo(firstEnd * 2.0));

  // Rotated by 30 degrees.
  ASSERT_EQ(eOk, pHatch->applyTransform(OdGeMatrix3d::rotation(M_PI / 6, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin)));
  EXPECT_NEAR(M_PI / 6, pHatch->patternAngle(), 1e-12);
  EXPECT_NEAR(M_PI / 6, impl(pHatch)->m_patternLines[0].m_dLineAngle, 1e-12);

  // Mirrored in the YZ plane: x becomes -x, arcs stay arcs.
  OdGeMatrix3d mirror;
  mirror.entry[0][0] = -1.0;
  ASSERT_EQ(eOk, pHatch->applyTransform(mirror));
  EXPECT_TRUE(pHatch->normal().isEqualTo(OdGeVector3d::kZAxis));
  EXPECT_NEAR(M_PI - M_PI / 6, pHatch->patternAngle(), 1e-12);
  EXPECT_EQ(OdGe::kCircArc2d, (*impl(pHatch)->m_loops[0].m_pEdges)[0]->type());

  // Non-uniform: refused in place. A transformed copy (a clone) takes the
  // implementation's transform, which converts arcs to elliptical arcs.
  const OdGeMatrix3d stretch = OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d::kOrigin);
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, pHatch->applyTransform(stretch));
  EXPECT_EQ(OdGe::kCircArc2d, (*impl(pHatch)->m_loops[0].m_pEdges)[0]->type());
  ASSERT_EQ(eOk, impl(pHatch)->transformBy(stretch));
  const OdDbHatchImpl* pCopied = impl(pHatch);
  EXPECT_EQ(OdGe::kEllipArc2d, (*pCopied->m_loops[0].m_pEdges)[0]->type());
  ASSERT_FALSE(pCopied->m_loops[1].isPolyline());
  const OdDbHatchImpl::EdgeArray& edges = *pCopied->m_loops[1].m_pEdges;
  ASSERT_EQ(4u, edges.size());
  EXPECT_EQ(OdGe::kEllipArc2d, edges[1]->type());
  EXPECT_EQ(OdGe::kLineSeg2d, edges[3]->type());
  EXPECT_TRUE(pCopied->m_loops[2].isPolyline());
}

TEST_F(HatchEval, ExplodeIntoSolidsAndLines)
{
  OdDbHatchPtr pSolid = solidHatch();
  addPolyLoop(pSolid, rect(0, 0, 10, 10), OdDbHatch::kExternal);
  OdRxObjectPtrArray fragments;
  ASSERT_EQ(eOk, pSolid->explode(fragments));
  ASSERT_FALSE(fragments.isEmpty());
  double area = 0.0;
  for (unsigned i = 0; i < fragments.size(); ++i)
  {
    OdDbSolid* pFragment = dynamic_cast<OdDbSolid*>(fragments[i].get());
    ASSERT_TRUE(pFragment != nullptr);
    const OdGePoint3d a = pFragment->pointAt(0), b = pFragment->pointAt(1), c = pFragment->pointAt(3);
    EXPECT_TRUE(pFragment->pointAt(2).isEqualTo(c)) << "a triangle repeats its last corner";
    area += std::fabs((b - a).crossProduct(c - a).length()) / 2.0;
  }
  EXPECT_NEAR(100.0, area, 1e-9);

  OdHatchPattern pattern;
  pattern.append(family(0, 1));
  OdDbHatchPtr pPattern = patternHatch(pattern);
  addPolyLoop(pPattern, rect(0, 0, 4, 4), OdDbHatch::kExternal);
  pPattern->setNormal(OdGeVector3d::kXAxis);
  fragments.clear();
  ASSERT_EQ(eOk, pPattern->explode(fragments));
  ASSERT_EQ(3u, fragments.size());
  for (unsigned i = 0; i < fragments.size(); ++i)
  {
    OdDbLine* pLine = dynamic_cast<OdDbLine*>(fragments[i].get());
    ASSERT_TRUE(pLine != nullptr);
    EXPECT_NEAR(0.0, pLine->startPoint().x, 1e-12) << "in the plane of the hatch";
  }
  OdDbHatchPtr pEmpty = patternHatch(pattern);
  fragments.clear();
  EXPECT_EQ(eCanNotExplodeEntity, pEmpty->explode(fragments));
}

TEST_F(HatchEval, SubEntitiesAreTheEvaluatedSegments)
{
  OdHatchPattern pattern;
  pattern.append(family(0, 1));
  OdDbHatchPtr pHatch = patternHatch(pattern);
  addPolyLoop(pHatch, rect(0, 0, 4, 4), OdDbHatch::kExternal);
  impl(pHatch)->m_dElevation = 1.0;
  ASSERT_EQ(3, pHatch->evaluatedLineCount());
  struct Case
  {
    int type;
    OdGsMarker marker;
    OdResult expected;
  };
  const Case cases[] = {{2, 3, eOk}, {2, 4, eInvalidIndex}, {2, 0, eInvalidIndex}, {1, 1, eWrongSubentityType}};
  for (const Case& c : cases)
  {
    OdDbFullSubentPathArray paths;
    EXPECT_EQ(c.expected, pHatch->getSubentPathsAtGsMarker(OdDb::SubentType(c.type), c.marker, OdGePoint3d(),
                                                           OdGeMatrix3d(), paths))
        << c.marker;
    OdGsMarkerArray markers;
    const OdDbFullSubentPath path(OdDbObjectIdArray(), OdDbSubentId(OdDb::SubentType(c.type), c.marker));
    EXPECT_EQ(c.expected, pHatch->getGsMarkersAtSubentPath(path, markers)) << c.marker;
    EXPECT_EQ(c.expected == eOk, !pHatch->subentPtr(path).isNull()) << c.marker;
  }
  OdGePoint2d s, e;
  pHatch->evaluatedLineAt(0, s, e);
  const OdDbEntityPtr pEntity =
      pHatch->subentPtr(OdDbFullSubentPath(OdDbObjectIdArray(), OdDbSubentId(OdDb::kEdgeSubentType, 1)));
  const OdDbLine* pLine = dynamic_cast<const OdDbLine*>(pEntity.get());
  ASSERT_TRUE(pLine != nullptr);
  EXPECT_TRUE(pLine->startPoint().isEqualTo(OdGePoint3d(s.x, s.y, 1.0)));
  EXPECT_TRUE(pLine->endPoint().isEqualTo(OdGePoint3d(e.x, e.y, 1.0)));

  OdDbHatchPtr pSolid = solidHatch();
  addPolyLoop(pSolid, rect(0, 0, 4, 4), OdDbHatch::kExternal);
  OdDbFullSubentPathArray paths;
  EXPECT_EQ(eInvalidInput, pSolid->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, 1, OdGePoint3d(), OdGeMatrix3d(), paths));
}

TEST_F(HatchEval, AreaAgainstClosedForms)
{
  struct Case
  {
    const char* what;
    std::function<void(const OdDbHatchPtr&)> build;
    OdDbHatch::OdDbHatchStyle style;
    OdResult expected;
    double area;
  };
  const double circle = M_PI * 4.0;
  // Two circles of radius 2 at distance 2: each lens half is r^2 (theta - sin theta) / 2 with theta 2pi/3.
  const double lens = 2.0 * (4.0 * (2.0 * M_PI / 3.0 - std::sin(2.0 * M_PI / 3.0)) / 2.0);
  const std::vector<Case> cases = {
      {"square of edges", [](const OdDbHatchPtr& h) { addEdgeLoop(h, rectEdges(0, 0, 10, 10), 1); },
       OdDbHatch::kNormal, eOk, 100.0},
      {"square of edges running clockwise",
       [](const OdDbHatchPtr& h) {
         std::vector<OdGeCurve2d*> e = rectEdges(0, 0, 10, 10);
         for (OdGeCurve2d* c : e) c->reverseParam();
         std::swap(e[1], e[3]);
         addEdgeLoop(h, e, 1);
       },
       OdDbHatch::kNormal, eOk, 100.0},
      {"edges out of order",
       [](const OdDbHatchPtr& h) {
         std::vector<OdGeCurve2d*> e = rectEdges(0, 0, 10, 10);
         e[2]->reverseParam();
         addEdgeLoop(h, {e[0], e[2], e[1], e[3]}, 1);
       },
       OdDbHatch::kNormal, eOk, 100.0},
      {"edges apart",
       [](const OdDbHatchPtr& h) {
         std::vector<OdGeCurve2d*> e = rectEdges(0, 0, 10, 10);
         delete e[2];
         e[2] = new OdGeLineSeg2d(OdGePoint2d(10, 11), OdGePoint2d(0, 11));
         addEdgeLoop(h, e, 1);
       },
       OdDbHatch::kNormal, eInvalidInput, 0.0},
      {"circle", [](const OdDbHatchPtr& h) { addEdgeLoop(h, {new OdGeCircArc2d(OdGePoint2d(1, 1), 2.0)}, 1); },
       OdDbHatch::kNormal, eOk, circle},
      {"square with a hole",
       [](const OdDbHatchPtr& h) {
         addPolyLoop(h, rect(0, 0, 10, 10), 1);
         addEdgeLoop(h, rectEdges(3, 3, 7, 7), 0);
       },
       OdDbHatch::kNormal, eOk, 84.0},
      {"outer style ignores an unflagged island",
       [](const OdDbHatchPtr& h) {
         addPolyLoop(h, rect(0, 0, 10, 10), 1);
         addEdgeLoop(h, rectEdges(3, 3, 7, 7), 0);
       },
       OdDbHatch::kOuter, eOk, 100.0},
      {"ignore style subtracts an external outermost island",
       [](const OdDbHatchPtr& h) {
         addPolyLoop(h, rect(0, 0, 10, 10), 1);
         addEdgeLoop(h, rectEdges(3, 3, 7, 7), 0x11);
       },
       OdDbHatch::kIgnore, eOk, 84.0},
      {"two overlapping circles",
       [](const OdDbHatchPtr& h) {
         addEdgeLoop(h, {new OdGeCircArc2d(OdGePoint2d(0, 0), 2.0)}, 1);
         addEdgeLoop(h, {new OdGeCircArc2d(OdGePoint2d(2, 0), 2.0)}, 1);
       },
       OdDbHatch::kNormal, eOk, 2.0 * circle - 2.0 * lens},
      {"figure eight",
       [](const OdDbHatchPtr& h) {
         addPolyLoop(h, {OdGePoint2d(0, 0), OdGePoint2d(10, 10), OdGePoint2d(10, 0), OdGePoint2d(0, 10)}, 1);
       },
       OdDbHatch::kNormal, eInvalidInput, 0.0},
      {"open loop", [](const OdDbHatchPtr& h) { addPolyLoop(h, rect(0, 0, 1, 1), 1 | OdDbHatch::kNotClosed); },
       OdDbHatch::kNormal, eInvalidInput, 0.0},
  };
  for (const Case& c : cases)
  {
    OdDbHatchPtr pHatch = solidHatch();
    c.build(pHatch);
    impl(pHatch)->m_nHatchStyle = c.style;
    double area = -1.0;
    EXPECT_EQ(c.expected, pHatch->getArea(area)) << c.what;
    if (c.expected == eOk)

    {

      EXPECT_NEAR(c.area, std::fabs(area), c.area * 2e-3) << c.what;

    }
  }
}
