// The root 2d implementation class: its kind and its default bodies.
#include "OdGeEntity2dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeMatrix2d.h"

bool OdGeEntity2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kEntity2d;
}

OdGe::EntityId OdGeEntity2dImpl::type() const
{
  return OdGe::kEntity2d;
}

OdGeEntity2dImpl* OdGeEntity2dImpl::copy() const
{
  odgeReportNotImplemented("copy", type());
  return nullptr;
}

bool OdGeEntity2dImpl::isEqualTo(const OdGeEntity2dImpl*, const OdGeTol&) const
{
  return false;
}

OdGeEntity2dImpl& OdGeEntity2dImpl::transformBy(const OdGeMatrix2d&)
{
  odgeReportNotImplemented("transformBy", type());
  return *this;
}

OdGeEntity2dImpl& OdGeEntity2dImpl::translateBy(const OdGeVector2d& translateVec)
{
  return transformBy(OdGeMatrix2d::translation(translateVec));
}

OdGeEntity2dImpl& OdGeEntity2dImpl::rotateBy(double angle, const OdGePoint2d& wrtPoint)
{
  return transformBy(OdGeMatrix2d::rotation(angle, wrtPoint));
}

OdGeEntity2dImpl& OdGeEntity2dImpl::mirror(const OdGeLine2d& line)
{
  return transformBy(OdGeMatrix2d::mirroring(line));
}

OdGeEntity2dImpl& OdGeEntity2dImpl::scaleBy(double scaleFactor, const OdGePoint2d& wrtPoint)
{
  return transformBy(OdGeMatrix2d::scaling(scaleFactor, wrtPoint));
}

bool OdGeEntity2dImpl::isOn(const OdGePoint2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("isOn", type());
  return false;
}
