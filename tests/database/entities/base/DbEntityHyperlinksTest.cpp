// Entity hyperlinks: collection editing, the "PE_URL" chain written and read back through extended data and DXF, and damaged chains.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "DbEntityHyperlinks.h"
#include "OdDbDatabase.h"
#include "OdDbLine.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace entity_hyperlinks_test
{
OdResult codeOf(const std::function<void()>& call)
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

// One hyperlink as the tests compare it.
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

std::vector<Link> linksOf(const OdDbHyperlinkCollection* pCollection)
{
  std::vector<Link> links;
  for (int i = 0; i < pCollection->count(); ++i)
  {
    const OdDbHyperlink* p = pCollection->item(i);
    links.push_back({p->name().c_str(), p->description().c_str(), p->subLocation().c_str(), p->flags()});
  }
  return links;
}

// One item of a chain: an integer code with either text or a number.
struct Item
{
  Item(int c, const wchar_t* t, OdInt32 n = 0) : code(c), text(t), number(n) {}
  int code;
  const wchar_t* text;
  OdInt32 number;
};

OdResBufPtr chainOf(const std::vector<Item>& items)
{
  OdResBufPtr pHead = OdResBuf::newResBuf(1001);
  pHead->setString(L"PE_URL");
  OdResBuf* pTail = pHead.get();
  for (const Item& item : items)
  {
    OdResBufPtr p = OdResBuf::newResBuf(item.code);
    if (item.text)
      p->setString(item.text);
    else if (item.code == 1070)
      p->setInt16(OdInt16(item.number));
    else if (item.code == 1071)
      p->setInt32(item.number);
    else
      p->setDouble(item.number);
    pTail = pTail->setNext(p.get());
  }
  return pHead;
}

class EntityHyperlinks : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  OdDbLinePtr addedLine()
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setEndPoint(OdGePoint3d(1, 2, 0));
    m_pDb->addObject(pLine);
    return pLine;
  }
  static OdDbEntityHyperlinkPE* extensionOf(const OdRxObject* pObject)
  {
    OdRxObject* p = pObject->queryInterface(OdDbEntityHyperlinkPE::classDesc());
    if (p) p->release();  // a static object: the reference is not needed
    return static_cast<OdDbEntityHyperlinkPE*>(p);
  }
  std::vector<Link> read(const OdDbObject* pObject, bool oneOnly = false)
  {
    return linksOf(extensionOf(pObject)->getHyperlinkCollection(pObject, oneOnly, false));
  }
  void write(OdDbObject* pObject, const std::vector<Link>& links)
  {
    OdDbHyperlinkCollectionPtr p = OdDbHyperlinkCollectionImpl::createObject();
    for (const Link& l : links) p->addTail(l.name.c_str(), l.description.c_str(), l.location.c_str());
    extensionOf(pObject)->setHyperlinkCollection(pObject, p);
  }
  // The stored chain as "code:text" items after the 1001 item.
  static std::vector<std::string> storedItems(const OdDbObject* pObject)
  {
    std::vector<std::string> out;
    OdResBufPtr p = pObject->xData(L"PE_URL");
    for (p = p.isNull() ? p : p->next(); !p.isNull(); p = p->next())
      out.push_back(std::to_string(p->restype()) + ":" + std::string(OdString(p->getString()).toAnsiCStr()));
    return out;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

TEST_F(EntityHyperlinks, CollectionEditing)
{
  OdDbHyperlinkCollectionPtr p = OdDbHyperlinkCollectionImpl::createObject();
  EXPECT_EQ(0, p->count());
  for (auto op : std::vector<std::function<void()>>{[&] { p->removeHead(); }, [&] { p->removeTail(); },
                                                    [&] { p->removeAt(0); }, [&] { p->item(0); }})
    EXPECT_EQ(eInvalidIndex, codeOf(op));
  p->addTail(L"b", L"", L"");
  p->addHead(L"a", L"", L"");
  p->addAt(2, L"c", L"", L"");  // at the count: appends
  p->addAt(4, L"x", L"", L"");  // above the count: nothing
  p->addAt(1, L"m", L"desc", L"loc");
  EXPECT_EQ(eInvalidIndex, codeOf([&] { p->addAt(-1, L"y", L"", L""); }));
  EXPECT_EQ((std::vector<Link>{{L"a"}, {L"m", L"desc", L"loc"}, {L"b"}, {L"c"}}), linksOf(p));
  p->item(1)->setFlags(5);
  EXPECT_EQ(5, p->item(1)->flags());
  EXPECT_EQ(eInvalidIndex, codeOf([&] { p->item(4); }));
  EXPECT_EQ(eInvalidIndex, codeOf([&] { p->removeAt(-1); }));
  p->removeAt(1);
  p->removeHead();
  p->removeTail();
  EXPECT_EQ((std::vector<Link>{{L"b"}}), linksOf(p));
}

TEST_F(EntityHyperlinks, WrittenChainAndReadBack)
{
  OdDbLinePtr pLine = addedLine();
  EXPECT_TRUE(read(pLine).empty());
  EXPECT_FALSE(extensionOf(pLine)->hasHyperlink(pLine, false));
  write(pLine, {{L"http://a", L"Site A", L"view1"}, {L"", L"", L""}, {L"file.dwg", L"", L"ignored"},
                {L"n", L"d", L""}});
  EXPECT_EQ((std::vector<std::string>{"1000:http://a", "1002:{", "1000:Site A", "1000:view1", "1002:}", "1000:",
                                      "1000:file.dwg", "1000:n", "1002:{", "1000:d", "1002:}"}),
            storedItems(pLine));
  // A location without description is not stored; flags are never written.
  const std::vector<Link> expected{{L"http://a", L"Site A", L"view1"}, {L""}, {L"file.dwg"}, {L"n", L"d"}};
  EXPECT_EQ(expected, read(pLine));
  EXPECT_EQ((std::vector<Link>{expected[0]}), read(pLine, true));
  EXPECT_EQ(4u, extensionOf(pLine)->getHyperlinkCount(pLine, false));
  EXPECT_TRUE(extensionOf(pLine)->hasHyperlink(pLine, false));
  EXPECT_TRUE(m_pDb->getRegAppTableId().openObject().get() != nullptr);

  // An empty collection leaves the 1001 item alone, which removes the data.
  write(pLine, {});
  EXPECT_TRUE(read(pLine).empty());
  EXPECT_FALSE(extensionOf(pLine)->hasHyperlink(pLine, false));
}

TEST_F(EntityHyperlinks, AccessAndKindChecks)
{
  OdDbLinePtr pLine = addedLine();
  write(pLine, {{L"a"}});
  const OdDbObjectId id = pLine->objectId();
  pLine.release();
  OdDbLinePtr pClosed = id.openObject();
  OdDbEntityHyperlinkPE* pExt = extensionOf(pClosed);
  pClosed->downgradeOpen();
  EXPECT_EQ(eNotOpenForWrite, codeOf([&] { write(pClosed, {{L"b"}}); }));
  OdResBufPtr pNotAnObject = OdResBuf::newResBuf(1000);
  EXPECT_EQ(eNotThatKindOfClass, codeOf([&] { pExt->getHyperlinkCollection(pNotAnObject, false, false); }));
  EXPECT_EQ(eNotThatKindOfClass, codeOf([&] { pExt->hasHyperlink(nullptr, false); }));
}

TEST_F(EntityHyperlinks, IdArrays)
{
  OdDbLinePtr pNone = addedLine(), pTwo = addedLine(), pOne = addedLine();
  write(pTwo, {{L"a"}, {L"b"}});
  write(pOne, {{L"c", L"see c"}});
  OdArray<OdDbStub*> ids;
  for (OdDbLine* p : {pNone.get(), pTwo.get(), pOne.get()}) ids.append(p->objectId());
  for (OdDbLine* p : {pNone.get(), pTwo.get(), pOne.get()}) p->downgradeOpen();
  OdDbEntityHyperlinkPE* pExt = extensionOf(pNone);
  EXPECT_EQ((std::vector<Link>{{L"a"}, {L"b"}, {L"c", L"see c"}}),
            linksOf(pExt->getHyperlinkCollectionOfPath(ids, false, false)));
  EXPECT_EQ((std::vector<Link>{{L"a"}}), linksOf(pExt->getHyperlinkCollectionOfPath(ids, true, false)));
  EXPECT_EQ(3u, pExt->getHyperlinkCountOfPath(ids, false));
  EXPECT_TRUE(pExt->hasHyperlinkOfPath(ids, false));
  OdArray<OdDbStub*> first;
  first.append(ids[0]);
  EXPECT_FALSE(pExt->hasHyperlinkOfPath(first, false));
  const OdArray<OdDbStub*> none;
  EXPECT_EQ(0, pExt->getHyperlinkCollectionOfPath(none, false, false)->count());
  EXPECT_EQ(0u, pExt->getHyperlinkCountOfPath(none, false));
  EXPECT_FALSE(pExt->hasHyperlinkOfPath(none, false));
  // An id that does not open ends the operation with its error.
  OdArray<OdDbStub*> broken = ids;
  broken.append(nullptr);
  EXPECT_NE(eOk, codeOf([&] { pExt->getHyperlinkCountOfPath(broken, false); }));
}

// Chains as a file may hold them: cut short after each item, wrong codes,
// nested flags groups and numbers out of the usual range.
TEST_F(EntityHyperlinks, DamagedChains)
{
  const std::vector<Item> full{{1000, L"a"},  {1002, L"{"}, {1000, L"da"}, {1000, L"la"},
                               {1002, L"}"},  {1000, L"b"}, {1002, L"{"}, {1000, L"db"},
                               {1002, L"}"}};
  // What each cut of the full chain keeps: the hyperlinks complete or
  // started before the cut, with the fields read so far.
  const std::vector<std::vector<Link>> cuts{
      {},
      {{L"a"}},
      {{L"a"}},
      {{L"a", L"da"}},
      {{L"a", L"da", L"la"}},
      {{L"a", L"da", L"la"}},
      {{L"a", L"da", L"la"}, {L"b"}},
      {{L"a", L"da", L"la"}, {L"b"}},
      {{L"a", L"da", L"la"}, {L"b", L"db"}},
      {{L"a", L"da", L"la"}, {L"b", L"db"}}};
  for (std::size_t n = 0; n <= full.size(); ++n)
  {
    SCOPED_TRACE(n);
    OdDbHyperlinkCollectionPtr p = OdDbHyperlinkCollectionImpl::createObject();
    oddbReadHyperlinkChain(chainOf(std::vector<Item>(full.begin(), full.begin() + n)), p, false);
    EXPECT_EQ(cuts[n], linksOf(p));
  }

  struct Case
  {
    const char* what;
    std::vector<Item> items;
    std::vector<Link> expected;
  };
  const Case cases[] = {
      {"a first item that is no name", {{1070, nullptr, 3}, {1000, L"a"}}, {}},
      {"a name then a wrong code", {{1000, L"a"}, {1071, nullptr, 9}, {1000, L"b"}}, {{L"a"}}},
      {"any 1002 text opens the group", {{1000, L"a"}, {1002, L"}"}, {1000, L"d"}, {1002, L"}"}, {1000, L"b"}},
       {{L"a", L"d"}, {L"b"}}},
      {"a group without strings", {{1000, L"a"}, {1002, L"{"}, {1002, L"}"}, {1000, L"b"}}, {{L"a"}, {L"b"}}},
      {"records after nested flags are read too",
       {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1000, L"l"}, {1002, L"{"}, {1071, nullptr, 7},
        {1002, L"}"}, {1002, L"}"}, {1000, L"b"}},
       {{L"a", L"d", L"l", 7}, {L"b"}}},
      {"the largest flags",
       {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"{"}, {1071, nullptr, 0x7FFFFFFF}, {1002, L"}"}},
       {{L"a", L"d", L"", 0x7FFFFFFF}}},
      {"negative 16-bit flags",
       {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"{"}, {1070, nullptr, -2}, {1002, L"}"}},
       {{L"a", L"d", L"", -2}}},
      {"flags that are no integer",
       {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"{"}, {1000, L"x"}, {1002, L"}"}, {1000, L"b"}},
       {{L"a", L"d"}}},
      {"flags as a real", {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"{"}, {1040, nullptr, 5}},
       {{L"a", L"d"}}},
      {"the chain ends at the flags", {{1000, L"a"}, {1002, L"{"}, {1000, L"d"}, {1002, L"{"}}, {{L"a", L"d"}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbHyperlinkCollectionPtr p = OdDbHyperlinkCollectionImpl::createObject();
    EXPECT_EQ(eOk, codeOf([&] { oddbReadHyperlinkChain(chainOf(c.items), p, false); }));
    EXPECT_EQ(c.expected, linksOf(p));
  }

  // Many hyperlinks read in full; one-only stops after the first attempt,
  // even when it failed.
  std::vector<Item> many;
  for (int i = 0; i < 2000; ++i) many.push_back({1000, L"n"});
  OdDbHyperlinkCollectionPtr pMany = OdDbHyperlinkCollectionImpl::createObject();
  oddbReadHyperlinkChain(chainOf(many), pMany, false);
  EXPECT_EQ(2000, pMany->count());
  OdDbHyperlinkCollectionPtr pOne = OdDbHyperlinkCollectionImpl::createObject();
  oddbReadHyperlinkChain(chainOf({{1070, nullptr, 1}, {1000, L"a"}}), pOne, true);
  EXPECT_EQ(0, pOne->count());
}

