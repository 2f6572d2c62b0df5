// Sampling of 2d polylines and segment chains: straight segments give their
// vertices, bulged ones the points of their arcs within the tolerance.
#include <cmath>

#include "OdError.h"
#include "OdGeBulgeSegment2d.h"
#include "OdGePolyline2dImpl.h"

namespace
{
// One call's working state: the vertices (with the chain's closing vertex when
// it has one), the bulges and the polyline parameter at each working vertex.
class OdGePolyline2dSampler
{
 public:
  OdGePolyline2dSampler(const OdGePolyline2dImpl& polyline, bool closeChain)
      : m_closed(polyline.isClosed(OdGeContext::defaultTol)),
        m_vertices(polyline.vertices()),
        m_pBulges(&polyline.bulges()),
        m_pPolyline(&polyline)
  {
    if (closeChain && m_closed && !m_vertices.isEmpty())
    {
      // The chain's closing segment, bulged by entry n - 1.
      const OdGePoint2d first = m_vertices.first();
      if (!first.isEqualTo(m_vertices.last(), OdGeContext::defaultTol) ||
          m_pBulges->length() > m_vertices.length())
        m_vertices.append(first);
    }
  }

  void appendSamples(double from, double to, double eps, OdGePoint2dArray& points, OdGeDoubleArray* pParams);

 private:
  // Sets the segment curve to segment k.
  const OdGeBulgeSegment2d& segmentAt(unsigned k)
  {
    const OdGePoint2d* v = m_vertices.getPtr();
    m_segment.set(v[k], v[k + 1], OdGeBulgeSegment2d::bulgeAt(*m_pBulges, k),
                  OdGeContext::defaultTol.equalVector());
    return m_segment;
  }
  // The segment's own parameter of a polyline parameter on segment k.
  double toSegment(unsigned k, double param) const
  {
    const double len = m_starts[k + 1] - m_starts[k];
    if (m_segment.isArc()) return (param - m_starts[k]) / m_segment.radius();
    return len > 0.0 ? (param - m_starts[k]) / len : 0.0;
  }
  void appendSegment(double eps, unsigned k, OdGePoint2dArray& points, OdGeDoubleArray* pParams);
  void appendPiece(double a, double b, double eps, unsigned k, OdGePoint2dArray& points, OdGeDoubleArray* pParams);
  void appendWholeChain(double eps, OdGePoint2dArray& points, OdGeDoubleArray* pParams);

