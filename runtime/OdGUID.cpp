// Text forms of GUIDs.
#include "OdGUID.h"

#include "OdError.h"
#include "OdString.h"

OdString odGuidToString(const OdGUID& guid, int form)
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
  const OdUInt8* b = guid.data();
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
