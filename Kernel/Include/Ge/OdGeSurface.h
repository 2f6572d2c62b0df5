// OdGeSurface: the public interface of every surface.
#ifndef OD_GE_ODGESURFACE_H
#define OD_GE_ODGESURFACE_H

#include "Ge/OdGeEntity3d.h"
#include "Ge/OdGeVector3dArray.h"
#include "OdResult.h"

class OdGeInterval;
class OdGePoint2d;
class OdGePointOnSurface;
class OdGeSurfaceImpl;

// A surface maps parameters (u, v) to points. Operations forward to the
// implementation; one its class does not provide raises the not-implemented
// error (code 3).
class OdGeSurface : public OdGeEntity3d
{
 public:
  // The (u, v) of the surface point nearest to `point`.
  OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Whether the point lies on the surface; `paramPoint` receives its (u, v).
  bool isOn(const OdGePoint3d& point, OdGePoint2d& paramPoint,
            const OdGeTol& tol = OdGeContext::defaultTol) const;
  using OdGeEntity3d::isOn;
  OdGePoint3d closestPointTo(const OdGePoint3d& point,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  void getClosestPointTo(const OdGePoint3d& point, OdGePointOnSurface& result,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  double distanceTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;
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

  // The parameter remapping: (false, 1, 1, 0, 0) unless the surface is a
  // reparameterised one.
  OdResult getReparameterization(bool& swapUV, double& uScale, double& vScale, double& uOffset,
                                 double& vOffset) const;
  // Remaps the parameters (u, v) -> (uScale u + uOffset, vScale v + vOffset),
  // swapped first when `swapUV`; the implementation may be replaced by a
  // reparameterised one. Surfaces that cannot be remapped raise the
  // not-implemented error and keep their implementation.
  OdResult setReparameterization(bool swapUV = false, double uScale = 1.0, double vScale = 1.0,
                                 double uOffset = 0.0, double vOffset = 0.0);
  // The ranges of the surface's own parameterisation, before any remapping.
  void getEnvelopeForward(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const;
  bool setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV);

  OdGeSurface& operator=(const OdGeSurface& surface);

 protected:
  OdGeSurface() {}
  OdGeSurface(const OdGeSurface& source) : OdGeEntity3d(source) {}

  OdGeSurfaceImpl* surfaceImpl() const;
};

#endif  // OD_GE_ODGESURFACE_H
