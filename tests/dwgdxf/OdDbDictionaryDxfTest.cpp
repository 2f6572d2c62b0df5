// Dictionaries, dictionaries with a default, place holders and xrecords in DXF form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdDbDictionaryImpl.h"
#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbFilerController.h"
#include "OdDbPlaceHolder.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
class DictDxfTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdRxIterator>()
        .add<OdDbDictionary>()
        .add<OdDbDictionaryIterator>()
        .add<OdDbDictionaryWithDefault>()
        .add<OdDbPlaceHolder>()
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectId put(OdDbDictionary* pDict, const OdString& name)
  {
    return pDict->setAt(name, OdDbXrecord::createObject());
  }

  // The object written to an ASCII (or binary) DXF stream, followed by EOF.
  // The object is closed first: an object open for write is not written to
  // a file.
  template <class T>
  std::string write(OdSmartPtr<T>& pOpen, int version, bool binary = false)
  {
    const OdDbObjectId id = pOpen->objectId();
    pOpen.release();
    OdDbObjectPtr pObject = id.openObject();
    pOpen = OdSmartPtr<T>(pObject);
    m_controller.attachDatabase(version, m_pDb);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler;
    if (binary)
      pFiler = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
    else
      pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    pObject->dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  // Reads the object's groups (after its group 0) into pObject; answers the
  // text of the group that follows.
  OdString read(OdDbObject* pObject, const std::string& bytes, int version, bool binary = false)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_controller.setStream(pIn);
    OdSmartPtr<OdDbDxfFiler> pFiler;
    if (binary)
      pFiler = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
    else
      pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    EXPECT_EQ(eOk, pObject->dxfIn(pFiler));
    pFiler->nextGroupCode();
    return pFiler->readString();
  }
  static std::vector<std::pair<std::wstring, OdDbObjectId>> entries(const OdDbDictionary* pDict)
  {
    std::vector<std::pair<std::wstring, OdDbObjectId>> result;
    for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(); !pIter->done(); pIter->next())
      result.push_back({pIter->name().c_str(), pIter->objectId()});
    return result;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  std::string m_input;
};
ScopedClasses* DictDxfTest::s_classes = nullptr;

