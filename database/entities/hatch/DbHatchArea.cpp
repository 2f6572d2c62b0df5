// Hatch area: exact loop areas with island signs, or the fill mesh where loops cross.
#include "DbHatchArea.h"

#include <cmath>
#include <map>
#include <vector>

#include "DbHatchEval.h"
#include "DbHatchFillCache.h"
#include "DbHatchSelfIntersection.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "Ge/OdGeTol.h"
#include "OdDbHatch.h"
#include "OdDbHatchPE.h"
#include "OdError.h"

namespace
{
void freeEdges(OdDbHatchImpl::EdgeArray& edges)
{
  for (unsigned i = 0; i < edges.size(); ++i) delete edges[i];
  edges.clear();
}

bool sameX(double a, double b) { return std::fabs(a - b) <= 1e-10; }

// The loop's segments in its own order, and the position of each.
struct LoopRange
{
  int first = -1;
  int last = -1;
};

LoopRange rangeOf(const OdArray<int>& loopNumbers, int loop)
{
  LoopRange r;
  for (unsigned i = 0; i < loopNumbers.size(); ++i)
    if (loopNumbers[i] == loop)
    {
      if (r.first < 0) r.first = int(i);
      r.last = int(i);
    }
  return r;
}

double curveArea(const OdGeCurve2d& curve)
{
  OdGeInterval range(1e-12);
  curve.getInterval(range);
  double value = 0.0;
  if (!range.isBounded() || !curve.area(range.lowerBound(), range.upperBound(), value)) return 0.0;
  return value;
}
}  // namespace

double oddbHatchAreaTolerance(const OdDbHatchImpl::LoopArray& loops)
{
  OdGeExtents2d ext;
  for (unsigned i = 0; i < loops.size(); ++i)
  {
    const OdDbHatchImpl::Loop& loop = loops[i];
    if (loop.isPolyline())
    {
      if (!loop.m_pPolyline) continue;
      const OdGePoint2dArray& v = loop.m_pPolyline->vertices();
      for (unsigned k = 0; k < v.size(); ++k) ext.addPoint(v[k]);
    }
    else if (loop.m_pEdges)
    {
      for (unsigned k = 0; k < loop.m_pEdges->size(); ++k)
      {
        const OdGeCurve2d* pEdge = (*loop.m_pEdges)[k];
        OdGePoint2d p;
        if (pEdge && pEdge->hasStartPoint(p)) ext.addPoint(p);
        if (pEdge && pEdge->hasEndPoint(p)) ext.addPoint(p);
      }
    }
  }
  if (!ext.isValidExtents()) return 0.0;
  return 1e-7 * ext.minPoint().distanceTo(ext.maxPoint());
}

bool oddbHatchEdgesChained(const OdDbHatchImpl::EdgeArray& edges, double t)
{
  const OdGeTol tol(t, t);
  for (unsigned i = 0; i < edges.size(); ++i)
  {
    const OdGeCurve2d* pEdge = edges[i];
    const OdGeCurve2d* pNext = edges[(i + 1) % edges.size()];
    OdGePoint2d end, start;
    if (!pEdge || !pNext || !pEdge->hasEndPoint(end) || !pNext->hasStartPoint(start) || !end.isEqualTo(start, tol))
      return false;
  }
  return true;
}

bool oddbHatchLoopsNeedChaining(const OdDbHatchImpl::LoopArray& loops, double t)
{
  for (unsigned i = 0; i < loops.size(); ++i)
    if (!loops[i].isPolyline() && loops[i].m_pEdges && !oddbHatchEdgesChained(*loops[i].m_pEdges, t)) return true;
  return false;
}

