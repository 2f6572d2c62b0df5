// The DXF loader: its class maps, the handles and ids of records, the reading
// of one object record and the deferred fix-ups.
#include "OdDbDxfLoader.h"

#include <cwchar>

#include "DbAudit.h"
#include "DbSystemServices.h"
#include "DxfLoaderImpl.h"
#include "DxfResolverQueue.h"
#include "../../database/entities/polylines/OdDbDxfBase.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntity.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbHostAppServices.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdProxyStuff.h"
#include "OdResultMessages.h"
#include "OdRxDictionary.h"
#include "OdRxDictionaryIterator.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"

ODRX_USER_CONS_DEFINE_MEMBERS(OdDbDxfLoader, OdDbFilerController)

OdRxObjectPtr OdDbDxfLoader::pseudoConstructor()
{
  return OdRxObjectPtr(new OdDbDxfLoader, kOdRxObjAttach);
}

// ---------------------------------------------------------------- class maps

namespace
{
bool keyLess(const OdString& left, const OdString& right)
{
  return std::wcscmp(left.c_str(), right.c_str()) != 0 &&
         wcscasecmp(left.c_str(), right.c_str()) < 0;
}
}  // namespace

std::size_t DxfClassMap::lowerBound(const OdString& name) const
{
  std::size_t low = 0, high = m_order.size();
  while (low < high)
  {
    const std::size_t middle = low + (high - low) / 2;
    if (keyLess(m_items[m_order[middle]].key, name))
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

OdRxClass* DxfClassMap::find(const OdString& name) const
{
  const int length = name.getLength();
  Memo& memo = m_memo[(unsigned(length) * 31u + (length ? unsigned(name[0]) : 0u)) & 15u];
  if (!memo.name.isEmpty() && memo.name == name) return memo.pClass;
  const std::size_t at = lowerBound(name);
  OdRxClass* pClass = (at == m_order.size() || keyLess(name, m_items[m_order[at]].key))
                          ? nullptr
                          : m_items[m_order[at]].value.get();
  memo.name = name;
  memo.pClass = pClass;
  return pClass;
}

void DxfClassMap::set(const OdString& name, OdRxClass* pClass)
{
  for (Memo& memo : m_memo) memo = Memo();
  const std::size_t at = lowerBound(name);
  if (at < m_order.size() && !keyLess(name, m_items[m_order[at]].key))
  {
    m_items[m_order[at]].value = pClass;
    return;
  }
  try
  {
    m_items.push_back(Item{name, OdSmartPtr<OdRxClass>(pClass)});
    m_order.insert(m_order.begin() + std::ptrdiff_t(at), OdUInt32(m_items.size() - 1));
  }
  catch (const std::bad_alloc&)
  {
    throw OdError(eOutOfMemory);
  }
}

// ---------------------------------------------------------------- filer places

DxfFilerMark oddbDxfMark(OdDbCommonDxfFilerImpl* pFiler)
{
  DxfFilerMark mark;
  mark.position = pFiler->tell();
  mark.line = pFiler->lineNumber();
  return mark;
}

void oddbDxfGoBack(OdDbCommonDxfFilerImpl* pFiler, const DxfFilerMark& mark)
{
  pFiler->seek(OdInt64(mark.position), 0);
  pFiler->setLineNumber(mark.line);
}

void oddbDxfSkipToNextRecord(OdDbDxfFiler* pFiler)
{
  // Every group read moves the filer on; the end of the stream throws.
  while (pFiler->nextGroupCode() != 0)
  {
  }
  pFiler->pushBackItem();
}

// ---------------------------------------------------------------- construction

namespace
{
void setPlaceholderDxfClass(OdDbFilerController* pController, const OdString& dxfName, OdRxClass* pClass)
{
  if (OdDbDxfLoader* pLoader = dynamic_cast<OdDbDxfLoader*>(pController)) pLoader->setDxfClass(dxfName, pClass);
}

bool rewindPlaceholderRecord(OdDbFilerController* pController)
{
  OdDbDxfLoader* pLoader = dynamic_cast<OdDbDxfLoader*>(pController);
  return pLoader && pLoader->rewindToRecordGroups();
}
}  // namespace

OdDbDxfLoader::OdDbDxfLoader(OdDbDxfFiler* pFiler) : m_pImpl(new Impl)
{
  // The DXF placeholders tell the loader which class the records after them
  // become (the VERTEX records of a POLYLINE).
  OdDbDxfBase::setLoaderHooks(&setPlaceholderDxfClass, &rewindPlaceholderRecord);
  // Until the header names the file's version, the newest one is reported.
  OdDbFilerController::attachDatabase(33, nullptr);
  setMaintReleaseVer(4);
  try
  {
    if (pFiler) setFiler(pFiler);

    OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
    if (!pClasses.isNull())
    {
      for (OdRxDictionaryIteratorPtr pIter = pClasses->newIterator(); !pIter->done(); pIter->next())
      {
        OdRxObjectPtr pEntry = pIter->object();
        OdRxClass* pClass = dynamic_cast<OdRxClass*>(pEntry.get());
        if (!pClass)
          throw OdError_NotThatKindOfClass(pEntry.isNull() ? nullptr : pEntry->getRxClass(),
                                           OdRxClass::classDesc());
        const OdString dxfName = pClass->dxfName();
        if (!dxfName.isEmpty()) setDxfClass(dxfName, pClass);
      }
    }
    // Records whose class is chosen only once the record is read are read
    // first by a placeholder class; these replace the shared names while
    // they are registered.
    struct Override
    {
      const wchar_t* dxfName;
      const wchar_t* className;
    };
    static const Override kOverrides[] = {{L"DIMENSION", L"OdDbDxfDimension"},
                                          {L"INSERT", L"OdDbDxfInsert"},
                                          {L"VERTEX", L"OdDbDxfVertex"},
                                          {L"POLYLINE", L"OdDbDxfPolyline"},
                                          {L"3DLINE", L"AcDbLine"}};
    for (const Override& entry : kOverrides)
      if (OdRxClass* pClass = oddbRegisteredClass(entry.className))
        setDxfClass(OdString(entry.dxfName), pClass);
    if (OdRxClass* pRecord = oddbRegisteredClass(L"AcDbDsRecord"))
      m_pImpl->dataStorageClasses.set(OdString(L"ACDSRECORD"), pRecord);
    if (OdRxClass* pSchema = oddbRegisteredClass(L"AcDbDsSchema"))
      m_pImpl->dataStorageClasses.set(OdString(L"ACDSSCHEMA"), pSchema);
  }
  catch (...)
  {
    delete m_pImpl;
    m_pImpl = nullptr;
    throw;
  }
}

OdDbDxfLoader::~OdDbDxfLoader()
{
  if (!m_pImpl) return;
  // Resolvers that never ran are released without running.
  while (DxfLoadResolver* pResolver = m_pImpl->pResolvers)
  {
    m_pImpl->pResolvers = pResolver->m_pNext;
    pResolver->release();
  }
  if (m_pImpl->pFiler.get() && m_pImpl->pFiler->controller() == this)
    m_pImpl->pFiler->setController(nullptr);
  delete m_pImpl;
}

void OdDbDxfLoader::setFiler(OdRxObject* pFiler)
{
  OdDbCommonDxfFilerImpl* pDxfFiler = dynamic_cast<OdDbCommonDxfFilerImpl*>(pFiler);
  if (!pDxfFiler)
    throw OdError_NotThatKindOfClass(pFiler ? pFiler->getRxClass() : nullptr,
                                     OdDbCommonDxfFilerImpl::classDesc());
  m_pImpl->pFiler = pDxfFiler;
  pDxfFiler->setController(this);
}

OdDbCommonDxfFilerImpl* OdDbDxfLoader::filer() const
{
  return m_pImpl->pFiler.get();
}

bool OdDbDxfLoader::supportsPartialLoad() const
{
  return false;
}

OdRxClass* OdDbDxfLoader::findDxfClass(const OdString& dxfName)
{
  return m_pImpl->classes.find(dxfName);
}

void OdDbDxfLoader::setDxfClass(const OdString& dxfName, OdRxClass* pClass)
{
  m_pImpl->classes.set(dxfName, pClass);
}

OdDbObjectPtr OdDbDxfLoader::createObjectByDxfName(const OdString& dxfName)
{
  OdRxClass* pClass = findDxfClass(dxfName);
  if (!pClass) return OdDbObjectPtr();
  OdRxObjectPtr pCreated = pClass->create();
  OdRxObject* pMade = pCreated.get();
  if (!pMade) return OdDbObjectPtr();
  // The OdDbObject part lies at the same distance in every object of one
  // dynamic type: the cast's answer is kept per type.
  const std::type_info& type = typeid(*pMade);
  std::vector<Impl::MadeType>& known = m_pImpl->madeTypes;
  for (const Impl::MadeType& entry : known)
  {
    if (entry.pType != &type && *entry.pType != type) continue;
    if (entry.offset == Impl::kNotAnObject) return OdDbObjectPtr();
    return OdDbObjectPtr(
        reinterpret_cast<OdDbObject*>(reinterpret_cast<char*>(pMade) + entry.offset));
  }
  OdDbObject* pObject = dynamic_cast<OdDbObject*>(pMade);
  Impl::MadeType entry;
  entry.pType = &type;
  entry.offset = pObject ? reinterpret_cast<char*>(pObject) - reinterpret_cast<char*>(pMade)
                         : Impl::kNotAnObject;
  // A bounded list: a file names few kinds, and any kind beyond is cast.
  if (known.size() < 64) known.push_back(entry);
  return OdDbObjectPtr(pObject);
}

OdRxObjectPtr OdDbDxfLoader::createDataStorageObject(const OdString& name)
{
  OdRxClass* pClass = m_pImpl->dataStorageClasses.find(name);
  return pClass ? pClass->create() : OdRxObjectPtr();
}

bool OdDbDxfLoader::rewindToRecordGroups()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  if (!pFiler || !m_pImpl->recordGroupsKnown) return false;
  DxfFilerMark mark;
  mark.position = m_pImpl->recordGroupsPosition;
  mark.line = m_pImpl->recordGroupsLine;
  oddbDxfGoBack(pFiler, mark);
  if (m_pImpl->recordHandleGroup)
  {
    const int code = pFiler->nextGroupCode();
    if (code == 5 || code == 105)
      pFiler->readHandle();
    else
      pFiler->pushBackItem();
  }
  return true;
}

// ---------------------------------------------------------------- reports

void OdDbDxfLoader::reportFault(const OdString& name, const OdString& value,
                                const OdString& validation, const OdString& fix)
{
  if (OdAuditInfo* pAuditInfo = auditInfo())
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
    pAuditInfo->reportError(name, value, validation, fix);
    return;
  }
  OdDbDatabase* pDb = database();
  if (OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr)
  {
    OdString message = name;
    if (!value.isEmpty()) message += OdString(L": ") + value;
    if (!validation.isEmpty()) message += OdString(L" ") + validation;
    if (!fix.isEmpty()) message += OdString(L", ") + fix;
    pServices->warning(message);
  }
}

