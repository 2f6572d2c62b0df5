// The multi-polygon implementation record: its private hatch, the save to old versions and the plane matrix.
#include "OdDbMPolygonImpl.h"

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"

namespace
{
// Files of this version and older have no multi-polygons.
constexpr int kLastVersionWithoutMPolygons = 16;

bool isHatch(const OdRxObject* pObject)
{
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass; pClass = pClass->parent())
    if (pClass->name() == L"AcDbHatch") return true;
  return false;
}

const OdDbEntity* checkedHatch(const OdDbEntity* pHatch)
{
  if (!isHatch(pHatch)) throw OdError_NotThatKindOfClass(pHatch ? pHatch->getRxClass() : nullptr, nullptr);
  return pHatch;
}
}  // namespace

OdDbMPolygonImpl::OdDbMPolygonImpl() : m_pHatch(OdDbMPolygonHatchStandIn::createHatch())
{
  OdDbMPolygonHatchStandIn::setHatchStyle(m_pHatch.get(), 0);
}

OdDbMPolygonImpl::~OdDbMPolygonImpl()
{
  m_pHatch.release();
}

OdResult OdDbMPolygonImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (version > kLastVersionWithoutMPolygons) return OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
  return pObject->erase();
}

OdDbHatchImpl* OdDbMPolygonImpl::hatchImpl() const
{
  return static_cast<OdDbHatchImpl*>(OdDbEntityImpl::getImpl(checkedHatch(m_pHatch.get())));
}

OdGeMatrix3d OdDbMPolygonImpl::worldToPlaneMatrix() const
{
  return worldToPlaneMatrix(OdDbMPolygonHatchStandIn::normal(m_pHatch.get()),
                            OdDbMPolygonHatchStandIn::elevation(m_pHatch.get()));
}

OdGeMatrix3d OdDbMPolygonImpl::worldToPlaneMatrix(const OdGeVector3d& normal, double elevation)
{
  const OdGePlane plane(OdGePoint3d::kOrigin + normal * elevation, normal);
  OdGeMatrix3d matrix;
  matrix.setToWorldToPlane(plane);
  return matrix;
}

// ---- Hatch stand-in ----

OdDbEntityPtr OdDbMPolygonHatchStandIn::createHatch()
{
  OdRxObjectPtr pObject = odrxCreateObjectByClassName(OdString(L"AcDbHatch"));
  if (pObject.isNull() || !isHatch(pObject.get())) throw OdError(eNotInitializedYet);
  return OdDbEntityPtr(static_cast<OdDbEntity*>(pObject.get()));
}

void OdDbMPolygonHatchStandIn::setHatchStyle(OdDbEntity* pHatch, int style)
{
  checkedHatch(pHatch);
  OdDbHatchImpl* pImpl = static_cast<OdDbHatchImpl*>(OdDbEntityImpl::getImpl(pHatch));
  pImpl->invalidateCache();
  pImpl->m_nHatchStyle = style;
}

OdGeVector3d OdDbMPolygonHatchStandIn::normal(const OdDbEntity* pHatch)
{
  return static_cast<OdDbHatchImpl*>(OdDbEntityImpl::getImpl(checkedHatch(pHatch)))->m_vNormal;
}

double OdDbMPolygonHatchStandIn::elevation(const OdDbEntity* pHatch)
{
  return static_cast<OdDbHatchImpl*>(OdDbEntityImpl::getImpl(checkedHatch(pHatch)))->m_dElevation;
}
