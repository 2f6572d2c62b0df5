// The context data manager of annotative objects: sub-managers, their entries, the
// iterator, loading from and saving to the extension dictionary, and in-memory filing.
#include "OdDbContextDataManager.h"

#include <set>

#include "DbAnnotationScaleStandIns.h"
#include "DbRoundTripServices.h"
#include "DbScaleList.h"
#include "OdDbContextDataIterator.h"
#include "OdDbObjectContextManager.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbObjectContextDataImpl.h"
#include "OdDbObjectImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdRxDictionary.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObjectContext, OdRxObject)
ODRX_DEFINE_MEMBERS_EX(OdDbObjectContextData, OdDbObject, L"AcDbObjectContextData",
                       &OdDbObjectContextData::pseudoConstructor, 0, 0, 0, L"", L"ObjectDBX Classes", 0)

namespace
{
const wchar_t kManagerEntry[] = L"AcDbContextDataManager";
const wchar_t kDataMarker[] = L"AcDbObjectContextData";
const wchar_t kAnnotationScales[] = L"ACDB_ANNOTATIONSCALES";
const OdUInt32 kNotFound = 0xFFFFFFFFu;

bool isOfClass(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pObject && pClass && pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(pClass);
}

OdDbObjectContextData* contextDataOf(OdRxObject* pObject)
{
  if (!isOfClass(pObject, OdDbObjectContextData::classDesc()))
    throw OdError_NotThatKindOfClass(pObject ? pObject->getRxClass() : nullptr, OdDbObjectContextData::classDesc());
  return static_cast<OdDbObjectContextData*>(pObject);
}

OdDbDictionary* dictionaryOf(OdDbObject* pObject)
{
  if (!isOfClass(pObject, OdDbDictionary::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbDictionary::classDesc());
  return static_cast<OdDbDictionary*>(pObject);
}

// Contexts are the same when their identifiers name the same object,
// redirection resolved.
bool sameContext(OdUInt64 a, OdUInt64 b)
{
  return OdDbObjectId(reinterpret_cast<OdDbStub*>(a)) == OdDbObjectId(reinterpret_cast<OdDbStub*>(b));
}

// Makes sure the database's annotation scales are in line with its scale
// list dictionary before data is loaded.
void loadAnnotationScales(OdDbDatabase* pDb)
{
  // A database without the scale collections (made before their classes
  // were registered) has nothing to load them into.
  if (!pDb || !pDb->objectContextManager()->contextCollection(OdString(kAnnotationScales))) return;
  oddbLoadAnnotationScales(pDb->getScaleListDictionaryId(false));
}

// Whether the database knows the collection; a database without the scale
// collections (made before their classes were registered) knows every one.
bool knowsCollection(OdDbDatabase* pDb, const OdString& name)
{
  OdDbObjectContextManagerPtr pManager = pDb->objectContextManager();
  if (!pManager->contextCollection(OdString(kAnnotationScales))) return true;
  return pManager->contextCollection(name) != nullptr;
}

// Raises the database's transaction nesting for the time of a save.
class NestingGuard
{
 public:
  explicit NestingGuard(OdDbDatabase* pDb) : m_pDb(pDb) { m_pDb->adjustTransactionNesting(true); }
  ~NestingGuard() { m_pDb->adjustTransactionNesting(false); }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  OdDbDatabase* m_pDb;
};
}  // namespace

// Context data -------------------------------------------------------------------

OdRxObjectPtr OdDbObjectContextData::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbObjectContextData, OdDbObjectContextDataImpl>, kOdRxObjAttach);
}

OdDbObjectContextData::OdDbObjectContextData() : OdDbObject(new OdDbObjectContextDataImpl) {}

