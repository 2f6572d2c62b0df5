// The value records of table data: columns, rows, cells, contents, custom data and cell geometry
// items.
#ifndef OD_ODTABLEDATARECORDS_H
#define OD_ODTABLEDATARECORDS_H

#include "Ge/OdGeVector3d.h"
#include "OdArray.h"
#include "OdDbObjectId.h"
#include "OdString.h"
#include "OdTableFormatData.h"
#include "OdValue.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

// What a cell content shows.
enum OdTableContentType
{
  kTableContentValue = 1,  // the content's value
  kTableContentField = 2,  // the value of the field named by objectId
  kTableContentBlock = 4   // the block table record named by objectId
};

// A named value, attached to a column, row or cell (and to data links).
struct OdTableCustomDataItem
{
  OdString key;
  OdValue value;

  // The key, then the value in its own DWG form.
  void writeDwg(OdDbDwgFiler* pFiler) const;
  void readDwg(OdDbDwgFiler* pFiler);
};
typedef OdArray<OdTableCustomDataItem> OdTableCustomDataItemArray;

// The text of one attribute definition of a block content. Values are found
// by attDefId; index is the 1-based position the files give it.
struct OdTableBlockAttributeData
{
  OdString text;
  OdDbObjectId attDefId;
  OdInt32 index = 0;
};

// A geometry item of a cell (and of the table geometry object). Carried and
// filed, never interpreted.
struct OdTableCellGeometryItem
{
  OdGeVector3d vector10;
  OdGeVector3d vector11;
  double real43 = 0.0;
  double real44 = 0.0;
  double real45 = 0.0;
  double real46 = 0.0;
  OdInt32 flags = 0;

  // The seven fields in their order.
  void writeDwg(OdDbDwgFiler* pFiler) const;
  void readDwg(OdDbDwgFiler* pFiler);
};

// One content of a cell. Only the content format of `format` is filed.
struct OdTableCellContentData
{
  OdInt32 contentType = kTableContentValue;
  OdValue value;
  OdDbObjectId objectId;
  OdInt32 contentFormatFlag = 1;
  OdTableFormatData format;
  OdArray<OdTableBlockAttributeData> attributeValues;

  void swap(OdTableCellContentData& other);

  // The int16 flag, then (unless it is 0) the content format.
  void writeDwgFormat(OdDbDwgFiler* pFiler) const;
  void readDwgFormat(OdDbDwgFiler* pFiler);
  // From "CONTENT" on; the reader is entered after the 302 "CONTENT" group.
  void writeDxf(OdDbDxfFiler* pFiler) const;
  void readDxf(OdDbDxfFiler* pFiler);
};

// One cell. The link fields are filed only when dataLinkFlag is not 0, the
// geometry fields only when hasGeometry is not 0.
struct OdTableCellData
{
  enum
  {
    kStateLinked = 4  // the cell lies in a data-linked range
  };

  OdInt32 state = 0;
  OdString toolTip;
  OdInt32 customData = 0;
  OdTableCustomDataItemArray customDataItems;
  OdInt32 dataLinkFlag = 0;
  OdDbObjectId dataLinkId;
  OdInt32 linkedRowCount = 0;
  OdInt32 linkedColumnCount = 0;
  OdInt32 linkExtra = 0;
  OdInt32 fieldContentCount = 0;  // field contents met by the last DWG read; never filed
  OdArray<OdTableCellContentData> contents;
  OdTableFormatData format;
  OdInt32 hasGeometry = 0;
  OdInt32 geometryFlags = 0;
  OdInt32 geometryCount = 0;  // the DXF form's item count
  double geometryValue1 = 0.0;
  double geometryValue2 = 0.0;
  OdDbObjectId geometryObjectId;
  OdInt32 cellStyleId = 0;  // 0: the row's cell style applies
  OdArray<OdTableCellGeometryItem> geometryItems;
  OdInt16 evaluationState = 0;  // 3: field evaluation met a cycle; never filed

  void writeDwg(OdDbDwgFiler* pFiler) const;
  void readDwg(OdDbDwgFiler* pFiler);
  // From "CELL" on; the reader is entered after the 300 "CELL" group.
  void writeDxf(OdDbDxfFiler* pFiler) const;
  void readDxf(OdDbDxfFiler* pFiler);
};

struct OdTableColumnData
{
  OdString name;
  OdInt32 customData = 0;
  OdTableCustomDataItemArray customDataItems;
  OdTableFormatData format;
  OdInt32 cellStyleId = 0;
  double width = 1.0;

  // From "COLUMN" on; the reader is entered after the 300 "COLUMN" group.
  void writeDxf(OdDbDxfFiler* pFiler) const;
  void readDxf(OdDbDxfFiler* pFiler);
};

struct OdTableRowData
{
  OdArray<OdTableCellData> cells;
  OdTableFormatData format;
  OdInt32 customData = 0;
  OdTableCustomDataItemArray customDataItems;
  OdInt32 cellStyleId = 0;
  double height = 0.0;

  // From "ROW" on, the cells of the row included; the reader is entered
  // after the 301 "ROW" group.
  void writeDxf(OdDbDxfFiler* pFiler) const;
  void readDxf(OdDbDxfFiler* pFiler);
};

// The DATAMAP_BEGIN ... DATAMAP_END sub-record that follows 301 "CUSTOMDATA".
void writeDxfCustomDataMap(OdDbDxfFiler* pFiler, const OdTableCustomDataItemArray& items);
void readDxfCustomDataMap(OdDbDxfFiler* pFiler, OdTableCustomDataItemArray& items);

#endif  // OD_ODTABLEDATARECORDS_H
