// Draw order tables: the full order built from recorded exceptions, the sorted walk of a
// block, the block's table lookup, and the DWG and DXF records, sound and damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../dwgdxf/DwgRoundTripSupport.h"
#include "../../dwgdxf/DxfRoundTripSupport.h"
#include "AnnotationScaleTestSupport.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableIterator.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbEntity.h"
#include "OdDbSortedEntitiesIterator.h"
#include "OdDbSortentsTable.h"
#include "OdDbSortentsTableImpl.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "RxDefineMembers.h"

namespace sortents_test
{
using annotation_scale_test::ScaleDrawingTest;

class Mark : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Mark);
  Mark() = default;
};
OdRxObjectPtr Mark::pseudoConstructor()
{
  return OdRxObjectPtr(new Mark, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(Mark, OdDbEntity, L"TestMark", &Mark::pseudoConstructor, 0, 0, 0, L"MARK",
                       L"", 0)

class SortentsTest : public ScaleDrawingTest
{
 protected:
  static void SetUpTestSuite()
  {
    ScaleDrawingTest::SetUpTestSuite();
    s_blockClasses = new ScopedClasses;
    s_blockClasses->add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbBlockTable>()
        .add<OdDbBlockTableIterator>()
        .add<OdDbBlockTableRecord>()
        .add<OdDbEntity>()
        .add<Mark>();
  }
  static void TearDownTestSuite()
  {
    delete s_blockClasses;
    ScaleDrawingTest::TearDownTestSuite();
  }

  void SetUp() override
  {
    ScaleDrawingTest::SetUp();
    OdDbBlockTablePtr pTable = OdDbBlockTable::createObject();
    OdDbDatabaseImpl::getImpl(m_pDb)->m_blockTableId = m_pDb->addObject(pTable);
    m_blockId = addBlock(pTable, L"B");
    m_otherBlockId = addBlock(pTable, L"Other");
    for (int i = 0; i < 3; ++i) m_ids.push_back(append(m_blockId));
    m_outsider = append(m_otherBlockId);
  }
  void TearDown() override
  {
    m_ids.clear();
    ScaleDrawingTest::TearDown();
  }

  OdDbObjectId addBlock(OdDbBlockTable* pTable, const wchar_t* name)
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return pTable->add(pBlock);
  }
  OdDbObjectId append(const OdDbObjectId& blockId)
  {
    OdSmartPtr<Mark> pMark = Mark::createObject();
    return OdDbBlockTableRecordPtr(blockId.openObject(kOpenForWrite))->appendEntity(pMark);
  }
  OdDbSortentsTablePtr table(bool create = true)
  {
    return OdDbBlockTableRecordPtr(m_blockId.openObject(kOpenForWrite))->getSortentsTable(create);
  }
  // The letters of the walk: A, B, C for the block's entities, X for others.
  std::string letters(OdDbObjectIterator* pIter, bool forward = true, bool skipErased = true)
  {
    std::string walk;
    for (; !pIter->done(); pIter->step(forward, skipErased)) walk += letterOf(pIter->objectId());
    return walk;
  }
  char letterOf(const OdDbObjectId& id) const
  {
    for (size_t i = 0; i < m_ids.size(); ++i)
      if (m_ids[i] == id) return char('A' + i);
    return 'X';
  }
  std::string sortedWalk(bool atBeginning = true, bool skipErased = true)
  {
    OdDbBlockTableRecordPtr pBlock = m_blockId.openObject();
    OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(atBeginning, skipErased, true);
    return letters(pIter, atBeginning, skipErased);
  }
  OdDbHandle handleOf(size_t i) const { return m_ids[i].getHandle(); }

  static inline ScopedClasses* s_blockClasses = nullptr;
  OdDbObjectId m_blockId, m_otherBlockId, m_outsider;
  std::vector<OdDbObjectId> m_ids;
};

TEST_F(SortentsTest, FullOrderFromRecordedExceptions)
{
  // Each move records entity `moved` at the handle of entity `onto`; 3 stands
  // for the entity of the other block.
  struct Move
  {
    int moved, onto;
  };
  struct Case
  {
    const char* what;
    std::vector<Move> moves;
    const char* expected;
  } cases[] = {
      {"no entries", {}, "ABC"},
      {"C onto A", {{2, 0}}, "ACB"},
      {"C then B onto A", {{2, 0}, {1, 0}}, "ACB"},
      {"B then C onto A", {{1, 0}, {2, 0}}, "ABC"},
      {"A onto C", {{0, 2}}, "BCA"},
      {"A twice, the last wins", {{0, 2}, {0, 1}}, "BAC"},
      {"an entity of another block", {{3, 0}}, "ABC"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    OdDbSortentsTablePtr pTable = table();
    OdDbSortentsTableImpl* pImpl = OdDbSortentsTableImpl::getImpl(pTable);
    for (const Move& m : c.moves)
      pImpl->setSortHandle(handleOf(size_t(m.onto)),
                           m.moved == 3 ? m_outsider : m_ids[size_t(m.moved)]);
    pImpl->buildDrawOrder();
    std::string order;
    for (const OdDbSortentsTableImpl::HandlePair& pair : pImpl->m_drawOrder)
      order += letterOf(pair.entityId);
    EXPECT_EQ(std::string(c.expected), order);
    // Entries outside the block stay recorded.
    EXPECT_EQ(c.moves.empty(), pImpl->m_sortHandleByEntity.empty());
  }
}

TEST_F(SortentsTest, SortedWalksSkipErasedEntitiesInBothDirections)
{
  table();
  OdDbObjectPtr(m_ids[1].openObject(kOpenForWrite))->erase(true);
  EXPECT_EQ("AC", sortedWalk(true, true));
  EXPECT_EQ("ABC", sortedWalk(true, false));
  EXPECT_EQ("CA", sortedWalk(false, true));
  // Without a table the sorted walk is the list order.
  OdDbBlockTableRecordPtr pOther = m_otherBlockId.openObject();
  EXPECT_EQ("X", letters(pOther->newEntityIterator(true, true, true)));
  EXPECT_TRUE(pOther->getSortentsTable(false).isNull());
}

TEST_F(SortentsTest, WalkOfAnEmptyBlock)
{
  OdDbObjectId emptyId;
  {
    OdDbBlockTablePtr pTable =
        OdDbDatabaseImpl::getImpl(m_pDb)->m_blockTableId.openObject(kOpenForWrite);
    emptyId = addBlock(pTable, L"Empty");
  }
  OdDbBlockTableRecordPtr pEmpty = emptyId.openObject(kOpenForWrite);
  OdDbSortentsTablePtr pTable = pEmpty->getSortentsTable(true);
  EXPECT_TRUE(pEmpty->newEntityIterator(true, true, true)->done());
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pEmpty->newEntityIterator(false, true, true); }));
}

