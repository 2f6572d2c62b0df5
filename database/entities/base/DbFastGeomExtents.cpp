// The extents of an entity found by letting it draw itself into a light extents context.
#include "DbFastGeomExtents.h"

#include "DbFastExtentsStandIn.h"
#include "Ge/OdGeExtents3d.h"
#include "OdDbEntity.h"
#include "OdGiContextForDbDatabase.h"
#include "OdStaticRxObject.h"

bool oddbFastGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents)
{
  pEntity->assertOpenForRead();
  OdStaticRxObject<OdGiContextForDbDatabase> context;
  context.setDatabase(pEntity->database());
  OdStaticRxObject<OdGiFastExtCalcStandIn> calculator;
  calculator.setContext(&context);
  calculator.draw(pEntity);
  calculator.getExtents(extents);
  return extents.isValidExtents();
}
