// Formatting of values by their format strings: the codes of integers, reals, texts and dates,
// the distance, point and angle formatters with their codes, scale names and the cached text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "../objects/AnnotationScaleTestSupport.h"
#include "DbValueFormat.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbScale.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdValue.h"
#include "OdValueImpl.h"

namespace value_format_test
{
// Formats the value by the format; "(failed)" when formatting answers false.
std::wstring formatted(const OdValue& value, const wchar_t* format, OdDbDatabase* pDb = nullptr)
{
  OdString result;
  if (!value.format(OdString(format), result, pDb))
    return L"(failed) " + text(result);
  return text(result);
}

struct FormatCase
{
  const wchar_t* format;
  const wchar_t* expected;
};

TEST(OdValueFormatTest, IntegerCodes)
{
  const struct
  {
    OdInt32 value;
    FormatCase c;
  } cases[] = {
      {5, {L"%bl2", L"Yes"}},
      {0, {L"%bl2", L"No"}},
      {1, {L"%bl1", L"True"}},
      {1, {L"%bl3", L"On"}},
      {0, {L"%bl4", L"Disabled"}},
      {3, {L"%bl9", L"1"}},
      {5, {L"%tc1%bl2", L"YES"}},
      {2048, {L"%.1f KB%by2", L"2.0 KB"}},
      {3145728, {L"%.2f MB%by3", L"3.00 MB"}},
      {512, {L"%d B%by1", L"512 B"}},
      {512, {L"%by7", L""}},
      {-1, {L"%lw1", L"ByLayer"}},
      {-2, {L"%lw1%.2f", L"ByBlock"}},
      {-3, {L"%lw2", L"Default"}},
      {-4, {L"%lw1", L""}},
      {25, {L"%lw1%.2f", L"0.25"}},
      {254, {L"%lw2%.2f", L"0.10"}},
      {30, {L"%lw3%.0f", L"30"}},
      {30, {L"%lw1%lw1%lw1%lw1%lw1%lw1%lw1%.2f", L"0.00"}},
      {255, {L"%X", L"FF"}},
      {255, {L"%x", L"ff"}},
      {255, {L"%ds", L"255"}},
      {7, {L"Count: %d", L"Count: 7"}},
      {7, {L"%s", L"7"}},
      {7, {L"%d%%", L"7%"}},
      {7, {L"%d and %d", L"7"}},
      {7, {L"%05d", L"00007"}},
      {7, {L"%ld", L"7"}},
      {-7, {L"%+i", L"-7"}},
      {7, {L"plain", L"7"}},
      {7, {L"", L"7"}},
      // A lone "%" at the end prints as itself.
      {7, {L"%d %", L"7 %"}},
      // Widths that would size a huge text make the template unusable.
      {7, {L"%2000000000d", L"7"}},
      {12, {L"%lu2%pr1", L"12.0"}},
      {12, {L"%lu9", L"(failed) "}},
      {7, {L"%tf[n=]%d", L"n=7"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::wstring(c.c.expected), formatted(OdValue(c.value), c.c.format)) << c.c.format << " " << c.value;
}

TEST(OdValueFormatTest, RealCodesAndTemplates)
{
  const struct
  {
    double value;
    FormatCase c;
  } cases[] = {
      {0.25, {L"", L"0.250000"}},
      {1.5, {L"%.3f", L"1.500"}},
      {1.5, {L"%q", L"1.5"}},
      {1.5, {L"%en", L"1.5"}},
      {1.5, {L"%s", L"1.5"}},
      {1.5, {L"%f and %f", L"1.5"}},
      {1.5, {L"%Lf", L"1.5"}},
      {2.0, {L"x=%5.1f!", L"x=  2.0!"}},
      {12.5, {L"%lu2%pr6", L"12.500000"}},
      {12.5, {L"%lu7", L"(failed) "}},
      {12.5, {L"%lu0", L"(failed) "}},
      {12.5, {L"%lu6%pr2", L"12.50"}},
      {12.5, {L"%ps[(,) m]%lu2%pr1", L"(12.5) m"}},
      {12.5, {L"%ps[a\\,b,]%lu2%pr1", L"a,b12.5"}},
      {12.5, {L"%ps[,]x%lu2%pr1y", L"x12.5y"}},
      {12.5, {L"%ps[no comma]%lu2%pr1", L"%ps[no comma]12.5"}},
      {1.0, {L"%lu2%pr1%ct8[25.4]", L"25.4"}},
      {1.0, {L"%lu2%pr1%ct2", L"12.0"}},
      {0.0, {L"%lu2%pr1%ct1", L"0.0"}},
      {4.0, {L"%lu2%pr2%ct1", L"0.25"}},
      {288.0, {L"%lu2%pr1%ct4", L"2.0"}},
      {4.0, {L"%lu2%pr1%ct9[2]", L"0.5"}},
      {1.5, {L"%lu2%pr2%ds44", L"1,50"}},
      {1.5, {L"%lu2%pr2%ds[;]", L"1;50"}},
      {1234567.5, {L"%lu2%pr1%th1", L"1,234,567.5"}},
      {1234567.5, {L"%lu2%pr1%th44", L"1,234,567.5"}},
      {1234567.5, {L"%lu2%pr1%th[,]", L"1,234,567.5"}},
      {M_PI / 2, {L"%au0%pr1", L"90.0"}},
      {M_PI / 2, {L"%au3%pr2", L"1.57r"}},
      {M_PI / 2, {L"%au6", L"(failed) "}},
      {M_PI / 2, {L"<%au0%pr0>", L"<90>"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::wstring(c.c.expected), formatted(OdValue(c.value), c.c.format)) << c.c.format << " " << c.value;
}

TEST(OdValueFormatTest, NotFiniteRealsFormatWithoutFailing)
{
  for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()})
  {
    for (const wchar_t* format : {L"", L"%.2f", L"%lu4", L"%q", L"%sn", L"%lu2%ps[(,)]"})
    {
      OdString result;
      EXPECT_TRUE(OdValue(value).format(OdString(format), result, nullptr)) << format;
    }
    // The distance form absorbs the refusal of the units formatter.
    EXPECT_EQ(L"()", formatted(OdValue(value), L"%lu2%ps[(,)]"));
    OdValue plain(value);
    plain.format(OdValue::kFormatPlain, nullptr);
  }
}

TEST(OdValueFormatTest, PlainFullPrecisionText)
{
  const struct
  {
    double value;
    const wchar_t* expected;
  } cases[] = {
      {0.0, L"0.000000000000000"},
      {1234.5, L"1234.500000000000"},
      {-2.5, L"-2.500000000000000"},
      {0.05, L"0.0500000000000000"},
      {1000000.0, L"1.000000000000000E+006"},
      {0.000001, L"1.000000000000000E-006"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::wstring(c.expected), text(oddbValueExpressionText(c.value))) << c.value;

  // The plain cached form of a real without a format is that text.
  OdValue value(1234.5);
  EXPECT_EQ(L"1234.500000000000", text(value.format(OdValue::kFormatPlain, nullptr)));
  EXPECT_EQ(L"1234.500000000000", text(OdValueImpl::getImpl(value)->m_formattedText));
  // Full precision applies to the formatters.
  EXPECT_EQ(L"0.2500000000000000", text(OdValue(0.25).format(OdString(L"%lu2"), OdValue::kFormatFullPrecision, nullptr)));
}

TEST(OdValueFormatTest, Points)
{
  const OdValue point3(1.0, 2.0, 0.0);
  EXPECT_EQ(L"1.000000, 2.000000, 0.000000", formatted(point3, L"%lu2"));
  EXPECT_EQ(L"1.000000, 2.000000, 0.000000", formatted(point3, L""));
  EXPECT_EQ(L"1.0, 2.0", formatted(point3, L"%lu2%pr1%pt3"));
  EXPECT_EQ(L"2.0; 0.0", formatted(point3, L"%lu2%pr1%pt6%ls[;]"));
  EXPECT_EQ(L"<1.0>", formatted(point3, L"<%lu2%pr1>%pt1"));
  EXPECT_EQ(L"(failed) no units", formatted(point3, L"no units"));
  // A 2d point formats with z = 0.
  EXPECT_EQ(L"1.5, -2.0, 0.0", formatted(OdValue(1.5, -2.0), L"%lu2%pr1"));
  // Separators of thousands: "%th" followed by 1 is no comma here.
  EXPECT_EQ(L"1,234.0", formatted(OdValue(1234.0, 0.0, 0.0), L"%lu2%pr1%pt1%th44"));
  EXPECT_EQ(L"1\x0001" L"234.0", formatted(OdValue(1234.0, 0.0, 0.0), L"%lu2%pr1%pt1%th1"));

  OdValue plain(1.0, 2.0, 3.0);
  EXPECT_EQ(L"[1.000000000000000, 2.000000000000000, 3.000000000000000]",
            text(plain.format(OdString(L"%lu2"), OdValue::kFormatPlain, nullptr)));
  EXPECT_EQ(L"1.000000000000000", text(plain.format(OdString(L"%lu2%pt1"), OdValue::kFormatPlain, nullptr)));
}

TEST(OdValueFormatTest, TextCodes)
{
  const struct
  {
    const wchar_t* value;
    FormatCase c;
  } cases[] = {
      {L"C:\\dir\\plan.dwg", {L"%fn2", L"plan"}},
      {L"C:\\dir\\plan.dwg", {L"%fn6", L"plan.dwg"}},
      {L"C:\\dir\\plan.dwg", {L"%fn0", L"C:\\dir"}},
      {L"C:\\dir\\plan.dwg", {L"%fn7", L"C:\\dir\\plan.dwg"}},
      {L"/home/u/plan.dwg", {L"%fn2", L"plan"}},
      {L"plan.dwg", {L"%fn0", L"plan"}},
      {L"dwg", {L"%fn0", L""}},
      {L"hello world", {L"%tc4", L"Hello World"}},
      {L"hello world", {L"%tc3", L"Hello world"}},
      {L"Hello World", {L"%tc2", L"hello world"}},
      {L"hello", {L"%tc1", L"HELLO"}},
      {L"hello", {L"%tc", L"hello"}},
      {L"", {L"%tc1", L""}},
      {L"hello", {L"%tf[Say: ]%tc3", L"Say: Hello"}},
      {L"hello", {L"%tfabc", L"hello"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::wstring(c.c.expected), formatted(OdValue(OdString(c.value)), c.c.format)) << c.c.format;
}

// Dates are shown in local time: the tests run in universal time.
class DateFormatTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    const char* tz = std::getenv("TZ");
    m_hadTz = tz != nullptr;
    if (tz) m_tz = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override
  {
    if (m_hadTz)
      setenv("TZ", m_tz.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  bool m_hadTz = false;
  std::string m_tz;
};

TEST_F(DateFormatTest, PatternLetters)
{
  // Monday 15 June 2020, 13:05:09 universal time.
  const OdValue date(OdInt64(1592226309));
  const FormatCase cases[] = {
      {L"dd.MM.yyyy", L"15.06.2020"},
      {L"d/M/yy", L"15/6/20"},
      {L"h:mm tt", L"1:05 PM"},
      {L"HH:mm:ss", L"13:05:09"},
      {L"hh", L"1313"},
      {L"hh tt", L"11 PM"},
      {L"dddd, MMMM d", L"Monday, June 15"},
      {L"ddd MMM", L"Mon Jun"},
      {L"", L"06/15/20 13:05:09"},
      {L"%tf[On ]yyyy", L"On 2020"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(std::wstring(c.expected), formatted(date, c.format)) << c.format;
}

TEST_F(DateFormatTest, DatesWithoutACalendarDayFail)
{
  for (OdInt64 seconds : {std::numeric_limits<OdInt64>::max(), std::numeric_limits<OdInt64>::min()})
    EXPECT_EQ(L"(failed) ", formatted(OdValue(seconds), L"yyyy")) << seconds;
}

TEST(OdValueFormatTest, ObjectIdsAndTypesWithoutAForm)
{
  OdValue none;
  none.set(OdInt32(1));
  none.reset();
  EXPECT_EQ(L"(failed) ", formatted(none, L"%d"));
  OdValue buffer;
  OdValueImpl::getImpl(buffer)->setBuffer(OdBinaryData());
  OdValueImpl::getImpl(buffer)->m_dataType = OdValue::kTypeBuffer;
  OdValueImpl::getImpl(buffer)->m_flags = 0;
  EXPECT_EQ(L"(failed) ", formatted(buffer, L""));
  EXPECT_EQ(L"0", formatted(OdValue(OdDbObjectId()), L""));
  // A kind that does not match the data type is refused when read.
  OdValue mismatched(OdInt32(1));
  OdValueImpl::getImpl(mismatched)->setDouble(1.0);
  OdString result;
  EXPECT_THROW(mismatched.format(OdString(), result, nullptr), OdError);
}

TEST(OdValueFormatTest, CachedTextFollowsEachFormatting)
{
  OdValue value(OdInt32(5));
  value.setFormat(L"%bl2");
  EXPECT_EQ(L"Yes", text(value.format(nullptr)));
  EXPECT_EQ(L"Yes", text(OdValueImpl::getImpl(value)->m_formattedText));
  // A failure leaves what the formatter left: here the "%ps" prefix.
  value = 1.5;
  value.setFormat(L"%ps[<,>]%lu9");
  EXPECT_EQ(L"<", text(value.format(nullptr)));
  EXPECT_EQ(L"", text(value.format(0, nullptr)));
  EXPECT_EQ(L"", text(OdValueImpl::getImpl(value)->m_formattedText));
  // The forms with their own format leave the cache alone.
  OdValueImpl::getImpl(value)->m_formattedText = L"kept";
  EXPECT_EQ(L"1.50", text(value.format(OdString(L"%.2f"), 0, nullptr)));
  EXPECT_EQ(L"kept", text(OdValueImpl::getImpl(value)->m_formattedText));
}

TEST(OdValueFormatTest, TakingCodes)
{
  OdString format(L"a%pr12b%pr7");
  EXPECT_EQ(12, oddbValueTakeNumberCode(format, L"%pr", 3));
  EXPECT_EQ(L"ab%pr7", text(format));
  format = L"%prx";
  EXPECT_EQ(3, oddbValueTakeNumberCode(format, L"%pr", 3));
  EXPECT_EQ(L"%prx", text(format));
  // Digits wrap in 32 bits instead of overflowing.
  format = L"%pr4294967297";
  EXPECT_EQ(1, oddbValueTakeNumberCode(format, L"%pr", 3));

  format = L"%ds[\\]\\,]rest";
  EXPECT_EQ(L"],", text(oddbValueTakeTextCode(format, L"%ds", L".")));
  EXPECT_EQ(L"rest", text(format));
  format = L"%ds[]";
  EXPECT_EQ(L".", text(oddbValueTakeTextCode(format, L"%ds", L".")));
  format = L"%ds[unclosed";
  EXPECT_EQ(L".", text(oddbValueTakeTextCode(format, L"%ds", L".")));

  EXPECT_TRUE(oddbValueIsEscaped(L"a\\,", 2));
  EXPECT_FALSE(oddbValueIsEscaped(L"a\\\\,", 3));
  EXPECT_EQ(5, oddbValueFindUnescaped(L"\\,a\\\\,", L',', 0));
  EXPECT_EQ(L"[\\\"']", text(oddbValueUnescape(L"\\[\\\\\\\"\\'\\]")));

  // Brackets of earlier codes are skipped when looking for the start of "%ps".
  OdString result(L"v"), suffix;
  format = L"a%[x%]ps[(,)]b";
  oddbValueTakePrefixSuffix(format, result, suffix);
  EXPECT_EQ(L"ab", text(format));
  EXPECT_EQ(L"(v", text(result));
  EXPECT_EQ(L")", text(suffix));
}

class ScaleNameTest : public annotation_scale_test::ScaleDrawingTest
{
 protected:
  void SetUp() override
  {
    ScaleDrawingTest::SetUp();
    OdDbDictionaryPtr pList = OdDbDictionary::createObject();
    namedObjects(kOpenForWrite)->setAt(L"ACAD_SCALELIST", pList);
    addScale(pList, L"1:1", 1, 1);
    addScale(pList, L"Five sixteenths", 5, 16);
    m_pList = pList;
  }
  void TearDown() override
  {
    m_pList.release();
    ScaleDrawingTest::TearDown();
  }
  static void addScale(OdDbDictionary* pList, const wchar_t* name, double paper, double drawing)
  {
    OdDbScalePtr pScale = OdDbScale::createObject();
    pScale->setScaleName(name);
    pScale->setPaperUnits(paper);
    pScale->setDrawingUnits(drawing);
    pList->setAt(name, pScale);
  }
  OdDbDictionaryPtr m_pList;
};

TEST_F(ScaleNameTest, RatioFindsItsScale)
{
  m_pList->downgradeOpen();
  m_pList.release();
  EXPECT_EQ(L"Five sixteenths", formatted(OdValue(0.3125), L"%sn", m_pDb));
  EXPECT_EQ(L"1:1", formatted(OdValue(1.0 + 1e-11), L"%sn", m_pDb));
  EXPECT_EQ(L"0.123000", formatted(OdValue(0.123), L"%sn", m_pDb));
  EXPECT_EQ(L"0.312500", formatted(OdValue(0.3125), L"%sn"));
}

TEST_F(ScaleNameTest, ListHoldingOtherObjectsIsRefused)
{
  OdDbDictionaryPtr pStray = OdDbDictionary::createObject();
  m_pList->setAt(L"Stray", pStray);
  pStray.release();
  m_pList.release();
  OdString result;
  EXPECT_THROW(OdValue(0.5).format(OdString(L"%sn"), result, m_pDb), OdError);
}

TEST_F(ScaleNameTest, DrawingUnitsAndAngles)
{
  m_pList.release();
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
  pImpl->m_LUNITS = 4;
  pImpl->m_LUPREC = 1;
  pImpl->m_AUNITS = 1;
  pImpl->m_AUPREC = 0;
  // "%lu6" asks for the drawing's units; the precision defaults to LUPREC.
  EXPECT_EQ(formatted(OdValue(30.5), L"%lu4", m_pDb), formatted(OdValue(30.5), L"%lu6", m_pDb));
  EXPECT_EQ(L"2'-6 1/2\"", formatted(OdValue(30.5), L"%lu6", m_pDb));
  EXPECT_EQ(L"90d", formatted(OdValue(M_PI / 2), L"%au5", m_pDb));
  pImpl->m_ANGBASE = 0.5;
  EXPECT_EQ(L"0d", formatted(OdValue(0.5), L"%au5", m_pDb));
  pImpl->m_ANGBASE = 0.0;
  pImpl->m_ANGDIR = true;
  EXPECT_EQ(L"270d", formatted(OdValue(M_PI / 2), L"%au5", m_pDb));
}
}  // namespace value_format_test
