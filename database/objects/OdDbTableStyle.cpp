// Table styles: construction, the legacy row-type properties, naming, posting, defaults and audit.
#include "OdDbTableStyle.h"

#include <cmath>

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbTableStyleImpl.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdError_WithId.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbTableStyle, OdDbObject, L"AcDbTableStyle",
                       &OdDbTableStyle::pseudoConstructor, 25, 0, 4095, L"TABLESTYLE",
                       L"ObjectDBX Classes", 384)

namespace
{
const OdInt32 kAllRowTypes = 7;
const OdInt32 kAllEdges = 63;
const int kMaxDescriptionLength = 255;
const int kMaxNameLength = 254;

OdDbTableStyleImpl* styleImpl(const OdDbTableStyle* pStyle)
{
  return OdDbTableStyleImpl::getImpl(pStyle);
}

void checkRowTypes(OdInt32 rowTypes)
{
  if (OdUInt32(rowTypes) > OdUInt32(kAllRowTypes)) throw OdError(eInvalidInput);
}

void checkEdges(OdInt32 edges)
{
  if (OdUInt32(edges) > OdUInt32(kAllEdges)) throw OdError(eInvalidInput);
}

// Calls apply on the built-in style of each row type of the mask in the
// order 1, 2, 4; a row type without its style throws OdError_InvalidIndex
// there, after the earlier ones changed.
template <class Apply>
void forRowTypes(OdDbTableStyleImpl* pImpl, OdInt32 rowTypes, Apply apply)
{
  for (OdInt32 rowType = 1; rowType <= 4; rowType <<= 1)
  {
    if (!(rowTypes & rowType)) continue;
    OdTableFormatData* pStyle = pImpl->rowTypeCellStyle(rowType);
    if (!pStyle) throw OdError_InvalidIndex();
    apply(*pStyle);
  }
}

template <class Apply>
void forEdges(OdTableFormatData& style, OdInt32 edges, Apply apply)
{
  for (int i = 0; i < OdTableFormatData::kNumGridFormats; ++i)
    if (edges & (1 << i)) apply(style.gridFormats[i]);
}

const OdTableGridFormatData* gridOf(const OdTableFormatData* pStyle, OdInt32 edge)
{
  if (!pStyle) return nullptr;
  const int index = oddbTableEdgeIndex(OdUInt32(edge));
  return index < 0 ? nullptr : &pStyle->gridFormats[index];
}

bool isMetric(OdDbDatabase* pDb)
{
  return pDb && pDb->getMEASUREMENT() != 0;
}

void setMarginPair(OdTableFormatData& style, int first, int second, double value)
{
  style.margins[first] = value;
  style.margins[second] = value;
}

const wchar_t kForbiddenNameChars[] = L"<>/\\\":;*+?|,";
}  // namespace

// The implementation ------------------------------------------------------------------

OdTableFormatData oddbTableStyleCellStyle(const OdString& name, OdInt32 id, OdInt32 cellClass)
{
  OdTableFormatData style;
  style.cellStyleName = name;
  style.cellStyleId = id;
  style.cellStyleClass = cellClass;
  style.hasData = 1;
  style.contentFormat.valueDataType = 4;
  style.formatKind = 5;
  for (int i = 0; i < OdTableFormatData::kNumGridFormats; ++i)
  {
    style.gridFormats[i].lineType = 1u << i;
    style.gridFormats[i].isSet = true;
  }
  return style;
}

OdDbTableStyleImpl::OdDbTableStyleImpl()
    : m_tableCellStyle(oddbTableStyleCellStyle(OdString(L"Table"), 4, 2))
{
  OdTableFormatData data = oddbTableStyleCellStyle(OdString(L"_DATA"), 3, 2);
  data.contentFormat.alignment = 2;
  OdTableFormatData title = oddbTableStyleCellStyle(OdString(L"_TITLE"), 1, 1);
  title.contentFormat.textHeight = 0.25;
  title.cellPropertyFlags = kMergeAll;
  m_cellStyles.append(data);
  m_cellStyles.append(title);
  m_cellStyles.append(oddbTableStyleCellStyle(OdString(L"_HEADER"), 2, 1));
}

