// OdGsLight: the interface of a light known to the graphics system.
#ifndef OD_ODGSLIGHT_H
#define OD_ODGSLIGHT_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Its operations are declared by the graphics system that implements it.
class OdGsLight : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGsLight);
};

typedef OdSmartPtr<OdGsLight> OdGsLightPtr;

#endif  // OD_ODGSLIGHT_H
