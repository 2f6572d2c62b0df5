// Linked table data in DXF form: the nested sub-records of columns, rows, cells, contents and
// custom data.
#include "OdDbDxfFiler.h"
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"

namespace
{
const wchar_t kSubclass[] = L"AcDbLinkedTableData";

// A count group: never negative. Counts bound the records that may follow;
// the arrays grow only by the records that are there.
OdInt32 readCount(OdDbDxfFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError(eBadDxfSequence);
  return count;
}

bool isMarker(OdDbDxfFiler* pFiler, const wchar_t* marker)
{
  return pFiler->readString() == OdString(marker);
}

// The slot `index` of an array that grows as its records are read: past the
// declared count an invalid index, else the existing element or a new one.
template <class T>
T& slotAt(OdArray<T>& items, OdInt32 index, OdInt32 declared)
{
  if (index < 0 || index >= declared) throw OdError_InvalidIndex();
  while (OdInt32(items.length()) <= index) items.append(T());
  return items[OdUInt32(index)];
}

// Stores a record read at `index` of an array that grows as records come.
template <class T>
void storeAt(OdArray<T>& items, OdInt32 index, const T& record)
{
  if (OdUInt32(index) < items.length())
    items[OdUInt32(index)] = record;
  else
    items.append(record);
}

// Reads the groups of a format sub-record into `format`, from before or after
// its "TABLEFORMAT_BEGIN" group.
void readFormat(OdDbDxfFiler* pFiler, OdTableFormatData& format)
{
  format.dxfIn(pFiler);
}
}  // namespace

// ---- Custom data ----

void writeDxfCustomDataMap(OdDbDxfFiler* pFiler, const OdTableCustomDataItemArray& items)
{
  pFiler->writeString(1, OdString(L"DATAMAP_BEGIN"));
  pFiler->writeInt32(90, OdInt32(items.length()));
  for (const OdTableCustomDataItem& item : items)
  {
    pFiler->writeString(300, item.key);
    pFiler->writeString(301, OdString(L"DATAMAP_VALUE"));
    item.value.dxfOutFields(pFiler);
  }
  pFiler->writeString(309, OdString(L"DATAMAP_END"));
}

void readDxfCustomDataMap(OdDbDxfFiler* pFiler, OdTableCustomDataItemArray& items)
{
  if (pFiler->atEndOfSubclass()) return;
  if (pFiler->nextGroupCode() != 1)
  {
    pFiler->pushBackItem();
    return;
  }
  if (!isMarker(pFiler, L"DATAMAP_BEGIN")) return;
  OdInt32 declared = OdInt32(items.length());
  OdInt32 current = 0;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90:
        declared = readCount(pFiler);
        items.clear();
        break;
      case 300:
        slotAt(items, current, declared).key = pFiler->readString();
        break;
      case 301:
        if (isMarker(pFiler, L"DATAMAP_VALUE"))
        {
          slotAt(items, current, declared).value.dxfInFields(pFiler);
          ++current;
        }
        break;
      case 309:
        if (isMarker(pFiler, L"DATAMAP_END")) return;
        break;
      default:
        break;
    }
  }
}

// ---- Contents ----

void OdTableCellContentData::writeDxf(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(302, OdString(L"CONTENT"));
  pFiler->writeString(1, OdString(L"CELLCONTENT_BEGIN"));
  pFiler->writeInt32(90, contentType);
  if (contentType == kTableContentValue)
  {
    pFiler->writeString(300, OdString(L"VALUE"));
    value.dxfOutFields(pFiler);
  }
  else if (contentType == kTableContentField || contentType == kTableContentBlock)
  {
    pFiler->writeObjectId(340, objectId);
  }
  pFiler->writeInt32(91, OdInt32(attributeValues.length()));
  OdInt32 position = 0;
  for (const OdTableBlockAttributeData& attribute : attributeValues)
  {
    pFiler->writeObjectId(330, attribute.attDefId);
    pFiler->writeString(301, attribute.text);
    pFiler->writeInt32(92, ++position);
  }
  pFiler->writeString(309, OdString(L"CELLCONTENT_END"));
  pFiler->writeString(1, OdString(L"FORMATTEDCELLCONTENT_BEGIN"));
  pFiler->writeInt16(170, OdInt16(contentFormatFlag));
  if (contentFormatFlag != 0) format.contentFormat.dxfOut(pFiler);
  pFiler->writeString(309, OdString(L"FORMATTEDCELLCONTENT_END"));
}

