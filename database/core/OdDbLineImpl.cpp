// The line implementation's transformation.
#include "OdDbLineImpl.h"

#include "Ge/OdGeMatrix3d.h"

OdResult OdDbLineImpl::transformBy(const OdGeMatrix3d& xform)
{
  m_startPoint.transformBy(xform);
  m_endPoint.transformBy(xform);
  return OdDb2dEntityImpl::transformBy(xform);
}
