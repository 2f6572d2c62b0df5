// OdDbDataColumn: an ordered array of data cells with the kind of value it holds and its label.
#ifndef OD_ODDBDATACOLUMN_H
#define OD_ODDBDATACOLUMN_H

#include "OdArray.h"
#include "OdDbDataCell.h"
#include "OdString.h"

class OdDbDataColumnImpl;

// Cells as rows of a data table hand them in and out.
typedef OdArray<OdDbDataCellPtr, OdObjectsAllocator<OdDbDataCellPtr> > OdDbDataCellArray;

// A plain reference-counted run-time object. It holds references to its
// cells, never copies: one cell may stand in several columns or at several
// indexes, and null entries are allowed. It does not check its cells' kinds
// against its own. Indexes outside the cells never throw: reads answer null
// and changes do nothing. The operations take no lock, record no undo and
// send no notification; a change of a shared cell array copies it first.
class OdDbDataColumn : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDataColumn);

  ~OdDbDataColumn() override;
  OdDbDataColumn(const OdDbDataColumn&) = delete;
  OdDbDataColumn& operator=(const OdDbDataColumn&) = delete;

  // Allocated length and grow length of the cell array.
  virtual OdUInt32 cellsPhysicalLength() const;
  virtual OdInt32 cellsGrowLength() const;
  // Above the cell count: the count becomes n with null entries and the
  // allocation exactly n; otherwise nothing changes.
  virtual void setCellsPhysicalLength(OdUInt32 n);
  // 0 changes nothing.
  virtual void setCellsGrowLength(OdInt32 growLength);
  // Any value is kept; it is a DataCell Kind code by convention.
  virtual void setCellKind(OdInt32 kind);
  virtual OdInt32 cellKind() const;
  virtual void setLabel(const OdString& label);
  virtual OdString label() const;
  // Null for an index at or past the cell count.
  virtual OdDbDataCellPtr cellAtIndex(OdUInt32 index) const;
  // Replaces an entry below the count; otherwise nothing happens.
  virtual void putCellAtIndex(OdUInt32 index, const OdDbDataCellPtr& pCell);
  virtual void addCell(const OdDbDataCellPtr& pCell);
  // Inserts before an entry below the count; an index equal to the count
  // does not append.
  virtual void insertCell(OdUInt32 index, const OdDbDataCellPtr& pCell);
  virtual void deleteCell(OdUInt32 index);
  // Always 0.
  virtual OdInt32 reservedQuery() const;
  virtual OdUInt32 cellCount() const;

  // The same accessors under the names of the data table's accessor set.
  OdUInt32 cellCapacity() const { return cellsPhysicalLength(); }
  OdInt32 cellGrowLength() const { return cellsGrowLength(); }
  void setColumnType(OdInt32 type) { setCellKind(type); }
  OdInt32 columnType() const { return cellKind(); }
  void setColumnName(const OdString& name) { setLabel(name); }
  OdString columnName() const { return label(); }
  OdUInt32 numCells() const { return cellCount(); }

 protected:
  // Created through the class only: the record is embedded with the column,
  // which keeps pImpl without owning it.
  explicit OdDbDataColumn(OdDbDataColumnImpl* pImpl);

  OdDbDataColumnImpl* m_pImpl;
};

typedef OdSmartPtr<OdDbDataColumn> OdDbDataColumnPtr;

#endif  // OD_ODDBDATACOLUMN_H
