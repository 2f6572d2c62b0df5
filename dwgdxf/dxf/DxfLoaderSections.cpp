// The DXF loader's readers of the CLASSES, TABLES, BLOCKS, ENTITIES, OBJECTS
// and ACDSDATA sections.
#include "DbAudit.h"
#include "DxfLoaderImpl.h"
#include "DxfLoaderStandIns.h"
#include "OdAuditInfo.h"
#include "OdDbAttribute.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDxfLoader.h"
#include "OdDbEntity.h"
#include "OdDbHostAppServices.h"
#include "OdDbSequenceEnd.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdProxyClass.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"

namespace
{
// The word at a group 0 read in upper case.
OdString upperText(OdDbDxfFiler* pFiler)
{
  OdString text = pFiler->readString();
  // Record names are upper case already, as a rule.
  const OdChar* pText = text.c_str();
  for (int i = 0, n = text.getLength(); i < n; ++i)
  {
    if ((pText[i] >= L'a' && pText[i] <= L'z') || pText[i] > 0x7F)
    {
      text.makeUpper();
      break;
    }
  }
  return text;
}

// "SECTION" or "EOF" where a record of a section belongs: the section ended
// without its ENDSEC.
bool startsNextSection(const OdString& upperName)
{
  return upperName == L"SECTION" || upperName == L"EOF";
}

struct TableSlot
{
  const wchar_t* name;
  const wchar_t* className;
  OdDbObjectId OdDbHeaderVars::*id;
};
const TableSlot kTables[] = {
    {L"VPORT", L"AcDbViewportTable", &OdDbHeaderVars::m_viewportTableId},
    {L"LTYPE", L"AcDbLinetypeTable", &OdDbHeaderVars::m_linetypeTableId},
    {L"LAYER", L"AcDbLayerTable", &OdDbHeaderVars::m_layerTableId},
    {L"STYLE", L"AcDbTextStyleTable", &OdDbHeaderVars::m_textStyleTableId},
    {L"VIEW", L"AcDbViewTable", &OdDbHeaderVars::m_viewTableId},
    {L"UCS", L"AcDbUCSTable", &OdDbHeaderVars::m_ucsTableId},
    {L"APPID", L"AcDbRegAppTable", &OdDbHeaderVars::m_regAppTableId},
    {L"DIMSTYLE", L"AcDbDimStyleTable", &OdDbHeaderVars::m_dimStyleTableId},
    {L"BLOCK_RECORD", L"AcDbBlockTable", &OdDbHeaderVars::m_blockTableId}};

// Group codes that may stand between the records of ENTITIES.
bool isStrayEntityGroup(int code)
{
  static const int kCodes[] = {5,   6,   8,   38,  39,  48,  60,  62, 67,
                               284, 347, 348, 370, 390, 410, 420, 430};
  for (int known : kCodes)
    if (known == code) return true;
  return false;
}

OdString spaceName(const OdDbDatabase* pDb, bool modelSpace)
{
  if (pDb->sourceFileVersion() > 16)
    return OdString(modelSpace ? L"*Model_Space" : L"*Paper_Space");
  return OdString(modelSpace ? L"$MODEL_SPACE" : L"$PAPER_SPACE");
}
}  // namespace

void oddbDxfEnsureSpaces(OdDbDatabase* pDb, OdDbObjectId& modelSpaceId, OdDbObjectId& paperSpaceId)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdDbObjectPtr pOpened = pImpl->m_blockTableId.openObject(kOpenForRead);
  OdDbBlockTablePtr pTable;
  if (!pOpened.isNull() && oddbDxfIsKindOf(pOpened, OdDbBlockTable::classDesc()))
  {
    pTable = pOpened;
    modelSpaceId = pDb->getModelSpaceId();
    paperSpaceId = pDb->getPaperSpaceId();
  }
  if (!modelSpaceId.isNull() && !paperSpaceId.isNull()) return;
  if (pTable.isNull())
  {
    pTable = OdDbBlockTable::createObject();
    pImpl->m_blockTableId = pDb->addObject(pTable);
  }
  else
  {
    pTable->upgradeOpen();
  }
  for (int space = 0; space < 2; ++space)
  {
    OdDbObjectId& id = space == 0 ? modelSpaceId : paperSpaceId;
    if (!id.isNull()) continue;
    // A record of the name may be there without being found as a space.
    id = pTable->getRecordId(spaceName(pDb, space == 0));
    if (!id.isNull()) continue;
    OdDbBlockTableRecordPtr pRecord = OdDbBlockTableRecord::createObject();
    pRecord->setName(spaceName(pDb, space == 0));
    id = pTable->add(pRecord);
  }
}

