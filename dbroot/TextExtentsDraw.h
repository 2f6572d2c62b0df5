// TextExtentsDraw: a draw object that only gathers the extents of what is drawn into it.
#ifndef CX_DBROOT_TEXTEXTENTSDRAW_H
#define CX_DBROOT_TEXTEXTENTSDRAW_H

#include <cmath>
#include <vector>

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw_.h"
#include "OdCmEntityColor.h"

// Regeneration type kOdGiForExtents, so fonts send only the extents of their
// glyphs. Points are taken through the stack of model transforms. Curves are
// bounded by points along them; other primitives by their vertices.
class TextExtentsDraw : public OdGiWorldDraw_, public OdGiSubEntityTraits
{
 public:
  TextExtentsDraw() : m_extents(OdGePoint3d(1e20, 1e20, 1e20), OdGePoint3d(-1e20, -1e20, -1e20))
  {
    m_stack.push_back(OdGeMatrix3d());
  }

  void setContext(OdGiContext* pContext) { m_pContext = pContext; }

  // The gathered box; the origin twice unless it is valid in all three coordinates.
  void extentsOrOrigin(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const
  {
    const OdGePoint3d& lo = m_extents.minPoint();
    const OdGePoint3d& hi = m_extents.maxPoint();
    if (hi.x >= lo.x && hi.y >= lo.y && hi.z >= lo.z)
    {
      minPoint = lo;
      maxPoint = hi;
    }
    else
      minPoint = maxPoint = OdGePoint3d::kOrigin;
  }

  // ---- OdGiCommonDraw ----
  OdGiRegenType regenType() const override { return kOdGiForExtents; }
  bool regenAbort() const override { return false; }
  OdGiSubEntityTraits& subEntityTraits() const override
  {
    return const_cast<TextExtentsDraw&>(*this);
  }
  bool isDragging() const override { return false; }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return 0.0; }
  OdUInt32 numberOfIsolines() const override { return 4; }
  OdGiContext* context() const override { return m_pContext; }

