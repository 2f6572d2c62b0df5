// Outline font interfaces: glyph codes, character pairs and the normalised metrics.
#include "OdTrueTypeEngine.h"
#include "OdTrueTypeFont.h"

#include <algorithm>
#include <cmath>

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdTrueTypeFontBase, OdFont)
ODRX_NO_CONS_DEFINE_MEMBERS(OdTrueTypeFont, OdTrueTypeFontBase)
ODRX_NO_CONS_DEFINE_MEMBERS(OdTrueTypeEngine, OdRxObject)

void OdTrueTypeFontBase::getGlyphCodes(const OdArray<int>& chars, OdArray<int>& codes,
                                       OdArray<int>* pPositions) const
{
  codes = chars;
  if (pPositions)
    for (unsigned i = 0; i < chars.size(); ++i) pPositions->push_back(static_cast<int>(i));
}

OdTrueTypeFont::OdTrueTypeFont()
    : m_capHeight(0.0),
      m_below(0.0),
      m_averageWidth(0.0),
      m_above(0.0),
      m_bSimulateItalic(false),
      m_bSimulateBold(false),
      m_height(0.0),
      m_internalLeading(0.0),
      m_faceFlags(0),
      m_codePage(0),
      m_underlinePos(0.0),
      m_underlineThickness(0.0),
      m_ascender(0.0),
      m_os2CapHeight(0.0),
      m_emSize(0.0),
      m_bNotTrueTypeOutlines(false)
{
}

OdResult OdTrueTypeFont::drawCharacterPair(int character, int, OdGePoint2d& advance,
                                           OdGiCommonDraw* pDraw, const OdTextCharProps& props)
{
  return drawCharacter(character, advance, pDraw, props);
}

OdResult OdTrueTypeFont::drawCharacterPair(int character, int, OdGePoint2d& advance,
                                           OdGiConveyorGeometry* pGeometry,
                                           const OdTextCharProps& props)
{
  return drawCharacter(character, advance, pGeometry, props);
}

bool OdTrueTypeFont::hasCharacterPair(int character, int)
{
  return hasCharacter(character);
}

OdTrueTypeFontDescriptor OdTrueTypeFont::getFileDescriptor() const
{
  return OdTrueTypeFontDescriptor(0, m_fileName, OdString(), 0);
}

bool OdTrueTypeFont::hasCharacter(int character)
{
  OdArray<int> chars;
  getAvailableChars(chars);
  return std::binary_search(chars.begin(), chars.end(), character);
}

double OdTrueTypeFont::getUnderlinePos(double textHeight) const
{
  const double cap = std::fabs(m_capHeight) > 1e-10 ? m_capHeight : 1.0;
  return textHeight * m_below / cap;
}

double OdTrueTypeFont::getOverlinePos(double textHeight) const
{
  const double cap = std::fabs(m_capHeight) > 1e-10 ? m_capHeight : 1.0;
  return textHeight * m_above / cap;
}
