// Small utilities of the polygon clipper: appending contours and the polygons'
// text form.
#include "Ge/OdGePolygonClipper.h"

#include <cstring>

#include "GpcClipperAlloc.h"
#include "OdAlloc.h"

void gpcAddContour(GpcPolygon* pPolygon, const GpcContour* pContour, int hole)
{
  if (!pPolygon || !pContour)
    return;
  int oldCount = (pPolygon->numContours > 0 && pPolygon->contour) ? pPolygon->numContours : 0;
  int numVertices = (pContour->numVertices > 0 && pContour->vertex) ? pContour->numVertices : 0;
  int* pHoles = static_cast<int*>(gpcAlloc(OdUInt64(oldCount + 1) * sizeof(int)));
  GpcContour* pContours = nullptr;
  GpcVertex* pVertices = nullptr;
  try
  {
    pContours = static_cast<GpcContour*>(gpcAlloc(OdUInt64(oldCount + 1) * sizeof(GpcContour)));
    pVertices = static_cast<GpcVertex*>(gpcAlloc(OdUInt64(numVertices) * sizeof(GpcVertex)));
  }
  catch (...)
  {
    odrxFree(pHoles);
    odrxFree(pContours);
    throw;
  }
  for (int c = 0; c < oldCount; ++c)
  {
    pHoles[c] = pPolygon->hole ? pPolygon->hole[c] : 0;
    pContours[c] = pPolygon->contour[c];  // the vertex arrays move over
  }
  pHoles[oldCount] = hole;
  pContours[oldCount].numVertices = numVertices;
  pContours[oldCount].vertex = pVertices;
  if (numVertices)
    std::memcpy(pVertices, pContour->vertex, size_t(numVertices) * sizeof(GpcVertex));
  odrxFree(pPolygon->hole);
  odrxFree(pPolygon->contour);
  pPolygon->numContours = oldCount + 1;
  pPolygon->hole = pHoles;
  pPolygon->contour = pContours;
}

namespace
{
// A count that cannot be read, is negative or is absurdly large reads as 0, so
// hostile text cannot make the reader run past the stream or the heap.
int readCount(std::FILE* pStream)
{
  int n = 0;
  if (std::fscanf(pStream, "%d", &n) != 1 || n < 0 || n > (1 << 26))
    return 0;
  return n;
}
}  // namespace

void gpcReadPolygon(std::FILE* pStream, bool readHoles, GpcPolygon* pPolygon)
{
  if (!pStream || !pPolygon)
    return;
  pPolygon->numContours = 0;
  pPolygon->hole = nullptr;
  pPolygon->contour = nullptr;
  int numContours = readCount(pStream);
  if (numContours == 0)
    return;
  try
  {
    pPolygon->hole = static_cast<int*>(gpcAlloc(OdUInt64(numContours) * sizeof(int)));
    pPolygon->contour = static_cast<GpcContour*>(gpcAlloc(OdUInt64(numContours) * sizeof(GpcContour)));
    std::memset(pPolygon->hole, 0, size_t(numContours) * sizeof(int));
    std::memset(pPolygon->contour, 0, size_t(numContours) * sizeof(GpcContour));
    pPolygon->numContours = numContours;
    for (int c = 0; c < numContours; ++c)
    {
      int numVertices = readCount(pStream);
      if (readHoles && std::fscanf(pStream, "%d", &pPolygon->hole[c]) != 1)
        pPolygon->hole[c] = 0;
      GpcVertex* pVertices = static_cast<GpcVertex*>(gpcAlloc(OdUInt64(numVertices) * sizeof(GpcVertex)));
      pPolygon->contour[c].vertex = pVertices;
      pPolygon->contour[c].numVertices = numVertices;
      for (int v = 0; v < numVertices; ++v)
      {
        pVertices[v].x = pVertices[v].y = 0.0;
        if (std::fscanf(pStream, "%lf %lf", &pVertices[v].x, &pVertices[v].y) != 2)
        {
          // A truncated stream ends the contour (and the polygon) here.
          pPolygon->contour[c].numVertices = v;
          pPolygon->numContours = c + 1;
          return;
        }
      }
    }
  }
  catch (...)
  {
    gpcFreePolygon(pPolygon);
    throw;
  }
}

void gpcWritePolygon(std::FILE* pStream, bool writeHoles, const GpcPolygon* pPolygon)
{
  if (!pStream || !pPolygon)
    return;
  int numContours = (pPolygon->numContours > 0 && pPolygon->contour) ? pPolygon->numContours : 0;
  std::fprintf(pStream, "%d\n", numContours);
  for (int c = 0; c < numContours; ++c)
  {
    const GpcContour& contour = pPolygon->contour[c];
    int numVertices = (contour.numVertices > 0 && contour.vertex) ? contour.numVertices : 0;
    std::fprintf(pStream, "%d\n", numVertices);
    if (writeHoles)
      std::fprintf(pStream, "%d\n", pPolygon->hole ? pPolygon->hole[c] : 0);
    for (int v = 0; v < numVertices; ++v)
      std::fprintf(pStream, "% .*lf % .*lf\n", 15, contour.vertex[v].x, 15, contour.vertex[v].y);
  }
}
