// Julian day arithmetic, clock and time-zone conversions of OdJulianDateTime.
#include "OdJulianDateTime.h"

#include <sys/time.h>

#include <cstring>
#include <ctime>

#include "OdDateTime.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const OdUInt32 kMsecsPerDay = 86400000u;
const OdUInt32 kMsecsPerHour = 3600000u;
const OdUInt32 kMsecsPerMinute = 60000u;
const OdInt64 kSecsPerDay = 86400;
const OdInt64 kUnixEpochJulianDay = 2440588;  // 1 January 1970

// The process-wide time source; filled with the default on first use.
void (*g_timeSource)(OdJulianDateTime&) = nullptr;

void checkRange(int value, int low, int high)
{
  if (value < low || value > high)
    throw OdError(eOutOfRange);
}

// Calendar date to Julian day; all divisions truncate toward zero.
OdInt64 julianDayOfDate(OdInt64 month, OdInt64 day, OdInt64 year)
{
  const OdInt64 a = (month - 14) / 12;
  return day - 32075 + 1461 * (year + 4800 + a) / 4 + 367 * (month - 2 - 12 * a) / 12 -
         3 * ((year + 4900 + a) / 100) / 4;
}

// Stores the total of milliseconds since day 0 as day and milliseconds; a total that
// does not fit a 32-bit day throws and leaves the value alone.
void setTotalMsecs(OdJulianDateTime& value, OdInt64 total)
{
  if (total < 0 || total / kMsecsPerDay > OdInt64(0xFFFFFFFFu))
    throw OdError(eOutOfRange);
  value.setFields(OdUInt32(total / kMsecsPerDay), OdUInt32(total % kMsecsPerDay));
}

OdInt64 totalMsecs(const OdJulianDateTime& value)
{
  return OdInt64(value.julianDay()) * kMsecsPerDay + value.msecsPastMidnight();
}

// Sets date and time of day from a broken-down time, keeping the milliseconds.
void setFromTm(OdJulianDateTime& value, const struct tm& t)
{
  OdJulianDateTime result(value);
  result.setDate(OdInt16(t.tm_mon + 1), OdInt16(t.tm_mday), OdInt16(t.tm_year + 1900));
  result.setTime(OdInt16(t.tm_hour), OdInt16(t.tm_min), OdInt16(t.tm_sec),
                 value.millisecond());
  value = result;
}
}  // namespace

void odDefaultLocalTime(OdJulianDateTime& value)
{
  // localtime_r need not look at TZ again by itself; a changed zone must be seen.
  tzset();
  const time_t now = time(nullptr);
  struct tm local;
  if (!localtime_r(&now, &local))
    return;
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  long msecs = long(tv.tv_usec / 1000);
  if (msecs < 0)
    msecs += 1000;
  // A leap second would not pass the range check of setSecond.
  if (local.tm_sec > 59)
    local.tm_sec = 59;
  value.setDate(OdInt16(local.tm_mon + 1), OdInt16(local.tm_mday),
                OdInt16(local.tm_year + 1900));
  value.setTime(OdInt16(local.tm_hour), OdInt16(local.tm_min), OdInt16(local.tm_sec),
                OdInt16(msecs));
}

OdJulianDateTime::OdJulianDateTime(int kind) : m_julianDay(0), m_msecsPastMidnight(0)
{
  if (kind == kInitLocalTime)
    getLocalTime();
  else if (kind == kInitUniversalTime)
    getUniversalTime();
}

double OdJulianDateTime::julianDate() const
{
  return double(m_julianDay) + double(m_msecsPastMidnight) / double(kMsecsPerDay);
}

void OdJulianDateTime::setJulianDate(double date)
{
  // The negated test also turns away NaN; values past the last 32-bit day cannot be held.
  if (!(date >= 0.0) || date >= 4294967296.0)
    return;
  const double day = double(OdUInt32(date));
  m_julianDay = OdUInt32(day);
  OdUInt32 msecs = OdUInt32((date - day) * double(kMsecsPerDay));
  m_msecsPastMidnight = msecs < kMsecsPerDay ? msecs : kMsecsPerDay - 1;
}

