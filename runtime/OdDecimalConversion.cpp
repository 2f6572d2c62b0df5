// Correctly rounded conversions between doubles and decimal digits, after David M.
// Gay's dtoa and strtod, on this system's own big integers.
#include "OdDecimalConversion.h"

#include "OdAlloc.h"
#include "OdBigNum.h"
#include "OdDecimalConversionImpl.h"
#include "OdError.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace
{
// The exact doubles 1e0 to 1e22 and the scaling factors of the binary method.
const double kTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
const double kBigTens[5] = {1e16, 1e32, 1e64, 1e128, 1e256};
const double kTinyTens[5] = {1e-16, 1e-32, 1e-64, 1e-128, 1e-256};

const OdUInt64 kSignBit = OdUInt64(1) << 63;
const OdUInt64 kHiddenBit = OdUInt64(1) << 52;
const OdUInt64 kFractionMask = kHiddenBit - 1;
const int kMinExponent = -1074;  // binary exponent of the unit of the mantissa of subnormals
const int kMaxExponent = 971;    // the same for the largest binade

const int kQuickMax = 14;  // most digits the floating-point shortcut produces
const int kIntMax = 14;    // largest power of ten of the integer shortcut
// Every double's exact decimal expansion ends within 1074 places after the point
// and has at most 767 significant digits: larger requests give the same digits, and
// no result is longer than kMaxDigitsOut.
const int kMaxDigitRequest = 1100;
const int kMaxDigitsOut = 800;

OdUInt64 toBits(double d)
{
  OdUInt64 u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

double fromBits(OdUInt64 u)
{
  double d;
  std::memcpy(&d, &u, sizeof d);
  return d;
}

// Adds one unit in the last place to the digits [begin, end), dropping the nines it
// carries through; all nines become "1" and raise the decimal exponent k.
char* roundUpDigits(char* begin, char* end, int& k)
{
  char* s = end;
  while (s > begin)
  {
    --s;
    if (*s != '9')
    {
      ++*s;
      return s + 1;
    }
  }
  *begin = '1';
  ++k;
  return begin + 1;
}

char* trimZeros(char* begin, char* end)
{
  while (end > begin && end[-1] == '0')
    --end;
  return end;
}

// A positive finite double split for digit generation.
struct Split
{
  double value;     // the magnitude
  OdUInt64 raw;     // its bits
  OdUInt64 mant;    // odd integer mantissa: value = mant * 2^be
  int be;
  int bits;         // bit length of mant
  bool denorm;
};

enum QuickResult
{
  kQuickFailed,
  kQuickDone,
  kQuickNoDigits
};

// Floating-point generation of at most kQuickMax digits: the value is scaled into
// [1, 10) with the power-of-ten tables while an error bound grows with each
// rounding; when the bound cannot settle a digit or the final rounding, the attempt
// is dropped and the exact method runs.
QuickResult quickDigits(double value, int& k, bool kCheck, int ilim, int ilim1, bool leftright,
                        char* s0, char*& end)
{
  int kk = k;
  double u = value;
  int ieps = 2;  // conservative
  if (kk > 0)
  {
    double ds = kTens[kk & 15];
    int j = kk >> 4;
    if (j & 16)
    {
      // prevents overflow of ds
      j &= 15;
      u /= kBigTens[4];
      ++ieps;
    }
    for (int i = 0; j; j >>= 1, ++i)
    {
      if (j & 1)
      {
        ++ieps;
        ds *= kBigTens[i];
      }
    }
    u /= ds;
  }
  else if (kk < 0)
  {
    // A subnormal value times an integral power of ten stays exact until it
    // becomes normal, so only normal results round.
    const int j1 = -kk;
    u *= kTens[j1 & 15];
    for (int j = j1 >> 4, i = 0; j; j >>= 1, ++i)
    {
      if (j & 1)
      {
        ++ieps;
        u *= kBigTens[i];
      }
    }
  }
  if (kCheck && u < 1.0 && ilim > 0)
  {
    if (ilim1 <= 0)
      return kQuickFailed;
    ilim = ilim1;
    --kk;
    u *= 10.0;
    ++ieps;
  }
  double eps = std::ldexp(ieps * u + 7.0, -52);
  char* s = s0;
  if (ilim == 0)
  {
    u -= 5.0;
    if (u > eps)
    {
      *s++ = '1';
      k = kk + 1;
      end = s;
      return kQuickDone;
    }
    if (u < -eps)
      return kQuickNoDigits;
    return kQuickFailed;
  }
  if (leftright)
  {
    // Stop as soon as the remaining digits would all round away.
    eps = 0.5 / kTens[ilim - 1] - eps;
    for (int i = 0;;)
    {
      const int digit = int(u);
      u -= digit;
      *s++ = char('0' + digit);
      if (u < eps)
      {
        k = kk;
        end = s;
        return kQuickDone;
      }
      if (1.0 - u < eps)
      {
        k = kk;
        end = roundUpDigits(s0, s, k);
        return kQuickDone;
      }
      if (++i >= ilim)
        return kQuickFailed;
      eps *= 10.0;
      u *= 10.0;
    }
  }
  // Generate ilim digits, then round them.
  eps *= kTens[ilim - 1];
  for (int i = 1;; ++i, u *= 10.0)
  {
    const int digit = int(u);
    u -= digit;
    if (u == 0.0)
      ilim = i;
    *s++ = char('0' + digit);
    if (i == ilim)
    {
      if (u > 0.5 + eps)
      {
        k = kk;
        end = roundUpDigits(s0, s, k);
        return kQuickDone;
      }
      if (u < 0.5 - eps)
      {
        k = kk;
        end = trimZeros(s0, s);
        return kQuickDone;
      }
      return kQuickFailed;
    }
  }
}

struct Request
{
  int mode;        // 0-5
  int ndigits;     // as given by the caller
  bool leftright;  // stop at the shortest digits that read back
  bool tryQuick;
  int ilim;        // digit limit (-1 for none in modes 0 and 1)
  int ilim1;       // the limit when the estimate of k was one too large
};

// k = floor(log10 value), estimated from the binary exponent and the leading bits
// of the mantissa. The estimate may be one too large; kCheck says whether that still
// has to be checked (it need not for 10^0 to 10^22, compared exactly here).
int estimateDecimalExponent(const Split& v, bool& kCheck)
{
  int i2;
  double d2;
  const OdUInt64 frac = v.raw & kFractionMask;
  if (!v.denorm)
  {
    i2 = int(v.raw >> 52) - 1023;
    d2 = fromBits(frac | (OdUInt64(1023) << 52));
  }
  else
  {
    const int len = 64 - __builtin_clzll(frac);
    i2 = len - 1075;
    d2 = fromBits(((frac << (53 - len)) & kFractionMask) | (OdUInt64(1023) << 52));
  }
  const double ds = (d2 - 1.5) * 0.289529654602168 + 0.1760912590558 + i2 * 0.301029995663981;
  int k = int(ds);
  if (ds < 0.0 && ds != k)
    --k;
  kCheck = true;
  if (k >= 0 && k <= 22)
  {
    if (v.value < kTens[k])
      --k;
    kCheck = false;
  }
  return k;
}

// Produces the digits of v into s0 (room for `capacity` digits) and answers their
// end; sets noDigits when the value rounds to zero at the requested position
// (modes 3 and 5). k enters as the estimate and leaves as floor(log10) of the
// rounded result.
char* generateDigits(const Split& v, const Request& rq, int& k, bool kCheck, char* s0, int capacity,
                     bool& noDigits)
{
  const OdUInt64 frac = v.raw & kFractionMask;
  int ilim = rq.ilim;
  if (rq.mode >= 2 && ilim >= 0 && ilim <= kQuickMax && rq.tryQuick)
  {
    char* end = nullptr;
    const QuickResult r = quickDigits(v.value, k, kCheck, ilim, rq.ilim1, rq.leftright, s0, end);
    if (r == kQuickDone)
      return end;
    if (r == kQuickNoDigits)
    {
      noDigits = true;
      return s0;
    }
  }

  // An integer below 10^15: exact division by the power of ten in doubles.
  if (v.be >= 0 && k <= kIntMax)
  {
    const double tenK = kTens[k];
    double u = v.value;
    if (rq.ndigits < 0 && ilim <= 0)
    {
      if (ilim < 0 || u <= 5 * tenK)
      {
        noDigits = true;
        return s0;
      }
      *s0 = '1';
      ++k;
      return s0 + 1;
    }
    char* s = s0;
    for (int i = 1;; ++i, u *= 10.0)
    {
      const OdInt64 digit = OdInt64(u / tenK);
      u -= double(digit) * tenK;
      *s++ = char('0' + digit);
      if (u == 0.0)
        break;
      if (i == ilim)
      {
        u += u;
        if (u > tenK || (u == tenK && (digit & 1)))
          s = roundUpDigits(s0, s, k);
        break;
      }
    }
    return s;
  }

  // The exact method: b / S = value / 10^k with b and S integers scaled by powers of
  // two and five; each digit is the quotient of b by S, below 10. In the shortest
  // modes mlo and mhi are the distances to the half-way points below and above the
  // value, in the same scale.
  int b2, s2, b5, s5;
  if (v.be <= 0)
  {
    b2 = 0;
    s2 = -v.be;
  }
  else
  {
    b2 = v.be;
    s2 = 0;
  }
  if (k >= 0)
  {
    b5 = 0;
    s5 = k;
    s2 += k;
  }
  else
  {
    b2 -= k;
    b5 = -k;
    s5 = 0;
  }
  int m2 = b2;
  const int m5 = b5;

  OdBigNum b(v.mant);
  OdBigNum S(1);
  OdBigNum mlo;
  OdBigNum mhi;
  if (rq.leftright)
  {
    // Scale so that half a unit in the last place of the double is 1.
    const int shift = v.denorm ? v.be + 1075 : 1 + 53 - v.bits;
    b2 += shift;
    s2 += shift;
    mlo.setUInt64(1);
  }
  if (m2 > 0 && s2 > 0)
  {
    const int common = m2 < s2 ? m2 : s2;
    b2 -= common;
    m2 -= common;
    s2 -= common;
  }
  if (b5 > 0)
  {
    if (rq.leftright)
    {
      mlo.mulPow5(m5);
      b.multiply(mlo);
    }
    else
      b.mulPow5(b5);
  }
  if (s5 > 0)
    S.mulPow5(s5);

  // A normalised power of two has the next double below it at half the distance
  // of the one above: the lower margin is then half the upper one.
  bool powerOfTwo = false;
  if (rq.leftright && frac == 0 && (v.raw >> 52) > 1)
  {
    b2 += 1;
    s2 += 1;
    powerOfTwo = true;
  }
  if (b2 > 0)
    b.shiftLeft(b2);
  if (s2 > 0)
    S.shiftLeft(s2);
  if (kCheck && OdBigNum::compare(b, S) < 0)
  {
    // the estimate of k was one too large
    --k;
    b.mulAdd(10, 0);
    if (rq.leftright)
      mlo.mulAdd(10, 0);
    ilim = rq.ilim1;
  }
  if (ilim <= 0 && (rq.mode == 3 || rq.mode == 5))
  {
    if (ilim < 0)
    {
      noDigits = true;
      return s0;
    }
    S.mulAdd(5, 0);
    if (OdBigNum::compare(b, S) <= 0)
    {
      noDigits = true;
      return s0;
    }
    *s0 = '1';
    ++k;
    return s0 + 1;
  }

  char* s = s0;
  int digit = 0;
  if (rq.leftright)
  {
    if (m2 > 0)
      mlo.shiftLeft(m2);
    mhi.assign(mlo);
    if (powerOfTwo)
      mhi.shiftLeft(1);
    // Ties on the boundaries belong to this double when its mantissa is even.
    const bool evenMantissa = (v.raw & 1) == 0;
    const bool inclusive = rq.mode != 1 && evenMantissa;
    OdBigNum delta;
    for (int i = 1;; ++i)
    {
      digit = '0' + b.divideStep(S);
      // j: remainder against the lower margin; j1: remainder against the distance
      // from the next digit up to the upper margin.
      const int j = OdBigNum::compare(b, mlo);
      delta.setDifference(S, mhi);
      const int j1 = delta.sign() ? 1 : OdBigNum::compare(b, delta);
      if (j1 == 0 && inclusive)
      {
        if (digit == '9')
        {
          *s++ = '9';
          return roundUpDigits(s0, s, k);
        }
        if (j > 0)
          ++digit;
        *s++ = char(digit);
        return s;
      }
      if (j < 0 || (j == 0 && inclusive))
      {
        if (!b.isZero() && j1 > 0)
        {
          // Both this digit and the next one up read back: take the nearer.
          b.shiftLeft(1);
          const int c = OdBigNum::compare(b, S);
          if (c > 0 || (c == 0 && (digit & 1)))
          {
            if (digit == '9')
            {
              *s++ = '9';
              return roundUpDigits(s0, s, k);
            }
            ++digit;
          }
        }
        *s++ = char(digit);
        return s;
      }
      if (j1 > 0)
      {
        if (digit == '9')
        {
          *s++ = '9';
          return roundUpDigits(s0, s, k);
        }
        *s++ = char(digit + 1);
        return s;
      }
      *s++ = char(digit);
      if (i == ilim || i >= capacity)
        break;
      b.mulAdd(10, 0);
      mlo.mulAdd(10, 0);
      mhi.mulAdd(10, 0);
    }
  }
  else
  {
    for (int i = 1;; ++i)
    {
      digit = '0' + b.divideStep(S);
      *s++ = char(digit);
      if (b.isZero())
        return s;
      if (i >= ilim || i >= capacity)
        break;
      b.mulAdd(10, 0);
    }
  }

  // Round the last digit half to even.
  b.shiftLeft(1);
  const int c = OdBigNum::compare(b, S);
  if (c > 0 || (c == 0 && (digit & 1)))
    return roundUpDigits(s0, s, k);
  return s;
}

char* finishText(OdDigitArea& area, const char* text, int dp, int& decimalPoint, char** end)
{
  const size_t n = std::strlen(text);
  std::memcpy(area.digits, text, n + 1);
  decimalPoint = dp;
  if (end)
    *end = area.digits + n;
  return area.digits;
}

int clampToInt(long long v)
{
  return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : int(v));
}
}  // namespace

