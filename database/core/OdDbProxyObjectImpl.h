// OdDbProxyObjectImpl: the implementation record of proxy objects.
#ifndef OD_ODDBPROXYOBJECTIMPL_H
#define OD_ODDBPROXYOBJECTIMPL_H

#include "OdDbObjectImpl.h"
#include "OdProxyStuff.h"

class OdDbProxyObject;

// The object record and the proxy data in one; a new proxy is marked
// restorable (flag bit 0).
class OdDbProxyObjectImpl : public OdDbObjectImpl, public OdProxyStuff
{
 public:
  OdDbProxyObjectImpl();
  ~OdDbProxyObjectImpl() override;

  static OdDbProxyObjectImpl* getImpl(const OdDbProxyObject* pObject);

  OdProxyStuff* proxyStuff() override;
  // The base step, then the proxy data's own.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // DXF: decides the form of the write before the group 0 is written.
  void beforeDxfOut(OdDbDxfFiler* pFiler) override;
  OdRxClass* saveAsClass(OdRxClass* pClass) const override;
  // The object of the record's id opened for read; null when it does not open.
  virtual OdDbObjectPtr owningObject() const;
};

#endif  // OD_ODDBPROXYOBJECTIMPL_H
