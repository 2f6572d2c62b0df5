// Linked table data: the class, the lookups of its record, and its row, column and custom-data
// operations.
#include "OdDbLinkedTableData.h"

#include "DbTableDataPending.h"
#include "OdDbField.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbLinkedTableData, OdDbLinkedData, L"AcDbLinkedTableData",
                       &OdDbLinkedTableData::pseudoConstructor, 27, 25, 0x480, L"", L"", 0x180)

OdRxObjectPtr OdDbLinkedTableData::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLinkedTableData, OdDbLinkedTableDataImpl>,
                       kOdRxObjAttach);
}

OdDbLinkedTableData::OdDbLinkedTableData() : OdDbLinkedData(new OdDbLinkedTableDataImpl) {}
OdDbLinkedTableData::OdDbLinkedTableData(OdDbLinkedTableDataImpl* pImpl) : OdDbLinkedData(pImpl) {}
OdDbLinkedTableData::~OdDbLinkedTableData() = default;

// ---- The record and its lookups ----

OdDbLinkedTableDataImpl::OdDbLinkedTableDataImpl()
{
  OdTableRowData firstRow;
  firstRow.cells.append(OdTableCellData());
  rows.append(firstRow);
  columns.append(OdTableColumnData());
}

OdTableRowData* OdDbLinkedTableDataImpl::row(OdInt32 index)
{
  if (index < 0 || index >= numRows()) return nullptr;
  return &rows[OdUInt32(index)];
}

OdTableColumnData* OdDbLinkedTableDataImpl::column(OdInt32 index)
{
  if (index < 0 || index >= OdInt32(columns.length())) return nullptr;
  return &columns[OdUInt32(index)];
}

OdTableCellData* OdDbLinkedTableDataImpl::cell(OdInt32 rowIndex, OdInt32 columnIndex)
{
  OdTableRowData* pRow = row(rowIndex);
  if (!pRow || columnIndex < 0 || columnIndex >= OdInt32(pRow->cells.length())) return nullptr;
  return &pRow->cells[OdUInt32(columnIndex)];
}

bool OdDbLinkedTableDataImpl::getRowCopy(OdInt32 index, OdTableRowData& out) const
{
  if (index < 0 || index >= numRows()) return false;
  out = rows[OdUInt32(index)];
  return true;
}

OdInt32 OdDbLinkedTableDataImpl::findCustomDataItem(const OdTableCustomDataItemArray& items,
                                                    const OdString& key)
{
  for (OdUInt32 i = 0; i < items.length(); ++i)
    if (items[i].key == key) return OdInt32(i);
  return -1;
}

OdTableCellRange OdDbLinkedTableDataImpl::getMergeRange(OdInt32 rowIndex, OdInt32 columnIndex) const
{
  for (const OdTableCellRange& range : mergedRanges)
  {
    if (!range.contains(rowIndex, columnIndex)) continue;
    if (range.bottomRow >= numRows() || range.rightColumn >= numColumns()) break;
    return range;
  }
  return OdTableCellRange();
}

bool OdDbLinkedTableDataImpl::isInMergeRange(OdInt32 rowIndex, OdInt32 columnIndex) const
{
  for (const OdTableCellRange& range : mergedRanges)
    if (range.contains(rowIndex, columnIndex)) return true;
  return false;
}

void OdDbLinkedTableDataImpl::removeMergeRange(const OdTableCellRange& range)
{
  for (OdUInt32 i = mergedRanges.length(); i-- > 0;)
  {
    const OdTableCellRange& m = mergedRanges[i];
    if (m.topRow == range.topRow && m.bottomRow == range.bottomRow &&
        m.leftColumn == range.leftColumn && m.rightColumn >= range.rightColumn)
      mergedRanges.removeAt(i);
  }
}

void OdDbLinkedTableDataImpl::appendMergeRange(const OdTableCellRange& range)
{
  mergedRanges.append(range);
}

bool OdDbLinkedTableDataImpl::isFormulaContent(const OdTableCellData* pCell, OdInt32 content) const
{
  if (!pCell || content < 0 || content >= OdInt32(pCell->contents.length())) return false;
  const OdTableCellContentData& data = pCell->contents[OdUInt32(content)];
  if (data.contentType != kTableContentField || data.objectId.isNull()) return false;
  OdDbFieldPtr pField = data.objectId.openObjectOrThrow(kOpenForRead);
  return oddbTableFieldCode(pField, 4096).find(L"\\AcExpr ") == 0;
}

