// OdGeSurfaceImpl: the base of the surface implementations.
#ifndef OD_GE_SURFACEIMPL_H
#define OD_GE_SURFACEIMPL_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeSurface.h"
#include "Ge/OdGeVector2d.h"
#include "OdGeEntity3dImpl.h"

class OdGeInterval;

// The virtual operations behind OdGeSurface; the base provides only the normal
// reversal flag, every other operation answers through the not-implemented
// protocol.
class OdGeSurfaceImpl : public OdGeEntity3dImpl
{
 public:
  OdGeSurfaceImpl() : m_bNormalReversed(false) {}
  OdGeSurfaceImpl(const OdGeSurfaceImpl& source) = default;
  OdGeSurfaceImpl& operator=(const OdGeSurfaceImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;

  virtual OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol) const;
  // The surface point at the parameter of `point`: evalPoint of paramOf; true.
  virtual bool project(const OdGePoint3d& point, OdGePoint3d& projPoint, const OdGeTol& tol) const;
  virtual bool isNormalReversed() const;
  virtual OdGeSurfaceImpl& reverseNormal();
  virtual void getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const;
  virtual bool isClosedInU(const OdGeTol& tol) const;
  virtual bool isClosedInV(const OdGeTol& tol) const;
  virtual OdGePoint3d evalPoint(const OdGePoint2d& param) const;
  virtual OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd,
                                OdGeVector3dArray& derivatives) const;
  virtual OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd,
                                OdGeVector3dArray& derivatives, OdGeVector3d& normal) const;

 protected:
  bool m_bNormalReversed;
};

#endif  // OD_GE_SURFACEIMPL_H