TEST_F(SortentsTest, SeekGoesToTheFirstEntryOfTheSortHandle)
{
  OdDbSortentsTablePtr pTable = table();
  OdDbSortentsTableImpl::getImpl(pTable)->setSortHandle(handleOf(0), m_ids[2]);
  OdDbBlockTableRecordPtr pBlock = m_blockId.openObject();
  OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(true, true, true);
  EXPECT_TRUE(pIter->seek(m_ids[2]));
  EXPECT_EQ(m_ids[0], pIter->objectId());
  EXPECT_TRUE(pIter->seek(m_ids[1]));
  EXPECT_EQ(m_ids[1], pIter->objectId());
  pIter->step();
  EXPECT_TRUE(pIter->done());
  EXPECT_TRUE(pIter->seek(OdDbObjectId()));
  EXPECT_EQ(m_ids[0], pIter->objectId());
  EXPECT_FALSE(pIter->entity().isNull());
}

TEST_F(SortentsTest, BlockFindsOrMakesItsTable)
{
  OdDbBlockTableRecordPtr pBlock = m_blockId.openObject(kOpenForWrite);
  EXPECT_TRUE(pBlock->getSortentsTable(false).isNull());
  EXPECT_TRUE(pBlock->extensionDictionary().isNull());
  OdDbSortentsTablePtr pFirst = pBlock->getSortentsTable(true);
  ASSERT_FALSE(pFirst.isNull());
  const OdDbObjectId tableId = pFirst->objectId();
  EXPECT_EQ(m_blockId, pFirst->blockId());
  pFirst.release();
  EXPECT_EQ(tableId, pBlock->getSortentsTable(true)->objectId());

  // Another kind of object under the key: no table, the list order.
  OdDbDictionaryPtr pExt = pBlock->extensionDictionary().openObject(kOpenForWrite);
  pExt->setAt(L"ACAD_SORTENTS", OdDbDictionary::createObject());
  pExt.release();
  EXPECT_TRUE(pBlock->getSortentsTable(false).isNull());
  pBlock.release();
  EXPECT_EQ("ABC", sortedWalk());
}

TEST_F(SortentsTest, AppendedEntitiesJoinABuiltOrder)
{
  OdDbSortentsTableImpl::getImpl(table())->setSortHandle(handleOf(0), m_ids[2]);
  EXPECT_EQ("ACB", sortedWalk());
  m_ids.push_back(append(m_blockId));
  EXPECT_EQ("ACBD", sortedWalk());
}

