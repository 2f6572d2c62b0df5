// Linked table data: cells tied to data links, their anchors and ranges.
#include "OdDbDataLink.h"
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"
#include "OdRxClass.h"

namespace
{
enum
{
  kContentLock = 1,
  kLinked = OdTableCellData::kStateLinked,
  kLinkedFlag = 3
};

void clearLink(OdTableCellData& cell)
{
  cell.state &= ~OdInt32(kContentLock | kLinked);
  cell.dataLinkFlag = 0;
  cell.dataLinkId = OdDbObjectId();
  cell.linkedRowCount = 0;
  cell.linkedColumnCount = 0;
}

bool isLinkedCell(const OdTableCellData* pCell)
{
  return pCell && (pCell->state & kLinked) != 0;
}
}  // namespace

bool OdDbLinkedTableDataImpl::findLinkAnchor(OdInt32& rowIndex, OdInt32& columnIndex)
{
  if (!isLinkedCell(cell(rowIndex, columnIndex))) return false;
  for (OdInt32 i = rowIndex; i >= 0; --i)
  {
    const OdArray<OdTableCellData>& cells = rows[OdUInt32(i)].cells;
    for (OdInt32 j = columnIndex; j >= 0; --j)
    {
      const OdTableCellData& candidate = cells[OdUInt32(j)];
      // Counts from a file may be anything: the sums are taken wide.
      if (candidate.dataLinkFlag != 0 &&
          OdInt64(rowIndex) < OdInt64(i) + candidate.linkedRowCount &&
          OdInt64(columnIndex) < OdInt64(j) + candidate.linkedColumnCount)
      {
        rowIndex = i;
        columnIndex = j;
        return true;
      }
    }
  }
  return false;
}

bool OdDbLinkedTableData::isLinked(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  return isLinkedCell(OdDbLinkedTableDataImpl::getImpl(this)->cell(row, column));
}

OdDbObjectId OdDbLinkedTableData::dataLinkId(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  if (!pImpl->findLinkAnchor(row, column)) return OdDbObjectId();
  return pImpl->cell(row, column)->dataLinkId;
}

OdDbDataLinkPtr OdDbLinkedTableData::getDataLink(OdInt32 row, OdInt32 column, int openMode) const
{
  const OdDbObjectId id = dataLinkId(row, column);
  if (id.isNull()) return OdDbDataLinkPtr();
  OdDbObjectPtr pObject = id.openObjectOrThrow(openMode);
  OdRxClass* pLinkClass = OdDbDataLink::classDesc();
  if (!pLinkClass || !pObject->getRxClass()->isDerivedFrom(pLinkClass)) return OdDbDataLinkPtr();
  return OdDbDataLinkPtr(pObject);
}

OdInt32 OdDbLinkedTableData::getDataLinkIds(const OdTableCellRange& range,
                                            OdDbObjectIdArray& ids) const
{
  assertOpenForRead();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  if (!pImpl->cell(range.topRow, range.leftColumn) ||
      !pImpl->cell(range.bottomRow, range.rightColumn))
    return 0;
  for (OdInt32 r = range.topRow; r <= range.bottomRow; ++r)
  {
    for (OdInt32 c = range.leftColumn; c <= range.rightColumn; ++c)
    {
      const OdTableCellData* pCell = pImpl->cell(r, c);
      if (pCell && pCell->dataLinkFlag != 0) ids.append(pCell->dataLinkId);
    }
  }
  return OdInt32(ids.length());
}

void OdDbLinkedTableData::setDataLink(OdInt32 row, OdInt32 column, const OdDbObjectId& dataLinkId)
{
  if (dataLinkId.isNull()) throw OdError(eInvalidInput);
  {
    OdDbObjectPtr pObject = dataLinkId.openObjectOrThrow(kOpenForRead);
    OdRxClass* pLinkClass = OdDbDataLink::classDesc();
    if (!pLinkClass || !pObject->getRxClass()->isDerivedFrom(pLinkClass))
      throw OdError(eNotThatKindOfClass);
  }
  assertWriteEnabled();
  OdTableCellData* pCell = OdDbLinkedTableDataImpl::getImpl(this)->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  pCell->dataLinkFlag = kLinkedFlag;
  pCell->dataLinkId = dataLinkId;
  pCell->state |= kLinked;
}

void OdDbLinkedTableData::setDataLinkForRange(const OdTableCellRange&,
                                              const OdDbObjectId& dataLinkId)
{
  OdDbObjectPtr pObject = dataLinkId.openObjectOrThrow(kOpenForRead);
  OdRxClass* pLinkClass = OdDbDataLink::classDesc();
  if (pLinkClass && pObject->getRxClass()->isDerivedFrom(pLinkClass))
    throw OdError(eNotImplementedYet);
  throw OdError(eNotThatKindOfClass);
}

OdTableCellRange OdDbLinkedTableData::linkedRange(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  if (!pImpl->findLinkAnchor(row, column)) return OdTableCellRange();
  const OdTableCellData* pAnchor = pImpl->cell(row, column);
  return OdTableCellRange(row, column, row + pAnchor->linkedRowCount - 1,
                          column + pAnchor->linkedColumnCount - 1);
}

void OdDbLinkedTableData::removeDataLink(OdInt32 row, OdInt32 column)
{
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  if (!pImpl->findLinkAnchor(row, column)) throw OdError(eInvalidInput);
  const OdTableCellData* pAnchor = pImpl->cell(row, column);
  const OdInt32 rowCount = pAnchor->linkedRowCount;
  const OdInt32 columnCount = pAnchor->linkedColumnCount;
  // The anchor covers the cell, so both counts are at least 1; a range past
  // the grid ends at its first missing cell.
  for (OdInt32 i = 0; i < rowCount; ++i)
  {
    for (OdInt32 j = 0; j < columnCount; ++j)
    {
      OdTableCellData* pCell = pImpl->cell(row + i, column + j);
      if (!pCell) throw OdError_InvalidIndex();
      clearLink(*pCell);
    }
  }
}

void OdDbLinkedTableData::removeAllDataLinks()
{
  assertWriteEnabled();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  const OdInt32 columnCount = pImpl->numColumns();
  for (OdTableRowData& rowData : pImpl->rows)
  {
    // Cells past a shorter row do not exist and are passed over.
    const OdInt32 cells = OdInt32(rowData.cells.length()) < columnCount
                              ? OdInt32(rowData.cells.length())
                              : columnCount;
    for (OdInt32 c = 0; c < cells; ++c)
    {
      OdTableCellData& cell = rowData.cells[OdUInt32(c)];
      if (cell.state & kLinked) clearLink(cell);
    }
  }
}

void OdDbLinkedTableData::reservedLinkOperation1()
{
  throw OdError(eNotImplementedYet);
}

void OdDbLinkedTableData::reservedLinkOperation2()
{
  throw OdError(eNotImplementedYet);
}
