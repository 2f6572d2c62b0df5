// Tests of the flat and id filers, the filer base operations and the thickness and normal forms.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "DbDwgFilerUtils.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdFlatFiler.h"
#include "OdIdFiler.h"
#include "OdMemoryStream.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
OdResult codeOf(const std::function<void()>& f)
{
  try
  {
    f();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

std::vector<OdUInt8> contentsOf(OdStreamBuf* pStream)
{
  std::vector<OdUInt8> bytes(size_t(pStream->length()));
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  if (!bytes.empty()) pStream->getBytes(bytes.data(), OdUInt32(bytes.size()));
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  return bytes;
}

double fromBits(OdUInt64 bits)
{
  double value;
  std::memcpy(&value, &bits, 8);
  return value;
}

// A flat filer over a fresh memory stream.
struct FlatFixture
{
  FlatFixture() { filer.attachStream(OdMemoryStream::createNew()); }
  OdStaticRxObject<OdFlatFiler> filer;
};

// Records the references an id filer is shown.
class RecordingIdFiler : public OdIdFiler
{
 public:
  void writeSoftOwnershipId(const OdDbObjectId& id) override { seen.push_back({id, 2}); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { seen.push_back({id, 3}); }
  void writeSoftPointerId(const OdDbObjectId& id) override { seen.push_back({id, 0}); }
  void writeHardPointerId(const OdDbObjectId& id) override { seen.push_back({id, 1}); }
  std::vector<OdDbTypedId> seen;
};

// A filer of a chosen version that keeps its values in memory, for the forms
// that depend on the version only.
class VersionedFiler : public OdFlatFiler
{
 public:
  explicit VersionedFiler(int version) : m_version(version) {}
  int dwgVersion(int* pMaint = nullptr) const override
  {
    if (pMaint) *pMaint = 0;
    return m_version;
  }
  int m_version;
};
}  // namespace

TEST(OdFlatFilerTest, WritesFullWidthLittleEndianValues)
{
  FlatFixture f;
  f.filer.writeBool(true);
  f.filer.writeInt16(0x1234);
  f.filer.writeInt32(-2);
  f.filer.writeString(OdString(L"abc"));
  f.filer.writeDbHandle(OdDbHandle(0x0102));
  f.filer.writeRaw64(0x1122334455667788ull);
  EXPECT_EQ((std::vector<OdUInt8>{1,    0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 3,   0, 'a',
                                  'b',  'c',  2,    1,    0,    0,    0,    0,   0, 0,
                                  0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}),
            contentsOf(f.filer.stream()));
}

TEST(OdFlatFilerTest, RoundTripsAndSanitizesDoubles)
{
  FlatFixture f;
  f.filer.writeUInt8(2);  // any non-zero byte reads as true
  f.filer.writeInt8(-5);
  f.filer.writeInt64(std::numeric_limits<OdInt64>::min());
  f.filer.writeDouble(std::numeric_limits<double>::quiet_NaN());
  f.filer.writePoint3d(OdGePoint3d(1e300, fromBits(1), -2));
  f.filer.writeVector2d(OdGeVector2d(3, std::numeric_limits<double>::infinity()));
  f.filer.writeScale3d(OdGeScale3d(2, 3, 4));
  f.filer.writeString(OdString());
  f.filer.writeString(OdString(L"xyz"));
  EXPECT_EQ(f.filer.stream()->length(), f.filer.tell());
  f.filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_TRUE(f.filer.readBool());
  EXPECT_EQ(-5, f.filer.readInt8());
  EXPECT_EQ(std::numeric_limits<OdInt64>::min(), f.filer.readInt64());
  EXPECT_EQ(0.0, f.filer.readDouble());
  EXPECT_EQ(OdGePoint3d(1e300, 0, -2), f.filer.readPoint3d());
  EXPECT_EQ(OdGeVector2d(3, 0), f.filer.readVector2d());
  const OdGeScale3d scale = f.filer.readScale3d();
  EXPECT_EQ(4.0, scale.sz);
  EXPECT_TRUE(f.filer.readString().isEmpty());
  EXPECT_TRUE(OdString(L"xyz") == f.filer.readString());
}

namespace
{
// A stream that reports a position beyond 4 GiB.
class FarStream : public OdStreamBuf
{
 public:
  OdUInt64 tell() override { return (OdUInt64(1) << 32) + 5; }
};
}  // namespace

TEST(OdFlatFilerTest, TellKeepsTheLow32Bits)
{
  OdStaticRxObject<OdFlatFiler> filer;
  OdStaticRxObject<FarStream> stream;
  filer.attachStream(&stream);
  EXPECT_EQ(5u, filer.tell());
  filer.attachStream(nullptr);
}

TEST(OdFlatFilerTest, RefusesWhatItCannotFile)
{
  FlatFixture f;
  const std::function<void()> calls[] = {
      [&] { f.filer.readSoftPointerId(); },
      [&] { f.filer.readHardOwnershipId(); },
      [&] { f.filer.writeHardPointerId(OdDbObjectId()); },
      [&] { f.filer.writeSoftOwnershipId(OdDbObjectId()); },
      [&] { f.filer.addReference(OdDbObjectId(), OdDbDwgFiler::kHardOwnershipRef); },
      [&] { f.filer.database(); },
      [&] { f.filer.dwgVersion(); },
      [&] { f.filer.setController(nullptr); },
      [&] { f.filer.filerStatus(); },
  };
  for (const auto& call : calls) EXPECT_EQ(eNotApplicable, codeOf(call));
  EXPECT_EQ(OdDbFiler::kCopyFiler, f.filer.filerType());

  // A text length with bit 15 set.
  const OdUInt8 bad[] = {0x00, 0x80, 'a'};
  f.filer.writeBytes(bad, 3);
  f.filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { f.filer.readString(); }));
}

