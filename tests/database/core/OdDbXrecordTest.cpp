// Xrecords: item bytes of both layouts, chains in and out, damaged data, the
// iterator, merge style and the DWG forms per filer kind and version.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "OdDbObjectImpl.h"
#include "OdDbXrecordImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbDwgResBuf.h"
#include "Ge/OdGePoint3d.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbObjectReactor.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdFlatFiler.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace xrec_test
{
typedef std::vector<OdUInt8> Bytes;

// A filer of a chosen kind and version over memory. References go out as
// their handles and come back through the database; references handed over
// with addReference are kept.
class TestFiler : public OdFlatFiler
{
 public:
  TestFiler(FilerType kind, int version, OdDbDatabase* pDb = nullptr) : m_kind(kind), m_version(version), m_pDb(pDb)
  {
    attachStream(OdMemoryStream::createNew());
  }
  FilerType filerType() const override { return m_kind; }
  int dwgVersion(int* pMaint = nullptr) const override
  {
    if (pMaint) *pMaint = 0;
    return m_version;
  }
  OdDbDatabase* database() const override { return m_pDb; }

  void writeSoftOwnershipId(const OdDbObjectId& id) override { putId(id, 2); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { putId(id, 3); }
  void writeSoftPointerId(const OdDbObjectId& id) override { putId(id, 0); }
  void writeHardPointerId(const OdDbObjectId& id) override { putId(id, 1); }
  OdDbObjectId readSoftOwnershipId() override { return takeId(); }
  OdDbObjectId readHardOwnershipId() override { return takeId(); }
  OdDbObjectId readHardPointerId() override { return takeId(); }
  OdDbObjectId readSoftPointerId() override { return takeId(); }
  void addReference(const OdDbObjectId& id, ReferenceType kind) override { added.push_back({id, int(kind)}); }

  void rewind() { stream()->seek(0, OdStreamBuf::kSeekFromStart); }
  // Everything written so far, the position kept at the end.
  Bytes written()
  {
    const OdUInt64 length = stream()->tell();
    Bytes bytes(length);
    rewind();
    if (length) stream()->getBytes(bytes.data(), OdUInt32(length));
    return bytes;
  }

  struct Ref
  {
    OdDbObjectId id;
    int kind;
  };
  std::vector<Ref> ids;  // written references, in order
  std::vector<Ref> added;

 private:
  void putId(const OdDbObjectId& id, int kind)
  {
    ids.push_back({id, kind});
    writeInt64(OdInt64(OdUInt64(id.getHandle())));
  }
  OdDbObjectId takeId()
  {
    const OdDbHandle handle = OdDbHandle(OdUInt64(readInt64()));
    return m_pDb && !handle.isNull() ? m_pDb->idFromHandle(handle) : OdDbObjectId();
  }
  FilerType m_kind;
  int m_version;
  OdDbDatabase* m_pDb;
};

// One item of a chain: the code and its value in the form of its type.
struct Item
{
  Item(int groupCode, const std::wstring& value) : code(groupCode), text(value) {}
  int code;
  std::wstring text;
  double real = 0.0;
  OdGePoint3d point;
  OdInt64 integer = 0;
  Bytes bytes;
};

Item str(int code, const std::wstring& text) { return Item(code, text); }
Item num(int code, OdInt64 value)
{
  Item item(code, L"");
  item.integer = value;
  return item;
}
Item real(int code, double value)
{
  Item item(code, L"");
  item.real = value;
  return item;
}
Item pt(int code, double x, double y, double z)
{
  Item item(code, L"");
  item.point = OdGePoint3d(x, y, z);
  return item;
}
Item bin(int code, Bytes bytes)
{
  Item item(code, L"");
  item.bytes = std::move(bytes);
  return item;
}

OdResBufPtr chain(const std::vector<Item>& items)
{
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  for (const Item& item : items)
  {
    OdResBufPtr pRb = OdResBuf::newResBuf(item.code);
    switch (oddbDxfCodeType(item.code))
    {
      case OdDxfCode::kBool: pRb->setBool(item.integer != 0); break;
      case OdDxfCode::kInteger8: pRb->setInt8(OdInt8(item.integer)); break;
      case OdDxfCode::kInteger16: pRb->setInt16(OdInt16(item.integer)); break;
      case OdDxfCode::kInteger32: pRb->setInt32(OdInt32(item.integer)); break;
      case OdDxfCode::kInteger64: pRb->setInt64(item.integer); break;
      case OdDxfCode::kDouble:
      case OdDxfCode::kAngle: pRb->setDouble(item.real); break;
      case OdDxfCode::kPoint: pRb->setPoint3d(item.point); break;
      case OdDxfCode::kBinaryChunk:
      {
        OdBinaryData data;
        for (OdUInt8 b : item.bytes) data.append(b);
        pRb->setBinaryChunk(data);
        break;
      }
      case OdDxfCode::kObjectId:
      case OdDxfCode::kSoftPointerId:
      case OdDxfCode::kHardPointerId:
      case OdDxfCode::kSoftOwnershipId:
      case OdDxfCode::kHardOwnershipId:
        if (item.code >= 0 && item.code < 5000) pRb->setHandle(OdDbHandle(OdUInt64(item.integer)));
        break;
      case OdDxfCode::kUnknown: break;
      default: pRb->setString(OdString(item.text.c_str(), int(item.text.size()))); break;
    }
    if (pTail)
      pTail->setNext(pRb.get());
    else
      pHead = pRb;
    pTail = pRb.get();
  }
  return pHead;
}

// A chain as text, one item per line.
std::string describe(const OdResBuf* pRb)
{
  std::ostringstream out;
  for (OdResBufPtr p(const_cast<OdResBuf*>(pRb)); !p.isNull(); p = p->next())
  {
    out << p->restype() << ":";
    switch (oddbDxfCodeType(p->restype()))
    {
      case OdDxfCode::kBool: out << p->getBool(); break;
      case OdDxfCode::kInteger8: out << p->getInt8(); break;
      case OdDxfCode::kInteger16: out << p->getInt16(); break;
      case OdDxfCode::kInteger32: out << p->getInt32(); break;
      case OdDxfCode::kInteger64: out << p->getInt64(); break;
      case OdDxfCode::kDouble:
      case OdDxfCode::kAngle: out << p->getDouble(); break;
      case OdDxfCode::kPoint:
      {
        const OdGePoint3d point = p->getPoint3d();
        out << point.x << "," << point.y << "," << point.z;
        break;
      }
      case OdDxfCode::kBinaryChunk:
      {
        const OdBinaryData data = p->getBinaryChunk();
        out << "[" << data.length() << "]";
        for (OdUInt32 i = 0; i < data.length() && i < 4; ++i) out << " " << int(data[i]);
        break;
      }
      case OdDxfCode::kObjectId:
      case OdDxfCode::kSoftPointerId:
      case OdDxfCode::kHardPointerId:
      case OdDxfCode::kSoftOwnershipId:
      case OdDxfCode::kHardOwnershipId: out << "h" << OdUInt64(p->getHandle()); break;
      case OdDxfCode::kUnknown: out << "-"; break;
      default:
      {
        const OdString s = p->getString();
        for (int i = 0; i < s.getLength(); ++i)
        {
          if (s[i] < 0x80)
            out << char(s[i]);
          else
            out << "\\u" << std::hex << unsigned(s[i]) << std::dec;
        }
        break;
      }
    }
    out << "\n";
  }
  return out.str();
}

Bytes dataOf(const OdDbXrecord* pXrec)
{
  const OdBinaryData& data = OdDbXrecordImpl::getImpl(pXrec)->m_data;
  return Bytes(data.getPtr(), data.getPtr() + data.length());
}

void setData(OdDbXrecord* pXrec, const Bytes& bytes, bool oldLayout = false)
{
  OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(pXrec);
  pImpl->m_data.resize(0);
  for (OdUInt8 b : bytes) pImpl->m_data.append(b);
  pImpl->m_isOldLayout = oldLayout;
}

Bytes le(OdUInt64 value, int nBytes)
{
  Bytes out;
  for (int i = 0; i < nBytes; ++i) out.push_back(OdUInt8(value >> (8 * i)));
  return out;
}
Bytes leDouble(double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, 8);
  return le(bits, 8);
}
Bytes cat(std::initializer_list<Bytes> parts)
{
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

class XrecordTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbObjectReactor>()
        .add<OdRxIterator>()
        .add<OdDbDictionary>()
        .add<OdDbDictionaryIterator>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  // Every value type, with the edges of the lengths.
  static std::vector<Item> everyType()
  {
    return {str(1, L"text"),
            str(2, L""),
            str(1000, std::wstring(L"caf\u00e9")),
            str(5, L"2A"),
            num(290, 1),
            num(280, -7),
            num(70, -12345),
            num(90, -2000000000),
            num(160, -5000000000LL),
            real(40, 2.5),
            real(50, -1.25),
            pt(10, 1.0, -2.0, 3.5),
            bin(310, {}),
            bin(310, Bytes(255, 0xAB)),
            num(330, 0x1F),
            num(340, 0x20),
            num(350, 0x21),
            num(360, 0xFFFFFFFF01ULL)};
  }

  static ScopedClasses* s_classes;
};

ScopedClasses* XrecordTest::s_classes = nullptr;

TEST_F(XrecordTest, RegisteredClassAndNewObject)
{
  const OdRxClass* pClass = OdDbXrecord::classDesc();
  EXPECT_EQ(text(pClass->name()), L"AcDbXrecord");
  EXPECT_EQ(text(pClass->dxfName()), L"XRECORD");
  EXPECT_EQ(text(pClass->appName()), L"ObjectDBX Classes");
  EXPECT_EQ(pClass->parent(), OdDbObject::classDesc());
  OdInt32 maint = -1;
  EXPECT_EQ(pClass->getClassVersion(&maint), 21);
  EXPECT_EQ(maint, 0);
  EXPECT_EQ(pClass->proxyFlags(), 0x8000u);
  EXPECT_EQ(pClass->customFlags(), 387u);
  EXPECT_EQ(text(OdDbXrecordIterator::classDesc()->name()), L"OdDbXrecordIterator");

  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  EXPECT_EQ(pXrec->getRxClass(), pClass);
  EXPECT_EQ(pXrec->mergeStyle(), 1);
  EXPECT_TRUE(pXrec->translatesReferences());
  EXPECT_FALSE(OdDbXrecordImpl::getImpl(pXrec)->m_isOldLayout);
  EXPECT_TRUE(pXrec->resBufChain().isNull());
  EXPECT_TRUE(pXrec->newIterator()->done());
  EXPECT_FALSE(pXrec->newIterator()->next());

  // An empty chain empties the data.
  EXPECT_EQ(pXrec->setResBufChain(chain({str(1, L"x")}).get()), eOk);
  EXPECT_EQ(pXrec->setResBufChain(nullptr), eOk);
  EXPECT_TRUE(dataOf(pXrec).empty());
}

TEST_F(XrecordTest, ItemBytesOfBothLayouts)
{
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  const OdResBufPtr pChain = chain({str(1000, L"A"), num(70, 5), pt(10, 1, 2, 3)});
  ASSERT_EQ(pXrec->setResBufChain(pChain.get()), eOk);
  const Bytes points = cat({leDouble(1), leDouble(2), leDouble(3)});
  EXPECT_EQ(dataOf(pXrec), cat({{0xE8, 0x03, 0x01, 0x00, 0x41, 0x00}, {0x46, 0x00, 0x05, 0x00}, {0x0A, 0x00}, points}));

  setData(pXrec, {}, true);
  ASSERT_EQ(pXrec->setResBufChain(pChain.get()), eOk);
  const Bytes old = dataOf(pXrec);
  ASSERT_EQ(old.size(), 6u + 4u + 26u);
  EXPECT_EQ(Bytes(old.begin(), old.begin() + 4), Bytes({0xE8, 0x03, 0x01, 0x00}));
  EXPECT_EQ(old[5], 0x41);  // old[4] is the code page
  EXPECT_EQ(Bytes(old.begin() + 6, old.begin() + 10), Bytes({0x46, 0x00, 0x05, 0x00}));

  // Lengths at their edges: an empty text, an empty and an overlong chunk,
  // a character beyond 16 bits, and handles low byte first.
  struct Case
  {
    Item item;
    Bytes r21;
  };
  const Case cases[] = {
      {str(1, L""), {0x01, 0x00, 0x00, 0x00}},
      {bin(310, {}), {0x36, 0x01, 0x00}},
      {str(1, std::wstring(1, wchar_t(0x1F600))), {0x01, 0x00, 0x01, 0x00, 0x00, 0xF6}},
      {num(330, 0x0102030405060708LL), {0x4A, 0x01, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
      {num(290, 5), {0x22, 0x01, 0x01}},
  };
  for (const Case& c : cases)
  {
    setData(pXrec, {});
    EXPECT_EQ(pXrec->setResBufChain(chain({c.item}).get()), eOk);
    EXPECT_EQ(dataOf(pXrec), c.r21) << c.item.code;
  }
  setData(pXrec, {}, true);
  pXrec->setResBufChain(chain({str(1, L"")}).get());
  EXPECT_EQ(dataOf(pXrec).size(), 5u) << "older layout: code, length 0 and code page";
  setData(pXrec, {});
  pXrec->setResBufChain(chain({bin(310, Bytes(300, 7))}).get());
  EXPECT_EQ(dataOf(pXrec).size(), 2u + 1u + 255u) << "a chunk keeps 255 bytes";
}

TEST_F(XrecordTest, EveryTypeRoundTripsInBothLayouts)
{
  const OdResBufPtr pChain = chain(everyType());
  const std::string expected = describe(pChain.get());
  for (bool oldLayout : {false, true})
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    setData(pXrec, {}, oldLayout);
    ASSERT_EQ(pXrec->setResBufChain(pChain.get()), eOk);
    const std::string decoded = describe(pXrec->resBufChain().get());
    EXPECT_EQ(decoded, expected) << oldLayout;

    // The iterator sees the same items one by one.
    std::string walked;
    OdDbXrecordIteratorPtr pIter = pXrec->newIterator();
    int count = 0;
    for (; !pIter->done(); pIter->next(), ++count) walked += describe(pIter->currentResBuf().get());
    EXPECT_EQ(walked, decoded);
    EXPECT_EQ(count, int(everyType().size()));
    pIter->start();
    EXPECT_EQ(pIter->currentRestype(), 1);

    // Appending puts a second copy behind the first.
    ASSERT_EQ(pXrec->appendResBufChain(pChain.get()), eOk);
    EXPECT_EQ(describe(pXrec->resBufChain().get()), decoded + decoded);
    // The iterator made before keeps the items it was made over.
    count = 0;
    for (pIter->start(); !pIter->done(); pIter->next()) ++count;
    EXPECT_EQ(count, int(everyType().size()));
  }
}

TEST_F(XrecordTest, CodesThatCannotBeStored)
{
  struct Case
  {
    std::vector<Item> items;
    OdResult result;
    std::string kept;
  };
  const Case cases[] = {
      {{num(5000, 0), str(1, L"a")}, eOk, "1:a\n"},  // 5000 is skipped silently
      {{str(0, L"zero"), str(1, L"a")}, eInvalidGroupCode, "0:zero\n1:a\n"},
      {{num(1006, 0), str(1, L"a")}, eInvalidGroupCode, "1:a\n"},  // no value type
      {{num(-1, 0), str(1, L"a")}, eInvalidGroupCode, "1:a\n"},    // would not read back
      {{str(5005, L"rt"), str(1, L"a")}, eInvalidGroupCode, "5005:rt\n1:a\n"},
      {{num(5006, 0), str(1, L"a")}, eInvalidGroupCode, "1:a\n"},  // ids above 4999 keep nothing
  };
  for (const Case& c : cases)
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    EXPECT_EQ(pXrec->setResBufChain(chain(c.items).get()), c.result) << c.kept;
    EXPECT_EQ(describe(pXrec->resBufChain().get()), c.kept);
  }
}

TEST_F(XrecordTest, DamagedDataIsReportedNotReadPast)
{
  const double inf = HUGE_VAL;
  struct Case
  {
    const char* what;
    Bytes bytes;
    OdResult error;  // of resBufChain; eOk when the data decodes
    std::string decoded;
  };
  const Case cases[] = {
      {"header cut", {0x01}, eInvalidIndex, ""},
      {"text longer than the data", {0x01, 0x00, 0x05, 0x00, 0x41, 0x00}, eInvalidIndex, ""},
      {"text length cut", {0x01, 0x00, 0x05}, eInvalidIndex, ""},
      {"double cut", cat({{0x28, 0x00}, Bytes(7, 0)}), eInvalidIndex, ""},
      {"chunk longer than the data", {0x36, 0x01, 0x09, 0x01}, eInvalidIndex, ""},
      {"code without type", {0x50, 0x00, 0x00, 0x00}, eInvalidGroupCode, ""},
      {"infinity reads as zero", cat({{0x28, 0x00}, leDouble(inf)}), eOk, "40:0\n"},
      {"NaN point coordinate", cat({{0x0A, 0x00}, leDouble(std::nan("")), leDouble(1), leDouble(2)}), eOk,
       "10:0,1,2\n"},
  };
  for (const Case& c : cases)
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    setData(pXrec, c.bytes);
    OdResult status = eNotImplementedYet;
    OdResBufPtr pChain = pXrec->resBufChain(&status);
    EXPECT_EQ(status, c.error) << c.what;
    EXPECT_EQ(describe(pChain.get()), c.decoded) << c.what;
    EXPECT_EQ(errorCode([&] { pXrec->resBufChain(); }), c.error) << c.what;
    // The iterator fails the same way and never walks past the end.
    OdDbXrecordIteratorPtr pIter = pXrec->newIterator();
    EXPECT_EQ(errorCode([&] {
                while (!pIter->done())
                {
                  pIter->currentResBuf();
                  pIter->next();
                }
              }),
              c.error)
        << c.what;
  }
}

