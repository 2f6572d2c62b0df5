// Test helpers for SHX fonts: recording geometry sinks and a compact text form of what they got.
#ifndef CX_TESTS_SHXTESTSUPPORT_H
#define CX_TESTS_SHXTESTSUPPORT_H

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiConveyorGeometry.h"
#include "Gi/OdGiWorldDraw_.h"
#include "../runtime/GiNullWorldDraw.h"
#include "OdShxFont.h"
#include "OdTextCharProps.h"
#include "ShxFontWriter.h"

namespace shxtest
{
// One primitive as a sink received it: 'L' polyline, 'A' arc through three
// points, 'C' circle (one point, the centre, and a radius).
struct Primitive
{
  char kind;
  std::vector<OdGePoint3d> points;
  double radius;
};

// A number rounded to 4 decimals without trailing zeros ("-0" is "0").
inline std::string num(double value)
{
  double r = std::round(value * 10000.0) / 10000.0;
  if (r == 0.0) r = 0.0;
  char text[64];
  std::snprintf(text, sizeof(text), "%.4f", r);
  std::string s(text);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

inline std::string point(double x, double y)
{
  return num(x) + "," + num(y);
}

// "L 0,0 2,0; A 0,0 1,-1 2,0; C 1,0 r1" (z is left out; the fonts draw at z 0).
inline std::string describe(const std::vector<Primitive>& primitives)
{
  std::string out;
  for (const Primitive& p : primitives)
  {
    if (!out.empty()) out += "; ";
    out += p.kind;
    for (const OdGePoint3d& pt : p.points) out += " " + point(pt.x, pt.y);
    if (p.kind == 'C') out += " r" + num(p.radius);
  }
  return out;
}

// A conveyor geometry that records polylines, arcs and circles.
class RecordingGeometry : public OdGiConveyorGeometry
{
 public:
  void polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                    const OdGeVector3d* pExtrusion, OdGsMarker marker) override
  {
    m_primitives.push_back(
        {'L', std::vector<OdGePoint3d>(vertexList, vertexList + numPoints), 0.0});
    m_bNormalsZ = m_bNormalsZ && pNormal != nullptr && *pNormal == OdGeVector3d::kZAxis;
    m_bNoExtrusion = m_bNoExtrusion && pExtrusion == nullptr;
    m_bMarkersNone = m_bMarkersNone && marker == kNullSubentIndex;
  }
  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                  const OdGeVector3d* pExtrusion) override
  {
    m_primitives.push_back({'C', {center}, radius});
    m_bNormalsZ = m_bNormalsZ && normal == OdGeVector3d::kZAxis;
    m_bNoExtrusion = m_bNoExtrusion && pExtrusion == nullptr;
  }
  void circArc3ptProc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                      OdGiArcType arcType, const OdGeVector3d* pExtrusion) override
  {
    m_primitives.push_back({'A', {p1, p2, p3}, 0.0});
    m_bSimpleArcs = m_bSimpleArcs && arcType == kOdGiArcSimple;
    m_bNoExtrusion = m_bNoExtrusion && pExtrusion == nullptr;
  }
  void shellProc(OdInt32, const OdGePoint3d*, OdInt32, const OdInt32*, const OdGiEdgeData*,
                 const OdGiFaceData*, const OdGiVertexData*) override
  {
    m_primitives.push_back({'S', {}, 0.0});
  }

  std::string text() const { return describe(m_primitives); }
  void clear() { m_primitives.clear(); }

  std::vector<Primitive> m_primitives;
  bool m_bNormalsZ = true;
  bool m_bNoExtrusion = true;
  bool m_bMarkersNone = true;
  bool m_bSimpleArcs = true;
};

// A world draw that is its own geometry, with a settable regeneration type; it
// records polylines, three-point arcs and centre circles.
class RecordingDraw : public GiNullWorldDraw
{
 public:
  using GiNullWorldDraw::circle;
  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d&) override
  {
    m_primitives.push_back({'C', {center}, radius});
  }
  using GiNullWorldDraw::circularArc;
  void circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                   OdGiArcType) override
  {
    m_primitives.push_back({'A', {p1, p2, p3}, 0.0});
  }
  void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d*,
                OdGsMarker) override
  {
    m_primitives.push_back(
        {'L', std::vector<OdGePoint3d>(vertexList, vertexList + numVertices), 0.0});
  }

  std::string text() const { return describe(m_primitives); }

  std::vector<Primitive> m_primitives;
};

// Text properties for plain drawing: no flags, tracking 1.
inline OdTextCharProps plainProps(OdUInt16 flags = 0)
{
  OdTextCharProps props;
  props.setFlags(flags);
  props.setTrackingFactor(1.0);
  return props;
}

// Loads font bytes through the factory; null when it refuses them.
inline OdShxFontPtr loadFont(ShxFontWriter::Bytes& bytes)
{
  OdStreamBufPtr pStream = ShxFontWriter::stream(bytes);
  return odShxCreateFont(pStream.get());
}
}  // namespace shxtest

#endif  // CX_TESTS_SHXTESTSUPPORT_H
