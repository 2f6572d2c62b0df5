// Block data kept for older files, the conversions of block records around
// loading and saving, and the record audit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbClassesTestSupport.h"
#include "XDataTestSupport.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableImpl.h"
#include "OdDbBlockTableIterator.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbObjectReactor.h"
#include "OdDbXrecord.h"
#include "OdError_InvalidResBuf.h"
#include "OdResBuf.h"
#include "OdRxIterator.h"

namespace block_conversion_test
{
class Findings : public OdDbAuditInfo
{
 public:
  std::vector<std::wstring> values;
  using OdDbAuditInfo::printError;
  void printError(const OdString&, const OdString& value, const OdString&,
                  const OdString& defaultValue) override
  {
    values.push_back(text(value) + L" / " + text(defaultValue));
  }
};

OdResBufPtr rbChain(std::initializer_list<std::pair<int, const wchar_t*>> items)
{
  OdResBufPtr pFirst, pLast;
  for (const auto& item : items)
  {
    OdResBufPtr p = OdResBuf::newResBuf(item.first);
    if (item.first >= 1060 && item.first <= 1071)
      p->setInt16(OdInt16(std::wcstol(item.second, nullptr, 10)));
    else
      p->setString(OdString(item.second));
    if (pFirst.isNull())
      pFirst = p;
    else
      pLast->setNext(p);
    pLast = p;
  }
  return pFirst;
}

class BlockConversionTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbBlockTable>()
        .add<OdDbBlockTableIterator>()
        .add<OdDbBlockTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pTable = OdDbBlockTable::createObject();
    m_tableId = m_pDb->addObject(m_pTable);
    OdDbDatabaseImpl::getImpl(m_pDb)->m_blockTableId = m_tableId;
    for (const wchar_t* app : {L"ACAD", L"AcDbDynamicBlockTrueName"})
      m_tables.add(m_pDb, OdString(app), false);
  }
  void TearDown() override
  {
    m_pTable.release();
    m_pDb.release();
  }
  OdDbBlockTableRecordPtr add(const OdString& name)
  {
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    m_pTable->add(pBlock);
    return pBlock;
  }
  static OdDbBlockTableRecordImpl* impl(const OdDbBlockTableRecord* p)
  {
    return OdDbBlockTableRecordImpl::getImpl(p);
  }
  static OdDbDictionaryPtr subDictionary(const OdDbBlockTableRecord* pBlock)
  {
    if (pBlock->extensionDictionary().isNull()) return OdDbDictionaryPtr();
    OdDbDictionaryPtr pExt = pBlock->extensionDictionary().openObject();
    return OdDbDictionaryPtr(pExt->getAt(OdString(L"AcDbBlockTableRecordData")).openObject());
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbBlockTablePtr m_pTable;
  OdDbObjectId m_tableId;
  xdata_test::FakeSymbolTables m_tables;
};
ScopedClasses* BlockConversionTest::s_classes = nullptr;

TEST_F(BlockConversionTest, BlockDataRoundTrip)
{
  OdDbBlockTableRecordPtr pBlock = add(L"Door");
  impl(pBlock)->saveBlockData(pBlock);
  EXPECT_TRUE(pBlock->extensionDictionary().isNull());  // defaults write nothing
  pBlock->setExplodable(false);
  impl(pBlock)->saveBlockData(pBlock);
  OdDbDictionaryPtr pData = subDictionary(pBlock);
  ASSERT_FALSE(pData.isNull());
  OdDbXrecordPtr pEdit = pData->getAt(OdString(L"Edit")).openObject();
  ASSERT_FALSE(pEdit.isNull());
  pEdit.release();
  pData.release();
  pBlock->setExplodable(true);
  impl(pBlock)->loadBlockData(pBlock);
  EXPECT_FALSE(pBlock->explodable());
  EXPECT_TRUE(subDictionary(pBlock)->getAt(OdString(L"Edit")).isNull());
}

