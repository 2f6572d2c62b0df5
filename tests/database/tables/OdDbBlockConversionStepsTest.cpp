// Block records around loading, saving and audit in a whole drawing: block begin and end
// entities, the entities converted with their block, and the host's round-trip setting.
#include <gtest/gtest.h>

#include <string>

#include "../StreamClassesTestSupport.h"
#include "AuditFindingsTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbHostAppServices.h"
#include "OdDbStub.h"
#include "OdResBuf.h"
#include "OdDwgModule.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "StandInEntitySupport.h"

namespace block_conversion_steps_test
{
using audit_findings_test::Findings;
using dbservices::DwgModuleFixture;

// Stand-ins known by the class names of the entity subsystem.
TEST_ENTITY(BeginMark, L"AcDbBlockBegin")
TEST_ENTITY(EndMark, L"AcDbBlockEnd")
TEST_ENTITY(Dot, L"TestConversionDot")

typedef dbservices::DrawingHostServices Services;

class BlockConversionStepsTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Dot::registerClass();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    withMarkers(false);
    Dot::unregisterClass();
    DwgModuleFixture::TearDown();
  }
  void withMarkers(bool on)
  {
    if (on == m_bMarkers) return;
    m_bMarkers = on;
    if (on)
    {
      BeginMark::registerClass();
      EndMark::registerClass();
    }
    else
    {
      EndMark::unregisterClass();
      BeginMark::unregisterClass();
    }
  }
  OdDbObjectId addBlock(const wchar_t* name)
  {
    OdDbBlockTablePtr pTable = m_pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(OdString(name));
    return pTable->add(pBlock);
  }
  static OdDbBlockTableRecordImpl* impl(const OdDbObjectId& blockId)
  {
    OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForRead);
    return OdDbBlockTableRecordImpl::getImpl(pBlock);
  }
  static void upgrade(const OdDbObjectId& blockId, int version)
  {
    OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
    OdDbBlockTableRecordImpl::getImpl(pBlock)->upgradeAfterLoad(pBlock, 0, version);
  }
  static void downgrade(const OdDbObjectId& blockId, int version)
  {
    OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
    OdDbBlockTableRecordImpl::getImpl(pBlock)->downgradeForSave(pBlock, 0, version);
  }

  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pDb;
  bool m_bMarkers = false;
};

TEST_F(BlockConversionStepsTest, BeginAndEndEntitiesComeOnlyWithTheirClasses)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  upgrade(blockId, 33);
  downgrade(blockId, 25);
  EXPECT_TRUE(impl(blockId)->m_blockBeginId.isNull());
  EXPECT_TRUE(impl(blockId)->m_blockEndId.isNull());
  Findings quiet(true);
  impl(blockId)->audit(&quiet);
  EXPECT_TRUE(quiet.values.empty());

  withMarkers(true);
  for (const bool load : {true, false})
  {
    SCOPED_TRACE(load);
    const OdDbObjectId otherId = addBlock(load ? L"Loaded" : L"Saved");
    if (load)
      upgrade(otherId, 33);
    else
      downgrade(otherId, 25);
    const OdDbObjectId beginId = impl(otherId)->m_blockBeginId;
    const OdDbObjectId endId = impl(otherId)->m_blockEndId;
    ASSERT_FALSE(beginId.isNull());
    ASSERT_FALSE(endId.isNull());
    EXPECT_EQ(BeginMark::classDesc(), beginId.openObject()->getRxClass());
    EXPECT_EQ(EndMark::classDesc(), endId.openObject()->getRxClass());
    EXPECT_EQ(otherId, beginId.openObject()->ownerId());
    // A second pass keeps them.
    upgrade(otherId, 33);
    EXPECT_EQ(beginId, impl(otherId)->m_blockBeginId);
    EXPECT_EQ(endId, impl(otherId)->m_blockEndId);
  }
}

