// The ASCII and binary DXF filers: line and byte formats, reals, text escapes,
// round trips of every value kind and damaged input.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
const double kPi = 3.14159265358979323846;

class PlainObject : public OdDbObject
{
};

int errorCode(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError& error)
  {
    return int(error.code());
  }
  return 0;
}

class DxfFilerTest : public ::testing::Test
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
    m_controller.attachDatabase(23, m_pDb);
  }
  void TearDown() override { m_pDb.release(); }

  // A resident object with the given handle, closed.
  OdDbObjectId addObject(OdUInt64 handleValue)
  {
    OdDbObjectPtr pObject(new PlainObject, kOdRxObjAttach);
    OdDbHandle handle(handleValue);
    return m_pDb->addObject(pObject, OdDbObjectId(), handle);
  }

  // A filer of type T writing into a fresh memory stream.
  template <class T>
  OdSmartPtr<T> writer(int version = 23)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_pOut = OdMemoryStream::createNew();
    m_controller.setStream(m_pOut);
    OdSmartPtr<T> pFiler = OdRxObjectImpl<T>::createObject();
    pFiler->setController(&m_controller);
    return pFiler;
  }
  std::string written()
  {
    const OdUInt64 size = m_pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    m_pOut->seek(0, OdStreamBuf::kSeekFromStart);
    if (size) m_pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  // A filer of type T reading the bytes.
  template <class T>
  OdSmartPtr<T> reader(const std::string& bytes, int version = 23)
  {
    m_controller.attachDatabase(version, m_pDb);
    m_input = bytes;
    m_pIn = OdFlatMemStream::createNew(m_input.empty() ? nullptr : &m_input[0], m_input.size());
    m_controller.setStream(m_pIn);
    OdSmartPtr<T> pFiler = OdRxObjectImpl<T>::createObject();
    pFiler->setController(&m_controller);
    return pFiler;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStreamBufPtr m_pOut;
  OdStreamBufPtr m_pIn;
  std::string m_input;
};

ScopedClasses* DxfFilerTest::s_classes = nullptr;

TEST(DxfCodeTypes, RangeEdges)
{
  EXPECT_EQ(OdDxfCode::kUnknown, oddbDxfCodeType(480));
  EXPECT_EQ(OdDxfCode::kUnknown, oddbDxfCodeType(998));
  EXPECT_EQ(OdDxfCode::kUnknown, oddbDxfCodeType(1072));
  EXPECT_EQ(OdDxfCode::kUnknown, oddbDxfCodeType(4999));
  EXPECT_EQ(OdDxfCode::kUnknown, oddbDxfCodeType(5021));
  EXPECT_EQ(OdDxfCode::kPoint, oddbDxfCodeType(221));
  EXPECT_EQ(OdDxfCode::kDouble, oddbDxfCodeType(220));
  EXPECT_EQ(OdDxfCode::kDouble, oddbDxfCodeType(230));
  EXPECT_EQ(OdDxfCode::kLayerName, oddbDxfCodeType(1003));
}

TEST_F(DxfFilerTest, FilerWithoutController)
{
  OdSmartPtr<OdDbAsciiDxfFilerImpl> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  int release = 0;
  EXPECT_EQ(33, pFiler->dwgVersion(&release));
  EXPECT_EQ(4, release);
  EXPECT_EQ(nullptr, pFiler->database());
  EXPECT_EQ(nullptr, pFiler->auditInfo());
  EXPECT_EQ(OdDbFiler::kFileFiler, pFiler->filerType());
  EXPECT_EQ(int(eNotApplicable), errorCode([&] { pFiler->writeInt16(70, 1); }));
  EXPECT_EQ(int(eNotApplicable), errorCode([&] { pFiler->nextGroupCode(); }));
}

TEST_F(DxfFilerTest, AsciiLineFormats)
{
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  pFiler->writeString(0, OdString(L"SECTION"));
  pFiler->writeBool(290, true);
  pFiler->writeInt8(280, -3);
  pFiler->writeUInt8(281, 200);
  pFiler->writeInt16(70, -12);
  pFiler->writeUInt16(71, 65535);
  pFiler->writeInt32(90, 123456);
  pFiler->writeUInt32(91, 0xFFFFFFFFu);
  pFiler->writeInt64(160, -5);
  pFiler->writeHandle(5, OdDbHandle(0x1A2B));
  pFiler->writeObjectId(330, OdDbObjectId());
  pFiler->writeInt16(1070, 7);
  EXPECT_EQ("  0\r\nSECTION\r\n"
            "290\r\n     1\r\n"
            "280\r\n    -3\r\n"
            "281\r\n   200\r\n"
            " 70\r\n   -12\r\n"
            " 71\r\n 65535\r\n"
            " 90\r\n   123456\r\n"
            " 91\r\n       -1\r\n"
            "160\r\n                -5\r\n"
            "  5\r\n1A2B\r\n"
            "330\r\n0\r\n"
            "1070\r\n     7\r\n",
            written());
}

struct RealCase
{
  double value;
  int precision;
  const char* text;
};

TEST_F(DxfFilerTest, RealFormatting)
{
  const RealCase cases[] = {
      {0.0, 16, "0.0"},
      {-0.0, 16, "0.0"},
      {-1e-20, 16, "0.0"},
      {4e-17, 16, "0.0"},
      {1.5, 16, "1.5"},
      {2.0, 16, "2.0"},
      {-2.5, 16, "-2.5"},
      {123456.789, 16, "123456.789"},
      {0.1, 16, "0.1"},
      {1e16, 16, "1.000000000000000E+16"},
      {-1e16, 16, "-1.000000000000000E+16"},
      {2.5, 0, "2"},
      {0.4, 0, "0.0"},
      {1.23456, 2, "1.23"},
      {0.004, 2, "0.0"},
  };
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  for (const RealCase& c : cases)
    EXPECT_EQ(c.text, pFiler->formatDouble(c.value, c.precision)) << c.value << " at " << c.precision;
  const std::string huge = pFiler->formatDouble(1e200, 16);
  EXPECT_EQ("E+99", huge.substr(huge.size() - 4)) << huge;
  const std::string infinite = pFiler->formatDouble(std::numeric_limits<double>::infinity(), 16);
  EXPECT_EQ("E+99", infinite.substr(infinite.size() - 4)) << infinite;
  EXPECT_EQ("1.000000000000000E-5", OdDbAsciiDxfFilerImpl::formatVectorComponent(1e-5));
  EXPECT_EQ("0.25", OdDbAsciiDxfFilerImpl::formatVectorComponent(0.25));
  EXPECT_EQ("0.0", OdDbAsciiDxfFilerImpl::formatVectorComponent(-0.0));
  EXPECT_EQ("-1.0", OdDbAsciiDxfFilerImpl::formatVectorComponent(-1.0));
}

TEST_F(DxfFilerTest, PrecisionSetsZeroThreshold)
{
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  EXPECT_EQ(16, pFiler->precision());
  pFiler->setPrecision(3);
  EXPECT_EQ(3, pFiler->precision());
  pFiler->writeDouble(40, 0.0004);
  pFiler->writeDouble(41, 0.0006);
  pFiler->setPrecision(18);
  pFiler->writeDouble(42, 1e-18);
  EXPECT_EQ(" 40\r\n0.0\r\n 41\r\n0.001\r\n 42\r\n0.000000000000000001\r\n", written());
}

// A locale with a decimal comma changes neither writing nor reading.
TEST_F(DxfFilerTest, RealsIgnoreTheLocale)
{
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.utf8")) GTEST_SKIP() << "no decimal-comma locale";
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  pFiler->writeDouble(40, 1.5);
  pFiler->writeVector3d(210, OdGeVector3d(0.25, 0.0, 1e-5));
  const std::string text = written();
  auto pReader = reader<OdDbAsciiDxfFilerImpl>(text);
  EXPECT_EQ(40, pReader->nextGroupCode());
  const double value = pReader->readDouble();
  EXPECT_EQ(210, pReader->nextGroupCode());
  OdGeVector3d vector;
  pReader->readVector3d(vector);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(" 40\r\n1.5\r\n210\r\n0.25\r\n220\r\n0.0\r\n230\r\n1.000000000000000E-5\r\n", text);
  EXPECT_EQ(1.5, value);
  EXPECT_EQ(0.25, vector.x);
  EXPECT_EQ(1e-5, vector.z);
}

// Texts that repeat from record to record are decoded once and shared: a
// reader that changes its copy changes no later read.
TEST_F(DxfFilerTest, RepeatedTextsStayIndependent)
{
  for (bool binary : {false, true})
  {
    SCOPED_TRACE(binary);
    OdSmartPtr<OdDbDxfFiler> pOut;
    if (binary)
      pOut = writer<OdDbBinaryDxfFilerImpl>(33);
    else
      pOut = writer<OdDbAsciiDxfFilerImpl>(33);
    for (int i = 0; i < 40; ++i)
    {
      const OdString name = OdString(L"layer") + OdString(std::to_wstring(i % 20).c_str());
      pOut->writeString(8, name);
      pOut->writeString(1, name);
    }
    const std::string bytes = written();
    OdSmartPtr<OdDbDxfFiler> pIn;
    if (binary)
      pIn = reader<OdDbBinaryDxfFilerImpl>(bytes, 33);
    else
      pIn = reader<OdDbAsciiDxfFilerImpl>(bytes, 33);
    for (int i = 0; i < 40; ++i)
    {
      const OdString expected = OdString(L"layer") + OdString(std::to_wstring(i % 20).c_str());
      ASSERT_EQ(8, pIn->nextGroupCode());
      OdString first = pIn->readString();
      ASSERT_EQ(expected, first) << i;
      first.makeUpper();
      ASSERT_EQ(1, pIn->nextGroupCode());
      ASSERT_EQ(expected, pIn->readString()) << i;
    }
  }
}

TEST_F(DxfFilerTest, AsciiTextEscapes)
{
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>(27);
  pFiler->writeString(1, OdString(L"a^b\tc"));
  pFiler->writeString(100, OdString(L"AcDbThing"));
  pFiler->writeString(3, OdString(L"caf\x00E9"));
  const std::string text = written();
  EXPECT_EQ("  1\r\na^ b^Ic\r\n100\r\nAcDbThing\r\n  3\r\ncaf\xC3\xA9\r\n", text);
  auto pReader = reader<OdDbAsciiDxfFilerImpl>(text, 27);
  EXPECT_EQ(1, pReader->nextGroupCode());
  EXPECT_EQ(OdString(L"a^b\tc"), pReader->readString());
  EXPECT_TRUE(pReader->atSubclassMarker(OdString(L"AcDbThing")));
  EXPECT_EQ(3, pReader->nextGroupCode());
  EXPECT_EQ(OdString(L"caf\x00E9"), pReader->readString());
  // A caret at the end of a line stays.
  auto pEnd = reader<OdDbAsciiDxfFilerImpl>("1\nx^\n", 27);
  pEnd->nextGroupCode();
  EXPECT_EQ(OdString(L"x^"), pEnd->readString());
}

// A subclass marker matches by its decoded text: plain lines are compared
// as they stand, escapes and text outside ASCII are decoded first.
TEST_F(DxfFilerTest, AsciiSubclassMarkerMatching)
{
  struct Case
  {
    const char* line;
    const wchar_t* name;
    bool matches;
  };
  const Case cases[] = {
      {"AcDbThing", L"AcDbThing", true},    {"AcDbThingX", L"AcDbThing", false},
      {"AcDbThin", L"AcDbThing", false},    {"acdbthing", L"AcDbThing", false},
      {"", L"AcDbThing", false},            {"AcDb^ X", L"AcDb^X", true},
      {"AcDb^ X", L"AcDb^ X", false},       {"caf\xC3\xA9", L"caf\x00E9", true},
      {"caf\xC3\xA9", L"cafe", false},     {"AcDbThing ", L"AcDbThing", false},
  };
  for (const Case& c : cases)
  {
    auto pReader = reader<OdDbAsciiDxfFilerImpl>(std::string("100\n") + c.line + "\n  0\nEOF\n", 27);
    EXPECT_EQ(c.matches, pReader->atSubclassMarker(OdString(c.name))) << c.line;
    // A marker that does not match stays to be read.
    EXPECT_EQ(c.matches ? 0 : 100, pReader->nextGroupCode()) << c.line;
  }
}

TEST_F(DxfFilerTest, AsciiLineEndsAndComments)
{
  for (const char* text : {"  0\nA\n 70\n5\n", "  0\rA\r 70\r5\r", "  0\n\rA\n\r 70\n\r5\n\r",
                           "  0\r\nA\r\n999\r\nremark\r\n 70\r\n5\r\n"})
  {
    auto pReader = reader<OdDbAsciiDxfFilerImpl>(text);
    EXPECT_EQ(0, pReader->nextGroupCode()) << text;
    EXPECT_EQ(OdString(L"A"), pReader->readString());
    EXPECT_EQ(70, pReader->nextGroupCode());
    EXPECT_EQ(5, pReader->readInt16());
    EXPECT_EQ(std::strstr(text, "999") ? 6 : 4, pReader->lineNumber());
    EXPECT_EQ(int(eEndOfFile), errorCode([&] { pReader->nextGroupCode(); }));
  }
}

TEST_F(DxfFilerTest, AsciiGroupCodeLines)
{
  EXPECT_EQ(10, reader<OdDbAsciiDxfFilerImpl>("  10abc\n1.0\n")->nextGroupCode());
  EXPECT_EQ(-32768, reader<OdDbAsciiDxfFilerImpl>("32768\nx\n")->nextGroupCode());
  for (const char* bad : {"-1\nx\n", "100000\nx\n", "\nx\n", "abc\nx\n", "+5\nx\n"})
    EXPECT_EQ(int(eInvalidGroupCode), errorCode([&] { reader<OdDbAsciiDxfFilerImpl>(bad)->nextGroupCode(); }))
        << bad;
  // A missing value line is the end of the file.
  EXPECT_EQ(int(eEndOfFile), errorCode([&] { reader<OdDbAsciiDxfFilerImpl>(" 70\n")->nextGroupCode(); }));
  EXPECT_EQ(int(eEndOfFile), errorCode([&] { reader<OdDbAsciiDxfFilerImpl>("")->nextGroupCode(); }));
  // An overlong code line is cut and its rest read as the value line.
  const std::string longCode = "1" + std::string(300, ' ') + "\n";
  auto pLong = reader<OdDbAsciiDxfFilerImpl>(longCode + "v\n");
  EXPECT_EQ(1, pLong->nextGroupCode());
}

TEST_F(DxfFilerTest, AsciiNumbersHandlesAndAngles)
{
  auto pReader = reader<OdDbAsciiDxfFilerImpl>(
      " 70\n  -12xyz\n 90\nnothing\n160\n99999999999999999999999\n  5\n1F \n  5\n 1F\n 40\n1.5e3\n 40\nbad\n");
  pReader->nextGroupCode();
  EXPECT_EQ(-12, pReader->readInt16());
  pReader->nextGroupCode();
  EXPECT_EQ(0, pReader->readInt32());
  pReader->nextGroupCode();
  EXPECT_EQ(std::numeric_limits<OdInt64>::max(), pReader->readInt64());
  pReader->nextGroupCode();
  EXPECT_EQ(0u, OdUInt64(pReader->readHandle()));
  pReader->nextGroupCode();
  EXPECT_EQ(0x1Fu, OdUInt64(pReader->readHandle()));
  pReader->nextGroupCode();
  EXPECT_EQ(1500.0, pReader->readDouble());
  pReader->nextGroupCode();
  EXPECT_EQ(0.0, pReader->readDouble());

  auto pOld = reader<OdDbAsciiDxfFilerImpl>(" 50\n370\n", 16);
  pOld->nextGroupCode();
  EXPECT_NEAR(10.0 * kPi / 180.0, pOld->readAngle(), 1e-12);
  auto pNew = reader<OdDbAsciiDxfFilerImpl>(" 50\n370\n", 23);
  pNew->nextGroupCode();
  EXPECT_NEAR(370.0 * kPi / 180.0, pNew->readAngle(), 1e-12);
}

// Reals that are not numbers or do not fit a double read as 0.0 wherever a
// value line is taken as a real.
TEST_F(DxfFilerTest, AsciiNonFiniteRealsReadAsZero)
{
  for (const char* text : {"nan", "NAN", "-nan", "inf", "-inf", "infinity", "1e999", "-1e400"})
  {
    const std::string line = std::string(text) + "\n";
    auto pReader = reader<OdDbAsciiDxfFilerImpl>(" 40\n" + line + " 50\n" + line + " 10\n" + line + " 20\n" + line +
                                                 " 30\n" + line, 16);
    pReader->nextGroupCode();
    EXPECT_EQ(0.0, pReader->readDouble()) << text;
    pReader->nextGroupCode();
    EXPECT_EQ(0.0, pReader->readAngle()) << text;
    pReader->nextGroupCode();
    OdGePoint3d point(9, 9, 9);
    pReader->readPoint3d(point);
    EXPECT_EQ(OdGePoint3d(0, 0, 0), point) << text;
  }
}

// A value line is read whole however long, up to a limit past which the file
// is refused rather than held in memory.
TEST_F(DxfFilerTest, AsciiLongValueLines)
{
  const std::size_t kLimit = 64u * 1024u * 1024u;
  struct Case
  {
    std::size_t length;
    int error;
  };
  for (const Case& c : {Case{1023, 0}, Case{1024, 0}, Case{300000, 0}, Case{kLimit + 1, int(eBadDxfFile)}})
  {
    auto pReader = reader<OdDbAsciiDxfFilerImpl>("  1\n" + std::string(c.length, 'x') + "\n 70\n5\n");
    OdString value;
    const int error = errorCode([&] {
      pReader->nextGroupCode();
      value = pReader->readString();
    });
    EXPECT_EQ(c.error, error) << c.length;
    if (c.error) continue;
    EXPECT_EQ(int(c.length), value.getLength());
    EXPECT_EQ(70, pReader->nextGroupCode());
  }
}

TEST_F(DxfFilerTest, AsciiBinaryChunks)
{
  std::vector<OdUInt8> bytes(300);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = OdUInt8(i * 7);
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  pFiler->writeBinaryChunk(310, bytes.data(), OdUInt32(bytes.size()));
  pFiler->writeBinaryChunk(311, nullptr, 0);
  const std::string text = written();
  auto pReader = reader<OdDbAsciiDxfFilerImpl>(text);
  std::vector<OdUInt8> back;
  for (std::size_t expected : {127u, 127u, 46u})
  {
    EXPECT_EQ(310, pReader->nextGroupCode());
    OdBinaryData chunk;
    pReader->readBinaryChunk(chunk);
    ASSERT_EQ(expected, chunk.length());
    back.insert(back.end(), chunk.getPtr(), chunk.getPtr() + chunk.length());
  }
  EXPECT_EQ(bytes, back);
  EXPECT_EQ(311, pReader->nextGroupCode());
  OdBinaryData empty;
  pReader->readBinaryChunk(empty);
  EXPECT_EQ(0u, empty.length());
  // An odd digit count takes the first byte from one digit; bad digits are 0.
  auto pOdd = reader<OdDbAsciiDxfFilerImpl>("310\nABCzz\n");
  pOdd->nextGroupCode();
  OdBinaryData odd;
  pOdd->readBinaryChunk(odd);
  ASSERT_EQ(3u, odd.length());
  EXPECT_EQ(0x0A, odd[0]);
  EXPECT_EQ(0xBC, odd[1]);
  EXPECT_EQ(0x00, odd[2]);
}

TEST_F(DxfFilerTest, AsciiCoordinates)
{
  // A point missing z leaves the next group pending; an R12 extended data
  // point repeats y and z.
  auto pReader = reader<OdDbAsciiDxfFilerImpl>(" 10\n1\n 20\n2\n 70\n3\n1011\n4\n1021\n5\n1031\n6\n1021\n7\n1031\n8\n  0\nX\n",
                                               16);
  pReader->nextGroupCode();
  OdGePoint3d point(9, 9, 9);
  pReader->readPoint3d(point);
  EXPECT_EQ(OdGePoint3d(1, 2, 0), point);
  EXPECT_EQ(70, pReader->nextGroupCode());
  EXPECT_EQ(3, pReader->readInt16());
  EXPECT_EQ(1011, pReader->nextGroupCode());
  pReader->readPoint3d(point);
  EXPECT_EQ(7.0, point.y);
  EXPECT_EQ(8.0, point.z);
  EXPECT_EQ(0, pReader->nextGroupCode());

  // A point at the very end of the data is complete with what is there.
  auto pEnd = reader<OdDbAsciiDxfFilerImpl>(" 10\n1\n 20\n2\n");
  pEnd->nextGroupCode();
  OdGePoint2d point2d;
  pEnd->readPoint2d(point2d);
  EXPECT_EQ(OdGePoint2d(1, 2), point2d);

  auto pScale = reader<OdDbAsciiDxfFilerImpl>(" 41\n2\n  0\nX\n");
  pScale->nextGroupCode();
  OdGeScale3d scale;
  pScale->readScale3d(scale);
  EXPECT_EQ(2.0, scale.sx);
  EXPECT_EQ(1.0, scale.sy);
  EXPECT_EQ(1.0, scale.sz);
}

// Every kind of group written through writeResBuf comes back the same
// through readResBuf, in both filers and around the UTF-8 version.
TEST_F(DxfFilerTest, ResBufRoundTripEveryKind)
{
  const OdDbObjectId target = addObject(0x2A);
  std::vector<OdResBufPtr> groups;
  auto add = [&](int code) {
    groups.push_back(OdResBuf::newResBuf(code));
    return groups.back();
  };
  add(1)->setString(OdString(L"text \x00E9^\n"));
  add(2)->setString(OdString(L"BLOCKNAME"));
  add(5)->setString(OdString(L"1F"));
  add(1003)->setString(OdString(L"WALLS"));
  add(10)->setPoint3d(OdGePoint3d(1.25, -2.5, 1e-5));
  add(40)->setDouble(123456.789);
  add(50)->setDouble(kPi / 3);
  add(70)->setInt16(-1234);
  add(90)->setInt32(-123456789);
  add(160)->setInt64(OdInt64(-1234567890123LL));
  add(280)->setInt8(-7);
  add(290)->setBool(true);
  add(330)->setHandle(OdDbHandle(0x2A));
  add(360)->setHandle(OdDbHandle(0x2A));
  add(1040)->setDouble(-0.125);
  add(1071)->setInt32(77);
  OdBinaryData chunk;
  for (int i = 0; i < 40; ++i) chunk.push_back(OdUInt8(i * 5));
  add(310)->setBinaryChunk(chunk);

  for (int version : {23, 27})
  {
    for (bool binary : {false, true})
    {
      OdSmartPtr<OdDbDxfFiler> pOut;
      if (binary)
        pOut = writer<OdDbBinaryDxfFilerImpl>(version);
      else
        pOut = writer<OdDbAsciiDxfFilerImpl>(version);
      for (const OdResBufPtr& pRb : groups) pOut->writeResBuf(*pRb);
      pOut->writeString(0, OdString(L"EOF"));
      const std::string bytes = written();
      OdSmartPtr<OdDbDxfFiler> pIn;
      if (binary)
        pIn = reader<OdDbBinaryDxfFilerImpl>(bytes, version);
      else
        pIn = reader<OdDbAsciiDxfFilerImpl>(bytes, version);
      for (const OdResBufPtr& pRb : groups)
      {
        OdResBufPtr pBack = pIn->readResBuf();
        EXPECT_EQ(pRb->restype(), pBack->restype() == 1001 ? 1003 : pBack->restype());
        EXPECT_TRUE(pBack->restype() == 1001 || pRb->isEqual(pBack.get()))
            << "code " << pRb->restype() << (binary ? " binary" : " ascii") << " version " << version;
      }
      EXPECT_TRUE(pIn->atEndOfObject());
      EXPECT_EQ(0, pIn->nextGroupCode());
    }
  }
  (void)target;
}

TEST_F(DxfFilerTest, PeekingAndPushBack)
{
  for (bool binary : {false, true})
  {
    OdSmartPtr<OdDbDxfFiler> pOut;
    if (binary)
      pOut = writer<OdDbBinaryDxfFilerImpl>();
    else
      pOut = writer<OdDbAsciiDxfFilerImpl>();
    pOut->writeSubclassMarker(OdString(L"AcDbRight"));
    pOut->writeEmbeddedObjectStart();
    pOut->writeString(1001, OdString(L"APP"));
    pOut->writeInt16(70, 1);
    pOut->writeString(0, OdString(L"EOF"));
    const std::string bytes = written();
    OdSmartPtr<OdDbDxfFiler> pIn;
    if (binary)
      pIn = reader<OdDbBinaryDxfFilerImpl>(bytes);
    else
      pIn = reader<OdDbAsciiDxfFilerImpl>(bytes);
    EXPECT_TRUE(pIn->atEndOfSubclass());
    EXPECT_FALSE(pIn->atSubclassMarker(OdString(L"AcDbWrong")));
    EXPECT_EQ(100, pIn->nextGroupCode());
    pIn->pushBackItem();
    EXPECT_TRUE(pIn->atSubclassMarker(OdString(L"AcDbRight")));
    EXPECT_TRUE(pIn->atEmbeddedObjectStart());
    EXPECT_TRUE(pIn->atExtendedData());
    EXPECT_FALSE(pIn->atEndOfObject());
    EXPECT_EQ(1001, pIn->nextGroupCode());
    EXPECT_EQ(OdString(L"APP"), pIn->readString());
    EXPECT_EQ(70, pIn->nextGroupCode());
    EXPECT_EQ(1, pIn->readInt16());
    EXPECT_TRUE(pIn->atEndOfObject());
  }
}

TEST_F(DxfFilerTest, DefaultValueHelpers)
{
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  pFiler->writeInt16IfNotDefault(70, 5, 5);
  pFiler->writePoint3dIfNotDefault(10, OdGePoint3d(1, 2, 3 + 1e-12), OdGePoint3d(1, 2, 3));
  pFiler->writeObjectIdIfNotNull(330, OdDbObjectId());
  pFiler->writeStringIfNotEmpty(1, OdString());
  pFiler->writeDoubleIfNotDefault(40, 1.0, 1.0);
  pFiler->writeVector3dIfNotDefault(210, OdGeVector3d::kZAxis, OdGeVector3d::kZAxis);
  EXPECT_EQ("", written());
  pFiler->writeDoubleIfNotDefault(40, nan, nan);
  pFiler->writeSubclassMarker(OdString());
  pFiler->writeInt16IfNotDefault(71, 6, 5);
  const std::string text = written();
  EXPECT_EQ(0u, text.find(" 40\r\n"));
  EXPECT_NE(std::string::npos, text.find("100\r\n\r\n 71\r\n     6\r\n"));
}

TEST_F(DxfFilerTest, CopyItemConvertsAngles)
{
  auto pSource = reader<OdDbAsciiDxfFilerImpl>(" 50\n90\n");
  OdStaticRxObject<OdDbFilerController> outController;
  outController.attachDatabase(23, m_pDb);
  OdStreamBufPtr pOut = OdMemoryStream::createNew();
  outController.setStream(pOut);
  OdSmartPtr<OdDbAsciiDxfFilerImpl> pTarget = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  pTarget->setController(&outController);
  pTarget->copyItem(pSource);
  const OdUInt64 size = pOut->tell();
  std::string text(std::size_t(size), '\0');
  pOut->seek(0, OdStreamBuf::kSeekFromStart);
  pOut->getBytes(&text[0], OdUInt32(size));
  EXPECT_EQ(" 50\r\n90.0\r\n", text);
}

TEST_F(DxfFilerTest, BinaryGroupCodesByVersion)
{
  auto pOld = writer<OdDbBinaryDxfFilerImpl>(16);
  pOld->writeString(1001, OdString(L"A"));
  pOld->writeInt16(70, 2);
  EXPECT_EQ(std::string("\xFF\xE9\x03" "A\0" "\x46\x02\x00", 8), written());
  auto pNew = writer<OdDbBinaryDxfFilerImpl>(23);
  pNew->writeString(1001, OdString(L"A"));
  EXPECT_EQ(std::string("\xE9\x03" "A\0", 4), written());

  // One-byte codes are read with the 255 escape.
  auto pReader = reader<OdDbBinaryDxfFilerImpl>(std::string("\xFF\xE9\x03" "A\0" "\x46\x02\x00", 8), 16);
  pReader->setCodeWidth(1);
  EXPECT_EQ(1001, pReader->nextGroupCode());
  EXPECT_EQ(OdString(L"A"), pReader->readString());
  EXPECT_EQ(70, pReader->nextGroupCode());
  EXPECT_EQ(2, pReader->readInt16());

  // A code that one byte cannot carry (255 and above) takes the escape too.
  auto pWide = writer<OdDbBinaryDxfFilerImpl>(16);
  pWide->writeInt16(70, 1);
  pWide->writeInt8(280, 3);
  pWide->writeString(999, OdString(L"B"));
  const std::string bytes = written();
  EXPECT_EQ(std::string("\x46\x01\x00" "\xFF\x18\x01\x03\x00" "\xFF\xE7\x03" "B\0", 13), bytes);
  auto pBack = reader<OdDbBinaryDxfFilerImpl>(bytes, 16);
  pBack->setCodeWidth(1);
  EXPECT_EQ(70, pBack->nextGroupCode());
  EXPECT_EQ(1, pBack->readInt16());
  EXPECT_EQ(280, pBack->nextGroupCode());
  EXPECT_EQ(3, pBack->readInt8());
  EXPECT_EQ(999, pBack->nextGroupCode());
  EXPECT_EQ(OdString(L"B"), pBack->readString());
}

TEST_F(DxfFilerTest, BinaryPointsAndReals)
{
  auto pFiler = writer<OdDbBinaryDxfFilerImpl>();
  pFiler->writePoint2d(10, OdGePoint2d(1, 2));
  pFiler->writeInt16(70, 9);
  pFiler->writeDouble(40, std::numeric_limits<double>::infinity());
  pFiler->writeDouble(41, std::numeric_limits<double>::denorm_min());
  pFiler->writeAngle(50, kPi);
  std::vector<OdUInt8> bytes(300, 0xAB);
  pFiler->writeBinaryChunk(310, bytes.data(), 300);
  const OdUInt64 beforeEmpty = m_pOut->tell();
  pFiler->writeBinaryChunk(311, bytes.data(), 0);
  EXPECT_EQ(beforeEmpty, m_pOut->tell());
  const std::string data = written();

  auto pReader = reader<OdDbBinaryDxfFilerImpl>(data);
  EXPECT_EQ(10, pReader->nextGroupCode());
  OdGePoint3d point;
  pReader->readPoint3d(point);
  EXPECT_EQ(OdGePoint3d(1, 2, 0), point);
  EXPECT_EQ(70, pReader->nextGroupCode());
  EXPECT_EQ(9, pReader->readInt16());
  EXPECT_EQ(40, pReader->nextGroupCode());
  EXPECT_EQ(0.0, pReader->readDouble());
  EXPECT_EQ(41, pReader->nextGroupCode());
  EXPECT_EQ(0.0, pReader->readDouble());
  EXPECT_EQ(50, pReader->nextGroupCode());
  EXPECT_NEAR(kPi, pReader->readAngle(), 1e-15);
  for (OdUInt32 expected : {127u, 127u, 46u})
  {
    EXPECT_EQ(310, pReader->nextGroupCode());
    OdBinaryData chunk;
    pReader->readBinaryChunk(chunk);
    EXPECT_EQ(expected, chunk.length());
  }
  // A value of another kind is refused by the result buffer.
  EXPECT_EQ(int(eInvalidResBuf), errorCode([&] { pReader->readInt16(); }));
}

// A point's coordinate groups follow with the point's code plus 10 and 20; a
// group of another code ends the point and is the next group read.
TEST_F(DxfFilerTest, BinaryPointsEndAtAForeignCode)
{
  struct Case
  {
    int version;
    const char* read;  // "p3", "p2" or "v3"
    std::vector<int> codes;
    OdGePoint3d expected;
  };
  const Case cases[] = {
      {23, "p3", {10, 70}, OdGePoint3d(1, 0, 0)},
      {23, "p3", {10, 20, 70}, OdGePoint3d(1, 2, 0)},
      {23, "p3", {10, 30, 70}, OdGePoint3d(1, 0, 0)},
      {23, "p2", {10, 21, 70}, OdGePoint3d(1, 0, 0)},
      {16, "p2", {10, 70}, OdGePoint3d(1, 0, 0)},
      {16, "p2", {10, 30, 70}, OdGePoint3d(1, 0, 0)},
      {16, "v3", {10, 20, 70}, OdGePoint3d(1, 2, 0)},
      {16, "p3", {10, 70}, OdGePoint3d(1, 0, 0)},
  };
  for (const Case& c : cases)
  {
    const std::string what = std::to_string(c.version) + " " + c.read + " " + std::to_string(c.codes[1]);
    auto pFiler = writer<OdDbBinaryDxfFilerImpl>(c.version);
    for (std::size_t i = 0; i + 1 < c.codes.size(); ++i) pFiler->writeDouble(c.codes[i], double(i + 1));
    pFiler->writeInt16(c.codes.back(), 7);
    const std::string data = written();

    auto pReader = reader<OdDbBinaryDxfFilerImpl>(data, c.version);
    pReader->setCodeWidth(c.version <= 16 ? 1 : 2);
    OdGePoint3d point;
    const int error = errorCode([&] {
      EXPECT_EQ(10, pReader->nextGroupCode());
      if (std::strcmp(c.read, "p3") == 0)
        pReader->readPoint3d(point);
      else if (std::strcmp(c.read, "p2") == 0)
      {
        OdGePoint2d point2d;
        pReader->readPoint2d(point2d);
        point.set(point2d.x, point2d.y, 0);
      }
      else
      {
        OdGeVector3d vector;
        pReader->readVector3d(vector);
        point.set(vector.x, vector.y, vector.z);
      }
    });
    ASSERT_EQ(0, error) << what;
    EXPECT_EQ(c.expected, point) << what;
    // Groups not taken by the point are read next, unchanged.
    for (std::size_t i = 1; i < c.codes.size(); ++i)
    {
      if (c.codes[i] == 20 && c.expected.y != 0) continue;
      EXPECT_EQ(c.codes[i], pReader->nextGroupCode()) << what;
      if (c.codes[i] == 70)
        EXPECT_EQ(7, pReader->readInt16()) << what;
      else if (c.version <= 16)
        EXPECT_EQ(double(i + 1), pReader->readDouble()) << what;
      else
        break;
    }
  }
}

TEST_F(DxfFilerTest, TruncatedBinaryInput)
{
  auto pFiler = writer<OdDbBinaryDxfFilerImpl>();
  pFiler->writeDouble(40, 1.0);
  pFiler->writeString(1, OdString(L"abc"));
  OdUInt8 chunk[10] = {};
  pFiler->writeBinaryChunk(310, chunk, 10);
  pFiler->writePoint3d(10, OdGePoint3d(1, 2, 3));
  pFiler->writeHandle(5, OdDbHandle(0x1234));
  const std::string full = written();
  // Every cut of the data fails with the end of file, never reading past it.
  for (std::size_t cut = 1; cut < full.size(); ++cut)
  {
    auto pReader = reader<OdDbBinaryDxfFilerImpl>(full.substr(0, cut));
    const int code = errorCode([&] {
      for (int i = 0; i < 5; ++i) pReader->nextGroupCode();
    });
    EXPECT_EQ(int(eEndOfFile), code) << "cut at " << cut;
  }
}

TEST_F(DxfFilerTest, TruncatedAsciiInput)
{
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>();
  pFiler->writeDouble(40, 1.0);
  pFiler->writeString(1, OdString(L"abc"));
  pFiler->writeInt16(70, 3);
  const std::string full = written();
  // Up to the start of the last value line the groups are incomplete.
  const std::size_t lastValue = full.rfind(" 70\r\n") + 5;
  for (std::size_t cut = 0; cut < lastValue; ++cut)
  {
    auto pReader = reader<OdDbAsciiDxfFilerImpl>(full.substr(0, cut));
    const int code = errorCode([&] {
      for (int i = 0; i < 3; ++i) pReader->nextGroupCode();
    });
    EXPECT_TRUE(code == int(eEndOfFile) || code == int(eInvalidGroupCode)) << "cut at " << cut;
  }
}

TEST_F(DxfFilerTest, ObjectIdsResolveThroughTheDatabase)
{
  const OdDbObjectId id = addObject(0x77);
  for (bool binary : {false, true})
  {
    OdSmartPtr<OdDbDxfFiler> pOut;
    if (binary)
      pOut = writer<OdDbBinaryDxfFilerImpl>();
    else
      pOut = writer<OdDbAsciiDxfFilerImpl>();
    pOut->writeObjectId(340, id);
    pOut->writeObjectId(340, OdDbObjectId());
    pOut->writeString(330, OdString(L"zz"));
    const std::string bytes = written();
    OdSmartPtr<OdDbDxfFiler> pIn;
    if (binary)
      pIn = reader<OdDbBinaryDxfFilerImpl>(bytes);
    else
      pIn = reader<OdDbAsciiDxfFilerImpl>(bytes);
    pIn->nextGroupCode();
    EXPECT_EQ(id, pIn->readObjectId());
    pIn->nextGroupCode();
    EXPECT_TRUE(pIn->readObjectId().isNull());
    pIn->nextGroupCode();
    EXPECT_TRUE(pIn->readObjectId().isNull());
  }
}

// Owned objects met while writing are queued for the file writer; while
// reading, an owned object without owner gets the object being read.
TEST_F(DxfFilerTest, OwnershipBookkeeping)
{
  const OdDbObjectId owned = addObject(0x80);
  const OdDbObjectId pointed = addObject(0x81);
  auto pOut = writer<OdDbAsciiDxfFilerImpl>();
  pOut->writeObjectId(360, owned);
  pOut->writeObjectId(340, pointed);
  ASSERT_EQ(1u, m_controller.references().size());
  EXPECT_EQ(owned, m_controller.references().front().id);
  EXPECT_EQ(3, m_controller.references().front().kind);
  m_controller.references().clear();

  const OdDbObjectId reader = addObject(0x82);
  const OdDbObjectId child = m_pDb->idFromHandle(OdDbHandle(0x90), true);
  auto pIn = this->reader<OdDbAsciiDxfFilerImpl>("360\n90\n");
  m_controller.setCurrentObjectId(reader);
  pIn->nextGroupCode();
  EXPECT_EQ(child, pIn->readObjectId());
  m_controller.setCurrentObjectId(OdDbObjectId());
  EXPECT_EQ(static_cast<OdDbStub*>(reader), static_cast<OdDbStub*>(child)->owner);
}

// An ownership group read into an object never makes it its own owner or
// the owner of one of its owners.
TEST_F(DxfFilerTest, OwnershipFromGroupsNeverCloses)
{
  const OdDbObjectId top = addObject(0xA0);
  const OdDbObjectId middle = addObject(0xA1);
  const OdDbObjectId bottom = addObject(0xA2);
  static_cast<OdDbStub*>(middle)->owner = top;
  static_cast<OdDbStub*>(bottom)->owner = middle;
  const OdDbObjectId loose = addObject(0xA3);
  struct Case
  {
    const char* what;
    OdDbObjectId reading;
    const char* group;
    OdDbObjectId referenced;
    OdDbObjectId expectedOwner;
  };
  const Case cases[] = {
      {"itself", loose, "360\nA3\n", loose, OdDbObjectId()},
      {"its owner's owner", bottom, "360\nA0\n", top, OdDbObjectId()},
      {"its direct owner", middle, "360\nA0\n", top, OdDbObjectId()},
      {"an object outside its chain", bottom, "360\nA3\n", loose, bottom},
  };
  for (const Case& c : cases)
  {
    for (bool binary : {false, true})
    {
      std::string bytes = c.group;
      if (binary)
      {
        auto pOut = writer<OdDbBinaryDxfFilerImpl>();
        pOut->writeHandle(std::atoi(c.group), OdDbHandle(OdUInt64(std::strtoull(std::strchr(c.group, '\n') + 1, nullptr, 16))));
        bytes = written();
      }
      OdSmartPtr<OdDbDxfFiler> pIn;
      if (binary)
        pIn = reader<OdDbBinaryDxfFilerImpl>(bytes);
      else
        pIn = reader<OdDbAsciiDxfFilerImpl>(bytes);
      m_controller.setCurrentObjectId(c.reading);
      pIn->nextGroupCode();
      EXPECT_EQ(c.referenced, pIn->readObjectId()) << c.what;
      m_controller.setCurrentObjectId(OdDbObjectId());
      EXPECT_EQ(static_cast<OdDbStub*>(c.expectedOwner), static_cast<OdDbStub*>(c.referenced)->owner)
          << c.what << (binary ? " binary" : " text");
      static_cast<OdDbStub*>(loose)->owner = nullptr;
    }
  }
  // The chain above stays as it was.
  EXPECT_EQ(static_cast<OdDbStub*>(top), static_cast<OdDbStub*>(middle)->owner);
  EXPECT_EQ(nullptr, static_cast<OdDbStub*>(top)->owner);
}

TEST_F(DxfFilerTest, NarrowTextForModelerData)
{
  auto pFiler = writer<OdDbAsciiDxfFilerImpl>(23);
  pFiler->writeAnsiString(1, OdAnsiString("a^b\tc\xE9"));
  const std::string text = written();
  EXPECT_EQ("  1\r\na^ b^Ic\xE9\r\n", text);
  auto pReader = reader<OdDbAsciiDxfFilerImpl>(text, 23);
  pReader->nextGroupCode();
  OdAnsiString value;
  pReader->readAnsiString(value);
  EXPECT_EQ(std::string("a^b\tc\xE9"), std::string(value.c_str()));
}
}  // namespace