void OdTableCellContentData::readDxf(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (code == 300)
    {
      // A value outside the content level is read and dropped.
      if (isMarker(pFiler, L"VALUE"))
      {
        OdValue dropped;
        dropped.dxfInFields(pFiler);
      }
      continue;
    }
    if (code != 1) continue;
    const OdString marker = pFiler->readString();
    if (marker == L"CELLCONTENT_BEGIN")
    {
      OdInt32 declared = OdInt32(attributeValues.length());
      OdInt32 current = 0;
      while (!pFiler->atEndOfSubclass())
      {
        const int inner = pFiler->nextGroupCode();
        if (inner == 309 && isMarker(pFiler, L"CELLCONTENT_END")) break;
        switch (inner)
        {
          case 90:
            contentType = pFiler->readInt32();
            break;
          case 300:
            if (isMarker(pFiler, L"VALUE")) value.dxfInFields(pFiler);
            break;
          case 340:
            objectId = pFiler->readObjectId();
            break;
          case 91:
            declared = readCount(pFiler);
            attributeValues.clear();
            break;
          case 330:
            slotAt(attributeValues, current, declared).attDefId = pFiler->readObjectId();
            break;
          case 301:
            slotAt(attributeValues, current, declared).text = pFiler->readString();
            break;
          case 92:
            slotAt(attributeValues, current, declared).index = pFiler->readInt32();
            ++current;
            break;
          default:
            break;
        }
      }
    }
    else if (marker == L"FORMATTEDCELLCONTENT_BEGIN")
    {
      while (!pFiler->atEndOfSubclass())
      {
        const int inner = pFiler->nextGroupCode();
        if (inner == 309 && isMarker(pFiler, L"FORMATTEDCELLCONTENT_END")) break;
        if (inner == 170)
          contentFormatFlag = pFiler->readInt16();
        else if (inner == 300 && isMarker(pFiler, L"CONTENTFORMAT"))
          format.contentFormat.dxfIn(pFiler);
      }
      return;
    }
  }
}

// ---- Cells ----

void OdTableCellData::writeDxf(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(300, OdString(L"CELL"));
  pFiler->writeString(1, OdString(L"LINKEDTABLEDATACELL_BEGIN"));
  pFiler->writeInt32(90, state);
  pFiler->writeString(300, toolTip);
  pFiler->writeInt32(91, customData);
  pFiler->writeString(301, OdString(L"CUSTOMDATA"));
  writeDxfCustomDataMap(pFiler, customDataItems);
  pFiler->writeInt32(92, dataLinkFlag == 3 ? 1 : dataLinkFlag);
  if (dataLinkFlag != 0)
  {
    pFiler->writeObjectId(340, dataLinkId);
    pFiler->writeInt32(93, linkedRowCount);
    pFiler->writeInt32(94, linkedColumnCount);
    pFiler->writeInt32(96, linkExtra);
  }
  pFiler->writeInt32(95, OdInt32(contents.length()));
  for (const OdTableCellContentData& content : contents) content.writeDxf(pFiler);
  pFiler->writeString(309, OdString(L"LINKEDTABLEDATACELL_END"));
  pFiler->writeString(1, OdString(L"FORMATTEDTABLEDATACELL_BEGIN"));
  pFiler->writeString(300, OdString(L"CELLTABLEFORMAT"));
  format.dxfOut(pFiler);
  pFiler->writeString(309, OdString(L"FORMATTEDTABLEDATACELL_END"));
  pFiler->writeString(1, OdString(L"TABLECELL_BEGIN"));
  pFiler->writeInt32(90, cellStyleId);
  pFiler->writeInt32(91, hasGeometry);
  if (hasGeometry != 0)
  {
    pFiler->writeInt32(91, geometryFlags);
    pFiler->writeDouble(40, geometryValue1);
    pFiler->writeDouble(41, geometryValue2);
    pFiler->writeObjectId(330, geometryObjectId);
    pFiler->writeInt32(92, geometryCount);
  }
  pFiler->writeString(309, OdString(L"TABLECELL_END"));
}

