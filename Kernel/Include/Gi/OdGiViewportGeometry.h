// OdGiViewportGeometry: the geometry interface of viewport drawing.
#ifndef OD_ODGIVIEWPORTGEOMETRY_H
#define OD_ODGIVIEWPORTGEOMETRY_H

#include "Gi/OdGiGeometry.h"

class OdGePoint2d;

// Adds primitives in eye coordinates (after the view's world-to-eye transform)
// and in device coordinates.
class OdGiViewportGeometry : public OdGiGeometry
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiViewportGeometry);

  virtual void polylineEye(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  virtual void polygonEye(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  virtual void polylineDc(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  virtual void polygonDc(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;

  // Raster image on the parallelogram origin, origin + u, origin + v in device
  // coordinates, clipped by the optional boundary of numBoundPts points.
  virtual void rasterImageDc(const OdGePoint3d& origin, const OdGeVector3d& u,
                             const OdGeVector3d& v, const OdGiRasterImage* pImage,
                             const OdGePoint2d* uvBoundary, OdInt32 numBoundPts,
                             bool transparency = false, double brightness = 50.0,
                             double contrast = 50.0, double fade = 0.0) = 0;

  // An object that draws itself, placed like rasterImageDc; the flags are
  // handed on unchanged.
  virtual void metafileDc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                          const OdRxObject* pMetafile, bool dcAligned = true,
                          bool allowClipping = false) = 0;

  // Base: nothing.
  virtual void reservedDcPrimitive();
};

typedef OdSmartPtr<OdGiViewportGeometry> OdGiViewportGeometryPtr;

#endif  // OD_ODGIVIEWPORTGEOMETRY_H
