// Tests of the DWG bit stream: encodings, boundaries, damaged input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "OdDbStub.h"
#include "OdDwgBitData.h"
#include "OdDwgR21Stream.h"
#include "OdDwgStream.h"
#include "OdError.h"
#include "OdFlatFiler.h"
#include "OdStaticRxObject.h"

namespace
{
typedef std::function<void(OdDwgStream&)> StreamOp;

std::vector<OdUInt8> bytesOf(const OdBinaryData& data)
{
  return std::vector<OdUInt8>(data.getPtr(), data.getPtr() + data.length());
}

// Writes through `op` into a fresh array; answers the used bytes, the bit count
// through `bitCount`.
OdBinaryData writeWith(const StreamOp& op, OdUInt64* pBitCount = nullptr)
{
  OdBinaryData data;
  OdStaticRxObject<OdDwgStream> stream;
  stream.openWrite(&data);
  op(stream);
  if (pBitCount) *pBitCount = stream.endBit();
  stream.seek(0, OdDbDwgFiler::kSeekFromEnd);
  stream.truncateToUsed();
  return data;
}

double fromBits(OdUInt64 bits)
{
  double value;
  std::memcpy(&value, &bits, 8);
  return value;
}

OdUInt64 toBits(double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, 8);
  return bits;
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
}  // namespace

// The bit patterns of a few mixed sequences, padding bits zero.
TEST(OdDwgStreamTest, WritesExactBitPatterns)
{
  struct Case
  {
    const char* name;
    StreamOp op;
    OdUInt64 bits;
    std::vector<OdUInt8> bytes;
  };
  const Case cases[] = {
      {"bool and BS 300",
       [](OdDwgStream& s)
       {
         s.writeBool(true);
         s.writeInt16(300);
       },
       19,
       {0x85, 0x80, 0x20}},
      {"BS 256, BS 7, BL -1",
       [](OdDwgStream& s)
       {
         s.writeInt16(256);
         s.writeInt16(7);
         s.writeInt32(-1);
       },
       46,
       {0xD0, 0x73, 0xFF, 0xFF, 0xFF, 0xFC}},
      {"bool, BD 1, BD 0",
       [](OdDwgStream& s)
       {
         s.writeBool(false);
         s.writeDouble(1.0);
         s.writeDouble(0.0);
       },
       5,
       {0x30}},
      {"handle 5/0x1F3", [](OdDwgStream& s) { s.writeHandle(5, 0x1F3); }, 24, {0x52, 0x01, 0xF3}},
      {"handle 0", [](OdDwgStream& s) { s.writeHandle(3, 0); }, 8, {0x30}},
      {"BS 255", [](OdDwgStream& s) { s.writeInt16(255); }, 10, {0x7F, 0xC0}},
      {"BS -1", [](OdDwgStream& s) { s.writeInt16(-1); }, 18, {0x3F, 0xFF, 0xC0}},
      {"BL 255", [](OdDwgStream& s) { s.writeInt32(255); }, 10, {0x7F, 0xC0}},
      {"BLL 0", [](OdDwgStream& s) { s.writeInt64(0); }, 3, {0x00}},
      {"BLL 0x100", [](OdDwgStream& s) { s.writeInt64(0x100); }, 19, {0x40, 0x00, 0x20}},
      {"BLL 2^48",
       [](OdDwgStream& s) { s.writeInt64(OdInt64(1) << 48); },
       67,
       {0xE0, 0, 0, 0, 0, 0, 0, 0x20, 0}},
      {"string abc",
       [](OdDwgStream& s) { s.writeString(OdString(L"abc")); },
       34,
       {0x40, 0xD8, 0x58, 0x98, 0xC0}},
      {"bit pair", [](OdDwgStream& s) { s.writeBitPair(2); }, 2, {0x80}},
  };
  for (const Case& c : cases)
  {
    OdUInt64 bits = 0;
    const OdBinaryData data = writeWith(c.op, &bits);
    EXPECT_EQ(c.bits, bits) << c.name;
    EXPECT_EQ(c.bytes, bytesOf(data)) << c.name;
  }
}