TEST(OdIdFilerTest, ReadsEmptyValuesAndShowsOnlyReferences)
{
  OdStaticRxObject<RecordingIdFiler> filer;
  EXPECT_EQ(OdDbFiler::kIdFiler, filer.filerType());
  EXPECT_EQ(eOk, filer.filerStatus());
  int maint = 0;
  EXPECT_EQ(33, filer.dwgVersion(&maint));
  EXPECT_EQ(1, maint);
  EXPECT_EQ(nullptr, filer.database());
  filer.writeInt32(5);
  filer.writeString(OdString(L"dropped"));
  filer.seek(100, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(0u, filer.tell());
  EXPECT_FALSE(filer.readBool());
  EXPECT_EQ(0, filer.readInt32());
  EXPECT_EQ(0, filer.readInt64());
  EXPECT_EQ(0.0, filer.readDouble());
  EXPECT_EQ(0u, filer.readRaw64());
  EXPECT_TRUE(filer.readString().isEmpty());
  EXPECT_TRUE(filer.readHardOwnershipId().isNull());
  EXPECT_EQ(OdGePoint3d::kOrigin, filer.readPoint3d());
  const OdGeScale3d scale = filer.readScale3d();
  EXPECT_EQ(1.0, scale.sx);
  OdUInt8 untouched[2] = {7, 7};
  filer.readBytes(untouched, 2);
  EXPECT_EQ(7, untouched[0]);

  OdDbStub stub;
  filer.writeHardPointerId(OdDbObjectId(&stub));
  filer.writeSoftOwnershipId(OdDbObjectId());
  ASSERT_EQ(2u, filer.seen.size());
  EXPECT_EQ(1, filer.seen[0].kind);
  EXPECT_EQ(2, filer.seen[1].kind);
}

// The queue of owned objects that loaders and writers work through.
TEST(OdDbDwgFilerTest, AddReferenceQueuesOwnedIdsOnce)
{
  OdRxObjectImpl<OdDbDatabase> db, otherDb;
  OdStaticRxObject<OdDbFilerController> controller;
  controller.attachDatabase(23, &db);
  OdStaticRxObject<RecordingIdFiler> filer;
  filer.setController(&controller);
  EXPECT_EQ(&db, filer.database());

  const auto live = [](OdDbDatabase& d, OdUInt64 h)
  {
    const OdDbObjectId id = d.idFromHandle(OdDbHandle(h), true);
    OdDbStub* pStub = id;
    pStub->object = OdMemoryStream::createNew().detach();
    return id;
  };
  const OdDbObjectId owned = live(db, 0x10);
  const OdDbObjectId pointed = live(db, 0x11);
  const OdDbObjectId foreign = live(otherDb, 0x12);
  const OdDbObjectId erased = db.idFromHandle(OdDbHandle(0x13), true);  // no object

  filer.addReference(owned, OdDbDwgFiler::kSoftOwnershipRef);
  filer.addReference(owned, OdDbDwgFiler::kHardOwnershipRef);
  filer.addReference(foreign, OdDbDwgFiler::kHardOwnershipRef);
  filer.addReference(erased, OdDbDwgFiler::kHardOwnershipRef);
  filer.addReference(OdDbObjectId(), OdDbDwgFiler::kHardOwnershipRef);
  filer.addReference(pointed, OdDbDwgFiler::kHardPointerRef);
  filer.addReference(pointed, OdDbDwgFiler::kSoftPointerRef);
  ASSERT_EQ(1u, controller.references().size());
  EXPECT_EQ(owned, controller.references().front().id);
  EXPECT_EQ(2, controller.references().front().kind);
  const OdDbStub* pPointed = pointed;
  EXPECT_EQ(0x40u, pPointed->flags & 0x60);
  const OdDbStub* pForeign = foreign;
  EXPECT_EQ(0u, pForeign->flags & 0x60);

  // While suspended the id is marked, not queued, and is never queued later.
  const OdDbObjectId later = live(db, 0x14);
  controller.setReferencesSuspended(true);
  filer.addReference(later, OdDbDwgFiler::kHardOwnershipRef);
  controller.setReferencesSuspended(false);
  filer.addReference(later, OdDbDwgFiler::kHardOwnershipRef);
  EXPECT_EQ(1u, controller.references().size());
}

TEST(DbDwgFilerUtilsTest, ThicknessAndExtrusionByVersion)
{
  struct Case
  {
    int version;
    std::function<void(OdDbDwgFiler*)> write;
    size_t bytes;  // one byte per bool, eight per double in a flat filer
  };
  const Case cases[] = {
      {22, [](OdDbDwgFiler* p) { odDwgWriteThickness(p, 1e-11); }, 1},
      {21, [](OdDbDwgFiler* p) { odDwgWriteThickness(p, 1e-11); }, 8},
      {22, [](OdDbDwgFiler* p) { odDwgWriteThickness(p, 2.0); }, 9},
      {22, [](OdDbDwgFiler* p) { odDwgWriteExtrusion(p, OdGeVector3d(0, 0, 1)); }, 1},
      {22, [](OdDbDwgFiler* p) { odDwgWriteExtrusion(p, OdGeVector3d(0, 0, -1)); }, 25},
      {21, [](OdDbDwgFiler* p) { odDwgWriteExtrusion(p, OdGeVector3d(0, 0, 1)); }, 24},
  };
  for (const Case& c : cases)
  {
    OdStaticRxObject<VersionedFiler> filer(c.version);
    filer.attachStream(OdMemoryStream::createNew());
    c.write(&filer);
    EXPECT_EQ(c.bytes, filer.stream()->length()) << c.version;
  }

  OdStaticRxObject<VersionedFiler> filer(27);
  filer.attachStream(OdMemoryStream::createNew());
  odDwgWriteThickness(&filer, 1e-11);
  odDwgWriteThickness(&filer, -3.5);
  odDwgWriteExtrusion(&filer, OdGeVector3d(0, 0, 1));
  odDwgWriteExtrusion(&filer, OdGeVector3d(0, 0, 5));
  odDwgWriteExtrusion(&filer, OdGeVector3d(1, 0, 0));
  filer.writeVector3d(OdGeVector3d(0, 0, 0));
  filer.writeVector3d(OdGeVector3d(0, 0, 5));
  filer.writeVector3d(OdGeVector3d(0, 1e-300, 0));
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(0.0, odDwgReadThickness(&filer));
  EXPECT_EQ(-3.5, odDwgReadThickness(&filer));
  EXPECT_EQ(OdGeVector3d(0, 0, 1), odDwgReadExtrusion(&filer));
  EXPECT_EQ(OdGeVector3d(0, 0, 1), odDwgReadExtrusion(&filer));
  EXPECT_EQ(OdGeVector3d(1, 0, 0), odDwgReadExtrusion(&filer));
  EXPECT_EQ(OdGeVector3d(0, 0, -1), odDwgReadNormal(&filer));
  EXPECT_EQ(OdGeVector3d(0, 0, 1), odDwgReadNormal(&filer));
  EXPECT_EQ(OdGeVector3d(0, 1e-300, 0), odDwgReadNormal(&filer));
}
