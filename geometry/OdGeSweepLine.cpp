// The sweep engine: events in order, the active list kept in step, crossings found.
#include "OdGeSweepLine.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "Ge/OdGeTol.h"
#include "OdGeSwLnEventQueue.h"

namespace
{
// v lies strictly between p and q, by more than ptol from each; or all three
// are the same value (a segment parallel to an axis).
bool inside(double p, double v, double q, double ptol)
{
  if (p == v && v == q)
    return true;
  return (p - v > ptol && v - q > ptol) || (v - p > ptol && q - v > ptol);
}

// Steps 1 to 4 of the crossing test; false when a and b do not cross.
bool crossPoint(const OdGeSwLnSegment& a, const OdGeSwLnSegment& b, const OdGeTol& tol, double& x,
                double& y)
{
  const double ptol = tol.equalPoint();
  const double vtol = tol.equalVector();
  const double dax = a.x1 - a.x0, day = a.y1 - a.y0;
  const double dbx = b.x1 - b.x0, dby = b.y1 - b.y0;
  const double c = day * dbx - dax * dby;
  if (c == 0.0)
    return false;
  // The squared sine of the angle; NaN from overflow counts as parallel.
  const double sin2 = c * c / (dbx * dbx + dby * dby) / (dax * dax + day * day);
  if (!(sin2 > vtol * vtol))
    return false;
  const double s = (dbx * (b.y0 - a.y0) - dby * (b.x0 - a.x0)) / c;
  x = a.x0 + dax * s;
  y = a.y0 + day * s;
  if (!std::isfinite(x) || !std::isfinite(y))
    return false;
  return inside(a.x0, x, a.x1, ptol) && inside(a.y0, y, a.y1, ptol) &&
         inside(b.x0, x, b.x1, ptol) && inside(b.y0, y, b.y1, ptol);
}

bool isAfter(const double* point, double x, double y, double ptol)
{
  return x - point[0] > ptol || (std::fabs(point[0] - x) < ptol && y - point[1] > ptol);
}

bool collinear(const OdGeSwLnSegment& r, const OdGeSwLnSegment& s, double vtol)
{
  return std::fabs(r.slope - s.slope) <= vtol &&
         std::fabs((r.y0 - r.slope * r.x0) - (s.y0 - s.slope * s.x0)) <= vtol;
}
}  // namespace

void odgeSwLnTestCrossing(OdInt32 upper, OdInt32 lower, const OdGeSwLnSegment* segments,
                          OdGeSwLnCrossingArray& crossings, const OdGeTol& tol)
{
  double x, y;
  if (crossPoint(segments[upper], segments[lower], tol, x, y))
    crossings.append(OdGeSwLnCrossing{lower, upper, x, y});
}

void odgeSwLnTestCrossingAfter(OdInt32 upper, OdInt32 lower, const OdGeSwLnSegment* segments,
                               OdGeSwLnCrossingArray& crossings, const double* point,
                               const OdGeTol& tol)
{
  double x, y;
  if (crossPoint(segments[upper], segments[lower], tol, x, y) &&
      isAfter(point, x, y, tol.equalPoint()))
    crossings.append(OdGeSwLnCrossing{lower, upper, x, y});
}

void odgeSwLnTestRuns(OdGeSwLnActiveList::iterator upperStart,
                      OdGeSwLnActiveList::iterator lowerStart, const OdGeSwLnActiveList& active,
                      const double* point, const OdGeSwLnSegment* segments,
                      OdGeSwLnCrossingArray& crossings, const OdGeTol& tol)
{
  const OdGeSwLnActiveList::iterator end = active.end();
  if (upperStart == end || lowerStart == end)
    return;
  for (auto u = upperStart; u != end && (u == upperStart || !active.isLess(upperStart, u)); ++u)
  {
    for (auto l = lowerStart; l != end && (l == lowerStart || !active.isLess(lowerStart, l)); ++l)
      odgeSwLnTestCrossingAfter(*u, *l, segments, crossings, point, tol);
  }
}

namespace
{
typedef OdGeSwLnActiveList::iterator Node;

class Sweep
{
public:
  Sweep(OdGeSwLnEventCatcher& catcher, OdArray<OdGeSwLnSegment>& segments, const OdGeTol& tol)
    : m_catcher(catcher), m_segmentArray(segments), m_tol(tol), m_ptol(tol.equalPoint()),
      m_vtol(tol.equalVector()), m_queue(tol.equalPoint() / 10.0)
  {
  }

