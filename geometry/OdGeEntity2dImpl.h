// OdGeEntity2dImpl: the root of the 2d geometry implementation classes.
#ifndef OD_GE_ENTITY2DIMPL_H
#define OD_GE_ENTITY2DIMPL_H

#include "Ge/OdGe.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector2d.h"
#include "OdGeImplPool.h"

class OdGeMatrix2d;
class OdGeLine2d;

// Implementation objects carry the values and algorithms of the public 2d fronts.
// Operations a class does not provide answer through the not-implemented
// protocol (code 3 through the error hook, then OdError_GeNotImplemted).
class OdGeEntity2dImpl
{
 public:
  OdGeEntity2dImpl() {}
  OdGeEntity2dImpl(const OdGeEntity2dImpl&) {}
  OdGeEntity2dImpl& operator=(const OdGeEntity2dImpl&) { return *this; }
  virtual ~OdGeEntity2dImpl() {}

  virtual bool isKindOf(OdGe::EntityId entType) const;
  virtual OdGe::EntityId type() const;
  // A new implementation equal to this one, from the class's pool; owned by the
  // caller.
  virtual OdGeEntity2dImpl* copy() const;
  virtual bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const;
  virtual OdGeEntity2dImpl& transformBy(const OdGeMatrix2d& xfm);
  // The motions below build their matrix and go through transformBy.
  virtual OdGeEntity2dImpl& translateBy(const OdGeVector2d& translateVec);
  virtual OdGeEntity2dImpl& rotateBy(double angle, const OdGePoint2d& wrtPoint);
  virtual OdGeEntity2dImpl& mirror(const OdGeLine2d& line);
  virtual OdGeEntity2dImpl& scaleBy(double scaleFactor, const OdGePoint2d& wrtPoint);
  virtual bool isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const;

  // isEqualTo under the default tolerance.
  bool operator==(const OdGeEntity2dImpl& other) const { return isEqualTo(&other, OdGeContext::defaultTol); }
  bool operator!=(const OdGeEntity2dImpl& other) const { return !(*this == other); }
};

#endif  // OD_GE_ENTITY2DIMPL_H
