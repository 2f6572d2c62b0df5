// The sweep's active list: order, searches, runs and order restoration.
#include "OdGeSwLnActiveList.h"

#include <cmath>
#include <iterator>

#include "OdGeSwLnEvent.h"

double OdGeSwLnActiveList::Less::key(OdInt32 seg) const
{
  const double px = m_point[0];
  const double py = m_point[1];
  const double y = m_segments[seg].yAt(px);
  // Each segment is snapped on its own, never relative to the other segment:
  // that keeps equivalence transitive. The anchor comes first: segments that
  // met at an earlier event on this x stay tied there.
  if (m_anchors)
  {
    const double* anchor = m_anchors + 2 * static_cast<size_t>(seg);
    if (anchor[0] == px && std::fabs(y - anchor[1]) <= m_ptol)
      return anchor[1];
  }
  if (std::isfinite(py) && std::fabs(y - py) <= m_ptol)
    return py;
  return y;
}

bool OdGeSwLnActiveList::Less::operator()(OdInt32 a, OdInt32 b) const
{
  const double py = m_point[1];
  const OdGeSwLnSegment& sa = m_segments[a];
  const OdGeSwLnSegment& sb = m_segments[b];
  const double ya = key(a);
  const double yb = key(b);
  if (ya < yb)
    return true;
  if (yb < ya)
    return false;
  // The two meet at the sweep line. Meeting points above the event point are
  // still ahead (the order left of them holds, the larger slope lower); those
  // below it are behind (the order right of them). At the event point the flag
  // tells whether the event's changes are done.
  bool leftOrder;
  if (ya > py)
    leftOrder = true;
  else if (ya < py)
    leftOrder = false;
  else
    leftOrder = *m_flag != 1;
  return leftOrder ? sa.slope > sb.slope : sa.slope < sb.slope;
}

OdGeSwLnActiveList::iterator OdGeSwLnActiveList::find(OdInt32 seg) const
{
  iterator it = m_set.lower_bound(seg);
  if (it != m_set.end() && !m_set.key_comp()(seg, *it))
    return it;
  return m_set.end();
}

OdGeSwLnActiveList::iterator OdGeSwLnActiveList::findSegment(OdInt32 seg) const
{
  const Less less = m_set.key_comp();
  for (iterator it = find(seg); it != m_set.end(); ++it)
  {
    if (*it == seg)
      return it;
    if (less(seg, *it))
      break;
  }
  return m_set.end();
}

OdGeSwLnActiveList::iterator OdGeSwLnActiveList::scanSegment(OdInt32 seg) const
{
  for (iterator it = m_set.begin(); it != m_set.end(); ++it)
  {
    if (*it == seg)
      return it;
  }
  return m_set.end();
}

OdGeSwLnActiveList::iterator OdGeSwLnActiveList::firstOfRun(iterator it) const
{
  if (it == m_set.end())
    return it;
  const Less less = m_set.key_comp();
  while (it != m_set.begin())
  {
    iterator below = std::prev(it);
    if (less(*below, *it))
      break;
    it = below;
  }
  return it;
}

OdGeSwLnActiveList::iterator OdGeSwLnActiveList::lastOfRun(iterator it) const
{
  if (it == m_set.end())
    return it;
  const Less less = m_set.key_comp();
  for (iterator above = std::next(it); above != m_set.end(); ++above)
  {
    if (less(*it, *above))
      break;
    it = above;
  }
  return it;
}

bool OdGeSwLnActiveList::restoreOrder()
{
  if (m_set.empty())
    return false;
  const Less less = m_set.key_comp();
  Set moved(less);
  iterator kept = m_set.begin();
  iterator cur = std::next(kept);
  while (cur != m_set.end())
  {
    if (less(*kept, *cur) || !less(*cur, *kept))
    {
      kept = cur;
      ++cur;
    }
    else
    {
      moved.insert(*cur);
      cur = m_set.erase(cur);
    }
  }
  if (moved.empty())
    return false;
  // What stayed is in order; the moved elements go back near one another,
  // each hinted just after the one before so that equivalents keep their order.
  iterator hint = m_set.end();
  bool first = true;
  for (OdInt32 seg : moved)
  {
    hint = std::next(first ? m_set.insert(seg) : m_set.insert(hint, seg));
    first = false;
  }
  return true;
}

static bool containsNode(const OdGeSwLnActiveList::NodeArray& nodes, OdGeSwLnActiveList::iterator n)
{
  for (OdGeSwLnActiveList::NodeArray::size_type i = 0; i < nodes.size(); ++i)
  {
    if (nodes[i] == n)
      return true;
  }
  return false;
}

bool OdGeSwLnActiveList::neighboursAfterRemoval(const NodeArray& nodes, iterator& lower,
                                                iterator& upper) const
{
  lower = upper = m_set.end();
  if (nodes.isEmpty())
    return false;
  const Less less = m_set.key_comp();
  iterator lo = nodes[0];
  iterator hi = nodes[0];
  for (NodeArray::size_type i = 1; i < nodes.size(); ++i)
  {
    iterator n = nodes[i];
    if (less(*n, *lo))
      lo = n;
    if (less(*hi, *n))
      hi = n;
  }
  lo = firstOfRun(lo);
  hi = lastOfRun(hi);

  bool haveLower = false;
  while (lo != m_set.begin())
  {
    lo = firstOfRun(std::prev(lo));
    if (!containsNode(nodes, lo))
    {
      haveLower = true;
      break;
    }
  }
  bool haveUpper = false;
  while (std::next(hi) != m_set.end())
  {
    hi = lastOfRun(std::next(hi));
    if (!containsNode(nodes, hi))
    {
      haveUpper = true;
      break;
    }
  }
  lower = haveLower ? lo : m_set.end();
  upper = haveUpper ? hi : m_set.end();
  return haveLower && haveUpper;
}

void OdGeSwLnActiveList::swapSegments(iterator a, iterator b)
{
  // The tree's nodes hold plain (non-const) ints; the swap is what a crossing
  // does to the order, so the tree stays valid for the order after the event.
  OdInt32& sa = const_cast<OdInt32&>(*a);
  OdInt32& sb = const_cast<OdInt32&>(*b);
  const OdInt32 t = sa;
  sa = sb;
  sb = t;
}

void OdGeSwLnEvent::findListNodes(const OdGeSwLnActiveList& list, OdInt32& flag,
                                  OdGeSwLnActiveList::NodeArray& nodes) const
{
  const unsigned n = numEntries();
  if (nodes.physicalLength() < nodes.size() + n)
    nodes.reserve(nodes.size() + n);
  forEachEntry([&](OdInt32 seg, OdInt32 role) {
    if (role == kStart)
      return;
    OdGeSwLnActiveList::iterator node = list.findSegment(seg);
    if (node == list.end())
    {
      // A segment ending exactly here may sit in the order after the event.
      flag = 1;
      node = list.findSegment(seg);
      flag = 0;
    }
    if (node == list.end())
      node = list.scanSegment(seg);
    if (node != list.end())
      nodes.append(node);
  });
}
