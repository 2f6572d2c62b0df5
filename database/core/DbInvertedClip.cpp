// Inverted clips: the keyhole polygon and the round trip of the real boundary through files.
#include <cmath>

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeTol.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbSpatialFilter.h"
#include "OdDbSpatialFilterImpl.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"
#include "OdRxClass.h"

namespace
{
const double kBridgeHalfWidth = 4e-5;
const int kLastR12Version = 16;
const OdChar kRoundTripName[] = L"ACAD_XREC_ROUNDTRIP";
const OdChar kFirstMarker[] = L"ACAD_INVERTEDCLIP_ROUNDTRIP";
const OdChar kCompareMarker[] = L"ACAD_INVERTEDCLIP_ROUNDTRIP_COMPARE";

// Whether the database's host services keep round-trip data (SAVEROUNDTRIP).
// Databases do not reach their host services in this library yet; the
// variable's default is true.
bool hostSavesRoundTripPlaceholder(const OdDbDatabase* /*pDb*/)
{
  return true;
}

// The padded extents of a block reference as it draws, with its clip
// outline: they need the extents calculator of the graphics side, which this
// library does not have yet, so there are none.
bool paddedExtentsWithClipPlaceholder(const OdDbObject* /*pBlockReference*/,
                                      OdGeExtents3d& /*extents*/)
{
  return false;
}

OdGeMatrix3d usableTransform(const OdGeMatrix3d& m)
{
  return m.isSingular(OdGeTol(1e-300)) ? OdGeMatrix3d() : m;
}

double cross(const OdGeVector2d& a, const OdGeVector2d& b)
{
  return a.x * b.y - a.y * b.x;
}

double distanceToSegment(const OdGePoint2d& p, const OdGePoint2d& a, const OdGePoint2d& b)
{
  const OdGeVector2d ab = b - a;
  const double lengthSq = ab.x * ab.x + ab.y * ab.y;
  if (lengthSq <= 0.0) return p.distanceTo(a);
  double t = ((p - a).x * ab.x + (p - a).y * ab.y) / lengthSq;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  return p.distanceTo(a + ab * t);
}

// Intersection of the line through `base` with direction `dir` and the
// segment a-b; false for parallel lines or a crossing outside the segment.
bool lineCrossesSegment(const OdGePoint2d& base, const OdGeVector2d& dir, const OdGePoint2d& a,
                        const OdGePoint2d& b, OdGePoint2d& crossing)
{
  const double tol = OdGeContext::defaultTol.equalPoint();
  const OdGeVector2d ab = b - a;
  const double denominator = cross(dir, ab);
  if (std::fabs(denominator) <= 1e-300) return false;
  const double t = cross(a - base, dir) / denominator;
  const double length = ab.length();
  if (t * length < -tol || (t - 1.0) * length > tol) return false;
  crossing = a + ab * t;
  return true;
}

// Whether segments p1-p2 and q1-q2 meet (touching included).
bool segmentsMeet(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& q1,
                  const OdGePoint2d& q2)
{
  const double tol = OdGeContext::defaultTol.equalPoint();
  const OdGeVector2d r = p2 - p1;
  const OdGeVector2d s = q2 - q1;
  const double rLength = r.length();
  const double sLength = s.length();
  const double d1 = cross(r, q1 - p1);
  const double d2 = cross(r, q2 - p1);
  const double d3 = cross(s, p1 - q1);
  const double d4 = cross(s, p2 - q1);
  const auto sideOf = [tol](double d, double length)
  { return std::fabs(d) <= tol * length ? 0 : (d > 0 ? 1 : -1); };
  const int s1 = sideOf(d1, rLength), s2 = sideOf(d2, rLength);
  const int s3 = sideOf(d3, sLength), s4 = sideOf(d4, sLength);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  // Touching or collinear: a point of one within tolerance of the other.
  return (s1 == 0 && distanceToSegment(q1, p1, p2) <= tol) ||
         (s2 == 0 && distanceToSegment(q2, p1, p2) <= tol) ||
         (s3 == 0 && distanceToSegment(p1, q1, q2) <= tol) ||
         (s4 == 0 && distanceToSegment(p2, q1, q2) <= tol);
}

bool isSimplePolygon(const OdGePoint2dArray& polygon)
{
  unsigned count = polygon.length();
  if (count > 1 && polygon[0].isEqualTo(polygon[count - 1])) --count;
  if (count <= 2) return false;
  for (unsigned i = 0; i < count; ++i)
  {
    for (unsigned j = i + 2; j < count; ++j)
    {
      if (i == 0 && j == count - 1) continue;
      if (segmentsMeet(polygon[i], polygon[(i + 1) % count], polygon[j], polygon[(j + 1) % count]))
        return false;
    }
  }
  return true;
}

OdResBufPtr appendItem(OdResBufPtr& pTail, int code)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  pTail->setNext(pItem.get());
  pTail = pItem;
  return pItem;
}
}  // namespace

