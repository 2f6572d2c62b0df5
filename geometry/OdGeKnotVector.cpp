// OdGeKnotVector: storage, editing and the parametric queries of a knot sequence.
#include "Ge/OdGeKnotVector.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Ge/OdGeInterval.h"
#include "OdError.h"

namespace
{
typedef OdGeDoubleArray::size_type SizeType;

// Lengths are int at the interface: a knot count beyond INT_MAX cannot be had.
SizeType checkedLength(std::int64_t n)
{
  if (n > INT_MAX)
    throw OdError(eOutOfMemory);
  return static_cast<SizeType>(n);
}

// Appends count copies of u (nothing for count <= 0).
void appendRepeated(OdGeDoubleArray& data, double u, int count)
{
  if (count > 0)
    data.resize(checkedLength(static_cast<std::int64_t>(data.length()) + count), u);
}

// Copies size values of source into data, which is empty on entry.
void fillFrom(OdGeDoubleArray& data, int size, const double source[])
{
  if (size <= 0 || source == nullptr)
    return;
  data.resize(static_cast<SizeType>(size));
  std::memcpy(data.begin(), source, static_cast<size_t>(size) * sizeof(double));
}
}  // namespace

// ---- Construction and assignment ----

OdGeKnotVector::OdGeKnotVector(double tol) : m_Tolerance(tol)
{
}

OdGeKnotVector::OdGeKnotVector(int size, int growSize, double tol) : m_Tolerance(tol)
{
  const int n = size > 0 ? size : 0;
  if (growSize > n)
    m_Data.setPhysicalLength(static_cast<SizeType>(growSize));
  if (n > 0)
    m_Data.resize(static_cast<SizeType>(n), 0.0);
}

OdGeKnotVector::OdGeKnotVector(int size, const double source[], double tol) : m_Tolerance(tol)
{
  fillFrom(m_Data, size, source);
}

OdGeKnotVector::OdGeKnotVector(int plusMult, const OdGeKnotVector& source)
  : m_Tolerance(source.m_Tolerance)
{
  const int len = source.length();
  if (plusMult <= 0 || len == 0)
    return;
  m_Data.resize(checkedLength(static_cast<std::int64_t>(len) * plusMult));
  double* out = m_Data.begin();
  const double* in = source.m_Data.getPtr();
  for (int i = 0; i < len; ++i)
    out = std::fill_n(out, plusMult, in[i]);
}

OdGeKnotVector::OdGeKnotVector(const OdGeDoubleArray& knots, double tol)
  : m_Data(knots), m_Tolerance(tol)
{
}

OdGeKnotVector::OdGeKnotVector(const OdGeKnotVector& source)
  : m_Data(source.m_Data), m_Tolerance(source.m_Tolerance)
{
}

OdGeKnotVector::~OdGeKnotVector() = default;

OdGeKnotVector& OdGeKnotVector::operator=(const OdGeKnotVector& other)
{
  if (this != &other)
  {
    m_Data = other.m_Data;
    m_Tolerance = other.m_Tolerance;
  }
  return *this;
}

OdGeKnotVector& OdGeKnotVector::operator=(const OdGeDoubleArray& knots)
{
  m_Data = knots;
  return *this;
}

OdGeKnotVector& OdGeKnotVector::set(int size, const double source[], double tol)
{
  const double* own = m_Data.getPtr();
  if (size > 0 && source != nullptr && source + size > own && source < own + m_Data.length())
  {
    // The values come from this vector's own buffer, which clearing could
    // overwrite: copy them out first.
    OdGeDoubleArray fresh;
    fillFrom(fresh, size, source);
    m_Data = fresh;
  }
  else
  {
    m_Data.setLogicalLength(0);
    fillFrom(m_Data, size, source);
  }
  m_Tolerance = tol;
  return *this;
}

// ---- Element access ----

double OdGeKnotVector::startParam() const
{
  if (isEmpty())
    throw OdError_InvalidIndex();
  return m_Data[0];
}

double OdGeKnotVector::endParam() const
{
  if (isEmpty())
    throw OdError_InvalidIndex();
  return m_Data[m_Data.length() - 1];
}

double* OdGeKnotVector::asArrayPtr()
{
  return m_Data.begin();
}

// ---- Editing ----

OdGeKnotVector& OdGeKnotVector::setLogicalLength(int n)
{
  m_Data.resize(n > 0 ? static_cast<SizeType>(n) : 0u, 0.0);
  return *this;
}