int OdDbTableStyleImpl::rowTypeCellStyleIndex(OdInt32 rowType) const
{
  switch (rowType)
  {
    case 1: return findCellStyle(OdString(L"_DATA"));
    case 2: return findCellStyle(OdString(L"_TITLE"));
    case 4: return findCellStyle(OdString(L"_HEADER"));
    default: return -1;
  }
}

OdTableFormatData* OdDbTableStyleImpl::rowTypeCellStyle(OdInt32 rowType)
{
  const int index = rowTypeCellStyleIndex(rowType);
  return index < 0 ? nullptr : &m_cellStyles[unsigned(index)];
}

const OdTableFormatData* OdDbTableStyleImpl::rowTypeCellStyle(OdInt32 rowType) const
{
  const int index = rowTypeCellStyleIndex(rowType);
  return index < 0 ? nullptr : &m_cellStyles[unsigned(index)];
}

int OdDbTableStyleImpl::findCellStyle(const OdString& name) const
{
  for (unsigned i = 0; i < m_cellStyles.length(); ++i)
    if (m_cellStyles[i].cellStyleName == name) return int(i);
  return -1;
}

OdTableFormatData* OdDbTableStyleImpl::cellStyleByName(const OdString& name)
{
  if (name.isEmpty() || name == L"Table") return &m_tableCellStyle;
  const int index = findCellStyle(name);
  return index < 0 ? nullptr : &m_cellStyles[unsigned(index)];
}

const OdTableFormatData* OdDbTableStyleImpl::cellStyleByName(const OdString& name) const
{
  return const_cast<OdDbTableStyleImpl*>(this)->cellStyleByName(name);
}

OdInt32 OdDbTableStyleImpl::nextCellStyleId() const
{
  OdInt32 next = 101;
  for (const OdTableFormatData& style : m_cellStyles)
    if (style.cellStyleId >= next && style.cellStyleId < 0x7FFFFFFF) next = style.cellStyleId + 1;
  return next;
}

OdTableFormatData& OdDbTableStyleImpl::addCellStyle(const OdString& name, OdDbDatabase* pDb)
{
  OdTableFormatData style = oddbTableStyleCellStyle(name, nextCellStyleId(), 2);
  if (pDb)
  {
    style.contentFormat.textStyleId = pDb->firstTextStyleId();
    style.contentFormat.textHeight = isMetric(pDb) ? 4.5 : 0.18;
  }
  m_cellStyles.append(style);
  return m_cellStyles.last();
}

void OdDbTableStyleImpl::syncTableMargins()
{
  setMarginPair(m_tableCellStyle, 0, 2, m_vertCellMargin);
  setMarginPair(m_tableCellStyle, 1, 3, m_horzCellMargin);
}

double OdDbTableStyleImpl::effectiveTextHeight(const OdTableFormatData& style)
{
  const OdTableContentFormatData& content = style.contentFormat;
  if (!content.textStyleId.isNull())
  {
    try
    {
      OdDbObjectPtr pObject = content.textStyleId.openObject(kOpenForRead);
      const OdDbTextStyleTableRecord* pRecord =
          dynamic_cast<const OdDbTextStyleTableRecord*>(pObject.get());
      if (pRecord && std::fabs(pRecord->textSize()) > 1e-10) return pRecord->textSize();
    }
    catch (const OdError&)
    {
    }
  }
  return content.textHeight;
}

void OdDbTableStyleImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::audit(pAuditInfo);
  OdDbDatabase* pDb = m_pDatabase;
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pThis = m_id.openObject(kOpenForRead);
  const OdDbObjectId defaultId = pDb->firstTextStyleId();
  const bool fixing = pAuditInfo->fixErrors();
  int count = 0;
  const unsigned builtIn = m_cellStyles.length() < unsigned(kNumBuiltInStyles)
                               ? m_cellStyles.length()
                               : unsigned(kNumBuiltInStyles);
  for (unsigned i = 0; i < builtIn; ++i)
  {
    OdDbObjectId& textStyleId = m_cellStyles[i].contentFormat.textStyleId;
    bool bad = true;
    try
    {
      OdDbObjectPtr pObject = textStyleId.openObject(kOpenForRead);
      bad = dynamic_cast<OdDbTextStyleTableRecord*>(pObject.get()) == nullptr;
    }
    catch (const OdError&)
    {
    }
    if (!bad) continue;
    ++count;
    pAuditInfo->printError(pThis.get(),
                           odResultMessage(eMsgTextStyle, oddbIdToString(textStyleId).c_str()),
                           odResultMessage(eMsgInvalid), odResultMessage(eMsgSetToDefault));
    if (fixing) textStyleId = defaultId;
  }
  if (count == 0) return;
  pAuditInfo->errorsFound(count);
  if (fixing) pAuditInfo->errorsFixed(count);
}

// Construction --------------------------------------------------------------------------

OdRxObjectPtr OdDbTableStyle::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbTableStyle, OdDbTableStyleImpl>, kOdRxObjAttach);
}

OdDbTableStyle::OdDbTableStyle() : OdDbObject(new OdDbTableStyleImpl) {}
OdDbTableStyle::OdDbTableStyle(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}
OdDbTableStyle::~OdDbTableStyle() = default;

OdResult OdDbTableStyle::subGetClassID(OdGUID*) const
{
  return eNotImplementedYet;
}

// Name and posting ----------------------------------------------------------------------

OdString OdDbTableStyle::name() const
{
  assertOpenForRead();
  if (ownerId().isNull()) throw OdError(eOwnerNotSet);
  OdDbObjectPtr pOwner;
  try
  {
    pOwner = ownerId().openObject(kOpenForRead);
  }
  catch (const OdError&)
  {
  }
  const OdDbDictionary* pDict = dynamic_cast<const OdDbDictionary*>(pOwner.get());
  if (!pDict) throw OdError(eInvalidOwnerObject);
  return pDict->nameAt(objectId());
}

void OdDbTableStyle::setName(const OdString& name)
{
  if (name.isEmpty() || name.getLength() > kMaxNameLength) throw OdError(eInvalidInput);
  for (const wchar_t* p = kForbiddenNameChars; *p; ++p)
    if (name.find(*p) >= 0) throw OdError(eInvalidInput);
  assertOpenForRead();
  if (ownerId().isNull()) throw OdError(eOwnerNotSet);
  OdDbObjectPtr pOwner;
  try
  {
    pOwner = ownerId().openObject(kOpenForWrite);
  }
  catch (const OdError&)
  {
  }
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pOwner.get());
  if (!pDict) throw OdError(eInvalidOwnerObject);
  if (pDict->has(name)) throw OdError(eInvalidInput);
  if (!pDict->setName(pDict->nameAt(objectId()), name)) throw OdError(eInvalidInput);
}

OdDbObjectId OdDbTableStyle::postToDatabase(OdDbDatabase* pDb, const OdString& name)
{
  if (name.isEmpty()) throw OdError(eInvalidInput);
  if (isDatabaseResident()) return objectId();
  if (!pDb) throw OdError(eNoDatabase);
  const OdDbObjectId dictId = pDb->getTableStyleDictionaryId(true);
  OdDbObjectPtr pObject = dictId.openObject(kOpenForWrite);
  if (pObject.isNull()) throw OdError_WithId(eNullObjectPointer, dictId);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pObject.get());
  if (!pDict) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbDictionary::classDesc());
  return pDict->setAt(name, this);
}

// Legacy properties ---------------------------------------------------------------------

OdString OdDbTableStyle::description() const
{
  assertOpenForRead();
  return styleImpl(this)->m_description;
}