OdDbObjectContextData::OdDbObjectContextData(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbObjectContextData::~OdDbObjectContextData() = default;

OdDbObjectContext* OdDbObjectContextData::context() const
{
  assertReadEnabled();
  return OdDbObjectContextDataImpl::getImpl(this)->m_pContext.get();
}

bool OdDbObjectContextData::matchesContext(const OdDbObjectContext& other) const
{
  const OdDbObjectContext* pOwn = context();
  return pOwn && pOwn->uniqueIdentifier() == other.uniqueIdentifier();
}

void OdDbObjectContextData::setContext(const OdDbObjectContext* pContext)
{
  OdDbObjectContextPtr& held = OdDbObjectContextDataImpl::getImpl(this)->m_pContext;
  if (held.get() != pContext) held = pContext;
}

void OdDbObjectContextData::detachContext()
{
  OdDbObjectContextDataImpl::getImpl(this)->m_pContext.release();
}

bool OdDbObjectContextData::isDefaultContextData() const
{
  assertReadEnabled();
  return OdDbObjectContextDataImpl::getImpl(this)->m_bDefault;
}

void OdDbObjectContextData::setIsDefault(bool bDefault)
{
  assertWriteEnabled();
  OdDbObjectContextDataImpl::getImpl(this)->m_bDefault = bDefault;
}

bool OdDbObjectContextData::transientFlag() const
{
  assertReadEnabled();
  return OdDbObjectContextDataImpl::getImpl(this)->m_bTransient;
}

void OdDbObjectContextData::setTransientFlag(bool bTransient)
{
  assertWriteEnabled();
  OdDbObjectContextDataImpl::getImpl(this)->m_bTransient = bTransient;
}

bool OdDbObjectContextData::auxFlag() const
{
  assertReadEnabled();
  return OdDbObjectContextDataImpl::getImpl(this)->m_bAux;
}

void OdDbObjectContextData::setAuxFlag(bool bAux)
{
  assertWriteEnabled();
  OdDbObjectContextDataImpl::getImpl(this)->m_bAux = bAux;
}

OdResult OdDbObjectContextData::readContextDwgFields(OdDbDwgFiler* pFiler)
{
  return OdDbObjectContextDataImpl::getImpl(this)->readDwgFields(pFiler);
}

void OdDbObjectContextData::writeContextDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbObjectContextDataImpl::getImpl(this)->writeDwgFields(pFiler);
}

OdResult OdDbObjectContextData::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDwgFields(pFiler);
  if (result != eOk) return result;
  return readContextDwgFields(pFiler);
}

void OdDbObjectContextData::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  writeContextDwgFields(pFiler);
}

OdResult OdDbObjectContextData::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult result = OdDbObject::readDxfFields(pFiler);
  if (result != eOk) return result;
  if (!pFiler->atSubclassMarker(OdString(kDataMarker))) return eOk;
  OdDbObjectContextDataImpl* pImpl = OdDbObjectContextDataImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 70:
        pImpl->m_version = pFiler->readInt16();
        break;
      case 290:
        pImpl->m_bDefault = pFiler->readBool();
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbObjectContextData::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbObject::writeDxfFields(pFiler);
  OdDbObjectContextDataImpl* pImpl = OdDbObjectContextDataImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(kDataMarker));
  pFiler->writeInt16(70, pImpl->versionToWrite(pFiler));
  pFiler->writeBool(290, pImpl->m_bDefault);
}

OdResult OdDbObjectContextDataImpl::readDwgFields(OdDbDwgFiler* pFiler)
{
  m_version = pFiler->readInt16();
  m_bDefault = pFiler->readBool();
  if (pFiler->filerType() != OdDbFiler::kFileFiler) m_bTransient = pFiler->readBool();
  return eOk;
}

void OdDbObjectContextDataImpl::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  pFiler->writeInt16(m_version);
  pFiler->writeBool(m_bDefault);
  if (pFiler->filerType() != OdDbFiler::kFileFiler) pFiler->writeBool(m_bTransient);
}

OdInt16 OdDbObjectContextDataImpl::versionToWrite(const OdDbDxfFiler* pFiler)
{
  if (pFiler->dwgVersion() > 27)
    m_version = 4;
  else if (m_version > 3)
    m_version = 3;
  return m_version;
}