TEST_F(EntityHyperlinks, StoredDamagedChainReadsThroughTheEntity)
{
  m_pDb->registerAppName(L"PE_URL");
  OdDbLinePtr pLine = addedLine();
  pLine->setXData(chainOf({{1000, L"a"}, {1002, L"{"}, {1000, L"d"}}));
  EXPECT_EQ((std::vector<Link>{{L"a", L"d"}}), read(pLine));
  EXPECT_TRUE(extensionOf(pLine)->hasHyperlink(pLine, false));
  pLine->setXData(chainOf({{1070, nullptr, 4}}));
  EXPECT_TRUE(read(pLine).empty());
  EXPECT_FALSE(extensionOf(pLine)->hasHyperlink(pLine, false));
}

TEST_F(EntityHyperlinks, DxfRoundTrip)
{
  OdDbLinePtr pLine = addedLine();
  const std::vector<Link> links{{L"http://a", L"Site A", L"view1"}, {L"b"}, {L"c", L"see c"}};
  write(pLine, links);
  const OdDbObjectId id = pLine->objectId();
  pLine.release();
  for (int version : {16, 23, 33})
  {
    SCOPED_TRACE(version);
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    std::string dxf = dxf_round_trip::writeAscii(m_controller, m_pDb, id.openObject(), version);
    EXPECT_NE(std::string::npos, dxf.find("PE_URL"));
    OdDbLinePtr pBack = OdDbLine::createObject();
    m_pDb->addObject(pBack);
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, dxf, version);
    ASSERT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    ASSERT_EQ(eOk, pBack->dxfIn(pFiler));
    EXPECT_EQ(links, read(pBack));
  }
}
}  // namespace entity_hyperlinks_test
