// The solid fill of a hatch as triangles, strip by strip along the sweep, and
// the boundary flags of shell edges that run parallel to the sweep line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Ge/OdGeFillShell.h"
#include "Ge/OdGeLineSeg2d.h"
#include "OdGeSwLnEventCatcherImpl.h"

int OdGeHatchShellColumn::find(double y, double eps) const
{
  // Keys are kept sorted; the first key not below y - eps is the only candidate
  // that can lie within eps of y from below or above (the smallest such key).
  auto it = std::lower_bound(m_entries.begin(), m_entries.end(), y - eps,
                             [](const std::pair<double, int>& e, double v) { return e.first < v; });
  if (it != m_entries.end() && !(it->first - y > eps))
    return it->second;
  return -1;
}

void OdGeHatchShellColumn::insert(double y, int vertex, double eps)
{
  if (find(y, eps) >= 0)
    return;
  auto it = std::lower_bound(m_entries.begin(), m_entries.end(), y,
                             [](const std::pair<double, int>& e, double v) { return e.first < v; });
  m_entries.insert(it, std::make_pair(y, vertex));
}

namespace
{
int appendVertex(OdGeFillShell& shell, double x, double y)
{
  shell.vertices.append(OdGePoint3d(x, y, 0.0));
  return static_cast<int>(shell.vertices.size()) - 1;
}

void appendTriangle(OdGeFillShell& shell, int a, int b, int c, unsigned char fa, unsigned char fb,
                    unsigned char fc)
{
  shell.faces.append(3);
  shell.faces.append(a);
  shell.faces.append(b);
  shell.faces.append(c);
  shell.edgeFlags.append(fa);
  shell.edgeFlags.append(fb);
  shell.edgeFlags.append(fc);
}
}  // namespace

void odgeHatchShellStrip(const OdGeSwLnSegment* records, const OdGeSwLnPair* pairs,
                         unsigned numPairs, double prev, double cur, OdGeFillShell& shell,
                         OdGeHatchShellColumn& previousColumn, OdGeHatchShellColumn& column,
                         const OdGeTol& tol)
{
  const double eps = tol.equalPoint();
  if (!(prev < cur - eps))
    return;
  column.clear();
  for (unsigned k = 0; k < numPairs; ++k)
  {
    const OdGeSwLnSegment& lower = records[pairs[k].lower];
    const OdGeSwLnSegment& upper = records[pairs[k].upper];
    const double yl0 = lower.yAt(prev), yu0 = upper.yAt(prev);
    const double yl1 = lower.yAt(cur), yu1 = upper.yAt(cur);
    if (!(yl0 < yu0 || yl1 < yu1))
      continue;
    const bool twoLeft = std::fabs(yl0 - yu0) > eps;
    const bool twoRight = std::fabs(yl1 - yu1) > eps;

    // Left vertices come from the previous strip's right column when they are
    // there, so neighbouring strips share them.
    int a = previousColumn.find(yl0, eps);
    if (a < 0)
      a = appendVertex(shell, prev, yl0);
    int b = a;
    if (twoLeft)
    {
      b = previousColumn.find(yu0, eps);
      if (b < 0)
        b = appendVertex(shell, prev, yu0);
    }
    const int c = appendVertex(shell, cur, yl1);
    column.insert(yl1, c, eps);
    int d = c;
    if (twoRight)
    {
      d = appendVertex(shell, cur, yu1);
      column.insert(yu1, d, eps);
    }
    // The sides at prev and cur are seams between strips; the edges along the
    // lower and upper records lie on the boundary.
    if (twoLeft)
      appendTriangle(shell, a, b, c, 0, twoRight ? 0 : 1, 1);
    if (twoRight)
      appendTriangle(shell, c, b, d, twoLeft ? 0 : 1, 1, 0);
  }
  previousColumn.swap(column);
}