OdResult OdDbObjectContextDataImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult result = OdDbObjectImpl::downgradeForSave(pObject, saveType, version);
  if (version > 21) return result;
  if (!roundTripSaveEnabled(m_pDatabase))
    pObject->erase(true);
  else if (saveType != 0)
    oddbHandOverToProxyForSave(pObject, saveType, version);
  return result;
}

// The sub-manager ----------------------------------------------------------------

OdDbContextDataSubManager::OdDbContextDataSubManager(const OdString& collectionName) : m_name(collectionName) {}

OdDbContextDataSubManager::~OdDbContextDataSubManager() = default;

OdUInt32 OdDbContextDataSubManager::findContextData(OdUInt64 contextId) const
{
  for (OdUInt32 i = 0; i < m_entries.length(); ++i)
  {
    const Entry& entry = m_entries[i];
    if (entry.data.isNull()) continue;
    OdDbObjectContextPtr pContext = entry.data->context();
    if (pContext.isNull()) continue;
    if (sameContext(pContext->uniqueIdentifier(), contextId)) return i;
  }
  return kNotFound;
}

bool OdDbContextDataSubManager::hasContext(const OdDbObjectContext& context) const
{
  return findContextData(context.uniqueIdentifier()) != kNotFound;
}

OdDbObjectContextDataPtr OdDbContextDataSubManager::getContextData(const OdDbObjectContext& context) const
{
  const OdUInt32 i = findContextData(context.uniqueIdentifier());
  return i == kNotFound ? OdDbObjectContextDataPtr() : m_entries[i].data;
}

OdDbObjectContextDataPtr OdDbContextDataSubManager::getDefaultContextData() const
{
  for (const Entry& entry : m_entries)
    if (!entry.data.isNull() && entry.data->isDefaultContextData()) return entry.data;
  return OdDbObjectContextDataPtr();
}

OdUInt32 OdDbContextDataSubManager::contextDataCount() const
{
  return m_entries.length();
}

void OdDbContextDataSubManager::addContextData(OdDbObject* pObject)
{
  if (!pObject) return;
  OdDbObjectContextData* pData = contextDataOf(pObject);
  Entry entry;
  if (pObject->isDatabaseResident())
  {
    OdDbObjectContextPtr pContext = pData->context();
    if (pContext.isNull()) return;
    OdRxObjectPtr pClone = pData->clone();
    OdDbObjectContextData* pCloneData = contextDataOf(pClone.get());
    pCloneData->setContext(pContext);
    entry.id = pObject->objectId();
    entry.data = pCloneData;
  }
  else
    entry.data = pData;
  m_entries.push_back(entry);
}

OdResult OdDbContextDataSubManager::removeContextData(const OdDbObjectContext& context)
{
  const OdUInt32 i = findContextData(context.uniqueIdentifier());
  if (i == kNotFound) return eKeyNotFound;
  const bool bDefault = !m_entries[i].data.isNull() && m_entries[i].data->isDefaultContextData();
  const OdDbObjectId id = m_entries[i].id;
  if (!id.isErased()) id.openObjectOrThrow(kOpenForWrite)->erase(true);
  m_entries.removeAt(i);
  if (bDefault && !m_entries.isEmpty() && !m_entries[0].data.isNull()) m_entries[0].data->setIsDefault(true);
  return eOk;
}

OdResult OdDbContextDataSubManager::setDefaultContext(const OdDbObjectContext& context)
{
  if (!hasContext(context)) return eKeyNotFound;
  const OdUInt64 wanted = context.uniqueIdentifier();
  for (Entry& entry : m_entries)
  {
    if (entry.data.isNull()) continue;
    OdDbObjectContextPtr pContext = entry.data->context();
    entry.data->setIsDefault(!pContext.isNull() && pContext->uniqueIdentifier() == wanted);
  }
  return eOk;
}

