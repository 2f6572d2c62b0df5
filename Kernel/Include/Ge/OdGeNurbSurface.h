// OdGeNurbSurface: the public NURBS surface.
#ifndef OD_GE_ODGENURBSURFACE_H
#define OD_GE_ODGENURBSURFACE_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeSurface.h"
#include "Ge/OdGeVector3dArray.h"

class OdGeKnotVector;
class OdGeNurbCurve3d;
class OdGeNurbSurfaceImpl;

// A non-uniform rational B-spline surface. Control point (i, j) (i along u, j
// along v) sits at index j + i * numControlPointsInV().
// Operations forward to the implementation (operations it does not provide
// raise the not-implemented error, code 3); those that change the entity return
// the front.
class OdGeNurbSurface : public OdGeSurface
{
 public:
  OdGeNurbSurface();
  OdGeNurbSurface(const OdGeNurbSurface& source);
  OdGeNurbSurface(int degreeInU, int degreeInV, int propsInU, int propsInV, int numControlPointsInU,
                  int numControlPointsInV, const OdGePoint3dArray& controlPoints,
                  const OdGeDoubleArray& weights, const OdGeKnotVector& uKnots,
                  const OdGeKnotVector& vKnots, const OdGeTol& tol = OdGeContext::defaultTol);

  bool isRationalInU() const;
  bool isPeriodicInU(double& period) const;
  bool isRationalInV() const;
  bool isPeriodicInV(double& period) const;
  // Property flags (closure, rationality, poles) in u and v.
  int propertiesInU() const;
  int propertiesInV() const;
  int degreeInU() const;
  int numControlPointsInU() const;
  int degreeInV() const;
  int numControlPointsInV() const;
  // Control point (i, j) at controlPointIndex(i, j).
  void getControlPoints(OdGePoint3dArray& points) const;
  // Filled only for a rational surface.
  bool getWeights(OdGeDoubleArray& weights) const;
  int numKnotsInU() const;
  void getUKnots(OdGeKnotVector& uKnots) const;
  int numKnotsInV() const;
  void getVKnots(OdGeKnotVector& vKnots) const;
  void getDefinition(int& degreeInU, int& degreeInV, int& propsInU, int& propsInV,
                     int& numControlPointsInU, int& numControlPointsInV,
                     OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights,
                     OdGeKnotVector& uKnots, OdGeKnotVector& vKnots) const;
  OdGeNurbSurface& set(int degreeInU, int degreeInV, int propsInU, int propsInV,
                       int numControlPointsInU, int numControlPointsInV,
                       const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& weights,
                       const OdGeKnotVector& uKnots, const OdGeKnotVector& vKnots,
                       const OdGeTol& tol = OdGeContext::defaultTol);
  // From a grid of points and derivatives on the given knot vectors.
  OdGeNurbSurface& set(const OdGePoint3dArray& points, const OdGeVector3dArray& uDerivatives,
                       const OdGeVector3dArray& vDerivatives,
                       const OdGeVector3dArray& mixedDerivatives, const OdGeKnotVector& uKnots,
                       const OdGeKnotVector& vKnots, const OdGeTol& tol = OdGeContext::defaultTol);
  OdGePoint2d paramOfPoint(const OdGePoint3d& point,
                           const OdGeTol& tol = OdGeContext::defaultTol) const;
  // j + i * numControlPointsInV().
  int controlPointIndex(int i, int j) const;
  void getUIsoCurve(double param, OdGeNurbCurve3d& curve) const;
  void getVIsoCurve(double param, OdGeNurbCurve3d& curve) const;
  // Recomputes both property flag sets; false when that fails.
  bool updateProperties();
  // Direction 1 (u) or 2 (v); other directions give false.
  bool parameterInDirection(const OdGePoint3d& point, int direction, double& param,
                            const OdGeTol& tol = OdGeContext::defaultTol) const;

  // In place between two objects of this kind; otherwise a copy of the other's
  // implementation replaces this one's.
  OdGeNurbSurface& operator=(const OdGeNurbSurface& source);

 private:
  OdGeNurbSurfaceImpl* nurbImpl() const;
};

#endif  // OD_GE_ODGENURBSURFACE_H
