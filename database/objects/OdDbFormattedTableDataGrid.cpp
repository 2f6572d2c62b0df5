// Formatted table data: the grid lines of each edge, resolved through neighbours, rows and the table style, and set per edge or range.
#include <algorithm>

#include "OdDbFormattedTableData.h"
#include "OdDbFormattedTableDataImpl.h"
#include "OdError.h"

namespace
{
enum : OdUInt32
{
  kLineStyleBit = 1,
  kLineWeightBit = 2,
  kLinetypeBit = 4,
  kColorBit = 8,
  kVisibilityBit = 16,
  kSpacingBit = 32
};

enum : OdUInt32
{
  kEdgeTop = 1,
  kEdgeInsideHorizontal = 2,
  kEdgeBottom = 4,
  kEdgeLeft = 8,
  kEdgeInsideVertical = 16,
  kEdgeRight = 32
};

OdDbFormattedTableDataImpl* implOf(const OdDbFormattedTableData* pObject)
{
  return OdDbFormattedTableDataImpl::getImpl(pObject);
}

// One grid property: its override bit, where it is stored, its default and
// the table style's value.
template <class T>
struct GridProperty
{
  OdUInt32 bit;
  T OdTableGridFormatData::*field;
  T fallback;
  T (*styleValue)(const OdDbTableStyle*, OdUInt32 edge, const OdString& name);
};

OdInt32 styleLineStyle(const OdDbTableStyle* p, OdUInt32 e, const OdString& n) { return p->gridLineStyle(OdInt32(e), n); }
OdInt32 styleLineWeight(const OdDbTableStyle* p, OdUInt32 e, const OdString& n) { return p->gridLineWeight(OdInt32(e), n); }
OdDbObjectId styleLinetype(const OdDbTableStyle* p, OdUInt32 e, const OdString& n) { return p->gridLinetype(OdInt32(e), n); }
OdCmColor styleColor(const OdDbTableStyle* p, OdUInt32 e, const OdString& n) { return p->gridColor(OdInt32(e), n); }
OdUInt32 styleVisibility(const OdDbTableStyle* p, OdUInt32 e, const OdString& n)
{
  return OdUInt32(p->gridVisibility(OdInt32(e), n));
}
double styleSpacing(const OdDbTableStyle* p, OdUInt32 e, const OdString& n) { return p->gridDoubleLineSpacing(OdInt32(e), n); }

const GridProperty<OdInt32> kLineStyle = {kLineStyleBit, &OdTableGridFormatData::lineStyle, 1, styleLineStyle};
const GridProperty<OdInt32> kLineWeight = {kLineWeightBit, &OdTableGridFormatData::lineWeight, -2, styleLineWeight};
const GridProperty<OdDbObjectId> kLinetype = {kLinetypeBit, &OdTableGridFormatData::linetypeId, OdDbObjectId(),
                                              styleLinetype};
const GridProperty<OdCmColor> kColor = {kColorBit, &OdTableGridFormatData::color,
                                        OdCmColor(OdCmEntityColor::kByBlock), styleColor};
const GridProperty<OdUInt32> kVisibility = {kVisibilityBit, &OdTableGridFormatData::visibility, 0, styleVisibility};
const GridProperty<double> kSpacing = {kSpacingBit, &OdTableGridFormatData::doubleLineSpacing, 0.045, styleSpacing};

template <class T>
T gridValue(OdDbFormattedTableDataImpl* pImpl, const GridProperty<T>& p, OdInt32 row, OdInt32 column,
            OdUInt32 edge)
{
  const OdTableGridFormatData* pEntry = pImpl->gridFormat(row, column, edge);
  if (!pEntry) throw OdError(eInvalidInput);
  if (pEntry->overrideFlags & p.bit) return pEntry->*p.field;
  OdInt32 acrossRow = row, acrossColumn = column;
  if (const OdTableGridFormatData* pAcross = pImpl->neighbourGridFormat(acrossRow, acrossColumn, edge))
    if (pAcross->overrideFlags & p.bit) return pAcross->*p.field;
  // The row's entry; for a column (row -1) that is the table's.
  if (const OdTableGridFormatData* pRow = pImpl->gridFormat(row, -1, edge))
    if (pRow != pEntry && (pRow->overrideFlags & p.bit)) return pRow->*p.field;
  OdDbTableStylePtr pStyle = pImpl->tableStyle();
  if (pStyle.isNull()) return p.fallback;
  OdString name;
  pImpl->cellStyleName(name, row, column);
  return p.styleValue(pStyle, edge, name);
}

template <class T>
void setGridValue(OdDbFormattedTableData* pObject, const GridProperty<T>& p, OdInt32 row, OdInt32 column,
                  OdUInt32 edges, const T& value)
{
  pObject->assertWriteEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(pObject);
  for (OdUInt32 edge = kEdgeTop; edge <= kEdgeRight; edge <<= 1)
  {
    if (!(edges & edge)) continue;
    OdTableGridFormatData* pEntry = pImpl->gridFormat(row, column, edge);
    if (!pEntry) continue;
    pEntry->*p.field = value;
    pEntry->overrideFlags |= p.bit;
    pEntry->isSet = true;
    pImpl->formatRecord(row, column)->hasData = 1;
    OdInt32 acrossRow = row, acrossColumn = column;
    OdTableGridFormatData* pAcross = pImpl->neighbourGridFormat(acrossRow, acrossColumn, edge);
    if (pAcross && (pAcross->overrideFlags & p.bit)) pAcross->*p.field = value;
  }
}
}  // namespace

