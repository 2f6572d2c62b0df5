// Tests of reading result buffers from a DWG filer.
#include <gtest/gtest.h>

#include <functional>

#include "DbDwgResBuf.h"
#include "Ge/OdGePoint3d.h"
#include "OdCmColor.h"
#include "OdError.h"
#include "OdFlatFiler.h"
#include "OdMemoryStream.h"
#include "OdStaticRxObject.h"

namespace
{
// A flat filer that answers a file version, as colours need one.
class VersionedFlatFiler : public OdFlatFiler
{
 public:
  int dwgVersion(int* pMaint = nullptr) const override
  {
    if (pMaint) *pMaint = 0;
    return 23;
  }
};

class DwgInResBufTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite() { OdResBuf::registerClass(); }
  static void TearDownTestSuite() { OdResBuf::unregisterClass(); }

  void SetUp() override { m_filer.attachStream(OdMemoryStream::createNew()); }
  void rewind() { m_filer.seek(0, OdDbDwgFiler::kSeekFromStart); }

  OdResult codeOfRead()
  {
    try
    {
      oddbDwgInResBuf(&m_filer);
    }
    catch (const OdError& e)
    {
      return e.code();
    }
    return eOk;
  }

  OdStaticRxObject<VersionedFlatFiler> m_filer;
};
}  // namespace

TEST_F(DwgInResBufTest, ReadsTheValueKindOfTheGroupCode)
{
  struct Case
  {
    int code;
    std::function<void(OdDbDwgFiler&)> write;
    std::function<void(const OdResBuf&)> check;
  };
  const Case cases[] = {
      {1, [](OdDbDwgFiler& f) { f.writeString(OdString(L"txt")); },
       [](const OdResBuf& r) { EXPECT_TRUE(OdString(L"txt") == r.getString()); }},
      {0, [](OdDbDwgFiler& f) { f.writeString(OdString(L"LINE")); },
       [](const OdResBuf& r) { EXPECT_TRUE(OdString(L"LINE") == r.getString()); }},
      {290, [](OdDbDwgFiler& f) { f.writeBool(true); },
       [](const OdResBuf& r) { EXPECT_TRUE(r.getBool()); }},
      {280, [](OdDbDwgFiler& f) { f.writeInt8(-3); },
       [](const OdResBuf& r) { EXPECT_EQ(-3, r.getInt8()); }},
      {1070, [](OdDbDwgFiler& f) { f.writeInt16(-300); },
       [](const OdResBuf& r) { EXPECT_EQ(-300, r.getInt16()); }},
      {1071, [](OdDbDwgFiler& f) { f.writeInt32(70000); },
       [](const OdResBuf& r) { EXPECT_EQ(70000, r.getInt32()); }},
      {160, [](OdDbDwgFiler& f) { f.writeInt64(OdInt64(1) << 40); },
       [](const OdResBuf& r) { EXPECT_EQ(OdInt64(1) << 40, r.getInt64()); }},
      {40, [](OdDbDwgFiler& f) { f.writeDouble(2.5); },
       [](const OdResBuf& r) { EXPECT_EQ(2.5, r.getDouble()); }},
      {50, [](OdDbDwgFiler& f) { f.writeDouble(1.25); },
       [](const OdResBuf& r) { EXPECT_EQ(1.25, r.getDouble()); }},
      {10, [](OdDbDwgFiler& f) { f.writePoint3d(OdGePoint3d(1, 2, 3)); },
       [](const OdResBuf& r) { EXPECT_EQ(OdGePoint3d(1, 2, 3), r.getPoint3d()); }},
      {1004,
       [](OdDbDwgFiler& f)
       {
         f.writeInt32(3);
         f.writeBytes("\x01\x02\x03", 3);
       },
       [](const OdResBuf& r)
       {
         const OdBinaryData chunk = r.getBinaryChunk();
         ASSERT_EQ(3u, chunk.length());
         EXPECT_EQ(3, chunk[2]);
       }},
      {310, [](OdDbDwgFiler& f) { f.writeInt32(0); },
       [](const OdResBuf& r) { EXPECT_EQ(0u, r.getBinaryChunk().length()); }},
      {320, [](OdDbDwgFiler& f) { f.writeDbHandle(OdDbHandle(0xABC)); },
       [](const OdResBuf& r) { EXPECT_EQ(0xABCu, OdUInt64(r.getHandle())); }},
      {5011, [](OdDbDwgFiler& f) { f.writeInt16(5); },
       [](const OdResBuf& r) { EXPECT_EQ(5, r.getColor().entityColor().colorIndex()); }},
      {-3, [](OdDbDwgFiler&) {}, [](const OdResBuf&) {}},
      {-5, [](OdDbDwgFiler&) {}, [](const OdResBuf&) {}},
  };
  for (const Case& c : cases)
  {
    SetUp();
    m_filer.writeInt16(OdInt16(c.code));
    c.write(m_filer);
    const OdUInt64 end = m_filer.tell();
    rewind();
    OdResBufPtr pRb = oddbDwgInResBuf(&m_filer);
    ASSERT_FALSE(pRb.isNull());
    EXPECT_EQ(c.code, pRb->restype());
    c.check(*pRb);
    EXPECT_EQ(end, m_filer.tell()) << c.code;
  }
}

TEST_F(DwgInResBufTest, RejectsCodesWithoutValueAndPassesFilerErrors)
{
  m_filer.writeInt16(80);
  m_filer.writeInt16(1);  // value type 0 outside -6..0
  rewind();
  EXPECT_EQ(eInvalidGroupCode, codeOfRead());

  // A flat filer refuses object references.
  SetUp();
  m_filer.writeInt16(340);
  rewind();
  EXPECT_EQ(eNotApplicable, codeOfRead());

  // A hostile chunk length fails without taking its size in memory first.
  SetUp();
  m_filer.writeInt16(1004);
  m_filer.writeInt32(0x7FFFFFFF);
  m_filer.writeInt32(0);
  rewind();
  EXPECT_NE(eOk, codeOfRead());
  SetUp();
  m_filer.writeInt16(1004);
  m_filer.writeInt32(-1);
  rewind();
  EXPECT_EQ(eObjectImproperlyRead, codeOfRead());
}
