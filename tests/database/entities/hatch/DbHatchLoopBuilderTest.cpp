// Hatch loops from boundary objects: chaining and closure, the loop type, edges in the hatch plane and reactor links.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "../../tables/StandInEntitySupport.h"
#include "DbHatchLoopBuilder.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeRay3d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDbArc.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbCircle.h"
#include "OdDbDatabase.h"
#include "OdDbHatch.h"
#include "OdDbText.h"
#include "OdDbLine.h"
#include "OdDbPoint.h"
#include "OdError.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"
#include "OdStaticRxObject.h"

namespace hatch_loop_builder_test
{
typedef OdDbHatchImpl::Loop Loop;

// A text known by its class name only: it gives no edge of its own here.
TEST_ENTITY(TextStandIn, L"AcDbText");

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

const OdGePlane kXY(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis);

OdGePoint2d startOf(const OdGeCurve2d* pCurve)
{
  OdGePoint2d p;
  EXPECT_TRUE(pCurve->hasStartPoint(p));
  return p;
}

OdGePoint2d endOf(const OdGeCurve2d* pCurve)
{
  OdGePoint2d p;
  EXPECT_TRUE(pCurve->hasEndPoint(p));
  return p;
}

// An edge loop of line segments given as (x0, y0, x1, y1).
Loop lineLoop(const std::vector<std::vector<double> >& lines)
{
  Loop loop;
  loop.m_pEdges = new OdDbHatchImpl::EdgeArray;
  for (const auto& l : lines)
    loop.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(l[0], l[1]), OdGePoint2d(l[2], l[3])));
  return loop;
}

void expectHeadToTail(const Loop& loop)
{
  ASSERT_NE(nullptr, loop.m_pEdges);
  const OdDbHatchImpl::EdgeArray& edges = *loop.m_pEdges;
  for (unsigned int i = 0; i < edges.length(); ++i)
  {
    const unsigned int next = (i + 1) % edges.length();
    EXPECT_TRUE(endOf(edges[i]).isEqualTo(startOf(edges[next]), OdGeTol(1e-6))) << "edge " << i;
  }
}

TEST(HatchLoopClosure, ScrambledRectangleIsChainedHeadToTail)
{
  // Order 0, 2, 3, 1 of the sides, two of them reversed.
  Loop loop = lineLoop({{0, 0, 10, 0}, {10, 5, 0, 5}, {10, 0, 10, 5}, {0, 0, 0, 5}});
  oddbHatchCheckLoopClosed(loop);
  expectHeadToTail(loop);
  EXPECT_TRUE(startOf((*loop.m_pEdges)[0]).isEqualTo(OdGePoint2d(0, 0)));
}

TEST(HatchLoopClosure, GapsAgainstTheSizeOfTheLoop)
{
  // The tolerance is 1e-6 x max(1, w + h); the triangle spans w + h = 20.
  struct Case
  {
    const char* name;
    double gap;
    OdResult expected;
  };
  const Case cases[] = {
      {"closed", 0.0, eOk},
      {"gap below the tolerance", 1.5e-5, eOk},
      {"gap above the tolerance", 3e-5, eInvalidInput},
      {"wide gap", 1.0, eInvalidInput},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Loop loop = lineLoop({{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, c.gap}});
    EXPECT_EQ(c.expected, errorCode([&] { oddbHatchCheckLoopClosed(loop); }));
  }
}

