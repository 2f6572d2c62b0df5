// Attributes saved to versions before R2007 keep their lock-position flag in "AcDbAttr" extended data, restored after loading.
#include "OdDbAttributeImpl.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kLockApp[] = L"AcDbAttr";
}  // namespace

OdResult OdDbAttributeImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbTextImpl::downgradeForSave(pObject, saveType, version);
  if (m_id.isNull() || !pObject || version > 31) return res;
  if (hasFlag(kLockPosition) && version <= 25 && m_pDatabase)
  {
    m_pDatabase->registerAppName(OdString(kLockApp));
    OdResBufPtr pApp = OdResBuf::newResBuf(1001);
    pApp->setString(OdString(kLockApp));
    OdResBufPtr pZero = OdResBuf::newResBuf(1070);
    pZero->setInt16(0);
    OdResBufPtr pFlag = OdResBuf::newResBuf(1070);
    pFlag->setInt16(1);
    pApp->setNext(pZero.get());
    pZero->setNext(pFlag.get());
    pObject->setXData(pApp);
  }
  // The multi-line form waits for the MText entity; attributes are written
  // in their single-line form.
  return res;
}

OdResult OdDbAttributeImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version, OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbTextImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (!pObject || version >= 32) return res;
  OdResBufPtr pChain = pObject->xData(OdString(kLockApp));
  if (pChain.isNull()) return res;
  OdResBufPtr pThird = pChain->next().isNull() ? OdResBufPtr() : pChain->next()->next();
  if (!pThird.isNull())
  {
    try
    {
      setFlag(kLockPosition, pThird->getInt16() != 0);
    }
    catch (const OdError&)
    {
      // An item of another type leaves the flag as it was.
    }
  }
  OdResBufPtr pOnlyApp = OdResBuf::newResBuf(1001);
  pOnlyApp->setString(OdString(kLockApp));
  pObject->setXData(pOnlyApp);
  return res;
}
