// Formatting of values by data type: integers, reals, texts, dates, points and object ids.
#include <cwchar>
#include <cwctype>

#include "DbValueFormat.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbScale.h"
#include "OdError.h"
#include "OdJulianDateTime.h"
#include "OdValueImpl.h"

namespace
{
bool isDigit(OdChar ch)
{
  return ch >= L'0' && ch <= L'9';
}

// The number written directly behind `code`; -1 when the code or the number
// is missing.
long long numberBehind(const OdString& format, const OdChar* code)
{
  const int at = format.find(code);
  if (at < 0)
    return -1;
  const OdChar* p = format.c_str() + at + std::wcslen(code);
  if (!isDigit(*p))
    return -1;
  OdUInt32 number = 0;
  for (; isDigit(*p); ++p)
    number = number * 10u + OdUInt32(*p - L'0');
  return number;
}

// Widths and precisions above this make a template unusable: the text would be
// sized by them.
const unsigned kMaxTemplateNumber = 1000;

// Whether `format` is a template printf can print one value with: every "%"
// is half of "%%", the last character, or the one conversion, a run of flags,
// digits and "." (and "l", "L" for integers) closed by one of the final
// letters. `out` receives what printf gets: a lone "%" at the end printed as
// itself, and no length letters, since the argument is always a 32-bit
// integer or a double.
bool usableTemplate(const OdString& format, bool integer, OdString& out)
{
  out.empty();
  const OdChar* p = format.c_str();
  const int length = format.getLength();
  const OdChar* finals = integer ? L"di" : L"feEgG";
  bool converted = false;
  for (int i = 0; i < length; ++i)
  {
    if (p[i] != L'%')
    {
      out += p[i];
      continue;
    }
    if ((i + 1 < length && p[i + 1] == L'%') || i + 1 == length)
    {
      out += L"%%";
      i += i + 1 < length ? 1 : 0;
      continue;
    }
    if (converted)
      return false;
    out += L'%';
    int j = i + 1;
    unsigned number = 0;
    for (; j < length; ++j)
    {
      const OdChar ch = p[j];
      if (isDigit(ch))
      {
        number = number * 10u + unsigned(ch - L'0');
        if (number > kMaxTemplateNumber)
          return false;
        out += ch;
      }
      else if (ch == L'+' || ch == L'-' || ch == L'.')
      {
        number = 0;
        out += ch;
      }
      else if (integer && (ch == L'l' || ch == L'L'))
        number = 0;
      else
        break;
    }
    if (j == length || !std::wcschr(finals, p[j]))
      return false;
    out += p[j];
    converted = true;
    i = j;
  }
  return true;
}

OdString printInteger(const OdString& format, OdInt32 value)
{
  OdString usable, text;
  if (!usableTemplate(format, true, usable))
    usable = L"%d";
  text.format(usable.c_str(), int(value));
  return text;
}

OdString printReal(const OdString& format, double value)
{
  OdString usable, text;
  if (!usableTemplate(format, false, usable))
    usable = L"%g";
  text.format(usable.c_str(), value);
  return text;
}

// The name of the scale of the drawing's scale list whose ratio is `value`.
OdString scaleName(double value, OdDbDatabase* pDb)
{
  OdString text;
  const OdDbObjectId listId = pDb ? pDb->getScaleListDictionaryId() : OdDbObjectId();
  if (listId.isValid())
  {
    OdDbDictionaryPtr pList = listId.openObjectOrThrow();
    for (OdDbDictionaryIteratorPtr pIt = pList->newIterator(); !pIt->done(); pIt->next())
    {
      OdDbScalePtr pScale = pIt->getObject();
      const double difference = pScale->scaleRatio() - value;
      if (difference <= 1e-10 && difference >= -1e-10)
        return pScale->scaleName();
    }
  }
  text.format(L"%.6f", value);
  return text;
}

// The date pattern letters of a format as a strftime pattern.
OdString datePattern(const OdString& format)
{
  OdString p(format.isEmpty() ? OdString(L"%#c") : format);
  p.replace(L"MMMM", L"%B");
  p.replace(L"MMM", L"%b");
  p.replace(L"MM", L"%m");
  p.replace(L"M", L"%#m");
  p.replace(L"yyyy", L"%Y");
  if (p.find(L"yy") >= 0)
    p.replace(L"yy", L"%y");
  else
    p.replace(L"y", L"%#y");
  p.replace(L"dddd", L"%A");
  p.replace(L"ddd", L"%a");
  if (p.find(L"dd") >= 0)
    p.replace(L"dd", L"%d");
  else
    p.replace(L"d", L"%#d");
  if (p.find(L"tt") >= 0)
  {
    p.replace(L"tt", L"%p");
    p.replace(L"HH", L"%I");
    p.replace(L"h", L"%#I");
  }
  else
  {
    p.replace(L"HH", L"%H");
    p.replace(L"h", L"%#H");
  }
  p.replace(L"mm", L"%M");
  p.replace(L"ss", L"%S");
  p.replace(L"s", L"%#S");
  return p;
}

// False for seconds whose day has no Julian day number.
bool formatDate(OdInt64 seconds, const OdString& format, OdString& result)
{
  OdJulianDateTime date;
  try
  {
    date.setUnixTime(seconds);
  }
  catch (const OdError&)
  {
    return false;
  }
  date.universalToLocal();
  date.strftime(datePattern(format), result);
  return true;
}
}  // namespace

