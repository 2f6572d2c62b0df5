// The round trip's connections to subsystems that are not part of the database yet.
#include "DbRoundTripServices.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbPlaceHolder.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"

namespace
{
// The record's cached id of a standard dictionary, null for other keys.
OdDbObjectId* cachedDictionaryId(OdDbDatabaseImpl* pImpl, const OdString& key)
{
  struct Cache
  {
    const wchar_t* key;
    OdDbObjectId OdDbHeaderVars::*member;
  };
  static const Cache kCaches[] = {
      {L"ACAD_LAYOUT", &OdDbHeaderVars::m_layoutDictionaryId},
      {L"ACAD_PLOTSETTINGS", &OdDbHeaderVars::m_plotSettingsDictionaryId},
      {L"ACAD_PLOTSTYLENAME", &OdDbHeaderVars::m_plotStyleNameDictionaryId},
      {L"ACAD_COLOR", &OdDbHeaderVars::m_colorDictionaryId},
      {L"ACAD_MATERIAL", &OdDbHeaderVars::m_materialDictionaryId},
      {L"ACAD_VISUALSTYLE", &OdDbHeaderVars::m_visualStyleDictionaryId},
      {L"ACAD_TABLESTYLE", &OdDbHeaderVars::m_tableStyleDictionaryId},
      {L"ACAD_MLEADERSTYLE", &OdDbHeaderVars::m_mleaderStyleDictionaryId},
      {L"ACAD_DETAILVIEWSTYLE", &OdDbHeaderVars::m_detailViewStyleDictionaryId},
      {L"ACAD_SECTIONVIEWSTYLE", &OdDbHeaderVars::m_sectionViewStyleDictionaryId},
      {L"ACAD_SCALELIST", &OdDbHeaderVars::m_scaleListDictionaryId},
  };
  for (const Cache& c : kCaches)
    if (key.iCompare(c.key) == 0) return &(static_cast<OdDbHeaderVars*>(pImpl)->*c.member);
  return nullptr;
}
}  // namespace

OdDbHostAppServices* roundTripHostServices(const OdDbDatabase* pDb)
{
  return pDb ? OdDbDatabaseImpl::getImpl(pDb)->m_pRoundTripServices : nullptr;
}

bool roundTripSaveEnabled(const OdDbDatabase* pDb)
{
  const OdDbHostAppServices* pHost = roundTripHostServices(pDb);
  return pHost ? pHost->getSAVEROUNDTRIP() : true;
}

void roundTripWarning(const OdDbDatabase* pDb, OdResult code)
{
  if (OdDbHostAppServices* pHost = roundTripHostServices(pDb)) pHost->warning(code);
}

void roundTripWarning(const OdDbDatabase* pDb, const OdString& message)
{
  if (OdDbHostAppServices* pHost = roundTripHostServices(pDb)) pHost->warning(message);
}

OdDbObjectId roundTripDictionaryId(OdDbDatabase* pDb, const wchar_t* key, bool create)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbObjectId* pCache = cachedDictionaryId(pImpl, key);
  OdDbDictionaryPtr pNod = pImpl->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForRead);
  OdDbObjectId id = pNod->getAt(key);
  if (id.isNull() && create)
  {
    OdDbDictionaryPtr pNew = OdDbDictionary::createObject();
    pNod->upgradeOpen();
    id = pNod->setAt(key, pNew);
  }
  if (pCache && !id.isNull()) *pCache = id;
  return id;
}

bool roundTripAnnoScaleName(OdDbDatabase* /*pDb*/, OdString& /*name*/)
{
  return false;
}

void roundTripSetAnnoScale(OdDbDatabase* /*pDb*/, const OdString& /*name*/) {}

bool roundTripTextStylePriorSize(const OdDbObjectId& /*textStyleId*/, double& /*size*/)
{
  return false;
}

void roundTripAddToClassList(OdDbDatabase* pDb, const wchar_t* className)
{
  // The classes of the database itself are known by their descriptors; the
  // others are looked up by name.
  OdRxObjectPtr pClass;
  if (OdString(L"AcDbXrecord") == className)
    pClass = OdDbXrecord::classDesc();
  else if (OdString(L"AcDbPlaceHolder") == className)
    pClass = OdDbPlaceHolder::classDesc();
  else if (OdRxDictionary* pClasses = odrxClassDictionaryPtr())
    pClass = pClasses->getAt(className);
  if (pClass.isNull()) return;
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  if (!pImpl->m_classDict.has(className)) pImpl->m_classDict.putAt(className, pClass.get());
}

void roundTripRepairLayouts(OdDbDatabase* /*pDb*/) {}

void roundTripUpdateViewportEntityHeaders(OdDbDatabase* /*pDb*/) {}

OdDbObjectId roundTripLayoutBlockId(const OdDbObjectId& /*layoutId*/)
{
  return OdDbObjectId();
}

void roundTripFlagXrefBlocksWithLongNames(OdDbDatabase* /*pDb*/, OdDbObjectIdArray& /*flagged*/) {}

void roundTripUpgradeBlockEntities(OdDbDatabase* /*pDb*/, int /*saveType*/, int /*sourceVersion*/) {}

void roundTripDecomposeDataStorage(OdDbDatabase* /*pDb*/) {}

void roundTripSetWipeoutFrame(OdDbDatabase* /*pDb*/, OdInt16 /*wipeoutFrame*/) {}

RoundTripNestingGuard::RoundTripNestingGuard(OdDbDatabase* pDb) : m_pDb(pDb)
{
  m_pDb->adjustTransactionNesting(true);
}

RoundTripNestingGuard::~RoundTripNestingGuard()
{
  m_pDb->adjustTransactionNesting(false);
}
