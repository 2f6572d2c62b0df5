// Decimal texts of numbers for the SVG and JavaScript writers.
#include "WriterNumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace writer_text
{
namespace
{
constexpr int kMaxFastDecimals = 9;
constexpr double kScale[kMaxFastDecimals + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Longest fast text: sign, 16 integer digits, point and 9 decimals.
constexpr std::ptrdiff_t kFastRoom = 32;

// Scaled values below this have their nearest integer found exactly below.
constexpr double kFastLimit = 0x1p51;

// The integer nearest to a * scale, ties to even, for 0 <= a, a * scale below
// kFastLimit and scale a power of ten up to 1e9. The product is rounded once
// in floating point; the fused multiply-add gives back exactly what that
// rounding lost, so a product just below a half is never taken for one.
std::uint64_t roundScaled(double a, double scale)
{
  const double p = a * scale;
  // p is not negative and below kFastLimit, so truncation is the floor; it
  // avoids a library call where the target has no rounding instruction.
  const std::uint64_t truncated = static_cast<std::uint64_t>(static_cast<std::int64_t>(p));
  const double whole = static_cast<double>(truncated);
  // Both p - whole and 0.5 are multiples of p's last binary place (at most
  // 1/4 below kFastLimit), so `above` is exact and, unless it is zero, larger
  // than what the product lost, which is at most half that place.
  const double above = (p - whole) - 0.5;
  std::uint64_t n = truncated + (above > 0.0 ? 1 : 0);
  if (above == 0.0)
  {
    const double lost = std::fma(a, scale, -p);  // a * scale == p + lost, exactly
    if (lost > 0.0 || (lost == 0.0 && (n & 1) != 0)) ++n;
  }
  return n;
}

constexpr std::uint64_t kPow10[20] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Number of decimal digits of n, 1 for 0.
int digitCount(std::uint64_t n)
{
  // The bit length times 1233/4096 (about log10 of 2) is the digit count or
  // one less; the power of ten settles which.
  const int bits = 64 - __builtin_clzll(n | 1);
  const int t = (bits * 1233) >> 12;
  return n == 0 ? 1 : t + (n >= kPow10[t] ? 1 : 0);
}

// Writes the `count` lowest digits of n backwards, ending at `end`; n keeps the rest.
char* writeLowDigits(char* end, std::uint64_t& n, int count)
{
  for (; count >= 2; count -= 2)
  {
    const std::uint64_t r = n % 100;
    n /= 100;
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * r, 2);
  }
  if (count == 1)
  {
    *--end = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return end;
}

// The digits of n, `decimals` of them after a point and `wholeDigits` before
// it, written backwards from `end`.
void writeScaledDigits(char* end, std::uint64_t n, int decimals, int wholeDigits)
{
  char* p = writeLowDigits(end, n, decimals);
  if (decimals > 0) *--p = '.';
  writeLowDigits(p, n, wholeDigits);
}

// Fixed notation of n / 10^decimals with the sign: at least one whole digit,
// then the point and exactly `decimals` digits when there are decimals. `out`
// leaves kFastRoom bytes of room, some of which may be written beyond the
// text. The end of the text.
inline char* writeScaled(char* out, bool negative, std::uint64_t n, int decimals)
{
  const int digits = digitCount(n);
  const int wholeDigits = digits > decimals ? digits - decimals : 1;
  char* const end = out + (negative ? 1 : 0) + wholeDigits + (decimals > 0 ? decimals + 1 : 0);
  if (negative) *out++ = '-';
  if (n < 100000000 && decimals <= 7)
  {
    // The usual coordinate: all eight digits (leading zeros included) made at
    // once, then whole part, point and decimals moved out in fixed-size
    // copies (the room allows it), without loops that depend on the length.
    const auto m = static_cast<std::uint32_t>(n);
    const std::uint32_t high = m / 10000, low = m % 10000;
    char text[24] = {};
    std::memcpy(text + 8, kDigitPairs + 2 * (high / 100), 2);
    std::memcpy(text + 10, kDigitPairs + 2 * (high % 100), 2);
    std::memcpy(text + 12, kDigitPairs + 2 * (low / 100), 2);
    std::memcpy(text + 14, kDigitPairs + 2 * (low % 100), 2);
    std::memcpy(out, text + 16 - decimals - wholeDigits, 8);
    if (decimals > 0)
    {
      out += wholeDigits;
      *out++ = '.';
      std::memcpy(out, text + 16 - decimals, 8);
    }
    return end;
  }
  writeScaledDigits(end, n, decimals, wholeDigits);
  return end;
}
}  // namespace

std::to_chars_result toCharsFixed(char* first, char* last, double value, int decimals)
{
  if (decimals >= 0 && decimals <= kMaxFastDecimals && last - first >= kFastRoom)
  {
    const double a = std::fabs(value);
    if (a * kScale[decimals] < kFastLimit)  // false for NaN and infinities
    {
      const std::uint64_t n = roundScaled(a, kScale[decimals]);
      return {writeScaled(first, std::signbit(value), n, decimals), std::errc()};
    }
  }
  return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}

std::to_chars_result toCharsGeneral(char* first, char* last, double value)
{
  // Six significant digits in fixed notation while the decimal exponent of the
  // rounded value is -4 to 5, trailing zeros and a bare point cut.
  const double a = std::fabs(value);
  if (a >= 1e-4 && a < 1e6 && last - first >= kFastRoom)
  {
    // A first guess of the exponent; the rounded digits settle it.
    int exponent = a >= 1.0 ? (a >= 1e3 ? (a >= 1e5 ? 5 : (a >= 1e4 ? 4 : 3))
                                        : (a >= 1e2 ? 2 : (a >= 1e1 ? 1 : 0)))
                            : (a >= 1e-1 ? -1 : (a >= 1e-2 ? -2 : (a >= 1e-3 ? -3 : -4)));
    std::uint64_t n = 0;
    for (int tries = 0; tries < 3; ++tries)
    {
      n = roundScaled(a, kScale[5 - exponent]);
      if (n >= 1000000 && exponent < 5)
        ++exponent;
      else if (n < 100000 && exponent > -4)
        --exponent;
      else
        break;
    }
    if (n >= 100000 && n < 1000000)
    {
      int decimals = 5 - exponent;
      while (decimals > 0 && n % 10 == 0)
      {
        n /= 10;
        --decimals;
      }
      return {writeScaled(first, std::signbit(value), n, decimals), std::errc()};
    }
  }
  return std::to_chars(first, last, value, std::chars_format::general, 6);
}
char* coordinateText(char* first, char* last, double value, int decimals)
{
  if (!std::isfinite(value)) return nullptr;
  const std::to_chars_result r = toCharsFixed(first, last, value, decimals);
  if (r.ec != std::errc()) return nullptr;
  char* end = r.ptr;
  // Fixed notation has its one point `decimals` places from the end, and none
  // without decimals: then there is nothing to trim, as cutting a "0" there
  // would turn 10 into 1.
  if (decimals > 0)
  {
    const char* point = end - decimals - 1;
    if (decimals >= 2 && point[1] == '0' && point[2] == '0')
      end -= 3;
    else if (end[-1] == '0')
      --end;
    if (end[-1] == '.') --end;
  }
  return end;
}
}  // namespace writer_text
