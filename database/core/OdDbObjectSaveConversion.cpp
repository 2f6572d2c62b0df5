// The object's save version and the base steps of its conversion for older file versions.
#include "DbSaveVersion.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdRxClass.h"

namespace
{
// Extension dictionaries exist in files after AC1009.
const int kVersionAC1009 = 16;
}  // namespace

int oddbObjectSaveVersion(const OdDbObject* pObject, const OdDbFiler* pFiler, int* pMaintVer)
{
  int maintVer = 0;
  int version = pFiler->dwgVersion(&maintVer);
  if (pObject->impl()->hasFlag(OdDbObjectImpl::kClassVersionFloor))
  {
    OdInt32 classMaint = 0;
    const OdInt32 classVersion = pObject->getRxClass()->getClassVersion(&classMaint);
    if (version < classVersion)
    {
      version = classVersion;
      maintVer = classMaint;
    }
  }
  if (pMaintVer)
    *pMaintVer = maintVer;
  return version;
}

void oddbUpgradeObjectAfterLoad(OdDbObject* pObject, int saveType, int version, OdAuditInfo* pAuditInfo)
{
  OdDbStub* pStub = pObject->impl()->m_id;
  if (pStub)
  {
    if (pStub->hasFlags(OdDbStub::kConverted))
      return;
    pStub->setFlags(OdDbStub::kConverted);
  }
  pObject->impl()->upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
}

// The extension dictionary is converted with its object. (Replacement objects
// and the visited mark of the stub join here with the save machinery.) Each
// object is one step of the database's conversion meter.
OdResult OdDbObjectImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (OdDbDatabase* pDb = pObject->database()) OdDbDatabaseImpl::getImpl(pDb)->stepConversion();
  if (m_extDictId.isErased())
    return eOk;
  OdDbObjectPtr pExtDict = m_extDictId.openObject(kOpenForWrite);
  if (pExtDict.isNull())
    return eOk;
  pExtDict->impl()->downgradeForSave(pExtDict, saveType, version);
  pExtDict->downgradeOpen();
  return eOk;
}

// The extension dictionary is converted with its object; an id that leads to
// no object is dropped.
OdResult OdDbObjectImpl::upgradeAfterLoad(OdDbObject* /*pObject*/, int saveType, int version,
                                          OdAuditInfo* pAuditInfo)
{
  if (version <= kVersionAC1009 || m_extDictId.isNull())
    return eOk;
  OdDbObjectPtr pExtDict = m_extDictId.openObject(kOpenForWrite, true);
  if (pExtDict.isNull())
  {
    m_extDictId = OdDbObjectId();
    return eOk;
  }
  oddbUpgradeObjectAfterLoad(pExtDict, saveType, version, pAuditInfo);
  return eOk;
}
