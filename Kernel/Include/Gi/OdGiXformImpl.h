// OdGiXformImpl: the transform node: maps every primitive through a matrix.
#ifndef OD_ODGIXFORMIMPL_H
#define OD_ODGIXFORMIMPL_H

#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiConveyorGeometry.h"
#include "Gi/OdGiConveyorNodeImpl.h"
#include "Gi/OdGiXform.h"

// The matrix is classified when set: kind 0 (identity) makes the node
// pass-through; kind 1 (orthogonal with one scale) keeps circles and arcs as
// such; kind 2 (any other) sends them as polylines, since a circle may turn
// into an ellipse.
class OdGiXformImpl : public OdGiConveyorNodeImpl<OdGiXformImpl, OdGiXform>,
                      public OdGiConveyorGeometry
{
 public:
  enum Kind
  {
    kIdentity = 0,
    kUniform = 1,
    kGeneral = 2
  };

  OdGiXformImpl() = default;

  void setTransform(const OdGeMatrix3d& xfm) override;
  const OdGeMatrix3d& transform() const override { return m_xfm; }
  void setOption(OdUInt8 option) override { m_option = option; }
  OdUInt8 option() const override { return m_option; }
  Kind kind() const { return m_kind; }

  // Sources draw into the node itself unless the matrix is the identity.
  OdGiConveyorGeometry& entryGeometry()
  {
    return m_kind == kIdentity ? destGeometry() : static_cast<OdGiConveyorGeometry&>(*this);
  }

  void polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                    const OdGeVector3d* pExtrusion, OdGsMarker baseSubEntMarker) override;
  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                  const OdGeVector3d* pExtrusion) override;
  void circle3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                     const OdGePoint3d& thirdPoint, const OdGeVector3d* pExtrusion) override;
  void circArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType,
                   const OdGeVector3d* pExtrusion) override;
  void circArc3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                      const OdGePoint3d& thirdPoint, OdGiArcType arcType,
                      const OdGeVector3d* pExtrusion) override;
  void shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                 const OdInt32* faceList, const OdGiEdgeData* pEdgeData,
                 const OdGiFaceData* pFaceData, const OdGiVertexData* pVertexData) override;

 private:
  // A transformed extrusion vector (null stays null).
  const OdGeVector3d* xformVector(const OdGeVector3d* pVector, OdGeVector3d& storage) const;
  // Sends an arc of centre, radius, plane normal and start vector as a polyline.
  void arcAsPolyline(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweepAngle,
                     const OdGeVector3d* pExtrusion);

  OdGeMatrix3d m_xfm;
  Kind m_kind = kIdentity;
  OdUInt8 m_option = 0;
};

#endif  // OD_ODGIXFORMIMPL_H
