// OdDbDxfHeaderState: what the DXF loader keeps of the HEADER section until
// the tables are read.
#ifndef OD_ODDBDXFHEADERSTATE_H
#define OD_ODDBDXFHEADERSTATE_H

#include "OdString.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector3d.h"

// Header values that name table records, and the view settings of files
// without an "*Active" viewport record: both can only be applied once the
// tables exist.
struct OdDbDxfHeaderState
{
  // The deferred record names, in the order of the header variables.
  OdString clayer, celtype, cmlstyle, dimblk, dimblk1, dimblk2, dimstyle, dimtxsty, dimldrblk,
      dimltype, dimltex1, dimltex2, textstyle, ucsbase, ucsname, ucsorthoref, pucsbase, pucsname,
      pucsorthoref;

  // View settings of the active viewport.
  OdGePoint2d viewCenter;
  double viewSize = 0.0;
  OdGeVector3d viewDirection;
  OdInt16 snapMode = 0;
  OdGePoint2d snapSpacing;
  OdGePoint2d snapBase;
  double snapAngle = 0.0;
  OdInt16 snapStyle = 0;
  OdInt16 snapIsoPair = 0;
  OdInt16 gridMode = 0;
  OdGePoint2d gridSpacing;
  OdInt16 fastZoom = 0;
};

#endif  // OD_ODDBDXFHEADERSTATE_H
