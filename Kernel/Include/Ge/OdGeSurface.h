// OdGeSurface: the public interface of every surface.
#ifndef OD_GE_ODGESURFACE_H
#define OD_GE_ODGESURFACE_H

#include "Ge/OdGeEntity3d.h"
#include "Ge/OdGeVector3dArray.h"

class OdGeInterval;
class OdGePoint2d;
class OdGeSurfaceImpl;

// A surface maps parameters (u, v) to points. Operations forward to the
// implementation; one its class does not provide raises the not-implemented
// error (code 3).
class OdGeSurface : public OdGeEntity3d
{
 public:
  // The (u, v) of the surface point nearest to `point`.
  OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;
  using OdGeEntity3d::isOn;
  // The surface point at the parameter of `point` (evalPoint of paramOf).
  bool project(const OdGePoint3d& point, OdGePoint3d& projPoint,
               const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Whether the surface normal is reversed.
  bool isNormalReversed() const;
  OdGeSurface& reverseNormal();
  // The parameter ranges in u and v.
  void getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const;
  bool isClosedInU(const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isClosedInV(const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint3d evalPoint(const OdGePoint2d& param) const;
  // Point at (u, v); `derivatives` receives the partial derivatives up to
  // `derivOrd` (u, v, then the mixed and higher ones).
  OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd,
                        OdGeVector3dArray& derivatives) const;
  OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd, OdGeVector3dArray& derivatives,
                        OdGeVector3d& normal) const;

  OdGeSurface& operator=(const OdGeSurface& surface);

 protected:
  OdGeSurface() {}
  OdGeSurface(const OdGeSurface& source) : OdGeEntity3d(source) {}

  OdGeSurfaceImpl* surfaceImpl() const;
};

#endif  // OD_GE_ODGESURFACE_H
