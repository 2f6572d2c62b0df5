// Hatch associativity: links made at close, lost with an erased boundary object, carried into clones; loops rebuilt on request.
#include <gtest/gtest.h>

#include <functional>

#include "../../StreamClassesTestSupport.h"
#include "DbHatchAssociativity.h"
#include "Ge/OdGeLineSeg2d.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbHatch.h"
#include "OdDbIdMapping.h"
#include "OdDbLine.h"
#include "OdError.h"
#include "OdStaticRxObject.h"

namespace hatch_associativity_test
{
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

class HatchAssociativity : public dbservices::DwgModuleFixture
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
  OdDbObjectId line(double x0, double y0, double x1, double y1)
  {
    OdDbLinePtr p = OdDbLine::createObject();
    p->setStartPoint(OdGePoint3d(x0, y0, 0));
    p->setEndPoint(OdGePoint3d(x1, y1, 0));
    return add(p);
  }
  // A new hatch with one loop per id list (a placeholder edge each), added to
  // model space and still open for write.
  OdDbHatchPtr hatch(const std::vector<OdDbObjectIdArray>& loops, bool associative = true)
  {
    OdDbHatchPtr p = OdDbHatch::createObject();
    OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(p.get());
    pImpl->m_bAssociative = associative;
    for (const OdDbObjectIdArray& ids : loops)
    {
      OdDbHatchImpl::Loop loop;
      loop.m_sourceIds = ids;
      loop.m_pEdges = new OdDbHatchImpl::EdgeArray;
      loop.m_pEdges->append(new OdGeLineSeg2d(OdGePoint2d(-1, -1), OdGePoint2d(-2, -2)));
      pImpl->m_loops.append(loop);
    }
    add(p);
    return p;
  }
  static OdDbObjectIdArray ids(std::initializer_list<OdDbObjectId> list)
  {
    OdDbObjectIdArray out;
    for (const OdDbObjectId& id : list) out.append(id);
    return out;
  }
  unsigned int reactorCount(const OdDbObjectId& id, const OdDbObjectId& reactor)
  {
    OdDbObjectPtr p = id.openObjectOrThrow(kOpenForRead);
    const OdDbObjectIdArray reactors = p->getPersistentReactors();
    unsigned int n = 0;
    for (unsigned int i = 0; i < reactors.length(); ++i) n += reactors[i] == reactor ? 1 : 0;
    return n;
  }
  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  bool m_registeredHatch = false;
};

TEST_F(HatchAssociativity, CloseOfANewHatchLinksEveryBoundaryObjectOnce)
{
  const OdDbObjectIdArray sides =
      ids({line(0, 0, 4, 0), line(4, 0, 4, 4), line(4, 4, 0, 4), line(0, 4, 0, 0)});
  OdDbHatchPtr pHatch = hatch({sides});
  const OdDbObjectId hatchId = pHatch->objectId();
  oddbHatchAssocOnClose(pHatch.get());
  pHatch.release();
  for (unsigned int i = 0; i < sides.length(); ++i) EXPECT_EQ(1u, reactorCount(sides[i], hatchId));

  // Closed again without a change of its graphics: nothing more.
  OdDbHatchPtr pAgain = hatchId.openObjectOrThrow(kOpenForWrite);
  oddbHatchAssocOnClose(pAgain.get());
  pAgain.release();
  for (unsigned int i = 0; i < sides.length(); ++i) EXPECT_EQ(1u, reactorCount(sides[i], hatchId));
}

TEST_F(HatchAssociativity, NonAssociativeHatchLinksNothing)
{
  const OdDbObjectIdArray sides = ids({line(0, 0, 4, 0)});
  OdDbHatchPtr pHatch = hatch({sides}, false);
  const OdDbObjectId hatchId = pHatch->objectId();
  oddbHatchAssocOnClose(pHatch.get());
  pHatch.release();
  EXPECT_EQ(0u, reactorCount(sides[0], hatchId));
}

TEST_F(HatchAssociativity, ErasedBoundaryObjectEndsAssociativity)
{
  const OdDbObjectId kept = line(0, 0, 4, 0);
  const OdDbObjectId erased = line(4, 0, 0, 0);
  {
    OdDbObjectPtr p = erased.openObjectOrThrow(kOpenForWrite);
    p->erase();
  }
  OdDbHatchPtr pHatch = hatch({ids({kept}), ids({erased, kept})});
  oddbHatchAssocOnClose(pHatch.get());
  EXPECT_FALSE(pHatch->associative());
  OdDbObjectIdArray left;
  pHatch->getAssocObjIds(left);
  EXPECT_TRUE(left.isEmpty());
  // The walk stopped at the erased object; the link made before it stays.
  const OdDbObjectId hatchId = pHatch->objectId();
  pHatch.release();
  EXPECT_EQ(1u, reactorCount(kept, hatchId));
}

