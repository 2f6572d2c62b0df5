// OdTableFormatData: the value record that says how a part of a drawing table looks.
#ifndef OD_ODTABLEFORMATDATA_H
#define OD_ODTABLEFORMATDATA_H

#include "OdCmColor.h"
#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

// The format of cell contents. Override and property bits are stored and
// filed unchanged.
class OdTableContentFormatData
{
 public:
  OdTableContentFormatData();

  // The DWG form, override flags first and text height last.
  void dwgOut(OdDbDwgFiler* pFiler) const;
  // Reads the DWG form; the colour is taken as it stands. Non-finite reals
  // are refused with OdError eInvalidInput.
  void dwgIn(OdDbDwgFiler* pFiler);
  // The CONTENTFORMAT sub-record, its 300 group included.
  void dxfOut(OdDbDxfFiler* pFiler) const;
  // Reads a CONTENTFORMAT sub-record from its begin marker; without the
  // marker nothing is read.
  void dxfIn(OdDbDxfFiler* pFiler);

  OdUInt32 contentOverrideFlags;
  OdUInt32 contentPropertyFlags;
  OdDbObjectId textStyleId;
  double textHeight;
  OdInt32 alignment;
  OdCmColor contentColor;
  OdInt32 valueDataType;
  OdInt32 valueUnitType;
  OdString valueFormat;
  double rotation;
  double blockScale;
};

// One grid line of a cell; lineType is its edge code (1 top, 2 inside
// horizontal, 4 bottom, 8 left, 16 inside vertical, 32 right).
class OdTableGridFormatData
{
 public:
  explicit OdTableGridFormatData(OdUInt32 edge = 1);

  // The entry without its set flag: edge code first.
  void dwgOut(OdDbDwgFiler* pFiler) const;
  // False when the edge code reads as 0 (nothing more is read then).
  bool dwgIn(OdDbDwgFiler* pFiler);
  // The GRIDFORMAT sub-record, its 302 group included.
  void dxfOut(OdDbDxfFiler* pFiler) const;
  // Reads a GRIDFORMAT sub-record from its begin marker.
  void dxfIn(OdDbDxfFiler* pFiler);

  OdInt32 lineWeight;
  OdUInt32 visibility;
  OdCmColor color;
  OdUInt32 lineType;
  OdInt32 lineStyle;
  OdDbObjectId linetypeId;
  double doubleLineSpacing;
  OdUInt32 overrideFlags;
  bool isSet;
};

// The format of a table, row, column, cell, content or cell style. Only cell
// styles fill cellStyleId, cellStyleClass and cellStyleName.
class OdTableFormatData
{
 public:
  enum
  {
    kNumGridFormats = 6,
    kNumMargins = 6
  };

  OdTableFormatData();

  // The DWG form; with hasData 0 only formatKind and hasData.
  void dwgOut(OdDbDwgFiler* pFiler) const;
  // Always true. Non-finite reals are refused with OdError eInvalidInput.
  bool dwgIn(OdDbDwgFiler* pFiler);
  // TABLEFORMAT_BEGIN ... TABLEFORMAT_END.
  void dxfOut(OdDbDxfFiler* pFiler) const;
  // The groups after the caller has read "TABLEFORMAT_BEGIN".
  void dxfIn(OdDbDxfFiler* pFiler);
  void marginsDxfOut(OdDbDxfFiler* pFiler) const;
  void marginsDxfIn(OdDbDxfFiler* pFiler);
  void cellStyleDxfOut(OdDbDxfFiler* pFiler) const;
  // The groups after the caller has read "CELLSTYLE_BEGIN".
  void cellStyleDxfIn(OdDbDxfFiler* pFiler);

  // The first entry whose edge code is the code; null when none.
  OdTableGridFormatData* findGridFormat(OdUInt32 edge);
  const OdTableGridFormatData* findGridFormat(OdUInt32 edge) const;
  // Its position 0..5, or -1.
  int gridFormatIndex(OdUInt32 edge) const;

  OdTableContentFormatData contentFormat;
  OdInt32 hasData;
  OdCmColor backgroundColor;
  bool backgroundFilled;
  OdTableGridFormatData gridFormats[kNumGridFormats];
  OdInt32 cellStyleId;
  OdInt32 cellStyleClass;
  OdUInt32 cellPropertyFlags;
  OdString cellStyleName;
  double margins[kNumMargins];
  OdInt32 hasMargins;
  OdInt32 formatKind;
  OdUInt32 cellOverrideFlags;
  OdInt32 contentLayout;
};

// Index 0..5 of a single edge or margin-kind bit (1 .. 32); -1 otherwise.
int oddbTableEdgeIndex(OdUInt32 edge);
int oddbTableMarginIndex(OdUInt32 kind);

#endif  // OD_ODTABLEFORMATDATA_H
