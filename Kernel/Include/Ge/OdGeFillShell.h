// OdGeFillShell: a solid hatch fill as a triangulated shell.
#ifndef OD_GE_ODGEFILLSHELL_H
#define OD_GE_ODGEFILLSHELL_H

#include "Ge/OdGePoint3dArray.h"
#include "OdArray.h"

// Filled by the shell mode of odgeGenerateHatchStrokes (which appends to what
// the arrays hold). faces is a face list: a vertex count (negative for a hole,
// its absolute value counting), then that many indices into vertices, per
// face. edgeFlags holds one byte per face edge in face-list order (first to
// second vertex, ..., last to first): 1 when the edge lies on the hatch
// boundary, 0 for a seam inside the fill.
struct OdGeFillShell
{
  OdGePoint3dArray vertices;  // z is 0
  OdArray<int> faces;
  OdArray<unsigned char> edgeFlags;
};

#endif  // OD_GE_ODGEFILLSHELL_H
