// The 2d bounding block: box and parallelogram forms.
#include "OdGeBoundBlock2dImpl.h"

#include <cmath>

#include "Ge/OdGeMatrix2d.h"

namespace
{
inline double minOf(double a, double b)
{
  return b < a ? b : a;
}

inline double maxOf(double a, double b)
{
  return a < b ? b : a;
}
}  // namespace

OdGeBoundBlock2dImpl::OdGeBoundBlock2dImpl() : m_bBox(true) {}

OdGeBoundBlock2dImpl::OdGeBoundBlock2dImpl(const OdGePoint2d& point1, const OdGePoint2d& point2)
    : m_pt1(minOf(point1.x, point2.x), minOf(point1.y, point2.y)),
      m_pt2(maxOf(point1.x, point2.x), maxOf(point1.y, point2.y)),
      m_bBox(true)
{
}

OdGeBoundBlock2dImpl::OdGeBoundBlock2dImpl(const OdGePoint2d& base, const OdGeVector2d& dir1,
                                           const OdGeVector2d& dir2)
    : m_pt1(base), m_pt2(base), m_dir1(dir1), m_dir2(dir2), m_bBox(false)
{
}

bool OdGeBoundBlock2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kBoundBlock2d || OdGeEntity2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeBoundBlock2dImpl::type() const
{
  return OdGe::kBoundBlock2d;
}

OdGeEntity2dImpl* OdGeBoundBlock2dImpl::copy() const
{
  return new OdGeBoundBlock2dImpl(*this);
}

bool OdGeBoundBlock2dImpl::isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeBoundBlock2dImpl& other = *static_cast<const OdGeBoundBlock2dImpl*>(pOther);
  if (m_bBox != other.m_bBox) return false;
  return m_pt1.isEqualTo(other.m_pt1, tol) && m_pt2.isEqualTo(other.m_pt2, tol) &&
         m_dir1.isEqualTo(other.m_dir1, tol) && m_dir2.isEqualTo(other.m_dir2, tol);
}

OdGeEntity2dImpl& OdGeBoundBlock2dImpl::transformBy(const OdGeMatrix2d& xfm)
{
  setToBox(false);
  m_pt1.transformBy(xfm);
  m_pt2 = m_pt1;
  m_dir1.transformBy(xfm);
  m_dir2.transformBy(xfm);
  // Sides that are no longer perpendicular cannot keep a tight parallelogram
  // useful to the callers: the block becomes the box around it.
  if (std::fabs(m_dir1.dotProduct(m_dir2)) > OdGeContext::defaultTol.equalVector()) setToBox(true);
  return *this;
}

OdGeEntity2dImpl& OdGeBoundBlock2dImpl::translateBy(const OdGeVector2d& translateVec)
{
  m_pt1 += translateVec;
  if (m_bBox)
    m_pt2 += translateVec;
  else
    m_pt2 = m_pt1;
  return *this;
}

void OdGeBoundBlock2dImpl::parallelogramBox(OdGePoint2d& minPoint, OdGePoint2d& maxPoint) const
{
  const OdGePoint2d vertices[3] = {m_pt1 + m_dir1, m_pt1 + m_dir2, m_pt1 + m_dir1 + m_dir2};
  minPoint = maxPoint = m_pt1;
  for (const OdGePoint2d& v : vertices)
  {
    minPoint.set(minOf(minPoint.x, v.x), minOf(minPoint.y, v.y));
    maxPoint.set(maxOf(maxPoint.x, v.x), maxOf(maxPoint.y, v.y));
  }
}

void OdGeBoundBlock2dImpl::getMinMaxPoints(OdGePoint2d& minPoint, OdGePoint2d& maxPoint) const
{
  if (m_bBox)
  {
    minPoint = m_pt1;
    maxPoint = m_pt2;
  }
  else
  {
    parallelogramBox(minPoint, maxPoint);
  }
}

void OdGeBoundBlock2dImpl::get(OdGePoint2d& base, OdGeVector2d& dir1, OdGeVector2d& dir2) const
{
  base = m_pt1;
  if (m_bBox)
  {
    dir1.set(m_pt2.x - m_pt1.x, 0.0);
    dir2.set(0.0, m_pt2.y - m_pt1.y);
  }
  else
  {
    dir1 = m_dir1;
    dir2 = m_dir2;
  }
}

OdGeBoundBlock2dImpl& OdGeBoundBlock2dImpl::set(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  m_bBox = true;
  m_pt1 = point1;
  m_pt2 = point2;
  return *this;
}

OdGeBoundBlock2dImpl& OdGeBoundBlock2dImpl::set(const OdGePoint2d& base, const OdGeVector2d& dir1,
                                                const OdGeVector2d& dir2)
{
  m_bBox = false;
  m_pt1 = m_pt2 = base;
  m_dir1 = dir1;
  m_dir2 = dir2;
  return *this;
}

