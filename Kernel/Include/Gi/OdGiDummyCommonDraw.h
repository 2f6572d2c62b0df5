// OdGiDummyCommonDraw<B>: fixed neutral answers for the common-draw queries of a light drawing context.
#ifndef OD_ODGIDUMMYCOMMONDRAW_H
#define OD_ODGIDUMMYCOMMONDRAW_H

#include "Gi/OdGiCommonDraw.h"

// B is a draw interface (OdGiWorldDraw_ or a viewport draw built on
// OdGiViewportDraw_). Answers a standard display (kOdGiStandardDisplay) that
// never aborts, is not dragged, has deviation 0.0 and 4 isolines. The
// sub-entity traits, raw geometry and context are left to the derived class.
template <class B>
class OdGiDummyCommonDraw : public B
{
 public:
  OdGiRegenType regenType() const override { return kOdGiStandardDisplay; }
  bool regenAbort() const override { return false; }
  bool isDragging() const override { return false; }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return 0.0; }
  OdUInt32 numberOfIsolines() const override { return 4; }
};

#endif  // OD_ODGIDUMMYCOMMONDRAW_H
