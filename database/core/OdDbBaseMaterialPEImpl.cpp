// The generic material interface of materials.
#include "OdDbBaseMaterialPEImpl.h"

#include "DbBasePEArguments.h"
#include "OdDbDatabase.h"
#include "OdDbMaterial.h"

OdString OdDbBaseMaterialPEImpl::name(const OdRxObject* pObject) const
{
  OdSmartPtr<OdDbMaterial> pMaterial = oddbPEArgument<OdDbMaterial>(pObject);
  return pMaterial.isNull() ? OdString() : pMaterial->name();
}

bool OdDbBaseMaterialPEImpl::isStandardMaterial(const OdRxObject* pObject) const
{
  OdSmartPtr<OdDbMaterial> pMaterial = oddbPEArgument<OdDbMaterial>(pObject);
  if (pMaterial.isNull()) return false;
  OdDbDatabase* pDb = pMaterial->database();
  if (!pDb) return false;
  const OdDbObjectId id = pMaterial->objectId();
  return id == pDb->byBlockMaterialId() || id == pDb->byLayerMaterialId() ||
         id == pDb->globalMaterialId();
}
