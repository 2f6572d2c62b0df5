// Text forms of header values: transparency text, short numbers, the DIMDSEP
// character, and the encoded text writers, line reader and wildcards behind
// the linetype and multiline style texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DbClassesTestSupport.h"
#include "DbHeaderTextForms.h"
#include "DbWildcardMatch.h"
#include "OdEncodedText.h"
#include "OdError_InvalidResBuf.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStringBuf.h"

namespace
{
class TextFormsTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdResBuf>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static OdResBufPtr textBuffer(const OdString& value)
  {
    OdResBufPtr pBuf = OdResBuf::newResBuf(OdResBuf::kRtString);
    pBuf->setString(value);
    return pBuf;
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* TextFormsTest::s_classes = nullptr;

std::vector<OdUInt8> bytesOf(OdStreamBuf* pStream)
{
  std::vector<OdUInt8> bytes(size_t(pStream->length()));
  pStream->rewind();
  if (!bytes.empty()) pStream->getBytes(bytes.data(), OdUInt32(bytes.size()));
  return bytes;
}

OdStreamBufPtr streamOf(const std::vector<OdUInt8>& bytes)
{
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  if (!bytes.empty()) pStream->putBytes(bytes.data(), OdUInt32(bytes.size()));
  pStream->rewind();
  return pStream;
}
}  // namespace

TEST_F(TextFormsTest, TransparencyTextGivesTheValue)
{
  struct Case
  {
    const wchar_t* text;
    OdUInt32 value;
  };
  const Case cases[] = {
      {L"BYLAYER", 0x00000000u}, {L"  byblock ", 0x01000000u}, {L"ByBlock", 0x01000000u},
      {L".", 0x03000000u},       {L"0", 0x020000FFu},          {L"50", 0x0200007Fu},
      {L"90", 0x02000019u},      {L"\t7\n", 0x020000EDu},      {L"0090", 0x02000019u},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << std::wstring(c.text).size());
    EXPECT_EQ(oddbParseTransparencyText(textBuffer(c.text)), c.value);
  }
}

TEST_F(TextFormsTest, TransparencyTextRefusals)
{
  struct Case
  {
    const wchar_t* text;
    OdResult code;
  };
  const Case cases[] = {
      {L"91", eOutOfRange},   {L"-5", eOutOfRange}, {L"5%", eOutOfRange},
      {L"1 0", eOutOfRange},  {L"99999999999999999999999", eOutOfRange},
      {L"4294967346", eOutOfRange},  // 2^32 + 50: the low 32 bits alone would pass
      {L"", eInvalidInput},   {L"   ", eInvalidInput},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << text(c.text).size());
    EXPECT_EQ(errorCode([&] { oddbParseTransparencyText(textBuffer(c.text)); }), c.code);
  }
  OdResBufPtr pNumber = OdResBuf::newResBuf(70);
  pNumber->setInt16(50);
  EXPECT_EQ(errorCode([&] { oddbParseTransparencyText(pNumber); }), eInvalidResBuf);
  EXPECT_EQ(errorCode([&] { oddbParseTransparencyText(nullptr); }), eInvalidResBuf);
}

TEST_F(TextFormsTest, ShortNumberText)
{
  struct Case
  {
    double value;
    bool dropPoint;
    const wchar_t* text;
  };
  const Case cases[] = {
      {0.5, false, L".5"},        {-0.25, false, L"-.25"},   {100.0, true, L"100"},
      {100.0, false, L"100."},    {1.0, true, L"1"},         {1.0, false, L"1."},
      {0.0, true, L"0"},          {0.0, false, L"0"},        {-0.0, false, L"0"},
      {1.0 / 3.0, false, L".333333"}, {12.0, false, L"12."}, {0.0001, false, L".0001"},
      {0.0000001, false, L"0"},   {22.5, true, L"22.5"},     {22.5, false, L"22.5"},
      {-1.5, false, L"-1.5"},     {-0.0000001, true, L"0"}, {1e20, true, L"100000000000000000000"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.dropPoint);
    EXPECT_EQ(text(oddbFormatNumberShort(c.value, c.dropPoint)), c.text);
  }
  // Not numbers stay readable and never reach an integer conversion.
  EXPECT_EQ(text(oddbFormatNumberShort(std::numeric_limits<double>::quiet_NaN(), true)), L"NaN");
  EXPECT_EQ(text(oddbFormatNumberShort(-std::numeric_limits<double>::infinity(), true)), L"-Infinity");
}

TEST_F(TextFormsTest, DimdsepToStoredForm)
{
  OdResBufPtr pComma = textBuffer(L",");
  oddbSysVarConvertDIMDSEP(nullptr, pComma, 1);
  EXPECT_EQ(pComma->restype(), OdResBuf::kRtShort);
  EXPECT_EQ(pComma->getInt16(), 44);

  for (const wchar_t* bad : {L"", L",.", L"ab"})
  {
    OdResBufPtr pBuf = textBuffer(bad);
    EXPECT_EQ(errorCode([&] { oddbSysVarConvertDIMDSEP(nullptr, pBuf, 1); }), eInvalidInput);
    EXPECT_EQ(pBuf->restype(), OdResBuf::kRtString);
    EXPECT_EQ(text(pBuf->getString()), bad);
  }
  OdResBufPtr pNumber = OdResBuf::newResBuf(OdResBuf::kRtShort);
  pNumber->setInt16(46);
  EXPECT_EQ(errorCode([&] { oddbSysVarConvertDIMDSEP(nullptr, pNumber, 1); }), eInvalidResBuf);
}