// Every bit-coded kind at its boundaries, aligned and at an odd bit offset.
TEST(OdDwgStreamTest, RoundTripsValuesAtBoundaries)
{
  const OdInt16 shorts[] = {0, 1, 255, 256, 257, -1, -256, 32767, -32768};
  const OdInt32 longs[] = {0,
                           1,
                           255,
                           256,
                           -1,
                           65536,
                           std::numeric_limits<OdInt32>::min(),
                           std::numeric_limits<OdInt32>::max()};
  const OdInt64 longLongs[] = {0,
                               1,
                               0xFF,
                               0x100,
                               OdInt64(1) << 48,
                               (OdInt64(1) << 56) - 1,
                               OdInt64(1) << 56,
                               -1,
                               std::numeric_limits<OdInt64>::min(),
                               std::numeric_limits<OdInt64>::max()};
  const double doubles[] = {0.0, 1.0, -1.0, 0.5, 1e-300, -1e300, 3.141592653589793, 2.0};
  for (int offset = 0; offset < 2; ++offset)
  {
    OdBinaryData data;
    OdStaticRxObject<OdDwgStream> out;
    out.openWrite(&data);
    for (int i = 0; i < offset * 3; ++i) out.writeBool(true);
    for (OdInt16 v : shorts) out.writeInt16(v);
    for (OdInt32 v : longs) out.writeInt32(v);
    for (OdInt64 v : longLongs) out.writeInt64(v);
    for (double v : doubles) out.writeDouble(v);
    out.writeInt8(-128);
    out.writeUInt8(0xA5);
    out.writeRawInt16(0xBEEF);
    out.writeRawInt32(0xDEADBEEF);
    out.writeRaw64(0x0123456789ABCDEFull);
    out.writeDbHandle(OdDbHandle(0x1122334455667788ull));
    out.writeDbHandle(OdDbHandle(0));
    const OdUInt64 end = out.endBit();
    out.truncateToUsed();

    OdStaticRxObject<OdDwgStream> in;
    in.openRead(&data);
    for (int i = 0; i < offset * 3; ++i) EXPECT_TRUE(in.readBool());
    for (OdInt16 v : shorts) EXPECT_EQ(v, in.readInt16());
    for (OdInt32 v : longs) EXPECT_EQ(v, in.readInt32());
    for (OdInt64 v : longLongs) EXPECT_EQ(v, in.readInt64());
    for (double v : doubles) EXPECT_EQ(v, in.readDouble());
    EXPECT_EQ(-128, in.readInt8());
    EXPECT_EQ(0xA5, in.readUInt8());
    EXPECT_EQ(0xBEEF, in.readRawInt16());
    EXPECT_EQ(0xDEADBEEFu, in.readRawInt32());
    EXPECT_EQ(0x0123456789ABCDEFull, in.readRaw64());
    EXPECT_EQ(0x1122334455667788ull, OdUInt64(in.readDbHandle()));
    EXPECT_EQ(0u, OdUInt64(in.readDbHandle()));
    EXPECT_EQ(end, in.tell()) << "offset " << offset;
  }
}

// Bits that a value kind costs: the short forms must really be short.
TEST(OdDwgStreamTest, ShortFormsCostTheirBits)
{
  struct Case
  {
    const char* name;
    StreamOp op;
    OdUInt64 bits;
  };
  const Case cases[] = {
      {"BS 0", [](OdDwgStream& s) { s.writeInt16(0); }, 2},
      {"BS 256", [](OdDwgStream& s) { s.writeInt16(256); }, 2},
      {"BL 0", [](OdDwgStream& s) { s.writeInt32(0); }, 2},
      {"BL 256", [](OdDwgStream& s) { s.writeInt32(256); }, 34},
      {"BLL 2^56-1", [](OdDwgStream& s) { s.writeInt64((OdInt64(1) << 56) - 1); }, 67},
      {"BD -0.0", [](OdDwgStream& s) { s.writeDouble(-0.0); }, 2},
      {"BD 2.0", [](OdDwgStream& s) { s.writeDouble(2.0); }, 66},
      {"DD equal", [](OdDwgStream& s) { s.writeDoubleWithDefault(2.5, 2.5); }, 2},
      {"DD -0 vs 0", [](OdDwgStream& s) { s.writeDoubleWithDefault(-0.0, 0.0); }, 2},
      {"DD low 32 bits",
       [](OdDwgStream& s) { s.writeDoubleWithDefault(fromBits(toBits(2.5) ^ 0x1234), 2.5); }, 34},
      {"DD bits 32-47",
       [](OdDwgStream& s)
       { s.writeDoubleWithDefault(fromBits(toBits(2.5) ^ 0x0000123400000001ull), 2.5); },
       50},
      {"DD high bits", [](OdDwgStream& s) { s.writeDoubleWithDefault(-2.5, 2.5); }, 66},
      {"point pair flat",
       [](OdDwgStream& s) { s.writePointPair(OdGePoint3d(1, 2, 0), OdGePoint3d(1, 2, 0)); },
       1 + 64 + 2 + 64 + 2},
  };
  for (const Case& c : cases)
  {
    OdUInt64 bits = 0;
    writeWith(c.op, &bits);
    EXPECT_EQ(c.bits, bits) << c.name;
  }
}