void OdTableCellData::readDxf(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() != 1) continue;
    const OdString marker = pFiler->readString();
    if (marker == L"LINKEDTABLEDATACELL_BEGIN")
    {
      while (!pFiler->atEndOfSubclass())
      {
        const int code = pFiler->nextGroupCode();
        if (code == 309 && isMarker(pFiler, L"LINKEDTABLEDATACELL_END")) break;
        switch (code)
        {
          case 90:
            state = pFiler->readInt32();
            break;
          case 91:
            customData = pFiler->readInt32();
            break;
          case 92:
          {
            const OdInt32 flag = pFiler->readInt32();
            dataLinkFlag = flag == 1 ? 3 : flag;
            break;
          }
          case 93:
            linkedRowCount = pFiler->readInt32();
            break;
          case 94:
            linkedColumnCount = pFiler->readInt32();
            break;
          case 96:
            linkExtra = pFiler->readInt32();
            break;
          case 340:
            dataLinkId = pFiler->readObjectId();
            break;
          case 300:
            toolTip = pFiler->readString();
            break;
          case 301:
            if (isMarker(pFiler, L"CUSTOMDATA")) readDxfCustomDataMap(pFiler, customDataItems);
            break;
          case 302:
            if (isMarker(pFiler, L"CONTENT"))
            {
              OdTableCellContentData content;
              content.readDxf(pFiler);
              contents.append(content);
            }
            break;
          default:
            break;
        }
      }
    }
    else if (marker == L"FORMATTEDTABLEDATACELL_BEGIN")
    {
      while (!pFiler->atEndOfSubclass())
      {
        const int code = pFiler->nextGroupCode();
        if (code == 309 && isMarker(pFiler, L"FORMATTEDTABLEDATACELL_END")) break;
        if (code == 300 && isMarker(pFiler, L"CELLTABLEFORMAT")) readFormat(pFiler, format);
      }
    }
    else if (marker == L"TABLECELL_BEGIN")
    {
      bool nextIsGeometryFlags = false;
      while (!pFiler->atEndOfSubclass())
      {
        const int code = pFiler->nextGroupCode();
        if (code == 309 && isMarker(pFiler, L"TABLECELL_END")) break;
        switch (code)
        {
          case 90:
            cellStyleId = pFiler->readInt32();
            break;
          case 91:
            (nextIsGeometryFlags ? geometryFlags : hasGeometry) = pFiler->readInt32();
            nextIsGeometryFlags = !nextIsGeometryFlags;
            break;
          case 92:
            geometryCount = pFiler->readInt32();
            break;
          case 40:
            geometryValue1 = pFiler->readDouble();
            break;
          case 41:
            geometryValue2 = pFiler->readDouble();
            break;
          case 330:
            geometryObjectId = pFiler->readObjectId();
            break;
          default:
            break;
        }
      }
      return;
    }
  }
}

// ---- Columns ----

void OdTableColumnData::writeDxf(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(300, OdString(L"COLUMN"));
  pFiler->writeString(1, OdString(L"LINKEDTABLEDATACOLUMN_BEGIN"));
  pFiler->writeString(300, name);
  pFiler->writeInt32(91, customData);
  pFiler->writeString(301, OdString(L"CUSTOMDATA"));
  writeDxfCustomDataMap(pFiler, customDataItems);
  pFiler->writeString(309, OdString(L"LINKEDTABLEDATACOLUMN_END"));
  pFiler->writeString(1, OdString(L"FORMATTEDTABLEDATACOLUMN_BEGIN"));
  pFiler->writeString(300, OdString(L"COLUMNTABLEFORMAT"));
  format.dxfOut(pFiler);
  pFiler->writeString(309, OdString(L"FORMATTEDTABLEDATACOLUMN_END"));
  pFiler->writeString(1, OdString(L"TABLECOLUMN_BEGIN"));
  pFiler->writeInt32(90, cellStyleId);
  pFiler->writeDouble(40, width);
  pFiler->writeString(309, OdString(L"TABLECOLUMN_END"));
}

