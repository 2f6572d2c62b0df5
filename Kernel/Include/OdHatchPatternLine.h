// OdHatchPatternLine: one family of parallel dashed lines of a hatch pattern.
#ifndef OD_ODHATCHPATTERNLINE_H
#define OD_ODHATCHPATTERNLINE_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector2d.h"
#include "OdArray.h"

// As read from pattern files: the lines run at m_dLineAngle (radians), the
// first through m_basePoint, each next one displaced by m_patternOffset; along
// a line, positive dash lengths are drawn and negative ones are gaps.
class OdHatchPatternLine
{
public:
  double m_dLineAngle = 0.0;
  OdGePoint2d m_basePoint;
  OdGeVector2d m_patternOffset;
  OdGeDoubleArray m_dashes;
};

// A hatch pattern: its line families in order.
typedef OdArray<OdHatchPatternLine> OdHatchPattern;

#endif  // OD_ODHATCHPATTERNLINE_H
