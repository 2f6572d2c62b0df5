// OdGeEntity2d: the front of every public 2d geometry object.
#ifndef OD_GE_ODGEENTITY2D_H
#define OD_GE_ODGEENTITY2D_H

#include <cstddef>

#include "Ge/OdGe.h"
#include "Ge/OdGeContext.h"

class OdGeEntity2dImpl;
class OdGeMatrix2d;
class OdGePoint2d;
class OdGeLine2d;
class OdGeVector2d;

// A front holds one pointer to an implementation object, taken from the pool of
// the implementation's class and given back when the front is destroyed or gets
// another implementation. A front with no implementation must not be used.
class OdGeEntity2d
{
 public:
  // Destroys the implementation through its deleting destructor.
  ~OdGeEntity2d();

  // Whether the entity is of kind `entType` or derived from it.
  bool isKindOf(OdGe::EntityId entType) const;
  // The kind of the implementation.
  OdGe::EntityId type() const;
  // A new heap front of this root class holding a copy of the implementation;
  // the caller deletes it.
  OdGeEntity2d* copy() const;
  // False when the kinds differ; otherwise the implementations compare.
  bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool operator==(const OdGeEntity2d& other) const { return isEqualTo(other); }
  bool operator!=(const OdGeEntity2d& other) const { return !isEqualTo(other); }

  OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm);
  OdGeEntity2d& translateBy(const OdGeVector2d& translateVec);
  // Angle in radians, counter-clockwise about `wrtPoint`.
  OdGeEntity2d& rotateBy(double angle, const OdGePoint2d& wrtPoint);
  OdGeEntity2d& rotateBy(double angle);
  OdGeEntity2d& mirror(const OdGeLine2d& line);
  OdGeEntity2d& scaleBy(double scaleFactor, const OdGePoint2d& wrtPoint);
  OdGeEntity2d& scaleBy(double scaleFactor);
  bool isOn(const OdGePoint2d& pnt, const OdGeTol& tol = OdGeContext::defaultTol) const;

  // Generic assignment: a copy of the other's implementation replaces this one's.
  OdGeEntity2d& operator=(const OdGeEntity2d& entity);

  // Makes `pImpl` the implementation (owned from now on), destroying the previous
  // one unless it is the same object.
  void connectTo(OdGeEntity2dImpl* pImpl);
  // The implementation object (for the geometry library's own code).
  OdGeEntity2dImpl* impl() const { return m_pImpl; }

  static void* operator new(std::size_t size);
  static void operator delete(void* p);

 protected:
  // No implementation yet; derived fronts attach theirs.
  OdGeEntity2d() : m_pImpl(nullptr) {}
  // Takes ownership of `pImpl`.
  explicit OdGeEntity2d(OdGeEntity2dImpl* pImpl) : m_pImpl(pImpl) {}
  // Attaches a copy of the other's implementation.
  OdGeEntity2d(const OdGeEntity2d& source);

  OdGeEntity2dImpl* m_pImpl;
};

#endif  // OD_GE_ODGEENTITY2D_H