void OdDbContextDataSubManager::removeAllContextData(bool bIncludingDefault)
{
  if (bIncludingDefault)
  {
    for (const Entry& entry : m_entries)
      if (!entry.id.isNull()) entry.id.openObjectOrThrow(kOpenForWrite, true)->erase(true);
    m_entries.clear();
    return;
  }
  OdUInt32 defaultIndex = kNotFound;
  for (OdUInt32 i = 0; i < m_entries.length(); ++i)
    if (!m_entries[i].data.isNull() && m_entries[i].data->isDefaultContextData()) defaultIndex = i;
  for (OdUInt32 i = 0; i < m_entries.length(); ++i)
    if (i != defaultIndex && !m_entries[i].id.isNull()) m_entries[i].id.openObjectOrThrow(kOpenForWrite, true)->erase(true);
  if (defaultIndex == kNotFound)
  {
    m_entries.clear();
    return;
  }
  const Entry kept = m_entries[defaultIndex];
  m_entries.resize(1);
  m_entries[0] = kept;
}

// The iterator ---------------------------------------------------------------------

OdDbContextDataIterator::OdDbContextDataIterator(OdDbContextDataSubManager* pSubManager)
{
  if (!pSubManager || pSubManager->entries().isEmpty()) return;
  // Writing access unshares the array, so the positions stay valid.
  m_pCurrent = pSubManager->entries().begin();
  m_pEnd = pSubManager->entries().end();
}

OdDbObjectContextDataPtr OdDbContextDataIterator::contextData() const
{
  return done() ? OdDbObjectContextDataPtr() : m_pCurrent->data;
}

bool OdDbContextDataIterator::done() const
{
  return m_pCurrent == m_pEnd;
}

bool OdDbContextDataIterator::next()
{
  if (done()) return false;
  ++m_pCurrent;
  return !done();
}

// The manager ----------------------------------------------------------------------

OdDbContextDataManager::OdDbContextDataManager() = default;

OdDbContextDataManager::~OdDbContextDataManager() = default;

OdDbContextDataSubManager* OdDbContextDataManager::getSubManager(const OdString& collectionName) const
{
  auto found = m_subManagers.find(collectionName);
  return found == m_subManagers.end() ? nullptr : found->second.get();
}

OdResult OdDbContextDataManager::addSubManager(OdDbContextDataSubManager* pSubManager)
{
  if (!pSubManager) return eInvalidInput;
  if (m_subManagers.count(pSubManager->collectionName())) return eDuplicateKey;
  m_subManagers[pSubManager->collectionName()].reset(pSubManager);
  return eOk;
}

void OdDbContextDataManager::loadFromExtensionDictionary(OdDbObject* pObject)
{
  OdDbObjectPtr pExtDict = pObject->extensionDictionary().openObject();
  if (!isOfClass(pExtDict, OdDbDictionary::classDesc())) return;
  m_dictionaryId = static_cast<OdDbDictionary*>(pExtDict.get())->getAt(OdString(kManagerEntry));
  OdDbObjectPtr pManagerObject = m_dictionaryId.openObject();
  if (pManagerObject.isNull()) return;
  OdDbDictionary* pManagerDict = dictionaryOf(pManagerObject);
  loadAnnotationScales(pObject->database());
  for (OdDbDictionaryIteratorPtr pIter = pManagerDict->newIterator(); !pIter->done(); pIter->next())
  {
    const OdString name = pIter->name();
    std::unique_ptr<OdDbContextDataSubManager> pNew;
    OdDbContextDataSubManager* pSub = getSubManager(name);
    if (pSub)
      pSub->clear();
    else
    {
      pNew.reset(new OdDbContextDataSubManager(name));
      pSub = pNew.get();
    }
    pSub->setDictionaryId(pIter->objectId());
    OdDbObjectPtr pSubObject = pIter->objectId().openObjectOrThrow();
    OdDbDictionary* pSubDict = dictionaryOf(pSubObject);
    OdDbObjectIdArray dropped;
    for (OdDbDictionaryIteratorPtr pEntry = pSubDict->newIterator(); !pEntry->done(); pEntry->next())
    {
      OdDbObjectPtr pData = pEntry->getObject();
      if (isOfClass(pData, OdDbObjectContextData::classDesc()) &&
          static_cast<OdDbObjectContextData*>(pData.get())->context() != nullptr)
        pSub->addContextData(pData);
      else
        dropped.push_back(pEntry->objectId());
    }
    if (!dropped.isEmpty())
    {
      pSubObject->upgradeOpen();
      for (const OdDbObjectId& id : dropped) pSubDict->removeById(id);
    }
    if (pNew) m_subManagers[name] = std::move(pNew);
  }
}

