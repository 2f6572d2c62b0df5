// OdGeSwLnEventQueue: the sweep's event points in sweep order.
#ifndef OD_GE_ODGESWLNEVENTQUEUE_H
#define OD_GE_ODGESWLNEVENTQUEUE_H

#include <cmath>
#include <map>

#include "OdArray.h"
#include "OdGeSwLnEvent.h"

// Events ordered by x, then y. Two points are the same event when their x
// differ by less than tq and their y by no more than tq (find() looks for such
// a neighbour). The stored keys are kept in exact (x, y) order, a strict weak
// order whatever the tolerance; after the preparation passes the x of events
// closer than tq are equal and their y further apart than tq, so the queue's
// order is also the tolerance order.
class OdGeSwLnEventQueue
{
public:
  struct Point
  {
    double x;
    double y;
  };
  struct ExactLess
  {
    bool operator()(const Point& a, const Point& b) const
    {
      return a.x < b.x || (a.x == b.x && a.y < b.y);
    }
  };
  typedef std::map<Point, OdGeSwLnEvent, ExactLess> Map;
  typedef Map::iterator iterator;

  explicit OdGeSwLnEventQueue(double tq) : m_tq(tq) {}

  double tolerance() const { return m_tq; }
  // The queue's tolerance order: a before b. x values exactly tq apart count
  // as close, so that such points are never one event whatever their y.
  bool isLess(const Point& a, const Point& b) const
  {
    return b.x - a.x > m_tq || (std::fabs(a.x - b.x) <= m_tq && b.y - a.y > m_tq);
  }
  bool isSameKey(const Point& a, const Point& b) const { return !isLess(a, b) && !isLess(b, a); }

  // The event at the same key as point, or end(). Non-finite points find nothing.
  iterator find(const Point& point);
  // Inserts a new event unless one is at the same key; gives the event and
  // whether it was created.
  std::pair<iterator, bool> insert(const Point& point, OdGeSwLnEvent entries);
  void erase(iterator event) { m_map.erase(event); }

  iterator begin() { return m_map.begin(); }
  iterator end() { return m_map.end(); }
  unsigned size() const { return static_cast<unsigned>(m_map.size()); }
  bool empty() const { return m_map.empty(); }

  // Preparation passes, run in this order on the empty queue.
  void addSegments(const OdArray<OdGeSwLnSegment>& segments);
  void thinCoincidentBundles(const OdArray<OdGeSwLnSegment>& segments);
  void snapEventX(OdArray<OdGeSwLnSegment>& segments);

private:
  double m_tq;
  Map m_map;
};

#endif  // OD_GE_ODGESWLNEVENTQUEUE_H
