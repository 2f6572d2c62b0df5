// The object part of DWG filing through every filer kind, and the extended data section.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "OdDbObjectImpl.h"
#include "OdDbXDataStore.h"
#include "../database/DbClassesTestSupport.h"
#include "../database/XDataTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdDbStub.h"
#include "OdDwgFileSplitStream.h"
#include "OdIdFiler.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

using namespace xdata_test;

namespace
{
class PlainObject : public OdDbObject
{
};

typedef std::vector<std::pair<int, OdDbObjectId>> References;

// The in-memory bit stream under another filer kind and version, recording
// the references handed to it.
class KindStream : public OdDwgStream
{
 public:
  FilerType kind = kCopyFiler;
  int version = 33;
  OdDbDatabase* pDb = nullptr;
  References references;

  FilerType filerType() const override { return kind; }
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = 0;
    return version;
  }
  OdDbDatabase* database() const override { return pDb; }
  void addReference(const OdDbObjectId& id, ReferenceType refKind) override
  {
    references.push_back({int(refKind), id});
  }
};

// An id filer that lists the ids written to it with their kinds.
class RecordingIdFiler : public OdIdFiler
{
 public:
  References written;
  void writeSoftOwnershipId(const OdDbObjectId& id) override
  {
    written.push_back({kSoftOwnershipRef, id});
  }
  void writeHardOwnershipId(const OdDbObjectId& id) override
  {
    written.push_back({kHardOwnershipRef, id});
  }
  void writeSoftPointerId(const OdDbObjectId& id) override
  {
    written.push_back({kSoftPointerRef, id});
  }
  void writeHardPointerId(const OdDbObjectId& id) override
  {
    written.push_back({kHardPointerRef, id});
  }
};

class CountingAudit : public OdAuditInfo
{
 public:
  std::vector<std::wstring> lines;
  void printError(const OdRxObject*, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    lines.push_back(text(value) + L" | " + text(validation) + L" | " + text(defaultValue));
  }
};

class DwgObjectPart : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdResBuf>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_acad = m_tables.add(m_pDb, L"ACAD", false);
    m_myApp = m_tables.add(m_pDb, L"MyApp", false);
    m_walls = m_tables.add(m_pDb, L"WALLS", true);
    m_controller.attachDatabase(23, m_pDb);
  }
  void TearDown() override { m_pDb.release(); }

  // A new resident object, open for write.
  OdDbObjectPtr addNew(OdDbObjectId ownerId = OdDbObjectId())
  {
    OdDbObjectPtr pObject(new PlainObject, kOdRxObjAttach);
    m_pDb->addObject(pObject, ownerId);
    return pObject;
  }
  OdDbObjectId addClosed() { return addNew()->objectId(); }

  static void markErased(const OdDbObjectId& id)
  {
    static_cast<OdDbStub*>(id)->setFlags(OdDbStub::kErased);
  }

  // An object with an owner, three persistent reactors (the middle one
  // erased), an extension dictionary, flag bit 5 and extended data of two
  // applications with every kind of item.
  OdDbObjectPtr richObject()
  {
    m_owner = addClosed();
    m_reactors = {addClosed(), addClosed(), addClosed()};
    markErased(m_reactors[1]);
    m_dict = addClosed();
    OdDbObjectPtr pObject = addNew(m_owner);
    OdDbObjectImpl* pImpl = pObject->impl();
    for (const OdDbObjectId& id : m_reactors) pImpl->m_persistentReactors.append(id);
    pImpl->m_extDictId = m_dict;
    pImpl->setFlag(OdDbObjectImpl::kDwgFlag20);
    std::vector<Group> groups = everyKind(L"MyApp");
    groups.push_back(str(1001, L"ACAD"));
    groups.push_back(str(1003, L"WALLS"));
    groups.push_back(integer(1070, 42));
    OdResBufPtr pChain = chain(groups);
    pObject->setXData(pChain);
    m_groups = groups;
    return pObject;
  }

  static std::vector<Group> everyKind(const std::wstring& app)
  {
    return {str(1001, app),       str(1000, L"text"),        str(1002, L"{"),
            integer(1070, -7),    integer(1071, 123456),     real(1040, 2.5),
            real(1041, 3.0),      real(1042, 0.5),           point(1010, 1, 2, 3),
            point(1011, 4, 5, 6), point(1012, 7, 8, 9),      point(1013, 0, 0, 1),
            real(1020, -1.25),    bytes(1004, {0, 1, 0xFF}), str(1005, L"1A2B"),
            str(1002, L"}")};
  }

  static std::string xdataOf(const OdDbObject* pObject)
  {
    OdResBufPtr p = pObject->xData();
    return describe(p.get());
  }

  OdDbDatabasePtr m_pDb;
  FakeSymbolTables m_tables;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdDbObjectId m_acad, m_myApp, m_walls, m_owner, m_dict;
  std::vector<OdDbObjectId> m_reactors;
  std::vector<Group> m_groups;
  static ScopedClasses* s_classes;
};
ScopedClasses* DwgObjectPart::s_classes = nullptr;