void OdDbContextDataManager::createDictionaries(OdDbObject* pObject)
{
  pObject->createExtensionDictionary();
  OdDbObjectPtr pExtObject = pObject->extensionDictionary().openObjectOrThrow(kOpenForWrite);
  OdDbDictionary* pExtDict = dictionaryOf(pExtObject);
  OdDbObjectPtr pManagerObject = pExtDict->openAt(OdString(kManagerEntry), kOpenForWrite);
  if (pManagerObject.isNull())
  {
    pManagerObject = OdDbDictionary::createObject();
    pExtDict->setAt(OdString(kManagerEntry), pManagerObject);
  }
  OdDbDictionary* pManagerDict = dictionaryOf(pManagerObject);
  m_dictionaryId = pManagerDict->objectId();
  for (auto& item : m_subManagers)
  {
    OdDbContextDataSubManager* pSub = item.second.get();
    OdDbObjectPtr pSubObject = pManagerDict->openAt(item.first, kOpenForWrite);
    if (pSubObject.isNull())
    {
      pSubObject = OdDbDictionary::createObject();
      pManagerDict->setAt(item.first, pSubObject);
    }
    OdDbDictionary* pSubDict = dictionaryOf(pSubObject);
    pSub->setDictionaryId(pSubDict->objectId());
    for (OdDbContextDataSubManager::Entry& entry : pSub->entries())
    {
      OdDbObjectPtr pData = entry.id.isNull() ? OdDbObjectPtr() : entry.id.openObject(kOpenForWrite, true);
      if (pData.isNull() || pData->isErased() || pData->ownerId() != pSubDict->objectId()) entry.id = OdDbObjectId();
    }
  }
}

OdResult OdDbContextDataManager::saveToExtensionDictionary(OdDbObject* pObject)
{
  OdDbDatabase* pDb = pObject->database();
  if (!pDb) return eObjectNotInDatabase;
  NestingGuard nesting(pDb);
  if (m_subManagers.empty())
  {
    const OdDbObjectId extId = pObject->extensionDictionary();
    if (extId.isValid())
    {
      OdDbObjectPtr pExt = extId.openObject(kOpenForWrite);
      if (isOfClass(pExt, OdDbDictionary::classDesc()))
        static_cast<OdDbDictionary*>(pExt.get())->remove(OdString(kManagerEntry));
    }
    m_dictionaryId = OdDbObjectId();
    return eOk;
  }
  createDictionaries(pObject);
  OdDbObjectPtr pManagerObject = m_dictionaryId.openObjectOrThrow(kOpenForWrite);
  for (auto& item : m_subManagers)
  {
    OdDbContextDataSubManager* pSub = item.second.get();
    OdDbObjectPtr pSubObject = pSub->dictionaryId().openObjectOrThrow(kOpenForWrite);
    OdDbDictionary* pSubDict = dictionaryOf(pSubObject);
    std::set<OdDbObjectId> stale;
    for (OdDbDictionaryIteratorPtr pIter = pSubDict->newIterator(); !pIter->done(); pIter->next())
      stale.insert(pIter->objectId());
    for (OdDbContextDataSubManager::Entry& entry : pSub->entries())
    {
      if (entry.data.isNull()) continue;
      OdDbObjectPtr pData = entry.id.isNull() ? OdDbObjectPtr() : entry.id.openObject(kOpenForWrite);
      if (!pData.isNull() && pData->getRxClass() == entry.data->getRxClass())
      {
        pData->copyFrom(entry.data);
        stale.erase(entry.id);
        continue;
      }
      pData.release();
      OdRxObjectPtr pClone = entry.data->clone();
      if (!isOfClass(pClone, OdDbObject::classDesc()))
        throw OdError_NotThatKindOfClass(pClone.isNull() ? nullptr : pClone->getRxClass(), OdDbObject::classDesc());
      OdDbObjectContextData* pCloneData = contextDataOf(pClone.get());
      pCloneData->setContext(entry.data->context());
      entry.id = pSubDict->setAt(OdString(L"*"), pCloneData);
    }
    for (const OdDbObjectId& id : stale)
    {
      pSubDict->removeById(id);
      OdDbObjectPtr pOld = id.openObject(kOpenForWrite);
      if (!pOld.isNull()) pOld->erase(true);
    }
  }
  return eOk;
}

