// Stands in for the fast extents calculator of the graphics library, which is not built yet.
#ifndef OD_DBFASTEXTENTSSTANDIN_H
#define OD_DBFASTEXTENTSSTANDIN_H

#include "Ge/OdGeExtents3d.h"
#include "Gi/OdGiDummyCommonDraw.h"
#include "Gi/OdGiFastExtCalcViewportDrawImpl.h"
#include "Gi/OdGiJoinCommonDraw.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiTransformed.h"
#include "Gi/OdGiWorldDraw_.h"
#include "OdCmEntityColor.h"
#include "OdCmTransparency.h"

class OdGeCircArc3d;
class OdGiDrawable;

// The world half of the extents context: a dummy world draw that keeps the
// drawing context and the sub-entity traits drawables set (in place of the
// world-draw implementation of the graphics core, OdGiWorldDrawImpl).
class OdGiWorldDrawImplStandIn : public OdGiDummyCommonDraw<OdGiWorldDraw_>, public OdGiSubEntityTraits
{
 public:
  OdGiWorldDrawImplStandIn();

  // The context; null gives a shared dummy context without a database.
  void setContext(OdGiContext* pContext);
  // The traits as a new context has them.
  void resetTraits();

  OdRxClass* getRxClass() const override { return OdGiWorldDraw_::getRxClass(); }
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;

  OdGiSubEntityTraits& subEntityTraits() const override;
  OdGiContext* context() const override { return m_pContext; }
  // What the context answers.
  OdUInt32 numberOfIsolines() const override;
  // Extents announced by drawables are not used.
  void setExtents(const OdGePoint3d*) override {}

  void setColor(OdUInt16 color) override { m_color.setColorIndex(color); }
  void setTrueColor(const OdCmEntityColor& color) override { m_color = color; }
  void setLayer(OdDbStub* layerId) override { m_layer = layerId; }
  void setLineType(OdDbStub* lineTypeId) override { m_lineType = lineTypeId; }
  void setSelectionMarker(OdGsMarker) override {}
  void setFillType(OdGiFillType fillType) override { m_fillType = fillType; }
  void setLineWeight(OdDb::LineWeight lineWeight) override { m_lineWeight = lineWeight; }
  void setLineTypeScale(double lineTypeScale) override { m_lineTypeScale = lineTypeScale; }
  void setThickness(double thickness) override { m_thickness = thickness; }
  void setPlotStyleName(OdDb::PlotStyleNameType type, OdDbStub* plotStyleNameId) override
  {
    m_plotStyleNameType = type;
    m_plotStyleNameId = plotStyleNameId;
  }
  void setMaterial(OdDbStub* materialId) override { m_material = materialId; }
  void setMapper(const OdGiMapper*) override {}
  OdUInt16 color() const override { return OdUInt16(m_color.colorIndex()); }
  OdCmEntityColor trueColor() const override { return m_color; }
  OdDbStub* layer() const override { return m_layer; }
  OdDbStub* lineType() const override { return m_lineType; }
  OdGiFillType fillType() const override { return m_fillType; }
  OdDb::LineWeight lineWeight() const override { return m_lineWeight; }
  double lineTypeScale() const override { return m_lineTypeScale; }
  double thickness() const override { return m_thickness; }
  OdDb::PlotStyleNameType plotStyleNameType() const override { return m_plotStyleNameType; }
  OdDbStub* plotStyleNameId() const override { return m_plotStyleNameId; }
  OdDbStub* material() const override { return m_material; }
  const OdGiMapper* mapper() const override { return nullptr; }

 private:
  OdGiContext* m_pContext = nullptr;
  OdCmEntityColor m_color;
  OdDbStub* m_layer = nullptr;
  OdDbStub* m_lineType = nullptr;
  OdGiFillType m_fillType = kOdGiFillNever;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLwDefault;
  double m_lineTypeScale = 1.0;
  double m_thickness = 0.0;
  OdDb::PlotStyleNameType m_plotStyleNameType = OdDb::kPlotStyleNameByLayer;
  OdDbStub* m_plotStyleNameId = nullptr;
  OdDbStub* m_material = nullptr;
};