void OdDbLinkedTableDataImpl::collectFieldIds()
{
  fieldIds.clear();
  const OdInt32 columnCount = numColumns();
  for (const OdTableRowData& rowData : rows)
    for (OdInt32 c = 0; c < columnCount; ++c)
      for (const OdTableCellContentData& content : rowData.cells[OdUInt32(c)].contents)
        if (content.contentType == kTableContentField) fieldIds.append(content.objectId);
}

// ---- Rows and columns ----

namespace
{
OdTableRowData blankRow(OdInt32 columnCount)
{
  OdTableRowData row;
  row.format.formatKind = 2;
  row.cells.resize(OdUInt32(columnCount));
  return row;
}

OdTableColumnData blankColumn()
{
  OdTableColumnData column;
  column.format.formatKind = 3;
  return column;
}

// The start and end of a range along the axis rows or columns are deleted on.
struct RangeAxis
{
  bool rows;
  OdInt32& first(OdTableCellRange& r) const { return rows ? r.topRow : r.leftColumn; }
  OdInt32& last(OdTableCellRange& r) const { return rows ? r.bottomRow : r.rightColumn; }
};

// The merged ranges after `count` rows or columns were deleted at `index`,
// leaving `remaining`.
void adjustRangesAfterDelete(OdArray<OdTableCellRange>& ranges, RangeAxis axis, OdInt32 index,
                             OdInt32 count, OdInt32 remaining)
{
  for (OdUInt32 i = ranges.length(); i-- > 0;)
  {
    OdTableCellRange range = ranges[i];
    OdInt32& first = axis.first(range);
    OdInt32& last = axis.last(range);
    if (last < index) continue;
    if (first >= index + count)
    {
      first -= count;
      last -= count;
      ranges[i] = range;
      continue;
    }
    if (first >= remaining)
    {
      ranges.removeAt(i);
      continue;
    }
    last = last - count < index ? index - 1 : last - count;
    if (last < first)
      ranges.removeAt(i);
    else
      ranges[i] = range;
  }
}
}  // namespace

OdInt32 OdDbLinkedTableData::numRows() const
{
  assertOpenForRead();
  return OdDbLinkedTableDataImpl::getImpl(this)->numRows();
}

OdInt32 OdDbLinkedTableData::numColumns() const
{
  assertOpenForRead();
  return OdDbLinkedTableDataImpl::getImpl(this)->numColumns();
}

bool OdDbLinkedTableData::canInsert(OdInt32, bool) const
{
  assertOpenForRead();
  return true;
}

bool OdDbLinkedTableData::canDelete(OdInt32, OdInt32, bool) const
{
  assertOpenForRead();
  return true;
}

OdString OdDbLinkedTableData::getColumnName(OdInt32 column) const
{
  assertOpenForRead();
  const OdTableColumnData* pColumn = OdDbLinkedTableDataImpl::getImpl(this)->column(column);
  return pColumn ? pColumn->name : OdString();
}

void OdDbLinkedTableData::setColumnName(OdInt32 column, const OdString& name)
{
  assertWriteEnabled();
  OdTableColumnData* pColumn = OdDbLinkedTableDataImpl::getImpl(this)->column(column);
  if (pColumn) pColumn->name = name;
}

OdInt32 OdDbLinkedTableData::appendRows(OdInt32 count)
{
  if (count < 1) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  const OdInt32 first = pImpl->numRows();
  const OdTableRowData row = blankRow(pImpl->numColumns());
  for (OdInt32 i = 0; i < count; ++i) pImpl->rows.append(row);
  return first;
}

OdInt32 OdDbLinkedTableData::insertRows(OdInt32 index, OdInt32 count)
{
  if (count < 1) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  if (index < 0) index = pImpl->numRows();
  if (index >= pImpl->numRows()) return appendRows(count);
  const OdInt32 columnCount = pImpl->numColumns();
  const OdTableRowData row = blankRow(columnCount);
  for (OdInt32 i = 0; i < count; ++i) pImpl->rows.insertAt(OdUInt32(index), row);

  // Ranges that start on the row above the insertion and reach into it grow.
  if (index > 0)
  {
    for (OdInt32 c = 0; c < columnCount; ++c)
    {
      if (!pImpl->isInMergeRange(index, c)) continue;
      OdTableCellRange range = pImpl->getMergeRange(index, c);
      if (range.topRow != index - 1) continue;
      pImpl->removeMergeRange(range);
      range.bottomRow += count;
      pImpl->appendMergeRange(range);
      c = range.rightColumn;
    }
  }
  // Ranges that start at or below the insertion move down, the lowest first.
  for (OdInt32 j = pImpl->numRows(); j >= index + count; --j)
  {
    const OdInt32 oldRow = j - count;
    for (OdInt32 c = columnCount; c >= 0; --c)
    {
      if (!pImpl->isInMergeRange(oldRow, c)) continue;
      OdTableCellRange range = pImpl->getMergeRange(oldRow, c);
      if (range.topRow != oldRow) continue;
      pImpl->removeMergeRange(range);
      range.topRow += count;
      range.bottomRow += count;
      pImpl->appendMergeRange(range);
    }
  }
  return index;
}

