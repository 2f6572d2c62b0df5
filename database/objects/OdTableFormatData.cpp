// The cell-format record of tables: defaults, grid lookups and its DWG and DXF forms.
#include "OdTableFormatData.h"

#include <cmath>

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

namespace
{
const double kDefaultMargin = 0.06;

// Reals from a file: a NaN or an infinity is refused as the header setters
// refuse them.
double fileReal(double value)
{
  if (!std::isfinite(value)) throw OdError(eInvalidInput);
  return value;
}

double readDwgReal(OdDbDwgFiler* pFiler)
{
  return fileReal(pFiler->readDouble());
}

double readDxfReal(OdDbDxfFiler* pFiler)
{
  return fileReal(pFiler->readDouble());
}

// A DWG colour index outside 0..257 becomes ByLayer.
void repairColor(OdCmColor& color)
{
  const OdInt16 index = color.colorIndex();
  if (index < 0 || index > 257) color.setColorMethod(OdCmEntityColor::kByLayer);
}

void readDwgColor(OdDbDwgFiler* pFiler, OdCmColor& color)
{
  color.dwgInFullRecord(pFiler);
  repairColor(color);
}

// Starts one inner sub-record: group 1 with the marker. False (group pushed
// back, or marker string consumed) when it is not there.
bool beginSubRecord(OdDbDxfFiler* pFiler, const wchar_t* marker)
{
  if (pFiler->atEndOfSubclass()) return false;
  if (pFiler->nextGroupCode() != 1)
  {
    pFiler->pushBackItem();
    return false;
  }
  return pFiler->readString() == OdString(marker);
}

// nextGroupCode has read the group; an unused one needs nothing more.
void skipGroup(OdDbDxfFiler*) {}
}  // namespace

int oddbTableEdgeIndex(OdUInt32 edge)
{
  for (int i = 0; i < OdTableFormatData::kNumGridFormats; ++i)
    if (edge == (1u << i)) return i;
  return -1;
}

int oddbTableMarginIndex(OdUInt32 kind)
{
  return oddbTableEdgeIndex(kind);
}

// Content format ------------------------------------------------------------------------

OdTableContentFormatData::OdTableContentFormatData()
    : contentOverrideFlags(0),
      contentPropertyFlags(0),
      textHeight(0.18),
      alignment(1),
      contentColor(OdCmEntityColor::kByBlock),
      valueDataType(512),
      valueUnitType(0),
      rotation(0.0),
      blockScale(1.0)
{
}

void OdTableContentFormatData::dwgOut(OdDbDwgFiler* pFiler) const
{
  pFiler->writeInt32(OdInt32(contentOverrideFlags));
  pFiler->writeInt32(OdInt32(contentPropertyFlags));
  pFiler->writeInt32(valueDataType);
  pFiler->writeInt32(valueUnitType);
  pFiler->writeString(valueFormat);
  pFiler->writeDouble(rotation);
  pFiler->writeDouble(blockScale);
  pFiler->writeInt32(alignment);
  contentColor.dwgOutFullRecord(pFiler);
  pFiler->writeHardPointerId(textStyleId);
  pFiler->writeDouble(textHeight);
}

void OdTableContentFormatData::dwgIn(OdDbDwgFiler* pFiler)
{
  contentOverrideFlags = OdUInt32(pFiler->readInt32());
  contentPropertyFlags = OdUInt32(pFiler->readInt32());
  valueDataType = pFiler->readInt32();
  valueUnitType = pFiler->readInt32();
  valueFormat = pFiler->readString();
  rotation = readDwgReal(pFiler);
  blockScale = readDwgReal(pFiler);
  alignment = pFiler->readInt32();
  contentColor.dwgInFullRecord(pFiler);
  repairColor(contentColor);
  textStyleId = pFiler->readSoftPointerId();
  textHeight = readDwgReal(pFiler);
}

