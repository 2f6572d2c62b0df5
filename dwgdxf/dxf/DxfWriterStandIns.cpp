// Stand-ins of the DXF writer for the block marker entities and data storage.
#include "DxfWriterStandIns.h"

#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDxfWriter.h"
#include "OdDbEntity.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxSystemRegistry.h"

namespace
{
const int kLastR12Version = 16;

// The groups of a block marker entity written from the record: layer "0",
// for BLOCK the name, the flags, the base point and the xref path.
void writeMarkerGroups(OdDbDxfFiler* pFiler, const OdDbBlockTableRecord* pRecord, bool begin)
{
  const int version = pFiler->dwgVersion();
  const OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pRecord);
  pFiler->writeString(0, OdString(begin ? L"BLOCK" : L"ENDBLK"));
  if (version > kLastR12Version)
  {
    pFiler->writeObjectId(330, pRecord->objectId());
    pFiler->writeString(100, OdString(L"AcDbEntity"));
  }
  pFiler->writeString(8, OdString(L"0"));
  if (version > kLastR12Version)
    pFiler->writeString(100, OdString(begin ? L"AcDbBlockBegin" : L"AcDbBlockEnd"));
  if (!begin) return;
  const OdString name = pRecord->name();
  pFiler->writeString(2, name);
  pFiler->writeInt16(70, OdInt16(pImpl->m_flags & 0x1F));
  pFiler->writePoint3d(10, pRecord->origin());
  pFiler->writeString(3, name);
  pFiler->writeString(1, pRecord->pathName());
}
}  // namespace

void oddbDxfWriteBlockMarker(OdDbDxfWriter* pWriter, const OdDbBlockTableRecord* pRecord, bool begin)
{
  const OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pRecord);
  const OdDbObjectId markerId = begin ? pImpl->m_blockBeginId : pImpl->m_blockEndId;
  OdDbDxfFiler* pFiler = pWriter->filer();
  if (markerId.isNull())
  {
    OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
    const OdString className(begin ? L"AcDbBlockBegin" : L"AcDbBlockEnd");
    // With the marker classes present every record has its markers.
    if (!pClasses.isNull() && !pClasses->getAt(className).isNull()) throw OdError(eNullObjectPointer);
    writeMarkerGroups(pFiler, pRecord, begin);
    return;
  }
  OdDbObjectPtr pMarker = markerId.openObject(kOpenForRead);
  if (pMarker.isNull()) throw OdError(eNullObjectPointer);
  if (!pMarker->getRxClass()->isDerivedFrom(OdDbEntity::classDesc()))
    throw OdError_NotThatKindOfClass(pMarker->getRxClass(), OdDbEntity::classDesc());
  pWriter->setCurrentObjectId(markerId);
  pMarker->dxfOut(pFiler);
  pWriter->setCurrentObjectId(OdDbObjectId());
}

bool oddbDxfDataStorageHasEntries(OdDbDatabase*)
{
  return false;
}

void oddbDxfWriteDataStorage(OdDbDxfFiler*, OdDbDatabase*) {}
