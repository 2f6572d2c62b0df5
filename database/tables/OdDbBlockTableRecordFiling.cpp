// Block table records in DWG and DXF form.
#include <cwchar>

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbIdMapping.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResultMessages.h"

namespace
{
const int kLastR14Version = 21;
const int kLastR15Version = 23;
const int kLastR18Version = 25;
// The clone context in which a layout block hands its entities to a wblock
// clone.
const OdInt32 kLayoutBlockCloneContext = 11;
// The preview is read in slices of this size, so that a count from a damaged
// file meets the end of the data before it sizes the array.
const OdUInt32 kPreviewSlice = 0x10000;

bool isDigit(wchar_t ch)
{
  return ch >= L'0' && ch <= L'9';
}

bool sameNoCase(const OdString& left, const wchar_t* right)
{
  return ::wcscasecmp(left.c_str(), right) == 0;
}

// A count read from a filer. A negative one is a read error; a recovering
// load reports it instead and reads an empty list.
OdUInt32 readCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count >= 0) return OdUInt32(count);
  OdAuditInfo* pAuditInfo = pFiler->auditInfo();
  if (!pAuditInfo) throw OdError_DwgObjectImproperlyRead();
  OdString value;
  value.format(L"Negative count %d", int(count));
  pAuditInfo->printError(OdString(L"AcDbBlockTableRecord"), value, odResultMessage(eMsgInvalid),
                         OdString(L"0"));
  pAuditInfo->errorsFound(1);
  pAuditInfo->errorsFixed(1);
  return 0;
}
}  // namespace

// The entity list in a DWG filer ---------------------------------------------------

void OdDbBlockEntityList::write(OdDbDwgFiler* pFiler) const
{
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    pFiler->writeInt32(OdInt32(m_ids.size()));
    for (OdDbObjectIdLinkedArray::iterator it = m_ids.begin(); it != m_ids.end(); ++it)
      pFiler->writeHardOwnershipId(*it);
    return;
  }
  if (pFiler->dwgVersion() > kLastR15Version)
  {
    OdInt32 written = 0;
    for (OdDbObjectIdLinkedArray::iterator it = m_ids.begin(); it != m_ids.end(); ++it)
    {
      if ((*it).isErased()) continue;
      pFiler->writeHardOwnershipId(*it);
      ++written;
    }
    pFiler->writeInt32(written);
    return;
  }
  // Older files chain the entities: each one names its neighbours.
  OdDbObjectId first, last;
  for (OdDbObjectIdLinkedArray::iterator it = m_ids.begin(); it != m_ids.end(); ++it)
  {
    if ((*it).isErased()) continue;
    if (first.isNull()) first = *it;
    last = *it;
  }
  pFiler->writeSoftPointerId(first);
  pFiler->writeSoftPointerId(last);
}

void OdDbBlockEntityList::read(OdDbDwgFiler* pFiler)
{
  m_ids.clear();
  if (pFiler->filerType() == OdDbFiler::kFileFiler && pFiler->dwgVersion() <= kLastR15Version)
  {
    // The chain between the two ends is followed through the entities, which
    // the entity subsystem reads; the ends are what the record holds itself.
    const OdDbObjectId first = pFiler->readSoftPointerId();
    const OdDbObjectId last = pFiler->readSoftPointerId();
    if (!first.isNull()) m_ids.append(first);
    if (!last.isNull() && last != first) m_ids.append(last);
    return;
  }
  // The count stands before the ids in the data stream; the list grows as
  // ids are really read, so a huge count ends at the end of the data.
  const OdUInt32 count = readCount(pFiler);
  for (OdUInt32 i = 0; i < count; ++i) m_ids.append(pFiler->readHardOwnershipId());
}

// DWG -----------------------------------------------------------------------------

void OdDbBlockTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDwgFields(pFiler);
  const OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  const int version = pFiler->dwgVersion();
  switch (kind)
  {
    case OdDbFiler::kCopyFiler:
    case OdDbFiler::kUndoFiler:
    case OdDbFiler::kBagFiler:
    case OdDbFiler::kPageFiler:
    case OdDbFiler::kIdFiler:
    case OdDbFiler::kPurgeFiler:
      pFiler->writeString(pImpl->m_fullName);
      break;
    default:
      break;
  }
  const OdUInt8 flags = pImpl->m_flags;
  pFiler->writeBool((flags & OdDbBlockTableRecordImpl::kAnonymous) != 0);
  pFiler->writeBool((flags & OdDbBlockTableRecordImpl::kHasAttDefs) != 0);
  pFiler->writeBool((flags & OdDbBlockTableRecordImpl::kFromXref) != 0);
  pFiler->writeBool((flags & OdDbBlockTableRecordImpl::kOverlaid) != 0);
  if (version > kLastR14Version)
    pFiler->writeBool((pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kXrefUnloaded) != 0);
  pFiler->writeHardOwnershipId(pImpl->m_blockBeginId);
  if (!pImpl->isXref())
  {
    if (kind == OdDbFiler::kWblockCloneFiler && !pImpl->m_layoutId.isNull())
    {
      OdDbDeepCloneFiler* pClone = dynamic_cast<OdDbDeepCloneFiler*>(pFiler);
      if (!pClone)
        throw OdError_NotThatKindOfClass(pFiler->getRxClass(), OdDbDeepCloneFiler::classDesc());
      if (pClone->idMapping().cloneContext() == kLayoutBlockCloneContext)
        pImpl->m_entities.write(pFiler);
      else
        pFiler->writeInt32(0);
    }
    else
    {
      pImpl->m_entities.write(pFiler);
    }
  }
  else if (kind == OdDbFiler::kCopyFiler || kind == OdDbFiler::kPageFiler)
  {
    // External databases are attached by the xref subsystem; an in-memory
    // copy keeps only the state bits.
    pFiler->writeInt16(OdInt16(pImpl->m_blockFlags));
  }
  pFiler->writeHardOwnershipId(pImpl->m_blockEndId);
  pFiler->writePoint3d(pImpl->m_origin);
  pFiler->writeString(pImpl->m_pathName);
  if (version <= kLastR14Version) return;
  const bool bUndo = kind == OdDbFiler::kUndoFiler;
  for (OdUInt32 i = 0; i < pImpl->m_referenceIds.length(); ++i)
  {
    const OdDbObjectId id = pImpl->m_referenceIds[i];
    if (!bUndo && id.isErased()) continue;
    pFiler->writeUInt8(1);
    pFiler->writeSoftPointerId(id);
  }
  for (OdUInt32 i = 0; i < pImpl->m_secondaryReferenceIds.length(); ++i)
  {
    const OdDbObjectId id = pImpl->m_secondaryReferenceIds[i];
    if (id.isErased()) continue;
    pFiler->writeUInt8(2);
    pFiler->writeSoftPointerId(id);
    pFiler->addReference(id, kind == OdDbFiler::kPurgeFiler ? OdDbDwgFiler::kSoftPointerRef
                                                           : OdDbDwgFiler::kHardPointerRef);
  }
  pFiler->writeUInt8(0);
  pFiler->writeHardPointerId(pImpl->m_layoutId);
  pFiler->writeString(pImpl->m_comments);
  pFiler->writeInt32(OdInt32(pImpl->m_previewIcon.length()));
  if (!pImpl->m_previewIcon.isEmpty())
    pFiler->writeBytes(pImpl->m_previewIcon.getPtr(), pImpl->m_previewIcon.length());
  if (version <= kLastR18Version) return;
  pFiler->writeInt16(pImpl->m_blockInsertUnits);
  pFiler->writeBool(pImpl->m_explodable);
  pFiler->writeInt8(OdInt8(pImpl->m_blockScaling));
}

