// OdDbGeoCoordinateSystem: a geographic coordinate system.
#ifndef OD_ODDBGEOCOORDINATESYSTEM_H
#define OD_ODDBGEOCOORDINATESYSTEM_H

#include "OdArray.h"
#include "OdResult.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdString;
class OdGePoint3d;
class OdGeExtents2d;
class OdDbGeoCoordinateSystem;
class OdDbGeoCoordinateSystemCategory;
typedef OdSmartPtr<OdDbGeoCoordinateSystem> OdDbGeoCoordinateSystemPtr;

// Abstract: the geographic module that would implement it registers an
// OdDbGeoCoordinateSystemPE on this class; without one every static
// operation answers eNullPtr (417) and touches no argument. The geographic
// data object keeps the text forms of its stored definition.
class OdDbGeoCoordinateSystem : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGeoCoordinateSystem);

  // Identification and kind.
  virtual OdResult getId(OdString& id) const = 0;
  virtual OdResult getEpsgCode(int& code) const = 0;
  virtual OdResult getType(int& type) const = 0;
  virtual OdResult getDescription(OdString& description) const = 0;
  // The unit of the system's coordinates and its scale to metres.
  virtual OdResult getUnit(int& unit) const = 0;
  virtual OdResult getUnitScale(double& scale) const = 0;
  // The projection and its parameters.
  virtual OdResult getProjectionCode(int& code) const = 0;
  virtual OdResult getProjectionParameters(OdArray<double>& parameters) const = 0;
  // The datum and the ellipsoid.
  virtual OdResult getDatumId(OdString& id) const = 0;
  virtual OdResult getEllipsoidId(OdString& id) const = 0;
  // Offsets of the grid and the extents in grid and in geodetic units.
  virtual OdResult getOffset(double& easting, double& northing) const = 0;
  virtual OdResult getCartesianExtents(OdGeExtents2d& extents) const = 0;
  virtual OdResult getGeodeticExtents(OdGeExtents2d& extents) const = 0;
  // Where the definition came from.
  virtual OdResult getSource(OdString& source) const = 0;
  // The text form of the definition kept after loading.
  virtual OdResult getDefinitionText(OdString& text) const = 0;
  // The text form kept when saving in file versions up to 29.
  virtual OdResult getLegacyDefinitionText(OdString& text) const = 0;

  // The system built from a definition text, through the extension.
  static OdResult create(const OdString& definition, OdDbGeoCoordinateSystemPtr& pSystem);
  // Every system that covers a geodetic point, or that belongs to a category.
  static OdResult createAll(const OdGePoint3d& geoPoint, OdArray<OdDbGeoCoordinateSystemPtr>& allSystems);
  static OdResult createAll(const OdDbGeoCoordinateSystemCategory* pCategory,
                            OdArray<OdDbGeoCoordinateSystemPtr>& allSystems);
};

#endif  // OD_ODDBGEOCOORDINATESYSTEM_H
