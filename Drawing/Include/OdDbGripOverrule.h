// OdDbGripOverrule: takes over the grip and stretch points of chosen entities.
#ifndef OD_ODDBGRIPOVERRULE_H
#define OD_ODDBGRIPOVERRULE_H

#include "OdDbEntity.h"
#include "OdRxOverrule.h"

// Consulted by the public OdDbEntity operations of the grip (kind 6) family while
// overruling is on. Each operation's default passes the call to the next
// applicable overrule and, past the last one, to the entity's own operation.
// Registered as "OdDbGripOverrule"; abstract (isApplicable).
class OdDbGripOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGripOverrule);

  OdDbGripOverrule();

  virtual OdResult gripPoints(const OdDbEntity* pSubject, OdGePoint3dArray& gripPoints);
  virtual OdResult gripPointsEx(const OdDbEntity* pSubject, OdDbGripDataPtrArray& grips, double curViewUnitSize,
                                int gripSize, const OdGeVector3d& curViewDir, int bitFlags);
  virtual OdResult moveGripPoints(OdDbEntity* pSubject, const OdIntArray& indices, const OdGeVector3d& offset);
  virtual OdResult moveGripPointsEx(OdDbEntity* pSubject, const OdDbVoidPtrArray& gripAppData,
                                    const OdGeVector3d& offset, int bitFlags);
  virtual OdResult stretchPoints(const OdDbEntity* pSubject, OdGePoint3dArray& stretchPoints);
  virtual OdResult moveStretchPoints(OdDbEntity* pSubject, const OdIntArray& indices, const OdGeVector3d& offset);
  virtual void gripOpStatus(OdDbEntity* pSubject, OdDbGripData* pGripData, int status);
};

typedef OdSmartPtr<OdDbGripOverrule> OdDbGripOverrulePtr;

#endif  // OD_ODDBGRIPOVERRULE_H