// Stands in for the fast extents calculator of the graphics processors
// (OdGiFastExtCalc): the transformed join of the world half above and the
// fast-extents viewport half, with an extents request as regeneration kind
// (kOdGiForExtents). It gathers the world box of the points of what is drawn:
// vertices, the exact boxes of arcs and ellipses, control points of NURBS curves, text
// positions; unbounded lines and rays add nothing.
class OdGiFastExtCalcStandIn
    : public OdGiTransformed<OdGiJoinCommonDraw<OdGiWorldDrawImplStandIn, OdGiFastExtCalcViewportDrawImpl> >
{
 public:
  OdGiRegenType regenType() const override { return kOdGiForExtents; }

  // Draws a drawable (world drawing, then viewport drawing when that answers
  // false) into the gathered box.
  void draw(const OdGiDrawable* pDrawable) override;
  void getExtents(OdGeExtents3d& extents) const { extents = m_extents; }
  void resetExtents() { m_extents = OdGeExtents3d(); }
  // As new for the next drawable: no box, no model transform, default traits.
  void restart();

  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
  void circle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3) override;
  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override;
  void circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                   OdGiArcType arcType) override;
  void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                OdGsMarker baseSubEntMarker) override;
  void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList) override;
  void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal) override;
  void mesh(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList, const OdGiEdgeData*,
            const OdGiFaceData*, const OdGiVertexData*) override;
  void shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32, const OdInt32*, const OdGiEdgeData*,
             const OdGiFaceData*, const OdGiVertexData*) override;
  void text(const OdGePoint3d& position, const OdGeVector3d&, const OdGeVector3d&, double, double, double,
            const OdString&) override;
  void text(const OdGePoint3d& position, const OdGeVector3d&, const OdGeVector3d&, const OdChar*, OdInt32,
            bool, const OdGiTextStyle*) override;
  void nurbs(const OdGeNurbCurve3d& nurbsCurve) override;
  void ellipArc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointOverrides,
                OdGiArcType arcType) override;
  void worldLine(const OdGePoint3d points[2]) override;
  void polypoint(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdCmEntityColor*,
                 const OdCmTransparency*, const OdGeVector3d*, const OdGsMarker*, OdInt32) override;
  void rowOfDots(OdInt32 numPoints, const OdGePoint3d& startPoint, const OdGeVector3d& dirToNextPoint) override;
  // The vertices and the arcs of the segments (widths are not measured).
  void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs) override;
  // Nothing bounded, or nothing the box needs.
  void xline(const OdGePoint3d&, const OdGePoint3d&) override {}
  void ray(const OdGePoint3d&, const OdGePoint3d&) override {}
  void pushClipBoundary(OdGiClipBoundary*) override {}
  void pushClipBoundary(OdGiClipBoundary*, OdGiAbstractClipBoundary*) override {}
  void popClipBoundary() override {}
  void image(const OdGiImageBGRA32&, const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&,
             OdGiRasterImage::TransparencyMode) override
  {
  }
  void edge(const OdArray<OdGeCurve2d*>&) override {}

 private:
  // Model point into the world box.
  void addModelPoint(const OdGePoint3d& point);
  // The exact world box of the model curve c + u cos t + v sin t for t from
  // start over sweep (a whole turn or more: the closed curve).
  void addArcBox(const OdGePoint3d& center, const OdGeVector3d& u, const OdGeVector3d& v, double start,
                 double sweep);
  void addArc(const OdGeCircArc3d& arc);
  void addModelPoints(OdInt32 count, const OdGePoint3d* points);

  OdGeExtents3d m_extents;
};

#endif  // OD_DBFASTEXTENTSSTANDIN_H
