// The 3d bounding block: box and parallelepiped forms, their transformations and
// the separating-axis test.
#include "OdGeBoundBlock3dImpl.h"

#include <cmath>

#include "Ge/OdGeMatrix3d.h"
#include "OdError.h"

namespace
{
const OdGeVector3d kWorldAxes[3] = {OdGeVector3d(1.0, 0.0, 0.0), OdGeVector3d(0.0, 1.0, 0.0),
                                    OdGeVector3d(0.0, 0.0, 1.0)};

// Two vectors perpendicular to v (not normalised): v x w and v x (v x w), with
// w the world axis along which v is smallest.
void perpendicularPair(const OdGeVector3d& v, OdGeVector3d& first, OdGeVector3d& second)
{
  const double ax = std::fabs(v.x);
  const double ay = std::fabs(v.y);
  const double az = std::fabs(v.z);
  OdGeVector3d w = kWorldAxes[0];
  if (ay < az && ay < ax)
    w = kWorldAxes[1];
  else if (az < ax && az < ay)
    w = kWorldAxes[2];
  first = v.crossProduct(w);
  second = v.crossProduct(first);
}

bool parallel(const OdGeVector3d& a, const OdGeVector3d& b)
{
  return a.isParallelTo(b, OdGeContext::defaultTol);
}

double coord(const OdGePoint3d& p, int i)
{
  return i == 0 ? p.x : (i == 1 ? p.y : p.z);
}

double coord(const OdGeVector3d& v, int i)
{
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
}  // namespace

OdGeBoundBlock3dImpl::OdGeBoundBlock3dImpl() : m_bBox(true), m_point(1e20, 1e20, 1e20)
{
  m_second[0] = m_second[1] = m_second[2] = -1e20;
  for (int i = 0; i < 3; ++i) m_dir[i] = kWorldAxes[i];
}

OdGeBoundBlock3dImpl::OdGeBoundBlock3dImpl(const OdGePoint3d& point1, const OdGePoint3d& point2)
    : OdGeBoundBlock3dImpl()
{
  set(point1, point2);
}

OdGeBoundBlock3dImpl::OdGeBoundBlock3dImpl(const OdGePoint3d& base, const OdGeVector3d& side1,
                                           const OdGeVector3d& side2, const OdGeVector3d& side3)
    : OdGeBoundBlock3dImpl()
{
  set(base, side1, side2, side3);
}

OdGeBoundBlock3dImpl::OdGeBoundBlock3dImpl(const OdGeBoundBlock3dImpl& source)
    : OdGeBoundBlock3dImpl()
{
  *this = source;
}

OdGeBoundBlock3dImpl& OdGeBoundBlock3dImpl::operator=(const OdGeBoundBlock3dImpl& source)
{
  if (this == &source) return *this;
  OdGeEntity3dImpl::operator=(source);
  m_bBox = source.isBox();
  m_point = source.m_point;
  for (int i = 0; i < 3; ++i)
  {
    m_second[i] = source.m_second[i];
    m_dir[i] = source.m_dir[i];
  }
  return *this;
}

bool OdGeBoundBlock3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kBoundBlock3d || OdGeEntity3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeBoundBlock3dImpl::type() const
{
  return OdGe::kBoundBlock3d;
}

OdGeEntity3dImpl* OdGeBoundBlock3dImpl::copy() const
{
  return new OdGeBoundBlock3dImpl(*this);
}

bool OdGeBoundBlock3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeBoundBlock3dImpl& other = *static_cast<const OdGeBoundBlock3dImpl*>(pOther);
  if (m_bBox != other.m_bBox) return false;
  if (!m_point.isEqualTo(other.m_point, tol)) return false;
  const OdGePoint3d second(m_second[0], m_second[1], m_second[2]);
  const OdGePoint3d otherSecond(other.m_second[0], other.m_second[1], other.m_second[2]);
  if (!second.isEqualTo(otherSecond, tol)) return false;
  for (int i = 0; i < 3; ++i)
  {
    if (!m_dir[i].isEqualTo(other.m_dir[i], tol)) return false;
  }
  return true;
}

