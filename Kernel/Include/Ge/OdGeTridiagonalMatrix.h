// OdGeTridiagonalMatrix: a compact tridiagonal system with its own solver.
#ifndef OD_GE_ODGETRIDIAGONALMATRIX_H
#define OD_GE_ODGETRIDIAGONALMATRIX_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint3dArray.h"

// Row k is the equation a_k*x[k-1] + b_k*x[k] + c_k*x[k+1] = d[k]. m_values holds
// the 3n - 2 band values row after row: b0, c0 | a1, b1, c1 | ... | a(n-1), b(n-1).
// The owner points m_pValues at m_values' first element after giving m_values a
// private buffer, and keeps it valid; the solver reads the band through it.
class OdGeTridiagonalMatrix
{
public:
  OdGeDoubleArray m_values;
  const double* m_pValues = nullptr;
  unsigned int m_n = 0;

  // Forward elimination and back substitution for n point right-hand sides.
  // A pivot passes only when its magnitude exceeds 1e-16 (NaN fails). False at
  // the first failing pivot, when the solution would not be finite, or when the
  // band is missing or shorter than 3n - 2 values; x is written only on success
  // and is not resized (it must hold n points). rhs is not written. rhs or x
  // shorter than n throws OdError_InvalidIndex. n = 0 is solved trivially.
  [[nodiscard]] bool solve(OdGePoint3dArray& rhs, OdGePoint3dArray& x);
};

#endif  // OD_GE_ODGETRIDIAGONALMATRIX_H
