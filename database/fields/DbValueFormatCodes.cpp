// Format codes of values: taking codes out of a format string and formatting distances, points and angles.
#include <cmath>
#include <cwchar>
#include <initializer_list>

#include "DbValueFormat.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdNumberText.h"
#include "OdUnitsFormatter.h"
#include "OdValue.h"

namespace
{
bool isDigit(OdChar ch)
{
  return ch >= L'0' && ch <= L'9';
}

// Takes the number behind `code`; `taken` tells whether there was one.
OdUInt32 takeNumber(OdString& format, const OdChar* code, bool& taken)
{
  taken = false;
  const int at = format.find(code);
  if (at < 0)
    return 0;
  const int codeLength = int(std::wcslen(code));
  const OdChar* p = format.c_str();
  const int length = format.getLength();
  int end = at + codeLength;
  if (end >= length || !isDigit(p[end]))
    return 0;
  OdUInt32 number = 0;
  for (; end < length && isDigit(p[end]); ++end)
    number = number * 10u + OdUInt32(p[end] - L'0');
  format.deleteChars(at, end - at);
  taken = true;
  return number;
}

// The units number behind a units code (%lu, %au); a bare code is removed
// and stands for 2.
int takeUnitsCode(OdString& format, const OdChar* code)
{
  const int at = format.find(code);
  bool taken = false;
  const OdUInt32 number = takeNumber(format, code, taken);
  if (taken)
    return int(number);
  if (at >= 0)
    format.deleteChars(at, int(std::wcslen(code)));
  return 2;
}

// The first of the codes the text holds.
bool holdsAny(const OdString& text, std::initializer_list<const OdChar*> codes)
{
  for (const OdChar* code : codes)
    if (text.find(code) >= 0)
      return true;
  return false;
}

// What stands in the copy before the position of a units code goes in front
// of the number, what stands behind it behind the number.
void splitAround(const OdString& format, int position, int codeEnd, OdString& lead, OdString& tail)
{
  lead = format.left(position);
  tail = codeEnd < format.getLength() ? format.mid(codeEnd) : OdString();
}

const OdChar* textOrNull(const OdString& text)
{
  return text.isEmpty() ? nullptr : text.c_str();
}

// Plain text of a length keeps every digit: fractional units (5) fall back to
// decimal, engineering and architectural (3, 4) keep their feet and inches.
void plainLinearSettings(int& units, int& precision, int& zeroFlags)
{
  if (units == 5)
  {
    units = 2;
    precision = 16;
    zeroFlags = 0;
  }
  else if (units == 3 || units == 4)
  {
    precision = 15;
    zeroFlags = 11;
  }
  else
  {
    precision = 16;
    zeroFlags = 0;
  }
}
}  // namespace

int oddbValueTakeNumberCode(OdString& format, const OdChar* code, int defaultValue)
{
  bool taken = false;
  const OdUInt32 number = takeNumber(format, code, taken);
  return taken ? int(number) : defaultValue;
}

bool oddbValueIsEscaped(const OdString& text, int position)
{
  const OdChar* p = text.c_str();
  int run = 0;
  for (int i = position - 1; i >= 0 && p[i] == L'\\'; --i)
    ++run;
  return (run & 1) != 0;
}

int oddbValueFindUnescaped(const OdString& text, OdChar character, int start)
{
  const OdChar* p = text.c_str();
  const int length = text.getLength();
  for (int i = start < 0 ? 0 : start; i < length; ++i)
    if (p[i] == character && !oddbValueIsEscaped(text, i))
      return i;
  return -1;
}

OdString oddbValueUnescape(const OdString& text)
{
  OdString out(text);
  out.replace(L"\\,", L",");
  out.replace(L"\\[", L"[");
  out.replace(L"\\]", L"]");
  out.replace(L"\\'", L"'");
  out.replace(L"\\\"", L"\"");
  out.replace(L"\\\\", L"\\");
  return out;
}

OdString oddbValueTakeTextCode(OdString& format, const OdChar* code, const OdString& defaultText)
{
  const int at = format.find(code);
  if (at < 0)
    return defaultText;
  const int open = at + int(std::wcslen(code));
  if (open < format.getLength() && format.c_str()[open] == L'[')
  {
    const int close = oddbValueFindUnescaped(format, L']', open + 1);
    if (close > open + 1)
    {
      const OdString text = oddbValueUnescape(format.mid(open + 1, close - open - 1));
      format.deleteChars(at, close - at + 1);
      return text;
    }
  }
  bool taken = false;
  const OdUInt32 number = takeNumber(format, code, taken);
  if (!taken)
    return defaultText;
  return OdString(OdChar(number), 1);
}