OdGeKnotVector& OdGeKnotVector::setPhysicalLength(int n)
{
  m_Data.setPhysicalLength(n > 0 ? static_cast<SizeType>(n) : 0u);
  return *this;
}

OdGeKnotVector& OdGeKnotVector::setGrowLength(int n)
{
  if (n != 0)
    m_Data.setGrowLength(n);
  return *this;
}

int OdGeKnotVector::append(double u)
{
  checkedLength(static_cast<std::int64_t>(m_Data.length()) + 1);
  m_Data.append(u);
  return length();
}

OdGeKnotVector& OdGeKnotVector::append(const OdGeKnotVector& tail)
{
  checkedLength(static_cast<std::int64_t>(m_Data.length()) + tail.m_Data.length());
  m_Data.append(tail.m_Data);
  return *this;
}

OdGeKnotVector& OdGeKnotVector::insertAt(int index, double u, int multiplicity)
{
  if (multiplicity <= 0)
    return *this;
  const SizeType len = m_Data.length();
  if (index < 0 || static_cast<SizeType>(index) > len)
    throw OdError(eInvalidIndex);
  // Grow once by the whole run, then open the gap: inserting one knot at a time
  // would move the tail multiplicity times.
  m_Data.resize(checkedLength(static_cast<std::int64_t>(len) + multiplicity), u);
  double* p = m_Data.begin();
  const SizeType at = static_cast<SizeType>(index);
  std::memmove(p + at + multiplicity, p + at, (len - at) * sizeof(double));
  std::fill_n(p + at, multiplicity, u);
  return *this;
}

OdGeKnotVector& OdGeKnotVector::removeAt(int index)
{
  if (isValidIndex(index))
    m_Data.removeAt(static_cast<SizeType>(index));
  return *this;
}

OdGeKnotVector& OdGeKnotVector::removeSubVector(int startIndex, int endIndex)
{
  if (!isValidIndex(startIndex) || !isValidIndex(endIndex))
    return *this;
  if (endIndex < startIndex)
    throw OdError(eInvalidIndex);
  m_Data.removeSubArray(static_cast<SizeType>(startIndex), static_cast<SizeType>(endIndex));
  return *this;
}

// ---- Parametric queries and transformations ----

