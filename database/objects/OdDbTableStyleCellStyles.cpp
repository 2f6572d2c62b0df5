// Table styles: the named cell styles, their lookups, management and per-name properties.
#include "OdDbDatabase.h"
#include "OdDbTableStyle.h"
#include "OdDbTableStyleImpl.h"
#include "OdError.h"

namespace
{
const OdInt32 kAllEdges = 63;

OdDbTableStyleImpl* styleImpl(const OdDbTableStyle* pStyle)
{
  return OdDbTableStyleImpl::getImpl(pStyle);
}

// The grid entry of a single edge code; null when not found.
const OdTableGridFormatData* gridOf(const OdTableFormatData* pStyle, OdInt32 edge)
{
  if (!pStyle) return nullptr;
  const int index = oddbTableEdgeIndex(OdUInt32(edge));
  return index < 0 ? nullptr : &pStyle->gridFormats[index];
}

// Applies to every entry whose edge code is in the mask.
template <class Apply>
void forEdges(OdTableFormatData* pStyle, OdInt32 edges, Apply apply)
{
  if (!pStyle) return;
  for (OdTableGridFormatData& grid : pStyle->gridFormats)
    if (oddbTableEdgeIndex(grid.lineType) >= 0 && (OdUInt32(edges) & grid.lineType)) apply(grid);
}

void checkEdges(OdInt32 edges)
{
  if (OdUInt32(edges) > OdUInt32(kAllEdges)) throw OdError(eInvalidInput);
}

OdString numbered(const OdString& base, int n)
{
  OdString name;
  name.format(L"%ls (%d)", base.c_str(), n);
  return name;
}

// A copy of the source for another style: the target's name and id.
OdTableFormatData copyFor(const OdTableFormatData& source, const OdString& name, OdInt32 id)
{
  OdTableFormatData copy = source;
  copy.cellStyleName = name;
  copy.cellStyleId = id;
  return copy;
}
}  // namespace

OdInt32 OdDbTableStyle::numCellStyles() const
{
  assertOpenForRead();
  return OdInt32(styleImpl(this)->m_cellStyles.length());
}

OdInt32 OdDbTableStyle::getCellStyles(OdArray<OdString>& names) const
{
  assertOpenForRead();
  const OdDbTableStyleImpl* pImpl = styleImpl(this);
  for (const OdTableFormatData& style : pImpl->m_cellStyles) names.append(style.cellStyleName);
  return OdInt32(pImpl->m_cellStyles.length());
}

OdInt32 OdDbTableStyle::cellStyleId(const OdString& name) const
{
  assertOpenForRead();
  const OdDbTableStyleImpl* pImpl = styleImpl(this);
  const int index = pImpl->findCellStyle(name);
  return index < 0 ? 0 : pImpl->m_cellStyles[unsigned(index)].cellStyleId;
}

OdString OdDbTableStyle::cellStyleName(OdInt32 id) const
{
  assertOpenForRead();
  for (const OdTableFormatData& style : styleImpl(this)->m_cellStyles)
    if (style.cellStyleId == id) return style.cellStyleName;
  return OdString();
}

void OdDbTableStyle::uniqueCellStyleName(const OdString& baseName, OdString& name) const
{
  assertOpenForRead();
  const OdDbTableStyleImpl* pImpl = styleImpl(this);
  name = baseName;
  for (int n = 2; pImpl->findCellStyle(name) >= 0; ++n) name = numbered(baseName, n);
}

OdString OdDbTableStyle::createCellStyle()
{
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  const OdString base(L"Cell Style");
  OdString name = base;
  for (int n = 2; pImpl->findCellStyle(name) >= 0; ++n) name = numbered(base, n);
  pImpl->addCellStyle(name, database());
  return name;
}

void OdDbTableStyle::createCellStyle(const OdString& name)
{
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  if (pImpl->findCellStyle(name) >= 0) throw OdError(eInvalidInput);
  pImpl->addCellStyle(name, database());
}

void OdDbTableStyle::createCellStyle(const OdString& name, const OdString& sourceName)
{
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  if (pImpl->findCellStyle(name) >= 0) throw OdError(eInvalidInput);
  const int source = pImpl->findCellStyle(sourceName);
  if (source < 0) return;
  const OdTableFormatData copy =
      copyFor(pImpl->m_cellStyles[unsigned(source)], name, pImpl->nextCellStyleId());
  pImpl->m_cellStyles.append(copy);
}

void OdDbTableStyle::copyCellStyle(const OdString& sourceName, const OdString& targetName)
{
  copyCellStyle(this, sourceName, targetName);
}

void OdDbTableStyle::copyCellStyle(const OdDbTableStyle* pSource, const OdString& sourceName,
                                   const OdString& targetName)
{
  if (!pSource) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  const OdDbTableStyleImpl* pSourceImpl = styleImpl(pSource);
  const int source = pSourceImpl->findCellStyle(sourceName);
  if (source < 0) throw OdError(eInvalidInput);
  // A copy first: the source may be an element of the array that grows.
  const OdTableFormatData sourceStyle = pSourceImpl->m_cellStyles[unsigned(source)];
  const int target = pImpl->findCellStyle(targetName);
  if (target < 0)
  {
    pImpl->m_cellStyles.append(copyFor(sourceStyle, targetName, pImpl->nextCellStyleId()));
    return;
  }
  OdTableFormatData& targetStyle = pImpl->m_cellStyles[unsigned(target)];
  targetStyle = copyFor(sourceStyle, targetName, targetStyle.cellStyleId);
}