void OdTableContentFormatData::dxfOut(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(300, OdString(L"CONTENTFORMAT"));
  pFiler->writeString(1, OdString(L"CONTENTFORMAT_BEGIN"));
  pFiler->writeInt32(90, OdInt32(contentOverrideFlags));
  pFiler->writeInt32(91, OdInt32(contentPropertyFlags));
  pFiler->writeInt32(92, valueDataType);
  pFiler->writeInt32(93, valueUnitType);
  pFiler->writeString(300, valueFormat);
  pFiler->writeDouble(40, rotation);
  pFiler->writeDouble(140, blockScale);
  pFiler->writeInt32(94, alignment);
  contentColor.dxfOut(pFiler, 0);
  pFiler->writeObjectId(340, textStyleId);
  pFiler->writeDouble(144, textHeight);
  pFiler->writeString(309, OdString(L"CONTENTFORMAT_END"));
}

void OdTableContentFormatData::dxfIn(OdDbDxfFiler* pFiler)
{
  if (!beginSubRecord(pFiler, L"CONTENTFORMAT_BEGIN")) return;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90: contentOverrideFlags = OdUInt32(pFiler->readInt32()); break;
      case 91: contentPropertyFlags = OdUInt32(pFiler->readInt32()); break;
      case 92: valueDataType = pFiler->readInt32(); break;
      case 93: valueUnitType = pFiler->readInt32(); break;
      case 94: alignment = pFiler->readInt32(); break;
      case 300: valueFormat = pFiler->readString(); break;
      case 40: rotation = readDxfReal(pFiler); break;
      case 140: blockScale = readDxfReal(pFiler); break;
      case 144: textHeight = readDxfReal(pFiler); break;
      case 62:
        pFiler->pushBackItem();
        contentColor.dxfIn(pFiler, 0);
        break;
      case 340: textStyleId = pFiler->readObjectId(); break;
      case 309: pFiler->readString(); return;
      default: skipGroup(pFiler); break;
    }
  }
}

// Grid format ---------------------------------------------------------------------------

OdTableGridFormatData::OdTableGridFormatData(OdUInt32 edge)
    : lineWeight(-2),
      visibility(0),
      color(OdCmEntityColor::kByBlock),
      lineType(edge),
      lineStyle(1),
      doubleLineSpacing(0.045),
      overrideFlags(0),
      isSet(false)
{
}

void OdTableGridFormatData::dwgOut(OdDbDwgFiler* pFiler) const
{
  pFiler->writeInt32(OdInt32(lineType));
  pFiler->writeInt32(OdInt32(overrideFlags));
  pFiler->writeInt32(lineStyle);
  color.dwgOutFullRecord(pFiler);
  pFiler->writeInt32(lineWeight);
  pFiler->writeHardPointerId(linetypeId);
  pFiler->writeInt32(visibility ? 1 : 0);
  pFiler->writeDouble(doubleLineSpacing);
}

bool OdTableGridFormatData::dwgIn(OdDbDwgFiler* pFiler)
{
  lineType = OdUInt32(pFiler->readInt32());
  if (lineType == 0) return false;
  overrideFlags = OdUInt32(pFiler->readInt32());
  lineStyle = pFiler->readInt32();
  readDwgColor(pFiler, color);
  lineWeight = pFiler->readInt32();
  linetypeId = pFiler->readSoftPointerId();
  visibility = pFiler->readInt32() ? 1 : 0;
  doubleLineSpacing = readDwgReal(pFiler);
  return true;
}

void OdTableGridFormatData::dxfOut(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(302, OdString(L"GRIDFORMAT"));
  pFiler->writeString(1, OdString(L"GRIDFORMAT_BEGIN"));
  pFiler->writeInt32(90, OdInt32(overrideFlags));
  pFiler->writeInt32(91, lineStyle);
  color.dxfOut(pFiler, 0);
  pFiler->writeInt32(92, lineWeight);
  pFiler->writeObjectId(340, linetypeId);
  pFiler->writeInt32(93, visibility ? 1 : 0);
  pFiler->writeDouble(40, doubleLineSpacing);
  pFiler->writeString(309, OdString(L"GRIDFORMAT_END"));
}

void OdTableGridFormatData::dxfIn(OdDbDxfFiler* pFiler)
{
  if (!beginSubRecord(pFiler, L"GRIDFORMAT_BEGIN")) return;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90: overrideFlags = OdUInt32(pFiler->readInt32()); break;
      case 91: lineStyle = pFiler->readInt32(); break;
      case 92: lineWeight = pFiler->readInt32(); break;
      case 93: visibility = pFiler->readInt32() ? 1 : 0; break;
      case 62:
        pFiler->pushBackItem();
        color.dxfIn(pFiler, 0);
        break;
      case 340: linetypeId = pFiler->readObjectId(); break;
      case 40: doubleLineSpacing = readDxfReal(pFiler); break;
      case 309: pFiler->readString(); return;
      default: skipGroup(pFiler); break;
    }
  }
}

