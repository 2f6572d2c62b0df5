// Annotative blocks: the block record's annotative extension, the "AcadAnnotative" extended data
// and the current annotation scale given to references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../StreamClassesTestSupport.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbAnnotativeBlockPE.h"
#include "OdDbAnnotativeObjectPE.h"
#include "OdDbAnnotativeObjectPEImpl.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntity.h"
#include "OdDbContextDataManager.h"
#include "OdDbHostAppServices.h"
#include "OdDbMLeader.h"
#include "OdDbObjectImpl.h"
#include "OdDwgModule.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "StandInEntitySupport.h"

namespace annotative_block_test
{
using dbservices::DwgModuleFixture;

// A stand-in known by the class name the block record looks for.
TEST_ENTITY(Insert, L"AcDbBlockReference")
TEST_ENTITY(Dot, L"TestAnnotativeDot")

typedef dbservices::DrawingHostServices Services;

// One item of a result-buffer chain as text: "code value".
std::wstring itemText(const OdResBuf* pItem)
{
  const int code = pItem->restype();
  if (code == 1070) return std::to_wstring(code) + L" " + std::to_wstring(pItem->getInt16());
  return std::to_wstring(code) + L" " + text(pItem->getString());
}

std::vector<std::wstring> chainText(const OdResBufPtr& pChain)
{
  std::vector<std::wstring> items;
  for (OdResBufPtr p = pChain; !p.isNull(); p = p->next()) items.push_back(itemText(p.get()));
  return items;
}

OdResBufPtr chain(std::initializer_list<std::pair<int, const wchar_t*>> items)
{
  OdResBufPtr pFirst, pLast;
  for (const auto& item : items)
  {
    OdResBufPtr p = OdResBuf::newResBuf(item.first);
    if (item.first == 1070)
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

class AnnotativeBlockTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Insert::registerClass();
    Dot::registerClass();
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    Dot::unregisterClass();
    Insert::unregisterClass();
    DwgModuleFixture::TearDown();
  }

  OdDbBlockTableRecordPtr addBlock(const wchar_t* name)
  {
    OdDbBlockTablePtr pTable = m_pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(OdString(name));
    pTable->add(pBlock);
    return pBlock;
  }
  // A loose object of the class listed as a reference of the block.
  OdDbObjectId addReference(OdDbBlockTableRecord* pBlock, OdRxClass* pClass)
  {
    OdDbObjectPtr pReference = pClass->create();
    const OdDbObjectId id = m_pDb->addObject(pReference);
    pBlock->addReferenceId(id);
    return id;
  }
  static OdDbAnnotativeObjectPE* extensionOf(const OdDbObject* pObject)
  {
    OdRxObjectPtr pX = pObject->getRxClass()->getProtocolExtension(OdDbAnnotativeObjectPE::classDesc());
    return static_cast<OdDbAnnotativeObjectPE*>(pX.get());
  }
  OdInt32 annotativeCount() const { return OdDbDatabaseImpl::getImpl(m_pDb)->m_annotativeObjectCount; }

  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pDb;
};

TEST_F(AnnotativeBlockTest, SettingTheStateWritesTheDataAndCountsEachCall)
{
  OdDbBlockTableRecordPtr pBlock = addBlock(L"Door");
  OdDbAnnotativeObjectPE* pPE = extensionOf(pBlock);
  ASSERT_NE(nullptr, pPE);
  EXPECT_TRUE(pPE->getRxClass()->isDerivedFrom(OdDbAnnotativeBlockPE::classDesc()));
  EXPECT_FALSE(pPE->isAnnotative(pBlock));

  // Twice on, twice counted; the count falls back only call by call.
  EXPECT_EQ(eOk, pPE->setAnnotative(pBlock, true));
  EXPECT_EQ(eOk, pPE->setAnnotative(pBlock, true));
  EXPECT_EQ(2, annotativeCount());
  EXPECT_TRUE(pPE->isAnnotative(pBlock));
  const std::vector<std::wstring> kOn = {L"1001 AcadAnnotative", L"1000 AnnotativeData", L"1002 {",
                                         L"1070 1", L"1070 1", L"1002 }"};
  EXPECT_EQ(kOn, chainText(pBlock->xData(OdString(L"AcadAnnotative"))));
  EXPECT_FALSE(m_pDb->getRegAppTableId().isNull());

  EXPECT_EQ(eOk, pPE->setAnnotative(pBlock, false));
  EXPECT_EQ(1, annotativeCount());
  EXPECT_FALSE(pPE->isAnnotative(pBlock));
  EXPECT_EQ(eOk, pPE->setAnnotative(pBlock, false));
  EXPECT_EQ(0, annotativeCount());

  // A block outside a database is answered, not thrown at, and left alone.
  OdDbBlockTableRecordPtr pLoose = OdDbBlockTableRecord::createObject();
  EXPECT_EQ(eNoDatabase, pPE->setAnnotative(pLoose, true));
  EXPECT_TRUE(pLoose->xData(OdString(L"AcadAnnotative")).isNull());
  EXPECT_EQ(0, annotativeCount());
}

TEST_F(AnnotativeBlockTest, ReferencesFollowAndAnEntryOfAnotherKindStopsTheSwitch)
{
  OdDbBlockTableRecordPtr pBlock = addBlock(L"Door");
  const OdDbObjectId first = addReference(pBlock, Insert::classDesc());
  const OdDbObjectId removed = addReference(pBlock, Insert::classDesc());
  pBlock->removeReferenceId(removed);  // leaves a null entry
  OdDbAnnotativeObjectPE* pPE = extensionOf(pBlock);

  // References without annotation-scale data are left as they are.
  EXPECT_EQ(eOk, pPE->setAnnotative(pBlock, true));
  EXPECT_EQ(eOk, pPE->setAnnotative(pBlock, false));
  OdDbObjectPtr pFirst = first.openObject();
  EXPECT_TRUE(pFirst->xData(OdString(L"AcadAnnotative")).isNull());
  EXPECT_TRUE(pFirst->extensionDictionary().isNull());
  pFirst.release();
  pBlock->addCurrentScaleToReferences(true);

  // An entry that is no block reference throws; the block's own state and
  // the count have changed already.
  addReference(pBlock, Dot::classDesc());
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { pPE->setAnnotative(pBlock, true); }));
  EXPECT_TRUE(pPE->isAnnotative(pBlock));
  EXPECT_EQ(1, annotativeCount());
  // Giving the current scale passes over it.
  pBlock->addCurrentScaleToReferences(false);
}