OdResult OdDbBlockTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  const bool bFile = kind == OdDbFiler::kFileFiler;
  const int version = pFiler->dwgVersion();
  switch (kind)
  {
    case OdDbFiler::kFileFiler:
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kXrefLoadFailed, false);
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kNumberFullName, false);
      pImpl->setRecordFlag(OdDbSymbolTableRecordImpl::kResolved, false);
      pImpl->m_fullName = pImpl->m_name;
      break;
    case OdDbFiler::kIdXlateFiler:
      break;
    case OdDbFiler::kDeepCloneFiler:
    case OdDbFiler::kWblockCloneFiler:
      pImpl->m_fullName = pImpl->m_name;
      break;
    default:
      pImpl->m_fullName = pFiler->readString();
      break;
  }
  pImpl->nameKeyChanged();
  pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kAnonymous, pFiler->readBool());
  pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kHasAttDefs, pFiler->readBool());
  pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kFromXref, pFiler->readBool());
  pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kOverlaid, pFiler->readBool());
  if (version > kLastR14Version)
    pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kXrefUnloaded, pFiler->readBool());
  pImpl->m_blockBeginId = pFiler->readHardOwnershipId();
  if (!pImpl->isXref())
  {
    pImpl->m_entities.read(pFiler);
  }
  else
  {
    // No external database is attached by a read: the resolved state is the
    // xref subsystem's to restore.
    pImpl->setRecordFlag(OdDbSymbolTableRecordImpl::kResolved, false);
    if (kind != OdDbFiler::kUndoFiler)
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kXrefLoadFailed, false);
    switch (kind)
    {
      case OdDbFiler::kFileFiler:
        pImpl->setRecordFlag(OdDbSymbolTableRecordImpl::kReferenced, false);
        pImpl->m_entities.clear();
        break;
      case OdDbFiler::kUndoFiler:
      case OdDbFiler::kIdXlateFiler:
      case OdDbFiler::kDeepCloneFiler:
      case OdDbFiler::kWblockCloneFiler:
        pImpl->m_entities.clear();
        break;
      case OdDbFiler::kCopyFiler:
      case OdDbFiler::kPageFiler:
        pImpl->m_blockFlags = OdUInt16(pFiler->readInt16());
        break;
      default:
        break;
    }
  }
  pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kBeingDrawn, false);
  pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kXrefManagerBusy, false);
  pImpl->m_blockEndId = pFiler->readHardOwnershipId();
  pImpl->m_origin = pFiler->readPoint3d();
  pImpl->m_pathName = pFiler->readString();
  if (version > kLastR14Version)
  {
    pImpl->m_referenceIds.clear();
    pImpl->m_secondaryReferenceIds.clear();
    const bool bKeepReferences = kind != OdDbFiler::kFileFiler;
    for (;;)
    {
      const OdUInt8 marker = pFiler->readUInt8();
      if (marker == 0) break;
      if (marker == 1)
      {
        const OdDbObjectId id = pFiler->readSoftPointerId();
        if (!bKeepReferences) continue;
        if (kind == OdDbFiler::kUndoFiler || !id.isErased()) pImpl->m_referenceIds.append(id);
      }
      else if (marker == 2)
      {
        pImpl->m_secondaryReferenceIds.append(pFiler->readSoftPointerId());
      }
    }
    pImpl->m_layoutId = pFiler->readHardPointerId();
    pImpl->m_comments = pFiler->readString();
    const OdUInt32 nBytes = readCount(pFiler);
    pImpl->m_previewIcon.clear();
    for (OdUInt32 done = 0; done < nBytes;)
    {
      const OdUInt32 slice = nBytes - done < kPreviewSlice ? nBytes - done : kPreviewSlice;
      pImpl->m_previewIcon.resize(done + slice);
      pFiler->readBytes(&pImpl->m_previewIcon[done], slice);
      done += slice;
    }
  }
  if (version > kLastR18Version)
  {
    pImpl->m_blockInsertUnits = pFiler->readInt16();
    pImpl->m_explodable = pFiler->readBool();
    pImpl->m_blockScaling = OdUInt8(pFiler->readInt8());
  }
  if (bFile)
  {
    const OdString& name = pImpl->m_name;
    if (name.getLength() > 2 && name[0] == L'*' && isDigit(name[name.getLength() - 1]))
      pImpl->setNameFromFile(OdString(name), version);
    else if (pImpl->isAnonymous() &&
             (sameNoCase(name, L"*Model_Space") || sameNoCase(name, L"*Paper_Space")))
      pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kAnonymous, false);
  }
  if (kind == OdDbFiler::kUndoFiler)
  {
    OdDbDatabase* pDb = pFiler->database() ? pFiler->database() : database();
    if (pDb && !OdDbDatabaseImpl::getImpl(pDb)->isLoading())
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kTidyDrawOrder, true);
  }
  return eOk;
}

