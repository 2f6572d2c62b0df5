// Polygon clipper: difference, intersection, exclusive-or and union of
// polygons with any number of contours (holes, self-crossing and shared edges
// allowed), with contour or triangle-strip output.
#ifndef OD_GE_ODGEPOLYGONCLIPPER_H
#define OD_GE_ODGEPOLYGONCLIPPER_H

#include <cstdio>

// All arrays of these records are owned by the record, come from odrxAlloc and
// are released by gpcFreePolygon / gpcFreeTristrip. A contour is a closed ring:
// its last vertex joins the first, no closing duplicate is needed.
struct GpcVertex
{
  double x;
  double y;
};

struct GpcContour
{
  int numVertices;     // 0 or more; a negative count or a null array reads as empty
  GpcVertex* vertex;
};

struct GpcPolygon
{
  int numContours;     // 0 or more; a null contour array reads as no contours
  int* hole;           // one flag per contour, nonzero = hole; null reads as all 0
  GpcContour* contour;
};

// Triangle strips: every three consecutive vertices of a strip form a triangle.
struct GpcTristrip
{
  int numStrips;
  GpcContour* strip;
};

enum GpcOperation
{
  kGpcDifference = 0,    // subject minus clip
  kGpcIntersection = 1,
  kGpcXor = 2,
  kGpcUnion = 3
};

// Every operation does nothing (and answers 0) when a pointer argument is null.
// The result may be the subject or the clip polygon itself; otherwise its old
// content is overwritten without being freed. Vertices with a non-finite
// coordinate are ignored. Exhausted memory throws OdError(eOutOfMemory); the
// inputs are then unchanged and the result is left empty.
void gpcPolygonClip(GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip, GpcPolygon* pResult);

// As gpcPolygonClip; answers 1 when the operation is an intersection in which no
// two edges crossed and the result is just the single clip contour again
// (vertices compared within 1e-8, either direction, a closing duplicate of the
// clip allowed), else 0.
int gpcPolygonClipDetectEqual(GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip,
                              GpcPolygon* pResult);

// The shared routine of the two above; testEqual selects the equality answer.
int gpcClipCore(GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip, GpcPolygon* pResult,
                bool testEqual);

// The same clip delivering triangle strips; pResult's old content is overwritten.
void gpcTristripClip(GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip, GpcTristrip* pResult);

// The inside of one polygon as triangle strips.
void gpcPolygonToTristrip(GpcPolygon* pPolygon, GpcTristrip* pResult);

// Free every array of the record and set its count to 0; null is ignored.
void gpcFreePolygon(GpcPolygon* pPolygon);
void gpcFreeTristrip(GpcTristrip* pStrips);

// Appends a copy of the contour with the given hole flag.
void gpcAddContour(GpcPolygon* pPolygon, const GpcContour* pContour, int hole);

// Text form: contour count, then per contour its vertex count, its hole flag
// (only with readHoles / writeHoles) and one "x y" line per vertex. Reading
// frees nothing: pPolygon's old content is overwritten. Counts that cannot be
// read, or are negative, read as 0.
void gpcReadPolygon(std::FILE* pStream, bool readHoles, GpcPolygon* pPolygon);
void gpcWritePolygon(std::FILE* pStream, bool writeHoles, const GpcPolygon* pPolygon);

#endif  // OD_GE_ODGEPOLYGONCLIPPER_H
