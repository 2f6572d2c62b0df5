// The members rays and construction lines share, written once: each public
// class defines them with CX_RAY_LIKE_MEMBERS(ClassName), kMarker being its
// DXF subclass marker. Both keep their data in OdDbRayImpl.
#ifndef OD_DBRAYLIKEMEMBERS_H
#define OD_DBRAYLIKEMEMBERS_H

#include <cmath>

#include "DbCurveKindsSupport.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbRayImpl.h"

#define CX_RAY_LIKE_MEMBERS(ClassName)                                                              \
OdGePoint3d ClassName::basePoint() const                                                            \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  return OdDbRayImpl::getImpl(this)->m_basePoint;                                                   \
}                                                                                                   \
                                                                                                    \
void ClassName::setBasePoint(const OdGePoint3d& basePoint)                                          \
{                                                                                                   \
  assertWriteEnabled();                                                                             \
  OdDbRayImpl::getImpl(this)->m_basePoint = basePoint;                                              \
}                                                                                                   \
                                                                                                    \
OdGeVector3d ClassName::unitDir() const                                                             \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  return OdDbRayImpl::getImpl(this)->m_unitDir;                                                     \
}                                                                                                   \
                                                                                                    \
void ClassName::setUnitDir(const OdGeVector3d& unitDir)                                             \
{                                                                                                   \
  const OdGeVector3d direction = unitDir.normal();                                                  \
  assertWriteEnabled();                                                                             \
  OdDbRayImpl::getImpl(this)->m_unitDir = direction;                                                \
}                                                                                                   \
                                                                                                    \
OdResult ClassName::readDwgFields(OdDbDwgFiler* pFiler)                                             \
{                                                                                                   \
  assertWriteEnabled();                                                                             \
  const OdResult res = OdDbCurve::readDwgFields(pFiler);                                            \
  if (res != eOk) return res;                                                                       \
  if (OdDbRayImpl::getImpl(this)->readDwg(pFiler) != eOk) return oddbRefuseCurveRecord(this);       \
  return eOk;                                                                                       \
}                                                                                                   \
                                                                                                    \
void ClassName::writeDwgFields(OdDbDwgFiler* pFiler) const                                          \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  OdDbCurve::writeDwgFields(pFiler);                                                                \
  OdDbRayImpl::getImpl(this)->writeDwg(pFiler);                                                     \
}                                                                                                   \
                                                                                                    \
OdResult ClassName::readDxfFields(OdDbDxfFiler* pFiler)                                             \
{                                                                                                   \
  assertWriteEnabled();                                                                             \
  const OdResult res = OdDbCurve::readDxfFields(pFiler);                                            \
  if (res != eOk) return res;                                                                       \
  if (!pFiler->atSubclassMarker(OdString(kMarker))) return eOk;                                     \
  if (OdDbRayImpl::getImpl(this)->readDxf(pFiler) != eOk) return oddbRefuseCurveRecord(this);       \
  return eOk;                                                                                       \
}                                                                                                   \
                                                                                                    \
void ClassName::writeDxfFields(OdDbDxfFiler* pFiler) const                                          \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  if (pFiler->dwgVersion() <= 16) return;                                                           \
  OdDbCurve::writeDxfFields(pFiler);                                                                \
  OdDbRayImpl::getImpl(this)->writeDxf(pFiler, kMarker);                                            \
}                                                                                                   \
                                                                                                    \
bool ClassName::isClosed() const                                                                    \
{                                                                                                   \
  return false;                                                                                     \
}                                                                                                   \
                                                                                                    \
bool ClassName::isPeriodic() const                                                                  \
{                                                                                                   \
  return false;                                                                                     \
}                                                                                                   \
                                                                                                    \
OdResult ClassName::distAtParam(double param, double& dist) const                                   \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;                                        \
  dist = std::fabs(param);                                                                          \
  return eOk;                                                                                       \
}                                                                                                   \
                                                                                                    \
OdResult ClassName::paramAtDist(double dist, double& param) const                                   \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  if (!oddbIsUsableLinearParam(dist)) return eInvalidInput;                                         \
  param = dist;                                                                                     \
  return eOk;                                                                                       \
}                                                                                                   \
                                                                                                    \
OdResult ClassName::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const                 \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;                                        \
  firstDeriv = OdDbRayImpl::getImpl(this)->m_unitDir;                                               \
  return eOk;                                                                                       \
}                                                                                                   \
                                                                                                    \
OdResult ClassName::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const               \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  if (!oddbIsUsableLinearParam(param)) return eInvalidInput;                                        \
  secondDeriv = OdGeVector3d(0.0, 0.0, 0.0);                                                        \
  return eOk;                                                                                       \
}                                                                                                   \
                                                                                                    \
OdResult ClassName::area(double& area) const                                                        \
{                                                                                                   \
  assertReadEnabled();                                                                              \
  area = 0.0;                                                                                       \
  return eOk;                                                                                       \
}

#endif  // OD_DBRAYLIKEMEMBERS_H