TEST(OdDwgStreamTest, DefaultRelativeDoublesAndPointPairsRoundTrip)
{
  const double base = 123.456;
  const double values[] = {base,
                           fromBits(toBits(base) ^ 0xFF),
                           fromBits(toBits(base) ^ 0x00FF00FF00000000ull),
                           -base,
                           1e-5,
                           0.0};
  OdBinaryData data;
  OdStaticRxObject<OdDwgStream> out;
  out.openWrite(&data);
  for (double v : values) out.writeDoubleWithDefault(v, base);
  out.writePoint3dWithDefault(OdGePoint3d(1, 2, 3), OdGePoint3d(1, 5, 3));
  out.writePointPair(OdGePoint3d(1, 2, 0), OdGePoint3d(3, 4, 0));
  out.writePointPair(OdGePoint3d(1, 2, 3), OdGePoint3d(1, 4, -3));
  out.truncateToUsed();

  OdStaticRxObject<OdDwgStream> in;
  in.openRead(&data);
  for (double v : values) EXPECT_EQ(v, in.readDoubleWithDefault(base));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), in.readPoint3dWithDefault(OdGePoint3d(1, 5, 3)));
  OdGePoint3d start(9, 9, 9), end(9, 9, 9);
  in.readPointPair(start, end);
  EXPECT_EQ(OdGePoint3d(1, 2, 0), start);
  EXPECT_EQ(OdGePoint3d(3, 4, 0), end);
  in.readPointPair(start, end);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), start);
  EXPECT_EQ(OdGePoint3d(1, 4, -3), end);
}

// Values no drawing can use read as +0.0; coordinates are clamped, scales not.
TEST(OdDwgStreamTest, SanitizesDoublesAndClampsCoordinates)
{
  const double bad[] = {
      std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(), -0.0};
  for (double v : bad)
  {
    const OdBinaryData data = writeWith(
        [v](OdDwgStream& s)
        {
          s.writeRawDouble(v);
          s.writeDouble(v);
          s.writeDoubleWithDefault(v, 7.0);
        });
    OdStaticRxObject<OdDwgStream> in;
    OdBinaryData copy = data;
    in.openRead(&copy);
    for (int i = 0; i < 3; ++i)
    {
      const double r = i == 0   ? in.readRawDouble()
                       : i == 1 ? in.readDouble()
                                : in.readDoubleWithDefault(7.0);
      EXPECT_EQ(0.0, r);
      EXPECT_FALSE(std::signbit(r));
    }
  }

  OdBinaryData data = writeWith(
      [](OdDwgStream& s)
      {
        s.writePoint3d(OdGePoint3d(1e300, -1e300, 5));
        s.writeVector3d(OdGeVector3d(-1e300, 1, 1e300));
        s.writePoint2d(OdGePoint2d(1e300, 2));
        s.writeVector2d(OdGeVector2d(3, -1e300));
        s.writeScale3d(OdGeScale3d(1e300, -1e300, 2));
      });
  OdStaticRxObject<OdDwgStream> in;
  in.openRead(&data);
  EXPECT_EQ(OdGePoint3d(1e100, -1e100, 5), in.readPoint3d());
  EXPECT_EQ(OdGeVector3d(-1e100, 1, 1e100), in.readVector3d());
  EXPECT_EQ(OdGePoint2d(1e100, 2), in.readPoint2d());
  EXPECT_EQ(OdGeVector2d(3, -1e100), in.readVector2d());
  const OdGeScale3d scale = in.readScale3d();
  EXPECT_EQ(1e300, scale.sx);
  EXPECT_EQ(-1e300, scale.sy);
  EXPECT_EQ(2.0, scale.sz);
}

