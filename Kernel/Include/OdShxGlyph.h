// OdShxGlyph: the geometry of one SHX character as its shape program produced it.
#ifndef OD_ODSHXGLYPH_H
#define OD_ODSHXGLYPH_H

#include "Ge/OdGePoint2d.h"
#include "OdArray.h"
#include "OdPolyPolygon3d.h"

// Coordinates are in the font's definition units (z of contour points is 0).
// Filled by the shape interpreter; the glyph cache of the font owns the records.
class OdShxGlyph
{
 public:
  // A circular arc from start through middle to end.
  struct Arc
  {
    OdGePoint2d start;
    OdGePoint2d middle;
    OdGePoint2d end;
  };
  struct Circle
  {
    OdGePoint2d center;
    double radius = 0.0;
  };

  // True when the record may be reused for the next request of its kind.
  bool valid = false;
  // The pen position where the program ended: the offset to the next character.
  OdGePoint2d advance;
  // The 2d extents of what the program drew (or, measuring, of everything it
  // passed through).
  OdGePoint2d extMin;
  OdGePoint2d extMax;
  // Pen strokes: consecutive strokes drawn without lifting the pen form one contour.
  OdPolyPolygon3d contours;
  OdArray<Arc> arcs;
  OdArray<Circle> circles;

  // Empties the geometry; valid, advance and extents stay.
  void clearGeometry()
  {
    contours.clear();
    arcs.clear();
    circles.clear();
  }
};

#endif  // OD_ODSHXGLYPH_H