OdInt32 OdDbFormattedTableData::gridLineStyle(OdInt32 row, OdInt32 column, OdUInt32 edge) const
{
  assertReadEnabled();
  return gridValue(implOf(this), kLineStyle, row, column, edge);
}

void OdDbFormattedTableData::setGridLineStyle(OdInt32 row, OdInt32 column, OdUInt32 edges, OdInt32 lineStyle)
{
  setGridValue(this, kLineStyle, row, column, edges, lineStyle);
}

OdInt32 OdDbFormattedTableData::gridLineWeight(OdInt32 row, OdInt32 column, OdUInt32 edge) const
{
  assertReadEnabled();
  return gridValue(implOf(this), kLineWeight, row, column, edge);
}

void OdDbFormattedTableData::setGridLineWeight(OdInt32 row, OdInt32 column, OdUInt32 edges, OdInt32 lineWeight)
{
  setGridValue(this, kLineWeight, row, column, edges, lineWeight);
}

OdDbObjectId OdDbFormattedTableData::gridLinetype(OdInt32 row, OdInt32 column, OdUInt32 edge) const
{
  assertReadEnabled();
  return gridValue(implOf(this), kLinetype, row, column, edge);
}

void OdDbFormattedTableData::setGridLinetype(OdInt32 row, OdInt32 column, OdUInt32 edges,
                                             const OdDbObjectId& linetypeId)
{
  setGridValue(this, kLinetype, row, column, edges, linetypeId);
}

OdCmColor OdDbFormattedTableData::gridColor(OdInt32 row, OdInt32 column, OdUInt32 edge) const
{
  assertReadEnabled();
  return gridValue(implOf(this), kColor, row, column, edge);
}

void OdDbFormattedTableData::setGridColor(OdInt32 row, OdInt32 column, OdUInt32 edges, const OdCmColor& color)
{
  setGridValue(this, kColor, row, column, edges, color);
}

OdInt32 OdDbFormattedTableData::gridVisibility(OdInt32 row, OdInt32 column, OdUInt32 edge) const
{
  assertReadEnabled();
  return OdInt32(gridValue(implOf(this), kVisibility, row, column, edge));
}

void OdDbFormattedTableData::setGridVisibility(OdInt32 row, OdInt32 column, OdUInt32 edges, OdInt32 visibility)
{
  setGridValue(this, kVisibility, row, column, edges, OdUInt32(visibility));
}

double OdDbFormattedTableData::gridDoubleLineSpacing(OdInt32 row, OdInt32 column, OdUInt32 edge) const
{
  assertReadEnabled();
  return gridValue(implOf(this), kSpacing, row, column, edge);
}

void OdDbFormattedTableData::setGridDoubleLineSpacing(OdInt32 row, OdInt32 column, OdUInt32 edges, double spacing)
{
  setGridValue(this, kSpacing, row, column, edges, spacing);
}

