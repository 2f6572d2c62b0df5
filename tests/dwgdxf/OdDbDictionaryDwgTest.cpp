// Dictionaries, dictionaries with a default and place holders in DWG form: files of
// every version family, undo, copy and clone streams, and damaged data.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "DbSaveVersion.h"
#include "OdDbDictionaryImpl.h"
#include "OdDbObjectImpl.h"
#include "../database/DbClassesTestSupport.h"
#include "../database/XDataTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DwgRoundTripSupport.h"
#include "OdDbDatabase.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbFilerController.h"
#include "OdDbIdMapping.h"
#include "OdDbPlaceHolder.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdError_InvalidResBuf.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace dictdwg_test
{
class Item : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(Item);
};
OdRxObjectPtr Item::pseudoConstructor()
{
  return OdRxObjectPtr(new Item, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Item, OdDbObject)

using dwg_round_trip::KindStream;

// Keeps the values written in order, and the kind of every reference.
template <class Base>
class Recorder : public Base
{
 public:
  OdDbFiler::FilerType kind = OdDbFiler::kCopyFiler;
  int version = 33;
  std::deque<OdInt64> numbers;
  std::vector<std::wstring> texts;
  std::vector<std::pair<int, OdDbObjectId>> references;

  OdDbFiler::FilerType filerType() const override { return kind; }
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = 0;
    return version;
  }
  void seek(OdInt64, OdDbDwgFiler::SeekType) override {}
  OdUInt64 tell() const override { return 0; }
  bool readBool() override { return false; }
  OdString readString() override { return OdString(); }
  void readBytes(void*, OdUInt32) override {}
  OdInt8 readInt8() override { return 0; }
  OdUInt8 readUInt8() override { return 0; }
  OdInt16 readInt16() override { return 0; }
  OdInt32 readInt32() override { return 0; }
  OdInt64 readInt64() override { return 0; }
  double readDouble() override { return 0; }
  OdDbHandle readDbHandle() override { return OdDbHandle(); }
  OdDbObjectId readSoftOwnershipId() override { return OdDbObjectId(); }
  OdDbObjectId readHardOwnershipId() override { return OdDbObjectId(); }
  OdDbObjectId readHardPointerId() override { return OdDbObjectId(); }
  OdDbObjectId readSoftPointerId() override { return OdDbObjectId(); }
  OdGePoint2d readPoint2d() override { return OdGePoint2d(); }
  OdGePoint3d readPoint3d() override { return OdGePoint3d(); }
  OdGeVector2d readVector2d() override { return OdGeVector2d(); }
  OdGeVector3d readVector3d() override { return OdGeVector3d(); }
  OdGeScale3d readScale3d() override { return OdGeScale3d(); }

  void writeBool(bool value) override { numbers.push_back(value); }
  void writeString(const OdString& value) override { texts.push_back(text(value)); }
  void writeBytes(const void*, OdUInt32) override {}
  void writeInt8(OdInt8 value) override { numbers.push_back(value); }
  void writeUInt8(OdUInt8 value) override { numbers.push_back(value); }
  void writeInt16(OdInt16 value) override { numbers.push_back(value); }
  void writeInt32(OdInt32 value) override { numbers.push_back(value); }
  void writeInt64(OdInt64 value) override { numbers.push_back(value); }
  void writeDouble(double) override {}
  void writeDbHandle(const OdDbHandle&) override {}
  void writeSoftOwnershipId(const OdDbObjectId& id) override { references.push_back({2, id}); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { references.push_back({3, id}); }
  void writeSoftPointerId(const OdDbObjectId& id) override { references.push_back({0, id}); }
  void writeHardPointerId(const OdDbObjectId& id) override { references.push_back({1, id}); }
  void writePoint2d(const OdGePoint2d&) override {}
  void writePoint3d(const OdGePoint3d&) override {}
  void writeVector2d(const OdGeVector2d&) override {}
  void writeVector3d(const OdGeVector3d&) override {}
  void writeScale3d(const OdGeScale3d&) override {}
  bool usesReferences() const override { return false; }
};

// A mapping that only knows its clone context.
class ContextMapping : public OdDbIdMapping
{
 public:
  OdInt32 context = 0;
  void setPair(const OdDbIdPair&) override {}
  bool lookup(OdDbIdPair&) const override { return false; }
  bool remove(const OdDbObjectId&) override { return false; }
  OdDbIdMappingIterPtr newIterator() override { return OdDbIdMappingIterPtr(); }
  OdDbDatabase* destinationDatabase() const override { return nullptr; }
  void setDestinationDatabase(OdDbDatabase*) override {}
  OdDbDatabase* sourceDatabase() const override { return nullptr; }
  OdDbObjectId boundBlockId() const override { return OdDbObjectId(); }
  OdInt32 cloneContext() const override { return context; }
  OdInt32 duplicateRecordMode() const override { return 1; }
};

class CloneRecorder : public Recorder<OdDbDeepCloneFiler>
{
 public:
  OdStaticRxObject<ContextMapping> mapping;
  OdDbIdMapping& idMapping() override { return mapping; }
};

class DictDwgTest : public ::testing::Test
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
        .add<OdDbDeepCloneFiler>()
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<Item>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdDbDictionaryPtr newDictionary()
  {
    OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
    m_pDb->addObject(pDict);
    return pDict;
  }
  OdDbObjectId put(OdDbDictionary* pDict, const OdString& name)
  {
    OdSmartPtr<Item> pItem = Item::createObject();
    return pDict->setAt(name, pItem);
  }
  static void markErased(const OdDbObjectId& id) { static_cast<OdDbStub*>(id)->setFlags(OdDbStub::kErased); }
  static OdDbDictionaryImpl* impl(const OdDbDictionary* pDict) { return OdDbDictionaryImpl::getImpl(pDict); }

  // Entries A (live), B (removed: a vacated item) and C (its object erased).
  OdDbDictionaryPtr threeEntries()
  {
    OdDbDictionaryPtr pDict = newDictionary();
    m_a = put(pDict, L"A");
    m_b = put(pDict, L"B");
    m_c = put(pDict, L"C");
    pDict->remove(L"B");
    markErased(m_c);
    return pDict;
  }

  // The object written as one object of a file of the version, and read back.
  OdBinaryData writeFile(const OdDbObject* pObject, int version, int maintVer = 0)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_controller.setMaintReleaseVer(maintVer);
    return dwg_round_trip::writeFile(m_controller, pObject, version);
  }
  void readFile(OdDbObject* pObject, OdBinaryData& data, int version)
  {
    dwg_round_trip::readFile(m_controller, pObject, data, version);
  }
  OdBinaryData writeStream(const OdDbObject* pObject, OdDbFiler::FilerType kind, int version = 33)
  {
    return dwg_round_trip::writeStream(m_pDb, pObject, kind, version);
  }
  void readStream(OdDbObject* pObject, OdBinaryData& data, OdDbFiler::FilerType kind, int version = 33)
  {
    dwg_round_trip::readStream(m_pDb, pObject, data, kind, version);
  }

  // Items in insertion order as "name=handle", vacated ones as "-".
  static std::vector<std::wstring> items(const OdDbDictionary* pDict)
  {
    std::vector<std::wstring> result;
    const OdDbDictionaryImpl::ItemArray& all = impl(pDict)->items();
    for (OdUInt32 i = 0; i < all.length(); ++i)
    {
      if (all[i].isVacated())
        result.push_back(L"-");
      else
        result.push_back(text(all[i].getKey()) + L"=" + text(all[i].getVal().getHandle().toString()));
    }
    return result;
  }
  std::wstring entry(const OdString& name, const OdDbObjectId& id) const
  {
    return text(name) + L"=" + text(id.getHandle().toString());
  }

  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdDbObjectId m_a, m_b, m_c;
  static ScopedClasses* s_classes;
};
ScopedClasses* DictDwgTest::s_classes = nullptr;