TEST_F(HatchAssociativity, ClonesLinkToClonedBoundaryObjectsOnly)
{
  const OdDbObjectId a = line(0, 0, 4, 0);
  const OdDbObjectId b = line(4, 0, 0, 0);
  const OdDbObjectId aCopy = line(0, 0, 4, 0);
  const OdDbObjectId bCopy = line(4, 0, 0, 0);
  OdDbHatchPtr pSource = hatch({ids({a, b})});
  const OdDbObjectId sourceId = pSource->objectId();
  pSource.release();

  struct Case
  {
    const char* name;
    bool bCloned;
    bool associative;
  };
  const Case cases[] = {{"cloned with its boundary", true, true}, {"cloned alone", false, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbHatchPtr pClone = hatch({ids({a, b})});
    OdDbIdMappingPtr pMap = OdDbIdMapping::createObject();
    pMap->setPair(OdDbIdMapPair(sourceId, pClone->objectId(), true));
    pMap->setPair(OdDbIdMapPair(a, aCopy, true));
    if (c.bCloned) pMap->setPair(OdDbIdMapPair(b, bCopy, true));
    oddbHatchAssocAppendToOwner(pClone.get(), OdDbIdMapPair(sourceId, pClone->objectId(), true), *pMap);
    EXPECT_EQ(c.associative, pClone->associative());
    OdDbObjectIdArray kept;
    pClone->getAssocObjIds(kept);
    EXPECT_EQ(c.associative ? 2u : 0u, kept.length());
    const OdDbObjectId cloneId = pClone->objectId();
    pClone.release();
    // A cloned boundary object gets the clone as reactor either way.
    EXPECT_EQ(1u, reactorCount(aCopy, cloneId));
    EXPECT_EQ(c.bCloned ? 1u : 0u, reactorCount(bCopy, cloneId));
  }
}

TEST_F(HatchAssociativity, NotificationNeedsTheHatchOpenForNotify)
{
  OdDbHatchPtr pHatch = hatch({});
  const OdDbObjectId lineId = line(0, 0, 1, 0);
  OdDbObjectPtr pLine = lineId.openObjectOrThrow(kOpenForRead);
  EXPECT_EQ(eInvalidOpenState, errorCode([&] { oddbHatchAssocModified(pHatch.get(), pLine.get()); }));
}

TEST_F(HatchAssociativity, RecomputeRebuildsOnlyTheLoopsThatListAChangedObject)
{
  const OdDbObjectId a = line(0, 0, 4, 0);
  const OdDbObjectId b = line(4, 0, 0, 0);
  const OdDbObjectId c = line(9, 9, 8, 8);
  OdDbHatchPtr pHatch = hatch({ids({a, b}), ids({c})});
  pHatch->setAssociative(false);
  OdDbHatchImpl::getImpl(pHatch.get())->m_loops[0].m_sourceIds = ids({a, b});
  OdDbHatchImpl::getImpl(pHatch.get())->m_loops[1].m_sourceIds = ids({c});
  {
    OdDbLinePtr pLine = a.openObjectOrThrow(kOpenForWrite);
    pLine->setEndPoint(OdGePoint3d(7, 0, 0));
  }
  OdStaticRxObject<OdDbHatchWatcherPE> watcher;
  watcher.recomputeLoops(pHatch.get(), ids({c, a}));

  OdDbHatch::EdgeArray edges;
  pHatch->getLoopAt(0, edges);
  ASSERT_EQ(2u, edges.length());
  OdGePoint2d end;
  ASSERT_TRUE(edges[0]->hasEndPoint(end));
  EXPECT_TRUE(end.isEqualTo(OdGePoint2d(7, 0)));
  OdDbObjectIdArray loopIds;
  pHatch->getAssocObjIdsAt(0, loopIds);
  EXPECT_EQ(2u, loopIds.length());
  pHatch->getLoopAt(1, edges);
  ASSERT_EQ(1u, edges.length());
  ASSERT_TRUE(edges[0]->hasEndPoint(end));
  EXPECT_TRUE(end.isEqualTo(OdGePoint2d(8, 8)));

  // A loop whose object is gone keeps its old geometry.
  {
    OdDbObjectPtr p = c.openObjectOrThrow(kOpenForWrite);
    p->erase();
  }
  watcher.recomputeLoops(pHatch.get(), ids({c}));
  pHatch->getLoopAt(1, edges);
  ASSERT_EQ(1u, edges.length());
  ASSERT_TRUE(edges[0]->hasEndPoint(end));
  EXPECT_TRUE(end.isEqualTo(OdGePoint2d(8, 8)));
}

TEST_F(HatchAssociativity, BlockReferenceRemovalLeavesOtherObjects)
{
  OdDbObjectIdArray list = ids({line(0, 0, 1, 0), line(1, 0, 0, 0)});
  oddbRemoveBlockReferenceIds(list);
  EXPECT_EQ(2u, list.length());
  OdDbObjectIdArray none;
  oddbRemoveBlockReferenceIds(none);
  EXPECT_TRUE(none.isEmpty());
}
}  // namespace hatch_associativity_test
