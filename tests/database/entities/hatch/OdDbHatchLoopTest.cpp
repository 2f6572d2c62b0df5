// Hatch loop records: deep copies of edges and chains, assignment across kinds, the evaluation cache reset.
#include <gtest/gtest.h>

#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "DbHatchFillCache.h"
#include "OdDbHatchImpl.h"

namespace
{
typedef OdDbHatchImpl::Loop Loop;

Loop edgeLoop()
{
  Loop loop;
  loop.m_nType = 1;
  loop.m_bMPolygonFlag = 2;
  loop.m_pEdges = new OdDbHatchImpl::EdgeArray;
  loop.m_pEdges->push_back(new OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(2, 0)));
  loop.m_pEdges->push_back(new OdGeCircArc2d(OdGePoint2d(2, 1), 1.0, -1.5707963267948966, 1.5707963267948966));
  return loop;
}

Loop polylineLoop()
{
  Loop loop;
  loop.m_nType = OdDbHatch::kPolyline | 1;
  loop.m_pPolyline = new OdGeSegmentChain2d;
  loop.m_pPolyline->vertices().append(OdGePoint2d(0, 0));
  loop.m_pPolyline->vertices().append(OdGePoint2d(1, 0));
  loop.m_pPolyline->vertices().append(OdGePoint2d(1, 1));
  loop.m_pPolyline->setClosed(true);
  return loop;
}
}  // namespace

TEST(HatchLoop, CopiesOwnTheirEdgesAndOutliveTheirSource)
{
  Loop* pSource = new Loop(edgeLoop());
  pSource->m_sourceIds.append(OdDbObjectId());
  const Loop copy(*pSource);
  ASSERT_NE(nullptr, copy.m_pEdges);
  ASSERT_EQ(2u, copy.m_pEdges->length());
  EXPECT_NE(pSource->m_pEdges, copy.m_pEdges);
  EXPECT_NE((*pSource->m_pEdges)[0], (*copy.m_pEdges)[0]);
  EXPECT_EQ(1u, copy.m_sourceIds.length());
  EXPECT_EQ(1, copy.m_nType);
  EXPECT_EQ(2, copy.m_bMPolygonFlag);
  EXPECT_FALSE(copy.isPolyline());

  // Changing an edge of the copy leaves the source's alone.
  static_cast<OdGeLineSeg2d*>((*copy.m_pEdges)[0])->set(OdGePoint2d(5, 5), OdGePoint2d(6, 6));
  EXPECT_EQ(OdGePoint2d(0, 0), static_cast<OdGeLineSeg2d*>((*pSource->m_pEdges)[0])->startPoint());

  delete pSource;
  EXPECT_EQ(OdGePoint2d(5, 5), static_cast<OdGeLineSeg2d*>((*copy.m_pEdges)[0])->startPoint());
  const auto* pArc = static_cast<const OdGeCircArc2d*>((*copy.m_pEdges)[1]);
  EXPECT_EQ(OdGe::kCircArc2d, pArc->type());
  EXPECT_DOUBLE_EQ(1.0, pArc->radius());
}

TEST(HatchLoop, AssignmentReplacesGeometryOfEitherKind)
{
  struct Case
  {
    const char* name;
    Loop (*target)();
    Loop (*source)();
  };
  const Case cases[] = {
      {"polyline over edges", &edgeLoop, &polylineLoop},
      {"edges over polyline", &polylineLoop, &edgeLoop},
      {"polyline over polyline", &polylineLoop, &polylineLoop},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Loop target = c.target();
    const Loop source = c.source();
    target = source;
    EXPECT_EQ(source.m_nType, target.m_nType);
    EXPECT_EQ(source.isPolyline(), target.isPolyline());
    if (source.isPolyline())
    {
      EXPECT_EQ(nullptr, target.m_pEdges);
      ASSERT_NE(nullptr, target.m_pPolyline);
      EXPECT_NE(source.m_pPolyline, target.m_pPolyline);
      EXPECT_EQ(3u, target.m_pPolyline->vertices().length());
      EXPECT_TRUE(target.m_pPolyline->isClosed());
    }
    else
    {
      EXPECT_EQ(nullptr, target.m_pPolyline);
      ASSERT_NE(nullptr, target.m_pEdges);
      EXPECT_EQ(2u, target.m_pEdges->length());
    }
  }
  Loop self = edgeLoop();
  self = *&self;
  ASSERT_NE(nullptr, self.m_pEdges);
  EXPECT_EQ(2u, self.m_pEdges->length());
}

TEST(HatchLoop, LoopsWithoutGeometryCopyTheirFlagsAndIds)
{
  for (const OdInt32 flags : {0, int(OdDbHatch::kPolyline), 0x10})
  {
    Loop source;
    source.m_nType = flags;
    source.m_sourceIds.append(OdDbObjectId());
    source.m_sourceIds.append(OdDbObjectId());
    Loop copy(source);
    EXPECT_EQ(flags, copy.m_nType);
    EXPECT_EQ(2u, copy.m_sourceIds.length());
    EXPECT_EQ(nullptr, copy.m_pPolyline);
    EXPECT_EQ(nullptr, copy.m_pEdges);
  }
}

TEST(HatchLoop, FlagsChangedOverHeldGeometryReleaseItAsItsOwnKind)
{
  // The leak and sanitizer checks catch a release of the wrong kind.
  Loop loop = edgeLoop();
  loop.m_nType |= OdDbHatch::kPolyline;
  Loop chain = polylineLoop();
  chain.m_nType = 0;
}

TEST(HatchLoop, InvalidateCacheEmptiesTheEvaluationOnly)
{
  OdDbHatchImpl hatch;
  hatch.m_lineStarts.append(OdGePoint2d(1, 1));
  hatch.m_lineEnds.append(OdGePoint2d(2, 2));
  hatch.m_pFillCache = OdSharedPtr<OdDbHatchFillCache>(new OdDbHatchFillCache);
  hatch.m_bLinesValid = true;
  hatch.m_bPatternSuppressed = true;
  hatch.m_dFillDeviation = 0.25;
  hatch.invalidateCache();
  EXPECT_TRUE(hatch.m_lineStarts.isEmpty());
  EXPECT_TRUE(hatch.m_lineEnds.isEmpty());
  EXPECT_TRUE(hatch.m_pFillCache.isNull());
  EXPECT_FALSE(hatch.m_bLinesValid);
  // The evaluation sets these and its callers reset them.
  EXPECT_TRUE(hatch.m_bPatternSuppressed);
  EXPECT_EQ(0.25, hatch.m_dFillDeviation);
}
