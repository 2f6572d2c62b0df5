// The drawing properties' "DWGPROPS" record: written from and imported into the
// stored properties, odd and damaged records, and the undo record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "OdDbSummaryInfoImpl.h"
#include "OdDbXrecordImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbObjectReactor.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdFlatFiler.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace dwgprops_test
{
struct Pair
{
  int code;
  std::wstring text;
};

OdResBufPtr chainOf(const std::vector<Pair>& items)
{
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  for (const Pair& item : items)
  {
    OdResBufPtr pRb = OdResBuf::newResBuf(item.code);
    switch (oddbDxfCodeType(item.code))
    {
      case OdDxfCode::kDouble: pRb->setDouble(std::stod(item.text)); break;
      case OdDxfCode::kInteger32: pRb->setInt32(std::stoi(item.text)); break;
      default: pRb->setString(item.text.c_str()); break;
    }
    if (pTail)
      pTail->setNext(pRb.get());
    else
      pHead = pRb;
    pTail = pRb.get();
  }
  return pHead;
}

std::vector<Pair> itemsOf(const OdResBuf* pRb)
{
  std::vector<Pair> out;
  for (OdResBufPtr p(const_cast<OdResBuf*>(pRb)); !p.isNull(); p = p->next())
  {
    std::wostringstream value;
    switch (oddbDxfCodeType(p->restype()))
    {
      case OdDxfCode::kDouble: value << p->getDouble(); break;
      case OdDxfCode::kInteger32: value << p->getInt32(); break;
      default: value << p->getString().c_str(); break;
    }
    out.push_back({p->restype(), value.str()});
  }
  return out;
}

std::wstring describe(const OdDbDatabaseSummaryInfo* pInfo)
{
  if (!pInfo) return L"(none)";
  std::wstring out = text(pInfo->getTitle()) + L"|" + text(pInfo->getSubject()) + L"|" + text(pInfo->getAuthor()) +
                     L"|" + text(pInfo->getKeywords()) + L"|" + text(pInfo->getComments()) + L"|" +
                     text(pInfo->getLastSavedBy()) + L"|" + text(pInfo->getRevisionNumber()) + L"|" +
                     text(pInfo->getHyperlinkBase());
  for (int i = 0; i < pInfo->numCustomInfo(); ++i)
  {
    OdString key, value;
    pInfo->getCustomSummaryInfo(i, key, value);
    out += L"|" + text(key) + L"=" + text(value);
  }
  return out;
}

class DwgPropsTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes).add<OdResBuf>().add<OdDbXrecord>().add<OdDbXrecordIterator>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
    m_dictId = m_pDb->addObject(pDict);
    m_pDb->impl()->m_namedObjectsDictionaryId = m_dictId;
    m_pDb->impl()->m_TDUCREATE.setFields(2460000, 43200000);
    m_pDb->impl()->m_TDUUPDATE.setFields(2460001, 21600000);
  }
  void TearDown() override { m_pDb.release(); }

  OdDbDictionaryPtr dict(int mode = kOpenForRead) { return OdDbDictionaryPtr(m_dictId.openObject(mode)); }
  const OdDbSummaryInfoImpl* stored() { return m_pDb->impl()->m_pSummaryInfo.get(); }
  void putRecord(const std::vector<Pair>& items)
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    pXrec->setResBufChain(chainOf(items).get());
    dict(kOpenForWrite)->setAt(L"DWGPROPS", pXrec);
  }
  std::vector<Pair> recordItems()
  {
    OdDbXrecordPtr pXrec(dynamic_cast<OdDbXrecord*>(dict()->openAt(L"DWGPROPS").get()));
    return pXrec.isNull() ? std::vector<Pair>() : itemsOf(pXrec->resBufChain().get());
  }
  void putInfo(const std::vector<std::pair<std::wstring, std::wstring> >& custom)
  {
    OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(m_pDb);
    pInfo->setTitle(L"Title");
    pInfo->setSubject(L"Subject");
    pInfo->setAuthor(L"Author");
    pInfo->setKeywords(L"Keywords");
    pInfo->setComments(L"Comments");
    pInfo->setLastSavedBy(L"Saver");
    pInfo->setRevisionNumber(L"Rev 7");
    pInfo->setHyperlinkBase(L"http://base/");
    for (const auto& pair : custom) pInfo->addCustomSummaryInfo(pair.first.c_str(), pair.second.c_str());
    oddbPutSummaryInfo(pInfo);
  }

  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_dictId;
  static ScopedClasses* s_classes;
};

ScopedClasses* DwgPropsTest::s_classes = nullptr;

