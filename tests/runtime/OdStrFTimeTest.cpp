// Locale-independent date formatting: conversions, fill flags, capacity and format ends.
#include "OdDateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace
{
// Thursday 5 March 2009, 14:07:09 (Julian day 2454896).
struct tm sampleTime()
{
  struct tm t;
  std::memset(&t, 0, sizeof(t));
  t.tm_sec = 9;
  t.tm_min = 7;
  t.tm_hour = 14;
  t.tm_mday = 5;
  t.tm_mon = 2;
  t.tm_year = 109;
  t.tm_wday = 4;
  return t;
}

std::string format(const char* pFormat, const struct tm& t, std::size_t capacity = 256)
{
  char buffer[256];
  std::memset(buffer, 'X', sizeof(buffer));
  const std::size_t n = odStrFTime(buffer, capacity, pFormat, &t);
  if (n == 0)
    return "<fail>";
  EXPECT_EQ('\0', buffer[n]);
  EXPECT_EQ(n, std::strlen(buffer));
  return std::string(buffer, n);
}

struct FormatCase
{
  const char* format;
  const char* expected;
};

class OdStrFTimeConversion : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(OdStrFTimeConversion, Writes)
{
  EXPECT_EQ(GetParam().expected, format(GetParam().format, sampleTime()));
}

INSTANTIATE_TEST_SUITE_P(
    OdStrFTime, OdStrFTimeConversion,
    ::testing::Values(FormatCase{"%a|%A", "Thu|Thursday"}, FormatCase{"%b|%h|%B", "Mar|Mar|March"},
                      FormatCase{"%C", "Thu Mar  5 14:07:09 2009"},
                      FormatCase{"%c", "03/05/09 14:07:09"}, FormatCase{"%D", "03/05/09"},
                      FormatCase{"%d|%#d|%e|%#e", "05|5| 5|5"},
                      FormatCase{"%H|%I|%k|%l|%p", "14|02|14| 2|PM"},
                      FormatCase{"%j|%#j", "001|1"}, FormatCase{"%M|%m|%S", "07|03|09"},
                      FormatCase{"a%nb%tc", "a\nb\tc"}, FormatCase{"%R|%T|%X", "14:07|14:07:09|14:07:09"},
                      FormatCase{"%r", "02:07:09 PM"}, FormatCase{"%U|%W|%w", "00|00|4"},
                      FormatCase{"%x", "3/5/2009"}, FormatCase{"%y|%Y|%Z.", "09|2009|."},
                      // Not conversions: the '%' is copied and the walk goes on.
                      FormatCase{"%q", "%q"}, FormatCase{"%#q", "%q"}, FormatCase{"100%!", "100%!"},
                      // A '%' or "%#" ending the format ends the text after the '%'.
                      FormatCase{"ab%", "ab%"}, FormatCase{"ab%#", "ab%"},
                      FormatCase{"plain", "plain"}));

TEST(OdStrFTime, MidnightAndNoonHours)
{
  struct tm t = sampleTime();
  t.tm_hour = 0;
  EXPECT_EQ("00|", format("%H|%#H", t));  // a zero value has no digits
  EXPECT_EQ("12|12|AM", format("%I|%l|%p", t));
  t.tm_hour = 12;
  EXPECT_EQ("12|PM", format("%I|%p", t));
}

TEST(OdStrFTime, WeekNumbers)
{
  struct tm t = sampleTime();
  t.tm_yday = 40;
  t.tm_wday = 0;  // Sunday: the Monday-based weekday is 6
  EXPECT_EQ("06|05", format("%U|%W", t));
  t.tm_wday = 6;
  EXPECT_EQ("05|06", format("%U|%W", t));
  // A weekday far out of range is computed without overflow.
  t.tm_wday = INT_MIN;
  EXPECT_EQ("306783385", format("%W", t));
}

TEST(OdStrFTime, YearsBefore1900KeepTheirLastDigits)
{
  struct tm t = sampleTime();
  t.tm_year = 1801 - 1900;
  EXPECT_EQ("01|1801", format("%y|%Y", t));
}

TEST(OdStrFTime, FailsWhenTextDoesNotFit)
{
  const struct tm t = sampleTime();
  EXPECT_EQ("<fail>", format("%Y", t, 3));
  EXPECT_EQ("<fail>", format("%Y", t, 4));
  EXPECT_EQ("2009", format("%Y", t, 5));
  EXPECT_EQ("<fail>", format("%B", t, 5));
  EXPECT_EQ("<fail>", format("%C", t, 10));
  EXPECT_EQ("<fail>", format("ab", t, 2));
  EXPECT_EQ("a", format("a", t, 2));
  char buffer[4] = {'X', 'X', 'X', 'X'};
  EXPECT_EQ(0u, odStrFTime(buffer, 0, "a", &t));
  EXPECT_EQ('X', buffer[0]);
  // The empty format fits any buffer with room for the terminator.
  EXPECT_EQ(0u, odStrFTime(buffer, 1, "", &t));
  EXPECT_EQ('\0', buffer[0]);
}

TEST(OdStrFTime, FailsForNamesOutOfRange)
{
  struct tm t = sampleTime();
  t.tm_wday = 7;
  EXPECT_EQ("<fail>", format("%a", t));
  EXPECT_EQ("<fail>", format("%A", t));
  EXPECT_EQ("7", format("%w", t));  // numbers are not checked
  t = sampleTime();
  t.tm_mon = -1;
  EXPECT_EQ("<fail>", format("%b", t));
  t.tm_mon = 12;
  EXPECT_EQ("<fail>", format("%B", t));
}

TEST(OdStrFTime, FormatEndingInPercentIsNotReadPast)
{
  // The format sits at the very end of a heap block, so a read past its terminator
  // is caught by the address sanitizer.
  const struct tm t = sampleTime();
  for (const char* text : {"%", "%#", "x%#"})
  {
    const std::size_t n = std::strlen(text) + 1;
    char* pFormat = static_cast<char*>(std::malloc(n));
    std::memcpy(pFormat, text, n);
    char buffer[16];
    const std::size_t written = odStrFTime(buffer, sizeof(buffer), pFormat, &t);
    EXPECT_EQ(std::string(text).substr(0, text[0] == 'x' ? 2 : 1), std::string(buffer, written));
    std::free(pFormat);
  }
}

TEST(OdStrFTime, SecondsSinceEpochUseTheLocalZone)
{
  const char* pOld = std::getenv("TZ");
  const std::string old = pOld ? pOld : "";
  setenv("TZ", "UTC0", 1);
  tzset();
  struct tm t = sampleTime();
  t.tm_isdst = 0;
  EXPECT_EQ("1236262029", format("%s", t));  // all digits, not only the last eight
  t.tm_year = 60;                              // 1960: before the epoch, no digits
  EXPECT_EQ("|", format("%s|", t));
  if (pOld)
    setenv("TZ", old.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}
}  // namespace