char* odDoubleToDigits(OdDigitArea& area, int mode, int ndigits, double value, int& decimalPoint,
                       int& negative, char** end)
{
  OdUInt64 raw = toBits(value);
  negative = (raw & kSignBit) ? 1 : 0;
  raw &= ~kSignBit;
  const int biased = int(raw >> 52);
  const OdUInt64 frac = raw & kFractionMask;
  if (biased == 0x7FF)
    return finishText(area, frac ? "NaN" : "Infinity", 9999, decimalPoint, end);
  if (raw == 0)
    return finishText(area, "0", 1, decimalPoint, end);

  Split v;
  v.value = fromBits(raw);
  v.raw = raw;
  v.denorm = biased == 0;
  v.mant = v.denorm ? frac : (frac | kHiddenBit);
  v.be = (v.denorm ? 1 : biased) - 1075;
  const int tz = __builtin_ctzll(v.mant);
  v.mant >>= tz;
  v.be += tz;
  v.bits = 64 - __builtin_clzll(v.mant);

  Request rq;
  if (mode < 0 || mode > 9)
    mode = 0;
  rq.tryQuick = true;
  if (mode > 5)
  {
    mode -= 4;
    rq.tryQuick = false;
  }
  rq.mode = mode;
  rq.ndigits = ndigits;
  rq.leftright = true;
  rq.ilim = rq.ilim1 = -1;

  bool kCheck = true;
  int k = estimateDecimalExponent(v, kCheck);

  long long want = 18;  // the most digits that can result
  switch (mode)
  {
  case 2:
    rq.leftright = false;
    // fall through
  case 4:
  {
    const int nd = ndigits <= 0 ? 1 : (ndigits > kMaxDigitRequest ? kMaxDigitRequest : ndigits);
    rq.ilim = rq.ilim1 = nd;
    want = nd;
    break;
  }
  case 3:
    rq.leftright = false;
    // fall through
  case 5:
  {
    long long i = (long long)ndigits + k + 1;
    if (i > kMaxDigitRequest)
      i = kMaxDigitRequest;
    if (i < -1)
      i = -1;  // every negative limit means no digits
    rq.ilim = int(i);
    rq.ilim1 = int(i) - 1;
    want = i <= 0 ? 1 : i;
    break;
  }
  default:
    break;
  }
  if (want > kMaxDigitsOut)
    want = kMaxDigitsOut;

  char* s0 = area.digits;
  char* allocated = nullptr;
  if (want > 79)
  {
    allocated = static_cast<char*>(odrxAlloc(OdUInt64(((want + 1) & ~7LL) + 8)));
    if (!allocated)
      throw std::bad_alloc();
    area.heapBlock = allocated;
    s0 = allocated;
  }

  bool noDigits = false;
  char* s;
  try
  {
    s = generateDigits(v, rq, k, kCheck, s0, int(want), noDigits);
  }
  catch (...)
  {
    if (allocated)
    {
      odrxFree(allocated);
      area.heapBlock = nullptr;
    }
    throw;
  }
  if (noDigits)
  {
    s = s0;
    decimalPoint = clampToInt(-(long long)ndigits);
  }
  else
  {
    s = trimZeros(s0, s);
    decimalPoint = k + 1;
  }
  *s = 0;
  if (end)
    *end = s;
  return s0;
}