  bool m_closed;
  OdGePoint2dArray m_vertices;
  const OdGeDoubleArray* m_pBulges;
  const OdGePolyline2dImpl* m_pPolyline;
  OdGeBulgeSegment2d m_segment;
  OdGeDoubleArray m_starts;
};

// The whole segment k without its end point (the next segment's start).
void OdGePolyline2dSampler::appendSegment(double eps, unsigned k, OdGePoint2dArray& points,
                                          OdGeDoubleArray* pParams)
{
  const OdGeBulgeSegment2d& seg = segmentAt(k);
  if (!seg.isArc())
  {
    points.append(m_vertices[k]);
    if (pParams) pParams->append(m_starts[k]);
    return;
  }
  seg.appendSamples(0.0, seg.paramLength(), eps, points, pParams, pParams ? m_starts[k] : 0.0);
  points.removeLast();
  if (pParams) pParams->removeLast();
}

// The part of segment k between polyline parameters a and b, both ends included.
void OdGePolyline2dSampler::appendPiece(double a, double b, double eps, unsigned k, OdGePoint2dArray& points,
                                        OdGeDoubleArray* pParams)
{
  const OdGeBulgeSegment2d& seg = segmentAt(k);
  seg.appendSamples(toSegment(k, a), toSegment(k, b), eps, points, pParams, pParams ? m_starts[k] : 0.0);
}

void OdGePolyline2dSampler::appendWholeChain(double eps, OdGePoint2dArray& points, OdGeDoubleArray* pParams)
{
  const unsigned n = m_vertices.length();
  if (n < 2) return;
  const unsigned firstIndex = points.length();
  for (unsigned k = 0; k + 2 < n; ++k) appendSegment(eps, k, points, pParams);
  const OdGeBulgeSegment2d& seg = segmentAt(n - 2);
  if (seg.isArc())
  {
    seg.appendSamples(0.0, seg.paramLength(), eps, points, pParams, pParams ? m_starts[n - 2] : 0.0);
  }
  else
  {
    points.append(m_vertices[n - 2]);
    points.append(m_vertices[n - 1]);
    if (pParams)
    {
      pParams->append(m_starts[n - 2]);
      pParams->append(m_starts[n - 1]);
    }
  }
  // A closed figure ends exactly where it started. (Only this call's points
  // count: whatever the array held before is not part of the figure.)
  if (m_closed) points.last() = points[firstIndex];
}

void OdGePolyline2dSampler::appendSamples(double from, double to, double eps, OdGePoint2dArray& points,
                                          OdGeDoubleArray* pParams)
{
  const unsigned n = m_vertices.length();
  if (n == 0) return;
  bool whole = false;
  if (from == to)
  {
    if (!pParams)
    {
      appendWholeChain(eps, points, pParams);
      return;
    }
    OdGeInterval range(1e-12);
    m_pPolyline->getInterval(range);
    from = range.lowerBound();
    to = range.upperBound();
    whole = true;
  }
  else if (to < from)
  {
    return;
  }
  else
  {
    OdGeInterval range(1e-12);
    m_pPolyline->getInterval(range);
    whole = from == range.lowerBound() && to == range.upperBound();
    if (from < range.lowerBound() || to > range.upperBound()) return;
    if (whole && !pParams)
    {
      appendWholeChain(eps, points, pParams);
      return;
    }
  }

  // Segment starts up to the segment that holds the end of the range (all of
  // them for the whole chain, whose parameters need every start).
  m_starts.resize(n, 0.0);
  double* starts = m_starts.begin();
  double sum = 0.0;
  int first = -1;
  int last = -1;
  for (unsigned k = 0; k + 1 < n; ++k)
  {
    const double len = segmentAt(k).length();
    starts[k] = sum;
    starts[k + 1] = sum + len;
    if (first < 0 && sum <= from && from < sum + len) first = int(k);
    last = int(k);
    const bool endHere = sum <= to && to < sum + len;
    sum += len;
    if (endHere && !whole) break;
  }
  if (first < 0) return;
  if (whole)
  {
    appendWholeChain(eps, points, pParams);
    return;
  }
  if (first == last)
  {
    appendPiece(from, to, eps, unsigned(first), points, pParams);
    return;
  }
  const unsigned f = unsigned(first);
  const OdGeBulgeSegment2d& seg = segmentAt(f);
  if (seg.isArc())
  {
    seg.appendSamples(toSegment(f, from), seg.paramLength(), eps, points, pParams, pParams ? starts[f] : 0.0);
    points.removeLast();
    if (pParams) pParams->removeLast();
  }
  else
  {
    points.append(seg.pointAt(toSegment(f, from)));
    if (pParams) pParams->append(from);
  }
  const unsigned l = unsigned(last);
  for (unsigned k = f + 1; k < l; ++k) appendSegment(eps, k, points, pParams);
  if (std::fabs(starts[l] - to) <= 1e-10)
  {
    points.append(m_vertices[l]);
    if (pParams) pParams->append(to);
  }
  else
  {
    appendPiece(starts[l], to, eps, l, points, pParams);
  }
}
}  // namespace

void OdGePolyline2dImpl::appendSamples(bool closeChain, double fromParam, double toParam, double approxEps,
                                       OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  OdGePolyline2dSampler sampler(*this, closeChain);
  sampler.appendSamples(fromParam, toParam, approxEps, pointArray, pParamArray);
}
