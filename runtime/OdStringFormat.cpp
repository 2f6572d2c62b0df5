// printf-style formatting of OdString and OdAnsiString: the buffer is sized by
// the length estimate, then the platform formatter writes into it once.
#include <cstdarg>
#include <cstdio>
#include <cwchar>

#include "OdAnsiString.h"
#include "OdCharRoutines.h"
#include "OdString.h"

OdString& OdString::format(const OdChar* format, ...)
{
  va_list args;
  va_start(args, format);
  formatV(format, args);
  va_end(args);
  return *this;
}

OdString& OdString::formatV(const OdChar* format, va_list args)
{
  const int n = odFormatLengthW(format, args);
  // The format or an argument may be this string's own text: keep the old
  // block alive until the formatter has read it.
  const OdString keep(*this);
  OdChar* buffer = getBuffer(n + 1);
  buffer[0] = 0;
  if (format) vswprintf(buffer, static_cast<size_t>(n) + 2, format, args);
  // A failed or cut-off write may leave the buffer without a terminator.
  buffer[n + 1] = 0;
  releaseBuffer(-1);
  return *this;
}

OdAnsiString& OdAnsiString::format(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  formatV(format, args);
  va_end(args);
  return *this;
}

OdAnsiString& OdAnsiString::formatV(const char* format, va_list args)
{
  const int n = odFormatLengthA(format, args);
  const OdAnsiString keep(*this);
  char* buffer = getBuffer(n);
  buffer[0] = 0;
  if (format) vsnprintf(buffer, static_cast<size_t>(n) + 1, format, args);
  buffer[n] = 0;
  releaseBuffer(-1);
  return *this;
}
