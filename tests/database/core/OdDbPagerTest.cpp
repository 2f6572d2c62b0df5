// Object paging: optional items of id records, the pager's list, the page filers and a page round
// trip.
#include <map>

#include "FiltersTestSupport.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbPageController.h"
#include "OdDbPageFiler.h"
#include "OdDbPager.h"

namespace
{
// Keeps pages in memory under keys 1, 2, ...
class MemoryPageController : public OdDbPageController
{
 public:
  int type = kPage;
  OdResult refusal = eOk;
  std::map<OdUInt64, OdStreamBufPtr> pages;

  int pagingType() const override { return type; }
  OdStreamBufPtr read(OdUInt64 key) override
  {
    auto found = pages.find(key);
    if (found == pages.end()) return OdStreamBufPtr();
    found->second->rewind();
    return found->second;
  }
  bool write(OdUInt64& key, OdStreamBuf* pStream) override
  {
    OdStreamBufPtr pCopy = OdMemoryStream::createNew();
    pStream->copyDataTo(pCopy);
    key = pages.size() + 1;
    pages[key] = pCopy;
    return true;
  }
  void setDatabase(OdDbDatabase* pDb) override { m_pDb = pDb; }
  OdDbDatabase* database() override { return m_pDb; }
  OdResult beforePageObject(const OdDbObjectId&) override { return refusal; }

 private:
  OdDbDatabase* m_pDb = nullptr;
};

class PagerTest : public FiltersTest
{
 protected:
  static void SetUpTestSuite() { registerClasses<OdDbPageController>(); }

  void SetUp() override
  {
    FiltersTest::SetUp();
    m_pController =
        OdSmartPtr<MemoryPageController>(new OdRxObjectImpl<MemoryPageController>, kOdRxObjAttach);
  }

  // The records of the pager's list from the oldest to the newest.
  static std::vector<OdDbStub*> listed(OdDbPager& pager)
  {
    std::vector<OdDbStub*> records;
    OdDbStub* pAnchor = pager.anchor();
    auto entry = [](OdDbStub* pStub)
    { return static_cast<OdDbPageEntry*>(pStub->getItem(OdDbStub::kHasPagerData)); };
    for (OdDbStub* pStub = entry(pAnchor)->newer; pStub != pAnchor && records.size() < 10;
         pStub = entry(pStub)->newer)
      records.push_back(pStub);
    return records;
  }

