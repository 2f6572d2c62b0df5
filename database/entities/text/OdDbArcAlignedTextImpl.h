// OdDbArcAlignedTextImpl: the data of an arc-aligned text, its laid-out characters and the link to its arc.
#ifndef OD_ODDBARCALIGNEDTEXTIMPL_H
#define OD_ODDBARCALIGNEDTEXTIMPL_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiTextStyle.h"
#include "OdArray.h"
#include "OdCmEntityColor.h"
#include "OdDbArcAlignedText.h"
#include "OdDbEntityImpl.h"
#include "TextStyleRef.h"

class OdDbArc;
class OdDbFiler;
class OdGiWorldDraw;

// One laid-out character; all geometry in the plane coordinates of the arc
// (origin at the centre).
struct OdArcAlignedChar
{
  OdString text;          // the code units of the character (an escape stays whole)
  double width = 0.0;     // ink width; 0 for a space
  double advance = 0.0;   // x of the end point of the character's extents
  double leftEdge = 0.0;  // minimum x of the extents
  double chordAngle = 0.0;  // angle of the character's chord at the centre
  double distance = 0.0;    // from the centre to both ends of the chord
  OdGePoint3d position;     // insertion point
  OdGeVector3d direction;   // baseline direction
  bool hasUnderline = false;
  OdGePoint3d underlineStart;
  OdGePoint3d underlineEnd;
};
typedef OdArray<OdArcAlignedChar> OdArcAlignedCharArray;

// The font settings of the entity live in the text style value it derives
// from: the font name in its typeface string (a TrueType typeface, or a shape
// font file name when the shape-font mark is set), the big-font file name,
// text size, width factor and the underline flag.
class OdDbArcAlignedTextImpl : public TextStyleRef<OdDbEntityImpl>, public OdGiTextStyle
{
 public:
  static OdDbArcAlignedTextImpl* getImpl(const OdDbArcAlignedText* pText)
  {
    return static_cast<OdDbArcAlignedTextImpl*>(OdDbEntityImpl::getImpl(pText));
  }

  OdDbArcAlignedTextImpl();

  // Saved to R14 or older, the entity is replaced by what it explodes into.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  // Stores the font request as files give it, without the couplings of the
  // style value's setters.
  void setFontFields(const OdString& fontName, const OdString& bigFontFileName, bool shapeFont, bool bold,
                     bool italic, int charset, int pitchAndFamily);
  bool isBold() const { return (fontFlags() & 0x2000000) != 0; }
  bool isItalic() const { return (fontFlags() & 0x1000000) != 0; }
  int charset() const { return int((fontFlags() >> 8) & 0xFF); }
  int pitchAndFamily() const { return int(fontFlags() & 0xFF); }

  // The text as the filer's file gets it (older files: narrow text).
  OdString textForFiler(const OdDbFiler* pFiler) const;
  // Copies centre, radius, angles and normal of the arc.
  void copyArcGeometry(const OdDbArc* pArc);
  // Moves the persistent reactor to the arc of the id and copies its
  // geometry (no write check: the public operation does it).
  void setArcId(OdDbArcAlignedText* pText, const OdDbObjectId& arcId);

  // Draws the cached characters, or lays them out (filling the cache) and
  // draws them while laying them out.
  void draw(const OdDbArcAlignedText* pText, OdGiWorldDraw* pWd);

  OdCmEntityColor m_color;
  OdInt16 m_reversedCharOrder = 0;
  OdInt16 m_alignment = 1;
  OdInt16 m_arcSide = 1;
  OdInt16 m_wizardFlag = 0;
  OdInt16 m_textDirection = 1;
  OdString m_textString;
  double m_offsetFromArc = 0.0;
  double m_rightOffset = 0.0;
  double m_leftOffset = 0.0;
  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d(0.0, 0.0, 1.0);
  double m_radius = 0.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
  double m_charSpacing = 0.0;
  OdArcAlignedCharArray m_charCache;
  OdDbObjectId m_arcId;
};

#endif  // OD_ODDBARCALIGNEDTEXTIMPL_H
