// Objects made by a bag filer join the table that owns their kind; failures come back as codes.
#include <gtest/gtest.h>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "OdBagFiler.h"
#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbDxfFiler.h"
#include "OdDbFiler.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"

namespace
{
class BagFilerOwners : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbXrecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabase::createObject();
    OdDbRegAppTablePtr pTable = OdDbRegAppTable::createObject();
    m_tableId = m_pDb->addObject(pTable);
    OdDbDatabaseImpl::getImpl(m_pDb)->m_regAppTableId = m_tableId;
  }
  void TearDown() override { m_pDb.release(); }

  static OdDbRegAppTableRecordPtr record(const wchar_t* name)
  {
    OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
    pRecord->setName(OdString(name));
    return pRecord;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_tableId;
};
ScopedClasses* BagFilerOwners::s_classes = nullptr;

OdDbObjectId s_ownerId;
OdDbObjectId ownerForTest(OdDbDatabase*)
{
  return s_ownerId;
}
}  // namespace

TEST_F(BagFilerOwners, ARecordJoinsItsTable)
{
  OdDbRegAppTableRecordPtr pRecord = record(L"MYAPP");
  EXPECT_EQ(eOk, OdBagFiler::addToOwnerOfKind(m_pDb, pRecord));
  ASSERT_FALSE(pRecord->objectId().isNull());
  OdDbSymbolTablePtr pTable = m_tableId.openObject();
  EXPECT_EQ(pRecord->objectId(), pTable->getRecordId(OdString(L"myapp")));
  EXPECT_EQ(m_tableId, pRecord->ownerId());
  // What the table refuses comes back as its code, not as an exception.
  OdDbRegAppTableRecordPtr pSame = record(L"MYAPP");
  const OdResult result = OdBagFiler::addToOwnerOfKind(m_pDb, pSame);
  EXPECT_NE(eOk, result);
  EXPECT_TRUE(pSame->objectId().isNull()) << "the object stays unowned";
}

TEST_F(BagFilerOwners, OwnersThatCannotTakeTheObject)
{
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  const OdDbObjectId xrecId = m_pDb->addObject(pXrec);
  struct Case
  {
    const char* what;
    OdDbObjectId owner;
    OdResult expected;
  };
  const Case cases[] = {
      {"no owner", OdDbObjectId(), eNullObjectId},
      {"an owner of the wrong class", xrecId, eNotThatKindOfClass},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    s_ownerId = c.owner;
    OdDbRegAppTableRecordPtr pRecord = record(L"OTHER");
    EXPECT_EQ(c.expected, OdBagFiler::addToOwner<OdDbSymbolTable>(m_pDb, &ownerForTest, pRecord));
    EXPECT_TRUE(pRecord->objectId().isNull());
  }
  s_ownerId = OdDbObjectId();
  // A kind without an owner table here is left alone.
  OdDbXrecordPtr pLoose = OdDbXrecord::createObject();
  EXPECT_EQ(eOk, OdBagFiler::addToOwnerOfKind(m_pDb, pLoose));
  EXPECT_TRUE(pLoose->objectId().isNull());
  EXPECT_EQ(eNoDatabase, OdBagFiler::addToOwnerOfKind(nullptr, record(L"X")));
}

TEST(BagFilerCreation, NeedsItsClassAndAppendsAtTheTail)
{
  EXPECT_EQ(eNotInitializedYet, errorCode([] { OdBagFiler::createObject(); }));
  ScopedClasses classes;
  classes.add<OdResBuf>().add<OdDbFiler>().add<OdDbDxfFiler>().add<OdDbCommonDxfFilerImpl>().add<OdBagFiler>();
  OdBagFilerPtr pBag = OdBagFiler::createObject();
  ASSERT_FALSE(pBag.isNull());
  OdResBufPtr pFirst = OdResBuf::newResBuf(1);
  pBag->appendItem(pFirst);
  EXPECT_EQ(pFirst.get(), pBag->chain().get());
  EXPECT_EQ(pFirst.get(), pBag->currentItem().get());
  OdResBufPtr pSecond = OdResBuf::newResBuf(2);
  pBag->appendItem(pSecond);
  EXPECT_EQ(pFirst.get(), pBag->chain().get());
  EXPECT_EQ(pSecond.get(), pFirst->next().get());
  EXPECT_EQ(pSecond.get(), pBag->currentItem().get());
}