std::vector<OdDbObjectId> idsOf(const OdDbObjectIdArray& ids)
{
  return std::vector<OdDbObjectId>(ids.begin(), ids.end());
}
}  // namespace

// Every kind but file and id carries all reactors and the extension
// dictionary; the owner goes everywhere but into copies, and only the id
// translation filers leave out the extended data.
TEST_F(DwgObjectPart, RoundTripThroughEveryInMemoryKind)
{
  struct Case
  {
    OdDbFiler::FilerType kind;
    bool owner;
    bool xdata;
  };
  const Case cases[] = {
      {OdDbFiler::kCopyFiler, false, true}, {OdDbFiler::kUndoFiler, true, true},
      {OdDbFiler::kBagFiler, true, true},   {OdDbFiler::kIdXlateFiler, true, false},
      {OdDbFiler::kPageFiler, true, true},  {OdDbFiler::kDeepCloneFiler, true, true},
      {OdDbFiler::kPurgeFiler, true, true}, {OdDbFiler::kWblockCloneFiler, true, true}};
  OdDbObjectPtr pSource = richObject();
  int index = 0;
  for (const Case& c : cases)
  {
    // Every other case is filed in the R15 form (version 23): no dictionary
    // bit, narrow strings, no flag bit 5.
    const int version = (index++ % 2) ? 23 : 33;
    SCOPED_TRACE(int(c.kind));
    SCOPED_TRACE(version);
    OdBinaryData data;
    OdStaticRxObject<KindStream> out;
    out.kind = c.kind;
    out.version = version;
    out.pDb = m_pDb;
    out.openWrite(&data);
    pSource->dwgOut(&out);
    out.truncateToUsed();

    OdDbObjectPtr pTarget = addNew();
    OdStaticRxObject<KindStream> in;
    in.kind = c.kind;
    in.version = version;
    in.pDb = m_pDb;
    in.openRead(&data);
    pTarget->dwgIn(&in);
    EXPECT_LT(in.endBit() - in.bitPosition(), 8u);

    EXPECT_EQ(m_reactors, idsOf(pTarget->getPersistentReactors()));
    EXPECT_EQ(m_dict, pTarget->extensionDictionary());
    EXPECT_EQ(c.owner ? m_owner : OdDbObjectId(), pTarget->ownerId());
    EXPECT_EQ(version >= 30, pTarget->impl()->hasFlag(OdDbObjectImpl::kDwgFlag20));
    if (c.xdata)
    {
      EXPECT_EQ(version < 26, pTarget->impl()->m_pXData->m_bR15);
    }
    EXPECT_EQ(c.xdata ? describe(m_groups) : std::string(), xdataOf(pTarget));
  }
}

// Undo records carry the erase state and flag bit 18.
TEST_F(DwgObjectPart, UndoRecordRestoresEraseState)
{
  for (bool erased : {true, false})
  {
    SCOPED_TRACE(erased);
    OdDbObjectPtr pSource = addNew();
    pSource->impl()->setFlag(OdDbObjectImpl::kPresenceChangedByUndo, erased);
    if (erased) markErased(pSource->objectId());
    OdBinaryData data;
    OdStaticRxObject<KindStream> out;
    out.kind = OdDbFiler::kUndoFiler;
    out.openWrite(&data);
    pSource->dwgOut(&out);
    out.truncateToUsed();

    OdDbObjectPtr pTarget = addNew();
    OdStaticRxObject<KindStream> in;
    in.kind = OdDbFiler::kUndoFiler;
    in.openRead(&data);
    EXPECT_EQ(0u, in.readUInt8() & ~(erased ? 3u : 0u));
    in.seek(0, OdDbDwgFiler::kSeekFromStart);
    pTarget->dwgIn(&in);
    EXPECT_EQ(erased, pTarget->isErased());
    EXPECT_EQ(erased, pTarget->impl()->hasFlag(OdDbObjectImpl::kPresenceChangedByUndo));
  }
}

