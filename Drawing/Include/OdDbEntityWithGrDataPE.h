// OdDbEntityWithGrDataPE: the drawing of entities that replay graphics stored with them.
#ifndef OD_ODDBENTITYWITHGRDATAPE_H
#define OD_ODDBENTITYWITHGRDATAPE_H

#include "OdBinaryData.h"
#include "OdObjectsAllocator.h"
#include "OdRxObjectPtr.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbEntity;
class OdGiWorldDraw;

// Attached to the proxy entity's class at module start. The entity base's
// world draw asks an entity for it and, when present, draws through it.
class OdDbEntityWithGrDataPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbEntityWithGrDataPE);

  // Plays the entity's stored graphics into pWd as the drawing's PROXYSHOW
  // asks (0 nothing, 1 the graphics, 2 the class name and bounding box);
  // explode, proxy-graphics saving and extents calculation always get the
  // graphics. True: the entity needs no view-dependent drawing.
  virtual bool drawGraphics(const OdDbEntity* pEntity, OdGiWorldDraw* pWd) const = 0;
};

typedef OdSmartPtr<OdDbEntityWithGrDataPE> OdDbEntityWithGrDataPEPtr;

// Plays a proxy graphics stream into an explode context and appends the new
// entities (in no database) to the array, in the order they were made.
void oddbExplodeGraphicsData(OdDbDatabase* pDb, const OdBinaryData& bytes,
                             OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr> >& entities);

#endif  // OD_ODDBENTITYWITHGRDATAPE_H
