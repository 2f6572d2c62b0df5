// AddExtrusion: the conveyor node that gives SHX text strokes the extrusion of their text.
#ifndef CX_DBROOT_ADDEXTRUSION_H
#define CX_DBROOT_ADDEXTRUSION_H

#include "Gi/OdGiConveyorNodeImpl.h"
#include "Gi/OdGiEmptyGeometry.h"
#include "OdStaticRxObject.h"

class OdGeVector3d;

// With a vector it passes on polylines, circles and circular and elliptical
// arcs with that vector as their extrusion and drops every other primitive
// (filled shapes have no extrusion). Without one it is pass-through. It lives
// on its user's stack; the vector is not owned.
class AddExtrusion : public OdStaticRxObject<OdGiConveyorNodeImpl<AddExtrusion, OdGiConveyorNode>>,
                     public OdGiEmptyGeometry
{
 public:
  explicit AddExtrusion(const OdGeVector3d* pExtrusion = nullptr) : m_pExtrusion(pExtrusion) {}

  // Changing the vector re-points the sources (in or out of the chain).
  void setExtrusion(const OdGeVector3d* pExtrusion)
  {
    m_pExtrusion = pExtrusion;
    updateSources();
  }
  const OdGeVector3d* extrusion() const { return m_pExtrusion; }

  OdGiConveyorGeometry& entryGeometry()
  {
    return m_pExtrusion ? static_cast<OdGiConveyorGeometry&>(*this) : destGeometry();
  }

  void polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                    const OdGeVector3d*, OdGsMarker baseSubEntMarker) override
  {
    destGeometry().polylineProc(numPoints, vertexList, pNormal, m_pExtrusion, baseSubEntMarker);
  }
  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                  const OdGeVector3d*) override
  {
    destGeometry().circleProc(center, radius, normal, m_pExtrusion);
  }
  void circle3ptProc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                     const OdGeVector3d*) override
  {
    destGeometry().circle3ptProc(p1, p2, p3, m_pExtrusion);
  }
  void circArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType,
                   const OdGeVector3d*) override
  {
    destGeometry().circArcProc(center, radius, normal, startVector, sweepAngle, arcType,
                               m_pExtrusion);
  }
  void circArc3ptProc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                      OdGiArcType arcType, const OdGeVector3d*) override
  {
    destGeometry().circArc3ptProc(p1, p2, p3, arcType, m_pExtrusion);
  }
  void ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointOverrides,
                    OdGiArcType arcType, const OdGeVector3d*) override
  {
    destGeometry().ellipArcProc(ellipArc, endPointOverrides, arcType, m_pExtrusion);
  }

 private:
  const OdGeVector3d* m_pExtrusion;
};

#endif  // CX_DBROOT_ADDEXTRUSION_H
