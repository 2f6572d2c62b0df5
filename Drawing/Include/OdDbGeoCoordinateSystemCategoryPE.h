// OdDbGeoCoordinateSystemCategoryPE: the extension that stands behind the categories' static operations.
#ifndef OD_ODDBGEOCOORDINATESYSTEMCATEGORYPE_H
#define OD_ODDBGEOCOORDINATESYSTEMCATEGORYPE_H

#include "OdDbGeoCoordinateSystemCategory.h"

// Registered on OdDbGeoCoordinateSystemCategory by a geographic module;
// nothing in this library registers one.
class OdDbGeoCoordinateSystemCategoryPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGeoCoordinateSystemCategoryPE);

  virtual OdResult createAll(OdArray<OdDbGeoCoordinateSystemCategoryPtr>& allCategories) const = 0;
};

typedef OdSmartPtr<OdDbGeoCoordinateSystemCategoryPE> OdDbGeoCoordinateSystemCategoryPEPtr;

#endif  // OD_ODDBGEOCOORDINATESYSTEMCATEGORYPE_H
