// OdGiConveyorGeometry: the primitives that flow between the stages of a drawing conveyor.
#ifndef OD_ODGICONVEYORGEOMETRY_H
#define OD_ODGICONVEYORGEOMETRY_H

#include "OdaCommon.h"
#include "Gi/OdGiTypes.h"
#include "Gs/OdGsMarker.h"

class OdGeEllipArc3d;
class OdGePoint3d;
class OdGeVector3d;
class OdGiEdgeData;
class OdGiFaceData;
class OdGiVertexData;

// A stage receives each primitive in its coordinates and hands it on (changed or
// not) to its output. Fonts draw characters straight into one. Points are read
// only during the call; nothing is kept.
class OdGiConveyorGeometry
{
 public:
  virtual ~OdGiConveyorGeometry() {}

  // An open polyline of numPoints points. pNormal (or null) is the plane normal,
  // pExtrusion (or null) the thickness vector; baseSubEntMarker -1 for none.
  virtual void polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList,
                            const OdGeVector3d* pNormal, const OdGeVector3d* pExtrusion,
                            OdGsMarker baseSubEntMarker) = 0;

  // A circle of centre, radius and plane normal.
  virtual void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                          const OdGeVector3d* pExtrusion) = 0;

  // A circular arc from firstPoint through secondPoint to thirdPoint.
  virtual void circArc3ptProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                              const OdGePoint3d& thirdPoint, OdGiArcType arcType,
                              const OdGeVector3d* pExtrusion) = 0;

  // A circle through three points. Stages that take no such primitive ignore it.
  virtual void circle3ptProc(const OdGePoint3d& /*firstPoint*/, const OdGePoint3d& /*secondPoint*/,
                             const OdGePoint3d& /*thirdPoint*/, const OdGeVector3d* /*pExtrusion*/)
  {
  }

  // A circular arc of centre and radius from startVector, sweeping sweepAngle
  // about the normal. Stages that take no such primitive ignore it.
  virtual void circArcProc(const OdGePoint3d& /*center*/, double /*radius*/,
                           const OdGeVector3d& /*normal*/, const OdGeVector3d& /*startVector*/,
                           double /*sweepAngle*/, OdGiArcType /*arcType*/,
                           const OdGeVector3d* /*pExtrusion*/)
  {
  }

  // An elliptical arc; endPointOverrides (or null) replaces its two end points.
  // Stages that take no such primitive ignore it.
  virtual void ellipArcProc(const OdGeEllipArc3d& /*ellipArc*/,
                            const OdGePoint3d* /*endPointOverrides*/, OdGiArcType /*arcType*/,
                            const OdGeVector3d* /*pExtrusion*/)
  {
  }

  // A shell: the face list holds, per loop, a vertex count followed by that many
  // indices into vertexList; a negative count starts a hole of the face before.
  virtual void shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList,
                         OdInt32 faceListSize, const OdInt32* faceList,
                         const OdGiEdgeData* pEdgeData, const OdGiFaceData* pFaceData,
                         const OdGiVertexData* pVertexData) = 0;
};

#endif  // OD_ODGICONVEYORGEOMETRY_H