// Files of every version family: the live entry comes back, the removed and
// erased ones are gone; the hard-owner flag travels from AC1013 on and the
// merge style from AC1500 on.
TEST_F(DictDwgTest, FileRoundTripByVersion)
{
  struct Case
  {
    int version;
    bool ownerFlag;
    bool mergeStyle;
  };
  const Case cases[] = {{19, false, false}, {21, true, false}, {23, true, true},
                        {25, true, true},   {27, true, true},  {31, true, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version);
    OdDbDictionaryPtr pSource = threeEntries();
    pSource->setHardOwner(true);
    pSource->setMergeStyle(-3);
    OdBinaryData data = writeFile(pSource, c.version);

    OdDbDictionaryPtr pTarget = newDictionary();
    put(pTarget, L"Old");
    readFile(pTarget, data, c.version);
    EXPECT_EQ(std::vector<std::wstring>{entry(L"A", m_a)}, items(pTarget));
    EXPECT_EQ(1u, pTarget->numEntries());
    EXPECT_EQ(m_a, pTarget->getAt(L"a"));
    EXPECT_EQ(c.ownerFlag, pTarget->isHardOwner());
    EXPECT_EQ(c.mergeStyle ? -3 : 1, pTarget->mergeStyle());
  }
}

// The fields after the object part, read one by one: the count includes the
// vacated and the erased item, which go out as empty names with null
// references; a hard owner still writes soft references to a file.
TEST_F(DictDwgTest, FileLayout)
{
  for (int version : {23, 31})
  {
    SCOPED_TRACE(version);
    OdDbDictionaryPtr pSource = threeEntries();
    pSource->setHardOwner(true);
    pSource->setMergeStyle(2);
    OdBinaryData data = writeFile(pSource, version);
    OdStaticRxObject<OdDwgR21FileSplitStream> r21;
    OdStaticRxObject<OdDwgFileSplitStream> r15;
    OdDwgFileSplitStream& in = version >= 27 ? static_cast<OdDwgFileSplitStream&>(r21) : r15;
    in.attachRead(&data, &m_controller);
    in.locateStreams();
    in.readSoftPointerId();
    EXPECT_EQ(0, in.readInt32());
    if (version > 23)
    {
      EXPECT_TRUE(in.readBool());
    }
    else
    {
      in.readHardOwnershipId();
    }
    if (version >= 30) in.readBool();
    EXPECT_EQ(3, in.readInt32());
    EXPECT_EQ(2, in.readInt16());
    EXPECT_EQ(1, in.readUInt8());
    const wchar_t* names[] = {L"A", L"", L""};
    const OdDbObjectId ids[] = {m_a, OdDbObjectId(), OdDbObjectId()};
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_EQ(names[i], text(in.readString()));
      int kind = -1;
      EXPECT_EQ(ids[i], in.readReferenceCode(&kind));
      EXPECT_EQ(OdDbDwgFiler::kSoftOwnershipRef, kind);
    }
  }
}

