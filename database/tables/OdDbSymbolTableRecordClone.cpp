// Symbol table records cloned into a table: names given on clone and the duplicate-record rules.
#include "OdDbSymbolTableRecord.h"

#include "DbAudit.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
// Clone contexts and duplicate-record modes told apart here.
const OdInt32 kContextBind = 3;
const OdInt32 kContextXrefLoad = 4;
const OdInt32 kContextAsIs = 9;
const OdInt32 kModeReplace = 2;
const OdInt32 kModeRenameXref = 3;
const OdInt32 kModeRename = 4;
const OdInt32 kModeUnmangle = 5;

// What one attempt to add a clone came to.
enum AddOutcome
{
  kAdded,    // the clone is in the table (or mapped to its nameless record)
  kMapped,   // the pair names another record or nothing; the clone stays out
  kRenameIt  // the name is taken and the mode asks for another name
};

OdDbObjectId destinationDatabaseId(OdDbIdMapping& idMap)
{
  OdDbDatabase* pDb = idMap.destinationDatabase();
  return pDb ? pDb->objectId() : OdDbObjectId();
}

void warnSource(const OdDbIdPair& idPair, OdResult code)
{
  const OdDbObjectId sourceId = idPair.key();
  OdDbDatabase* pSource = sourceId.isNull() ? nullptr : sourceId.database();
  if (OdDbHostAppServices* pServices = pSource ? pSource->appServices() : nullptr)
    pServices->warning(code, sourceId);
}

// The pair maps to the id (not cloned) and the clone is left to the
// destination database.
void mapElsewhere(OdDbIdPair& idPair, const OdDbObjectId& id, OdDbIdMapping& idMap,
                  OdDbSymbolTableRecord* pClone)
{
  idPair.setValue(id).setIsCloned(false);
  idMap.setPair(idPair);
  pClone->setOwnerId(destinationDatabaseId(idMap));
}

AddOutcome addOnce(OdDbIdPair& idPair, OdDbSymbolTable* pTable, OdDbIdMapping& idMap,
                   OdDbSymbolTableRecord* pClone)
{
  for (;;)
  {
    try
    {
      pTable->add(pClone);
      return kAdded;
    }
    catch (const OdError_DuplicateRecordName& error)
    {
      const OdDbObjectId existing = error.objectId();
      const OdInt32 mode = idMap.duplicateRecordMode();
      if (mode == kModeRenameXref || mode == kModeRename) return kRenameIt;
      if (mode == kModeReplace && !existing.isNull() && existing != pClone->objectId())
      {
        idPair.setValue(existing);
        idMap.setPair(idPair);
        pClone->swapIdentityWith(existing, false, false);
        // The clone now stands in the table's slot, so the table owns it.
        pClone->setOwnerId(pTable->objectId());
        return kMapped;
      }
      mapElsewhere(idPair, existing, idMap, pClone);
      return kMapped;
    }
    catch (const OdError& error)
    {
      if (error.code() == eNotThatKindOfClass)
      {
        warnSource(idPair, eNotThatKindOfClass);
        mapElsewhere(idPair, OdDbObjectId::kNull, idMap, pClone);
        return kMapped;
      }
      if (error.code() != eEmptyRecordName) throw;
      warnSource(idPair, eEmptyRecordName);
      const OdDbObjectId nameless = pTable->getRecordId(OdString());
      if (!nameless.isNull())
      {
        mapElsewhere(idPair, nameless, idMap, pClone);
        return kAdded;
      }
      // The clone gets a made-up name and the add is tried again; without an
      // owner the new name touches no table.
      pClone->setOwnerId(OdDbObjectId::kNull);
      OdDbHostAppServices* pServices =
          idMap.destinationDatabase() ? idMap.destinationDatabase()->appServices() : nullptr;
      OdString name;
      if (idMap.cloneContext() == kContextXrefLoad)
        name = oddbAuditGeneratedName(idPair.key(), pServices) + L"_XREF";
      else if (!pClone->objectId().isNull())
        name = oddbAuditGeneratedName(pClone->objectId(), pServices);
      else
        name = oddbAuditGeneratedName(idPair.key(), pServices);
      pClone->setName(name);
    }
  }
}