// ---------------------------------------------------------------- handles

OdDbHandle OdDbDxfLoader::nextFreeHandle() const
{
  const OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(database());
  const OdDbHandle seed = pImpl->handleSeedForSave();
  // A seed the file pushed beyond every handle in use but into the refused
  // range gives way to the generator's next handle.
  return OdUInt64(seed) > kLargestDxfFileHandle ? pImpl->nextHandle() : seed;
}

OdDbHandle OdDbDxfLoader::readObjectHandle()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdDbDatabase* pDb = database();
  if (!pFiler || !pDb) throw OdError(eNotInitializedYet);
  OdDbHandle handle;
  if (pFiler->filerType() != OdDbFiler::kBagFiler)
  {
    if (pFiler->dwgVersion() > 16)
    {
      const int code = pFiler->nextGroupCode();
      if (code == 5 || code == 105)
        handle = pFiler->readHandle();
      else
        pFiler->pushBackItem();
    }
    else if (!OdDbDatabaseImpl::getImpl(pDb)->m_HANDSEED.isNull())
    {
      const DxfFilerMark mark = oddbDxfMark(pFiler);
      while (!pFiler->atEndOfSubclass())
      {
        const int code = pFiler->nextGroupCode();
        if (code != 5 && code != 105) continue;
        handle = pFiler->readHandle();
        if (!handle.isNull()) break;
      }
      oddbDxfGoBack(pFiler, mark);
      if (!handle.isNull() && !pDb->idFromHandle(handle, false).isNull()) handle = OdDbHandle();
    }
  }
  if (handle.isNull()) handle = nextFreeHandle();
  return handle;
}

