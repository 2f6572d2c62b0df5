// OdGeVector: a vector of doubles of any length, the partner of OdGeMatrix.
#ifndef OD_GE_ODGEVECTOR_H
#define OD_GE_ODGEVECTOR_H

#include "Ge/OdGeDoubleArray.h"

class OdGeMatrix;

// Its length is its dimension. Copies share the buffer until one is written.
class OdGeVector : public OdArray<double, OdMemoryAllocator<double> >
{
public:
  OdGeVector() = default;
  virtual ~OdGeVector();

  OdGeVector(const OdGeVector&) = default;
  OdGeVector& operator=(const OdGeVector&) = default;

  // Element-wise, over this vector's length; a shorter w throws
  // OdError_InvalidIndex at its first missing element (earlier ones changed).
  OdGeVector& operator+=(const OdGeVector& w);
  OdGeVector& operator-=(const OdGeVector& w);
  OdGeVector& operator*=(double s);
  OdGeVector& operator/=(double s);

  // v = m * v (new[i] = sum over j of m.entryAt(j, i) * v[j]). A dimension
  // mismatch is reported with code 144 through OdGeContext::errorFunc and leaves
  // the vector unchanged.
  OdGeVector& transformBy(const OdGeMatrix& m);
};

#endif  // OD_GE_ODGEVECTOR_H