TEST(HatchLoopClosure, SingleEdgesChainsAndEmptyLoops)
{
  Loop circle;
  circle.m_pEdges = new OdDbHatchImpl::EdgeArray;
  circle.m_pEdges->append(new OdGeCircArc2d(OdGePoint2d(1, 1), 2.0));
  EXPECT_EQ(eOk, errorCode([&] { oddbHatchCheckLoopClosed(circle); }));

  Loop openArc;
  openArc.m_pEdges = new OdDbHatchImpl::EdgeArray;
  openArc.m_pEdges->append(new OdGeCircArc2d(OdGePoint2d(1, 1), 2.0, 0.0, 3.0));
  EXPECT_EQ(eInvalidInput, errorCode([&] { oddbHatchCheckLoopClosed(openArc); }));

  Loop noEdges;
  EXPECT_EQ(eInvalidInput, errorCode([&] { oddbHatchCheckLoopClosed(noEdges); }));
  noEdges.m_pEdges = new OdDbHatchImpl::EdgeArray;
  EXPECT_EQ(eInvalidInput, errorCode([&] { oddbHatchCheckLoopClosed(noEdges); }));

  Loop chain;
  chain.m_nType = OdDbHatch::kPolyline;
  chain.m_pPolyline = new OdGeSegmentChain2d;
  chain.m_pPolyline->vertices().append(OdGePoint2d(0, 0));
  chain.m_pPolyline->vertices().append(OdGePoint2d(100, 0));
  chain.m_pPolyline->vertices().append(OdGePoint2d(100, 100));
  EXPECT_EQ(eInvalidInput, errorCode([&] { oddbHatchCheckLoopClosed(chain); }));
  chain.m_pPolyline->setClosed(true);
  EXPECT_EQ(eOk, errorCode([&] { oddbHatchCheckLoopClosed(chain); }));

  // Edges that lost their way keep the order found so far.
  Loop branching = lineLoop({{0, 0, 1, 0}, {5, 5, 6, 6}, {1, 0, 0, 0}});
  EXPECT_EQ(eInvalidInput, errorCode([&] { oddbHatchCheckLoopClosed(branching); }));
  EXPECT_TRUE(startOf((*branching.m_pEdges)[1]).isEqualTo(OdGePoint2d(1, 0)));
}

TEST(HatchEdge2d, EveryKindDropsItsZ)
{
  const OdGeLineSeg3d line(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  OdSharedPtr<OdGeCurve2d> pLine(oddbHatchEdge2dFrom3d(line));
  ASSERT_TRUE(pLine.get() && pLine->type() == OdGe::kLineSeg2d);
  EXPECT_TRUE(endOf(pLine.get()).isEqualTo(OdGePoint2d(4, 5)));

  // Seen from below, an arc runs clockwise in the plane.
  const OdGeCircArc3d below(OdGePoint3d(0, 0, 2), -OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 1.0);
  OdSharedPtr<OdGeCurve2d> pArc(oddbHatchEdge2dFrom3d(below));
  ASSERT_TRUE(pArc.get() && pArc->type() == OdGe::kCircArc2d);
  EXPECT_TRUE(static_cast<const OdGeCircArc2d*>(pArc.get())->isClockWise());
  OdGePoint3d end3d;
  below.hasEndPoint(end3d);
  EXPECT_TRUE(endOf(pArc.get()).isEqualTo(OdGePoint2d(end3d.x, end3d.y), OdGeTol(1e-9)));

  const OdGeEllipArc3d ellipse(OdGePoint3d(1, 1, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0, 0.5, 2.0);
  OdSharedPtr<OdGeCurve2d> pEllipse(oddbHatchEdge2dFrom3d(ellipse));
  ASSERT_TRUE(pEllipse.get() && pEllipse->type() == OdGe::kEllipArc2d);
  EXPECT_DOUBLE_EQ(3.0, static_cast<const OdGeEllipArc2d*>(pEllipse.get())->majorRadius());

  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 1));
  points.append(OdGePoint3d(1, 1, 1));
  points.append(OdGePoint3d(2, 0, 1));
  OdGeDoubleArray knotValues;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knotValues.append(k);
  const OdGeNurbCurve3d nurb(2, OdGeKnotVector(knotValues), points);
  OdSharedPtr<OdGeCurve2d> pNurb(oddbHatchEdge2dFrom3d(nurb));
  ASSERT_TRUE(pNurb.get() && pNurb->type() == OdGe::kNurbCurve2d);
  EXPECT_TRUE(endOf(pNurb.get()).isEqualTo(OdGePoint2d(2, 0)));

  EXPECT_EQ(nullptr, oddbHatchEdge2dFrom3d(OdGeRay3d(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis)));
}

class HatchLoopBuilder : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    if (!OdDbHatch::classDesc())
    {
      OdDbHatch::registerClass();
      m_registeredHatch = true;
    }
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    if (m_registeredHatch) OdDbHatch::unregisterClass();
    DwgModuleFixture::TearDown();
  }
  OdDbObjectId add(OdDbEntity* pEntity)
  {
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    return pSpace->appendEntity(pEntity);
  }
  OdDbObjectId line(double x0, double y0, double x1, double y1, double z = 0.0)
  {
    OdDbLinePtr p = OdDbLine::createObject();
    p->setStartPoint(OdGePoint3d(x0, y0, z));
    p->setEndPoint(OdGePoint3d(x1, y1, z));
    return add(p);
  }
  // A hatch in model space, closed once (no longer a new object).
  OdDbObjectId hatch()
  {
    OdDbHatchPtr p = OdDbHatch::createObject();
    return add(p);
  }
  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  bool m_registeredHatch = false;
};

