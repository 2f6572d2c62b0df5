// Properties overrules: the class-id query passes on down the overrule list.
#include "OdDbPropertiesOverrule.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbPropertiesOverrule, OdRxOverrule)

OdDbPropertiesOverrule::OdDbPropertiesOverrule() = default;

OdResult OdDbPropertiesOverrule::getClassID(const OdDbObject* pSubject, OdGUID* pClsid)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdDbPropertiesOverrule*>(pNext)->getClassID(pSubject, pClsid);
  return pSubject->subGetClassID(pClsid);
}
