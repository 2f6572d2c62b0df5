// OdDbTableContent: the whole content of a drawing table, its formats and the table style its cell styles come from.
#ifndef OD_ODDBTABLECONTENT_H
#define OD_ODDBTABLECONTENT_H

#include "OdDbFormattedTableData.h"

class OdDbTableContentImpl;

// Registered as "AcDbTableContent", DXF "TABLECONTENT". The table entity
// keeps one and files it inside its own data.
class OdDbTableContent : public OdDbFormattedTableData
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbTableContent);

  OdDbTableContent();
  ~OdDbTableContent() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // Without the "AcDbTableContent" marker, or with another group than 340
  // after it, the table style stays as it was.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  virtual OdDbObjectId tableStyleId() const;
  // Stored unchecked.
  virtual void setTableStyleId(const OdDbObjectId& id);
  // The cell style name of a column (row -1), a row (column -1) or a cell;
  // a cell without its own answers its row's. Empty without a table style.
  virtual OdString cellStyle(OdInt32 row, OdInt32 column) const;
  // OdError eNotApplicable without a table style, eInvalidInput for a
  // missing cell; a row given an unknown name takes "_DATA".
  virtual void setCellStyle(OdInt32 row, OdInt32 column, const OdString& name);
  // 0.0 for a missing row.
  virtual double rowHeight(OdInt32 row) const;
  // Stored unchecked; OdError eInvalidIndex for a missing row.
  virtual void setRowHeight(OdInt32 row, double height);
  virtual double columnWidth(OdInt32 column) const;
  virtual void setColumnWidth(OdInt32 column, double width);

 protected:
  // Derived classes hand in their own record, derived from
  // OdDbTableContentImpl.
  explicit OdDbTableContent(OdDbTableContentImpl* pImpl);
};

typedef OdSmartPtr<OdDbTableContent> OdDbTableContentPtr;

#endif  // OD_ODDBTABLECONTENT_H
