// Hatch pattern lines: placing them in the hatch plane and back, scaling, and their DWG and DXF forms.
#ifndef OD_DBHATCHPATTERNLINES_H
#define OD_DBHATCHPATTERNLINES_H

#include "Ge/OdGePoint2d.h"
#include "OdHatchPatternLine.h"

class OdDbDatabase;
class OdDbDwgFiler;
class OdDbDxfFiler;
class OdGeVector3d;

// Definition form (scale 1, angle 0, origin (0, 0)) to placed form: each angle
// grows by angle, offsets turn by the new angle and scale, base points go
// through translate(origin) * rotate(angle) * scale(scale), dashes scale.
void oddbPlaceHatchPatternLines(OdHatchPattern& lines, const OdGePoint2d& origin, double scale, double angle);
// The inverse of oddbPlaceHatchPatternLines; a scale within 1e-10 of 0 is
// taken as 1.
void oddbUnplaceHatchPatternLines(OdHatchPattern& lines, const OdGePoint2d& origin, double scale, double angle);
// Multiplies the offset and every dash of the line by factor.
void oddbScaleHatchPatternLine(OdHatchPatternLine& line, double factor);
// The pattern origin (from the hatch's extended data) in the hatch plane of
// the normal, through the UCS of the database's active view when there is one.
OdGePoint2d oddbHatchOriginInPlane(const OdGePoint2d& origin, OdDbDatabase* pDb, const OdGeVector3d& normal);

// DXF: 78 count, then per line 53 angle (degrees), 43/44 base point, 45/46
// offset, 79 dash count and one 49 per dash. The reader starts on the value of
// group 78 and checks each group code; a line whose groups do not follow ends
// the lines read (the lines before it are kept).
void oddbDxfOutHatchPatternLines(OdDbDxfFiler* pFiler, const OdHatchPattern& lines);
void oddbDxfInHatchPatternLines(OdDbDxfFiler* pFiler, OdHatchPattern& lines);
// DWG: 16-bit count; per line angle, base x, base y, offset x, offset y, a
// 16-bit dash count and the dashes. A negative count or one beyond the data
// left throws OdError_DwgObjectImproperlyRead.
void oddbDwgOutHatchPatternLines(OdDbDwgFiler* pFiler, const OdHatchPattern& lines);
void oddbDwgInHatchPatternLines(OdDbDwgFiler* pFiler, OdHatchPattern& lines);

#endif  // OD_DBHATCHPATTERNLINES_H