void OdDbTableStyle::renameCellStyle(const OdString& oldName, const OdString& newName)
{
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  if (pImpl->findCellStyle(newName) >= 0) throw OdError(eInvalidInput);
  const int index = pImpl->findCellStyle(oldName);
  if (index < OdDbTableStyleImpl::kNumBuiltInStyles) throw OdError(eInvalidInput);
  pImpl->m_cellStyles[unsigned(index)].cellStyleName = newName;
}

void OdDbTableStyle::deleteCellStyle(const OdString& name)
{
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  const int index = pImpl->findCellStyle(name);
  if (index < OdDbTableStyleImpl::kNumBuiltInStyles) throw OdError(eInvalidInput);
  pImpl->m_cellStyles.removeAt(unsigned(index));
}

bool OdDbTableStyle::isCellStyleInUse(const OdString&) const
{
  return false;
}

// Per-name properties -------------------------------------------------------------------

#define CX_STYLE_FOR_READ(name) \
  assertOpenForRead();          \
  const OdTableFormatData* pStyle = styleImpl(this)->cellStyleByName(name)
#define CX_STYLE_FOR_WRITE(name) \
  assertWriteEnabled();          \
  OdTableFormatData* pStyle = styleImpl(this)->cellStyleByName(name)

double OdDbTableStyle::textHeight(const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  return pStyle ? OdDbTableStyleImpl::effectiveTextHeight(*pStyle) : 0.0;
}

void OdDbTableStyle::setTextHeight(double height, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (pStyle) pStyle->contentFormat.textHeight = height;
}

OdInt32 OdDbTableStyle::alignment(const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  return pStyle ? pStyle->contentFormat.alignment : 1;
}

void OdDbTableStyle::setAlignment(OdInt32 alignment, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (pStyle) pStyle->contentFormat.alignment = alignment;
}

OdCmColor OdDbTableStyle::color(const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  return pStyle ? pStyle->contentFormat.contentColor : OdCmColor(OdCmEntityColor::kNone);
}

void OdDbTableStyle::setColor(const OdCmColor& color, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (pStyle) pStyle->contentFormat.contentColor = color;
}

OdCmColor OdDbTableStyle::backgroundColor(const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  return pStyle ? pStyle->backgroundColor : OdCmColor(OdCmEntityColor::kNone);
}

void OdDbTableStyle::setBackgroundColor(const OdCmColor& color, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (!pStyle) return;
  pStyle->backgroundColor = color;
  pStyle->backgroundFilled = color.colorMethod() != OdCmEntityColor::kNone;
}

void OdDbTableStyle::dataType(OdInt32& dataType, OdInt32& unitType,
                              const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  if (!pStyle) return;
  dataType = pStyle->contentFormat.valueDataType;
  unitType = pStyle->contentFormat.valueUnitType;
}

void OdDbTableStyle::setDataType(OdInt32 dataType, OdInt32 unitType, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (!pStyle) return;
  pStyle->contentFormat.valueDataType = dataType;
  pStyle->contentFormat.valueUnitType = unitType;
}

OdString OdDbTableStyle::format(const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  return pStyle ? pStyle->contentFormat.valueFormat : OdString();
}

void OdDbTableStyle::setFormat(const OdString& format, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (pStyle) pStyle->contentFormat.valueFormat = format;
}

OdInt32 OdDbTableStyle::cellStyleClass(const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  return pStyle ? pStyle->cellStyleClass : 0;
}

void OdDbTableStyle::setCellStyleClass(OdInt32 cellClass, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (pStyle) pStyle->cellStyleClass = cellClass;
}

double OdDbTableStyle::rotation(const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  return pStyle ? pStyle->contentFormat.rotation : 0.0;
}

void OdDbTableStyle::setRotation(double rotation, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (pStyle) pStyle->contentFormat.rotation = rotation;
}

bool OdDbTableStyle::isMergeAllEnabled(const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  return pStyle && (pStyle->cellPropertyFlags & OdDbTableStyleImpl::kMergeAll) != 0;
}

void OdDbTableStyle::enableMergeAll(bool enable, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (!pStyle) return;
  if (enable)
    pStyle->cellPropertyFlags |= OdDbTableStyleImpl::kMergeAll;
  else
    pStyle->cellPropertyFlags &= ~OdDbTableStyleImpl::kMergeAll;
}

double OdDbTableStyle::margin(OdInt32 kind, const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  const int index = oddbTableMarginIndex(OdUInt32(kind));
  return pStyle && index >= 0 ? pStyle->margins[index] : 0.0;
}

