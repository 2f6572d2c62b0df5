// The file dependency list of a drawing: counted entries, finding their files
// through the host services, and walks that can descend into referenced drawings.
#include "OdFileDependencyManagerImpl.h"

#include <memory>

#include "DbLoaderCreationHook.h"
#include "DbSystemServices.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdInputLimits.h"
#include "OdRxDictionaryIterator.h"
#include "OdRxSystemServices.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "ThreadsCounter.h"

ODRX_CONS_DEFINE_MEMBERS(OdFileDependencyInfo, OdRxObject, OdFileDependencyInfo)
ODRX_NO_CONS_DEFINE_MEMBERS(OdFileDependencyManager, OdRxObject)

namespace
{
const wchar_t kXRefFeature[] = L"Acad:XRef";

OdInt32 atomicAdd(OdInt32& value, OdInt32 delta)
{
  return __atomic_add_fetch(&value, delta, __ATOMIC_SEQ_CST);
}

OdInt32 atomicExchange(OdInt32& value, OdInt32 newValue)
{
  return __atomic_exchange_n(&value, newValue, __ATOMIC_SEQ_CST);
}

OdInt32 atomicLoad(const OdInt32& value)
{
  return __atomic_load_n(&value, __ATOMIC_SEQ_CST);
}

OdString keyOf(const OdString& feature, const OdString& fullFileName)
{
  return feature + fullFileName;
}

// A new entry, through its class while that is registered. Objects whose
// files are counted live in databases made before the database module
// registers the class too (and after it removes it): they get plain entries.
OdFileDependencyInfoPtr newEntry()
{
  if (OdFileDependencyInfo::classDesc()) return OdFileDependencyInfo::createObject();
  return OdFileDependencyInfoPtr(new OdRxObjectImpl<OdFileDependencyInfo>, kOdRxObjAttach);
}

// The entry an object of the list is; another kind of object throws
// OdError_NotThatKindOfClass. Told apart by the C++ type, so that it works
// while the class is not registered.
OdFileDependencyInfo* asEntry(OdRxObject* pObject)
{
  if (!pObject) return nullptr;
  OdFileDependencyInfo* pInfo = dynamic_cast<OdFileDependencyInfo*>(pObject);
  if (!pInfo) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdFileDependencyInfo::classDesc());
  return pInfo;
}

// A size or time of the system services as an entry stores it: values that a
// 32-bit field cannot hold count as unknown (-1).
OdInt32 toField(OdInt64 value)
{
  return value < -1 || value > 0x7FFFFFFF ? -1 : OdInt32(value);
}

// The time stamp of a file. The system services have no query of file times
// yet (the system's own services would answer -1 for every file): -1 until
// they do.
OdInt64 oddbFileDependencyFileTime(OdRxSystemServices* /*pSystem*/, const OdString& /*fileName*/)
{
  return -1;
}

// FINGERPRINTGUID and VERSIONGUID of a referenced drawing whose file versions
// carry them (21 to 33): read from the drawing's header alone. The loaders
// cannot read a header without the rest of the drawing yet, so no identity is
// read (false) until they can.
bool readReferencedDrawingIdentity(OdDbFilerController* /*pLoader*/,
                                   OdDbHostAppServices* /*pServices*/, OdString& /*fingerprint*/,
                                   OdString& /*version*/)
{
  return false;
}
}  // namespace

// The entry -------------------------------------------------------------------------

void OdFileDependencyInfo::copyFrom(const OdRxObject* pSource)
{
  const OdFileDependencyInfo* pOther = asEntry(const_cast<OdRxObject*>(pSource));
  if (!pOther) throw OdError(eNullObjectPointer);
  if (pOther == this) return;
  fullFileName = pOther->fullFileName;
  fileName = pOther->fileName;
  foundPath = pOther->foundPath;
  fingerprintGuid = pOther->fingerprintGuid;
  versionGuid = pOther->versionGuid;
  feature = pOther->feature;
  isModified = pOther->isModified;
  affectsGraphics = pOther->affectsGraphics;
  index = pOther->index;
  timestamp = pOther->timestamp;
  fileSize = pOther->fileSize;
  referenceCount = atomicLoad(pOther->referenceCount);
}

