// Formatted table data: the class, its merged ranges, rows and columns inserted with inherited formats, and its filing.
#include "OdDbFormattedTableData.h"

#include <cmath>

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFormattedTableDataImpl.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbFormattedTableData, OdDbLinkedTableData, L"AcDbFormattedTableData",
                       &OdDbFormattedTableData::pseudoConstructor, 27, 25, 0x480, L"", L"", 0x180)

OdRxObjectPtr OdDbFormattedTableData::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbFormattedTableData, OdDbFormattedTableDataImpl>, kOdRxObjAttach);
}

OdDbFormattedTableData::OdDbFormattedTableData() : OdDbLinkedTableData(new OdDbFormattedTableDataImpl) {}
OdDbFormattedTableData::OdDbFormattedTableData(OdDbFormattedTableDataImpl* pImpl) : OdDbLinkedTableData(pImpl) {}
OdDbFormattedTableData::~OdDbFormattedTableData() = default;

OdDbFormattedTableDataImpl::OdDbFormattedTableDataImpl()
{
  tableFormat.formatKind = 4;
}

OdDbTableStylePtr OdDbFormattedTableDataImpl::tableStyle() const
{
  if (tableStyleId.isNull()) return OdDbTableStylePtr();
  return OdDbTableStylePtr(tableStyleId.openObjectOrThrow(kOpenForRead));
}

bool OdDbFormattedTableDataImpl::styleFor(OdInt32 rowIndex, OdInt32 columnIndex, OdDbTableStylePtr& pStyle,
                                          OdString& name)
{
  cellStyleName(name, rowIndex, columnIndex);
  if (name.isEmpty()) return false;
  pStyle = tableStyle();
  return !pStyle.isNull();
}

namespace
{
OdDbFormattedTableDataImpl* implOf(const OdDbFormattedTableData* pObject)
{
  return OdDbFormattedTableDataImpl::getImpl(pObject);
}

// A new value content that carries only the format of the source content.
OdTableCellContentData contentWithFormatOf(const OdTableCellContentData& source)
{
  OdTableCellContentData content;
  content.format = source.format;
  return content;
}

// The formats, cell style and content formats of one cell given to another.
void inheritCellFormat(OdTableCellData& target, const OdTableCellData& source)
{
  for (const OdTableCellContentData& content : source.contents) target.contents.append(contentWithFormatOf(content));
  target.format = source.format;
  target.cellStyleId = source.cellStyleId;
}
}  // namespace

// ---- Rows and columns taking the formats of another ----

OdInt32 OdDbFormattedTableData::insertRowsInheritingFormat(OdInt32 index, OdInt32 source, OdInt32 count)
{
  if (count < 1) throw OdError(eInvalidInput);
  assertWriteEnabled();
  const OdInt32 first = insertRows(index, count);
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  // A source that names no row after the insertion gives nothing to take.
  if (source == -1 || source == first || !pImpl->row(source)) return first;
  const OdTableRowData sourceRow = pImpl->rows[OdUInt32(source)];
  const OdInt32 columnCount = pImpl->numColumns();
  for (OdInt32 r = first; r < first + count; ++r)
  {
    OdTableRowData* pRow = pImpl->row(r);
    if (!pRow) continue;
    pRow->height = sourceRow.height;
    pRow->format = sourceRow.format;
    pRow->cellStyleId = sourceRow.cellStyleId;
  }
  for (OdInt32 c = 0; c < columnCount && c < OdInt32(sourceRow.cells.length()); ++c)
    for (OdInt32 r = first; r < first + count; ++r)
      if (OdTableCellData* pCell = pImpl->cell(r, c)) inheritCellFormat(*pCell, sourceRow.cells[OdUInt32(c)]);
  for (OdInt32 c = 0; c < columnCount; ++c)
  {
    if (!pImpl->isInMergeRange(source, c)) continue;
    const OdTableCellRange range = pImpl->getMergeRange(source, c);
    if (range.topRow == source && range.bottomRow == source)
    {
      for (OdInt32 r = first; r < first + count; ++r)
        pImpl->appendMergeRange(OdTableCellRange(r, range.leftColumn, r, range.rightColumn));
      c = range.rightColumn;  // the walk goes on after the range
    }
  }
  return first;
}

