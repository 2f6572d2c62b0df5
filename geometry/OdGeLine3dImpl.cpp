// The unbounded 3d line implementation.
#include "OdGeLine3dImpl.h"

#include "Ge/OdGeInterval.h"

OdGeLine3dImpl& OdGeLine3dImpl::operator=(const OdGeLine3dImpl& source)
{
  if (this != &source) OdGeLinearEnt3dImpl::operator=(source);
  return *this;
}

bool OdGeLine3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLine3d || OdGeLinearEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeLine3dImpl::type() const
{
  return OdGe::kLine3d;
}

OdGeEntity3dImpl* OdGeLine3dImpl::copy() const
{
  return new OdGeLine3dImpl(*this);
}

bool OdGeLine3dImpl::isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const
{
  return distanceToLine(pnt) <= tol.equalPoint();
}

bool OdGeLine3dImpl::isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const
{
  if (!isOn(point, tol)) return false;
  param = paramOf(point, tol);
  return true;
}

void OdGeLine3dImpl::getInterval(OdGeInterval& range) const
{
  range.set();
}

OdGeLine3dImpl& OdGeLine3dImpl::set(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  m_point = point;
  m_direction = vect;
  return *this;
}

OdGeLine3dImpl& OdGeLine3dImpl::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  m_point = point1;
  m_direction = point2 - point1;
  return *this;
}
