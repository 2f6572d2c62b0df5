// OdTextCharProps: the per-character drawing properties a text drawer hands to a font.
#ifndef OD_ODTEXTCHARPROPS_H
#define OD_ODTEXTCHARPROPS_H

#include "OdaCommon.h"

// A plain value filled by the text drawer for each character and read by the
// fonts' drawCharacter operations.
class OdTextCharProps
{
 public:
  enum Flags
  {
    kVertical = 0x0002,      // vertical text: vertical-only shape commands run
    kUnderlined = 0x0004,    // the font draws an underline segment
    kOverlined = 0x0008,     // the font draws an overline segment
    kMeasuring = 0x0040,     // extents only: pen-up moves count, no geometry is kept
    kNoFaceData = 0x0080,    // TrueType shells are sent without face data
    kStrikethrough = 0x0200  // the font draws a strike-through segment
  };

  OdTextCharProps() = default;

  OdUInt16 flags() const { return m_flags; }
  void setFlags(OdUInt16 flags) { m_flags = flags; }
  bool hasFlag(OdUInt16 flag) const { return (m_flags & flag) != 0; }
  void setFlag(OdUInt16 flag, bool on)
  {
    m_flags = on ? OdUInt16(m_flags | flag) : OdUInt16(m_flags & ~flag);
  }

  // Multiplies the x of each character's advance; 1 means no extra spacing.
  double trackingFactor() const { return m_tracking; }
  void setTrackingFactor(double factor) { m_tracking = factor; }

  // 0 (coarsest) to 100; used by TrueType fonts only.
  OdUInt16 textQuality() const { return m_quality; }
  void setTextQuality(OdUInt16 quality) { m_quality = quality; }

  // The code of the character drawn last.
  OdUInt32 lastChar() const { return m_lastChar; }
  void setLastChar(OdUInt32 code) { m_lastChar = code; }

 private:
  OdUInt16 m_flags = 0;
  double m_tracking = 0.0;
  OdUInt16 m_quality = 50;
  OdUInt32 m_lastChar = 0;
};

#endif  // OD_ODTEXTCHARPROPS_H
