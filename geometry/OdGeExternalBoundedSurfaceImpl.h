// OdGeExternalBoundedSurfaceImpl: a surface whose geometry another object holds.
#ifndef OD_GE_EXTERNALBOUNDEDSURFACEIMPL_H
#define OD_GE_EXTERNALBOUNDEDSURFACEIMPL_H

#include "OdGeSurfaceImpl.h"

class OdGeExternalSurface;

// The held object and its kind: 0 an object of the modeler's external-surface
// interface, 2 a public OdGeSurface (always the caller's), 3 nothing (the
// default). Only kind 0 can be owned. The external-surface interface is not
// part of the library yet, so a kind-0 object is treated as one of neither
// interface kind: its queries answer their neutral values, and copying it
// yields nothing.
class OdGeExternalBoundedSurfaceImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGeExternalBoundedSurfaceImpl)
 public:
  OdGeExternalBoundedSurfaceImpl();
  OdGeExternalBoundedSurfaceImpl(void* pSurface, int kind, bool makeCopy);
  OdGeExternalBoundedSurfaceImpl(const OdGeExternalBoundedSurfaceImpl& source);
  ~OdGeExternalBoundedSurfaceImpl() override;
  // The normal flag, then set(other's object, kind, owning flag): an owned
  // object is copied, a shared one shared.
  OdGeExternalBoundedSurfaceImpl& operator=(const OdGeExternalBoundedSurfaceImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeSurfaceImpl::isOn;
  void getClosestPointTo(const OdGePoint3d& point, OdGePointOnSurface& result,
                         const OdGeTol& tol) const override;
  OdGeSurfaceImpl& reverseNormal() override;
  void getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const override;
  bool isClosedInU(const OdGeTol& tol) const override;
  bool isClosedInV(const OdGeTol& tol) const override;
  // Kind 2: the held surface's point (the origin when none is held); any other
  // kind throws OdError(eNotImplementedYet).
  OdGePoint3d evalPoint(const OdGePoint2d& param) const override;
  using OdGeSurfaceImpl::evalPoint;
  // Kind 2: the held surface's projection (false when none is held); any other
  // kind throws OdError(eNotImplementedYet).
  bool project(const OdGePoint3d& point, OdGePoint3d& projPoint, const OdGeTol& tol) const override;

  virtual int getObjectKind() const;
  virtual bool isDefined() const;
  virtual void getExternalSurface(void*& pSurface) const;
  // The new surface, when one is made, belongs to the caller.
  virtual void getBaseSurface(OdGeSurface*& pSurface) const;
  virtual void getBaseSurface(OdGeExternalSurface& surface) const;
  virtual bool isPlane() const;
  virtual bool isSphere() const;
  virtual bool isCylinder() const;
  virtual bool isCone() const;
  virtual bool isEllipCylinder() const;
  virtual bool isEllipCone() const;
  virtual bool isTorus() const;
  virtual bool isNurbs() const;
  virtual bool isExternalSurface() const;
  virtual int numContours() const;
  // The two arguments go unchanged to a bounded external object.
  virtual void getContours(int& numContours, void*& pContours) const;
  // Releases an owned object first, then holds `pSurface` of `kind`: shared
  // without makeCopy, a copy with it (kind 0 only; other kinds report "set" as
  // not implemented and hold nothing). Kind 3 holds and owns nothing.
  virtual OdGeExternalBoundedSurfaceImpl& set(void* pSurface, int kind, bool makeCopy);
  virtual bool isOwnerOfSurface() const;
  // A shared object is replaced by an owned copy.
  virtual OdGeExternalBoundedSurfaceImpl& makeOwnCopy();

 private:
  enum
  {
    kExternalInterface = 0,
    kGeSurface = 2,
    kNone = 3
  };
  bool kindTest(const char* methodName) const;
  void release();

  void* m_pObject;
  OdInt32 m_objectKind;
  bool m_bOwnsObject;
};

#endif  // OD_GE_EXTERNALBOUNDEDSURFACEIMPL_H