// Renames the clone with growing counts until the table takes it or the
// pair is mapped elsewhere.
void addWithCounter(OdDbIdPair& idPair, OdDbSymbolTable* pTable, OdDbIdMapping& idMap,
                    OdDbSymbolTableRecord* pClone, int context, int recordCloning,
                    const OdString& prefix)
{
  OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(pClone);
  const OdString sourceName = pImpl->getName();
  // Every count gives another name, and each clash is a record of the
  // table: more attempts than records cannot be needed.
  const OdUInt32 records = OdDbSymbolTableImpl::getImpl(pTable)->items().length();
  for (OdUInt32 count = 0; count <= records && count < 0x7FFFFFFF; ++count)
  {
    const bool bRenamed =
        pImpl->adjustNameForClone(context, recordCloning, sourceName, int(count), prefix);
    const AddOutcome outcome = addOnce(idPair, pTable, idMap, pClone);
    if (outcome != kRenameIt) return;
    if (!bRenamed)
    {
      mapElsewhere(idPair, pTable->getRecordId(pImpl->getName()), idMap, pClone);
      return;
    }
  }
  throw OdError(eOutOfRange);
}

OdString recordNameOf(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.isNull() ? OdDbObjectPtr() : id.openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc())) return OdString();
  return OdDbSymbolTableRecordImpl::getImpl(static_cast<OdDbSymbolTableRecord*>(pObject.get()))->getName();
}
}  // namespace

bool oddbAddCloneToTable(OdDbIdPair& idPair, OdDbSymbolTable* pTable, OdDbIdMapping& idMap,
                         OdDbSymbolTableRecord* pClone)
{
  return addOnce(idPair, pTable, idMap, pClone) == kAdded;
}

void OdDbSymbolTableRecordImpl::addCloneToTable(OdDbIdPair& idPair, OdDbSymbolTable* pTable,
                                                OdDbIdMapping& idMap, OdDbSymbolTableRecord* pClone)
{
  oddbAddCloneToTable(idPair, pTable, idMap, pClone);
  const OdDbObjectId mappedId = idPair.value();
  OdDbObjectPtr pMapped = mappedId.isNull() ? OdDbObjectPtr() : mappedId.openObject(kOpenForWrite);
  if (pMapped.isNull() || !oddbIsKindOf(pMapped, OdDbSymbolTableRecord::classDesc())) return;
  OdDbSymbolTableRecordImpl* pMappedImpl =
      OdDbSymbolTableRecordImpl::getImpl(static_cast<OdDbSymbolTableRecord*>(pMapped.get()));
  if (pMappedImpl->isDependent() && !pMappedImpl->isResolved())
  {
    pMapped->assertWriteEnabled();
    pMappedImpl->setFlags(OdUInt8(pMappedImpl->getFlags() | kResolved));
  }
}

bool OdDbSymbolTableRecordImpl::adjustNameForClone(int context, int recordCloning,
                                                   const OdString& sourceName, int count,
                                                   const OdString& prefix)
{
  if (recordCloning == kModeRenameXref && context == kContextXrefLoad)
  {
    setNameDirect(prefix + L"|" + sourceName);
    return true;
  }
  if (recordCloning == kModeUnmangle)
  {
    OdString name = getName();
    if (name.getLength() > 1 && name[0] == L'$')
    {
      const int second = name.find(L'$', 1);
      if (second > 0) name = name.mid(second + 1);
    }
    const int bar = name.find(L'|', 1);
    if (bar > 0) name = name.mid(bar + 1);
    setNameDirect(name);
    return true;
  }
  OdString number;
  number.format(L"$%d$", count);
  setNameDirect(prefix + number + sourceName);
  return true;
}