TEST_F(HatchLoopBuilder, ScrambledLinesMakeAClosedSolidLoop)
{
  OdDbObjectIdArray ids;
  ids.append(line(0, 0, 10, 0));
  ids.append(line(0, 5, 10, 5));
  ids.append(line(0, 5, 0, 0));
  ids.append(line(10, 0, 10, 5));
  Loop loop;
  oddbHatchLoopFromObjectIds(loop, ids, kXY, OdDbHatch::kExternal | OdDbHatch::kPolyline, false, OdDbObjectId(),
                             true);
  ASSERT_NE(nullptr, loop.m_pEdges);
  EXPECT_EQ(4u, loop.m_pEdges->length());
  expectHeadToTail(loop);
  EXPECT_EQ(OdDbHatch::kExternal, loop.m_nType);
  EXPECT_EQ(nullptr, loop.m_pPolyline);
  EXPECT_TRUE(loop.m_sourceIds.isEmpty());

  // Without the solid fill an open boundary is taken as it is.
  OdDbObjectIdArray open;
  open.append(ids[0]);
  open.append(ids[1]);
  Loop openLoop;
  oddbHatchLoopFromObjectIds(openLoop, open, kXY, 0, false, OdDbObjectId(), false);
  ASSERT_NE(nullptr, openLoop.m_pEdges);
  EXPECT_EQ(2u, openLoop.m_pEdges->length());
  Loop refused;
  EXPECT_EQ(eInvalidInput,
            errorCode([&] { oddbHatchLoopFromObjectIds(refused, open, kXY, 0, false, OdDbObjectId(), true); }));
}

TEST_F(HatchLoopBuilder, EmptyListsAndObjectsThatAreNoEntities)
{
  Loop loop;
  oddbHatchLoopFromObjectIds(loop, OdDbObjectIdArray(), kXY, OdDbHatch::kExternal, true, OdDbObjectId(), true);
  EXPECT_EQ(0, loop.m_nType);
  EXPECT_EQ(nullptr, loop.m_pEdges);
  EXPECT_EQ(nullptr, loop.m_pPolyline);
  EXPECT_TRUE(loop.m_sourceIds.isEmpty());

  OdDbObjectIdArray notEntity;
  notEntity.append(m_pDb->getLayerTableId());
  Loop refused;
  EXPECT_EQ(eNotThatKindOfClass,
            errorCode([&] { oddbHatchLoopFromObjectIds(refused, notEntity, kXY, 0, false, OdDbObjectId(), false); }));

  // A point gives no edge: the loop has no boundary at all.
  OdDbObjectIdArray point;
  point.append(add(OdDbPoint::createObject()));
  Loop empty;
  EXPECT_EQ(eInvalidInput,
            errorCode([&] { oddbHatchLoopFromObjectIds(empty, point, kXY, 0, false, OdDbObjectId(), false); }));
}

TEST_F(HatchLoopBuilder, CircleAndArcInTheHatchPlane)
{
  // The plane at elevation 5: a circle there is one closed edge.
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(2, 3, 5));
  pCircle->setRadius(1.5);
  OdDbObjectIdArray ids;
  ids.append(add(pCircle));
  const OdGePlane raised(OdGePoint3d(0, 0, 5), OdGeVector3d::kZAxis);
  Loop loop;
  oddbHatchLoopFromObjectIds(loop, ids, raised, 0, false, OdDbObjectId(), true);
  ASSERT_NE(nullptr, loop.m_pEdges);
  ASSERT_EQ(1u, loop.m_pEdges->length());
  const OdGeCurve2d* pEdge = (*loop.m_pEdges)[0];
  ASSERT_EQ(OdGe::kCircArc2d, pEdge->type());
  EXPECT_TRUE(static_cast<const OdGeCircArc2d*>(pEdge)->center().isEqualTo(OdGePoint2d(2, 3), OdGeTol(1e-9)));

  // An arc whose normal points down becomes a clockwise arc with the same ends.
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(0, 0, 0));
  pArc->setRadius(2.0);
  pArc->setNormal(-OdGeVector3d::kZAxis);
  pArc->setStartAngle(0.0);
  pArc->setEndAngle(1.0);
  OdGePoint3d start, end;
  pArc->startPoint(start);
  pArc->endPoint(end);
  OdDbHatchImpl::EdgeArray edges;
  oddbHatchEdgesInPlane(edges, pArc.get(), kXY);
  ASSERT_EQ(1u, edges.length());
  ASSERT_EQ(OdGe::kCircArc2d, edges[0]->type());
  EXPECT_TRUE(static_cast<const OdGeCircArc2d*>(edges[0])->isClockWise());
  EXPECT_TRUE(startOf(edges[0]).isEqualTo(OdGePoint2d(start.x, start.y), OdGeTol(1e-9)));
  EXPECT_TRUE(endOf(edges[0]).isEqualTo(OdGePoint2d(end.x, end.y), OdGeTol(1e-9)));
  for (unsigned int i = 0; i < edges.length(); ++i) delete edges[i];
}

