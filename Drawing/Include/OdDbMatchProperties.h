// OdDbMatchProperties: protocol extension that copies properties between entities.
#ifndef OD_ODDBMATCHPROPERTIES_H
#define OD_ODDBMATCHPROPERTIES_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbEntity;

// Registered as "OdDbMatchProperties" by the database module; no class of the
// library implements it, and it cannot be created through its descriptor.
class OdDbMatchProperties : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbMatchProperties);

  // Copies the properties of pSource that flags selects onto pTarget (the
  // meaning of the bits is the implementation's).
  virtual void copyProperties(OdDbEntity* pSource, OdDbEntity* pTarget, unsigned int flags) const = 0;
};

typedef OdSmartPtr<OdDbMatchProperties> OdDbMatchPropertiesPtr;

#endif  // OD_ODDBMATCHPROPERTIES_H