bool OdDbDxfLoader::nextRecordStart(int& code, const wchar_t* sectionName)
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdStreamBuf* pStream = stream();
  try
  {
    code = pFiler->nextGroupCode();
  }
  catch (const OdError& error)
  {
    // The stream ends where the next record or the section's ENDSEC belongs.
    if (error.code() != eEndOfFile || !pStream || pStream->tell() < pStream->length()) throw;
    reportMissingEnd(sectionName);
    m_pImpl->streamEnded = true;
    return false;
  }
  return true;
}

void OdDbDxfLoader::reportMissingEnd(const wchar_t* sectionName)
{
  // The file's end is missing its EOF; a section's its ENDSEC.
  const bool bFileEnd = OdString(sectionName) == L"EOF";
  reportFault(odResultMessage(eMsgFileSectionHasInvalidData, sectionName),
              OdString(bFileEnd ? L"EOF" : L"ENDSEC"), odResultMessage(eMsgInvalid),
              odResultMessage(eMsgIgnored));
}

// ---------------------------------------------------------------- CLASSES

void OdDbDxfLoader::readClassesSection()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  // Records name their class by its place in this section, the first as
  // 500 (proxy objects and entities, group 91).
  OdInt32 classNumber = 500;
  for (;;)
  {
    int code = 0;
    if (!nextRecordStart(code, L"CLASSES")) return;
    if (code != 0) throw OdError(eInvalidGroupCode);
    const OdString text = upperText(pFiler);
    if (text == L"ENDSEC") return;
    if (startsNextSection(text))
    {
      pFiler->pushBackItem();
      reportMissingEnd(L"CLASSES");
      return;
    }
    if (text != L"CLASS") throw OdError(eBadDxfSequence);
    const OdInt32 number = classNumber++;
    OdRxClass* pProxyDesc = OdProxyClass::classDesc();
    if (!pProxyDesc) throw OdError(eNotInitializedYet);
    OdRxObjectPtr pCreated = pProxyDesc->create();
    OdProxyClass* pClass = dynamic_cast<OdProxyClass*>(pCreated.get());
    if (!pClass)
      throw OdError_NotThatKindOfClass(pCreated.isNull() ? nullptr : pCreated->getRxClass(),
                                       pProxyDesc);
    while (!pFiler->atEndOfObject())
    {
      switch (pFiler->nextGroupCode())
      {
        case 1:
          pClass->m_dxfName = pFiler->readString();
          break;
        case 2:
          pClass->m_className = pFiler->readString();
          break;
        case 3:
          pClass->m_appName = pFiler->readString();
          break;
        case 90:
          pClass->m_proxyFlags = OdInt32(pFiler->readUInt32());
          break;
        case 280:
          pClass->m_wasZombie = pFiler->readUInt8() != 0;
          break;
        case 281:
          pClass->m_isEntity = pFiler->readUInt8() != 0;
          break;
        default:
          break;
      }
    }
    // A class without record name or class name describes nothing to read.
    if (pClass->m_dxfName.isEmpty() || pClass->m_className.isEmpty()) continue;
    oddbDxfAddFileClass(this, pClass);
    setDxfClass(pClass->m_dxfName, pClass);
    // The drawing's class list keeps the first record of a name.
    OdSmartPtr<OdRxClass> pListed;
    if (database()) pListed = database()->classByName(pClass->m_className);
    setClassNumber(number, pListed.isNull() ? static_cast<OdRxClass*>(pClass) : pListed.get());
  }
}

// ---------------------------------------------------------------- TABLES