void odCheckDecimalTables()
{
  if (!OdBigNum::powersOfFiveReady())
    throw OdError(eNotInitializedYet);
}

namespace
{
// A candidate double m * 2^be on the grid of doubles: m in [2^52, 2^53) for normal
// values, or be = kMinExponent with m below 2^52 for subnormals.
struct Candidate
{
  OdUInt64 m;
  int be;

  bool isLargest() const { return m == (kHiddenBit << 1) - 1 && be == kMaxExponent; }
  // The double below lies at half the usual distance.
  bool atLowerBoundary() const { return m == kHiddenBit && be > kMinExponent; }

  double toDouble() const
  {
    if (m < kHiddenBit)
      return fromBits(m);  // subnormal (be is kMinExponent)
    return fromBits((OdUInt64(be + 1075) << 52) | (m & kFractionMask));
  }

  // Moves up by `units` units in the last place; a move past the largest double
  // stops at the largest double.
  void stepUp(OdUInt64 units)
  {
    m += units;
    while (m >= (kHiddenBit << 1))
    {
      m >>= 1;
      ++be;
    }
    if (be > kMaxExponent)
    {
      m = (kHiddenBit << 1) - 1;
      be = kMaxExponent;
    }
  }

  // Moves down by `units` units in the last place; false when the move goes below
  // the smallest subnormal, that is when the value rounds to zero.
  bool stepDown(OdUInt64 units)
  {
    if (atLowerBoundary())
    {
      // The first step down lands in the finer binade below.
      m = (kHiddenBit << 1) - 1;
      --be;
      if (--units == 0)
        return true;
    }
    if (units >= m)
    {
      // Only an approximation far off could ask this of a value above the smallest
      // subnormal: go to the bottom of the binade and compare again.
      if (be > kMinExponent)
        m = kHiddenBit;
      else if (m > 1)
        m = 1;
      else
        return false;
      return true;
    }
    m -= units;
    while (m < kHiddenBit && be > kMinExponent)
    {
      m <<= 1;
      --be;
    }
    return true;
  }
};

// The steps over which the exact comparison moves the candidate: the distance in
// half units in the last place, halved, at least one.
OdUInt64 stepsFor(const OdBigNum& delta, const OdBigNum& halfUnit)
{
  const double r = OdBigNum::ratio(delta, halfUnit) * 0.5;
  if (!(r >= 2.0))
    return 1;
  if (r > 1e15)
    return OdUInt64(1e15);
  return OdUInt64(r);
}
}  // namespace