bool oddbBuildKeyholePolygon(const OdGePoint2dArray& boundary, const double box[4],
                             OdGePoint2dArray& keyhole)
{
  OdGePoint2dArray hole;
  if (boundary.length() == 2)
  {
    const OdGePoint2d& p0 = boundary[0];
    const OdGePoint2d& p1 = boundary[1];
    hole.append(OdGePoint2d(p0.x, p1.y));
    hole.append(OdGePoint2d(p1.x, p1.y));
    hole.append(OdGePoint2d(p1.x, p0.y));
    hole.append(OdGePoint2d(p0.x, p0.y));
  }
  else
    hole = boundary;
  const unsigned n = hole.length();
  if (n == 0) return false;

  const OdGePoint2d corners[4] = {OdGePoint2d(box[0], box[1]), OdGePoint2d(box[0], box[3]),
                                  OdGePoint2d(box[2], box[3]), OdGePoint2d(box[2], box[1])};
  // The vertex nearest to an edge of the box; ties keep the earlier pair.
  unsigned v = 0;
  int k = -1;
  double best = 0.0;
  for (unsigned i = 0; i < n; ++i)
  {
    for (int edge = 0; edge < 4; ++edge)
    {
      const double d = distanceToSegment(hole[i], corners[edge], corners[(edge + 1) % 4]);
      if (k < 0 || d < best)
      {
        best = d;
        v = i;
        k = edge;
      }
    }
  }
  if (k < 0 || !std::isfinite(best)) return false;

  const OdGePoint2d& edgeStart = corners[k];
  OdGeVector2d u = corners[(k + 1) % 4] - edgeStart;
  const double edgeLength = u.length();
  if (!(edgeLength > 0.0)) return false;
  u /= edgeLength;
  // The bridge runs along the perpendicular from the vertex to the edge.
  const OdGePoint2d foot =
      edgeStart + u * ((hole[v] - edgeStart).x * u.x + (hole[v] - edgeStart).y * u.y);
  const OdGeVector2d across(-u.y, u.x);
  const OdGeVector2d offsets[2] = {u * -kBridgeHalfWidth, u * kBridgeHalfWidth};

  OdGePoint2d crossingPoint = hole[v];
  unsigned s = 0;
  OdGeVector2d offset = offsets[0];
  double nearest = -1.0;
  for (unsigned i = 0; i < n; ++i)
  {
    for (const OdGeVector2d& candidate : offsets)
    {
      OdGePoint2d crossing;
      if (!lineCrossesSegment(hole[v] + candidate, across, hole[i], hole[(i + 1) % n], crossing))
        continue;
      const double d = crossing.distanceTo(hole[v]);
      if (nearest < 0.0 || d < nearest)
      {
        nearest = d;
        crossingPoint = crossing;
        s = i;
        offset = candidate;
      }
    }
  }

  // A crossing on the segment that closes the ring into the first vertex
  // comes just before it: numbered as given, the walk would take that
  // segment for one after the vertex and leave out every other vertex.
  // Starting the ring one vertex later keeps them all.
  if (v == 0 && s == n - 1 && n > 1)
  {
    OdGePoint2dArray rotated;
    rotated.reserve(n);
    for (unsigned i = 1; i <= n; ++i) rotated.append(hole[i % n]);
    hole = rotated;
    v = n - 1;
    s = n - 2;
  }

  OdGePoint2dArray out;
  out.reserve(n + 7);
  const unsigned first = v < s ? v : s;
  for (unsigned i = 0; i <= first; ++i) out.append(hole[i]);
  if (v > s)
  {
    out.append(crossingPoint);
    out.append(foot + offset);
  }
  else
    out.append(foot);
  out.append(corners[k]);
  out.append(corners[(k + 3) % 4]);
  out.append(corners[(k + 2) % 4]);
  out.append(corners[(k + 1) % 4]);
  if (v > s)
  {
    out.append(foot);
    out.append(hole[v]);
  }
  else
  {
    out.append(foot + offset);
    out.append(crossingPoint);
  }
  const unsigned L = out.length();
  if (out[L - 7].distanceTo(out[L - 6]) + out[L - 3].distanceTo(out[L - 2]) >
      out[L - 6].distanceTo(out[L - 3]))
  {
    std::swap(out[L - 6], out[L - 3]);
    std::swap(out[L - 5], out[L - 4]);
  }
  for (unsigned i = (v > s ? v : s) + 1; i < n; ++i) out.append(hole[i]);
  if (!isSimplePolygon(out)) return false;
  keyhole.append(out);
  return true;
}

