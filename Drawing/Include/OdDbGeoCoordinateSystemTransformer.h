// OdDbGeoCoordinateSystemTransformer: carries points from one geographic coordinate system to another.
#ifndef OD_ODDBGEOCOORDINATESYSTEMTRANSFORMER_H
#define OD_ODDBGEOCOORDINATESYSTEMTRANSFORMER_H

#include "OdArray.h"
#include "OdResult.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdString;
class OdGePoint3d;
class OdDbGeoCoordinateSystemTransformer;
typedef OdSmartPtr<OdDbGeoCoordinateSystemTransformer> OdDbGeoCoordinateSystemTransformerPtr;

// Abstract: the geographic module that would implement it registers an
// OdDbGeoCoordinateSystemTransformerPE on this class; without one every
// static operation answers eNullPtr (417) and touches no argument. Systems
// are named by their ids.
class OdDbGeoCoordinateSystemTransformer : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGeoCoordinateSystemTransformer);

  virtual OdResult getSourceCoordinateSystemId(OdString& sourceId) const = 0;
  virtual OdResult getTargetCoordinateSystemId(OdString& targetId) const = 0;
  virtual OdResult transformPoint(const OdGePoint3d& pointIn, OdGePoint3d& pointOut) const = 0;
  virtual OdResult transformPoints(const OdArray<OdGePoint3d>& pointsIn,
                                   OdArray<OdGePoint3d>& pointsOut) const = 0;

  // The same through the extension, from the source system to the target.
  static OdResult transformPoint(const OdString& sourceId, const OdString& targetId,
                                 const OdGePoint3d& pointIn, OdGePoint3d& pointOut);
  static OdResult transformPoints(const OdString& sourceId, const OdString& targetId,
                                  const OdArray<OdGePoint3d>& pointsIn, OdArray<OdGePoint3d>& pointsOut);
  // A transformer between two systems.
  static OdResult create(const OdString& sourceId, const OdString& targetId,
                         OdDbGeoCoordinateSystemTransformerPtr& pTransformer);
};

#endif  // OD_ODDBGEOCOORDINATESYSTEMTRANSFORMER_H
