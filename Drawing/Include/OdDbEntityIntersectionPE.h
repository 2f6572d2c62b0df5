// OdDbEntityIntersectionPE: the protocol extension that intersects an entity class with other entities.
#ifndef OD_ODDBENTITYINTERSECTIONPE_H
#define OD_ODDBENTITYINTERSECTIONPE_H

#include "OdDbEntity.h"
#include "RxObject.h"

// No class of the library implements it; an application may attach one to
// entity classes. Each operation takes the entity first, then the arguments
// of the matching OdDbEntity operation.
class OdDbEntityIntersectionPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbEntityIntersectionPE);

  virtual OdResult intersectWith(const OdDbEntity* pEntity, const OdDbEntity* pOther, OdDb::Intersect intType,
                                 OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                 OdGsMarker otherGsMarker) const = 0;
  virtual OdResult intersectWithProjected(const OdDbEntity* pEntity, const OdDbEntity* pOther,
                                          OdDb::Intersect intType, const OdGePlane& projPlane,
                                          OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                          OdGsMarker otherGsMarker) const = 0;
  virtual OdResult intersectWithBoth(const OdDbEntity* pEntity, const OdDbEntity* pOther, OdDb::Intersect intType,
                                     OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                     OdGsMarker otherGsMarker) const = 0;
  virtual OdResult intersectWithBothProjected(const OdDbEntity* pEntity, const OdDbEntity* pOther,
                                              OdDb::Intersect intType, const OdGePlane& projPlane,
                                              OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                              OdGsMarker otherGsMarker) const = 0;
};

typedef OdSmartPtr<OdDbEntityIntersectionPE> OdDbEntityIntersectionPEPtr;

#endif  // OD_ODDBENTITYINTERSECTIONPE_H
