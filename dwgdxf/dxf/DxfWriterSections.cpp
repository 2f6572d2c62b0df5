// The sections of a DXF file as the writer fills them.
#include "DxfWriterStandIns.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDxfWriter.h"
#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdDbPreviewImage.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxSystemRegistry.h"

#include <new>

namespace
{
void beginSection(OdDbDxfFiler* pFiler, const wchar_t* name)
{
  pFiler->writeString(0, OdString(L"SECTION"));
  pFiler->writeStringChars(2, OdString(name));
}

void endSection(OdDbDxfFiler* pFiler)
{
  pFiler->writeString(0, OdString(L"ENDSEC"));
}

// The object as the entity it must be; null stays null.
OdDbEntity* asEntity(OdDbObject* pObject)
{
  if (!pObject) return nullptr;
  if (!pObject->getRxClass()->isDerivedFrom(OdDbEntity::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
  return static_cast<OdDbEntity*>(pObject);
}

// The symbol tables in file order with the versions that have them.
struct TableSlot
{
  OdDbObjectId (OdDbDatabase::*tableId)() const;
  int minVersion;  // written for versions above this one
};
const TableSlot kTables[] = {
    {&OdDbDatabase::getViewportTableId, 11}, {&OdDbDatabase::getLinetypeTableId, -1},
    {&OdDbDatabase::getLayerTableId, -1},    {&OdDbDatabase::getTextStyleTableId, -1},
    {&OdDbDatabase::getViewTableId, -1},     {&OdDbDatabase::getUCSTableId, 11},
    {&OdDbDatabase::getRegAppTableId, 13},   {&OdDbDatabase::getDimStyleTableId, 13},
    {&OdDbDatabase::getBlockTableId, 16}};

}  // namespace

void OdDbDxfWriter::writeObject(const OdDbObjectId& id)
{
  if (id.isNull()) return;
  // An object that two owners reference is written once.
  if (static_cast<OdDbStub*>(id)->hasFlags(OdDbStub::kSaved)) return;
  OdDbObjectPtr pObject = id.openObject(kOpenForRead);
  if (pObject.isNull()) return;
  setCurrentObjectId(id);
  pObject->dxfOut(filer());
  setCurrentObjectId(OdDbObjectId());
}

void OdDbDxfWriter::writeBlockEntities(const OdDbObjectId& blockId)
{
  OdDbObjectPtr pObject = blockId.openObject(kOpenForRead);
  if (pObject.isNull()) return;
  OdDbBlockTableRecordPtr pBlock = pObject;  // another class throws
  for (OdDbObjectIteratorPtr pIt = pBlock->newEntityIterator(true, true, false); !pIt->done(); pIt->step())
  {
    const OdDbObjectId id = pIt->objectId();
    OdDbObjectPtr pEntity = id.openObject(kOpenForRead);
    if (pEntity.isNull()) continue;
    setCurrentObjectId(id);
    asEntity(pEntity)->dxfOut(filer());
    setCurrentObjectId(OdDbObjectId());
  }
}

void OdDbDxfWriter::writeClassesSection()
{
  OdDbDxfFiler* pFiler = filer();
  beginSection(pFiler, L"CLASSES");
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(database());
  OdRxClassesDictionaryImpl& classMap = pImpl->m_classDict;
  classMap.lock();
  const OdUInt32 count = classMap.items().size();
  classMap.unlock();
  OdRxDictionaryPtr pRegistered = odrxGetClassDictionary();
  // A reader numbers the classes by their place in this section, the first
  // as 500: the records written later (proxies) use the same numbers.
  OdInt32 nextNumber = 500;
  for (OdUInt32 i = 0; i < count; ++i)
  {
    OdRxObjectPtr pEntry;
    classMap.lock();
    try
    {
      const OdRxClassesDictionaryImpl::ItemArray& items = classMap.items();
      if (i < items.size()) pEntry = items[i].getVal();
      if (pEntry.isNull() && !items.isEmpty()) pEntry = items[0].getVal();
    }
    catch (...)
    {
      classMap.unlock();
      throw;
    }
    classMap.unlock();
    // A position without a class, when the first has none either, has no
    // record to give.
    OdRxClass* pClass = dynamic_cast<OdRxClass*>(pEntry.get());
    if (!pClass) continue;
    OdRxObjectPtr pNamed = pRegistered.isNull() ? OdRxObjectPtr() : pRegistered->getAt(pClass->name());
    OdSmartPtr<OdRxClass> pWritten(pClass);
    if (!pNamed.isNull())
    {
      OdRxClass* pNamedClass = dynamic_cast<OdRxClass*>(pNamed.get());
      if (!pNamedClass) throw OdError_NotThatKindOfClass(pNamed->getRxClass(), OdRxClass::classDesc());
      pWritten = pNamedClass;
    }
    writeClassRecord(pFiler, pWritten);
    setClassNumber(nextNumber++, pClass);
  }
  endSection(pFiler);
}

void OdDbDxfWriter::writeClassRecord(OdDbDxfFiler* pFiler, OdRxClass* pClass)
{
  const int version = dwgVersion();
  pFiler->writeString(0, OdString(L"CLASS"));
  pFiler->writeString(1, pClass->dxfName());
  pFiler->writeStringChars(2, pClass->name());
  OdString appName = pClass->appName();
  if (AppNameChangeFuncPtr pCallback = pClass->appNameChangeCallback()) pCallback(pClass, appName, version);
  pFiler->writeString(3, appName);
  OdUInt32 proxyFlags = pClass->proxyFlags();
  if (version > 19) proxyFlags &= ~OdUInt32(0x8000);
  pFiler->writeUInt32(90, proxyFlags);
  if (version > 23) pFiler->writeInt32(91, pClass->refCount());
  OdRxDictionaryPtr pRegistered = odrxGetClassDictionary();
  const bool registered = !pRegistered.isNull() && !pRegistered->getAt(pClass->name()).isNull();
  pFiler->writeUInt8(280, registered ? 0 : 1);
  pFiler->writeUInt8(281, pClass->isDerivedFrom(OdDbEntity::classDesc()) ? 1 : 0);
}

void OdDbDxfWriter::writeTablesSection()
{
  OdDbDxfFiler* pFiler = filer();
  OdDbDatabase* pDb = database();
  const int v = pFiler->dwgVersion();
  beginSection(pFiler, L"TABLES");
  for (const TableSlot& slot : kTables)
  {
    if (v <= slot.minVersion) continue;
    OdDbObjectPtr pObject = (pDb->*slot.tableId)().openObject(kOpenForRead);
    if (pObject.isNull()) continue;
    OdDbSymbolTablePtr pTable = pObject;  // another class throws
    setCurrentObjectId(pTable->objectId());
    pTable->dxfOut(pFiler);
    setCurrentObjectId(OdDbObjectId());
  }
  endSection(pFiler);
}

void OdDbDxfWriter::writeBlocksSection()
{
  OdDbDxfFiler* pFiler = filer();
  OdDbDatabase* pDb = database();
  const int v = pFiler->dwgVersion();
  beginSection(pFiler, L"BLOCKS");
  OdDbBlockTablePtr pTable = pDb->getBlockTableId().openObjectOrThrow(kOpenForRead);
  const OdDbObjectId modelId = pDb->getModelSpaceId();
  const OdDbObjectId paperId = pDb->getPaperSpaceId();
  for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(true, true); !pIt->done(); pIt->step(true, true))
  {
    const OdDbObjectId recordId = pIt->getRecordId();
    const bool isSpace = recordId == modelId || recordId == paperId;
    if (v <= 13 && isSpace) continue;
    if (recordId.database() != pDb) continue;
    OdDbObjectPtr pObject = recordId.openObject(kOpenForRead);
    if (pObject.isNull()) continue;
    OdDbBlockTableRecordPtr pRecord = pObject;  // another class throws
    oddbDxfWriteBlockMarker(this, pRecord, true);
    if (!isSpace && !pRecord->isFromExternalReference() && !pRecord->isFromOverlayReference())
      writeBlockEntities(recordId);
    oddbDxfWriteBlockMarker(this, pRecord, false);
  }
  endSection(pFiler);
}

void OdDbDxfWriter::writeEntitiesSection()
{
  OdDbDxfFiler* pFiler = filer();
  OdDbDatabase* pDb = database();
  beginSection(pFiler, L"ENTITIES");
  writeBlockEntities(pDb->getModelSpaceId());
  if (pFiler->dwgVersion() > 13) writeBlockEntities(pDb->getPaperSpaceId());
  endSection(pFiler);
}

void OdDbDxfWriter::writeObjectsSection()
{
  OdDbDxfFiler* pFiler = filer();
  beginSection(pFiler, L"OBJECTS");
  takeQueuedReferences();
  // Writing an object queues the objects it owns: the length is read again
  // after each one.
  for (OdUInt32 i = 0; i < m_queue.size(); ++i)
  {
    const OdDbObjectId id = m_queue[i];
    writeObject(id);
    try
    {
      takeQueuedReferences();
    }
    catch (const std::bad_alloc&)
    {
      throw OdError(eOutOfMemory);
    }
  }
  endSection(pFiler);
}

void OdDbDxfWriter::writeThumbnailSection()
{
  const OdDbPreviewImage* pPreview = streamInfo();
  OdUInt32 size = 0;
  const OdUInt8* pBytes = pPreview ? pPreview->firstImage(size) : nullptr;
  if (!pBytes || size == 0) return;
  OdDbDxfFiler* pFiler = filer();
  beginSection(pFiler, L"THUMBNAILIMAGE");
  pFiler->writeInt32(90, OdInt32(size));
  const OdUInt32 kChunk = 127;
  for (OdUInt32 done = 0; done < size; done += kChunk)
    pFiler->writeBinaryChunk(310, pBytes + done, size - done < kChunk ? size - done : kChunk);
  endSection(pFiler);
}

void OdDbDxfWriter::writeDataStorageSection()
{
  OdDbDxfFiler* pFiler = filer();
  beginSection(pFiler, L"ACDSDATA");
  pFiler->writeInt16(70, 2);
  pFiler->writeInt16(71, 2);
  oddbDxfWriteDataStorage(pFiler, database());
  endSection(pFiler);
}