  void run()
  {
    m_queue.addSegments(m_segmentArray);
    m_queue.thinCoincidentBundles(m_segmentArray);
    m_queue.snapEventX(m_segmentArray);
    if (m_queue.empty())
      return;
    m_segs = m_segmentArray.begin();  // a private buffer for the whole sweep
    m_anchors.assign(2 * static_cast<size_t>(m_segmentArray.size()),
                     std::numeric_limits<double>::quiet_NaN());
    OdGeSwLnActiveList list(m_point, &m_flag, m_vtol, m_ptol, m_segs, m_anchors.data());
    m_list = &list;
    while (!m_queue.empty())
      handleEvent(m_queue.begin());
    m_list = nullptr;
  }

private:
  Node end() const { return m_list->end(); }
  Node findOrScan(OdInt32 seg) const
  {
    Node n = m_list->findSegment(seg);
    return n != end() ? n : m_list->scanSegment(seg);
  }
  // Ordered search; then again after restoring the order; then a scan.
  Node locate(OdInt32 seg)
  {
    Node n = m_list->findSegment(seg);
    if (n != end())
      return n;
    m_list->restoreOrder();
    return findOrScan(seg);
  }
  bool isLess(Node a, Node b) const { return m_list->isLess(a, b); }
  // Ties the segment to the current event point for the rest of this x. At
  // this event its place does not change: the point snaps it the same way.
  void anchor(OdInt32 seg)
  {
    m_anchors[2 * static_cast<size_t>(seg)] = m_point[0];
    m_anchors[2 * static_cast<size_t>(seg) + 1] = m_point[1];
  }
  // Anchors every segment that meets the event point, node n among them:
  // those that start or swap here and those that only pass through it. They
  // lie next to one another in the list.
  void anchorAtPoint(Node n)
  {
    const OdGeSwLnActiveList::Less less = m_list->less();
    const double py = m_point[1];
    if (n == end() || less.key(*n) != py)
      return;
    for (Node it = n;; --it)
    {
      if (less.key(*it) != py)
        break;
      anchor(*it);
      if (it == m_list->begin())
        break;
    }
    for (Node it = std::next(n); it != end() && less.key(*it) == py; ++it)
      anchor(*it);
  }
  void testRuns(Node upper, Node lower)
  {
    odgeSwLnTestRuns(upper, lower, *m_list, m_point, m_segs, m_crossings, m_tol);
  }
  void testAfter(OdInt32 upper, OdInt32 lower)
  {
    odgeSwLnTestCrossingAfter(upper, lower, m_segs, m_crossings, m_point, m_tol);
  }

  void handleEvent(OdGeSwLnEventQueue::iterator ev)
  {
    m_current = ev;
    const double ex = ev->first.x, ey = ev->first.y;
    OdGeSwLnEvent& event = ev->second;
    m_crossings = OdGeSwLnCrossingArray(2);

    // The catcher sees the list as the previous event left it: the order of
    // the slab that ends here.
    m_point[0] = ex;
    m_point[1] = -std::numeric_limits<double>::infinity();
    const double eventPoint[2] = {ex, ey};
    m_catcher.catchEvent(eventPoint, *m_list, event);
    m_point[1] = ey;
    m_flag = 0;
    m_list->restoreOrder();

    if (!event.isMapForm())
    {
      if (event.role() == OdGeSwLnEvent::kStart && event.segment() >= 0)
        startSegment(event.segment());
      else if (event.role() == OdGeSwLnEvent::kEnd && event.segment() >= 0)
        endSegment(event.segment());
      else if (event.role() == OdGeSwLnEvent::kCross && event.segment() >= 0 &&
               event.secondSegment() >= 0)
        crossSegments(event.segment(), event.secondSegment());
    }
    else
      mapEvent(event);

    handleCrossings();
    m_queue.erase(ev);
    m_crossings = OdGeSwLnCrossingArray();
  }

