// Free functions of dates and times: the default clock and locale-independent formatting.
#ifndef OD_ODDATETIME_H
#define OD_ODDATETIME_H

#include <cstddef>

class OdJulianDateTime;
struct tm;

// Sets the value to the current local time from the C library clock (date and time of
// day, milliseconds from gettimeofday).
void odDefaultLocalTime(OdJulianDateTime& value);

// A strftime that does not depend on the C library's locale (English names only).
// Writes at most nCapacity bytes including the terminator and returns the number of
// bytes written without the terminator, or 0 when the text does not fit, nCapacity is
// 0, or a weekday or month used by a name is out of range. Supported conversions:
// a A b h B C c D d e H I j k l M m n p R r S s T X t U W w x y Y Z; '#' after '%'
// suppresses the fill of numbers. A '%' followed by anything else is copied; a '%'
// (or "%#") at the end of the format is copied and ends the text.
std::size_t odStrFTime(char* pBuffer, std::size_t nCapacity, const char* pFormat,
                       const struct tm* pTime);

#endif  // OD_ODDATETIME_H
