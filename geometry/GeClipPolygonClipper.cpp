// Clip utilities that hand 2d rings to the polygon clipper: intersection of two
// rings and triangulation of a ring into shell triangles.
#include "Ge/OdGeClipUtils.h"

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePolygonClipper.h"
#include "GpcClipperAlloc.h"
#include "OdAlloc.h"

namespace
{
// Frees the clipper records it watches when the scope ends, also on an error.
struct PolygonHolder
{
  GpcPolygon polygon = {0, nullptr, nullptr};
  ~PolygonHolder() { gpcFreePolygon(&polygon); }
};

struct TristripHolder
{
  GpcTristrip strips = {0, nullptr};
  ~TristripHolder() { gpcFreeTristrip(&strips); }
};

// Calls emitVertex(index, x, y) per vertex and returns the triangle count; the
// face list gets "3 i j k" per triangle. Strips of fewer than 3 vertices carry
// no triangle and are left out entirely.
template <class EmitVertex>
int stripsToShell(const GpcTristrip& strips, OdInt32Array& faces, OdUInt32& numVertices,
                  EmitVertex emitVertex, bool sizeOnly)
{
  int numTriangles = 0;
  numVertices = 0;
  for (int s = 0; s < strips.numStrips; ++s)
  {
    const GpcContour& strip = strips.strip[s];
    if (strip.numVertices < 3 || !strip.vertex)
      continue;
    if (!sizeOnly)
    {
      const OdInt32 base = OdInt32(numVertices);
      for (int j = 0; j < strip.numVertices; ++j)
        emitVertex(numVertices + OdUInt32(j), strip.vertex[j].x, strip.vertex[j].y);
      OdUInt32 f = OdUInt32(numTriangles) * 4;
      for (int j = 0; j + 2 < strip.numVertices; ++j, f += 4)
      {
        // Every other triangle of a strip runs the other way round: swapping
        // its first two corners keeps one orientation.
        bool odd = (j & 1) != 0;
        faces[f] = 3;
        faces[f + 1] = base + j + (odd ? 1 : 0);
        faces[f + 2] = base + j + (odd ? 0 : 1);
        faces[f + 3] = base + j + 2;
      }
    }
    numVertices += OdUInt32(strip.numVertices);
    numTriangles += strip.numVertices - 2;
  }
  return numTriangles;
}
}  // namespace

GpcPolygon& odgeMakeClipperPolygon(GpcPolygon& polygon, const OdGePoint2d* pPoints, OdUInt32 count)
{
  if (!pPoints || count > 0x7fffffffu)
    count = 0;
  polygon.numContours = 0;
  polygon.hole = nullptr;
  polygon.contour = nullptr;
  int* pHole = static_cast<int*>(gpcAlloc(sizeof(int)));
  GpcContour* pContour = nullptr;
  GpcVertex* pVertices = nullptr;
  try
  {
    pContour = static_cast<GpcContour*>(gpcAlloc(sizeof(GpcContour)));
    pVertices = static_cast<GpcVertex*>(gpcAlloc(OdUInt64(count) * sizeof(GpcVertex)));
  }
  catch (...)
  {
    odrxFree(pHole);
    odrxFree(pContour);
    throw;
  }
  for (OdUInt32 i = 0; i < count; ++i)
  {
    pVertices[i].x = pPoints[i].x;
    pVertices[i].y = pPoints[i].y;
  }
  pHole[0] = 0;
  pContour->numVertices = int(count);
  pContour->vertex = pVertices;
  polygon.numContours = 1;
  polygon.hole = pHole;
  polygon.contour = pContour;
  return polygon;
}

GpcTristrip odgeTriangulateToStrips(const OdGePoint2d* pPoints, OdUInt32 count)
{
  PolygonHolder clip;
  odgeMakeClipperPolygon(clip.polygon, pPoints, count);
  GpcPolygon subject = {0, nullptr, nullptr};
  GpcTristrip strips = {0, nullptr};
  // Exclusive-or with nothing lets the sweep decide which parts of a
  // self-crossing ring are inside.
  gpcTristripClip(kGpcXor, &subject, &clip.polygon, &strips);
  return strips;
}

bool odgeIntersectPolygons2d(const OdGePoint2d* pPoints1, OdUInt32 count1, const OdGePoint2d* pPoints2,
                             OdUInt32 count2, OdGePoint2dArray& result)
{
  if (!pPoints1 || !pPoints2 || count1 < 3 || count2 < 3)
    return false;
  PolygonHolder subject, clip, clipped;
  odgeMakeClipperPolygon(subject.polygon, pPoints1, count1);
  odgeMakeClipperPolygon(clip.polygon, pPoints2, count2);
  gpcPolygonClip(kGpcIntersection, &subject.polygon, &clip.polygon, &clipped.polygon);
  if (clipped.polygon.numContours != 1 || clipped.polygon.contour[0].numVertices <= 2)
    return false;
  const GpcContour& contour = clipped.polygon.contour[0];
  result.resize(OdUInt32(contour.numVertices));
  for (int i = 0; i < contour.numVertices; ++i)
    result[OdUInt32(i)] = OdGePoint2d(contour.vertex[i].x, contour.vertex[i].y);
  return true;
}

int odgeTriangulatePolygonToShell(const OdGePoint2d* pPoints, OdUInt32 count, OdInt32Array& faces,
                                  OdGePoint3dArray& vertices, const OdGeMatrix3d& xform)
{
  TristripHolder holder;
  holder.strips = odgeTriangulateToStrips(pPoints, count);
  OdUInt32 numVertices = 0;
  auto noVertex = [](OdUInt32, double, double) {};
  int numTriangles = stripsToShell(holder.strips, faces, numVertices, noVertex, true);
  vertices.resize(numVertices);
  faces.resize(OdUInt32(numTriangles) * 4);
  stripsToShell(holder.strips, faces, numVertices,
                [&](OdUInt32 i, double x, double y) { vertices[i] = xform * OdGePoint3d(x, y, 0.0); }, false);
  return numTriangles;
}

int odgeTriangulatePolygonToShell2d(const OdGePoint2d* pPoints, OdUInt32 count, OdInt32Array& faces,
                                    OdGePoint2dArray& vertices)
{
  TristripHolder holder;
  holder.strips = odgeTriangulateToStrips(pPoints, count);
  OdUInt32 numVertices = 0;
  auto noVertex = [](OdUInt32, double, double) {};
  int numTriangles = stripsToShell(holder.strips, faces, numVertices, noVertex, true);
  vertices.resize(numVertices);
  faces.resize(OdUInt32(numTriangles) * 4);
  stripsToShell(holder.strips, faces, numVertices,
                [&](OdUInt32 i, double x, double y) { vertices[i] = OdGePoint2d(x, y); }, false);
  return numTriangles;
}