// AC1013 data of maintenance releases up to 4 have no hard-owner byte; later
// ones do. Both read back what they wrote.
TEST_F(DictDwgTest, AC1013OwnerFlagByMaintenanceRelease)
{
  for (int maint : {0, 4, 5})
  {
    SCOPED_TRACE(maint);
    OdDbDictionaryPtr pSource = newDictionary();
    const OdDbObjectId x = put(pSource, L"X");
    pSource->setHardOwner(true);
    OdBinaryData data = writeFile(pSource, 20, maint);
    OdDbDictionaryPtr pTarget = newDictionary();
    readFile(pTarget, data, 20);
    EXPECT_EQ(maint > 4, pTarget->isHardOwner());
    EXPECT_EQ(x, pTarget->getAt(L"X"));
  }
}

// Names that begin with an asterisk are renumbered in file order by a file
// read; other streams keep names and the anonymous counter as they were.
TEST_F(DictDwgTest, AnonymousNamesRenumberedOnlyFromFiles)
{
  OdDbDictionaryPtr pSource = newDictionary();
  put(pSource, L"*");
  put(pSource, L"*");
  put(pSource, L"Plain");
  // Names as an older program may have stored them.
  impl(pSource)->items()[0].setKey(L"*ABC");
  impl(pSource)->items()[1].setKey(L"*XYZ");
  impl(pSource)->m_anonymousCounter = 7;
  {
    OdBinaryData data = writeFile(pSource, 25);
    OdDbDictionaryPtr pTarget = newDictionary();
    readFile(pTarget, data, 25);
    OdDbDictionaryIteratorPtr pIter = pTarget->newIterator(1);
    std::vector<std::wstring> names;
    for (; !pIter->done(); pIter->next()) names.push_back(text(pIter->name()));
    EXPECT_EQ((std::vector<std::wstring>{L"*A1", L"*A2", L"Plain"}), names);
    EXPECT_EQ(2, impl(pTarget)->m_anonymousCounter);
  }
  {
    OdBinaryData data = writeStream(pSource, OdDbFiler::kCopyFiler);
    OdDbDictionaryPtr pTarget = newDictionary();
    readStream(pTarget, data, OdDbFiler::kCopyFiler);
    EXPECT_EQ(items(pSource), items(pTarget));
    EXPECT_EQ(7, impl(pTarget)->m_anonymousCounter);
  }
}

