// The 2d point entity front.
#include "Ge/OdGePointEnt2d.h"

#include "OdGePointEnt2dImpl.h"

OdGePoint2d OdGePointEnt2d::point2d() const
{
  return static_cast<OdGePointEnt2dImpl*>(m_pImpl)->point2d();
}

OdGePointEnt2d::operator OdGePoint2d() const
{
  return static_cast<OdGePointEnt2dImpl*>(m_pImpl)->point2d();
}

OdGePointEnt2d& OdGePointEnt2d::operator=(const OdGePointEnt2d& pnt)
{
  if (m_pImpl->type() == OdGe::kPointEnt2d && pnt.m_pImpl->type() == OdGe::kPointEnt2d)
    *static_cast<OdGePointEnt2dImpl*>(m_pImpl) = *static_cast<const OdGePointEnt2dImpl*>(pnt.m_pImpl);
  else
    OdGeEntity2d::operator=(pnt);
  return *this;
}