const OdGePoint2dArray& OdDbSpatialFilterImpl::effectiveBoundary(const OdDbSpatialFilter* pFilter)
{
  if (!m_keyhole.isEmpty() || m_Points.length() < 2)
    return m_keyhole.isEmpty() ? m_Points : m_keyhole;
  OdGePoint3d minPoint, maxPoint;
  bool bBox = false;
  OdGeMatrix3d blockXform;
  OdDbObjectPtr pReference;
  if (pFilter->ownerBlockTransform(blockXform, &pReference))
  {
    OdGeExtents3d extents;
    if (paddedExtentsWithClipPlaceholder(pReference, extents) && extents.isValidExtents())
    {
      extents.transformBy((blockXform * usableTransform(m_xInverseBlockRefXForm)).inverse());
      extents.transformBy(usableTransform(m_xToClipSpace));
      minPoint = extents.minPoint();
      maxPoint = extents.maxPoint();
      bBox = extents.isValidExtents();
    }
  }
  if (!bBox)
  {
    boundaryExtents(minPoint, maxPoint);
    bBox = minPoint.x <= maxPoint.x;
  }
  OdGePoint2dArray keyhole;
  if (bBox && maxPoint.y >= minPoint.y && maxPoint.z >= minPoint.z)
  {
    const double box[4] = {minPoint.x, minPoint.y, maxPoint.x, maxPoint.y};
    if (oddbBuildKeyholePolygon(m_Points, box, keyhole))
    {
      m_keyhole = keyhole;
      return m_keyhole;
    }
  }
  // No keyhole: the boundary stands for it, so the work is not repeated.
  m_keyhole = m_Points;
  return m_keyhole;
}

OdResult OdDbSpatialFilterImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbFilterImpl::downgradeForSave(pObject, saveType, version);
  if (version <= kLastR12Version || !m_inverted) return res;
  if (!hostSavesRoundTripPlaceholder(pObject->database())) return res;
  OdDbSpatialFilter* pFilter = static_cast<OdDbSpatialFilter*>(pObject);
  const OdGePoint2dArray boundary = m_Points;
  const OdGePoint2dArray keyhole = effectiveBoundary(pFilter);
  if (oddbWriteInvertedClipRoundTrip(pObject, saveType, version, boundary, keyhole))
  {
    pObject->upgradeOpen();
    pObject->assertWriteEnabled();
    m_Points = keyhole;
  }
  return res;
}

