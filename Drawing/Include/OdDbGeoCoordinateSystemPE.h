// OdDbGeoCoordinateSystemPE: the extension that stands behind the coordinate systems' static operations.
#ifndef OD_ODDBGEOCOORDINATESYSTEMPE_H
#define OD_ODDBGEOCOORDINATESYSTEMPE_H

#include "OdDbGeoCoordinateSystem.h"

// Registered on OdDbGeoCoordinateSystem by a geographic module; nothing in
// this library registers one.
class OdDbGeoCoordinateSystemPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGeoCoordinateSystemPE);

  virtual OdResult create(const OdString& definition, OdDbGeoCoordinateSystemPtr& pSystem) const = 0;
  virtual OdResult createAll(const OdGePoint3d& geoPoint,
                             OdArray<OdDbGeoCoordinateSystemPtr>& allSystems) const = 0;
  virtual OdResult createAll(const OdDbGeoCoordinateSystemCategory* pCategory,
                             OdArray<OdDbGeoCoordinateSystemPtr>& allSystems) const = 0;
};

typedef OdSmartPtr<OdDbGeoCoordinateSystemPE> OdDbGeoCoordinateSystemPEPtr;

#endif  // OD_ODDBGEOCOORDINATESYSTEMPE_H
