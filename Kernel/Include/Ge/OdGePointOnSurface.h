// OdGePointOnSurface: a point given by a surface and a (u, v) parameter on it.
#ifndef OD_GE_ODGEPOINTONSURFACE_H
#define OD_GE_ODGEPOINTONSURFACE_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePointEnt3d.h"
#include "Ge/OdGeVector2d.h"

class OdGePointOnSurfaceImpl;
class OdGeSurface;

// The surface is referred to, not owned; it must outlive its use here. The
// forms taking a parameter (and a surface) store them first, then answer as the
// form without them.
class OdGePointOnSurface : public OdGePointEnt3d
{
 public:
  // No surface, parameter (0, 0).
  OdGePointOnSurface();
  explicit OdGePointOnSurface(const OdGeSurface& surface);
  OdGePointOnSurface(const OdGeSurface& surface, const OdGePoint2d& param);
  OdGePointOnSurface(const OdGePointOnSurface& source);

  // Null when no surface is set.
  const OdGeSurface* surface() const;
  OdGePoint2d parameter() const;

  // The surface evaluated at the parameter; without a surface, code 255 through
  // the error hook and the origin.
  OdGePoint3d point() const;
  OdGePoint3d point(const OdGePoint2d& param);
  OdGePoint3d point(const OdGeSurface& surface, const OdGePoint2d& param);

  // Not provided by the implementation: the not-implemented error (after the
  // forms with arguments have stored them).
  OdGeVector3d normal() const;
  OdGeVector3d normal(const OdGePoint2d& param);
  OdGeVector3d normal(const OdGeSurface& surface, const OdGePoint2d& param);
  OdGeVector3d uDeriv(int order) const;
  OdGeVector3d uDeriv(int order, const OdGePoint2d& param);
  OdGeVector3d uDeriv(int order, const OdGeSurface& surface, const OdGePoint2d& param);
  OdGeVector3d vDeriv(int order) const;
  OdGeVector3d vDeriv(int order, const OdGePoint2d& param);
  OdGeVector3d vDeriv(int order, const OdGeSurface& surface, const OdGePoint2d& param);
  OdGeVector3d mixedPartial() const;
  OdGeVector3d mixedPartial(const OdGePoint2d& param);
  OdGeVector3d mixedPartial(const OdGeSurface& surface, const OdGePoint2d& param);
  OdGeVector3d tangentVector(const OdGeVector2d& vec) const;
  OdGeVector3d tangentVector(const OdGeVector2d& vec, const OdGePoint2d& param);
  OdGeVector3d tangentVector(const OdGeVector2d& vec, const OdGeSurface& surface,
                             const OdGePoint2d& param);
  OdGeVector2d inverseTangentVector(const OdGeVector3d& vec) const;
  OdGeVector2d inverseTangentVector(const OdGeVector3d& vec, const OdGePoint2d& param);
  OdGeVector2d inverseTangentVector(const OdGeVector3d& vec, const OdGeSurface& surface,
                                    const OdGePoint2d& param);

  OdGePointOnSurface& setSurface(const OdGeSurface& surface);
  OdGePointOnSurface& setParameter(const OdGePoint2d& param);

  // Between two points on surfaces the surface pointer and the parameter are
  // copied in place; otherwise a copy of the other's implementation replaces
  // this one's.
  OdGePointOnSurface& operator=(const OdGePointOnSurface& source);

 private:
  OdGePointOnSurfaceImpl* pointImpl() const;
};

#endif  // OD_GE_ODGEPOINTONSURFACE_H