int OdGeKnotVector::searchPosition(double u, double offset) const
{
  const double* k = m_Data.getPtr();
  int lo = 0;
  int hi = length();
  while (lo < hi)
  {
    const int mid = lo + (hi - lo) / 2;
    if (u <= k[mid] + offset)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

OdGeKnotVector& OdGeKnotVector::insert(double u)
{
  return insertAt(searchPosition(u, 0.0), u, 1);
}

bool OdGeKnotVector::contains(double u) const
{
  const int n = length();
  if (n == 0)
    return false;
  const double* k = m_Data.getPtr();
  const int i = searchPosition(u, 0.0);
  return (i > 0 && u - k[i - 1] < m_Tolerance) || (i < n && k[i] - u < m_Tolerance);
}

bool OdGeKnotVector::isOn(double u) const
{
  if (isEmpty())
    return false;
  const double* k = m_Data.getPtr();
  return k[0] - m_Tolerance <= u && u <= k[length() - 1] + m_Tolerance;
}

int OdGeKnotVector::multiplicityAt(int index) const
{
  if (!isValidIndex(index))
    return 0;
  const double* k = m_Data.getPtr();
  const int n = length();
  const double value = k[index];
  int count = 1;
  for (int j = index - 1; j >= 0 && std::fabs(k[j] - value) <= m_Tolerance; --j)
    ++count;
  for (int j = index + 1; j < n && std::fabs(k[j] - value) <= m_Tolerance; ++j)
    ++count;
  return count;
}

int OdGeKnotVector::multiplicityAt(double u) const
{
  if (isEmpty())
    throw OdError_InvalidIndex();
  const double* k = m_Data.getPtr();
  const int n = length();
  if (u < k[0] || u > k[n - 1])
    return 0;
  const int i = searchPosition(u, m_Tolerance);
  int count = 0;
  for (int j = i - 1; j >= 0 && std::fabs(k[j] - u) <= m_Tolerance; --j)
    ++count;
  for (int j = i; j < n && std::fabs(k[j] - u) <= m_Tolerance; ++j)
    ++count;
  return count;
}

int OdGeKnotVector::numIntervals() const
{
  const double* k = m_Data.getPtr();
  const int n = length();
  int count = 0;
  for (int i = 0; i + 1 < n; ++i)
  {
    if (k[i + 1] - k[i] > m_Tolerance)
      ++count;
  }
  return count;
}

int OdGeKnotVector::getInterval(int order, double u, OdGeInterval& interval) const
{
  const int n = length();
  // A spline of this order needs 2 * order knots; exactly that many is one span.
  if (order <= 0 || order > n / 2)
    return -1;
  const double* k = m_Data.getPtr();
  const int first = order - 1;
  const int last = n - order;  // the range is [k[first], k[last]]
  if (!(u >= k[first] - m_Tolerance && u <= k[last] + m_Tolerance))
    return -1;  // outside the range, NaN included
  if (u < k[first])
    u = k[first];

  // Spans are closed below, so a parameter on an interior knot belongs to the span
  // that starts there; the end of the range belongs to the last span of positive
  // length.
  int target = -1;
  if (u >= k[last])
  {
    for (int j = last - 1; j >= first && target < 0; --j)
    {
      if (k[j] < k[j + 1])
        target = j;
    }
  }
  int count = 0;
  for (int j = first; j < last; ++j)
  {
    const double a = k[j];
    const double b = k[j + 1];
    if (j == target || (target < 0 && a <= u && u < b))
    {
      interval.set(a, b);
      return count;
    }
    if (std::fabs(b - a) > m_Tolerance)
      ++count;
  }
  return -1;
}

void OdGeKnotVector::getDistinctKnots(OdGeDoubleArray& knots, OdGeIntArray* multiplicities) const
{
  // Read through a shared copy in case an output is this vector's own array.
  const OdGeDoubleArray source(m_Data);
  knots.setLogicalLength(0);
  if (multiplicities)
    multiplicities->setLogicalLength(0);
  const int n = static_cast<int>(source.length());
  if (n == 0)
    return;
  const double* k = source.getPtr();
  double groupValue = k[0];
  int groupStart = 0;
  knots.append(groupValue);
  for (int i = 1; i < n; ++i)
  {
    // Compare with the group's first knot, so a slowly creeping run of knots
    // still splits once it has moved farther than the tolerance.
    if (std::fabs(k[i] - groupValue) > m_Tolerance)
    {
      groupValue = k[i];
      knots.append(groupValue);
      if (multiplicities)
        multiplicities->append(i - groupStart);
      groupStart = i;
    }
  }
  if (multiplicities)
    multiplicities->append(n - groupStart);
}

OdGeKnotVector& OdGeKnotVector::reverse()
{
  const int n = length();
  if (n == 0)
    return *this;
  double* p = m_Data.begin();
  std::reverse(p, p + n);
  for (int i = 0; i < n; ++i)
    p[i] = -p[i];
  return *this;
}

OdGeKnotVector& OdGeKnotVector::setRange(double lower, double upper)
{
  if (!(lower < upper))
    return *this;
  if (isEmpty())
    throw OdError_InvalidIndex();
  const int n = length();
  double* p = m_Data.begin();
  const double first = p[0];
  const double last = p[n - 1];
  const double g = (upper - lower) / (last - first);
  if (!std::isfinite(g))
  {
    // Equal end knots (or ends so close that the scale overflows) leave no
    // spacing to scale; dividing anyway would fill the knots with NaN.
    std::fill_n(p, n, lower);
    return *this;
  }
  const double shift = lower - g * first;
  for (int i = 0; i < n; ++i)
    p[i] = shift + g * p[i];
  return *this;
}

int OdGeKnotVector::split(double param, OdGeKnotVector* head, int multLast, OdGeKnotVector* tail,
                          int multFirst) const
{
  if (head == nullptr || tail == nullptr)
    return 0;
  // Read through a shared copy: head or tail may be this very vector.
  const OdGeDoubleArray source(m_Data);
  head->m_Data.setLogicalLength(0);
  tail->m_Data.setLogicalLength(0);
  const double* k = source.getPtr();
  const int n = static_cast<int>(source.length());
  int i = 0;
  while (i < n && k[i] < param)
    head->m_Data.append(k[i++]);
  const int below = head->length();
  appendRepeated(head->m_Data, param, multLast);
  appendRepeated(tail->m_Data, param, multFirst);
  for (; i < n; ++i)
  {
    if (k[i] > param)
      tail->m_Data.append(k[i]);
  }
  return below;
}
