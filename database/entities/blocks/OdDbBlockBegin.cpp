// The block begin entity: its DWG, DXF and R12 DXF forms, which carry the header of the owning block definition.
#include "OdDbBlockBeginImpl.h"

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbBlockBegin, OdDbEntity, 4)

namespace
{
const wchar_t kBlockBeginMarker[] = L"AcDbBlockBegin";
const int kLastR12Version = 16;

// Group 70 bits and the record flag bits they stand for.
const OdUInt8 kAnonymous = OdDbBlockTableRecordImpl::kAnonymous;
const OdUInt8 kHasAttDefs = OdDbBlockTableRecordImpl::kHasAttDefs;
const OdUInt8 kFromXref = OdDbBlockTableRecordImpl::kFromXref;
const OdUInt8 kOverlaid = OdDbBlockTableRecordImpl::kOverlaid;
const OdUInt8 kDependent = OdDbSymbolTableRecordImpl::kDependent;
const OdUInt8 kResolved = OdDbSymbolTableRecordImpl::kResolved;
const OdUInt8 kReferenced = OdDbSymbolTableRecordImpl::kReferenced;

// The owner as a block table record (erased owners too when asked); null
// when it is none.
OdDbBlockTableRecordPtr ownerRecord(const OdDbObject* pEntity, int mode, bool openErased)
{
  OdDbObjectPtr pOwner = pEntity->ownerId().openObject(mode, openErased);
  if (!entity_fields::kindOf<OdDbBlockTableRecord>(pOwner.get())) return OdDbBlockTableRecordPtr();
  return OdDbBlockTableRecordPtr(static_cast<OdDbBlockTableRecord*>(pOwner.get()));
}

bool isSpace(const OdDbObjectId& id, OdDbDatabase* pDb)
{
  return pDb && !id.isNull() && (id == pDb->getModelSpaceId() || id == pDb->getPaperSpaceId());
}

bool isAnonymousName(const OdString& name)
{
  return !name.isEmpty() && name.getAt(0) == L'*';
}

// Group 70 of the DXF form: 1, 2, 4; with 4 also 8, 32, 64; 16.
OdInt16 dxfFlags(const OdDbBlockTableRecordImpl* pImpl, bool withOverlay, bool withDependent)
{
  const OdUInt8 flags = pImpl->getFlags();
  OdInt16 out = OdInt16(flags & (kAnonymous | kHasAttDefs | kFromXref));
  if (flags & kFromXref)
  {
    if (withOverlay) out |= OdInt16(flags & kOverlaid);
    out |= OdInt16(flags & (kResolved | kReferenced));
  }
  if (withDependent) out |= OdInt16(flags & kDependent);
  return out;
}

// The xref path as the DXF forms write it: older files give the two spaces
// an empty path.
OdString dxfPath(const OdDbBlockTableRecord* pRecord, int version)
{
  if (version < 22 && isSpace(pRecord->objectId(), pRecord->database())) return OdString();
  return pRecord->pathName();
}

void warn(OdDbDatabase* pDb, const OdString& text)
{
  if (pDb && pDb->appServices()) pDb->appServices()->warning(text);
}

// One reported repair of the read: through the filer's audit information
// when it has one, else as a warning to the host.
void reportRepair(OdDbDxfFiler* pFiler, const OdDbObject* pEntity, const OdString& value,
                  const OdString& defaultText, const OdString& warningText)
{
  if (OdAuditInfo* pAuditInfo = pFiler->auditInfo())
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->errorsFixed(1);
    pAuditInfo->printError(pEntity, value, odResultMessage(eMsgInvalid), defaultText);
    return;
  }
  warn(pFiler->database(), oddbObjectToString(pEntity) + L": " + warningText);
}

// A name for a block begin read without one: the owner's, when the owner is
// a block other than the two spaces, else a generated one. Reported.
OdString replacementName(OdDbDxfFiler* pFiler, const OdDbBlockBegin* pEntity)
{
  OdString name;
  OdDbDatabase* pDb = pFiler->database();
  if (!isSpace(pEntity->ownerId(), pDb))
  {
    OdDbBlockTableRecordPtr pOwner = ownerRecord(pEntity, kOpenForRead, false);
    if (!pOwner.isNull()) name = pOwner->name();
  }
  if (name.isEmpty())
    name = oddbAuditGeneratedNameForIndex(0, pDb ? pDb->appServices() : nullptr);
  const OdString message = odResultMessage(eMsgRecordNameIsEmpty);
  reportRepair(pFiler, pEntity, message, name, message + L" - " + name);
  return name;
}

// Sets the record's name as the file version stores it, through its table.
void setRecordName(OdDbBlockTableRecord* pRecord, const OdString& name, int version)
{
  OdDbBlockTableRecordImpl::getImpl(pRecord)->setNameFromFile(name, version);
}

