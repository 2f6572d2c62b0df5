// OdTableGridLineSettings: the grid line properties that the aggregate grid operations of a table read and set.
#ifndef OD_ODTABLEGRIDLINESETTINGS_H
#define OD_ODTABLEGRIDLINESETTINGS_H

#include "OdCmColor.h"
#include "OdDbObjectId.h"

// propertyMask holds the grid override bits of the fields that are meant:
// 1 line style, 2 lineweight, 4 linetype, 8 colour, 16 visibility, 32
// double-line spacing.
struct OdTableGridLineSettings
{
  OdUInt32 propertyMask = 0;
  OdInt32 lineStyle = 1;
  OdInt32 lineWeight = -2;
  OdDbObjectId linetypeId;
  OdCmColor color;
  OdInt32 visibility = 0;
  double doubleLineSpacing = 0.045;
};

#endif  // OD_ODTABLEGRIDLINESETTINGS_H