// The record ----------------------------------------------------------------------------

OdTableFormatData::OdTableFormatData()
    : hasData(0),
      backgroundColor(OdCmEntityColor::kNone),
      backgroundFilled(false),
      cellStyleId(0),
      cellStyleClass(0),
      cellPropertyFlags(0),
      hasMargins(0),
      formatKind(1),
      cellOverrideFlags(0),
      contentLayout(1)
{
  for (int i = 0; i < kNumGridFormats; ++i) gridFormats[i] = OdTableGridFormatData(1u << i);
  for (double& margin : margins) margin = kDefaultMargin;
}

OdTableGridFormatData* OdTableFormatData::findGridFormat(OdUInt32 edge)
{
  const int index = gridFormatIndex(edge);
  return index < 0 ? nullptr : &gridFormats[index];
}

const OdTableGridFormatData* OdTableFormatData::findGridFormat(OdUInt32 edge) const
{
  const int index = gridFormatIndex(edge);
  return index < 0 ? nullptr : &gridFormats[index];
}

int OdTableFormatData::gridFormatIndex(OdUInt32 edge) const
{
  if (oddbTableEdgeIndex(edge) < 0) return -1;
  for (int i = 0; i < kNumGridFormats; ++i)
    if (gridFormats[i].lineType == edge) return i;
  return -1;
}

void OdTableFormatData::dwgOut(OdDbDwgFiler* pFiler) const
{
  pFiler->writeInt32(formatKind);
  pFiler->writeInt16(OdInt16(hasData));
  if (hasData == 0) return;
  pFiler->writeInt32(OdInt32(cellOverrideFlags));
  pFiler->writeInt32(OdInt32(cellPropertyFlags));
  backgroundColor.dwgOutFullRecord(pFiler);
  pFiler->writeInt32(contentLayout);
  contentFormat.dwgOut(pFiler);
  pFiler->writeInt16(OdInt16(hasMargins));
  if (hasMargins == 1)
    for (double margin : margins) pFiler->writeDouble(margin);
  OdInt32 count = 0;
  for (const OdTableGridFormatData& grid : gridFormats)
    if (grid.isSet) ++count;
  pFiler->writeInt32(count);
  for (const OdTableGridFormatData& grid : gridFormats)
    if (grid.isSet) grid.dwgOut(pFiler);
}

bool OdTableFormatData::dwgIn(OdDbDwgFiler* pFiler)
{
  formatKind = pFiler->readInt32();
  hasData = pFiler->readInt16();
  if (hasData == 0) return true;
  cellOverrideFlags = OdUInt32(pFiler->readInt32());
  cellPropertyFlags = OdUInt32(pFiler->readInt32());
  readDwgColor(pFiler, backgroundColor);
  if (backgroundColor.colorMethod() != OdCmEntityColor::kNone) backgroundFilled = true;
  contentLayout = pFiler->readInt32();
  contentFormat.dwgIn(pFiler);
  hasMargins = pFiler->readInt16();
  if (hasMargins == 1)
    for (double& margin : margins) margin = readDwgReal(pFiler);
  // The count drives only reads, never an allocation; a count of 0 or less
  // reads no entry.
  const OdInt32 count = pFiler->readInt32();
  for (OdInt32 i = 0; i < count; ++i)
  {
    OdTableGridFormatData grid;
    if (!grid.dwgIn(pFiler)) continue;
    const int index = gridFormatIndex(grid.lineType);
    if (index < 0) continue;
    grid.isSet = true;
    gridFormats[index] = grid;
  }
  return true;
}

