// The 2d point entity implementation base: its kind and its not-implemented bodies.
#include "OdGePointEnt2dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"

bool OdGePointEnt2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPointEnt2d || OdGeEntity2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGePointEnt2dImpl::type() const
{
  return OdGe::kPointEnt2d;
}

OdGeEntity2dImpl* OdGePointEnt2dImpl::copy() const
{
  odgeReportNotImplemented("copy", type());
  return nullptr;
}

OdGePoint2d OdGePointEnt2dImpl::point2d() const
{
  odgeReportNotImplemented("point2d", type());
  return OdGePoint2d();
}
