// Result buffers written to DWG filers and read back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DbDwgResBuf.h"
#include "Gi/OdGiDrawable.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDwgStream.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdIdFiler.h"
#include "OdStaticRxObject.h"

namespace
{
// The in-memory bit stream with a database, recording the kind of every
// reference written.
class RecordingStream : public OdDwgStream
{
 public:
  OdDbDatabase* pDb = nullptr;
  std::vector<int> kinds;

  OdDbDatabase* database() const override { return pDb; }
  void writeSoftOwnershipId(const OdDbObjectId& id) override
  {
    kinds.push_back(kSoftOwnershipRef);
    OdDwgStream::writeSoftOwnershipId(id);
  }
  void writeHardOwnershipId(const OdDbObjectId& id) override
  {
    kinds.push_back(kHardOwnershipRef);
    OdDwgStream::writeHardOwnershipId(id);
  }
  void writeSoftPointerId(const OdDbObjectId& id) override
  {
    kinds.push_back(kSoftPointerRef);
    OdDwgStream::writeSoftPointerId(id);
  }
  void writeHardPointerId(const OdDbObjectId& id) override
  {
    kinds.push_back(kHardPointerRef);
    OdDwgStream::writeHardPointerId(id);
  }
};

// An id filer without database that keeps the ids written to it.
class IdCollector : public OdIdFiler
{
 public:
  std::vector<OdDbObjectId> ids;
  void writeSoftPointerId(const OdDbObjectId& id) override { ids.push_back(id); }
  void writeHardPointerId(const OdDbObjectId& id) override { ids.push_back(id); }
  void writeSoftOwnershipId(const OdDbObjectId& id) override { ids.push_back(id); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { ids.push_back(id); }
};

const int kNoRef = -1;

class DwgOutResBufTest : public ::testing::Test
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
    m_a = m_pDb->idFromHandle(OdDbHandle(0x2A), true);
    m_b = m_pDb->idFromHandle(OdDbHandle(0x1234), true);
  }
  void TearDown() override { m_pDb.release(); }

  static OdResBufPtr make(int code, const std::function<void(OdResBuf&)>& set)
  {
    OdResBufPtr pRb = OdResBuf::newResBuf(code);
    set(*pRb);
    return pRb;
  }

  static OdUInt64 bitsOf(const std::function<void(OdDbDwgFiler&)>& write)
  {
    OdBinaryData data;
    OdStaticRxObject<OdDwgStream> out;
    out.openWrite(&data);
    write(out);
    return out.tell();
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_a;
  OdDbObjectId m_b;
};

ScopedClasses* DwgOutResBufTest::s_classes = nullptr;

struct Case
{
  OdResBufPtr pRb;
  // The reference kind the value goes out as; kNoRef for plain values.
  int kind;
};
}  // namespace

