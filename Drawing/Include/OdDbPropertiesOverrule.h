// OdDbPropertiesOverrule: takes over the class-id query of chosen database objects.
#ifndef OD_ODDBPROPERTIESOVERRULE_H
#define OD_ODDBPROPERTIESOVERRULE_H

#include "OdDbObject.h"
#include "OdRxOverrule.h"

class OdDbEntity;

// Consulted by OdDbObject::getClassID while overruling is on. The base passes on
// to the next applicable properties overrule, and past the last one to the
// object's own subGetClassID. Registered as "OdDbPropertiesOverrule".
class OdDbPropertiesOverrule : public OdRxOverrule
{
public:
  ODRX_DECLARE_MEMBERS(OdDbPropertiesOverrule);

  OdDbPropertiesOverrule();

  virtual OdResult getClassID(const OdDbObject* pSubject, OdGUID* pClsid);
  // The property operation of entities (OdDbEntity::propertiesOp): passes
  // on, past the last overrule to the entity's propertiesOverruleOp.
  virtual void propertiesOp(OdDbEntity* pSubject);
};

typedef OdSmartPtr<OdDbPropertiesOverrule> OdDbPropertiesOverrulePtr;

#endif  // OD_ODDBPROPERTIESOVERRULE_H