TEST_F(XrecordTest, OlderLayoutTextsWithAnyCodePageByte)
{
  // The code page byte comes from the file; none of its values may break
  // the decoding of the bytes beside it.
  for (int codePage = 0; codePage < 256; ++codePage)
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    setData(pXrec, {0x01, 0x00, 0x02, 0x00, OdUInt8(codePage), 0x41, 0x42, 0x46, 0x00, 0x05, 0x00}, true);
    OdResult status = eNotImplementedYet;
    OdResBufPtr pChain = pXrec->resBufChain(&status);
    ASSERT_EQ(status, eOk) << codePage;
    EXPECT_EQ(describe(pChain.get()), "1:AB\n70:5\n") << codePage;
  }
}

TEST_F(XrecordTest, MergeStyleAndTranslationFlagShareOneByte)
{
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  pXrec->setMergeStyle(0x17);
  EXPECT_EQ(pXrec->mergeStyle(), 7) << "four bits, no range check";
  EXPECT_TRUE(pXrec->translatesReferences());
  pXrec->setTranslatesReferences(false);
  EXPECT_EQ(pXrec->mergeStyle(), 7);
  EXPECT_FALSE(pXrec->translatesReferences());
  pXrec->setMergeStyle(2);
  EXPECT_FALSE(pXrec->translatesReferences());
}