void oddbValueApplyTextCase(OdString& result, const OdString& format)
{
  if (result.isEmpty())
    return;
  switch (numberBehind(format, L"%tc"))
  {
    case 1:
      result.makeUpper();
      break;
    case 2:
      result.makeLower();
      break;
    case 3:
      result.setAt(0, OdChar(std::towupper(wint_t(result.getAt(0)))));
      break;
    case 4:
    {
      OdChar* p = result.lockBuffer();
      for (int i = 0; p[i]; ++i)
        if (i == 0 || p[i - 1] == L' ')
          p[i] = OdChar(std::towupper(wint_t(p[i])));
      result.unlockBuffer();
      break;
    }
    default:
      break;
  }
}

void oddbValueFormatBytes(OdString& result, const OdString& format, OdInt32 value)
{
  const long long n = numberBehind(format, L"%by");
  const OdString rest = format.left(format.getLength() - 4);
  if (n == 2)
    result = printReal(rest, double(value) / 1024.0);
  else if (n == 3)
    result = printReal(rest, double(value) / 1048576.0);
  else if (n == 1)
    result = printInteger(rest, value);
}

void oddbValueFormatBoolean(OdString& result, const OdString& format, bool value)
{
  const long long n = numberBehind(format, L"%bl");
  if (n < 0)
    return;
  switch (n)
  {
    case 1:
      result = value ? L"True" : L"False";
      break;
    case 2:
      result = value ? L"Yes" : L"No";
      break;
    case 3:
      result = value ? L"On" : L"Off";
      break;
    case 4:
      result = value ? L"Enabled" : L"Disabled";
      break;
    default:
      result = value ? L"1" : L"0";
      break;
  }
  oddbValueApplyTextCase(result, format.left(format.getLength() - 4));
}

void oddbValueFormatLineweight(OdString& result, const OdString& format, OdInt32 value)
{
  switch (value)
  {
    case -3:
      result = L"Default";
      return;
    case -2:
      result = L"ByBlock";
      return;
    case -1:
      result = L"ByLayer";
      return;
    default:
      if (value < 0)
        return;
      break;
  }
  double weight = double(value);
  OdString f(format);
  enum Mode
  {
    kRaw,
    kMillimetres,
    kInches
  } mode = kRaw;
  int count = 0;
  for (int at = f.find(L"%lw"); at >= 0; at = f.find(L"%lw"))
  {
    const OdChar next = at + 3 < f.getLength() ? f.getAt(at + 3) : OdChar(0);
    mode = next == L'1' ? kMillimetres : next == L'2' ? kInches : kRaw;
    f.deleteChars(at, next ? 4 : 3);
    ++count;
  }
  if (mode == kMillimetres)
    weight /= 100.0;
  else if (mode == kInches)
    weight = weight / 25.4 / 100.0;
  f.remove(L'\\');
  if (count > 6)
    result = L"0.00";
  else
    result = printReal(f, weight);
}

void oddbValueFormatFilePath(OdString& text, const OdString& format)
{
  const long long n = numberBehind(format, L"%fn");
  if (n < 0)
    return;
  if (!(n & 4))
    text = text.left(text.getLength() > 4 ? text.getLength() - 4 : 0);
  const int separator = std::max(text.reverseFind(L'\\'), text.reverseFind(L'/'));
  if (separator < 0)
    return;
  if (!(n & 2))
    text = text.left(separator);
  else if (!(n & 1))
    text = text.mid(separator + 1);
}

