// The 3d entity front: attaching, copying and forwarding to the implementation.
#include "Ge/OdGeEntity3d.h"

#include "Ge/OdGePoint3d.h"
#include "OdGeEntity3dImpl.h"

OdGeEntity3d::OdGeEntity3d(const OdGeEntity3d& source) : m_pImpl(nullptr)
{
  if (source.m_pImpl) connectTo(source.m_pImpl->copy());
}

OdGeEntity3d::~OdGeEntity3d()
{
  delete m_pImpl;
}

void OdGeEntity3d::connectTo(OdGeEntity3dImpl* pImpl)
{
  if (m_pImpl != pImpl)
  {
    delete m_pImpl;
    m_pImpl = pImpl;
  }
}

OdGeEntity3d& OdGeEntity3d::operator=(const OdGeEntity3d& entity)
{
  if (entity.m_pImpl)
  {
    // copy() answers null only when a host error hook returned; keep ours then.
    if (OdGeEntity3dImpl* pCopy = entity.m_pImpl->copy()) connectTo(pCopy);
  }
  return *this;
}

bool OdGeEntity3d::isKindOf(OdGe::EntityId entType) const
{
  return m_pImpl->isKindOf(entType);
}

OdGe::EntityId OdGeEntity3d::type() const
{
  return m_pImpl->type();
}

OdGeEntity3d* OdGeEntity3d::copy() const
{
  OdGeEntity3dImpl* pCopy = m_pImpl->copy();
  // The copy belongs to nothing until the new front holds it.
  try
  {
    return new OdGeEntity3d(pCopy);
  }
  catch (...)
  {
    delete pCopy;
    throw;
  }
}

bool OdGeEntity3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const
{
  if (type() != other.type()) return false;
  return m_pImpl->isEqualTo(other.m_pImpl, tol);
}

bool OdGeEntity3d::operator==(const OdGeEntity3d& other) const
{
  return isEqualTo(other, OdGeContext::defaultTol);
}

bool OdGeEntity3d::operator!=(const OdGeEntity3d& other) const
{
  return !isEqualTo(other, OdGeContext::defaultTol);
}

OdGeEntity3d& OdGeEntity3d::transformBy(const OdGeMatrix3d& xfm)
{
  m_pImpl->transformBy(xfm);
  return *this;
}

OdGeEntity3d& OdGeEntity3d::translateBy(const OdGeVector3d& translateVec)
{
  m_pImpl->translateBy(translateVec);
  return *this;
}

OdGeEntity3d& OdGeEntity3d::rotateBy(double angle, const OdGeVector3d& vect,
                                     const OdGePoint3d& wrtPoint)
{
  m_pImpl->rotateBy(angle, vect, wrtPoint);
  return *this;
}

OdGeEntity3d& OdGeEntity3d::rotateBy(double angle, const OdGeVector3d& vect)
{
  return rotateBy(angle, vect, OdGePoint3d::kOrigin);
}

OdGeEntity3d& OdGeEntity3d::mirror(const OdGePlane& plane)
{
  m_pImpl->mirror(plane);
  return *this;
}

OdGeEntity3d& OdGeEntity3d::scaleBy(double scaleFactor, const OdGePoint3d& wrtPoint)
{
  m_pImpl->scaleBy(scaleFactor, wrtPoint);
  return *this;
}

OdGeEntity3d& OdGeEntity3d::scaleBy(double scaleFactor)
{
  return scaleBy(scaleFactor, OdGePoint3d::kOrigin);
}

bool OdGeEntity3d::isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const
{
  return m_pImpl->isOn(pnt, tol);
}
