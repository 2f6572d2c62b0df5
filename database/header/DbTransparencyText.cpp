// Transparency text of the by-name setters and the short number text of
// linetype definitions.
#include <cwchar>

#include "DbHeaderTextForms.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"
#include "OdNumberText.h"
#include "OdResBuf.h"
#include "OdString.h"

OdUInt32 oddbParseTransparencyText(const OdResBuf* pValue)
{
  if (!pValue || pValue->restype() != OdResBuf::kRtString) throw OdError_InvalidResBuf();
  OdString text = pValue->getString();
  text.trimLeft();
  text.trimRight();
  text.makeUpper();
  if (text == L"BYLAYER") return 0x00000000u;
  if (text == L"BYBLOCK") return 0x01000000u;
  if (text == L".") return 0x03000000u;
  if (text.isEmpty()) throw OdError(eInvalidInput);
  for (int i = 0; i < text.getLength(); ++i)
  {
    const OdChar ch = text.getAt(i);
    if (ch < L'0' || ch > L'9') throw OdError(eOutOfRange);
  }
  // The whole number counts: a run of digits too long for a long saturates,
  // and a number whose low 32 bits alone would lie within 0..90 is refused
  // too.
  const long number = std::wcstol(text.c_str(), nullptr, 10);
  if (number < 0 || number > 90) throw OdError(eOutOfRange);
  const OdUInt32 percent = static_cast<OdUInt32>(number);
  const double opacity = (100.0 - double(percent)) / 100.0;
  const OdUInt32 alpha = static_cast<OdUInt32>(opacity * 255.0) & 0xFFu;
  return 0x02000000u + alpha;
}

OdString oddbFormatNumberShort(double value, bool dropTrailingPoint)
{
  OdString text = odFormatDouble(value, 'f', 6, 0);
  text.trimLeft(L'0');
  text.trimRight(L'0');
  text.replace(L"-0.", L"-.");
  const int length = text.getLength();
  if ((dropTrailingPoint || length == 1) && length > 0 && text.getAt(length - 1) == L'.')
    text = text.left(length - 1);
  // A negative value that shows no digit (-0.0, or above -0.0000005) is 0.
  if (text.isEmpty() || text == L"-" || text == L"-.") text = L"0";
  return text;
}