// The object part of a new, non-resident object (owner, reactor count,
// extension dictionary) as the filer writes it, to skip when looking at the
// xrecord's own bytes.
Bytes objectPart(OdDbFiler::FilerType kind, int version)
{
  OdDbXrecordPtr pEmpty = OdDbXrecord::createObject();
  OdStaticRxObject<TestFiler> filer(kind, version);
  pEmpty->OdDbObject::writeDwgFields(&filer);
  return filer.written();
}

TEST_F(XrecordTest, DwgBytesFollowTheFileVersion)
{
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  pXrec->setResBufChain(chain({str(1000, L"A"), num(70, 5)}).get());
  pXrec->setMergeStyle(3);
  const Bytes r21 = dataOf(pXrec);

  struct Case
  {
    int version;
    bool oldLayout;
    bool writesStyle;
  };
  for (const Case& c : {Case{21, true, false}, Case{25, true, true}, Case{27, false, true}, Case{33, false, true}})
  {
    OdStaticRxObject<TestFiler> filer(OdDbFiler::kFileFiler, c.version);
    pXrec->writeDwgFields(&filer);
    const Bytes all = filer.written();
    const Bytes head = objectPart(OdDbFiler::kFileFiler, c.version);
    ASSERT_GE(all.size(), head.size() + 4);
    Bytes own(all.begin() + head.size(), all.end());
    const OdUInt32 count = OdUInt32(own[0] | own[1] << 8 | own[2] << 16 | own[3] << 24);
    ASSERT_EQ(own.size(), 4 + count + (c.writesStyle ? 2 : 0)) << c.version;
    const Bytes items(own.begin() + 4, own.begin() + 4 + count);
    if (c.oldLayout)
    {
      // Length 1, the code page, one narrow byte.
      ASSERT_EQ(items.size(), r21.size());
      EXPECT_EQ(Bytes(items.begin(), items.begin() + 4), Bytes({0xE8, 0x03, 0x01, 0x00}));
      EXPECT_EQ(items[5], 0x41);
    }
    else
    {
      EXPECT_EQ(items, r21);
    }
    if (c.writesStyle)
    {
      EXPECT_EQ(Bytes(own.end() - 2, own.end()), Bytes({3, 0}));
    }
    EXPECT_FALSE(OdDbXrecordImpl::getImpl(pXrec)->m_isOldLayout) << "writing keeps the stored layout";

    // Read back: the layout comes from the version, the items stay; without
    // a stored style the style is 1.
    OdDbXrecordPtr pCopy = OdDbXrecord::createObject();
    filer.rewind();
    ASSERT_EQ(pCopy->readDwgFields(&filer), eOk);
    EXPECT_EQ(OdDbXrecordImpl::getImpl(pCopy)->m_isOldLayout, c.oldLayout);
    EXPECT_EQ(describe(pCopy->resBufChain().get()), "1000:A\n70:5\n");
    EXPECT_EQ(pCopy->mergeStyle(), c.writesStyle ? 3 : 1);

    // Saved again in a later version, the older layout is converted.
    OdStaticRxObject<TestFiler> later(OdDbFiler::kFileFiler, 27);
    pCopy->writeDwgFields(&later);
    const Bytes again = later.written();
    EXPECT_EQ(Bytes(again.end() - 2 - r21.size(), again.end() - 2), r21) << c.version;
    EXPECT_EQ(OdDbXrecordImpl::getImpl(pCopy)->m_isOldLayout, c.oldLayout) << "memory keeps the layout read";
  }
}

