// A world draw for tests that writes each drawing call as one line of text.
#ifndef CX_TESTS_RECORDINGWORLDDRAW_H
#define CX_TESTS_RECORDINGWORLDDRAW_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiClipBoundary.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiEdgeData.h"
#include "Gi/OdGiFaceData.h"
#include "Gi/OdGiMapper.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiTextStyle.h"
#include "Gi/OdGiVertexData.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdBinaryData.h"
#include "OdCmEntityColor.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbObjectId.h"
#include "OdStaticRxObject.h"

namespace recording_draw
{
inline std::string num(double v)
{
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", v == 0.0 ? 0.0 : v);
  return buf;
}
inline std::string pt(const OdGePoint3d& p)
{
  return "(" + num(p.x) + "," + num(p.y) + "," + num(p.z) + ")";
}
inline std::string vec(const OdGeVector3d& v)
{
  return "(" + num(v.x) + "," + num(v.y) + "," + num(v.z) + ")";
}
inline std::string pts(OdInt32 n, const OdGePoint3d* p)
{
  std::string s = std::to_string(n) + "[";
  for (OdInt32 i = 0; i < n; ++i) s += pt(p[i]);
  return s + "]";
}
inline std::string wide(const OdChar* s, OdInt32 n)
{
  std::string out;
  for (OdInt32 i = 0; i < n; ++i)
  {
    const OdUInt32 c = OdUInt32(s[i]);
    if (c < 128)
      out += char(c);
    else
      out += "<U+" + std::to_string(c) + ">";
  }
  return out;
}
// An id by its handle.
inline std::string stub(OdDbStub* p)
{
  return p ? "h" + std::to_string(OdUInt64(OdDbObjectId(p).getHandle())) : "null";
}

class Context : public OdStaticRxObject<OdGiContext>
{
 public:
  OdDbDatabase* pDb = nullptr;
  OdDbBaseDatabase* database() const override { return pDb; }
  OdGiDrawablePtr openDrawable(OdDbStub*) override { return OdGiDrawablePtr(); }
};

// The calls, in order, as text; model transforms kept as a depth count.
class RecordingDraw : public OdStaticRxObject<OdGiWorldDraw>
{
 public:
  std::vector<std::string> calls;
  int depth = 0;
  OdGiRegenType regen = kOdGiStandardDisplay;
  Context ctx;

  void add(const std::string& s) { calls.push_back(s); }

