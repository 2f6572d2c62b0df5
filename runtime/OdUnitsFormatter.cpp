// OdUnitsFormatter: the rules that turn distances, areas and angles into text
// in every unit style and read them back.
#include "OdUnitsFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

#include "OdCmColor.h"
#include "OdError.h"
#include "OdNumberText.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdUnitsFormatter, OdRxObject)

namespace
{
typedef std::wstring Text;

const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;
// Fraction steps finer than 1/2^30 inch are outside what a drawing can ask
// for; capping there keeps every numerator and denominator a plain integer.
const int kMaxFractionExponent = 30;
// Parsed integers (fraction parts) beyond this are refused as overflow.
const long long kMaxParsedInteger = 9007199254740992LL;  // 2^53

[[noreturn]] void invalidInput()
{
  throw OdError(eInvalidInput);
}

// Formatting goes through integer conversions that a NaN or an infinity would
// make undefined; such values are refused instead.
void requireFinite(double value)
{
  if (!std::isfinite(value)) invalidInput();
}

Text toText(const OdString& text)
{
  return Text(text.c_str(), std::size_t(text.getLength()));
}

Text formatNumber(double value, char letter, int precision)
{
  return toText(odFormatDouble(value, letter, precision, 0));
}

Text integerText(long long value)
{
  return std::to_wstring(value);
}

bool isDigit(wchar_t ch)
{
  return ch >= L'0' && ch <= L'9';
}

bool isWhole(double value)
{
  return std::floor(value) == value;
}

// ---------------------------------------------------------------- formatting

// Keeps results within 16 significant digits.
int clampPrecision(int precision, double value)
{
  if (precision < 0) precision = 0;
  value = std::fabs(value);
  if (value <= 1e-16) return std::min(precision, 15);
  const double lg = std::log10(value);
  int digits = int(std::ceil(lg));
  if (std::fabs(lg - std::floor(lg + 0.5)) <= 1e-16) ++digits;
  if (digits > 16) return 0;
  if (precision > 16 - digits) precision = 16 - digits;  // no overflow for huge precisions
  return precision;
}

bool isGiven(const OdChar* separator)
{
  return separator != nullptr && *separator != 0;
}

Text formatDecimal(double value, int precision, int zeroFlags, const OdChar* decimalSeparator,
                   const OdChar* thousandsSeparator)
{
  const double magnitude = std::fabs(value);
  Text text = formatNumber(magnitude, 'f', precision);
  if ((zeroFlags & OdUnitsFormatter::kSuppressTrailingZeros) && precision > 0 &&
      text.find(L'.') != Text::npos)
  {
    while (!text.empty() && text.back() == L'0') text.pop_back();
    if (!text.empty() && text.back() == L'.') text.pop_back();
  }
  if ((zeroFlags & OdUnitsFormatter::kSuppressLeadingZero) && magnitude < 1.0 && text.size() > 1 &&
      text[0] == L'0')
    text.erase(0, 1);
  // An empty separator would glue the decimals to the whole part.
  if (isGiven(decimalSeparator) && std::wcscmp(decimalSeparator, L".") != 0)
  {
    const std::size_t point = text.find(L'.');
    if (point != Text::npos) text.replace(point, 1, decimalSeparator);
  }
  // Compared with the separator in effect, so "." never serves as both.
  const OdChar* effectiveDecimal = isGiven(decimalSeparator) ? decimalSeparator : L".";
  if (isGiven(thousandsSeparator) && std::wcscmp(thousandsSeparator, effectiveDecimal) != 0 &&
      magnitude >= 1000.0)
  {
    std::size_t digitsEnd = 0;
    while (digitsEnd < text.size() && isDigit(text[digitsEnd])) ++digitsEnd;
    for (long i = long(digitsEnd) - 3; i > 0; i -= 3)
      text.insert(std::size_t(i), thousandsSeparator);
  }
  if (value < 0.0) text.insert(0, 1, L'-');
  return text;
}

// value >= 0 and finite; 0 <= precision <= kMaxFractionExponent.
void splitFraction(int precision, double value, long long& whole, long long& numerator,
                   long long& denominator)
{
  denominator = 1LL << precision;
  double units = std::floor(std::ldexp(value, precision) + 0.5);
  if (units < 0.0) units = 0.0;
  const long long count = (long long)units;
  whole = count >> precision;
  numerator = count & (denominator - 1);
  while (numerator != 0 && (numerator & 1) == 0)
  {
    numerator >>= 1;
    denominator >>= 1;
  }
}

Text formatArchitectural(bool negative, long long feet, long long inches, long long numerator,
                         long long denominator, int zeroFlags, int unitMode)
{
  Text text;
  if (negative) text += L'-';
  bool feetWritten = false;
  if (!(feet == 0 && (zeroFlags & OdUnitsFormatter::kSuppressZeroFeet)))
  {
    text += integerText(feet) + L"'";
    feetWritten = true;
  }
  if (inches != 0 || numerator != 0)
  {
    if (unitMode == 0 && feetWritten) text += L'-';
    bool inchesWritten = false;
    if (inches != 0 || feetWritten || !(zeroFlags & OdUnitsFormatter::kSuppressZeroFeet))
    {
      text += integerText(inches);
      inchesWritten = true;
    }
    if (numerator != 0)
    {
      if (inchesWritten) text += unitMode == 1 ? L'-' : L' ';
      text += integerText(numerator) + L"/" + integerText(denominator);
    }
    text += L'"';
  }
  else
  {
    if (feet == 0 && negative) text.erase(0, 1);
    if (!((zeroFlags & OdUnitsFormatter::kSuppressZeroInches) && feetWritten))
    {
      if (unitMode == 0 && feetWritten) text += L'-';
      text += L"0\"";
    }
  }
  return text;
}

Text formatLinearOrArea(bool area, int units, int precision, int zeroFlags, int unitMode,
                        const OdChar* decimalSeparator, double value,
                        const OdChar* thousandsSeparator)
{
  requireFinite(value);
  if (precision < 0) precision = 0;
  const int fractionExponent = std::min(precision, kMaxFractionExponent);
  const bool negative = value < 0.0;
  const double magnitude = std::fabs(value);
  const Text sign = negative ? L"-" : L"";

  int style = units;
  if (style < OdUnitsFormatter::kScientific || style > OdUnitsFormatter::kFractional)
    style = OdUnitsFormatter::kDecimal;
  // Beyond these the feet or the whole part no longer fit a 32-bit integer.
  if ((style == OdUnitsFormatter::kDecimal && magnitude > 9999999999999998.0) ||
      (style == OdUnitsFormatter::kEngineering && magnitude > 25769803775.0) ||
      (style == OdUnitsFormatter::kArchitectural &&
       magnitude > 25769803776.0 - std::ldexp(1.0, -fractionExponent)) ||
      (style == OdUnitsFormatter::kFractional && magnitude > 2147483647.0))
    style = OdUnitsFormatter::kScientific;

  switch (style)
  {
    case OdUnitsFormatter::kScientific:
    {
      Text text = formatNumber(magnitude, 'E', std::min(precision, 15));
      // Two exponent digits below 100: "1.23E+05".
      const std::size_t e = text.find(L'E');
      if (e != Text::npos && e + 2 < text.size() && text[e + 2] == L'0') text.erase(e + 2, 1);
      return sign + text;
    }
    case OdUnitsFormatter::kEngineering:
    {
      const double scale = std::pow(10.0, std::min(precision, 30));
      const double rounded = std::floor(magnitude * scale + 0.5) / scale;
      const double unit = area ? 144.0 : 12.0;
      const long long feet = (long long)(rounded / unit);
      double inches = rounded - unit * double(feet);
      if (inches < 0.0) inches = 0.0;
      const int inchPrecision = clampPrecision(precision, inches);
      const double halfUnit = 0.5 / std::pow(10.0, inchPrecision);
      Text text = sign;
      bool feetWritten = false;
      if (!(feet == 0 && (zeroFlags & OdUnitsFormatter::kSuppressZeroFeet)))
      {
        text += integerText(feet) + L"'";
        feetWritten = true;
      }
      if (negative && feet == 0 && inches < halfUnit) text.erase(0, 1);
      if (!(inches < halfUnit && (zeroFlags & OdUnitsFormatter::kSuppressZeroInches) &&
            feetWritten))
      {
        const Text inchText =
            formatDecimal(inches, inchPrecision, zeroFlags, decimalSeparator, thousandsSeparator);
        if (unitMode == 0 && feetWritten) text += L'-';
        text += inchText;
        if (!inchText.empty()) text += L'"';
      }
      return text;
    }
    case OdUnitsFormatter::kArchitectural:
    {
      // Feet come from the value rounded in twelfths, the inches from the value itself.
      double rounded;
      if (precision <= 8)
      {
        const double scale = std::pow(12.0, precision);
        rounded = std::floor(magnitude * scale + 0.5) / scale;
      }
      else
        rounded = magnitude + 0.5 / std::pow(12.0, precision);
      const double unit = area ? 144.0 : 12.0;
      long long feet = (long long)(rounded / unit);
      const double inches = magnitude - unit * double(feet);
      long long whole, numerator, denominator;
      splitFraction(fractionExponent, std::max(inches, 0.0), whole, numerator, denominator);
      if (whole == (long long)unit)
      {
        ++feet;
        whole = 0;
      }
      return formatArchitectural(negative, feet, whole, numerator, denominator, zeroFlags,
                                 unitMode);
    }
    case OdUnitsFormatter::kFractional:
    {
      long long whole, numerator, denominator;
      splitFraction(fractionExponent, magnitude, whole, numerator, denominator);
      if (whole == 0 && numerator == 0) return L"0";
      Text text = sign;
      if (whole != 0) text += integerText(whole);
      if (numerator != 0)
      {
        if (whole != 0) text += unitMode == 1 ? L'-' : L' ';
        text += integerText(numerator) + L"/" + integerText(denominator);
      }
      return text;
    }
    default:
    {
      const int decimals = clampPrecision(precision, magnitude);
      const Text text =
          formatDecimal(magnitude, decimals, zeroFlags, decimalSeparator, thousandsSeparator);
      // A negative value that rounds to zero shows no sign.
      if (magnitude < 0.5 / std::pow(10.0, decimals)) return text;
      return sign + text;
    }
  }
}

double dmsMultiplier(int precision)
{
  if (precision <= 0) return 1.0;
  if (precision <= 2) return 60.0;
  if (precision <= 4) return 3600.0;
  return 3600.0 * std::pow(10.0, precision - 4);
}

void splitDegrees(int precision, double degrees, long long& wholeDegrees, long long& minutes,
                  double& seconds)
{
  const double m = dmsMultiplier(precision);
  const double c = std::floor(degrees * m + 0.5);
  const double d = std::floor(c / m);
  const double e = std::floor(60.0 * (c / m - d) * m + 0.5);
  const double mins = std::floor(e / m);
  wholeDegrees = (long long)d;
  minutes = (long long)mins;
  seconds = 60.0 * (e / m - mins);
}

Text degreesText(long long degrees, long long minutes, int precision, double seconds)
{
  Text text = integerText(degrees) + L"d";
  if (precision == 0) return text;
  text += integerText(minutes) + L"'";
  if (precision <= 2) return text;
  return text + formatNumber(seconds, 'f', std::max(precision - 4, 0)) + L"\"";
}

Text formatSurveyor(int precision, int unitMode, double turn)
{
  const double m = dmsMultiplier(precision);
  const double degrees = std::floor(turn * 360.0 * m + 0.5) / m;
  const double tolerance = 0.5 / m;
  const auto near = [&](double target) { return std::fabs(degrees - target) <= tolerance; };
  const Text gap = unitMode == 1 ? L"" : L" ";

  if (near(180.0)) return precision > 0 ? L"W" : L"S 90d W";
  if (near(0.0) || near(360.0)) return precision > 0 ? L"E" : L"N 90d E";

  const bool north = degrees < 180.0;
  Text text = north ? L"N" : L"S";
  const double axis = north ? 90.0 : 270.0;
  if (near(axis))
  {
    if (precision == 0) text += L" 0d E";
    return text;
  }
  double bearing;
  wchar_t direction;
  if (degrees < axis)
  {
    bearing = axis - degrees;
    direction = north ? L'E' : L'W';
  }
  else
  {
    bearing = degrees - axis;
    direction = north ? L'W' : L'E';
  }
  long long d, minutes;
  double seconds;
  splitDegrees(precision, bearing, d, minutes, seconds);
  return text + gap + degreesText(d, minutes, precision, seconds) + gap + direction;
}

// ---------------------------------------------------------------- parsing

// A cursor over text that ends at `end` (not necessarily at a NUL).
struct Cursor
{
  const OdChar* pos;
  const OdChar* end;