OdString OdFileDependencyInfo::location() const
{
  return foundPath.isEmpty() ? fullFileName : foundPath + fileName;
}

// The manager -------------------------------------------------------------------------

OdFileDependencyManagerPtr OdFileDependencyManagerImpl::createObject(OdDbDatabase* pDb)
{
  OdFileDependencyManagerImpl* pManager = new OdRxObjectImpl<OdFileDependencyManagerImpl>;
  pManager->m_pDatabase = pDb;
  return OdFileDependencyManagerPtr(pManager, kOdRxObjAttach);
}

OdFileDependencyManagerImpl::OdFileDependencyManagerImpl() : m_entries(odrxCreateSyncDictionary())
{
  // Id 0 is taken by the empty key, so every entry's index is at least 1.
  m_entries->putAt(OdString(), nullptr);
  m_findFileHints[OdString(kXRefFeature)] = OdDbBaseHostAppServices::kXRefDrawing;
  m_findFileHints[OdString(L"Acad:Text")] = OdDbBaseHostAppServices::kFontFile;
  m_findFileHints[OdString(L"Acad:Image")] = OdDbBaseHostAppServices::kEmbeddedImageFile;
}

OdFileDependencyManagerImpl::~OdFileDependencyManagerImpl()
{
  m_nestedManager.release();
  // The managers of referenced drawings got copies of this map, which hold
  // their own drawings: letting go of those managers breaks the cycles.
  for (auto& xref : m_xrefDatabases)
  {
    OdDbDatabase* pXRefDb = xref.second.get();
    if (pXRefDb && pXRefDb != m_pDatabase)
      OdDbDatabaseImpl::getImpl(pXRefDb)->m_pFileDependencyManager.release();
  }
  m_xrefDatabases.clear();
  m_findFileHints.clear();
  m_walkIterator.release();
  m_entries.release();
}

int OdFileDependencyManagerImpl::findFileHint(const OdString& feature) const
{
  const auto found = m_findFileHints.find(feature);
  return found == m_findFileHints.end() ? OdDbBaseHostAppServices::kDefault : found->second;
}

OdFileDependencyInfoPtr OdFileDependencyManagerImpl::entryAt(const OdString& key) const
{
  return OdFileDependencyInfoPtr(asEntry(m_entries->getAt(key).get()));
}

OdFileDependencyInfoPtr OdFileDependencyManagerImpl::entryAt(OdUInt32 id) const
{
  return OdFileDependencyInfoPtr(asEntry(m_entries->getAt(id).get()));
}

OdUInt32 OdFileDependencyManagerImpl::idOfIndex(OdInt32 index)
{
  if (index < 1) return 0xFFFFFFFFu;
  return OdUInt32(index > kNestedIndexOffset ? index - kNestedIndexOffset : index);
}

OdInt32 OdFileDependencyManagerImpl::createEntry(const OdString& feature,
                                                 const OdString& fullFileName,
                                                 bool affectsGraphics, bool noIncrement)
{
  const OdString key = keyOf(feature, fullFileName);
  // The empty key holds id 0, which no entry may take: index 0 ends walks.
  if (key.isEmpty()) return 0;
  OdFileDependencyInfoPtr pInfo = entryAt(key);
  std::unique_ptr<OdMutexAutoLock<OdMutex> > pLock;
  if (pInfo.isNull() && odRunningThreadCount() > 1)
  {
    // Two threads adding the same file make one entry.
    if (!m_mutex.get()) m_mutex.create();
    pLock.reset(new OdMutexAutoLock<OdMutex>(*m_mutex.get()));
    pInfo = entryAt(key);
  }
  if (!pInfo.isNull())
  {
    if (!noIncrement) atomicAdd(pInfo->referenceCount, 1);
    return pInfo->index;
  }
  pInfo = newEntry();
  pInfo->fullFileName = fullFileName;
  pInfo->feature = feature;
  pInfo->affectsGraphics = affectsGraphics;
  pInfo->referenceCount = 1;
  pInfo->isModified = true;
  OdUInt32 id = 0;
  m_entries->putAt(key, pInfo.get(), &id);
  pInfo->index = OdInt32(id);
  atomicAdd(m_unresolvedCount, 1);
  return pInfo->index;
}

