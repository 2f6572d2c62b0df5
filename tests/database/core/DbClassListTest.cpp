// The class list of a database: classes placed at their file numbers, added and moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"
#include "OdDbDatabaseImpl.h"
#include "OdRxClass.h"
#include "OdRxDictionaryIterator.h"

namespace
{
class DbClassList : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes).add<OdDbDictionaryWithDefault>().add<OdResBuf>().add<OdDbXrecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabase::createObject();
    for (const wchar_t* name : {L"AcDbClassA", L"AcDbClassB", L"AcDbClassC"})
      m_classes.push_back(OdSmartPtr<OdRxClass>(
          odrxCreateClass(OdString(name), nullptr, nullptr, 0, 0, 0, OdString(), OdString(), nullptr, 0),
          kOdRxObjAttach));
  }
  void TearDown() override
  {
    for (OdSmartPtr<OdRxClass>& pClass : m_classes) odrxDeleteClass(pClass.detach());
    m_pDb.release();
  }

  // Each position's key, "-" for a position the name index does not reach.
  std::vector<std::wstring> positions() const
  {
    OdRxClassesDictionaryImpl& list = OdDbDatabaseImpl::getImpl(m_pDb)->m_classDict;
    std::vector<std::wstring> keys;
    for (OdUInt32 id = 0; id < list.items().length(); ++id)
    {
      bool indexed = false;
      for (OdUInt32 i = 0; i < list.sortedItems().length(); ++i) indexed |= list.sortedItems()[i] == id;
      keys.push_back(indexed ? text(list.items()[id].getKey()) : L"-" + text(list.items()[id].getKey()));
    }
    return keys;
  }

  OdDbDatabasePtr m_pDb;
  std::vector<OdSmartPtr<OdRxClass>> m_classes;
  static ScopedClasses* s_classes;
};
ScopedClasses* DbClassList::s_classes = nullptr;
}  // namespace

TEST_F(DbClassList, PlacedAtTheirClassNumbers)
{
  m_pDb->setClassAt(500, m_classes[0]);
  EXPECT_EQ((std::vector<std::wstring>{L"AcDbClassA"}), positions());
  // Number 503 on a list of one: two copies of the last position fill 501 and 502.
  m_pDb->setClassAt(503, m_classes[1]);
  EXPECT_EQ((std::vector<std::wstring>{L"AcDbClassA", L"-AcDbClassA", L"-AcDbClassA", L"AcDbClassB"}), positions());
  EXPECT_EQ(m_classes[0].get(), OdDbDatabaseImpl::getImpl(m_pDb)->m_classDict.getAt(2).get());
  // A listed class placed again moves to a new last position.
  m_pDb->setClassAt(504, m_classes[0]);
  EXPECT_EQ((std::vector<std::wstring>{L"-AcDbClassA", L"-AcDbClassA", L"-AcDbClassA", L"AcDbClassB", L"AcDbClassA"}),
            positions());
  EXPECT_EQ(m_classes[0].get(), m_pDb->impl()->m_classDict.getAt(OdString(L"AcDbClassA")).get());
}

TEST_F(DbClassList, BadNumbersAndAnEmptyListThatWouldGrow)
{
  struct Case
  {
    unsigned number;
    OdResult error;
  };
  const Case cases[] = {{0, eInvalidInput}, {499, eInvalidInput}, {0x10000, eInvalidInput}, {0xFFFFFFFF, eInvalidInput},
                        {501, eInvalidIndex}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(c.error, errorCode([&] { m_pDb->setClassAt(c.number, m_classes[0]); }));
    EXPECT_TRUE(positions().empty());
  }
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { m_pDb->setClassAt(500, nullptr); }));
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { m_pDb->addClass(nullptr, false); }));
}

TEST_F(DbClassList, AddedAndMovedOnRequest)
{
  m_pDb->addClass(m_classes[0], false);
  m_pDb->addClass(m_classes[1], true);
  EXPECT_EQ((std::vector<std::wstring>{L"AcDbClassA", L"AcDbClassB"}), positions());
  m_pDb->addClass(m_classes[0], false);
  EXPECT_EQ((std::vector<std::wstring>{L"AcDbClassA", L"AcDbClassB"}), positions()) << "listed: nothing changes";
  m_pDb->addClass(m_classes[0], true);
  EXPECT_EQ((std::vector<std::wstring>{L"-AcDbClassA", L"AcDbClassB", L"AcDbClassA"}), positions());
  // The iterator in class number order sees the moved class last.
  std::vector<std::wstring> order;
  for (OdRxDictionaryIteratorPtr pIt = m_pDb->newClassesIterator(); !pIt->done(); pIt->next())
    order.push_back(text(pIt->getKey()));
  EXPECT_EQ(L"AcDbClassA", order.back());
}

TEST_F(DbClassList, AddedObjectsListTheirClassOnce)
{
  // A class with a fixed DWG type is never listed.
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  m_pDb->addObject(pXrec);
  EXPECT_TRUE(positions().empty());
  // The first object of another class lists it, the second changes nothing.
  for (int i = 0; i < 2; ++i)
  {
    OdDbDictionaryWithDefaultPtr pDict = OdDbDictionaryWithDefault::createObject();
    m_pDb->addObject(pDict);
    EXPECT_EQ((std::vector<std::wstring>{L"AcDbDictionaryWithDefault"}), positions());
  }
  m_pDb->addObjectClass(nullptr);
  EXPECT_EQ(1u, positions().size());
}