TEST_F(SortentsTest, AChangedEntityListIsTidiedOncePerMark)
{
  OdDbSortentsTableImpl* pImpl = OdDbSortentsTableImpl::getImpl(table());
  EXPECT_EQ("ABC", sortedWalk());
  // A change behind the built order shows only once the block marks its
  // list changed (as reading its entity list from a file does).
  pImpl->setSortHandle(handleOf(0), m_ids[2]);
  EXPECT_EQ("ABC", sortedWalk());
  {
    OdDbBlockTableRecordPtr pBlock = m_blockId.openObject(kOpenForWrite);
    OdDbBlockTableRecordImpl::getImpl(pBlock)->setBlockFlag(
        OdDbBlockTableRecordImpl::kTidyDrawOrder, true);
    OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(true, true, true);
    EXPECT_EQ("ACB", letters(pIter));
    EXPECT_FALSE(OdDbBlockTableRecordImpl::getImpl(pBlock)->m_blockFlags &
                 OdDbBlockTableRecordImpl::kTidyDrawOrder);
  }
  EXPECT_EQ("ACB", sortedWalk());
}

TEST_F(SortentsTest, BlockIdComesFromTheOwnerWhenNotStored)
{
  OdDbSortentsTablePtr pTable = table();
  OdDbSortentsTableImpl::getImpl(pTable)->m_blockId = OdDbObjectId();
  EXPECT_EQ(m_blockId, pTable->blockId());
}

// Filing ----------------------------------------------------------------------------

