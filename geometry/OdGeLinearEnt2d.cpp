// The 2d linear fronts: the shared linear operations, lines and rays.
#include "Ge/OdGeLinearEnt2d.h"

#include <new>

#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeRay2d.h"
#include "OdGeLine2dImpl.h"
#include "OdGeRay2dImpl.h"
#include "OdGeStaticImpl.h"

namespace
{
inline OdGeLinearEnt2dImpl* linImpl(OdGeEntity2dImpl* pImpl)
{
  return static_cast<OdGeLinearEnt2dImpl*>(pImpl);
}

// The implementations of the axis constants live in static storage and are
// never given to a pool.
OdGeEntity2dImpl* makeAxisImpl(int axis)
{
  static const OdGeLine2dImpl s_axes[2] = {OdGeLine2dImpl(OdGePoint2d(0.0, 0.0), OdGeVector2d(1.0, 0.0)),
                                           OdGeLine2dImpl(OdGePoint2d(0.0, 0.0), OdGeVector2d(0.0, 1.0))};
  alignas(OdGeStaticImpl<OdGeLine2dImpl>) static unsigned char
      s_storage[2][sizeof(OdGeStaticImpl<OdGeLine2dImpl>)];
  return new (s_storage[axis]) OdGeStaticImpl<OdGeLine2dImpl>(s_axes[axis]);
}
}  // namespace

// ---------------------------------------------------------------------------
// OdGeLinearEnt2d

bool OdGeLinearEnt2d::intersectWith(const OdGeLinearEnt2d& line, OdGePoint2d& intPnt, const OdGeTol& tol) const
{
  return linImpl(m_pImpl)->intersectWith(*linImpl(line.m_pImpl), intPnt, tol);
}

bool OdGeLinearEnt2d::overlap(const OdGeLinearEnt2d& line, OdGeLinearEnt2d*& overlap, const OdGeTol& tol) const
{
  return linImpl(m_pImpl)->overlap(*linImpl(line.m_pImpl), overlap, tol);
}

bool OdGeLinearEnt2d::isParallelTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const
{
  return linImpl(m_pImpl)->isParallelTo(*linImpl(line.m_pImpl), tol);
}

bool OdGeLinearEnt2d::isPerpendicularTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const
{
  return linImpl(m_pImpl)->isPerpendicularTo(*linImpl(line.m_pImpl), tol);
}

bool OdGeLinearEnt2d::isColinearTo(const OdGeLinearEnt2d& line, const OdGeTol& tol) const
{
  return linImpl(m_pImpl)->isColinearTo(*linImpl(line.m_pImpl), tol);
}

void OdGeLinearEnt2d::getPerpLine(const OdGePoint2d& point, OdGeLine2d& perpLine) const
{
  if (!perpLine.isKindOf(OdGe::kLinearEnt2d)) perpLine = OdGeLine2d();
  linImpl(m_pImpl)->getPerpLine(point, *linImpl(perpLine.impl()));
}

OdGePoint2d OdGeLinearEnt2d::pointOnLine() const
{
  return linImpl(m_pImpl)->pointOnLine();
}

OdGeVector2d OdGeLinearEnt2d::direction() const
{
  return linImpl(m_pImpl)->direction();
}

void OdGeLinearEnt2d::getLine(OdGeLine2d& line) const
{
  if (!line.isKindOf(OdGe::kLinearEnt2d)) line = OdGeLine2d();
  linImpl(m_pImpl)->getLine(line);
}

OdGeLinearEnt2d& OdGeLinearEnt2d::operator=(const OdGeLinearEnt2d& line)
{
  if (m_pImpl->type() == OdGe::kLinearEnt2d && line.m_pImpl->type() == OdGe::kLinearEnt2d)
    *linImpl(m_pImpl) = *linImpl(line.m_pImpl);
  else
    OdGeEntity2d::operator=(line);
  return *this;
}

// ---------------------------------------------------------------------------
// OdGeLine2d

const OdGeLine2d OdGeLine2d::kXAxis(makeAxisImpl(0));
const OdGeLine2d OdGeLine2d::kYAxis(makeAxisImpl(1));

OdGeLine2d::OdGeLine2d()
{
  connectTo(new OdGeLine2dImpl());
}

OdGeLine2d::OdGeLine2d(const OdGeLine2d& source) : OdGeLinearEnt2d()
{
  // A base-class assignment may have left a curve of another family in the
  // source: it is copied as it is then.
  if (source.m_pImpl->isKindOf(OdGe::kLinearEnt2d))
    connectTo(new OdGeLine2dImpl(*linImpl(source.m_pImpl)));
  else
    connectTo(source.m_pImpl->copy());
}

OdGeLine2d::OdGeLine2d(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  connectTo(new OdGeLine2dImpl(point, vect));
}

OdGeLine2d::OdGeLine2d(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  const OdGeVector2d vect = point2 - point1;
  connectTo(new OdGeLine2dImpl(point1, vect));
}

OdGeLine2d& OdGeLine2d::set(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  // A base-class assignment may have left another kind here.
  if (m_pImpl->type() == OdGe::kLine2d)
    static_cast<OdGeLine2dImpl*>(m_pImpl)->set(point, vect);
  else
    connectTo(new OdGeLine2dImpl(point, vect));
  return *this;
}

OdGeLine2d& OdGeLine2d::set(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  return set(point1, point2 - point1);
}

OdGeLine2d& OdGeLine2d::operator=(const OdGeLine2d& line)
{
  if (m_pImpl->type() == OdGe::kLine2d && line.m_pImpl->type() == OdGe::kLine2d)
    *static_cast<OdGeLine2dImpl*>(m_pImpl) = *linImpl(line.m_pImpl);
  else
    OdGeEntity2d::operator=(line);
  return *this;
}

// ---------------------------------------------------------------------------
// OdGeRay2d

OdGeRay2d::OdGeRay2d()
{
  connectTo(new OdGeRay2dImpl());
}

OdGeRay2d::OdGeRay2d(const OdGeRay2d& source) : OdGeLinearEnt2d()
{
  if (source.m_pImpl->isKindOf(OdGe::kLinearEnt2d))
    connectTo(new OdGeRay2dImpl(*linImpl(source.m_pImpl)));
  else
    connectTo(source.m_pImpl->copy());
}

OdGeRay2d::OdGeRay2d(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  connectTo(new OdGeRay2dImpl(point, vect));
}

OdGeRay2d::OdGeRay2d(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  connectTo(new OdGeRay2dImpl(point1, point2));
}

OdGeRay2d& OdGeRay2d::set(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  if (m_pImpl->type() == OdGe::kRay2d)
    static_cast<OdGeRay2dImpl*>(m_pImpl)->set(point, vect);
  else
    connectTo(new OdGeRay2dImpl(point, vect));
  return *this;
}

OdGeRay2d& OdGeRay2d::set(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  return set(point1, point2 - point1);
}

OdGeRay2d& OdGeRay2d::operator=(const OdGeRay2d& ray)
{
  if (m_pImpl->type() == OdGe::kRay2d && ray.m_pImpl->type() == OdGe::kRay2d)
    *static_cast<OdGeRay2dImpl*>(m_pImpl) = *static_cast<OdGeRay2dImpl*>(ray.m_pImpl);
  else
    OdGeEntity2d::operator=(ray);
  return *this;
}
