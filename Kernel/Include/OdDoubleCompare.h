// Tolerance comparisons of doubles shared by the run time and the geometry library.
#ifndef OD_ODDOUBLECOMPARE_H
#define OD_ODDOUBLECOMPARE_H

// The tolerance used where a caller gives none; equals the default geometry tolerance.
constexpr double kOdDoubleTolerance = 1e-10;

// True when -tol <= value <= tol (both bounds included). NaN is never zero.
constexpr bool odIsZero(double value, double tol = kOdDoubleTolerance)
{
  return value >= -tol && value <= tol;
}

// True when a - b lies within [-tol, tol].
constexpr bool odDoubleEqual(double a, double b, double tol = kOdDoubleTolerance)
{
  return odIsZero(a - b, tol);
}

#endif  // OD_ODDOUBLECOMPARE_H
