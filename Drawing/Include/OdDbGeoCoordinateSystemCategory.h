// OdDbGeoCoordinateSystemCategory: a named group of geographic coordinate systems.
#ifndef OD_ODDBGEOCOORDINATESYSTEMCATEGORY_H
#define OD_ODDBGEOCOORDINATESYSTEMCATEGORY_H

#include "OdArray.h"
#include "OdResult.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdString;
class OdDbGeoCoordinateSystem;
class OdDbGeoCoordinateSystemCategory;
typedef OdSmartPtr<OdDbGeoCoordinateSystem> OdDbGeoCoordinateSystemPtr;
typedef OdSmartPtr<OdDbGeoCoordinateSystemCategory> OdDbGeoCoordinateSystemCategoryPtr;

// Abstract: the geographic module that would implement it registers an
// OdDbGeoCoordinateSystemCategoryPE on this class; without one every static
// operation answers eNullPtr (417) and touches no argument.
class OdDbGeoCoordinateSystemCategory : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGeoCoordinateSystemCategory);

  // The category's name.
  virtual OdResult getName(OdString& name) const = 0;
  // The number of coordinate systems in the category.
  virtual OdResult getNumOfCoordinateSystems(int& num) const = 0;
  // The coordinate system at an index (0 to the number less one).
  virtual OdResult getCoordinateSystemAt(int index, OdDbGeoCoordinateSystemPtr& pSystem) const = 0;

  // Every category, through the extension.
  static OdResult createAll(OdArray<OdDbGeoCoordinateSystemCategoryPtr>& allCategories);
};

#endif  // OD_ODDBGEOCOORDINATESYSTEMCATEGORY_H