// DXF -----------------------------------------------------------------------------

void OdDbBlockTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  if (pFiler->dwgVersion() <= kLastR14Version) return;
  const OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  if (pFiler->filerType() == OdDbFiler::kBagFiler) pFiler->writeObjectId(360, pImpl->m_blockBeginId);
  pFiler->writeObjectId(340, layoutId());
  if (!pImpl->m_previewIcon.isEmpty())
    pFiler->writeBinaryChunk(310, pImpl->m_previewIcon.getPtr(), pImpl->m_previewIcon.length());
  if (!pImpl->m_referenceIds.isEmpty())
  {
    pFiler->writeString(102, OdString(L"{BLKREFS"));
    for (OdUInt32 i = 0; i < pImpl->m_referenceIds.length(); ++i)
      pFiler->writeObjectId(331, pImpl->m_referenceIds[i]);
    for (OdUInt32 i = 0; i < pImpl->m_secondaryReferenceIds.length(); ++i)
      pFiler->writeObjectId(332, pImpl->m_secondaryReferenceIds[i]);
    pFiler->writeString(102, OdString(L"}"));
  }
  if (pFiler->dwgVersion() <= kLastR18Version) return;
  pFiler->writeInt16(70, pImpl->m_blockInsertUnits);
  pFiler->writeUInt8(280, pImpl->m_explodable ? 1 : 0);
  pFiler->writeUInt8(281, pImpl->m_blockScaling);
}

OdResult OdDbBlockTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbBlockTableRecord"))) return eOk;
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  pImpl->m_previewIcon.clear();
  pImpl->m_referenceIds.clear();
  pImpl->m_secondaryReferenceIds.clear();
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        pImpl->setNameRaw(pFiler->readString());
        break;
      case 340:
        pImpl->m_layoutId = pFiler->readObjectId();
        break;
      case 310:
      {
        OdBinaryData chunk;
        pFiler->readBinaryChunk(chunk);
        for (OdUInt32 i = 0; i < chunk.length(); ++i) pImpl->m_previewIcon.append(chunk[i]);
        break;
      }
      case 102:
      {
        if (pFiler->readString() != OdString(L"{BLKREFS")) break;
        // A list that never closes ends with the object: it never takes the
        // groups of the next one.
        int depth = 1;
        while (depth > 0 && !pFiler->atEndOfObject())
        {
          const int code = pFiler->nextGroupCode();
          if (code == 102)
          {
            const OdString text = pFiler->readString();
            if (text.isEmpty()) continue;
            if (text[0] == L'{') ++depth;
            else if (text[0] == L'}') --depth;
          }
          else if (code == 332)
          {
            pImpl->m_secondaryReferenceIds.append(pFiler->readObjectId());
          }
        }
        break;
      }
      case 70:
        pImpl->m_blockInsertUnits = pFiler->readInt16();
        break;
      case 280:
        pImpl->m_explodable = pFiler->readUInt8() != 0;
        break;
      case 281:
        pImpl->m_blockScaling = pFiler->readUInt8();
        break;
      default:
        break;
    }
  }
  return eOk;
}