bool oddbHatchChainEdges(const OdDbHatchImpl::EdgeArray& edges, OdDbHatchImpl::EdgeArray& chained, double t)
{
  const unsigned n = edges.size();
  if (n == 0 || !edges[0]) return false;
  std::vector<OdGePoint2d> starts(n), ends(n);
  for (unsigned i = 1; i < n; ++i)
    if (!edges[i] || !edges[i]->hasStartPoint(starts[i]) || !edges[i]->hasEndPoint(ends[i])) return false;
  OdGePoint2d p;
  if (!edges[0]->hasEndPoint(p)) return false;
  std::multimap<double, int> byX;
  for (unsigned i = 1; i < n; ++i)
  {
    byX.emplace(starts[i].x, int(i));
    byX.emplace(ends[i].x, -int(i));
  }
  std::vector<bool> used(n, false);
  used[0] = true;
  chained.append(static_cast<OdGeCurve2d*>(edges[0]->copy()));
  for (unsigned step = 1; step < n; ++step)
  {
    int best = 0;
    double bestDistance = 0.0;
    for (auto it = byX.lower_bound(p.x - t); it != byX.end() && it->first <= p.x + t; ++it)
    {
      const int tag = it->second;
      const unsigned edge = unsigned(tag < 0 ? -tag : tag);
      if (used[edge]) continue;
      const OdGePoint2d& q = tag > 0 ? starts[edge] : ends[edge];
      const double distance = std::fabs(q.x - p.x) + std::fabs(q.y - p.y);
      if (best == 0 || distance < bestDistance)
      {
        best = tag;
        bestDistance = distance;
      }
    }
    if (best == 0 || bestDistance > 2.0 * t)
    {
      freeEdges(chained);
      return false;
    }
    const unsigned edge = unsigned(best < 0 ? -best : best);
    used[edge] = true;
    OdGeCurve2d* pCopy = static_cast<OdGeCurve2d*>(edges[edge]->copy());
    if (best > 0)
      p = ends[edge];
    else
    {
      pCopy->reverseParam();
      p = starts[edge];
    }
    chained.append(pCopy);
  }
  return true;
}

bool oddbHatchChainLoops(const OdDbHatchImpl::LoopArray& loops, OdDbHatchImpl::LoopArray& copies, double t)
{
  copies.clear();
  copies.resize(loops.size());
  for (unsigned i = 0; i < loops.size(); ++i)
  {
    const OdDbHatchImpl::Loop& loop = loops[i];
    if (loop.isPolyline() ? !loop.m_pPolyline : !loop.m_pEdges) continue;
    if (loop.isPolyline() || oddbHatchEdgesChained(*loop.m_pEdges, t))
    {
      copies[i] = loop;
      continue;
    }
    // The copy keeps the loop's type bits: the segment conversion reads them.
    copies[i].m_nType = loop.m_nType & ~OdInt32(OdDbHatch::kPolyline);
    copies[i].m_pEdges = new OdDbHatchImpl::EdgeArray;
    if (!oddbHatchChainEdges(*loop.m_pEdges, *copies[i].m_pEdges, t)) return false;
  }
  return true;
}

int oddbHatchCountLoopsAbove(const OdArray<OdGeLineSeg2d>& segments, const OdArray<int>& loopNumbers,
                             const OdArray<int>& loopTypes, int style, int loop, bool& insideText)
{
  insideText = false;
  int firstOfLoop = -1;
  for (unsigned i = 0; i < segments.size() && i < loopNumbers.size(); ++i)
    if (loopNumbers[i] == loop)
    {
      firstOfLoop = int(i);
      break;
    }
  if (firstOfLoop < 0) return 0;
  const OdGePoint2d p = segments[firstOfLoop].startPoint();
  int direct = 0, vertex = 0, text = 0;
  auto count = [&](int other, int& counter) {
    const int type = other >= 0 && unsigned(other) < loopTypes.size() ? loopTypes[other] : 0;
    switch (style)
    {
      case OdDbHatch::kNormal:
        ++((type & OdDbHatch::kTextbox) ? text : counter);
        break;
      case OdDbHatch::kOuter:
        if (type & (OdDbHatch::kExternal | OdDbHatch::kOutermost)) ++((type & OdDbHatch::kTextbox) ? text : counter);
        break;
      case OdDbHatch::kIgnore:
      {
        const int masked = type & 0x19;
        if (masked == 1 || masked == 17)
          ++counter;
        else if (masked == 9)
          ++text;
        break;
      }
      default:
        break;
    }
  };
  const unsigned n = segments.size() < loopNumbers.size() ? segments.size() : loopNumbers.size();
  for (unsigned j = 0; j < n; ++j)
  {
    const int other = loopNumbers[j];
    if (other == loop) continue;
    const OdGePoint2d s = segments[j].startPoint(), e = segments[j].endPoint();
    if (s.y <= p.y && e.y <= p.y) continue;
    const bool sOn = sameX(s.x, p.x), eOn = sameX(e.x, p.x);
    if (sOn && eOn) continue;
    const LoopRange range = rangeOf(loopNumbers, other);
    if (sOn)
    {
      if (s.y < p.y) continue;
      // Back through the segments of the loop that start on the ray.
      int k = int(j);
      OdGePoint2d q = s;
      for (int guard = range.last - range.first + 1; guard > 0; --guard)
      {
        k = k == range.first ? range.last : k - 1;
        q = segments[k].startPoint();
        if (!sameX(q.x, p.x)) break;
      }
      if ((q.x < p.x && e.x > p.x) || (q.x > p.x && e.x < p.x)) count(other, vertex);
      continue;
    }
    if (eOn)
    {
      if (e.y < p.y) continue;
      int k = int(j);
      OdGePoint2d q = e;
      for (int guard = range.last - range.first + 1; guard > 0; --guard)
      {
        k = k == range.last ? range.first : k + 1;
        q = segments[k].endPoint();
        if (!sameX(q.x, p.x)) break;
      }
      if ((s.x < p.x && q.x > p.x) || (s.x > p.x && q.x < p.x)) count(other, vertex);
      continue;
    }
    if ((s.x < p.x && e.x < p.x) || (s.x > p.x && e.x > p.x)) continue;
    if (oddbHatchPointBelowSegment(s, e, p)) count(other, direct);
  }
  insideText = (text % 2) != 0;
  return vertex / 2 + direct;
}