// Hand-made bytes the writer never produces.
TEST(OdDwgStreamTest, RejectsInvalidCodes)
{
  struct Case
  {
    const char* name;
    std::vector<OdUInt8> bytes;
    StreamOp read;
  };
  const Case cases[] = {
      {"BL code 3", {0xC0, 0, 0, 0, 0}, [](OdDwgStream& s) { s.readInt32(); }},
      {"BD code 3", {0xC0, 0, 0, 0, 0, 0, 0, 0, 0}, [](OdDwgStream& s) { s.readDouble(); }},
      {"handle count 9",
       {0x49, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       [](OdDwgStream& s) { s.readDbHandle(); }},
      {"handle count 15",
       {0x0F, 0, 0},
       [](OdDwgStream& s)
       {
         OdUInt64 v;
         s.readHandle(v);
       }},
  };
  for (const Case& c : cases)
  {
    OdBinaryData data;
    for (OdUInt8 b : c.bytes) data.append(b);
    OdStaticRxObject<OdDwgStream> in;
    in.openRead(&data);
    EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { c.read(in); })) << c.name;
  }
}

TEST(OdDwgStreamTest, ReadsHandMadeBytes)
{
  // A narrow text whose last byte is 0 loses that byte, one without keeps all;
  // BS code 3 is 256.
  OdBinaryData data = writeWith(
      [](OdDwgStream& s)
      {
        s.writeInt16(4);
        s.writeBytes("abc", 4);
        s.writeInt16(2);
        s.writeBytes("xy", 2);
        s.writeInt16(1);
        s.writeBytes("", 1);
        s.writeBitPair(3);
      });
  OdStaticRxObject<OdDwgStream> in;
  in.openRead(&data);
  EXPECT_TRUE(OdString(L"abc") == in.readString());
  EXPECT_TRUE(OdString(L"xy") == in.readString());
  EXPECT_TRUE(in.readString().isEmpty());
  EXPECT_EQ(256, in.readInt16());
  // Handle code 4 with two bytes, most significant first.
  OdBinaryData handle;
  for (OdUInt8 b : {0x42, 0x12, 0x34}) handle.append(b);
  in.openRead(&handle);
  OdUInt64 value = 0;
  EXPECT_EQ(0x42, in.readHandle(value));
  EXPECT_EQ(0x1234u, value);
}

TEST(OdDwgStreamTest, StringsRoundTrip)
{
  OdString longText;
  for (int i = 0; i < 3000; ++i) longText += OdChar('a' + i % 26);
  const OdString narrow[] = {OdString(), OdString(L"abc"), longText};
  const OdString wide[] = {OdString(), OdString(L"abc"), OdString(L"\x3A9\xE9\x6F22 z"), longText};

  OdBinaryData data;
  OdStaticRxObject<OdDwgStream> out;
  out.openWrite(&data);
  for (const OdString& s : narrow) out.writeString(s);
  out.truncateToUsed();
  OdStaticRxObject<OdDwgStream> in;
  in.openRead(&data);
  for (const OdString& s : narrow) EXPECT_TRUE(s == in.readString());
  EXPECT_TRUE(in.atEnd() || in.endBit() - in.tell() < 8);

  OdBinaryData wideData;
  OdStaticRxObject<OdDwgR21Stream> wout;
  wout.openWrite(&wideData);
  for (const OdString& s : wide) wout.writeString(s);
  const OdUInt64 end = wout.endBit();
  wout.truncateToUsed();
  // BS length and 16 bits per character.
  EXPECT_EQ(2u + (2 + 8 + 48) + (2 + 8 + 80) + (18 + 3000 * 16), end);
  OdStaticRxObject<OdDwgR21Stream> win;
  win.openRead(&wideData);
  for (const OdString& s : wide) EXPECT_TRUE(s == win.readString());
}