// The file layouts of an object without reactors, dictionary or xdata, read
// field by field, and an object with them read back whole.
TEST_F(DwgObjectPart, FileLayoutsByVersion)
{
  for (int version : {23, 25, 31})
  {
    SCOPED_TRACE(version);
    m_controller.attachDatabase(version, m_pDb);
    const OdDbObjectId owner = addClosed();
    OdDbObjectPtr pBare = addNew(owner);
    OdBinaryData data, handles;
    {
      OdStaticRxObject<OdDwgFileSplitStream> out;
      out.attachWriteSplit(&data, &handles, &m_controller);
      out.reserveEndBit();
      pBare->dwgOut(&out);
      out.truncateToUsed();
    }
    OdStaticRxObject<OdDwgFileSplitStream> in;
    in.attachRead(&data, &m_controller);
    in.locateStreams();
    EXPECT_EQ(owner, in.readSoftPointerId());
    EXPECT_EQ(0, in.readInt32());
    if (version <= 23)
    {
      EXPECT_TRUE(in.readHardOwnershipId().isNull());
    }
    else
    {
      EXPECT_TRUE(in.readBool());
    }
    if (version >= 30)
    {
      EXPECT_FALSE(in.readBool());
    }
    EXPECT_EQ(0, in.readInt16());
    EXPECT_TRUE(in.atEnd());

    // With reactors (one erased) and a dictionary: the erased reactor stays out.
    OdDbObjectPtr pRich = richObject();
    pRich->impl()->m_pXData.reset();
    data.clear();
    handles.clear();
    {
      OdStaticRxObject<OdDwgFileSplitStream> out;
      out.attachWriteSplit(&data, &handles, &m_controller);
      out.reserveEndBit();
      pRich->dwgOut(&out);
      out.truncateToUsed();
    }
    OdDbObjectPtr pTarget = addNew();
    in.attachRead(&data, &m_controller);
    in.locateStreams();
    pTarget->dwgIn(&in);
    EXPECT_EQ(m_owner, pTarget->ownerId());
    EXPECT_EQ((std::vector<OdDbObjectId>{m_reactors[0], m_reactors[2]}),
              idsOf(pTarget->getPersistentReactors()));
    EXPECT_EQ(m_dict, pTarget->extensionDictionary());
    EXPECT_EQ(version >= 30, pTarget->impl()->hasFlag(OdDbObjectImpl::kDwgFlag20));
  }
}

// Null and repeated reactor ids in a file are dropped; a null owner keeps the
// stored one; a non-resident object keeps neither owner nor dictionary.
TEST_F(DwgObjectPart, FileReadingDropsNullAndRepeatedReactors)
{
  const OdDbObjectId a = addClosed(), b = addClosed(), dict = addClosed(), owner = addClosed();
  OdBinaryData data, handles;
  {
    OdStaticRxObject<OdDwgFileSplitStream> out;
    out.attachWriteSplit(&data, &handles, &m_controller);
    out.reserveEndBit();
    out.writeSoftPointerId(OdDbObjectId());
    for (const OdDbObjectId& id : {a, OdDbObjectId(), a, b}) out.writeSoftPointerId(id);
    out.writeInt32(4);
    out.writeHardOwnershipId(dict);
    out.writeInt16(0);
    out.truncateToUsed();
  }
  OdDbObjectPtr pTarget = addNew(owner);
  OdStaticRxObject<OdDwgFileSplitStream> in;
  in.attachRead(&data, &m_controller);
  in.locateStreams();
  pTarget->dwgIn(&in);
  EXPECT_EQ((std::vector<OdDbObjectId>{a, b}), idsOf(pTarget->getPersistentReactors()));
  EXPECT_EQ(owner, pTarget->ownerId());
  EXPECT_EQ(dict, pTarget->extensionDictionary());

  OdDbObjectPtr pLoose(new PlainObject, kOdRxObjAttach);
  in.attachRead(&data, &m_controller);
  in.locateStreams();
  pLoose->dwgIn(&in);
  EXPECT_TRUE(pLoose->extensionDictionary().isNull());
  EXPECT_TRUE(pLoose->ownerId().isNull());
  EXPECT_EQ(2u, pLoose->getPersistentReactors().size());
}

