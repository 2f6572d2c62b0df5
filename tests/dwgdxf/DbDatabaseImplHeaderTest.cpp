// The header section as the database record offers it to the file loaders.
#include <gtest/gtest.h>

#include <vector>

#include "OdDbDatabaseImpl.h"
#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbDatabase.h"
#include "OdDwgStream.h"
#include "OdStaticRxObject.h"

namespace
{
class FileStream : public OdDwgStream
{
 public:
  int version = 23;
  FilerType filerType() const override { return kFileFiler; }
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = 0;
    return version;
  }
};

class DbImplHeader : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes);
  }
  static void TearDownTestSuite() { delete s_classes; }
  static ScopedClasses* s_classes;
};

ScopedClasses* DbImplHeader::s_classes = nullptr;
}  // namespace

// An AC1015 file closes the section with four 16-bit -1 and nothing else;
// AC1018 adds two 32-bit 0 and a false. The record reads back exactly that.
TEST_F(DbImplHeader, TrailerPerVersion)
{
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  OdDbDatabaseImpl* pImpl = pDb->impl();
  for (int version : {19, 23, 25})
  {
    SCOPED_TRACE(version);
    OdBinaryData data;
    OdStaticRxObject<FileStream> out;
    out.version = version;
    out.openWrite(&data);
    pImpl->writeHeaderTrailer(&out);
    const OdUInt64 bits = out.tell();
    out.truncateToUsed();

    OdBinaryData expected;
    OdStaticRxObject<FileStream> ref;
    ref.openWrite(&expected);
    if (version >= 20)
      for (int i = 0; i < 4; ++i) ref.writeInt16(-1);
    if (version > 23)
    {
      ref.writeInt32(0);
      ref.writeInt32(0);
      ref.writeBool(false);
    }
    EXPECT_EQ(ref.tell(), bits);
    ref.truncateToUsed();
    EXPECT_TRUE(expected == data);

    OdStaticRxObject<FileStream> in;
    in.version = version;
    in.openRead(&data);
    in.setEndBit(bits);
    pImpl->readHeaderTrailer(&in);
    EXPECT_EQ(bits, in.tell());
    if (bits == 0) continue;
    in.seek(0, OdDbDwgFiler::kSeekFromStart);
    in.setEndBit(bits - 1);
    EXPECT_NO_THROW(pImpl->readHeaderTrailer(&in));
  }
}

// What the database writes as its fields, the record reads as the section.
TEST_F(DbImplHeader, ReadHeaderTakesWhatTheDatabaseWrote)
{
  OdDbDatabasePtr pSource(new OdDbDatabase, kOdRxObjAttach);
  pSource->impl()->m_LTSCALE = 2.75;
  pSource->impl()->m_TEXTSIZE = 0.125;
  OdBinaryData data;
  OdStaticRxObject<FileStream> out;
  out.version = 25;
  out.openWrite(&data);
  pSource->writeDwgFields(&out);
  const OdUInt64 bits = out.tell();
  out.truncateToUsed();

  OdDbDatabasePtr pTarget(new OdDbDatabase, kOdRxObjAttach);
  OdStaticRxObject<FileStream> in;
  in.version = 25;
  in.openRead(&data);
  OdString texts[3];
  EXPECT_EQ(eOk, pTarget->impl()->readHeaderDwg(&in, texts));
  EXPECT_EQ(bits, in.tell());
  EXPECT_EQ(2.75, pTarget->impl()->m_LTSCALE);
  EXPECT_EQ(0.125, pTarget->impl()->m_TEXTSIZE);
}