// Cutting a stream anywhere gives a clean error, never a read outside it.
TEST(OdDwgStreamTest, TruncationAtEveryBitThrows)
{
  const StreamOp write = [](OdDwgStream& s)
  {
    s.writeBool(true);
    s.writeInt16(300);
    s.writeInt32(70000);
    s.writeInt64(0x123456789ALL);
    s.writeDouble(2.5);
    s.writeDoubleWithDefault(2.75, 2.5);
    s.writeHandle(5, 0xABCDEF);
    s.writeString(OdString(L"text"));
    s.writePoint3d(OdGePoint3d(1.5, 0, 1));
    s.writePointPair(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
    s.writeRaw64(42);
    s.writeSoftPointerId(OdDbObjectId());
  };
  const StreamOp read = [](OdDwgStream& s)
  {
    s.readBool();
    s.readInt16();
    s.readInt32();
    s.readInt64();
    s.readDouble();
    s.readDoubleWithDefault(2.5);
    OdUInt64 v;
    s.readHandle(v);
    s.readString();
    s.readPoint3d();
    OdGePoint3d a, b;
    s.readPointPair(a, b);
    s.readRaw64();
    s.readSoftPointerId();
  };
  OdUInt64 total = 0;
  const OdBinaryData full = writeWith(write, &total);
  {
    OdDwgBitData bits;
    bits.bytes = full;
    bits.bitCount = total;
    OdStaticRxObject<OdDwgStream> in;
    in.openReadBits(&bits);
    EXPECT_EQ(eOk, codeOf([&] { read(in); }));
    EXPECT_EQ(total, in.tell());
  }
  for (OdUInt64 cut = 0; cut < total; ++cut)
  {
    OdDwgBitData bits;
    bits.bytes = full;
    bits.bitCount = cut;
    OdStaticRxObject<OdDwgStream> in;
    in.openReadBits(&bits);
    EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { read(in); })) << "cut at bit " << cut;
  }
  for (OdUInt32 cut = 0; cut < full.length() - 1; ++cut)
  {
    OdBinaryData bytes;
    for (OdUInt32 i = 0; i < cut; ++i) bytes.append(full[i]);
    OdStaticRxObject<OdDwgStream> in;
    in.openRead(&bytes);
    EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { read(in); })) << "cut at byte " << cut;
  }
  // A bit count beyond the bytes is not believed.
  OdDwgBitData lying;
  lying.bytes.append(0xFF);
  lying.bitCount = 1000;
  OdStaticRxObject<OdDwgStream> in;
  in.openReadBits(&lying);
  EXPECT_EQ(8u, in.endBit());
}

TEST(OdDwgStreamTest, SeekStaysInsideTheData)
{
  OdBinaryData data = writeWith([](OdDwgStream& s) { s.writeInt32(1000); });  // 34 bits
  OdStaticRxObject<OdDwgStream> in;
  in.openRead(&data);
  EXPECT_EQ(40u, in.endBit());
  in.seek(3, OdDbDwgFiler::kSeekFromStart);
  in.seek(2, OdDbDwgFiler::kSeekFromCurrent);
  EXPECT_EQ(5u, in.tell());
  in.seek(0, OdDbDwgFiler::kSeekFromEnd);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { in.readBool(); }));
  EXPECT_EQ(eOutOfRange, codeOf([&] { in.seek(41, OdDbDwgFiler::kSeekFromStart); }));
  EXPECT_EQ(eOutOfRange, codeOf([&] { in.seek(-1, OdDbDwgFiler::kSeekFromStart); }));
  EXPECT_EQ(eOutOfRange, codeOf([&] { in.seek(1, OdDbDwgFiler::kSeekFromEnd); }));
  EXPECT_EQ(
      eOutOfRange,
      codeOf([&] { in.seek(std::numeric_limits<OdInt64>::max(), OdDbDwgFiler::kSeekFromEnd); }));
  EXPECT_EQ(40u, in.tell());
  in.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(1000, in.readInt32());
}

