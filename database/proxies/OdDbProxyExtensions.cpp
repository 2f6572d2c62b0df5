// Proxy entities and proxy objects answer the proxy extension's questions through their own accessors.
#include "OdDbProxyExtensions.h"

#include "OdDbProxyEntity.h"
#include "OdDbProxyObject.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbProxyExt, OdRxObject)

namespace
{
template <class Proxy>
const Proxy* proxyOf(const OdRxObject* pObject)
{
  const Proxy* pProxy = dynamic_cast<const Proxy*>(pObject);
  if (!pProxy)
    throw OdError_NotThatKindOfClass(pObject ? pObject->getRxClass() : nullptr, Proxy::classDesc());
  return pProxy;
}

OdStaticRxObject<OdDbProxyEntityExt>& entityExtension()
{
  static OdStaticRxObject<OdDbProxyEntityExt> s_extension;
  return s_extension;
}

OdStaticRxObject<OdDbProxyObjectExt>& objectExtension()
{
  static OdStaticRxObject<OdDbProxyObjectExt> s_extension;
  return s_extension;
}
}  // namespace

OdString OdDbProxyEntityExt::originalClassName(const OdRxObject* pProxy) const
{
  return proxyOf<OdDbProxyEntity>(pProxy)->originalClassName();
}

OdString OdDbProxyEntityExt::originalDxfName(const OdRxObject* pProxy) const
{
  return proxyOf<OdDbProxyEntity>(pProxy)->originalDxfName();
}

OdString OdDbProxyEntityExt::originalAppName(const OdRxObject* pProxy) const
{
  return proxyOf<OdDbProxyEntity>(pProxy)->originalAppName();
}

OdInt32 OdDbProxyEntityExt::proxyFlags(const OdRxObject* pProxy) const
{
  return proxyOf<OdDbProxyEntity>(pProxy)->proxyFlags();
}

void OdDbProxyEntityExt::getReferences(const OdRxObject* pProxy, OdDbObjectIdArray& ids) const
{
  ids.clear();
  for (const OdDbProxyEntity::Reference& reference : proxyOf<OdDbProxyEntity>(pProxy)->references())
    ids.append(reference.id);
}

OdString OdDbProxyObjectExt::originalClassName(const OdRxObject* pProxy) const
{
  return proxyOf<OdDbProxyObject>(pProxy)->proxiedClassName();
}

OdString OdDbProxyObjectExt::originalDxfName(const OdRxObject* pProxy) const
{
  return proxyOf<OdDbProxyObject>(pProxy)->proxiedDxfName();
}

OdString OdDbProxyObjectExt::originalAppName(const OdRxObject* pProxy) const
{
  return proxyOf<OdDbProxyObject>(pProxy)->proxiedAppName();
}

OdInt32 OdDbProxyObjectExt::proxyFlags(const OdRxObject* pProxy) const
{
  return OdInt32(proxyOf<OdDbProxyObject>(pProxy)->proxyFlags());
}

void OdDbProxyObjectExt::getReferences(const OdRxObject* pProxy, OdDbObjectIdArray& ids) const
{
  ids = proxyOf<OdDbProxyObject>(pProxy)->referencedIds();
}

void oddbRegisterProxyExtensions()
{
  OdDbProxyExt::registerClass();
  if (OdRxClass* pEntity = OdDbProxyEntity::classDesc())
    pEntity->addProtocolExtension(OdDbProxyExt::classDesc(), &entityExtension());
  if (OdRxClass* pObject = OdDbProxyObject::classDesc())
    pObject->addProtocolExtension(OdDbProxyExt::classDesc(), &objectExtension());
}

void oddbUnregisterProxyExtensions()
{
  if (OdRxClass* pObject = OdDbProxyObject::classDesc())
    pObject->removeProtocolExtension(OdDbProxyExt::classDesc());
  if (OdRxClass* pEntity = OdDbProxyEntity::classDesc())
    pEntity->removeProtocolExtension(OdDbProxyExt::classDesc());
  OdDbProxyExt::unregisterClass();
}
