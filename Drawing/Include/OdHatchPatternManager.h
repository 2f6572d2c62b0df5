// OdHatchPatternManager: the manager of the hatch patterns that drawings use.
#ifndef OD_ODHATCHPATTERNMANAGER_H
#define OD_ODHATCHPATTERNMANAGER_H

#include "OdArray.h"
#include "OdHatchPatternLine.h"
#include "OdResult.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbBaseHostAppServices;

// Loads and keeps hatch patterns by name. The host services create one per
// services object on first use, through the registered class, and hand it
// themselves: pattern files are found through those services. Pattern types
// are those of OdDbHatch (0 user-defined, 1 predefined, 2 custom); a
// measurement of 0 is English, any other value metric.
class OdHatchPatternManager : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdHatchPatternManager);

  // Keeps the services through which pattern files are found (not a reference).
  virtual void setHostAppServices(OdDbBaseHostAppServices* pServices) = 0;
  // The lines of the pattern (angles in radians, offsets as the pattern file
  // gives them): eOk, eInvalidInput for a user-defined type,
  // eBadNameForHatchPattern for a name no pattern has, eFileNotFound for a
  // custom pattern file that is not found.
  virtual OdResult lookupPattern(int patternType, const OdString& name, int measurement,
                                 OdHatchPattern& lines) = 0;
  // Keeps the lines under the name unless the name is known already;
  // OdError eInvalidInput for a user-defined type.
  virtual void addPattern(int patternType, const OdString& name, const OdHatchPattern& lines, int measurement) = 0;
  // The names known of the type, in name order.
  virtual OdResult getPatternNames(int patternType, int measurement, OdArray<OdString>& names) = 0;
  // Forgets every pattern.
  virtual void clearPatterns() = 0;
};

typedef OdSmartPtr<OdHatchPatternManager> OdHatchPatternManagerPtr;

#endif  // OD_ODHATCHPATTERNMANAGER_H