TEST_F(BlockConversionStepsTest, AuditOfTheBeginAndEndEntities)
{
  withMarkers(true);
  struct Case
  {
    const char* name;
    void (*damage)(OdDbDatabase* pDb, const OdDbObjectId& blockId, OdDbBlockTableRecordImpl* pImpl);
    std::wstring finding;  // of the block begin entity
    int errors;
  };
  const Case kCases[] = {
      {"missing", [](OdDbDatabase*, const OdDbObjectId&, OdDbBlockTableRecordImpl* pImpl)
       { pImpl->m_blockBeginId = OdDbObjectId::kNull; },
       L"BlockBegin Id / Invalid / Created", 1},
      {"erased", [](OdDbDatabase*, const OdDbObjectId&, OdDbBlockTableRecordImpl* pImpl)
       {
         // Marked erased without being dropped, as an erase recorded for undo leaves it.
         static_cast<OdDbStub*>(pImpl->m_blockBeginId)->setFlags(OdDbStub::kErased);
       },
       L"BlockBegin Id is erased / Invalid / UnErased", 1},
      {"of another class", [](OdDbDatabase* pDb, const OdDbObjectId& blockId, OdDbBlockTableRecordImpl* pImpl)
       { pImpl->m_blockBeginId = pDb->addObject(Dot::createObject(), blockId); },
       L"BlockBegin Id / Invalid / Created", 1},
      {"owned elsewhere", [](OdDbDatabase* pDb, const OdDbObjectId&, OdDbBlockTableRecordImpl* pImpl)
       { pImpl->m_blockBeginId = pDb->addObject(BeginMark::createObject(), pDb->getBlockTableId()); },
       L"BlockBegin owner Id is invalid", 1},
      {"the record itself", [](OdDbDatabase*, const OdDbObjectId& blockId, OdDbBlockTableRecordImpl* pImpl)
       { pImpl->m_blockBeginId = blockId; },
       L"BlockBegin Id / Invalid / Created", 2},
  };
  int n = 0;
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    const OdDbObjectId blockId = addBlock(OdString().format(L"B%d", n++).c_str());
    upgrade(blockId, 33);
    c.damage(m_pDb, blockId, impl(blockId));
    const OdDbObjectId damaged = impl(blockId)->m_blockBeginId;
    for (const bool bFix : {false, true})
    {
      SCOPED_TRACE(bFix);
      Findings findings(bFix);
      const OdUInt64 seed = OdUInt64(m_pDb->handseed());
      OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForRead);
      OdDbBlockTableRecordImpl::getImpl(pBlock)->audit(&findings);
      pBlock.release();
      // A repair makes one entity at most (none for an erased one).
      EXPECT_GE(seed + (bFix ? 1 : 0), OdUInt64(m_pDb->handseed()));
      ASSERT_EQ(size_t(c.errors), findings.values.size());
      EXPECT_EQ(0u, findings.values[0].find(c.finding)) << findings.values[0];
      EXPECT_EQ(c.errors, findings.numErrors());
      EXPECT_EQ(bFix ? c.errors : 0, findings.numFixes());
      if (!bFix)
      {
        EXPECT_EQ(damaged, impl(blockId)->m_blockBeginId);  // reported only
      }
    }
    // Repaired: a second audit finds nothing.
    const OdDbObjectId repaired = impl(blockId)->m_blockBeginId;
    ASSERT_FALSE(repaired.isNull());
    EXPECT_FALSE(repaired.isErased());
    EXPECT_EQ(blockId, repaired.openObject()->ownerId());
    Findings again(true);
    impl(blockId)->audit(&again);
    EXPECT_TRUE(again.values.empty());
  }
}

TEST_F(BlockConversionStepsTest, EntitiesAreConvertedWithTheirBlock)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  OdDbObjectId dotId;
  {
    OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
    OdDbEntityPtr pDot = Dot::createObject();
    dotId = pBlock->appendEntity(pDot);
  }
  OdDbStub* pStub = static_cast<OdDbStub*>(dotId);
  pStub->clearFlags(OdDbStub::kConverted);  // as a file load leaves it
  upgrade(blockId, 25);
  EXPECT_TRUE(pStub->hasFlags(OdDbStub::kConverted));
}

TEST_F(BlockConversionStepsTest, ListsThatNameBlocksConvertNoBlockInCircles)
{
  // Damaged lists: each block names itself and the other one.
  const OdDbObjectId firstId = addBlock(L"First");
  const OdDbObjectId secondId = addBlock(L"Second");
  for (const OdDbObjectId& id : {firstId, secondId})
  {
    impl(id)->m_entities.append(firstId);
    impl(id)->m_entities.append(secondId);
  }
  for (const int version : {25, 33})
  {
    SCOPED_TRACE(version);
    downgrade(firstId, version);
    upgrade(firstId, version);
    downgrade(secondId, version);
  }
  EXPECT_EQ(2u, impl(firstId)->m_entities.size());
}

TEST_F(BlockConversionStepsTest, WithoutRoundTripSavingNoBlockDataAreWritten)
{
  for (const bool roundTrip : {true, false})
  {
    SCOPED_TRACE(roundTrip);
    m_host.setSAVEROUNDTRIP(roundTrip);
    const OdDbObjectId blockId = addBlock(roundTrip ? L"Kept" : L"Dropped");
    {
      OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
      pBlock->setExplodable(false);
      pBlock->setBlockInsertUnits(4);
    }
    downgrade(blockId, 25);
    OdDbBlockTableRecordPtr pBlock = blockId.openObject();
    EXPECT_EQ(roundTrip, !pBlock->extensionDictionary().isNull());
    EXPECT_EQ(roundTrip, !pBlock->xData(OdString(L"ACAD")).isNull());
  }
}
}  // namespace block_conversion_steps_test
