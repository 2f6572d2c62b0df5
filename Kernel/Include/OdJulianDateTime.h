// A date and time of day as a Julian day number plus milliseconds past midnight.
#ifndef OD_ODJULIANDATETIME_H
#define OD_ODJULIANDATETIME_H

#include "OdaCommon.h"

class OdString;

// Dates of drawings (creation, update, plot and field dates). Day 0 means "no date".
// The calendar is the proleptic Gregorian one. Calendar and clock parts pass as 16-bit
// signed numbers. Setters of calendar and clock parts throw OdError(eOutOfRange) for an
// argument out of range and then leave the value unchanged.
class OdJulianDateTime
{
public:
  // Kinds of initial value for the constructor taking an int.
  enum InitialValue
  {
    kInitZero = 1,
    kInitLocalTime = 2,
    kInitUniversalTime = 3
  };

  // Day 0, 0 ms.
  OdJulianDateTime() : m_julianDay(0), m_msecsPastMidnight(0) {}
  // Day 0, 0 ms; kInitLocalTime and kInitUniversalTime then read the clock.
  explicit OdJulianDateTime(int kind);

  // The raw fields, read and written unchecked.
  OdUInt32 julianDay() const { return m_julianDay; }
  void setJulianDay(OdUInt32 day) { m_julianDay = day; }
  OdUInt32 msecsPastMidnight() const { return m_msecsPastMidnight; }
  void setMsecsPastMidnight(OdUInt32 msecs) { m_msecsPastMidnight = msecs; }
  void setFields(OdUInt32 day, OdUInt32 msecs)
  {
    m_julianDay = day;
    m_msecsPastMidnight = msecs;
  }

  // Day plus the fraction of the day (ms / 86,400,000).
  double julianDate() const;
  // A negative value leaves everything unchanged; otherwise day and ms are truncated.
  void setJulianDate(double date);

  // Calendar date of the day. Day 0 gives 1 January 1990; a year outside 1801..32767
  // gives 1 January 1601.
  void getDate(OdInt16& month, OdInt16& day, OdInt16& year) const;
  OdInt16 month() const;
  OdInt16 day() const;
  OdInt16 year() const;
  // month 1-12, day 1-31, year above 0; a day past the month's end rolls over into
  // the next month. The milliseconds stay.
  void setDate(OdInt16 month, OdInt16 day, OdInt16 year);
  void setMonth(OdInt16 month);
  void setDay(OdInt16 day);
  void setYear(OdInt16 year);

  OdInt16 hour() const;
  OdInt16 minute() const;
  OdInt16 second() const;
  OdInt16 millisecond() const;
  void getTime(OdInt16& hour, OdInt16& minute, OdInt16& second, OdInt16& millisecond) const;
  void setHour(OdInt16 hour);                // 0-23
  void setMinute(OdInt16 minute);            // 0-59
  void setSecond(OdInt16 second);            // 0-59
  void setMillisecond(OdInt16 millisecond);  // 0-999
  // The four setters in order; a part out of range throws after the earlier ones are set.
  void setTime(OdInt16 hour, OdInt16 minute, OdInt16 second, OdInt16 millisecond);

  bool operator==(const OdJulianDateTime& other) const;
  bool operator>(const OdJulianDateTime& other) const;
  bool operator<(const OdJulianDateTime& other) const;

  // Adds or subtracts the other value's total milliseconds (day * 86,400,000 + ms).
  // A result before day 0 or past the last 32-bit day throws OdError(eOutOfRange)
  // and leaves the value unchanged.
  OdJulianDateTime& operator+=(const OdJulianDateTime& other);
  OdJulianDateTime& operator-=(const OdJulianDateTime& other);

  // The current local time (through the process-wide time source).
  void getLocalTime();
  // The current universal time.
  void getUniversalTime();
  // Converts between local and universal time; day 0 stays unchanged. The local offset
  // used by universalToLocal is that of the current moment, not of the value's date.
  void localToUniversal();
  void universalToLocal();

  // Seconds since 1 January 1970 00:00 (whole seconds; milliseconds are dropped).
  OdInt64 toUnixTime() const;
  // Sets the value from seconds since 1 January 1970 00:00. Seconds whose day does not
  // fit a 32-bit Julian day throw OdError(eOutOfRange).
  void setUnixTime(OdInt64 seconds);

  // The C library's ctime text of toUnixTime without line feeds.
  void ctime(OdString& text) const;
  // 0 is Sunday.
  int dayOfWeek() const;
  // Formats the value through odStrFTime (see OdDateTime.h). An empty format, or a
  // text that does not fit into 255 bytes, leaves the out string unchanged.
  void strftime(const OdString& format, OdString& text) const;

private:
  OdUInt32 m_julianDay;
  OdUInt32 m_msecsPastMidnight;
};

#endif  // OD_ODJULIANDATETIME_H