TEST_F(AnnotativeBlockTest, TheExtendedDataAreRepairedFromTheFirstItemOutOfPlace)
{
  struct Case
  {
    const char* name;
    OdResBufPtr before;  // null: no extended data
    bool flag;
    std::vector<std::wstring> after;
  };
  const Case kCases[] = {
      {"none", OdResBufPtr(), false,
       {L"1001 AcadAnnotative", L"1000 AnnotativeData", L"1002 {", L"1070 1", L"1070 0", L"1002 }"}},
      {"extra flag kept",
       chain({{1001, L"AcadAnnotative"}, {1000, L"AnnotativeData"}, {1002, L"{"}, {1070, L"1"},
              {1070, L"0"}, {1070, L"1"}, {1002, L"}"}}),
       true,
       {L"1001 AcadAnnotative", L"1000 AnnotativeData", L"1002 {", L"1070 1", L"1070 1", L"1070 1",
        L"1002 }"}},
      {"other version",
       chain({{1001, L"AcadAnnotative"}, {1000, L"AnnotativeData"}, {1002, L"{"}, {1070, L"2"},
              {1070, L"0"}, {1070, L"1"}, {1002, L"}"}}),
       true,
       {L"1001 AcadAnnotative", L"1000 AnnotativeData", L"1002 {", L"1070 1", L"1070 1", L"1002 }"}},
      {"closing brace missing",
       chain({{1001, L"AcadAnnotative"}, {1000, L"AnnotativeData"}, {1002, L"{"}, {1070, L"1"},
              {1070, L"0"}, {1000, L"tail"}}),
       true,
       {L"1001 AcadAnnotative", L"1000 AnnotativeData", L"1002 {", L"1070 1", L"1070 1", L"1002 }"}},
      {"section renamed",
       chain({{1001, L"AcadAnnotative"}, {1000, L"Other"}, {1002, L"{"}, {1070, L"1"}}), true,
       {L"1001 AcadAnnotative", L"1000 AnnotativeData", L"1002 {", L"1070 1", L"1070 1", L"1002 }"}},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    OdDbBlockTableRecordPtr pBlock = addBlock(OdString(c.name).c_str());
    m_pDb->registerAppName(OdString(L"AcadAnnotative"));
    if (!c.before.isNull()) pBlock->setXData(c.before);
    oddbSetAnnotativeXData(pBlock, c.flag);
    EXPECT_EQ(c.after, chainText(pBlock->xData(OdString(L"AcadAnnotative"))));
    EXPECT_EQ(c.flag, oddbIsAnnotativeByXData(pBlock));
  }
}