OdDbObjectId OdDbDxfLoader::idForNewObject(const OdDbHandle& fileHandle, const OdString& recordName)
{
  OdDbDatabase* pDb = database();
  OdDbHandle handle = fileHandle;
  if (OdUInt64(handle) > kLargestDxfFileHandle)
  {
    reportFault(recordName,
                odResultMessage(eMsgDuplicateOrInvalidHandle, handle.toString().c_str()),
                odResultMessage(eMsgInvalid), odResultMessage(eMsgSkip));
    handle = nextFreeHandle();
  }
  OdDbObjectId id = pDb->idFromHandle(handle, true);
  OdDbStub* pStub = id;
  if (pStub && pStub->object)
  {
    reportFault(recordName,
                odResultMessage(eMsgDuplicateOrInvalidHandle, handle.toString().c_str()),
                odResultMessage(eMsgInvalid), odResultMessage(eMsgSkip));
    id = pDb->idFromHandle(nextFreeHandle(), true);
  }
  return id;
}

// ---------------------------------------------------------------- one record

OdRxObjectPtr OdDbDxfLoader::loadObject()
{
  return OdRxObjectPtr(loadObject(0).get());
}

namespace
{
// Whether a record that maps to pClass may read into the object that holds
// its handle already: an object of that class (or of one it derives from,
// as a dictionary for a dictionary with default), or a proxy of it.
bool readsInto(const OdDbObject* pObject, OdRxClass* pClass)
{
  OdRxClass* pHeld = pObject->getRxClass();
  if (pHeld == pClass || pHeld->isDerivedFrom(pClass) || pClass->isDerivedFrom(pHeld)) return true;
  if (pHeld->name() == pClass->name()) return true;
  OdProxyStuff* pProxy = OdDbObjectImpl::getImpl(pObject)->proxyStuff();
  return pProxy && !pProxy->m_pClass.isNull() && pProxy->m_pClass->name() == pClass->name();
}

// The object's read, with errors of the reader turned into a result when an
// audit info takes them.
OdResult readRecord(OdDbObject* pObject, OdDbDxfFiler* pFiler, bool bRecover)
{
  try
  {
    return pObject->dxfIn(pFiler);
  }
  catch (const OdError&)
  {
    if (!bRecover) throw;
    return eObjectImproperlyRead;
  }
}
}  // namespace

