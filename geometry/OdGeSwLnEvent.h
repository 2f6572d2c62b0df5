// OdGeSwLnEvent: the segments that start, end or cross at one sweep event point.
#ifndef OD_GE_ODGESWLNEVENT_H
#define OD_GE_ODGESWLNEVENT_H

#include <map>
#include <memory>

#include "OdGeSwLnActiveList.h"

// An event holds its entries in one of two forms: compact (one segment with
// its role, or two crossing segments) for the common cases, which allocate
// nothing, or a map from segment index to role once more segments meet there.
class OdGeSwLnEvent
{
public:
  enum Role
  {
    kStart = 0,
    kEnd = 1,
    kCross = 2
  };
  typedef std::map<OdInt32, OdInt32> EntryMap;

  OdGeSwLnEvent(OdInt32 role, OdInt32 seg, OdInt32 seg2 = -1)
    : m_role(role), m_seg(seg), m_seg2(role == kCross ? seg2 : -1)
  {
  }

  bool isMapForm() const { return m_map != nullptr; }
  // Compact form only.
  OdInt32 role() const { return m_role; }
  OdInt32 segment() const { return m_seg; }
  OdInt32 secondSegment() const { return m_seg2; }
  // Map form only (null in the compact form).
  const EntryMap* entries() const { return m_map.get(); }

  // Adds seg with role (and, for kCross, seg2 with kCross); a segment already
  // present keeps its role. Turns a compact event into the map form when needed.
  void add(OdInt32 role, OdInt32 seg, OdInt32 seg2 = -1);
  // Removes seg's entry; true when the event has no entry left.
  bool remove(OdInt32 seg);
  // Whether seg has an entry.
  bool contains(OdInt32 seg) const;
  // Number of entries.
  unsigned numEntries() const;
  // Calls f(seg, role) for every entry in ascending segment index.
  template <class F>
  void forEachEntry(F f) const
  {
    if (m_map)
    {
      for (const auto& e : *m_map)
        f(e.first, e.second);
    }
    else if (m_role == kCross && m_seg2 >= 0)
    {
      f(m_seg < m_seg2 ? m_seg : m_seg2, kCross);
      f(m_seg < m_seg2 ? m_seg2 : m_seg, kCross);
    }
    else if (m_seg >= 0)
      f(m_seg, m_role);
  }

  // Appends the list nodes of the entries that end or cross here.
  void findListNodes(const OdGeSwLnActiveList& list, OdInt32& flag,
                     OdGeSwLnActiveList::NodeArray& nodes) const;

private:
  void toMapForm();

  OdInt32 m_role;
  OdInt32 m_seg;
  OdInt32 m_seg2;
  std::unique_ptr<EntryMap> m_map;
};

#endif  // OD_GE_ODGESWLNEVENT_H
