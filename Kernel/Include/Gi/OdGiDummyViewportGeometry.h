// OdGiDummyViewportGeometry<B>: a viewport geometry interface whose every primitive does nothing.
#ifndef OD_ODGIDUMMYVIEWPORTGEOMETRY_H
#define OD_ODGIDUMMYVIEWPORTGEOMETRY_H

#include "Gi/OdGiDummyGeometry.h"
#include "Gi/OdGiViewportGeometry.h"

// B derives from OdGiViewportGeometry (OdGiViewportDraw_ for the contexts of
// the library). Adds to OdGiDummyGeometry the seven eye and device
// coordinate primitives, which do nothing either.
template <class B>
class OdGiDummyViewportGeometry : public OdGiDummyGeometry<B>
{
 public:
  void polylineEye(OdInt32, const OdGePoint3d*) override {}
  void polygonEye(OdInt32, const OdGePoint3d*) override {}
  void polylineDc(OdInt32, const OdGePoint3d*) override {}
  void polygonDc(OdInt32, const OdGePoint3d*) override {}
  void rasterImageDc(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdGiRasterImage*,
                     const OdGePoint2d*, OdInt32, bool, double, double, double) override
  {
  }
  void metafileDc(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdRxObject*, bool,
                  bool) override
  {
  }
  void reservedDcPrimitive() override {}
};

#endif  // OD_ODGIDUMMYVIEWPORTGEOMETRY_H
