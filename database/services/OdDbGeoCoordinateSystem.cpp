// The geographic coordinate-system classes: static operations that forward to an extension on the class.
#include "OdDbGeoCoordinateSystem.h"

#include "Ge/OdGePoint3d.h"
#include "OdDbGeoCoordinateSystemCategory.h"
#include "OdDbGeoCoordinateSystemCategoryPE.h"
#include "OdDbGeoCoordinateSystemPE.h"
#include "OdDbGeoCoordinateSystemTransformer.h"
#include "OdDbGeoCoordinateSystemTransformerPE.h"
#include "OdRxClass.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGeoCoordinateSystemCategory, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGeoCoordinateSystem, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGeoCoordinateSystemTransformer, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGeoCoordinateSystemCategoryPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGeoCoordinateSystemPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbGeoCoordinateSystemTransformerPE, OdRxObject)

namespace
{
// The extension of kind TPE registered on the class `pOwner`, null when there
// is none (or either class is not registered); another kind of object under
// that extension throws OdError_NotThatKindOfClass.
template <class TPE>
OdSmartPtr<TPE> extensionOf(const OdRxClass* pOwner)
{
  const OdRxClass* pExtensionClass = TPE::classDesc();
  if (!pOwner || !pExtensionClass)
    return OdSmartPtr<TPE>();
  OdRxObjectPtr pExtension = pOwner->getProtocolExtension(pExtensionClass);
  if (pExtension.isNull())
    return OdSmartPtr<TPE>();
  return OdSmartPtr<TPE>(pExtension);
}
}  // namespace

OdResult OdDbGeoCoordinateSystemCategory::createAll(OdArray<OdDbGeoCoordinateSystemCategoryPtr>& allCategories)
{
  OdDbGeoCoordinateSystemCategoryPEPtr pExtension =
      extensionOf<OdDbGeoCoordinateSystemCategoryPE>(OdDbGeoCoordinateSystemCategory::classDesc());
  if (pExtension.isNull())
    return eNullPtr;
  return pExtension->createAll(allCategories);
}

OdResult OdDbGeoCoordinateSystem::create(const OdString& definition, OdDbGeoCoordinateSystemPtr& pSystem)
{
  OdDbGeoCoordinateSystemPEPtr pExtension =
      extensionOf<OdDbGeoCoordinateSystemPE>(OdDbGeoCoordinateSystem::classDesc());
  if (pExtension.isNull())
    return eNullPtr;
  return pExtension->create(definition, pSystem);
}

OdResult OdDbGeoCoordinateSystem::createAll(const OdGePoint3d& geoPoint,
                                            OdArray<OdDbGeoCoordinateSystemPtr>& allSystems)
{
  OdDbGeoCoordinateSystemPEPtr pExtension =
      extensionOf<OdDbGeoCoordinateSystemPE>(OdDbGeoCoordinateSystem::classDesc());
  if (pExtension.isNull())
    return eNullPtr;
  return pExtension->createAll(geoPoint, allSystems);
}

OdResult OdDbGeoCoordinateSystem::createAll(const OdDbGeoCoordinateSystemCategory* pCategory,
                                            OdArray<OdDbGeoCoordinateSystemPtr>& allSystems)
{
  OdDbGeoCoordinateSystemPEPtr pExtension =
      extensionOf<OdDbGeoCoordinateSystemPE>(OdDbGeoCoordinateSystem::classDesc());
  if (pExtension.isNull())
    return eNullPtr;
  return pExtension->createAll(pCategory, allSystems);
}

OdResult OdDbGeoCoordinateSystemTransformer::transformPoint(const OdString& sourceId, const OdString& targetId,
                                                            const OdGePoint3d& pointIn, OdGePoint3d& pointOut)
{
  OdDbGeoCoordinateSystemTransformerPEPtr pExtension =
      extensionOf<OdDbGeoCoordinateSystemTransformerPE>(OdDbGeoCoordinateSystemTransformer::classDesc());
  if (pExtension.isNull())
    return eNullPtr;
  return pExtension->transformPoint(sourceId, targetId, pointIn, pointOut);
}

OdResult OdDbGeoCoordinateSystemTransformer::transformPoints(const OdString& sourceId, const OdString& targetId,
                                                             const OdArray<OdGePoint3d>& pointsIn,
                                                             OdArray<OdGePoint3d>& pointsOut)
{
  OdDbGeoCoordinateSystemTransformerPEPtr pExtension =
      extensionOf<OdDbGeoCoordinateSystemTransformerPE>(OdDbGeoCoordinateSystemTransformer::classDesc());
  if (pExtension.isNull())
    return eNullPtr;
  return pExtension->transformPoints(sourceId, targetId, pointsIn, pointsOut);
}

OdResult OdDbGeoCoordinateSystemTransformer::create(const OdString& sourceId, const OdString& targetId,
                                                    OdDbGeoCoordinateSystemTransformerPtr& pTransformer)
{
  OdDbGeoCoordinateSystemTransformerPEPtr pExtension =
      extensionOf<OdDbGeoCoordinateSystemTransformerPE>(OdDbGeoCoordinateSystemTransformer::classDesc());
  if (pExtension.isNull())
    return eNullPtr;
  return pExtension->create(sourceId, targetId, pTransformer);
}
