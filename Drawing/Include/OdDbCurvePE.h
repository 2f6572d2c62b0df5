// OdDbCurvePE: the protocol extension that gives curve classes their geometric operations.
#ifndef OD_ODDBCURVEPE_H
#define OD_ODDBCURVEPE_H

#include "OdDbCurve.h"

// Attached to a curve class, it answers the curve operations that the curve
// base delegates (OdDbCurve answers eNotImplementedYet without one). Each
// operation takes the curve, then the arguments of the curve operation of the
// same name, and answers what that operation answers. Registered as
// "OdDbCurvePE"; nothing in the library attaches one to a class.
class OdDbCurvePE : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbCurvePE);

  virtual OdResult orthoProjectedCurve(const OdDbCurve* pCurve, const OdGePlane& plane,
                                       OdDbCurvePtr& projectedCurve) const = 0;
  virtual OdResult projectedCurve(const OdDbCurve* pCurve, const OdGePlane& plane,
                                  const OdGeVector3d& projectionDir, OdDbCurvePtr& projectedCurve) const = 0;
  virtual OdResult offsetCurves(const OdDbCurve* pCurve, double offsetDist,
                                OdRxObjectPtrArray& offsetCurves) const = 0;
  virtual OdResult offsetCurvesInPlane(const OdDbCurve* pCurve, const OdGeVector3d& planeNormal,
                                       double offsetDist, OdRxObjectPtrArray& offsetCurves) const = 0;
  virtual OdResult splitAtParams(const OdDbCurve* pCurve, const OdGeDoubleArray& params,
                                 OdRxObjectPtrArray& curveSegments) const = 0;
  virtual OdResult splitAtPoints(const OdDbCurve* pCurve, const OdGePoint3dArray& points,
                                 OdRxObjectPtrArray& curveSegments) const = 0;
  virtual OdResult extendToParam(OdDbCurve* pCurve, double newParam) const = 0;
  virtual OdResult extendToPoint(OdDbCurve* pCurve, bool extendStart, const OdGePoint3d& toPoint) const = 0;
  virtual OdResult toSpline(const OdDbCurve* pCurve, OdDbSplinePtr& spline) const = 0;
  virtual OdResult nearestPoint(const OdDbCurve* pCurve, const OdGePoint3d& givenPoint,
                                OdGePoint3d& pointOnCurve, bool extend) const = 0;
  virtual OdResult nearestPointAlong(const OdDbCurve* pCurve, const OdGePoint3d& givenPoint,
                                     const OdGeVector3d& direction, OdGePoint3d& pointOnCurve,
                                     bool extend) const = 0;
};

typedef OdSmartPtr<OdDbCurvePE> OdDbCurvePEPtr;

#endif  // OD_ODDBCURVEPE_H
