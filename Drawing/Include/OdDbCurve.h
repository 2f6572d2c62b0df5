// OdDbCurve: the base class of the curve entities (lines, arcs, circles, polylines ...).
#ifndef OD_ODDBCURVE_H
#define OD_ODDBCURVE_H

#include "Ge/OdGeContext.h"
#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdArray.h"
#include "OdDbEntity.h"

class OdDbCurveImpl;
class OdDbSpline;
class OdDbVertex;
class OdGeCurve3d;
class OdGePlane;
class OdGePoint3d;
class OdGeVector3d;

class OdDbCurve;
typedef OdSmartPtr<OdDbCurve> OdDbCurvePtr;
typedef OdSmartPtr<OdDbSpline> OdDbSplinePtr;
typedef OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr> > OdRxObjectPtrArray;

// Paired with OdDbCurveImpl (or an implementation class derived from it).
// Registered as "AcDbCurve"; abstract: its descriptor creates nothing.
//
// Each curve class implements the primitive queries (parameters, end points,
// point and distance conversions, first derivative); the base composes the
// other conversions from them. The geometric operations marked "extension"
// below are answered by the OdDbCurvePE attached to the curve's class (or an
// ancestor); without one they answer eNotImplementedYet. Out arguments are
// written only on success unless said otherwise.
class OdDbCurve : public OdDbEntity
{
public:
  ODRX_DECLARE_MEMBERS(OdDbCurve);

  ~OdDbCurve() override;

  // Base: the start point equals the end point within the global default
  // tolerance (the answers of the two point queries are not checked).
  virtual bool isClosed() const;
  // Base: false.
  virtual bool isPeriodic() const;

  virtual OdResult startParam(double& startParam) const = 0;
  virtual OdResult endParam(double& endParam) const = 0;
  virtual OdResult startPoint(OdGePoint3d& startPoint) const = 0;
  virtual OdResult endPoint(OdGePoint3d& endPoint) const = 0;
  virtual OdResult pointAtParam(double param, OdGePoint3d& pointOnCurve) const = 0;
  virtual OdResult paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const = 0;
  // Distance along the curve from its start.
  virtual OdResult distAtParam(double param, double& dist) const = 0;
  virtual OdResult paramAtDist(double dist, double& param) const = 0;
  // Base: paramAtPoint, then distAtParam; the first failure is the answer.
  virtual OdResult distAtPoint(const OdGePoint3d& pointOnCurve, double& dist) const;
  // Base: paramAtDist, then pointAtParam.
  virtual OdResult pointAtDist(double dist, OdGePoint3d& pointOnCurve) const;

  virtual OdResult firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const = 0;
  // Base: paramAtPoint, then firstDerivAtParam.
  virtual OdResult firstDerivAtPoint(const OdGePoint3d& pointOnCurve, OdGeVector3d& firstDeriv) const;
  // Base: eNotImplementedYet.
  virtual OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const;
  // Base: paramAtPoint, then secondDerivAtParam.
  virtual OdResult secondDerivAtPoint(const OdGePoint3d& pointOnCurve, OdGeVector3d& secondDeriv) const;

  // Extension. The point of the curve (of its extension when extend is true)
  // nearest to givenPoint, or nearest along a direction.
  virtual OdResult nearestPoint(const OdGePoint3d& givenPoint, OdGePoint3d& pointOnCurve,
                                bool extend = false) const;
  virtual OdResult nearestPointAlong(const OdGePoint3d& givenPoint, const OdGeVector3d& direction,
                                     OdGePoint3d& pointOnCurve, bool extend = false) const;
  // Extension. A new spline of the same shape.
  virtual OdResult toSpline(OdDbSplinePtr& spline) const;
  // Extension. Moves an end of the curve to a parameter or a point.
  virtual OdResult extendToParam(double newParam);
  virtual OdResult extendToPoint(bool extendStart, const OdGePoint3d& toPoint);

  // Base: eNotImplementedYet.
  virtual OdResult area(double& area) const;

  // Extension. New curves: projections onto a plane (perpendicular, or along
  // a direction), offsets (in the curve's plane or the given one), segments
  // between the given parameters or points.
  virtual OdResult orthoProjectedCurve(const OdGePlane& plane, OdDbCurvePtr& projectedCurve) const;
  virtual OdResult projectedCurve(const OdGePlane& plane, const OdGeVector3d& projectionDir,
                                  OdDbCurvePtr& projectedCurve) const;
  virtual OdResult offsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const;
  virtual OdResult offsetCurvesInPlane(const OdGeVector3d& planeNormal, double offsetDist,
                                       OdRxObjectPtrArray& offsetCurves) const;
  virtual OdResult splitAtParams(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const;
  virtual OdResult splitAtPoints(const OdGePoint3dArray& points, OdRxObjectPtrArray& curveSegments) const;

  // Base: eNotImplementedYet.
  virtual OdResult reverseCurve();
  // Base: eNotImplementedYet. A new geometry-library curve the caller owns.
  virtual OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Base: eNotImplementedYet. pNormal may be null.
  virtual OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                                  const OdGeTol& tol = OdGeContext::defaultTol);
  // Position of a vertex in the curve's vertex list; base 0.
  virtual int vertexIndexOf(const OdDbVertex* pVertex) const;

  // A new curve entity (not in a database) of the class that matches the
  // geometry curve's kind, set from it: closed circular arcs give circles,
  // other arcs arcs; elliptical arcs ellipses; lines construction lines; line
  // segments lines; rays rays; polylines 3d polylines; NURBS curves splines;
  // composite curves a 3d polyline, else a lightweight polyline, else a 2d
  // polyline. The entity is handed out also when setFromGeCurve fails, whose
  // answer is then the answer. Other kinds: eNotImplementedYet, pDbCurve
  // untouched. OdError eNotInitializedYet when the class is not registered,
  // OdError_NotThatKindOfClass when it makes no curve.
  static OdResult createFromGeCurve(const OdGeCurve3d& geCurve, OdDbCurvePtr& pDbCurve,
                                    OdGeVector3d* pNormal = nullptr,
                                    const OdGeTol& tol = OdGeContext::defaultTol);

protected:
  OdDbCurve();
  // Derived classes pass their own implementation record; the curve owns it.
  explicit OdDbCurve(OdDbCurveImpl* pImpl);
};

#endif  // OD_ODDBCURVE_H
