// The VX table: naming and order of added records, the audit of the records
// against their viewports and the conversion before a save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../AuditFindingsTestSupport.h"
#include "../DbClassesTestSupport.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbStub.h"
#include "OdDbVXTable.h"
#include "OdDbVXTableImpl.h"
#include "OdDbVXTableRecord.h"
#include "OdError_DuplicateRecordName.h"
#include "OdResBuf.h"

namespace vx_table_test
{
using audit_findings_test::Findings;

class VXTableTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbVXTable>()
        .add<OdDbVXTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbVXTablePtr pTable = OdDbVXTable::createObject();
    m_tableId = OdDbDatabaseImpl::getImpl(m_pDb)->m_vxTableId = m_pDb->addObject(pTable);
  }
  void TearDown() override { m_pDb.release(); }

  OdDbVXTablePtr table(int mode = kOpenForWrite) { return OdDbVXTablePtr(m_tableId.openObject(mode, true)); }
  OdDbObjectId addRecord(const OdDbObjectId& viewportId = OdDbObjectId())
  {
    OdDbVXTableRecordPtr pRecord = OdDbVXTableRecord::createObject();
    pRecord->setViewportId(viewportId);
    return table()->add(pRecord);
  }
  static OdDbVXTableRecordPtr record(const OdDbObjectId& id, int mode = kOpenForRead)
  {
    return OdDbVXTableRecordPtr(id.openObject(mode, true));
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_tableId;
};
ScopedClasses* VXTableTest::s_classes = nullptr;

TEST_F(VXTableTest, SecondRecordIsNamedOneAndOthersAppendUnnamed)
{
  const OdDbObjectId reserved = addRecord();
  EXPECT_TRUE(record(reserved)->isOn());
  EXPECT_TRUE(record(reserved)->name().isEmpty());
  EXPECT_TRUE(OdDbVXTableImpl::getImpl(table())->isSorted());
  const OdDbObjectId first = addRecord();
  EXPECT_EQ(std::wstring(L"1"), text(record(first)->name()));
  const OdDbObjectId third = addRecord();
  EXPECT_TRUE(record(third)->name().isEmpty());
  EXPECT_FALSE(OdDbVXTableImpl::getImpl(table())->isSorted());
  const OdDbSymbolTableImpl* pImpl = OdDbVXTableImpl::getImpl(table(kOpenForRead));
  ASSERT_EQ(3u, pImpl->items().length());
  EXPECT_EQ(reserved, pImpl->items()[0].getVal());
  EXPECT_EQ(first, pImpl->items()[1].getVal());
  EXPECT_EQ(third, pImpl->items()[2].getVal());

  // Any name passes, and names are stored as they are.
  record(third, kOpenForWrite)->setName(L"*not|checked ");
  EXPECT_EQ(std::wstring(L"*not|checked "), text(record(third)->name()));

  // A second "1" on a table of one record is a duplicate.
  OdDbVXTablePtr pOther = OdDbVXTable::createObject();
  m_pDb->addObject(pOther);
  OdDbVXTableRecordPtr pOne = OdDbVXTableRecord::createObject();
  pOne->setName(L"1");
  pOther->add(pOne);
  OdDbVXTableRecordPtr pClash = OdDbVXTableRecord::createObject();
  EXPECT_THROW(pOther->add(pClash), OdError_DuplicateRecordName);
}

TEST_F(VXTableTest, AuditChecksRecordsAgainstTheirViewports)
{
  const OdDbObjectId viewport = m_pDb->addObject(OdDbDictionary::createObject());
  OdDbObjectId gone = m_pDb->addObject(OdDbDictionary::createObject());
  {
    OdDbObjectPtr pGone = gone.openObject(kOpenForWrite);
    pGone->erase(true);
  }
  const struct
  {
    const char* what;
    std::vector<OdDbObjectId> viewports;
    std::vector<std::wstring> reports;
    std::vector<bool> erasedWhenFixed;
  } cases[] = {
      {"sound", {OdDbObjectId(), viewport}, {}, {false, false}},
      {"only the reserved record",
       {OdDbObjectId()},
       {L"There is only one empty VX record / Invalid / Removed"},
       {true}},
      {"viewport that does not open",
       {OdDbObjectId(), viewport, gone},
       {L"Viewport Id / Invalid / Removed"},
       {false, false, true}},
      {"second record without viewport",
       {OdDbObjectId(), viewport, OdDbObjectId()},
       {L"Viewport Id is Null / Invalid / Removed"},
       {false, false, true}},
  };
  for (const auto& c : cases)
  {
    for (bool bFix : {false, true})
    {
      SCOPED_TRACE(std::string(c.what) + (bFix ? " fixed" : ""));
      OdDbVXTablePtr pTable = OdDbVXTable::createObject();
      const OdDbObjectId tableId = m_pDb->addObject(pTable);
      std::vector<OdDbObjectId> ids;
      for (const OdDbObjectId& viewportId : c.viewports)
      {
        OdDbVXTableRecordPtr pRecord = OdDbVXTableRecord::createObject();
        pRecord->setViewportId(viewportId);
        ids.push_back(pTable->add(pRecord));
      }
      pTable.release();
      Findings findings(bFix);
      OdDbVXTablePtr pAudited = tableId.openObject(kOpenForRead);
      EXPECT_EQ(c.reports.empty(), OdDbVXTableImpl::getImpl(pAudited)->auditRecords(&findings));
      EXPECT_EQ(c.reports, findings.values);
      EXPECT_EQ(int(c.reports.size()), findings.numErrors());
      for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(bFix && c.erasedWhenFixed[i], ids[i].isErased()) << i;
    }
  }
}

TEST_F(VXTableTest, ALaterDwgSaveErasesTheTable)
{
  const OdDbObjectId reserved = addRecord();
  const OdDbObjectId first = addRecord();
  const struct
  {
    int format, version;
    bool erased;
  } cases[] = {{1, 33, false}, {2, 27, false}, {0, 23, false}, {0, 24, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.version);
    OdDbVXTablePtr pTable = table();
    EXPECT_EQ(eOk, OdDbVXTableImpl::getImpl(pTable)->downgradeForSave(pTable, c.format, c.version));
    EXPECT_EQ(c.erased, m_tableId.isErased());
    EXPECT_EQ(c.erased, reserved.isErased());
    EXPECT_EQ(c.erased, first.isErased());
  }
}
}  // namespace vx_table_test
