// Locale-independent strftime for the date texts of drawings and fields.
#include <ctime>

#include "OdDateTime.h"
#include "OdaCommon.h"

namespace
{
const char* const kAbbrevWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
const char* const kAbbrevMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonths[12] = {"January", "February", "March",     "April",
                                 "May",     "June",     "July",      "August",
                                 "September", "October", "November", "December"};

// Writes into the caller's buffer, always keeping one byte for the terminator.
class TextWriter
{
public:
  TextWriter(char* pBuffer, std::size_t nCapacity)
      : m_pStart(pBuffer), m_pNext(pBuffer), m_nLeft(nCapacity)
  {
  }

  bool put(char c)
  {
    if (m_nLeft <= 1)
      return false;
    *m_pNext++ = c;
    --m_nLeft;
    return true;
  }

  bool put(const char* pText)
  {
    while (*pText)
    {
      if (!put(*pText++))
        return false;
    }
    return true;
  }

  // Decimal digits of a positive value (none for 0 or less), filled in front up to the
  // width unless the no-fill flag is set.
  bool number(OdInt64 value, int width, char fill, bool noFill)
  {
    char digits[24];
    int count = 0;
    for (; value > 0; value /= 10)
      digits[count++] = char('0' + value % 10);
    if (!noFill)
    {
      for (int i = count; i < width; ++i)
      {
        if (!put(fill))
          return false;
      }
    }
    while (count > 0)
    {
      if (!put(digits[--count]))
        return false;
    }
    return true;
  }

  // Writes the terminator and answers the number of bytes before it.
  std::size_t terminate()
  {
    *m_pNext = '\0';
    return std::size_t(m_pNext - m_pStart);
  }

private:
  char* m_pStart;
  char* m_pNext;
  std::size_t m_nLeft;
};

bool putName(TextWriter& out, const char* const* pNames, int count, int index)
{
  if (index < 0 || index >= count)
    return false;
  return out.put(pNames[index]);
}

int hour12(int hour)
{
  const int h = hour % 12;
  return h == 0 ? 12 : h;
}

// Walks one format; the composite conversions come back here with their own format.
bool formatText(TextWriter& out, const char* pFormat, const struct tm& t)
{
  for (const char* p = pFormat; *p; ++p)
  {
    if (*p != '%')
    {
      if (!out.put(*p))
        return false;
      continue;
    }
    const char* pConv = p + 1;
    bool noFill = false;
    if (*pConv == '#')
    {
      noFill = true;
      ++pConv;
    }
    bool ok = true;
    switch (*pConv)
    {
      case '\0':
        // A '%' (or "%#") ending the format is copied and ends the text; nothing
        // behind the terminator is ever looked at.
        return out.put('%');
      case 'a':
        ok = putName(out, kAbbrevWeekdays, 7, t.tm_wday);
        break;
      case 'A':
        ok = putName(out, kWeekdays, 7, t.tm_wday);
        break;
      case 'b':
      case 'h':
        ok = putName(out, kAbbrevMonths, 12, t.tm_mon);
        break;
      case 'B':
        ok = putName(out, kMonths, 12, t.tm_mon);
        break;
      case 'C':
        ok = formatText(out, "%a %b %e %H:%M:%S %Y", t);
        break;
      case 'c':
        ok = formatText(out, "%m/%d/%y %H:%M:%S", t);
        break;
      case 'D':
        ok = formatText(out, "%m/%d/%y", t);
        break;
      case 'd':
        ok = out.number(t.tm_mday, 2, '0', noFill);
        break;
      case 'e':
        ok = out.number(t.tm_mday, 2, ' ', noFill);
        break;
      case 'H':
        ok = out.number(t.tm_hour, 2, '0', noFill);
        break;
      case 'I':
        ok = out.number(hour12(t.tm_hour), 2, '0', noFill);
        break;
      case 'j':
        ok = out.number(OdInt64(t.tm_yday) + 1, 3, '0', noFill);
        break;
      case 'k':
        ok = out.number(t.tm_hour, 2, ' ', noFill);
        break;
      case 'l':
        ok = out.number(hour12(t.tm_hour), 2, ' ', noFill);
        break;
      case 'M':
        ok = out.number(t.tm_min, 2, '0', noFill);
        break;
      case 'm':
        ok = out.number(OdInt64(t.tm_mon) + 1, 2, '0', noFill);
        break;
      case 'n':
        ok = out.put('\n');
        break;
      case 'p':
        ok = out.put(t.tm_hour < 12 ? "AM" : "PM");
        break;
      case 'R':
        ok = formatText(out, "%H:%M", t);
        break;
      case 'r':
        ok = formatText(out, "%I:%M:%S %p", t);
        break;
      case 'S':
        ok = out.number(t.tm_sec, 2, '0', noFill);
        break;
      case 's':
      {
        struct tm copy = t;  // mktime normalises its argument
        const time_t seconds = mktime(&copy);
        ok = out.number(OdInt64(seconds), 0, '0', noFill);
        break;
      }
      case 'T':
      case 'X':
        ok = formatText(out, "%H:%M:%S", t);
        break;
      case 't':
        ok = out.put('\t');
        break;
      case 'U':
        ok = out.number((OdInt64(t.tm_yday) - t.tm_wday + 7) / 7, 2, '0', noFill);
        break;
      case 'W':
      {
        const OdInt64 mondayBased = t.tm_wday == 0 ? 6 : OdInt64(t.tm_wday) - 1;
        ok = out.number((OdInt64(t.tm_yday) - mondayBased + 7) / 7, 2, '0', noFill);
        break;
      }
      case 'w':
        ok = out.number(t.tm_wday, 1, '0', noFill);
        break;
      case 'x':
        ok = formatText(out, "%#m/%#d/%Y", t);
        break;
      case 'y':
        // Of the calendar year, so that years before 1900 keep their last two digits.
        ok = out.number((OdInt64(t.tm_year) + 1900) % 100, 2, '0', noFill);
        break;
      case 'Y':
        ok = out.number(OdInt64(t.tm_year) + 1900, 4, '0', noFill);
        break;
      case 'Z':
        break;
      default:
        // Not a conversion: the '%' is copied and the walk resumes at the character
        // that followed it (after a '#' flag).
        if (!out.put('%'))
          return false;
        p = pConv - 1;
        continue;
    }
    if (!ok)
      return false;
    p = pConv;
  }
  return true;
}
}  // namespace

std::size_t odStrFTime(char* pBuffer, std::size_t nCapacity, const char* pFormat,
                       const struct tm* pTime)
{
  if (nCapacity == 0 || !pBuffer || !pFormat || !pTime)
    return 0;
  TextWriter out(pBuffer, nCapacity);
  if (!formatText(out, pFormat, *pTime))
    return 0;
  return out.terminate();
}
