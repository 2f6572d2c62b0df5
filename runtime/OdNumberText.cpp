// Locale-independent formatting and parsing of doubles over the correctly rounded
// decimal conversions.
#include "OdNumberText.h"

#include "OdAlloc.h"
#include "OdAnsiString.h"
#include "OdDecimalConversion.h"
#include "OdDecimalConversionImpl.h"
#include "OdError.h"
#include "OdString.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace
{
// Digit requests beyond this give the same digits (every double's exact decimal
// expansion ends within 1074 places after the point); only the zero padding grows.
const int kMaxDigitRequest = 1100;

// The digits of one value, released when done.
struct ValueDigits
{
  OdDigitArea area;
  const char* text;
  long long count;
  long long point;  // value = 0.text * 10^point; 9999 for infinity and NaN
  bool negative;

  ValueDigits(double value, int mode, int ndigits)
  {
    area.heapBlock = nullptr;
    int decimalPoint = 0, sign = 0;
    char* end = nullptr;
    text = odDoubleToDigits(area, mode, ndigits, value, decimalPoint, sign, &end);
    count = end - text;
    point = decimalPoint;
    negative = sign != 0;
  }
  ~ValueDigits() { odrxFree(area.heapBlock); }
  ValueDigits(const ValueDigits&) = delete;
  ValueDigits& operator=(const ValueDigits&) = delete;

  bool isSpecial() const { return point == 9999; }
};

class TextWriter
{
public:
  explicit TextWriter(char* out) : m_p(out) {}
  void put(char c) { *m_p++ = c; }
  void put(const char* s, long long n)
  {
    if (n > 0)
    {
      std::memcpy(m_p, s, size_t(n));
      m_p += n;
    }
  }
  void zeros(long long n)
  {
    if (n > 0)
    {
      std::memset(m_p, '0', size_t(n));
      m_p += n;
    }
  }
  // The sign and three digits of a decimal exponent (a double's never exceeds 324).
  void exponent(char letter, long long x)
  {
    put(letter);
    put(x < 0 ? '-' : '+');
    if (x < 0)
      x = -x;
    char digits[24];
    int n = 0;
    do
    {
      digits[n++] = char('0' + x % 10);
      x /= 10;
    } while (x);
    for (int i = n; i < 3; ++i)
      put('0');
    while (n)
      put(digits[--n]);
  }
  char* end() const { return m_p; }

private:
  char* m_p;
};

long long minLL(long long a, long long b)
{
  return a < b ? a : b;
}

int digitRequest(long long p)
{
  return p > kMaxDigitRequest ? kMaxDigitRequest : int(p);
}

// Fixed form with P digits after the point; the digits are the shortest that read
// back, cut at P places, so zeros stand in for the rest.
char* formatFixed(char* out, double value, long long P)
{
  ValueDigits d(value, 5, digitRequest(P));
  TextWriter w(out);
  if (d.negative)
    w.put('-');
  if (d.isSpecial())
  {
    w.put(d.text, d.count);
    return w.end();
  }
  const long long n = d.count;
  const long long D = d.point;
  if (D > 0)
  {
    const long long lead = minLL(n, D);
    w.put(d.text, lead);
    w.zeros(D - n);
    if (P > 0)
    {
      w.put('.');
      const long long rest = minLL(n - lead, P);
      w.put(d.text + lead, rest);
      w.zeros(P - rest);
    }
  }
  else
  {
    w.put('0');
    if (P > 0)
    {
      w.put('.');
      const long long z = minLL(-D, P);
      w.zeros(z);
      const long long shown = minLL(n, P - z);
      w.put(d.text, shown);
      w.zeros(P - z - shown);
    }
  }
  return w.end();
}

// Exponent form with P digits after the point.
char* formatExponent(char* out, double value, char letter, long long P)
{
  ValueDigits d(value, 2, digitRequest(P) + 1);
  TextWriter w(out);
  if (d.negative)
    w.put('-');
  if (d.isSpecial())
  {
    w.put(d.text, d.count);
    return w.end();
  }
  w.put(d.text[0]);
  if (P > 0)
  {
    w.put('.');
    const long long rest = minLL(d.count - 1, P);
    w.put(d.text + 1, rest);
    w.zeros(P - rest);
  }
  w.exponent(letter, d.point - 1);
  return w.end();
}

// P significant digits in fixed or exponent form; `style` as documented.
char* formatGeneral(char* out, double value, char expLetter, long long P, int style)
{
  ValueDigits d(value, 2, digitRequest(P));
  TextWriter w(out);
  if (d.isSpecial())
  {
    w.put(d.text, d.count);  // no sign in this form
    return w.end();
  }
  long long n = d.count;
  if (style != 1)
  {
    while (n > 0 && d.text[n - 1] == '0')
      --n;  // zero's "0" becomes empty
  }
  if (d.negative)
    w.put('-');
  const long long D = d.point;
  if (D > P || D < -3)
  {
    w.put(n > 0 ? d.text[0] : '0');
    if (n <= 1)
    {
      if (style == 1)
      {
        w.put('.');
        w.zeros(P - 1);
      }
      else if (style == 2)
      {
        w.put('.');
        w.put('0');
      }
    }
    else
    {
      w.put('.');
      const long long rest = minLL(n - 1, P - 1);
      w.put(d.text + 1, rest);
      if (style == 1)
        w.zeros(P - 1 - rest);
    }
    w.exponent(expLetter, D - 1);
  }
  else if (D > 0)
  {
    const long long lead = minLL(n, D);
    w.put(d.text, lead);
    w.zeros(D - n);
    const long long R = P - D;
    if (n <= D)
    {
      if (style == 1)
      {
        w.put('.');  // a bare point when R is 0
        w.zeros(R);
      }
      else if (style == 2)
      {
        w.put('.');
        w.put('0');
      }
    }
    else
    {
      w.put('.');
      w.put(d.text + lead, minLL(n - lead, R));
    }
  }
  else
  {
    w.put('0');
    w.put('.');
    w.zeros(-D);
    const long long shown = minLL(n, P);
    w.put(d.text, shown);
    if (style == 1)
      w.zeros(P - shown);
  }
  return w.end();
}

// Writes the text without its terminator and answers its end.
char* formatInto(char* out, double value, char letter, int precision, int style)
{
  switch (letter)
  {
  case 'f':
    return formatFixed(out, value, precision < 0 ? 0 : precision);
  case 'e':
  case 'E':
    return formatExponent(out, value, letter, precision < 0 ? 0 : precision);
  case 'G':
    return formatGeneral(out, value, 'E', precision < 1 ? 1 : precision, style);
  default:  // 'g' and anything unknown
    return formatGeneral(out, value, 'e', precision < 1 ? 1 : precision, style);
  }
}

// Room for the longest text of the letter and precision, terminator included.
OdUInt64 requiredSize(char letter, int precision)
{
  const long long p = precision < 1 ? 1 : precision;
  switch (letter)
  {
  case 'f':
    return OdUInt64(p + 312);
  case 'e':
  case 'E':
    return OdUInt64(p + 9 < 10 ? 10 : p + 9);
  default:
    return OdUInt64(p + 8 < 10 ? 10 : p + 8);
  }
}

// Parsing over narrow or wide text; wide units are compared as 32-bit values, so
// only ASCII digits, signs, points and exponent letters count.
inline OdUInt32 unit(char c)
{
  return static_cast<unsigned char>(c);
}
inline OdUInt32 unit(wchar_t c)
{
  return static_cast<OdUInt32>(c);
}
inline bool isDigit(OdUInt32 c)
{
  return c >= '0' && c <= '9';
}

// Significant digits kept; further ones only decide the rounding, so a nonzero
// digit among them is kept as a final '1'. No half-way point between two doubles
// has more than 767 significant digits, so the result is the same.
const int kMaxParsedDigits = 800;

// The longest number text (after blanks and sign) handed to std::from_chars; wide
// text is narrowed into a buffer of this size. Longer texts take the full parser.
const int kMaxQuickText = 64;

// Most numbers in drawing files have at most 16 significant digits, a short
// fraction and no exponent: their digits as an integer and the power of ten
// are both exact doubles, and one IEEE division rounds the quotient correctly,
// as the full parser would. Reads such a text from `s` (after blanks and
// sign) and sets `end`; answers false, leaving both alone, for every other
// text (more digits, a fraction beyond 22 digits, an exponent part, no digit).
template <class CharT>
bool readShortDecimal(const CharT* s, const CharT*& end, double& result)
{
  static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  OdUInt64 mantissa = 0;
  int digits = 0;  // all digits read, at most 19 (no overflow)
  const CharT* p = s;
  for (; isDigit(unit(*p)) && digits < 19; ++p, ++digits)
    mantissa = mantissa * 10 + (unit(*p) - '0');
  int fractionDigits = 0;
  if (unit(*p) == '.')
  {
    const CharT* fraction = ++p;
    for (; isDigit(unit(*p)) && digits < 19; ++p, ++digits)
      mantissa = mantissa * 10 + (unit(*p) - '0');
    fractionDigits = int(p - fraction);
  }
  const OdUInt32 next = unit(*p);
  if (digits == 0 || isDigit(next) || next == 'e' || next == 'E' || fractionDigits > 22 ||
      mantissa > (OdUInt64(1) << 53))
    return false;
  result = double(mantissa) / kPowers[fractionDigits];
  end = p;
  return true;
}

// The common case at std::from_chars speed. Answers false, leaving `end` and
// `result` alone, for every text it might not read exactly as the full parser
// does (no number, exponents of five digits or more, long texts, results beyond
// the range or subnormal); the caller then runs the full parser.
template <class CharT>
bool parseQuickly(const CharT* text, const CharT*& end, double& result)
{
  const CharT* s = text;
  while (unit(*s) == 0x20 || (unit(*s) >= 0x09 && unit(*s) <= 0x0D))
    ++s;
  const bool negative = unit(*s) == '-';
  if (negative || unit(*s) == '+')
    ++s;
  if (readShortDecimal(s, end, result))
  {
    if (negative)
      result = -result;
    return true;
  }
  // Digit strings are followed no further than the length taken here, so long
  // texts cost the full parser only one short look.
  const CharT* start = s;
  bool nonzero = false;
  for (; isDigit(unit(*s)) && s - start <= kMaxQuickText; ++s)
    nonzero |= unit(*s) != '0';
  bool anyDigit = s != start;
  if (unit(*s) == '.')
  {
    const CharT* fraction = ++s;
    for (; isDigit(unit(*s)) && s - start <= kMaxQuickText; ++s)
      nonzero |= unit(*s) != '0';
    anyDigit |= s != fraction;
  }
  if (!anyDigit || s - start > kMaxQuickText)
    return false;
  if (unit(*s) == 'e' || unit(*s) == 'E')
  {
    const CharT* t = s + 1;
    if (unit(*t) == '+' || unit(*t) == '-')
      ++t;
    if (isDigit(unit(*t)))
    {
      while (unit(*t) == '0')
        ++t;
      const CharT* first = t;
      while (isDigit(unit(*t)))
        ++t;
      if (t - first > 4)
        return false;  // may reach the exponent limit
      s = t;
    }
  }
  if (!nonzero)
  {
    end = s;
    result = negative ? -0.0 : 0.0;
    return true;
  }
  const std::ptrdiff_t length = s - start;
  if (length > kMaxQuickText)
    return false;

  double value = 0.0;
  std::from_chars_result read;
  bool whole;
  if constexpr (std::is_same_v<CharT, char>)
  {
    read = std::from_chars(start, s, value, std::chars_format::general);
    whole = read.ptr == s;
  }
  else
  {
    char narrow[kMaxQuickText];
    for (std::ptrdiff_t i = 0; i < length; ++i)
      narrow[i] = char(unit(start[i]));  // all ASCII, checked above
    read = std::from_chars(narrow, narrow + length, value, std::chars_format::general);
    whole = read.ptr == narrow + length;
  }
  // Beyond the range from_chars reports an error; infinity, zero and the
  // subnormals are left to the full parser.
  if (read.ec != std::errc() || !whole || !std::isnormal(value))
    return false;
  end = s;
  result = negative ? -value : value;
  return true;
}

template <class CharT>
double parseNumber(const CharT* text, const CharT*& end)
{
  end = text;
  if (!text)
    return 0.0;
  double quick;
  if (parseQuickly(text, end, quick))
    return quick;
  const CharT* s = text;
  while (unit(*s) == 0x20 || (unit(*s) >= 0x09 && unit(*s) <= 0x0D))
    ++s;
  bool negative = false;
  if (unit(*s) == '-' || unit(*s) == '+')
  {
    negative = unit(*s) == '-';
    ++s;
    if (unit(*s) == 0)
      return 0.0;
  }
  const double signedZero = negative ? -0.0 : 0.0;

  bool anyDigit = false;
  if (unit(*s) == '0')
  {
    anyDigit = true;
    while (unit(*s) == '0')
      ++s;
    if (unit(*s) == 0)
    {
      end = s;
      return signedZero;
    }
  }

  char digits[kMaxParsedDigits + 2];
  int stored = 0;
  bool sticky = false;        // a nonzero digit beyond the kept ones
  long long significant = 0;  // digits from the first nonzero one on
  long long intDigits = 0;    // of those, before the point
  long long leadingFractionZeros = 0;
  auto take = [&](OdUInt32 c, bool beforePoint) {
    anyDigit = true;
    if (significant == 0 && c == '0')
    {
      if (!beforePoint)
        ++leadingFractionZeros;
      return;
    }
    ++significant;
    if (beforePoint)
      ++intDigits;
    if (stored < kMaxParsedDigits)
      digits[stored++] = char(c);
    else if (c != '0')
      sticky = true;
  };
  for (; isDigit(unit(*s)); ++s)
    take(unit(*s), true);
  if (unit(*s) == '.')
  {
    ++s;
    for (; isDigit(unit(*s)); ++s)
      take(unit(*s), false);
  }

  long long exponent = 0;
  if (unit(*s) == 'e' || unit(*s) == 'E')
  {
    if (!anyDigit)
      return 0.0;
    const CharT* letter = s;
    ++s;
    bool expNegative = false;
    if (unit(*s) == '+' || unit(*s) == '-')
    {
      expNegative = unit(*s) == '-';
      ++s;
    }
    if (isDigit(unit(*s)))
    {
      while (unit(*s) == '0')
        ++s;
      const CharT* first = s;
      long long value = 0;
      for (; isDigit(unit(*s)); ++s)
      {
        if (value <= 19999)
          value = value * 10 + (unit(*s) - '0');
      }
      if (s - first > 8 || value > 19999)
        value = 19999;
      exponent = expNegative ? -value : value;
    }
    else
      s = letter;  // no exponent digits: the letter is not used
  }

  if (!anyDigit)
    return 0.0;  // sign dropped, nothing used
  end = s;
  if (significant == 0)
    return signedZero;

  // value = 0.digits * 10^position
  const long long position = intDigits - leadingFractionZeros + exponent;
  double result;
  if (position > 310)
    result = HUGE_VAL;
  else if (position < -330)
    result = 0.0;
  else
  {
    if (sticky)
      digits[stored++] = '1';
    else
    {
      while (stored > 1 && digits[stored - 1] == '0')
        --stored;
    }
    result = odDecimalDigitsToDouble(digits, stored, int(position - stored));
  }
  return negative ? -result : result;
}
}  // namespace

