// Clipping of 2d segments by polygons and by regions with holes.
#include <algorithm>
#include <cmath>

#include "Ge/OdGeClipUtils.h"

namespace
{
OdGePoint2d midPoint(const OdGePoint2d& a, const OdGePoint2d& b)
{
  return OdGePoint2d(0.5 * (a.x + b.x), 0.5 * (a.y + b.y));
}
}  // namespace

bool odgeClipSegmentByPolygon2d(const OdGeLineSeg2d& segment, const OdGePoint2dArray& polygon,
                                OdGeLineSeg2dArray& pieces, const OdGeTol& tol)
{
  const OdGePoint2d S = segment.startPoint();
  const OdGePoint2d E = segment.endPoint();
  const OdUInt32 count = polygon.length();
  const OdGePoint2d* poly = polygon.getPtr();
  const double e = tol.equalPoint();
  bool result = false;

  // Every point where the segment meets or touches the boundary.
  OdGePoint2dArray pts(count + 3);
  for (OdUInt32 i = 0; i < count; ++i)
  {
    const OdGePoint2d& a = poly[i];
    const OdGePoint2d& b = poly[(i + 1) % count];
    const OdGeLineSeg2d edge(a, b);
    OdGePoint2d x;
    if (edge.intersectWith(segment, x, OdGeContext::defaultTol))
    {
      pts.append(x);
      result = true;
      continue;
    }
    if (odgeIsPointNearSegment2d(S, E, a, tol))
    {
      pts.append(a);
      result = true;
    }
    if (odgeIsPointNearSegment2d(S, E, b, tol))
    {
      pts.append(b);
      result = true;
    }
    if (odgeIsPointNearSegment2d(a, b, S, tol))
    {
      pts.append(S);
      result = true;
    }
    if (odgeIsPointNearSegment2d(a, b, E, tol))
    {
      pts.append(E);
      result = true;
    }
  }
  pts.append(S);
  pts.append(E);
  std::sort(pts.begin(), pts.end(), [&S](const OdGePoint2d& l, const OdGePoint2d& r) {
    return (l - S).lengthSqrd() < (r - S).lengthSqrd();
  });

  const OdUInt32 n = pts.length();
  const OdGePoint2d* p = pts.getPtr();
  const auto coincident = [&](OdUInt32 i, OdUInt32 j) { return p[i].distanceTo(p[j]) <= e; };
  // Moves k over the points coincident with their successor; ends at the last.
  const auto skipCluster = [&](OdUInt32 k) {
    while (k + 1 < n && coincident(k, k + 1))
      ++k;
    return k;
  };
  const auto classify = [&](const OdGePoint2d& q) { return odgePointInPolygon2d(q, poly, count, tol); };

  // The first distinct point decides the answer for a segment that meets nothing.
  if (n == 2 && !coincident(0, 1) && classify(p[0]) == 0)
    result = true;

  // Each cluster of coincident points stands as its last point. Every stretch
  // between two consecutive clusters is kept unless its midpoint lies outside;
  // consecutive kept stretches form one piece. A cluster where the segment only
  // touches the boundary therefore neither ends a piece inside nor starts one
  // outside.
  OdUInt32 runStart = n;  // start of the open run, n when none
  OdUInt32 prev = skipCluster(0);
  while (prev + 1 < n)
  {
    const OdUInt32 next = skipCluster(prev + 1);
    const bool kept = classify(midPoint(p[prev], p[next])) != 0;
    if (kept && runStart == n)
      runStart = prev;
    else if (!kept && runStart != n)
    {
      pieces.append(OdGeLineSeg2d(p[runStart], p[prev]));
      runStart = n;
    }
    prev = next;
  }
  if (runStart != n)
    pieces.append(OdGeLineSeg2d(p[runStart], p[prev]));
  return result;
}

void odgeClipSegmentByRegion2d(const OdGeLineSeg2d& segment, const OdGePoint2dArrayArray& region,
                               OdGeLineSeg2dArray& pieces, const OdGeTol& tol)
{
  pieces.clear();
  if (std::fabs(segment.length()) <= 1e-10 || region.isEmpty())
    return;
  odgeClipSegmentByPolygon2d(segment, region[0], pieces, tol);
  if (pieces.isEmpty() || region.length() < 2)
    return;
  for (OdUInt32 h = 1; h < region.length(); ++h)
  {
    const OdGePoint2dArray& hole = region[h];
    const OdUInt32 count = hole.length();
    OdGeLineSeg2dArray inHole;
    odgeClipSegmentByPolygon2d(segment, hole, inHole, tol);
    for (OdUInt32 t = 0; t < inHole.length(); ++t)
    {
      const OdGePoint2d A = inHole[t].startPoint();
      const OdGePoint2d B = inHole[t].endPoint();
      // A stretch running along the hole's boundary removes nothing.
      bool alongEdge = false;
      for (OdUInt32 i = 0; i < count && !alongEdge; ++i)
      {
        const OdGePoint2d& a = hole[i];
        const OdGePoint2d& b = hole[(i + 1) % count];
        if (a.isEqualTo(b, OdGeContext::defaultTol))
          continue;
        alongEdge = odgeIsPointNearSegment2d(a, b, A, tol) && odgeIsPointNearSegment2d(a, b, B, tol);
      }
      if (alongEdge)
        continue;
      for (OdUInt32 o = 0; o < pieces.length(); ++o)
      {
        const OdGeLineSeg2d piece = pieces[o];
        const double pa = piece.paramOf(A, OdGeContext::defaultTol);
        const double pb = piece.paramOf(B, OdGeContext::defaultTol);
        const auto inside = [](double u) { return u >= -1e-10 && u <= 1.0 + 1e-10; };
        if (!inside(pa) || !inside(pb))
          continue;
        pieces.removeAt(o);
        if (!B.isEqualTo(piece.endPoint(), tol))
          pieces.insertAt(o, OdGeLineSeg2d(B, piece.endPoint()));
        if (!piece.startPoint().isEqualTo(A, tol))
          pieces.insertAt(o, OdGeLineSeg2d(piece.startPoint(), A));
        break;
      }
    }
  }
}