bool contains(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

TEST_F(DictDxfTest, DictionaryGroupsAndRoundTrip)
{
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  m_pDb->addObject(pDict);
  put(pDict, L"b");
  put(pDict, L"ACAD_FILTER");
  put(pDict, L"A");
  const OdDbObjectId erased = put(pDict, L"C");
  static_cast<OdDbStub*>(erased)->setFlags(OdDbStub::kErased);
  const std::string text = write(pDict, 23);
  EXPECT_TRUE(contains(text, "100\r\nAcDbDictionary\r\n281\r\n     1\r\n  3\r\nA\r\n350\r\n")) << text;
  EXPECT_TRUE(contains(text, "  3\r\nACAD_FILTER\r\n360\r\n"));
  EXPECT_TRUE(contains(text, "  3\r\nb\r\n350\r\n"));
  EXPECT_FALSE(contains(text, "  3\r\nC\r\n"));
  EXPECT_FALSE(contains(text, "280\r\n"));

  for (bool binary : {false, true})
  {
    OdDbDictionaryPtr pCopy = OdDbDictionary::createObject();
    m_pDb->addObject(pCopy);
    EXPECT_EQ(OdString(L"EOF"), read(pCopy, write(pDict, 23, binary), 23, binary));
    auto expected = entries(pDict);
    EXPECT_EQ(expected, entries(pCopy));
  }
}

TEST_F(DictDxfTest, HardOwnerAndMergeStyleByVersion)
{
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  m_pDb->addObject(pDict);
  pDict->setHardOwner(true);
  pDict->setMergeStyle(0);
  put(pDict, L"x");
  const std::string r14 = write(pDict, 21);
  EXPECT_TRUE(contains(r14, "280\r\n     1\r\n"));
  EXPECT_FALSE(contains(r14, "281\r\n"));
  EXPECT_TRUE(contains(r14, "  3\r\nx\r\n360\r\n"));
  EXPECT_FALSE(contains(write(pDict, 19), "280\r\n"));
}

TEST_F(DictDxfTest, AnonymousNamesAndMissingMarker)
{
  OdDbXrecordPtr pX = OdDbXrecord::createObject();
  const OdDbObjectId x = m_pDb->addObject(pX);
  const std::string handle(OdAnsiString(x.getHandle().toString()).c_str());
  const std::string text = "  0\nDICTIONARY\n100\nAcDbDictionary\n  3\n*ABC\n350\n" + handle + "\n  3\n*XYZ\n350\n" +
                           handle + "\n  0\nEOF\n";
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  m_pDb->addObject(pDict);
  EXPECT_EQ(OdString(L"EOF"), read(pDict, text, 23));
  EXPECT_EQ(x, pDict->getAt(L"*A1"));
  EXPECT_EQ(x, pDict->getAt(L"*A2"));

  OdDbDictionaryPtr pNone = OdDbDictionary::createObject();
  m_pDb->addObject(pNone);
  read(pNone, "  0\nDICTIONARY\n100\nAcDbOther\n  3\nq\n350\n" + handle + "\n  0\nEOF\n", 23);
  EXPECT_EQ(0u, pNone->numEntries());
}

TEST_F(DictDxfTest, DictionaryWithDefault)
{
  OdDbDictionaryWithDefaultPtr pDict = OdDbDictionaryWithDefault::createObject();
  m_pDb->addObject(pDict);
  const OdDbObjectId normal = put(pDict, L"Normal");
  pDict->setDefaultId(normal);
  const std::string text = write(pDict, 23);
  EXPECT_TRUE(contains(text, "350\r\n" + std::string(OdAnsiString(normal.getHandle().toString()).c_str()) +
                                 "\r\n100\r\nAcDbDictionaryWithDefault\r\n340\r\n"))
      << text;
  for (bool binary : {false, true})
  {
    OdDbDictionaryWithDefaultPtr pCopy = OdDbDictionaryWithDefault::createObject();
    m_pDb->addObject(pCopy);
    EXPECT_EQ(OdString(L"EOF"), read(pCopy, write(pDict, 23, binary), 23, binary));
    EXPECT_EQ(normal, pCopy->defaultId());
    EXPECT_EQ(normal, pCopy->getAt(L"Normal"));
  }
  // Without its own marker the entries load and the default stays null.
  const std::string cut = text.substr(0, text.find("100\r\nAcDbDictionaryWithDefault")) + "  0\r\nEOF\r\n";
  OdDbDictionaryWithDefaultPtr pPlain = OdDbDictionaryWithDefault::createObject();
  m_pDb->addObject(pPlain);
  EXPECT_EQ(OdString(L"EOF"), read(pPlain, cut, 23));
  EXPECT_TRUE(pPlain->defaultId().isNull());
  EXPECT_EQ(normal, pPlain->getAt(L"Normal"));
}

TEST_F(DictDxfTest, PlaceHolderMarkerByVersion)
{
  OdDbPlaceHolderPtr pHolder = OdDbPlaceHolder::createObject();
  m_pDb->addObject(pHolder);
  const std::string r14 = write(pHolder, 21);
  const std::string r15 = write(pHolder, 23);
  EXPECT_TRUE(contains(r14, "100\r\nAcDbPlaceHolder\r\n"));
  EXPECT_FALSE(contains(r15, "AcDbPlaceHolder"));
  for (const auto& [bytes, version] : {std::make_pair(r14, 21), std::make_pair(r15, 23)})
  {
    OdDbPlaceHolderPtr pCopy = OdDbPlaceHolder::createObject();
    m_pDb->addObject(pCopy);
    EXPECT_EQ(OdString(L"EOF"), read(pCopy, bytes, version));
  }
}

TEST_F(DictDxfTest, XrecordItems)
{
  OdDbXrecordPtr pX = OdDbXrecord::createObject();
  m_pDb->addObject(pX);
  const OdDbObjectId target = m_pDb->addObject(OdDbXrecord::createObject());
  OdResBufPtr pHead = OdResBuf::newResBuf(1);
  pHead->setString(OdString(L"first"));
  OdResBuf* pTail = pHead.get();
  auto add = [&](int code) {
    OdResBufPtr pRb = OdResBuf::newResBuf(code);
    pTail->setNext(pRb.get());
    pTail = pRb.get();
    return pRb;
  };
  add(10)->setPoint3d(OdGePoint3d(1, 2, 3));
  add(40)->setDouble(0.5);
  add(70)->setInt16(12);
  add(340)->setHandle(target.getHandle());
  add(360)->setHandle(OdDbHandle(0xFFFF));  // owns nothing in the database: left out
  ASSERT_EQ(eOk, pX->setResBufChain(pHead));
  pX->setMergeStyle(0);
  for (bool binary : {false, true})
  {
    const std::string bytes = write(pX, 23, binary);
    if (!binary)
    {
      EXPECT_FALSE(contains(bytes, "280\r\n"));
    }
    OdDbXrecordPtr pCopy = OdDbXrecord::createObject();
    m_pDb->addObject(pCopy);
    EXPECT_EQ(OdString(L"EOF"), read(pCopy, bytes, 23, binary));
    EXPECT_EQ(1, pCopy->mergeStyle());
    OdResBufPtr pBack = pCopy->resBufChain();
    int n = 0;
    for (OdResBufPtr p = pHead, q = pBack; !p.isNull() && n < 5; p = p->next(), q = q->next(), ++n)
    {
      ASSERT_FALSE(q.isNull());
      EXPECT_EQ(p->restype(), q->restype());
      EXPECT_TRUE(p->isEqual(q.get())) << p->restype();
    }
    int count = 0;
    for (OdResBufPtr q = pBack; !q.isNull(); q = q->next()) ++count;
    EXPECT_EQ(5, count);
  }
  // A long text goes to a file in pieces of 255 characters.
  const OdDbObjectId xId = pX->objectId();
  pX.release();
  pX = OdDbXrecordPtr(xId.openObject(kOpenForWrite));
  OdResBufPtr pLong = OdResBuf::newResBuf(1);
  pLong->setString(OdString(std::wstring(5000, L'x').c_str()));
  ASSERT_EQ(eOk, pX->setResBufChain(pLong));
  OdDbXrecordPtr pCopy = OdDbXrecord::createObject();
  m_pDb->addObject(pCopy);
  read(pCopy, write(pX, 23), 23);
  int pieces = 0;
  for (OdResBufPtr q = pCopy->resBufChain(); !q.isNull(); q = q->next()) ++pieces;
  EXPECT_EQ(20, pieces);
}
}  // namespace