void OdDbDxfLoader::readTablesSection()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdDbDatabase* pDb = database();
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  if (pImpl->m_regAppTableId.isNull())
  {
    // Records of the tables before APPID may carry extended data of
    // applications that table lists: it is there from the start.
    OdRxObjectPtr pCreated = odrxCreateObjectByClassName(OdString(L"AcDbRegAppTable"));
    if (OdDbObject* pRegApps = dynamic_cast<OdDbObject*>(pCreated.get()))
    {
      OdDbHandle handle = nextFreeHandle();
      pImpl->m_regAppTableId = pDb->addObject(pRegApps, OdDbObjectId(), handle);
    }
  }
  for (;;)
  {
    int code = 0;
    if (!nextRecordStart(code, L"TABLES")) return;
    if (code != 0) throw OdError(eInvalidGroupCode);
    const OdString text = upperText(pFiler);
    if (text == L"ENDSEC") return;
    if (startsNextSection(text))
    {
      pFiler->pushBackItem();
      reportMissingEnd(L"TABLES");
      return;
    }
    if (text != L"TABLE") throw OdError(eBadDxfSequence);
    // The table's name; a table that names none before the next record is
    // out of sequence.
    while ((code = pFiler->nextGroupCode()) != 2)
      if (code == 0) throw OdError(eBadDxfSequence);
    const OdString tableName = upperText(pFiler);
    const OdDbHandle handle = readObjectHandle();

    const TableSlot* pSlot = nullptr;
    for (const TableSlot& slot : kTables)
      if (tableName == OdString(slot.name)) pSlot = &slot;
    if (!pSlot)
    {
      if (OdAuditInfo* pAuditInfo = auditInfo())
      {
        pAuditInfo->errorsFound(1);
        pAuditInfo->errorsFixed(1);
        pAuditInfo->reportError(odResultMessage(eMsgDatabase),
                                odResultMessage(eMsgUnknownSymbolTable, tableName.c_str()),
                                odResultMessage(eMsgInvalid), odResultMessage(eMsgIgnored));
      }
      // Up to its ENDTAB; a table that never closes ends with the section.
      for (;;)
      {
        if (!nextRecordStart(code, L"TABLES")) return;
        if (code != 0) continue;
        const OdString word = upperText(pFiler);
        if (word == L"ENDTAB") break;
        if (word == L"ENDSEC" || startsNextSection(word))
        {
          pFiler->pushBackItem();
          break;
        }
      }
      continue;
    }

    OdDbObjectId& tableId = pImpl->*(pSlot->id);
    OdDbObjectId id = tableId;
    OdDbObjectPtr pTable = id.openObject(kOpenForWrite);
    if (!pTable.isNull())
    {
      if (!oddbDxfIsKindOf(pTable, OdDbSymbolTable::classDesc()))
        throw OdError_NotThatKindOfClass(pTable->getRxClass(), OdDbSymbolTable::classDesc());
    }
    else
    {
      id = idForNewObject(handle, OdString(L"TABLE"));
      OdRxObjectPtr pCreated = odrxCreateObjectByClassName(OdString(pSlot->className));
      OdDbSymbolTable* pNew = dynamic_cast<OdDbSymbolTable*>(pCreated.get());
      if (!pNew)
        throw OdError_NotThatKindOfClass(pCreated.isNull() ? nullptr : pCreated->getRxClass(),
                                         OdDbSymbolTable::classDesc());
      pTable = pNew;
      id.bindObject(pTable);
    }
    tableId = id;
    setCurrentObjectId(id);
    const OdResult res = pTable->dxfIn(pFiler);
    if (res != eOk) throw OdError(res);
  }
}

// ---------------------------------------------------------------- BLOCKS

