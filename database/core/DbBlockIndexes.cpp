// Indexes of blocks and filters of block references in their extension dictionaries; index update.
#include "OdDbBlockChangeIterator.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbFilter.h"
#include "OdDbIndex.h"
#include "OdDbIndexUpdateRecord.h"
#include "OdDbSpatialFilter.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdError_WithId.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"

namespace
{
const OdChar kIndexDictName[] = L"ACAD_INDEX";
const OdChar kFilterDictName[] = L"ACAD_FILTER";

// The object as a T; another class throws OdError_NotThatKindOfClass.
template <class T>
T* requireKind(OdDbObject* pObject)
{
  if (!pObject) return nullptr;
  OdRxClass* pClass = pObject->getRxClass();
  if (!pClass || !pClass->isDerivedFrom(T::classDesc()))
    throw OdError_NotThatKindOfClass(pClass, T::classDesc());
  return static_cast<T*>(pObject);
}

// The dictionary under the name in the object's extension dictionary, opened
// in the mode; null when either is missing.
OdDbDictionaryPtr openEntryDictionary(const OdDbObject* pOwner, const OdChar* name, int openMode)
{
  const OdDbObjectId extId = pOwner->extensionDictionary();
  if (extId.isNull()) return OdDbDictionaryPtr();
  OdDbObjectPtr pExt = extId.openObject(kOpenForRead);
  if (pExt.isNull()) return OdDbDictionaryPtr();
  OdDbDictionary* pExtDict = requireKind<OdDbDictionary>(pExt.get());
  OdDbObjectPtr pEntry = pExtDict->openAt(OdString(name), openMode);
  if (pEntry.isNull()) return OdDbDictionaryPtr();
  requireKind<OdDbDictionary>(pEntry.get());
  return OdDbDictionaryPtr(static_cast<OdDbDictionary*>(pEntry.get()));
}

void addEntry(OdDbObject* pOwner, const OdChar* dictName, const OdString& key, OdDbObject* pEntry)
{
  pOwner->createExtensionDictionary();
  OdDbObjectPtr pExt;
  const OdDbObjectId extId = pOwner->extensionDictionary();
  const OdResult res = extId.openObjectCore(pExt, kOpenForWrite);
  if (res != eOk) throw OdError_WithId(res, extId);
  OdDbDictionary* pExtDict = requireKind<OdDbDictionary>(pExt.get());
  OdDbDictionaryPtr pDict;
  OdDbObjectPtr pExisting = pExtDict->openAt(OdString(dictName), kOpenForWrite);
  if (pExisting.isNull())
  {
    pDict = OdDbDictionary::createObject();
    pDict->setHardOwner(true);
    pExtDict->setAt(OdString(dictName), pDict);
  }
  else
  {
    requireKind<OdDbDictionary>(pExisting.get());
    pDict = OdDbDictionaryPtr(static_cast<OdDbDictionary*>(pExisting.get()));
  }
  pDict->setAt(key, pEntry);
}

// The entries of the dictionary in the order they were added.
template <class T>
OdSmartPtr<T> findEntry(OdDbDictionary* pDict, const OdRxClass* pClass, int n, int openMode)
{
  int position = 0;
  for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(1); !pIter->done(); pIter->next())
  {
    OdDbObjectPtr pObject = pIter->getObject(openMode);
    if (pObject.isNull()) continue;
    T* pEntry = requireKind<T>(pObject.get());
    if (pClass ? pEntry->getRxClass() == pClass : position++ == n) return OdSmartPtr<T>(pEntry);
  }
  return OdSmartPtr<T>();
}

template <class T>
void removeEntry(OdDbObject* pOwner, const OdChar* dictName, const OdRxClass* pClass)
{
  OdDbDictionaryPtr pDict = openEntryDictionary(pOwner, dictName, kOpenForWrite);
  if (pDict.isNull()) return;
  OdSmartPtr<T> pEntry = findEntry<T>(pDict, pClass, 0, kOpenForWrite);
  if (pEntry.isNull()) return;
  if (pDict->numEntries() == 1)
  {
    pEntry.release();
    pDict->erase();
    pDict.release();
    pOwner->releaseExtensionDictionary();
  }
  else
    pEntry->erase();
}

int entryCount(const OdDbObject* pOwner, const OdChar* dictName)
{
  OdDbDictionaryPtr pDict = openEntryDictionary(pOwner, dictName, kOpenForRead);
  return pDict.isNull() ? 0 : int(pDict->numEntries());
}

// The layer index class, by name: it belongs with the layer index, which
// this library does not have yet. Null while it is not registered.
OdRxClass* layerIndexClassPlaceholder()
{
  OdRxDictionary* pClasses = odrxClassDictionaryPtr();
  if (!pClasses) return nullptr;
  OdRxObjectPtr pClass = pClasses->getAt(OdString(L"AcDbLayerIndex"));
  return static_cast<OdRxClass*>(pClass.get());
}
}  // namespace

void oddbAddBlockIndex(OdDbObject* pBlock, OdDbIndex* pIndex)
{
  addEntry(pBlock, kIndexDictName, OdString(L"*A"), pIndex);
}

void oddbRemoveBlockIndex(OdDbObject* pBlock, const OdRxClass* pIndexClass)
{
  removeEntry<OdDbIndex>(pBlock, kIndexDictName, pIndexClass);
}

