// The 2d entity front: attaching, copying and forwarding to the implementation.
#include "Ge/OdGeEntity2d.h"

#include <new>

#include "Ge/OdGePoint2d.h"
#include "OdAlloc.h"
#include "OdGeEntity2dImpl.h"

void* OdGeEntity2d::operator new(std::size_t size)
{
  void* p = odrxAlloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}

void OdGeEntity2d::operator delete(void* p)
{
  odrxFree(p);
}

OdGeEntity2d::OdGeEntity2d(const OdGeEntity2d& source) : m_pImpl(nullptr)
{
  if (source.m_pImpl) connectTo(source.m_pImpl->copy());
}

OdGeEntity2d::~OdGeEntity2d()
{
  delete m_pImpl;
}

void OdGeEntity2d::connectTo(OdGeEntity2dImpl* pImpl)
{
  if (m_pImpl != pImpl)
  {
    delete m_pImpl;
    m_pImpl = pImpl;
  }
}

OdGeEntity2d* OdGeEntity2d::copy() const
{
  OdGeEntity2dImpl* pCopy = m_pImpl->copy();
  try
  {
    return new OdGeEntity2d(pCopy);
  }
  catch (...)
  {
    delete pCopy;
    throw;
  }
}

OdGeEntity2d& OdGeEntity2d::operator=(const OdGeEntity2d& entity)
{
  if (entity.m_pImpl)
  {
    // copy() answers null only when a host error hook returned; keep ours then.
    if (OdGeEntity2dImpl* pCopy = entity.m_pImpl->copy()) connectTo(pCopy);
  }
  return *this;
}

bool OdGeEntity2d::isKindOf(OdGe::EntityId entType) const
{
  return m_pImpl->isKindOf(entType);
}

OdGe::EntityId OdGeEntity2d::type() const
{
  return m_pImpl->type();
}

bool OdGeEntity2d::isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol) const
{
  if (type() != other.type()) return false;
  return m_pImpl->isEqualTo(other.m_pImpl, tol);
}

OdGeEntity2d& OdGeEntity2d::transformBy(const OdGeMatrix2d& xfm)
{
  m_pImpl->transformBy(xfm);
  return *this;
}

OdGeEntity2d& OdGeEntity2d::translateBy(const OdGeVector2d& translateVec)
{
  m_pImpl->translateBy(translateVec);
  return *this;
}

OdGeEntity2d& OdGeEntity2d::rotateBy(double angle, const OdGePoint2d& wrtPoint)
{
  m_pImpl->rotateBy(angle, wrtPoint);
  return *this;
}

OdGeEntity2d& OdGeEntity2d::rotateBy(double angle)
{
  return rotateBy(angle, OdGePoint2d::kOrigin);
}

OdGeEntity2d& OdGeEntity2d::mirror(const OdGeLine2d& line)
{
  m_pImpl->mirror(line);
  return *this;
}

OdGeEntity2d& OdGeEntity2d::scaleBy(double scaleFactor, const OdGePoint2d& wrtPoint)
{
  m_pImpl->scaleBy(scaleFactor, wrtPoint);
  return *this;
}

OdGeEntity2d& OdGeEntity2d::scaleBy(double scaleFactor)
{
  return scaleBy(scaleFactor, OdGePoint2d::kOrigin);
}

bool OdGeEntity2d::isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  return m_pImpl->isOn(pnt, tol);
}
