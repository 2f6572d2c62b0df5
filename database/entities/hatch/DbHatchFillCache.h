// OdDbHatchFillCache: the fill mesh of a hatch as its last evaluation built it.
#ifndef OD_DBHATCHFILLCACHE_H
#define OD_DBHATCHFILLCACHE_H

#include "Ge/OdGePoint3dArray.h"
#include "OdArray.h"
#include "OdCmEntityColor.h"

// Triangles in the hatch plane (z = 0), drawn as one shell. The face list
// holds, per face, its vertex count (always 3) and its vertex indices; the
// edge bytes follow the face list, three per triangle (first to second,
// second to third, third to first vertex). Vertex colours are set for
// gradient fills only, one per vertex.
class OdDbHatchFillCache
{
 public:
  OdGePoint3dArray m_vertices;
  OdArray<int> m_faceList;
  OdArray<OdUInt8> m_edgeVisibility;
  OdArray<OdCmEntityColor> m_vertexColors;
};

#endif  // OD_DBHATCHFILLCACHE_H