void OdTableFormatData::dxfOut(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(1, OdString(L"TABLEFORMAT_BEGIN"));
  pFiler->writeInt32(90, formatKind);
  pFiler->writeInt16(170, OdInt16(hasData));
  if (hasData != 0)
  {
    pFiler->writeInt32(91, OdInt32(cellOverrideFlags));
    pFiler->writeInt32(92, OdInt32(cellPropertyFlags));
    backgroundColor.dxfOut(pFiler, 0);
    pFiler->writeInt32(93, contentLayout);
    contentFormat.dxfOut(pFiler);
    pFiler->writeInt16(171, OdInt16(hasMargins));
    if (hasMargins != 0) marginsDxfOut(pFiler);
    OdInt32 count = 0;
    for (const OdTableGridFormatData& grid : gridFormats)
      if (grid.isSet) ++count;
    pFiler->writeInt32(94, count);
    for (const OdTableGridFormatData& grid : gridFormats)
    {
      if (!grid.isSet) continue;
      pFiler->writeInt32(95, OdInt32(grid.lineType));
      grid.dxfOut(pFiler);
    }
  }
  pFiler->writeString(309, OdString(L"TABLEFORMAT_END"));
}

void OdTableFormatData::dxfIn(OdDbDxfFiler* pFiler)
{
  OdUInt32 edge = 0;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90: formatKind = pFiler->readInt32(); break;
      case 91: cellOverrideFlags = OdUInt32(pFiler->readInt32()); break;
      case 92: cellPropertyFlags = OdUInt32(pFiler->readInt32()); break;
      case 93: contentLayout = pFiler->readInt32(); break;
      case 170: hasData = pFiler->readInt16(); break;
      case 171: hasMargins = pFiler->readInt16(); break;
      case 62:
        pFiler->pushBackItem();
        backgroundColor.dxfIn(pFiler, 0);
        if (backgroundColor.colorMethod() != OdCmEntityColor::kNone) backgroundFilled = true;
        break;
      case 94: pFiler->readInt32(); break;
      case 95: edge = OdUInt32(pFiler->readInt32()); break;
      case 300:
        if (pFiler->readString() == L"CONTENTFORMAT") contentFormat.dxfIn(pFiler);
        break;
      case 301:
        if (pFiler->readString() == L"MARGIN") marginsDxfIn(pFiler);
        break;
      case 302:
        if (pFiler->readString() == L"GRIDFORMAT")
        {
          OdTableGridFormatData* pGrid = findGridFormat(edge);
          if (pGrid)
          {
            pGrid->isSet = true;
            pGrid->dxfIn(pFiler);
          }
          else
          {
            OdTableGridFormatData scratch;
            scratch.dxfIn(pFiler);
          }
        }
        break;
      case 1: pFiler->readString(); break;
      case 309: pFiler->readString(); return;
      default: skipGroup(pFiler); break;
    }
  }
}

void OdTableFormatData::marginsDxfOut(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(301, OdString(L"MARGIN"));
  pFiler->writeString(1, OdString(L"CELLMARGIN_BEGIN"));
  for (double margin : margins) pFiler->writeDouble(40, margin);
  pFiler->writeString(309, OdString(L"CELLMARGIN_END"));
}

void OdTableFormatData::marginsDxfIn(OdDbDxfFiler* pFiler)
{
  if (!beginSubRecord(pFiler, L"CELLMARGIN_BEGIN")) return;
  int position = 0;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 40:
      {
        const double value = readDxfReal(pFiler);
        // A seventh or later margin has no place and is ignored.
        if (position < kNumMargins) margins[position++] = value;
        break;
      }
      case 309: pFiler->readString(); return;
      default: skipGroup(pFiler); break;
    }
  }
}

void OdTableFormatData::cellStyleDxfOut(OdDbDxfFiler* pFiler) const
{
  pFiler->writeString(1, OdString(L"CELLSTYLE_BEGIN"));
  pFiler->writeInt32(90, cellStyleId);
  pFiler->writeInt32(91, cellStyleClass);
  pFiler->writeString(300, cellStyleName);
  pFiler->writeString(309, OdString(L"CELLSTYLE_END"));
}

void OdTableFormatData::cellStyleDxfIn(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 90: cellStyleId = pFiler->readInt32(); break;
      case 91: cellStyleClass = pFiler->readInt32(); break;
      case 300: cellStyleName = pFiler->readString(); break;
      case 309: pFiler->readString(); return;
      default: skipGroup(pFiler); break;
    }
  }
}
