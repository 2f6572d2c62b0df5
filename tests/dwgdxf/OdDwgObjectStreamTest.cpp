// Tests of the object streams of DWG files: split data and references, R21 texts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdError.h"
#include "OdMemoryStream.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
std::vector<OdUInt8> bytesOf(const OdBinaryData& data)
{
  return std::vector<OdUInt8>(data.getPtr(), data.getPtr() + data.length());
}

OdBinaryData binary(std::initializer_list<OdUInt8> bytes)
{
  OdBinaryData data;
  for (OdUInt8 b : bytes) data.append(b);
  return data;
}

OdDbStub* stubOf(const OdDbObjectId& id)
{
  return id;
}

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

// A database whose handles name live objects, and a controller over it.
class ObjectStreamTest : public ::testing::Test
{
 protected:
  void SetUp() override { m_controller.attachDatabase(23, &m_db); }

  // The id of a handle, with an object in its slot so that it is not erased.
  OdDbObjectId liveId(OdUInt64 handle)
  {
    const OdDbObjectId id = m_db.idFromHandle(OdDbHandle(handle), true);
    OdDbStub* pStub = id;
    if (!pStub->object) pStub->object = OdMemoryStream::createNew().detach();
    return id;
  }

  OdRxObjectImpl<OdDbDatabase> m_db;
  OdStaticRxObject<OdDbFilerController> m_controller;
};
}  // namespace

// A whole object of the R15 layout, and reading it back.
TEST_F(ObjectStreamTest, SplitObjectLayoutAndReadBack)
{
  const OdDbObjectId target = liveId(0x15);
  OdBinaryData data, handles;
  {
    OdStaticRxObject<OdDwgFileSplitStream> out;
    out.attachWriteSplit(&data, &handles, nullptr);
    out.writeObjectType(0x31);
    out.reserveEndBit();
    out.writeDbHandle(OdDbHandle(0x2A));
    out.writeBool(true);
    out.writeHardPointerId(target);
    out.truncateToUsed();
  }
  EXPECT_EQ((std::vector<OdUInt8>{0x4C, 0x4E, 0xC0, 0x00, 0x00, 0x00, 0x4A, 0xAA, 0x22, 0xA0}),
            bytesOf(data));

  OdStaticRxObject<OdDwgFileSplitStream> in;
  in.attachRead(&data, &m_controller);
  EXPECT_EQ(0, in.filerType());
  EXPECT_EQ(23, in.dwgVersion());
  EXPECT_EQ(&m_db, in.database());
  EXPECT_EQ(0x31, in.readObjectType());
  in.locateStreams();
  EXPECT_EQ(59u, in.dataEndBit());
  EXPECT_EQ(0x2Au, OdUInt64(in.readDbHandle()));
  EXPECT_TRUE(in.readBool());
  EXPECT_EQ(target, in.readHardPointerId());
  EXPECT_TRUE(stubOf(target)->hasFlags(0x40));
  // The data ends where the references begin.
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { in.readBool(); }));
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { in.readHardPointerId(); }));
}

// Without references the field points just behind the last data bit.
TEST_F(ObjectStreamTest, ObjectWithoutReferencesAndInlineMode)
{
  OdBinaryData data, handles;
  OdStaticRxObject<OdDwgFileSplitStream> out;
  out.attachWriteSplit(&data, &handles, nullptr);
  out.writeObjectType(2);
  out.reserveEndBit();
  out.writeInt32(7);
  out.truncateToUsed();
  OdStaticRxObject<OdDwgFileSplitStream> in;
  in.attachRead(&data, &m_controller);
  in.readObjectType();
  in.locateStreams();
  EXPECT_EQ(10u + 32 + 10, in.dataEndBit());
  EXPECT_EQ(7, in.readInt32());
  EXPECT_TRUE(in.atEnd());

  // Inline: no end-bit field is written or read, references follow the data.
  OdBinaryData inlineData;
  out.attachWrite(&inlineData, nullptr);
  out.writeInt16(5);
  out.writeSoftOwnershipId(OdDbObjectId());
  out.truncateToUsed();
  EXPECT_EQ((std::vector<OdUInt8>{0x41, 0x48, 0x00}), bytesOf(inlineData));
  in.setSplit(false);
  in.attachRead(&inlineData, &m_controller);
  in.locateStreams();
  EXPECT_EQ(5, in.readInt16());
  EXPECT_TRUE(in.readSoftOwnershipId().isNull());
}