double odDecimalDigitsToDouble(const char* digits, int count, int exponent10)
{
  const int e = exponent10;

  // Exact in double arithmetic: at most 15 digits and a power of ten within 10^22,
  // or further when the digits leave room to take a factor of ten first.
  if (count <= 15)
  {
    OdInt64 n = 0;
    for (int i = 0; i < count; ++i)
      n = n * 10 + (digits[i] - '0');
    double rv = double(n);
    if (e == 0)
      return rv;
    if (e > 0)
    {
      if (e <= 22)
        return rv * kTens[e];
      const int spare = 15 - count;
      if (e <= 22 + spare)
      {
        rv *= kTens[spare];
        return rv * kTens[e - spare];
      }
    }
    else if (e >= -22)
      return rv / kTens[-e];
  }

  // value = prefix * 10^e1 with the leading (at most 16) digits as prefix.
  const int k = count < 16 ? count : 16;
  OdUInt64 prefix = 0;
  for (int i = 0; i < k; ++i)
    prefix = prefix * 10 + OdUInt64(digits[i] - '0');
  const long long e1 = (long long)e + (count - k);
  if (e1 + k - 1 > 308)
    return fromBits(OdUInt64(0x7FF) << 52);  // at least 10^309
  if (e1 + k <= -324)
    return 0.0;  // below 10^-324, under half the smallest subnormal

  // Approximation: scale by the power-of-ten tables, keeping the factor in [0.5, 1)
  // and its binary exponent apart so that nothing overflows or underflows.
  int exp2 = 0;
  int t = 0;
  double a = std::frexp(double(prefix), &exp2);
  if (e1 > 0)
  {
    const int p = int(e1);
    a = std::frexp(a * kTens[p & 15], &t);
    exp2 += t;
    for (int j = p >> 4, i = 0; j; j >>= 1, ++i)
    {
      if (j & 1)
      {
        a = std::frexp(a * kBigTens[i], &t);
        exp2 += t;
      }
    }
  }
  else if (e1 < 0)
  {
    const int p = int(-e1);
    a = std::frexp(a / kTens[p & 15], &t);
    exp2 += t;
    for (int j = p >> 4, i = 0; j; j >>= 1, ++i)
    {
      if (j & 1)
      {
        a = std::frexp(a * kTinyTens[i], &t);
        exp2 += t;
      }
    }
  }
  // The approximation is good to a few parts in 10^15: decide the far cases here.
  if (exp2 > 1025)
    return fromBits(OdUInt64(0x7FF) << 52);
  if (exp2 < -1075)
    return 0.0;

  Candidate x;
  x.m = OdUInt64(std::ldexp(a, 53));
  x.be = exp2 - 53;
  if (x.be > kMaxExponent)
  {
    x.m = (kHiddenBit << 1) - 1;
    x.be = kMaxExponent;
  }
  else if (x.be < kMinExponent)
  {
    // Round onto the subnormal grid.
    const int shift = kMinExponent - x.be;
    if (shift > 60)
      x.m = 0;
    else
      x.m = (x.m + (OdUInt64(1) << (shift - 1))) >> shift;
    x.be = kMinExponent;
    if (x.m == 0)
      x.m = 1;
  }

  // Refinement: compare the exact value with the candidate and half its unit in the
  // last place, all scaled to integers by the same powers of two and five:
  //   value * 5^max(-e,0) = digits * 5^max(e,0) * 2^e
  //   x     * 5^max(-e,0) = m * 5^max(-e,0) * 2^be
  OdBigNum digitsScaled;  // digits * 5^max(e, 0)
  {
    int i = 0;
    for (; i + 9 <= count; i += 9)
    {
      OdUInt32 chunk = 0;
      for (int j = 0; j < 9; ++j)
        chunk = chunk * 10 + OdUInt32(digits[i + j] - '0');
      digitsScaled.mulAdd(1000000000u, chunk);
    }
    OdUInt32 chunk = 0, scale = 1;
    for (; i < count; ++i)
    {
      chunk = chunk * 10 + OdUInt32(digits[i] - '0');
      scale *= 10;
    }
    if (scale > 1)
      digitsScaled.mulAdd(scale, chunk);
  }
  if (e > 0)
    digitsScaled.mulPow5(e);
  OdBigNum five;  // 5^max(-e, 0)
  five.setUInt64(1);
  if (e < 0)
    five.mulPow5(-e);

  OdBigNum vs, xs, hs, delta;
  for (;;)
  {
    const int z = e < x.be - 1 ? e : x.be - 1;
    vs.assign(digitsScaled);
    vs.shiftLeft(e - z);
    xs.setUInt64(x.m);
    xs.multiply(five);
    xs.shiftLeft(x.be - z);
    hs.assign(five);
    hs.shiftLeft(x.be - 1 - z);

    delta.setDifference(vs, xs);
    if (delta.isZero())
      break;  // exact
    const bool above = delta.sign() == 0;
    if (above)
    {
      const int c = OdBigNum::compare(delta, hs);
      if (c < 0)
        break;
      if (c == 0)
      {
        // half-way to the double above: the even mantissa wins
        if (x.m & 1)
        {
          if (x.isLargest())
            return fromBits(OdUInt64(0x7FF) << 52);
          x.stepUp(1);
        }
        break;
      }
      if (x.isLargest())
        return fromBits(OdUInt64(0x7FF) << 52);
      x.stepUp(stepsFor(delta, hs));
      continue;
    }
    if (x.atLowerBoundary())
    {
      // The half-way point below lies at a quarter unit.
      delta.shiftLeft(1);
      const int c = OdBigNum::compare(delta, hs);
      if (c <= 0)
        break;  // within it, or half-way with this even mantissa
      x.stepDown(1);
      continue;
    }
    const int c = OdBigNum::compare(delta, hs);
    if (c < 0)
      break;
    if (c == 0)
    {
      if (x.m & 1)
      {
        if (!x.stepDown(1))
          return 0.0;
      }
      break;
    }
    if (!x.stepDown(stepsFor(delta, hs)))
      return 0.0;
  }
  return x.toDouble();
}
