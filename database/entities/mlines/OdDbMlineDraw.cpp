// Multiline drawing, explode, nearest point, element lookup and sub-entity markers.
#include <cmath>
#include <vector>

#include "DbMlineExplodeDraw.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeRay3d.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "MLineClosestPtCalculator.h"
#include "OdCmColor.h"
#include "OdDbFullSubentPath.h"
#include "OdDbMlineImpl.h"
#include "OdDbMlineStyle.h"
#include "OdError.h"
#include "OdGiDrawMLineForClosestPoint.h"
#include "OdStaticRxObject.h"

namespace
{
const double kPi = 3.14159265358979323846;
const OdGsMarker kBandMarker = -48;
const OdGsMarker kFirstMiterMarker = 33;
const OdGsMarker kFirstStartCapMarker = -1;
const OdGsMarker kFirstEndCapMarker = -32;

struct Element
{
  double offset = 0.0;
  OdCmColor color;
  OdDbObjectId linetype;
};

// A cap angle of the style; one that is not finite draws as the default
// right angle.
double capAngle(double angle)
{
  return std::isfinite(angle) ? angle : kPi / 2;
}

bool sameLook(const Element& a, const Element& b)
{
  return a.color == b.color && a.linetype == b.linetype;
}

// The runs of one element under construction.
struct RunBuilder
{
  OdGePoint3dArray current;
  std::vector<OdGePoint3dArray> finished;
  bool closedHere = false;

  void finish()
  {
    if (!current.isEmpty()) finished.push_back(current);
    current.clear();
  }
};

// One drawing of a multiline whose records were checked against its
// element list.
class MlineDrawer
{
 public:
  MlineDrawer(const OdDbMlineImpl& impl, const OdDbMlineStyle& style, std::vector<Element> elements,
              OdGiWorldDraw* pWd)
      : m_impl(impl), m_style(style), m_elements(std::move(elements)), m_n(int(m_elements.size())),
        m_geometry(pWd->geometry()), m_traits(pWd->subEntityTraits()), m_normal(unitNormal(impl.m_normal))
  {
    const OdUInt16 flags = impl.m_flags;
    m_suppressStart = (flags & OdDbMlineImpl::kSuppressStartCaps) != 0;
    m_suppressEnd = (flags & OdDbMlineImpl::kSuppressEndCaps) != 0;
    m_fill = style.filled();
    m_miters = style.showMiters();
    m_startSquare = style.startSquareCap();
    m_startInner = style.startInnerArcs();
    m_startRound = style.startRoundCap();
    m_endSquare = style.endSquareCap();
    m_endInner = style.endInnerArcs();
    m_endRound = style.endRoundCap();
    const OdGiRegenType regen = pWd->regenType();
    if (regen == kOdGiForExplode)
    {
      m_fill = false;
      m_explode = true;
      if (flags & OdDbMlineImpl::kNoCapsSearch) m_noMiters = m_suppressStart = m_suppressEnd = true;
    }
    else if (regen == kOdGiForExtents && impl.vertexCount() == 1)
      m_singleVertexExtents = true;
  }