OdDbObjectPtr OdDbDxfLoader::loadObject(OdUInt64 position)
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdDbDatabase* pDb = database();
  if (!pFiler || !pDb) throw OdError(eNotInitializedYet);
  if (position) pFiler->seek(OdInt64(position), 0);
  if (pFiler->nextGroupCode() != 0) throw OdError(eInvalidGroupCode);
  const OdString name = pFiler->readString();
  setCurrentObjectId(OdDbObjectId());
  const DxfFilerMark afterName = oddbDxfMark(pFiler);
  const OdDbHandle handle = readObjectHandle();
  const bool handleGroupRead =
      pFiler->filerType() != OdDbFiler::kBagFiler && pFiler->dwgVersion() > 16;
  m_pImpl->recordGroupsPosition = afterName.position;
  m_pImpl->recordGroupsLine = afterName.line;
  m_pImpl->recordHandleGroup = handleGroupRead;
  m_pImpl->recordGroupsKnown = true;

  OdRxClass* pMapped = findDxfClass(name);
  OdDbObjectId id;
  if (OdUInt64(handle) > kLargestDxfFileHandle)
    id = pMapped ? idForNewObject(handle, name) : OdDbObjectId();
  else
    id = pDb->idFromHandle(handle, true);

  OdDbObjectPtr pObject;
  bool bCreated = false;
  OdDbStub* pStub = id;
  if (pStub && pStub->object)
  {
    // A record of an unknown kind never reads into an object made before.
    if (!pMapped)
    {
      oddbDxfSkipToNextRecord(pFiler);
      stepProgress();
      return OdDbObjectPtr();
    }
    pObject = id.openObject(kOpenForWrite);
    if (pObject.isNull() || !readsInto(pObject, pMapped))
    {
      // The handle belongs to an object of another kind: this record's object
      // gets a handle of its own, and the other object stays as it was.
      pObject.release();
      id = idForNewObject(handle, name);
    }
  }
  setCurrentObjectId(id);
  if (pObject.isNull())
  {
    pObject = createObjectByDxfName(name);
    if (pObject.isNull() || id.isNull())
    {
      oddbDxfSkipToNextRecord(pFiler);
      stepProgress();
      return OdDbObjectPtr();
    }
    id.bindObject(pObject);
    bCreated = true;
  }

  // Back to the record's groups after the name and the handle group.
  auto goBackToGroups = [&]()
  {
    oddbDxfGoBack(pFiler, afterName);
    if (!handleGroupRead) return;
    const int code = pFiler->nextGroupCode();
    if (code == 5 || code == 105)
      pFiler->readHandle();
    else
      pFiler->pushBackItem();
  };

  const bool bRecover = auditInfo() != nullptr;
  // A record read again into a table's record may rename it: the rename goes
  // through the table, so that its name index stays right.
  OdDbSymbolTableRecord* pHeldRecord =
      !bCreated && oddbDxfIsKindOf(pObject, OdDbSymbolTableRecord::classDesc())
          ? static_cast<OdDbSymbolTableRecord*>(pObject.get())
          : nullptr;
  const OdString heldName = pHeldRecord ? OdDbSymbolTableRecordImpl::getImpl(pHeldRecord)->m_name : OdString();
  const OdString heldKey = pHeldRecord ? OdDbSymbolTableRecordImpl::getImpl(pHeldRecord)->getName() : OdString();
  const OdDbObjectId heldOwner = pHeldRecord ? pHeldRecord->ownerId() : OdDbObjectId();
  OdResult res = readRecord(pObject, pFiler, bRecover);
  // What a placeholder needed of the record's start is past.
  m_pImpl->recordGroupsKnown = false;
  if (pHeldRecord && pObject.get() == pHeldRecord)
  {
    OdDbSymbolTableRecordImpl* pRecordImpl = OdDbSymbolTableRecordImpl::getImpl(pHeldRecord);
    // The record stays with the table that holds it, whatever owner the
    // record read again names; the rename below goes through that table.
    if (pHeldRecord->ownerId() != heldOwner) pRecordImpl->setOwnerId(heldOwner);
    const OdString readName = pRecordImpl->m_name;
    const bool bRenamed = readName != heldName || pRecordImpl->getName() != heldKey;
    // A read that failed may have taken a name before it stopped: the record
    // keeps the one it had.
    if (bRenamed) pRecordImpl->restoreName(heldName, heldKey);
    if (bRenamed && res == eOk)
    {
      try
      {
        pRecordImpl->setName(readName, pHeldRecord);
      }
      catch (const OdError&)
      {
        // The name read is taken (or refused) in the table: the record keeps
        // the one it had.
        pRecordImpl->restoreName(heldName, heldKey);
        if (OdAuditInfo* pAuditInfo = auditInfo())
        {
          pAuditInfo->errorsFound(1);
          pAuditInfo->errorsFixed(1);
          pAuditInfo->reportError(name, oddbIdToString(id), odResultMessage(eMsgInvalid),
                                  odResultMessage(eMsgSkip));
        }
      }
    }
  }
  if (res == eMakeMeProxy)
  {
    const bool bEntity = oddbDxfIsKindOf(pObject, OdDbEntity::classDesc());
    OdRxObjectPtr pCreated =
        odrxCreateObjectByClassName(OdString(bEntity ? L"AcDbProxyEntity" : L"AcDbProxyObject"));
    OdDbObject* pProxy = dynamic_cast<OdDbObject*>(pCreated.get());
    if (!pProxy)
      throw OdError_NotThatKindOfClass(pCreated.isNull() ? nullptr : pCreated->getRxClass(),
                                       OdDbObject::classDesc());
    if (OdProxyStuff* pStuff = OdDbObjectImpl::getImpl(pProxy)->proxyStuff())
      pStuff->m_pClass = pObject->getRxClass();
    OdDbObjectImpl::handOverTo(pObject, pProxy, true, true, false);
    pObject = pProxy;
    goBackToGroups();
    res = readRecord(pObject, pFiler, bRecover);
  }

  if (res != eOk)
  {
    if (OdAuditInfo* pAuditInfo = auditInfo())
    {
      pAuditInfo->errorsFound(1);
      pAuditInfo->errorsFixed(1);
      pAuditInfo->reportError(name, oddbIdToString(id), odResultMessage(eMsgInvalid),
                              odResultMessage(eMsgSkip));
    }
    else if (OdDbHostAppServices* pServices = pDb->appServices())
    {
      pServices->warning(
          odResultMessage(eMsgObjectHasInvalidData, oddbObjectToString(pObject).c_str()));
    }
    // Only what this record made goes: an object that held the handle before
    // keeps its id.
    if (bCreated)
    {
      OdDbStub* pFailed = id;
      pFailed->setFlags(OdDbStub::kErased);
      pFailed->detachObject();
    }
    pObject.release();
  }
  else
  {
    pObject = id.openObject(kOpenForWrite, true);
    if (!pObject.isNull()) pDb->addObjectClass(pObject);
  }
  if (pObject.isNull()) oddbDxfSkipToNextRecord(pFiler);
  stepProgress();
  return pObject;
}

