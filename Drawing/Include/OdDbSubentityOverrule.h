// OdDbSubentityOverrule: takes over the sub-entity operations of chosen entities.
#ifndef OD_ODDBSUBENTITYOVERRULE_H
#define OD_ODDBSUBENTITYOVERRULE_H

#include "OdDbEntity.h"
#include "OdRxOverrule.h"

// Consulted by the public OdDbEntity operations of the sub-entity (kind 5) family while
// overruling is on. Each operation's default passes the call to the next
// applicable overrule and, past the last one, to the entity's own operation.
// Registered as "OdDbSubentityOverrule"; abstract (isApplicable).
class OdDbSubentityOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSubentityOverrule);

  OdDbSubentityOverrule();

  virtual OdResult deleteSubentPaths(OdDbEntity* pSubject, const OdDbFullSubentPathArray& paths);
  virtual OdResult subentOpA(OdDbEntity* pSubject, const OdDbFullSubentPathArray& paths);
  virtual OdResult subentOpB(OdDbEntity* pSubject, const OdDbFullSubentPathArray& paths, void* pArgument);
  virtual OdResult gripPointsAtSubentPath(const OdDbEntity* pSubject, const OdDbFullSubentPath& path,
                                          OdDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                          const OdGeVector3d& curViewDir, int bitFlags);
  virtual OdResult moveGripPointsAtSubentPaths(OdDbEntity* pSubject, const OdDbFullSubentPathArray& paths,
                                               const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                               int bitFlags);
  virtual OdResult subentPathsAtGsMarker(const OdDbEntity* pSubject, int type, OdGsMarker gsMark,
                                         const OdGePoint3d& pickPoint, const OdGeMatrix3d& viewXform,
                                         OdDbFullSubentPathArray& paths, const OdDbObjectIdArray* pEntAndInsertStack);
  virtual OdResult gsMarkersAtSubentPath(const OdDbEntity* pSubject, const OdDbFullSubentPath& path,
                                         OdGsMarkerArray& gsMarkers);
  virtual OdDbEntityPtr subentPtr(const OdDbEntity* pSubject, const OdDbFullSubentPath& path);
  virtual OdResult contentsTransform(const OdDbEntity* pSubject, OdGeMatrix3d& xform);
  virtual OdResult subentOpD(OdDbEntity* pSubject, const OdDbFullSubentPath& path, void* pArgument);
  virtual void subentOpE(OdDbEntity* pSubject, int argument, void* pArgument);
  virtual OdResult subentOpC(OdDbEntity* pSubject, const OdDbFullSubentPath& path, void* pArgument);
};

typedef OdSmartPtr<OdDbSubentityOverrule> OdDbSubentityOverrulePtr;

#endif  // OD_ODDBSUBENTITYOVERRULE_H
