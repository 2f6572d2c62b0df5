// Unsigned big integers for the exact steps of the decimal conversions.
#ifndef OD_ODBIGNUM_H
#define OD_ODBIGNUM_H

#include "OdaCommon.h"

// A non-negative integer of 32-bit words, least significant first, with a sign
// word set only by differences. Values of up to 80 words live in the object itself,
// so that ordinary conversions never touch the heap; larger values move to a block
// from odrxAlloc. Allocation failure throws std::bad_alloc. Values are copied
// deeply, never shared.
class OdBigNum
{
public:
  enum { kInlineWords = 80 };

  OdBigNum() : m_sign(0), m_count(0), m_capacity(kInlineWords), m_words(m_inline) {}
  explicit OdBigNum(OdUInt64 value) : OdBigNum() { setUInt64(value); }
  ~OdBigNum();
  OdBigNum(const OdBigNum&) = delete;
  OdBigNum& operator=(const OdBigNum&) = delete;

  void assign(const OdBigNum& other);
  void setUInt64(OdUInt64 value);

  bool isZero() const { return m_count == 0; }
  // 1 when the difference that produced this value was negative, else 0.
  int sign() const { return m_sign; }
  int count() const { return m_count; }
  OdUInt32 word(int index) const { return m_words[index]; }

  // this = this * factor + addend.
  void mulAdd(OdUInt32 factor, OdUInt32 addend);
  // this = this * other; other may be this.
  void multiply(const OdBigNum& other);
  // this = this * 5^exponent (exponent >= 0).
  void mulPow5(int exponent);
  // this = this * 2^bits (bits >= 0).
  void shiftLeft(int bits);
  // this = |a - b|, sign() is 1 when a < b. this may be a or b.
  void setDifference(const OdBigNum& a, const OdBigNum& b);
  // For this < 10 * divisor (divisor not zero): subtracts q * divisor, q the
  // integer quotient, and answers q.
  int divideStep(const OdBigNum& divisor);

  // -1, 0 or 1 as a is below, equal to or above b (signs ignored).
  static int compare(const OdBigNum& a, const OdBigNum& b);
  // a / b as a double, accurate to a few units in the last place (b not zero).
  static double ratio(const OdBigNum& a, const OdBigNum& b);
  // True once static initialisation has built the cache of powers of five, whose
  // first entry is 5^4 = 625, and until it is destroyed at exit.
  static bool powersOfFiveReady();

private:
  void reserve(int words);
  void trim();
  // this -= other * factor; requires the result to be non-negative.
  void subtractMultiple(const OdBigNum& other, OdUInt32 factor);
  // The leading 96 bits or fewer as a double, with the binary exponent of the
  // lowest word used.
  double leadingValue(int& exponent2) const;

  OdInt32 m_sign;
  OdInt32 m_count;
  OdInt32 m_capacity;
  OdUInt32* m_words;
  OdUInt32 m_inline[kInlineWords];
};

#endif  // OD_ODBIGNUM_H
