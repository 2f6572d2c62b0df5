// Decimal texts of numbers for the SVG and JavaScript writers.
#include "WriterNumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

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
  const double whole = std::floor(p);
  // Both p - whole and 0.5 are multiples of p's last binary place (at most
  // 1/4 below kFastLimit), so `above` is exact and, unless it is zero, larger
  // than what the product lost, which is at most half that place.
  const double above = (p - whole) - 0.5;
  std::uint64_t n = static_cast<std::uint64_t>(whole) + (above > 0.0 ? 1 : 0);
  if (above == 0.0)
  {
    const double lost = std::fma(a, scale, -p);  // a * scale == p + lost, exactly
    if (lost > 0.0 || (lost == 0.0 && (n & 1) != 0)) ++n;
  }
  return n;
}

// n / 10^decimals and its remainder, with the divisor known to the compiler.
template <std::uint64_t Unit>
void split(std::uint64_t n, std::uint64_t& whole, std::uint64_t& fraction)
{
  whole = n / Unit;
  fraction = n - whole * Unit;
}

void splitDecimal(std::uint64_t n, int decimals, std::uint64_t& whole, std::uint64_t& fraction)
{
  switch (decimals)
  {
    case 1:
      split<10>(n, whole, fraction);
      break;
    case 2:
      split<100>(n, whole, fraction);
      break;
    case 3:
      split<1000>(n, whole, fraction);
      break;
    case 4:
      split<10000>(n, whole, fraction);
      break;
    case 5:
      split<100000>(n, whole, fraction);
      break;
    case 6:
      split<1000000>(n, whole, fraction);
      break;
    case 7:
      split<10000000>(n, whole, fraction);
      break;
    case 8:
      split<100000000>(n, whole, fraction);
      break;
    case 9:
      split<1000000000>(n, whole, fraction);
      break;
    default:
      whole = n;
      fraction = 0;
      break;
  }
}

// Exactly `count` digits of `value`, with leading zeros.
char* writeDigits(char* out, std::uint64_t value, int count)
{
  for (int i = count - 1; i >= 0; --i)
  {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + count;
}

// Sign and integer part of n / 10^decimals; `last` leaves kFastRoom bytes of
// room. The remainder is handed back.
char* writeSignAndWhole(char* out, char* last, bool negative, std::uint64_t n, int decimals,
                        std::uint64_t& fraction)
{
  if (negative) *out++ = '-';
  std::uint64_t whole;
  splitDecimal(n, decimals, whole, fraction);
  return std::to_chars(out, last, whole).ptr;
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
      std::uint64_t fraction;
      char* p = writeSignAndWhole(first, last, std::signbit(value), n, decimals, fraction);
      if (decimals > 0)
      {
        *p++ = '.';
        p = writeDigits(p, fraction, decimals);
      }
      return {p, std::errc()};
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
      std::uint64_t fraction;
      char* p = writeSignAndWhole(first, last, std::signbit(value), n, decimals, fraction);
      while (decimals > 0 && fraction % 10 == 0)
      {
        fraction /= 10;
        --decimals;
      }
      if (decimals > 0)
      {
        *p++ = '.';
        p = writeDigits(p, fraction, decimals);
      }
      return {p, std::errc()};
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
