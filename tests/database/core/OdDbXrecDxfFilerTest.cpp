// The xrecord DXF filer: every write read back, the pushed-back item, its identity and bad use.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbXrecDxfFiler.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordImpl.h"
#include "OdDbXrecordIterator.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace
{
class XrecDxfFiler : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>()
        .add<OdDbFiler>()
        .add<OdDbDxfFiler>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static ScopedClasses* s_classes;
};
ScopedClasses* XrecDxfFiler::s_classes = nullptr;

// Writes through one filer, then reads through a new one over the same xrecord.
OdDbXrecordPtr written(void (*write)(OdDbDxfFiler&))
{
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  OdStaticRxObject<OdDbXrecDxfFiler> writer(pXrec.get(), nullptr);
  write(writer);
  return pXrec;
}
}  // namespace

TEST_F(XrecDxfFiler, EveryWriteReadsBack)
{
  OdDbXrecordPtr pXrec = written([](OdDbDxfFiler& f) {
    f.writeString(1, OdString(L"text"));
    f.writeStringChars(2, OdString(L"name"));
    f.writeBool(290, true);
    f.writeInt8(280, -5);
    f.writeUInt8(281, 250);
    f.writeInt16(70, -300);
    f.writeUInt16(71, 65000);
    f.writeInt32(90, -70000);
    f.writeUInt32(91, 4000000000u);
    f.writeInt64(160, -5000000000LL);
    f.writeUInt64(161, 5000000000ULL);
    f.writeHandle(5, OdDbHandle(0x1A2B));
    f.writeDouble(40, 2.5, 3);
    f.writeAngle(50, 3.0);
    f.writePoint2d(10, OdGePoint2d(1, 2));
    f.writePoint3d(11, OdGePoint3d(1, 2, 3));
    f.writeVector2d(12, OdGeVector2d(4, 5));
    f.writeVector3d(13, OdGeVector3d(6, 7, 8));
    f.writeScale3d(14, OdGeScale3d(2, 3, 4));
    const OdUInt8 bytes[] = {9, 8, 7};
    f.writeBinaryChunk(310, bytes, 3);
  });
  OdDbXrecDxfFiler reader(pXrec.get(), nullptr);
  EXPECT_EQ(1, reader.nextGroupCode());
  EXPECT_EQ(text(reader.readString()), L"text");
  EXPECT_EQ(2, reader.nextGroupCode());
  EXPECT_EQ(text(reader.readString()), L"name");
  EXPECT_EQ(290, reader.nextGroupCode());
  EXPECT_TRUE(reader.readBool());
  EXPECT_EQ(280, reader.nextGroupCode());
  EXPECT_EQ(-5, reader.readInt8());
  // The unsigned write stores the same byte as the signed one would.
  EXPECT_EQ(281, reader.nextGroupCode());
  EXPECT_EQ(OdUInt8(250), reader.readUInt8());
  EXPECT_EQ(OdInt8(-6), reader.readInt8());
  EXPECT_EQ(70, reader.nextGroupCode());
  EXPECT_EQ(-300, reader.readInt16());
  EXPECT_EQ(-300, reader.readInt64()) << "16-bit items read as 64 bits, sign-extended";
  EXPECT_EQ(71, reader.nextGroupCode());
  EXPECT_EQ(65000, reader.readUInt16());
  EXPECT_EQ(90, reader.nextGroupCode());
  EXPECT_EQ(-70000, reader.readInt32());
  EXPECT_EQ(91, reader.nextGroupCode());
  EXPECT_EQ(4000000000u, reader.readUInt32());
  EXPECT_EQ(160, reader.nextGroupCode());
  EXPECT_EQ(-5000000000LL, reader.readInt64());
  EXPECT_EQ(161, reader.nextGroupCode());
  EXPECT_EQ(5000000000ULL, reader.readUInt64());
  EXPECT_EQ(5, reader.nextGroupCode());
  EXPECT_EQ(OdUInt64(0x1A2B), OdUInt64(reader.readHandle()));
  EXPECT_EQ(40, reader.nextGroupCode());
  EXPECT_EQ(2.5, reader.readDouble());
  EXPECT_EQ(50, reader.nextGroupCode());
  EXPECT_EQ(3.0, reader.readAngle()) << "radians stay radians";
  OdGePoint3d p3;
  EXPECT_EQ(10, reader.nextGroupCode());
  reader.readPoint3d(p3);
  EXPECT_EQ(OdGePoint3d(1, 2, 0), p3) << "a 2d point is stored with z 0";
  OdGePoint2d p2;
  reader.readPoint2d(p2);
  EXPECT_EQ(OdGePoint2d(1, 2), p2);
  EXPECT_EQ(11, reader.nextGroupCode());
  reader.readPoint3d(p3);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), p3);
  OdGeVector2d v2;
  EXPECT_EQ(12, reader.nextGroupCode());
  reader.readVector2d(v2);
  EXPECT_EQ(OdGeVector2d(4, 5), v2);
  OdGeVector3d v3;
  EXPECT_EQ(13, reader.nextGroupCode());
  reader.readVector3d(v3);
  EXPECT_EQ(OdGeVector3d(6, 7, 8), v3);
  OdGeScale3d scale;
  EXPECT_EQ(14, reader.nextGroupCode());
  reader.readScale3d(scale);
  EXPECT_EQ(3.0, scale.sy);
  EXPECT_EQ(4.0, scale.sz);
  OdBinaryData chunk;
  EXPECT_EQ(310, reader.nextGroupCode());
  reader.readBinaryChunk(chunk);
  ASSERT_EQ(3u, chunk.length());
  EXPECT_EQ(7, chunk[2]);
  EXPECT_TRUE(reader.atEndOfSubclass());
}

