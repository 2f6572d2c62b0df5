// Julian dates: calendar and clock conversions, range checks, arithmetic, time zones
// and formatting.
#include "OdJulianDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "OdError.h"
#include "OdString.h"
#include "RuntimeTestSupport.h"

namespace
{
// Sets TZ for the scope of a test and restores the previous zone afterwards.
class ScopedTimeZone
{
public:
  explicit ScopedTimeZone(const char* zone)
  {
    const char* pOld = std::getenv("TZ");
    m_hadOld = pOld != nullptr;
    if (pOld)
      m_old = pOld;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone()
  {
    if (m_hadOld)
      setenv("TZ", m_old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  bool m_hadOld = false;
  std::string m_old;
};

OdJulianDateTime dateTime(int month, int day, int year, int hour = 0, int minute = 0,
                          int second = 0, int msec = 0)
{
  OdJulianDateTime value;
  value.setDate(OdInt16(month), OdInt16(day), OdInt16(year));
  value.setTime(OdInt16(hour), OdInt16(minute), OdInt16(second), OdInt16(msec));
  return value;
}

// Independent day-count arithmetic (days since 1 January 1970, proleptic Gregorian)
// to check the Julian day formulas against.
long long daysFromCivil(long long y, int m, int d)
{
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::string narrowText(const OdString& value)
{
  return value.toAnsiCStr();
}

const int kOutOfRange = 145;
}  // namespace

TEST(OdJulianDateTime, ConstructionAndRawFields)
{
  OdJulianDateTime value;
  EXPECT_EQ(0u, value.julianDay());
  EXPECT_EQ(0u, value.msecsPastMidnight());
  OdJulianDateTime other(OdJulianDateTime::kInitZero);
  EXPECT_TRUE(other == value);
  OdJulianDateTime unknownKind(7);
  EXPECT_TRUE(unknownKind == value);
  value.setFields(2440588, 123);
  EXPECT_EQ(2440588u, value.julianDay());
  EXPECT_EQ(123u, value.msecsPastMidnight());
}

TEST(OdJulianDateTime, CalendarDateToJulianDay)
{
  EXPECT_EQ(2440588u, dateTime(1, 1, 1970).julianDay());
  EXPECT_EQ(2451545u, dateTime(1, 1, 2000).julianDay());
  // A day past the month's end rolls into the next month.
  EXPECT_EQ(dateTime(3, 2, 2023).julianDay(), dateTime(2, 30, 2023).julianDay());
  EXPECT_EQ(dateTime(5, 1, 2023).julianDay(), dateTime(4, 31, 2023).julianDay());
  // setDate keeps the time of day.
  OdJulianDateTime value = dateTime(1, 1, 2000, 10, 20, 30, 400);
  value.setDate(6, 15, 2010);
  EXPECT_EQ(10, value.hour());
  EXPECT_EQ(400, value.millisecond());
}

TEST(OdJulianDateTime, LeapYears)
{
  // 1900 is no leap year, 2000 and 2024 are.
  EXPECT_EQ(dateTime(3, 1, 1900).julianDay(), dateTime(2, 29, 1900).julianDay());
  EXPECT_EQ(dateTime(3, 1, 2000).julianDay(), dateTime(2, 29, 2000).julianDay() + 1);
  EXPECT_EQ(dateTime(3, 1, 2024).julianDay(), dateTime(2, 29, 2024).julianDay() + 1);
  EXPECT_EQ(dateTime(3, 1, 2023).julianDay(), dateTime(2, 28, 2023).julianDay() + 1);
  OdJulianDateTime value = dateTime(2, 29, 2000);
  OdInt16 month, day, year;
  value.getDate(month, day, year);
  EXPECT_EQ(2, month);
  EXPECT_EQ(29, day);
  EXPECT_EQ(2000, year);
}

TEST(OdJulianDateTime, GetDateSpecialDays)
{
  struct Case
  {
    OdUInt32 julianDay;
    int month, day, year;
  };
  const Case cases[] = {
      {0, 1, 1, 1990},           // no date
      {100, 1, 1, 1601},         // year below 1801
      {2378861, 1, 1, 1601},     // 31 December 1800: out of range too
      {2378862, 1, 1, 1801},     // the first day in range
      {0xFFFFFFFFu, 1, 1, 1601}, // year far above 32767
  };
  for (const Case& c : cases)
  {
    OdJulianDateTime value;
    value.setJulianDay(c.julianDay);
    OdInt16 month, day, year;
    value.getDate(month, day, year);
    SCOPED_TRACE(c.julianDay);
    EXPECT_EQ(c.month, month);
    EXPECT_EQ(c.day, day);
    EXPECT_EQ(c.year, year);
    EXPECT_EQ(c.month, value.month());
    EXPECT_EQ(c.day, value.day());
    EXPECT_EQ(c.year, value.year());
  }
  // The last day of year 32767 is in range; the next is not.
  OdJulianDateTime last = dateTime(12, 31, 32767);
  EXPECT_EQ(32767, last.year());
  last.setJulianDay(last.julianDay() + 1);
  EXPECT_EQ(1601, last.year());
}

TEST(OdJulianDateTime, DaysRoundTripThroughTheCalendar)
{
  const OdUInt32 first = dateTime(1, 1, 1801).julianDay();
  const OdUInt32 last = dateTime(12, 31, 32767).julianDay();
  for (OdUInt32 day = first; day <= last; day += (day < first + 300000 ? 1 : 97))
  {
    OdJulianDateTime value;
    value.setJulianDay(day);
    OdInt16 month, dayOfMonth, year;
    value.getDate(month, dayOfMonth, year);
    ASSERT_EQ(OdInt64(day) - 2440588, daysFromCivil(year, month, dayOfMonth)) << day;
    OdJulianDateTime back;
    back.setDate(month, dayOfMonth, year);
    ASSERT_EQ(day, back.julianDay());
  }
}

TEST(OdJulianDateTime, OutOfRangeDatePartsThrowAndChangeNothing)
{
  const OdJulianDateTime original = dateTime(7, 14, 2005, 1, 2, 3, 4);
  const std::function<void(OdJulianDateTime&)> bad[] = {
      [](OdJulianDateTime& v) { v.setDate(13, 1, 2000); },
      [](OdJulianDateTime& v) { v.setDate(0, 1, 2000); },
      [](OdJulianDateTime& v) { v.setDate(1, 0, 2000); },
      [](OdJulianDateTime& v) { v.setDate(1, 32, 2000); },
      [](OdJulianDateTime& v) { v.setDate(1, 1, 0); },
      [](OdJulianDateTime& v) { v.setDate(1, 1, -5); },
      [](OdJulianDateTime& v) { v.setMonth(13); },
      [](OdJulianDateTime& v) { v.setDay(0); },
      [](OdJulianDateTime& v) { v.setYear(0); },
      [](OdJulianDateTime& v) { v.setHour(24); },
      [](OdJulianDateTime& v) { v.setHour(-1); },
      [](OdJulianDateTime& v) { v.setMinute(60); },
      [](OdJulianDateTime& v) { v.setSecond(60); },
      [](OdJulianDateTime& v) { v.setMillisecond(1000); },
  };
  for (const auto& action : bad)
  {
    OdJulianDateTime value = original;
    EXPECT_EQ(kOutOfRange, errorCode([&] { action(value); }));
    EXPECT_TRUE(value == original);
  }
}

TEST(OdJulianDateTime, DatePartSetters)
{
  OdJulianDateTime value = dateTime(1, 31, 2021, 5, 6, 7, 8);
  value.setMonth(4);  // 31 April rolls to 1 May
  EXPECT_EQ(5, value.month());
  EXPECT_EQ(1, value.day());
  value.setDay(20);
  value.setYear(1999);
  EXPECT_EQ(dateTime(5, 20, 1999, 5, 6, 7, 8), value);
}

TEST(OdJulianDateTime, ClockParts)
{
  OdJulianDateTime value;
  value.setTime(13, 45, 30, 250);
  EXPECT_EQ(((13u * 60 + 45) * 60 + 30) * 1000 + 250, value.msecsPastMidnight());
  OdInt16 hour, minute, second, msec;
  value.getTime(hour, minute, second, msec);
  EXPECT_EQ(13, hour);
  EXPECT_EQ(45, minute);
  EXPECT_EQ(30, second);
  EXPECT_EQ(250, msec);
  // Each setter changes only its own part.
  value.setMinute(0);
  value.setSecond(59);
  value.setHour(0);
  value.setMillisecond(999);
  EXPECT_EQ(dateTime(1, 1, 1990, 0, 0, 59, 999).msecsPastMidnight(), value.msecsPastMidnight());
  // setTime sets the parts in order: a bad second leaves hour and minute set.
  value.setTime(1, 1, 1, 1);
  EXPECT_EQ(kOutOfRange, errorCode([&] { value.setTime(2, 3, 60, 4); }));
  value.getTime(hour, minute, second, msec);
  EXPECT_EQ(2, hour);
  EXPECT_EQ(3, minute);
  EXPECT_EQ(1, second);
  EXPECT_EQ(1, msec);
}

TEST(OdJulianDateTime, JulianDateAsReal)
{
  OdJulianDateTime value;
  value.setJulianDate(2451545.75);
  EXPECT_EQ(2451545u, value.julianDay());
  EXPECT_EQ(64800000u, value.msecsPastMidnight());
  EXPECT_DOUBLE_EQ(2451545.75, value.julianDate());
  value.setJulianDate(-1.0);
  EXPECT_EQ(2451545u, value.julianDay());
  EXPECT_EQ(64800000u, value.msecsPastMidnight());
  value.setFields(0xFFFFFFFFu, 0xFFFFFFFFu);  // both taken as unsigned
  EXPECT_DOUBLE_EQ(4294967295.0 + 4294967295.0 / 86400000.0, value.julianDate());
}

TEST(OdJulianDateTime, Comparisons)
{
  const OdJulianDateTime a = dateTime(1, 1, 2000, 12);
  const OdJulianDateTime b = dateTime(1, 1, 2000, 13);
  const OdJulianDateTime c = dateTime(1, 2, 2000, 1);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(b < c);
  EXPECT_TRUE(c > a);
  EXPECT_FALSE(a < a);
  EXPECT_FALSE(a > a);
  EXPECT_TRUE(a == dateTime(1, 1, 2000, 12));
  OdJulianDateTime large;
  large.setFields(5, 0x80000000u);  // unsigned comparison of the milliseconds
  OdJulianDateTime small;
  small.setFields(5, 1);
  EXPECT_TRUE(large > small);
}

TEST(OdJulianDateTime, AddAndSubtract)
{
  OdJulianDateTime value = dateTime(12, 31, 1999, 23, 0, 0, 0);
  OdJulianDateTime twoHours;
  twoHours.setFields(0, 2 * 3600000);
  value += twoHours;
  EXPECT_EQ(dateTime(1, 1, 2000, 1), value);
  value -= twoHours;
  EXPECT_EQ(dateTime(12, 31, 1999, 23), value);
  OdJulianDateTime tenDays;
  tenDays.setFields(10, 0);
  value -= tenDays;
  EXPECT_EQ(dateTime(12, 21, 1999, 23), value);
  // Going below day 0 or past the last 32-bit day is refused.
  const OdJulianDateTime before = value;
  OdJulianDateTime huge;
  huge.setFields(0xFFFFFFFFu, 0);
  EXPECT_EQ(kOutOfRange, errorCode([&] { value -= huge; }));
  EXPECT_TRUE(value == before);
  EXPECT_EQ(kOutOfRange, errorCode([&] { value += huge; }));
  EXPECT_TRUE(value == before);
}

TEST(OdJulianDateTime, UnixTime)
{
  OdJulianDateTime value;
  value.setUnixTime(86400);
  EXPECT_EQ(2440589u, value.julianDay());
  EXPECT_EQ(0u, value.msecsPastMidnight());
  EXPECT_EQ(86400, value.toUnixTime());
  value.setUnixTime(1236262029);  // Thu 5 Mar 2009 14:07:09
  EXPECT_EQ(dateTime(3, 5, 2009, 14, 7, 9), value);
  EXPECT_EQ(1236262029, value.toUnixTime());
  // Milliseconds are dropped.
  value.setMillisecond(999);
  EXPECT_EQ(1236262029, value.toUnixTime());
  // One second before 1970 is the last second of the day before.
  value.setUnixTime(-1);
  EXPECT_EQ(dateTime(12, 31, 1969, 23, 59, 59), value);
}

TEST(OdJulianDateTime, DayOfWeek)
{
  OdJulianDateTime value;
  value.setJulianDay(2440588);  // Thursday
  EXPECT_EQ(4, value.dayOfWeek());
  value.setJulianDay(2440590);
  EXPECT_EQ(6, value.dayOfWeek());
  value.setJulianDay(2440591);
  EXPECT_EQ(0, value.dayOfWeek());
  value.setJulianDay(0xFFFFFFFFu);  // no overflow at the top
  EXPECT_EQ(int((0xFFFFFFFFull + 1) % 7), value.dayOfWeek());
}

TEST(OdJulianDateTime, LocalAndUniversalTime)
{
  ScopedTimeZone zone("EST5");  // five hours behind, no daylight saving
  OdJulianDateTime value = dateTime(6, 15, 2010, 22, 30, 15, 123);
  value.localToUniversal();
  EXPECT_EQ(dateTime(6, 16, 2010, 3, 30, 15, 123), value);
  value.universalToLocal();
  EXPECT_EQ(dateTime(6, 15, 2010, 22, 30, 15, 123), value);

  OdJulianDateTime noDate;
  noDate.setMsecsPastMidnight(5000);
  noDate.localToUniversal();
  noDate.universalToLocal();
  EXPECT_EQ(0u, noDate.julianDay());
  EXPECT_EQ(5000u, noDate.msecsPastMidnight());
}

TEST(OdJulianDateTime, LocalAndUniversalTimeEastOfGreenwich)
{
  ScopedTimeZone zone("JST-9");  // nine hours ahead
  OdJulianDateTime value = dateTime(1, 1, 2001, 3, 0, 0, 7);
  value.localToUniversal();
  EXPECT_EQ(dateTime(12, 31, 2000, 18, 0, 0, 7), value);
  value.universalToLocal();
  EXPECT_EQ(dateTime(1, 1, 2001, 3, 0, 0, 7), value);
}

TEST(OdJulianDateTime, ClockReadings)
{
  ScopedTimeZone zone("EST5");
  const OdInt64 before = OdInt64(time(nullptr));
  OdJulianDateTime local(OdJulianDateTime::kInitLocalTime);
  OdJulianDateTime universal(OdJulianDateTime::kInitUniversalTime);
  const OdInt64 after = OdInt64(time(nullptr));
  EXPECT_LT(local.msecsPastMidnight(), 86400000u);
  // The universal reading is the Unix clock; the local one is five hours behind it.
  EXPECT_GE(universal.toUnixTime(), before);
  EXPECT_LE(universal.toUnixTime(), after);
  EXPECT_GE(local.toUnixTime() + 5 * 3600, before);
  EXPECT_LE(local.toUnixTime() + 5 * 3600, after);
}

TEST(OdJulianDateTime, FormatAsText)
{
  const OdJulianDateTime value = dateTime(3, 5, 2009, 14, 7, 9, 500);
  OdString out(L"unchanged");
  value.strftime(OdString(L"%Y-%m-%d %H:%M:%S %A %j %x"), out);
  EXPECT_EQ("2009-03-05 14:07:09 Thursday 001 3/5/2009", narrowText(out));

  // An empty format, or a text beyond 255 bytes, leaves the out string alone.
  out = L"unchanged";
  value.strftime(OdString(), out);
  EXPECT_EQ("unchanged", narrowText(out));
  value.strftime(OdString(std::string(252, 'x').append("%Y").c_str()), out);
  EXPECT_EQ("unchanged", narrowText(out));
  value.strftime(OdString(std::string(251, 'x').append("%Y").c_str()), out);
  EXPECT_EQ(std::string(251, 'x').append("2009"), narrowText(out));
}

TEST(OdJulianDateTime, CTimeText)
{
  ScopedTimeZone zone("UTC0");
  OdJulianDateTime value;
  value.setUnixTime(86400);
  OdString out;
  value.ctime(out);
  EXPECT_EQ("Fri Jan  2 00:00:00 1970", narrowText(out));
}