void odgeHatchShellFlagParallelEdges(OdGeFillShell& shell, const OdArray<OdGeLineSeg2d>& segments,
                                     const OdGeTol& tol)
{
  const double eps = tol.equalPoint();
  const double veps = tol.equalVector();
  struct Vertical
  {
    OdGePoint2d start;
    OdGePoint2d end;
    bool used;
  };
  std::vector<Vertical> verticals;
  const unsigned numSegments = segments.size();
  for (unsigned i = 0; i < numSegments; ++i)
  {
    const OdGePoint2d p = segments[i].startPoint(), q = segments[i].endPoint();
    if (std::fabs(q.x - p.x) < eps && std::fabs(q.y - p.y) > veps)
      verticals.push_back(Vertical{p, q, false});
  }
  if (verticals.empty())
    return;

  double minX = segments[0].startPoint().x, maxX = minX;
  for (const Vertical& v : verticals)
  {
    minX = std::min(minX, std::min(v.start.x, v.end.x));
    maxX = std::max(maxX, std::max(v.start.x, v.end.x));
  }
  const double range = maxX - minX;
  std::int64_t n = static_cast<std::int64_t>(verticals.size() / 50);
  n = std::max<std::int64_t>(1, std::min<std::int64_t>(100, n));
  double w = range / static_cast<double>(n);
  if (!(w >= 1e-4))
  {
    w = range;
    n = 1;
    if (!(w >= 1e-4))
      w = 1e-4;
  }
  auto bucketOf = [&](double x) -> std::int64_t {
    const double f = (x - minX) / w;
    std::int64_t b;
    if (!(f > -9.2e18))
      b = f != f ? 0 : INT64_MIN;
    else if (f >= 9.2e18)
      b = INT64_MAX;
    else
      b = static_cast<std::int64_t>(f);
    return std::max<std::int64_t>(0, std::min<std::int64_t>(n - 1, b));
  };
  std::vector<std::vector<size_t> > buckets(static_cast<size_t>(n));
  for (size_t i = 0; i < verticals.size(); ++i)
  {
    const Vertical& v = verticals[i];
    const std::int64_t b0 = bucketOf(std::min(v.start.x, v.end.x));
    const std::int64_t b1 = bucketOf(std::max(v.start.x, v.end.x));
    for (std::int64_t b = b0; b <= b1; ++b)
      buckets[static_cast<size_t>(b)].push_back(i);
  }

  auto near = [eps](const OdGePoint2d& s, const OdGePoint3d& p) {
    return std::fabs(s.x - p.x) < eps && std::fabs(s.y - p.y) < eps;
  };
  const unsigned numFaceInts = shell.faces.size();
  const unsigned numFlags = shell.edgeFlags.size();
  const unsigned numVertices = shell.vertices.size();
  const int* faces = shell.faces.getPtr();
  const OdGePoint3d* vertices = shell.vertices.getPtr();
  unsigned flagIndex = 0;
  for (unsigned f = 0; f < numFaceInts;)
  {
    const int count = faces[f];
    const unsigned m = static_cast<unsigned>(count < 0 ? -static_cast<long long>(count) : count);
    ++f;
    if (m > numFaceInts - f)
      break;  // a truncated face list: nothing more to walk
    for (unsigned k = 0; k < m && flagIndex < numFlags; ++k, ++flagIndex)
    {
      if (shell.edgeFlags.getPtr()[flagIndex] != 0)
        continue;
      const int ia = faces[f + k], ib = faces[f + (k + 1) % m];
      if (ia < 0 || ib < 0 || static_cast<unsigned>(ia) >= numVertices ||
          static_cast<unsigned>(ib) >= numVertices)
        continue;
      const OdGePoint3d& p = vertices[ia];
      const OdGePoint3d& q = vertices[ib];
      if (!(std::fabs(q.x - p.x) < eps && std::fabs(q.y - p.y) > veps))
        continue;
      const std::int64_t b0 = bucketOf(std::min(p.x, q.x)), b1 = bucketOf(std::max(p.x, q.x));
      bool matched = false;
      for (std::int64_t b = b0; b <= b1 && !matched; ++b)
      {
        for (size_t idx : buckets[static_cast<size_t>(b)])
        {
          Vertical& v = verticals[idx];
          if (v.used)
            continue;
          if ((near(v.start, p) && near(v.end, q)) || (near(v.start, q) && near(v.end, p)))
          {
            v.used = true;
            shell.edgeFlags[flagIndex] = 1;
            matched = true;
            break;
          }
        }
      }
    }
    f += m;
  }
}
