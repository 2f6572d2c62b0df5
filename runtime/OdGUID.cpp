// GUID construction, text forms and parsing.
#include "OdGUID.h"

#include "OdError.h"
#include "OdString.h"

// Constant-initialised, so that it holds its value before any other static data
// that might copy it.
const OdGUID OdGUID::kNull;

OdGUID::OdGUID(OdUInt32 first, unsigned int second, unsigned int third, unsigned int b0,
               unsigned int b1, unsigned int b2, unsigned int b3, unsigned int b4,
               unsigned int b5, unsigned int b6, unsigned int b7)
    : m_data{static_cast<OdUInt8>(first),       static_cast<OdUInt8>(first >> 8),
             static_cast<OdUInt8>(first >> 16), static_cast<OdUInt8>(first >> 24),
             static_cast<OdUInt8>(second),      static_cast<OdUInt8>(second >> 8),
             static_cast<OdUInt8>(third),       static_cast<OdUInt8>(third >> 8),
             static_cast<OdUInt8>(b0),          static_cast<OdUInt8>(b1),
             static_cast<OdUInt8>(b2),          static_cast<OdUInt8>(b3),
             static_cast<OdUInt8>(b4),          static_cast<OdUInt8>(b5),
             static_cast<OdUInt8>(b6),          static_cast<OdUInt8>(b7)}
{
}

OdGUID::OdGUID(OdUInt32 first, unsigned int second, unsigned int third,
               const OdUInt8* lastField)
    : OdGUID(first, second, third, lastField[0], lastField[1], lastField[2], lastField[3],
             lastField[4], lastField[5], lastField[6], lastField[7])
{
}

namespace
{
int hexDigit(OdChar c)
{
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

bool isSkippedMark(OdChar c)
{
  return c == L'-' || c == L'{' || c == L'}' || c == L'(' || c == L')' || c == L',';
}
}  // namespace

OdGUID::OdGUID(const OdString& text) : m_data{}
{
  // Field widths in hexadecimal digits: the first three fields, then eight bytes.
  static const int kWidths[11] = {8, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2};
  unsigned int fields[11] = {};
  const OdChar* p = text.c_str();
  const OdChar* const pEnd = p + text.getLength();
  bool bStopped = false;
  for (int field = 0; field < 11 && !bStopped; ++field)
  {
    int digits = 0;
    while (digits < kWidths[field])
    {
      while (p < pEnd && isSkippedMark(*p)) ++p;
      const int value = p < pEnd ? hexDigit(*p) : -1;
      if (value < 0)
      {
        bStopped = true;
        break;
      }
      fields[field] = (fields[field] << 4) | static_cast<unsigned int>(value);
      ++digits;
      ++p;
    }
    // A field cut short by a stray character keeps the digits read so far.
  }
  *this = OdGUID(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6],
                 fields[7], fields[8], fields[9], fields[10]);
}

OdString OdGUID::toString(int form) const
{
  static const OdChar* const kForms[] = {
      L"%08x%04x%04x%02x%02x%02x%02x%02x%02x%02x%02x",
      L"%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
      L"{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
      L"(%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x)",
      L"{%08x,%04x,%04x,{%02x,%02x,%02x,%02x,%02x,%02x,%02x,%02x}}",
  };
  if (form < 0 || form >= static_cast<int>(sizeof(kForms) / sizeof(kForms[0])))
    throw OdError(eNotHandled);

  // The first three fields are stored least significant byte first.
  const OdUInt8* b = m_data;
  const unsigned int first =
      static_cast<unsigned int>(b[0]) | (static_cast<unsigned int>(b[1]) << 8) |
      (static_cast<unsigned int>(b[2]) << 16) | (static_cast<unsigned int>(b[3]) << 24);
  const unsigned int second =
      static_cast<unsigned int>(b[4]) | (static_cast<unsigned int>(b[5]) << 8);
  const unsigned int third =
      static_cast<unsigned int>(b[6]) | (static_cast<unsigned int>(b[7]) << 8);

  OdString text;
  text.format(kForms[form], first, second, third, unsigned(b[8]), unsigned(b[9]), unsigned(b[10]),
              unsigned(b[11]), unsigned(b[12]), unsigned(b[13]), unsigned(b[14]), unsigned(b[15]));
  return text;
}

OdString odGuidToString(const OdGUID& guid, int form)
{
  return guid.toString(form);
}