TEST_F(TextFormsTest, DimdsepToText)
{
  struct Case
  {
    OdInt16 value;
    std::wstring text;
  };
  const Case cases[] = {{46, L"."}, {44, L","}, {0, L""}, {0x263A, L"\x263A"}};
  for (const Case& c : cases)
  {
    for (OdInt32 direction : {0, 2, -1})
    {
      OdResBufPtr pBuf = OdResBuf::newResBuf(OdResBuf::kRtShort);
      pBuf->setInt16(c.value);
      oddbSysVarConvertDIMDSEP(nullptr, pBuf, direction);
      EXPECT_EQ(pBuf->restype(), OdResBuf::kRtString);
      EXPECT_EQ(text(pBuf->getString()), c.text);
    }
  }
}

TEST_F(TextFormsTest, EncodedTextInEveryEncoding)
{
  // "A", U+00E9 and U+1F600 (a pair of surrogates in UTF-16).
  const OdString sample(L"A\x00E9\x1F600");
  struct Case
  {
    int encoding;
    std::vector<OdUInt8> mark;
    std::vector<OdUInt8> text;
  };
  const std::vector<Case> cases = {
      {2, {0xEF, 0xBB, 0xBF}, {0x41, 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}},
      {3, {0xFF, 0xFE}, {0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
      {0, {0xFF, 0xFE}, {0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
      {4, {0xFE, 0xFF}, {0x00, 0x41, 0x00, 0xE9, 0xD8, 0x3D, 0xDE, 0x00}},
      {5, {0xFF, 0xFE, 0x00, 0x00}, {0x41, 0, 0, 0, 0xE9, 0, 0, 0, 0x00, 0xF6, 0x01, 0x00}},
      {6, {0x00, 0x00, 0xFE, 0xFF}, {0, 0, 0, 0x41, 0, 0, 0, 0xE9, 0x00, 0x01, 0xF6, 0x00}},
      {7, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.encoding);
    OdStreamBufPtr pStream = OdMemoryStream::createNew();
    odWriteEncodingPreamble(c.encoding, pStream);
    odWriteEncodedText(c.encoding, pStream, sample);
    std::vector<OdUInt8> expected = c.mark;
    expected.insert(expected.end(), c.text.begin(), c.text.end());
    EXPECT_EQ(bytesOf(pStream), expected);
  }
  OdStreamBufPtr pEnd = OdMemoryStream::createNew();
  odWriteEncodedLineEnd(4, pEnd, true);
  odWriteEncodedLineEnd(4, pEnd, false);
  EXPECT_EQ(bytesOf(pEnd), (std::vector<OdUInt8>{0, 0x0D, 0, 0x0A, 0x0D, 0x0A}));
}

TEST_F(TextFormsTest, StringBufDetectsTheEncodingAndReadsLines)
{
  struct Case
  {
    std::vector<OdUInt8> bytes;
    int encoding;
    std::vector<std::wstring> lines;
  };
  const std::vector<Case> cases = {
      {{}, 0, {}},
      {{'a', '\r', '\n', 'b'}, 1, {L"a", L"b"}},
      {{0xEF, 0xBB, 0xBF, 'a', 0xC3, 0xA9, '\n'}, 2, {L"a\x00E9"}},
      {{0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0, 0x3D, 0xD8, 0x00, 0xDE}, 3, {L"a", L"\x1F600"}},
      {{0xFE, 0xFF, 0, 'a', 0, '\n', 0, 'b', 0x12}, 4, {L"a", L"b"}},  // odd last byte dropped
      {{0xFF, 0xFE, 0, 0, 'x', 0, 0, 0}, 5, {L"x"}},
      {{0, 0, 0xFE, 0xFF, 0, 0, 0, 'y', 0, 0, 0, '\n'}, 6, {L"y"}},
      {{0xFF, 0xFE}, 3, {}},
      // Cut short: the unfinished unit goes, a lone surrogate stays a unit.
      {{0xFF, 0xFE, 0, 0, 'x', 0, 0, 0, 'y', 0, 0}, 5, {L"x"}},
      {{0xFF, 0xFE, 'a', 0, 0x3D, 0xD8}, 3, {L"a\xD83D"}},
      {{'\n', '\n'}, 1, {L"", L""}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.encoding);
    OdStreamBufPtr pStream = streamOf(c.bytes);
    OdStringBuf reader(pStream);
    EXPECT_EQ(reader.detectEncoding(), c.encoding);
    EXPECT_EQ(pStream->tell(), 0u);
    std::vector<std::wstring> lines;
    OdString line;
    while (reader.readLine(line)) lines.push_back(text(line));
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(TextFormsTest, WildcardPatterns)
{
  struct Case
  {
    const wchar_t* name;
    const wchar_t* pattern;
    bool matches;
  };
  const Case cases[] = {
      {L"Standard", L"*", true},        {L"Standard", L"standard", true},
      {L"Standard", L"Stand", false},   {L"Standard", L"S*d", true},
      {L"Standard", L"X,S***", true},   {L"Standard", L"X,Y", false},
      {L"A,B", L"A`,B", true},          {L"A", L"A`,B", false},
      {L"a*b", L"a`*b", true},          {L"axb", L"a`*b", false},
      {L"", L"", true},                 {L"", L"*", true},
      {L"abc", L"", false},             {L"abcabc", L"*abc", true},
      {L"ab", L"a*b*c", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << text(c.name).size() << " " << text(c.pattern).size());
    EXPECT_EQ(oddbMatchWildcard(c.name, c.pattern), c.matches);
  }
  // A long run of stars against a long name stays quick.
  OdString stars(L'*', 5000);
  OdString name(L'a', 5000);
  EXPECT_FALSE(oddbMatchWildcard(name, stars + L"b"));
}
