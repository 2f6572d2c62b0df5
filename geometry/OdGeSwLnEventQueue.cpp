// The sweep's event queue: events, the three preparation passes.
#include "OdGeSwLnEventQueue.h"

#include <algorithm>
#include <cfloat>
#include <limits>
#include <vector>

// ---- OdGeSwLnEvent ----

void OdGeSwLnEvent::toMapForm()
{
  if (m_map)
    return;
  m_map.reset(new EntryMap);
  if (m_seg >= 0)
    m_map->emplace(m_seg, m_role);
  if (m_role == kCross && m_seg2 >= 0)
    m_map->emplace(m_seg2, kCross);
}

bool OdGeSwLnEvent::contains(OdInt32 seg) const
{
  if (m_map)
    return m_map->count(seg) != 0;
  return seg >= 0 && (seg == m_seg || (m_role == kCross && seg == m_seg2));
}

void OdGeSwLnEvent::add(OdInt32 role, OdInt32 seg, OdInt32 seg2)
{
  const bool cross = role == kCross && seg2 >= 0;
  if (!m_map)
  {
    if (m_seg < 0)
    {
      // An event emptied by remove() takes the new entry in the compact form.
      m_role = role;
      m_seg = seg;
      m_seg2 = cross ? seg2 : -1;
      return;
    }
    if (contains(seg) && (!cross || contains(seg2)))
      return;
    toMapForm();
  }
  m_map->emplace(seg, role);
  if (cross)
    m_map->emplace(seg2, kCross);
}

bool OdGeSwLnEvent::remove(OdInt32 seg)
{
  if (!m_map && m_role == kCross && contains(seg))
    toMapForm();
  if (m_map)
  {
    m_map->erase(seg);
    return m_map->empty();
  }
  if (seg == m_seg)
    m_seg = -1;
  return m_seg < 0;
}

unsigned OdGeSwLnEvent::numEntries() const
{
  if (m_map)
    return static_cast<unsigned>(m_map->size());
  if (m_seg < 0)
    return 0;
  return m_role == kCross && m_seg2 >= 0 ? 2u : 1u;
}

// ---- OdGeSwLnEventQueue ----

OdGeSwLnEventQueue::iterator OdGeSwLnEventQueue::find(const Point& point)
{
  if (!std::isfinite(point.x) || !std::isfinite(point.y))
    return m_map.end();
  // Same key: x within tq and y within tq. Visit each distinct x of the window
  // once and look up y there.
  const double inf = std::numeric_limits<double>::infinity();
  iterator it = m_map.lower_bound(Point{point.x - m_tq, -inf});
  while (it != m_map.end() && it->first.x <= point.x + m_tq)
  {
    const double x = it->first.x;
    iterator jt = m_map.lower_bound(Point{x, point.y - m_tq});
    if (jt != m_map.end() && jt->first.x == x && jt->first.y <= point.y + m_tq &&
        isSameKey(jt->first, point))
      return jt;
    it = m_map.upper_bound(Point{x, inf});
  }
  return m_map.end();
}

std::pair<OdGeSwLnEventQueue::iterator, bool> OdGeSwLnEventQueue::insert(const Point& point,
                                                                         OdGeSwLnEvent entries)
{
  if (!std::isfinite(point.x) || !std::isfinite(point.y))
    return std::make_pair(m_map.end(), false);
  iterator it = find(point);
  if (it != m_map.end())
    return std::make_pair(it, false);
  return m_map.emplace(point, std::move(entries));
}

// A segment the sweep can handle: finite, strictly increasing in x, finite
// slope. Everything else (vertical, zero-length, reversed, NaN) is left out.
static bool isSweepable(const OdGeSwLnSegment& s)
{
  return std::isfinite(s.x0) && std::isfinite(s.y0) && std::isfinite(s.x1) &&
         std::isfinite(s.y1) && s.slope <= DBL_MAX && s.slope >= -DBL_MAX && s.x0 < s.x1;
}

void OdGeSwLnEventQueue::addSegments(const OdArray<OdGeSwLnSegment>& segments)
{
  const unsigned n = std::min<unsigned>(segments.size(), 0x7FFFFFFFu);
  for (unsigned u = 0; u < n; ++u)
  {
    const OdInt32 i = static_cast<OdInt32>(u);
    const OdGeSwLnSegment& s = segments[u];
    if (!isSweepable(s))
      continue;

    const Point start{s.x0, s.y0};
    iterator ev = find(start);
    if (ev == m_map.end())
      ev = m_map.emplace(start, OdGeSwLnEvent(OdGeSwLnEvent::kStart, i)).first;
    else
      ev->second.add(OdGeSwLnEvent::kStart, i);

    const Point end{s.x1, s.y1};
    iterator evEnd = find(end);
    if (evEnd == ev)
    {
      // The segment is shorter than the queue tolerance: it would start and
      // never end, staying in the active list for the rest of the sweep.
      if (ev->second.remove(i))
        m_map.erase(ev);
      continue;
    }
    if (evEnd == m_map.end())
      m_map.emplace(end, OdGeSwLnEvent(OdGeSwLnEvent::kEnd, i));
    else
      evEnd->second.add(OdGeSwLnEvent::kEnd, i);
  }
}

