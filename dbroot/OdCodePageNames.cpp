// Code page names and escape digits; the special-symbol codes of fonts.
#include "OdCodePageNames.h"
#include "OdSymbolCodes.h"

#include "OdError.h"
#include "OdFont.h"

namespace
{
const wchar_t* const kNames[] = {
  L"undefined", L"ascii",     L"iso8859-1", L"iso8859-2", L"iso8859-3", L"iso8859-4",
  L"iso8859-5", L"iso8859-6", L"iso8859-7", L"iso8859-8", L"iso8859-9", L"dos437",
  L"dos850",    L"dos852",    L"dos855",    L"dos857",    L"dos860",    L"dos861",
  L"dos863",    L"dos864",    L"dos865",    L"dos869",    L"dos932",    L"mac-roman",
  L"big5",      L"ksc5601",   L"johab",     L"dos866",    L"ansi_1250", L"ansi_1251",
  L"ansi_1252", L"gb2312",    L"ansi_1253", L"ansi_1254", L"ansi_1255", L"ansi_1256",
  L"ansi_1257", L"ansi_874",  L"ansi_932",  L"ansi_936",  L"ansi_949",  L"ansi_950",
  L"ansi_1361", L"ansi_1200", L"ansi_1258", L"cnt"};
const unsigned kNameCount = sizeof(kNames) / sizeof(kNames[0]);

OdUInt32 flagsOf(const OdFont* pFont) { return pFont ? pFont->getFlags() : 0; }

// hasCharacter is not const in the font interface; asking does not change the font.
bool fontHas(const OdFont* pFont, int code)
{
  return pFont && const_cast<OdFont*>(pFont)->hasCharacter(code);
}
}  // namespace

OdString odCodePageName(int id)
{
  if (static_cast<unsigned>(id) >= kNameCount)
    throw OdError(eInvalidInput);
  return OdString(kNames[id]);
}

int odCodePageId(const OdString& name)
{
  OdString lower(name);
  lower.makeLower();
  for (int id = static_cast<int>(kNameCount) - 1; id >= 0; --id)
    if (lower == kNames[id]) return id;
  return 0;
}

bool odIsMultiByteCodePage(int id)
{
  switch (id)
  {
    case 22: case 24: case 25: case 26: case 31:
    case 38: case 39: case 40: case 41: case 42:
      return true;
    default:
      return false;
  }
}

int odCodePageFromMifDigit(char digit)
{
  switch (digit)
  {
    case '1': return 38;
    case '2': return 41;
    case '3': return 40;
    case '4': return 42;
    case '5': return 39;
    default: return 0;
  }
}

char odMifDigitFromCodePage(int id)
{
  switch (id)
  {
    case 22: case 38: return '1';
    case 24: case 41: return '2';
    case 25: case 40: return '3';
    case 26: case 42: return '4';
    case 31: case 39: return '5';
    default: return '0';
  }
}

OdUInt16 odDegreeSymbolCode(const OdFont* pFont)
{
  const OdUInt32 f = flagsOf(pFont);
  if (f & 0x40) return 126;
  if (f & 0x10) return 248;
  if (f & 0x04) return 127;
  if (f & (0x02 | 0x20)) return 176;
  if (f & 0x200) return 94;
  return 256;
}

OdUInt16 odPlusMinusSymbolCode(const OdFont* pFont)
{
  const OdUInt32 f = flagsOf(pFont);
  if (f & 0x80) return 177;
  if (f & 0x40) return 96;
  if (f & 0x10) return 241;
  if (f & 0x04) return 128;
  if (f & (0x02 | 0x20)) return 177;
  if (f & 0x200) return 200;
  return 257;
}

OdUInt16 odDiameterSymbolCode(const OdFont* pFont)
{
  const OdUInt32 f = flagsOf(pFont);
  if (f & 0x40) return 110;
  if (f & 0x10) return 237;
  if (f & 0x04) return fontHas(pFont, 129) ? 129 : 258;
  if (f & (0x02 | 0x20)) return fontHas(pFont, 8709) ? 8709 : 216;
  if (f & 0x200) return 201;
  return 258;
}

int odMapSpecialSymbol(const OdFont* pFont, int code, bool& isSymbol)
{
  isSymbol = true;
  switch (code)
  {
    case 176:
      return odDegreeSymbolCode(pFont);
    case 177:
      return odPlusMinusSymbolCode(pFont);
    case 216:
    case 8709:
    {
      const int diameter = odDiameterSymbolCode(pFont);
      if (diameter != code && fontHas(pFont, code)) return code;
      return diameter;
    }
    default:
      isSymbol = false;
      return code;
  }
}
