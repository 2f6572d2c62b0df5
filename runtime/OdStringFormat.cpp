// printf-style formatting of OdString and OdAnsiString: the buffer is sized by
// the length estimate, then the platform formatter writes into it once.
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <string>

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

namespace
{
// The library's wide formats follow one convention, which the length estimate
// also follows: "%s" and "%c" take wide text, "%S", "%C", "%hs" and "%hc" narrow
// text, "%ls" and "%lc" wide, and "I64" is a 64-bit size. The C library reads an
// unprefixed "%s" in a wide format as narrow text, so the format is rewritten
// into its terms before it reaches the formatter: text arguments are then read
// as what the estimate measured, never past their end.
void toPlatformFormat(const OdChar* p, std::wstring& out)
{
  out.clear();
  while (*p)
  {
    if (*p != L'%')
    {
      out += *p++;
      continue;
    }
    out += *p++;
    if (*p == L'%')
    {
      out += *p++;
      continue;
    }
    // Flags, width and precision pass unchanged.
    while (*p && std::wcschr(L"-+ #0123456789.*", *p)) out += *p++;
    bool isLong = false;
    bool isShort = false;
    std::wstring sizePrefix;
    for (bool more = true; more;)
    {
      if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4')
      {
        sizePrefix += L"ll";
        p += 3;
      }
      else if (p[0] == L'l' && p[1] == L'l')
      {
        sizePrefix += L"ll";
        p += 2;
      }
      else if (*p == L'l')
      {
        isLong = true;
        sizePrefix += *p++;
      }
      else if (*p == L'h')
      {
        isShort = true;
        sizePrefix += *p++;
      }
      else if (*p == L'F' || *p == L'N')
        ++p;  // segment prefixes mean nothing here
      else if (*p == L'L')
        sizePrefix += *p++;
      else
        more = false;
    }
    const OdChar conv = *p;
    if (conv == 0) break;
    ++p;
    const bool textConv = conv == L's' || conv == L'S' || conv == L'c' || conv == L'C';
    if (!textConv)
    {
      out += sizePrefix;
      out += conv;
      continue;
    }
    const bool wide = isLong || (!isShort && (conv == L's' || conv == L'c'));
    if (wide) out += L'l';
    out += (conv == L's' || conv == L'S') ? L's' : L'c';
  }
}
}  // namespace

OdString& OdString::formatV(const OdChar* format, va_list args)
{
  const int n = odFormatLengthW(format, args);
  std::wstring platformFormat;
  if (format) toPlatformFormat(format, platformFormat);
  // The format or an argument may be this string's own text: keep the old
  // block alive until the formatter has read it.
  const OdString keep(*this);
  OdChar* buffer = getBuffer(n + 1);
  buffer[0] = 0;
  if (format) vswprintf(buffer, static_cast<size_t>(n) + 2, platformFormat.c_str(), args);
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