void OdDbTableStyle::setDescription(const OdString& description)
{
  assertWriteEnabled();
  if (description.getLength() > kMaxDescriptionLength) throw OdError(eInvalidInput);
  styleImpl(this)->m_description = description;
}

OdUInt16 OdDbTableStyle::bitFlags() const
{
  assertOpenForRead();
  return styleImpl(this)->m_bitFlags;
}

void OdDbTableStyle::setBitFlags(OdUInt32 flags)
{
  assertWriteEnabled();
  if (flags > 15) throw OdError(eInvalidInput);
  styleImpl(this)->m_bitFlags = OdUInt16(flags);
}

OdUInt32 OdDbTableStyle::flowDirection() const
{
  assertOpenForRead();
  return (styleImpl(this)->m_tableCellStyle.cellPropertyFlags & OdDbTableStyleImpl::kFlowUpward)
             ? 1
             : 0;
}

void OdDbTableStyle::setFlowDirection(OdUInt32 direction)
{
  assertWriteEnabled();
  if (direction > 1) throw OdError(eInvalidInput);
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  pImpl->m_flowDirection = OdInt32(direction);
  OdUInt32& flags = pImpl->m_tableCellStyle.cellPropertyFlags;
  flags = direction ? (flags | OdDbTableStyleImpl::kFlowUpward)
                    : (flags & ~OdDbTableStyleImpl::kFlowUpward);
}

double OdDbTableStyle::horzCellMargin() const
{
  assertOpenForRead();
  return styleImpl(this)->m_tableCellStyle.margins[1];
}

double OdDbTableStyle::vertCellMargin() const
{
  assertOpenForRead();
  return styleImpl(this)->m_tableCellStyle.margins[0];
}

namespace
{
// The margins of one pair on "Table" and the three built-in styles.
void setLegacyMargins(OdDbTableStyleImpl* pImpl, int first, int second, double value)
{
  setMarginPair(pImpl->m_tableCellStyle, first, second, value);
  for (const wchar_t* name : {L"_TITLE", L"_HEADER", L"_DATA"})
  {
    const int index = pImpl->findCellStyle(OdString(name));
    if (index >= 0) setMarginPair(pImpl->m_cellStyles[unsigned(index)], first, second, value);
  }
}
}  // namespace

void OdDbTableStyle::setHorzCellMargin(double margin)
{
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  pImpl->m_horzCellMargin = margin;
  setLegacyMargins(pImpl, 1, 3, margin);
}

void OdDbTableStyle::setVertCellMargin(double margin)
{
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  pImpl->m_vertCellMargin = margin;
  setLegacyMargins(pImpl, 0, 2, margin);
}

bool OdDbTableStyle::isTitleSuppressed() const
{
  assertOpenForRead();
  return styleImpl(this)->m_titleSuppressed;
}

void OdDbTableStyle::suppressTitleRow(bool suppress)
{
  assertWriteEnabled();
  styleImpl(this)->m_titleSuppressed = suppress;
}

bool OdDbTableStyle::isHeaderSuppressed() const
{
  assertOpenForRead();
  return styleImpl(this)->m_headerSuppressed;
}

void OdDbTableStyle::suppressHeaderRow(bool suppress)
{
  assertWriteEnabled();
  styleImpl(this)->m_headerSuppressed = suppress;
}

OdDbObjectId OdDbTableStyle::textStyle(OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableFormatData* pStyle = styleImpl(this)->rowTypeCellStyle(rowType);
  return pStyle ? pStyle->contentFormat.textStyleId : OdDbObjectId();
}

void OdDbTableStyle::setTextStyle(const OdDbObjectId& id, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  if (id.isNull() || !id.isValid()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes,
              [&](OdTableFormatData& style) { style.contentFormat.textStyleId = id; });
}

double OdDbTableStyle::textHeight(OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableFormatData* pStyle = styleImpl(this)->rowTypeCellStyle(rowType);
  return pStyle ? OdDbTableStyleImpl::effectiveTextHeight(*pStyle) : 0.0;
}