OdInt32 OdDbFormattedTableData::insertColumnsInheritingFormat(OdInt32 index, OdInt32 source, OdInt32 count)
{
  if (count < 1) throw OdError(eInvalidInput);
  assertWriteEnabled();
  const OdInt32 first = insertColumns(index, count);
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  if (source == -1 || source == first || !pImpl->column(source)) return first;
  const OdTableColumnData sourceColumn = pImpl->columns[OdUInt32(source)];
  for (OdInt32 c = first; c < first + count; ++c)
  {
    OdTableColumnData* pColumn = pImpl->column(c);
    if (!pColumn) continue;
    pColumn->width = sourceColumn.width;
    pColumn->format = sourceColumn.format;
    pColumn->cellStyleId = sourceColumn.cellStyleId;
  }
  const OdInt32 rowCount = pImpl->numRows();
  for (OdInt32 r = 0; r < rowCount; ++r)
  {
    const OdTableCellData* pSource = pImpl->cell(r, source);
    if (!pSource) continue;
    const OdTableCellData sourceCell = *pSource;
    for (OdInt32 c = first; c < first + count; ++c)
      if (OdTableCellData* pCell = pImpl->cell(r, c)) inheritCellFormat(*pCell, sourceCell);
  }
  for (OdInt32 r = 0; r < rowCount; ++r)
  {
    if (!pImpl->isInMergeRange(r, source)) continue;
    const OdTableCellRange range = pImpl->getMergeRange(r, source);
    if (range.leftColumn == source && range.rightColumn == source)
    {
      for (OdInt32 c = first; c < first + count; ++c)
        pImpl->appendMergeRange(OdTableCellRange(range.topRow, c, range.bottomRow, c));
      r = range.bottomRow;
    }
  }
  return first;
}

// ---- Merged ranges ----

void OdDbFormattedTableData::mergeCells(const OdTableCellRange& range)
{
  assertWriteEnabled();
  implOf(this)->appendMergeRange(range);
}

void OdDbFormattedTableData::unmergeCells(const OdTableCellRange& range)
{
  assertWriteEnabled();
  implOf(this)->removeMergeRange(range);
}

bool OdDbFormattedTableData::isMergedCell(OdInt32 row, OdInt32 column) const
{
  assertReadEnabled();
  return implOf(this)->isInMergeRange(row, column);
}

OdTableCellRange OdDbFormattedTableData::getMergeRange(OdInt32 row, OdInt32 column) const
{
  assertReadEnabled();
  return implOf(this)->getMergeRange(row, column);
}

void OdDbFormattedTableData::reservedFormatOperation1()
{
  throw OdError(eNotImplementedYet);
}

void OdDbFormattedTableData::reservedFormatOperation2()
{
  throw OdError(eNotImplementedYet);
}

// ---- Filing ----

namespace
{
const wchar_t kSubclass[] = L"AcDbFormattedTableData";

// A stored range with a negative index or its ends the wrong way round
// covers no cell the lookups could answer; it is left out on reading.
// Ranges that reach past the table are kept: the lookups treat them.
bool isStorableRange(const OdTableCellRange& range)
{
  return range.topRow >= 0 && range.leftColumn >= 0 && range.topRow <= range.bottomRow &&
         range.leftColumn <= range.rightColumn;
}
}  // namespace

void OdDbFormattedTableDataImpl::writeDwgData(OdDbDwgFiler* pFiler, bool bWithTableData)
{
  if (bWithTableData) OdDbLinkedTableDataImpl::writeDwgData(pFiler, true);
  tableFormat.dwgOut(pFiler);
  pFiler->writeInt32(OdInt32(mergedRanges.length()));
  for (const OdTableCellRange& range : mergedRanges)
  {
    pFiler->writeInt32(range.topRow);
    pFiler->writeInt32(range.leftColumn);
    pFiler->writeInt32(range.bottomRow);
    pFiler->writeInt32(range.rightColumn);
  }
}