// Undo keeps the erased entry with its name and id and the vacated slot;
// other streams keep the slots but not the erased entry. Item positions and
// the hard-owner flag survive every kind.
TEST_F(DictDwgTest, InMemoryStreamsKeepPositions)
{
  struct Case
  {
    OdDbFiler::FilerType kind;
    bool keepsErased;
  };
  const Case cases[] = {{OdDbFiler::kUndoFiler, true},
                        {OdDbFiler::kCopyFiler, false},
                        {OdDbFiler::kDeepCloneFiler, false},
                        {OdDbFiler::kPageFiler, false}};
  for (const Case& c : cases)
  {
    for (int version : {21, 33})
    {
      SCOPED_TRACE(int(c.kind));
      SCOPED_TRACE(version);
      OdDbDictionaryPtr pSource = threeEntries();
      pSource->setHardOwner(true);
      OdBinaryData data = writeStream(pSource, c.kind, version);
      OdDbDictionaryPtr pTarget = newDictionary();
      readStream(pTarget, data, c.kind, version);
      const std::vector<std::wstring> expected = {entry(L"A", m_a), L"-",
                                                  c.keepsErased ? entry(L"C", m_c) : L"-"};
      EXPECT_EQ(expected, items(pTarget));
      EXPECT_EQ(c.keepsErased ? 2u : 1u, pTarget->numEntries());
      EXPECT_EQ(version > 19, pTarget->isHardOwner());
      EXPECT_FALSE(pTarget->has(L"B"));
      if (c.keepsErased)
      {
        EXPECT_EQ(m_c, pTarget->getAt(L"C"));
      }
    }
  }
}

// The reference kind of the entries by filer kind and owner flag; a wblock
// of a soft owner carries its entries only in clone contexts 6 and 10.
TEST_F(DictDwgTest, ReferenceKinds)
{
  struct Case
  {
    OdDbFiler::FilerType kind;
    bool hardOwner;
    int expected;
  };
  const Case cases[] = {{OdDbFiler::kFileFiler, true, 2},  {OdDbFiler::kFileFiler, false, 2},
                        {OdDbFiler::kCopyFiler, true, 3},  {OdDbFiler::kCopyFiler, false, 2},
                        {OdDbFiler::kUndoFiler, true, 3},  {OdDbFiler::kIdFiler, true, 3},
                        {OdDbFiler::kPurgeFiler, false, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(int(c.kind));
    SCOPED_TRACE(c.hardOwner);
    OdDbDictionaryPtr pDict = newDictionary();
    const OdDbObjectId x = put(pDict, L"X");
    pDict->setHardOwner(c.hardOwner);
    OdStaticRxObject<Recorder<OdDbDwgFiler>> out;
    out.kind = c.kind;
    pDict->writeDwgFields(&out);
    ASSERT_FALSE(out.references.empty());
    EXPECT_EQ(c.expected, out.references.back().first);
    EXPECT_EQ(x, out.references.back().second);
  }

  for (OdInt32 context : {0, 1, 6, 10})
  {
    for (bool hardOwner : {false, true})
    {
      SCOPED_TRACE(context);
      SCOPED_TRACE(hardOwner);
      OdDbDictionaryPtr pDict = newDictionary();
      put(pDict, L"X");
      pDict->setHardOwner(hardOwner);
      OdStaticRxObject<CloneRecorder> out;
      out.kind = OdDbFiler::kWblockCloneFiler;
      out.mapping.context = context;
      pDict->writeDwgFields(&out);
      const bool carried = hardOwner || context == 6 || context == 10;
      // After the object part (reactor count, no-dictionary bit, flag bit 5):
      // the entry count.
      ASSERT_GE(out.numbers.size(), 4u);
      EXPECT_EQ(carried ? 1 : 0, out.numbers[3]);
      EXPECT_EQ(carried ? 1u : 0u, out.texts.size());
      if (carried)
      {
        EXPECT_EQ(3, out.references.back().first);
      }
    }
  }
  // A wblock filer that is no clone filer cannot tell its context.
  OdDbDictionaryPtr pDict = newDictionary();
  put(pDict, L"X");
  OdStaticRxObject<Recorder<OdDbDwgFiler>> out;
  out.kind = OdDbFiler::kWblockCloneFiler;
  EXPECT_THROW(pDict->writeDwgFields(&out), OdError_NotThatKindOfClass);
}

// Data cut at any bit fail with "Object improperly read"; a damaged entry
// count (huge or negative) fails the same way without a large allocation.
TEST_F(DictDwgTest, TruncatedAndDamagedData)
{
  OdDbDictionaryPtr pSource = threeEntries();
  pSource->setHardOwner(true);
  for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler})
  {
    SCOPED_TRACE(int(kind));
    OdBinaryData data = writeStream(pSource, kind);
    OdUInt64 full = 0;
    {
      OdStaticRxObject<KindStream> probe;
      probe.kind = kind;
      probe.pDb = m_pDb;
      probe.openRead(&data);
      OdDbDictionaryPtr pTarget = newDictionary();
      pTarget->dwgIn(&probe);
      full = probe.bitPosition();
    }
    for (OdUInt64 end = 0; end < full; ++end)
    {
      OdStaticRxObject<KindStream> in;
      in.kind = kind;
      in.pDb = m_pDb;
      in.openRead(&data);
      in.setEndBit(end);
      OdDbDictionaryPtr pTarget = newDictionary();
      EXPECT_EQ(eObjectImproperlyRead, errorCode([&] { pTarget->dwgIn(&in); })) << end;
    }
  }

  for (OdInt32 count : {0x7FFFFFFF, -1, 1000000})
  {
    m_a = put(newDictionary(), L"A");
    SCOPED_TRACE(count);
    OdBinaryData data;
    {
      OdStaticRxObject<KindStream> out;
      out.openWrite(&data);
      out.writeInt32(0);  // reactors
      out.writeBool(true);  // no extension dictionary
      out.writeBool(false);  // flag bit 5
      out.writeInt32(count);
      out.writeInt16(1);
      out.writeUInt8(0);
      out.writeInt32(0);
      out.writeString(L"A");
      out.writeSoftOwnershipId(m_a);
      out.truncateToUsed();
    }
    OdDbDictionaryPtr pTarget = newDictionary();
    EXPECT_EQ(eObjectImproperlyRead, errorCode([&] { readStream(pTarget, data, OdDbFiler::kCopyFiler); }));
  }
}

