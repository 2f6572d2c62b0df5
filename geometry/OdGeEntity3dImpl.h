// OdGeEntity3dImpl: the root of the 3d geometry implementation classes.
#ifndef OD_GE_ENTITY3DIMPL_H
#define OD_GE_ENTITY3DIMPL_H

#include "Ge/OdGe.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGePoint3d.h"
#include "OdGeImplPool.h"

class OdGeMatrix3d;
class OdGePlane;

// Implementation objects carry the values and algorithms of the public fronts.
// Operations a class does not provide answer through the not-implemented
// protocol (code 3 through the error hook, then OdError_GeNotImplemted); when a
// host hook returns they give a neutral result.
class OdGeEntity3dImpl
{
 public:
  OdGeEntity3dImpl() {}
  OdGeEntity3dImpl(const OdGeEntity3dImpl&) {}
  OdGeEntity3dImpl& operator=(const OdGeEntity3dImpl&) { return *this; }
  virtual ~OdGeEntity3dImpl() {}

  virtual bool isKindOf(OdGe::EntityId entType) const;
  virtual OdGe::EntityId type() const;
  // A new implementation equal to this one, from the class's pool; owned by the
  // caller.
  virtual OdGeEntity3dImpl* copy() const;
  virtual bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const;
  virtual OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm);
  // The four transformations below build their matrix and hand it to
  // transformBy, so a class that transforms by matrix gets them all.
  virtual OdGeEntity3dImpl& translateBy(const OdGeVector3d& translateVec);
  // Angle in radians, counter-clockwise about `vect` through `wrtPoint`.
  virtual OdGeEntity3dImpl& rotateBy(double angle, const OdGeVector3d& vect,
                                     const OdGePoint3d& wrtPoint);
  virtual OdGeEntity3dImpl& mirror(const OdGePlane& plane);
  virtual OdGeEntity3dImpl& scaleBy(double scaleFactor, const OdGePoint3d& wrtPoint);
  virtual bool isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const;

  // isEqualTo under the default tolerance, and its negation.
  bool operator==(const OdGeEntity3dImpl& other) const;
  bool operator!=(const OdGeEntity3dImpl& other) const;
};

#endif  // OD_GE_ENTITY3DIMPL_H
