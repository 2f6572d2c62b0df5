// Stand-ins of the proxy graphics for the subsystems that are not built yet.
#include "DbProxyGraphicsPending.h"

void drawLwPolylineData(OdGiWorldDraw*, const OdUInt8*, OdUInt32) {}

void drawBgra32Image(OdGiWorldDraw*, const OdUInt8*, OdUInt32, OdUInt32, const OdGePoint3d&,
                     const OdGeVector3d&, const OdGeVector3d&, OdUInt32)
{
}

OdInt16 proxyShowOfDatabase(const OdDbDatabase*)
{
  return 1;
}

OdResult entityGeomExtents(const OdDbEntity*, OdGeExtents3d&)
{
  return eNotImplementedYet;
}

void explodeGraphicsIntoEntities(OdDbDatabase*, const OdUInt8*, OdUInt32, OdRxObjectPtrArray&) {}

void fillTextStyleFromFirstRecord(OdDbDatabase*, OdGiTextStyle&) {}
