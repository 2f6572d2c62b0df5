// OdGeMatrix2d: the 3x3 affine transformation of points and vectors in the plane.
#ifndef OD_GE_ODGEMATRIX2D_H
#define OD_GE_ODGEMATRIX2D_H

#include "Ge/OdGeContext.h"

class OdGeLine2d;
class OdGePoint2d;
class OdGeVector2d;

// Nine doubles in row order, entry[i][j] at row i, column j. Points are column
// vectors (x, y, 1): column 0 holds the x axis, column 1 the y axis, column 2 the
// translation; the bottom row is (0, 0, 1) unless written entry by entry. Angles
// are in radians, counter-clockwise.
class OdGeMatrix2d
{
public:
  // The identity.
  constexpr OdGeMatrix2d() : entry{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

  static const OdGeMatrix2d kIdentity;

  OdGeMatrix2d& setToIdentity() { return *this = OdGeMatrix2d(); }

  // Products; A or B may be this matrix.
  OdGeMatrix2d& setToProduct(const OdGeMatrix2d& a, const OdGeMatrix2d& b);
  OdGeMatrix2d& postMultBy(const OdGeMatrix2d& right);  // *this = *this * right
  OdGeMatrix2d& preMultBy(const OdGeMatrix2d& left);    // *this = left * *this
  OdGeMatrix2d& operator*=(const OdGeMatrix2d& right) { return postMultBy(right); }
  OdGeMatrix2d operator*(const OdGeMatrix2d& right) const;

  OdGeMatrix2d transpose() const;
  OdGeMatrix2d& transposeIt();

  // Each of the nine entry differences at most the vector tolerance.
  bool isEqualTo(const OdGeMatrix2d& other, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool operator==(const OdGeMatrix2d& other) const { return isEqualTo(other); }
  bool operator!=(const OdGeMatrix2d& other) const { return !isEqualTo(other); }

  // Determinant of the 2x2 block.
  double det() const { return entry[0][0] * entry[1][1] - entry[1][0] * entry[0][1]; }
  // |det| <= pointTol (the point value decides).
  bool isSingular(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The axis columns perpendicular: |x . y| <= vectorTol, unnormalised.
  bool isScaledOrtho(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Neither axis column zero-length, the columns perpendicular, and their
  // lengths equal within the vector tolerance.
  bool isUniScaledOrtho(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The same tests with the default tolerance; when they pass, `scale` receives
  // the larger length and the answer is whether the lengths differ by at most
  // 1e-10.
  bool isUniScaledOrtho(double& scale) const;
  // The larger axis-column length.
  double scale() const;

  // The inverse of the affine part; |det| <= 1e-100 (or a non-finite result)
  // reports code 5 through the hook and gives the identity should it return.
  OdGeMatrix2d inverse() const;
  OdGeMatrix2d& invert();

  OdGeMatrix2d& setTranslation(const OdGeVector2d& v);
  OdGeVector2d translation() const;
  OdGeMatrix2d& setCoordSystem(const OdGePoint2d& origin, const OdGeVector2d& xAxis,
                               const OdGeVector2d& yAxis);
  void getCoordSystem(OdGePoint2d& origin, OdGeVector2d& xAxis, OdGeVector2d& yAxis) const;

  // Builders: each setTo... form assigns what the static form returns.
  OdGeMatrix2d& setToTranslation(const OdGeVector2d& v);
  static OdGeMatrix2d translation(const OdGeVector2d& v);
  OdGeMatrix2d& setToRotation(double angle, const OdGePoint2d& center);
  static OdGeMatrix2d rotation(double angle, const OdGePoint2d& center);
  OdGeMatrix2d& setToScaling(double scale, const OdGePoint2d& center);
  static OdGeMatrix2d scaling(double scale, const OdGePoint2d& center);
  OdGeMatrix2d& setToMirroring(const OdGePoint2d& point);
  static OdGeMatrix2d mirroring(const OdGePoint2d& point);
  // Reflection in the line (a zero direction reflects in the line through its
  // point parallel to the x axis).
  OdGeMatrix2d& setToMirroring(const OdGeLine2d& line);
  static OdGeMatrix2d mirroring(const OdGeLine2d& line);
  // CS(to) * inverse(CS(from)); a singular source system reports code 5.
  OdGeMatrix2d& setToAlignCoordSystems(const OdGePoint2d& fromOrigin, const OdGeVector2d& fromXAxis,
                                       const OdGeVector2d& fromYAxis, const OdGePoint2d& toOrigin,
                                       const OdGeVector2d& toXAxis, const OdGeVector2d& toYAxis);
  static OdGeMatrix2d alignCoordSystems(const OdGePoint2d& fromOrigin, const OdGeVector2d& fromXAxis,
                                        const OdGeVector2d& fromYAxis, const OdGePoint2d& toOrigin,
                                        const OdGeVector2d& toXAxis, const OdGeVector2d& toYAxis);

  double operator()(unsigned row, unsigned column) const { return entry[row][column]; }
  double& operator()(unsigned row, unsigned column) { return entry[row][column]; }
  const double* operator[](unsigned row) const { return entry[row]; }
  double* operator[](unsigned row) { return entry[row]; }

  double entry[3][3];
};

#endif  // OD_GE_ODGEMATRIX2D_H