void OdJulianDateTime::getDate(OdInt16& month, OdInt16& day, OdInt16& year) const
{
  if (m_julianDay == 0)
  {
    month = 1;
    day = 1;
    year = 1990;
    return;
  }
  // 64-bit arithmetic: the day is unsigned 32-bit and the intermediates grow by 4000.
  OdInt64 l = OdInt64(m_julianDay) + 68569;
  const OdInt64 n = 4 * l / 146097;
  l = l - (146097 * n + 3) / 4;
  const OdInt64 i = 4000 * (l + 1) / 1461001;
  l = l - 1461 * i / 4 + 31;
  const OdInt64 j = 80 * l / 2447;
  const OdInt64 d = l - 2447 * j / 80;
  const OdInt64 k = j / 11;
  const OdInt64 m = j + 2 - 12 * k;
  const OdInt64 y = 100 * (n - 49) + i + k;
  if (y < 1801 || y > 32767)
  {
    month = 1;
    day = 1;
    year = 1601;
    return;
  }
  month = OdInt16(m);
  day = OdInt16(d);
  year = OdInt16(y);
}

OdInt16 OdJulianDateTime::month() const
{
  OdInt16 m, d, y;
  getDate(m, d, y);
  return m;
}

OdInt16 OdJulianDateTime::day() const
{
  OdInt16 m, d, y;
  getDate(m, d, y);
  return d;
}

OdInt16 OdJulianDateTime::year() const
{
  OdInt16 m, d, y;
  getDate(m, d, y);
  return y;
}

void OdJulianDateTime::setDate(OdInt16 month, OdInt16 day, OdInt16 year)
{
  checkRange(month, 1, 12);
  checkRange(day, 1, 31);
  checkRange(year, 1, 32767);
  m_julianDay = OdUInt32(julianDayOfDate(month, day, year));
}

void OdJulianDateTime::setMonth(OdInt16 month)
{
  checkRange(month, 1, 12);
  OdInt16 m, d, y;
  getDate(m, d, y);
  setDate(month, d, y);
}

void OdJulianDateTime::setDay(OdInt16 day)
{
  checkRange(day, 1, 31);
  OdInt16 m, d, y;
  getDate(m, d, y);
  setDate(m, day, y);
}

void OdJulianDateTime::setYear(OdInt16 year)
{
  checkRange(year, 1, 32767);
  OdInt16 m, d, y;
  getDate(m, d, y);
  setDate(m, d, year);
}

OdInt16 OdJulianDateTime::hour() const
{
  return OdInt16(m_msecsPastMidnight / kMsecsPerHour);
}

OdInt16 OdJulianDateTime::minute() const
{
  return OdInt16(m_msecsPastMidnight / kMsecsPerMinute % 60);
}

OdInt16 OdJulianDateTime::second() const
{
  return OdInt16(m_msecsPastMidnight / 1000 % 60);
}

OdInt16 OdJulianDateTime::millisecond() const
{
  return OdInt16(m_msecsPastMidnight % 1000);
}

void OdJulianDateTime::getTime(OdInt16& hour, OdInt16& minute, OdInt16& second,
                               OdInt16& millisecond) const
{
  hour = this->hour();
  minute = this->minute();
  second = this->second();
  millisecond = this->millisecond();
}

void OdJulianDateTime::setHour(OdInt16 hour)
{
  checkRange(hour, 0, 23);
  m_msecsPastMidnight = OdUInt32(hour) * kMsecsPerHour + m_msecsPastMidnight % kMsecsPerHour;
}

void OdJulianDateTime::setMinute(OdInt16 minute)
{
  checkRange(minute, 0, 59);
  m_msecsPastMidnight += OdUInt32(minute - this->minute()) * kMsecsPerMinute;
}

void OdJulianDateTime::setSecond(OdInt16 second)
{
  checkRange(second, 0, 59);
  m_msecsPastMidnight += OdUInt32(second - this->second()) * 1000u;
}

void OdJulianDateTime::setMillisecond(OdInt16 millisecond)
{
  checkRange(millisecond, 0, 999);
  m_msecsPastMidnight = m_msecsPastMidnight / 1000 * 1000 + OdUInt32(millisecond);
}

void OdJulianDateTime::setTime(OdInt16 hour, OdInt16 minute, OdInt16 second,
                               OdInt16 millisecond)
{
  setHour(hour);
  setMinute(minute);
  setSecond(second);
  setMillisecond(millisecond);
}

bool OdJulianDateTime::operator==(const OdJulianDateTime& other) const
{
  return m_julianDay == other.m_julianDay && m_msecsPastMidnight == other.m_msecsPastMidnight;
}