TEST_F(BlockConversionTest, ShortOrDamagedBlockDataChains)
{
  struct Case
  {
    const char* what;
    OdResBufPtr data;
    bool throws;
    OdUInt8 scaling;
    bool explodable;
  };
  const Case cases[] = {
      {"empty", OdResBufPtr(), false, 0, true},
      {"version only", rbChain({{1070, L"0"}}), false, 0, true},
      {"no explodable", rbChain({{1070, L"0"}, {1070, L"1"}}), false, 1, true},
      {"whole", rbChain({{1070, L"0"}, {1070, L"1"}, {1070, L"0"}}), false, 1, false},
      {"text item", rbChain({{1070, L"0"}, {1000, L"x"}}), true, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    m_pDb->addObject(pBlock);
    pBlock->setBlockScaling(1);
    impl(pBlock)->saveBlockData(pBlock);
    pBlock->setBlockScaling(0);
    {
      OdDbXrecordPtr pEdit = subDictionary(pBlock)->getAt(OdString(L"Edit")).openObject(kOpenForWrite);
      pEdit->setResBufChain(c.data);
    }
    if (c.throws)
    {
      EXPECT_THROW(impl(pBlock)->loadBlockData(pBlock), OdError_InvalidResBuf);
      continue;
    }
    impl(pBlock)->loadBlockData(pBlock);
    EXPECT_EQ(c.scaling, pBlock->blockScaling());
    EXPECT_EQ(c.explodable, pBlock->explodable());
  }
}

TEST_F(BlockConversionTest, InsertUnitsInAcadData)
{
  OdDbBlockTableRecordPtr pBlock = add(L"Door");
  EXPECT_EQ(0, impl(pBlock)->loadInsertUnitsXData(pBlock));
  pBlock->setBlockInsertUnits(4);
  impl(pBlock)->saveInsertUnitsXData(pBlock);
  EXPECT_EQ(4, impl(pBlock)->loadInsertUnitsXData(pBlock));
  pBlock->setBlockInsertUnits(6);
  impl(pBlock)->saveInsertUnitsXData(pBlock);
  EXPECT_EQ(6, impl(pBlock)->loadInsertUnitsXData(pBlock));
  // A section cut short answers 0 and is left alone when written.
  pBlock->setXData(rbChain({{1001, L"ACAD"}, {1000, L"DesignCenter Data"}, {1002, L"{"}}));
  EXPECT_EQ(0, impl(pBlock)->loadInsertUnitsXData(pBlock));
  impl(pBlock)->saveInsertUnitsXData(pBlock);
  EXPECT_EQ(0, impl(pBlock)->loadInsertUnitsXData(pBlock));
  pBlock->setXData(rbChain({{1001, L"ACAD"}, {1000, L"DesignCenter Data"}, {1002, L"{"}, {1070, L"3"}, {1002, L"}"}}));
  EXPECT_EQ(0, impl(pBlock)->loadInsertUnitsXData(pBlock));
}

TEST_F(BlockConversionTest, OldFormsAfterLoad)
{
  OdDbBlockTableRecordPtr pMs = add(L"*Model_Space");
  impl(pMs)->setNameRaw(L"$model_space");
  OdDbBlockTableRecordPtr pOdd = add(L"Odd");
  impl(pOdd)->setNameRaw(L"*ABC");
  OdDbBlockTableRecordPtr pU = add(L"*U");
  impl(pMs)->upgradeAfterLoad(pMs, 1, 16);
  impl(pOdd)->upgradeAfterLoad(pOdd, 1, 16);
  impl(pU)->upgradeAfterLoad(pU, 1, 16);
  EXPECT_EQ(L"*Model_Space", text(pMs->name()));
  EXPECT_TRUE(pOdd->isAnonymous());
  EXPECT_EQ(L"*U0", text(pOdd->name()));
  EXPECT_EQ(L"*U1", text(pU->name()));
  // Block data of an R18 file come back and leave no empty dictionary.
  OdDbBlockTableRecordPtr pDoor = add(L"Door");
  pDoor->setBlockScaling(1);
  pDoor->setBlockInsertUnits(5);
  impl(pDoor)->downgradeForSave(pDoor, 0, 25);
  pDoor->setBlockScaling(0);
  pDoor->setBlockInsertUnits(0);
  impl(pDoor)->upgradeAfterLoad(pDoor, 0, 25);
  EXPECT_EQ(1, pDoor->blockScaling());
  EXPECT_EQ(5, pDoor->blockInsertUnits());
}

TEST_F(BlockConversionTest, DynamicBlockTrueNames)
{
  OdDbBlockTableRecordPtr pDoor = add(L"Door");
  pDoor->setXData(rbChain({{1001, L"AcDbDynamicBlockTrueName"}, {1000, L"Other"}}));
  impl(pDoor)->downgradeForSave(pDoor, 0, 27);
  EXPECT_TRUE(pDoor->isAnonymous());
  EXPECT_EQ(L"Door", text(pDoor->xData(OdString(L"AcDbDynamicBlockTrueName"))->next()->getString()));
  impl(pDoor)->restoreDynamicBlockTrueName(pDoor, m_pTable);
  EXPECT_EQ(L"Door", text(pDoor->name()));
  EXPECT_FALSE(pDoor->isAnonymous());
  // A true name that is taken, invalid, or on a space block is not restored.
  OdDbBlockTableRecordPtr pTaken = add(L"*U");
  pTaken->setXData(rbChain({{1001, L"AcDbDynamicBlockTrueName"}, {1000, L"door"}}));
  impl(pTaken)->restoreDynamicBlockTrueName(pTaken, m_pTable);
  EXPECT_TRUE(pTaken->isAnonymous());
  pTaken->setXData(rbChain({{1001, L"AcDbDynamicBlockTrueName"}, {1000, L"a<b"}}));
  impl(pTaken)->restoreDynamicBlockTrueName(pTaken, m_pTable);
  EXPECT_TRUE(pTaken->isAnonymous());
  OdDbBlockTableRecordPtr pMs = add(L"*Model_Space");
  pMs->setXData(rbChain({{1001, L"AcDbDynamicBlockTrueName"}, {1000, L"Free"}}));
  impl(pMs)->restoreDynamicBlockTrueName(pMs, m_pTable);
  EXPECT_EQ(L"*Model_Space", text(pMs->name()));
}

TEST_F(BlockConversionTest, R12DxfSaveNeverErasesTheSpaces)
{
  OdDbBlockTableRecordPtr pPs = add(L"*Paper_Space");
  OdDbBlockTableRecordPtr pExtra = add(L"*Paper_Space");
  impl(pPs)->downgradeForSave(pPs, 1, 16);
  impl(pExtra)->downgradeForSave(pExtra, 1, 16);
  EXPECT_FALSE(pPs->isErased());
  // Erased without undo, the extra record leaves the database.
  EXPECT_TRUE(pExtra->isErased() || pExtra->objectId().isNull());
}

TEST_F(BlockConversionTest, AuditOfTheAnonymousFlag)
{
  OdDbBlockTableRecordPtr pPs = add(L"*Paper_Space");
  OdDbBlockTableRecordPtr pExtra = add(L"*Paper_Space");
  OdDbBlockTableRecordPtr pU = add(L"*U");
  impl(pExtra)->m_flags |= OdDbBlockTableRecordImpl::kAnonymous;
  impl(pU)->m_flags = 0;
  pPs.release();
  pExtra.release();
  pU.release();
  Findings report;
  OdDbBlockTableRecordPtr pExtraRead = OdDbBlockTableRecordPtr(
      OdDbBlockTableImpl::getImpl(m_pTable)->items()[0].getVal().openObject());
  impl(pExtraRead)->audit(&report);
  EXPECT_EQ(1, report.numErrors());
  EXPECT_TRUE(pExtraRead->isAnonymous());
  Findings fix;
  fix.setFixErrors(true);
  OdDbBlockTableRecordPtr pURead = OdDbBlockTableRecordPtr(
      OdDbBlockTableImpl::getImpl(m_pTable)->items()[1].getVal().openObject());
  impl(pURead)->audit(&fix);
  ASSERT_EQ(1u, fix.values.size());
  EXPECT_EQ(L"\"<Invalid Anonymous Flag>\" record name \"*U1\" / Set to True", fix.values[0]);
  EXPECT_TRUE(impl(pURead)->isAnonymous());
}
}  // namespace block_conversion_test