// Files cut at any byte give an error or a short dictionary, never a read
// outside the data.
TEST_F(DictDwgTest, TruncatedFiles)
{
  for (int version : {21, 25, 31})
  {
    SCOPED_TRACE(version);
    OdDbDictionaryPtr pSource = threeEntries();
    OdBinaryData data = writeFile(pSource, version);
    for (OdUInt32 size = 0; size < data.length(); ++size)
    {
      OdBinaryData cut;
      cut.resize(size);
      for (OdUInt32 i = 0; i < size; ++i) cut[i] = data[i];
      OdDbDictionaryPtr pTarget = newDictionary();
      try
      {
        readFile(pTarget, cut, version);
      }
      catch (const OdError&)
      {
      }
      EXPECT_LE(impl(pTarget)->items().length(), 3u);
    }
  }
}

TEST_F(DictDwgTest, ClassesRegistered)
{
  struct Case
  {
    OdRxClass* pClass;
    const wchar_t* name;
    const wchar_t* dxfName;
    OdRxClass* pParent;
    OdUInt32 proxyFlags;
    OdUInt32 customFlags;
  };
  const Case cases[] = {{OdDbDictionaryWithDefault::classDesc(), L"AcDbDictionaryWithDefault",
                         L"ACDBDICTIONARYWDFLT", OdDbDictionary::classDesc(), 0x8000, 384},
                        {OdDbPlaceHolder::classDesc(), L"AcDbPlaceHolder", L"ACDBPLACEHOLDER",
                         OdDbObject::classDesc(), 0, 387}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(c.name));
    ASSERT_NE(nullptr, c.pClass);
    EXPECT_EQ(c.name, text(c.pClass->name()));
    EXPECT_EQ(c.dxfName, text(c.pClass->dxfName()));
    EXPECT_EQ(L"ObjectDBX Classes", text(c.pClass->appName()));
    EXPECT_EQ(c.pParent, c.pClass->parent());
    OdInt32 maint = 0;
    EXPECT_EQ(22, c.pClass->getClassVersion(&maint));
    EXPECT_EQ(42, maint);
    EXPECT_EQ(c.proxyFlags, c.pClass->proxyFlags());
    EXPECT_EQ(c.customFlags, c.pClass->customFlags());
  }
  EXPECT_EQ(eExtendedError, errorCode([] { OdDbDictionaryWithDefault::registerClass(); }));
}