void OdDbDxfLoader::readBlocksSection()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdDbDatabase* pDb = database();
  for (;;)
  {
    int code = 0;
    if (!nextRecordStart(code, L"BLOCKS")) return;
    if (code != 0) throw OdError(eInvalidGroupCode);
    const OdString text = upperText(pFiler);
    if (text == L"ENDSEC") return;
    if (startsNextSection(text))
    {
      pFiler->pushBackItem();
      reportMissingEnd(L"BLOCKS");
      return;
    }
    if (text != L"BLOCK") throw OdError(eBadDxfSequence);
    // Files up to AC1009 give a block begin no handle of its own; later
    // files put it right after the name.
    if (pFiler->dwgVersion() >= 17) readObjectHandle();
    const OdDbObjectId blockId = oddbDxfReadBlockBegin(pFiler, pDb);
    OdDbBlockTableRecordPtr pBlock = blockId.openObject(kOpenForWrite);
    if (pBlock.isNull()) throw OdError(eBadDxfSequence);

    for (;;)
    {
      if (!nextRecordStart(code, L"BLOCKS")) return;
      if (code != 0) throw OdError(eInvalidGroupCode);
      const OdString word = pFiler->readString();
      if (word.iCompare(L"ENDBLK") == 0)
      {
        readObjectHandle();
        oddbDxfSkipToNextRecord(pFiler);
        break;
      }
      if (word.iCompare(L"BLOCK") == 0 || word.iCompare(L"ENDSEC") == 0 ||
          word.iCompare(L"EOF") == 0 || word.iCompare(L"SECTION") == 0)
      {
        pFiler->pushBackItem();
        break;
      }
      pFiler->pushBackItem();
      OdDbObjectPtr pObject = loadObject(0);
      while (!pFiler->atEndOfObject()) pFiler->nextGroupCode();
      if (pObject.isNull() || !oddbDxfIsKindOf(pObject, OdDbEntity::classDesc())) continue;
      OdDbEntity* pEntity = static_cast<OdDbEntity*>(pObject.get());
      pEntity->setOwnerId(OdDbObjectId());
      appendToBlock(pBlock, pEntity);
    }
  }
}

void OdDbDxfLoader::appendToBlock(OdDbBlockTableRecord* pBlock, OdDbEntity* pEntity)
{
  // Attributes and sequence ends belong to the entity before them (a block
  // reference, a polyline), which reads them itself; one met on its own is
  // no entity of the block.
  const bool bSubEntity =
      oddbDxfIsKindOf(pEntity, OdDbAttribute::classDesc()) || oddbDxfIsKindOf(pEntity, OdDbSequenceEnd::classDesc());
  try
  {
    if (bSubEntity) throw OdError(eIllegalEntityType);
    pBlock->appendEntity(pEntity);
  }
  catch (const OdError& error)
  {
    if (error.code() != eIllegalEntityType) throw;
    if (bSubEntity && !pEntity->isErased())
    {
      try
      {
        pEntity->erase();
      }
      catch (const OdError&)
      {
        // Left unowned: nothing lists it.
      }
    }
    const OdString value =
        odResultMessage(eMsgInvalidSubentityType, oddbObjectToString(pEntity).c_str());
    if (OdAuditInfo* pAuditInfo = auditInfo())
    {
      pAuditInfo->errorsFound(1);
      pAuditInfo->errorsFixed(1);
      pAuditInfo->reportObjectError(pBlock, value, odResultMessage(eMsgInvalid),
                                    odResultMessage(eMsgRemoved));
    }
    else if (OdDbHostAppServices* pServices = database()->appServices())
    {
      pServices->warning(value);
    }
  }
}

// ---------------------------------------------------------------- ENTITIES

