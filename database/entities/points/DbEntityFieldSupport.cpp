// Field helpers shared by the point, face, trace and solid entities.
#include "DbEntityFieldSupport.h"

#include "OdDbEntityImpl.h"

#include <cmath>

#include "Gi/OdGiCommonDraw.h"
#include "OdDbAuditInfo.h"
#include "Gi/OdGiContext.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdDbSymbolTable.h"

namespace entity_fields
{
namespace
{
const int kFirstBitCodedVersion = 22;

// (0, 0, +-1) for a vector whose x and y are exactly 0.
OdGeVector3d signedZWhenAxial(const OdGeVector3d& v)
{
  if (v.x == 0.0 && v.y == 0.0) return OdGeVector3d(0.0, 0.0, v.z > 0.0 ? 1.0 : -1.0);
  return v;
}
}  // namespace

double readBitThickness(OdDbDwgFiler* pFiler)
{
  if (pFiler->dwgVersion() >= kFirstBitCodedVersion && pFiler->readBool()) return 0.0;
  return pFiler->readDouble();
}

void writeBitThickness(OdDbDwgFiler* pFiler, double thickness)
{
  if (pFiler->dwgVersion() >= kFirstBitCodedVersion)
  {
    const bool zero = std::fabs(thickness) <= 1e-10;
    pFiler->writeBool(zero);
    if (zero) return;
  }
  pFiler->writeDouble(thickness);
}

OdGeVector3d readBitExtrusion(OdDbDwgFiler* pFiler)
{
  if (pFiler->dwgVersion() >= kFirstBitCodedVersion && pFiler->readBool()) return OdGeVector3d::kZAxis;
  return signedZWhenAxial(pFiler->readVector3d());
}

void writeBitExtrusion(OdDbDwgFiler* pFiler, const OdGeVector3d& normal)
{
  if (pFiler->dwgVersion() >= kFirstBitCodedVersion)
  {
    const bool zAxis = normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0;
    pFiler->writeBool(zAxis);
    if (zAxis) return;
  }
  pFiler->writeVector3d(signedZWhenAxial(normal));
}

double finiteOrZero(double value)
{
  return std::isfinite(value) ? value : 0.0;
}

double finiteOr(double value, double fallback)
{
  return std::isfinite(value) ? value : fallback;
}

bool R12InsertionPoint::read(OdDbDxfFiler* pFiler, int code, bool bag, OdGePoint3d& point)
{
  switch (code)
  {
    case 10:
      if (bag)
      {
        OdGePoint3d position;
        pFiler->readPoint3d(position);
        point = finitePoint(position);
        m_zRead = true;
      }
      else
        point.x = finiteOrZero(pFiler->readDouble());
      return true;
    case 20:
      point.y = finiteOrZero(pFiler->readDouble());
      return true;
    case 30:
      point.z = finiteOrZero(pFiler->readDouble());
      m_zRead = true;
      return true;
    case 38:
      m_elevation = finiteOrZero(pFiler->readDouble());
      return true;
    default:
      return false;
  }
}

void R12InsertionPoint::apply(OdGePoint3d& point) const
{
  if (std::fabs(m_elevation) > 1e-10 && !m_zRead) point.z = m_elevation;
}

OdGePoint3d finitePoint(const OdGePoint3d& point)
{
  return OdGePoint3d(finiteOrZero(point.x), finiteOrZero(point.y), finiteOrZero(point.z));
}

OdDbAuditInfo* fileAuditInfo(const OdDbFiler* pFiler)
{
  return dynamic_cast<OdDbAuditInfo*>(pFiler->auditInfo());
}

OdDbDatabase* drawingDatabase(const OdDbObject* pObject, const OdGiCommonDraw* pDraw)
{
  if (OdDbDatabase* pDb = pObject->database()) return pDb;
  OdGiContext* pContext = pDraw ? pDraw->context() : nullptr;
  OdRxObject* pBase = pContext ? pContext->database() : nullptr;
  if (!pBase) return nullptr;
  return kindOf<OdDbDatabase>(pBase);
}

OdDbObjectId defpointsLayerId(OdDbDatabase* pDb)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectPtr pObject = pDb->getLayerTableId().openObject();
  OdDbSymbolTable* pLayers = kindOf<OdDbSymbolTable>(pObject.get());
  if (!pLayers) return OdDbObjectId();
  return pLayers->getRecordId(OdString(L"Defpoints"));
}

OdDbObjectId entityLayerId(const OdDbEntity* pEntity)
{
  return pEntity->layerId();
}

void readCommonDxfGroup(OdDbEntity* pEntity, OdDbDxfFiler* pFiler, int groupCode)
{
  OdDbEntityImpl::getImpl(pEntity)->readDxfField(pEntity, pFiler, groupCode, nullptr);
}

bool contextModeFlagPending(const OdGiCommonDraw*)
{
  return false;
}
}  // namespace entity_fields
