// OdDbProxyExt: what a proxy entity or proxy object tells about the class it stands for.
#ifndef OD_ODDBPROXYEXT_H
#define OD_ODDBPROXYEXT_H

#include "OdDbObjectId.h"
#include "RxObject.h"
#include "OdString.h"

// A protocol extension of the proxy classes: the same five questions asked of
// a proxy entity or a proxy object without knowing which it is. Every
// operation takes the proxy (OdError_NotThatKindOfClass for another object).
class OdDbProxyExt : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbProxyExt);

  // The class, DXF and application names of the original object.
  virtual OdString originalClassName(const OdRxObject* pProxy) const = 0;
  virtual OdString originalDxfName(const OdRxObject* pProxy) const = 0;
  virtual OdString originalAppName(const OdRxObject* pProxy) const = 0;
  // What the original class allows (OdDbProxyEntity::ProxyFlags).
  virtual OdInt32 proxyFlags(const OdRxObject* pProxy) const = 0;
  // The objects the original data refer to, in file order.
  virtual void getReferences(const OdRxObject* pProxy, OdDbObjectIdArray& ids) const = 0;
};

typedef OdSmartPtr<OdDbProxyExt> OdDbProxyExtPtr;

#endif  // OD_ODDBPROXYEXT_H
