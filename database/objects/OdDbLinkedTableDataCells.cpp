// Linked table data: cell state, tool tips, the list of contents, and their data types and formats.
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"

namespace
{
enum
{
  kContentLocks = 1 | 2,
  kLinkedState = OdTableCellData::kStateLinked,
  kNoContentDataType = 512,
  kDataTypeOverride = 0x1
};

bool isEditable(const OdTableCellData* pCell)
{
  return pCell && (pCell->state & kContentLocks) == 0;
}

bool hasContent(const OdTableCellData& cell, OdInt32 index)
{
  return index >= 0 && index < OdInt32(cell.contents.length());
}

// The cell that a changing operation works on: eInvalidInput when it is
// missing, eIsWriteProtected when its content is locked.
OdTableCellData& editableCell(OdDbLinkedTableDataImpl* pImpl, OdInt32 row, OdInt32 column)
{
  OdTableCellData* pCell = pImpl->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  if (!isEditable(pCell)) throw OdError(eIsWriteProtected);
  return *pCell;
}

const OdTableCellData* readCell(const OdDbLinkedTableData* pTable, OdInt32 row, OdInt32 column)
{
  return OdDbLinkedTableDataImpl::getImpl(pTable)->cell(row, column);
}

// A cell without contents gets a new one.
void ensureContent(OdTableCellData& cell)
{
  if (cell.contents.isEmpty()) cell.contents.append(OdTableCellContentData());
}
}  // namespace

// ---- Cell state and tool tip ----

bool OdDbLinkedTableData::isContentEditable(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  return isEditable(readCell(this, row, column));
}

OdInt32 OdDbLinkedTableData::cellState(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  const OdTableCellData* pCell = readCell(this, row, column);
  return pCell ? pCell->state : 0;
}

void OdDbLinkedTableData::setCellState(OdInt32 row, OdInt32 column, OdInt32 state)
{
  assertWriteEnabled();
  OdTableCellData* pCell = OdDbLinkedTableDataImpl::getImpl(this)->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  pCell->state = (state & ~kLinkedState) | (pCell->state & kLinkedState);
}

OdString OdDbLinkedTableData::toolTip(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  const OdTableCellData* pCell = readCell(this, row, column);
  return pCell ? pCell->toolTip : OdString();
}

void OdDbLinkedTableData::setToolTip(OdInt32 row, OdInt32 column, const OdString& toolTip)
{
  assertWriteEnabled();
  OdTableCellData* pCell = OdDbLinkedTableDataImpl::getImpl(this)->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  pCell->toolTip = toolTip;
}

// ---- The list of contents ----

OdInt32 OdDbLinkedTableData::numContents(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  const OdTableCellData* pCell = readCell(this, row, column);
  if (!pCell) throw OdError(eInvalidInput);
  return OdInt32(pCell->contents.length());
}

OdInt32 OdDbLinkedTableData::createContent(OdInt32 row, OdInt32 column, OdInt32 index)
{
  assertWriteEnabled();
  OdTableCellData* pCell = OdDbLinkedTableDataImpl::getImpl(this)->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  if (hasContent(*pCell, index))
  {
    pCell->contents.insertAt(OdUInt32(index), OdTableCellContentData());
    return index;
  }
  pCell->contents.append(OdTableCellContentData());
  return OdInt32(pCell->contents.length()) - 1;
}

void OdDbLinkedTableData::moveContent(OdInt32 row, OdInt32 column, OdInt32 from, OdInt32 to)
{
  assertWriteEnabled();
  OdTableCellData* pCell = OdDbLinkedTableDataImpl::getImpl(this)->cell(row, column);
  if (!pCell || from == to || from < 0 || to < 0) throw OdError(eInvalidInput);
  if (!hasContent(*pCell, from < to ? to : from)) throw OdError(eInvalidInput);
  const OdInt32 step = from < to ? 1 : -1;
  for (OdInt32 i = from; i != to; i += step)
    pCell->contents[OdUInt32(i)].swap(pCell->contents[OdUInt32(i + step)]);
}

void OdDbLinkedTableData::deleteContent(OdInt32 row, OdInt32 column, OdInt32 index)
{
  assertWriteEnabled();
  OdTableCellData* pCell = OdDbLinkedTableDataImpl::getImpl(this)->cell(row, column);
  if (!isEditable(pCell)) throw OdError(eIsWriteProtected);
  if (hasContent(*pCell, index)) pCell->contents.removeAt(OdUInt32(index));
}

void OdDbLinkedTableData::deleteContents(OdInt32 row, OdInt32 column)
{
  assertWriteEnabled();
  editableCell(OdDbLinkedTableDataImpl::getImpl(this), row, column).contents.clear();
}

