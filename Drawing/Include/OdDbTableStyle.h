// OdDbTableStyle: the named look of drawing tables, its cell styles and legacy row properties.
#ifndef OD_ODDBTABLESTYLE_H
#define OD_ODDBTABLESTYLE_H

#include "OdArray.h"
#include "OdCmColor.h"
#include "OdDbObject.h"

class OdDbDatabase;

// Kept in the "ACAD_TABLESTYLE" dictionary under its name. It holds the
// table-level cell style "Table", the built-in cell styles "_DATA", "_TITLE"
// and "_HEADER" and styles users add. Row types: 1 data, 2 title, 4 header
// (setters take an OR mask, walked 1, 2, 4). Grid edges: 1 top, 2 inside
// horizontal, 4 bottom, 8 left, 16 inside vertical, 32 right. Getters assert
// read, setters pass the write check with undo; OdError eInvalidInput for bad
// arguments, OdError_InvalidIndex when a row type of a mask has no built-in
// cell style.
class OdDbTableStyle : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbTableStyle);

  OdDbTableStyle();
  ~OdDbTableStyle() override;

  virtual OdString name() const;
  virtual void setName(const OdString& name);
  virtual OdString description() const;
  virtual void setDescription(const OdString& description);
  virtual OdUInt16 bitFlags() const;
  virtual void setBitFlags(OdUInt32 flags);
  virtual OdUInt32 flowDirection() const;
  virtual void setFlowDirection(OdUInt32 direction);
  virtual double horzCellMargin() const;
  virtual void setHorzCellMargin(double margin);
  virtual double vertCellMargin() const;
  virtual void setVertCellMargin(double margin);
  virtual bool isTitleSuppressed() const;
  virtual void suppressTitleRow(bool suppress);
  virtual bool isHeaderSuppressed() const;
  virtual void suppressHeaderRow(bool suppress);
  virtual OdDbObjectId textStyle(OdInt32 rowType = 1) const;
  virtual void setTextStyle(const OdDbObjectId& id, OdInt32 rowTypes = 7);
  virtual double textHeight(OdInt32 rowType = 1) const;
  virtual void setTextHeight(double height, OdInt32 rowTypes = 7);
  virtual OdInt32 alignment(OdInt32 rowType = 1) const;
  virtual void setAlignment(OdInt32 alignment, OdInt32 rowTypes = 7);
  virtual OdCmColor color(OdInt32 rowType = 1) const;
  virtual void setColor(const OdCmColor& color, OdInt32 rowTypes = 7);
  virtual OdCmColor backgroundColor(OdInt32 rowType = 1) const;
  virtual void setBackgroundColor(const OdCmColor& color, OdInt32 rowTypes = 7);
  virtual bool isBackgroundColorNone(OdInt32 rowType = 1) const;
  virtual void setBackgroundColorNone(bool none, OdInt32 rowTypes = 7);
  virtual OdInt32 gridLineWeight(OdInt32 edge, OdInt32 rowType = 1) const;
  virtual void setGridLineWeight(OdInt32 lineWeight, OdInt32 edges, OdInt32 rowTypes);
  virtual OdCmColor gridColor(OdInt32 edge, OdInt32 rowType = 1) const;
  virtual void setGridColor(const OdCmColor& color, OdInt32 edges, OdInt32 rowTypes);
  virtual OdInt32 gridVisibility(OdInt32 edge, OdInt32 rowType = 1) const;
  virtual void setGridVisibility(OdInt32 visibility, OdInt32 edges, OdInt32 rowTypes);
  virtual void dataType(OdInt32& dataType, OdInt32& unitType, OdInt32 rowType) const;
  virtual void setDataType(OdInt32 dataType, OdInt32 unitType, OdInt32 rowTypes);
  virtual OdString format(OdInt32 rowType) const;
  virtual void setFormat(const OdString& format, OdInt32 rowTypes);
  // Adds the style to the database's table style dictionary under the name
  // and answers its id; a resident style answers its own id.
  virtual OdDbObjectId postToDatabase(OdDbDatabase* pDb, const OdString& name);

  // Named cell styles. "Table" (or an empty name) addresses the table-level
  // style in the per-name property operations.
  OdInt32 numCellStyles() const;
  OdInt32 getCellStyles(OdArray<OdString>& names) const;
  OdInt32 cellStyleId(const OdString& name) const;
  OdString cellStyleName(OdInt32 id) const;
  void uniqueCellStyleName(const OdString& baseName, OdString& name) const;
  OdString createCellStyle();
  void createCellStyle(const OdString& name);
  void createCellStyle(const OdString& name, const OdString& sourceName);
  void copyCellStyle(const OdString& sourceName, const OdString& targetName);
  void copyCellStyle(const OdDbTableStyle* pSource, const OdString& sourceName,
                     const OdString& targetName);
  void renameCellStyle(const OdString& oldName, const OdString& newName);
  void deleteCellStyle(const OdString& name);
  bool isCellStyleInUse(const OdString& name) const;

  double textHeight(const OdString& cellStyle) const;
  void setTextHeight(double height, const OdString& cellStyle);
  OdInt32 alignment(const OdString& cellStyle) const;
  void setAlignment(OdInt32 alignment, const OdString& cellStyle);
  OdCmColor color(const OdString& cellStyle) const;
  void setColor(const OdCmColor& color, const OdString& cellStyle);
  OdCmColor backgroundColor(const OdString& cellStyle) const;
  void setBackgroundColor(const OdCmColor& color, const OdString& cellStyle);
  void dataType(OdInt32& dataType, OdInt32& unitType, const OdString& cellStyle) const;
  void setDataType(OdInt32 dataType, OdInt32 unitType, const OdString& cellStyle);
  OdString format(const OdString& cellStyle) const;
  void setFormat(const OdString& format, const OdString& cellStyle);
  OdInt32 cellStyleClass(const OdString& cellStyle) const;
  void setCellStyleClass(OdInt32 cellClass, const OdString& cellStyle);
  double rotation(const OdString& cellStyle) const;
  void setRotation(double rotation, const OdString& cellStyle);
  bool isMergeAllEnabled(const OdString& cellStyle) const;
  void enableMergeAll(bool enable, const OdString& cellStyle);
  double margin(OdInt32 kind, const OdString& cellStyle) const;
  void setMargin(OdInt32 kinds, double value, const OdString& cellStyle);
  OdInt32 gridLineWeight(OdInt32 edge, const OdString& cellStyle) const;
  void setGridLineWeight(OdInt32 lineWeight, OdInt32 edges, const OdString& cellStyle);
  OdCmColor gridColor(OdInt32 edge, const OdString& cellStyle) const;
  void setGridColor(const OdCmColor& color, OdInt32 edges, const OdString& cellStyle);
  OdInt32 gridVisibility(OdInt32 edge, const OdString& cellStyle) const;
  void setGridVisibility(OdInt32 visibility, OdInt32 edges, const OdString& cellStyle);
  double gridDoubleLineSpacing(OdInt32 edge, const OdString& cellStyle) const;
  void setGridDoubleLineSpacing(double spacing, OdInt32 edges, const OdString& cellStyle);
  OdInt32 gridLineStyle(OdInt32 edge, const OdString& cellStyle) const;
  void setGridLineStyle(OdInt32 lineStyle, OdInt32 edges, const OdString& cellStyle);
  OdDbObjectId gridLinetype(OdInt32 edge, const OdString& cellStyle) const;
  void setGridLinetype(const OdDbObjectId& id, OdInt32 edges, const OdString& cellStyle);
  OdDbObjectId textStyle(const OdString& cellStyle) const;
  void setTextStyle(const OdDbObjectId& id, const OdString& cellStyle);

  // The values of a new drawing (by MEASUREMENT) for the legacy fields and
  // the built-in cell styles; null means the style's own database.
  void setDatabaseDefaults(OdDbDatabase* pDb = nullptr);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // eNotImplementedYet.
  OdResult subGetClassID(OdGUID* pClsid) const override;

 protected:
  explicit OdDbTableStyle(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbTableStyle> OdDbTableStylePtr;

#endif  // OD_ODDBTABLESTYLE_H
