// Hyperlink records of "PE_URL" extended data: the record reader and writer, and loading through an entity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "DbEntityHyperlinks.h"
#include "DbHyperlinkXData.h"
#include "OdDbDatabase.h"
#include "OdDbHyperlinkImpl.h"
#include "OdDbLine.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace hyperlink_xdata_test
{
struct Link
{
  Link(const wchar_t* n = L"", const wchar_t* d = L"", const wchar_t* l = L"", int f = 0)
      : name(n), description(d), location(l), flags(f)
  {
  }
  std::wstring name, description, location;
  int flags = 0;
  bool operator==(const Link& o) const
  {
    return name == o.name && description == o.description && location == o.location && flags == o.flags;
  }
};

// One item of a chain: a code with text, or a 16-bit number for 1070.
struct Item
{
  int code;
  std::wstring text;
  bool operator==(const Item& o) const { return code == o.code && text == o.text; }
};

std::vector<Link> linksOf(const OdDbHyperlinkCollection* pCollection)
{
  std::vector<Link> links;
  for (int i = 0; i < pCollection->count(); ++i)
  {
    const OdDbHyperlink* p = pCollection->item(i);
    links.push_back(Link(p->name().c_str(), p->description().c_str(), p->subLocation().c_str(), p->flags()));
  }
  return links;
}

class HyperlinkXData : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
    m_pDb->registerAppName(L"PE_URL");
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  static OdResBufPtr appName()
  {
    OdResBufPtr pHead = OdResBuf::newResBuf(1001);
    pHead->setString(L"PE_URL");
    return pHead;
  }
  // The chain "PE_URL" followed by the items; 1070 and 1071 items hold the
  // number in their text.
  static OdResBufPtr chainOf(const std::vector<Item>& items)
  {
    OdResBufPtr pHead = appName();
    OdResBuf* pTail = pHead.get();
    for (const Item& item : items)
    {
      OdResBufPtr p = OdResBuf::newResBuf(item.code);
      if (item.code == 1070)
        p->setInt16(OdInt16(std::stoi(item.text)));
      else if (item.code == 1071)
        p->setInt32(std::stoi(item.text));
      else
        p->setString(item.text.c_str());
      pTail = pTail->setNext(p.get());
    }
    return pHead;
  }
  // The items after the application name, all of them strings.
  static std::vector<Item> itemsOf(const OdResBuf* pHead)
  {
    std::vector<Item> items;
    for (OdResBufPtr p = pHead->next(); !p.isNull(); p = p->next()) items.push_back({p->restype(), p->getString().c_str()});
    return items;
  }
  std::vector<Link> loaded(const OdResBuf* pChain, bool firstOnly = false)
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    m_pDb->addObject(pLine);
    pLine->setXData(pChain);
    OdDbHyperlinkCollectionPtr p = OdDbHyperlinkCollectionImpl::createObject();
    oddbLoadHyperlinks(pLine, p, firstOnly);
    return linksOf(p);
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
};

