// OdDbBaseHatchPE: what code shared by both databases asks of a hatch.
#ifndef OD_ODDBBASEHATCHPE_H
#define OD_ODDBBASEHATCHPE_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2dArray.h"
#include "OdArray.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGeCurve2d;

// A hatch's boundary is a list of loops; a loop with type flag 2 is a
// polyline (2d vertices with bulges), any other a list of 2d edge curves.
class OdDbBaseHatchPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseHatchPE);

  virtual int loopCount(const OdRxObject* pHatch) const = 0;
  // The loop's type flags; OdError_InvalidIndex for an index not below the
  // count.
  virtual OdUInt32 loopType(const OdRxObject* pHatch, int index) const = 0;
  // The edge curves of a loop that is not a polyline (OdError eNotApplicable
  // for a polyline loop); the hatch keeps the curves.
  virtual void loopEdges(const OdRxObject* pHatch, int index,
                         OdArray<OdGeCurve2d*>& edges) const = 0;
  // The vertices and bulges of a polyline loop (OdError eNotApplicable for
  // another loop).
  virtual void loopPolyline(const OdRxObject* pHatch, int index, OdGePoint2dArray& vertices,
                            OdGeDoubleArray& bulges) const = 0;
  virtual int hatchStyle(const OdRxObject* pHatch) const = 0;
  virtual bool isGradient(const OdRxObject* pHatch) const = 0;
  virtual bool isSolidFill(const OdRxObject* pHatch) const = 0;
  // True for a hatch.
  virtual bool isHatch(const OdRxObject* pObject) const = 0;
};

typedef OdSmartPtr<OdDbBaseHatchPE> OdDbBaseHatchPEPtr;

#endif  // OD_ODDBBASEHATCHPE_H
