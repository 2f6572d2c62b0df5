// The round trip's connections to subsystems that are not part of the database yet.
#include "DbRoundTripServices.h"
#include "DbScaleList.h"
#include "OdDbSymbolTableRecordNames.h"
#include "OdDbAnnotationScale.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextManager.h"
#include "DbHeaderSetterRecords.h"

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
// The database's getter of the named objects dictionary's entry key; null for
// a key it has no getter of.
typedef OdDbObjectId (OdDbDatabase::*DictionaryGetter)(bool);
DictionaryGetter dictionaryGetter(const OdString& key)
{
  struct Getter
  {
    const wchar_t* key;
    DictionaryGetter getter;
  };
  static const Getter kGetters[] = {
      {L"ACAD_LAYOUT", &OdDbDatabase::getLayoutDictionaryId},
      {L"ACAD_PLOTSETTINGS", &OdDbDatabase::getPlotSettingsDictionaryId},
      {L"ACAD_PLOTSTYLENAME", &OdDbDatabase::getPlotStyleNameDictionaryId},
      {L"ACAD_COLOR", &OdDbDatabase::getColorDictionaryId},
      {L"ACAD_MATERIAL", &OdDbDatabase::getMaterialDictionaryId},
      {L"ACAD_VISUALSTYLE", &OdDbDatabase::getVisualStyleDictionaryId},
      {L"ACAD_TABLESTYLE", &OdDbDatabase::getTableStyleDictionaryId},
      {L"ACAD_MLEADERSTYLE", &OdDbDatabase::getMLeaderStyleDictionaryId},
      {L"ACAD_DETAILVIEWSTYLE", &OdDbDatabase::getDetailViewStyleDictionaryId},
      {L"ACAD_SECTIONVIEWSTYLE", &OdDbDatabase::getSectionViewStyleDictionaryId},
      {L"ACAD_SCALELIST", &OdDbDatabase::getScaleListDictionaryId},
  };
  for (const Getter& g : kGetters)
    if (key.iCompare(g.key) == 0) return g.getter;
  return nullptr;
}
}  // namespace

OdDbHostAppServices* roundTripHostServices(const OdDbDatabase* pDb)
{
  return pDb ? pDb->appServices() : nullptr;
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
  if (DictionaryGetter getter = dictionaryGetter(key)) return (pDb->*getter)(create);
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbDictionaryPtr pNod = pImpl->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForRead);
  OdDbObjectId id = pNod->getAt(key);
  if (id.isNull() && create)
  {
    OdDbDictionaryPtr pNew = OdDbDictionary::createObject();
    pNod->upgradeOpen();
    id = pNod->setAt(key, pNew);
  }
  return id;
}

bool roundTripAnnoScaleName(OdDbDatabase* pDb, OdString& name)
{
  const OdRxObjectPtr& pHeld = OdDbDatabaseImpl::getImpl(pDb)->m_pCurrentAnnotationScale;
  if (pHeld.isNull()) return false;
  name = static_cast<OdDbAnnotationScale*>(pHeld.get())->getName();
  return true;
}

void roundTripSetAnnoScale(OdDbDatabase* pDb, const OdString& name)
{
  OdDbObjectContextManagerPtr pManager = pDb->objectContextManager();
  OdDbObjectContextCollection* pScales = pManager->contextCollection(OdString(L"ACDB_ANNOTATIONSCALES"));
  if (!pScales || name.isEmpty()) return;
  oddbLoadAnnotationScales(pDb->getScaleListDictionaryId(false));
  OdDbObjectContextPtr pContext = pScales->getContext(name);
  // A name the scale list does not hold leaves the choice to the first use.
  if (pContext.isNull() || !pContext->getRxClass()->isDerivedFrom(OdDbAnnotationScale::classDesc())) return;
  OdDbAnnotationScalePtr pScale = static_cast<OdDbAnnotationScale*>(pContext.get());
  pDb->setCANNOSCALE(pScale);
}

bool roundTripTextStylePriorSize(const OdDbObjectId& textStyleId, double& size)
{
  return oddbTextStyleLastHeight(textStyleId, size);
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
  OdRxClass* pDesc = dynamic_cast<OdRxClass*>(pClass.get());
  if (pDesc) pDb->addClass(pDesc, false);
}

void roundTripRepairLayouts(OdDbDatabase* /*pDb*/) {}

void roundTripUpdateViewportEntityHeaders(OdDbDatabase* /*pDb*/) {}

OdDbObjectId roundTripLayoutBlockId(const OdDbObjectId& /*layoutId*/)
{
  return OdDbObjectId();
}

void roundTripFlagXrefBlocksWithLongNames(OdDbDatabase* pDb, OdDbObjectIdArray& flagged)
{
  oddbCollectLongXrefNames(pDb, flagged);
}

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
