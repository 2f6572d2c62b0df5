// OdDbHatchImpl: the implementation record of hatches, so far its loop records and drawing cache.
#ifndef OD_ODDBHATCHIMPL_H
#define OD_ODDBHATCHIMPL_H

#include "Ge/OdGePoint2dArray.h"
#include "OdArray.h"
#include "OdDbEntityImpl.h"
#include "OdDbObjectId.h"
#include "OdMemoryAllocator.h"
#include "RxObject.h"

class OdGeCurve2d;
class OdGeSegmentChain2d;

// The hatch keeps its boundary as loop records and derived drawing data in a
// cache that every change of its data drops first.
class OdDbHatchImpl : public OdDbEntityImpl
{
 public:
  // Owned edge curves of an edge loop, in boundary order.
  typedef OdArray<OdGeCurve2d*, OdMemoryAllocator<OdGeCurve2d*> > EdgeArray;

  // One boundary loop: the objects it came from, its flags and its geometry,
  // which the loop owns. A polyline loop (flag kPolylineLoop) holds a chain of
  // vertices and bulges, another loop an array of edge curves; a loop holds at
  // most one of the two, and releases whichever it holds.
  class Loop
  {
   public:
    // The flag of a polyline loop among the loop flags (DXF group 92).
    enum
    {
      kPolylineLoop = 2
    };

    Loop();
    // Default members, then the other loop assigned (deep copy).
    Loop(const Loop& source);
    virtual ~Loop();
    // Releases the own geometry, then copies the source ids, the flags, the
    // geometry the copied flags call for (a new copy of each curve; null where
    // the other has none) and the last member.
    Loop& operator=(const Loop& source);

    bool isPolyline() const { return (m_flags & kPolylineLoop) != 0; }
    // Deletes the chain, or every edge and then the edge array; both null after.
    void releaseGeometry();

    // Boundary objects the loop came from (DXF group 97 count, 330 references).
    OdDbObjectIdArray m_sourceIds;
    // Loop flags (DXF group 92).
    OdInt32 m_flags = 0;
    // The geometry, by kind. Split so that changing the flags of a loop that
    // holds geometry never releases it as the other kind.
    OdGeSegmentChain2d* m_pPolyline = nullptr;
    EdgeArray* m_pEdges = nullptr;
    // Copied unchanged.
    OdUInt64 m_extra = 0;
  };
  typedef OdArray<Loop, OdObjectsAllocator<Loop> > LoopArray;

  OdDbHatchImpl();
  ~OdDbHatchImpl() override;

  // Empties both cached point lists, drops the shared cached data (the last
  // holder frees it) and clears the cache flags. Every operation that changes
  // or reloads the hatch's data calls it first.
  void clearCache();

  LoopArray m_loops;

  // The drawing cache.
  OdGePoint2dArray m_cachedLoopPoints;
  OdGePoint2dArray m_cachedFillPoints;
  OdRxObjectPtr m_pCachedData;
  OdUInt8 m_cacheFlags = 0;
};

#endif  // OD_ODDBHATCHIMPL_H
