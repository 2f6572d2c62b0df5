// OdGsCache: the interface of the graphics data cached for one drawable.
#ifndef OD_ODGSCACHE_H
#define OD_ODGSCACHE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGeExtents3d;
class OdGiDrawable;
class OdGsModel;

// Implemented by the graphics system's nodes.
class OdGsCache : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGsCache);

  // The model the cache belongs to.
  virtual OdGsModel* model() const = 0;
  // Attaches the cache to another drawable (null detaches it).
  virtual void reset(OdGiDrawable* pNewDrawable) = 0;
  // The extents of the cached geometry; false when there are none.
  virtual bool extents(OdGeExtents3d& extents) const = 0;
};

typedef OdSmartPtr<OdGsCache> OdGsCachePtr;

#endif  // OD_ODGSCACHE_H
