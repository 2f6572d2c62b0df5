// OdGiWorldDraw_: one object that is both a world draw and its geometry.
#ifndef OD_ODGIWORLDDRAW__H
#define OD_ODGIWORLDDRAW__H

#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"

// Implementers derive from it and provide addRef and release once for both
// bases. It has no descriptor of its own: it answers as a world draw, and
// queryInterface answers for either interface.
class OdGiWorldDraw_ : public OdGiWorldDraw, public OdGiWorldGeometry
{
 public:
  OdRxClass* getRxClass() const override;
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;
  OdGiWorldGeometry& geometry() const override;
  OdGiGeometry& rawGeometry() const override;
  // Both bases declare it; the common-draw body answers.
  const OdGiPathNode* currentGiPath() const override;
};

#endif  // OD_ODGIWORLDDRAW__H