OdGeEntity3dImpl& OdGeBoundBlock3dImpl::transformBy(const OdGeMatrix3d& xfm)
{
  setToBox(false);
  m_point = xfm * m_point;
  for (int i = 0; i < 3; ++i)
  {
    OdGeVector3d dir = m_dir[i];
    dir.transformBy(xfm);
    const double len = dir.length();
    m_second[i] *= len;
    // A direction that the matrix collapses keeps its old value; its side has
    // no length left.
    if (len > 0.0) m_dir[i] = dir / len;
  }
  bool axisAligned = true;
  for (int i = 0; i < 3 && axisAligned; ++i)
  {
    axisAligned = parallel(m_dir[i], kWorldAxes[0]) || parallel(m_dir[i], kWorldAxes[1]) ||
                  parallel(m_dir[i], kWorldAxes[2]);
  }
  if (axisAligned) setToBox(true);
  return *this;
}

OdGeEntity3dImpl& OdGeBoundBlock3dImpl::translateBy(const OdGeVector3d& translateVec)
{
  m_point += translateVec;
  if (m_bBox)
  {
    for (int i = 0; i < 3; ++i) m_second[i] += coord(translateVec, i);
  }
  return *this;
}

OdGeEntity3dImpl& OdGeBoundBlock3dImpl::rigidTransform(const OdGeMatrix3d& xfm)
{
  setToBox(false);
  m_point = xfm * m_point;
  for (int i = 0; i < 3; ++i) m_dir[i].transformBy(xfm);
  return *this;
}

OdGeEntity3dImpl& OdGeBoundBlock3dImpl::rotateBy(double angle, const OdGeVector3d& vect,
                                                 const OdGePoint3d& wrtPoint)
{
  OdGeMatrix3d xfm;
  xfm.setToRotation(angle, vect, wrtPoint);
  return rigidTransform(xfm);
}

OdGeEntity3dImpl& OdGeBoundBlock3dImpl::mirror(const OdGePlane& plane)
{
  OdGeMatrix3d xfm;
  xfm.setToMirroring(plane);
  return rigidTransform(xfm);
}

OdGeEntity3dImpl& OdGeBoundBlock3dImpl::scaleBy(double scaleFactor, const OdGePoint3d& wrtPoint)
{
  OdGeMatrix3d xfm;
  xfm.setToScaling(scaleFactor, wrtPoint);
  if (m_bBox)
  {
    m_point = xfm * m_point;
    const OdGePoint3d maxPoint = xfm * OdGePoint3d(m_second[0], m_second[1], m_second[2]);
    m_second[0] = maxPoint.x;
    m_second[1] = maxPoint.y;
    m_second[2] = maxPoint.z;
  }
  else
  {
    m_point = xfm * m_point;
    OdGeVector3d half(m_second[0], m_second[1], m_second[2]);
    half.transformBy(xfm);
    m_second[0] = half.x;
    m_second[1] = half.y;
    m_second[2] = half.z;
  }
  return *this;
}

OdGeVector3d OdGeBoundBlock3dImpl::parallelepipedExtents() const
{
  OdGeVector3d e(0.0, 0.0, 0.0);
  for (int i = 0; i < 3; ++i)
  {
    e.x += std::fabs(m_second[i] * m_dir[i].x);
    e.y += std::fabs(m_second[i] * m_dir[i].y);
    e.z += std::fabs(m_second[i] * m_dir[i].z);
  }
  return e;
}

