// The proxy extensions of proxy entities and proxy objects, and their registration.
#ifndef OD_ODDBPROXYEXTENSIONS_H
#define OD_ODDBPROXYEXTENSIONS_H

#include "OdDbProxyExt.h"

// Forwards to the proxy entity's own answers.
class OdDbProxyEntityExt : public OdDbProxyExt
{
 public:
  OdString originalClassName(const OdRxObject* pProxy) const override;
  OdString originalDxfName(const OdRxObject* pProxy) const override;
  OdString originalAppName(const OdRxObject* pProxy) const override;
  OdInt32 proxyFlags(const OdRxObject* pProxy) const override;
  void getReferences(const OdRxObject* pProxy, OdDbObjectIdArray& ids) const override;
};

// Forwards to the proxy object's own answers.
class OdDbProxyObjectExt : public OdDbProxyExt
{
 public:
  OdString originalClassName(const OdRxObject* pProxy) const override;
  OdString originalDxfName(const OdRxObject* pProxy) const override;
  OdString originalAppName(const OdRxObject* pProxy) const override;
  OdInt32 proxyFlags(const OdRxObject* pProxy) const override;
  void getReferences(const OdRxObject* pProxy, OdDbObjectIdArray& ids) const override;
};

// Database module start and stop: registers OdDbProxyExt and attaches one
// static extension to each proxy class; detaches and unregisters.
void oddbRegisterProxyExtensions();
void oddbUnregisterProxyExtensions();

#endif  // OD_ODDBPROXYEXTENSIONS_H
