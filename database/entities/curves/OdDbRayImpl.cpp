// The implementation shared by rays and construction lines: filing, transformation, plane and parameters of points.
#include "OdDbRayImpl.h"

#include <cmath>

#include "DbCurveKindsSupport.h"
#include "DbEntityConvertByExplode.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdError.h"

namespace
{
// The direction read from a file made a unit vector; false for a direction
// that is zero or not finite.
bool unitFileDirection(OdGeVector3d& direction)
{
  if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z)) return false;
  const double length = direction.length();
  if (!(length > OdGeContext::defaultTol.equalVector()) || !std::isfinite(length)) return false;
  direction /= length;
  return true;
}
}  // namespace

OdDbRayImpl* OdDbRayImpl::getImpl(const OdDbEntity* pEntity)
{
  return static_cast<OdDbRayImpl*>(OdDbEntityImpl::getImpl(pEntity));
}

OdResult OdDbRayImpl::readDwg(OdDbDwgFiler* pFiler)
{
  const OdGePoint3d basePoint = pFiler->readPoint3d();
  OdGeVector3d direction = pFiler->readVector3d();
  if (!unitFileDirection(direction)) return eObjectImproperlyRead;
  m_basePoint = basePoint;
  m_unitDir = direction;
  return eOk;
}

void OdDbRayImpl::writeDwg(OdDbDwgFiler* pFiler) const
{
  pFiler->writePoint3d(m_basePoint);
  pFiler->writeVector3d(m_unitDir);
}

OdResult OdDbRayImpl::readDxf(OdDbDxfFiler* pFiler)
{
  OdGePoint3d basePoint = m_basePoint;
  OdGeVector3d direction = m_unitDir;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10: pFiler->readPoint3d(basePoint); break;
      case 11: pFiler->readVector3d(direction); break;
      default: readDxfGroup(pFiler, code); break;
    }
  }
  if (!unitFileDirection(direction)) return eObjectImproperlyRead;
  m_basePoint = basePoint;
  m_unitDir = direction;
  return eOk;
}

void OdDbRayImpl::writeDxf(OdDbDxfFiler* pFiler, const wchar_t* marker) const
{
  pFiler->writeString(100, OdString(marker));
  pFiler->writePoint3d(10, m_basePoint);
  pFiler->writeVector3d(11, m_unitDir, 16);
}

OdResult OdDbRayImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbCurveImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk || version > 16) return res;
  oddbConvertByExplode(OdDbEntityPtr(pObject), version, true);
  return eOk;
}

OdResult OdDbRayImpl::transformBy(const OdGeMatrix3d& xform)
{
  OdGeVector3d direction = m_unitDir;
  direction.transformBy(xform);
  // Throws before anything changes when the matrix collapses the direction.
  direction.normalize(OdGeContext::defaultTol);
  m_basePoint.transformBy(xform);
  m_unitDir = direction;
  return eOk;
}

OdResult OdDbRayImpl::getPlane(OdGePlane& plane, int& planarity) const
{
  plane.set(m_basePoint, m_unitDir.perpVector());
  planarity = 2;
  return eOk;
}

OdResult OdDbRayImpl::geomExtents(OdGeExtents3d&) const
{
  return eInvalidExtents;
}

OdResult OdDbRayImpl::paramOnLine(const OdGePoint3d& point, double& param, bool bothWays) const
{
  const OdGeVector3d v = point - m_basePoint;
  const OdGeVector3d& d = m_unitDir;
  if (std::fabs(d.x) > 1e-10)
    param = v.x / d.x;
  else if (std::fabs(d.y) > 1e-10)
    param = v.y / d.y;
  else if (std::fabs(d.z) > 1e-10)
    param = v.z / d.z;
  if (bothWays ? v.isParallelTo(d) : v.isCodirectionalTo(d)) return eOk;
  if (v.isZeroLength())
  {
    param = 0.0;
    return eOk;
  }
  return eInvalidInput;
}