OdDbIndexPtr oddbGetBlockIndex(OdDbObject* pBlock, const OdRxClass* pIndexClass, int openMode)
{
  OdDbDictionaryPtr pDict = openEntryDictionary(pBlock, kIndexDictName, kOpenForRead);
  if (pDict.isNull() || !pIndexClass) return OdDbIndexPtr();
  return findEntry<OdDbIndex>(pDict, pIndexClass, 0, openMode);
}

OdDbIndexPtr oddbGetBlockIndexAt(OdDbObject* pBlock, int n, int openMode)
{
  OdDbDictionaryPtr pDict = openEntryDictionary(pBlock, kIndexDictName, kOpenForRead);
  if (pDict.isNull() || n < 0) return OdDbIndexPtr();
  return findEntry<OdDbIndex>(pDict, nullptr, n, openMode);
}

int oddbBlockIndexCount(const OdDbObject* pBlock)
{
  return entryCount(pBlock, kIndexDictName);
}

void oddbAddBlockFilter(OdDbObject* pReference, OdDbFilter* pFilter)
{
  const bool bSpatial = pFilter && pFilter->getRxClass() == OdDbSpatialFilter::classDesc();
  addEntry(pReference, kFilterDictName, OdString(bSpatial ? L"SPATIAL" : L"*A"), pFilter);
}

void oddbRemoveBlockFilter(OdDbObject* pReference, const OdRxClass* pFilterClass)
{
  removeEntry<OdDbFilter>(pReference, kFilterDictName, pFilterClass);
}

OdDbFilterPtr oddbGetBlockFilter(OdDbObject* pReference, const OdRxClass* pFilterClass,
                                 int openMode)
{
  OdDbDictionaryPtr pDict = openEntryDictionary(pReference, kFilterDictName, kOpenForRead);
  if (pDict.isNull() || !pFilterClass) return OdDbFilterPtr();
  return findEntry<OdDbFilter>(pDict, pFilterClass, 0, openMode);
}

OdDbFilterPtr oddbGetBlockFilterAt(OdDbObject* pReference, int n, int openMode)
{
  OdDbDictionaryPtr pDict = openEntryDictionary(pReference, kFilterDictName, kOpenForRead);
  if (pDict.isNull() || n < 0) return OdDbFilterPtr();
  return findEntry<OdDbFilter>(pDict, nullptr, n, openMode);
}

int oddbBlockFilterCount(const OdDbObject* pReference)
{
  return entryCount(pReference, kFilterDictName);
}

OdDbBlockChangeIterator* oddbBlockChangeIterator(OdDbObject*, bool)
{
  return nullptr;
}

void oddbUpdateBlockIndexes(OdDbObject* pBlock, OdDbBlockChangeIterator* pChangeIterator)
{
  if (!pChangeIterator) return;
  pChangeIterator->updateRecord().setBlockId(pBlock->objectId());
  OdDbDatabase* pDb = pBlock->database();
  const int count = oddbBlockIndexCount(pBlock);
  for (int n = 0; n < count; ++n)
  {
    OdDbIndexPtr pIndex = oddbGetBlockIndexAt(pBlock, n, kOpenForWrite);
    if (pIndex.isNull()) continue;
    pChangeIterator->clearFlag4();
    pIndex->rebuildChanged(pChangeIterator);
    if (pDb)
    {
      OdJulianDateTime update = pDb->getTDUUPDATE();
      update.universalToLocal();
      pIndex->setLastUpdatedAt(update);
    }
  }
}

void oddbUpdateDatabaseIndexes(OdDbDatabase* pDb)
{
  // The block table and its records are reached through the symbol table
  // base until the block table classes exist.
  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbObjectPtr pTableObject = pDbImpl->m_blockTableId.openObjectOrThrow(kOpenForRead);
  OdDbSymbolTable* pTable = requireKind<OdDbSymbolTable>(pTableObject.get());
  OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true);

  const OdInt16 indexCtl = pDb->getINDEXCTL();
  OdDbObjectPtr pModelSpace = pDbImpl->m_modelSpaceBlockId.openObjectOrThrow(kOpenForWrite);
  OdRxClass* pLayerIndexClass = layerIndexClassPlaceholder();
  if (indexCtl & 1)
  {
    if (!pLayerIndexClass) throw OdError(eNotInitializedYet);
    if (oddbGetBlockIndex(pModelSpace, pLayerIndexClass, kOpenForRead).isNull())
    {
      OdRxObjectPtr pNew = pLayerIndexClass->create();
      oddbAddBlockIndex(pModelSpace, requireKind<OdDbIndex>(static_cast<OdDbObject*>(pNew.get())));
    }
  }
  else if (pLayerIndexClass)
    oddbRemoveBlockIndex(pModelSpace, pLayerIndexClass);
  pModelSpace.release();

  for (; !pIter->done(); pIter->step(true, true))
  {
    OdDbObjectPtr pBlock = pIter->getRecordId().openObjectOrThrow(kOpenForRead);
    requireKind<OdDbSymbolTableRecord>(pBlock.get());
    OdDbBlockChangeIterator* pChanges = oddbBlockChangeIterator(pBlock, false);
    oddbUpdateBlockIndexes(pBlock, pChanges);
    if (pChanges)
    {
      pChanges->clearFlags(OdDbStub::kInChangeList);
      pChanges->clearList();
    }
  }
}
