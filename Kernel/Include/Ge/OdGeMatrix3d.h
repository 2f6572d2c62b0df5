// OdGeMatrix3d: the 4x4 transformation matrix of points and vectors in space.
#ifndef OD_GE_ODGEMATRIX3D_H
#define OD_GE_ODGEMATRIX3D_H

#include "Ge/OdGeContext.h"

class OdGePoint3d;
class OdGeVector3d;
class OdGeScale3d;
class OdGeMatrix2d;
class OdGePlane;
class OdGePlanarEnt;
class OdGeLine3d;

// Sixteen doubles in row order, entry[i][j] at row i, column j. Points are
// column vectors, p' = M * p: the upper-left 3x3 block holds the axes as
// columns (column 0 the x axis, 1 the y axis, 2 the z axis), column 3 the
// translation, and the bottom row is (0, 0, 0, 1) unless a projective matrix was
// written entry by entry. A coordinate system (origin o, axes x, y, z) stands for
// the matrix whose columns are x, y, z, o. Angles are in radians,
// counter-clockwise (right-handed) about the axis.
class OdGeMatrix3d
{
public:
  // The identity.
  constexpr OdGeMatrix3d()
    : entry{{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}}
  {
  }

  static const OdGeMatrix3d kIdentity;

  OdGeMatrix3d& setToIdentity() { return *this = OdGeMatrix3d(); }

  // Products; A or B may be this matrix.
  OdGeMatrix3d& setToProduct(const OdGeMatrix3d& a, const OdGeMatrix3d& b);
  OdGeMatrix3d& postMultBy(const OdGeMatrix3d& right);  // *this = *this * right
  OdGeMatrix3d& preMultBy(const OdGeMatrix3d& left);    // *this = left * *this
  OdGeMatrix3d& operator*=(const OdGeMatrix3d& right) { return postMultBy(right); }
  OdGeMatrix3d operator*(const OdGeMatrix3d& right) const;

  OdGeMatrix3d transpose() const;
  OdGeMatrix3d& transposeIt();

