// Real roots of polynomials of degree one to four, and coefficient-array helpers.
#ifndef OD_GE_ODGEPOLYNOMIAL_H
#define OD_GE_ODGEPOLYNOMIAL_H

#include "Ge/OdGeDoubleArray.h"

// Coefficient arrays hold the constant term first: element k is the coefficient
// of x^k. A zero leading coefficient is never dropped implicitly (odgePolyTrim
// does that on request).
//
// The solvers are closed-form: no iteration, no polishing, no sorting and no
// removal of duplicates. None of them reports an error; non-finite input or a
// zero leading coefficient yields non-finite roots, which are returned as they
// are.

// Real roots of x^2 + a*x + b, written from roots[0] (room for 2); returns the
// count. A discriminant of magnitude below 1e-10 gives the single root -a/2; two
// roots come larger first.
int odgeSolveQuadratic(double* roots, double a, double b);

// Real roots of x^3 + a*x^2 + b*x + c, written from roots[0] (room for 3);
// returns 1, 2 or 3. A double root is reported as one second root; a pair of
// complex roots close to the real axis counts as that double root only when its
// real part really is a double root of the polynomial (value and slope vanish
// relative to the size of the coefficients), so a true single root never comes
// with an invented companion.
int odgeSolveCubic(double* roots, double a, double b, double c);

// Real roots of y^4 + p*y^2 + q*y + r, written from roots[0] (room for 4; the
// first three also serve as scratch space); returns 0 to 4. The roots of the
// first quadratic factor come first, each factor's larger root first.
int odgeSolveDepressedQuartic(double* roots, double p, double q, double r);

// Real roots of the polynomial of degree 1 to 4 given by coeffs (2 to 5
// coefficients, the last one nonzero); roots comes back with exactly as many
// elements as roots were found, unsorted. Any other coefficient count gives no
// root.
void odgeSolvePolynomial(const OdGeDoubleArray& coeffs, OdGeDoubleArray& roots);

// The polynomial's value at x (0 for an empty array).
double odgePolyEvaluate(const OdGeDoubleArray& coeffs, double x);

// result = a + b, as long as the longer input. result must not be a or b.
void odgePolyAdd(OdGeDoubleArray& result, const OdGeDoubleArray& a, const OdGeDoubleArray& b);

// result = a * b (len(a) + len(b) - 1 coefficients; empty when both are empty).
// result must not be a or b.
void odgePolyMultiply(OdGeDoubleArray& result, const OdGeDoubleArray& a, const OdGeDoubleArray& b);

// Drops trailing coefficients whose magnitude is strictly below tol.
void odgePolyTrim(OdGeDoubleArray& coeffs, double tol);

// Divides every coefficient by the leading one (which becomes 1); an empty array
// is left alone.
void odgePolyMakeMonic(OdGeDoubleArray& coeffs);

// The largest |coeffs[k]| for k >= 1 (the constant term is not looked at); 0 for
// fewer than two coefficients.
double odgePolyMaxCoefficient(const OdGeDoubleArray& coeffs);

// deriv = the derivative of coeffs (empty for a constant or empty polynomial).
// deriv must not be coeffs.
void odgePolyDerivative(const OdGeDoubleArray& coeffs, OdGeDoubleArray& deriv);

#endif  // OD_GE_ODGEPOLYNOMIAL_H
