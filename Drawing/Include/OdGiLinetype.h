// OdGiLinetype and OdGiLinetypeDashData: a line pattern and its dashes, as linetype records keep
// them.
#ifndef OD_ODGILINETYPE_H
#define OD_ODGILINETYPE_H

#include "Ge/OdGeVector2d.h"
#include "OdArray.h"
#include "OdDbObjectId.h"
#include "OdString.h"

// One dash of a pattern: a stroke (positive length), a gap (negative) or a
// dot (0), optionally with an embedded shape or text. A new dash is all zero.
struct OdGiLinetypeDashData
{
  enum Flags : OdUInt16
  {
    kRotationAbsolute = 0x01,  // rotation measured from the x axis, not the line
    kText = 0x02,
    kShape = 0x04,
    kUpright = 0x08
  };

  double length = 0.0;
  double shapeScale = 0.0;
  double shapeRotation = 0.0;  // radians
  OdUInt16 flags = 0;          // values above 15 are invalid
  OdUInt16 shapeNumber = 0;    // meaningful with kShape only
  OdGeVector2d shapeOffset;
  OdString text;         // meaningful with kText only
  OdDbObjectId styleId;  // text style (a shape-file style for shapes)
};

typedef OdArray<OdGiLinetypeDashData> OdGiLinetypeDashDataArray;

// A pattern: its dashes and its length. While kPatternLengthValid is clear
// the length is the sum of the absolute dash lengths.
class OdGiLinetype
{
 public:
  enum Flags : OdInt32
  {
    kPatternLengthValid = 0x04
  };

  OdInt32 m_linetypeFlags = kPatternLengthValid;
  double m_patternLength = 0.0;
  OdGiLinetypeDashDataArray m_dashes;
};

#endif  // OD_ODGILINETYPE_H