TEST_F(DwgPropsTest, WrittenRecordImportsBackAndGoes)
{
  putInfo({{L"Client", L"ACME"}, {L"Phase", L"2"}, {L"", L"no key"}});
  oddbWriteDwgProps(m_pDb);
  const std::vector<Pair> items = recordItems();
  std::vector<Pair> expected = {{1, L"DWGPROPS COOKIE"}, {2, L"Title"},    {3, L"Subject"}, {4, L"Author"},
                                {6, L"Comments"},        {7, L"Keywords"}, {8, L"Saver"},   {9, L"Rev 7"},
                                {300, L"Client=ACME"},   {301, L"Phase=2"}, {302, L"=no key"}};
  for (int code = 303; code <= 309; ++code) expected.push_back({code, L"="});
  expected.push_back({40, L"0"});
  expected.push_back({41, L"2.46e+06"});
  expected.push_back({42, L"2.46e+06"});
  expected.push_back({1, L"http://base/"});
  expected.push_back({90, L"3"});
  ASSERT_EQ(items.size(), expected.size());
  for (size_t i = 0; i < items.size(); ++i)
  {
    EXPECT_EQ(items[i].code, expected[i].code) << i;
    EXPECT_EQ(items[i].text, expected[i].text) << i;
  }
  {
    OdDbXrecordPtr pXrec(dynamic_cast<OdDbXrecord*>(dict()->openAt(L"DWGPROPS").get()));
    OdResBufPtr pRb = pXrec->resBufChain();
    while (pRb->restype() != 41) pRb = pRb->next();
    EXPECT_DOUBLE_EQ(pRb->getDouble(), 2460000.5);
    EXPECT_DOUBLE_EQ(pRb->next()->getDouble(), 2460001.25);
  }

  // Writing again replaces the data of the same record.
  const OdDbObjectId recordId = dict()->getAt(L"DWGPROPS");
  oddbWriteDwgProps(m_pDb);
  EXPECT_EQ(dict()->getAt(L"DWGPROPS"), recordId);
  EXPECT_EQ(recordItems().size(), expected.size());

  // As read from an R13-R15 file the record holds narrow texts.
  {
    OdDbXrecordPtr pXrec(dynamic_cast<OdDbXrecord*>(dict()->openAt(L"DWGPROPS", kOpenForWrite).get()));
    OdResBufPtr pChain = pXrec->resBufChain();
    OdDbXrecordImpl::getImpl(pXrec)->m_isOldLayout = true;
    pXrec->setResBufChain(pChain);
  }

  // Into a database without stored properties the record brings them all.
  const std::wstring before = describe(stored());
  m_pDb->impl()->m_pSummaryInfo.release();
  oddbImportDwgProps(m_pDb);
  EXPECT_EQ(describe(stored()), before);
  EXPECT_EQ(stored()->database(), m_pDb.get());
  EXPECT_FALSE(dict()->has(L"DWGPROPS"));
  EXPECT_EQ(dict()->numEntries(), 0u);
  EXPECT_TRUE(recordId.isErased());
}

TEST_F(DwgPropsTest, TenCustomPropertiesAtMost)
{
  std::vector<std::pair<std::wstring, std::wstring> > custom;
  for (int i = 0; i < 12; ++i) custom.push_back({L"k" + std::to_wstring(i), L"v" + std::to_wstring(i)});
  putInfo(custom);
  oddbWriteDwgProps(m_pDb);
  const std::vector<Pair> items = recordItems();
  ASSERT_EQ(items.size(), 23u);
  EXPECT_EQ(items[17].text, L"k9=v9");
  EXPECT_EQ(items.back().code, 90);
  EXPECT_EQ(items.back().text, L"10");
  EXPECT_EQ(stored()->numCustomInfo(), 12) << "memory keeps them all";

  m_pDb->impl()->m_pSummaryInfo.release();
  oddbImportDwgProps(m_pDb);
  EXPECT_EQ(stored()->numCustomInfo(), 10);
}

TEST_F(DwgPropsTest, OddRecordsTakeWhatTheyCan)
{
  struct Case
  {
    const char* what;
    std::vector<Pair> record;
    std::wstring imported;  // stored properties afterwards, from "Old" texts
  };
  const std::wstring old = L"Old|Old|Old|Old|Old|Old|Old|Old|had=one";
  const Case cases[] = {
      {"marker only", {{1, L"DWGPROPS COOKIE"}}, old},
      {"marker text not checked", {{1, L"something else"}, {2, L"T"}}, L"T|Old|Old|Old|Old|Old|Old|Old|had=one"},
      {"no marker: a first title counts",
       {{2, L"T"}, {4, L"A"}},
       L"T|Old|A|Old|Old|Old|Old|Old|had=one"},
      {"second code 1 is the hyperlink base",
       {{1, L"DWGPROPS COOKIE"}, {1, L"link"}},
       L"Old|Old|Old|Old|Old|Old|Old|link|had=one"},
      {"custom texts without key and value",
       {{1, L"DWGPROPS COOKIE"}, {300, L"="}, {301, L"plain"}, {302, L""}, {303, L"=v"}, {304, L"k=v=w"}, {305, L"k="}},
       old + L"|=v|k=v=w|k="},
      {"other codes ignored",
       {{1, L"DWGPROPS COOKIE"}, {40, L"1.5"}, {90, L"99"}, {5, L"1F"}, {1000, L"x"}},
       old},
  };
  for (const Case& c : cases)
  {
    SetUp();
    OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(m_pDb);
    pInfo->setTitle(L"Old");
    pInfo->setSubject(L"Old");
    pInfo->setAuthor(L"Old");
    pInfo->setKeywords(L"Old");
    pInfo->setComments(L"Old");
    pInfo->setLastSavedBy(L"Old");
    pInfo->setRevisionNumber(L"Old");
    pInfo->setHyperlinkBase(L"Old");
    pInfo->addCustomSummaryInfo(L"had", L"one");
    oddbPutSummaryInfo(pInfo);
    putRecord(c.record);
    oddbImportDwgProps(m_pDb);
    EXPECT_EQ(describe(stored()), c.imported) << c.what;
    EXPECT_FALSE(dict()->has(L"DWGPROPS")) << c.what;
  }
}

