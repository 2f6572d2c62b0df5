// Stands in for the conversions between lightweight and old-style 2d polylines until the 2d
// polyline exists.
#include "DbLwPolyline2dConversionPending.h"

OdResult OdDbLwPolyline2dConversionPending::convertFrom(OdDbPolyline*, OdDbEntity*, bool)
{
  return eNotImplementedYet;
}

OdResult OdDbLwPolyline2dConversionPending::fillFrom2dPolyline(OdDbPolyline*, const OdDb2dPolyline*,
                                                               bool)
{
  return eNotImplementedYet;
}

OdResult OdDbLwPolyline2dConversionPending::convertTo(const OdDbPolyline*, OdDb2dPolyline*, bool)
{
  return eNotImplementedYet;
}

OdResult OdDbLwPolyline2dConversionPending::replaceForSave(OdDbObject*, int, int)
{
  return eNotImplementedYet;
}

OdResult oddbLwPolylineProxyForSavePending(OdDbObject*, int, int)
{
  return eNotImplementedYet;
}
