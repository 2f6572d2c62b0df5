// The root 3d implementation class: its kind and its default bodies.
#include "OdGeEntity3dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"

bool OdGeEntity3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kEntity3d;
}

OdGe::EntityId OdGeEntity3dImpl::type() const
{
  return OdGe::kEntity3d;
}

OdGeEntity3dImpl* OdGeEntity3dImpl::copy() const
{
  odgeReportNotImplemented("copy", type());
  return nullptr;
}

bool OdGeEntity3dImpl::isEqualTo(const OdGeEntity3dImpl*, const OdGeTol&) const
{
  odgeReportNotImplemented("isEqualTo", type());
  return false;
}

OdGeEntity3dImpl& OdGeEntity3dImpl::transformBy(const OdGeMatrix3d&)
{
  odgeReportNotImplemented("transformBy", type());
  return *this;
}

OdGeEntity3dImpl& OdGeEntity3dImpl::translateBy(const OdGeVector3d&)
{
  odgeReportNotImplemented("translateBy", type());
  return *this;
}

OdGeEntity3dImpl& OdGeEntity3dImpl::rotateBy(double, const OdGeVector3d&, const OdGePoint3d&)
{
  odgeReportNotImplemented("rotateBy", type());
  return *this;
}

OdGeEntity3dImpl& OdGeEntity3dImpl::mirror(const OdGePlane&)
{
  odgeReportNotImplemented("mirror", type());
  return *this;
}

OdGeEntity3dImpl& OdGeEntity3dImpl::scaleBy(double, const OdGePoint3d&)
{
  odgeReportNotImplemented("scaleBy", type());
  return *this;
}

bool OdGeEntity3dImpl::isOn(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("isOn", type());
  return false;
}