void oddbValueTakePrefixSuffix(OdString& format, OdString& result, OdString& suffix)
{
  const int firstPercent = format.find(L'%');
  if (firstPercent < 0)
    return;
  const int ps = format.find(L"ps[", firstPercent);
  if (ps < 0)
  {
    const int code = format.find(L"%ps");
    if (code >= 0)
      format.deleteChars(code, 3);
    return;
  }
  // The "%" that starts the code: brackets to the left are skipped as a unit.
  int start = -1;
  int level = 0;
  for (int i = ps - 1; i >= 0; --i)
  {
    const OdChar ch = format.c_str()[i];
    if (oddbValueIsEscaped(format, i))
      continue;
    if (ch == L']')
      ++level;
    else if (ch == L'[')
      --level;
    else if (ch == L'%' && level == 0)
    {
      start = i;
      break;
    }
  }
  const int close = oddbValueFindUnescaped(format, L']', ps + 3);
  if (close < 0)
    return;
  const OdString pair = format.mid(ps + 3, close - ps - 3);
  const int comma = oddbValueFindUnescaped(pair, L',', 0);
  if (comma < 0)
    return;
  result.insert(0, oddbValueUnescape(pair.left(comma)).c_str());
  suffix += oddbValueUnescape(pair.mid(comma + 1));
  // Without a starting "%" the code is taken from its letters on.
  if (start < 0)
    start = ps;
  format.deleteChars(start, close - start + 1);
}

OdString oddbValueExpressionText(double value)
{
  if (value == 0.0)
    return OdString(L"0.000000000000000");
  OdString text;
  int limit = 17;
  if (value < 0.0)
  {
    text = L"-";
    limit = 18;
    value = -value;
  }
  if (value > 999998.0 || value <= 1e-5)
  {
    text += odFormatDouble(value, 'E', 15, 0);
    return text;
  }
  text += odFormatDouble(value, 'f', 19, 0);
  if (value < 1.0)
    limit += -int(std::ceil(std::log10(value)));
  if (text.getLength() > limit)
    text = text.left(limit);
  return text;
}

bool oddbValueFormatDistance(OdString& result, const OdString& format, int flags, OdDbDatabase* pDb, double value)
{
  OdString f(format);
  const bool plain = (flags & OdValue::kFormatPlain) != 0;
  OdString suffix;
  if (!plain)
    oddbValueTakePrefixSuffix(f, result, suffix);
  int zeroFlags = oddbValueTakeNumberCode(f, L"%zs", 0);
  OdString decimal = oddbValueTakeTextCode(f, L"%ds", L".");
  OdString thousands = oddbValueTakeTextCode(f, L"%th", OdString());
  if (thousands.getLength() == 1 && thousands.c_str()[0] == 1)
    thousands = L",";
  int precision = oddbValueTakeNumberCode(f, L"%pr", pDb ? pDb->getLUPREC() : 4);
  if (flags & OdValue::kFormatFullPrecision)
    precision = 16;
  if (!plain)
  {
    const int ct = f.find(L"%ct");
    if (ct >= 0)
    {
      const int conversion = oddbValueTakeNumberCode(f, L"%ct", -1);
      const bool nonzero = value > 1e-10 || value < -1e-10;
      switch (conversion)
      {
        case 1:
        case 5:
        case 7:
          if (nonzero) value = 1.0 / value;
          break;
        case 2:
          value *= 12.0;
          break;
        case 3:
          if (nonzero) value = 1.0 / (value * 12.0);
          break;
        case 4:
          value /= 144.0;
          break;
        case 8:
        case 9:
          if (ct < f.getLength() && f.c_str()[ct] == L'[')
          {
            const int close = f.find(L']', ct);
            if (close > ct)
            {
              const double factor = f.mid(ct + 1, close - ct - 1).toDouble();
              f.deleteChars(ct, close - ct + 1);
              if (conversion == 8)
                value *= factor;
              else if (nonzero)
                value = factor / value;
            }
          }
          break;
        default:
          break;
      }
    }
    bool taken = false;
    takeNumber(f, L"%qf", taken);
    if (taken && zeroFlags == 0)
      zeroFlags = 10;
  }
  const int lu = f.find(L"%lu");
  if (lu < 0)
    return false;
  int units = takeUnitsCode(f, L"%lu");
  if (units < 1 || units > 6)
    return false;
  if (units == 6)
    units = pDb ? pDb->getLUNITS() : 2;
  if (plain)
  {
    plainLinearSettings(units, precision, zeroFlags);
    decimal = L".";
    thousands.empty();
    if (units == 2)
    {
      result += oddbValueExpressionText(value);
      return true;
    }
  }
  else
  {
    OdString lead, tail;
    splitAround(f, lu, lu, lead, tail);
    result += lead;
    suffix = tail + suffix;
  }
  try
  {
    result += OdUnitsFormatter::formatLinear(units, precision, zeroFlags, 0, decimal.c_str(), value,
                                             textOrNull(thousands));
  }
  catch (const OdError&)
  {
    // What was appended before stays; the rest of the text still follows.
  }
  if (!plain)
    result += suffix;
  return true;
}