void odFormatDoubleAnsi(char* buffer, double value, char letter, int precision, int style)
{
  *formatInto(buffer, value, letter, precision, style) = 0;
}

OdString odFormatDouble(double value, char letter, int precision, int style)
{
  const OdUInt64 size = requiredSize(letter, precision);
  if (size > OdUInt64(INT_MAX))
    throw OdError(eOutOfMemory);
  char local[512];
  OdChar wideLocal[512];
  char* narrow = local;
  OdChar* wide = wideLocal;
  if (size > sizeof local)
  {
    narrow = static_cast<char*>(odrxAlloc(size));
    wide = static_cast<OdChar*>(odrxAlloc(size * sizeof(OdChar)));
    if (!narrow || !wide)
    {
      odrxFree(narrow);
      odrxFree(wide);
      throw OdError(eOutOfMemory);
    }
  }
  struct Release
  {
    char* narrow;
    OdChar* wide;
    bool heap;
    ~Release()
    {
      if (heap)
      {
        odrxFree(narrow);
        odrxFree(wide);
      }
    }
  } release{narrow, wide, narrow != local};

  const char* end = formatInto(narrow, value, letter, precision, style);
  const int length = int(end - narrow);
  for (int i = 0; i < length; ++i)
    wide[i] = OdChar(static_cast<unsigned char>(narrow[i]));
  return OdString(wide, length);
}

double odStrToDouble(const wchar_t* text, wchar_t** end)
{
  const wchar_t* stop = text;
  const double result = parseNumber(text, stop);
  if (end)
    *end = const_cast<wchar_t*>(stop);
  return result;
}

double odStrToDoubleAnsi(const char* text, char** end)
{
  const char* stop = text;
  const double result = parseNumber(text, stop);
  if (end)
    *end = const_cast<char*>(stop);
  return result;
}

double OdString::toDouble() const
{
  return odStrToDouble(c_str(), nullptr);
}

double OdAnsiString::toDouble() const
{
  return odStrToDoubleAnsi(c_str(), nullptr);
}
