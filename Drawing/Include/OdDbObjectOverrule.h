// OdDbObjectOverrule: takes over opening, closing, erasing and cloning of chosen
// database objects.
#ifndef OD_ODDBOBJECTOVERRULE_H
#define OD_ODDBOBJECTOVERRULE_H

#include "OdDbObject.h"
#include "OdRxOverrule.h"

// Registered with OdRxOverrule::addOverrule on the classes whose objects it may
// handle; consulted only while overruling is on (OdRxOverrule::setIsOverruling).
// Each operation's base passes on to the next applicable overrule of the list,
// and past the last one to the object's own operation (subOpen, subClose,
// subErase, deepClone, wblockClone). Registered as "OdDbObjectOverrule".
class OdDbObjectOverrule : public OdRxOverrule
{
public:
  ODRX_DECLARE_MEMBERS(OdDbObjectOverrule);

  OdDbObjectOverrule();

  virtual OdResult open(OdDbObject* pSubject, int mode);
  virtual void close(OdDbObject* pSubject);
  virtual OdResult erase(OdDbObject* pSubject, bool erasing);
  virtual OdDbObjectPtr deepClone(const OdDbObject* pSubject, OdDbObject* pOwner,
                                  OdDbIdMapping& idMap, bool bPrimary = true);
  virtual OdDbObjectPtr wblockClone(const OdDbObject* pSubject, OdDbObject* pOwner,
                                    OdDbIdMapping& idMap, bool bPrimary = true);
};

typedef OdSmartPtr<OdDbObjectOverrule> OdDbObjectOverrulePtr;

#endif  // OD_ODDBOBJECTOVERRULE_H