bool oddbValueFormatPoint(OdString& result, const OdString& format, const double point[3], int flags,
                          OdDbDatabase* pDb)
{
  OdString f(format);
  const bool plain = (flags & OdValue::kFormatPlain) != 0;
  const bool defaults = format.isEmpty() || holdsAny(format, {L"%ls", L"%ps", L"%ds", L"%th", L"%zs"});
  OdString suffix;
  if (!plain)
    oddbValueTakePrefixSuffix(f, result, suffix);
  int zeroFlags = oddbValueTakeNumberCode(f, L"%zs", 0);
  OdString decimal = oddbValueTakeTextCode(f, L"%ds", L".");
  OdString thousands = oddbValueTakeTextCode(f, L"%th", OdString());
  int precision = f.isEmpty() ? 6 : oddbValueTakeNumberCode(f, L"%pr", pDb ? pDb->getLUPREC() : 6);
  if (flags & OdValue::kFormatFullPrecision)
    precision = 16;
  const int mask = oddbValueTakeNumberCode(f, L"%pt", 7);
  OdString separator = oddbValueTakeTextCode(f, L"%ls", L",");
  const int lu = f.find(L"%lu");
  if (lu < 0 && !defaults)
  {
    result = f;
    return false;
  }
  OdString lead, tail;
  int units = 2;
  if (lu >= 0)
  {
    units = takeUnitsCode(f, L"%lu");
    splitAround(f, lu, lu, lead, tail);
  }
  else
    tail = f;
  const bool single = mask == 1 || mask == 2 || mask == 4;
  if (plain)
  {
    plainLinearSettings(units, precision, zeroFlags);
    decimal = L".";
    thousands.empty();
    separator = L",";
    if (!single)
      result += L"[";
  }
  for (int i = 0; i < 3; ++i)
  {
    if (!(mask & (1 << i)))
      continue;
    if (plain && units == 2)
      result += oddbValueExpressionText(point[i]);
    else
    {
      result += lead;
      result += OdUnitsFormatter::formatLinear(units, precision, zeroFlags, 0, decimal.c_str(), point[i],
                                               textOrNull(thousands));
      result += tail;
    }
    // A separator when a later coordinate follows.
    if (mask & 7 & ~((2 << i) - 1))
    {
      result += separator;
      result += L" ";
    }
  }
  if (plain && !single)
    result += L"]";
  else
    result += suffix;
  return true;
}

bool oddbValueFormatAngle(OdString& result, const OdString& format, int flags, OdDbDatabase* pDb, double value)
{
  OdString f(format);
  const bool plain = (flags & OdValue::kFormatPlain) != 0;
  OdString suffix;
  if (!plain)
    oddbValueTakePrefixSuffix(f, result, suffix);
  int zeroFlags = oddbValueTakeNumberCode(f, L"%zs", 0);
  OdString decimal = oddbValueTakeTextCode(f, L"%ds", L".");
  int precision = oddbValueTakeNumberCode(f, L"%pr", pDb ? pDb->getAUPREC() : 2);
  if (flags & (OdValue::kFormatPlain | OdValue::kFormatFullPrecision))
    precision = 16;
  const int au = f.find(L"%au");
  if (au < 0)
    return false;
  int units = takeUnitsCode(f, L"%au");
  if (units < 0 || units > 5)
    return false;
  if (units == 5 || plain)
    units = pDb ? pDb->getAUNITS() : 0;
  if (plain)
  {
    decimal = L".";
    zeroFlags = 8;
  }
  else
  {
    OdString lead, tail;
    splitAround(f, au, au, lead, tail);
    result += lead;
    suffix = tail + suffix;
  }
  if (pDb)
  {
    value -= pDb->getANGBASE();
    if (pDb->getANGDIR())
      value = -value;
  }
  result += OdUnitsFormatter::formatAngle(units, precision, zeroFlags, 0, decimal.c_str(), value);
  if (!plain)
    result += suffix;
  return true;
}
