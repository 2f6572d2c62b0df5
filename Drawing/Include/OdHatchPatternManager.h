// OdHatchPatternManager: the manager of the hatch patterns that drawings use.
#ifndef OD_ODHATCHPATTERNMANAGER_H
#define OD_ODHATCHPATTERNMANAGER_H

#include "RxObject.h"

class OdDbHostAppServices;

// Loads and keeps hatch patterns by name. The host services create one per
// services object on first use, through the registered class, and hand it
// themselves: pattern files are found through those services.
class OdHatchPatternManager : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdHatchPatternManager);

  // Keeps the services through which pattern files are found (not a reference).
  virtual void setServices(OdDbHostAppServices* pServices) = 0;
};

typedef OdSmartPtr<OdHatchPatternManager> OdHatchPatternManagerPtr;

#endif  // OD_ODHATCHPATTERNMANAGER_H