TEST_F(ObjectStreamTest, RelativeReferences)
{
  struct Case
  {
    OdUInt64 base;
    OdUInt64 target;
    std::vector<OdUInt8> bytes;
  };
  const Case cases[] = {
      {0x100, 0x101, {0x60}},        {0x100, 0x180, {0xA1, 0x80}},
      {0x100, 0x10, {0xC1, 0xF0}},   {0x100, 0xFF, {0x80}},
      {0x10000, 0x10, {0x41, 0x10}}, {0x100, 0, {0x40}},
      {0x100, 0x100, {0xC0}},        {0x10, 0x20000, {0xA3, 0x01, 0xFF, 0xF0}},
  };
  for (const Case& c : cases)
  {
    const OdDbObjectId base = liveId(c.base);
    const OdDbObjectId target = c.target ? liveId(c.target) : OdDbObjectId();
    OdBinaryData data, handles;
    OdStaticRxObject<OdDwgFileSplitStream> out;
    out.attachWriteSplit(&data, &handles, nullptr);
    out.writeRelativeSoftPointer(base, target);
    EXPECT_EQ(c.bytes.size() * 8, out.positions().handles);
    EXPECT_EQ(c.bytes, std::vector<OdUInt8>(handles.getPtr(), handles.getPtr() + c.bytes.size()))
        << std::hex << c.base << " -> " << c.target;

    OdBinaryData record = binary({});
    for (OdUInt8 b : c.bytes) record.append(b);
    OdStaticRxObject<OdDwgFileSplitStream> in;
    in.setSplit(false);
    in.attachRead(&record, &m_controller);
    in.setCurrentObject(base);
    int kind = -1;
    EXPECT_EQ(target, in.readReferenceCode(&kind)) << std::hex << c.base << " -> " << c.target;
    EXPECT_EQ(0, kind);
  }
}

TEST_F(ObjectStreamTest, HandleCodesOfTheSplitAndPlainStreams)
{
  const OdDbObjectId id = liveId(0x21);
  for (int code = 0; code < 16; ++code)
  {
    OdBinaryData record = binary({OdUInt8((code << 4) | 1), 0x21});
    OdStaticRxObject<OdDwgFileSplitStream> in;
    in.setSplit(false);
    in.attachRead(&record, &m_controller);
    const bool valid = (code >= 2 && code <= 6) || code == 8 || code == 10 || code == 12;
    EXPECT_EQ(valid ? eOk : eDwgFileNeedsRecovery, codeOf([&] { in.readSoftPointerId(); })) << code;

    // The plain file stream takes bits 4-5 of the header byte as the kind.
    OdStaticRxObject<OdDwgFileStream> plain;
    plain.attachRead(&record, &m_controller);
    int kind = -1;
    EXPECT_EQ(id, plain.readReferenceCode(&kind));
    EXPECT_EQ(code & 3, kind);
  }
}

TEST_F(ObjectStreamTest, OwnershipReadsRecordOwnerAndQueue)
{
  const OdDbObjectId owner = liveId(0x40);
  const OdDbObjectId owned = liveId(0x41);
  const OdDbObjectId pointed = liveId(0x42);
  OdBinaryData data, handles;
  OdStaticRxObject<OdDwgFileSplitStream> out;
  out.attachWriteSplit(&data, &handles, nullptr);
  out.writeObjectType(1);
  out.reserveEndBit();
  out.writeSoftOwnershipId(owned);
  out.writeHardOwnershipId(owned);
  out.writeSoftPointerId(pointed);
  out.truncateToUsed();

  OdStaticRxObject<OdDwgFileSplitStream> in;
  in.attachRead(&data, &m_controller);
  in.readObjectType();
  in.locateStreams();
  in.setCurrentObject(owner);
  EXPECT_EQ(owned, in.readSoftOwnershipId());
  EXPECT_EQ(stubOf(owner), stubOf(owned)->owner);
  EXPECT_EQ(owned, in.readHardOwnershipId());
  EXPECT_EQ(pointed, in.readSoftPointerId());
  EXPECT_EQ(nullptr, stubOf(pointed)->owner);
  // Queued once, as an ownership reference.
  ASSERT_EQ(1u, m_controller.references().size());
  EXPECT_EQ(owned, m_controller.references().front().id);
  EXPECT_EQ(3, m_controller.references().front().kind);
}