  void startSegment(OdInt32 s)
  {
    m_flag = 1;
    anchor(s);
    const Node n = m_list->insert(s);
    anchorAtPoint(n);
    for (Node y = std::next(n); y != end();)
    {
      odgeSwLnTestCrossing(*y, s, m_segs, m_crossings, m_tol);
      const Node above = std::next(y);
      if (above == end() || isLess(y, above))
        break;
      y = above;
    }
    for (Node x = n; x != m_list->begin();)
    {
      --x;
      odgeSwLnTestCrossing(s, *x, m_segs, m_crossings, m_tol);
      if (x == m_list->begin() || isLess(std::prev(x), x))
        break;
    }
  }

  void endSegment(OdInt32 s)
  {
    const Node node = locate(s);
    if (node == end())
      return;
    const Node lo = m_list->firstOfRun(node);
    const Node hi = m_list->lastOfRun(node);
    const Node aboveHi = std::next(hi);
    if (lo != m_list->begin() && aboveHi != end())
    {
      const OdInt32 b = *std::prev(lo);
      for (Node u = aboveHi; u != end() && (u == aboveHi || !isLess(aboveHi, u)); ++u)
        testAfter(*u, b);
    }
    m_list->erase(node);
  }

  void crossSegments(OdInt32 a, OdInt32 b)
  {
    Node nb = m_list->findSegment(b);
    Node na = m_list->findSegment(a);
    if (nb == end() || na == end())
    {
      m_list->restoreOrder();
      nb = findOrScan(b);
      na = findOrScan(a);
    }
    if (nb == end() || na == end() || na == nb)
      return;
    if (std::next(nb) != end())
      testAfter(*std::next(nb), a);
    if (na != m_list->begin())
      testAfter(b, *std::prev(na));
    OdGeSwLnActiveList::swapSegments(nb, na);
    anchor(a);
    anchor(b);
    anchorAtPoint(na);
    m_flag = 1;
  }

  void mapEvent(const OdGeSwLnEvent& event)
  {
    bool allEnd = true;
    event.forEachEntry([&](OdInt32, OdInt32 role) {
      if (role != OdGeSwLnEvent::kEnd)
        allEnd = false;
    });
    OdGeSwLnActiveList::NodeArray nodes;
    event.findListNodes(*m_list, m_flag, nodes);
    Node lower = end(), upper = end();
    bool both = false;
    if (allEnd && !nodes.isEmpty())
      both = m_list->neighboursAfterRemoval(nodes, lower, upper);

    // Erase each found node once; remember which crossing segments were held.
    std::set<const OdInt32*> erased;
    std::set<OdInt32> held;
    for (OdGeSwLnActiveList::NodeArray::size_type i = 0; i < nodes.size(); ++i)
    {
      const Node n = nodes[i];
      if (erased.insert(&*n).second)
      {
        held.insert(*n);
        m_list->erase(n);
      }
    }
    m_flag = 1;
    if (!both)
      m_list->restoreOrder();

    // Started segments, and crossing segments that were in the list (one that
    // was not would never leave it again).
    bool any = false;
    OdInt32 sMax = -1, sMin = -1;
    event.forEachEntry([&](OdInt32 seg, OdInt32 role) {
      if (role == OdGeSwLnEvent::kEnd || (role == OdGeSwLnEvent::kCross && !held.count(seg)))
        return;
      anchor(seg);
      m_list->insert(seg);
      any = true;
      if (sMax < 0 || m_segs[seg].slope > m_segs[sMax].slope)
        sMax = seg;
      if (sMin < 0 || m_segs[seg].slope < m_segs[sMin].slope)
        sMin = seg;
    });
    if (any)
    {
      Node nMax = m_list->lowerBound(sMax);
      Node nMin = m_list->lowerBound(sMin);
      if (nMax == end() || nMin == end())
      {
        m_list->restoreOrder();
        nMax = m_list->lowerBound(sMax);
        nMin = m_list->lowerBound(sMin);
      }
      anchorAtPoint(nMin);
      if (nMax != end())
      {
        const Node u = m_list->lastOfRun(nMax);
        if (u != end() && std::next(u) != end())
          testRuns(std::next(u), nMax);
      }
      if (nMin != end() && nMin != m_list->begin())
        testRuns(nMin, m_list->firstOfRun(std::prev(nMin)));
    }
    else if (both)
    {
      // Start the upper run at its lowest member so that all of it is tested.
      testRuns(m_list->firstOfRun(upper), lower);
    }
  }

