// OdDbBaseHatchPEImpl: the drawing database's answer to the generic hatch interface.
#ifndef OD_ODDBBASEHATCHPEIMPL_H
#define OD_ODDBBASEHATCHPEIMPL_H

#include "OdDbBaseHatchPE.h"

// For hatches. A null hatch answers 0 or false, or fills nothing; another
// object throws OdError_NotThatKindOfClass. A loop index outside the loops
// throws OdError_InvalidIndex.
class OdDbBaseHatchPEImpl : public OdDbBaseHatchPE
{
 public:
  int loopCount(const OdRxObject* pHatch) const override;
  OdUInt32 loopType(const OdRxObject* pHatch, int index) const override;
  void loopEdges(const OdRxObject* pHatch, int index, OdArray<OdGeCurve2d*>& edges) const override;
  void loopPolyline(const OdRxObject* pHatch, int index, OdGePoint2dArray& vertices,
                    OdGeDoubleArray& bulges) const override;
  // The value filed as DXF group 75.
  int hatchStyle(const OdRxObject* pHatch) const override;
  bool isGradient(const OdRxObject* pHatch) const override;
  // The value filed as DXF group 70.
  bool isSolidFill(const OdRxObject* pHatch) const override;
  bool isHatch(const OdRxObject* pObject) const override;
};

#endif  // OD_ODDBBASEHATCHPEIMPL_H