// The filers read the file through blocks read ahead: groups that straddle a
// block, steps back by the filer or by others seeking the stream, and a line
// end split between two blocks read as if the file were read byte by byte.
TEST_F(DxfFilerTest, GroupsAcrossBlocksOfTheFile)
{
  struct Item
  {
    int code;
    OdString text;
    double real;
  };
  std::vector<Item> items;
  for (int i = 0; i < 6000; ++i)
  {
    OdString text;
    const int length = (i * 37) % 301;
    for (int k = 0; k < length; ++k) text += OdChar(k % 7 == 6 ? 0x00E9 : L'a' + (i + k) % 26);
    items.push_back(Item{1, text, 0.0});
    items.push_back(Item{40, OdString(), i * 0.001 + 1.0 / 3.0});
  }
  items.push_back(Item{1, OdString(std::wstring(100000, L'q').c_str()), 0.0});
  for (bool binary : {false, true})
  {
    SCOPED_TRACE(binary);
    OdSmartPtr<OdDbDxfFiler> pOut;
    if (binary)
      pOut = writer<OdDbBinaryDxfFilerImpl>(33);
    else
      pOut = writer<OdDbAsciiDxfFilerImpl>(33);
    for (const Item& item : items)
      if (item.code == 1)
        pOut->writeString(1, item.text);
      else
        pOut->writeDouble(40, item.real);
    pOut->writeString(0, OdString(L"EOF"));
    const std::string bytes = written();
    ASSERT_GT(bytes.size(), 3u * 65536u);
    OdSmartPtr<OdDbDxfFiler> pIn;
    if (binary)
      pIn = reader<OdDbBinaryDxfFilerImpl>(bytes, 33);
    else
      pIn = reader<OdDbAsciiDxfFilerImpl>(bytes, 33);
    OdUInt64 marked = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
      if (i == 4001) marked = pIn->tell();
      ASSERT_EQ(items[i].code, pIn->nextGroupCode()) << i;
      if (items[i].code == 1)
        ASSERT_EQ(items[i].text, pIn->readString()) << i;
      else
        ASSERT_DOUBLE_EQ(items[i].real, pIn->readDouble()) << i;
      if (i == 4100)
      {
        // A step back through the filer, then one by seeking the stream.
        pIn->seek(OdInt64(marked), 0);
        EXPECT_EQ(items[4001].code, pIn->nextGroupCode());
        m_pIn->seek(OdInt64(marked), OdStreamBuf::kSeekFromStart);
        EXPECT_EQ(items[4001].code, pIn->nextGroupCode());
        // Lines read again after the step back keep their values: the read
        // ahead block is not changed by reading it.
        pIn->seek(OdInt64(marked), 0);
        for (std::size_t k = 4001; k <= 4100; ++k)
        {
          ASSERT_EQ(items[k].code, pIn->nextGroupCode()) << k;
          if (items[k].code == 1)
            ASSERT_EQ(items[k].text, pIn->readString()) << k;
          else
            ASSERT_DOUBLE_EQ(items[k].real, pIn->readDouble()) << k;
        }
      }
      // Between groups the stream stands right after the group read.
      ASSERT_EQ(pIn->tell(), m_pIn->tell());
    }
    EXPECT_EQ(0, pIn->nextGroupCode());
    EXPECT_EQ(OdString(L"EOF"), pIn->readString());
  }

  // A CR ending the first block with its LF the first byte of the next.
  std::string text = "  1\r\n" + std::string(65535 - 5, 'x') + "\r\n  2\r\nnext\r\n";
  OdSmartPtr<OdDbDxfFiler> pIn = reader<OdDbAsciiDxfFilerImpl>(text, 33);
  EXPECT_EQ(1, pIn->nextGroupCode());
  EXPECT_EQ(65530, pIn->readString().getLength());
  EXPECT_EQ(2, pIn->nextGroupCode());
  EXPECT_EQ(OdString(L"next"), pIn->readString());
}
