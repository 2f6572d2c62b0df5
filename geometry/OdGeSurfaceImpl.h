// OdGeSurfaceImpl: the base of the surface implementations.
#ifndef OD_GE_SURFACEIMPL_H
#define OD_GE_SURFACEIMPL_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeSurface.h"
#include "Ge/OdGeVector2d.h"
#include "OdGeEntity3dImpl.h"
#include "OdResult.h"

class OdGeInterval;
class OdGePointOnSurface;

// The virtual operations behind OdGeSurface, in the front's order. The base
// holds the one state every surface shares, whether its normal is reversed, and
// provides the flag, projection through paramOf and evalPoint, the identity
// reparameterisation and getEnvelopeForward; every other operation answers
// through the not-implemented protocol. Surface parameters are (u, v) pairs.
class OdGeSurfaceImpl : public OdGeEntity3dImpl
{
 public:
  OdGeSurfaceImpl() : m_bNormalReversed(false) {}
  OdGeSurfaceImpl(const OdGeSurfaceImpl& source)
      : OdGeEntity3dImpl(source), m_bNormalReversed(false)
  {
    *this = source;
  }
  // Copies the normal flag.
  OdGeSurfaceImpl& operator=(const OdGeSurfaceImpl& source)
  {
    if (this != &source) m_bNormalReversed = source.m_bNormalReversed;
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;

  virtual OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual bool isOn(const OdGePoint3d& point, OdGePoint2d& paramPoint, const OdGeTol& tol) const;
  using OdGeEntity3dImpl::isOn;
  virtual OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual void getClosestPointTo(const OdGePoint3d& point, OdGePointOnSurface& result,
                                 const OdGeTol& tol) const;
  virtual double distanceTo(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual bool isNormalReversed() const;
  // Toggles the normal flag; nothing else changes.
  virtual OdGeSurfaceImpl& reverseNormal();
  virtual void getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const;
  virtual bool isClosedInU(const OdGeTol& tol) const;
  virtual bool isClosedInV(const OdGeTol& tol) const;
  virtual OdGePoint3d evalPoint(const OdGePoint2d& param) const;
  virtual OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd,
                                OdGeVector3dArray& derivatives) const;
  virtual OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd,
                                OdGeVector3dArray& derivatives, OdGeVector3d& normal) const;
  // The surface point at paramOf of `point` (under the default tolerance; `tol`
  // is not used); true.
  virtual bool project(const OdGePoint3d& point, OdGePoint3d& projPoint, const OdGeTol& tol) const;
  // The parameter remapping: the identity (false, 1, 1, 0, 0) and eOk unless the
  // surface is a reparameterised one.
  virtual OdResult getReparameterization(bool& swapUV, double& uScale, double& vScale,
                                         double& uOffset, double& vOffset) const;
  // Surfaces that can be reparameterised answer eOk and a new implementation in
  // `pReplacement` that the front takes in place of this one.
  virtual OdResult setReparameterization(bool swapUV, double uScale, double vScale, double uOffset,
                                         double vOffset, OdGeSurfaceImpl*& pReplacement);
  // The ranges of the surface's own parameterisation (getEnvelope unless the
  // surface is reparameterised).
  virtual void getEnvelopeForward(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const;
  virtual bool setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV);

 protected:
  bool m_bNormalReversed;
};

#endif  // OD_GE_SURFACEIMPL_H