void OdDbTableStyle::setTextHeight(double height, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  // An infinite height is no height either.
  if (!(height > 0.0) || !std::isfinite(height)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes,
              [&](OdTableFormatData& style) { style.contentFormat.textHeight = height; });
}

OdInt32 OdDbTableStyle::alignment(OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableFormatData* pStyle = styleImpl(this)->rowTypeCellStyle(rowType);
  return pStyle ? pStyle->contentFormat.alignment : 1;
}

void OdDbTableStyle::setAlignment(OdInt32 alignment, OdInt32 rowTypes)
{
  if (alignment > 9) throw OdError(eInvalidInput);
  checkRowTypes(rowTypes);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes,
              [&](OdTableFormatData& style) { style.contentFormat.alignment = alignment; });
}

OdCmColor OdDbTableStyle::color(OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableFormatData* pStyle = styleImpl(this)->rowTypeCellStyle(rowType);
  return pStyle ? pStyle->contentFormat.contentColor : OdCmColor();
}

void OdDbTableStyle::setColor(const OdCmColor& color, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes,
              [&](OdTableFormatData& style) { style.contentFormat.contentColor = color; });
}

OdCmColor OdDbTableStyle::backgroundColor(OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableFormatData* pStyle = styleImpl(this)->rowTypeCellStyle(rowType);
  return pStyle ? pStyle->backgroundColor : OdCmColor();
}

void OdDbTableStyle::setBackgroundColor(const OdCmColor& color, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes, [&](OdTableFormatData& style) {
    style.backgroundColor = color;
    style.backgroundFilled = color.colorMethod() != OdCmEntityColor::kNone;
  });
}

bool OdDbTableStyle::isBackgroundColorNone(OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableFormatData* pStyle = styleImpl(this)->rowTypeCellStyle(rowType);
  return pStyle ? !pStyle->backgroundFilled : false;
}

void OdDbTableStyle::setBackgroundColorNone(bool none, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes, [&](OdTableFormatData& style) {
    style.backgroundFilled = !none;
    if (none)
      style.backgroundColor.setColorMethod(OdCmEntityColor::kNone);
    else
      style.backgroundColor.setColorIndex(7);
  });
}

OdInt32 OdDbTableStyle::gridLineWeight(OdInt32 edge, OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableGridFormatData* pGrid = gridOf(styleImpl(this)->rowTypeCellStyle(rowType), edge);
  return pGrid ? pGrid->lineWeight : -3;
}

void OdDbTableStyle::setGridLineWeight(OdInt32 lineWeight, OdInt32 edges, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  checkEdges(edges);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes, [&](OdTableFormatData& style) {
    forEdges(style, edges, [&](OdTableGridFormatData& grid) { grid.lineWeight = lineWeight; });
  });
}

OdCmColor OdDbTableStyle::gridColor(OdInt32 edge, OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableGridFormatData* pGrid = gridOf(styleImpl(this)->rowTypeCellStyle(rowType), edge);
  return pGrid ? pGrid->color : OdCmColor();
}

void OdDbTableStyle::setGridColor(const OdCmColor& color, OdInt32 edges, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  checkEdges(edges);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes, [&](OdTableFormatData& style) {
    forEdges(style, edges, [&](OdTableGridFormatData& grid) { grid.color = color; });
  });
}

OdInt32 OdDbTableStyle::gridVisibility(OdInt32 edge, OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableGridFormatData* pGrid = gridOf(styleImpl(this)->rowTypeCellStyle(rowType), edge);
  return pGrid ? OdInt32(pGrid->visibility) : 0;
}

void OdDbTableStyle::setGridVisibility(OdInt32 visibility, OdInt32 edges, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  checkEdges(edges);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes, [&](OdTableFormatData& style) {
    forEdges(style, edges,
             [&](OdTableGridFormatData& grid) { grid.visibility = OdUInt32(visibility); });
  });
}