TEST_F(XrecordTest, DamagedDataConvertsUpToTheDamage)
{
  // A title, then an item whose code has no value type: saved in the other
  // layout, the title goes out and the save goes on.
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  setData(pXrec, {0x02, 0x00, 0x01, 0x00, 0x54, 0x00, 0x50, 0x00, 0x01});
  OdStaticRxObject<TestFiler> filer(OdDbFiler::kFileFiler, 25);
  pXrec->writeDwgFields(&filer);
  filer.rewind();
  OdDbXrecordPtr pCopy = OdDbXrecord::createObject();
  ASSERT_EQ(pCopy->readDwgFields(&filer), eOk);
  EXPECT_EQ(describe(pCopy->resBufChain().get()), "2:T\n");
}

TEST_F(XrecordTest, DwgReadRefusesDamagedCounts)
{
  const Bytes head = objectPart(OdDbFiler::kFileFiler, 27);
  struct Case
  {
    const char* what;
    Bytes own;
  };
  const Case cases[] = {
      {"negative count", le(0xFFFFFFFF, 4)},
      {"count far beyond the data", cat({le(0x7FFFFFF0, 4), Bytes(10, 0)})},
      {"count cut", {0x05, 0x00}},
  };
  for (const Case& c : cases)
  {
    OdStaticRxObject<TestFiler> filer(OdDbFiler::kFileFiler, 27);
    const Bytes all = cat({head, c.own});
    filer.writeBytes(all.data(), OdUInt32(all.size()));
    filer.rewind();
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    EXPECT_NE(errorCode([&] { pXrec->readDwgFields(&filer); }), eOk) << c.what;
  }
}

