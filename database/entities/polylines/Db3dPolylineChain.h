// The curve of a 3d polyline as a chain of straight segments through its drawable points: parameters, points, distances, derivatives and the plane of a point set.
#ifndef OD_DB3DPOLYLINECHAIN_H
#define OD_DB3DPOLYLINECHAIN_H

#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3d.h"
#include "OdResult.h"

class OdGePlane;

// Segment i runs from points[i] to points[i + 1] over the parameters [i, i + 1];
// a closed chain adds the segment from the last point back to the first. Every
// comparison of parameters and distances uses 1e-10. A NaN parameter or
// distance, or one beyond what the chain can hold, answers eInvalidInput before
// it is turned into a segment number.
class Od3dPolylineChain
{
 public:
  static constexpr double kTol = 1e-10;

  Od3dPolylineChain(const OdGePoint3dArray& points, bool closed) : m_points(points), m_closed(closed) {}

  // N - 1 for an open chain of N points, N for a closed one; a value of 0
  // answers eDegenerateGeometry (with the parameter 0).
  OdResult endParam(double& param) const;
  // eInvalidInput below -tol, beyond the points, or for an empty chain.
  OdResult pointAtParam(double param, OdGePoint3d& point) const;
  // The first segment holding the point (within 1e-10) wins; eNullExtents for
  // an empty chain, eInvalidInput when no segment holds it. The parameter is 0
  // on failure.
  OdResult paramAtPoint(const OdGePoint3d& point, double& param) const;
  // eDegenerateGeometry for an empty chain. A closed chain whose perimeter is 0
  // answers eInvalidInput.
  OdResult distAtParam(double param, double& dist) const;
  // A distance of more than one lap answers eInvalidInput; a segment of length
  // 0 adds nothing to the parameter.
  OdResult paramAtDist(double dist, double& param) const;
  // The vector of the segment the parameter falls into (its length is the
  // segment's length); eNullExtents for an empty chain.
  OdResult firstDerivAtParam(double param, OdGeVector3d& deriv) const;

 private:
  // Parameters from -tol up to, not including, N + 1 can name a segment (a
  // closed chain of N points reaches N); others are refused before any
  // integer conversion.
  bool isUsableParam(double param) const;
  double perimeter() const;

  const OdGePoint3dArray& m_points;
  bool m_closed;
};

// The plane of a set of points: eOk with planarity 1 (planar) and the plane
// filled, eNonCoplanarGeometry with planarity 0 when the points leave every
// plane, eDegenerateGeometry with planarity 2 (linear) when they lie on one
// line or one point (the plane is then left alone).
OdResult oddbPlaneOfPoints(const OdGePoint3dArray& points, OdGePlane& plane, int& planarity);

#endif  // OD_DB3DPOLYLINECHAIN_H