void OdDbTableStyle::setMargin(OdInt32 kinds, double value, const OdString& cellStyle)
{
  CX_STYLE_FOR_WRITE(cellStyle);
  if (!pStyle) return;
  bool changed = false;
  for (int i = 0; i < OdTableFormatData::kNumMargins; ++i)
  {
    if (!(kinds & (1 << i))) continue;
    pStyle->margins[i] = value;
    changed = true;
  }
  if (changed) pStyle->hasMargins = 1;
}

OdInt32 OdDbTableStyle::gridLineWeight(OdInt32 edge, const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  const OdTableGridFormatData* pGrid = gridOf(pStyle, edge);
  return pGrid ? pGrid->lineWeight : -3;
}

void OdDbTableStyle::setGridLineWeight(OdInt32 lineWeight, OdInt32 edges,
                                       const OdString& cellStyle)
{
  checkEdges(edges);
  CX_STYLE_FOR_WRITE(cellStyle);
  forEdges(pStyle, edges, [&](OdTableGridFormatData& grid) { grid.lineWeight = lineWeight; });
}

OdCmColor OdDbTableStyle::gridColor(OdInt32 edge, const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  const OdTableGridFormatData* pGrid = gridOf(pStyle, edge);
  return pGrid ? pGrid->color : OdCmColor();
}

void OdDbTableStyle::setGridColor(const OdCmColor& color, OdInt32 edges, const OdString& cellStyle)
{
  checkEdges(edges);
  CX_STYLE_FOR_WRITE(cellStyle);
  forEdges(pStyle, edges, [&](OdTableGridFormatData& grid) { grid.color = color; });
}

OdInt32 OdDbTableStyle::gridVisibility(OdInt32 edge, const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  const OdTableGridFormatData* pGrid = gridOf(pStyle, edge);
  return pGrid ? OdInt32(pGrid->visibility) : 0;
}

void OdDbTableStyle::setGridVisibility(OdInt32 visibility, OdInt32 edges,
                                       const OdString& cellStyle)
{
  checkEdges(edges);
  CX_STYLE_FOR_WRITE(cellStyle);
  forEdges(pStyle, edges,
           [&](OdTableGridFormatData& grid) { grid.visibility = OdUInt32(visibility); });
}

double OdDbTableStyle::gridDoubleLineSpacing(OdInt32 edge, const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  const OdTableGridFormatData* pGrid = gridOf(pStyle, edge);
  return pGrid ? pGrid->doubleLineSpacing : 0.0;
}

void OdDbTableStyle::setGridDoubleLineSpacing(double spacing, OdInt32 edges,
                                              const OdString& cellStyle)
{
  checkEdges(edges);
  CX_STYLE_FOR_WRITE(cellStyle);
  OdDbObjectId byBlockId;
  OdDbDatabase* pDb = database();
  if (pDb)
  {
    try
    {
      byBlockId = pDb->getLinetypeByBlockId();
    }
    catch (const OdError&)
    {
    }
  }
  forEdges(pStyle, edges, [&](OdTableGridFormatData& grid) {
    grid.doubleLineSpacing = spacing;
    if (grid.linetypeId.isNull()) grid.linetypeId = byBlockId;
  });
}

OdInt32 OdDbTableStyle::gridLineStyle(OdInt32 edge, const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  const OdTableGridFormatData* pGrid = gridOf(pStyle, edge);
  return pGrid ? pGrid->lineStyle : 1;
}

void OdDbTableStyle::setGridLineStyle(OdInt32 lineStyle, OdInt32 edges, const OdString& cellStyle)
{
  checkEdges(edges);
  CX_STYLE_FOR_WRITE(cellStyle);
  forEdges(pStyle, edges, [&](OdTableGridFormatData& grid) { grid.lineStyle = lineStyle; });
}

OdDbObjectId OdDbTableStyle::gridLinetype(OdInt32 edge, const OdString& cellStyle) const
{
  CX_STYLE_FOR_READ(cellStyle);
  const OdTableGridFormatData* pGrid = gridOf(pStyle, edge);
  return pGrid ? pGrid->linetypeId : OdDbObjectId();
}

void OdDbTableStyle::setGridLinetype(const OdDbObjectId& id, OdInt32 edges,
                                     const OdString& cellStyle)
{
  checkEdges(edges);
  CX_STYLE_FOR_WRITE(cellStyle);
  forEdges(pStyle, edges, [&](OdTableGridFormatData& grid) { grid.linetypeId = id; });
}

OdDbObjectId OdDbTableStyle::textStyle(const OdString& cellStyle) const
{
  assertOpenForRead();
  const OdDbTableStyleImpl* pImpl = styleImpl(this);
  const int index = pImpl->findCellStyle(cellStyle);
  return index < 0 ? OdDbObjectId() : pImpl->m_cellStyles[unsigned(index)].contentFormat.textStyleId;
}

void OdDbTableStyle::setTextStyle(const OdDbObjectId& id, const OdString& cellStyle)
{
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  const int index = pImpl->findCellStyle(cellStyle);
  if (index >= 0) pImpl->m_cellStyles[unsigned(index)].contentFormat.textStyleId = id;
}

#undef CX_STYLE_FOR_READ
#undef CX_STYLE_FOR_WRITE
