// n-dimensional square matrix: storage, element access and arithmetic.
#include "Ge/OdGeMatrix.h"

#include "Ge/OdGeContext.h"
#include "OdError.h"

OdGeMatrix::OdGeMatrix(unsigned int n) : m_n(n)
{
  const unsigned long long count = static_cast<unsigned long long>(n) * n;
  if (count > 0xFFFFFFFFull)
    throw OdError(eOutOfMemory);
  // Entries are undefined to callers until written; zeros keep reads harmless.
  resize(static_cast<size_type>(count), 0.0);
}

OdGeMatrix::~OdGeMatrix() = default;

double& OdGeMatrix::entry(unsigned int i, unsigned int j)
{
  return (*this)[i + j * m_n];
}

double OdGeMatrix::entryAt(unsigned int i, unsigned int j) const
{
  return (*this)[i + j * m_n];
}

void OdGeMatrix::setToIdentity()
{
  for (unsigned int i = 0; i < m_n; ++i)
    for (unsigned int j = 0; j < m_n; ++j)
      entry(i, j) = i == j ? 1.0 : 0.0;
}

OdGeMatrix& OdGeMatrix::operator+=(const OdGeMatrix& other)
{
  if (other.m_n != m_n)
  {
    OdGeContext::errorFunc(eGeneralModelingFailure);
    return *this;
  }
  for (size_type k = 0; k < length(); ++k)
    (*this)[k] += other[k];
  return *this;
}

bool OdGeMatrix::multiplyPoints(const OdGePoint3dArray& in, OdGePoint3dArray& out) const
{
  if (in.length() != m_n || out.length() != m_n)
    return false;
  if (m_n == 0)
    return true;
  // When out shares in's buffer, the first write below unshares out; the local
  // copy keeps reading the original values either way.
  const OdGePoint3dArray source(in);
  for (unsigned int i = 0; i < m_n; ++i)
  {
    double sx = 0.0, sy = 0.0, sz = 0.0;
    for (unsigned int k = 0; k < m_n; ++k)
      sx = entryAt(k, i) * source[k].x + sx;
    for (unsigned int k = 0; k < m_n; ++k)
      sy = entryAt(k, i) * source[k].y + sy;
    for (unsigned int k = 0; k < m_n; ++k)
      sz = entryAt(k, i) * source[k].z + sz;
    OdGePoint3d& p = out[i];
    p.x = sx;
    p.y = sy;
    p.z = sz;
  }
  return true;
}