void OdDbTableStyle::dataType(OdInt32& dataType, OdInt32& unitType, OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableFormatData* pStyle = styleImpl(this)->rowTypeCellStyle(rowType);
  if (!pStyle) throw OdError(eInvalidInput);
  dataType = pStyle->contentFormat.valueDataType;
  unitType = pStyle->contentFormat.valueUnitType;
}

void OdDbTableStyle::setDataType(OdInt32 dataType, OdInt32 unitType, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes, [&](OdTableFormatData& style) {
    style.contentFormat.valueDataType = dataType;
    style.contentFormat.valueUnitType = unitType;
  });
}

OdString OdDbTableStyle::format(OdInt32 rowType) const
{
  assertOpenForRead();
  const OdTableFormatData* pStyle = styleImpl(this)->rowTypeCellStyle(rowType);
  if (!pStyle) throw OdError(eInvalidInput);
  return pStyle->contentFormat.valueFormat;
}

void OdDbTableStyle::setFormat(const OdString& format, OdInt32 rowTypes)
{
  checkRowTypes(rowTypes);
  assertWriteEnabled();
  forRowTypes(styleImpl(this), rowTypes,
              [&](OdTableFormatData& style) { style.contentFormat.valueFormat = format; });
}

// Defaults of a new drawing -------------------------------------------------------------

void OdDbTableStyle::setDatabaseDefaults(OdDbDatabase* pDb)
{
  if (!pDb) pDb = database();
  if (!pDb) throw OdError(eNoDatabase);
  assertWriteEnabled();
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  const bool metric = isMetric(pDb);
  const double margin = metric ? 1.5 : 0.06;
  pImpl->m_flowDirection = 0;
  pImpl->m_horzCellMargin = margin;
  pImpl->m_vertCellMargin = margin;
  pImpl->m_titleSuppressed = false;
  pImpl->m_headerSuppressed = false;
  pImpl->m_bitFlags = 0;
  const OdDbObjectId textStyleId = pDb->firstTextStyleId();
  OdDbObjectId byBlockId;
  try
  {
    byBlockId = pDb->getLinetypeByBlockId();
  }
  catch (const OdError&)
  {
  }
  const unsigned builtIn = pImpl->m_cellStyles.length() < unsigned(OdDbTableStyleImpl::kNumBuiltInStyles)
                               ? pImpl->m_cellStyles.length()
                               : unsigned(OdDbTableStyleImpl::kNumBuiltInStyles);
  for (unsigned i = 0; i < builtIn; ++i)
  {
    OdTableFormatData& style = pImpl->m_cellStyles[i];
    style.contentFormat.textStyleId = textStyleId;
    style.contentFormat.textHeight = metric ? 4.5 : 0.18;
    style.contentFormat.alignment = 5;
    style.contentFormat.contentColor = OdCmColor(OdCmEntityColor::kByBlock);
    style.backgroundColor = OdCmColor(OdCmEntityColor::kNone);
    style.backgroundFilled = false;
    for (int edge = 0; edge < OdTableFormatData::kNumGridFormats; ++edge)
    {
      OdTableGridFormatData& grid = style.gridFormats[edge];
      grid.lineWeight = -2;
      grid.visibility = 0;
      grid.color = OdCmColor(OdCmEntityColor::kByBlock);
      grid.linetypeId = byBlockId;
      grid.lineType = 1u << edge;
    }
    style.hasMargins = 1;
    for (double& value : style.margins) value = margin;
  }
  if (builtIn > OdDbTableStyleImpl::kTitleStyle)
    pImpl->m_cellStyles[OdDbTableStyleImpl::kTitleStyle].contentFormat.textHeight =
        metric ? 6.0 : 0.25;
  if (builtIn > OdDbTableStyleImpl::kDataStyle)
    pImpl->m_cellStyles[OdDbTableStyleImpl::kDataStyle].contentFormat.alignment = 2;
}