void OdDbDxfLoader::stepProgress()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  if (!pFiler) return;
  const OdUInt64 bytesPerStep = m_pImpl->bytesPerStep ? m_pImpl->bytesPerStep : 1;
  const OdUInt64 steps = pFiler->tell() / bytesPerStep;
  OdDbHostAppProgressMeter* pMeter = progressMeter();
  while (OdUInt64(m_pImpl->progressDone < 0 ? 0 : m_pImpl->progressDone) < steps &&
         m_pImpl->progressDone < 0x7FFFFFFF)
  {
    if (pMeter) pMeter->meterProgress();
    ++m_pImpl->progressDone;
  }
}

// ---------------------------------------------------------------- resolvers

void OdDbDxfLoader::addResolver(DxfLoadResolver* pResolver)
{
  if (!pResolver) return;
  pResolver->m_pNext = m_pImpl->pResolvers;
  pResolver->m_pFiler = filer();
  pResolver->addRef();
  m_pImpl->pResolvers = pResolver;
}

void OdDbDxfLoader::runResolvers()
{
  while (DxfLoadResolver* pResolver = m_pImpl->pResolvers)
  {
    // Taken off the chain first: a resolver that throws is released all the
    // same and never runs twice.
    m_pImpl->pResolvers = pResolver->m_pNext;
    OdRxObjectPtr pHold(pResolver, kOdRxObjAttach);
    pResolver->resolve();
  }
}

bool oddbQueueOnDxfLoader(OdDbFilerController* pController, DxfLoadResolver* pResolver)
{
  OdDbDxfLoader* pLoader = dynamic_cast<OdDbDxfLoader*>(pController);
  if (!pLoader) return false;
  pLoader->addResolver(pResolver);
  return true;
}
