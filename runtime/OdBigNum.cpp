// Big-integer arithmetic and the cache of powers of five for the decimal conversions.
#include "OdBigNum.h"

#include "OdAlloc.h"

#include <cmath>
#include <cstring>
#include <new>

namespace
{
const int kCacheSize = 7;  // 5^4, 5^8, ..., 5^256

// Set by the cache's constructor and cleared by its destructor. A plain bool is
// constant-initialised, so conversions that run during static initialisation of
// other files, before the cache exists, see false and compute their powers locally.
bool g_pow5Ready = false;

struct Pow5Cache
{
  OdBigNum powers[kCacheSize];

  Pow5Cache()
  {
    powers[0].setUInt64(625);
    for (int i = 1; i < kCacheSize; ++i)
    {
      powers[i].assign(powers[i - 1]);
      powers[i].multiply(powers[i - 1]);
    }
    g_pow5Ready = true;
  }
  ~Pow5Cache() { g_pow5Ready = false; }
};

Pow5Cache g_pow5Cache;
}  // namespace

OdBigNum::~OdBigNum()
{
  if (m_words != m_inline)
    odrxFree(m_words);
}

void OdBigNum::reserve(int words)
{
  if (words <= m_capacity)
    return;
  int capacity = m_capacity + kInlineWords;
  if (capacity < words)
    capacity = words;
  const OdUInt64 bytes = OdUInt64(capacity) * sizeof(OdUInt32);
  OdUInt32* block;
  if (m_words == m_inline)
  {
    block = static_cast<OdUInt32*>(odrxAlloc(bytes));
    if (!block)
      throw std::bad_alloc();
    std::memcpy(block, m_inline, sizeof(OdUInt32) * m_count);
  }
  else
  {
    block = static_cast<OdUInt32*>(odrxRealloc(m_words, bytes, OdUInt64(m_capacity) * sizeof(OdUInt32)));
    if (!block)
      throw std::bad_alloc();
  }
  m_words = block;
  m_capacity = capacity;
}

void OdBigNum::trim()
{
  while (m_count > 0 && m_words[m_count - 1] == 0)
    --m_count;
}

void OdBigNum::assign(const OdBigNum& other)
{
  if (&other == this)
    return;
  reserve(other.m_count);
  std::memcpy(m_words, other.m_words, sizeof(OdUInt32) * other.m_count);
  m_count = other.m_count;
  m_sign = other.m_sign;
}

void OdBigNum::setUInt64(OdUInt64 value)
{
  m_sign = 0;
  m_words[0] = OdUInt32(value);
  m_words[1] = OdUInt32(value >> 32);  // the capacity is never below 80 words
  m_count = 2;
  trim();
}

void OdBigNum::mulAdd(OdUInt32 factor, OdUInt32 addend)
{
  OdUInt64 carry = addend;
  for (int i = 0; i < m_count; ++i)
  {
    const OdUInt64 t = OdUInt64(m_words[i]) * factor + carry;
    m_words[i] = OdUInt32(t);
    carry = t >> 32;
  }
  if (carry)
  {
    reserve(m_count + 1);
    m_words[m_count++] = OdUInt32(carry);
  }
  trim();
}

void OdBigNum::multiply(const OdBigNum& other)
{
  if (m_count == 0 || other.m_count == 0)
  {
    m_count = 0;
    return;
  }
  OdBigNum product;
  const int n = m_count + other.m_count;
  product.reserve(n);
  std::memset(product.m_words, 0, sizeof(OdUInt32) * n);
  for (int i = 0; i < other.m_count; ++i)
  {
    const OdUInt64 f = other.m_words[i];
    if (f == 0)
      continue;
    OdUInt64 carry = 0;
    OdUInt32* out = product.m_words + i;
    for (int j = 0; j < m_count; ++j)
    {
      const OdUInt64 t = m_words[j] * f + out[j] + carry;
      out[j] = OdUInt32(t);
      carry = t >> 32;
    }
    out[m_count] = OdUInt32(carry);
  }
  product.m_count = n;
  product.trim();
  assign(product);
}

void OdBigNum::mulPow5(int exponent)
{
  static const OdUInt32 kSmall[4] = {1, 5, 25, 125};
  if (exponent <= 0)
    return;
  if (exponent & 3)
    mulAdd(kSmall[exponent & 3], 0);
  int bits = exponent >> 2;
  if (!bits)
    return;

  // Bit k of exponent / 4 stands for 5^(4 * 2^k): the cache holds k = 0..6, larger
  // powers (exponents from 512 on, met only by inputs with hundreds of digits) are
  // formed by squaring on from the last entry.
  OdBigNum local;  // the current power when it is not a cache entry
  const OdBigNum* power = nullptr;
  for (int k = 0; bits; ++k, bits >>= 1)
  {
    if (k < kCacheSize && g_pow5Ready)
      power = &g_pow5Cache.powers[k];
    else if (k == 0)
    {
      local.setUInt64(625);
      power = &local;
    }
    else
    {
      if (power != &local)
        local.assign(*power);
      local.multiply(local);
      power = &local;
    }
    if (bits & 1)
      multiply(*power);
  }
}