OdResult OdDbContextDataManager::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  pFiler->writeHardPointerId(m_dictionaryId);
  pFiler->writeInt32(OdInt32(m_subManagers.size()));
  OdDbDatabase* pDb = pFiler->database();
  for (const auto& item : m_subManagers)
  {
    const OdDbContextDataSubManager* pSub = item.second.get();
    if (pDb && !knowsCollection(pDb, item.first))
    {
      pFiler->writeString(OdString(kAnnotationScales));
      pFiler->writeHardPointerId(OdDbObjectId());
      pFiler->writeInt32(0);
      continue;
    }
    pFiler->writeString(item.first);
    pFiler->writeHardPointerId(pSub->dictionaryId());
    pFiler->writeInt32(OdInt32(pSub->entries().length()));
    for (const OdDbContextDataSubManager::Entry& entry : pSub->entries())
    {
      pFiler->writeHardPointerId(entry.id);
      pFiler->writeString(entry.data.isNull() ? OdString() : entry.data->getRxClass()->name());
      if (!entry.data.isNull()) entry.data->writeContextDwgFields(pFiler);
    }
  }
  return eOk;
}

OdResult OdDbContextDataManager::readDwgFields(OdDbDwgFiler* pFiler)
{
  const bool bCopy = pFiler->filerType() == OdDbFiler::kCopyFiler;
  const OdDbObjectId dictionaryId = pFiler->readHardPointerId();
  if (!bCopy) m_dictionaryId = dictionaryId;
  m_subManagers.clear();
  const OdInt32 nSubManagers = pFiler->readInt32();
  if (nSubManagers < 0) throw OdError(eObjectImproperlyRead);
  OdRxDictionary* pClasses = odrxClassDictionaryPtr();
  for (OdInt32 i = 0; i < nSubManagers; ++i)
  {
    const OdString name = pFiler->readString();
    std::unique_ptr<OdDbContextDataSubManager> pSub(new OdDbContextDataSubManager(name));
    const OdDbObjectId subId = pFiler->readHardPointerId();
    if (!bCopy) pSub->setDictionaryId(subId);
    const OdInt32 nEntries = pFiler->readInt32();
    if (nEntries < 0) throw OdError(eObjectImproperlyRead);
    // Entries are appended as they are read: a count larger than the data
    // ends at the data's end.
    for (OdInt32 j = 0; j < nEntries; ++j)
    {
      OdDbContextDataSubManager::Entry entry;
      const OdDbObjectId id = pFiler->readHardPointerId();
      if (!bCopy) entry.id = id;
      const OdString className = pFiler->readString();
      OdRxObjectPtr pClassObject = pClasses ? pClasses->getAt(className) : OdRxObjectPtr();
      // A class this process does not know ends the record: its fields
      // cannot be read past.
      if (!isOfClass(pClassObject, OdRxClass::classDesc()))
        throw OdError_NotThatKindOfClass(pClassObject.isNull() ? nullptr : pClassObject->getRxClass(),
                                         OdRxClass::classDesc());
      OdRxObjectPtr pInstance = static_cast<OdRxClass*>(pClassObject.get())->create();
      OdDbObjectContextData* pData = contextDataOf(pInstance.get());
      pData->readContextDwgFields(pFiler);
      entry.data = pData;
      pSub->entries().push_back(entry);
    }
    m_subManagers[name] = std::move(pSub);
  }
  return eOk;
}