TEST_F(XrecDxfFiler, PushedBackItemComesAgain)
{
  OdDbXrecordPtr pXrec = written([](OdDbDxfFiler& f) {
    f.writeInt16(70, 1);
    f.writeString(100, OdString(L"AcDbThing"));
    f.writeString(2, OdString(L"last"));
  });
  OdDbXrecDxfFiler reader(pXrec.get(), nullptr);
  EXPECT_EQ(70, reader.nextGroupCode());
  EXPECT_EQ(100, reader.nextGroupCode());
  EXPECT_FALSE(reader.atEndOfSubclass()) << "a subclass marker ends nothing here";
  EXPECT_EQ(2, reader.nextGroupCode());
  EXPECT_TRUE(reader.atEndOfSubclass());
  reader.pushBackItem();
  EXPECT_FALSE(reader.atEndOfSubclass()) << "the pushed-back item is still to be read";
  EXPECT_EQ(eNotApplicable, errorCode([&] { reader.pushBackItem(); })) << "only one item";
  EXPECT_EQ(2, reader.nextGroupCode());
  EXPECT_EQ(text(reader.readString()), L"last");
  EXPECT_TRUE(reader.atEndOfSubclass());
  // Never past the data.
  EXPECT_EQ(eNotApplicable, errorCode([&] { reader.nextGroupCode(); }));
}

TEST_F(XrecDxfFiler, IdentityAndOperationsWithoutMeaning)
{
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  OdSmartPtr<OdDbXrecDxfFiler> pFiler(new OdDbXrecDxfFiler(pXrec.get(), nullptr), kOdRxObjAttach);
  EXPECT_EQ(1, pFiler->refCount());
  EXPECT_EQ(OdDbFiler::kCopyFiler, pFiler->filerType());
  EXPECT_EQ(nullptr, pFiler->database());
  int maint = 0;
  EXPECT_EQ(33, pFiler->dwgVersion(&maint));
  EXPECT_EQ(4, maint);
  EXPECT_EQ(nullptr, pFiler->controller());
  EXPECT_FALSE(pFiler->includesDefaultValues());
  EXPECT_TRUE(pFiler->atEndOfSubclass()) << "an empty xrecord";
  const std::function<void()> refused[] = {
      [&] { pFiler->seek(0, 0); },
      [&] { pFiler->tell(); },
      [&] { pFiler->precision(); },
      [&] { pFiler->setPrecision(3); },
      [&] { pFiler->atEndOfObject(); },
      [&] { pFiler->atExtendedData(); },
      [&] { pFiler->atSubclassMarker(OdString(L"AcDbThing")); },
      [&] { pFiler->atEmbeddedObjectStart(); },
      [&] { pFiler->setController(nullptr); },
      [&] { pFiler->readString(); },  // no item taken yet
      [&] { pFiler->pushBackItem(); },
  };
  for (const auto& call : refused) EXPECT_EQ(eNotApplicable, errorCode(call));
}

TEST_F(XrecDxfFiler, ValuesOfTheWrongKind)
{
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  OdDbXrecDxfFiler filer(pXrec.get(), nullptr);
  // A 64-bit value needs a 64-bit group code.
  EXPECT_EQ(eInvalidResBuf, errorCode([&] { filer.writeInt64(70, 1); }));
  EXPECT_EQ(eInvalidResBuf, errorCode([&] { filer.writeUInt64(1, 1); }));
  filer.writeString(1, OdString(L"x"));
  filer.writeHandle(330, OdDbHandle(0x20));

  OdDbXrecDxfFiler reader(pXrec.get(), nullptr);
  EXPECT_EQ(1, reader.nextGroupCode());
  EXPECT_EQ(eInvalidResBuf, errorCode([&] { reader.readInt64(); }));
  EXPECT_EQ(330, reader.nextGroupCode());
  EXPECT_EQ(OdUInt64(0x20), OdUInt64(reader.readHandle())) << "handles read without a database";
  EXPECT_EQ(eNoDatabase, errorCode([&] { reader.readObjectId(); }));
}

// Damaged item data stops the reading with an error; nothing past the data is read.
TEST_F(XrecDxfFiler, DamagedDataIsRefused)
{
  struct Case
  {
    const char* what;
    std::vector<OdUInt8> bytes;
    OdResult error;
  };
  const Case cases[] = {
      {"item cut after its code", {0x01}, eInvalidIndex},
      {"text longer than the data", {0x01, 0x00, 0x05, 0x00, 0x41, 0x00}, eInvalidIndex},
      {"double cut", {0x28, 0x00, 0, 0, 0}, eInvalidIndex},
      {"chunk longer than the data", {0x36, 0x01, 0x09, 0x01}, eInvalidIndex},
      {"code without value kind", {0x50, 0x00, 0x00, 0x00}, eInvalidGroupCode},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(pXrec);
    pImpl->m_data.resize(OdUInt32(c.bytes.size()));
    std::copy(c.bytes.begin(), c.bytes.end(), pImpl->m_data.begin());
    OdDbXrecDxfFiler reader(pXrec.get(), nullptr);
    EXPECT_EQ(c.error, errorCode([&] {
                for (int guard = 0; guard < 10 && !reader.atEndOfSubclass(); ++guard) reader.nextGroupCode();
              }));
  }
}