// The record bits that group 70 sets on reading; others are kept.
void setRecordFlags(OdDbBlockTableRecord* pRecord, OdInt16 groupFlags, OdUInt8 fromGroup, bool clearResolved)
{
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pRecord);
  OdUInt8 flags = OdUInt8((pImpl->getFlags() & ~fromGroup) | (OdUInt8(groupFlags) & fromGroup));
  if (clearResolved) flags = OdUInt8(flags & ~kResolved);
  pImpl->setFlags(flags);
}
}  // namespace

OdDbObjectId oddbFindBlockRecordId(const OdString& name, OdDbDatabase* pDb)
{
  if (!pDb) return OdDbObjectId();
  OdDbBlockTablePtr pTable = pDb->getBlockTableId().openObject(kOpenForRead);
  if (pTable.isNull()) return OdDbObjectId();
  return pTable->getRecordId(name, false);
}

OdRxObjectPtr OdDbBlockBegin::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbBlockBegin, OdDbBlockBeginImpl>, kOdRxObjAttach);
}

OdDbBlockBegin::OdDbBlockBegin() : OdDbEntity(new OdDbBlockBeginImpl) {}
OdDbBlockBegin::OdDbBlockBegin(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbBlockBegin::~OdDbBlockBegin() = default;

OdResult OdDbBlockBegin::dxfIn(OdDbDxfFiler* pFiler)
{
  return OdDbObject::dxfIn(pFiler);
}

OdResult OdDbBlockBegin::geomExtentsImpl(OdGeExtents3d&) const
{
  assertReadEnabled();
  return eInvalidExtents;
}

// DWG -----------------------------------------------------------------------------------

void OdDbBlockBegin::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbEntity::writeDwgFields(pFiler);
  if (pFiler->filerType() != OdDbFiler::kFileFiler) return;
  OdDbBlockTableRecordPtr pOwner = ownerRecord(this, kOpenForRead, true);
  pFiler->writeString(pOwner.isNull() ? OdString() : pOwner->name());
}

OdResult OdDbBlockBegin::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbEntity::readDwgFields(pFiler);
  if (res != eOk || pFiler->filerType() != OdDbFiler::kFileFiler) return res;
  const OdString name = pFiler->readString();
  if (!isAnonymousName(name)) return eOk;
  OdDbFilerController* pController = pFiler->controller();
  if (pController && pController->isMtLoading())
  {
    OdDbBlockBeginImpl::getImpl(this)->m_pendingName = name;
    return eOk;
  }
  OdDbBlockTableRecordPtr pOwner = ownerRecord(this, kOpenForWrite, true);
  if (pOwner.isNull()) return eOk;
  OdDbBlockTableRecordImpl* pOwnerImpl = OdDbBlockTableRecordImpl::getImpl(pOwner);
  if (!isAnonymousName(pOwner->name()))
  {
    OdDbDatabase* pDb = database();
    if (pDb && pDb->appServices()) pDb->appServices()->warning(eInvalidBlockTableRecordName, objectId());
    setRecordName(pOwner, name, pFiler->dwgVersion());
  }
  else
  {
    // The numbered name of the anonymous block.
    pOwnerImpl->m_fullName = name;
    pOwnerImpl->nameKeyChanged();
  }
  return eOk;
}

// DXF -----------------------------------------------------------------------------------

void OdDbBlockBegin::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::writeDxfFields(pFiler);
  pFiler->writeString(100, OdString(kBlockBeginMarker));
  OdDbBlockTableRecordPtr pRecord = ownerRecord(this, kOpenForRead, pFiler->filerType() == OdDbFiler::kBagFiler);
  if (pRecord.isNull()) return;
  const OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pRecord);
  const int version = pFiler->dwgVersion();
  const bool bDefaults = pFiler->includesDefaultValues();
  const OdString name = pRecord->name();
  pFiler->writeStringChars(2, name);
  pFiler->writeInt16(70, dxfFlags(pImpl, true, true));
  const OdInt16 unloaded = pRecord->isUnloaded() ? 1 : 0;
  if (unloaded || bDefaults) pFiler->writeInt16(71, unloaded);
  pFiler->writePoint3d(10, pRecord->origin());
  pFiler->writeString(3, name);
  pFiler->writeString(1, dxfPath(pRecord, version));
  const OdString comments = pRecord->comments();
  if (!comments.isEmpty() || bDefaults) pFiler->writeString(4, comments);
}

