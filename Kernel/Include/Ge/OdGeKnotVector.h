// OdGeKnotVector: the knot sequence of a B-spline with its knot tolerance.
#ifndef OD_GE_ODGEKNOTVECTOR_H
#define OD_GE_ODGEKNOTVECTOR_H

#include "Ge/OdGeDoubleArray.h"

// Knots are expected in non-decreasing order; the vector stores what it is given.
// Copies share one copy-on-write buffer, so copying is cheap and writing one copy
// never shows in another. Two knots whose difference is within the tolerance
// count as equal.
class OdGeKnotVector
{
public:
  // Empty; every construction site passes 1e-9 when the caller names no tolerance.
  explicit OdGeKnotVector(double tol = 1.0e-9) : m_Tolerance(tol) {}
  // The first size values of source, copied.
  OdGeKnotVector(int size, const double source[], double tol = 1.0e-9) : m_Tolerance(tol)
  {
    if (size > 0)
    {
      m_Data.resize(static_cast<OdGeDoubleArray::size_type>(size));
      for (int i = 0; i < size; ++i)
        m_Data[static_cast<OdGeDoubleArray::size_type>(i)] = source[i];
    }
  }
  OdGeKnotVector(const OdGeKnotVector&) = default;
  // Shares the other's buffer and copies its tolerance; self-assignment does nothing.
  OdGeKnotVector& operator=(const OdGeKnotVector&) = default;
  ~OdGeKnotVector() = default;

  // Knot i; an index outside [0, length) throws OdError_InvalidIndex. The writable
  // form makes the buffer private first.
  double operator[](int i) const { return m_Data[static_cast<OdGeDoubleArray::size_type>(i)]; }
  double& operator[](int i) { return m_Data[static_cast<OdGeDoubleArray::size_type>(i)]; }

  // The first knot's address (no copy), valid until the vector changes.
  const double* getPtr() const { return m_Data.getPtr(); }

  int length() const { return static_cast<int>(m_Data.length()); }
  int logicalLength() const { return length(); }
  bool isEmpty() const { return m_Data.isEmpty(); }

  double tolerance() const { return m_Tolerance; }
  OdGeKnotVector& setTolerance(double tol)
  {
    m_Tolerance = tol;
    return *this;
  }

  // Grows or shrinks to n knots; knots added by growing are 0 until set.
  OdGeKnotVector& setLogicalLength(int n)
  {
    m_Data.resize(n > 0 ? static_cast<OdGeDoubleArray::size_type>(n) : 0u, 0.0);
    return *this;
  }

private:
  OdGeDoubleArray m_Data;
  double m_Tolerance;
};

#endif  // OD_GE_ODGEKNOTVECTOR_H