void OdDbLinkedTableData::deleteRows(OdInt32 index, OdInt32 count)
{
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  const OdInt32 rowCount = pImpl->numRows();
  if (index < 0 || index > rowCount - 1 || (index == 0 && count > rowCount - 1))
    throw OdError(eInvalidInput);
  assertWriteEnabled();
  if (count <= 0) return;
  if (index + count > rowCount - 1) count = rowCount - index;
  pImpl->rows.removeSubArray(OdUInt32(index), OdUInt32(index + count - 1));
  adjustRangesAfterDelete(pImpl->mergedRanges, RangeAxis{true}, index, count, pImpl->numRows());
}

OdInt32 OdDbLinkedTableData::appendColumns(OdInt32 count)
{
  if (count < 1) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  const OdInt32 first = pImpl->numColumns();
  const OdTableColumnData column = blankColumn();
  for (OdInt32 i = 0; i < count; ++i)
  {
    pImpl->columns.append(column);
    for (OdTableRowData& row : pImpl->rows) row.cells.append(OdTableCellData());
  }
  return first;
}

OdInt32 OdDbLinkedTableData::insertColumns(OdInt32 index, OdInt32 count)
{
  if (count < 1) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  const OdInt32 rowCount = pImpl->numRows();
  if (index < 0) index = pImpl->numColumns();
  if (index >= pImpl->numColumns()) return appendColumns(count);
  const OdTableColumnData column = blankColumn();
  for (OdInt32 i = 0; i < count; ++i)
  {
    pImpl->columns.insertAt(OdUInt32(index), column);
    for (OdTableRowData& row : pImpl->rows) row.cells.insertAt(OdUInt32(index), OdTableCellData());
  }

  // Ranges that start in the column left of the insertion and reach into it
  // grow.
  if (index > 0 && rowCount > 0)
  {
    for (OdInt32 r = 0; r < rowCount; ++r)
    {
      if (!pImpl->isInMergeRange(r, index)) continue;
      OdTableCellRange range = pImpl->getMergeRange(r, index);
      if (range.leftColumn != index - 1) continue;
      pImpl->removeMergeRange(range);
      range.rightColumn += count;
      pImpl->appendMergeRange(range);
      r = range.bottomRow;
    }
  }
  // Ranges that start at or right of the insertion move right, the
  // rightmost first.
  const OdInt32 columnCount = pImpl->numColumns();
  for (OdInt32 c = columnCount - count; c >= index; --c)
  {
    for (OdInt32 r = rowCount; r >= 0; --r)
    {
      if (!pImpl->isInMergeRange(r, c)) continue;
      OdTableCellRange range = pImpl->getMergeRange(r, c);
      if (range.leftColumn != c) continue;
      pImpl->removeMergeRange(range);
      range.leftColumn += count;
      range.rightColumn += count;
      pImpl->appendMergeRange(range);
    }
  }
  return index;
}

void OdDbLinkedTableData::deleteColumns(OdInt32 index, OdInt32 count)
{
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  const OdInt32 columnCount = pImpl->numColumns();
  if (index < 0 || index > columnCount - 1 || (index == 0 && count > columnCount - 1))
    throw OdError(eInvalidInput);
  assertWriteEnabled();
  if (count <= 0) return;
  if (index + count > columnCount - 1) count = columnCount - index;
  for (OdInt32 i = 0; i < count; ++i)
  {
    for (OdTableRowData& row : pImpl->rows)
    {
      if (OdUInt32(index) >= row.cells.length()) throw OdError_InvalidIndex();
      row.cells.removeAt(OdUInt32(index));
    }
    if (OdUInt32(index) < pImpl->columns.length()) pImpl->columns.removeAt(OdUInt32(index));
  }
  adjustRangesAfterDelete(pImpl->mergedRanges, RangeAxis{false}, index, count, pImpl->numColumns());
}

void OdDbLinkedTableData::setSize(OdInt32 rowCount, OdInt32 columnCount)
{
  if (rowCount < 0 || columnCount < 0) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  if (rowCount < pImpl->numRows() || columnCount < pImpl->numColumns()) pImpl->mergedRanges.clear();
  pImpl->columns.resize(OdUInt32(columnCount));
  for (OdTableColumnData& column : pImpl->columns) column.format.formatKind = 3;
  pImpl->rows.resize(OdUInt32(rowCount));
  for (OdTableRowData& row : pImpl->rows)
  {
    row.cells.resize(OdUInt32(columnCount));
    row.format.formatKind = 2;
  }
}

