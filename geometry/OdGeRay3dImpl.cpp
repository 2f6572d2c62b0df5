// The 3d ray: its range, on-test and start point.
#include "OdGeRay3dImpl.h"

#include "Ge/OdGeInterval.h"

bool OdGeRay3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kRay3d || OdGeLinearEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeRay3dImpl::type() const
{
  return OdGe::kRay3d;
}

OdGeEntity3dImpl* OdGeRay3dImpl::copy() const
{
  return new OdGeRay3dImpl(*this);
}

bool OdGeRay3dImpl::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  if (!OdGeLinearEnt3dImpl::isOn(point, tol)) return false;
  if (point.isEqualTo(m_point, tol)) return true;
  return (point - m_point).dotProduct(m_direction) >= 0.0;
}

void OdGeRay3dImpl::getInterval(OdGeInterval& range) const
{
  range.setUnbounded();
  range.setLower(0.0);
}

bool OdGeRay3dImpl::hasStartPoint(OdGePoint3d& startPoint) const
{
  startPoint = m_point;
  return true;
}

bool OdGeRay3dImpl::hasEndPoint(OdGePoint3d&) const
{
  return false;
}

OdGeRay3dImpl& OdGeRay3dImpl::set(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  m_point = point;
  m_direction = vect;
  return *this;
}

OdGeRay3dImpl& OdGeRay3dImpl::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  return set(point1, point2 - point1);
}
