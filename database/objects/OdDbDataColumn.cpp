// Data columns: creation and the operations on their cells, kind and label.
#include "OdDbDataColumn.h"

#include "OdDbDataColumnImpl.h"
#include "OdRxObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_USER_CONS_DEFINE_MEMBERS(OdDbDataColumn, OdRxObject)

OdRxObjectPtr OdDbDataColumn::pseudoConstructor()
{
  return OdRxObjectPtr(new OdRxObjectImpl<OdRxObjectWithImpl<OdDbDataColumn, OdDbDataColumnImpl> >, kOdRxObjAttach);
}

OdDbDataColumn::OdDbDataColumn(OdDbDataColumnImpl* pImpl) : m_pImpl(pImpl) {}
OdDbDataColumn::~OdDbDataColumn() = default;

OdUInt32 OdDbDataColumn::cellsPhysicalLength() const
{
  return m_pImpl->m_cells.physicalLength();
}

OdInt32 OdDbDataColumn::cellsGrowLength() const
{
  return m_pImpl->m_cells.growLength();
}

void OdDbDataColumn::setCellsPhysicalLength(OdUInt32 n)
{
  OdDbDataCellArray& cells = m_pImpl->m_cells;
  if (n <= cells.length()) return;
  cells.resize(n);
  cells.setPhysicalLength(n);
}

void OdDbDataColumn::setCellsGrowLength(OdInt32 growLength)
{
  if (growLength == 0) return;
  m_pImpl->m_cells.setGrowLength(growLength);
}

void OdDbDataColumn::setCellKind(OdInt32 kind)
{
  m_pImpl->m_cellKind = kind;
}

OdInt32 OdDbDataColumn::cellKind() const
{
  return m_pImpl->m_cellKind;
}

void OdDbDataColumn::setLabel(const OdString& label)
{
  m_pImpl->m_label = label;
}

OdString OdDbDataColumn::label() const
{
  return m_pImpl->m_label;
}

OdDbDataCellPtr OdDbDataColumn::cellAtIndex(OdUInt32 index) const
{
  const OdDbDataCellArray& cells = m_pImpl->m_cells;
  if (index >= cells.length()) return OdDbDataCellPtr();
  return cells[index];
}

void OdDbDataColumn::putCellAtIndex(OdUInt32 index, const OdDbDataCellPtr& pCell)
{
  OdDbDataCellArray& cells = m_pImpl->m_cells;
  if (index >= cells.length()) return;
  if (cells.getAt(index).get() == pCell.get()) return;
  cells[index] = pCell;
}

void OdDbDataColumn::addCell(const OdDbDataCellPtr& pCell)
{
  m_pImpl->m_cells.append(pCell);
}

void OdDbDataColumn::insertCell(OdUInt32 index, const OdDbDataCellPtr& pCell)
{
  OdDbDataCellArray& cells = m_pImpl->m_cells;
  if (index >= cells.length()) return;
  cells.insertAt(index, pCell);
}

void OdDbDataColumn::deleteCell(OdUInt32 index)
{
  OdDbDataCellArray& cells = m_pImpl->m_cells;
  if (index >= cells.length()) return;
  cells.removeAt(index);
}

OdInt32 OdDbDataColumn::reservedQuery() const
{
  return 0;
}

OdUInt32 OdDbDataColumn::cellCount() const
{
  return m_pImpl->m_cells.length();
}
