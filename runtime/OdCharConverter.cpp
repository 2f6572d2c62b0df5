// Conversion of text between code pages, UTF-8 and wide text, with the "\U+"
// and "\M+" escapes for characters the target cannot hold.
#include "OdCharConverter.h"

#include <cstring>
#include <cwchar>

#include "OdAnsiString.h"
#include "OdCodePage.h"
#include "OdCodePageTable.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const char kHexDigits[] = "0123456789ABCDEF";

// Value of a hexadecimal digit of either case, -1 for anything else.
template <class TChar>
inline int hexValue(TChar c)
{
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  return -1;
}

// Four hexadecimal digits at p; -1 when any is not one.
template <class TChar>
int hex4(const TChar* p)
{
  int value = 0;
  for (int i = 0; i < 4; ++i)
  {
    const int digit = hexValue(p[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// Value of a "\U+XXXX" escape at p, which has `remaining` elements; -1 when
// there is none.
template <class TChar>
int unicodeEscape(const TChar* p, OdUInt64 remaining)
{
  if (remaining < 7 || p[0] != '\\' || (p[1] != 'U' && p[1] != 'u') || p[2] != '+') return -1;
  return hex4(p + 3);
}

// Element count of an output of `perInput` elements per input element plus a
// terminator; sizes an array cannot hold throw eOutOfMemory.
OdUInt32 outputSize(OdUInt64 inputLength, OdUInt64 perInput)
{
  const OdUInt64 n = inputLength * perInput + 1;
  if (n > 0x7FFFFFFFu) throw OdError(eOutOfMemory);
  return static_cast<OdUInt32>(n);
}

// An output array written through a raw pointer: sized once before the walk and
// trimmed to the written length (terminator included) at the end.
template <class T>
class OutputBuffer
{
 public:
  explicit OutputBuffer(OdUInt32 capacity) : m_array(capacity, 8), m_written(0)
  {
    m_array.resize(capacity);
    m_pData = m_array.begin();
    m_capacity = capacity;
  }

  // Makes room for n more elements (the rare outputs longer than the estimate).
  void ensure(OdUInt32 n)
  {
    if (static_cast<OdUInt64>(m_written) + n <= m_capacity) return;
    const OdUInt64 grown = static_cast<OdUInt64>(m_capacity) * 2 + n;
    if (grown > 0x7FFFFFFFu) throw OdError(eOutOfMemory);
    m_array.resize(static_cast<OdUInt32>(grown));
    m_pData = m_array.begin();
    m_capacity = static_cast<OdUInt32>(grown);
  }

  void put(T value) { m_pData[m_written++] = value; }

  // Appends the terminator, trims and hands the array to `out`.
  void finish(OdArray<T>& out)
  {
    ensure(1);
    put(T(0));
    m_array.resize(m_written);
    m_array.setPhysicalLength(m_written);
    out = m_array;
  }

 private:
  OdArray<T> m_array;
  T* m_pData;
  OdUInt32 m_capacity;
  OdUInt32 m_written;
};

// The record of page `id` after the double-byte remap, with its pairs loaded
// from the code page file when one is set and the page needs them.
const OdCodePageRecord& loadedRecord(int id)
{
  OdCodePageRecord* record = odCodePageTable().recordById(odRemapCodePage(id));
  odLoadPairsIfPossible(*record);
  return *record;
}

// One byte (0x80-0xFF) or double-byte code to Unicode.
OdResult codeToUnicode(const OdCodePageRecord& record, int code, int& unicode)
{
  if (code < 0x80)
  {
    unicode = code;
    return eOk;
  }
  if (code <= 0xFF)
  {
    if (!record.m_loaded && !record.hasOwnTable()) return eCodepageNotFound;
    unicode = record.m_highHalf ? record.m_highHalf[code - 0x80] : 0;
    return eOk;
  }
  OdUInt16 value = 0;
  if (record.m_loaded && record.pairToUnicode(static_cast<OdUInt32>(code), value))
  {
    unicode = value;
    return eOk;
  }
  return eCodepageNotFound;
}

// One Unicode value to a byte or double-byte code: the single bytes first, then
// the pairs in their order.
OdResult unicodeToCode(const OdCodePageRecord& record, int unicode, int& code)
{
  if (unicode < 0x80)
  {
    code = unicode;
    return eOk;
  }
  if (!record.m_loaded && !record.hasOwnTable()) return eCodepageNotFound;
  if (record.m_highHalf)
  {
    for (int i = 0; i < 128; ++i)
    {
      if (record.m_highHalf[i] == unicode)
      {
        code = 0x80 + i;
        return eOk;
      }
    }
  }
  if (!record.m_loaded) return eCodepageNotFound;
  const OdUInt32 n = record.m_pairs.length();
  const OdCodePagePair* pairs = record.m_pairs.getPtr();
  for (OdUInt32 i = 0; i < n; ++i)
  {
    if (pairs[i].unicode == unicode)
    {
      code = pairs[i].code;
      return eOk;
    }
  }
  return eCodepageNotFound;
}

// Narrow text that is not the UTF-8 page: at most 8 units are written per byte.
void decodeCodePage(int id, const char* bytes, OdUInt32 length, OdArray<wchar_t>& out)
{
  OutputBuffer<wchar_t> result(outputSize(length, 8));
  const int page = odRemapCodePage(id);
  const OdCodePageRecord& record = loadedRecord(page);
  const int pageDigit = odBigFontCodeOfPage(page);
  const OdUInt8* p = reinterpret_cast<const OdUInt8*>(bytes);

  OdUInt32 i = 0;
  while (i < length && p[i] != 0)
  {
    const OdUInt8 b = p[i];
    const OdUInt64 remaining = length - i;
    if (b == '\\')
    {
      const int unit = unicodeEscape(bytes + i, remaining);
      if (unit >= 0)
      {
        result.put(static_cast<wchar_t>(unit));
        i += 7;
        continue;
      }
      if (remaining >= 8 && (p[i + 1] == 'M' || p[i + 1] == 'm') && p[i + 2] == '+' &&
          p[i + 3] >= '1' && p[i + 3] <= '5')
      {
        const int code = hex4(bytes + i + 4);
        if (code >= 0)
        {
          int unicode = 0;
          // A code without a character (0) stays escaped rather than end the text.
          if (odCodePageToUnicode(code, odPageOfBigFontCode(p[i + 3] - '0'), unicode) == eOk &&
              unicode != 0)
          {
            result.put(static_cast<wchar_t>(unicode));
          }
          else
          {
            for (int k = 0; k < 8; ++k) result.put(static_cast<wchar_t>(p[i + k]));
          }
          i += 8;
          continue;
        }
      }
    }
    if (b < 0x80)
    {
      result.put(static_cast<wchar_t>(b));
      ++i;
      continue;
    }

    int code = b;
    bool pair = false;
    // The trail byte must lie inside the text; a lead byte at its end stands alone.
    if (record.isLeadByte(b) && remaining >= 2 && p[i + 1] != 0)
    {
      code = b * 256 + p[i + 1];
      pair = true;
      i += 2;
    }
    else
    {
      ++i;
    }
    int unicode = 0;
    if (codeToUnicode(record, code, unicode) == eOk && unicode != 0 && unicode != '?')
    {
      result.put(static_cast<wchar_t>(unicode));
    }
    else if (pair && pageDigit != 0)
    {
      result.put(L'\\');
      result.put(L'M');
      result.put(L'+');
      result.put(static_cast<wchar_t>('0' + pageDigit));
      for (int shift = 12; shift >= 0; shift -= 4)
        result.put(static_cast<wchar_t>(kHexDigits[(code >> shift) & 0xF]));
    }
    else
    {
      result.put(static_cast<wchar_t>(code));
    }
  }
  result.finish(out);
}

inline void putUnicodeEscape(OutputBuffer<char>& result, OdUInt32 unit)
{
  result.ensure(7);
  result.put('\\');
  result.put('U');
  result.put('+');
  for (int shift = 12; shift >= 0; shift -= 4) result.put(kHexDigits[(unit >> shift) & 0xF]);
}

// Wide text to a page other than UTF-8: at most 8 bytes per unit, except for
// units above U+FFFF, which are escaped as their two surrogates.
void encodeCodePage(int id, const wchar_t* units, OdUInt32 length, OdArray<char>& out)
{
  OutputBuffer<char> result(outputSize(length, 8));
  const OdCodePageRecord& record = loadedRecord(id);
  for (OdUInt32 i = 0; i < length && units[i] != 0; ++i)
  {
    const OdUInt32 u = static_cast<OdUInt32>(units[i]);
    if (u < 0x80)
    {
      // Escaped surrogate pairs use 14 bytes of the 8 per unit sized for, so
      // the room left may already be spent.
      result.ensure(1);
      result.put(static_cast<char>(u));
      continue;
    }
    if (u > 0xFFFF)
    {
      // The four-digit escape holds 16 bits: a code point above U+FFFF goes as
      // its UTF-16 surrogates, which read back as the pair wide text holds;
      // anything that is no code point becomes U+FFFD.
      if (u <= 0x10FFFF)
      {
        putUnicodeEscape(result, 0xD800 + ((u - 0x10000) >> 10));
        putUnicodeEscape(result, 0xDC00 + (u & 0x3FF));
      }
      else
        putUnicodeEscape(result, 0xFFFD);
      continue;
    }
    int code = 0;
    if (unicodeToCode(record, static_cast<int>(u), code) == eOk)
    {
      result.ensure(2);
      if (code > 0xFF) result.put(static_cast<char>(code >> 8));
      result.put(static_cast<char>(code));
    }
    else
      putUnicodeEscape(result, u);
  }
  result.finish(out);
}

inline bool isContinuation(OdUInt8 b)
{
  return b >= 0x80 && b <= 0xBF;
}

// Number of UTF-8 bytes of one unit (or, when `pairs`, of a surrogate pair).
struct Utf8Step
{
  OdUInt32 codePoint;
  int unitsUsed;
};

Utf8Step utf8Step(const wchar_t* units, OdUInt32 i, OdUInt32 length)
{
  const OdUInt32 u = static_cast<OdUInt32>(units[i]);
  // Only a high surrogate starts a pair; the low one must lie inside the text.
  if (u >= 0xD800 && u <= 0xDBFF && i + 1 < length)
  {
    const OdUInt32 u2 = static_cast<OdUInt32>(units[i + 1]);
    if (u2 >= 0xDC00 && u2 <= 0xDFFF) return Utf8Step{(u << 10) + u2 - 0x35FDC00, 2};
  }
  if (u > 0x10FFFF)
    return Utf8Step{0xFFFD, 1};  // no code point: written as the replacement character
  return Utf8Step{u, 1};
}

inline int utf8Size(OdUInt32 cp)
{
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}
}  // namespace

OdResult odCodePageToUnicode(int code, int id, int& unicode)
{
  if (code < 0x80)
  {
    unicode = code;
    return eOk;
  }
  return codeToUnicode(loadedRecord(id), code, unicode);
}

OdResult odUnicodeToCodePage(int unicode, int id, int& code)
{
  if (unicode < 0x80)
  {
    code = unicode;
    return eOk;
  }
  return unicodeToCode(loadedRecord(id), unicode, code);
}

OdResult odUnicodeToCodePage(int unicode, int id, int& code, bool /*reserved*/)
{
  return odUnicodeToCodePage(unicode, id, code);
}

void odUtf8ToWide(const char* bytes, int length, OdArray<wchar_t>& out)
{
  OdUInt32 n = 0;
  if (bytes && length > 0)
    n = static_cast<OdUInt32>(length);
  else if (bytes && length == 0)
  {
    const size_t len = strlen(bytes);
    if (len > 0x7FFFFFFFu) throw OdError(eOutOfMemory);
    n = static_cast<OdUInt32>(len);
  }
  OutputBuffer<wchar_t> result(outputSize(n, 1));
  const OdUInt8* p = reinterpret_cast<const OdUInt8*>(bytes);
  OdUInt32 i = 0;
  while (i < n)
  {
    const OdUInt8 lead = p[i];
    const OdUInt32 remaining = n - i;
    if (lead >= 0xF0 && remaining >= 4 && isContinuation(p[i + 1]) && isContinuation(p[i + 2]) &&
        isContinuation(p[i + 3]))
    {
      const OdUInt32 cp = (static_cast<OdUInt32>(lead & 0x07) << 18) | ((p[i + 1] & 0x3Fu) << 12) |
                          ((p[i + 2] & 0x3Fu) << 6) | (p[i + 3] & 0x3Fu);
      if (cp >= 0x10000 && cp <= 0x10FFFF)
      {
        result.put(static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10)));
        result.put(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
        i += 4;
      }
      else
      {
        result.put(static_cast<wchar_t>(lead));
        ++i;
      }
    }
    else if (lead >= 0xE0 && remaining >= 3 && isContinuation(p[i + 1]) && isContinuation(p[i + 2]))
    {
      result.put(static_cast<wchar_t>(((lead & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) |
                                      (p[i + 2] & 0x3Fu)));
      i += 3;
    }
    else if (lead >= 0xC0 && remaining >= 2 && isContinuation(p[i + 1]))
    {
      result.put(static_cast<wchar_t>(((lead & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu)));
      i += 2;
    }
    else
    {
      result.put(static_cast<wchar_t>(lead));
      ++i;
    }
  }
  result.finish(out);
}

void odWideToUtf8(const wchar_t* units, int length, OdArray<char>& out)
{
  OdUInt32 n = 0;
  if (units && length > 0)
  {
    while (n < static_cast<OdUInt32>(length) && units[n] != 0) ++n;
  }
  else if (units && length == 0)
  {
    const size_t len = wcslen(units);
    if (len > 0x7FFFFFFFu) throw OdError(eOutOfMemory);
    n = static_cast<OdUInt32>(len);
  }

  // Exact size first, so that the array grows once.
  OdUInt64 size = 0;
  for (OdUInt32 i = 0; i < n;)
  {
    const Utf8Step step = utf8Step(units, i, n);
    size += utf8Size(step.codePoint);
    i += step.unitsUsed;
  }
  const OdUInt64 total = static_cast<OdUInt64>(out.length()) + size + 1;
  if (total > 0x7FFFFFFFu) throw OdError(eOutOfMemory);
  out.reserve(static_cast<OdUInt32>(total));

  for (OdUInt32 i = 0; i < n;)
  {
    const Utf8Step step = utf8Step(units, i, n);
    const OdUInt32 cp = step.codePoint;
    switch (utf8Size(cp))
    {
      case 1:
        out.append(static_cast<char>(cp));
        break;
      case 2:
        out.append(static_cast<char>(0xC0 | (cp >> 6)));
        out.append(static_cast<char>(0x80 | (cp & 0x3F)));
        break;
      case 3:
        out.append(static_cast<char>(0xE0 | (cp >> 12)));
        out.append(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (cp & 0x3F)));
        break;
      default:
        out.append(static_cast<char>(0xF0 | (cp >> 18)));
        out.append(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (cp & 0x3F)));
        break;
    }
    i += step.unitsUsed;
  }
  out.append('\0');
}

void odMultiByteToWide(int id, const char* bytes, int length, OdArray<wchar_t>& out)
{
  if (id == kOdCodePageUtf8)
  {
    odUtf8ToWide(bytes, length, out);
    return;
  }
  decodeCodePage(id, bytes, (bytes && length > 0) ? static_cast<OdUInt32>(length) : 0, out);
}

void odWideToMultiByte(int id, const wchar_t* units, int length, OdArray<char>& out)
{
  if (id == kOdCodePageUtf8)
  {
    OdArray<char> result;
    odWideToUtf8(units, length, result);
    out = result;
    return;
  }
  encodeCodePage(id, units, (units && length > 0) ? static_cast<OdUInt32>(length) : 0, out);
}

OdString odDecodeUnicodeEscapes(const OdString& text)
{
  if (text.find(L"\\U+") < 0) return text;
  const OdChar* src = text.c_str();
  const OdUInt32 length = static_cast<OdUInt32>(text.getLength());
  OdArray<OdChar> units(length + 1, 8);
  units.resize(length + 1);
  OdChar* dst = units.begin();
  OdUInt32 written = 0;
  for (OdUInt32 i = 0; i < length && src[i] != 0;)
  {
    const int unit = unicodeEscape(src + i, length - i);
    if (unit >= 0)
    {
      dst[written++] = static_cast<OdChar>(unit);
      i += 7;
    }
    else
      dst[written++] = src[i++];
  }
  return OdString(dst, static_cast<int>(written));
}

double odTextChecksum(const OdAnsiString& text)
{
  const char* p = text.c_str();
  const int length = text.getLength();
  double sum = 0.0;
  for (int i = 0; i < length; ++i)
  {
    // (position + 1) * value as a 32-bit product, wrapping like the stored sums.
    const OdUInt32 product = static_cast<OdUInt32>(i + 1) *
                             static_cast<OdUInt32>(static_cast<OdInt32>(static_cast<OdInt8>(p[i])));
    sum += static_cast<double>(static_cast<OdInt32>(product));
  }
  return sum;
}

double odTextChecksum(const OdString& text)
{
  const OdChar* p = text.c_str();
  const int length = text.getLength();
  double sum = 0.0;
  for (int i = 0; i < length; ++i)
  {
    const OdUInt32 product =
        static_cast<OdUInt32>(i + 1) * static_cast<OdUInt32>(static_cast<OdInt32>(p[i]));
    sum += static_cast<double>(static_cast<OdInt32>(product));
  }
  return sum;
}