OdResult OdDbSpatialFilterImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                 OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbFilterImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  OdGePoint2dArray restored;
  if (!oddbReadInvertedClipRoundTrip(pObject, saveType, version, m_Points, 1, restored)) return res;
  m_inverted = true;
  m_keyhole = m_Points;
  m_Points = restored;
  m_extentsValid = false;
  bool bSame = m_keyhole.length() == m_Points.length();
  for (unsigned i = 0; bSame && i < m_Points.length(); ++i)
    bSame = m_keyhole[i].isEqualTo(m_Points[i]);
  if (bSame) m_keyhole.clear();
  return res;
}

bool oddbWriteInvertedClipRoundTrip(OdDbObject* pObject, int, int, const OdGePoint2dArray& first,
                                    const OdGePoint2dArray& second)
{
  if (first.length() < 2 || second.length() < 3) return false;
  OdDbXrecordPtr pXrecord = pObject->getOrCreateXrecord(OdString(kRoundTripName));
  OdResBufPtr pHead = OdResBuf::newResBuf(102);
  pHead->setString(OdString(kFirstMarker));
  OdResBufPtr pTail = pHead;
  for (const OdGePoint2d& p : first) appendItem(pTail, 10)->setPoint3d(OdGePoint3d(p.x, p.y, 0.0));
  appendItem(pTail, 102)->setString(OdString(kCompareMarker));
  for (const OdGePoint2d& p : second) appendItem(pTail, 10)->setPoint3d(OdGePoint3d(p.x, p.y, 0.0));
  pXrecord->setResBufChain(pHead.get());
  return true;
}

bool oddbReadInvertedClipRoundTrip(OdDbObject* pObject, int, int, const OdGePoint2dArray& current,
                                   int mode, OdGePoint2dArray& restored)
{
  const OdDbObjectId extId = pObject->extensionDictionary();
  if (extId.isNull()) return false;
  OdDbObjectPtr pExtObject = extId.openObject(kOpenForWrite);
  if (pExtObject.isNull() || !pExtObject->getRxClass()->isDerivedFrom(OdDbDictionary::classDesc()))
    return false;
  OdDbDictionary* pExtDict = static_cast<OdDbDictionary*>(pExtObject.get());
  OdDbObjectPtr pEntry = pExtDict->openAt(OdString(kRoundTripName), kOpenForWrite);
  if (pEntry.isNull() || !pEntry->getRxClass()->isDerivedFrom(OdDbXrecord::classDesc()))
    return false;
  OdDbXrecord* pXrecord = static_cast<OdDbXrecord*>(pEntry.get());

  bool bFailed = false;
  OdResBufPtr pItem = pXrecord->resBufChain();
  if (!pItem.isNull() && pItem->restype() == 102 && pItem->getString() == OdString(kFirstMarker))
  {
    // Each list either restores its points or is compared with the current
    // ones: the first as `mode` says, the second the other way round.
    for (int list = 0; list < 2 && !pItem.isNull(); ++list)
    {
      const bool bRestore = (list == 0) == (mode == 1);
      unsigned compared = 0;
      for (pItem = pItem->next(); !pItem.isNull() && pItem->restype() == 10; pItem = pItem->next())
      {
        const OdGePoint3d p = pItem->getPoint3d();
        if (bRestore)
          restored.append(OdGePoint2d(p.x, p.y));
        else if (compared >= current.length() ||
                 !current[compared++].isEqualTo(OdGePoint2d(p.x, p.y)))
          bFailed = true;
      }
      if (!bRestore && compared != current.length()) bFailed = true;
      if (list == 0 && (bFailed || pItem.isNull() || pItem->restype() != 102 ||
                        pItem->getString() != OdString(kCompareMarker)))
        break;
    }
  }
  pXrecord->erase();
  pEntry.release();
  pExtDict = nullptr;
  pExtObject.release();
  pObject->releaseExtensionDictionary();
  return !bFailed && !restored.isEmpty();
}
