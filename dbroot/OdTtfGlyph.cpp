// Glyph contours: sampling quadratic segments, nesting contours into faces with holes.
#include "OdTtfGlyph.h"

#include <cmath>
#include <algorithm>
#include <vector>

#include "Ge/OdGeContext.h"

namespace
{
// Shear of a simulated italic: tan(20 degrees).
const double kItalicShear = 0.36397023426620234;
// Upper bound of points one segment may add, whatever the deviation.
const int kMaxSegmentSteps = 1024;
// Past this many points a glyph's further segments get one step each, so that a
// hostile outline cannot make a glyph of millions of points.
const unsigned kGlyphPointBudget = 1u << 18;
// Crossings are looked for pairwise; contours longer than this (no real glyph
// has them) are left as they are.
const int kMaxCleanedContour = 4096;

// Appends points of the quadratic Bezier p0, p1, p2 (p0 itself when withStart).
// For a quadratic the chord error of a parameter step h is |p0 - 2 p1 + p2| h^2 / 4,
// which gives the step count for the deviation directly.
void appendQuadratic(OdGePoint3dArray& out, const OdGePoint3d& p0, const OdGePoint3d& p1,
                     const OdGePoint3d& p2, double deviation, bool withStart)
{
  if (out.size() > kGlyphPointBudget) deviation = 1e300;
  const double ax = p0.x - 2.0 * p1.x + p2.x;
  const double ay = p0.y - 2.0 * p1.y + p2.y;
  const double second = std::sqrt(ax * ax + ay * ay);
  int steps = 1;
  if (second > 0.0 && deviation > 0.0 && std::isfinite(second))
  {
    const double need = std::ceil(std::sqrt(second / (4.0 * deviation)));
    steps = need >= kMaxSegmentSteps ? kMaxSegmentSteps : (need < 1.0 ? 1 : static_cast<int>(need));
  }
  if (withStart) out.push_back(p0);
  for (int k = 1; k <= steps; ++k)
  {
    const double t = static_cast<double>(k) / steps;
    const double u = 1.0 - t;
    out.push_back(OdGePoint3d(u * u * p0.x + 2.0 * u * t * p1.x + t * t * p2.x,
                              u * u * p0.y + 2.0 * u * t * p1.y + t * t * p2.y, 0.0));
  }
}

struct Contour
{
  double area;  // doubled area, not negative
  bool hole;
  int start;
  int count;
  int parent;
};

// Whether contour c lies in contour n: its first and its middle point are inside.
bool liesIn(const OdGePoint3d* pts, const Contour& c, const Contour& n)
{
  const OdGePoint3d& first = pts[c.start];
  const OdGePoint3d& middle = pts[c.start + c.count / 2];
  return odttfPointInPolygon(pts + n.start, n.count, first.x, first.y) &&
         odttfPointInPolygon(pts + n.start, n.count, middle.x, middle.y);
}

bool segmentsCross(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c,
                   const OdGePoint3d& d, double tol, OdGePoint3d& at)
{
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double den = rx * sy - ry * sx;
  if (std::fabs(den) <= 1e-300) return false;
  const double qx = c.x - a.x, qy = c.y - a.y;
  const double t = (qx * sy - qy * sx) / den;
  const double u = (qx * ry - qy * rx) / den;
  const double lenR = std::sqrt(rx * rx + ry * ry), lenS = std::sqrt(sx * sx + sy * sy);
  // Crossings at (or within the tolerance of) an end point do not count.
  if (t * lenR <= tol || (1.0 - t) * lenR <= tol || u * lenS <= tol || (1.0 - u) * lenS <= tol)
    return false;
  at.set(a.x + t * rx, a.y + t * ry, a.z);
  return true;
}
}  // namespace

OdTtfGlyph::OdTtfGlyph() : m_deviation(0.0), m_vertexCount(0)
{
  m_polygons.points().setGrowLength(30);
  m_polygons.counts().setGrowLength(3);
  m_curves.points().setGrowLength(30);
  m_curves.counts().setGrowLength(3);
}