bool OdValueImpl::formatValue(const OdString& format, OdString& result, int flags, OdDbDatabase* pDb) const
{
  result.empty();
  if (isUnset())
    return true;
  OdString f(format);
  OdString lead;
  const int tf = f.find(L"%tf");
  if (tf >= 0)
  {
    int end = f.find(L']', tf);
    if (end < 0)
      end = tf + 4;
    if (end > tf + 4)
      lead = f.mid(tf + 4, end - tf - 4);
    f.deleteChars(tf, end - tf + 1);
  }
  switch (m_dataType)
  {
    case OdValue::kTypeInteger:
    {
      const OdInt32 v = getInt32();
      if (f.find(L"%by") >= 0)
        oddbValueFormatBytes(result, f, v);
      else if (f.find(L"%bl") >= 0)
        oddbValueFormatBoolean(result, f, v != 0);
      else if (f.find(L"%lw") >= 0)
        oddbValueFormatLineweight(result, f, v);
      else if (f.find(L"%ds") >= 0)
        result.format(L"%d", int(v));
      else if (f.find(L"%x") >= 0)
        result.format(L"%x", unsigned(v));
      else if (f.find(L"%X") >= 0)
        result.format(L"%X", unsigned(v));
      else if (f.find(L"%lu") >= 0)
      {
        if (!oddbValueFormatDistance(result, f, flags, pDb, double(v)))
          return false;
      }
      else if (f.find(L"%au") >= 0)
      {
        if (!oddbValueFormatAngle(result, f, flags, pDb, double(v)))
          return false;
      }
      else if (f.find(L'%') < 0)
        result.format(L"%d", int(v));
      else
        result = printInteger(f, v);
      break;
    }
    case OdValue::kTypeReal:
    {
      const double v = getDouble();
      if (f.find(L"%lu") >= 0)
      {
        if (!oddbValueFormatDistance(result, f, flags, pDb, v))
          return false;
      }
      else if (f.find(L"%au") >= 0)
      {
        if (!oddbValueFormatAngle(result, f, flags, pDb, v))
          return false;
      }
      else if (f.isEmpty() || f.find(L"%ct") >= 0 || f.find(L"%ps") >= 0 || f.find(L"%ds") >= 0 ||
               f.find(L"%th") >= 0 || f.find(L"%zs") >= 0)
      {
        f += L"%lu2%pr6";
        if (!oddbValueFormatDistance(result, f, flags, pDb, v))
          return false;
      }
      else if (f.find(L"%sn") >= 0)
        result = scaleName(v, pDb);
      else if (f.find(L"%q") >= 0 || f.find(L"%en") >= 0)
        result.format(L"%g", v);
      else
        result = printReal(f, v);
      break;
    }
    case OdValue::kTypeText:
      result = getString();
      oddbValueFormatFilePath(result, f);
      oddbValueApplyTextCase(result, f);
      break;
    case OdValue::kTypeDate:
      if (!formatDate(getInt64(), f, result))
        return false;
      break;
    case OdValue::kTypePoint2d:
    {
      const OdGePoint2d p = getPoint2d();
      const double xyz[3] = {p.x, p.y, 0.0};
      if (!oddbValueFormatPoint(result, f, xyz, flags, pDb))
        return false;
      break;
    }
    case OdValue::kTypePoint3d:
    {
      const OdGePoint3d p = getPoint3d();
      const double xyz[3] = {p.x, p.y, p.z};
      if (!oddbValueFormatPoint(result, f, xyz, flags, pDb))
        return false;
      break;
    }
    case OdValue::kTypeObjectId:
      result = getObjectId().getHandle().toString();
      break;
    default:
      return false;
  }
  result.insert(0, lead.c_str());
  return true;
}

// ---- The entry points of OdValue ----

bool OdValue::format(const OdString& format, OdString& result, OdDbDatabase* pDb) const
{
  return m_pImpl->formatValue(format, result, 0, pDb);
}

OdString OdValue::format(const OdString& format, int flags, OdDbDatabase* pDb) const
{
  OdString result;
  if (!m_pImpl->formatValue(format, result, flags, pDb))
    result.empty();
  return result;
}

OdString OdValue::format(int flags, OdDbDatabase* pDb)
{
  OdValueImpl* pImpl = m_pImpl;
  pImpl->m_formattedText.empty();
  if ((flags & kFormatPlain) && pImpl->m_format.isEmpty() && pImpl->m_dataType == kTypeReal)
    oddbValueFormatDistance(pImpl->m_formattedText, L"%lu2", flags, pDb, pImpl->getDouble());
  else
    pImpl->m_formattedText = format(pImpl->m_format, flags, pDb);
  return pImpl->m_formattedText;
}

OdString OdValue::format(OdDbDatabase* pDb)
{
  m_pImpl->m_formattedText.empty();
  m_pImpl->formatValue(m_pImpl->m_format, m_pImpl->m_formattedText, 0, pDb);
  return m_pImpl->m_formattedText;
}
