// Text-extents requests of the MText fragment measurement, made through a drawing context of the database.
#ifndef CX_DBMTEXTCODESMEASURE_H
#define CX_DBMTEXTCODESMEASURE_H

#include "Ge/OdGePoint3d.h"
#include "OdString.h"

class OdDbDatabase;
class OdGiTextStyle;

// Flags of a request: 4 decorations in the box (the text is read raw), 8 the
// full measurement used for widths, 32 added for big-font text holding "\M+0".
enum MTextExtentsFlags
{
  kMTextExtentsDecorations = 4,
  kMTextExtentsFull = 8,
  kMTextExtentsBigFontEscape = 32
};

// The box and end point of the text drawn in the style. Fonts that are not
// loaded yet are loaded for the request; when they cannot be, everything is
// the origin.
void odMTextTextExtents(OdDbDatabase* pDb, const OdGiTextStyle& style, const OdChar* text,
                        int length, OdUInt32 flags, OdGePoint3d& minPoint, OdGePoint3d& maxPoint,
                        OdGePoint3d& endPoint);

// The box of the text drawn through the oblique extents calculator (full
// glyph strokes, so slanted SHX text is boxed as drawn). False when nothing
// was drawn.
bool odMTextObliqueExtents(OdDbDatabase* pDb, const OdGiTextStyle& style, const OdChar* text,
                           int length, OdUInt32 flags, OdGePoint3d& minPoint,
                           OdGePoint3d& maxPoint);

#endif  // CX_DBMTEXTCODESMEASURE_H