TEST_F(HyperlinkXData, WrittenRecordsAndTheirRoundTrip)
{
  struct Case
  {
    const char* what;
    std::vector<Link> links;
    std::vector<Item> written;
    std::vector<Link> readBack;
  };
  const Case cases[] = {
      {"a sub-location without description is not written",
       {{L"a", L"", L"s"}},
       {{1000, L"a"}},
       {{L"a"}}},
      {"two records with description and sub-location",
       {{L"a", L"d1", L""}, {L"b", L"d2", L"s2"}},
       {{1000, L"a"}, {1002, L"{"}, {1000, L"d1"}, {1002, L"}"}, {1000, L"b"}, {1002, L"{"}, {1000, L"d2"},
        {1000, L"s2"}, {1002, L"}"}},
       {{L"a", L"d1"}, {L"b", L"d2", L"s2"}}},
      {"flags are never written",
       {{L"", L"d", L"", 7}},
       {{1000, L""}, {1002, L"{"}, {1000, L"d"}, {1002, L"}"}},
       {{L"", L"d"}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdResBufPtr pHead = appName();
    OdResBuf* pCursor = pHead.get();
    for (const Link& l : c.links)
    {
      OdDbHyperlinkImpl link(l.name.c_str(), l.description.c_str(), l.location.c_str());
      link.setFlags(l.flags);
      oddbWriteHyperlinkXData(pCursor, &link);
      EXPECT_EQ(OdResBuf::last(pHead.get()), pCursor);
    }
    EXPECT_EQ(c.written, itemsOf(pHead));
    EXPECT_EQ(c.readBack, loaded(pHead));
  }
}

TEST_F(HyperlinkXData, AppendSplicesAfterTheCursor)
{
  OdResBufPtr pHead = chainOf({{1000, L"z"}});
  OdResBuf* pNew = oddbAppendStringResBuf(pHead.get(), 1000, L"y");
  pNew = oddbAppendStringResBuf(pNew, 1002, L"{");
  EXPECT_EQ(1002, pNew->restype());
  EXPECT_EQ((std::vector<Item>{{1000, L"y"}, {1002, L"{"}, {1000, L"z"}}), itemsOf(pHead));
  try
  {
    oddbAppendStringResBuf(nullptr, 1000, L"x");
    ADD_FAILURE() << "a null cursor was accepted";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNullObjectPointer, e.code());
  }
}

// Chains as other writers and damaged files leave them.
TEST_F(HyperlinkXData, ReadChains)
{
  struct Case
  {
    const char* what;
    std::vector<Item> items;
    bool firstOnly;
    std::vector<Link> expected;
  };
  const Case cases[] = {
      {"names one after another", {{1000, L"a"}, {1000, L"b"}}, false, {{L"a"}, {L"b"}}},
      {"first only", {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"}"}, {1000, L"b"}}, true, {{L"a", L"d"}}},
      {"first only stops even when the first cannot be read", {{1071, L"1"}, {1000, L"a"}}, true, {}},
      {"a first item that is no name", {{1070, L"3"}, {1000, L"a"}}, false, {}},
      {"records after a flags group are read too",
       {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1000, L"s"}, {1002, L"{"}, {1070, L"5"}, {1002, L"}"},
        {1002, L"}"}, {1000, L"b"}},
       false,
       {{L"a", L"d", L"s", 5}, {L"b"}}},
      {"a flags group without the outer closing item",
       {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"{"}, {1070, L"-2"}, {1002, L"}"}, {1000, L"b"}},
       false,
       {{L"a", L"d", L"", -2}, {L"b"}}},
      {"a record cut inside keeps what it read", {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}}, false, {{L"a", L"d"}}},
      {"a record cut after its opening item", {{1000, L"a"}, {1002, L"{"}}, false, {{L"a"}}},
      {"flags that are no integer end the list",
       {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"{"}, {1000, L"x"}, {1002, L"}"}, {1002, L"}"},
        {1000, L"b"}},
       false,
       {{L"a", L"d"}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, loaded(chainOf(c.items), c.firstOnly));
  }
}

TEST_F(HyperlinkXData, ReadOneRecordMovesTheCursor)
{
  OdResBufPtr pChain = chainOf({{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"}"}, {1000, L"b"}});
  OdResBufPtr pCursor = pChain->next();
  OdString name, description, location;
  int flags = 9;
  ASSERT_TRUE(oddbReadHyperlinkXData(pCursor, name, description, location, flags));
  EXPECT_EQ(OdString(L"a"), name);
  EXPECT_EQ(OdString(L"d"), description);
  EXPECT_EQ(9, flags);  // no flags group: the output keeps its value
  ASSERT_FALSE(pCursor.isNull());
  EXPECT_EQ(OdString(L"b"), pCursor->getString());
  ASSERT_TRUE(oddbReadHyperlinkXData(pCursor, name, description, location, flags));
  EXPECT_TRUE(pCursor.isNull());
  EXPECT_FALSE(oddbReadHyperlinkXData(pCursor, name, description, location, flags));
  // An object without hyperlinks, or none at all, adds nothing.
  OdDbHyperlinkCollectionPtr p = OdDbHyperlinkCollectionImpl::createObject();
  oddbLoadHyperlinks(nullptr, p, false);
  OdDbLinePtr pLine = OdDbLine::createObject();
  oddbLoadHyperlinks(pLine, p, false);
  EXPECT_EQ(0, p->count());
}
}  // namespace hyperlink_xdata_test
