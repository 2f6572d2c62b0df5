// The line implementation's transformation, extents and plane.
#include "OdDbLineImpl.h"

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdDbLine.h"

OdDbLineImpl* OdDbLineImpl::getImpl(const OdDbLine* pLine)
{
  return static_cast<OdDbLineImpl*>(OdDbEntityImpl::getImpl(pLine));
}

OdResult OdDbLineImpl::transformBy(const OdGeMatrix3d& xform)
{
  m_startPoint.transformBy(xform);
  m_endPoint.transformBy(xform);
  return OdDb2dEntityImpl::transformBy(xform);
}

OdResult OdDbLineImpl::geomExtents(OdGeExtents3d& extents) const
{
  extents.set(m_startPoint, m_startPoint);
  extents.addPoint(m_endPoint);
  if (m_thickness > 1e-10 || m_thickness < -1e-10)
  {
    const OdGeVector3d extrusion = m_normal * m_thickness;
    extents.addPoint(m_startPoint + extrusion);
    extents.addPoint(m_endPoint + extrusion);
  }
  return eOk;
}

OdGeMatrix3d OdDbLineImpl::entityCoordinateSystem() const
{
  return OdGeMatrix3d::planeToWorld(m_normal);
}

OdResult OdDbLineImpl::getPlane(OdGePlane& plane, int& planarity) const
{
  plane.set(m_startPoint, m_normal);
  planarity = 2;
  return eOk;
}
