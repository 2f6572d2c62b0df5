// Entities: the class and the shared part of their implementation record.
#include "OdDbEntity.h"

#include "OdDbEntityImpl.h"
#include "OdDbEntityWithGrDataPE.h"
#include "OdRxClass.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbEntity, OdDbObject, L"AcDbEntity", &OdDbEntity::pseudoConstructor, 19, 0, 0, L"", L"", 0)

// Abstract: creating one through the descriptor gives no object, and no error.
OdRxObjectPtr OdDbEntity::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdDbEntity::OdDbEntity() : OdDbObject(new OdDbEntityImpl) {}

OdDbEntity::OdDbEntity(OdDbEntityImpl* pImpl) : OdDbObject(pImpl) {}

OdDbEntity::~OdDbEntity() = default;

bool OdDbEntity::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  OdRxClass* pPEClass = OdDbEntityWithGrDataPE::classDesc();
  if (!pPEClass) return true;
  for (OdRxClass* pClass = getRxClass(); pClass; pClass = pClass->parent())
  {
    OdRxObjectPtr pExt = pClass->getProtocolExtension(pPEClass);
    if (!pExt.isNull()) return static_cast<OdDbEntityWithGrDataPE*>(pExt.get())->drawGraphics(this, pWd);
  }
  return true;
}