  // Each of the 16 entry differences at most the vector tolerance.
  bool isEqualTo(const OdGeMatrix3d& other, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool operator==(const OdGeMatrix3d& other) const { return isEqualTo(other); }
  bool operator!=(const OdGeMatrix3d& other) const { return !isEqualTo(other); }

  // Determinant of the 3x3 block.
  double det() const;
  // Whether any of entry[3][0..2] lies outside [-vectorTol, vectorTol].
  bool isPerspective(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // An axis column zero-length, or two axis columns parallel.
  bool isSingular(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The axis columns pairwise perpendicular (a zero column counts as perpendicular).
  bool isScaledOrtho(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // isScaledOrtho and the three axis lengths equal within the vector tolerance.
  bool isUniScaledOrtho(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The largest axis-column length.
  double scale() const;
  // The largest absolute entry of the 3x3 block.
  double maxAbsEntry() const;

  // Inverse under a threshold: false, result untouched, when |det| < threshold.
  // An affine matrix (bottom row exactly (0, 0, 0, 1)) writes the twelve upper
  // entries of result and leaves its bottom row; a projective matrix is inverted
  // as a full 4x4 matrix (its 4x4 determinant tested against the threshold). A
  // non-finite determinant or result counts as singular.
  bool inverse(OdGeMatrix3d& result, double threshold) const;
  // Inverse with threshold 1e-300; a singular matrix reports 147 "Degenerate
  // geometry" through OdGeContext::errorFunc and gives the identity should the
  // hook return.
  OdGeMatrix3d inverse() const;
  // *this = inverse().
  OdGeMatrix3d& invert();
  // Inverse with the point tolerance as threshold; a singular matrix throws
  // OdError(eInvalidInput) directly, without the hook.
  OdGeMatrix3d inverse(const OdGeTol& tol) const;
  // Every entry within [-pointTol, pointTol] becomes +0.
  OdGeMatrix3d& zeroSmallEntries(const OdGeTol& tol = OdGeContext::defaultTol);

  // Coordinate systems.
  OdGeMatrix3d& setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                               const OdGeVector3d& yAxis, const OdGeVector3d& zAxis);
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis,
                      OdGeVector3d& zAxis) const;
  OdGePoint3d getCsOrigin() const;
  OdGeVector3d getCsXAxis() const;
  OdGeVector3d getCsYAxis() const;
  OdGeVector3d getCsZAxis() const;
  // Column 3 as a vector.
  OdGeVector3d translation() const;
  // Writes column 3 only.
  OdGeMatrix3d& setTranslation(const OdGeVector3d& v);

  // Builders: each setTo... form assigns what the static form returns.
  OdGeMatrix3d& setToTranslation(const OdGeVector3d& v);
  static OdGeMatrix3d translation(const OdGeVector3d& v);

  OdGeMatrix3d& setToScaling(double scale, const OdGePoint3d& center);
  static OdGeMatrix3d scaling(double scale, const OdGePoint3d& center);
  OdGeMatrix3d& setToScaling(const OdGeScale3d& scale, const OdGePoint3d& center);
  static OdGeMatrix3d scaling(const OdGeScale3d& scale, const OdGePoint3d& center);

  // Right-handed about the axis through center. |angle| < 1e-10 gives the
  // identity; |angle| > 1e10 reports code 5 (identity should the hook return); a
  // zero axis reports code 5.
  OdGeMatrix3d& setToRotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center);
  static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center);

  // Point reflection: x' = 2p - x.
  OdGeMatrix3d& setToMirroring(const OdGePoint3d& point);
  static OdGeMatrix3d mirroring(const OdGePoint3d& point);

  // Reflection in a plane. The exported principal planes (OdGePlane::kXYPlane,
  // kYZPlane, kZXPlane, recognised by address) take a shortcut.
  OdGeMatrix3d& setToMirroring(const OdGePlane& plane);
  static OdGeMatrix3d mirroring(const OdGePlane& plane);
  // The half turn about a line (code 5 for a zero direction).
  OdGeMatrix3d& setToMirroring(const OdGeLine3d& line);
  static OdGeMatrix3d mirroring(const OdGeLine3d& line);

  // Maps a point to where the line through it along `direction` meets the
  // plane. A direction parallel to the plane (or zero) has no such point: it
  // reports code 5 through the hook and gives the identity should it return.
  OdGeMatrix3d& setToProjection(const OdGePlane& plane, const OdGeVector3d& direction);
  static OdGeMatrix3d projection(const OdGePlane& plane, const OdGeVector3d& direction);

  // The arbitrary-axis coordinate system of a normal (origin at the world
  // origin); a zero normal reports code 5.
  OdGeMatrix3d& setToPlaneToWorld(const OdGeVector3d& normal);
  static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);
  OdGeMatrix3d& setToWorldToPlane(const OdGeVector3d& normal);
  static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);

  // The coordinate system (origin, unit axis 1, unit axis 2, normal) of a
  // planar entity, and its inverse.
  OdGeMatrix3d& setToPlaneToWorld(const OdGePlanarEnt& plane);
  static OdGeMatrix3d planeToWorld(const OdGePlanarEnt& plane);
  OdGeMatrix3d& setToWorldToPlane(const OdGePlanarEnt& plane);
  static OdGeMatrix3d worldToPlane(const OdGePlanarEnt& plane);

  // CS(to) * inverse(CS(from)).
  OdGeMatrix3d& setToAlignCoordSystems(const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis,
                                       const OdGeVector3d& fromYAxis, const OdGeVector3d& fromZAxis,
                                       const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
                                       const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis);
  static OdGeMatrix3d alignCoordSystems(const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis,
                                        const OdGeVector3d& fromYAxis, const OdGeVector3d& fromZAxis,
                                        const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
                                        const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis);

  // The 2d matrix that this transform becomes inside the plane of `normal` at
  // `elevation` (an object coordinate system); both arguments receive the
  // transformed plane. A normal that collapses reports code 5.
  OdGeMatrix2d convertToPlaneMatrix(OdGeVector3d& normal, double& elevation) const;

  // Entry access.
  double operator()(unsigned row, unsigned column) const { return entry[row][column]; }
  double& operator()(unsigned row, unsigned column) { return entry[row][column]; }
  const double* operator[](unsigned row) const { return entry[row]; }
  double* operator[](unsigned row) { return entry[row]; }

  double entry[4][4];
};

#endif  // OD_GE_ODGEMATRIX3D_H
