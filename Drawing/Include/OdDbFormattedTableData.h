// OdDbFormattedTableData: table data with the formats, grid lines and merged ranges of its elements.
#ifndef OD_ODDBFORMATTEDTABLEDATA_H
#define OD_ODDBFORMATTEDTABLEDATA_H

#include "OdDbLinkedTableData.h"
#include "OdTableGridLineSettings.h"

class OdDbFormattedTableDataImpl;

// Elements are addressed as in linked table data: (-1, -1) the table, (-1, c)
// column c, (r, -1) row r, any other pair a cell; content-level operations
// take a content index, their forms without one work on content 0.
//
// An effective value resolves outward: content, cell, row, then the cell
// style of the table style, then a fixed default. Registered as
// "AcDbFormattedTableData" without a DXF name: in files it is a level of the
// classes derived from it.
class OdDbFormattedTableData : public OdDbLinkedTableData
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbFormattedTableData);

  OdDbFormattedTableData();
  ~OdDbFormattedTableData() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // Without the "AcDbFormattedTableData" subclass marker nothing of this
  // level is read.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // ---- Rows and columns taking the formats of another ----

  // OdError eInvalidInput for a count below 1. With a source (its index
  // after the insertion; -1 for none) the new rows take its height, formats,
  // cell styles, content formats and the merges that span only that row.
  // Answers the index of the first new row.
  virtual OdInt32 insertRowsInheritingFormat(OdInt32 index, OdInt32 source, OdInt32 count);
  virtual OdInt32 insertColumnsInheritingFormat(OdInt32 index, OdInt32 source, OdInt32 count);

  // ---- Fields ----

  // The content becomes a field content of the id; with option 1 the field
  // takes the value format of the cell. OdError eInvalidInput for a missing
  // cell or content.
  virtual void setFieldIdWithOption(OdInt32 row, OdInt32 column, const OdDbObjectId& fieldId, OdInt32 option);
  virtual void setContentFieldIdWithOption(OdInt32 row, OdInt32 column, OdUInt32 content,
                                           const OdDbObjectId& fieldId, OdInt32 option);

  // ---- Merged ranges ----

  // Nothing is checked: ranges may overlap, repeat or reach past the table.
  virtual void mergeCells(const OdTableCellRange& range);
  // Removes every range of the same top, bottom and left column whose right
  // column is at least the given one.
  virtual void unmergeCells(const OdTableCellRange& range);
  virtual bool isMergedCell(OdInt32 row, OdInt32 column) const;
  // The first range holding the cell; all -1 when none does or when that
  // range reaches past the table.
  virtual OdTableCellRange getMergeRange(OdInt32 row, OdInt32 column) const;
  // Always OdError eNotImplementedYet.
  virtual void reservedFormatOperation1();
  virtual void reservedFormatOperation2();

  // ---- Formats ----

  // True when the cell exists and its state does not lock its format.
  virtual bool isFormatEditable(OdInt32 row, OdInt32 column) const;
  virtual double rotation(OdInt32 row, OdInt32 column) const;
  virtual double rotation(OdInt32 row, OdInt32 column, OdInt32 content) const;
  virtual void setRotation(OdInt32 row, OdInt32 column, double rotation);
  virtual void setRotation(OdInt32 row, OdInt32 column, OdInt32 content, double rotation);
  virtual double scale(OdInt32 row, OdInt32 column) const;
  virtual double scale(OdInt32 row, OdInt32 column, OdInt32 content) const;
  virtual void setScale(OdInt32 row, OdInt32 column, double scale);
  virtual void setScale(OdInt32 row, OdInt32 column, OdInt32 content, double scale);
  virtual bool isContentFlagSet(OdInt32 row, OdInt32 column) const;
  virtual bool isContentFlagSet(OdInt32 row, OdInt32 column, OdInt32 content) const;
  virtual void setContentFlag(OdInt32 row, OdInt32 column, bool value);
  virtual void setContentFlag(OdInt32 row, OdInt32 column, OdInt32 content, bool value);
  virtual OdInt32 alignment(OdInt32 row, OdInt32 column) const;
  virtual void setAlignment(OdInt32 row, OdInt32 column, OdInt32 alignment);
  virtual OdCmColor contentColor(OdInt32 row, OdInt32 column) const;
  virtual OdCmColor contentColor(OdInt32 row, OdInt32 column, OdInt32 content) const;
  virtual void setContentColor(OdInt32 row, OdInt32 column, const OdCmColor& color);
  virtual void setContentColor(OdInt32 row, OdInt32 column, OdInt32 content, const OdCmColor& color);
  virtual OdDbObjectId textStyle(OdInt32 row, OdInt32 column) const;
  virtual OdDbObjectId textStyle(OdInt32 row, OdInt32 column, OdInt32 content) const;
  // OdError eInvalidInput for a null or invalid id.
  virtual void setTextStyle(OdInt32 row, OdInt32 column, const OdDbObjectId& textStyleId);
  virtual void setTextStyle(OdInt32 row, OdInt32 column, OdInt32 content, const OdDbObjectId& textStyleId);
  virtual double textHeight(OdInt32 row, OdInt32 column) const;
  virtual double textHeight(OdInt32 row, OdInt32 column, OdInt32 content) const;
  // OdError eInvalidInput for a height of 0 or less.
  virtual void setTextHeight(OdInt32 row, OdInt32 column, double height);
  virtual void setTextHeight(OdInt32 row, OdInt32 column, OdInt32 content, double height);
  // A missing format is eIsWriteProtected for both.
  virtual OdCmColor backgroundColor(OdInt32 row, OdInt32 column) const;
  virtual void setBackgroundColor(OdInt32 row, OdInt32 column, const OdCmColor& color);
  virtual OdInt32 contentLayout(OdInt32 row, OdInt32 column) const;
  virtual void setContentLayout(OdInt32 row, OdInt32 column, OdInt32 layout);
  virtual bool isFlowUpward() const;
  virtual void setFlowUpward(bool upward);
  // Margin codes 1, 2, 4, 8, 16, 32; setMargin takes a mask of them.
  virtual double margin(OdInt32 row, OdInt32 column, OdUInt32 marginKind) const;
  virtual void setMargin(OdInt32 row, OdInt32 column, OdUInt32 marginKinds, double value);

  // ---- Grid lines ----
  // Getters take one edge code (1 top, 2 inside horizontal, 4 bottom, 8 left,
  // 16 inside vertical, 32 right) and refuse a missing level or another code
  // with OdError eInvalidInput; setters take a mask of codes and skip what is
  // missing.

  virtual OdInt32 gridLineStyle(OdInt32 row, OdInt32 column, OdUInt32 edge) const;
  virtual void setGridLineStyle(OdInt32 row, OdInt32 column, OdUInt32 edges, OdInt32 lineStyle);
  virtual OdInt32 gridLineWeight(OdInt32 row, OdInt32 column, OdUInt32 edge) const;
  virtual void setGridLineWeight(OdInt32 row, OdInt32 column, OdUInt32 edges, OdInt32 lineWeight);
  virtual OdDbObjectId gridLinetype(OdInt32 row, OdInt32 column, OdUInt32 edge) const;
  virtual void setGridLinetype(OdInt32 row, OdInt32 column, OdUInt32 edges, const OdDbObjectId& linetypeId);
  virtual OdCmColor gridColor(OdInt32 row, OdInt32 column, OdUInt32 edge) const;
  virtual void setGridColor(OdInt32 row, OdInt32 column, OdUInt32 edges, const OdCmColor& color);
  virtual OdInt32 gridVisibility(OdInt32 row, OdInt32 column, OdUInt32 edge) const;
  virtual void setGridVisibility(OdInt32 row, OdInt32 column, OdUInt32 edges, OdInt32 visibility);
  virtual double gridDoubleLineSpacing(OdInt32 row, OdInt32 column, OdUInt32 edge) const;
  virtual void setGridDoubleLineSpacing(OdInt32 row, OdInt32 column, OdUInt32 edges, double spacing);
  // Fills the fields named by settings.propertyMask; a missing entry leaves
  // the record as it is.
  virtual void getGridLineSettings(OdInt32 row, OdInt32 column, OdUInt32 edge,
                                   OdTableGridLineSettings& settings) const;
  virtual void setGridLineSettings(OdInt32 row, OdInt32 column, OdUInt32 edges,
                                   const OdTableGridLineSettings& settings);
  // Inside edges (2, 16) become the bottom and right edges of the inner cells.
  virtual void setGridLineSettingsForRange(const OdTableCellRange& range, OdUInt32 edges,
                                           const OdTableGridLineSettings& settings);

  // ---- Override flags ----

  // The cell override flags of the format; 0 when there is none.
  virtual OdUInt32 overrides(OdInt32 row, OdInt32 column, OdInt32 content) const;
  virtual OdUInt32 gridOverrides(OdInt32 row, OdInt32 column, OdUInt32 edge) const;
  virtual void addOverrides(OdInt32 row, OdInt32 column, OdInt32 content, OdUInt32 bits);
  virtual void addGridOverrides(OdInt32 row, OdInt32 column, OdUInt32 edges, OdUInt32 bits);
  // Clears every override word of the level (and of a cell's contents); the
  // stored values stay.
  virtual void clearOverrides(OdInt32 row, OdInt32 column);

 protected:
  // Derived classes hand in their own record, derived from
  // OdDbFormattedTableDataImpl.
  explicit OdDbFormattedTableData(OdDbFormattedTableDataImpl* pImpl);
};

typedef OdSmartPtr<OdDbFormattedTableData> OdDbFormattedTableDataPtr;

#endif  // OD_ODDBFORMATTEDTABLEDATA_H
