// OdGiEmptyGeometry: a conveyor geometry that ignores every primitive.
#ifndef OD_ODGIEMPTYGEOMETRY_H
#define OD_ODGIEMPTYGEOMETRY_H

#include "Gi/OdGiConveyorGeometry.h"

// The destination of a conveyor output that is connected to nothing.
class OdGiEmptyGeometry : public OdGiConveyorGeometry
{
 public:
  void polylineProc(OdInt32, const OdGePoint3d*, const OdGeVector3d*, const OdGeVector3d*,
                    OdGsMarker) override
  {
  }
  void circleProc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d*) override {}
  void circArc3ptProc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, OdGiArcType,
                      const OdGeVector3d*) override
  {
  }
  void shellProc(OdInt32, const OdGePoint3d*, OdInt32, const OdInt32*, const OdGiEdgeData*,
                 const OdGiFaceData*, const OdGiVertexData*) override
  {
  }

  // One shared instance; it has no state.
  static OdGiEmptyGeometry& kVoid()
  {
    static OdGiEmptyGeometry s_void;
    return s_void;
  }
};

#endif  // OD_ODGIEMPTYGEOMETRY_H