  class Geometry : public OdStaticRxObject<OdGiWorldGeometry>
  {
   public:
    RecordingDraw* d = nullptr;
    OdGeMatrix3d getModelToWorldTransform() const override { return OdGeMatrix3d(); }
    OdGeMatrix3d getWorldToModelTransform() const override { return OdGeMatrix3d(); }
    void pushModelTransform(const OdGeVector3d& n) override
    {
      ++d->depth;
      d->add("pushNormal " + vec(n));
    }
    void pushModelTransform(const OdGeMatrix3d& m) override
    {
      ++d->depth;
      std::string s = "pushMatrix";
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) s += " " + num(m.entry[r][c]);
      d->add(s);
    }
    void popModelTransform() override
    {
      --d->depth;
      d->add("pop");
    }
    void circle(const OdGePoint3d& c, double r, const OdGeVector3d& n) override
    {
      d->add("circle " + pt(c) + " " + num(r) + " " + vec(n));
    }
    void circle(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c) override
    {
      d->add("circle3 " + pt(a) + pt(b) + pt(c));
    }
    void circularArc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s,
                     double sw, OdGiArcType t) override
    {
      d->add("arc " + pt(c) + " " + num(r) + " " + vec(n) + " " + vec(s) + " " + num(sw) + " " +
             std::to_string(t));
    }
    void circularArc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c,
                     OdGiArcType t) override
    {
      d->add("arc3 " + pt(a) + pt(b) + pt(c) + " " + std::to_string(t));
    }
    void polyline(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* pN, OdGsMarker m) override
    {
      d->add("polyline " + pts(n, p) + (pN ? " n" + vec(*pN) : std::string()) + " m" +
             std::to_string(m));
    }
    void polygon(OdInt32 n, const OdGePoint3d* p) override { d->add("polygon " + pts(n, p)); }
    void pline(const OdGiPolyline&, OdUInt32, OdUInt32) override { d->add("pline"); }
    void mesh(OdInt32 r, OdInt32 c, const OdGePoint3d* p, const OdGiEdgeData* e,
              const OdGiFaceData* f, const OdGiVertexData* v) override
    {
      const long long edges =
          (r > 0 ? (long long)(r - 1) * c : 0) + (c > 0 ? (long long)(c - 1) * r : 0);
      const long long faces = r > 0 && c > 0 ? (long long)(r - 1) * (c - 1) : 0;
      d->add("mesh " + std::to_string(r) + "x" + std::to_string(c) + " " + pts(r * c, p) +
             attrs(e, f, v, edges, faces, (long long)r * c));
    }
    void shell(OdInt32 nv, const OdGePoint3d* p, OdInt32 nf, const OdInt32* fl,
               const OdGiEdgeData* e, const OdGiFaceData* f, const OdGiVertexData* v) override
    {
      std::string s = "shell " + pts(nv, p) + " faces";
      long long edges = 0, faces = 0;
      for (OdInt32 i = 0; i < nf; ++i) s += " " + std::to_string(fl[i]);
      for (OdInt32 i = 0; i < nf; i += 1 + std::abs(fl[i]))
      {
        if (fl[i] > 0) ++faces;
        edges += std::abs(fl[i]);
      }
      d->add(s + attrs(e, f, v, edges, faces, nv));
    }
    // The first entry of each array, when the primitive has any.
    static std::string attrs(const OdGiEdgeData* e, const OdGiFaceData* f, const OdGiVertexData* v,
                             long long nEdges, long long nFaces, long long nVertices)
    {
      std::string s;
      if (e)
      {
        s += " edge";
        if (e->colors() && nEdges > 0) s += " c" + std::to_string(e->colors()[0]);
        if (e->visibility() && nEdges > 0) s += " v" + std::to_string(e->visibility()[0]);
        if (e->selectionMarkers() && nEdges > 0)
          s += " m" + std::to_string(e->selectionMarkers()[0]);
      }
      if (f)
      {
        s += " face";
        if (f->colors() && nFaces > 0) s += " c" + std::to_string(f->colors()[0]);
        if (f->normals() && nFaces > 0) s += " n" + vec(f->normals()[0]);
      }
      if (v)
      {
        s += " vertex";
        if (v->normals() && nVertices > 0) s += " n" + vec(v->normals()[0]);
        s += " o" + std::to_string(v->orientationFlag());
      }
      return s;
    }
    void text(const OdGePoint3d& p, const OdGeVector3d& n, const OdGeVector3d& dir, double h,
              double w, double o, const OdString& msg) override
    {
      d->add("text " + pt(p) + vec(n) + vec(dir) + " " + num(h) + " " + num(w) + " " + num(o) +
             " '" + wide(msg.c_str(), msg.getLength()) + "'");
    }
    void text(const OdGePoint3d& p, const OdGeVector3d& n, const OdGeVector3d& dir,
              const OdChar* msg, OdInt32 len, bool raw, const OdGiTextStyle* st) override
    {
      OdInt32 n2 = len;
      if (n2 < 0)
        for (n2 = 0; msg[n2]; ++n2)
        {
        }
      std::string s = "styletext " + pt(p) + vec(n) + vec(dir) + " '" + wide(msg, n2) + "' raw" +
                      std::to_string(raw);
      if (st)
        s += " size" + num(st->textSize()) + " x" + num(st->xScale()) + " ob" +
             num(st->obliquingAngle()) + " tr" + num(st->trackingPercent()) + " flags" +
             std::to_string(st->flags() & 0x9E) + " font'" +
             wide(st->fileName().c_str(), st->fileName().getLength()) + "' tf'" +
             wide(st->typeface().c_str(), st->typeface().getLength()) + "'";
      d->add(s);
    }
    void xline(const OdGePoint3d& a, const OdGePoint3d& b) override
    {
      d->add("xline " + pt(a) + pt(b));
    }
    void ray(const OdGePoint3d& a, const OdGePoint3d& b) override
    {
      d->add("ray " + pt(a) + pt(b));
    }
    void nurbs(const OdGeNurbCurve3d&) override { d->add("nurbs"); }
    void ellipArc(const OdGeEllipArc3d& a, const OdGePoint3d*, OdGiArcType) override
    {
      d->add("ellipArc " + pt(a.center()) + " " + num(a.majorRadius()) + " " +
             num(a.minorRadius()) + " " + vec(a.majorAxis()) + " " + num(a.startAng()) + " " +
             num(a.endAng()));
    }
    void draw(const OdGiDrawable*) override { d->add("draw"); }
    void pushClipBoundary(OdGiClipBoundary* b) override
    {
      d->add("pushClip " + vec(b->m_vNormal) + pt(b->m_ptPoint) + " " +
             std::to_string(b->m_Points.length()) + " f" + std::to_string(b->m_bClippingFront) +
             " b" + std::to_string(b->m_bClippingBack) + " d" + std::to_string(b->m_bDrawBoundary) +
             " " + num(b->m_dFrontClipZ) + " " + num(b->m_dBackClipZ));
    }
    void popClipBoundary() override { d->add("popClip"); }
    void worldLine(const OdGePoint3d p[2]) override { d->add("worldLine " + pt(p[0]) + pt(p[1])); }
    void image(const OdGiImageBGRA32&, const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&,
               OdGiRasterImage::TransparencyMode) override
    {
      d->add("image");
    }
    void edge(const OdArray<OdGeCurve2d*>&) override { d->add("edge"); }
    void setExtents(const OdGePoint3d* p) override { d->add("extents " + pt(p[0]) + pt(p[1])); }
  };

  class Traits : public OdStaticRxObject<OdGiSubEntityTraits>
  {
   public:
    RecordingDraw* d = nullptr;
    OdGiFillType fill = kOdGiFillNever;
    void setColor(OdUInt16 c) override { d->add("color " + std::to_string(c)); }
    void setTrueColor(const OdCmEntityColor& c) override
    {
      d->add("trueColor " + std::to_string(c.color()));
    }
    void setLayer(OdDbStub* id) override { d->add("layer " + stub(id)); }
    void setLineType(OdDbStub* id) override { d->add("linetype " + stub(id)); }
    void setSelectionMarker(OdGsMarker m) override { d->add("marker " + std::to_string(m)); }
    void setFillType(OdGiFillType f) override
    {
      fill = f;
      d->add("fill " + std::to_string(f));
    }
    void setLineWeight(OdDb::LineWeight lw) override { d->add("lineweight " + std::to_string(lw)); }
    void setLineTypeScale(double s) override { d->add("ltscale " + num(s)); }
    void setThickness(double t) override { d->add("thickness " + num(t)); }
    void setPlotStyleName(OdDb::PlotStyleNameType t, OdDbStub* id) override
    {
      d->add("plotstyle " + std::to_string(t) + " " + stub(id));
    }
    void setMaterial(OdDbStub* id) override { d->add("material " + stub(id)); }
    void setMapper(const OdGiMapper* m) override
    {
      d->add(m ? "mapper " + std::to_string(m->projection()) + " " + std::to_string(m->uTiling()) +
                     " " + std::to_string(m->vTiling()) + " " + std::to_string(m->autoTransform())
               : std::string("mapper none"));
    }
    void setTransparency(const OdCmTransparency& t) override
    {
      d->add("transparency " + std::to_string(t.serializeOut()));
    }
    OdUInt16 color() const override { return 0; }
    OdCmEntityColor trueColor() const override { return OdCmEntityColor(); }
    OdDbStub* layer() const override { return nullptr; }
    OdDbStub* lineType() const override { return nullptr; }
    OdGiFillType fillType() const override { return fill; }
    OdDb::LineWeight lineWeight() const override { return OdDb::LineWeight(0); }
    double lineTypeScale() const override { return 1.0; }
    double thickness() const override { return 0.0; }
    OdDb::PlotStyleNameType plotStyleNameType() const override
    {
      return OdDb::kPlotStyleNameByLayer;
    }
    OdDbStub* plotStyleNameId() const override { return nullptr; }
    OdDbStub* material() const override { return nullptr; }
    const OdGiMapper* mapper() const override { return nullptr; }
  };

  RecordingDraw()
  {
    m_geometry.d = this;
    m_traits.d = this;
  }
  OdGiRegenType regenType() const override { return regen; }
  bool regenAbort() const override { return false; }
  OdGiSubEntityTraits& subEntityTraits() const override { return const_cast<Traits&>(m_traits); }
  OdGiGeometry& rawGeometry() const override { return const_cast<Geometry&>(m_geometry); }
  bool isDragging() const override { return false; }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return 0.01; }
  OdUInt32 numberOfIsolines() const override { return 4; }
  OdGiContext* context() const override { return const_cast<Context*>(&ctx); }
  OdGiWorldGeometry& geometry() const override { return const_cast<Geometry&>(m_geometry); }

 private:
  Geometry m_geometry;
  Traits m_traits;
};

