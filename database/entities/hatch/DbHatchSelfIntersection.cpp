// The check of a hatch boundary for crossing loops through a planar spatial index of its segments.
#include "DbHatchSelfIntersection.h"

#include "Ge/OdGeTol.h"
#include "Si/OdSiEntity.h"
#include "Si/OdSiSpatialIndex.h"
#include "Si/OdSiVisitor.h"

namespace
{
enum
{
  kTextbox = 0x8,
  kNotClosed = 0x20,
  kTextIsland = 0x80,
  kDuplicate = 0x100
};

// One boundary segment as the index holds it.
class SegmentDescription : public OdSiEntity
{
 public:
  bool extents(OdGeExtents3d& ext) const override
  {
    ext = m_extents;
    return true;
  }
  OdInt32 m_nIndex = 0;
  OdGeExtents3d m_extents;
};

// Looks for a segment that crosses the segment under test.
class IntersectCheck : public OdSiVisitor
{
 public:
  IntersectCheck(const SegmentDescription* pDescription, const OdArray<OdGeLineSeg2d>& segments,
                 const OdArray<int>& loopNumbers)
      : m_pDescription(pDescription), m_pSegments(&segments), m_pLoopNumbers(&loopNumbers)
  {
  }

  void visit(OdSiEntity* pEntity, bool) override
  {
    if (m_bFound) return;
    const int other = static_cast<const SegmentDescription*>(pEntity)->m_nIndex;
    const int self = m_pDescription->m_nIndex;
    if (other == self) return;
    const OdArray<int>& loops = *m_pLoopNumbers;
    const bool sameLoop = loops[other] == loops[self];
    if (sameLoop)
    {
      const int lo = other < self ? other : self, hi = other < self ? self : other;
      if (hi - lo == 1) return;
      const bool loFirst = lo == 0 || loops[lo - 1] != loops[lo];
      const bool hiLast = hi + 1 == int(loops.size()) || loops[hi + 1] != loops[hi];
      if (loFirst && hiLast) return;
    }
    const OdGeLineSeg2d& mine = (*m_pSegments)[self];
    const OdGeLineSeg2d& theirs = (*m_pSegments)[other];
    OdGePoint2d at;
    m_bFound = mine.intersectWith(theirs, at) && theirs.isOn(at);
    if (m_bFound && sameLoop) m_bSelfIntersection = true;
  }

  const SegmentDescription* m_pDescription;
  bool m_bFound = false;
  bool m_bSelfIntersection = false;
  const OdArray<OdGeLineSeg2d>* m_pSegments;
  const OdArray<int>* m_pLoopNumbers;
};
}  // namespace

bool OdSi::Extent3d::contains(const OdGeExtents3d& box, bool, const OdGeTol& tol) const
{
  const double t = tol.equalPoint();
  const OdGePoint3d &mn = minPoint(), &mx = maxPoint(), &bmn = box.minPoint(), &bmx = box.maxPoint();
  return mn.x <= bmn.x + t && mn.y <= bmn.y + t && mn.z <= bmn.z + t && mx.x >= bmx.x - t && mx.y >= bmx.y - t &&
         mx.z >= bmx.z - t;
}

bool OdSi::Extent3d::intersects(const OdGeExtents3d& box, bool planar, const OdGeTol& tol) const
{
  const double t = tol.equalPoint();
  const OdGePoint3d &mn = minPoint(), &mx = maxPoint(), &bmn = box.minPoint(), &bmx = box.maxPoint();
  if (planar) return !(bmn.x > mx.x + t || bmn.y > mx.y + t || mn.x > bmx.x + t || mn.y > bmx.y + t);
  return !(bmn.x - t > mx.x || mn.x > bmx.x + t || bmn.y - t > mx.y || mn.y > bmx.y + t || bmn.z - t > mx.z ||
           mn.z > bmx.z + t);
}

bool oddbHatchCheckSelfIntersection(const OdArray<OdInt32>& loopTypes, const OdArray<OdGeLineSeg2d>& segments,
                                    const OdArray<int>& loopNumbers, bool& loopsCross)
{
  loopsCross = false;
  bool counted = false;
  for (unsigned i = 0; i < loopTypes.size(); ++i)
  {
    const OdInt32 type = loopTypes[i];
    if (type & kNotClosed) return false;
    if (!(type & kDuplicate) && (type & (kTextIsland | kTextbox)) != (kTextIsland | kTextbox)) counted = true;
  }
  if (!counted || segments.isEmpty() || loopNumbers.size() < segments.size()) return false;

  OdSiSpatialIndexPtr pIndex = odSiCreateSpatialIndex(kSiPlanar, 20, 30, 20, 1e-10);
  // The index keeps pointers into this array: it is sized once and never grows.
  OdArray<SegmentDescription> descriptions;
  descriptions.resize(segments.size());
  for (unsigned i = 0; i < segments.size(); ++i)
  {
    SegmentDescription& d = descriptions[i];
    d.m_nIndex = OdInt32(i);
    const OdGePoint2d s = segments[i].startPoint(), e = segments[i].endPoint();
    d.m_extents.addPoint(OdGePoint3d(s.x, s.y, 0.0));
    d.m_extents.addPoint(OdGePoint3d(e.x, e.y, 0.0));
    pIndex->insert(&d);
  }
  for (unsigned j = 0; j < descriptions.size(); ++j)
  {
    IntersectCheck check(&descriptions[j], segments, loopNumbers);
    const OdSi::Extent3d shape(descriptions[j].m_extents);
    pIndex->query(shape, check);
    if (check.m_bSelfIntersection) return false;
    if (check.m_bFound)
    {
      loopsCross = true;
      return true;
    }
  }
  return true;
}

bool oddbHatchPointBelowSegment(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& p)
{
  const OdGePoint2d& first = a.x < b.x ? a : b;
  const OdGePoint2d& second = a.x < b.x ? b : a;
  const OdGeVector2d u = p - first, v = second - first;
  return u.x * v.y - v.x * u.y > 0.0;
}