void odTtfTessellateGlyph(OdTtfGlyph& glyph, double deviation)
{
  glyph.m_deviation = deviation;
  glyph.m_polygons.clear();
  glyph.m_faceList.clear();
  glyph.m_vertexCount = 0;

  const OdGePoint3dArray& pts = glyph.m_curves.points();
  const OdArray<int>& counts = glyph.m_curves.counts();
  const OdArray<int>& segs = glyph.m_curves.segmentStarts();
  OdGePoint3dArray& out = glyph.m_polygons.points();
  unsigned nextSeg = 0;
  int start = 0;
  for (unsigned c = 0; c < counts.size(); ++c)
  {
    const int count = counts[c];
    const int end = start + count;
    const unsigned before = out.size();
    // Segment starts are ascending; skip any that belong to earlier contours.
    while (nextSeg < segs.size() && segs[nextSeg] < start) ++nextSeg;
    int i = start;
    bool atSegmentEnd = false;  // the point at i was appended as a segment's end
    while (i < end)
    {
      if (nextSeg < segs.size() && segs[nextSeg] == i && i + 2 < end)
      {
        appendQuadratic(out, pts[i], pts[i + 1], pts[i + 2], deviation, !atSegmentEnd);
        ++nextSeg;
        i += 2;
        atSegmentEnd = true;
        continue;
      }
      if (nextSeg < segs.size() && segs[nextSeg] == i) ++nextSeg;  // a segment cut short
      if (!atSegmentEnd) out.push_back(pts[i]);
      atSegmentEnd = false;
      ++i;
    }
    glyph.m_polygons.counts().push_back(static_cast<int>(out.size() - before));
    start = end;
  }
}

bool odttfPointInPolygon(const OdGePoint3d* p, int count, double px, double py)
{
  bool inside = false;
  for (int k = 0; k + 1 < count; ++k)
  {
    const double yk = p[k].y, yk1 = p[k + 1].y;
    if ((yk <= py && py < yk1) || (yk1 <= py && py < yk))
    {
      const double cx = (p[k].x - p[k + 1].x) * (py - yk1) / (yk - yk1) + p[k + 1].x;
      if (std::fabs(px - cx) <= 1e-10) return true;
      if (px < cx) inside = !inside;
    }
  }
  return inside;
}

int odTtfCleanContourCrossings(OdGePoint3dArray& points, int start, int count, double tolerance)
{
  if (count < 4 || count > kMaxCleanedContour || start < 0 ||
      static_cast<unsigned>(start + count) > points.size())
    return count;
  OdGePoint3d* p = &points[0] + start;
  const int edges = count - 1;  // edge k runs from point k to point k + 1
  for (int a = 0; a < edges; ++a)
  {
    for (int b = a + 2; b < edges; ++b)
    {
      if (a == 0 && b == edges - 1) continue;  // neighbours through the closing point
      const double minAx = std::fmin(p[a].x, p[a + 1].x), maxAx = std::fmax(p[a].x, p[a + 1].x);
      const double minBx = std::fmin(p[b].x, p[b + 1].x), maxBx = std::fmax(p[b].x, p[b + 1].x);
      if (maxAx < minBx || maxBx < minAx) continue;
      const double minAy = std::fmin(p[a].y, p[a + 1].y), maxAy = std::fmax(p[a].y, p[a + 1].y);
      const double minBy = std::fmin(p[b].y, p[b + 1].y), maxBy = std::fmax(p[b].y, p[b + 1].y);
      if (maxAy < minBy || maxBy < minAy) continue;
      OdGePoint3d at;
      if (segmentsCross(p[a], p[a + 1], p[b], p[b + 1], tolerance, at))
      {
        p[a + 1] = at;
        p[b] = at;
      }
    }
  }
  return count;
}