  bool atEnd() const { return pos >= end; }
  OdChar peek(std::ptrdiff_t ahead = 0) const { return pos + ahead < end ? pos[ahead] : OdChar(0); }
  bool take(OdChar ch)
  {
    if (peek() != ch) return false;
    ++pos;
    return true;
  }
  bool startsNumber() const { return isDigit(peek()) || (peek() == L'.' && isDigit(peek(1))); }
};

// An unsigned decimal number with optional decimals and exponent. Signs and
// white space are not numbers here: the grammars place their one sign
// themselves. Infinite results (overflow) are refused.
double readNumber(Cursor& cursor)
{
  if (!cursor.startsNumber()) invalidInput();
  // The number reader stops at the first NUL; copy when the cursor ends earlier.
  const Text copy(cursor.pos, cursor.end);
  wchar_t* stop = nullptr;
  const double value = odStrToDouble(copy.c_str(), &stop);
  if (stop == nullptr || stop == copy.c_str() || !std::isfinite(value)) invalidInput();
  cursor.pos += stop - copy.c_str();
  return value;
}

// At least one digit and nothing but digits.
long long parseUnsignedInteger(Cursor& cursor)
{
  if (!isDigit(cursor.peek())) invalidInput();
  long long value = 0;
  while (isDigit(cursor.peek()))
  {
    value = value * 10 + (cursor.peek() - L'0');
    if (value > kMaxParsedInteger) invalidInput();
    ++cursor.pos;
  }
  return value;
}

// "/D" after a numerator that was read as a number; the fraction must be proper.
double readFractionRest(Cursor& cursor, double numerator)
{
  if (!cursor.take(L'/')) invalidInput();
  if (!isWhole(numerator) || numerator < 0.0 || numerator > double(kMaxParsedInteger))
    invalidInput();
  const long long denominator = parseUnsignedInteger(cursor);
  if (denominator == 0 || numerator >= double(denominator)) invalidInput();
  return numerator / double(denominator);
}

// "F/D" read whole.
double readFraction(Cursor& cursor)
{
  const double numerator = double(parseUnsignedInteger(cursor));
  return readFractionRest(cursor, numerator);
}

bool isSeparator(OdChar ch)
{
  return ch == L' ' || ch == L'-';
}

// The optional closing inch sign, then nothing more.
void finishLinear(Cursor& cursor)
{
  cursor.take(L'"');
  if (!cursor.atEnd()) invalidInput();
}

// A distance in inches after the sign.
double parseLinearBody(Cursor& cursor)
{
  const double first = readNumber(cursor);
  if (cursor.peek() == L'/')
  {
    const double value = readFractionRest(cursor, first);
    finishLinear(cursor);
    return value;
  }
  if (cursor.take(L'\''))
  {
    if (cursor.atEnd()) return 12.0 * first;
    if (!isWhole(first)) invalidInput();
    if (isSeparator(cursor.peek()) && (cursor.peek(1) == L'.' || isDigit(cursor.peek(1))))
      ++cursor.pos;
    const double second = readNumber(cursor);
    double inches;
    if (cursor.peek() == L'/')
      inches = readFractionRest(cursor, second);
    else
    {
      if (second >= 12.0) invalidInput();
      inches = second;
      if (isSeparator(cursor.peek()) && isDigit(cursor.peek(1)))
      {
        if (!isWhole(second)) invalidInput();
        ++cursor.pos;
        inches += readFraction(cursor);
      }
    }
    finishLinear(cursor);
    return 12.0 * first + inches;
  }
  double value = first;
  if (isSeparator(cursor.peek()) && isDigit(cursor.peek(1)))
  {
    if (!isWhole(first)) invalidInput();
    ++cursor.pos;
    value += readFraction(cursor);
  }
  finishLinear(cursor);
  return value;
}

// Leading white space and one optional sign, then the body; the result must be finite.
double parseSigned(const OdString& text, double (*parseBody)(Cursor&))
{
  Cursor cursor{text.c_str(), text.c_str() + text.getLength()};
  while (!cursor.atEnd() && std::iswspace(wint_t(cursor.peek()))) ++cursor.pos;
  bool negative = false;
  if (cursor.peek() == L'+' || cursor.peek() == L'-')
  {
    negative = cursor.peek() == L'-';
    ++cursor.pos;
  }
  const double value = parseBody(cursor);
  if (!std::isfinite(value)) invalidInput();
  return negative ? -value : value;
}

// A signed plain decimal number and nothing else.
double parsePlainNumber(const OdString& text)
{
  return parseSigned(text,
                     [](Cursor& cursor)
                     {
                       const double value = readNumber(cursor);
                       if (!cursor.atEnd()) invalidInput();
                       return value;
                     });
}

// Degrees from up to three parts ended by 'd', "'" and '"' in that order, or one
// plain number. plainNumber tells which of the two was read.
double parseDegrees(Cursor& cursor, bool strict, bool& plainNumber)
{
  bool negative = false;
  if (cursor.peek() == L'+' || cursor.peek() == L'-')
  {
    negative = cursor.peek() == L'-';
    ++cursor.pos;
  }
  plainNumber = false;
  int parts = 0;
  int lastRank = 0;
  bool lastFractional = false;
  double total = 0.0;
  while (cursor.startsNumber())
  {
    const double value = readNumber(cursor);
    const OdChar mark = cursor.peek();
    int rank;
    if (mark == L'd' || mark == L'D')
      rank = 1;
    else if (mark == L'\'')
      rank = 2;
    else if (mark == L'"')
      rank = 3;
    else
    {
      if (parts > 0) invalidInput();
      plainNumber = true;
      total = value;
      ++parts;
      break;
    }
    if (rank <= lastRank) invalidInput();
    if (strict && lastFractional) invalidInput();
    ++cursor.pos;
    total += rank == 1 ? value : rank == 2 ? value / 60.0 : value / 3600.0;
    lastRank = rank;
    lastFractional = !isWhole(value);
    ++parts;
  }
  if (parts == 0) invalidInput();
  return negative ? -total : total;
}

Text trimmed(const OdString& text)
{
  Text t = toText(text);
  std::size_t first = 0;
  while (first < t.size() && std::iswspace(wint_t(t[first]))) ++first;
  std::size_t last = t.size();
  while (last > first && std::iswspace(wint_t(t[last - 1]))) --last;
  return t.substr(first, last - first);
}

// A surveyor bearing after 'N' or 'S': [space] degrees [space] 'E'|'W'; answers
// the direction in degrees.
double parseBearing(Cursor& cursor, bool north, bool strict)
{
  const double axis = north ? 90.0 : 270.0;
  if (cursor.atEnd()) return axis;
  cursor.take(L' ');
  // A final 'E' must not read as an exponent of the bearing.
  const OdChar* numberEnd = cursor.end;
  if (numberEnd > cursor.pos && (numberEnd[-1] == L'E' || numberEnd[-1] == L'e')) --numberEnd;
  Cursor number{cursor.pos, numberEnd};
  bool plain;
  const double bearing = parseDegrees(number, strict, plain);
  cursor.pos = number.pos;
  if (!(bearing >= 0.0 && bearing <= 90.0)) invalidInput();
  cursor.take(L' ');
  const OdChar direction = OdChar(std::towupper(wint_t(cursor.peek())));
  if (direction != L'E' && direction != L'W') invalidInput();
  ++cursor.pos;
  if (!cursor.atEnd()) invalidInput();
  const bool east = direction == L'E';
  if (north) return east ? axis - bearing : axis + bearing;
  return east ? axis + bearing : axis - bearing;
}

double reduceToTurn(double value, double turn)
{
  const double ratio = value / turn;
  double fraction = ratio - std::trunc(ratio);
  if (fraction < 0.0) fraction += 1.0;
  if (fraction >= 1.0) fraction = 0.0;
  return fraction;
}
}  // namespace

