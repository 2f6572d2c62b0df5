// Data tables: creation and the operations on their columns, rows and cells.
#include "OdDbDataTable.h"

#include "OdDbDataTableImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbDataTable, OdDbObject, L"AcDbDataTable", &OdDbDataTable::pseudoConstructor, 23,
                       20, 0, L"DATATABLE", L"ObjectDBX Classes", 384)

// A null column entry (left by setColumnsPhysicalLength) counts as a column
// without cells: the row operations pass over it and the writers file it as a
// column of kind 0.

namespace
{
OdDbDataColumnPtrArray& columnsOf(const OdDbDataTable* pTable)
{
  return OdDbDataTableImpl::getImpl(pTable)->m_columns;
}

OdUInt32 cellCountOf(const OdDbDataColumnPtr& pColumn)
{
  return pColumn.isNull() ? 0 : pColumn->cellCount();
}

// A new column of the kind and label with `rows` new empty cells.
OdDbDataColumnPtr newColumn(OdInt32 kind, const OdString& label, OdUInt32 rows)
{
  OdDbDataColumnPtr pColumn = OdDbDataColumn::createObject();
  pColumn->setCellKind(kind);
  pColumn->setLabel(label);
  for (OdUInt32 row = 0; row < rows; ++row) pColumn->addCell(OdDbDataCell::createObject());
  return pColumn;
}

void throwInvalidInput()
{
  throw OdError(eInvalidInput);
}

// The columns of the table once row names one of its rows and cells holds
// one cell for each column; anything else is invalid input.
const OdDbDataColumnPtrArray& rowEditColumns(const OdDbDataTable* pTable, OdUInt32 row,
                                             const OdDbDataCellArray& cells)
{
  const OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(pTable);
  const OdDbDataColumnPtrArray& columns = pImpl->m_columns;
  if (columns.isEmpty() || row >= pImpl->rowCount() || cells.length() != columns.length())
    throwInvalidInput();
  return columns;
}
}  // namespace

OdRxObjectPtr OdDbDataTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbDataTable, OdDbDataTableImpl>, kOdRxObjAttach);
}

OdDbDataTable::OdDbDataTable() : OdDbObject(new OdDbDataTableImpl) {}
OdDbDataTable::OdDbDataTable(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}
OdDbDataTable::~OdDbDataTable() = default;

OdUInt32 OdDbDataTableImpl::rowCount() const
{
  return m_columns.isEmpty() ? 0 : cellCountOf(m_columns.first());
}

void OdDbDataTableImpl::cacheCounts()
{
  m_cachedColumnCount = m_columns.length();
  m_cachedRowCount = rowCount();
}

OdResult OdDbDataTableImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (version <= 16 || (version <= 21 && saveType == 1)) return pObject->erase(true);
  return OdDbObjectImpl::downgradeForSave(pObject, saveType, version);
}

OdUInt32 OdDbDataTable::columnCount() const
{
  assertOpenForRead();
  return columnsOf(this).length();
}

OdUInt32 OdDbDataTable::rowCount() const
{
  assertOpenForRead();
  return OdDbDataTableImpl::getImpl(this)->rowCount();
}

void OdDbDataTable::setRowsPhysicalLength(OdUInt32 n)
{
  assertWriteEnabled();
  for (OdDbDataColumnPtr& pColumn : columnsOf(this))
  {
    if (!pColumn.isNull()) pColumn->setCellsPhysicalLength(n);
  }
}

void OdDbDataTable::setRowsGrowLength(OdInt32 growLength)
{
  assertWriteEnabled();
  for (OdDbDataColumnPtr& pColumn : columnsOf(this))
  {
    if (!pColumn.isNull()) pColumn->setCellsGrowLength(growLength);
  }
}

OdUInt32 OdDbDataTable::rowsPhysicalLength() const
{
  assertOpenForRead();
  const OdDbDataColumnPtrArray& columns = columnsOf(this);
  if (columns.isEmpty() || columns.first().isNull()) return 0;
  return columns.first()->cellsPhysicalLength();
}

OdInt32 OdDbDataTable::rowsGrowLength() const
{
  assertOpenForRead();
  const OdDbDataColumnPtrArray& columns = columnsOf(this);
  if (columns.isEmpty() || columns.first().isNull()) return 0;
  return columns.first()->cellsGrowLength();
}

void OdDbDataTable::setColumnsPhysicalLength(OdUInt32 n)
{
  assertWriteEnabled();
  OdDbDataColumnPtrArray& columns = columnsOf(this);
  columns.resize(n);
  columns.setPhysicalLength(n);
}

void OdDbDataTable::setColumnsGrowLength(OdInt32 growLength)
{
  assertWriteEnabled();
  if (growLength == 0) return;
  columnsOf(this).setGrowLength(growLength);
}

OdUInt32 OdDbDataTable::columnsPhysicalLength() const
{
  assertOpenForRead();
  return columnsOf(this).physicalLength();
}

OdInt32 OdDbDataTable::columnsGrowLength() const
{
  assertOpenForRead();
  return columnsOf(this).growLength();
}

