// The arc implementation: parameter range, DXF subclasses and the transformation.
#include "OdDbArcImpl.h"

#include <cmath>

#include "DbCurveKindsSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbArc.h"
#include "OdDbDxfFiler.h"

namespace
{
const double kTwoPi = 6.283185307179586;
const wchar_t kArcMarker[] = L"AcDbArc";
}  // namespace

OdDbArcImpl* OdDbArcImpl::getImpl(const OdDbArc* pArc)
{
  return static_cast<OdDbArcImpl*>(OdDbEntityImpl::getImpl(pArc));
}

double OdDbArcImpl::normalizedAngle(double angle)
{
  if (angle < 0.0) return std::fmod(angle, kTwoPi) + kTwoPi;
  if (angle >= kTwoPi) return std::fmod(angle, kTwoPi);
  return angle;
}

double OdDbArcImpl::endParam() const
{
  return m_endAngle - std::floor((m_endAngle - m_startAngle) / kTwoPi) * kTwoPi;
}

bool OdDbArcImpl::inRange(double param) const
{
  return param >= m_startAngle - 1e-10 && param <= endParam() + 1e-10;
}

OdResult OdDbArcImpl::readDxfCircle(OdDbDxfFiler* pFiler, OdDbObject* pObject)
{
  static const OdString kCircleMarker(L"AcDbCircle");
  if (!pFiler->atSubclassMarker(kCircleMarker)) return eOk;
  readDxfCircleGroups(pFiler, pObject);
  static const OdString kMarker(kArcMarker);
  if (!pFiler->atSubclassMarker(kMarker)) return eOk;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 50: m_startAngle = oddbFiniteOrZero(pFiler->readAngle()); break;
      case 51: m_endAngle = oddbFiniteOrZero(pFiler->readAngle()); break;
      default: readDxfGroup(pFiler, code); break;
    }
  }
  return eOk;
}

void OdDbArcImpl::writeDxfCircle(OdDbDxfFiler* pFiler) const
{
  OdDbCircleImpl::writeDxfCircle(pFiler);
  pFiler->writeString(100, OdString(kArcMarker));
  pFiler->writeAngle(50, m_startAngle);
  pFiler->writeAngle(51, m_endAngle);
}

OdResult OdDbArcImpl::transformBy(const OdGeMatrix3d& xform)
{
  OdGePoint3d start = pointAtAngle(m_startAngle);
  OdGePoint3d end = pointAtAngle(m_endAngle);
  const OdResult res = OdDbCircleImpl::transformBy(xform);
  if (res != eOk) return res;
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);
  start = toPlane * (xform * start);
  end = toPlane * (xform * end);
  const OdGePoint3d center = ocsCenter();
  const OdGeVector3d zAxis(0.0, 0.0, 1.0);
  m_startAngle = OdGeVector3d(1.0, 0.0, 0.0).angleTo(start - center, zAxis);
  m_endAngle = OdGeVector3d(1.0, 0.0, 0.0).angleTo(end - center, zAxis);
  OdGePoint3d origin;
  OdGeVector3d x, y, z;
  xform.getCoordSystem(origin, x, y, z);
  if (z.dotProduct(x.crossProduct(y)) < 0.0) std::swap(m_startAngle, m_endAngle);
  return eOk;
}