OdString OdUnitsFormatter::formatLinear(int units, int precision, int zeroFlags, int unitMode,
                                        const OdChar* decimalSeparator, double value,
                                        const OdChar* thousandsSeparator)
{
  return formatLinearOrArea(false, units, precision, zeroFlags, unitMode, decimalSeparator, value,
                            thousandsSeparator)
      .c_str();
}

OdString OdUnitsFormatter::formatArea(int units, int precision, int zeroFlags, int unitMode,
                                      const OdChar* decimalSeparator, double value,
                                      const OdChar* thousandsSeparator)
{
  if (units == kEngineering || units == kArchitectural)
  {
    requireFinite(value);
    const Text inches =
        formatLinearOrArea(true, kDecimal, precision, zeroFlags, unitMode, nullptr, value, nullptr);
    const Text feet = formatLinearOrArea(true, kDecimal, precision, zeroFlags, unitMode, nullptr,
                                         value / 144.0, nullptr);
    return (inches + L" sq. in. (" + feet + L" sq. ft.)").c_str();
  }
  return formatLinearOrArea(true, units, precision, zeroFlags, unitMode, decimalSeparator, value,
                            thousandsSeparator)
      .c_str();
}

OdString OdUnitsFormatter::formatAngle(int units, int precision, int zeroFlags, int unitMode,
                                       const OdChar* decimalSeparator, double angle)
{
  requireFinite(angle);
  if (precision < 0) precision = 0;
  const double turn = reduceToTurn(angle, kTwoPi);
  switch (units)
  {
    case kDegMinSec:
    {
      const int p = std::min(precision, 18);
      long long degrees, minutes;
      double seconds;
      splitDegrees(p, turn * 360.0, degrees, minutes, seconds);
      return degreesText(degrees, minutes, p, seconds).c_str();
    }
    case kGrads:
    {
      const double grads = turn * 400.0;
      return (formatDecimal(grads, clampPrecision(precision, grads), zeroFlags, decimalSeparator,
                            nullptr) +
              L"g")
          .c_str();
    }
    case kRadians:
    {
      const double radians = turn * kTwoPi;
      return (formatDecimal(radians, clampPrecision(precision, radians), zeroFlags,
                            decimalSeparator, nullptr) +
              L"r")
          .c_str();
    }
    case kSurveyors:
      return formatSurveyor(std::min(precision, 18), unitMode, turn).c_str();
    default:
    {
      const double degrees = turn * 360.0;
      return formatDecimal(degrees, clampPrecision(precision, degrees), zeroFlags, decimalSeparator,
                           nullptr)
          .c_str();
    }
  }
}