  // ---- OdGiGeometry ----
  OdGeMatrix3d getModelToWorldTransform() const override { return m_stack.back(); }
  OdGeMatrix3d getWorldToModelTransform() const override { return m_stack.back().inverse(); }
  void pushModelTransform(const OdGeVector3d& normal) override
  {
    pushModelTransform(OdGeMatrix3d::planeToWorld(normal));
  }
  void pushModelTransform(const OdGeMatrix3d& xfm) override
  {
    m_stack.push_back(m_stack.back() * xfm);
  }
  void popModelTransform() override
  {
    if (m_stack.size() > 1) m_stack.pop_back();
  }
  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override
  {
    OdGeVector3d n = normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
    const OdGeVector3d u = n.perpVector().normal();
    addArc(center, u * radius, n.crossProduct(u) * radius, 6.283185307179586);
  }
  void circle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3) override
  {
    addArcThrough(p1, p2, p3, true);
  }
  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType) override
  {
    OdGeVector3d n = normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
    OdGeVector3d u = startVector - n * startVector.dotProduct(n);
    u = u.isZeroLength() ? n.perpVector().normal() : u.normal();
    addArc(center, u * radius, n.crossProduct(u) * radius, sweepAngle);
  }
  void circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                   OdGiArcType) override
  {
    addArcThrough(p1, p2, p3, false);
  }
  void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d*,
                OdGsMarker) override
  {
    addPoints(numVertices, vertexList);
  }
  using OdGiGeometry::polygon;
  void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList) override
  {
    addPoints(numVertices, vertexList);
  }
  void pline(const OdGiPolyline&, OdUInt32, OdUInt32) override {}
  void mesh(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList,
            const OdGiEdgeData*, const OdGiFaceData*, const OdGiVertexData*) override
  {
    if (numRows > 0 && numColumns > 0 && numRows <= 0x7FFFFFFF / numColumns)
      addPoints(numRows * numColumns, vertexList);
  }
  void shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32, const OdInt32*,
             const OdGiEdgeData*, const OdGiFaceData*, const OdGiVertexData*) override
  {
    addPoints(numVertices, vertexList);
  }
  void text(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, double, double, double,
            const OdString&) override
  {
  }
  void text(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdChar*, OdInt32,
            bool, const OdGiTextStyle*) override
  {
  }
  void xline(const OdGePoint3d&, const OdGePoint3d&) override {}
  void ray(const OdGePoint3d&, const OdGePoint3d&) override {}
  void nurbs(const OdGeNurbCurve3d&) override {}
  void ellipArc(const OdGeEllipArc3d&, const OdGePoint3d*, OdGiArcType) override {}
  void draw(const OdGiDrawable*) override {}
  using OdGiGeometry::pushClipBoundary;
  void pushClipBoundary(OdGiClipBoundary*) override {}
  void popClipBoundary() override {}
  void worldLine(const OdGePoint3d points[2]) override
  {
    for (int i = 0; i < 2; ++i) m_extents.addPoint(points[i]);
  }
  void image(const OdGiImageBGRA32&, const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&,
             OdGiRasterImage::TransparencyMode) override
  {
  }
  void edge(const OdArray<OdGeCurve2d*>&) override {}
  void setExtents(const OdGePoint3d*) override {}

  // ---- OdGiSubEntityTraits: kept, not used ----
  void setColor(OdUInt16) override {}
  void setTrueColor(const OdCmEntityColor&) override {}
  void setLayer(OdDbStub*) override {}
  void setLineType(OdDbStub* lineTypeId) override { m_lineType = lineTypeId; }
  void setSelectionMarker(OdGsMarker) override {}
  void setFillType(OdGiFillType) override {}
  void setLineWeight(OdDb::LineWeight) override {}
  void setLineTypeScale(double) override {}
  void setThickness(double thickness) override { m_thickness = thickness; }
  void setPlotStyleName(OdDb::PlotStyleNameType, OdDbStub*) override {}
  void setMaterial(OdDbStub*) override {}
  void setMapper(const OdGiMapper*) override {}
  OdUInt16 color() const override { return 0; }
  OdCmEntityColor trueColor() const override { return OdCmEntityColor(); }
  OdDbStub* layer() const override { return nullptr; }
  OdDbStub* lineType() const override { return m_lineType; }
  OdGiFillType fillType() const override { return kOdGiFillNever; }
  OdDb::LineWeight lineWeight() const override { return OdDb::kLnWtByLayer; }
  double lineTypeScale() const override { return 1.0; }
  double thickness() const override { return m_thickness; }
  OdDb::PlotStyleNameType plotStyleNameType() const override
  {
    return OdDb::kPlotStyleNameByLayer;
  }
  OdDbStub* plotStyleNameId() const override { return nullptr; }
  OdDbStub* material() const override { return nullptr; }
  const OdGiMapper* mapper() const override { return nullptr; }

 private:
  void addPoint(const OdGePoint3d& point)
  {
    const OdGePoint3d p = m_stack.back() * point;
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) m_extents.addPoint(p);
  }
  void addPoints(OdInt32 count, const OdGePoint3d* points)
  {
    if (count <= 0 || !points) return;
    for (OdInt32 i = 0; i < count; ++i) addPoint(points[i]);
  }
  // Points along center + u cos t + v sin t for t in [0, sweep].
  void addArc(const OdGePoint3d& center, const OdGeVector3d& u, const OdGeVector3d& v,
              double sweep)
  {
    if (!std::isfinite(sweep)) return;
    if (std::fabs(sweep) > 6.283185307179586) sweep = 6.283185307179586;
    const int steps = 128;
    for (int i = 0; i <= steps; ++i)
    {
      const double t = sweep * i / steps;
      addPoint(center + u * std::cos(t) + v * std::sin(t));
    }
  }
  void addArcThrough(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                     bool full)
  {
    const OdGeVector3d a = p2 - p1, b = p3 - p1;
    const OdGeVector3d axb = a.crossProduct(b);
    const double d = 2.0 * axb.dotProduct(axb);
    const OdGePoint3d pts[3] = {p1, p2, p3};
    addPoints(3, pts);
    if (!(d > 1e-300) || !std::isfinite(d)) return;
    const OdGeVector3d toCenter =
        (axb.crossProduct(a) * b.dotProduct(b) + b.crossProduct(axb) * a.dotProduct(a)) / d;
    const OdGePoint3d center = p1 + toCenter;
    const OdGeVector3d n = axb.normal();
    const OdGeVector3d u = p1 - center;
    const OdGeVector3d v = n.crossProduct(u);
    double sweep = 6.283185307179586;
    if (!full)
    {
      sweep = u.angleTo(p3 - center, n);
      if (sweep <= 0.0) sweep += 6.283185307179586;
    }
    addArc(center, u, v, sweep);
  }

  OdGiContext* m_pContext = nullptr;
  std::vector<OdGeMatrix3d> m_stack;
  OdGeExtents3d m_extents;
  OdDbStub* m_lineType = nullptr;
  double m_thickness = 0.0;
};

#endif  // CX_DBROOT_TEXTEXTENTSDRAW_H