  void draw()
  {
    if ((m_fill && m_n > 1) || m_singleVertexExtents)
      drawBand();
    else
      m_traits.setFillType(kOdGiFillNever);
    const int last = vertexCount() - 1;
    if (m_impl.isClosed())
      m_startSquare = m_endSquare = m_miters;
    else
    {
      if (!m_suppressStart && ((m_startRound && m_n > 1) || (m_startInner && m_n > 3)))
        drawCapArcs(0, capAngle(m_style.startAngle()), m_normal, -vertex(0).m_direction, kFirstStartCapMarker,
                    m_startRound, m_startInner);
      if (!m_suppressEnd && ((m_endRound && m_n > 1) || (m_endInner && m_n > 3)))
        drawCapArcs(last, kPi - capAngle(m_style.endAngle()), -m_normal, vertex(last).m_direction, kFirstEndCapMarker,
                    m_endRound, m_endInner);
    }
    std::vector<RunBuilder> runs(static_cast<std::size_t>(m_n));
    for (int i = 0; i <= last; ++i)
    {
      const bool miterLine = (m_miters && i != 0 && i != last && !m_noMiters) ||
                             (i == 0 && m_startSquare && !m_suppressStart) ||
                             (i == last && m_endSquare && !m_suppressEnd);
      if (miterLine) drawMiterLine(i);
      const OdMLVertex& v = vertex(i);
      for (int j = 0; j < m_n; ++j)
      {
        const OdGeDoubleArray& params = v.m_segments[unsigned(j)].m_SegParams;
        RunBuilder& run = runs[std::size_t(j)];
        const OdGePoint3d base = at(i, params[0]);
        const unsigned k = params.size() - 1;
        if (k == 0)
        {
          if (!run.closedHere && !run.current.isEmpty())
          {
            run.current.append(base);
            run.finish();
          }
          continue;
        }
        if (std::fabs(params[1]) > 1e-10 && !run.current.isEmpty() && !run.closedHere)
        {
          run.current.append(base);
          run.finish();
        }
        for (unsigned m = 1; m <= k; ++m)
        {
          run.current.append(base + v.m_direction * params[m]);
          if (m % 2 == 0) run.finish();
        }
        run.closedHere = k % 2 == 0;
      }
    }
    for (int j = 0; j < m_n; ++j)
    {
      RunBuilder& run = runs[std::size_t(j)];
      bool looked = false;
      auto look = [&]() {
        if (looked) return;
        looked = true;
        m_traits.setSelectionMarker(j + 1);
        m_traits.setTrueColor(m_elements[std::size_t(j)].color.entityColor());
        m_traits.setLineType(m_elements[std::size_t(j)].linetype);
      };
      for (const OdGePoint3dArray& points : run.finished)
      {
        look();
        drawRun(points);
      }
      if (!run.current.isEmpty())
      {
        look();
        if (m_impl.isClosed()) run.current.append(at(0, t(0, j)));
        drawRun(run.current);
      }
    }
  }

 private:
  const OdMLVertex& vertex(int i) const { return m_impl.m_vertices[std::size_t(i)]; }
  int vertexCount() const { return m_impl.vertexCount(); }
  double t(int i, int j) const { return vertex(i).m_segments[unsigned(j)].m_SegParams[0]; }
  const OdGeDoubleArray& params(int i, int j) const { return vertex(i).m_segments[unsigned(j)].m_SegParams; }
  OdGePoint3d at(int i, double distance) const { return vertex(i).m_position + vertex(i).m_miter * distance; }

  void polygon(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d)
  {
    const OdGePoint3d points[4] = {a, b, c, d};
    m_geometry.polygon(4, points);
  }

  // The band end at the last vertex for element j.
  OdGePoint3d bandEnd(int j) const
  {
    const int last = vertexCount() - 1;
    OdGePoint3d point = at(last, t(last, j));
    const OdGeDoubleArray& p = params(last, j);
    if (p.size() >= 2)
      point += vertex(last).m_direction * p.last();
    else if (last > 0)
    {
      const OdGeDoubleArray& before = params(last - 1, j);
      if (before.size() >= 3 && before.size() % 2 == 1)
        point = at(last - 1, before[0]) + vertex(last - 1).m_direction * before.last();
    }
    return point;
  }

  void drawBand()
  {
    m_traits.setFillType(kOdGiFillAlways);
    m_traits.setTrueColor(m_style.fillColor().entityColor());
    m_traits.setSelectionMarker(kBandMarker);
    const int first = 0, lastElement = m_n - 1;
    const int last = vertexCount() - 1;
    OdGePoint3d c0 = at(first, t(first, 0));
    OdGePoint3d c3 = at(first, t(first, lastElement));
    if (!m_impl.isClosed())
    {
      const OdGeDoubleArray& pf = params(first, 0);
      if (pf.size() > 1) c0 += vertex(first).m_direction * std::min(pf[1], pf.last());
      const OdGeDoubleArray& pl = params(first, lastElement);
      if (pl.size() > 1) c3 += vertex(first).m_direction * std::min(pl[1], pl.last());
    }
    if (m_singleVertexExtents && vertexCount() == 1)
    {
      const OdGePoint3d points[2] = {c0, c3};
      m_geometry.polyline(2, points, &m_normal, -1);
      return;
    }
    for (int v = 1; v < last; ++v)
    {
      const OdGePoint3d c1 = at(v, t(v, 0)), c2 = at(v, t(v, lastElement));
      polygon(c0, c1, c2, c3);
      c0 = c1;
      c3 = c2;
    }
    if (m_impl.isClosed())
    {
      const OdGePoint3d c1 = at(last, t(last, 0)), c2 = at(last, t(last, lastElement));
      polygon(c0, c1, c2, c3);
      polygon(c1, at(first, t(first, 0)), at(first, t(first, lastElement)), c2);
      return;
    }
    polygon(c0, bandEnd(0), bandEnd(lastElement), c3);
    if (!m_suppressStart && (m_startRound || (m_startInner && m_n > 3)))
    {
      m_traits.setSelectionMarker(kBandMarker);
      drawCapFill(first, capAngle(m_style.startAngle()), m_startRound);
    }
    if (!m_suppressEnd && (m_endRound || (m_endInner && m_n > 3)))
    {
      m_traits.setSelectionMarker(kBandMarker);
      drawCapFill(last, capAngle(m_style.endAngle()) + kPi, m_endRound);
    }
  }