class SortentsFilingTest : public SortentsTest
{
 protected:
  // The table with C recorded at A's handle and the outsider at B's.
  OdDbSortentsTablePtr movedTable()
  {
    OdDbSortentsTablePtr pTable = table();
    OdDbSortentsTableImpl* pImpl = OdDbSortentsTableImpl::getImpl(pTable);
    pImpl->setSortHandle(handleOf(0), m_ids[2]);
    pImpl->setSortHandle(handleOf(1), m_outsider);
    return pTable;
  }
  static std::vector<std::pair<OdUInt64, OdUInt64>> entriesOf(const OdDbSortentsTable* pTable)
  {
    std::vector<std::pair<OdUInt64, OdUInt64>> entries;
    for (const auto& entry : OdDbSortentsTableImpl::getImpl(pTable)->m_sortHandleByEntity)
      entries.emplace_back(OdUInt64(entry.first.getHandle()), OdUInt64(entry.second));
    return entries;
  }
  OdDbSortentsTablePtr fresh()
  {
    OdDbSortentsTablePtr pBack = OdDbSortentsTable::createObject();
    m_pDb->addObject(pBack);
    return pBack;
  }
  OdBinaryData records(const std::vector<std::pair<OdUInt64, OdDbObjectId>>& entries, OdInt32 count)
  {
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.pDb = m_pDb;
    out.openWrite(&data);
    fresh()->OdDbObject::writeDwgFields(&out);
    out.writeInt32(count);
    out.writeSoftPointerId(m_blockId);
    for (const auto& entry : entries)
    {
      out.writeDbHandle(OdDbHandle(entry.first));
      out.writeSoftPointerId(entry.second);
    }
    out.truncateToUsed();
    return data;
  }
  OdResult readRecords(OdDbSortentsTable* pTable, OdBinaryData& data)
  {
    return errorCode(
        [&]
        {
          OdStaticRxObject<dwg_round_trip::KindStream> in;
          in.kind = OdDbFiler::kCopyFiler;
          in.pDb = m_pDb;
          in.openRead(&data);
          pTable->readDwgFields(&in);
        });
  }

  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

TEST_F(SortentsFilingTest, DwgRecordsKeepTheEntriesExceptForClones)
{
  OdDbSortentsTablePtr pTable = movedTable();
  const auto expected = entriesOf(pTable);
  ASSERT_EQ(2u, expected.size());
  for (OdDbFiler::FilerType kind :
       {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler,
        OdDbFiler::kDeepCloneFiler, OdDbFiler::kWblockCloneFiler})
  {
    SCOPED_TRACE(int(kind));
    OdBinaryData data = writeDwg(pTable, kind);
    OdDbSortentsTablePtr pBack = fresh();
    readDwg(pBack, data, kind);
    const bool clone = kind == OdDbFiler::kDeepCloneFiler || kind == OdDbFiler::kWblockCloneFiler;
    EXPECT_EQ(clone ? decltype(expected)() : expected, entriesOf(pBack));
    EXPECT_EQ(m_blockId, OdDbSortentsTableImpl::getImpl(pBack)->m_blockId);
    EXPECT_TRUE(OdDbSortentsTableImpl::getImpl(pBack)->m_bIndexesCurrent);
  }
}

TEST_F(SortentsFilingTest, DamagedDwgRecords)
{
  // An entity named twice keeps the sort handle read last.
  OdBinaryData twice =
      records({{OdUInt64(handleOf(0)), m_ids[2]}, {OdUInt64(handleOf(1)), m_ids[2]}}, 2);
  OdDbSortentsTablePtr pBack = fresh();
  EXPECT_EQ(eOk, readRecords(pBack, twice));
  EXPECT_EQ(
      (std::vector<std::pair<OdUInt64, OdUInt64>>{{OdUInt64(handleOf(2)), OdUInt64(handleOf(1))}}),
      entriesOf(pBack));
  EXPECT_EQ(1u, OdDbSortentsTableImpl::getImpl(pBack)->m_entitiesBySortHandle.size());

  struct Case
  {
    const char* what;
    OdInt32 count;
    size_t written;
  } cases[] = {
      {"negative count", -1, 0},
      {"count beyond the data", 0x7FFFFFFF, 1},
      {"truncated entry list", 3, 2},
  };
  for (const Case& c : cases)
  {
    std::vector<std::pair<OdUInt64, OdDbObjectId>> entries;
    for (size_t i = 0; i < c.written; ++i) entries.emplace_back(OdUInt64(handleOf(0)), m_ids[i]);
    OdBinaryData data = records(entries, c.count);
    EXPECT_NE(eOk, readRecords(fresh(), data)) << c.what;
  }
}

TEST_F(SortentsFilingTest, RecordedIdsOfAnotherBlockStayOutOfTheWalk)
{
  OdDbSortentsTablePtr pTable = movedTable();
  pTable.release();
  EXPECT_EQ("ACB", sortedWalk());
  // Written back all the same.
  OdBinaryData data = writeDwg(table(), OdDbFiler::kFileFiler);
  OdDbSortentsTablePtr pBack = fresh();
  readDwg(pBack, data, OdDbFiler::kFileFiler);
  EXPECT_EQ(2u, entriesOf(pBack).size());
}

TEST_F(SortentsFilingTest, DxfRecords)
{
  OdDbSortentsTablePtr pTable = movedTable();
  const OdDbObjectId tableId = pTable->objectId();
  const auto expected = entriesOf(pTable);
  pTable.release();
  static_cast<OdDbStub*>(tableId)->clearFlags(OdDbStub::kSaved);
  const std::string bytes =
      dxf_round_trip::writeAscii(m_controller, m_pDb, OdDbObjectPtr(tableId.openObject()), 27);
  EXPECT_NE(std::string::npos, bytes.find("AcDbSortentsTable"));
  EXPECT_NE(std::string::npos, bytes.find("331"));

  auto read = [&](const std::string& input, OdDbObject* pObject)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, input, 27);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    return pObject->dxfIn(pFiler);
  };
  OdDbSortentsTablePtr pBack = fresh();
  EXPECT_EQ(eOk, read(bytes, pBack));
  EXPECT_EQ(expected, entriesOf(pBack));
  EXPECT_EQ(m_blockId, OdDbSortentsTableImpl::getImpl(pBack)->m_blockId);

  // A sort handle before any entity is kept for the null entity and written
  // back; a record without the marker reads nothing of the table.
  const std::string strayHandle = annotation_scale_test::dxfCutAt(
      bytes, "AcDbSortentsTable", "100\nAcDbSortentsTable\n  5\n1A\n  0\nEOF\n");
  ASSERT_FALSE(strayHandle.empty());
  OdDbSortentsTablePtr pStray = fresh();
  EXPECT_EQ(eOk, read(strayHandle, pStray));
  ASSERT_EQ(1u, OdDbSortentsTableImpl::getImpl(pStray)->m_sortHandleByEntity.size());
  EXPECT_TRUE(OdDbSortentsTableImpl::getImpl(pStray)->m_sortHandleByEntity.begin()->first.isNull());
  const std::string unmarked =
      annotation_scale_test::dxfCutAt(bytes, "AcDbSortentsTable", "  0\nEOF\n");
  OdDbSortentsTablePtr pUnmarked = fresh();
  EXPECT_EQ(eOk, read(unmarked, pUnmarked));
  EXPECT_TRUE(OdDbSortentsTableImpl::getImpl(pUnmarked)->m_sortHandleByEntity.empty());
}
}  // namespace sortents_test
