// OdGePointOnSurfaceImpl: the implementation of a point given by a surface and (u, v).
#ifndef OD_GE_POINTONSURFACEIMPL_H
#define OD_GE_POINTONSURFACEIMPL_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector2d.h"
#include "OdGePointEnt3dImpl.h"

class OdGeSurface;

// The surface pointer (not owned; null when none) and the parameter. The
// forms with a parameter (and a surface) store them, then run the form of
// their family without them.
class OdGePointOnSurfaceImpl : public OdGePointEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGePointOnSurfaceImpl)
 public:
  OdGePointOnSurfaceImpl() : m_pSurface(nullptr) {}
  explicit OdGePointOnSurfaceImpl(const OdGeSurface* pSurface) : m_pSurface(pSurface) {}
  OdGePointOnSurfaceImpl(const OdGeSurface* pSurface, const OdGePoint2d& param)
      : m_pSurface(pSurface), m_param(param)
  {
  }
  OdGePointOnSurfaceImpl(const OdGePointOnSurfaceImpl& source) = default;
  OdGePointOnSurfaceImpl& operator=(const OdGePointOnSurfaceImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual const OdGeSurface* surface() const;
  virtual OdGePoint2d parameter() const;
  virtual OdGePoint3d point() const;
  virtual OdGePoint3d point(const OdGePoint2d& param);
  virtual OdGePoint3d point(const OdGeSurface& surface, const OdGePoint2d& param);
  virtual OdGeVector3d normal() const;
  virtual OdGeVector3d normal(const OdGePoint2d& param);
  virtual OdGeVector3d normal(const OdGeSurface& surface, const OdGePoint2d& param);
  virtual OdGeVector3d uDeriv(int order) const;
  virtual OdGeVector3d uDeriv(int order, const OdGePoint2d& param);
  virtual OdGeVector3d uDeriv(int order, const OdGeSurface& surface, const OdGePoint2d& param);
  virtual OdGeVector3d vDeriv(int order) const;
  virtual OdGeVector3d vDeriv(int order, const OdGePoint2d& param);
  virtual OdGeVector3d vDeriv(int order, const OdGeSurface& surface, const OdGePoint2d& param);
  virtual OdGeVector3d mixedPartial() const;
  virtual OdGeVector3d mixedPartial(const OdGePoint2d& param);
  virtual OdGeVector3d mixedPartial(const OdGeSurface& surface, const OdGePoint2d& param);
  virtual OdGeVector3d tangentVector(const OdGeVector2d& vec) const;
  virtual OdGeVector3d tangentVector(const OdGeVector2d& vec, const OdGePoint2d& param);
  virtual OdGeVector3d tangentVector(const OdGeVector2d& vec, const OdGeSurface& surface,
                                     const OdGePoint2d& param);
  virtual OdGeVector2d inverseTangentVector(const OdGeVector3d& vec) const;
  virtual OdGeVector2d inverseTangentVector(const OdGeVector3d& vec, const OdGePoint2d& param);
  virtual OdGeVector2d inverseTangentVector(const OdGeVector3d& vec, const OdGeSurface& surface,
                                            const OdGePoint2d& param);
  virtual void setSurface(const OdGeSurface& surface);
  virtual void setParameter(const OdGePoint2d& param);
  OdGePoint3d point3d() const override;

 private:
  const OdGeSurface* m_pSurface;
  OdGePoint2d m_param;
};

#endif  // OD_GE_POINTONSURFACEIMPL_H
