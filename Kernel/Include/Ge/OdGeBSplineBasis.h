// B-spline basis functions, knot-span search and knot-vector helpers of the NURBS code.
#ifndef OD_GE_ODGEBSPLINEBASIS_H
#define OD_GE_ODGEBSPLINEBASIS_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeIntArray.h"

class OdGeKnotVector;

// Throughout, degree p is the polynomial degree (order p + 1) and the knots are
// indexed 0 .. m. A knot vector needs at least 2(p + 1) knots for degree p; a
// negative degree or fewer knots is reported with code 5 (eInvalidInput) through
// OdGeContext::errorFunc, and when a host hook returns the routine answers the
// fallback stated below. Knot reads outside the vector throw OdError_InvalidIndex.

// The span i with knots[i] <= u < knots[i + 1], the end of the parameter range
// belonging to the last span; u within 1e-10 of either end of the range
// [knots[p], knots[m - p]] counts as that end. -1 when u lies outside the range
// (NaN included) or the knots are not ordered; -1 also after a refused knot count.
int odgeFindSpan(const OdGeKnotVector& knots, int degree, double u);

// The p + 1 basis functions N(span - p + r, p)(u), r = 0..p, that are non-zero on
// the span, written to N (resized to p + 1; after a refused knot count N is p + 1
// zeros, or empty for a negative degree).
void odgeBasisFuns(int span, int degree, const OdGeKnotVector& knots, OdGeDoubleArray& N, double u);

// Finds the span of u (odgeFindSpan) and fills ders, a new (p + 1) x (p + 1)
// matrix released by the caller with odgeFreeMatrix: row k holds the k-th
// derivatives of the p + 1 non-zero basis functions at u, for k up to
// min(numDerivs, p); the other rows are 0 (derivatives above the degree vanish).
// Returns the span; -1 (ders untouched, nothing allocated) when u lies outside.
int odgeDersBasisFuns(const OdGeKnotVector& knots, int degree, int numDerivs, double**& ders,
                      double u);

// The single basis function N(i, p)(u) by the Cox-de Boor recursion, a term being
// dropped when its knot difference is within the knot vector's tolerance. At the
// last knot the last non-empty span counts as closed. 0 for a negative degree;
// i outside [0, m - p - 1] throws OdError_InvalidIndex; fewer than p + 2 knots is
// refused with code 5 (fallback 0).
double odgeBasisFunction(const OdGeKnotVector& knots, int i, int p, double u);
// Its first derivative; 0 for p <= 0.
double odgeBasisFunctionDeriv(const OdGeKnotVector& knots, int i, int p, double u);
// Its second derivative; 0 for p <= 1.
double odgeBasisFunctionDeriv2(const OdGeKnotVector& knots, int i, int p, double u);

// Makes knots a clamped uniform vector of numKnots knots over [start, end]: p + 1
// knots start, p + 1 knots end, and the interior knots evenly between. A knot
// count below 2(p + 1) is refused with code 5 (fallback: knots unchanged).
void odgeSetClampedUniformKnots(OdGeKnotVector& knots, int degree, int numKnots, double start,
                                double end);

// Maps the knots linearly onto [start, end], keeping their relative spacing. When
// the first and last knots are equal the spacing cannot be scaled: every knot
// becomes start. An empty vector is left alone.
void odgeRescaleKnots(OdGeKnotVector& knots, double start, double end);

// The binomial coefficient C(n, k) from cache (Pascal's triangle row after row,
// row i starting at i(i + 1)/2; rows is the highest complete row, negative for an
// empty cache), growing the cache to row max(n, k) + 5 when needed. C(0, 0) is 1;
// k outside [0, n] gives 0. Values beyond the int range saturate at INT_MAX.
int odgeBinomial(OdGeIntArray& cache, int& rows, int n, int k);

// A rows x cols matrix of doubles (zeroed) in one block, reached through rows + 1
// row pointers of which the last is null. Negative sizes count as 0. Out of
// memory throws OdError code 9.
double** odgeAllocMatrix(int rows, int cols);
// Frees a matrix from odgeAllocMatrix and sets the pointer to null; null does nothing.
void odgeFreeMatrix(double**& matrix);

#endif  // OD_GE_ODGEBSPLINEBASIS_H