// Builds proxy graphics streams byte by byte.
class StreamBuilder
{
 public:
  std::vector<OdUInt8> bytes;
  int records = 0;

  StreamBuilder()
  {
    u32(0);
    u32(0);
  }
  StreamBuilder& u8(OdUInt8 v)
  {
    bytes.push_back(v);
    return *this;
  }
  StreamBuilder& u16(OdUInt16 v) { return u8(OdUInt8(v)).u8(OdUInt8(v >> 8)); }
  StreamBuilder& u32(OdUInt32 v) { return u16(OdUInt16(v)).u16(OdUInt16(v >> 16)); }
  StreamBuilder& u64(OdUInt64 v) { return u32(OdUInt32(v)).u32(OdUInt32(v >> 32)); }
  StreamBuilder& dbl(double d)
  {
    OdUInt64 v;
    std::memcpy(&v, &d, 8);
    return u64(v);
  }
  StreamBuilder& point(double x, double y, double z) { return dbl(x).dbl(y).dbl(z); }
  StreamBuilder& matrix(const OdGeMatrix3d& m)
  {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) dbl(m.entry[r][c]);
    return *this;
  }
  // Narrow text, its zero and padding to 4.
  StreamBuilder& ansi(const std::string& s)
  {
    for (char c : s) u8(OdUInt8(c));
    for (std::size_t i = 0, pad = 4 - s.size() % 4; i < pad; ++i) u8(0);
    return *this;
  }
  StreamBuilder& wideText(const std::u16string& s)
  {
    for (char16_t c : s) u16(OdUInt16(c));
    u16(0);
    if ((s.size() + 1) % 2) u16(0);
    return *this;
  }
  // A record: size (header included; sizeOverride when not 0), opcode and the
  // payload built by fn.
  template <class Fn>
  StreamBuilder& record(OdUInt32 opcode, Fn fn, OdUInt32 sizeOverride = 0)
  {
    const std::size_t start = bytes.size();
    u32(0).u32(opcode);
    fn(*this);
    const OdUInt32 size = sizeOverride ? sizeOverride : OdUInt32(bytes.size() - start);
    for (int i = 0; i < 4; ++i) bytes[start + i] = OdUInt8(size >> (8 * i));
    ++records;
    return *this;
  }
  // The header words filled in.
  OdBinaryData finish() const
  {
    OdBinaryData out;
    out.resize(OdUInt32(bytes.size()));
    std::memcpy(out.begin(), bytes.data(), bytes.size());
    const OdUInt32 len = OdUInt32(bytes.size());
    for (int i = 0; i < 4; ++i)
    {
      out[i] = OdUInt8(len >> (8 * i));
      out[4 + i] = OdUInt8(OdUInt32(records) >> (8 * i));
    }
    return out;
  }
};
}  // namespace recording_draw

#endif  // CX_TESTS_RECORDINGWORLDDRAW_H
