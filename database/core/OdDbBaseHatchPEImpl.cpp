// The generic hatch interface of hatches.
#include "OdDbBaseHatchPEImpl.h"

#include "DbPendingEntityClasses.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxObject.h"

namespace
{
const OdUInt32 kPolylineLoop = 2;

// The hatch's own loop type, after the index is checked against the count.
OdUInt32 checkedLoopType(const OdRxObject* pHatch, int index)
{
  if (index < 0 || index >= OdDbHatchStandIn::numLoops(pHatch)) throw OdError_InvalidIndex();
  return OdDbHatchStandIn::loopTypeAt(pHatch, index);
}
}  // namespace

int OdDbBaseHatchPEImpl::loopCount(const OdRxObject* pHatch) const
{
  return pHatch ? OdDbHatchStandIn::numLoops(pHatch) : 0;
}

OdUInt32 OdDbBaseHatchPEImpl::loopType(const OdRxObject* pHatch, int index) const
{
  return pHatch ? checkedLoopType(pHatch, index) : 0;
}

void OdDbBaseHatchPEImpl::loopEdges(const OdRxObject* pHatch, int index,
                                    OdArray<OdGeCurve2d*>& edges) const
{
  if (!pHatch) return;
  if (checkedLoopType(pHatch, index) & kPolylineLoop) throw OdError(eNotApplicable);
  OdDbHatchStandIn::getLoopEdges(pHatch, index, edges);
}

void OdDbBaseHatchPEImpl::loopPolyline(const OdRxObject* pHatch, int index,
                                       OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const
{
  if (!pHatch) return;
  if (!(checkedLoopType(pHatch, index) & kPolylineLoop)) throw OdError(eNotApplicable);
  OdDbHatchStandIn::getLoopPolyline(pHatch, index, vertices, bulges);
}

int OdDbBaseHatchPEImpl::hatchStyle(const OdRxObject* pHatch) const
{
  return pHatch ? OdDbHatchStandIn::hatchStyle(pHatch) : 0;
}

bool OdDbBaseHatchPEImpl::isGradient(const OdRxObject* pHatch) const
{
  return pHatch && OdDbHatchStandIn::isGradient(pHatch);
}

bool OdDbBaseHatchPEImpl::isSolidFill(const OdRxObject* pHatch) const
{
  return pHatch && OdDbHatchStandIn::isSolidFill(pHatch);
}

bool OdDbBaseHatchPEImpl::isHatch(const OdRxObject* pObject) const
{
  if (!pObject) return false;
  if (!OdDbHatchStandIn::isHatch(pObject))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), nullptr);
  return true;
}
