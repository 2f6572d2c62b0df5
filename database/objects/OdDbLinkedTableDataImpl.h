// The implementation record of linked table data: rows, columns, merged ranges, field ids and their
// lookups.
#ifndef OD_ODDBLINKEDTABLEDATAIMPL_H
#define OD_ODDBLINKEDTABLEDATAIMPL_H

#include "OdDbLinkedDataImpl.h"
#include "OdDbLinkedTableData.h"
#include "OdTableCellRange.h"
#include "OdTableDataRecords.h"

class OdDbLinkedTableDataImpl : public OdDbLinkedDataImpl
{
 public:
  static OdDbLinkedTableDataImpl* getImpl(const OdDbLinkedTableData* pObject)
  {
    return static_cast<OdDbLinkedTableDataImpl*>(pObject->impl());
  }

  // One row of one cell, one column.
  OdDbLinkedTableDataImpl();

  OdInt32 numRows() const { return OdInt32(rows.length()); }
  // The cells of the first row; 0 without rows.
  OdInt32 numColumns() const { return rows.isEmpty() ? 0 : OdInt32(rows[0].cells.length()); }
  // Null for a negative index or one past the last.
  OdTableRowData* row(OdInt32 index);
  OdTableColumnData* column(OdInt32 index);
  // Null unless the cell exists.
  OdTableCellData* cell(OdInt32 row, OdInt32 column);
  // False (and the out record untouched) for a bad index.
  bool getRowCopy(OdInt32 index, OdTableRowData& out) const;

  // The first item whose key equals the key exactly; -1 when none.
  static OdInt32 findCustomDataItem(const OdTableCustomDataItemArray& items, const OdString& key);

  // The first merged range holding the cell, or (-1, -1, -1, -1) when none
  // does or when that range reaches past the last row or column.
  OdTableCellRange getMergeRange(OdInt32 row, OdInt32 column) const;
  bool isInMergeRange(OdInt32 row, OdInt32 column) const;
  // Removes every range with the same top, bottom and left whose right
  // column is at least the given one.
  void removeMergeRange(const OdTableCellRange& range);
  void appendMergeRange(const OdTableCellRange& range);

  // True for a field content whose field code starts with "\AcExpr ".
  bool isFormulaContent(const OdTableCellData* pCell, OdInt32 content) const;
  // The field of every field content, row by row, cell by cell.
  void collectFieldIds();

  // The format of an element: (-1, -1) the table, (-1, c) a column, (r, -1)
  // a row, else the cell's, or its content's when the content index names
  // one. Null when the element does not exist.
  OdTableFormatData* formatRecord(OdInt32 row, OdInt32 column, OdInt32 content = -1);
  // The first of the element format's six grid entries; null likewise.
  OdTableGridFormatData* gridFormats(OdInt32 row, OdInt32 column);
  // The element format's entry for the edge code; null likewise.
  OdTableGridFormatData* gridFormat(OdInt32 row, OdInt32 column, OdUInt32 edge);
  // The entry of the cell across the edge (1, 4, 8 or 32), seen from that
  // cell; (row, column) moves to it. Null at the border, for other codes
  // and for missing cells.
  OdTableGridFormatData* neighbourGridFormat(OdInt32& row, OdInt32& column, OdUInt32 edge);
  // True when the cell exists and neither format lock bit (16, 32) is set.
  bool isFormatEditable(OdInt32 row, OdInt32 column);
  // The name in the table style of the element's cell style; a cell without
  // its own takes its row's. Empty without a table style.
  void cellStyleName(OdString& name, OdInt32 row, OdInt32 column);
  // OdError eNotApplicable without a table style, eInvalidInput for a
  // missing cell. A row given an unknown name takes "_DATA".
  void setCellStyle(OdInt32 row, OdInt32 column, const OdString& name);

  // The anchor of the data link whose range covers the linked cell; false
  // when there is none. (row, column) become the anchor's.
  bool findLinkAnchor(OdInt32& row, OdInt32& column);

  // The table data level; with bWithLinkedData the name and description
  // come first.
  OdResult readDwgData(OdDbDwgFiler* pFiler, bool bWithLinkedData);
  void writeDwgData(OdDbDwgFiler* pFiler, bool bWithLinkedData);
  // The table data level after the "AcDbLinkedTableData" marker.
  void readDxfData(OdDbDxfFiler* pFiler);
  void writeDxfData(OdDbDxfFiler* pFiler);

  // Every cell format is filed in full, and field contents whose fields a
  // dictionary owns are moved to unowned copies listed in "ACAD_FIELDLIST".
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  OdDbObjectId tableStyleId;
  OdArray<OdTableRowData> rows;
  OdArray<OdTableColumnData> columns;
  OdArray<OdDbObjectId> fieldIds;
  OdTableFormatData tableFormat;
  OdArray<OdTableCellRange> mergedRanges;
  OdArray<OdDbObjectId> fieldEvaluationStack;  // fields under evaluation; never filed
};

#endif  // OD_ODDBLINKEDTABLEDATAIMPL_H
