// OdGiSelfGiDrawablePE: a protocol extension through which an object draws
// itself through the graphics interface when it has no drawable of its own.
#ifndef OD_ODGISELFGIDRAWABLEPE_H
#define OD_ODGISELFGIDRAWABLEPE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGiCommonDraw;

class OdGiSelfGiDrawablePE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiSelfGiDrawablePE);

  virtual bool draw(const OdRxObject* pObject, OdGiCommonDraw* pDraw) const = 0;
};

typedef OdSmartPtr<OdGiSelfGiDrawablePE> OdGiSelfGiDrawablePEPtr;

#endif  // OD_ODGISELFGIDRAWABLEPE_H