// A file's xdata block of an application the database lacks goes to "_APP"
// plus the handle; a block of 0x8000 bytes is skipped; both are reported.
TEST_F(DwgObjectPart, FileXDataRepairs)
{
  CountingAudit audit;
  m_controller.setAuditInfo(&audit);
  const OdUInt8 items70[] = {70, 5, 0};  // 1070 = 5 in either form
  OdBinaryData data, handles;
  {
    OdStaticRxObject<OdDwgFileSplitStream> out;
    out.attachWriteSplit(&data, &handles, &m_controller);
    out.reserveEndBit();
    out.writeSoftPointerId(OdDbObjectId());
    out.writeInt32(0);
    out.writeHardOwnershipId(OdDbObjectId());
    out.writeInt16(OdInt16(0x8000));
    out.writeDbHandle(m_acad.getHandle());
    const std::vector<OdUInt8> big(0x8000, 0x11);
    out.writeBytes(big.data(), 0x8000);
    out.writeInt16(3);
    out.writeDbHandle(OdDbHandle(0x77));
    out.writeBytes(items70, 3);
    out.writeInt16(3);
    out.writeDbHandle(m_acad.getHandle());
    out.writeBytes(items70, 3);
    out.writeInt16(0);
    out.truncateToUsed();
  }
  for (int round = 0; round < 2; ++round)
  {
    SCOPED_TRACE(round);
    OdDbObjectPtr pTarget = addNew();
    OdStaticRxObject<OdDwgFileSplitStream> in;
    in.attachRead(&data, &m_controller);
    in.locateStreams();
    pTarget->dwgIn(&in);
    EXPECT_EQ(
        describe({str(1001, L"_APP77"), integer(1070, 5), str(1001, L"ACAD"), integer(1070, 5)}),
        xdataOf(pTarget));
  }
  // The second object reused the application the first one created.
  EXPECT_EQ(1, m_tables.m_added);
  EXPECT_EQ(4, audit.numErrors());
  EXPECT_EQ(4, audit.numFixes());
  ASSERT_EQ(4u, audit.lines.size());
  EXPECT_EQ(L"XData size (32768) exceeded | Not <= 32768 | Removed", audit.lines[0]);
  EXPECT_EQ(L"XData item RegApp \"77\" | Invalid | Created", audit.lines[1]);
  m_controller.setAuditInfo(nullptr);
}

// Cutting the data anywhere gives "Object improperly read", never more.
TEST_F(DwgObjectPart, TruncatedDataFailsCleanly)
{
  OdDbObjectPtr pSource = richObject();
  OdBinaryData data;
  OdStaticRxObject<KindStream> out;
  out.pDb = m_pDb;
  out.openWrite(&data);
  pSource->dwgOut(&out);
  out.truncateToUsed();
  const OdUInt64 endBit = OdUInt64(data.length()) * 8;
  for (OdUInt64 cut = 0; cut + 8 < endBit; cut += 3)
  {
    OdDbObjectPtr pTarget = addNew();
    OdStaticRxObject<KindStream> in;
    in.pDb = m_pDb;
    in.openRead(&data);
    in.setEndBit(cut);
    ASSERT_EQ(eObjectImproperlyRead, errorCode([&] { pTarget->dwgIn(&in); })) << cut;
  }
}

