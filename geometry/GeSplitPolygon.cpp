// Splitting closed polygons by a plane or a line into the open pieces of their outline.
#include <cmath>

#include "Ge/OdGeClipUtils.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeVector3d.h"

namespace
{
template <class Pt>
Pt interpolate(const Pt& a, const Pt& b, double sa, double sb)
{
  const double t = sa / (sa - sb);
  return a + (b - a) * t;
}

// The plane through the origin with the normal, as the 3d cut.
struct PlaneCut
{
  typedef OdGePoint3d Point;
  typedef OdGePoint3dArray Array;
  typedef OdGePoint3dArrayArray Pieces;

  PlaneCut(const OdGePoint3d& origin, const OdGeVector3d& normal, const OdGeTol& tol)
    : m_origin(origin), m_normal(normal), m_tol(tol)
  {
    const double len = normal.length();
    if (std::isfinite(len) && len > OdGeContext::defaultTol.equalVector())
      m_plane.set(origin, normal);
    else
      m_bPlane = false;
  }

  double side(const OdGePoint3d& p) const { return (p - m_origin).dotProduct(m_normal); }

  // The crossing of an edge whose ends lie on different sides; interpolated when
  // the plane test misses it by rounding.
  OdGePoint3d crossing(const OdGePoint3d& a, const OdGePoint3d& b, double sa, double sb) const
  {
    OdGePoint3d x;
    if (m_bPlane && m_plane.intersectWith(OdGeLineSeg3d(a, b), x, m_tol))
      return x;
    return interpolate(a, b, sa, sb);
  }

  OdGePoint3d m_origin;
  OdGeVector3d m_normal;
  OdGeTol m_tol;
  OdGePlane m_plane;
  bool m_bPlane = true;
};

// The line through the point perpendicular to the normal, as the 2d cut.
struct LineCut
{
  typedef OdGePoint2d Point;
  typedef OdGePoint2dArray Array;
  typedef OdGePoint2dArrayArray Pieces;

  LineCut(const OdGePoint2d& point, const OdGeVector2d& normal, const OdGeTol&)
    : m_point(point), m_normal(normal)
  {
  }

  double side(const OdGePoint2d& p) const { return (p - m_point).dotProduct(m_normal); }

  OdGePoint2d crossing(const OdGePoint2d& a, const OdGePoint2d& b, double sa, double sb) const
  {
    return interpolate(a, b, sa, sb);
  }

  OdGePoint2d m_point;
  OdGeVector2d m_normal;
};

// The walk over the outline from an entering edge. Vertices are classified once:
// removed when their offset is below -v, kept otherwise. A kept vertex lying on the
// cut neither ends nor starts a piece, so that a piece is never cut short at a
// vertex that only touches the cut.
template <class Cut>
bool splitPolygon(const typename Cut::Array& polygon, typename Cut::Pieces& pieces, const Cut& cut,
                  const OdGeTol& tol)
{
  typedef typename Cut::Point Point;
  typedef typename Cut::Array Array;
  const OdUInt32 n = polygon.length();
  if (n == 0)
    return false;
  const Point* p = polygon.getPtr();
  const double v = tol.equalVector();
  const auto removed = [&](OdUInt32 i) { return cut.side(p[i]) < -v; };
  const auto same = [&](OdUInt32 i, OdUInt32 j) { return p[i].isEqualTo(p[j], OdGeContext::defaultTol); };

  OdUInt32 start = n;
  for (OdUInt32 i = 0; i < n; ++i)
  {
    const OdUInt32 j = (i + 1) % n;
    if (!same(i, j) && removed(i) && !removed(j))
    {
      start = i;
      break;
    }
  }
  if (start == n)
  {
    if (removed(0))
      return true;
    pieces.append(polygon);
    return false;
  }

  if (pieces.physicalLength() < n)
    pieces.setPhysicalLength(n);
  bool inside = false;
  bool result = false;
  for (OdUInt32 m = 0; m < n; ++m)
  {
    const OdUInt32 i = (start + m) % n;
    const OdUInt32 j = (i + 1) % n;
    if (same(i, j))
      continue;
    const bool outA = removed(i), outB = removed(j);
    if (outA == outB)
    {
      if (inside)
        pieces.last().append(p[i]);
      continue;
    }
    const double sa = cut.side(p[i]), sb = cut.side(p[j]);
    const Point x = cut.crossing(p[i], p[j], sa, sb);
    if (outA)
    {
      // Entering the kept side: a new piece from the crossing.
      Array piece(n);
      if (!x.isEqualTo(p[j], OdGeContext::defaultTol))
        piece.append(x);
      pieces.append(piece);
      inside = true;
      continue;
    }
    // Leaving the kept side.
    if (pieces.isEmpty())
      pieces.append(Array(n));
    Array& last = pieces.last();
    last.append(p[i]);
    if (!x.isEqualTo(p[i], OdGeContext::defaultTol))
      last.append(x);
    last.setPhysicalLength(last.length());
    result = true;
    inside = false;
    // A piece whose ends pair up with those of an earlier one in the opposite
    // sense closes the same kept region: it is joined to that piece.
    const OdUInt32 count = pieces.length();
    if (count > 1)
    {
      const Point F = last.first(), L = last.last();
      for (OdUInt32 k = 0; k + 1 < count; ++k)
      {
        const Array& other = pieces[k];
        if (other.isEmpty())
          continue;
        if ((other.first() - F).dotProduct(other.last() - L) < -v)
        {
          const Array tail = pieces.last();
          pieces[k].append(tail);
          pieces.removeLast();
          break;
        }
      }
    }
  }
  pieces.setPhysicalLength(pieces.length());
  return result;
}
}  // namespace

bool odgeSplitPolygonByPlane(const OdGePoint3dArray& polygon, OdGePoint3dArrayArray& pieces,
                             const OdGePoint3d& origin, const OdGeVector3d& normal, const OdGeTol& tol)
{
  return splitPolygon(polygon, pieces, PlaneCut(origin, normal, tol), tol);
}

bool odgeSplitPolygonsByPlane(const OdGePoint3dArrayArray& polygons, OdGePoint3dArrayArray& pieces,
                              const OdGePoint3d& origin, const OdGeVector3d& normal, const OdGeTol& tol)
{
  const PlaneCut cut(origin, normal, tol);
  bool result = false;
  for (OdUInt32 i = 0; i < polygons.length(); ++i)
    result = splitPolygon(polygons[i], pieces, cut, tol) || result;
  return result;
}

bool odgeSplitPolygonByLine2d(const OdGePoint2dArray& polygon, OdGePoint2dArrayArray& pieces,
                              const OdGePoint2d& point, const OdGeVector2d& normal, const OdGeTol& tol)
{
  return splitPolygon(polygon, pieces, LineCut(point, normal, tol), tol);
}

bool odgeSplitPolygonsByLine2d(const OdGePoint2dArrayArray& polygons, OdGePoint2dArrayArray& pieces,
                               const OdGePoint2d& point, const OdGeVector2d& normal, const OdGeTol& tol)
{
  const LineCut cut(point, normal, tol);
  bool result = false;
  for (OdUInt32 i = 0; i < polygons.length(); ++i)
    result = splitPolygon(polygons[i], pieces, cut, tol) || result;
  return result;
}
