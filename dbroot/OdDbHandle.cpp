// Handle text in both directions.
#include "OdDbHandle.h"

#include <type_traits>

#include "OdString.h"

OdUInt32 odHexDigitValue(OdUInt32 code)
{
  if (code >= '0' && code <= '9')
    return code - '0';
  if (code >= 'A' && code <= 'F')
    return code - 'A' + 10;
  if (code >= 'a' && code <= 'f')
    return code - 'a' + 10;
  return 0;
}

namespace
{
bool isHexDigit(OdUInt32 code)
{
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f');
}

// Both text widths parse alike; CharT is wchar_t or char.
template <class CharT>
OdUInt64 parseHandle(const CharT* text)
{
  if (!text)
    return 0;
  while (*text == CharT(9) || *text == CharT(32))
    ++text;
  OdUInt64 value = 0;
  for (; *text; ++text)
  {
    // Characters are compared as unsigned codes so that a signed narrow byte
    // above 0x7F cannot pass as a digit.
    const OdUInt32 code = OdUInt32(std::make_unsigned_t<CharT>(*text));
    if (!isHexDigit(code))
      return 0;
    value = (value << 4) | odHexDigitValue(code);
  }
  return value;
}
}  // namespace

OdDbHandle OdDbHandle::fromString(const OdChar* text)
{
  return OdDbHandle(parseHandle(text));
}

OdDbHandle OdDbHandle::fromAnsiString(const char* text)
{
  return OdDbHandle(parseHandle(text));
}

void OdDbHandle::getIntoBuffer(OdChar* buffer) const
{
  static const char kDigits[] = "0123456789ABCDEF";
  int top = 7;
  while (top >= 0 && ((m_value >> (top * 8)) & 0xFF) == 0)
    --top;
  OdChar* out = buffer;
  if (top < 0)
  {
    *out++ = L'0';
  }
  else
  {
    for (int byteIndex = top; byteIndex >= 0; --byteIndex)
    {
      const unsigned byte = unsigned(m_value >> (byteIndex * 8)) & 0xFF;
      // The most significant byte drops a leading zero digit.
      if (byteIndex != top || (byte >> 4) != 0)
        *out++ = OdChar(kDigits[byte >> 4]);
      *out++ = OdChar(kDigits[byte & 0xF]);
    }
  }
  *out = 0;
}

OdString OdDbHandle::toString() const
{
  OdChar buffer[17];
  getIntoBuffer(buffer);
  return OdString(buffer);
}
