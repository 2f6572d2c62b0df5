// OdGeMatrix: a square matrix of doubles of any dimension, with its dense solvers.
#ifndef OD_GE_ODGEMATRIX_H
#define OD_GE_ODGEMATRIX_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint3dArray.h"

class OdGeVector;

// entry(i, j) is column i of row j, stored at element i + j*n; row j of a linear
// system reads: sum over i of entry(i, j) * x[i] = b[j]. Copies share the entry
// buffer until one of them is written (copy on write). Element accessors check
// the element number against the array length and throw OdError_InvalidIndex.
class OdGeMatrix : public OdArray<double, OdMemoryAllocator<double> >
{
public:
  // An n x n matrix whose entries are undefined until written.
  explicit OdGeMatrix(unsigned int n = 0);
  virtual ~OdGeMatrix();

  OdGeMatrix(const OdGeMatrix&) = default;
  OdGeMatrix& operator=(const OdGeMatrix&) = default;

  unsigned int dimension() const { return m_n; }

  // Element i + j*n, writable (the buffer is unshared first).
  double& entry(unsigned int i, unsigned int j);
  double entryAt(unsigned int i, unsigned int j) const;

  void setToIdentity();

  // Element-wise sum; a dimension mismatch is reported with code 144 through
  // OdGeContext::errorFunc and changes nothing.
  OdGeMatrix& operator+=(const OdGeMatrix& other);

  // out[i] = sum over k of entry(k, i) * in[k], per coordinate. False (nothing
  // written) when in or out does not hold n points; out is never resized.
  [[nodiscard]] bool multiplyPoints(const OdGePoint3dArray& in, OdGePoint3dArray& out) const;

  // Replaces the matrix by its inverse (Gauss-Jordan, complete pivoting). A
  // non-finite entry, or a remaining pivot that is zero up to rounding (below
  // n * DBL_EPSILON of the largest magnitude, and at least below 1e-99), makes
  // it false: the rows and columns not yet eliminated then hold 1e300.
  [[nodiscard]] bool invert();

  // Relaxed Jacobi iteration for this system with right-hand side b (at least n
  // elements); the solution is left in x, whose earlier content is ignored. At
  // most 501 sweeps. Code 144 through OdGeContext::errorFunc when a diagonal
  // entry is zero or not finite (x is then b unchanged), when an iterate stops
  // being finite, or when the last sweep still moves by 1.0 or more.
  void solveJacobi(const OdGeVector& b, OdGeVector& x, double relaxation, double tolerance) const;

  // One reduction step: solves an unknown whose row holds only its diagonal
  // (row 0 first, else row n - 1), writing it at the x cursor, folding it into
  // the right-hand side at the rhs cursor, and shrinking the matrix to the
  // minor. The cursors advance past a front unknown. False, nothing changed,
  // when neither end row is isolated. The caller guarantees n points at both
  // cursors.
  [[nodiscard]] bool eliminateIsolatedUnknown(OdGePoint3d*& rhs, OdGePoint3d*& x);

  // Solves the tridiagonal part of this system (only entries (i - 1, i), (i, i)
  // and (i + 1, i) of row i are read) for n point right-hand sides. x must hold
  // n points (not resized); rhs and x shorter than n throw OdError_InvalidIndex.
  // A system that the elimination cannot solve (a zero or non-finite pivot, a
  // non-finite result) is reported with code 144 through OdGeContext::errorFunc
  // and leaves x unchanged.
  void solveTridiagonal(const OdGePoint3dArray& rhs, OdGePoint3dArray& x) const;

private:
  unsigned int m_n;
};

#endif  // OD_GE_ODGEMATRIX_H
