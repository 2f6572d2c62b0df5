// OdDbGripPointsPE: the protocol extension that gives an entity class its grip, stretch and snap points.
#ifndef OD_ODDBGRIPPOINTSPE_H
#define OD_ODDBGRIPPOINTSPE_H

#include "OdDbEntity.h"
#include "RxObject.h"

// Attached to an entity class; the entity base forwards its grip, stretch
// and object-snap operations to it. Every operation of this base answers
// eNotImplementedYet.
class OdDbGripPointsPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGripPointsPE);

  virtual OdResult gripPoints(const OdDbEntity* pEntity, OdGePoint3dArray& gripPoints) const;
  virtual OdResult moveGripPoints(OdDbEntity* pEntity, const OdIntArray& indices, const OdGeVector3d& offset);
  virtual OdResult gripPointsEx(const OdDbEntity* pEntity, OdDbGripDataPtrArray& grips, double curViewUnitSize,
                                int gripSize, const OdGeVector3d& curViewDir, int bitFlags) const;
  virtual OdResult moveGripPointsEx(OdDbEntity* pEntity, const OdDbVoidPtrArray& gripAppData,
                                    const OdGeVector3d& offset, int bitFlags);
  virtual OdResult stretchPoints(const OdDbEntity* pEntity, OdGePoint3dArray& stretchPoints) const;
  virtual OdResult moveStretchPoints(OdDbEntity* pEntity, const OdIntArray& indices, const OdGeVector3d& offset);
  virtual OdResult osnapPoints(const OdDbEntity* pEntity, int osnapMode, OdGsMarker gsSelectionMark,
                               const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                               const OdGeMatrix3d& xWorldToEye, OdGePoint3dArray& snapPoints) const;
  virtual OdResult osnapPointsEx(const OdDbEntity* pEntity, int osnapMode, OdGsMarker gsSelectionMark,
                                 const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                 const OdGeMatrix3d& xWorldToEye, OdGePoint3dArray& snapPoints,
                                 const OdGeMatrix3d& insertionMat) const;
  virtual OdResult gripPointsAtSubentPath(const OdDbEntity* pEntity, const OdDbFullSubentPath& path,
                                          OdDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                          const OdGeVector3d& curViewDir, int bitFlags) const;
  virtual OdResult moveGripPointsAtSubentPaths(OdDbEntity* pEntity, const OdDbFullSubentPathArray& paths,
                                               const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                               int bitFlags);
};

typedef OdSmartPtr<OdDbGripPointsPE> OdDbGripPointsPEPtr;

#endif  // OD_ODDBGRIPPOINTSPE_H
