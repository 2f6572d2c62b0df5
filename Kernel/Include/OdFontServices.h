// OdFontServices: the interface of the service that finds and loads fonts.
#ifndef OD_ODFONTSERVICES_H
#define OD_ODFONTSERVICES_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Text styles look it up in the system registry under the font-services key;
// its operations are declared by the font services that implement it.
class OdFontServices : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdFontServices);
};

typedef OdSmartPtr<OdFontServices> OdFontServicesPtr;

#endif  // OD_ODFONTSERVICES_H
