// OdGiDummyViewportDraw<G>: a viewport draw that draws for a fixed dummy viewport.
#ifndef OD_ODGIDUMMYVIEWPORTDRAW_H
#define OD_ODGIDUMMYVIEWPORTDRAW_H

#include "Gi/OdGiDummyCommonDraw.h"
#include "Gi/OdGiDummyViewport.h"
#include "OdStaticRxObject.h"

// G is a viewport draw with its geometry (OdGiDummyViewportGeometry over
// OdGiViewportDraw_ in the library). The viewport is an embedded
// OdGiDummyViewport; sequence number 0, no id is a valid viewport id, and
// there is no viewport object. The traits, raw geometry and context are left
// to the derived class.
template <class G>
class OdGiDummyViewportDraw : public OdGiDummyCommonDraw<G>
{
 public:
  OdGiViewport& viewport() const override { return const_cast<OdGiDummyViewportDraw*>(this)->m_viewport; }
  OdUInt32 sequenceNumber() const override { return 0; }
  bool isValidId(const OdUInt32) const override { return false; }
  OdDbStub* viewportObjectId() const override { return nullptr; }

 private:
  OdStaticRxObject<OdGiDummyViewport> m_viewport;
};

#endif  // OD_ODGIDUMMYVIEWPORTDRAW_H