TEST_F(AnnotativeBlockTest, TheTestFallsBackToTheDecompositionDataAndNeverFails)
{
  struct Case
  {
    const char* name;
    const wchar_t* app;
    OdResBufPtr data;
    bool annotative;
  };
  const Case kCases[] = {
      {"decomposition",
       L"AcadAnnotativeDecomposition",
       chain({{1001, L"AcadAnnotativeDecomposition"}, {1000, L"AnnotativeData"}, {1002, L"{"},
              {1070, L"1"}, {1070, L"1"}, {1002, L"}"}}),
       true},
      {"short", L"AcadAnnotative", chain({{1001, L"AcadAnnotative"}, {1000, L"AnnotativeData"}}), false},
      {"flag of another kind",
       L"AcadAnnotative",
       chain({{1001, L"AcadAnnotative"}, {1000, L"AnnotativeData"}, {1002, L"{"}, {1070, L"1"},
              {1000, L"1"}}),
       false},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    OdDbBlockTableRecordPtr pBlock = addBlock(OdString(c.name).c_str());
    m_pDb->registerAppName(OdString(c.app));
    pBlock->setXData(c.data);
    EXPECT_EQ(c.annotative, oddbIsAnnotativeByXData(pBlock));
  }
}
TEST_F(AnnotativeBlockTest, TheCommonSwitchNeedsADatabaseAndContextData)
{
  OdStaticRxObject<OdDbAnnotativeObjectPEImpl> pe;
  OdDbObjectPtr pInsert = Insert::classDesc()->create();
  OdDbObjectPtr pDot = Dot::classDesc()->create();
  OdDbObjectPtr pLeader = OdDbMLeader::createObject();
  EXPECT_EQ(eNoDatabase, pe.setAnnotative(pLeader, true));
  m_pDb->addObject(pInsert);
  m_pDb->addObject(pDot);
  m_pDb->addObject(pLeader);
  EXPECT_EQ(eNotApplicable, pe.setAnnotative(pInsert, true));
  EXPECT_EQ(eNotImplementedYet, pe.setAnnotative(pDot, true));
  EXPECT_TRUE(pDot->xData(OdString(L"AcadAnnotative")).isNull());

  // An object with context data keeps an annotation-scale list and is counted.
  EXPECT_EQ(eOk, pe.setAnnotative(pLeader, true));
  OdDbContextDataManager* pManager = OdDbObjectImpl::getImpl(pLeader)->contextDataManager();
  ASSERT_NE(nullptr, pManager);
  EXPECT_NE(nullptr, pManager->getSubManager(OdString(L"ACDB_ANNOTATIONSCALES")));
  EXPECT_TRUE(pe.isAnnotative(pLeader));
  EXPECT_EQ(1, annotativeCount());
  EXPECT_EQ(eOk, pe.setAnnotative(pLeader, false));
  EXPECT_FALSE(pe.isAnnotative(pLeader));
  EXPECT_EQ(0u, pManager->getSubManager(OdString(L"ACDB_ANNOTATIONSCALES"))->contextDataCount());
  EXPECT_EQ(0, annotativeCount());
  bool state = true;
  EXPECT_EQ(eNotImplementedYet, pe.queryState(pLeader, state));
  EXPECT_FALSE(state);
}
}  // namespace annotative_block_test
