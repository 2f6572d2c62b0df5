// The colour variables by name: setter callbacks, colours from result
// buffers, and the converter between a colour and its text form.
#include "DbColorSysVars.h"

#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResBuf.h"
#include "OdString.h"

OdCmColor oddbColorFromResBuf(const OdResBuf* pValue, const wchar_t* name)
{
  if (pValue->restype() == OdResBuf::kRtColor) return pValue->getColor();
  if (oddbDxfCodeType(pValue->restype()) != OdDxfCode::kInteger16) throw OdError_InvalidResBuf();
  const OdInt16 index = pValue->getInt16();
  // An index out of range is refused: taking it as by block would store a
  // colour nobody asked for.
  if (index < 0 || index > 257) throw odMakeInvalidSysvarValueError(OdString(name), OdInt32(0), OdInt32(257));
  OdCmColor color;
  color.setColorIndex(index);
  return color;
}

#define CX_COLOR_SETTER(NAME)                                              \
  void oddbSysVarSet##NAME(OdDbDatabase* pDb, const OdResBuf* pValue)      \
  {                                                                        \
    if (!pDb) return;                                                      \
    pDb->set##NAME(oddbColorFromResBuf(pValue, L## #NAME));               \
  }
CX_COLOR_SETTER(CECOLOR)
CX_COLOR_SETTER(INTERFERECOLOR)
CX_COLOR_SETTER(HPCOLOR)
CX_COLOR_SETTER(HPBACKGROUNDCOLOR)
#undef CX_COLOR_SETTER

OdString oddbColorToText(const OdCmColor& color)
{
  OdString text;
  switch (color.colorMethod())
  {
    case OdCmEntityColor::kByLayer:
      return OdString(L"BYLAYER");
    case OdCmEntityColor::kByBlock:
      return OdString(L"BYBLOCK");
    case OdCmEntityColor::kByColor:
      text.format(L"RGB:%d,%d,%d", int(color.red()), int(color.green()), int(color.blue()));
      return text;
    case OdCmEntityColor::kByACI:
    case OdCmEntityColor::kForeground:
      text.format(L"%d", int(color.colorIndex()));
      return text;
    case OdCmEntityColor::kNone:
      return OdString(L"NONE");
    default:
      return text;
  }
}

namespace
{
[[noreturn]] void notAColor()
{
  throw OdError(eInvalidInput);
}

// A whole number of at most five digits with an optional sign, the whole
// text; anything else is no number.
bool readWhole(const OdString& text, int& value)
{
  const int length = text.getLength();
  int at = 0;
  bool negative = false;
  if (at < length && (text[at] == L'+' || text[at] == L'-')) negative = text[at++] == L'-';
  if (at == length || length - at > 5) return false;
  value = 0;
  for (; at < length; ++at)
  {
    if (text[at] < L'0' || text[at] > L'9') return false;
    value = value * 10 + (text[at] - L'0');
  }
  if (negative) value = -value;
  return true;
}

// Whether a comma follows a group of digits, with an optional sign, before
// any other character: the form "r,g,b".
bool looksLikeRgb(const OdString& text)
{
  int at = 0;
  if (at < text.getLength() && (text[at] == L'+' || text[at] == L'-')) ++at;
  const int digits = at;
  while (at < text.getLength() && text[at] >= L'0' && text[at] <= L'9') ++at;
  return at > digits && at < text.getLength() && text[at] == L',';
}
}  // namespace

OdCmColor oddbTextToColor(const OdString& source)
{
  OdString text = source;
  if (text.getLength() >= 1 && text[0] == L'"') text = text.mid(1);
  if (text.getLength() >= 1 && text[text.getLength() - 1] == L'"') text = text.left(text.getLength() - 1);
  text.makeUpper();

  OdCmColor color;
  if (text == L".")
  {
    color.setColorMethod(OdCmEntityColor::kNone);
    return color;
  }
  if (text == L"BYLAYER" || text == L"BYBLOCK")
  {
    color.setColorMethod(text == L"BYLAYER" ? OdCmEntityColor::kByLayer : OdCmEntityColor::kByBlock);
    return color;
  }
  const bool rgbPrefix = text.left(4) == L"RGB:";
  if (rgbPrefix || looksLikeRgb(text))
  {
    OdString rest = rgbPrefix ? text.mid(4) : text;
    int parts[3];
    for (int i = 0; i < 3; ++i)
    {
      const int comma = rest.find(L',');
      if ((i < 2) != (comma >= 0)) notAColor();
      const OdString part = i < 2 ? rest.left(comma) : rest;
      if (!readWhole(part, parts[i]) || parts[i] < 0 || parts[i] > 255) notAColor();
      if (i < 2) rest = rest.mid(comma + 1);
    }
    color.setRGB(OdUInt8(parts[0]), OdUInt8(parts[1]), OdUInt8(parts[2]));
    return color;
  }
  static const wchar_t* const kNames[] = {L"RED", L"YELLOW", L"GREEN", L"CYAN", L"BLUE", L"MAGENTA", L"WHITE"};
  for (int i = 0; i < 7; ++i)
  {
    if (text == kNames[i])
    {
      color.setColorIndex(OdInt16(i + 1));
      return color;
    }
  }
  const int comma = text.find(L',');
  int index = 0;
  if (!readWhole(comma >= 0 ? text.left(comma) : text, index) || index < 0 || index > 256) notAColor();
  color.setColorIndex(OdInt16(index));
  return color;
}

void oddbSysVarConvertColor(OdDbDatabase*, OdResBuf* pValue, OdInt32 direction)
{
  if (direction == 1)
  {
    const OdString text = pValue->getString();
    pValue->setRestype(OdResBuf::kRtColor);
    pValue->setColor(oddbTextToColor(text));
    return;
  }
  const OdCmColor color = pValue->getColor();
  pValue->setRestype(OdResBuf::kRtString);
  pValue->setString(oddbColorToText(color));
}
