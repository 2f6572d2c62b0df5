// n-dimensional vector of doubles: arithmetic and transformation by an OdGeMatrix.
#include "Ge/OdGeVector.h"

#include "Ge/OdGeContext.h"
#include "Ge/OdGeMatrix.h"

OdGeVector::~OdGeVector() = default;

OdGeVector& OdGeVector::operator+=(const OdGeVector& w)
{
  for (size_type k = 0; k < length(); ++k)
    (*this)[k] += w[k];
  return *this;
}

OdGeVector& OdGeVector::operator-=(const OdGeVector& w)
{
  for (size_type k = 0; k < length(); ++k)
    (*this)[k] -= w[k];
  return *this;
}

OdGeVector& OdGeVector::operator*=(double s)
{
  for (size_type k = 0; k < length(); ++k)
    (*this)[k] *= s;
  return *this;
}

OdGeVector& OdGeVector::operator/=(double s)
{
  for (size_type k = 0; k < length(); ++k)
    (*this)[k] /= s;
  return *this;
}

OdGeVector& OdGeVector::transformBy(const OdGeMatrix& m)
{
  const unsigned int n = m.dimension();
  if (n != length())
  {
    OdGeContext::errorFunc(eGeneralModelingFailure);
    return *this;
  }
  // All old values are read before any is replaced.
  const OdGeVector& self = *this;
  OdGeVector result;
  result.resize(n, 0.0);
  for (unsigned int i = 0; i < n; ++i)
  {
    double sum = 0.0;
    for (unsigned int j = 0; j < n; ++j)
      sum = m.entryAt(j, i) * self[j] + sum;
    result[i] = sum;
  }
  OdArray<double, OdMemoryAllocator<double> >::operator=(result);
  return *this;
}