void OdDbFormattedTableData::getGridLineSettings(OdInt32 row, OdInt32 column, OdUInt32 edge,
                                                 OdTableGridLineSettings& settings) const
{
  assertReadEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  if (!pImpl->gridFormat(row, column, edge)) return;
  const OdUInt32 mask = settings.propertyMask;
  if (mask & kLineStyleBit) settings.lineStyle = gridValue(pImpl, kLineStyle, row, column, edge);
  if (mask & kLineWeightBit) settings.lineWeight = gridValue(pImpl, kLineWeight, row, column, edge);
  if (mask & kLinetypeBit) settings.linetypeId = gridValue(pImpl, kLinetype, row, column, edge);
  if (mask & kColorBit) settings.color = gridValue(pImpl, kColor, row, column, edge);
  if (mask & kVisibilityBit) settings.visibility = OdInt32(gridValue(pImpl, kVisibility, row, column, edge));
  if (mask & kSpacingBit) settings.doubleLineSpacing = gridValue(pImpl, kSpacing, row, column, edge);
}

void OdDbFormattedTableData::setGridLineSettings(OdInt32 row, OdInt32 column, OdUInt32 edges,
                                                 const OdTableGridLineSettings& settings)
{
  assertWriteEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  const OdUInt32 mask = settings.propertyMask;
  for (OdUInt32 edge = kEdgeTop; edge <= kEdgeRight; edge <<= 1)
  {
    if (!(edges & edge)) continue;
    OdTableGridFormatData* pEntry = pImpl->gridFormat(row, column, edge);
    if (!pEntry) continue;
    if (mask & kLineStyleBit) pEntry->lineStyle = settings.lineStyle;
    if (mask & kLineWeightBit) pEntry->lineWeight = settings.lineWeight;
    if (mask & kLinetypeBit) pEntry->linetypeId = settings.linetypeId;
    if (mask & kColorBit) pEntry->color = settings.color;
    if (mask & kVisibilityBit) pEntry->visibility = OdUInt32(settings.visibility);
    if (mask & kSpacingBit) pEntry->doubleLineSpacing = settings.doubleLineSpacing;
    pEntry->overrideFlags |= mask;
    pEntry->isSet = true;
    pImpl->formatRecord(row, column)->hasData = 1;
  }
}

void OdDbFormattedTableData::setGridLineSettingsForRange(const OdTableCellRange& range, OdUInt32 edges,
                                                         const OdTableGridLineSettings& settings)
{
  const OdUInt32 inside = kEdgeInsideHorizontal | kEdgeInsideVertical;
  if ((edges & inside) && range.topRow == range.bottomRow && range.leftColumn == range.rightColumn)
    setGridLineSettings(range.topRow, range.leftColumn, edges, settings);
  // Only the cells of the table are visited, whatever the range says.
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  const OdInt32 top = std::max(range.topRow, OdInt32(0));
  const OdInt32 left = std::max(range.leftColumn, OdInt32(0));
  const OdInt32 bottom = std::min(range.bottomRow, pImpl->numRows() - 1);
  const OdInt32 right = std::min(range.rightColumn, pImpl->numColumns() - 1);
  for (OdInt32 r = top; r <= bottom; ++r)
    for (OdInt32 c = left; c <= right; ++c)
    {
      OdUInt32 remaining = edges & ~inside;
      if ((edges & kEdgeInsideHorizontal) && r < range.bottomRow)
      {
        setGridLineSettings(r, c, kEdgeBottom, settings);
        remaining &= ~kEdgeBottom;
      }
      if ((edges & kEdgeInsideVertical) && c < range.rightColumn)
      {
        setGridLineSettings(r, c, kEdgeRight, settings);
        remaining &= ~kEdgeRight;
      }
      if (remaining) setGridLineSettings(r, c, remaining, settings);
    }
}

OdUInt32 OdDbFormattedTableData::gridOverrides(OdInt32 row, OdInt32 column, OdUInt32 edge) const
{
  assertReadEnabled();
  const OdTableGridFormatData* pEntry = implOf(this)->gridFormat(row, column, edge);
  return pEntry ? pEntry->overrideFlags : 0;
}

void OdDbFormattedTableData::addGridOverrides(OdInt32 row, OdInt32 column, OdUInt32 edges, OdUInt32 bits)
{
  assertWriteEnabled();
  OdTableGridFormatData* pGrid = implOf(this)->gridFormats(row, column);
  if (!pGrid) return;
  for (int i = 0; i < OdTableFormatData::kNumGridFormats; ++i)
  {
    if (edges & pGrid[i].lineType)
    {
      pGrid[i].overrideFlags |= bits;
      pGrid[i].isSet = true;
    }
  }
}