// Every value kind goes out by its own filer operation and comes back equal:
// all buffers share one stream, so each read must consume exactly what its
// write produced.
TEST_F(DwgOutResBufTest, EveryValueKindRoundTripsInOneStream)
{
  OdCmColor color;
  color.setRGB(10, 20, 30);
  color.setNames(L"Teal", L"Book");
  OdBinaryData chunk;
  for (OdUInt8 i = 0; i < 40; ++i) chunk.append(OdUInt8(i * 7));
  const OdDbObjectId a = m_a, b = m_b;
  const std::vector<Case> cases = {
      {make(0, [](OdResBuf& r) { r.setString(L"LINE"); }), kNoRef},
      {make(1, [](OdResBuf& r) { r.setString(L"text \u00e9"); }), kNoRef},
      {make(6, [](OdResBuf& r) { r.setString(L"DASHED"); }), kNoRef},
      {make(1003, [](OdResBuf& r) { r.setString(L"WALLS"); }), kNoRef},
      {make(290, [](OdResBuf& r) { r.setBool(true); }), kNoRef},
      {make(291, [](OdResBuf& r) { r.setBool(false); }), kNoRef},
      {make(280, [](OdResBuf& r) { r.setInt8(-7); }), kNoRef},
      {make(70, [](OdResBuf& r) { r.setInt16(-300); }), kNoRef},
      {make(1070, [](OdResBuf& r) { r.setInt16(32767); }), kNoRef},
      {make(90, [](OdResBuf& r) { r.setInt32(-70000); }), kNoRef},
      {make(1071, [](OdResBuf& r) { r.setInt32(0x7FFFFFFF); }), kNoRef},
      {make(160, [](OdResBuf& r) { r.setInt64(-(OdInt64(1) << 50)); }), kNoRef},
      {make(40, [](OdResBuf& r) { r.setDouble(2.5); }), kNoRef},
      {make(50, [](OdResBuf& r) { r.setDouble(-1.25); }), kNoRef},
      {make(1041, [](OdResBuf& r) { r.setDouble(1e-300); }), kNoRef},
      {make(10, [](OdResBuf& r) { r.setPoint3d(OdGePoint3d(1, -2, 3.5)); }), kNoRef},
      {make(1011, [](OdResBuf& r) { r.setPoint3d(OdGePoint3d(0, 0, -9)); }), kNoRef},
      {make(310, [&](OdResBuf& r) { r.setBinaryChunk(chunk); }), kNoRef},
      {make(1004, [](OdResBuf& r) { r.setBinaryChunk(OdBinaryData()); }), kNoRef},
      {make(5, [&](OdResBuf& r) { r.setObjectId(a); }), OdDbDwgFiler::kSoftPointerRef},
      {make(105, [&](OdResBuf& r) { r.setObjectId(b); }), OdDbDwgFiler::kSoftPointerRef},
      {make(1005, [&](OdResBuf& r) { r.setObjectId(a); }), OdDbDwgFiler::kSoftPointerRef},
      {make(330, [&](OdResBuf& r) { r.setObjectId(b); }), OdDbDwgFiler::kSoftPointerRef},
      {make(-1, [&](OdResBuf& r) { r.setObjectId(a); }), OdDbDwgFiler::kSoftPointerRef},
      {make(320, [](OdResBuf& r) { r.setHandle(OdDbHandle(0xFEDCBA98)); }), kNoRef},
      {make(390, [](OdResBuf& r) { r.setHandle(OdDbHandle(0x5)); }), kNoRef},
      {make(340, [&](OdResBuf& r) { r.setObjectId(a); }), OdDbDwgFiler::kHardPointerRef},
      {make(-2, [&](OdResBuf& r) { r.setObjectId(b); }), OdDbDwgFiler::kHardPointerRef},
      {make(5006, [&](OdResBuf& r) { r.setObjectId(a); }), OdDbDwgFiler::kHardPointerRef},
      {make(350, [&](OdResBuf& r) { r.setObjectId(b); }), OdDbDwgFiler::kSoftOwnershipRef},
      {make(360, [&](OdResBuf& r) { r.setObjectId(a); }), OdDbDwgFiler::kHardOwnershipRef},
      {make(5011, [&](OdResBuf& r) { r.setColor(color); }), kNoRef},
      {make(-3, [](OdResBuf&) {}), kNoRef},
      {make(-5, [](OdResBuf&) {}), kNoRef},
  };

  OdBinaryData data;
  OdStaticRxObject<RecordingStream> out;
  out.pDb = m_pDb;
  out.openWrite(&data);
  std::vector<int> expectedKinds;
  for (const Case& c : cases)
  {
    oddbDwgOutResBuf(&out, c.pRb.get());
    if (c.kind != kNoRef) expectedKinds.push_back(c.kind);
  }
  const OdUInt64 bits = out.tell();
  out.truncateToUsed();
  EXPECT_EQ(expectedKinds, out.kinds);

  OdStaticRxObject<RecordingStream> in;
  in.pDb = m_pDb;
  in.openRead(&data);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.pRb->restype());
    OdResBufPtr pRead = oddbDwgInResBuf(&in);
    ASSERT_FALSE(pRead.isNull());
    EXPECT_EQ(c.pRb->restype(), pRead->restype());
    if (oddbDxfCodeType(c.pRb->restype()) != OdDxfCode::kUnknown || c.pRb->restype() == 5011)
    {
      EXPECT_TRUE(c.pRb->isEqual(pRead.get()));
    }
  }
  EXPECT_EQ(bits, in.tell());

  // What the equality leaves open: the ids behind handles, the bytes of a
  // chunk and the colour's names.
  in.openRead(&data);
  for (const Case& c : cases)
  {
    OdResBufPtr pRead = oddbDwgInResBuf(&in);
    const int code = pRead->restype();
    if (code == 5 || code == 1005 || code == 340 || code == 360)
    {
      EXPECT_EQ(c.pRb->getObjectId(m_pDb), pRead->getObjectId(m_pDb)) << code;
    }
    if (code == 310)
    {
      EXPECT_TRUE(chunk == pRead->getBinaryChunk());
    }
    if (code == 1004)
    {
      EXPECT_EQ(0u, pRead->getBinaryChunk().size());
    }
    if (code == 5011)
    {
      EXPECT_TRUE(OdString(L"Teal") == pRead->getColor().colorName());
      EXPECT_TRUE(color == pRead->getColor());
    }
  }
}

// A code without value kind writes the code alone, except 5011 which adds the
// colour in the filer's form.
TEST_F(DwgOutResBufTest, CodesWithoutValueWriteOnlyTheCode)
{
  OdCmColor color;
  color.setColorIndex(5);
  for (int code : {-6, -5, -3, 80, 5012, 5019})
  {
    SCOPED_TRACE(code);
    OdResBufPtr pRb = OdResBuf::newResBuf(code);
    const OdUInt64 written = bitsOf([&](OdDbDwgFiler& f) { oddbDwgOutResBuf(&f, pRb.get()); });
    EXPECT_EQ(bitsOf([&](OdDbDwgFiler& f) { f.writeInt16(OdInt16(code)); }), written);
  }
  OdResBufPtr pColor = OdResBuf::newResBuf(5011);
  pColor->setColor(color);
  const OdUInt64 written = bitsOf([&](OdDbDwgFiler& f) { oddbDwgOutResBuf(&f, pColor.get()); });
  EXPECT_EQ(bitsOf(
                [&](OdDbDwgFiler& f)
                {
                  f.writeInt16(5011);
                  color.dwgOut(&f);
                }),
            written);
}

// Handles are turned into ids through the filer's database, or through the
// database given when the filer has none; with neither the write fails before
// anything of the value goes out.
TEST_F(DwgOutResBufTest, HandlesResolveThroughTheGivenDatabase)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(1005);
  pRb->setHandle(OdDbHandle(0x1234));
  OdStaticRxObject<IdCollector> ids;
  oddbDwgOutResBuf(&ids, pRb.get(), m_pDb);
  ASSERT_EQ(1u, ids.ids.size());
  EXPECT_EQ(m_b, ids.ids[0]);

  try
  {
    oddbDwgOutResBuf(&ids, pRb.get());
    ADD_FAILURE() << "no database";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNoDatabase, e.code());
  }
  EXPECT_EQ(1u, ids.ids.size());

  try
  {
    oddbDwgOutResBuf(&ids, nullptr);
    ADD_FAILURE() << "null buffer";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNullObjectPointer, e.code());
  }
}