void OdDbSymbolTableRecord::appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject,
                                          OdDbIdMapping& idMap)
{
  if (!pOwnerObject || !oddbIsKindOf(pOwnerObject, OdDbSymbolTable::classDesc()))
  {
    OdDbObject::appendToOwner(idPair, pOwnerObject, idMap);
    return;
  }
  OdDbSymbolTable* pTable = static_cast<OdDbSymbolTable*>(pOwnerObject);
  assertWriteEnabled();
  OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  const OdDbObjectId blockId = idMap.boundBlockId();
  if (!blockId.isNull())
  {
    switch (idMap.cloneContext())
    {
      case kContextXrefLoad:
        pImpl->setXrefBlockId(blockId, this);
        pImpl->adjustNameForClone(kContextXrefLoad, kModeRenameXref, pImpl->getName(), 0,
                                  recordNameOf(blockId));
        pImpl->addCloneToTable(idPair, pTable, idMap, this);
        return;
      case kContextAsIs:
        oddbAddCloneToTable(idPair, pTable, idMap, this);
        return;
      case kContextBind:
      {
        // Binding always gives the block$n$name form, also where the mode
        // would strip decorations elsewhere.
        const OdInt32 mode = idMap.duplicateRecordMode();
        addWithCounter(idPair, pTable, idMap, this, kContextBind,
                       mode == kModeUnmangle ? kModeRenameXref : mode, recordNameOf(blockId));
        return;
      }
      default:
        return;
    }
  }
  switch (idMap.duplicateRecordMode())
  {
    case kModeRename:
      addWithCounter(idPair, pTable, idMap, this, idMap.cloneContext(), kModeRename, OdString());
      return;
    case kModeUnmangle:
      pImpl->adjustNameForClone(idMap.cloneContext(), kModeUnmangle, pImpl->getName(), 0, OdString());
      oddbAddCloneToTable(idPair, pTable, idMap, this);
      return;
    default:
      oddbAddCloneToTable(idPair, pTable, idMap, this);
      return;
  }
}

// Block and layer records --------------------------------------------------------

void OdDbBlockTableRecordImpl::addCloneToTable(OdDbIdPair& idPair, OdDbSymbolTable* pTable,
                                               OdDbIdMapping& idMap, OdDbSymbolTableRecord* pClone)
{
  OdDbSymbolTableRecordImpl::addCloneToTable(idPair, pTable, idMap, pClone);
  if (!isXref()) return;
  // Listing the clone changes the xref block, so it is opened for write.
  OdDbObjectPtr pBlock = idMap.boundBlockId().openObjectOrThrow(kOpenForWrite);
  if (!oddbIsKindOf(pBlock, OdDbBlockTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pBlock->getRxClass(), OdDbBlockTableRecord::classDesc());
  static_cast<OdDbBlockTableRecord*>(pBlock.get())->addSecondaryReferenceId(pClone->objectId());
}

void OdDbLayerTableRecordImpl::addCloneToTable(OdDbIdPair& idPair, OdDbSymbolTable* pTable,
                                               OdDbIdMapping& idMap, OdDbSymbolTableRecord* pClone)
{
  if (!oddbIsKindOf(&idMap, OdDbIdMappingImpl::classDesc()))
    throw OdError_NotThatKindOfClass(idMap.getRxClass(), OdDbIdMappingImpl::classDesc());
  OdDbIdMappingImpl& mapping = static_cast<OdDbIdMappingImpl&>(idMap);
  const OdInt32 savedMode = mapping.duplicateRecordMode();
  OdDbDatabase* pDestination = idMap.destinationDatabase();
  const bool bKeep = pDestination && OdDbDatabaseImpl::getImpl(pDestination)->m_VISRETAIN;
  mapping.setDuplicateRecordMode(bKeep ? 1 : kModeReplace);
  try
  {
    OdDbSymbolTableRecordImpl::addCloneToTable(idPair, pTable, idMap, pClone);
  }
  catch (...)
  {
    mapping.setDuplicateRecordMode(savedMode);
    throw;
  }
  mapping.setDuplicateRecordMode(savedMode);
}
