// OdGiDummyGeometry<B>: a geometry interface whose every primitive does nothing.
#ifndef OD_ODGIDUMMYGEOMETRY_H
#define OD_ODGIDUMMYGEOMETRY_H

#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiGeometry.h"

// B derives from OdGiGeometry. Both transform queries answer the identity;
// pushes and pops of transforms and clip boundaries and every primitive,
// the defaulted ones of OdGiGeometry included, leave no trace.
template <class B>
class OdGiDummyGeometry : public B
{
 public:
  OdGeMatrix3d getModelToWorldTransform() const override { return OdGeMatrix3d::kIdentity; }
  OdGeMatrix3d getWorldToModelTransform() const override { return OdGeMatrix3d::kIdentity; }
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
  void polygon(OdInt32, const OdGePoint3d*) override {}
  void polygon(OdInt32, const OdGePoint3d*, const OdGeVector3d*) override {}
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
  void text(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdChar*, OdInt32, bool,
            const OdGiTextStyle*) override
  {
  }
  void xline(const OdGePoint3d&, const OdGePoint3d&) override {}
  void ray(const OdGePoint3d&, const OdGePoint3d&) override {}
  void nurbs(const OdGeNurbCurve3d&) override {}
  void ellipArc(const OdGeEllipArc3d&, const OdGePoint3d*, OdGiArcType) override {}
  void draw(const OdGiDrawable*) override {}
  void pushClipBoundary(OdGiClipBoundary*) override {}
  void pushClipBoundary(OdGiClipBoundary*, OdGiAbstractClipBoundary*) override {}
  void popClipBoundary() override {}
  void worldLine(const OdGePoint3d[2]) override {}
  void image(const OdGiImageBGRA32&, const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&,
             OdGiRasterImage::TransparencyMode) override
  {
  }
  void edge(const OdArray<OdGeCurve2d*>&) override {}
  void polypoint(OdInt32, const OdGePoint3d*, const OdCmEntityColor*, const OdCmTransparency*,
                 const OdGeVector3d*, const OdGsMarker*, OdInt32) override
  {
  }
  void rowOfDots(OdInt32, const OdGePoint3d&, const OdGeVector3d&) override {}
};

#endif  // OD_ODGIDUMMYGEOMETRY_H
