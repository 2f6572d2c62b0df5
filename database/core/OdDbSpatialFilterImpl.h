// The implementation record of spatial filters.
#ifndef OD_ODDBSPATIALFILTERIMPL_H
#define OD_ODDBSPATIALFILTERIMPL_H

#include "Ge/OdGePoint3d.h"
#include "Gi/OdGiClipBoundary.h"
#include "OdDbFilterImpl.h"

class OdDbSpatialFilter;

class OdDbSpatialFilterImpl : public OdDbFilterImpl, public OdGiClipBoundary
{
 public:
  static OdDbSpatialFilterImpl* getImpl(const OdDbSpatialFilter* pFilter);

  // The box of the boundary in clip space, z from the distances (unlimited:
  // +-1e300); cached. OdError eNotInitializedYet for fewer than two points.
  void boundaryExtents(OdGePoint3d& minPoint, OdGePoint3d& maxPoint);
  // For an inverted filter: the keyhole polygon, computed on first use (the
  // boundary itself when none can be built).
  const OdGePoint2dArray& effectiveBoundary(const OdDbSpatialFilter* pFilter);
  // Forgets both caches after a boundary change.
  void invalidateCaches()
  {
    m_extentsValid = false;
    m_keyhole.clear();
  }

  // An inverted filter goes to files as a keyhole polygon with the real
  // boundary in a round-trip xrecord, and comes back from it.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  OdGePoint3d m_extMin = OdGePoint3d(1e20, 1e20, 1e20);
  OdGePoint3d m_extMax = OdGePoint3d(-1e20, -1e20, -1e20);
  bool m_extentsValid = false;
  bool m_hasCameraPoint = false;
  OdGePoint3d m_cameraPoint;
  bool m_inverted = false;
  OdGePoint2dArray m_keyhole;
  bool m_enabled = true;
};

#endif  // OD_ODDBSPATIALFILTERIMPL_H