OdGeBoundBlock2dImpl& OdGeBoundBlock2dImpl::extend(const OdGePoint2d& point)
{
  if (m_bBox)
  {
    if (m_pt1.x <= m_pt2.x && m_pt1.y <= m_pt2.y)
    {
      m_pt1.set(minOf(m_pt1.x, point.x), minOf(m_pt1.y, point.y));
      m_pt2.set(maxOf(m_pt2.x, point.x), maxOf(m_pt2.y, point.y));
    }
    else
    {
      m_pt1 = m_pt2 = point;
    }
    return *this;
  }
  // Parallelogram: grow the box (0, 0)-(|dir1|, |dir2|) in the frame of the
  // unit sides, then map it back. Perpendicular sides keep the parallelogram
  // form; others end as the box around the grown parallelogram.
  const double len1 = m_dir1.length();
  const double len2 = m_dir2.length();
  const OdGeVector2d u1 = len1 > 0.0 ? m_dir1 / len1 : OdGeVector2d();
  const OdGeVector2d u2 = len2 > 0.0 ? m_dir2 / len2 : OdGeVector2d();
  const double det = u1.crossProduct(u2);
  if (!(std::fabs(det) > 1e-12) || !std::isfinite(det))
  {
    // Degenerate sides span no frame: fall back to the box of the block and the point.
    setToBox(true);
    return extend(point);
  }
  const OdGeVector2d w = point - m_pt1;
  const double s = w.crossProduct(u2) / det;
  const double t = u1.crossProduct(w) / det;
  const double s0 = minOf(0.0, s), s1 = maxOf(len1, s);
  const double t0 = minOf(0.0, t), t1 = maxOf(len2, t);
  OdGeMatrix2d frame;
  frame.setCoordSystem(m_pt1, u1, u2);
  m_bBox = false;
  m_pt1.set(s0, t0);
  m_pt2 = m_pt1;
  m_dir1.set(s1 - s0, 0.0);
  m_dir2.set(0.0, t1 - t0);
  transformBy(frame);
  return *this;
}

OdGeBoundBlock2dImpl& OdGeBoundBlock2dImpl::swell(double distance)
{
  if (m_bBox)
  {
    m_pt1 -= OdGeVector2d(distance, distance);
    m_pt2 += OdGeVector2d(distance, distance);
    return *this;
  }
  // Each side grows by 2 * distance and the base moves back by distance along
  // both unit sides, so the block grows by `distance` on every side whatever
  // the directions of its sides.
  const double len1 = m_dir1.length();
  const double len2 = m_dir2.length();
  if (len1 > 0.0)
  {
    m_pt1 -= m_dir1 * (distance / len1);
    m_dir1 *= 1.0 + 2.0 * distance / len1;
  }
  if (len2 > 0.0)
  {
    m_pt1 -= m_dir2 * (distance / len2);
    m_dir2 *= 1.0 + 2.0 * distance / len2;
  }
  m_pt2 = m_pt1;
  return *this;
}

bool OdGeBoundBlock2dImpl::contains(const OdGePoint2d& point) const
{
  if (m_bBox)
    return m_pt1.x <= point.x && point.x <= m_pt2.x && m_pt1.y <= point.y && point.y <= m_pt2.y;
  OdGeMatrix2d frame;
  frame.setCoordSystem(m_pt1, m_dir1, m_dir2);
  // A degenerate parallelogram reports code 5 through the hook here.
  const OdGePoint2d st = OdGePoint2d(point).transformBy(frame.inverse());
  return st.x >= 0.0 && st.x <= 1.0 && st.y >= 0.0 && st.y <= 1.0;
}

bool OdGeBoundBlock2dImpl::isDisjoint(const OdGeBoundBlock2dImpl& other) const
{
  if (!m_bBox && !other.m_bBox) return false;
  OdGePoint2d min1, max1, min2, max2;
  getMinMaxPoints(min1, max1);
  other.getMinMaxPoints(min2, max2);
  return min2.x > max1.x || min2.y > max1.y || min1.x > max2.x || min1.y > max2.y;
}

OdGeBoundBlock2dImpl& OdGeBoundBlock2dImpl::setToBox(bool toBox)
{
  if (m_bBox == toBox) return *this;
  if (toBox)
  {
    OdGePoint2d minPoint, maxPoint;
    parallelogramBox(minPoint, maxPoint);
    m_pt1 = minPoint;
    m_pt2 = maxPoint;
    m_bBox = true;
  }
  else
  {
    OdGePoint2d base;
    get(base, m_dir1, m_dir2);
    m_pt1 = m_pt2 = base;
    m_bBox = false;
  }
  return *this;
}