void OdDbDxfLoader::readEntitiesSection()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdDbDatabase* pDb = database();
  OdDbObjectId modelSpaceId, paperSpaceId;
  oddbDxfEnsureSpaces(pDb, modelSpaceId, paperSpaceId);
  OdDbBlockTableRecordPtr pModel = modelSpaceId.openObjectOrThrow(kOpenForWrite);
  OdDbBlockTableRecordPtr pPaper = paperSpaceId.openObjectOrThrow(kOpenForWrite);
  for (;;)
  {
    int code = 0;
    if (!nextRecordStart(code, L"ENTITIES")) return;
    if (code != 0)
    {
      if (!isStrayEntityGroup(code)) throw OdError(eInvalidGroupCode);
      pFiler->pushBackItem();
      pFiler->readResBuf();
      continue;
    }
    const OdString text = upperText(pFiler);
    if (text == L"ENDSEC") return;
    if (startsNextSection(text))
    {
      pFiler->pushBackItem();
      reportMissingEnd(L"ENTITIES");
      return;
    }
    pFiler->pushBackItem();
    OdDbObjectPtr pObject = loadObject(0);
    if (!pObject.isNull() && !oddbDxfIsKindOf(pObject, OdDbEntity::classDesc()))
      throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
    while (!pFiler->atEndOfObject()) pFiler->nextGroupCode();
    if (pObject.isNull()) continue;
    OdDbEntity* pEntity = static_cast<OdDbEntity*>(pObject.get());
    const OdDbObjectId ownerId = pEntity->ownerId();
    OdDbBlockTableRecord* pTarget = pModel;
    if (ownerId == paperSpaceId)
    {
      pTarget = pPaper;
    }
    else if (ownerId != modelSpaceId && !ownerId.isNull())
    {
      // An entity of this section that names another block (a file without
      // owners names none and belongs to model space).
      if (OdAuditInfo* pAuditInfo = auditInfo())
      {
        pAuditInfo->errorsFound(1);
        pAuditInfo->errorsFixed(1);
        pAuditInfo->reportObjectError(
            pEntity, odResultMessage(eMsgOwnerId, oddbIdToString(ownerId).c_str()),
            odResultMessage(eMsgInvalid),
            odResultMessage(eMsgSetToText, oddbIdToString(modelSpaceId).c_str()));
      }
      else if (OdDbHostAppServices* pServices = pDb->appServices())
      {
        pServices->warning(eInvalidOwnerObject, pEntity->objectId());
      }
    }
    if (ownerId != modelSpaceId && ownerId != paperSpaceId) pEntity->setOwnerId(OdDbObjectId());
    appendToBlock(pTarget, pEntity);
  }
}

// ---------------------------------------------------------------- OBJECTS

void OdDbDxfLoader::readObjectsSection()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(database());
  bool bFirst = true;
  for (;;)
  {
    int code = 0;
    if (!nextRecordStart(code, L"OBJECTS")) return;
    if (code != 0) throw OdError(eInvalidGroupCode);
    const OdString text = upperText(pFiler);
    if (text == L"ENDSEC") return;
    if (startsNextSection(text))
    {
      pFiler->pushBackItem();
      reportMissingEnd(L"OBJECTS");
      return;
    }
    pFiler->pushBackItem();
    OdDbObjectPtr pObject = loadObject(0);
    while (!pFiler->atEndOfObject()) pFiler->nextGroupCode();
    if (pObject.isNull() || !bFirst) continue;
    bFirst = false;
    // The section starts with the named objects dictionary; anything else
    // there leaves the root to be completed after the read.
    if (oddbDxfIsKindOf(pObject, OdDbDictionary::classDesc()))
    {
      pImpl->m_namedObjectsDictionaryId = pObject->objectId();
      continue;
    }
    reportFault(odResultMessage(eMsgNamedObjectsDictionaryMissing), oddbObjectToString(pObject),
                odResultMessage(eMsgInvalid), odResultMessage(eMsgCreated));
  }
}

// ---------------------------------------------------------------- ACDSDATA

void OdDbDxfLoader::readDataStorageSection()
{
  // Data storage records have no classes yet: the section is passed over.
  oddbDxfSkipDataStorageSection(filer());
}

OdRxObjectPtr OdDbDxfLoader::readDataStorageObject(OdUInt64 position)
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  if (position) pFiler->seek(OdInt64(position), 0);
  if (pFiler->nextGroupCode() != 0) throw OdError(eInvalidGroupCode);
  OdRxObjectPtr pObject = createDataStorageObject(pFiler->readString());
  if (pObject.isNull()) throw OdError(eInvalidGroupCode);
  while (!pFiler->atEndOfObject()) pFiler->nextGroupCode();
  return pObject;
}

// ---------------------------------------------------------------- look-ahead

OdString OdDbDxfLoader::peekBlockName()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  const DxfFilerMark mark = oddbDxfMark(pFiler);
  OdString name;
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() != 2) continue;
    name = pFiler->readString();
    if (!name.isEmpty()) break;
  }
  oddbDxfGoBack(pFiler, mark);
  return name;
}