TEST(OdDwgStreamTest, WriteBufferGrowthAndTruncation)
{
  OdBinaryData data;
  OdStaticRxObject<OdDwgStream> out;
  out.openWrite(&data);
  EXPECT_EQ(4096u, data.length());
  for (int i = 0; i < 3; ++i) out.writeBool(true);
  out.truncateToUsed();
  EXPECT_EQ(1u, data.length());
  EXPECT_EQ(0xE0, data[0] & 0xE0);

  // Writing past the first block grows it; a non-empty array is written over.
  OdBinaryData big;
  out.openWrite(&big);
  std::vector<OdUInt8> payload(10000, 0x5A);
  out.writeBool(true);
  out.writeBytes(payload.data(), OdUInt32(payload.size()));
  out.truncateToUsed();
  EXPECT_EQ(10001u, big.length());
  out.openWrite(&big);
  EXPECT_EQ(10001u, big.length());
  out.writeUInt8(7);
  out.truncateToUsed();
  EXPECT_EQ(1u, big.length());
  EXPECT_EQ(7, big[0]);

  // A writer may go back to patch a field and read what it wrote.
  OdBinaryData patched;
  out.openWrite(&patched);
  out.writeRawInt32(0);
  out.writeBool(true);
  out.seek(0, OdDbDwgFiler::kSeekFromStart);
  out.writeRawInt32(33);
  out.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(33u, out.readRawInt32());
  EXPECT_TRUE(out.readBool());
  out.truncateToUsed();
  EXPECT_EQ(5u, patched.length());
}

