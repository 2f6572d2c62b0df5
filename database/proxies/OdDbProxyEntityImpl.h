// OdDbProxyEntityImpl: the implementation record of proxy entities.
#ifndef OD_ODDBPROXYENTITYIMPL_H
#define OD_ODDBPROXYENTITYIMPL_H

#include "OdDbEntityImpl.h"
#include "OdProxyStuff.h"

class OdDbProxyEntity;

// The entity record, the proxy data and the kind of the stored graphics; a new
// proxy is marked restorable (flag bit 0).
class OdDbProxyEntityImpl : public OdDbEntityImpl, public OdProxyStuff
{
 public:
  OdDbProxyEntityImpl();
  ~OdDbProxyEntityImpl() override;

  static OdDbProxyEntityImpl* getImpl(const OdDbProxyEntity* pEntity);

  OdProxyStuff* proxyStuff() override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // DXF: decides the form of the write before the group 0 is written.
  void beforeDxfOut(OdDbDxfFiler* pFiler) override;
  OdRxClass* saveAsClass(OdRxClass* pClass) const override;

  // 0 no graphics, 1 bounding box, 2 full graphics; set when read from a file.
  OdInt32 m_graphicsKind = 0;
};

#endif  // OD_ODDBPROXYENTITYIMPL_H