OdResult OdDbFormattedTableDataImpl::readDwgData(OdDbDwgFiler* pFiler, bool bWithTableData)
{
  if (bWithTableData)
  {
    const OdResult res = OdDbLinkedTableDataImpl::readDwgData(pFiler, true);
    if (res != eOk) return res;
  }
  tableFormat.dwgIn(pFiler);
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  // The count drives the reads only: the list grows by the ranges read, so
  // a count beyond the data ends at its end.
  OdArray<OdTableCellRange> ranges;
  for (OdInt32 i = 0; i < count; ++i)
  {
    OdTableCellRange range;
    range.topRow = pFiler->readInt32();
    range.leftColumn = pFiler->readInt32();
    range.bottomRow = pFiler->readInt32();
    range.rightColumn = pFiler->readInt32();
    if (isStorableRange(range)) ranges.append(range);
  }
  mergedRanges = ranges;
  return eOk;
}

void OdDbFormattedTableDataImpl::writeDxfData(OdDbDxfFiler* pFiler)
{
  pFiler->writeString(300, OdString(L"TABLEFORMAT"));
  tableFormat.dxfOut(pFiler);
  pFiler->writeInt32(90, OdInt32(mergedRanges.length()));
  for (const OdTableCellRange& range : mergedRanges)
  {
    pFiler->writeInt32(91, range.topRow);
    pFiler->writeInt32(92, range.leftColumn);
    pFiler->writeInt32(93, range.bottomRow);
    pFiler->writeInt32(94, range.rightColumn);
  }
}

void OdDbFormattedTableDataImpl::readDxfData(OdDbDxfFiler* pFiler)
{
  // Ranges fill slot `next` as their groups come; the count bounds them and
  // the list grows only by the ranges that are there.
  OdInt32 declared = OdInt32(mergedRanges.length());
  OdInt32 next = 0;
  OdArray<OdTableCellRange> ranges = mergedRanges;
  auto slot = [&]() -> OdTableCellRange& {
    if (next >= declared) throw OdError_InvalidIndex();
    while (OdInt32(ranges.length()) <= next) ranges.append(OdTableCellRange());
    return ranges[OdUInt32(next)];
  };
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90:
      {
        const OdInt32 count = pFiler->readInt32();
        if (count < 0) throw OdError(eBadDxfSequence);
        declared = count;
        if (OdInt32(ranges.length()) > count) ranges.resize(OdUInt32(count));
        break;
      }
      case 91: slot().topRow = pFiler->readInt32(); break;
      case 92: slot().leftColumn = pFiler->readInt32(); break;
      case 93: slot().bottomRow = pFiler->readInt32(); break;
      case 94:
        slot().rightColumn = pFiler->readInt32();
        ++next;
        break;
      case 300:
        if (pFiler->readString() == OdString(L"TABLEFORMAT")) tableFormat.dxfIn(pFiler);
        break;
      default: break;
    }
  }
  mergedRanges.clear();
  for (const OdTableCellRange& range : ranges)
    if (isStorableRange(range)) mergedRanges.append(range);
}

OdResult OdDbFormattedTableData::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbLinkedTableData::readDwgFields(pFiler);
  if (res != eOk) return res;
  return implOf(this)->readDwgData(pFiler, false);
}

void OdDbFormattedTableData::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbLinkedTableData::writeDwgFields(pFiler);
  implOf(this)->writeDwgData(pFiler, false);
}

OdResult OdDbFormattedTableData::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbLinkedTableData::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  implOf(this)->readDxfData(pFiler);
  return eOk;
}

void OdDbFormattedTableData::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbLinkedTableData::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  implOf(this)->writeDxfData(pFiler);
}