bool oddbHatchLoopAreaSign(const OdArray<OdGeLineSeg2d>& segments, const OdArray<int>& loopNumbers,
                           const OdArray<int>& loopTypes, int style, int loop, bool& hole)
{
  const int type = loop >= 0 && unsigned(loop) < loopTypes.size() ? loopTypes[loop] : 0;
  bool insideText = false;
  const int crossings = oddbHatchCountLoopsAbove(segments, loopNumbers, loopTypes, style, loop, insideText);
  if (insideText) return false;
  switch (style)
  {
    case OdDbHatch::kOuter:
      if (!(type & (OdDbHatch::kExternal | OdDbHatch::kOutermost))) return false;
      [[fallthrough]];
    case OdDbHatch::kNormal:
      hole = (crossings % 2) != 0 || (type & OdDbHatch::kTextbox) != 0;
      return true;
    case OdDbHatch::kIgnore:
    {
      const int masked = type & 0x19;
      if (masked == 1 || masked == 17)
      {
        hole = (crossings % 2) != 0;
        return true;
      }
      if (masked == 9)
      {
        hole = true;
        return true;
      }
      return false;
    }
    default:
      hole = false;
      return true;
  }
}

double oddbTriangleArea(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
  const OdGeVector2d u = b - a, v = c - a;
  return (u.x * v.y - u.y * v.x) / 2.0;
}