void OdTableColumnData::readDxf(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() != 1) continue;
    const OdString marker = pFiler->readString();
    if (marker == L"LINKEDTABLEDATACOLUMN_BEGIN")
    {
      while (!pFiler->atEndOfSubclass())
      {
        const int code = pFiler->nextGroupCode();
        if (code == 309 && isMarker(pFiler, L"LINKEDTABLEDATACOLUMN_END")) break;
        if (code == 300)
          name = pFiler->readString();
        else if (code == 91)
          customData = pFiler->readInt32();
        else if (code == 301 && isMarker(pFiler, L"CUSTOMDATA"))
          readDxfCustomDataMap(pFiler, customDataItems);
      }
    }
    else if (marker == L"FORMATTEDTABLEDATACOLUMN_BEGIN")
    {
      if (pFiler->atEndOfSubclass()) return;
      if (pFiler->nextGroupCode() != 300)
      {
        pFiler->pushBackItem();
        continue;
      }
      if (!isMarker(pFiler, L"COLUMNTABLEFORMAT")) continue;
      while (!pFiler->atEndOfSubclass())
      {
        const int code = pFiler->nextGroupCode();
        if (code == 309 && isMarker(pFiler, L"FORMATTEDTABLEDATACOLUMN_END")) break;
        if (code == 1 && isMarker(pFiler, L"TABLEFORMAT_BEGIN")) readFormat(pFiler, format);
      }
    }
    else if (marker == L"TABLECOLUMN_BEGIN")
    {
      while (!pFiler->atEndOfSubclass())
      {
        const int code = pFiler->nextGroupCode();
        if (code == 309 && isMarker(pFiler, L"TABLECOLUMN_END")) break;
        if (code == 90)
          cellStyleId = pFiler->readInt32();
        else if (code == 40)
          width = pFiler->readDouble();
      }
      return;
    }
  }
}

// ---- Rows ----

void OdTableRowData::writeDxf(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(301, OdString(L"ROW"));
  pFiler->writeString(1, OdString(L"LINKEDTABLEDATAROW_BEGIN"));
  pFiler->writeInt32(90, OdInt32(cells.length()));
  for (const OdTableCellData& cell : cells) cell.writeDxf(pFiler);
  pFiler->writeInt32(91, customData);
  pFiler->writeString(301, OdString(L"CUSTOMDATA"));
  writeDxfCustomDataMap(pFiler, customDataItems);
  pFiler->writeString(309, OdString(L"LINKEDTABLEDATAROW_END"));
  pFiler->writeString(1, OdString(L"FORMATTEDTABLEDATAROW_BEGIN"));
  pFiler->writeString(300, OdString(L"ROWTABLEFORMAT"));
  format.dxfOut(pFiler);
  pFiler->writeString(309, OdString(L"FORMATTEDTABLEDATAROW_END"));
  pFiler->writeString(1, OdString(L"TABLEROW_BEGIN"));
  pFiler->writeInt32(90, cellStyleId);
  pFiler->writeDouble(40, height);
  pFiler->writeString(309, OdString(L"TABLEROW_END"));
}

