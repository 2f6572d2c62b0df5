// Linked table data: format, grid-line and cell style lookups of its elements.
#include "OdDbLinkedTableDataImpl.h"
#include "OdDbTableStyle.h"
#include "OdError.h"

namespace
{
enum
{
  kEdgeTop = 1,
  kEdgeBottom = 4,
  kEdgeLeft = 8,
  kEdgeRight = 32,
  kFormatLocks = 16 | 32
};
}  // namespace

OdTableFormatData* OdDbLinkedTableDataImpl::formatRecord(OdInt32 rowIndex, OdInt32 columnIndex,
                                                         OdInt32 content)
{
  if (rowIndex == -1 && columnIndex == -1) return &tableFormat;
  if (rowIndex == -1 && columnIndex >= 0 && columnIndex < numColumns())
  {
    OdTableColumnData* pColumn = column(columnIndex);
    return pColumn ? &pColumn->format : nullptr;
  }
  if (columnIndex == -1 && rowIndex >= 0 && rowIndex < numRows()) return &row(rowIndex)->format;
  OdTableCellData* pCell = cell(rowIndex, columnIndex);
  if (!pCell) return nullptr;
  if (content < 0 || content >= OdInt32(pCell->contents.length())) return &pCell->format;
  return &pCell->contents[OdUInt32(content)].format;
}

OdTableGridFormatData* OdDbLinkedTableDataImpl::gridFormats(OdInt32 rowIndex, OdInt32 columnIndex)
{
  OdTableFormatData* pFormat = formatRecord(rowIndex, columnIndex);
  return pFormat ? pFormat->gridFormats : nullptr;
}

OdTableGridFormatData* OdDbLinkedTableDataImpl::gridFormat(OdInt32 rowIndex, OdInt32 columnIndex,
                                                           OdUInt32 edge)
{
  OdTableFormatData* pFormat = formatRecord(rowIndex, columnIndex);
  return pFormat ? pFormat->findGridFormat(edge) : nullptr;
}

OdTableGridFormatData* OdDbLinkedTableDataImpl::neighbourGridFormat(OdInt32& rowIndex,
                                                                    OdInt32& columnIndex,
                                                                    OdUInt32 edge)
{
  if (rowIndex < 0 || columnIndex < 0) return nullptr;
  OdUInt32 across = 0;
  switch (edge)
  {
    case kEdgeTop:
      if (rowIndex == 0) return nullptr;
      --rowIndex;
      across = kEdgeBottom;
      break;
    case kEdgeBottom:
      if (rowIndex >= numRows() - 1) return nullptr;
      ++rowIndex;
      across = kEdgeTop;
      break;
    case kEdgeLeft:
      if (columnIndex == 0) return nullptr;
      --columnIndex;
      across = kEdgeRight;
      break;
    case kEdgeRight:
      if (columnIndex >= numColumns() - 1) return nullptr;
      ++columnIndex;
      across = kEdgeLeft;
      break;
    default:
      return nullptr;
  }
  return gridFormat(rowIndex, columnIndex, across);
}

bool OdDbLinkedTableDataImpl::isFormatEditable(OdInt32 rowIndex, OdInt32 columnIndex)
{
  const OdTableCellData* pCell = cell(rowIndex, columnIndex);
  return pCell && (pCell->state & kFormatLocks) == 0;
}

void OdDbLinkedTableDataImpl::cellStyleName(OdString& name, OdInt32 rowIndex, OdInt32 columnIndex)
{
  name.empty();
  if (tableStyleId.isNull()) return;
  OdDbTableStylePtr pStyle = tableStyleId.openObjectOrThrow(kOpenForRead);
  OdInt32 id = 0;
  if (rowIndex == -1 && columnIndex != -1 && columnIndex < numColumns())
  {
    if (const OdTableColumnData* pColumn = column(columnIndex)) id = pColumn->cellStyleId;
  }
  else if (columnIndex == -1 && rowIndex != -1 && rowIndex < numRows())
  {
    if (const OdTableRowData* pRow = row(rowIndex)) id = pRow->cellStyleId;
  }
  else if (const OdTableCellData* pCell = cell(rowIndex, columnIndex))
  {
    if (pCell->cellStyleId == 0)
    {
      cellStyleName(name, rowIndex, -1);
      return;
    }
    id = pCell->cellStyleId;
  }
  name = pStyle->cellStyleName(id);
}

void OdDbLinkedTableDataImpl::setCellStyle(OdInt32 rowIndex, OdInt32 columnIndex,
                                           const OdString& name)
{
  if (tableStyleId.isNull()) throw OdError(eNotApplicable);
  OdDbTableStylePtr pStyle = tableStyleId.openObjectOrThrow(kOpenForRead);
  OdInt32 id = pStyle->cellStyleId(name);
  if (rowIndex == -1 && columnIndex < numColumns())
  {
    // The table itself carries no cell style id here: (-1, -1) names nothing.
    OdTableColumnData* pColumn = column(columnIndex);
    if (!pColumn) throw OdError(eInvalidInput);
    pColumn->cellStyleId = id;
    return;
  }
  if (columnIndex == -1 && rowIndex < numRows())
  {
    OdTableRowData* pRow = row(rowIndex);
    if (!pRow) throw OdError(eInvalidInput);
    if (id == 0) id = pStyle->cellStyleId(OdString(L"_DATA"));
    pRow->cellStyleId = id;
    return;
  }
  OdTableCellData* pCell = cell(rowIndex, columnIndex);
  if (!pCell) throw OdError(eInvalidInput);
  pCell->cellStyleId = id;
}