TEST_F(XrecordTest, ReferencesPerFilerKind)
{
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  OdDbXrecordPtr pSoft = OdDbXrecord::createObject();
  OdDbXrecordPtr pHard = OdDbXrecord::createObject();
  OdDbXrecordPtr pPointer = OdDbXrecord::createObject();
  const OdDbObjectId softId = pDb->addObject(pSoft);
  const OdDbObjectId hardId = pDb->addObject(pHard);
  const OdDbObjectId pointerId = pDb->addObject(pPointer);
  const auto h = [](const OdDbObjectId& id) { return OdInt64(OdUInt64(id.getHandle())); };
  const std::vector<Item> items = {str(1, L"name"), num(350, h(softId)), num(360, h(hardId)), num(340, h(pointerId)),
                                   num(330, h(softId)), real(40, 0.5)};
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  pXrec->setResBufChain(chain(items).get());
  const std::string expected = describe(pXrec->resBufChain().get());

  // A file filer is told of the owned objects.
  {
    OdStaticRxObject<TestFiler> filer(OdDbFiler::kFileFiler, 27, pDb);
    pXrec->writeDwgFields(&filer);
    ASSERT_EQ(filer.added.size(), 2u);
    EXPECT_EQ(filer.added[0].id, softId);
    EXPECT_EQ(filer.added[0].kind, int(OdDbDwgFiler::kSoftOwnershipRef));
    EXPECT_EQ(filer.added[1].id, hardId);
    EXPECT_EQ(filer.added[1].kind, int(OdDbDwgFiler::kHardOwnershipRef));
  }
  // A purge filer sees only ownerships and hard pointers.
  {
    OdStaticRxObject<TestFiler> filer(OdDbFiler::kPurgeFiler, 33, pDb);
    pXrec->writeDwgFields(&filer);
    std::vector<int> kinds;
    for (const TestFiler::Ref& ref : filer.ids)
      if (ref.id == softId || ref.id == hardId || ref.id == pointerId) kinds.push_back(ref.kind);
    EXPECT_EQ(kinds, std::vector<int>({2, 3, 1}));
  }
  // Translating filers get typed items with filer references, ended by -1,
  // and read them back into the same items.
  for (OdDbFiler::FilerType kind : {OdDbFiler::kIdXlateFiler, OdDbFiler::kDeepCloneFiler, OdDbFiler::kWblockCloneFiler})
  {
    OdStaticRxObject<TestFiler> filer(kind, 33, pDb);
    pXrec->writeDwgFields(&filer);
    std::vector<int> kinds;
    for (const TestFiler::Ref& ref : filer.ids)
      if (!ref.id.isNull()) kinds.push_back(ref.kind);
    EXPECT_EQ(kinds, std::vector<int>({2, 3, 1, 0})) << kind;
    filer.rewind();
    OdDbXrecordPtr pCopy = OdDbXrecord::createObject();
    ASSERT_EQ(pCopy->readDwgFields(&filer), eOk);
    EXPECT_EQ(describe(pCopy->resBufChain().get()), expected) << kind;
  }
  // Every value type passes through the typed form.
  {
    std::vector<Item> values;
    for (const Item& item : everyType())
      if (item.code != 5 && (item.code < 330 || item.code > 369)) values.push_back(item);
    OdDbXrecordPtr pValues = OdDbXrecord::createObject();
    pValues->setResBufChain(chain(values).get());
    OdStaticRxObject<TestFiler> filer(OdDbFiler::kPageFiler, 33, pDb);
    pValues->writeDwgFields(&filer);
    filer.rewind();
    OdDbXrecordPtr pCopy = OdDbXrecord::createObject();
    ASSERT_EQ(pCopy->readDwgFields(&filer), eOk);
    EXPECT_EQ(describe(pCopy->resBufChain().get()), describe(chain(values).get()));
  }
  // With the flag clear they move the raw bytes like a copy.
  {
    pXrec->setTranslatesReferences(false);
    OdStaticRxObject<TestFiler> filer(OdDbFiler::kDeepCloneFiler, 33, pDb);
    pXrec->writeDwgFields(&filer);
    for (const TestFiler::Ref& ref : filer.ids) EXPECT_TRUE(ref.id.isNull()) << "no reference of the items";
    filer.rewind();
    OdDbXrecordPtr pCopy = OdDbXrecord::createObject();
    pCopy->setTranslatesReferences(false);
    ASSERT_EQ(pCopy->readDwgFields(&filer), eOk);
    EXPECT_EQ(dataOf(pCopy), dataOf(pXrec));
  }
}

