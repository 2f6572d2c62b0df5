// OdDbGeometryOverrule: takes over intersections and the geometric extents of chosen entities.
#ifndef OD_ODDBGEOMETRYOVERRULE_H
#define OD_ODDBGEOMETRYOVERRULE_H

#include "OdDbEntity.h"
#include "OdRxOverrule.h"

// Consulted by the public OdDbEntity operations of the geometry (kind 3) family while
// overruling is on. Each operation's default passes the call to the next
// applicable overrule and, past the last one, to the entity's own operation.
// Registered as "OdDbGeometryOverrule"; abstract (isApplicable).
class OdDbGeometryOverrule : public OdRxOverrule
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGeometryOverrule);

  OdDbGeometryOverrule();

  virtual OdResult intersectWith(const OdDbEntity* pSubject, const OdDbEntity* pEntity, OdDb::Intersect intType,
                                 OdGePoint3dArray& points, OdGsMarker thisGsMarker, OdGsMarker otherGsMarker);
  virtual OdResult intersectWithProjected(const OdDbEntity* pSubject, const OdDbEntity* pEntity,
                                          OdDb::Intersect intType, const OdGePlane& projPlane,
                                          OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                          OdGsMarker otherGsMarker);
  virtual OdResult geomExtents(const OdDbEntity* pSubject, OdGeExtents3d& extents);
};

typedef OdSmartPtr<OdDbGeometryOverrule> OdDbGeometryOverrulePtr;

#endif  // OD_ODDBGEOMETRYOVERRULE_H
