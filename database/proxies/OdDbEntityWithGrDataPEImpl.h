// OdDbEntityWithGrDataPEImpl: the stored-graphics drawing attached to entity classes.
#ifndef OD_ODDBENTITYWITHGRDATAPEIMPL_H
#define OD_ODDBENTITYWITHGRDATAPEIMPL_H

#include "OdDbEntityWithGrDataPE.h"

// Holds no state; one instance per class it is attached to.
class OdDbEntityWithGrDataPEImpl : public OdDbEntityWithGrDataPE
{
 public:
  bool drawGraphics(const OdDbEntity* pEntity, OdGiWorldDraw* pWd) const override;
};

#endif  // OD_ODDBENTITYWITHGRDATAPEIMPL_H
