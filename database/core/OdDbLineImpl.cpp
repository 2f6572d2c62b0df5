// The planar part of entity implementations and the line implementation's transformation.
#include "OdDbLineImpl.h"

#include "Ge/OdGeMatrix3d.h"

OdResult OdDb2dEntityImpl::transformBy(const OdGeMatrix3d& xform)
{
  OdGeVector3d normal(m_normal);
  normal.transformBy(xform);
  const double length = normal.length();
  m_thickness *= length;
  // A normal collapsed by the matrix keeps its old direction.
  if (length > 1e-10 || length < -1e-10)
    m_normal.set(normal.x / length, normal.y / length, normal.z / length);
  return eOk;
}

OdResult OdDbLineImpl::transformBy(const OdGeMatrix3d& xform)
{
  m_startPoint.transformBy(xform);
  m_endPoint.transformBy(xform);
  return OdDb2dEntityImpl::transformBy(xform);
}
