// Linked table data in DWG form: the table data level, its records, and the preparation for older
// files.
#include <cmath>

#include "DbTableDataPending.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbField.h"
#include "OdDbFieldList.h"
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdRxClass.h"

namespace
{
// A count from the file: never negative. It drives reads only; the arrays
// grow by the entries read, so a count beyond the data ends at its end.
OdInt32 readCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  return count;
}

// A column width or row height: a NaN or an infinity is refused like the
// other reals of table data.
double readSize(OdDbDwgFiler* pFiler)
{
  const double value = pFiler->readDouble();
  if (!std::isfinite(value)) throw OdError(eInvalidInput);
  return value;
}

void writeItems(OdDbDwgFiler* pFiler, const OdTableCustomDataItemArray& items)
{
  pFiler->writeInt32(OdInt32(items.length()));
  for (const OdTableCustomDataItem& item : items) item.writeDwg(pFiler);
}

void readItems(OdDbDwgFiler* pFiler, OdTableCustomDataItemArray& items)
{
  const OdInt32 count = readCount(pFiler);
  items.clear();
  for (OdInt32 i = 0; i < count; ++i)
  {
    OdTableCustomDataItem item;
    item.readDwg(pFiler);
    items.append(item);
  }
}
}  // namespace

// ---- Records ----

void OdTableCustomDataItem::writeDwg(OdDbDwgFiler* pFiler) const
{
  pFiler->writeString(key);
  value.dwgOutFields(pFiler);
}

void OdTableCustomDataItem::readDwg(OdDbDwgFiler* pFiler)
{
  key = pFiler->readString();
  value.dwgInFields(pFiler);
}

void OdTableCellGeometryItem::writeDwg(OdDbDwgFiler* pFiler) const
{
  pFiler->writeVector3d(vector10);
  pFiler->writeVector3d(vector11);
  pFiler->writeDouble(real43);
  pFiler->writeDouble(real44);
  pFiler->writeDouble(real45);
  pFiler->writeDouble(real46);
  pFiler->writeInt32(flags);
}

void OdTableCellGeometryItem::readDwg(OdDbDwgFiler* pFiler)
{
  vector10 = pFiler->readVector3d();
  vector11 = pFiler->readVector3d();
  real43 = pFiler->readDouble();
  real44 = pFiler->readDouble();
  real45 = pFiler->readDouble();
  real46 = pFiler->readDouble();
  flags = pFiler->readInt32();
}

void OdTableCellContentData::swap(OdTableCellContentData& other)
{
  std::swap(contentType, other.contentType);
  std::swap(value, other.value);
  std::swap(objectId, other.objectId);
  std::swap(contentFormatFlag, other.contentFormatFlag);
  std::swap(format, other.format);
  attributeValues.swap(other.attributeValues);
}

void OdTableCellContentData::writeDwgFormat(OdDbDwgFiler* pFiler) const
{
  pFiler->writeInt16(OdInt16(contentFormatFlag));
  if (contentFormatFlag == 0) return;
  format.contentFormat.dwgOut(pFiler);
}

void OdTableCellContentData::readDwgFormat(OdDbDwgFiler* pFiler)
{
  contentFormatFlag = pFiler->readInt16();
  if (contentFormatFlag == 0) return;
  format.contentFormat.dwgIn(pFiler);
}

void OdTableCellData::writeDwg(OdDbDwgFiler* pFiler) const
{
  pFiler->writeInt32(state);
  pFiler->writeString(toolTip);
  pFiler->writeInt32(customData);
  writeItems(pFiler, customDataItems);
  pFiler->writeInt32(dataLinkFlag);
  if (dataLinkFlag != 0)
  {
    pFiler->writeHardPointerId(dataLinkId);
    pFiler->writeInt32(linkedRowCount);
    pFiler->writeInt32(linkedColumnCount);
    pFiler->writeInt32(linkExtra);
  }
  pFiler->writeInt32(OdInt32(contents.length()));
  for (const OdTableCellContentData& content : contents)
  {
    pFiler->writeInt32(content.contentType);
    if (content.contentType == kTableContentValue)
      content.value.dwgOutFields(pFiler);
    else if (content.contentType == kTableContentField || content.contentType == kTableContentBlock)
      pFiler->writeHardPointerId(content.objectId);
    pFiler->writeInt32(OdInt32(content.attributeValues.length()));
    OdInt32 position = 0;
    for (const OdTableBlockAttributeData& attribute : content.attributeValues)
    {
      pFiler->writeSoftPointerId(attribute.attDefId);
      pFiler->writeString(attribute.text);
      pFiler->writeInt32(++position);
    }
    content.writeDwgFormat(pFiler);
  }
  format.dwgOut(pFiler);
  pFiler->writeInt32(cellStyleId);
  pFiler->writeInt32(hasGeometry);
  if (hasGeometry != 0)
  {
    pFiler->writeInt32(geometryFlags);
    pFiler->writeDouble(geometryValue1);
    pFiler->writeDouble(geometryValue2);
    pFiler->writeInt32(OdInt32(geometryItems.length()));
    pFiler->writeSoftPointerId(geometryObjectId);
    for (const OdTableCellGeometryItem& item : geometryItems) item.writeDwg(pFiler);
  }
}

