// OdDbLinkedTableData: the rows, columns, cells and cell contents of a drawing table.
#ifndef OD_ODDBLINKEDTABLEDATA_H
#define OD_ODDBLINKEDTABLEDATA_H

#include "OdDbField.h"
#include "OdDbLinkedData.h"
#include "OdTableCellRange.h"

class OdDbDataLink;
class OdDbLinkedTableDataImpl;
class OdValue;
typedef OdSmartPtr<OdDbDataLink> OdDbDataLinkPtr;

// The content of a table behind the name and description of linked data.
// Elements are addressed by (row, column): (-1, -1) is the table, (-1, c)
// column c, (r, -1) row r, any other pair a cell. Registered as
// "AcDbLinkedTableData" without a DXF name: in files its fields are the
// first level of the classes derived from it.
//
// Every row holds as many cells as the first row; the number of columns is
// the number of cells of the first row (0 without rows).
class OdDbLinkedTableData : public OdDbLinkedData
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLinkedTableData);

  // One row, one column and one cell, all with their defaults.
  OdDbLinkedTableData();
  ~OdDbLinkedTableData() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // Without the "AcDbLinkedTableData" subclass marker nothing of this level
  // is read and the content stays as it was.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // ---- Rows and columns ----

  // Merged ranges are all dropped when either count shrinks. New columns
  // are 1.0 wide; every row gets exactly `columns` cells.
  virtual void setSize(OdInt32 rows, OdInt32 columns);
  virtual OdInt32 numColumns() const;
  // Empty for a bad index.
  virtual OdString getColumnName(OdInt32 column) const;
  // A bad index is ignored.
  virtual void setColumnName(OdInt32 column, const OdString& name);
  // OdError eInvalidInput for a count below 1; answers the first new index.
  virtual OdInt32 appendColumns(OdInt32 count);
  // A negative index, or one at or past the end, appends; answers the index
  // the columns went to. Merged ranges grow or move with the columns.
  virtual OdInt32 insertColumns(OdInt32 index, OdInt32 count);
  // OdError eInvalidInput for a bad index, or when the deletion would take
  // every column from index 0; the count is cut at the last column.
  virtual void deleteColumns(OdInt32 index, OdInt32 count);
  virtual OdInt32 numRows() const;
  virtual bool canInsert(OdInt32 index, bool bRow) const;
  virtual OdInt32 appendRows(OdInt32 count);
  virtual OdInt32 insertRows(OdInt32 index, OdInt32 count);
  virtual bool canDelete(OdInt32 index, OdInt32 count, bool bRow) const;
  virtual void deleteRows(OdInt32 index, OdInt32 count);

  // ---- Cell state and tool tip ----

  // State bits: 1 and 2 lock the content, 4 marks a cell of a data-linked
  // range, 16 and 32 lock the format.
  // True when the cell exists and neither bit 1 nor bit 2 is set.
  virtual bool isContentEditable(OdInt32 row, OdInt32 column) const;
  // 0 for a missing cell.
  virtual OdInt32 cellState(OdInt32 row, OdInt32 column) const;
  // OdError eInvalidInput for a missing cell; bit 4 keeps its old value.
  virtual void setCellState(OdInt32 row, OdInt32 column, OdInt32 state);
  virtual OdString toolTip(OdInt32 row, OdInt32 column) const;
  virtual void setToolTip(OdInt32 row, OdInt32 column, const OdString& toolTip);

  // ---- Custom data of an element ----

  // 0 for the table and for a missing element.
  virtual OdInt32 customData(OdInt32 row, OdInt32 column) const;
  // OdError eInvalidInput for the table and for a missing cell.
  virtual void setCustomData(OdInt32 row, OdInt32 column, OdInt32 value);
  // The value stored under the key (compared exactly); an empty value when
  // there is none. OdError eInvalidInput for a missing element.
  virtual OdValue customDataValue(OdInt32 row, OdInt32 column, const OdString& key) const;
  // Adds or replaces the value under the key; a null value removes it. A
  // missing element is ignored.
  virtual void setCustomDataValue(OdInt32 row, OdInt32 column, const OdString& key,
                                  const OdValue* pValue);

  // ---- Contents of a cell ----
  // Changing operations refuse a missing cell with OdError eInvalidInput and,
  // where the cell's content is concerned, a locked cell with
  // eIsWriteProtected. The forms without a content index work on the first
  // content.

  virtual OdInt32 numContents(OdInt32 row, OdInt32 column) const;
  // Inserts a new value content at the index, or appends it when the index
  // is -1 or past the last; answers where it went.
  virtual OdInt32 createContent(OdInt32 row, OdInt32 column, OdInt32 index);
  virtual void moveContent(OdInt32 row, OdInt32 column, OdInt32 from, OdInt32 to);
  // An index past the last content does nothing.
  virtual void deleteContent(OdInt32 row, OdInt32 column, OdInt32 index);
  virtual void deleteContents(OdInt32 row, OdInt32 column);
  // Empties every existing, editable cell of the range; others are skipped.
  virtual void deleteContentsInRange(const OdTableCellRange& range);
  // 0 for a missing cell, 1 (value) for a cell without contents.
  virtual OdInt32 contentType(OdInt32 row, OdInt32 column) const;
  virtual OdInt32 contentType(OdInt32 row, OdInt32 column, OdInt32 content) const;
  // 512 and 0 when there is no such content.
  virtual void dataType(OdInt32 row, OdInt32 column, OdInt32& dataType, OdInt32& unitType) const;
  virtual void dataType(OdInt32 row, OdInt32 column, OdInt32 content, OdInt32& dataType,
                        OdInt32& unitType) const;
  // A cell without contents gets one first.
  virtual void setDataType(OdInt32 row, OdInt32 column, OdInt32 dataType, OdInt32 unitType);
  virtual void setDataType(OdInt32 row, OdInt32 column, OdInt32 content, OdInt32 dataType,
                           OdInt32 unitType);
  virtual OdString dataFormat(OdInt32 row, OdInt32 column) const;
  virtual OdString dataFormat(OdInt32 row, OdInt32 column, OdInt32 content) const;
  // Refused with eIsWriteProtected when the cell's format is locked.
  virtual void setDataFormat(OdInt32 row, OdInt32 column, const OdString& format);
  virtual void setDataFormat(OdInt32 row, OdInt32 column, OdInt32 content, const OdString& format);

  // ---- Values, text, fields and blocks ----

  // The value of a field content is its field's when the field has one;
  // otherwise the stored value. Empty for a missing cell or content.
  virtual OdValue value(OdInt32 row, OdInt32 column) const;
  // Options: bit 2 evaluates the field first (OdError eInvalidInput for a
  // cycle of fields) and turns "," into "." in a string result; bit 8 takes
  // plain text from formatted text.
  virtual OdValue value(OdInt32 row, OdInt32 column, OdInt32 content, OdInt32 options) const;
  // A field content with a field stays a field content; any other becomes
  // a value content. The object id stays.
  virtual void setValue(OdInt32 row, OdInt32 column, const OdValue& value);
  virtual void setValue(OdInt32 row, OdInt32 column, OdInt32 content, const OdValue& value);
  virtual void setValue(OdInt32 row, OdInt32 column, OdInt32 content, const OdValue& value,
                        OdInt32 option);
  // The stored value of a value or field content formatted as text.
  virtual OdString text(OdInt32 row, OdInt32 column) const;
  virtual OdString text(OdInt32 row, OdInt32 column, OdInt32 content) const;
  virtual OdString text(OdInt32 row, OdInt32 column, OdInt32 content, OdInt32 option) const;
  // The content becomes a text value content without object id.
  virtual void setText(OdInt32 row, OdInt32 column, const OdString& text);
  // An index past the last content appends one.
  virtual void setText(OdInt32 row, OdInt32 column, OdInt32 content, const OdString& text);
  virtual bool isFormula(OdInt32 row, OdInt32 column, OdInt32 content) const;
  virtual OdString formula(OdInt32 row, OdInt32 column, OdInt32 content) const;
  // Text starting with "=" becomes a field content whose field computes the
  // expression; any other text is setText's.
  virtual void setFormula(OdInt32 row, OdInt32 column, OdInt32 content, const OdString& formula);
  // The object id of a content that is not a block content.
  virtual OdDbObjectId fieldId(OdInt32 row, OdInt32 column) const;
  virtual OdDbObjectId fieldId(OdInt32 row, OdInt32 column, OdInt32 content) const;
  virtual void setFieldId(OdInt32 row, OdInt32 column, const OdDbObjectId& fieldId);
  virtual void setFieldId(OdInt32 row, OdInt32 column, OdInt32 content,
                          const OdDbObjectId& fieldId);
  // Null when the content names no field.
  virtual OdDbFieldPtr getField(OdInt32 row, OdInt32 column, OdInt32 content, int openMode) const;
  virtual OdDbObjectId blockTableRecordId(OdInt32 row, OdInt32 column) const;
  virtual OdDbObjectId blockTableRecordId(OdInt32 row, OdInt32 column, OdInt32 content) const;
  // The content becomes a block content with the values of the block's
  // attribute definitions that are not constant.
  virtual void setBlockTableRecordId(OdInt32 row, OdInt32 column, const OdDbObjectId& blockId);
  virtual void setBlockTableRecordId(OdInt32 row, OdInt32 column, OdInt32 content,
                                     const OdDbObjectId& blockId);
  virtual OdString blockAttributeValue(OdInt32 row, OdInt32 column,
                                       const OdDbObjectId& attDefId) const;
  virtual OdString blockAttributeValue(OdInt32 row, OdInt32 column, OdInt32 content,
                                       const OdDbObjectId& attDefId) const;
  // OdError eInvalidInput for a null id, eNotApplicable unless the content
  // is a block content.
  virtual void setBlockAttributeValue(OdInt32 row, OdInt32 column, const OdDbObjectId& attDefId,
                                      const OdString& text);
  virtual void setBlockAttributeValue(OdInt32 row, OdInt32 column, OdInt32 content,
                                      const OdDbObjectId& attDefId, const OdString& text);

  // ---- Data links of cells ----
  // A link is recorded in the top-left cell of its range, the anchor; every
  // cell of the range carries state bit 4.

  virtual bool isLinked(OdInt32 row, OdInt32 column) const;
  // The data link of the anchor that covers the cell; null when none does.
  virtual OdDbObjectId dataLinkId(OdInt32 row, OdInt32 column) const;
  // Null unless the id opens as a data link.
  virtual OdDbDataLinkPtr getDataLink(OdInt32 row, OdInt32 column, int openMode) const;
  // Appends the data link of every anchor in the range; answers the array's
  // length, or 0 (array untouched) when a corner cell is missing.
  virtual OdInt32 getDataLinkIds(const OdTableCellRange& range, OdDbObjectIdArray& ids) const;
  // Makes the cell an anchor of the data link. OdError eInvalidInput for a
  // null id or missing cell, eNotThatKindOfClass for another object.
  virtual void setDataLink(OdInt32 row, OdInt32 column, const OdDbObjectId& dataLinkId);
  // Not available: OdError eNotImplementedYet for a data link.
  virtual void setDataLinkForRange(const OdTableCellRange& range, const OdDbObjectId& dataLinkId);
  virtual OdTableCellRange linkedRange(OdInt32 row, OdInt32 column) const;
  // Clears every cell of the covering link's range; eInvalidInput when no
  // link covers the cell.
  virtual void removeDataLink(OdInt32 row, OdInt32 column);
  virtual void removeAllDataLinks();
  // OdError eNotImplementedYet.
  virtual void reservedLinkOperation1();
  virtual void reservedLinkOperation2();

  // Removes every row, column, field id and merged range; the table format
  // stays.
  virtual void clear();

  // ---- Copying ----

  // Bits of the flag word of the copies; a set bit changes the default.
  enum CopyFlags
  {
    kCopyMayResize = 0x1,  // the destination may be resized to hold the copy
    kSkipContents = 0x2,
    kSkipValueContents = 0x4,
    kSkipFieldContents = 0x8,  // those without a field, or all with kSkipAllFields
    kSkipAllFields = 0x10,
    kSkipBlockContents = 0x20,
    kSkipLinks = 0x40,
    kSkipCellFormats = 0x200,
    kSkipCellStyles = 0x400,
    kSkipCellStates = 0x1000,
    kSkipContentFormats = 0x2000,
    kSkipMergedRanges = 0x10000,
    kCopyRowHeights = 0x1000000,
    kCopyColumnWidths = 0x2000000
  };

  // The whole source grid to the same place, with the table format and the
  // table style.
  virtual void copyTableData(const OdDbLinkedTableData* pSource, OdInt32 flags);
  // Copies the source range to the destination range's top-left corner;
  // field contents get their own copies of the fields.
  virtual void copyRange(const OdDbLinkedTableData* pSource, OdInt32 flags,
                         const OdTableCellRange& sourceRange, const OdTableCellRange& targetRange);

 protected:
  // Derived classes hand in their own record, derived from
  // OdDbLinkedTableDataImpl.
  explicit OdDbLinkedTableData(OdDbLinkedTableDataImpl* pImpl);
};

typedef OdSmartPtr<OdDbLinkedTableData> OdDbLinkedTableDataPtr;

#endif  // OD_ODDBLINKEDTABLEDATA_H