void OdBigNum::shiftLeft(int bits)
{
  if (m_count == 0 || bits <= 0)
    return;
  const int wordShift = bits >> 5;
  const int bitShift = bits & 31;
  reserve(m_count + wordShift + 1);
  OdUInt32* w = m_words;
  if (bitShift == 0)
  {
    for (int i = m_count - 1; i >= 0; --i)
      w[i + wordShift] = w[i];
    m_count += wordShift;
  }
  else
  {
    w[m_count + wordShift] = 0;
    for (int i = m_count - 1; i >= 0; --i)
    {
      w[i + wordShift + 1] |= w[i] >> (32 - bitShift);
      w[i + wordShift] = w[i] << bitShift;
    }
    m_count += wordShift + 1;
  }
  for (int i = 0; i < wordShift; ++i)
    w[i] = 0;
  trim();
}

int OdBigNum::compare(const OdBigNum& a, const OdBigNum& b)
{
  if (a.m_count != b.m_count)
    return a.m_count < b.m_count ? -1 : 1;
  for (int i = a.m_count - 1; i >= 0; --i)
  {
    if (a.m_words[i] != b.m_words[i])
      return a.m_words[i] < b.m_words[i] ? -1 : 1;
  }
  return 0;
}

void OdBigNum::setDifference(const OdBigNum& a, const OdBigNum& b)
{
  const int c = compare(a, b);
  const OdBigNum& big = c < 0 ? b : a;
  const OdBigNum& small = c < 0 ? a : b;
  reserve(big.m_count);  // a no-op when this is big; small's words stay where they are otherwise
  OdUInt64 borrow = 0;
  for (int i = 0; i < big.m_count; ++i)
  {
    const OdUInt64 sub = (i < small.m_count ? OdUInt64(small.m_words[i]) : 0) + borrow;
    const OdUInt64 x = big.m_words[i];
    m_words[i] = OdUInt32(x - sub);
    borrow = x < sub ? 1 : 0;
  }
  m_count = big.m_count;
  m_sign = c < 0 ? 1 : 0;
  trim();
}

void OdBigNum::subtractMultiple(const OdBigNum& other, OdUInt32 factor)
{
  OdUInt64 carry = 0;   // of other * factor
  OdUInt64 borrow = 0;  // of the subtraction
  for (int i = 0; i < m_count; ++i)
  {
    OdUInt64 sub = carry;
    if (i < other.m_count)
      sub += OdUInt64(other.m_words[i]) * factor;
    carry = sub >> 32;
    const OdUInt64 total = (sub & 0xFFFFFFFFu) + borrow;
    const OdUInt64 x = m_words[i];
    m_words[i] = OdUInt32(x - total);
    borrow = x < total ? 1 : 0;
  }
  trim();
}

double OdBigNum::leadingValue(int& exponent2) const
{
  double v = 0.0;
  const int low = m_count > 3 ? m_count - 3 : 0;
  for (int i = m_count - 1; i >= low; --i)
    v = v * 4294967296.0 + m_words[i];
  exponent2 = 32 * low;
  return v;
}

double OdBigNum::ratio(const OdBigNum& a, const OdBigNum& b)
{
  int ea = 0, eb = 0;
  const double va = a.leadingValue(ea);
  const double vb = b.leadingValue(eb);
  // Kept well inside the range of doubles, so that errno is never touched; the
  // callers only use moderate ratios.
  int shift = ea - eb;
  if (shift > 900)
    shift = 900;
  else if (shift < -900)
    shift = -900;
  return std::ldexp(va / vb, shift);
}

int OdBigNum::divideStep(const OdBigNum& divisor)
{
  if (compare(*this, divisor) < 0)
    return 0;
  // The estimate is scaled down slightly so that it never exceeds the quotient;
  // the loop below adds the one it may fall short by.
  double estimate = ratio(*this, divisor) * (1.0 - 1.0 / 1099511627776.0);
  int q = estimate >= 1.0 ? int(estimate < 1e9 ? estimate : 1e9) : 0;
  if (q > 0)
    subtractMultiple(divisor, OdUInt32(q));
  while (compare(*this, divisor) >= 0)
  {
    subtractMultiple(divisor, 1);
    ++q;
  }
  return q;
}

bool OdBigNum::powersOfFiveReady()
{
  return g_pow5Ready && g_pow5Cache.powers[0].count() == 1 && g_pow5Cache.powers[0].word(0) == 625;
}