// Entries and default id survive files and copies. Saved for AC1014 the
// object still files as AC1500 (its class's version), so its merge style
// travels where a plain dictionary's does not.
TEST_F(DictDwgTest, DictionaryWithDefaultRoundTrip)
{
  struct Case
  {
    bool file;
    int version;
  };
  const Case cases[] = {{true, 21}, {true, 25}, {true, 31}, {false, 21}, {false, 33}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.file);
    SCOPED_TRACE(c.version);
    OdDbDictionaryWithDefaultPtr pSource = OdDbDictionaryWithDefault::createObject();
    EXPECT_TRUE(pSource->defaultId().isNull());
    m_pDb->addObject(pSource);
    OdDbPlaceHolderPtr pNormal = OdDbPlaceHolder::createObject();
    const OdDbObjectId normal = pSource->setAt(L"Normal", pNormal);
    const OdDbObjectId other = put(pSource, L"Other");
    pSource->setDefaultId(normal);
    pSource->setMergeStyle(4);

    OdDbDictionaryWithDefaultPtr pTarget = OdDbDictionaryWithDefault::createObject();
    m_pDb->addObject(pTarget);
    OdBinaryData data = c.file ? writeFile(pSource, c.version) : writeStream(pSource, OdDbFiler::kCopyFiler, c.version);
    if (c.file)
      readFile(pTarget, data, c.version);
    else
      readStream(pTarget, data, OdDbFiler::kCopyFiler, c.version);
    EXPECT_EQ(normal, pTarget->defaultId());
    EXPECT_EQ(normal, pTarget->getAt(L"NORMAL"));
    EXPECT_EQ(other, pTarget->getAt(L"Other"));
    EXPECT_EQ(4, pTarget->mergeStyle());
  }
}

// A place holder is its object part alone.
TEST_F(DictDwgTest, PlaceHolderRoundTrip)
{
  OdDbDictionaryPtr pOwner = newDictionary();
  OdDbPlaceHolderPtr pSource = OdDbPlaceHolder::createObject();
  pOwner->setAt(L"Normal", pSource);
  for (int version : {21, 25, 31})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pSource, version);
    OdDbPlaceHolderPtr pTarget = OdDbPlaceHolder::createObject();
    m_pDb->addObject(pTarget);
    readFile(pTarget, data, version);
    EXPECT_EQ(pOwner->objectId(), pTarget->ownerId());
    EXPECT_TRUE(pTarget->hasPersistentReactor(pOwner->objectId()));
  }
}

using xdata_test::describe;
using xdata_test::Group;
using xdata_test::integer;
using xdata_test::str;

// Dictionaries and their conversions for older file versions.
class DictConversionTest : public DictDwgTest
{
 protected:
  void SetUp() override
  {
    DictDwgTest::SetUp();
    m_tables.add(m_pDb, L"ACAD", false);
  }

  // Objects read from a file are not converted yet; new ones are.
  static void asLoaded(const OdDbObjectId& id) { static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kConverted); }

  static std::vector<std::wstring> keyOrder(const OdDbDictionary* pDict)
  {
    std::vector<std::wstring> names;
    for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(0); !pIter->done(); pIter->next())
      names.push_back(text(pIter->name()));
    return names;
  }
  // The data of the round-trip xrecord, or "none".
  static std::string roundTripData(const OdDbDictionary* pDict)
  {
    const OdDbObjectId extDict = pDict->extensionDictionary();
    if (extDict.isNull() || extDict.isErased())
      return "none";
    OdDbDictionaryPtr pExt = extDict.openObject();
    OdDbXrecordPtr pXrec = pExt->openAt(L"ACAD_XREC_ROUNDTRIP");
    if (pXrec.isNull())
      return "none";
    return describe(pXrec->resBufChain().get());
  }

  xdata_test::FakeSymbolTables m_tables;
};

