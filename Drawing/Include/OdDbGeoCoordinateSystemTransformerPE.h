// OdDbGeoCoordinateSystemTransformerPE: the extension that stands behind the transformers' static operations.
#ifndef OD_ODDBGEOCOORDINATESYSTEMTRANSFORMERPE_H
#define OD_ODDBGEOCOORDINATESYSTEMTRANSFORMERPE_H

#include "OdDbGeoCoordinateSystemTransformer.h"

// Registered on OdDbGeoCoordinateSystemTransformer by a geographic module;
// nothing in this library registers one.
class OdDbGeoCoordinateSystemTransformerPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGeoCoordinateSystemTransformerPE);

  virtual OdResult transformPoint(const OdString& sourceId, const OdString& targetId,
                                  const OdGePoint3d& pointIn, OdGePoint3d& pointOut) const = 0;
  virtual OdResult transformPoints(const OdString& sourceId, const OdString& targetId,
                                   const OdArray<OdGePoint3d>& pointsIn,
                                   OdArray<OdGePoint3d>& pointsOut) const = 0;
  virtual OdResult create(const OdString& sourceId, const OdString& targetId,
                          OdDbGeoCoordinateSystemTransformerPtr& pTransformer) const = 0;
};

typedef OdSmartPtr<OdDbGeoCoordinateSystemTransformerPE> OdDbGeoCoordinateSystemTransformerPEPtr;

#endif  // OD_ODDBGEOCOORDINATESYSTEMTRANSFORMERPE_H