  void handleCrossings()
  {
    for (OdGeSwLnCrossingArray::size_type i = 0; i < m_crossings.size(); ++i)
    {
      const OdGeSwLnCrossing rec = m_crossings[i];
      handleCrossing(rec);
    }
  }

  void handleCrossing(const OdGeSwLnCrossing& rec)
  {
    const OdInt32 lo = rec.lower, up = rec.upper;
    // Two straight segments cross once: a pair already queued is not queued
    // again, and no event goes behind the current one. Both keep the sweep
    // finite whatever the input.
    const double x = std::max(rec.x, m_point[0]);
    const double y = rec.y;
    if (!(x > m_point[0] || y > m_point[1]))
      return;
    if (!m_queuedPairs.insert(std::make_pair(std::min(lo, up), std::max(lo, up))).second)
      return;
    OdGeSwLnEventQueue::iterator c = m_queue.find(OdGeSwLnEventQueue::Point{x, y});
    if (c == m_current)
      return;
    if (c == m_queue.end())
    {
      c = m_queue.insert(OdGeSwLnEventQueue::Point{x, y},
                         OdGeSwLnEvent(OdGeSwLnEvent::kCross, lo, up))
              .first;
      if (c == m_queue.end())
        return;
    }
    else
      c->second.add(OdGeSwLnEvent::kCross, lo, up);
    OdGeSwLnEvent& cross = c->second;

    Node na = m_list->findSegment(lo);
    Node nb = m_list->findSegment(up);
    if (na == end() || nb == end())
    {
      m_list->restoreOrder();
      na = findOrScan(lo);
      nb = findOrScan(up);
    }
    if (na == end() || nb == end())
      return;

    // Segments collinear with lo below it cross up at the same point.
    double px, py;
    for (Node s = na; s != m_list->begin();)
    {
      --s;
      if (!collinear(m_segs[*s], m_segs[lo], m_vtol))
        break;
      if (crossPoint(m_segs[up], m_segs[*s], m_tol, px, py))
        cross.add(OdGeSwLnEvent::kCross, *s, up);
    }
    // Segments collinear with up above it cross lo and its collinear partners.
    bool retried = false;
    for (Node t = std::next(nb); t != end(); ++t)
    {
      const OdInt32 tseg = *t;
      if (!collinear(m_segs[tseg], m_segs[up], m_vtol))
        break;
      Node nlo = m_list->findSegment(lo);
      if (nlo == end() && !retried)
      {
        retried = true;
        if (m_list->restoreOrder())
        {
          t = findOrScan(tseg);
          if (t == end())
            break;
        }
        nlo = m_list->findSegment(lo);
      }
      if (nlo == end())
        continue;
      for (Node w = nlo;; --w)
      {
        const OdInt32 wseg = *w;
        if (!collinear(m_segs[wseg], m_segs[lo], m_vtol))
          break;
        if (crossPoint(m_segs[wseg], m_segs[tseg], m_tol, px, py))
          cross.add(OdGeSwLnEvent::kCross, wseg, tseg);
        if (w == m_list->begin())
          break;
      }
    }
  }

  OdGeSwLnEventCatcher& m_catcher;
  OdArray<OdGeSwLnSegment>& m_segmentArray;
  const OdGeTol& m_tol;
  double m_ptol;
  double m_vtol;
  OdGeSwLnEventQueue m_queue;
  OdGeSwLnEventQueue::iterator m_current;
  OdGeSwLnSegment* m_segs = nullptr;
  OdGeSwLnActiveList* m_list = nullptr;
  double m_point[2] = {0.0, 0.0};
  OdInt32 m_flag = 0;
  OdGeSwLnCrossingArray m_crossings;
  std::set<std::pair<OdInt32, OdInt32> > m_queuedPairs;
  // Per segment the event point (x, y) where it last entered the list or
  // swapped places in it; NaN before that.
  std::vector<double> m_anchors;
};
}  // namespace

void odgeSweepLine(OdGeSwLnEventCatcher& catcher, OdArray<OdGeSwLnSegment>& segments,
                   const OdGeTol& tol)
{
  Sweep sweep(catcher, segments, tol);
  sweep.run();
}