void OdGeSwLnEventQueue::thinCoincidentBundles(const OdArray<OdGeSwLnSegment>& segments)
{
  struct Item
  {
    Point end;
    OdInt32 seg;
    bool done;
  };
  std::vector<Item> items;
  std::vector<OdInt32> group;
  for (iterator ev = m_map.begin(); ev != m_map.end(); ++ev)
  {
    const OdGeSwLnEvent::EntryMap* entries = ev->second.entries();
    if (!entries || entries->size() <= 10)
      continue;
    items.clear();
    for (const auto& e : *entries)
    {
      if (e.second == OdGeSwLnEvent::kStart)
      {
        const OdGeSwLnSegment& s = segments[static_cast<unsigned>(e.first)];
        items.push_back(Item{Point{s.x1, s.y1}, e.first, false});
      }
    }
    // Sorted by exact end point (stable: ascending index among equals); a
    // group is the first unassigned segment by index and every later one whose
    // end is the same key, looked up in the x window.
    std::vector<size_t> byIndex(items.size());
    for (size_t k = 0; k < items.size(); ++k)
      byIndex[k] = k;
    std::vector<size_t> byEnd(byIndex);
    std::stable_sort(byEnd.begin(), byEnd.end(), [&](size_t a, size_t b) {
      return ExactLess()(items[a].end, items[b].end);
    });
    std::vector<size_t> posInEnd(items.size());
    for (size_t k = 0; k < byEnd.size(); ++k)
      posInEnd[byEnd[k]] = k;
    for (size_t k : byIndex)
    {
      if (items[k].done)
        continue;
      group.clear();
      const Point key = items[k].end;
      size_t lo = posInEnd[k];
      while (lo > 0 && items[byEnd[lo - 1]].end.x >= key.x - m_tq)
        --lo;
      for (size_t p = lo; p < byEnd.size() && items[byEnd[p]].end.x <= key.x + m_tq; ++p)
      {
        Item& it = items[byEnd[p]];
        if (!it.done && isSameKey(key, it.end))
          group.push_back(static_cast<OdInt32>(byEnd[p]));
      }
      std::sort(group.begin(), group.end());
      const size_t keep = group.size() <= 2 ? group.size() : (group.size() % 2 ? 1 : 2);
      for (size_t g = 0; g < group.size(); ++g)
      {
        Item& it = items[static_cast<size_t>(group[g])];
        it.done = true;
        if (g >= keep)
          ev->second.remove(it.seg);
      }
    }
  }
}

void OdGeSwLnEventQueue::snapEventX(OdArray<OdGeSwLnSegment>& segments)
{
  if (m_map.size() < 2)
    return;
  // Events whose x lies within tq of the x of the group's first event take
  // that x. Comparing with the snapped x bounds every move by tq and leaves
  // consecutive groups more than tq apart.
  Map old;
  old.swap(m_map);
  double groupX = old.begin()->first.x;
  for (iterator ev = old.begin(); ev != old.end();)
  {
    iterator next = std::next(ev);
    Point key = ev->first;
    if (std::fabs(key.x - groupX) <= m_tq)
      key.x = groupX;
    else
      groupX = key.x;
    if (key.x != ev->first.x)
    {
      ev->second.forEachEntry([&](OdInt32 seg, OdInt32 role) {
        OdGeSwLnSegment& s = segments[static_cast<unsigned>(seg)];
        if (role == OdGeSwLnEvent::kStart)
          s.x0 = key.x;
        else
          s.x1 = key.x;
      });
    }
    // Re-key, merging with an event that now lies at the same key.
    iterator same = find(key);
    if (same == m_map.end())
    {
      auto node = old.extract(ev);
      node.key() = key;
      m_map.insert(std::move(node));
    }
    else
    {
      OdGeSwLnEvent& into = same->second;
      ev->second.forEachEntry([&](OdInt32 seg, OdInt32 role) {
        if (into.contains(seg))
        {
          // Start and end met in one event: the segment has no extent left.
          into.remove(seg);
        }
        else
          into.add(role, seg);
      });
      if (into.numEntries() == 0)
        m_map.erase(same);
    }
    ev = next;
  }
}