OdString OdDbDataTable::dataTableName() const
{
  assertOpenForRead();
  return OdDbDataTableImpl::getImpl(this)->m_name;
}

void OdDbDataTable::setDataTableName(const OdString& name)
{
  assertWriteEnabled();
  OdDbDataTableImpl::getImpl(this)->m_name = name;
}

OdDbDataColumnPtr OdDbDataTable::columnAtIndex(OdUInt32 index) const
{
  assertOpenForRead();
  const OdDbDataColumnPtrArray& columns = columnsOf(this);
  if (index >= columns.length()) return OdDbDataColumnPtr();
  return columns[index];
}

OdString OdDbDataTable::columnLabelAtIndex(OdUInt32 index) const
{
  assertOpenForRead();
  const OdDbDataColumnPtrArray& columns = columnsOf(this);
  if (index >= columns.length()) throwInvalidInput();
  return columns[index].isNull() ? OdString() : columns[index]->label();
}

OdInt32 OdDbDataTable::columnKindAtIndex(OdUInt32 index) const
{
  assertOpenForRead();
  const OdDbDataColumnPtrArray& columns = columnsOf(this);
  if (index >= columns.length()) throwInvalidInput();
  return columns[index].isNull() ? 0 : columns[index]->cellKind();
}

OdInt32 OdDbDataTable::reservedQuery() const
{
  assertOpenForRead();
  return 0;
}

void OdDbDataTable::addColumn(OdInt32 kind, const OdString& label)
{
  assertWriteEnabled();
  OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  pImpl->m_columns.append(newColumn(kind, label, pImpl->rowCount()));
}

void OdDbDataTable::insertColumn(OdUInt32 index, OdInt32 kind, const OdString& label)
{
  assertWriteEnabled();
  OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  if (index >= pImpl->m_columns.length()) throwInvalidInput();
  pImpl->m_columns.insertAt(index, newColumn(kind, label, pImpl->rowCount()));
}

void OdDbDataTable::deleteColumn(OdUInt32 index)
{
  assertWriteEnabled();
  OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  if (index >= pImpl->m_columns.length()) throwInvalidInput();
  pImpl->m_columns.removeAt(index);
}

void OdDbDataTable::rowCells(OdUInt32 row, OdDbDataCellArray& cells) const
{
  assertOpenForRead();
  const OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  if (pImpl->m_columns.isEmpty() || row >= pImpl->rowCount()) throwInvalidInput();
  for (const OdDbDataColumnPtr& pColumn : pImpl->m_columns)
    cells.append(pColumn.isNull() ? OdDbDataCellPtr() : pColumn->cellAtIndex(row));
}

void OdDbDataTable::replaceRow(OdUInt32 row, const OdDbDataCellArray& cells)
{
  assertWriteEnabled();
  const OdDbDataColumnPtrArray& columns = rowEditColumns(this, row, cells);
  for (OdUInt32 i = 0; i < columns.length(); ++i)
  {
    if (!columns[i].isNull()) columns[i]->putCellAtIndex(row, cells[i]);
  }
}

void OdDbDataTable::addRow(const OdDbDataCellArray& cells, bool /*bFlag*/)
{
  assertWriteEnabled();
  const OdDbDataColumnPtrArray& columns = columnsOf(this);
  if (cells.length() != columns.length()) throwInvalidInput();
  for (OdUInt32 i = 0; i < columns.length(); ++i)
  {
    if (!columns[i].isNull()) columns[i]->addCell(cells[i]);
  }
}

void OdDbDataTable::insertRow(OdUInt32 row, const OdDbDataCellArray& cells)
{
  assertWriteEnabled();
  const OdDbDataColumnPtrArray& columns = rowEditColumns(this, row, cells);
  for (OdUInt32 i = 0; i < columns.length(); ++i)
  {
    if (!columns[i].isNull()) columns[i]->insertCell(row, cells[i]);
  }
}

void OdDbDataTable::deleteRow(OdUInt32 row)
{
  assertWriteEnabled();
  OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  if (pImpl->m_columns.isEmpty() || row >= pImpl->rowCount()) throwInvalidInput();
  for (const OdDbDataColumnPtr& pColumn : pImpl->m_columns)
  {
    if (!pColumn.isNull()) pColumn->deleteCell(row);
  }
}

OdDbDataCellPtr OdDbDataTable::cellAtPosition(OdUInt32 row, OdUInt32 column) const
{
  assertOpenForRead();
  const OdDbDataColumnPtrArray& columns = columnsOf(this);
  if (column >= columns.length() || row >= cellCountOf(columns[column])) throwInvalidInput();
  return columns[column]->cellAtIndex(row);
}

void OdDbDataTable::putCellAtPosition(OdUInt32 row, OdUInt32 column, const OdDbDataCellPtr& pCell)
{
  assertWriteEnabled();
  const OdDbDataColumnPtrArray& columns = columnsOf(this);
  if (column >= columns.length() || row >= cellCountOf(columns[column])) throwInvalidInput();
  columns[column]->putCellAtIndex(row, pCell);
}