double OdUnitsFormatter::unformatLinear(const OdString& text)
{
  return parseSigned(text, &parseLinearBody);
}

double OdUnitsFormatter::unformatArea(const OdString& text)
{
  static const OdChar kInches[] = L" sq. in. (";
  static const OdChar kFeet[] = L" sq. ft.)";
  const Text all = toText(text);
  const std::size_t inchesAt = all.find(kInches);
  if (inchesAt == Text::npos) return unformatLinear(text);
  const std::size_t feetLength = std::wcslen(kFeet);
  const std::size_t feetFrom = inchesAt + std::wcslen(kInches);
  if (all.size() < feetFrom + feetLength ||
      all.compare(all.size() - feetLength, feetLength, kFeet) != 0)
    invalidInput();
  const double squareInches = parsePlainNumber(all.substr(0, inchesAt).c_str());
  const double squareFeet =
      parsePlainNumber(all.substr(feetFrom, all.size() - feetLength - feetFrom).c_str());
  // Both figures must describe the same area, up to the rounding they were written with.
  if ((squareInches < 0.0) != (squareFeet < 0.0) && squareInches != 0.0 && squareFeet != 0.0)
    invalidInput();
  return squareInches;
}

double OdUnitsFormatter::angleFromText(const OdString& text, bool strict)
{
  const Text all = trimmed(text);
  Cursor cursor{all.c_str(), all.c_str() + all.size()};
  bool negative = false;
  bool signSeen = false;
  while (cursor.peek() == L'-' || cursor.peek() == L'+' || cursor.peek() == L' ')
  {
    if (cursor.peek() != L' ')
    {
      // One sign only: "--5" and "+-7" are not angles.
      if (signSeen) invalidInput();
      signSeen = true;
      negative = cursor.peek() == L'-';
    }
    ++cursor.pos;
  }
  if (cursor.atEnd()) invalidInput();

  double radians;
  const OdChar letter = OdChar(std::towupper(wint_t(cursor.peek())));
  if (letter == L'E' || letter == L'W')
  {
    ++cursor.pos;
    if (!cursor.atEnd()) invalidInput();
    radians = letter == L'E' ? 0.0 : kPi;
  }
  else if (letter == L'N' || letter == L'S')
  {
    ++cursor.pos;
    radians = parseBearing(cursor, letter == L'N', strict) / 180.0 * kPi;
  }
  else
  {
    bool plain;
    const double value = parseDegrees(cursor, strict, plain);
    cursor.take(L' ');
    if (cursor.atEnd())
      radians = value / 180.0 * kPi;
    else
    {
      const OdChar unit = OdChar(std::towlower(wint_t(cursor.peek())));
      ++cursor.pos;
      if (!cursor.atEnd()) invalidInput();
      // A unit letter names the unit of a plain number only.
      if (unit == L'd' && plain)
        radians = value / 180.0 * kPi;
      else if (unit == L'g' && plain)
        radians = value / 200.0 * kPi;
      else if (unit == L'r' && plain)
        radians = value;
      else
        invalidInput();
    }
  }
  if (!std::isfinite(radians)) invalidInput();
  return negative ? -radians : radians;
}

double OdUnitsFormatter::unformatAngle(const OdString& text)
{
  const double radians = reduceToTurn(angleFromText(text, false), kTwoPi) * kTwoPi;
  // The product of a turn just below 1 may round up to a full turn.
  return radians < kTwoPi ? radians : 0.0;
}

int OdUnitsFormatter::parseIntegerInRange(const OdString& text, int minimum, int maximum)
{
  Cursor cursor{text.c_str(), text.c_str() + text.getLength()};
  bool negative = false;
  if (cursor.peek() == L'+' || cursor.peek() == L'-')
  {
    negative = cursor.peek() == L'-';
    ++cursor.pos;
  }
  const long long magnitude = parseUnsignedInteger(cursor);
  if (!cursor.atEnd()) invalidInput();
  const long long value = negative ? -magnitude : magnitude;
  if (value < minimum || value > maximum) invalidInput();
  return int(value);
}
