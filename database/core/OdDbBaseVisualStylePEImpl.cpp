// The generic visual style interface of visual styles.
#include "OdDbBaseVisualStylePEImpl.h"

#include "DbBasePEArguments.h"
#include "OdDbDictionary.h"
#include "OdDbVisualStyle.h"

OdString OdDbBaseVisualStylePEImpl::name(const OdRxObject* pObject) const
{
  OdSmartPtr<OdDbVisualStyle> pStyle = oddbPEArgument<OdDbVisualStyle>(pObject);
  if (pStyle.isNull()) return OdString();
  const OdDbObjectId ownerId = pStyle->ownerId();
  if (ownerId.isNull() || ownerId.isErased()) throw OdError(eInvalidOwnerObject);
  OdDbDictionaryPtr pOwner = ownerId.openObjectOrThrow(kOpenForRead);
  return pOwner->nameAt(pStyle->objectId());
}

OdInt32 OdDbBaseVisualStylePEImpl::visualStyleType(const OdRxObject* pObject) const
{
  OdSmartPtr<OdDbVisualStyle> pStyle = oddbPEArgument<OdDbVisualStyle>(pObject);
  return pStyle.isNull() ? 0 : pStyle->type();
}
