// The 3d bounding block front: construction from the pool and forwarding.
#include "Ge/OdGeBoundBlock3d.h"

#include "OdGeBoundBlock3dImpl.h"

OdGeBoundBlock3d::OdGeBoundBlock3d()
{
  connectTo(new OdGeBoundBlock3dImpl());
}

OdGeBoundBlock3d::OdGeBoundBlock3d(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  connectTo(new OdGeBoundBlock3dImpl(point1, point2));
}

// A throwing set leaves no node in use: the class's operator delete takes the
// storage back while the exception passes.
OdGeBoundBlock3d::OdGeBoundBlock3d(const OdGePoint3d& base, const OdGeVector3d& side1,
                                   const OdGeVector3d& side2, const OdGeVector3d& side3)
{
  connectTo(new OdGeBoundBlock3dImpl(base, side1, side2, side3));
}

OdGeBoundBlock3d::OdGeBoundBlock3d(const OdGeBoundBlock3d& source) : OdGeEntity3d(source) {}

OdGeBoundBlock3dImpl* OdGeBoundBlock3d::blockImpl() const
{
  return static_cast<OdGeBoundBlock3dImpl*>(m_pImpl);
}

void OdGeBoundBlock3d::getMinMaxPoints(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const
{
  blockImpl()->getMinMaxPoints(minPoint, maxPoint);
}

void OdGeBoundBlock3d::get(OdGePoint3d& base, OdGeVector3d& side1, OdGeVector3d& side2,
                           OdGeVector3d& side3) const
{
  blockImpl()->get(base, side1, side2, side3);
}

OdGeBoundBlock3d& OdGeBoundBlock3d::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  blockImpl()->set(point1, point2);
  return *this;
}

OdGeBoundBlock3d& OdGeBoundBlock3d::set(const OdGePoint3d& base, const OdGeVector3d& side1,
                                        const OdGeVector3d& side2, const OdGeVector3d& side3)
{
  blockImpl()->set(base, side1, side2, side3);
  return *this;
}

OdGeBoundBlock3d& OdGeBoundBlock3d::extend(const OdGePoint3d& point)
{
  blockImpl()->extend(point);
  return *this;
}

OdGeBoundBlock3d& OdGeBoundBlock3d::swell(double distance)
{
  blockImpl()->swell(distance);
  return *this;
}

bool OdGeBoundBlock3d::contains(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return blockImpl()->contains(point, tol);
}

bool OdGeBoundBlock3d::isDisjoint(const OdGeBoundBlock3d& block, const OdGeTol& tol) const
{
  return blockImpl()->isDisjoint(*block.blockImpl(), tol);
}

bool OdGeBoundBlock3d::isBox() const
{
  return blockImpl()->isBox();
}

OdGeBoundBlock3d& OdGeBoundBlock3d::setToBox(bool toBox)
{
  blockImpl()->setToBox(toBox);
  return *this;
}

OdGePoint3d OdGeBoundBlock3d::minPoint() const
{
  return blockImpl()->minPoint();
}

OdGePoint3d OdGeBoundBlock3d::maxPoint() const
{
  return blockImpl()->maxPoint();
}

OdGePoint3d OdGeBoundBlock3d::center() const
{
  return blockImpl()->center();
}

OdGeBoundBlock3d& OdGeBoundBlock3d::operator=(const OdGeBoundBlock3d& block)
{
  if (m_pImpl && block.m_pImpl && m_pImpl->type() == OdGe::kBoundBlock3d &&
      block.m_pImpl->type() == OdGe::kBoundBlock3d)
    *blockImpl() = *block.blockImpl();
  else
    OdGeEntity3d::operator=(block);
  return *this;
}