  void drawCapFill(int v, double angle, bool round)
  {
    const int a = round ? 0 : 1;
    const int b = round ? m_n - 1 : m_n - 2;
    const double ta = t(v, a), tb = t(v, b);
    OdGeVector3d start = vertex(v).m_direction;
    start.rotateBy(angle, m_normal);
    m_geometry.circularArc(at(v, (ta + tb) / 2), std::fabs(tb - ta) / 2, m_normal, start, kPi, kOdGiArcSector);
  }

  void drawCapArcs(int v, double angle, const OdGeVector3d& q, const OdGeVector3d& r, OdGsMarker firstMarker,
                   bool round, bool inner)
  {
    bool drawnOne = false;
    for (int k = 0; k < m_n - 1 - k; ++k)
    {
      if (k == 0 && !round) continue;
      if (drawnOne && !inner) break;
      const int partner = m_n - 1 - k;
      m_traits.setSelectionMarker(firstMarker - k);
      m_traits.setTrueColor(m_elements[std::size_t(k)].color.entityColor());
      const double a = t(v, k), b = t(v, partner);
      const OdGePoint3d centre = at(v, (a + b) / 2);
      const double radius = std::fabs(a - b) / 2;
      if (sameLook(m_elements[std::size_t(k)], m_elements[std::size_t(partner)]))
      {
        OdGeVector3d start = r;
        start.rotateBy(angle, q);
        m_geometry.circularArc(centre, radius, -q, start, kPi, kOdGiArcSimple);
      }
      else if (m_impl.m_scale < 0.0)
      {
        m_geometry.circularArc(centre, radius, q, r, angle, kOdGiArcSimple);
        m_traits.setTrueColor(m_elements[std::size_t(partner)].color.entityColor());
        m_geometry.circularArc(centre, radius, -q, r, kPi - angle, kOdGiArcSimple);
      }
      else
      {
        m_geometry.circularArc(centre, radius, -q, r, kPi - angle, kOdGiArcSimple);
        m_traits.setTrueColor(m_elements[std::size_t(partner)].color.entityColor());
        m_geometry.circularArc(centre, radius, q, r, angle, kOdGiArcSimple);
      }
      drawnOne = true;
    }
  }

  void drawMiterLine(int i)
  {
    const double a = t(i, 0), b = t(i, m_n - 1);
    m_traits.setSelectionMarker(kFirstMiterMarker + i);
    const OdGePoint3d p0 = at(i, a), p1 = at(i, b);
    const Element& firstElement = m_elements.front();
    const Element& lastElement = m_elements.back();
    m_traits.setTrueColor(firstElement.color.entityColor());
    OdGePoint3dArray points;
    if (sameLook(firstElement, lastElement))
    {
      points.append(p0);
      points.append(p1);
      drawRun(points);
      return;
    }
    const OdGePoint3d middle = at(i, (a + b) / 2);
    points.append(p0);
    points.append(middle);
    drawRun(points);
    m_traits.setTrueColor(lastElement.color.entityColor());
    points.clear();
    points.append(p1);
    points.append(middle);
    drawRun(points);
  }

  void drawRun(const OdGePoint3dArray& points)
  {
    const OdGeVector3d* pNormal = &m_normal;
    if (!m_explode)
    {
      m_geometry.polyline(OdInt32(points.size()), points.getPtr(), pNormal, -1);
      return;
    }
    for (unsigned i = 0; i + 1 < points.size(); ++i) m_geometry.polyline(2, points.getPtr() + i, pNormal, -1);
  }