bool OdFileDependencyManagerImpl::resolveEntry(OdFileDependencyInfoPtr& info)
{
  if (info.isNull()) return false;
  if (!info->fileName.isEmpty()) return true;
  atomicAdd(m_unresolvedCount, -1);
  OdDbHostAppServices* pServices = m_pDatabase ? m_pDatabase->appServices() : nullptr;
  const OdString found =
      pServices ? pServices->findFile(info->fullFileName, m_pDatabase,
                                      OdDbBaseHostAppServices::FindFileHint(findFileHint(info->feature)))
                : OdString();
  if (found.isEmpty())
  {
    m_entries->putAt(keyOf(info->feature, info->fullFileName), nullptr);
    info.release();
    return false;
  }
  const int slash = found.reverseFind(L'/');
  info->fileName = found.mid(slash + 1);
  if (found != info->fullFileName) info->foundPath = found.left(slash + 1);
  return true;
}

bool OdFileDependencyManagerImpl::refreshEntry(OdFileDependencyInfo* pInfo)
{
  const OdString location = pInfo->location();
  OdRxSystemServices* pSystem = oddbSystemServices();
  const OdInt32 size = pSystem ? toField(pSystem->fileSize(location)) : -1;
  const OdInt32 time = toField(oddbFileDependencyFileTime(pSystem, location));
  bool changed = size != pInfo->fileSize || time != pInfo->timestamp;
  pInfo->fileSize = size;
  pInfo->timestamp = time;
  if (pInfo->feature != kXRefFeature || !pSystem) return changed;
  try
  {
    if (!pSystem->accessFile(location, OdFile::kRead)) return changed;
    OdStreamBufPtr pStream =
        pSystem->createFile(location, OdFile::kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
    if (pStream.isNull()) return changed;
    OdSmartPtr<OdDbFilerController> pLoader = oddbCreateInstalledLoader(pStream.get(), false);
    if (pLoader.isNull()) return changed;
    const int version = pLoader->dwgVersion();
    if (version < 21 || version > 33) return changed;
    OdString fingerprint, versionGuid;
    if (!readReferencedDrawingIdentity(pLoader.get(), m_pDatabase ? m_pDatabase->appServices() : nullptr,
                                       fingerprint, versionGuid))
      return changed;
    if (fingerprint != pInfo->fingerprintGuid || versionGuid != pInfo->versionGuid)
    {
      pInfo->fingerprintGuid = fingerprint;
      pInfo->versionGuid = versionGuid;
      changed = true;
    }
  }
  catch (const OdError&)
  {
    // A referenced drawing that cannot be read keeps its size and time.
  }
  return changed;
}

OdResult OdFileDependencyManagerImpl::getEntryAt(OdFileDependencyInfoPtr info, OdResult missing,
                                                 OdFileDependencyInfoPtr& result, bool useCachedInfo)
{
  result = info;
  if (info.isNull()) return missing;
  if (useCachedInfo) return eOk;
  if (!resolveEntry(result)) return eKeyNotFound;
  if (refreshEntry(result.get())) result->isModified = true;
  return eOk;
}

OdResult OdFileDependencyManagerImpl::getEntry(const OdString& feature, const OdString& fullFileName,
                                               OdFileDependencyInfoPtr& info, bool useCachedInfo)
{
  return getEntryAt(entryAt(keyOf(feature, fullFileName)), eKeyNotFound, info, useCachedInfo);
}

OdResult OdFileDependencyManagerImpl::getEntry(OdInt32 index, OdFileDependencyInfoPtr& info,
                                               bool useCachedInfo)
{
  const OdUInt32 id = idOfIndex(index);
  OdFileDependencyInfoPtr pInfo;
  if (id != 0xFFFFFFFFu) pInfo = entryAt(id);
  return getEntryAt(pInfo, eInvalidIndex, info, useCachedInfo);
}

OdResult OdFileDependencyManagerImpl::updateEntryAt(OdFileDependencyInfoPtr info, OdResult missing)
{
  if (info.isNull()) return missing;
  if (!resolveEntry(info)) return eKeyNotFound;
  refreshEntry(info.get());
  info->isModified = false;
  return eOk;
}

OdResult OdFileDependencyManagerImpl::updateEntry(const OdString& feature, const OdString& fullFileName)
{
  return updateEntryAt(entryAt(keyOf(feature, fullFileName)), eKeyNotFound);
}

OdResult OdFileDependencyManagerImpl::updateEntry(OdInt32 index)
{
  const OdUInt32 id = idOfIndex(index);
  OdFileDependencyInfoPtr pInfo;
  if (id != 0xFFFFFFFFu) pInfo = entryAt(id);
  return updateEntryAt(pInfo, eInvalidIndex);
}

OdResult OdFileDependencyManagerImpl::eraseEntryAt(OdFileDependencyInfo* pInfo, bool forceRemove)
{
  const OdInt32 before = atomicAdd(pInfo->referenceCount, -1) + 1;
  if (before <= 1 || forceRemove) m_entries->putAt(idOfIndex(pInfo->index), nullptr);
  return eOk;
}

OdResult OdFileDependencyManagerImpl::eraseEntry(const OdString& feature, const OdString& fullFileName,
                                                 bool forceRemove)
{
  OdFileDependencyInfoPtr pInfo;
  const OdResult result = getEntry(feature, fullFileName, pInfo, true);
  if (result != eOk) return result;
  return eraseEntryAt(pInfo.get(), forceRemove);
}

OdResult OdFileDependencyManagerImpl::eraseEntry(OdInt32 index, bool forceRemove)
{
  OdFileDependencyInfoPtr pInfo;
  const OdResult result = getEntry(index, pInfo, true);
  if (result != eOk) return result;
  return eraseEntryAt(pInfo.get(), forceRemove);
}

OdUInt32 OdFileDependencyManagerImpl::countEntries()
{
  OdUInt32 count = 0;
  // Collected first: resolving may take entries out of the list.
  OdArray<OdFileDependencyInfoPtr> visited;
  for (OdRxDictionaryIteratorPtr it = m_entries->newIterator(OdRx::kDictCollated); !it->done();
       it->next())
    visited.push_back(OdFileDependencyInfoPtr(asEntry(it->object().get())));
  for (OdFileDependencyInfoPtr& pInfo : visited)
  {
    if (atomicLoad(m_unresolvedCount) != 0 && !resolveEntry(pInfo)) continue;
    ++count;
  }
  atomicExchange(m_unresolvedCount, 0);
  return count;
}

void OdFileDependencyManagerImpl::iteratorInitialize(const OdString& feature, bool modifiedOnly,
                                                     bool affectsGraphicsOnly, bool walkXRefTree)
{
  m_walkIterator = m_entries->newIterator(OdRx::kDictCollated);
  m_walkFeature = feature;
  m_walkModifiedOnly = modifiedOnly;
  m_walkAffectsGraphicsOnly = affectsGraphicsOnly;
  m_walkXRefTree = walkXRefTree;
  m_walkDepth = 0;
  m_nestedManager.release();
  m_nestedIndices.clear();
}

OdInt32 OdFileDependencyManagerImpl::iteratorNext()
{
  while (!m_nestedManager.isNull())
  {
    const OdInt32 nestedIndex = m_nestedManager->iteratorNext();
    if (nestedIndex == 0)
    {
      m_nestedManager.release();
      break;
    }
    OdFileDependencyInfoPtr pNested;
    m_nestedManager->getEntry(nestedIndex, pNested, true);
    if (pNested.isNull()) continue;
    const OdString key = keyOf(pNested->feature, pNested->fullFileName);
    if (!entryAt(key).isNull()) continue;
    OdFileDependencyInfoPtr pCopy = newEntry();
    pCopy->copyFrom(pNested.get());
    OdUInt32 id = 0;
    m_entries->putAt(key, pCopy.get(), &id);
    pCopy->index = OdInt32(id) + kNestedIndexOffset;
    m_nestedIndices.insert(pCopy->index);
    return pCopy->index;
  }
  if (m_walkIterator.isNull()) return 0;
  while (!m_walkIterator->done())
  {
    OdFileDependencyInfoPtr pInfo(asEntry(m_walkIterator->object().get()));
    m_walkIterator->next();
    if (pInfo.isNull() || m_nestedIndices.count(pInfo->index)) continue;
    if (!resolveEntry(pInfo)) continue;
    if ((m_walkModifiedOnly && !pInfo->isModified) ||
        (m_walkAffectsGraphicsOnly && !pInfo->affectsGraphics))
      continue;
    if (!m_walkFeature.isEmpty() && m_walkFeature != pInfo->feature) continue;
    if (m_walkXRefTree)
    {
      const OdString location = pInfo->location();
      // References nested deeper than any drawing may nest them are listed
      // but not opened: a chain of files cannot run the walk out of stack.
      if (pInfo->feature == kXRefFeature && m_walkDepth < OdInputLimits::kMaxXrefNesting &&
          m_xrefDatabases.find(location) == m_xrefDatabases.end())
      {
        OdDbHostAppServices* pServices = m_pDatabase ? m_pDatabase->appServices() : nullptr;
        OdDbDatabasePtr pXRefDb;
        if (pServices)
          pXRefDb = pServices->readFileByName(location, false, true, OdFile::kShareDenyNone, OdString());
        m_xrefDatabases[location] = pXRefDb;
        if (!pXRefDb.isNull())
        {
          m_nestedManager = pXRefDb->fileDependencyManager();
          if (!m_nestedManager.isNull())
          {
            m_nestedManager->iteratorInitialize(m_walkFeature, m_walkModifiedOnly,
                                                m_walkAffectsGraphicsOnly, true);
            if (m_nestedManager.get() != this)
            {
              if (auto* pNested = dynamic_cast<OdFileDependencyManagerImpl*>(m_nestedManager.get()))
              {
                pNested->m_xrefDatabases = m_xrefDatabases;
                pNested->m_walkDepth = m_walkDepth + 1;
              }
            }
          }
        }
      }
      return pInfo->index;
    }
    if (pInfo->index <= kNestedIndexOffset) return pInfo->index;
  }
  return 0;
}

OdResult OdFileDependencyManagerImpl::getFeatures(OdRxDictionaryPtr& features)
{
  features = odrxCreateRxDictionary();
  for (OdRxDictionaryIteratorPtr it = m_entries->newIterator(OdRx::kDictCollated); !it->done();
       it->next())
  {
    OdFileDependencyInfoPtr pInfo(asEntry(it->object().get()));
    if (!pInfo.isNull() && !features->has(pInfo->feature)) features->putAt(pInfo->feature, nullptr);
  }
  return eOk;
}

void OdFileDependencyManagerImpl::removeNestedEntries()
{
  OdArray<OdInt32> nested;
  for (OdRxDictionaryIteratorPtr it = m_entries->newIterator(OdRx::kDictCollated); !it->done();
       it->next())
  {
    OdFileDependencyInfoPtr pInfo(asEntry(it->object().get()));
    if (!pInfo.isNull() && pInfo->index > kNestedIndexOffset) nested.push_back(pInfo->index);
  }
  for (OdInt32 index : nested) m_entries->putAt(idOfIndex(index), nullptr);
}

// The database's access --------------------------------------------------------------

OdFileDependencyManagerPtr OdDbDatabase::fileDependencyManager() const
{
  return impl()->m_pFileDependencyManager;
}