void OdTableRowData::readDxf(OdDbDxfFiler* pFiler)
{
  if (pFiler->atEndOfSubclass()) return;
  if (pFiler->nextGroupCode() != 1)
  {
    pFiler->pushBackItem();
    return;
  }
  if (!isMarker(pFiler, L"LINKEDTABLEDATAROW_BEGIN")) return;
  OdInt32 declared = OdInt32(cells.length());
  OdInt32 next = 0;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90:
        declared = readCount(pFiler);
        cells.clear();
        break;
      case 91:
        customData = pFiler->readInt32();
        break;
      case 300:
        if (isMarker(pFiler, L"CELL"))
        {
          if (next >= declared) throw OdError_InvalidIndex();
          OdTableCellData cell;
          cell.readDxf(pFiler);
          storeAt(cells, next++, cell);
        }
        break;
      case 301:
        if (isMarker(pFiler, L"CUSTOMDATA")) readDxfCustomDataMap(pFiler, customDataItems);
        break;
      case 309:
        pFiler->readString();
        break;
      case 1:
      {
        const OdString marker = pFiler->readString();
        if (marker == L"FORMATTEDTABLEDATAROW_BEGIN")
        {
          while (!pFiler->atEndOfSubclass())
          {
            const int code = pFiler->nextGroupCode();
            if (code == 309 && isMarker(pFiler, L"FORMATTEDTABLEDATAROW_END")) break;
            if (code == 300 && isMarker(pFiler, L"ROWTABLEFORMAT")) readFormat(pFiler, format);
          }
        }
        else if (marker == L"TABLEROW_BEGIN")
        {
          while (!pFiler->atEndOfSubclass())
          {
            const int code = pFiler->nextGroupCode();
            if (code == 309 && isMarker(pFiler, L"TABLEROW_END")) break;
            if (code == 90)
              cellStyleId = pFiler->readInt32();
            else if (code == 40)
              height = pFiler->readDouble();
          }
          return;
        }
        break;
      }
      default:
        break;
    }
  }
}

// ---- The table data level ----

void OdDbLinkedTableDataImpl::writeDxfData(OdDbDxfFiler* pFiler)
{
  pFiler->writeInt32(90, OdInt32(columns.length()));
  for (const OdTableColumnData& column : columns) column.writeDxf(pFiler);
  pFiler->writeInt32(91, OdInt32(rows.length()));
  for (const OdTableRowData& row : rows) row.writeDxf(pFiler);
  collectFieldIds();
  pFiler->writeInt32(92, OdInt32(fieldIds.length()));
  for (const OdDbObjectId& id : fieldIds) pFiler->writeObjectId(360, id);
}

void OdDbLinkedTableDataImpl::readDxfData(OdDbDxfFiler* pFiler)
{
  OdInt32 declaredColumns = OdInt32(columns.length());
  OdInt32 declaredRows = numRows();
  OdInt32 declaredFields = OdInt32(fieldIds.length());
  OdInt32 nextColumn = 0, nextRow = 0, nextField = 0;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90:
        declaredColumns = readCount(pFiler);
        columns.clear();
        break;
      case 91:
        declaredRows = readCount(pFiler);
        rows.clear();
        break;
      case 92:
        declaredFields = readCount(pFiler);
        fieldIds.clear();
        break;
      case 300:
        if (isMarker(pFiler, L"COLUMN"))
        {
          if (nextColumn >= declaredColumns) throw OdError_InvalidIndex();
          OdTableColumnData column;
          column.readDxf(pFiler);
          storeAt(columns, nextColumn++, column);
        }
        break;
      case 301:
        if (isMarker(pFiler, L"ROW"))
        {
          if (nextRow >= declaredRows) throw OdError_InvalidIndex();
          OdTableRowData row;
          row.readDxf(pFiler);
          storeAt(rows, nextRow++, row);
        }
        break;
      case 360:
      {
        const OdDbObjectId id = pFiler->readObjectId();
        if (nextField >= declaredFields) throw OdError_InvalidIndex();
        storeAt(fieldIds, nextField++, id);
        break;
      }
      default:
        break;
    }
  }
}

OdResult OdDbLinkedTableData::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbLinkedData::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdDbLinkedTableDataImpl::getImpl(this)->readDxfData(pFiler);
  return eOk;
}

void OdDbLinkedTableData::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbLinkedData::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  OdDbLinkedTableDataImpl::getImpl(this)->writeDxfData(pFiler);
}