// Keeps the texts of every finding.
class RecordingAuditInfo : public OdAuditInfo
{
 public:
  std::vector<std::wstring> findings;
  using OdAuditInfo::printError;
  void printError(const OdRxObject*, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    findings.push_back(text(value) + L"|" + text(validation) + L"|" + text(defaultValue));
  }
};

TEST_F(XrecordTest, AuditReportsStyleAndUndecodableData)
{
  struct Case
  {
    int style;
    Bytes data;
    std::vector<std::wstring> findings;
  };
  const Bytes good = {0x01, 0x00, 0x00, 0x00};
  const Case cases[] = {
      {5, good, {}},
      {6, good, {L"Duplicate record cloning (merge) flag (6)|Not 0..5|Set to 1"}},
      {1, {0x50, 0x00, 0x00}, {L"XRecord contains invalid groupcode|Invalid|Removed"}},
      {9, {0x01, 0x00, 0x09}, {L"Duplicate record cloning (merge) flag (9)|Not 0..5|Set to 1", L"Invalid index|Invalid|Removed"}},
  };
  for (bool fix : {false, true})
  {
    for (const Case& c : cases)
    {
      OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
      pXrec->setMergeStyle(c.style);
      setData(pXrec, c.data);
      RecordingAuditInfo audit;
      audit.setFixErrors(fix);
      pXrec->audit(&audit);
      EXPECT_EQ(audit.findings, c.findings) << c.style;
      EXPECT_EQ(audit.numErrors(), int(c.findings.size()));
      EXPECT_EQ(audit.numFixes(), fix ? int(c.findings.size()) : 0);
      const bool badStyle = c.style > 5;
      const bool badData = c.data != good;
      EXPECT_EQ(pXrec->mergeStyle(), fix && badStyle ? 1 : c.style);
      EXPECT_EQ(dataOf(pXrec).empty(), fix && badData);
    }
  }
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  pXrec->audit(nullptr);
}