TEST_F(ObjectStreamTest, R21ObjectWithTexts)
{
  const OdDbObjectId child = liveId(0x77);
  const OdString texts[] = {OdString(L"h\xE9llo \x6F22"), OdString()};
  for (int withTexts = 0; withTexts < 2; ++withTexts)
  {
    OdBinaryData data, handles, strings;
    {
      OdStaticRxObject<OdDwgR21FileSplitStream> out;
      out.attachWriteSplit(&data, &handles, &strings, nullptr);
      out.writeObjectType(0x1F4);
      out.reserveEndBit();
      out.writeDbHandle(OdDbHandle(0x76));
      out.writeInt16(5);
      if (withTexts)
        for (const OdString& t : texts) out.writeString(t);
      out.writeHardOwnershipId(child);
      out.truncateToUsed();
    }
    OdStaticRxObject<OdDwgR21FileSplitStream> in;
    in.attachRead(&data, &m_controller);
    EXPECT_EQ(0x1F4, in.readObjectType());
    in.locateStreams();
    EXPECT_EQ(0x76u, OdUInt64(in.readDbHandle()));
    const OdDwgSplitStreamPos pos = in.positions();
    EXPECT_EQ(5, in.readInt16());
    if (withTexts)
    {
      for (const OdString& t : texts) EXPECT_TRUE(t == in.readString());
    }
    EXPECT_EQ(child, in.readHardOwnershipId());
    EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { in.readBool(); }));
    EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { in.readString(); }));
    in.seekPositions(pos);
    EXPECT_EQ(5, in.readInt16());
    ASSERT_NE(nullptr, in.stringStream());
    if (!withTexts)
    {
      // One 0 bit between the data and the references.
      EXPECT_EQ(18u + 32 + 16 + 10 + 1, in.dataEndBit());
    }
  }
}

// Cutting an object anywhere ends in a clean error.
TEST_F(ObjectStreamTest, TruncatedObjectsFailCleanly)
{
  const OdDbObjectId child = liveId(0x99);
  OdBinaryData data, handles, strings;
  {
    OdStaticRxObject<OdDwgR21FileSplitStream> out;
    out.attachWriteSplit(&data, &handles, &strings, nullptr);
    out.writeObjectType(0x30);
    out.reserveEndBit();
    out.writeDbHandle(OdDbHandle(0x98));
    out.writeString(OdString(L"abc"));
    out.writeDouble(2.5);
    out.writeHardOwnershipId(child);
    out.writeSoftPointerId(child);
    out.truncateToUsed();
  }
  for (OdUInt32 cut = 0; cut < data.length(); ++cut)
  {
    OdBinaryData part;
    for (OdUInt32 i = 0; i < cut; ++i) part.append(data[i]);
    OdStaticRxObject<OdDwgR21FileSplitStream> in;
    const OdResult code = codeOf(
        [&]
        {
          in.attachRead(&part, &m_controller);
          in.readObjectType();
          in.locateStreams();
          in.readDbHandle();
          in.readString();
          in.readDouble();
          in.readHardOwnershipId();
          in.readSoftPointerId();
        });
    EXPECT_TRUE(code == eObjectImproperlyRead || code == eOutOfRange) << cut << " " << code;
  }
}

// The plain file stream records references with the kind found in the file.
TEST_F(ObjectStreamTest, PlainFileStreamRecordsTheKindReadFromTheFile)
{
  const OdDbObjectId pointed = liveId(0x50);
  const OdDbObjectId owned = liveId(0x51);
  const OdDbObjectId soft = liveId(0x52);
  // Hard pointer 0x50 read through the ownership slot, soft ownership 0x51
  // through the hard-pointer slot, hard pointer 0x52 through the soft-pointer one.
  OdBinaryData record = binary({0x51, 0x50, 0x21, 0x51, 0x51, 0x52});
  OdStaticRxObject<OdDwgFileStream> in;
  in.attachRead(&record, &m_controller);
  EXPECT_EQ(pointed, in.readHardOwnershipId());
  EXPECT_EQ(owned, in.readHardPointerId());
  EXPECT_EQ(soft, in.readSoftPointerId());
  EXPECT_TRUE(stubOf(pointed)->hasFlags(0x40));
  EXPECT_FALSE(stubOf(soft)->hasFlags(0x40 | 0x20));
  ASSERT_EQ(1u, m_controller.references().size());
  EXPECT_EQ(owned, m_controller.references().front().id);
  EXPECT_EQ(2, m_controller.references().front().kind);
}
