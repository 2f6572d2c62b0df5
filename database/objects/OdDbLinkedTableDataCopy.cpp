// Linked table data: copying ranges of cells, rows, columns and merged ranges between table data
// objects.
#include "DbTableDataPending.h"
#include "OdDbField.h"
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"

namespace
{
enum
{
  kLinked = OdTableCellData::kStateLinked
};

bool has(OdInt32 flags, OdInt32 bit)
{
  return (flags & bit) != 0;
}

// The contents of the source cell that the flags let through, appended to
// the destination cell; field contents get copies of their fields.
void copyContents(const OdTableCellData& source, OdTableCellData& target, OdInt32 flags,
                  OdDbDatabase* pDb)
{
  target.contents.clear();
  for (OdUInt32 k = 0; k < source.contents.length(); ++k)
  {
    const OdTableCellContentData& content = source.contents[k];
    switch (content.contentType)
    {
      case kTableContentBlock:
        if (!has(flags, OdDbLinkedTableData::kSkipBlockContents)) target.contents.append(content);
        break;
      case kTableContentField:
      {
        if (has(flags, OdDbLinkedTableData::kSkipFieldContents) &&
            (has(flags, OdDbLinkedTableData::kSkipAllFields) || content.objectId.isNull()))
          break;
        OdDbFieldPtr pField = content.objectId.openObjectOrThrow(kOpenForRead);
        OdTableCellContentData copy = content;
        copy.objectId = oddbCopyTableField(pField, pDb ? pDb : pField->database());
        target.contents.append(copy);
        break;
      }
      default:
        if (!has(flags, OdDbLinkedTableData::kSkipValueContents)) target.contents.append(content);
        break;
    }
    // With contents skipped, later ones sit at lower places: the format goes
    // to the place the source content has, when the target has one there.
    if (!has(flags, OdDbLinkedTableData::kSkipContentFormats) && k < target.contents.length())
      target.contents[k].format = content.format;
  }
}

void copyData(OdDbLinkedTableData* pTarget, const OdDbLinkedTableData* pSource, OdInt32 flags,
              const OdTableCellRange& s, const OdTableCellRange& d)
{
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(pTarget);
  // A copy of the source record: the source may be this very object.
  const OdDbLinkedTableDataImpl* pFrom = OdDbLinkedTableDataImpl::getImpl(pSource);
  const OdArray<OdTableRowData> sourceRows = pFrom->rows;
  const OdArray<OdTableColumnData> sourceColumns = pFrom->columns;
  const OdArray<OdTableCellRange> sourceRanges = pFrom->mergedRanges;
  const OdTableFormatData sourceFormat = pFrom->tableFormat;
  const OdDbObjectId sourceStyle = pFrom->tableStyleId;
  const OdInt32 sourceRowCount = pFrom->numRows();
  const OdInt32 sourceColumnCount = pFrom->numColumns();

  if (pImpl->numRows() == 0 && !has(flags, OdDbLinkedTableData::kCopyMayResize)) return;
  const OdInt64 neededRows = OdInt64(s.bottomRow) - s.topRow + d.topRow + 1;
  const OdInt64 neededColumns = OdInt64(s.rightColumn) - s.leftColumn + d.leftColumn + 1;
  if (neededRows > pImpl->numRows() || neededColumns > pImpl->numColumns())
  {
    if (!has(flags, OdDbLinkedTableData::kCopyMayResize)) return;
    if (neededRows > 0x7FFFFFFF || neededColumns > 0x7FFFFFFF || neededRows < 0 ||
        neededColumns < 0)
      throw OdError(eInvalidInput);
    pTarget->setSize(OdInt32(neededRows), OdInt32(neededColumns));
  }
  pImpl->tableFormat = sourceFormat;
  pImpl->tableStyleId = sourceStyle;

  OdDbDatabase* pDb = pTarget->database();
  for (OdInt32 i = s.topRow; i <= s.bottomRow; ++i)
  {
    const OdTableRowData& sourceRow = sourceRows[OdUInt32(i)];
    OdTableRowData& targetRow = pImpl->rows[OdUInt32(d.topRow + i - s.topRow)];
    for (OdInt32 j = s.leftColumn; j <= s.rightColumn; ++j)
    {
      const OdTableCellData& from = sourceRow.cells[OdUInt32(j)];
      OdTableCellData& to = targetRow.cells[OdUInt32(d.leftColumn + j - s.leftColumn)];
      if (!has(flags, OdDbLinkedTableData::kSkipContents)) copyContents(from, to, flags, pDb);
      if (!has(flags, OdDbLinkedTableData::kSkipLinks) && (from.state & kLinked))
      {
        to.dataLinkFlag = from.dataLinkFlag;
        to.dataLinkId = from.dataLinkId;
        to.linkedRowCount = from.linkedRowCount;
        to.linkedColumnCount = from.linkedColumnCount;
        to.linkExtra = from.linkExtra;
        to.state |= kLinked;
      }
      if (!has(flags, OdDbLinkedTableData::kSkipCellStyles)) to.cellStyleId = from.cellStyleId;
      if (!has(flags, OdDbLinkedTableData::kSkipCellFormats)) to.format = from.format;
      if (!has(flags, OdDbLinkedTableData::kSkipCellStates)) to.state = from.state;
    }
    targetRow.cellStyleId = sourceRow.cellStyleId;
    targetRow.format = sourceRow.format;
    if (has(flags, OdDbLinkedTableData::kCopyRowHeights)) targetRow.height = sourceRow.height;
  }
  if (has(flags, OdDbLinkedTableData::kCopyColumnWidths))
  {
    for (OdInt32 j = s.leftColumn; j <= s.rightColumn; ++j)
      pImpl->columns[OdUInt32(d.leftColumn + j - s.leftColumn)].width =
          sourceColumns[OdUInt32(j)].width;
  }
  if (has(flags, OdDbLinkedTableData::kSkipMergedRanges)) return;
  for (OdInt32 i = s.topRow; i <= s.bottomRow; ++i)
  {
    for (OdInt32 j = s.leftColumn; j <= s.rightColumn; ++j)
    {
      // The source's merge lookup, on the copy of its ranges.
      for (const OdTableCellRange& range : sourceRanges)
      {
        if (!range.contains(i, j)) continue;
        if (range.bottomRow >= sourceRowCount || range.rightColumn >= sourceColumnCount) break;
        if (range.topRow == i && range.leftColumn == j)
        {
          pImpl->appendMergeRange(OdTableCellRange(
              range.topRow + d.topRow - s.topRow, range.leftColumn + d.leftColumn - s.leftColumn,
              range.bottomRow + d.topRow - s.topRow,
              range.rightColumn + d.leftColumn - s.leftColumn));
        }
        break;
      }
    }
  }
}
}  // namespace

void OdDbLinkedTableData::copyTableData(const OdDbLinkedTableData* pSource, OdInt32 flags)
{
  assertWriteEnabled();
  const OdTableCellRange whole(0, 0, pSource->numRows() - 1, pSource->numColumns() - 1);
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  pImpl->tableFormat = OdDbLinkedTableDataImpl::getImpl(pSource)->tableFormat;
  copyData(this, pSource, flags, whole, whole);
  pImpl->tableStyleId = OdDbLinkedTableDataImpl::getImpl(pSource)->tableStyleId;
}

void OdDbLinkedTableData::copyRange(const OdDbLinkedTableData* pSource, OdInt32 flags,
                                    const OdTableCellRange& sourceRange,
                                    const OdTableCellRange& targetRange)
{
  assertWriteEnabled();
  copyData(this, pSource, flags, sourceRange, targetRange);
}
