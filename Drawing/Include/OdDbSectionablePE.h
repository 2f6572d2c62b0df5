// OdDbSectionablePE: protocol extension that tells whether a section cuts an object.
#ifndef OD_ODDBSECTIONABLEPE_H
#define OD_ODDBSECTIONABLEPE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbObject;

// Registered as "OdDbSectionablePE" by the database module; no class of the
// library implements it, and it cannot be created through its descriptor.
class OdDbSectionablePE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSectionablePE);

  // True when a section object may cut pObject.
  virtual bool isSectionable(const OdDbObject* pObject) const = 0;
};

typedef OdSmartPtr<OdDbSectionablePE> OdDbSectionablePEPtr;

#endif  // OD_ODDBSECTIONABLEPE_H