void OdDbLinkedTableData::clear()
{
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  pImpl->rows.clear();
  pImpl->columns.clear();
  pImpl->fieldIds.clear();
  pImpl->mergedRanges.clear();
}

// ---- Custom data ----

namespace
{
// The integer and the items of the element at (row, column); both null when
// there is none. A row or column is named only when its index exists.
struct CustomDataSlot
{
  OdInt32* pValue = nullptr;
  OdTableCustomDataItemArray* pItems = nullptr;
};

CustomDataSlot integerSlot(OdDbLinkedTableDataImpl* pImpl, OdInt32 row, OdInt32 column)
{
  CustomDataSlot slot;
  if (row == -1 && column >= 0 && column < pImpl->numColumns())
  {
    if (OdTableColumnData* pColumn = pImpl->column(column))
      slot = {&pColumn->customData, &pColumn->customDataItems};
  }
  else if (column == -1 && row >= 0 && row < pImpl->numRows())
  {
    OdTableRowData* pRow = pImpl->row(row);
    slot = {&pRow->customData, &pRow->customDataItems};
  }
  else if (OdTableCellData* pCell = pImpl->cell(row, column))
  {
    slot = {&pCell->customData, &pCell->customDataItems};
  }
  return slot;
}

// Any row -1 names a column, any column -1 a row.
CustomDataSlot itemSlot(OdDbLinkedTableDataImpl* pImpl, OdInt32 row, OdInt32 column)
{
  CustomDataSlot slot;
  if (row == -1)
  {
    if (OdTableColumnData* pColumn = pImpl->column(column))
      slot = {&pColumn->customData, &pColumn->customDataItems};
  }
  else if (column == -1)
  {
    if (OdTableRowData* pRow = pImpl->row(row)) slot = {&pRow->customData, &pRow->customDataItems};
  }
  else if (OdTableCellData* pCell = pImpl->cell(row, column))
  {
    slot = {&pCell->customData, &pCell->customDataItems};
  }
  return slot;
}
}  // namespace

OdInt32 OdDbLinkedTableData::customData(OdInt32 row, OdInt32 column) const
{
  if (row == -1 && column == -1) return 0;
  assertOpenForRead();
  const CustomDataSlot slot = integerSlot(OdDbLinkedTableDataImpl::getImpl(this), row, column);
  return slot.pValue ? *slot.pValue : 0;
}

void OdDbLinkedTableData::setCustomData(OdInt32 row, OdInt32 column, OdInt32 value)
{
  if (row == -1 && column == -1) throw OdError(eInvalidInput);
  assertWriteEnabled();
  const CustomDataSlot slot = integerSlot(OdDbLinkedTableDataImpl::getImpl(this), row, column);
  if (!slot.pValue) throw OdError(eInvalidInput);
  *slot.pValue = value;
}

OdValue OdDbLinkedTableData::customDataValue(OdInt32 row, OdInt32 column, const OdString& key) const
{
  assertOpenForRead();
  if (row == -1 && column == -1) throw OdError(eInvalidInput);
  const CustomDataSlot slot = itemSlot(OdDbLinkedTableDataImpl::getImpl(this), row, column);
  if (!slot.pItems) throw OdError(eInvalidInput);
  const OdInt32 at = OdDbLinkedTableDataImpl::findCustomDataItem(*slot.pItems, key);
  return at < 0 ? OdValue() : OdValue((*slot.pItems)[OdUInt32(at)].value);
}

void OdDbLinkedTableData::setCustomDataValue(OdInt32 row, OdInt32 column, const OdString& key,
                                             const OdValue* pValue)
{
  assertWriteEnabled();
  if (row == -1 && column == -1) return;
  const CustomDataSlot slot = itemSlot(OdDbLinkedTableDataImpl::getImpl(this), row, column);
  if (!slot.pItems) return;
  OdTableCustomDataItemArray& items = *slot.pItems;
  const OdInt32 at = OdDbLinkedTableDataImpl::findCustomDataItem(items, key);
  if (at < 0)
  {
    // A new key without a value adds nothing.
    if (!pValue) return;
    OdTableCustomDataItem item;
    item.key = key;
    item.value = *pValue;
    items.append(item);
  }
  else if (pValue)
  {
    items[OdUInt32(at)].value = *pValue;
  }
  else
  {
    items.removeAt(OdUInt32(at));
  }
}
