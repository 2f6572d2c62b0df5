// The implementation record of formatted table data: the lookups its format and grid operations share.
#ifndef OD_ODDBFORMATTEDTABLEDATAIMPL_H
#define OD_ODDBFORMATTEDTABLEDATAIMPL_H

#include "OdDbFormattedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdDbTableStyle.h"

class OdDbFormattedTableDataImpl : public OdDbLinkedTableDataImpl
{
 public:
  static OdDbFormattedTableDataImpl* getImpl(const OdDbFormattedTableData* pObject)
  {
    return static_cast<OdDbFormattedTableDataImpl*>(pObject->impl());
  }

  // One row, one column, one cell; the table's format is of kind 4.
  OdDbFormattedTableDataImpl();

  // The table style opened for read; null without one. A table style id of
  // another class is OdError_NotThatKindOfClass.
  OdDbTableStylePtr tableStyle() const;
  // The cell style name of the element and the table style, when both are
  // there (the name not empty); else false.
  bool styleFor(OdInt32 row, OdInt32 column, OdDbTableStylePtr& pStyle, OdString& name);

  // Takes the style format's cell style class, its six grid entries and
  // margins, and for each content property either drops an override that
  // equals the style's value or takes the style's value as an override.
  void mergeStyleFormat(OdInt32 row, OdInt32 column, const OdTableFormatData& styleFormat);

  // The formatted level; with bWithTableData the linked data and table data
  // levels come first.
  void writeDwgData(OdDbDwgFiler* pFiler, bool bWithTableData);
  OdResult readDwgData(OdDbDwgFiler* pFiler, bool bWithTableData);
  // The formatted level after its "AcDbFormattedTableData" marker.
  void writeDxfData(OdDbDxfFiler* pFiler);
  void readDxfData(OdDbDxfFiler* pFiler);
};

#endif  // OD_ODDBFORMATTEDTABLEDATAIMPL_H
