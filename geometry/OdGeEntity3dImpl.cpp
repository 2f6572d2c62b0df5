// The root 3d implementation class: its kind and its default bodies.
#include "OdGeEntity3dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeMatrix3d.h"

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

OdGeEntity3dImpl& OdGeEntity3dImpl::translateBy(const OdGeVector3d& translateVec)
{
  return transformBy(OdGeMatrix3d::translation(translateVec));
}

OdGeEntity3dImpl& OdGeEntity3dImpl::rotateBy(double angle, const OdGeVector3d& vect,
                                             const OdGePoint3d& wrtPoint)
{
  return transformBy(OdGeMatrix3d::rotation(angle, vect, wrtPoint));
}

OdGeEntity3dImpl& OdGeEntity3dImpl::mirror(const OdGePlane& plane)
{
  return transformBy(OdGeMatrix3d::mirroring(plane));
}

OdGeEntity3dImpl& OdGeEntity3dImpl::scaleBy(double scaleFactor, const OdGePoint3d& wrtPoint)
{
  return transformBy(OdGeMatrix3d::scaling(scaleFactor, wrtPoint));
}

bool OdGeEntity3dImpl::isOn(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("isOn", type());
  return false;
}

bool OdGeEntity3dImpl::operator==(const OdGeEntity3dImpl& other) const
{
  return isEqualTo(&other, OdGeContext::defaultTol);
}

bool OdGeEntity3dImpl::operator!=(const OdGeEntity3dImpl& other) const
{
  return !isEqualTo(&other, OdGeContext::defaultTol);
}
