// OdGeExternalBoundedSurface: a bounded surface whose geometry another object holds.
#ifndef OD_GE_ODGEEXTERNALBOUNDEDSURFACE_H
#define OD_GE_ODGEEXTERNALBOUNDEDSURFACE_H

#include "Ge/OdGeSurface.h"

class OdGeExternalBoundedSurfaceImpl;
class OdGeExternalSurface;

// The held object's kind: 0 an object of the modeler's external-surface
// interface, 2 a public OdGeSurface (never owned), 3 nothing. A surface either
// shares the caller's object (the caller keeps it alive) or owns its own copy.
class OdGeExternalBoundedSurface : public OdGeSurface
{
 public:
  // Nothing held: kind 3, not owning.
  OdGeExternalBoundedSurface();
  // An owned object is copied, a shared one shared.
  OdGeExternalBoundedSurface(const OdGeExternalBoundedSurface& source);
  OdGeExternalBoundedSurface(void* pSurface, int kind, bool makeCopy = true);

  int externalSurfaceKind() const;
  bool isDefined() const;
  void getExternalSurface(void*& pSurface) const;
  // A surface handed out here belongs to the caller.
  void getBaseSurface(OdGeSurface*& pSurface) const;
  void getBaseSurface(OdGeExternalSurface& surface) const;
  bool isPlane() const;
  bool isSphere() const;
  bool isCylinder() const;
  bool isCone() const;
  bool isEllipCylinder() const;
  bool isEllipCone() const;
  bool isTorus() const;
  bool isNurbs() const;
  bool isExternalSurface() const;
  int numContours() const;
  void getContours(int& numContours, void*& pContours) const;
  // Releases an owned object, then holds `pSurface`: shared, or copied with
  // `makeCopy`. Kind 3 holds nothing.
  OdGeExternalBoundedSurface& set(void* pSurface, int kind, bool makeCopy = true);
  bool isOwnerOfSurface() const;
  // A shared object is replaced by an owned copy.
  OdGeExternalBoundedSurface& setToOwnSurface();

  OdGeExternalBoundedSurface& operator=(const OdGeExternalBoundedSurface& surface);

 private:
  OdGeExternalBoundedSurfaceImpl* boundedImpl() const;
};

#endif  // OD_GE_ODGEEXTERNALBOUNDEDSURFACE_H
