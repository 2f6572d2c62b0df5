// OdDbHatchPE: the protocol extension through which an application computes the area of hatches.
#ifndef OD_ODDBHATCHPE_H
#define OD_ODDBHATCHPE_H

#include "OdResult.h"
#include "RxObject.h"

class OdDbHatch;

// Registered as "OdDbHatchPE". When an application attaches one to the hatch
// class, OdDbHatch::getArea hands the hatch to it instead of computing the
// area itself. The system has no implementation of its own.
class OdDbHatchPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbHatchPE);

  // The area covered by the hatch in drawing units squared.
  virtual OdResult getArea(const OdDbHatch* pHatch, double& area) const = 0;
};

typedef OdSmartPtr<OdDbHatchPE> OdDbHatchPEPtr;

#endif  // OD_ODDBHATCHPE_H
