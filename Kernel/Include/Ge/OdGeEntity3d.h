// OdGeEntity3d: the front of every public 3d geometry object.
#ifndef OD_GE_ODGEENTITY3D_H
#define OD_GE_ODGEENTITY3D_H

#include "Ge/OdGe.h"
#include "Ge/OdGeContext.h"

class OdGeEntity3dImpl;
class OdGeMatrix3d;
class OdGePoint3d;
class OdGePlane;
class OdGeVector3d;

// A front holds one pointer to an implementation object, taken from the pool of
// the implementation's class and given back when the front is destroyed or gets
// another implementation. A front with no implementation must not be used.
class OdGeEntity3d
{
 public:
  // Destroys the implementation through its deleting destructor.
  ~OdGeEntity3d();

  // Whether the entity is of kind `entType` or derived from it.
  bool isKindOf(OdGe::EntityId entType) const;
  // The kind of the implementation.
  OdGe::EntityId type() const;
  // A new front of this class's root holding a copy of the implementation;
  // owned by the caller (delete it).
  OdGeEntity3d* copy() const;
  // False when the kinds differ; otherwise the implementations compare.
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // isEqualTo under the default tolerance, and its negation.
  bool operator==(const OdGeEntity3d& other) const;
  bool operator!=(const OdGeEntity3d& other) const;

  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm);
  OdGeEntity3d& translateBy(const OdGeVector3d& translateVec);
  // Angle in radians, counter-clockwise about `vect` through `wrtPoint`.
  OdGeEntity3d& rotateBy(double angle, const OdGeVector3d& vect, const OdGePoint3d& wrtPoint);
  OdGeEntity3d& rotateBy(double angle, const OdGeVector3d& vect);
  OdGeEntity3d& mirror(const OdGePlane& plane);
  OdGeEntity3d& scaleBy(double scaleFactor, const OdGePoint3d& wrtPoint);
  OdGeEntity3d& scaleBy(double scaleFactor);
  bool isOn(const OdGePoint3d& pnt, const OdGeTol& tol = OdGeContext::defaultTol) const;

  // Generic assignment: a copy of the other's implementation replaces this one's.
  OdGeEntity3d& operator=(const OdGeEntity3d& entity);

  // Makes `pImpl` the implementation (owned from now on), destroying the previous
  // one unless it is the same object.
  void connectTo(OdGeEntity3dImpl* pImpl);
  // The implementation object (for the geometry library's own code).
  OdGeEntity3dImpl* impl() const { return m_pImpl; }

 protected:
  // No implementation yet; derived fronts attach theirs.
  OdGeEntity3d() : m_pImpl(nullptr) {}
  // Takes ownership of `pImpl`.
  explicit OdGeEntity3d(OdGeEntity3dImpl* pImpl) : m_pImpl(pImpl) {}
  // Attaches a copy of the other's implementation.
  OdGeEntity3d(const OdGeEntity3d& source);

  OdGeEntity3dImpl* m_pImpl;
};

#endif  // OD_GE_ODGEENTITY3D_H