OdResult OdDbBlockBegin::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kBlockBeginMarker))) return eOk;
  OdString name, description, path;
  OdGePoint3d origin;
  OdInt16 flags = 0, unloaded = 0;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        name = pFiler->readString();
        break;
      case 3:
        pFiler->readString();
        break;
      case 4:
        description = pFiler->readString();
        break;
      case 1:
        path = pFiler->readString();
        break;
      case 10:
        pFiler->readPoint3d(origin);
        break;
      case 70:
        flags = pFiler->readInt16();
        break;
      case 71:
        unloaded = OdInt16(pFiler->readInt16() & 1);
        break;
      default:
        break;
    }
  }
  if (name.isEmpty()) name = replacementName(pFiler, this);

  OdDbDatabase* pDb = pFiler->database();
  if (!pDb) pDb = database();
  if (!pDb) return eNoDatabase;
  const int version = pFiler->dwgVersion();
  OdDbObjectId recordId = oddbFindBlockRecordId(name, pDb);
  OdDbBlockTableRecordPtr pRecord;
  if (recordId.isNull())
  {
    pRecord = OdDbBlockTableRecord::createObject();
    setRecordName(pRecord, name, version);
    OdDbBlockTablePtr pTable = pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    recordId = pTable->add(pRecord);
    const OdString missing = odResultMessage(eMsgBlockTableRecordIsMissing, name.c_str());
    reportRepair(pFiler, this, missing, odResultMessage(eMsgCreated), missing);
  }
  else
  {
    pRecord = recordId.openObject(kOpenForWrite);
    if (pRecord.isNull()) return eOk;
  }
  setOwnerId(recordId);
  setRecordFlags(pRecord, flags, kAnonymous | kFromXref | kOverlaid | kDependent, true);
  pRecord->setComments(description);
  pRecord->setPathName(path);
  pRecord->setOrigin(entity_fields::finitePoint(origin));
  pRecord->setIsUnloaded(unloaded != 0);
  if (pRecord->name() != name) setRecordName(pRecord, name, version);
  return eOk;
}

// R12 DXF -------------------------------------------------------------------------------

void OdDbBlockBegin::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  const int version = pFiler->dwgVersion();
  OdDbDatabase* pDb = pFiler->database();
  if (pDb && !ownerId().isNull() && ownerId() == pDb->getPaperSpaceId()) pFiler->writeInt16(67, 1);
  pFiler->writeString(8, layer());
  OdDbBlockTableRecordPtr pRecord = ownerRecord(this, kOpenForRead, pFiler->filerType() == OdDbFiler::kBagFiler);
  const OdString name = pRecord.isNull() ? OdString() : pRecord->name();
  pFiler->writeString(2, name);
  pFiler->writeInt16(70, pRecord.isNull() ? OdInt16(0)
                                          : dxfFlags(OdDbBlockTableRecordImpl::getImpl(pRecord), false, version > 13));
  const OdGePoint3d origin = pRecord.isNull() ? OdGePoint3d() : pRecord->origin();
  if (version < 12)
  {
    pFiler->writeDouble(10, origin.x);
    pFiler->writeDouble(20, origin.y);
  }
  else
  {
    pFiler->writePoint3d(10, origin);
  }
  if (version >= 14)
  {
    pFiler->writeString(3, name);
    pFiler->writeString(1, pRecord.isNull() ? OdString() : dxfPath(pRecord, version));
  }
}

OdResult OdDbBlockBegin::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(this);
  OdString name, path;
  OdGePoint3d origin;
  OdInt16 flags = 0;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 1:
        path = pFiler->readString();
        break;
      case 2:
        name = pFiler->readString();
        break;
      case 3:
        pFiler->readString();
        break;
      case 10:
        origin.x = entity_fields::finiteOrZero(pFiler->readDouble());
        break;
      case 20:
        origin.y = entity_fields::finiteOrZero(pFiler->readDouble());
        break;
      case 30:
        origin.z = entity_fields::finiteOrZero(pFiler->readDouble());
        break;
      case 67:
        pFiler->readInt16();
        break;
      case 70:
        flags = pFiler->readInt16();
        break;
      default:
        pImpl->readDxfField(this, pFiler, code, nullptr);
        break;
    }
  }
  // A block begin without a name names its block all the same.
  if (name.isEmpty()) name = replacementName(pFiler, this);
  OdDbDatabase* pDb = pFiler->database();
  if (!pDb) pDb = database();
  if (!pDb) return eNoDatabase;
  const int version = pFiler->dwgVersion();

  if (ownerId().isNull())
  {
    OdDbBlockTableRecordPtr pNew = OdDbBlockTableRecord::createObject();
    setRecordName(pNew, name, version);
    OdDbBlockTablePtr pTable = pDb->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    OdDbObjectId newId;
    try
    {
      newId = pTable->add(pNew);
    }
    catch (const OdError& error)
    {
      if (error.code() != eDuplicateRecordName) throw;
      const OdString message = odResultMessage(eMsgBlockBeginId);
      reportRepair(pFiler, this, message, odResultMessage(eMsgRemoved), message);
      if (isDatabaseResident()) erase(true);
      return eObjectWasErased;
    }
    setOwnerId(newId);
  }
  OdDbBlockTableRecordPtr pRecord = ownerRecord(this, kOpenForWrite, false);
  if (pRecord.isNull()) return eOk;
  setRecordFlags(pRecord, flags, kAnonymous | kFromXref | kOverlaid | kDependent | kResolved | kReferenced, false);
  pRecord->setPathName(path);
  pRecord->setOrigin(origin);
  if (pRecord->name() != name) setRecordName(pRecord, name, version);
  return eOk;
}