  // The normal as a unit vector; (0, 0, 1) for one that is zero or not
  // finite (the setter stores any vector).
  static OdGeVector3d unitNormal(const OdGeVector3d& normal)
  {
    const double length = normal.length();
    if (!std::isfinite(length) || normal.isZeroLength()) return OdGeVector3d::kZAxis;
    return normal / length;
  }

  const OdDbMlineImpl& m_impl;
  const OdDbMlineStyle& m_style;
  std::vector<Element> m_elements;
  int m_n;
  OdGiWorldGeometry& m_geometry;
  OdGiSubEntityTraits& m_traits;
  OdGeVector3d m_normal;
  bool m_suppressStart = false, m_suppressEnd = false, m_noMiters = false;
  bool m_fill = false, m_miters = false;
  bool m_startSquare = false, m_startInner = false, m_startRound = false;
  bool m_endSquare = false, m_endInner = false, m_endRound = false;
  bool m_explode = false, m_singleVertexExtents = false;
};

// Every vertex holds one record per element, each with its distance to the
// element line.
bool recordsFit(const OdDbMlineImpl& impl, int elementCount)
{
  for (const OdMLVertex& vertex : impl.m_vertices)
  {
    if (int(vertex.m_segments.size()) != elementCount) return false;
    for (const OdMLSegment& segment : vertex.m_segments)
      if (segment.m_SegParams.isEmpty()) return false;
  }
  return true;
}

// Marker validity of the sub-entity queries.
bool isValidMarker(const OdDbMlineImpl& impl, OdGsMarker marker)
{
  const OdGsMarker b = impl.vertexCount();
  OdGsMarker c = 0;
  if (b > 0)
    c = std::max<OdGsMarker>(impl.m_vertices.front().m_segments.size(), impl.m_vertices.back().m_segments.size());
  const OdGsMarker d = c >= 2 ? c / 2 : 0;
  return (d > 0 && marker > -32 - d && marker <= -32) || (d > 0 && marker >= -d && marker <= -1) ||
         (c > 0 && marker >= 1 && marker <= c) || (b > 0 && marker >= 33 && marker <= b + 33);
}
}  // namespace

bool OdDbMline::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  if (pImpl->m_vertices.empty()) return true;
  OdDbMlineStylePtr pStyle = pImpl->openStyle();
  if (pStyle.isNull()) return true;
  const int count = pStyle->numElements();
  if (count != int(pImpl->m_elementCount))
  {
    // The style changed since the records were made: they are made anew.
    pImpl->setElementCountFromStyle(pStyle);
    try
    {
      pImpl->recompute();
    }
    catch (const OdError&)
    {
      return true;
    }
  }
  std::vector<Element> elements;
  for (int j = 0; j < count; ++j)
  {
    Element element;
    pStyle->getElementAt(j, element.offset, element.color, element.linetype);
    elements.push_back(element);
  }
  while (!elements.empty() && int(elements.size()) < int(pImpl->m_elementCount)) elements.push_back(elements.back());
  // Records that do not match the element list (damaged or set by hand)
  // draw nothing rather than index past them.
  if (elements.empty() || !recordsFit(*pImpl, int(elements.size()))) return true;
  MlineDrawer(*pImpl, *pStyle, std::move(elements), pWd).draw();
  return true;
}

OdResult OdDbMline::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  OdStaticRxObject<DbMlineExplodeDraw> context(this, kOdGiForExplode, entitySet);
  return context.explode();
}

OdResult OdDbMline::explodeGeometry(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  OdStaticRxObject<DbMlineExplodeDraw> context(this, kOdGiStandardDisplay, entitySet);
  return context.explode();
}

OdResult OdDbMline::closestPointTo(const OdGePoint3d& givenPoint, OdGePoint3d& pointOnCurve, bool extend,
                                   bool excludeCaps) const
{
  assertReadEnabled();
  MLineClosestPtCalculator calculator(extend, givenPoint);
  OdStaticRxObject<OdGiDrawMLineForClosestPoint> vectorizer;
  vectorizer.connect(&calculator);
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  const OdUInt16 oldFlags = pImpl->m_flags;
  if (excludeCaps) pImpl->m_flags |= OdDbMlineImpl::kNoCapsSearch;
  try
  {
    vectorizer.draw(this);
  }
  catch (const OdError& error)
  {
    pImpl->m_flags = oldFlags;
    return error.code();
  }
  pImpl->m_flags = oldFlags;
  if (!calculator.found()) return eDegenerateGeometry;
  pointOnCurve = calculator.closestPoint();
  return eOk;
}

