// The 2d bounding block front.
#include "Ge/OdGeBoundBlock2d.h"

#include "OdGeBoundBlock2dImpl.h"

OdGeBoundBlock2d::OdGeBoundBlock2d()
{
  connectTo(new OdGeBoundBlock2dImpl());
}

OdGeBoundBlock2d::OdGeBoundBlock2d(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  connectTo(new OdGeBoundBlock2dImpl(point1, point2));
}

OdGeBoundBlock2d::OdGeBoundBlock2d(const OdGePoint2d& base, const OdGeVector2d& dir1, const OdGeVector2d& dir2)
{
  connectTo(new OdGeBoundBlock2dImpl(base, dir1, dir2));
}

// The source's implementation copies itself from its class's pool; it is a block
// unless the front was assigned an entity of another kind.
OdGeBoundBlock2d::OdGeBoundBlock2d(const OdGeBoundBlock2d& source) : OdGeEntity2d(source) {}

OdGeBoundBlock2dImpl* OdGeBoundBlock2d::blockImpl() const
{
  return static_cast<OdGeBoundBlock2dImpl*>(m_pImpl);
}

OdGeBoundBlock2d& OdGeBoundBlock2d::operator=(const OdGeBoundBlock2d& block)
{
  if (m_pImpl->type() == OdGe::kBoundBlock2d && block.m_pImpl->type() == OdGe::kBoundBlock2d)
    *blockImpl() = *block.blockImpl();
  else
    OdGeEntity2d::operator=(block);
  return *this;
}

void OdGeBoundBlock2d::getMinMaxPoints(OdGePoint2d& point1, OdGePoint2d& point2) const
{
  blockImpl()->getMinMaxPoints(point1, point2);
}

void OdGeBoundBlock2d::get(OdGePoint2d& base, OdGeVector2d& dir1, OdGeVector2d& dir2) const
{
  blockImpl()->get(base, dir1, dir2);
}

OdGeBoundBlock2d& OdGeBoundBlock2d::set(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  blockImpl()->set(point1, point2);
  return *this;
}

OdGeBoundBlock2d& OdGeBoundBlock2d::set(const OdGePoint2d& base, const OdGeVector2d& dir1,
                                        const OdGeVector2d& dir2)
{
  blockImpl()->set(base, dir1, dir2);
  return *this;
}

OdGeBoundBlock2d& OdGeBoundBlock2d::extend(const OdGePoint2d& point)
{
  blockImpl()->extend(point);
  return *this;
}

OdGeBoundBlock2d& OdGeBoundBlock2d::swell(double distance)
{
  blockImpl()->swell(distance);
  return *this;
}

bool OdGeBoundBlock2d::contains(const OdGePoint2d& point) const
{
  return blockImpl()->contains(point);
}

bool OdGeBoundBlock2d::isDisjoint(const OdGeBoundBlock2d& block) const
{
  return blockImpl()->isDisjoint(*block.blockImpl());
}

bool OdGeBoundBlock2d::isBox() const
{
  return blockImpl()->isBox();
}

OdGeBoundBlock2d& OdGeBoundBlock2d::setToBox(bool toBox)
{
  blockImpl()->setToBox(toBox);
  return *this;
}
