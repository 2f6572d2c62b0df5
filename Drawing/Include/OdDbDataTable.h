// OdDbDataTable: a database object holding a named table of typed columns of data cells.
#ifndef OD_ODDBDATATABLE_H
#define OD_ODDBDATATABLE_H

#include "OdDbDataColumn.h"
#include "OdDbObject.h"

// Row r is the r-th cell of every column; the row count is the first column's
// cell count. The operations assume real columns of equal length whose cells
// hold values of the column's kind; the row operations keep the counts equal.
// Cells are stored, not copied: a caller that keeps a cell may change it later
// without any undo record or notification of the table.
//
// Getters assert read access (OdError eNotOpenForRead); changes pass the write
// check with undo (OdError_WithId eNotOpenForWrite). Index and count checks
// throw OdError eInvalidInput before anything changes. Registered as
// "AcDbDataTable", DXF "DATATABLE".
class OdDbDataTable : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDataTable);

  OdDbDataTable();
  ~OdDbDataTable() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  // Each cell is filed by its column's kind; a cell never given a value, or a
  // missing one, as the zero value of that kind. OdError_InvalidVariantType
  // when a cell holds a value of another kind; what was written before stays
  // written.
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // As writeDwgFields.
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  virtual OdUInt32 columnCount() const;
  // 0 without columns.
  virtual OdUInt32 rowCount() const;
  // Fills every column shorter than n up to n cells with null entries.
  virtual void setRowsPhysicalLength(OdUInt32 n);
  // 0 changes nothing.
  virtual void setRowsGrowLength(OdInt32 growLength);
  // Of the first column; 0 without columns.
  virtual OdUInt32 rowsPhysicalLength() const;
  virtual OdInt32 rowsGrowLength() const;
  // The column count becomes n (new entries null, surplus columns released
  // from the end) and the allocation exactly n.
  virtual void setColumnsPhysicalLength(OdUInt32 n);
  // 0 changes nothing.
  virtual void setColumnsGrowLength(OdInt32 growLength);
  virtual OdUInt32 columnsPhysicalLength() const;
  virtual OdInt32 columnsGrowLength() const;
  virtual OdString dataTableName() const;
  virtual void setDataTableName(const OdString& name);
  // Null for an index at or past the column count.
  virtual OdDbDataColumnPtr columnAtIndex(OdUInt32 index) const;
  // OdError eInvalidInput for an index at or past the column count.
  virtual OdString columnLabelAtIndex(OdUInt32 index) const;
  virtual OdInt32 columnKindAtIndex(OdUInt32 index) const;
  // Always 0.
  virtual OdInt32 reservedQuery() const;
  // A new column of the kind and label with rowCount empty cells.
  virtual void addColumn(OdInt32 kind, const OdString& label);
  // Before the column at index; an index at or past the count is invalid,
  // so an empty table takes no insertion.
  virtual void insertColumn(OdUInt32 index, OdInt32 kind, const OdString& label);
  virtual void deleteColumn(OdUInt32 index);
  // Appends the row's cell of each column to cells (null for a column too
  // short); cells is not emptied first. No columns, or a row at or past the
  // row count: OdError eInvalidInput.
  virtual void rowCells(OdUInt32 row, OdDbDataCellArray& cells) const;
  // cells must have one entry per column, and the row must exist.
  virtual void replaceRow(OdUInt32 row, const OdDbDataCellArray& cells);
  // cells must have one entry per column; bFlag is not consulted.
  virtual void addRow(const OdDbDataCellArray& cells, bool bFlag);
  // Before the row; a row at or past the row count is invalid.
  virtual void insertRow(OdUInt32 row, const OdDbDataCellArray& cells);
  virtual void deleteRow(OdUInt32 row);
  // The column must exist and the row be below its cell count.
  virtual OdDbDataCellPtr cellAtPosition(OdUInt32 row, OdUInt32 column) const;
  virtual void putCellAtPosition(OdUInt32 row, OdUInt32 column, const OdDbDataCellPtr& pCell);

  // The same accessors under the names of the data table's accessor set.
  OdUInt32 numColumns() const { return columnCount(); }
  OdUInt32 columnCapacity() const { return columnsPhysicalLength(); }
  OdInt32 columnGrowLength() const { return columnsGrowLength(); }
  OdString tableName() const { return dataTableName(); }
  void setTableName(const OdString& name) { setDataTableName(name); }

 protected:
  explicit OdDbDataTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbDataTable> OdDbDataTablePtr;

#endif  // OD_ODDBDATATABLE_H