TEST(OdDwgStreamTest, CopiesAndWritesBitRecords)
{
  OdBinaryData data = writeWith(
      [](OdDwgStream& s)
      {
        s.writeBool(true);
        s.writeRawInt16(0xA5C3);
        s.writeBool(false);
        s.writeBool(true);
      });  // 19 bits
  OdStaticRxObject<OdDwgStream> in;
  in.openRead(&data);
  in.seek(19, OdDbDwgFiler::kSeekFromStart);
  in.seek(-19 + 6, OdDbDwgFiler::kSeekFromCurrent);
  OdDwgBitData bits;
  in.openReadBits(nullptr);
  OdDwgBitData source;
  source.bytes = data;
  source.bitCount = 19;
  in.openReadBits(&source);
  in.seek(6, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(13u, in.copyBitsTo(&bits));
  EXPECT_EQ(13u, bits.bitCount);
  ASSERT_EQ(2u, bits.bytes.length());
  // Bits 6..18 of 1 11000011 10100101 0 1 (RS is least significant byte first),
  // packed from the top of the last byte.
  EXPECT_EQ(0x74, bits.bytes[0]);
  EXPECT_EQ(0xA8, bits.bytes[1]);

  // Written at an odd offset, the record reads back bit for bit.
  OdBinaryData outData;
  OdStaticRxObject<OdDwgStream> out;
  out.openWrite(&outData);
  out.writeBool(true);
  out.writeBits(bits);
  EXPECT_EQ(14u, out.endBit());
  out.seek(1, OdDbDwgFiler::kSeekFromStart);
  OdDwgBitData again;
  out.copyBitsTo(&again);
  EXPECT_EQ(bytesOf(bits.bytes), bytesOf(again.bytes));

  OdDwgBitData shortRecord;
  shortRecord.bitCount = 17;
  shortRecord.bytes.append(1);
  shortRecord.bytes.append(2);
  EXPECT_EQ(eInvalidIndex, codeOf([&] { out.writeBits(shortRecord); }));
  in.seek(6, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(13u, odDwgCopyBits(&in, again));
  EXPECT_EQ(bytesOf(bits.bytes), bytesOf(again.bytes));

  // Only bit streams hand out their bits.
  OdStaticRxObject<OdFlatFiler> flat;
  EXPECT_EQ(eNotThatKindOfClass, codeOf([&] { odDwgCopyBits(&flat, again); }));
  EXPECT_EQ(eNotThatKindOfClass, codeOf([&] { odDwgWriteBits(&flat, again); }));
}

TEST(OdDwgStreamTest, MemoryReferencesAndFilerIdentity)
{
  OdDbStub stubs[2];
  const OdDbObjectId ids[4] = {OdDbObjectId(&stubs[0]), OdDbObjectId(&stubs[1]), OdDbObjectId(),
                               OdDbObjectId(&stubs[1])};
  OdBinaryData data;
  OdStaticRxObject<OdDwgStream> out;
  out.openWrite(&data);
  out.writeSoftPointerId(ids[0]);
  out.writeHardPointerId(ids[1]);
  out.writeSoftOwnershipId(ids[2]);
  out.writeHardOwnershipId(ids[3]);
  EXPECT_EQ(4u * 66, out.endBit());
  out.truncateToUsed();
  OdStaticRxObject<OdDwgStream> in;
  in.openRead(&data);
  int kind = -1;
  EXPECT_EQ(ids[0], in.readReferenceCode(&kind));
  EXPECT_EQ(0, kind);
  EXPECT_EQ(ids[1], in.readReferenceCode(&kind));
  EXPECT_EQ(1, kind);
  EXPECT_EQ(ids[2], in.readSoftPointerId());
  EXPECT_EQ(ids[3], in.readHardPointerId());

  EXPECT_EQ(OdDbFiler::kCopyFiler, in.filerType());
  int maint = 0;
  EXPECT_EQ(33, in.dwgVersion(&maint));
  EXPECT_EQ(4, maint);
  EXPECT_EQ(nullptr, in.database());
  EXPECT_EQ(nullptr, in.controller());
  EXPECT_EQ(OdDwgStream::classDesc(), in.getRxClass());
  OdStaticRxObject<OdDwgR21Stream> r21;
  EXPECT_EQ(OdDwgStream::classDesc(), r21.getRxClass());
}

TEST(OdDwgStreamTest, StringTrailerOfR21Objects)
{
  struct Case
  {
    OdUInt64 bits;
    OdUInt64 trailerBits;  // string bits, size groups and flag
  };
  const Case cases[] = {{0, 1}, {40, 57}, {32768, 32768 + 33}, {7, 7 + 17}};
  for (const Case& c : cases)
  {
    OdDwgBitData strings;
    strings.bitCount = c.bits;
    for (OdUInt64 i = 0; i < (c.bits + 7) / 8; ++i) strings.bytes.append(OdUInt8(i * 37 + 1));
    if (c.bits % 8) strings.bytes.last() &= OdUInt8(0xFF << (8 - c.bits % 8));

    OdDwgBitData object;
    object.bytes.append(0xAB);
    object.bytes.append(0x80);
    object.bitCount = 9;
    object.appendStrings(strings);
    EXPECT_EQ(9 + c.trailerBits, object.bitCount) << c.bits;
    EXPECT_EQ((object.bitCount + 7) / 8, object.bytes.length());

    OdStaticRxObject<OdDwgStream> in;
    in.openReadBits(&object);
    OdUInt64 size = 99;
    const OdUInt64 p = in.locateStringData(object.bitCount, size);
    EXPECT_EQ(c.bits, size);
    EXPECT_EQ(c.bits ? 9 + c.bits : object.bitCount - 1, p);

    OdDwgBitData back;
    object.splitStrings(back);
    EXPECT_EQ(9u, object.bitCount);
    EXPECT_EQ(0xAB, object.bytes[0]);
    EXPECT_EQ(c.bits, back.bitCount);
    EXPECT_EQ(bytesOf(strings.bytes), bytesOf(back.bytes)) << c.bits;
  }
  // 32768 bits: first group 1 with bit 15 clear, then 0 with bit 15 set.
  OdBinaryData data = writeWith(
      [](OdDwgStream& s)
      {
        OdBinaryData none;
        none.resize(4096, 0);
        s.appendStringData(none, 32768);
      });
  OdStaticRxObject<OdDwgStream> in;
  in.openRead(&data);
  in.seek(32768, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(1u, in.readRawInt16());
  EXPECT_EQ(0x8000u, in.readRawInt16());
  EXPECT_TRUE(in.readBool());

  // A damaged trailer whose groups never end is an error, not a loop.
  OdBinaryData endless;
  for (int i = 0; i < 12; ++i) endless.append(0xFF);
  in.openRead(&endless);
  OdUInt64 size = 0;
  EXPECT_EQ(eObjectImproperlyRead, codeOf([&] { in.locateStringData(96, size); }));
}