void OdTableCellData::readDwg(OdDbDwgFiler* pFiler)
{
  state = pFiler->readInt32();
  toolTip = pFiler->readString();
  customData = pFiler->readInt32();
  readItems(pFiler, customDataItems);
  dataLinkFlag = pFiler->readInt32();
  if (dataLinkFlag != 0)
  {
    dataLinkId = pFiler->readSoftPointerId();
    linkedRowCount = pFiler->readInt32();
    linkedColumnCount = pFiler->readInt32();
    linkExtra = pFiler->readInt32();
  }
  const OdInt32 contentCount = readCount(pFiler);
  contents.clear();
  fieldContentCount = 0;
  for (OdInt32 i = 0; i < contentCount; ++i)
  {
    OdTableCellContentData content;
    content.contentType = pFiler->readInt32();
    if (content.contentType == kTableContentValue)
      content.value.dwgInFields(pFiler);
    else if (content.contentType == kTableContentField || content.contentType == kTableContentBlock)
      content.objectId = pFiler->readSoftPointerId();
    if (content.contentType == kTableContentField) ++fieldContentCount;
    const OdInt32 attributeCount = readCount(pFiler);
    for (OdInt32 a = 0; a < attributeCount; ++a)
    {
      OdTableBlockAttributeData attribute;
      attribute.attDefId = pFiler->readHardPointerId();
      attribute.text = pFiler->readString();
      attribute.index = pFiler->readInt32();
      content.attributeValues.append(attribute);
    }
    content.readDwgFormat(pFiler);
    contents.append(content);
  }
  format.dwgIn(pFiler);
  cellStyleId = pFiler->readInt32();
  hasGeometry = pFiler->readInt32();
  geometryItems.clear();
  if (hasGeometry != 0)
  {
    geometryFlags = pFiler->readInt32();
    geometryValue1 = pFiler->readDouble();
    geometryValue2 = pFiler->readDouble();
    const OdInt32 itemCount = readCount(pFiler);
    geometryObjectId = pFiler->readHardPointerId();
    for (OdInt32 i = 0; i < itemCount; ++i)
    {
      OdTableCellGeometryItem item;
      item.readDwg(pFiler);
      geometryItems.append(item);
    }
  }
}

// ---- The table data level ----

void OdDbLinkedTableDataImpl::writeDwgData(OdDbDwgFiler* pFiler, bool bWithLinkedData)
{
  if (bWithLinkedData) OdDbLinkedDataImpl::writeDwgData(pFiler);
  pFiler->writeInt32(OdInt32(columns.length()));
  for (const OdTableColumnData& column : columns)
  {
    pFiler->writeString(column.name);
    pFiler->writeInt32(column.customData);
    writeItems(pFiler, column.customDataItems);
    column.format.dwgOut(pFiler);
    pFiler->writeInt32(column.cellStyleId);
    pFiler->writeDouble(column.width);
  }
  const OdInt32 cellCount = numColumns();
  pFiler->writeInt32(OdInt32(rows.length()));
  for (const OdTableRowData& row : rows)
  {
    pFiler->writeInt32(cellCount);
    for (OdInt32 c = 0; c < cellCount; ++c) row.cells[OdUInt32(c)].writeDwg(pFiler);
    pFiler->writeInt32(row.customData);
    writeItems(pFiler, row.customDataItems);
    row.format.dwgOut(pFiler);
    pFiler->writeInt32(row.cellStyleId);
    pFiler->writeDouble(row.height);
  }
  collectFieldIds();
  const OdDbFiler::FilerType kind = pFiler->filerType();
  const bool withFields =
      !bWithLinkedData || (kind == OdDbFiler::kFileFiler && pFiler->dwgVersion() > 29) ||
      kind == OdDbFiler::kDeepCloneFiler || kind == OdDbFiler::kWblockCloneFiler;
  if (!withFields)
  {
    pFiler->writeInt32(0);
    return;
  }
  pFiler->writeInt32(OdInt32(fieldIds.length()));
  for (const OdDbObjectId& id : fieldIds) pFiler->writeHardOwnershipId(id);
}