void OdDbLinkedTableData::deleteContentsInRange(const OdTableCellRange& range)
{
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  // Only cells of the grid can be met: the walk keeps to it.
  const OdInt32 top = range.topRow < 0 ? 0 : range.topRow;
  const OdInt32 bottom =
      range.bottomRow < pImpl->numRows() ? range.bottomRow : pImpl->numRows() - 1;
  for (OdInt32 r = top; r <= bottom; ++r)
  {
    const OdInt32 cells = OdInt32(pImpl->rows[OdUInt32(r)].cells.length());
    const OdInt32 left = range.leftColumn < 0 ? 0 : range.leftColumn;
    const OdInt32 right = range.rightColumn < cells ? range.rightColumn : cells - 1;
    for (OdInt32 c = left; c <= right; ++c)
    {
      OdTableCellData* pCell = pImpl->cell(r, c);
      if (isEditable(pCell)) pCell->contents.clear();
    }
  }
}

OdInt32 OdDbLinkedTableData::contentType(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  const OdTableCellData* pCell = readCell(this, row, column);
  if (!pCell) return 0;
  return pCell->contents.isEmpty() ? OdInt32(kTableContentValue) : pCell->contents[0].contentType;
}

OdInt32 OdDbLinkedTableData::contentType(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertOpenForRead();
  const OdTableCellData* pCell = readCell(this, row, column);
  if (!pCell) return 0;
  if (hasContent(*pCell, content)) return pCell->contents[OdUInt32(content)].contentType;
  return content == 0 ? OdInt32(kTableContentValue) : 0;
}

// ---- Data types and formats ----

void OdDbLinkedTableData::dataType(OdInt32 row, OdInt32 column, OdInt32& dataType,
                                   OdInt32& unitType) const
{
  OdDbLinkedTableData::dataType(row, column, 0, dataType, unitType);
}

void OdDbLinkedTableData::dataType(OdInt32 row, OdInt32 column, OdInt32 content, OdInt32& dataType,
                                   OdInt32& unitType) const
{
  assertOpenForRead();
  const OdTableCellData* pCell = readCell(this, row, column);
  if (!pCell) throw OdError(eInvalidInput);
  if (!hasContent(*pCell, content))
  {
    dataType = kNoContentDataType;
    unitType = 0;
    return;
  }
  const OdTableContentFormatData& format = pCell->contents[OdUInt32(content)].format.contentFormat;
  dataType = format.valueDataType;
  unitType = format.valueUnitType;
}

void OdDbLinkedTableData::setDataType(OdInt32 row, OdInt32 column, OdInt32 dataType,
                                      OdInt32 unitType)
{
  OdDbLinkedTableData::setDataType(row, column, 0, dataType, unitType);
}

void OdDbLinkedTableData::setDataType(OdInt32 row, OdInt32 column, OdInt32 content,
                                      OdInt32 dataType, OdInt32 unitType)
{
  assertWriteEnabled();
  OdTableCellData& cell = editableCell(OdDbLinkedTableDataImpl::getImpl(this), row, column);
  ensureContent(cell);
  if (!hasContent(cell, content)) throw OdError(eInvalidInput);
  OdTableFormatData& format = cell.contents[OdUInt32(content)].format;
  format.hasData = 1;
  format.contentFormat.valueUnitType = unitType;
  format.contentFormat.valueDataType = dataType;
  if (dataType != 0 || unitType != 0)
    format.contentFormat.contentOverrideFlags |= kDataTypeOverride;
  else
    format.contentFormat.contentOverrideFlags &= ~OdUInt32(kDataTypeOverride);
}

OdString OdDbLinkedTableData::dataFormat(OdInt32 row, OdInt32 column) const
{
  return OdDbLinkedTableData::dataFormat(row, column, 0);
}

OdString OdDbLinkedTableData::dataFormat(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertOpenForRead();
  const OdTableCellData* pCell = readCell(this, row, column);
  if (!pCell || !hasContent(*pCell, content)) return OdString();
  return pCell->contents[OdUInt32(content)].format.contentFormat.valueFormat;
}

void OdDbLinkedTableData::setDataFormat(OdInt32 row, OdInt32 column, const OdString& format)
{
  OdDbLinkedTableData::setDataFormat(row, column, 0, format);
}

void OdDbLinkedTableData::setDataFormat(OdInt32 row, OdInt32 column, OdInt32 content,
                                        const OdString& format)
{
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  OdTableCellData* pCell = pImpl->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  if (!pImpl->isFormatEditable(row, column)) throw OdError(eIsWriteProtected);
  ensureContent(*pCell);
  if (!hasContent(*pCell, content)) throw OdError(eInvalidInput);
  pCell->contents[OdUInt32(content)].format.contentFormat.valueFormat = format;
}