void odTtfBuildGlyphFaces(OdTtfGlyph& glyph, bool simulateItalic)
{
  OdPolyPolygon3d& poly = glyph.m_polygons;
  if (poly.isEmpty() || !glyph.m_faceList.isEmpty()) return;
  OdGePoint3dArray& points = poly.points();
  OdArray<int>& counts = poly.counts();
  const double tol = OdGeContext::defaultTol.equalPoint();

  if (simulateItalic && !points.isEmpty())
  {
    OdGePoint3d lo(1e20, 1e20, 0.0), hi(-1e20, -1e20, 0.0);
    for (unsigned i = 0; i < points.size(); ++i)
    {
      OdGePoint3d& pt = points[i];
      pt.x += pt.y * kItalicShear;
      lo.x = std::fmin(lo.x, pt.x), lo.y = std::fmin(lo.y, pt.y);
      hi.x = std::fmax(hi.x, pt.x), hi.y = std::fmax(hi.y, pt.y);
    }
    glyph.m_extents.set(lo, hi);
  }

  if (counts.size() == 1)
  {
    const int n = odTtfCleanContourCrossings(points, 0, counts[0], tol);
    counts[0] = n;
    glyph.m_vertexCount = n;
    // The extents are those of the points drawn: the metric box can sit off
    // the converted outline, and text measured by it would not hold its glyphs.
    if (n > 0)
    {
      OdGePoint3d lo(1e20, 1e20, 0.0), hi(-1e20, -1e20, 0.0);
      for (int i = 0; i < n; ++i)
      {
        const OdGePoint3d& pt = points[i];
        lo.x = std::fmin(lo.x, pt.x), lo.y = std::fmin(lo.y, pt.y);
        hi.x = std::fmax(hi.x, pt.x), hi.y = std::fmax(hi.y, pt.y);
      }
      glyph.m_extents.set(lo, hi);
    }
    glyph.m_faceList.push_back(n);
    for (int i = 0; i < n; ++i) glyph.m_faceList.push_back(i);
    return;
  }

  std::vector<Contour> list;
  OdGePoint3d lo(1e20, 1e20, 0.0), hi(-1e20, -1e20, 0.0);
  int start = 0;
  for (unsigned c = 0; c < counts.size(); ++c)
  {
    const int n = odTtfCleanContourCrossings(points, start, counts[c], tol);
    counts[c] = n;
    double e = 0.0;
    for (int k = 0; k < n; ++k)
    {
      const OdGePoint3d& pt = points[start + k];
      const OdGePoint3d& next = points[start + (k + 1 < n ? k + 1 : 0)];
      e += next.x * pt.y - pt.x * next.y;
      lo.x = std::fmin(lo.x, pt.x), lo.y = std::fmin(lo.y, pt.y);
      hi.x = std::fmax(hi.x, pt.x), hi.y = std::fmax(hi.y, pt.y);
    }
    if (std::fabs(e) > 1e-10)
    {
      list.push_back({std::fabs(e), e < 0.0, start, n, -1});
    }
    start += n;
  }
  glyph.m_vertexCount = start;
  if (list.empty()) return;
  // Largest first; contours of equal area keep their order.
  std::stable_sort(list.begin(), list.end(),
                   [](const Contour& a, const Contour& b) { return a.area > b.area; });
  glyph.m_extents.set(lo, hi);

  const int count = static_cast<int>(list.size());
  if (list[0].hole)
    for (Contour& c : list) c.hole = !c.hole;

  const OdGePoint3d* pts = points.asArrayPtr();
  for (int c = count - 1; c >= 1; --c)
  {
    if (count > 8 && !list[c].hole) continue;
    for (int n = c - 1; n >= 0; --n)
    {
      if (liesIn(pts, list[c], list[n]))
      {
        list[c].parent = n;
        if (count <= 8)
        {
          list[c].hole = true;
          list[n].hole = false;
        }
        break;
      }
    }
  }
  for (int i = 0; i < count; ++i)
  {
    Contour& c = list[i];
    if (c.parent < 0 || list[c.parent].hole) c.hole = false;
  }

  for (int j = 0; j < count; ++j)
  {
    if (list[j].hole) continue;
    glyph.m_faceList.push_back(list[j].count);
    for (int k = 0; k < list[j].count; ++k) glyph.m_faceList.push_back(list[j].start + k);
    for (int h = j + 1; h < count; ++h)
    {
      if (!list[h].hole || list[h].parent != j) continue;
      glyph.m_faceList.push_back(-list[h].count);
      for (int k = 0; k < list[h].count; ++k) glyph.m_faceList.push_back(list[h].start + k);
    }
  }
}

namespace
{
// Every x is shifted by this many font units.
const double kXShift = 10.0;
const int kTagConic = 0;
inline bool isConic(const OdTtfOutlinePoint& p) { return (p.tag & 3) == kTagConic; }
// Runs of up to this many conic points are one Bezier curve of their degree.
const int kMaxBezierConics = 48;
}  // namespace