void OdGeBoundBlock3dImpl::getMinMaxPoints(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const
{
  minPoint = this->minPoint();
  maxPoint = this->maxPoint();
}

void OdGeBoundBlock3dImpl::get(OdGePoint3d& base, OdGeVector3d& side1, OdGeVector3d& side2,
                               OdGeVector3d& side3) const
{
  if (m_bBox)
  {
    base = m_point;
    side1 = m_dir[0] * (m_second[0] - m_point.x);
    side2 = m_dir[1] * (m_second[1] - m_point.y);
    side3 = m_dir[2] * (m_second[2] - m_point.z);
    return;
  }
  side1 = m_dir[0] * (2.0 * m_second[0]);
  side2 = m_dir[1] * (2.0 * m_second[1]);
  side3 = m_dir[2] * (2.0 * m_second[2]);
  base = m_point - (side1 + side2 + side3) / 2.0;
}

OdGeBoundBlock3dImpl& OdGeBoundBlock3dImpl::set(const OdGePoint3d& point1,
                                                const OdGePoint3d& point2)
{
  m_bBox = true;
  m_point = point1;
  m_second[0] = point2.x;
  m_second[1] = point2.y;
  m_second[2] = point2.z;
  for (int i = 0; i < 3; ++i) m_dir[i] = kWorldAxes[i];
  return *this;
}

OdGeBoundBlock3dImpl& OdGeBoundBlock3dImpl::set(const OdGePoint3d& base, const OdGeVector3d& side1,
                                                const OdGeVector3d& side2,
                                                const OdGeVector3d& side3)
{
  const OdGeVector3d sides[3] = {side1, side2, side3};
  OdGeVector3d d[3];
  double h[3];
  for (int i = 0; i < 3; ++i)
  {
    d[i] = sides[i];
    h[i] = 0.0;
    if (!sides[i].isZeroLength(OdGeContext::defaultTol))
    {
      const double len = sides[i].length();
      d[i] /= len;
      h[i] = len / 2.0;
    }
  }
  const bool z1 = h[0] == 0.0;
  const bool z2 = h[1] == 0.0;
  const bool z3 = h[2] == 0.0;
  if (z1 && z2 && z3) return set(base, base);

  // The checks run on the new directions; the block itself changes only once
  // they pass, so a failed call leaves it as it was.
  if (z1 && z2)
  {
    if (parallel(d[1], d[2])) throw OdError(eInvalidInput);
    perpendicularPair(d[2], d[0], d[1]);
  }
  else if (z1 && z3)
  {
    if (parallel(d[1], d[2])) throw OdError(eInvalidInput);
    perpendicularPair(d[1], d[0], d[2]);
  }
  else if (z1)
  {
    if (parallel(d[1], d[2])) throw OdError(eInvalidInput);
    d[0] = d[1].crossProduct(d[2]);
  }
  else if (z2 && z3)
  {
    if (parallel(d[0], d[2])) throw OdError(eInvalidInput);
    perpendicularPair(d[0], d[1], d[2]);
  }
  else if (z2)
  {
    if (parallel(d[0], d[2])) throw OdError(eInvalidInput);
    d[1] = d[0].crossProduct(d[2]);
  }
  else if (z3)
  {
    if (parallel(d[0], d[1])) throw OdError(eInvalidInput);
    d[2] = d[0].crossProduct(d[1]);
  }
  else if (parallel(d[0], d[2]) || parallel(d[0], d[1]) || parallel(d[2], d[1]) ||
           d[2].crossProduct(d[1]).isPerpendicularTo(d[0], OdGeContext::defaultTol))
  {
    throw OdError(eInvalidInput);
  }

  m_bBox = false;
  m_point = base + side1 / 2.0 + side2 / 2.0 + side3 / 2.0;
  for (int i = 0; i < 3; ++i)
  {
    m_second[i] = h[i];
    m_dir[i] = d[i];
  }
  return *this;
}

OdGeBoundBlock3dImpl& OdGeBoundBlock3dImpl::extend(const OdGePoint3d& point)
{
  if (m_bBox)
  {
    if (m_point.x > m_second[0] || m_point.y > m_second[1] || m_point.z > m_second[2])
      return set(point, point);
    for (int i = 0; i < 3; ++i)
    {
      const double c = coord(point, i);
      if (c > m_second[i])
        m_second[i] = c;
      else if (c < coord(m_point, i))
        (i == 0 ? m_point.x : (i == 1 ? m_point.y : m_point.z)) = c;
    }
    return *this;
  }
  const OdGeVector3d v = point - m_point;
  for (int i = 0; i < 3; ++i)
  {
    const double s = v.dotProduct(m_dir[i]);
    if (s > m_second[i])
    {
      const double grow = (s - m_second[i]) / 2.0;
      m_point += m_dir[i] * grow;
      m_second[i] += grow;
    }
    else if (-s > m_second[i])
    {
      const double grow = (-s - m_second[i]) / 2.0;
      m_point -= m_dir[i] * grow;
      m_second[i] += grow;
    }
  }
  return *this;
}

OdGeBoundBlock3dImpl& OdGeBoundBlock3dImpl::swell(double distance)
{
  if (m_bBox)
  {
    m_point -= OdGeVector3d(distance, distance, distance);
  }
  for (int i = 0; i < 3; ++i) m_second[i] += distance;
  return *this;
}

bool OdGeBoundBlock3dImpl::contains(const OdGePoint3d& point, const OdGeTol& tol) const
{
  const double t = tol.equalPoint();
  if (m_bBox)
  {
    return point.x + t >= m_point.x && point.y + t >= m_point.y && point.z + t >= m_point.z &&
           point.x - t <= m_second[0] && point.y - t <= m_second[1] && point.z - t <= m_second[2];
  }
  const OdGeVector3d v = point - m_point;
  for (int i = 0; i < 3; ++i)
  {
    if (!(std::fabs(v.dotProduct(m_dir[i])) <= m_second[i] + t)) return false;
  }
  return true;
}

bool OdGeBoundBlock3dImpl::isDisjoint(const OdGeBoundBlock3dImpl& block, const OdGeTol& tol) const
{
  if (m_bBox && block.m_bBox)
  {
    const double t = OdGeContext::defaultTol.equalPoint();
    return block.m_point.x - t > m_second[0] || block.m_point.y - t > m_second[1] ||
           block.m_point.z - t > m_second[2] || m_point.x > block.m_second[0] + t ||
           m_point.y > block.m_second[1] + t || m_point.z > block.m_second[2] + t;
  }
  if (!m_bBox && block.m_bBox) return block.isDisjoint(*this, tol);

  const double t = tol.equalPoint();
  const OdGeVector3d centers = block.center() - center();
  OdGeVector3d a[3];
  double r[3];
  for (int i = 0; i < 3; ++i)
  {
    a[i] = m_dir[i];
    r[i] = m_bBox ? (m_second[i] - coord(m_point, i)) / 2.0 : m_second[i];
  }
  const OdGeVector3d* b = block.m_dir;
  const double* s = block.m_second;
  auto separates = [&](const OdGeVector3d& axis)
  {
    double reach = t;
    for (int i = 0; i < 3; ++i)
      reach += std::fabs(a[i].dotProduct(axis) * r[i]) + std::fabs(b[i].dotProduct(axis) * s[i]);
    return std::fabs(centers.dotProduct(axis)) > reach;
  };
  for (int i = 0; i < 3; ++i)
  {
    if (separates(a[i]) || separates(b[i])) return true;
  }
  for (int i = 0; i < 3; ++i)
  {
    for (int j = 0; j < 3; ++j)
    {
      if (separates(a[i].crossProduct(b[j]))) return true;
    }
  }
  return false;
}

bool OdGeBoundBlock3dImpl::isBox() const
{
  return m_bBox;
}

OdGeBoundBlock3dImpl& OdGeBoundBlock3dImpl::setToBox(bool toBox)
{
  if (m_bBox == toBox) return *this;
  if (toBox)
  {
    OdGePoint3d minCorner;
    OdGePoint3d maxCorner;
    getMinMaxPoints(minCorner, maxCorner);
    return set(minCorner, maxCorner);
  }
  const OdGePoint3d minCorner = m_point;
  for (int i = 0; i < 3; ++i)
  {
    const double lower = coord(minCorner, i);
    const double upper = m_second[i];
    (i == 0 ? m_point.x : (i == 1 ? m_point.y : m_point.z)) = (lower + upper) / 2.0;
    m_second[i] = (upper - lower) / 2.0;
  }
  m_bBox = false;
  return *this;
}

OdGePoint3d OdGeBoundBlock3dImpl::minPoint() const
{
  if (m_bBox) return m_point;
  return m_point - parallelepipedExtents();
}

OdGePoint3d OdGeBoundBlock3dImpl::maxPoint() const
{
  if (m_bBox) return OdGePoint3d(m_second[0], m_second[1], m_second[2]);
  return m_point + parallelepipedExtents();
}

OdGePoint3d OdGeBoundBlock3dImpl::center() const
{
  if (!m_bBox) return m_point;
  return OdGePoint3d((m_point.x + m_second[0]) / 2.0, (m_point.y + m_second[1]) / 2.0,
                     (m_point.z + m_second[2]) / 2.0);
}
