// OdGiViewportDraw_: one object that is both a viewport draw and its geometry.
#ifndef OD_ODGIVIEWPORTDRAW__H
#define OD_ODGIVIEWPORTDRAW__H

#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"

// Implementers derive from it and provide addRef and release once for both
// bases. It has no descriptor of its own: it answers as a viewport draw, and
// queryInterface answers for either interface.
class OdGiViewportDraw_ : public OdGiViewportDraw, public OdGiViewportGeometry
{
 public:
  OdRxClass* getRxClass() const override;
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;
  OdGiViewportGeometry& geometry() const override;
  OdGiGeometry& rawGeometry() const override;
  // Both bases declare it; the common-draw body answers.
  const OdGiPathNode* currentGiPath() const override;
};

#endif  // OD_ODGIVIEWPORTDRAW__H