void odTtfSampleContour(const OdTtfOutlinePoint* pts, int n, OdPolyPolygon3d& poly)
{
  poly.startContour();
  if (!pts || n <= 0) return;
  // Consecutive equal points (a curve's end met again, zero-radius joins) are kept once.
  auto append = [&poly](double x, double y) {
    const OdGePoint3d pt(x + kXShift, y, 0.0);
    if (poly.counts().last() > 0)
    {
      const OdGePoint3d& prev = poly.points().last();
      if (prev.x == pt.x && prev.y == pt.y) return;
    }
    poly.appendPoint(pt);
  };
  std::vector<double> coef;  // sized to each run: runs of any length are safe
  int i = 0;
  while (i < n)
  {
    if (i < n - 1 && (pts[i].tag & 3) != 0 && isConic(pts[i + 1]))
    {
      int j = i + 2;
      while (j < n && isConic(pts[j])) ++j;
      const int degree = j - i;
      // j == n: the run ends on the contour's first point.
      auto at = [&](int k) -> const OdTtfOutlinePoint& { return pts[k < n ? k : 0]; };
      if (degree - 1 <= kMaxBezierConics)
      {
        coef.assign(static_cast<size_t>(degree) + 1, 0.0);
        for (int step = 0; step <= 4; ++step)
        {
          const double t = step * 0.25;
          std::fill(coef.begin(), coef.end(), 0.0);
          coef[0] = 1.0;
          for (int d = 1; d <= degree; ++d)
            for (int m = d; m >= 0; --m)
              coef[m] = (1.0 - t) * coef[m] + (m > 0 ? t * coef[m - 1] : 0.0);
          double x = 0.0, y = 0.0;
          for (int m = 0; m <= degree; ++m)
          {
            x += coef[m] * at(i + m).x;
            y += coef[m] * at(i + m).y;
          }
          append(x, y);
        }
      }
      else
      {
        // A longer run would cost the square of its length per sample: it is
        // read the way the font format means it, as quadratic pieces joined at
        // the midpoints of neighbouring control points, five samples each.
        double sx = at(i).x, sy = at(i).y;
        for (int k = i + 1; k < j; ++k)
        {
          const OdTtfOutlinePoint& c = at(k);
          const OdTtfOutlinePoint& next = at(k + 1);
          const bool last = k + 1 == j;
          const double ex = last ? next.x : (c.x + next.x) / 2, ey = last ? next.y : (c.y + next.y) / 2;
          for (int step = 0; step <= 4; ++step)
          {
            const double t = step * 0.25, u = 1.0 - t;
            append(u * u * sx + 2 * u * t * c.x + t * t * ex, u * u * sy + 2 * u * t * c.y + t * t * ey);
          }
          sx = ex, sy = ey;
        }
      }
      i = j;
    }
    else
    {
      append(pts[i].x, pts[i].y);
      ++i;
    }
  }
}

void odTtfCurveContour(const OdTtfOutlinePoint* pts, int n, OdPolyCurve3d& curves)
{
  curves.startContour();
  if (!pts || n <= 0) return;
  OdGePoint3d lastKept(pts[0].x + kXShift, pts[0].y, 0.0);
  curves.appendPoint(lastKept);
  bool segmentOpen = false;  // a control point waits for its end point
  for (int i = 1; i < n; ++i)
  {
    if (i == n - 1 || !isConic(pts[i]))
    {
      const OdGePoint3d pt(pts[i].x + kXShift, pts[i].y, 0.0);
      // A segment's end point is kept even when it repeats the last point kept.
      if (segmentOpen || !pt.isEqualTo(lastKept))
      {
        curves.appendPoint(pt);
        lastKept = pt;
      }
      segmentOpen = false;
    }
    else
    {
      curves.segmentStarts().push_back(static_cast<int>(curves.points().size()) - 1);
      curves.appendPoint(OdGePoint3d(pts[i].x + kXShift, pts[i].y, 0.0));
      segmentOpen = true;
      if (isConic(pts[i + 1]))
      {
        curves.appendPoint(OdGePoint3d((pts[i].x + pts[i + 1].x) / 2 + kXShift,
                                        (pts[i].y + pts[i + 1].y) / 2, 0.0));
        segmentOpen = false;
      }
    }
  }
}

double odTtfMetricScale(double winHeight, double reference)
{
  if (!(winHeight > 0.0) || !std::isfinite(winHeight)) return 0.0;
  if (!(reference > 0.0) || !std::isfinite(reference)) reference = 1000.0;
  const double scale = std::trunc(winHeight / reference * 1000.0) / winHeight;
  return (scale > 0.0 && std::isfinite(scale)) ? scale : 0.0;
}