// AC1014 and older keep 31 upper-case characters without spaces; the long
// names go to the round-trip xrecord ahead of its earlier data, and loading
// brings them back and leaves the earlier data alone.
TEST_F(DictConversionTest, LongNamesRoundTrip)
{
  const wchar_t* one = L"My long dictionary entry name number one";
  const wchar_t* two = L"My long dictionary entry name number two";
  for (bool earlierData : {false, true})
  {
    SCOPED_TRACE(earlierData);
    OdDbDictionaryPtr pDict = newDictionary();
    for (const wchar_t* name : {one, two, L"abc", L"Short", L"SAME"}) put(pDict, name);
    if (earlierData)
    {
      OdDbXrecordPtr pXrec = pDict->getOrCreateXrecord(L"ACAD_XREC_ROUNDTRIP");
      // Other round-trip records, headed by their own marker.
      pXrec->setResBufChain(xdata_test::chain({str(102, L"OTHER"), str(1, L"kept")}));
    }
    pDict->impl()->downgradeForSave(pDict, 0, 21);
    EXPECT_EQ((std::vector<std::wstring>{L"ABC", L"MY_LONG_DICTIONARY_ENTRY_0", L"MY_LONG_DICTIONARY_ENTRY_N",
                                         L"SAME", L"SHORT"}),
              keyOrder(pDict));
    std::vector<Group> expected = {str(102, L"EXTNAMES"),
                                   str(1, L"ABC"),
                                   str(2, L"abc"),
                                   str(1, L"MY_LONG_DICTIONARY_ENTRY_N"),
                                   str(2, one),
                                   str(1, L"MY_LONG_DICTIONARY_ENTRY_0"),
                                   str(2, two),
                                   str(1, L"SHORT"),
                                   str(2, L"Short")};
    if (earlierData)
    {
      expected.push_back(str(102, L"OTHER"));
      expected.push_back(str(1, L"kept"));
    }
    EXPECT_EQ(describe(expected), roundTripData(pDict));

    pDict->impl()->upgradeAfterLoad(pDict, 0, 21);
    EXPECT_EQ((std::vector<std::wstring>{L"abc", one, two, L"SAME", L"Short"}), keyOrder(pDict));
    EXPECT_EQ(earlierData ? describe({str(102, L"OTHER"), str(1, L"kept")}) : std::string("none"),
              roundTripData(pDict));
  }
}

// DXF saves shorten the names without a record; AC1015 and later, and AC1009,
// change nothing.
TEST_F(DictConversionTest, SaveTypesAndVersionsThatKeepNoRecord)
{
  struct Case
  {
    int saveType;
    int version;
    bool shortened;
  };
  const Case cases[] = {{1, 21, true}, {0, 23, false}, {1, 33, false}, {0, 16, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.saveType);
    SCOPED_TRACE(c.version);
    OdDbDictionaryPtr pDict = newDictionary();
    put(pDict, L"a b");
    pDict->impl()->downgradeForSave(pDict, c.saveType, c.version);
    EXPECT_EQ(std::vector<std::wstring>{c.shortened ? L"A_B" : L"a b"}, keyOrder(pDict));
    EXPECT_EQ("none", roundTripData(pDict));
  }
}

// A shortened name never takes the name of another entry, so that every
// rename succeeds and loading restores the right entry.
TEST_F(DictConversionTest, ShortNameAvoidsExistingEntries)
{
  OdDbDictionaryPtr pDict = newDictionary();
  const OdDbObjectId spaced = put(pDict, L"a b");
  const OdDbObjectId plain = put(pDict, L"A_B");
  pDict->impl()->downgradeForSave(pDict, 0, 21);
  EXPECT_EQ(plain, pDict->getAt(L"A_B"));
  EXPECT_EQ(spaced, pDict->getAt(L"A_0"));
  pDict->impl()->upgradeAfterLoad(pDict, 0, 21);
  EXPECT_EQ(plain, pDict->getAt(L"A_B"));
  EXPECT_EQ(spaced, pDict->getAt(L"a b"));
}