// An id filer sees the references only: owner, reactors, dictionary, the
// applications of the xdata as hard pointers, handle items as soft pointers,
// and the null soft pointer of the end group.
TEST_F(DwgObjectPart, IdPurgeAndWblockFilersGetReferences)
{
  OdDbObjectPtr pSource = richObject();
  const OdDbObjectId handleItem = m_pDb->idFromHandle(OdDbHandle(0x1A2B), true);
  OdStaticRxObject<RecordingIdFiler> idFiler;
  pSource->dwgOut(&idFiler);
  const References expected{{OdDbDwgFiler::kSoftPointerRef, m_owner},
                            {OdDbDwgFiler::kSoftPointerRef, m_reactors[0]},
                            {OdDbDwgFiler::kSoftPointerRef, m_reactors[1]},
                            {OdDbDwgFiler::kSoftPointerRef, m_reactors[2]},
                            {OdDbDwgFiler::kHardOwnershipRef, m_dict},
                            {OdDbDwgFiler::kHardPointerRef, m_myApp},
                            {OdDbDwgFiler::kSoftPointerRef, handleItem},
                            {OdDbDwgFiler::kHardPointerRef, m_acad},
                            {OdDbDwgFiler::kSoftPointerRef, OdDbObjectId()}};
  EXPECT_EQ(expected, idFiler.written);

  struct Case
  {
    OdDbFiler::FilerType kind;
    References references;
  };
  const Case cases[] = {
      {OdDbFiler::kPurgeFiler,
       {{OdDbDwgFiler::kHardPointerRef, handleItem}, {OdDbDwgFiler::kHardPointerRef, m_walls}}},
      {OdDbFiler::kWblockCloneFiler,
       {{OdDbDwgFiler::kHardPointerRef, m_myApp},
        {OdDbDwgFiler::kHardPointerRef, m_acad},
        {OdDbDwgFiler::kHardPointerRef, m_walls}}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(int(c.kind));
    OdBinaryData data;
    OdStaticRxObject<KindStream> out;
    out.kind = c.kind;
    out.pDb = m_pDb;
    out.openWrite(&data);
    pSource->dwgOut(&out);
    EXPECT_EQ(c.references, out.references);
  }
}

// Reading from an id filer takes the applications as ids.
TEST_F(DwgObjectPart, IdFilerReadingMergesApplicationsById)
{
  OdBinaryData data;
  {
    OdStaticRxObject<KindStream> out;
    out.openWrite(&data);
    out.writeSoftPointerId(OdDbObjectId());  // owner
    out.writeInt32(0);
    out.writeBool(true);
    out.writeBool(false);
    out.writeInt16(OdResBuf::kRtEntName);
    out.writeHardPointerId(m_acad);
    out.writeInt16(1070);
    out.writeInt16(9);
    out.writeInt16(-1);
    out.writeSoftPointerId(OdDbObjectId());
    out.truncateToUsed();
  }
  OdDbObjectPtr pTarget = addNew();
  OdStaticRxObject<KindStream> in;
  in.kind = OdDbFiler::kIdFiler;
  in.openRead(&data);
  pTarget->dwgIn(&in);
  EXPECT_EQ(describe({str(1001, L"ACAD"), integer(1070, 9)}), xdataOf(pTarget));
}

// Filing needs the object open: for write to read into it.
TEST_F(DwgObjectPart, OpenStateChecks)
{
  const OdDbObjectId id = addClosed();
  OdDbObjectPtr pRead = id.openObject(kOpenForRead);
  ASSERT_FALSE(pRead.isNull());
  OdBinaryData data;
  OdStaticRxObject<KindStream> out;
  out.openWrite(&data);
  pRead->dwgOut(&out);
  out.truncateToUsed();
  OdStaticRxObject<KindStream> in;
  in.openRead(&data);
  EXPECT_EQ(eNotOpenForWrite, errorCode([&] { pRead->dwgIn(&in); }));
  OdResBufPtr pChain = chain({str(1001, L"ACAD"), integer(1070, 1)});
  EXPECT_EQ(eNotOpenForWrite, errorCode([&] { pRead->setXData(pChain); }));
}

// The undo record of extended data: the class, kind 12, then the section.
TEST_F(DwgObjectPart, XDataUndoRecord)
{
  OdDbObjectPtr pSource = richObject();
  OdBinaryData data;
  OdStaticRxObject<KindStream> out;
  out.kind = OdDbFiler::kUndoFiler;
  out.openWrite(&data);
  pSource->impl()->recordXDataUndo(&out);
  pSource->impl()->recordXDataUndo(nullptr);
  out.truncateToUsed();

  OdStaticRxObject<KindStream> in;
  in.kind = OdDbFiler::kUndoFiler;
  in.openRead(&data);
  EXPECT_EQ(OdUInt64(reinterpret_cast<std::uintptr_t>(OdDbObject::classDesc())), in.readRaw64());
  EXPECT_EQ(12, in.readInt16());
  OdDbObjectPtr pTarget = addNew();
  pTarget->impl()->dwgInXData(&in);
  EXPECT_EQ(describe(m_groups), xdataOf(pTarget));
}
