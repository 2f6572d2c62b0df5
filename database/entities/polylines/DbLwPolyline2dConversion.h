// The conversions between lightweight polylines and old-style 2d polylines.
#ifndef OD_DBLWPOLYLINE2DCONVERSION_H
#define OD_DBLWPOLYLINE2DCONVERSION_H

#include "OdResult.h"

class OdDb2dPolyline;
class OdDbEntity;
class OdDbObject;
class OdDbPolyline;

// The workers behind OdDbPolyline::convertFrom, fillFrom2dPolyline and convertTo, and the
// replacement of a lightweight polyline by a 2d polyline in files of older versions.
class OdDbLwPolyline2dConversion
{
 public:
  // The conversion from a simple or curve-fit 2d polyline once the source
  // is known to be a 2d polyline (OdDbPolyline::convertFrom).
  static OdResult convertFrom(OdDbPolyline* pPolyline, OdDbEntity* pSource, bool transferId);
  // Fills the lightweight polyline from a 2d polyline
  // (OdDbPolyline::fillFrom2dPolyline).
  static OdResult fillFrom2dPolyline(OdDbPolyline* pPolyline, const OdDb2dPolyline* pSource,
                                     bool forDrawing);
  // Fills a new 2d polyline from the lightweight polyline
  // (OdDbPolyline::convertTo), taking its identity when transferId is set.
  static OdResult convertTo(const OdDbPolyline* pPolyline, OdDb2dPolyline* pTarget,
                            bool transferId);
  // The save to versions up to 19: a new 2d polyline filled by convertTo
  // stands in the file in the lightweight polyline's place.
  static OdResult replaceForSave(OdDbObject* pPolyline, int saveType, int version);
  // Fills the lightweight polyline from the vertex cache of a 2d polyline
  // that has one (spline control vertices left out), for drawing.
  static void fillFromCache(OdDbPolyline* pPolyline, const OdDb2dPolyline* pSource);
};

// Waits for the proxies that stand in for objects in files of older versions
// (oddbCreateProxyForSave): a polyline of the "AcSynergySketch" application
// saved to versions up to 19 is to be replaced by a proxy that carries its
// own DWG data and takes its identity. Answers eNotImplementedYet and changes
// nothing until then.
OdResult oddbLwPolylineProxyForSavePending(OdDbObject* pPolyline, int saveType, int version);

#endif  // OD_DBLWPOLYLINE2DCONVERSION_H