OdResult OdDbLinkedTableDataImpl::readDwgData(OdDbDwgFiler* pFiler, bool bWithLinkedData)
{
  if (bWithLinkedData) OdDbLinkedDataImpl::readDwgData(pFiler);
  const OdInt32 columnCount = readCount(pFiler);
  columns.clear();
  for (OdInt32 i = 0; i < columnCount; ++i)
  {
    OdTableColumnData column;
    column.name = pFiler->readString();
    column.customData = pFiler->readInt32();
    readItems(pFiler, column.customDataItems);
    column.format.dwgIn(pFiler);
    column.cellStyleId = pFiler->readInt32();
    column.width = readSize(pFiler);
    columns.append(column);
  }
  const OdInt32 rowCount = readCount(pFiler);
  rows.clear();
  for (OdInt32 i = 0; i < rowCount; ++i)
  {
    OdTableRowData row;
    const OdInt32 cellCount = readCount(pFiler);
    for (OdInt32 c = 0; c < cellCount; ++c)
    {
      OdTableCellData cell;
      cell.readDwg(pFiler);
      row.cells.append(cell);
    }
    row.customData = pFiler->readInt32();
    readItems(pFiler, row.customDataItems);
    row.format.dwgIn(pFiler);
    row.cellStyleId = pFiler->readInt32();
    row.height = readSize(pFiler);
    rows.append(row);
  }
  const OdInt32 fieldCount = readCount(pFiler);
  fieldIds.clear();
  for (OdInt32 i = 0; i < fieldCount; ++i) fieldIds.append(pFiler->readHardOwnershipId());
  return eOk;
}

OdResult OdDbLinkedTableData::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbLinkedData::readDwgFields(pFiler);
  if (res != eOk) return res;
  return OdDbLinkedTableDataImpl::getImpl(this)->readDwgData(pFiler, false);
}

void OdDbLinkedTableData::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbLinkedData::writeDwgFields(pFiler);
  OdDbLinkedTableDataImpl::getImpl(this)->writeDwgData(pFiler, false);
}

// ---- Saving to older files ----

OdResult OdDbLinkedTableDataImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbLinkedDataImpl::downgradeForSave(pObject, saveType, version);
  OdDbDatabase* pDb = pObject->database();
  if (!pDb) return res;
  const OdInt32 rowCount = numRows();
  const OdInt32 columnCount = numColumns();

  OdDbDictionaryPtr pNod = pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForWrite);
  const OdString kFieldListKey(L"ACAD_FIELDLIST");
  if (!pNod->has(kFieldListKey))
  {
    OdDbFieldListPtr pNewList = OdDbFieldList::createObject();
    pNod->setAt(kFieldListKey, pNewList);
  }
  OdDbFieldListPtr pFieldList = pNod->getAt(kFieldListKey).openObjectOrThrow(kOpenForWrite);

  for (OdInt32 r = 0; r < rowCount; ++r)
  {
    for (OdInt32 c = 0; c < columnCount; ++c)
    {
      OdTableCellData& cellData = rows[OdUInt32(r)].cells[OdUInt32(c)];
      cellData.format.hasData = 1;
      for (OdTableCellContentData& content : cellData.contents)
      {
        if (content.contentType != kTableContentField || content.objectId.isNull()) continue;
        OdDbFieldPtr pField = content.objectId.openObjectOrThrow(kOpenForRead);
        if (pField->ownerId().isNull()) continue;
        OdDbObjectPtr pOwner = pField->ownerId().openObjectOrThrow(kOpenForRead);
        if (!pOwner->getRxClass()->isDerivedFrom(OdDbDictionary::classDesc())) continue;
        const OdDbObjectId cloneId = oddbCopyTableField(pField, pDb);
        if (cloneId.isNull()) continue;
        pFieldList->appendField(cloneId);
        content.objectId = cloneId;
      }
    }
  }
  return res;
}
