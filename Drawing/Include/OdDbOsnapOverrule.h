// OdDbOsnapOverrule: takes over the object-snap points of chosen entities.
#ifndef OD_ODDBOSNAPOVERRULE_H
#define OD_ODDBOSNAPOVERRULE_H

#include "OdDbEntity.h"
#include "OdRxOverrule.h"

// Consulted by the public OdDbEntity operations of the object snap (kind 8) family while
// overruling is on. Each operation's default passes the call to the next
// applicable overrule and, past the last one, to the entity's own operation.
// Registered as "OdDbOsnapOverrule"; abstract (isApplicable).
class OdDbOsnapOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbOsnapOverrule);

  OdDbOsnapOverrule();

  virtual OdResult osnapPoints(const OdDbEntity* pSubject, int osnapMode, OdGsMarker gsSelectionMark,
                               const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                               const OdGeMatrix3d& xWorldToEye, OdGePoint3dArray& snapPoints);
  virtual OdResult osnapPointsEx(const OdDbEntity* pSubject, int osnapMode, OdGsMarker gsSelectionMark,
                                 const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                 const OdGeMatrix3d& xWorldToEye, OdGePoint3dArray& snapPoints,
                                 const OdGeMatrix3d& insertionMat);
  virtual bool osnapQuery(const OdDbEntity* pSubject);
};

typedef OdSmartPtr<OdDbOsnapOverrule> OdDbOsnapOverrulePtr;

#endif  // OD_ODDBOSNAPOVERRULE_H