TEST_F(XrecordTest, PathBelowTheExtensionDictionary)
{
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  OdDbXrecordPtr pOwner = OdDbXrecord::createObject();
  pDb->addObject(pOwner);
  OdArray<OdString> path;
  path.append(L"APP");
  path.append(L"SUB");
  path.append(L"DATA");

  // Without extension dictionary: nothing to find; asked to create, the owner
  // gets its extension dictionary first.
  EXPECT_TRUE(oddbOpenXrecordAtPath(pOwner, path, false, 1).isNull());
  {
    OdDbXrecordPtr pOther = OdDbXrecord::createObject();
    pDb->addObject(pOther);
    OdDbXrecordPtr pMade = oddbOpenXrecordAtPath(pOther, path, true, 1);
    ASSERT_FALSE(pMade.isNull());
    EXPECT_FALSE(pOther->extensionDictionary().isNull());
    EXPECT_EQ(oddbOpenXrecordAtPath(pOther, path, false, 1)->objectId(), pMade->objectId());
  }
  EXPECT_EQ(errorCode([&] { oddbOpenXrecordAtPath(pOwner, OdArray<OdString>(), false, 1); }), eInvalidInput);

  OdDbDictionaryPtr pExt = OdDbDictionary::createObject();
  const OdDbObjectId extId = pDb->addObject(pExt);
  pExt.release();
  pOwner->impl()->m_extDictId = extId;

  // A missing step with create clear changes nothing.
  EXPECT_TRUE(oddbOpenXrecordAtPath(pOwner, path, false, 1).isNull());
  EXPECT_EQ(OdDbDictionaryPtr(extId.openObject())->numEntries(), 0u);

  OdDbObjectId made;
  {
    OdDbXrecordPtr pXrec = oddbOpenXrecordAtPath(pOwner, path, true, 3);
    ASSERT_FALSE(pXrec.isNull());
    EXPECT_TRUE(pXrec->isWriteEnabled());
    EXPECT_EQ(pXrec->mergeStyle(), 3);
    made = pXrec->objectId();
  }
  {
    OdDbXrecordPtr pAgain = oddbOpenXrecordAtPath(pOwner, path, false, 1);
    ASSERT_FALSE(pAgain.isNull());
    EXPECT_EQ(pAgain->objectId(), made);
  }
  // One name: directly in the extension dictionary; the entry APP is a
  // dictionary, no xrecord.
  EXPECT_TRUE(oddbOpenXrecord(pOwner, L"OTHER", false, 1).isNull());
  EXPECT_FALSE(oddbOpenXrecord(pOwner, L"OTHER", true, 1).isNull());
  EXPECT_EQ(errorCode([&] { oddbOpenXrecord(pOwner, L"APP", false, 1); }), eNotThatKindOfClass);
}
}  // namespace xrec_test