// Nested dictionaries are converted with their owner.
TEST_F(DictConversionTest, NestedDictionariesConverted)
{
  OdDbDictionaryPtr pDict = newDictionary();
  OdDbObjectId innerId;
  {
    OdDbDictionaryPtr pInner = OdDbDictionary::createObject();
    innerId = pDict->setAt(L"inner", pInner);
    put(pInner, L"deep name");
  }
  pDict->impl()->downgradeForSave(pDict, 0, 21);
  EXPECT_EQ(innerId, pDict->getAt(L"INNER"));
  EXPECT_EQ(std::vector<std::wstring>{L"DEEP_NAME"}, keyOrder(OdDbDictionaryPtr(innerId.openObject())));
  // Outside a file load the entries are restored too.
  asLoaded(innerId);
  pDict->impl()->upgradeAfterLoad(pDict, 0, 21);
  EXPECT_EQ(std::vector<std::wstring>{L"deep name"}, keyOrder(OdDbDictionaryPtr(innerId.openObject())));
}

// AC1010 to AC1012 keep hard ownership in the "ACAD" extended data, once; the
// load takes it back out. A tag without its value is malformed.
TEST_F(DictConversionTest, HardOwnershipRoundTrip)
{
  for (bool hard : {false, true})
  {
    SCOPED_TRACE(hard);
    OdDbDictionaryPtr pDict = newDictionary();
    pDict->setHardOwner(hard);
    pDict->impl()->downgradeForSave(pDict, 0, 19);
    pDict->impl()->downgradeForSave(pDict, 0, 19);
    EXPECT_EQ(describe({str(1001, L"ACAD"), str(1000, L"TREAT_AS_HARD"), integer(1070, hard ? 1 : 0)}),
              describe(pDict->xData(L"ACAD").get()));
    // As a file of that version loads it: no flag of its own.
    pDict->setHardOwner(!hard);
    pDict->impl()->upgradeAfterLoad(pDict, 0, 19);
    EXPECT_EQ(hard, pDict->isHardOwner());
    EXPECT_TRUE(pDict->xData(L"ACAD").isNull());
  }
  // Saved for AC1013 and later there is no such record.
  OdDbDictionaryPtr pDict = newDictionary();
  pDict->impl()->downgradeForSave(pDict, 0, 20);
  EXPECT_TRUE(pDict->xData(L"ACAD").isNull());

  pDict->setXData(xdata_test::chain({str(1001, L"ACAD"), str(1000, L"TREAT_AS_HARD"), str(1000, L"x")}));
  EXPECT_THROW(pDict->impl()->upgradeAfterLoad(pDict, 0, 18), OdError_InvalidResBuf);
}

TEST_F(DictConversionTest, MalformedLongNameRecord)
{
  OdDbDictionaryPtr pDict = newDictionary();
  put(pDict, L"FILE_NAME");
  OdDbXrecordPtr pXrec = pDict->getOrCreateXrecord(L"ACAD_XREC_ROUNDTRIP");
  pXrec->setResBufChain(xdata_test::chain({str(102, L"EXTNAMES"), str(1, L"FILE_NAME"), str(1, L"x")}));
  pXrec.release();
  EXPECT_THROW(pDict->impl()->upgradeAfterLoad(pDict, 0, 21), OdError_InvalidResBuf);
  EXPECT_TRUE(pDict->has(L"FILE_NAME"));
}

// An extension dictionary read from a file comes back hard-owning when its
// object is converted; each object is converted once.
TEST_F(DictConversionTest, ExtensionDictionaryBecomesHardOwner)
{
  OdDbDictionaryPtr pOwner = newDictionary();
  OdSmartPtr<Item> pObject = Item::createObject();
  pOwner->setAt(L"obj", pObject);
  pObject->createExtensionDictionary();
  const OdDbObjectId extId = pObject->extensionDictionary();
  {
    OdDbDictionaryPtr pExt = extId.openObject(kOpenForWrite);
    pExt->setHardOwner(false);
  }
  asLoaded(pObject->objectId());
  asLoaded(extId);
  oddbUpgradeObjectAfterLoad(pObject, 0, 23, nullptr);
  EXPECT_TRUE(OdDbDictionaryPtr(extId.openObject())->isHardOwner());
  EXPECT_TRUE(static_cast<OdDbStub*>(pObject->objectId())->hasFlags(OdDbStub::kConverted));
  {
    OdDbDictionaryPtr pExt = extId.openObject(kOpenForWrite);
    pExt->setHardOwner(false);
  }
  // Converted already: nothing happens.
  oddbUpgradeObjectAfterLoad(pObject, 0, 23, nullptr);
  EXPECT_FALSE(OdDbDictionaryPtr(extId.openObject())->isHardOwner());
}
}  // namespace dictdwg_test
