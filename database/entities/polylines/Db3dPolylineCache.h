// The vertex cache of 3d polylines loaded from a file: vertex positions and flag bytes kept by the polyline while the vertex objects are unloaded behind resolvers.
#ifndef OD_DB3DPOLYLINECACHE_H
#define OD_DB3DPOLYLINECACHE_H

#include "Ge/OdGePoint3dArray.h"
#include "OdArray.h"
#include "OdDbObjectId.h"
#include "OdDbObjectReactor.h"

class OdDb3dPolylineImpl;
class OdDbEntity;
class OdDbObject;

// Attached to its polyline as a transient reactor: the first time the
// polyline is opened for modify the cache is dropped and every vertex comes
// back as an object.
class OdDb3dPolylineCache : public OdDbObjectReactor
{
 public:
  void openedForModify(const OdDbObject* pObject) override;

  // Per vertex, by sequence position (erased vertices not counted). The flag
  // bytes start with the first byte other than 0 and 32; a missing entry
  // counts as 0.
  OdArray<OdUInt8> vertexFlagBytes;
  OdGePoint3dArray vertexPositions;
};
typedef OdSmartPtr<OdDb3dPolylineCache> OdDb3dPolylineCachePtr;

// Builds the cache of a loaded polyline (its record and public object):
// every vertex without extended data or extension dictionary is unloaded.
// When more than half of the vertices cannot be cached, the cache is dropped
// again.
void oddbBuild3dPolylineCache(OdDb3dPolylineImpl* pImpl, OdDbEntity* pPolyline);
// Brings every unloaded vertex back and forgets the cache.
void oddbDrop3dPolylineCache(OdDb3dPolylineImpl* pImpl, OdDbEntity* pPolyline);
// Stores a modified vertex's position and flag byte at its position.
void oddbUpdate3dPolylineCache(OdDb3dPolylineImpl* pImpl, const OdDbObject* pVertex);

#endif  // OD_DB3DPOLYLINECACHE_H