OdResult OdDbHatchImpl::getArea(double& area) const
{
  const double t = oddbHatchAreaTolerance(m_loops);
  LoopArray copies;
  const bool chained = oddbHatchLoopsNeedChaining(m_loops, t);
  if (chained && !oddbHatchChainLoops(m_loops, copies, t)) return eInvalidInput;
  const LoopArray& loops = chained ? copies : m_loops;
  OdArray<OdGeLineSeg2d> segments;
  OdArray<int> loopNumbers, loopTypes;
  collectBoundarySegments(nullptr, segments, loopNumbers, loopTypes, &loops);
  OdArray<OdInt32> types;
  for (unsigned i = 0; i < m_loops.size(); ++i) types.append(m_loops[i].m_nType);
  bool loopsCross = false;
  if (!oddbHatchCheckSelfIntersection(types, segments, loopNumbers, loopsCross)) return eInvalidInput;
  area = 0.0;
  if (loopsCross)
  {
    const bool cached = m_bLinesValid && !m_pFillCache.isNull() && std::fabs(m_dFillDeviation) > 1e-10 && m_dFillDeviation <= t;
    if (!cached)
    {
      const unsigned int limit = oddbHatchDensityLimit(m_pDatabase);
      const bool oldSuppressed = m_bPatternSuppressed;
      const double oldDeviation = m_dFillDeviation;
      if (!m_bSolidFill) m_bPatternSuppressed = true;
      m_dFillDeviation = t;
      try
      {
        evaluateHatch(limit, nullptr, 0.0);
      }
      catch (...)
      {
        m_dFillDeviation = oldDeviation;
        if (!m_bSolidFill) m_bPatternSuppressed = oldSuppressed;
        m_bLinesValid = false;
        throw;
      }
      m_dFillDeviation = oldDeviation;
      if (!m_bSolidFill) m_bPatternSuppressed = oldSuppressed;
      m_bLinesValid = false;
    }
    if (m_pFillCache.isNull()) return eInvalidInput;
    const OdArray<int>& faces = m_pFillCache->m_faceList;
    const OdGePoint3dArray& v = m_pFillCache->m_vertices;
    double sum = 0.0;
    for (unsigned f = 0; f < faces.size(); f += 4)
    {
      if (faces[f] != 3 || f + 3 >= faces.size()) return eInvalidInput;
      const int a = faces[f + 1], b = faces[f + 2], c = faces[f + 3];
      if (a < 0 || b < 0 || c < 0 || unsigned(a) >= v.size() || unsigned(b) >= v.size() || unsigned(c) >= v.size())
        return eInvalidInput;
      sum += oddbTriangleArea(OdGePoint2d(v[a].x, v[a].y), OdGePoint2d(v[b].x, v[b].y), OdGePoint2d(v[c].x, v[c].y));
    }
    area = std::fabs(sum);
    return eOk;
  }
  for (unsigned i = 0; i < m_loops.size(); ++i)
  {
    const OdInt32 type = m_loops[i].m_nType;
    if (m_bSolidFill && (type & (OdDbHatch::kNotClosed | OdDbHatch::kDuplicate))) continue;
    if ((type & (OdDbHatch::kTextIsland | OdDbHatch::kTextbox)) == (OdDbHatch::kTextIsland | OdDbHatch::kTextbox)) continue;
    bool hole = false;
    if (!oddbHatchLoopAreaSign(segments, loopNumbers, loopTypes, m_nHatchStyle, int(i), hole)) continue;
    const Loop& loop = loops[i];
    double a = 0.0;
    if (loop.isPolyline())
    {
      if (!loop.m_pPolyline) continue;
      OdGeInterval range(1e-12);
      loop.m_pPolyline->getInterval(range);
      if (!range.isBounded() || !loop.m_pPolyline->area(range.lowerBound(), range.upperBound(), a)) continue;
    }
    else
    {
      if (!loop.m_pEdges || loop.m_pEdges->isEmpty()) continue;
      const EdgeArray& edges = *loop.m_pEdges;
      OdGePoint2d c;
      if (!edges[0] || !edges[0]->hasStartPoint(c)) continue;
      double sum = 0.0;
      for (unsigned k = 0; k < edges.size(); ++k)
      {
        const OdGeCurve2d* pEdge = edges[k];
        if (!pEdge) continue;
        const OdGe::EntityId kind = pEdge->type();
        if (kind != OdGe::kLineSeg2d && kind != OdGe::kCircArc2d && kind != OdGe::kEllipArc2d &&
            kind != OdGe::kNurbCurve2d)
          continue;
        if (kind != OdGe::kLineSeg2d)
        {
          double fragment = curveArea(*pEdge);
          const bool clockwise =
              (kind == OdGe::kCircArc2d && static_cast<const OdGeCircArc2d*>(pEdge)->isClockWise()) ||
              (kind == OdGe::kEllipArc2d && static_cast<const OdGeEllipArc2d*>(pEdge)->isClockWise());
          sum += clockwise ? -fragment : fragment;
        }
        OdGePoint2d s, e;
        if (pEdge->hasStartPoint(s) && pEdge->hasEndPoint(e)) sum += oddbTriangleArea(c, s, e);
      }
      a = std::fabs(sum);
    }
    area = hole ? area - a : area + a;
  }
  return eOk;
}

namespace
{
// The area extension attached to the hatch class. The extension class is not
// registered with the run time yet, so there is none to find.
const OdDbHatchPE* hatchAreaExtension(const OdDbHatch*)
{
  return nullptr;
}
}  // namespace

OdResult OdDbHatch::getArea(double& area) const
{
  assertReadEnabled();
  if (const OdDbHatchPE* pExtension = hatchAreaExtension(this)) return pExtension->getArea(this, area);
  return OdDbHatchImpl::getImpl(this)->getArea(area);
}
