// OdGiForObliqueExtCalc: an extents calculator whose fonts draw full glyph strokes, so slanted text is boxed as drawn.
#ifndef CX_DBMTEXTCODESOBLIQUEEXTENTS_H
#define CX_DBMTEXTCODESOBLIQUEEXTENTS_H

#include "../../dbroot/TextExtentsDraw.h"

// The extents-only draw object of the drawing contexts stands in for the
// graphics system's extents calculator (OdGiExtCalc). Fonts consult the
// regeneration type: extents calculation (7) makes an SHX font send one box
// per character, anything else its strokes. This calculator answers shaded
// display (4), so the box follows the slanted strokes. Used on the stack
// (OdStaticRxObject), one instance per measurement.
class OdGiForObliqueExtCalc : public TextExtentsDraw
{
 public:
  OdGiRegenType regenType() const override { return kOdGiShadedDisplay; }

  // The gathered box; false (box untouched) when nothing was drawn.
  bool getExtents(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const
  {
    OdGePoint3d lo, hi;
    extentsOrOrigin(lo, hi);
    if (lo == OdGePoint3d::kOrigin && hi == OdGePoint3d::kOrigin) return false;
    minPoint = lo;
    maxPoint = hi;
    return true;
  }
};

#endif  // CX_DBMTEXTCODESOBLIQUEEXTENTS_H