bool OdJulianDateTime::operator>(const OdJulianDateTime& other) const
{
  return m_julianDay > other.m_julianDay ||
         (m_julianDay == other.m_julianDay && m_msecsPastMidnight > other.m_msecsPastMidnight);
}

bool OdJulianDateTime::operator<(const OdJulianDateTime& other) const
{
  return !(*this > other) && !(*this == other);
}

OdJulianDateTime& OdJulianDateTime::operator+=(const OdJulianDateTime& other)
{
  setTotalMsecs(*this, totalMsecs(*this) + totalMsecs(other));
  return *this;
}

OdJulianDateTime& OdJulianDateTime::operator-=(const OdJulianDateTime& other)
{
  setTotalMsecs(*this, totalMsecs(*this) - totalMsecs(other));
  return *this;
}

void OdJulianDateTime::getLocalTime()
{
  if (!g_timeSource)
    g_timeSource = odDefaultLocalTime;
  g_timeSource(*this);
}

void OdJulianDateTime::getUniversalTime()
{
  getLocalTime();
  localToUniversal();
}

void OdJulianDateTime::localToUniversal()
{
  if (m_julianDay == 0)
    return;
  OdInt16 month, day, year;
  getDate(month, day, year);
  struct tm local;
  std::memset(&local, 0, sizeof(local));
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour();
  local.tm_min = minute();
  local.tm_sec = second();
  local.tm_isdst = 0;
  const time_t t = mktime(&local);
  struct tm universal;
  if (t == time_t(-1) || !gmtime_r(&t, &universal))
    return;
  setFromTm(*this, universal);
}

void OdJulianDateTime::universalToLocal()
{
  if (m_julianDay == 0)
    return;
  const time_t now = time(nullptr);
  struct tm universal;
  if (!gmtime_r(&now, &universal))
    return;
  const double offset = difftime(now, mktime(&universal));
  const OdInt64 offsetMsecs = OdInt64(offset) * 1000;
  setTotalMsecs(*this, totalMsecs(*this) + offsetMsecs);
}

OdInt64 OdJulianDateTime::toUnixTime() const
{
  OdInt16 month, day, year, hour, minute, second, millisecond;
  getDate(month, day, year);
  getTime(hour, minute, second, millisecond);
  OdJulianDateTime copy;
  copy.setDate(month, day, year);
  copy.setTime(hour, minute, second, millisecond);
  return (OdInt64(copy.m_julianDay) - kUnixEpochJulianDay) * kSecsPerDay +
         copy.m_msecsPastMidnight / 1000;
}

void OdJulianDateTime::setUnixTime(OdInt64 seconds)
{
  // Floor division, so that seconds before 1970 land on the day before, not after.
  OdInt64 days = seconds / kSecsPerDay;
  OdInt64 rest = seconds % kSecsPerDay;
  if (rest < 0)
  {
    rest += kSecsPerDay;
    --days;
  }
  days += kUnixEpochJulianDay;
  if (days < 0 || days > OdInt64(0xFFFFFFFFu))
    throw OdError(eOutOfRange);
  m_julianDay = OdUInt32(days);
  m_msecsPastMidnight = OdUInt32(rest * 1000);
}

void OdJulianDateTime::ctime(OdString& text) const
{
  const time_t t = time_t(toUnixTime());
  char buffer[64];  // ctime_r needs 26 bytes; years past 9999 need a few more
  if (!ctime_r(&t, buffer))
    return;
  char* out = buffer;
  for (const char* in = buffer; *in; ++in)
  {
    if (*in != '\n')
      *out++ = *in;
  }
  *out = '\0';
  text = OdString(buffer);
}

int OdJulianDateTime::dayOfWeek() const
{
  return int((OdUInt64(m_julianDay) + 1) % 7);
}

void OdJulianDateTime::strftime(const OdString& format, OdString& text) const
{
  if (format.isEmpty())
    return;
  OdInt16 month, day, year;
  getDate(month, day, year);
  struct tm t;
  std::memset(&t, 0, sizeof(t));
  t.tm_sec = second();
  t.tm_min = minute();
  t.tm_hour = hour();
  t.tm_mday = day;
  t.tm_mon = month - 1;
  t.tm_year = year - 1900;
  t.tm_wday = dayOfWeek();
  t.tm_yday = 0;
  t.tm_isdst = 0;
  char buffer[256];
  if (odStrFTime(buffer, sizeof(buffer), format.toAnsiCStr(), &t) != 0)
    text = OdString(buffer);
}
