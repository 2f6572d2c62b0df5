// Format length estimates, the built-in case table lookups, ASCII-folding
// comparisons and in-place reversal of C strings.
#include "OdCharRoutines.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>

#include "OdCaseTable.h"

namespace
{
// Estimates are kept below this so that callers can add the terminator and the
// formatter's spare unit without overflowing an int; a format asking for more
// fails at the allocation instead.
const OdInt64 kMaxEstimate = INT_MAX - 16;

inline OdInt64 clampEstimate(OdInt64 n)
{
  return n > kMaxEstimate ? kMaxEstimate : n;
}

// Reads a run of decimal digits, saturating instead of overflowing.
template <class TChar>
OdInt64 readNumber(const TChar*& p)
{
  OdInt64 n = 0;
  while (*p >= '0' && *p <= '9')
  {
    if (n < kMaxEstimate) n = n * 10 + (*p - '0');
    ++p;
  }
  return clampEstimate(n);
}

// An integer argument used as a field width or precision. A negative width means
// left alignment to the formatter, so its size counts; a negative precision
// counts as none.
inline OdInt64 argWidth(int v)
{
  return v < 0 ? -static_cast<OdInt64>(v) : v;
}
inline OdInt64 argPrecision(int v)
{
  return v < 0 ? 0 : v;
}

enum SizePrefix
{
  kNoPrefix,
  kShort,
  kLong,
  kLong64
};

// Shared walk of odFormatLengthW and odFormatLengthA. `kWide` selects the wide
// estimate: two units for each plain character, and which string conversions
// count wide or narrow lengths.
template <class TChar, bool kWide>
int formatLength(const TChar* format, va_list callerArgs)
{
  if (!format) return 0;
  va_list args;
  va_copy(args, callerArgs);

  const OdInt64 plainChar = kWide ? 2 : 1;
  OdInt64 total = 0;
  const TChar* p = format;
  while (*p)
  {
    if (*p != '%')
    {
      total += plainChar;
      ++p;
      continue;
    }
    ++p;  // past '%'
    if (*p == 0) break;
    if (*p == '%')
    {
      total += plainChar;
      ++p;
      continue;
    }

    // Flags, and '*' for a width taken from the arguments.
    OdInt64 width = 0;
    for (;; ++p)
    {
      if (*p == '#')
        total += 2;
      else if (*p == '*')
        width = argWidth(va_arg(args, int));
      else if (*p != '-' && *p != '+' && *p != ' ' && *p != '0')
        break;
    }
    if (width == 0) width = readNumber(p);

    OdInt64 precision = 0;
    if (*p == '.')
    {
      ++p;
      if (*p == '*')
      {
        precision = argPrecision(va_arg(args, int));
        ++p;
      }
      else
        precision = readNumber(p);
    }

    SizePrefix prefix = kNoPrefix;
    for (bool more = true; more;)
    {
      if (p[0] == 'I' && p[1] == '6' && p[2] == '4')
      {
        prefix = kLong64;
        p += 3;
      }
      else if (p[0] == 'l' && p[1] == 'l')
      {
        prefix = kLong64;
        p += 2;
      }
      else if (*p == 'l')
      {
        prefix = kLong;
        ++p;
      }
      else if (*p == 'h')
      {
        prefix = kShort;
        ++p;
      }
      else if (*p == 'F' || *p == 'L' || *p == 'N')
        ++p;
      else
        more = false;
    }

    const TChar conv = *p;
    if (conv == 0) break;
    ++p;

    OdInt64 item = 0;
    bool textItem = false;
    if (conv == 'c' || conv == 'C')
    {
      // One integer slot whatever the prefix, so that later arguments stay in step.
      (void)va_arg(args, int);
      item = 2;
      textItem = true;
    }
    else if (conv == 's' || conv == 'S')
    {
      const void* text = va_arg(args, const void*);
      bool wideText;
      if (prefix == kLong)
        wideText = true;
      else if (prefix == kShort)
        wideText = false;
      else
        wideText = kWide ? (conv == 's') : false;
      if (!text)
        item = 6;
      else if (wideText)
        item = static_cast<OdInt64>(wcslen(static_cast<const wchar_t*>(text)));
      else
        item = static_cast<OdInt64>(strlen(static_cast<const char*>(text)));
      if (item < 1) item = 1;
      textItem = true;
    }
    else
    {
      switch (conv)
      {
        case 'd':
        case 'i':
        case 'o':
        case 'u':
        case 'x':
        case 'X':
        case 'p':
          (void)va_arg(args, const void*);  // one integer slot
          item = std::max<OdInt64>(width + precision, 32);
          break;
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':  // hexadecimal floats take a floating slot too
        case 'A':
          (void)va_arg(args, double);
          item = std::max<OdInt64>(width + precision, 128);
          break;
        case 'f':
          (void)va_arg(args, double);
          item = std::max<OdInt64>(precision + 319, 128);
          break;
        case 'n':
          (void)va_arg(args, const void*);
          item = 0;
          break;
        default:
          item = 0;
          break;
      }
    }
    if (textItem)
    {
      if (precision != 0 && item > precision) item = precision;
      if (width > item) item = width;
    }
    total = clampEstimate(total + item);
  }
  va_end(args);
  return static_cast<int>(clampEstimate(total));
}

// Partner of `ch` in a range table, or `ch` itself.
OdUInt32 lookupCase(const OdCaseRange* ranges, int count, OdUInt32 ch)
{
  if (ch > 0xFFFF) return ch;
  const OdCaseRange* end = ranges + count;
  // First range whose last character is not below ch.
  const OdCaseRange* r = std::lower_bound(
      ranges, end, ch, [](const OdCaseRange& range, OdUInt32 c) { return range.last < c; });
  if (r == end || ch < r->first || (ch - r->first) % r->step != 0) return ch;
  return static_cast<OdUInt32>(static_cast<OdInt32>(ch) + r->delta);
}

template <class TChar>
TChar* reverseText(TChar* text)
{
  if (!text) return text;
  TChar* end = text;
  while (*end) ++end;
  std::reverse(text, end);
  return text;
}

// Folds only 'a'-'z'.
template <class T>
inline T foldAscii(T c)
{
  return (c >= 'a' && c <= 'z') ? static_cast<T>(c - ('a' - 'A')) : c;
}

// T is the type whose ordering decides (signed 32-bit or unsigned byte).
template <class T, class TChar>
int compareNoCase(const TChar* a, const TChar* b)
{
  for (;; ++a, ++b)
  {
    const T ca = foldAscii(static_cast<T>(*a));
    const T cb = foldAscii(static_cast<T>(*b));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

template <class T, class TChar>
int compareNoCaseCounted(const TChar* a, const TChar* b, int n)
{
  for (;; ++a, ++b)
  {
    const T ca = foldAscii(static_cast<T>(*a));
    const T cb = foldAscii(static_cast<T>(*b));
    if (ca != cb) return n > 0 ? (ca < cb ? -1 : 1) : 0;
    if (--n <= 0 || ca == 0) return 0;
  }
}
}  // namespace

int odFormatLengthW(const wchar_t* format, va_list args)
{
  return formatLength<wchar_t, true>(format, args);
}

int odFormatLengthA(const char* format, va_list args)
{
  return formatLength<char, false>(format, args);
}

wchar_t* odWcsUpr(wchar_t* text)
{
  if (!text) return text;
  for (wchar_t* p = text; *p; ++p)
    *p = static_cast<wchar_t>(
        lookupCase(kOdUpperRanges, kOdUpperRangesCount, static_cast<OdUInt32>(*p)));
  return text;
}

wchar_t* odWcsLwr(wchar_t* text)
{
  if (!text) return text;
  for (wchar_t* p = text; *p; ++p)
    *p = static_cast<wchar_t>(
        lookupCase(kOdLowerRanges, kOdLowerRangesCount, static_cast<OdUInt32>(*p)));
  return text;
}

char* odStrUpr(char* text)
{
  if (!text) return text;
  for (char* p = text; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - ('a' - 'A'));
  return text;
}

char* odStrLwr(char* text)
{
  if (!text) return text;
  for (char* p = text; *p; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p + ('a' - 'A'));
  return text;
}

int odStrICmpW(const wchar_t* a, const wchar_t* b)
{
  return compareNoCase<OdInt32>(a, b);
}

int odStrICmpA(const char* a, const char* b)
{
  return compareNoCase<OdUInt8>(a, b);
}

int odStrNICmpW(const wchar_t* a, const wchar_t* b, int n)
{
  return compareNoCaseCounted<OdInt32>(a, b, n);
}

int odStrNICmpA(const char* a, const char* b, int n)
{
  return compareNoCaseCounted<OdUInt8>(a, b, n);
}

wchar_t* odWcsRev(wchar_t* text)
{
  return reverseText(text);
}

char* odStrRev(char* text)
{
  return reverseText(text);
}
