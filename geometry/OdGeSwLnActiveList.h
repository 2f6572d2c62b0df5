// OdGeSwLnActiveList: the segments the sweep line currently cuts, bottom to top.
#ifndef OD_GE_ODGESWLNACTIVELIST_H
#define OD_GE_ODGESWLNACTIVELIST_H

#include <set>

#include "OdArray.h"
#include "OdaCommon.h"
#include "OdGeSwLnSegment.h"

// An ordered multiset of segment indices. The order is evaluated at the sweep
// engine's current point (Px, Py) and after-event flag, read through pointers,
// so it moves with the sweep; restoreOrder() puts back elements that fell out
// of place.
//
// For a fixed state the order is a strict weak order: each segment gets a key
// of its own, (y', s'), compared lexicographically. y' is the ordinate at Px,
// replaced by Py when it lies within the point tolerance of Py (the segment
// passes through the event point). Equal y' are broken by slope: above the
// point the larger slope lies lower (the order left of a meeting point), below
// the point the smaller slope lies lower (the order right of it), at the point
// the flag chooses (0: left order, 1: right order). A tolerance applied to
// pairs instead of to single segments would not be transitive.
//
// The engine may also give each segment an anchor: the event point where it
// last entered or swapped places. While the sweep stays on the anchor's x, an
// ordinate within the point tolerance of the anchor is taken as the anchor's
// ordinate, so segments that met at an earlier event on this x (their
// ordinates there differing only by rounding) stay tied and keep the order
// of their slopes at every later event on the same x.
class OdGeSwLnActiveList
{
public:
  class Less
  {
  public:
    Less(const double* point, const OdInt32* flag, double vtol, double ptol,
         const OdGeSwLnSegment* segments, const double* anchors = nullptr)
      : m_point(point), m_flag(flag), m_vtol(vtol), m_ptol(ptol), m_segments(segments),
        m_anchors(anchors)
    {
    }
    bool operator()(OdInt32 a, OdInt32 b) const;
    // The ordinate a segment is ordered by at the current point.
    double key(OdInt32 seg) const;

    const double* m_point;
    const OdInt32* m_flag;
    double m_vtol;
    double m_ptol;
    const OdGeSwLnSegment* m_segments;
    // Two doubles (x, y) per segment, NaN when none; may be null.
    const double* m_anchors;
  };

  typedef std::multiset<OdInt32, Less> Set;
  typedef Set::iterator iterator;
  typedef Set::const_iterator const_iterator;
  typedef OdArray<iterator> NodeArray;

  OdGeSwLnActiveList(const double* point, const OdInt32* flag, double vtol, double ptol,
                     const OdGeSwLnSegment* segments, const double* anchors = nullptr)
    : m_set(Less(point, flag, vtol, ptol, segments, anchors))
  {
  }

  // ---- Reading (the catcher uses these) ----
  iterator begin() const { return m_set.begin(); }
  iterator end() const { return m_set.end(); }
  unsigned size() const { return static_cast<unsigned>(m_set.size()); }
  bool empty() const { return m_set.empty(); }
  Less less() const { return m_set.key_comp(); }
  bool isLess(iterator a, iterator b) const { return m_set.key_comp()(*a, *b); }

  // ---- Changes and searches (the engine) ----
  // Inserts after the elements seg is not less than.
  iterator insert(OdInt32 seg) { return m_set.insert(seg); }
  void erase(iterator node) { m_set.erase(node); }
  iterator lowerBound(OdInt32 seg) const { return m_set.lower_bound(seg); }
  iterator find(OdInt32 seg) const;
  // The node holding seg among the elements equivalent to it, or end().
  iterator findSegment(OdInt32 seg) const;
  // The node holding seg found by a scan from the bottom, or end().
  iterator scanSegment(OdInt32 seg) const;
  iterator firstOfRun(iterator it) const;
  iterator lastOfRun(iterator it) const;
  // Re-inserts the elements found out of order; true when something moved.
  bool restoreOrder();
  // The nearest nodes below and above the runs of nodes (about to be erased)
  // that are not themselves among nodes; true when both exist.
  bool neighboursAfterRemoval(const NodeArray& nodes, iterator& lower, iterator& upper) const;
  // Exchanges the segments held by two nodes (a crossing: the list's places stay).
  static void swapSegments(iterator a, iterator b);

private:
  Set m_set;
};

#endif  // OD_GE_ODGESWLNACTIVELIST_H