TEST_F(HatchLoopBuilder, TextAsFirstObjectMarksATextBoxLoop)
{
  // The text class where it is registered, else a stand-in of that name.
  const bool realText = odrxGetClassDictionary()->has(OdString(L"AcDbText"));
  if (!realText) TextStandIn::registerClass();
  {
    OdDbEntityPtr pText;
    if (realText)
    {
      OdDbTextPtr pReal = OdDbText::createObject();
      pReal->setTextString(OdString(L"AB"));
      pReal->setHeight(1.0);
      pText = pReal;
    }
    else
    {
      pText = TextStandIn::createObject();
    }
    const OdDbObjectId text = add(pText);
    const OdDbObjectId side = line(0, 0, 4, 0);
    OdDbObjectIdArray textFirst, textSecond;
    textFirst.append(text);
    textFirst.append(side);
    textSecond.append(side);
    textSecond.append(text);
    Loop first, second;
    oddbHatchLoopFromObjectIds(first, textFirst, kXY, OdDbHatch::kExternal, false, OdDbObjectId(), false);
    oddbHatchLoopFromObjectIds(second, textSecond, kXY, OdDbHatch::kExternal, false, OdDbObjectId(), false);
    EXPECT_EQ(OdDbHatch::kExternal | OdDbHatch::kTextbox, first.m_nType);
    EXPECT_EQ(OdDbHatch::kExternal, second.m_nType);
  }
  m_pDb.release();
  if (!realText) TextStandIn::unregisterClass();
}

TEST_F(HatchLoopBuilder, AssociativeLoopLinksItsObjectsOnce)
{
  const OdDbObjectId hatchId = hatch();
  OdDbObjectIdArray ids;
  ids.append(line(0, 0, 4, 0));
  ids.append(line(4, 0, 0, 0));
  for (int round = 0; round < 2; ++round)
  {
    Loop loop;
    oddbHatchLoopFromObjectIds(loop, ids, kXY, 0, true, hatchId, false);
    ASSERT_EQ(2u, loop.m_sourceIds.length());
    EXPECT_EQ(ids[0], loop.m_sourceIds[0]);
    EXPECT_EQ(ids[1], loop.m_sourceIds[1]);
  }
  for (unsigned int i = 0; i < ids.length(); ++i)
  {
    OdDbObjectPtr pLine = ids[i].openObjectOrThrow(kOpenForRead);
    const OdDbObjectIdArray reactors = pLine->getPersistentReactors();
    ASSERT_EQ(1u, reactors.length());
    EXPECT_EQ(hatchId, reactors[0]);
  }

  // A hatch that is not associative lists no ids and links nothing.
  const OdDbObjectId otherId = hatch();
  Loop plain;
  oddbHatchLoopFromObjectIds(plain, ids, kXY, 0, false, otherId, false);
  EXPECT_TRUE(plain.m_sourceIds.isEmpty());
  OdDbObjectPtr pLine = ids[0].openObjectOrThrow(kOpenForRead);
  EXPECT_FALSE(pLine->hasPersistentReactor(otherId));
}

TEST_F(HatchLoopBuilder, HatchNotYetClosedLinksNothingYet)
{
  // Until its first close the hatch counts as new: its close links it, not
  // the loop builder.
  const OdDbObjectId lineId = line(0, 0, 4, 0);
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  const OdDbObjectId hatchId = add(pHatch);
  OdDbObjectIdArray ids;
  ids.append(lineId);
  Loop loop;
  oddbHatchLoopFromObjectIds(loop, ids, kXY, 0, true, hatchId, false);
  EXPECT_EQ(1u, loop.m_sourceIds.length());
  OdDbObjectPtr pLine = lineId.openObjectOrThrow(kOpenForRead);
  EXPECT_FALSE(pLine->hasPersistentReactor(hatchId));
}
}  // namespace hatch_loop_builder_test
