// OdDbBaseHatchPE: what code shared by both databases asks of a hatch.
#ifndef OD_ODDBBASEHATCHPE_H
#define OD_ODDBBASEHATCHPE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbBaseHatchPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseHatchPE);

  // True for a hatch; the database modules add the queries of its loops and
  // pattern as the drawing code asks for them.
  virtual bool isHatch(const OdRxObject* pObject) const = 0;
};

typedef OdSmartPtr<OdDbBaseHatchPE> OdDbBaseHatchPEPtr;

#endif  // OD_ODDBBASEHATCHPE_H
