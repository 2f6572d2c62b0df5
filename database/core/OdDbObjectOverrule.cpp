// Object overrules: each base operation passes on down the overrule list.
#include "OdDbObjectOverrule.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObjectOverrule, OdRxOverrule)

OdDbObjectOverrule::OdDbObjectOverrule() = default;

OdResult OdDbObjectOverrule::open(OdDbObject* pSubject, int mode)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdDbObjectOverrule*>(pNext)->open(pSubject, mode);
  return pSubject->subOpen(mode);
}

void OdDbObjectOverrule::close(OdDbObject* pSubject)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    static_cast<OdDbObjectOverrule*>(pNext)->close(pSubject);
  else
    pSubject->subClose();
}

OdResult OdDbObjectOverrule::erase(OdDbObject* pSubject, bool erasing)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdDbObjectOverrule*>(pNext)->erase(pSubject, erasing);
  return pSubject->subErase(erasing);
}

OdDbObjectPtr OdDbObjectOverrule::deepClone(const OdDbObject* pSubject, OdDbObject* pOwner,
                                            OdDbIdMapping& idMap, bool bPrimary)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdDbObjectOverrule*>(pNext)->deepClone(pSubject, pOwner, idMap, bPrimary);
  return pSubject->deepClone(idMap, pOwner, bPrimary);
}

OdDbObjectPtr OdDbObjectOverrule::wblockClone(const OdDbObject* pSubject, OdDbObject* pOwner,
                                              OdDbIdMapping& idMap, bool bPrimary)
{
  if (OdRxOverrule* pNext = nextApplicable(pSubject))
    return static_cast<OdDbObjectOverrule*>(pNext)->wblockClone(pSubject, pOwner, idMap, bPrimary);
  return pSubject->wblockClone(idMap, pOwner, bPrimary);
}