TEST_F(DwgPropsTest, DamagedOrForeignRecordsAreDroppedUnread)
{
  putInfo({{L"keep", L"me"}});
  const std::wstring before = describe(stored());

  // Data that cannot be decoded: a title, then a text item cut short.
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    pXrec->setResBufChain(chainOf({{1, L"DWGPROPS COOKIE"}, {2, L"New title"}}).get());
    OdBinaryData& data = OdDbXrecordImpl::getImpl(pXrec)->m_data;
    const OdUInt8 cut[] = {0x03, 0x00, 0x40, 0x00, 0x41};
    for (OdUInt8 b : cut) data.append(b);
    dict(kOpenForWrite)->setAt(L"DWGPROPS", pXrec);
  }
  oddbImportDwgProps(m_pDb);
  EXPECT_EQ(describe(stored()), before) << "nothing half-imported";
  EXPECT_FALSE(dict()->has(L"DWGPROPS"));

  // An entry of another class is removed too, and stops a write.
  {
    OdDbDictionaryPtr pOther = OdDbDictionary::createObject();
    dict(kOpenForWrite)->setAt(L"DWGPROPS", pOther);
  }
  EXPECT_EQ(errorCode([&] { oddbWriteDwgProps(m_pDb); }), eNotThatKindOfClass);
  oddbImportDwgProps(m_pDb);
  EXPECT_EQ(describe(stored()), before);
  EXPECT_FALSE(dict()->has(L"DWGPROPS"));
}

TEST_F(DwgPropsTest, NothingToDo)
{
  // No record: nothing is made, not even the stored properties.
  oddbImportDwgProps(m_pDb);
  EXPECT_EQ(stored(), nullptr);
  // No stored properties: no record is written.
  oddbWriteDwgProps(m_pDb);
  EXPECT_FALSE(dict()->has(L"DWGPROPS"));
  // No named-objects dictionary: an import finds nothing.
  m_pDb->impl()->m_namedObjectsDictionaryId = OdDbObjectId();
  oddbImportDwgProps(m_pDb);
  EXPECT_EQ(stored(), nullptr);

  EXPECT_EQ(errorCode([] { oddbImportDwgProps(nullptr); }), eNullObjectPointer);
  EXPECT_EQ(errorCode([] { oddbWriteDwgProps(nullptr); }), eNullObjectPointer);
}

// A filer over memory for the undo content.
class MemoryFiler : public OdFlatFiler
{
 public:
  MemoryFiler() { attachStream(OdMemoryStream::createNew()); }
  void rewind() { stream()->seek(0, OdStreamBuf::kSeekFromStart); }
};

TEST_F(DwgPropsTest, UndoContentReplays)
{
  putInfo({{L"a", L"1"}, {L"b", L"2"}});
  const std::wstring before = describe(stored());
  OdStaticRxObject<MemoryFiler> filer;
  stored()->writeUndoContent(&filer);

  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  filer.rewind();
  oddbApplySummaryInfoUndo(pOther, &filer);
  EXPECT_EQ(describe(pOther->impl()->m_pSummaryInfo.get()), before);

  // A record whose count is damaged changes nothing.
  OdStaticRxObject<MemoryFiler> bad;
  for (int i = 0; i < 8; ++i) bad.writeString(L"x");
  bad.writeInt32(-1);
  bad.rewind();
  EXPECT_NE(errorCode([&] { oddbApplySummaryInfoUndo(m_pDb, &bad); }), eOk);
  EXPECT_EQ(describe(stored()), before);
  OdStaticRxObject<MemoryFiler> cut;
  for (int i = 0; i < 8; ++i) cut.writeString(L"x");
  cut.writeInt32(3);
  cut.writeString(L"k");
  cut.rewind();
  EXPECT_NE(errorCode([&] { oddbApplySummaryInfoUndo(m_pDb, &cut); }), eOk);
  EXPECT_EQ(describe(stored()), before);
}
}  // namespace dwgprops_test