  OdSmartPtr<MemoryPageController> m_pController;
};

TEST_F(PagerTest, OptionalItemsOfARecord)
{
  OdDbStub stub;
  int first = 1, second = 2;
  EXPECT_EQ(nullptr, stub.getItem(OdDbStub::kHasPagerData));
  stub.setItem(OdDbStub::kHasPagerData, &first);
  EXPECT_TRUE(stub.hasFlags(OdDbStub::kSingleExtValue));
  EXPECT_EQ(&first, stub.link);
  stub.setItem(OdDbStub::kHasIndexData, &second);
  EXPECT_FALSE(stub.hasFlags(OdDbStub::kSingleExtValue));
  EXPECT_EQ(&first, stub.getItem(OdDbStub::kHasPagerData));
  EXPECT_EQ(&second, stub.getItem(OdDbStub::kHasIndexData));
  EXPECT_EQ(nullptr, stub.getItem(OdDbStub::kHasMappedId));

  EXPECT_EQ(&second, stub.getItem(OdDbStub::kHasIndexData, true));
  EXPECT_FALSE(stub.hasFlags(OdDbStub::kHasIndexData));
  EXPECT_TRUE(stub.hasFlags(OdDbStub::kSingleExtValue));
  EXPECT_EQ(&first, stub.link);
  EXPECT_EQ(&first, stub.getItem(OdDbStub::kHasPagerData, true));
  EXPECT_EQ(nullptr, stub.link);
  EXPECT_FALSE(stub.hasFlags(OdDbStub::kExtKindMask | OdDbStub::kSingleExtValue));
}

TEST_F(PagerTest, ListOrderedByUse)
{
  OdDbPager pager(m_pController, m_pDb);
  EXPECT_TRUE(listed(pager).empty());
  OdDbStub a, b, c;
  pager.moveToFront(&a);
  EXPECT_EQ((std::vector<OdDbStub*>{&a}), listed(pager));
  pager.moveToFront(&b);
  pager.moveToFront(&c);
  pager.moveToFront(&a);
  pager.moveToFront(&a);
  EXPECT_EQ((std::vector<OdDbStub*>{&b, &c, &a}), listed(pager));
  pager.unlink(&c);
  EXPECT_EQ((std::vector<OdDbStub*>{&b, &a}), listed(pager));
  EXPECT_EQ(nullptr, c.getItem(OdDbStub::kHasPagerData));
  pager.destroyList();
  EXPECT_EQ(nullptr, a.getItem(OdDbStub::kHasPagerData));
  EXPECT_EQ(nullptr, b.getItem(OdDbStub::kHasPagerData));
}

TEST_F(PagerTest, PageFilersWriteMachineValues)
{
  OdStaticRxObject<OdDbPageWriteFiler> out;
  EXPECT_EQ(OdDbFiler::kPageFiler, out.filerType());
  EXPECT_EQ(33, out.dwgVersion());
  out.writeString(L"abc");
  EXPECT_EQ(14u, out.tell());
  out.writePoint3d(OdGePoint3d(1, 2, 3));
  EXPECT_EQ(38u, out.tell());
  out.writeBool(true);
  out.writeScale3d(OdGeScale3d(2, 3, 4));
  EXPECT_EQ(63u, out.tell());

  OdStaticRxObject<OdDbPageReadFiler> in;
  EXPECT_EQ(eNoInputFiler, errorCode([&] { in.readBool(); }));
  out.stream().rewind();
  OdStreamBufPtr pCopy = OdMemoryStream::createNew();
  out.stream().copyDataTo(pCopy);
  pCopy->rewind();
  in.setStream(pCopy);
  EXPECT_EQ(OdDbFiler::kPageFiler, in.filerType());
  EXPECT_EQ(L"abc", text(in.readString()));
  EXPECT_TRUE(in.readPoint3d().isEqualTo(OdGePoint3d(1, 2, 3)));
  EXPECT_TRUE(in.readBool());
  EXPECT_EQ(4.0, in.readScale3d().sz);
  EXPECT_EQ(eEndOfFile, errorCode([&] { in.readInt8(); }));
}

TEST_F(PagerTest, PageOutAndBackIn)
{
  OdDbPager pager(m_pController, m_pDb);
  OdDbXrecordPtr pXrecord = add<OdDbXrecord>();
  OdResBufPtr pRb = OdResBuf::newResBuf(1);
  pRb->setString(L"paged");
  pXrecord->setResBufChain(pRb);
  const OdDbObjectId id = pXrecord->objectId();
  OdDbStub* pStub = static_cast<OdDbStub*>(id);
  ASSERT_EQ(eOk, errorCode([&] { pager.moveToFront(pStub); }));

  // An open object stays; a refusing controller keeps it too.
  EXPECT_EQ(eInvalidOpenState, pager.pageObjectOut(id));
  pXrecord.release();
  m_pController->refusal = eNotApplicable;
  EXPECT_EQ(eNotApplicable, pager.pageObjectOut(id));
  m_pController->refusal = eOk;

  OdResult outCode = eOk;
  ASSERT_EQ(eOk, errorCode([&] { outCode = pager.pageObjectOut(id); }));
  ASSERT_EQ(eOk, outCode);
  EXPECT_TRUE(pStub->hasFlags(OdDbStub::kPagedOut));
  EXPECT_TRUE(listed(pager).empty());
  EXPECT_EQ(1u, m_pController->pages.size());

  OdDbXrecordPtr pBack;
  ASSERT_EQ(eOk, errorCode([&] { pBack = id.openObject(); }));
  ASSERT_FALSE(pBack.isNull());
  EXPECT_FALSE(pStub->hasFlags(OdDbStub::kPagedOut));
  OdResBufPtr pChain = pBack->resBufChain();
  ASSERT_FALSE(pChain.isNull());
  EXPECT_EQ(L"paged", text(pChain->getString()));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pager.pageObjectIn(pStub, 99); }));
}
// A database with a pager lists its objects as they are closed, newest last,
// and goes with the list still full.
TEST_F(PagerTest, ClosingMovesToFront)
{
  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(m_pDb);
  pDbImpl->m_pPager.reset(new OdDbPager(m_pController, m_pDb));
  OdDbPager& pager = *pDbImpl->m_pPager;
  const OdDbObjectId first = add<OdDbXrecord>()->objectId();
  const OdDbObjectId second = add<OdDbXrecord>()->objectId();
  EXPECT_EQ((std::vector<OdDbStub*>{first, second}), listed(pager));
  OdDbObjectPtr(first.openObject());
  EXPECT_EQ((std::vector<OdDbStub*>{second, first}), listed(pager));
}
}  // namespace
