// A world draw that is its own geometry and ignores every primitive; tests derive
// from it and override the operations they record.
#ifndef CX_TESTS_GINULLWORLDDRAW_H
#define CX_TESTS_GINULLWORLDDRAW_H

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiWorldDraw_.h"

class GiNullWorldDraw : public OdGiWorldDraw_
{
 public:
  void addRef() override {}
  void release() override {}

  // OdGiCommonDraw
  OdGiRegenType regenType() const override { return m_regenType; }
  bool regenAbort() const override { return false; }
  OdGiSubEntityTraits& subEntityTraits() const override { return *m_pTraits; }
  bool isDragging() const override { return false; }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return 0.0; }
  OdUInt32 numberOfIsolines() const override { return 4; }
  OdGiContext* context() const override { return m_pContext; }

  // OdGiGeometry
  OdGeMatrix3d getModelToWorldTransform() const override { return OdGeMatrix3d(); }
  OdGeMatrix3d getWorldToModelTransform() const override { return OdGeMatrix3d(); }
  void pushModelTransform(const OdGeVector3d&) override {}
  void pushModelTransform(const OdGeMatrix3d&) override {}
  void popModelTransform() override {}
  void circle(const OdGePoint3d&, double, const OdGeVector3d&) override {}
  void circle(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&) override {}
  void circularArc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d&, double,
                   OdGiArcType) override
  {
  }
  void circularArc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, OdGiArcType) override {}
  void polyline(OdInt32, const OdGePoint3d*, const OdGeVector3d*, OdGsMarker) override {}
  using OdGiGeometry::polygon;
  void polygon(OdInt32, const OdGePoint3d*) override {}
  void pline(const OdGiPolyline&, OdUInt32, OdUInt32) override {}
  void mesh(OdInt32, OdInt32, const OdGePoint3d*, const OdGiEdgeData*, const OdGiFaceData*,
            const OdGiVertexData*) override
  {
  }
  void shell(OdInt32, const OdGePoint3d*, OdInt32, const OdInt32*, const OdGiEdgeData*,
             const OdGiFaceData*, const OdGiVertexData*) override
  {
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
  void worldLine(const OdGePoint3d[2]) override {}
  void image(const OdGiImageBGRA32&, const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&,
             OdGiRasterImage::TransparencyMode) override
  {
  }
  void edge(const OdArray<OdGeCurve2d*>&) override {}

  // OdGiWorldGeometry
  void setExtents(const OdGePoint3d*) override {}

  OdGiRegenType m_regenType = kOdGiStandardDisplay;
  OdGiSubEntityTraits* m_pTraits = nullptr;
  OdGiContext* m_pContext = nullptr;
};

#endif  // CX_TESTS_GINULLWORLDDRAW_H