OdResult OdDbMline::closestPointToProjected(const OdGePoint3d& givenPoint, const OdGeVector3d& direction,
                                            OdGePoint3d& pointOnCurve, bool extend, bool excludeCaps) const
{
  assertReadEnabled();
  OdGePlane onPlane;
  plane(onPlane);
  OdGePoint3d projected;
  if (direction.isZeroLength() || !onPlane.project(givenPoint, direction, projected)) return eInvalidInput;
  return closestPointTo(projected, pointOnCurve, extend, excludeCaps);
}

int OdDbMline::elementAtPoint(const OdGePoint3d& point) const
{
  assertReadEnabled();
  const OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  const int n = pImpl->vertexCount();
  if (n < 2) return -1;
  auto elementPoint = [&](int i, unsigned j) {
    const OdMLVertex& v = pImpl->m_vertices[std::size_t(i)];
    const double t = v.m_segments[j].m_SegParams.isEmpty() ? 0.0 : v.m_segments[j].m_SegParams[0];
    return v.m_position + v.m_miter * t;
  };
  auto common = [&](int a, int b) {
    return std::min(pImpl->m_vertices[std::size_t(a)].m_segments.size(),
                    pImpl->m_vertices[std::size_t(b)].m_segments.size());
  };
  const int segments = pImpl->isClosed() && n > 2 ? n : n - 1;
  for (int s = 0; s < segments; ++s)
  {
    const int a = s, b = (s + 1) % n;
    for (unsigned j = 0; j < common(a, b); ++j)
    {
      const OdGePoint3d p = elementPoint(a, j), q = elementPoint(b, j);
      if (p.isEqualTo(q) ? p.isEqualTo(point) : OdGeLineSeg3d(p, q).isOn(point)) return int(j);
    }
  }
  if (pImpl->isClosed()) return -1;
  auto onRay = [&](int from, int through, unsigned j) {
    const OdGePoint3d p = elementPoint(from, j), q = elementPoint(through, j);
    if (p.isEqualTo(q)) return false;
    return OdGeRay3d(p, q).isOn(point);
  };
  for (unsigned j = 0; j < common(0, 1); ++j)
    if (onRay(1, 0, j)) return int(j);
  for (unsigned j = 0; j < common(n - 2, n - 1); ++j)
    if (onRay(n - 2, n - 1, j)) return int(j);
  return -1;
}

OdResult OdDbMline::subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d&, const OdGeMatrix3d&,
                                              OdDbFullSubentPathArray& paths, const OdDbObjectIdArray*) const
{
  assertReadEnabled();
  if (type == OdDb::kFaceSubentType && gsMark != kBandMarker) return eInvalidInput;
  if (type != OdDb::kFaceSubentType && type != OdDb::kEdgeSubentType) return eWrongSubentityType;
  if (type == OdDb::kEdgeSubentType && !isValidMarker(*OdDbMlineImpl::getImpl(this), gsMark)) return eInvalidIndex;
  OdDbObjectIdArray ids;
  ids.append(objectId());
  const OdGsMarker index = type == OdDb::kFaceSubentType ? 1 : gsMark - kBandMarker;
  paths.append(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(type), index)));
  return eOk;
}

OdResult OdDbMline::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const
{
  assertReadEnabled();
  const int type = path.subentId().type();
  const OdGsMarker index = path.subentId().index();
  if (type != OdDb::kFaceSubentType && type != OdDb::kEdgeSubentType) return eWrongSubentityType;
  if (type == OdDb::kFaceSubentType)
  {
    if (index != 1) return eInvalidInput;
    gsMarkers.append(kBandMarker);
    return eOk;
  }
  if (!isValidMarker(*OdDbMlineImpl::getImpl(this), index + kBandMarker)) return eInvalidInput;
  gsMarkers.append(index + kBandMarker);
  return eOk;
}
