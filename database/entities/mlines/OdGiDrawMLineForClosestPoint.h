// OdGiDrawMLineForClosestPoint: the drawing context that hands a multiline's primitives to a closest-point calculator.
#ifndef OD_ODGIDRAWMLINEFORCLOSESTPOINT_H
#define OD_ODGIDRAWMLINEFORCLOSESTPOINT_H

#include "DbFastExtentsStandIn.h"
#include "Gi/OdGiDummyGeometry.h"

class OdGiConveyorGeometry;

// Stands in for the vectorizer of the graphics library (not built yet): a
// light world draw of the explode regeneration kind that keeps the traits as
// set and sends polylines, circles and arcs in world coordinates straight to
// the connected geometry, as the vectorizer's conveyor would. Nested
// drawables are drawn only when they are multilines.
class OdGiDrawMLineForClosestPoint : public OdGiDummyGeometry<OdGiWorldDrawImplStandIn>
{
 public:
  // The geometry every primitive goes to; null drops them.
  void connect(OdGiConveyorGeometry* pDestination) { m_pDestination = pDestination; }

  OdGiRegenType regenType() const override { return kOdGiForExplode; }
  void draw(const OdGiDrawable* pDrawable) override;

  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
  void circle(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint) override;
  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override;
  void circularArc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint,
                   OdGiArcType arcType) override;
  void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                OdGsMarker baseSubEntMarker) override;
  void ellipArc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointOverrides, OdGiArcType arcType) override;

 private:
  OdGiConveyorGeometry* m_pDestination = nullptr;
};

#endif  // OD_ODGIDRAWMLINEFORCLOSESTPOINT_H
