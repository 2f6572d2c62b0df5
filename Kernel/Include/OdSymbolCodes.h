// The codes a font uses for the degree, plus-minus and diameter signs.
#ifndef OD_ODSYMBOLCODES_H
#define OD_ODSYMBOLCODES_H

#include "OdaCommon.h"

class OdFont;

// Chosen by the font's flags word (a null font counts as flags 0): symbol font
// 126/96/110, shape font with codes 127 and 248: 248/241/237, classic shape
// font 127/128/129 (258 without 129), Unicode and TrueType fonts 176/177/8709
// (216 without U+2205), resource fonts 94/200/201, others 256/257/258. A font
// with flag 0x80 has the plus-minus code 177 whatever its kind.
OdUInt16 odDegreeSymbolCode(const OdFont* pFont);
OdUInt16 odPlusMinusSymbolCode(const OdFont* pFont);
OdUInt16 odDiameterSymbolCode(const OdFont* pFont);

// Maps the Unicode degree (176), plus-minus (177) and diameter (216, 8709) signs
// to the font's codes, setting isSymbol; the diameter keeps the asked code when
// the font has it. Other codes come back unchanged with isSymbol false.
int odMapSpecialSymbol(const OdFont* pFont, int code, bool& isSymbol);

#endif  // OD_ODSYMBOLCODES_H
