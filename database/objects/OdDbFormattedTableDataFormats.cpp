// Formatted table data: the effective formats of the table, its rows, columns, cells and contents, and their overrides.
#include <cmath>

#include "DbFormattedTableDataPending.h"
#include "OdDbField.h"
#include "OdDbFormattedTableData.h"
#include "OdDbFormattedTableDataImpl.h"
#include "OdError.h"

namespace
{
enum : OdUInt32
{
  kRotationBit = 4,
  kScaleBit = 8,
  kAlignmentBit = 16,
  kColorBit = 32,
  kTextStyleBit = 64,
  kTextHeightBit = 128,
  kContentFlagBit = 0x100,
  kBackgroundBit = 512,
  kContentLayoutBit = 0x4000,
  kFlowUpwardBit = 0x10000
};

const double kTolerance = 1e-10;
const double kDefaultTextHeight = 0.18;
const double kDefaultMargin = 0.06;

// The override bits of the six margin codes, in code order.
const OdUInt32 kMarginBits[OdTableFormatData::kNumMargins] = {0x800, 0x400, 0x2000, 0x1000, 0x20000, 0x40000};

OdDbFormattedTableDataImpl* implOf(const OdDbFormattedTableData* pObject)
{
  return OdDbFormattedTableDataImpl::getImpl(pObject);
}

bool hasOverride(const OdTableFormatData& format, OdUInt32 bit)
{
  return ((format.cellOverrideFlags | format.contentFormat.contentOverrideFlags) & bit) != 0;
}

void setOverride(OdTableFormatData& format, OdUInt32 bit, bool on)
{
  if (on)
  {
    format.cellOverrideFlags |= bit;
    format.contentFormat.contentOverrideFlags |= bit;
  }
  else
  {
    format.cellOverrideFlags &= ~bit;
    format.contentFormat.contentOverrideFlags &= ~bit;
  }
}

bool isZero(double value)
{
  return std::fabs(value) <= kTolerance;
}

OdCmColor byBlock()
{
  return OdCmColor(OdCmEntityColor::kByBlock);
}

OdCmColor noColor()
{
  return OdCmColor(OdCmEntityColor::kNone);
}

bool isLevel(OdInt32 row, OdInt32 column)
{
  return row == -1 || column == -1;
}

// One content-level property: where it is stored, its default, what the
// table style says of it and how two values compare.
template <class T>
struct Property
{
  OdUInt32 bit;
  T& (*field)(OdTableFormatData&);
  T (*fallback)();
  // The table style's value for a cell style; null for none.
  T (*styleValue)(const OdDbTableStyle*, const OdString&);
  // The reference of a row setter without a table style value.
  T (*rowReference)();
  bool (*equal)(const T&, const T&);
};

double& rotationField(OdTableFormatData& f) { return f.contentFormat.rotation; }
double& heightField(OdTableFormatData& f) { return f.contentFormat.textHeight; }
OdCmColor& colorField(OdTableFormatData& f) { return f.contentFormat.contentColor; }
OdDbObjectId& textStyleField(OdTableFormatData& f) { return f.contentFormat.textStyleId; }
double zero() { return 0.0; }
double defaultHeight() { return kDefaultTextHeight; }
OdCmColor layerColor() { return OdCmColor(); }
OdDbObjectId nullId() { return OdDbObjectId(); }
double styleRotation(const OdDbTableStyle* p, const OdString& n) { return p->rotation(n); }
double styleHeight(const OdDbTableStyle* p, const OdString& n) { return p->textHeight(n); }
OdCmColor styleColor(const OdDbTableStyle* p, const OdString& n) { return p->color(n); }
OdDbObjectId styleTextStyle(const OdDbTableStyle* p, const OdString& n) { return p->textStyle(n); }
bool nearly(const double& a, const double& b) { return std::fabs(a - b) <= kTolerance; }
template <class T>
bool same(const T& a, const T& b) { return a == b; }

const Property<double> kRotation = {kRotationBit, rotationField, zero, styleRotation, zero, nearly};
const Property<double> kTextHeight = {kTextHeightBit, heightField, defaultHeight, styleHeight, zero, nearly};
const Property<OdCmColor> kContentColor = {kColorBit, colorField, byBlock, styleColor, layerColor,
                                           same<OdCmColor>};
const Property<OdDbObjectId> kTextStyle = {kTextStyleBit, textStyleField, nullId, styleTextStyle, nullId,
                                           same<OdDbObjectId>};
}  // namespace

// The resolution and setting of the content-level properties, shared by
// rotation, colour, text style and height.
class OdDbFormattedTableDataFormats
{
 public:
  template <class T>
  static T levelValue(OdDbFormattedTableDataImpl* pImpl, const Property<T>& p, OdInt32 row, OdInt32 column)
  {
    OdTableFormatData* pFormat = pImpl->formatRecord(row, column);
    if (!pFormat) throw OdError(eInvalidInput);
    if (hasOverride(*pFormat, p.bit)) return p.field(*pFormat);
    if (row != -1) return styleOrDefault(pImpl, p, row, column);
    return p.fallback();
  }

  template <class T>
  static T styleOrDefault(OdDbFormattedTableDataImpl* pImpl, const Property<T>& p, OdInt32 row, OdInt32 column)
  {
    OdDbTableStylePtr pStyle;
    OdString name;
    if (pImpl->styleFor(row, column, pStyle, name)) return p.styleValue(pStyle, name);
    return p.fallback();
  }

  template <class T>
  static T cellValue(OdDbFormattedTableDataImpl* pImpl, const Property<T>& p, OdInt32 row, OdInt32 column,
                     OdInt32 content)
  {
    if (isLevel(row, column)) return levelValue(pImpl, p, row, column);
    OdTableCellData* pCell = pImpl->cell(row, column);
    if (!pCell) throw OdError(eInvalidInput);
    if (content >= 0 && content < OdInt32(pCell->contents.length()))
    {
      OdTableFormatData& format = pCell->contents[OdUInt32(content)].format;
      if (hasOverride(format, p.bit)) return p.field(format);
    }
    if (hasOverride(pCell->format, p.bit)) return p.field(pCell->format);
    if (pCell->cellStyleId == 0) return levelValue(pImpl, p, row, -1);
    return styleOrDefault(pImpl, p, row, column);
  }

  template <class T>
  static void setLevel(OdDbFormattedTableData* pObject, const Property<T>& p, OdInt32 row, OdInt32 column,
                       const T& value)
  {
    pObject->assertWriteEnabled();
    OdDbFormattedTableDataImpl* pImpl = implOf(pObject);
    OdTableFormatData* pFormat = pImpl->formatRecord(row, column);
    if (!pFormat) throw OdError(eInvalidInput);
    bool isOverride = true;
    if (row != -1)
    {
      OdDbTableStylePtr pStyle;
      OdString name;
      const T reference = pImpl->styleFor(row, -1, pStyle, name) ? p.styleValue(pStyle, name) : p.rowReference();
      isOverride = !p.equal(value, reference);
    }
    p.field(*pFormat) = value;
    pFormat->hasData = 1;
    setOverride(*pFormat, p.bit, isOverride);
  }

  // Finds the target format of a cell-level setter after its checks: the
  // cell's own format for content < 0, else that content's (a cell without
  // contents gets its first).
  static OdTableFormatData* cellTarget(OdDbFormattedTableData* pObject, OdInt32 row, OdInt32 column,
                                       OdInt32 content)
  {
    OdDbFormattedTableDataImpl* pImpl = implOf(pObject);
    OdTableCellData* pCell = pImpl->cell(row, column);
    if (!pCell) throw OdError(eInvalidInput);
    if (!pImpl->isFormatEditable(row, column)) throw OdError(eIsWriteProtected);
    pObject->assertWriteEnabled();
    if (content < 0) return &pCell->format;
    if (pCell->contents.isEmpty()) pCell->contents.append(OdTableCellContentData());
    if (content >= OdInt32(pCell->contents.length())) throw OdError(eInvalidInput);
    return &pCell->contents[OdUInt32(content)].format;
  }

  template <class T>
  static void setCell(OdDbFormattedTableData* pObject, const Property<T>& p, OdInt32 row, OdInt32 column,
                      OdInt32 content, const T& value)
  {
    if (isLevel(row, column)) return setLevel(pObject, p, row, column, value);
    OdDbFormattedTableDataImpl* pImpl = implOf(pObject);
    OdTableFormatData* pFormat = cellTarget(pObject, row, column, content);
    const T reference =
        content < 0 ? levelValue(pImpl, p, row, -1) : cellValue(pImpl, p, row, column, -1);
    p.field(*pFormat) = value;
    pFormat->hasData = 1;
    setOverride(*pFormat, p.bit, !p.equal(value, reference));
  }
};

typedef OdDbFormattedTableDataFormats Formats;

// ---- Editability and fields ----

bool OdDbFormattedTableData::isFormatEditable(OdInt32 row, OdInt32 column) const
{
  assertReadEnabled();
  return implOf(this)->isFormatEditable(row, column);
}

void OdDbFormattedTableData::setFieldIdWithOption(OdInt32 row, OdInt32 column, const OdDbObjectId& fieldId,
                                                  OdInt32 option)
{
  setContentFieldIdWithOption(row, column, 0, fieldId, option);
}

void OdDbFormattedTableData::setContentFieldIdWithOption(OdInt32 row, OdInt32 column, OdUInt32 content,
                                                         const OdDbObjectId& fieldId, OdInt32 option)
{
  assertWriteEnabled();
  OdTableCellData* pCell = implOf(this)->cell(row, column);
  if (!pCell || content >= pCell->contents.length()) throw OdError(eInvalidInput);
  OdTableCellContentData& data = pCell->contents[content];
  data.contentType = kTableContentField;
  data.objectId = fieldId;
  if (fieldId.isNull() || option != 1) return;
  OdDbFieldPtr pField = fieldId.openObjectOrThrow(kOpenForWrite);
  oddbTableFieldSetFormat(pField, pCell->format.contentFormat.valueFormat);
}

// ---- Rotation, colour, text style and height ----

double OdDbFormattedTableData::rotation(OdInt32 row, OdInt32 column) const
{
  return isLevel(row, column) ? (assertReadEnabled(), Formats::levelValue(implOf(this), kRotation, row, column))
                              : rotation(row, column, 0);
}

double OdDbFormattedTableData::rotation(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertReadEnabled();
  return Formats::cellValue(implOf(this), kRotation, row, column, content);
}

void OdDbFormattedTableData::setRotation(OdInt32 row, OdInt32 column, double value)
{
  setRotation(row, column, isLevel(row, column) ? -1 : 0, value);
}

void OdDbFormattedTableData::setRotation(OdInt32 row, OdInt32 column, OdInt32 content, double value)
{
  Formats::setCell(this, kRotation, row, column, content, value);
}

OdCmColor OdDbFormattedTableData::contentColor(OdInt32 row, OdInt32 column) const
{
  return isLevel(row, column) ? (assertReadEnabled(), Formats::levelValue(implOf(this), kContentColor, row, column))
                              : contentColor(row, column, 0);
}

OdCmColor OdDbFormattedTableData::contentColor(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertReadEnabled();
  return Formats::cellValue(implOf(this), kContentColor, row, column, content);
}

void OdDbFormattedTableData::setContentColor(OdInt32 row, OdInt32 column, const OdCmColor& color)
{
  setContentColor(row, column, isLevel(row, column) ? -1 : 0, color);
}

void OdDbFormattedTableData::setContentColor(OdInt32 row, OdInt32 column, OdInt32 content, const OdCmColor& color)
{
  Formats::setCell(this, kContentColor, row, column, content, color);
}

OdDbObjectId OdDbFormattedTableData::textStyle(OdInt32 row, OdInt32 column) const
{
  if (!isLevel(row, column)) return textStyle(row, column, 0);
  assertReadEnabled();
  if (!implOf(this)->formatRecord(row, column)) return OdDbObjectId();
  return Formats::levelValue(implOf(this), kTextStyle, row, column);
}

OdDbObjectId OdDbFormattedTableData::textStyle(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  if (isLevel(row, column)) return textStyle(row, column);
  assertReadEnabled();
  return Formats::cellValue(implOf(this), kTextStyle, row, column, content);
}

void OdDbFormattedTableData::setTextStyle(OdInt32 row, OdInt32 column, const OdDbObjectId& id)
{
  setTextStyle(row, column, isLevel(row, column) ? -1 : 0, id);
}

void OdDbFormattedTableData::setTextStyle(OdInt32 row, OdInt32 column, OdInt32 content, const OdDbObjectId& id)
{
  if (id.isNull() || !id.isValid()) throw OdError(eInvalidInput);
  Formats::setCell(this, kTextStyle, row, column, content, id);
}

double OdDbFormattedTableData::textHeight(OdInt32 row, OdInt32 column) const
{
  return isLevel(row, column) ? (assertReadEnabled(), Formats::levelValue(implOf(this), kTextHeight, row, column))
                              : textHeight(row, column, 0);
}

double OdDbFormattedTableData::textHeight(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertReadEnabled();
  return Formats::cellValue(implOf(this), kTextHeight, row, column, content);
}

void OdDbFormattedTableData::setTextHeight(OdInt32 row, OdInt32 column, double height)
{
  setTextHeight(row, column, isLevel(row, column) ? -1 : 0, height);
}

void OdDbFormattedTableData::setTextHeight(OdInt32 row, OdInt32 column, OdInt32 content, double height)
{
  // NaN is no height either.
  if (!(height > 0.0)) throw OdError(eInvalidInput);
  Formats::setCell(this, kTextHeight, row, column, content, height);
}

// ---- Scale and the content flag: never from the table style ----

namespace
{
double storedScale(const OdTableFormatData& format)
{
  return isZero(format.contentFormat.blockScale) ? 1.0 : format.contentFormat.blockScale;
}

double levelScale(OdDbFormattedTableDataImpl* pImpl, OdInt32 row, OdInt32 column)
{
  const OdTableFormatData* pFormat = pImpl->formatRecord(row, column);
  if (!pFormat) throw OdError(eInvalidInput);
  return hasOverride(*pFormat, kScaleBit) ? storedScale(*pFormat) : 1.0;
}

bool levelContentFlag(OdDbFormattedTableDataImpl* pImpl, OdInt32 row, OdInt32 column)
{
  const OdTableFormatData* pFormat = pImpl->formatRecord(row, column);
  if (!pFormat || !(pFormat->contentFormat.contentOverrideFlags & kContentFlagBit)) return false;
  return (pFormat->contentFormat.contentPropertyFlags & kContentFlagBit) != 0;
}
}  // namespace

double OdDbFormattedTableData::scale(OdInt32 row, OdInt32 column) const
{
  if (!isLevel(row, column)) return scale(row, column, 0);
  assertReadEnabled();
  return levelScale(implOf(this), row, column);
}

double OdDbFormattedTableData::scale(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  if (isLevel(row, column)) return scale(row, column);
  assertReadEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  OdTableCellData* pCell = pImpl->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  if (content >= 0 && content < OdInt32(pCell->contents.length()))
  {
    const OdTableFormatData& format = pCell->contents[OdUInt32(content)].format;
    if ((format.cellOverrideFlags & kScaleBit) ||
        ((format.contentFormat.contentOverrideFlags & kScaleBit) && !isZero(format.contentFormat.blockScale)))
      return format.contentFormat.blockScale;
  }
  if ((pCell->format.cellOverrideFlags & kScaleBit) ||
      ((pCell->format.contentFormat.contentOverrideFlags & kScaleBit) && !isZero(pCell->format.contentFormat.blockScale)))
    return pCell->format.contentFormat.blockScale;
  return levelScale(pImpl, row, -1);
}

void OdDbFormattedTableData::setScale(OdInt32 row, OdInt32 column, double value)
{
  if (!isLevel(row, column)) return setScale(row, column, 0, value);
  assertWriteEnabled();
  OdTableFormatData* pFormat = implOf(this)->formatRecord(row, column);
  if (!pFormat) throw OdError(eInvalidInput);
  pFormat->contentFormat.blockScale = value;
  setOverride(*pFormat, kScaleBit, true);
}

void OdDbFormattedTableData::setScale(OdInt32 row, OdInt32 column, OdInt32 content, double value)
{
  if (isLevel(row, column)) return setScale(row, column, value);
  const double reference = content < 0 ? scale(row, -1) : scale(row, column, -1);
  OdTableFormatData* pFormat = Formats::cellTarget(this, row, column, content);
  pFormat->contentFormat.blockScale = value;
  pFormat->hasData = 1;
  setOverride(*pFormat, kScaleBit, !nearly(value, reference));
}

bool OdDbFormattedTableData::isContentFlagSet(OdInt32 row, OdInt32 column) const
{
  if (!isLevel(row, column)) return isContentFlagSet(row, column, 0);
  assertReadEnabled();
  return levelContentFlag(implOf(this), row, column);
}

bool OdDbFormattedTableData::isContentFlagSet(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  if (isLevel(row, column)) return isContentFlagSet(row, column);
  assertReadEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  OdTableCellData* pCell = pImpl->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  if (content >= 0 && content < OdInt32(pCell->contents.length()))
  {
    const OdTableContentFormatData& format = pCell->contents[OdUInt32(content)].format.contentFormat;
    if (format.contentOverrideFlags & kContentFlagBit) return (format.contentPropertyFlags & kContentFlagBit) != 0;
  }
  // The cell's own format: the same word its setter writes.
  const OdTableContentFormatData& own = pCell->format.contentFormat;
  if (own.contentOverrideFlags & kContentFlagBit) return (own.contentPropertyFlags & kContentFlagBit) != 0;
  return levelContentFlag(pImpl, row, -1);
}

void OdDbFormattedTableData::setContentFlag(OdInt32 row, OdInt32 column, bool value)
{
  if (!isLevel(row, column)) return setContentFlag(row, column, 0, value);
  assertWriteEnabled();
  OdTableFormatData* pFormat = implOf(this)->formatRecord(row, column);
  if (!pFormat) return;
  OdTableContentFormatData& format = pFormat->contentFormat;
  if (value)
  {
    format.contentPropertyFlags |= kContentFlagBit;
    format.contentOverrideFlags |= kContentFlagBit;
  }
  else
  {
    format.contentPropertyFlags &= ~OdUInt32(kContentFlagBit);
    format.contentOverrideFlags &= ~OdUInt32(kContentFlagBit);
  }
}

void OdDbFormattedTableData::setContentFlag(OdInt32 row, OdInt32 column, OdInt32 content, bool value)
{
  if (isLevel(row, column)) return setContentFlag(row, column, value);
  const bool reference = content < 0 ? isContentFlagSet(row, -1) : isContentFlagSet(row, column, -1);
  OdTableContentFormatData& format = Formats::cellTarget(this, row, column, content)->contentFormat;
  if (value == reference)
  {
    format.contentOverrideFlags &= ~OdUInt32(kContentFlagBit);
    format.contentPropertyFlags &= ~OdUInt32(kContentFlagBit);
    return;
  }
  format.contentOverrideFlags |= kContentFlagBit;
  if (value)
    format.contentPropertyFlags |= kContentFlagBit;
  else
    format.contentPropertyFlags &= ~OdUInt32(kContentFlagBit);
}

// ---- Alignment and background ----

OdInt32 OdDbFormattedTableData::alignment(OdInt32 row, OdInt32 column) const
{
  assertReadEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  OdTableFormatData* pFormat = pImpl->formatRecord(row, column);
  if (!pFormat) throw OdError(eInvalidInput);
  if (hasOverride(*pFormat, kAlignmentBit)) return pFormat->contentFormat.alignment;
  if (row == -1) return 1;
  if (column != -1)
  {
    const OdTableFormatData* pRow = pImpl->formatRecord(row, -1);
    if (pRow && (pRow->cellOverrideFlags & kAlignmentBit)) return pRow->contentFormat.alignment;
  }
  OdDbTableStylePtr pStyle;
  OdString name;
  return pImpl->styleFor(row, column, pStyle, name) ? pStyle->alignment(name) : 1;
}

void OdDbFormattedTableData::setAlignment(OdInt32 row, OdInt32 column, OdInt32 value)
{
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  OdTableFormatData* pFormat = pImpl->formatRecord(row, column);
  if (!pFormat) throw OdError(eInvalidInput);
  const bool isCell = !isLevel(row, column);
  if (isCell && !pImpl->isFormatEditable(row, column)) throw OdError(eIsWriteProtected);
  assertWriteEnabled();
  pFormat = pImpl->formatRecord(row, column);
  if (row == -1)
  {
    pFormat->contentFormat.alignment = value;
    pFormat->hasData = 1;
    return;
  }
  OdInt32 reference = 1;
  if (isCell && pImpl->cell(row, column)->cellStyleId == 0)
    reference = alignment(row, -1);
  else
  {
    OdDbTableStylePtr pStyle;
    OdString name;
    if (pImpl->styleFor(row, column, pStyle, name)) reference = pStyle->alignment(name);
  }
  pFormat->contentFormat.alignment = value;
  pFormat->hasData = 1;
  setOverride(*pFormat, kAlignmentBit, value != reference);
}

OdCmColor OdDbFormattedTableData::backgroundColor(OdInt32 row, OdInt32 column) const
{
  assertReadEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  OdTableFormatData* pFormat = pImpl->formatRecord(row, column, 0);
  if (!pFormat) throw OdError(eIsWriteProtected);
  if (hasOverride(*pFormat, kBackgroundBit)) return pFormat->backgroundColor;
  if (row == -1) return noColor();
  if (column != -1)
  {
    const OdTableFormatData& own = pImpl->cell(row, column)->format;
    if (hasOverride(own, kBackgroundBit)) return own.backgroundColor;
  }
  OdDbTableStylePtr pStyle;
  OdString name;
  return pImpl->styleFor(row, column, pStyle, name) ? pStyle->backgroundColor(name) : noColor();
}

void OdDbFormattedTableData::setBackgroundColor(OdInt32 row, OdInt32 column, const OdCmColor& color)
{
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  const bool isCell = !isLevel(row, column);
  if (!pImpl->formatRecord(row, column) || (isCell && !pImpl->isFormatEditable(row, column)))
    throw OdError(eIsWriteProtected);
  assertWriteEnabled();
  OdTableFormatData* pFormat = pImpl->formatRecord(row, column);
  const bool filled = color.colorMethod() != OdCmEntityColor::kNone;
  if (row == -1)
  {
    pFormat->backgroundColor = color;
    pFormat->backgroundFilled = filled;
    pFormat->hasData = 1;
    return;
  }
  OdCmColor reference = noColor();
  if (isCell && pImpl->cell(row, column)->cellStyleId == 0)
    reference = backgroundColor(row, -1);
  else
  {
    OdDbTableStylePtr pStyle;
    OdString name;
    if (pImpl->styleFor(row, column, pStyle, name)) reference = pStyle->backgroundColor(name);
  }
  pFormat = pImpl->formatRecord(row, column);
  pFormat->backgroundColor = color;
  pFormat->backgroundFilled = filled;
  pFormat->hasData = 1;
  setOverride(*pFormat, kBackgroundBit, !(color == reference) && filled);
}

// ---- Content layout and flow direction ----

OdInt32 OdDbFormattedTableData::contentLayout(OdInt32 row, OdInt32 column) const
{
  assertReadEnabled();
  const OdTableCellData* pCell = implOf(this)->cell(row, column);
  if (pCell && (pCell->format.cellOverrideFlags & kContentLayoutBit)) return pCell->format.contentLayout;
  return 1;
}

void OdDbFormattedTableData::setContentLayout(OdInt32 row, OdInt32 column, OdInt32 layout)
{
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  if (!pImpl->cell(row, column)) throw OdError(eInvalidInput);
  if (!pImpl->isFormatEditable(row, column)) throw OdError(eIsWriteProtected);
  assertWriteEnabled();
  OdTableFormatData& format = pImpl->cell(row, column)->format;
  if (layout == 1)
    format.cellOverrideFlags &= ~OdUInt32(kContentLayoutBit);
  else
    format.cellOverrideFlags |= kContentLayoutBit;
  format.contentLayout = layout;
}

bool OdDbFormattedTableData::isFlowUpward() const
{
  assertReadEnabled();
  const OdTableFormatData& format = implOf(this)->tableFormat;
  return format.hasData != 0 && (format.cellPropertyFlags & kFlowUpwardBit) != 0;
}

void OdDbFormattedTableData::setFlowUpward(bool upward)
{
  assertWriteEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  OdDbTableStylePtr pStyle = pImpl->tableStyle();
  OdTableFormatData& format = pImpl->tableFormat;
  // Flow direction 1 of a table style runs from the bottom to the top.
  const bool isOverride = pStyle.isNull() || (pStyle->flowDirection() == 1) != upward;
  if (isOverride)
    format.cellOverrideFlags |= kFlowUpwardBit;
  else
    format.cellOverrideFlags &= ~OdUInt32(kFlowUpwardBit);
  if (upward)
    format.cellPropertyFlags |= kFlowUpwardBit;
  else
    format.cellPropertyFlags &= ~OdUInt32(kFlowUpwardBit);
  format.hasData = 1;
}

// ---- Margins ----

double OdDbFormattedTableData::margin(OdInt32 row, OdInt32 column, OdUInt32 marginKind) const
{
  assertReadEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  const OdTableFormatData* pFormat = pImpl->formatRecord(row, column);
  if (!pFormat) throw OdError(eInvalidInput);
  const int position = oddbTableMarginIndex(marginKind);
  auto stored = [&](const OdTableFormatData* pLevel, double& value) {
    if (!pLevel || position < 0 || !(pLevel->cellOverrideFlags & kMarginBits[position])) return false;
    value = pLevel->margins[position];
    return true;
  };
  auto fromStyle = [&](const OdString& name) {
    OdDbTableStylePtr pStyle = pImpl->tableStyle();
    return pStyle.isNull() ? kDefaultMargin : pStyle->margin(OdInt32(marginKind), name);
  };
  double value = 0.0;
  if (stored(pFormat, value)) return value;
  if (row == -1 && column == -1) return fromStyle(OdString(L"Table"));
  if (stored(&pImpl->tableFormat, value)) return value;
  if (row != -1 && stored(pImpl->formatRecord(row, -1), value)) return value;
  OdString name;
  pImpl->cellStyleName(name, row, column);
  return fromStyle(name);
}

void OdDbFormattedTableData::setMargin(OdInt32 row, OdInt32 column, OdUInt32 marginKinds, double value)
{
  OdTableFormatData* pFormat = implOf(this)->formatRecord(row, column);
  if (!pFormat) throw OdError(eInvalidInput);
  assertWriteEnabled();
  pFormat = implOf(this)->formatRecord(row, column);
  for (int i = 0; i < OdTableFormatData::kNumMargins; ++i)
  {
    if (!(marginKinds & (1u << i))) continue;
    pFormat->margins[i] = value;
    pFormat->cellOverrideFlags |= kMarginBits[i];
  }
  pFormat->hasMargins = 1;
}

// ---- Override flags ----

OdUInt32 OdDbFormattedTableData::overrides(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertReadEnabled();
  const OdTableFormatData* pFormat = implOf(this)->formatRecord(row, column, content);
  return pFormat ? pFormat->cellOverrideFlags : 0;
}

void OdDbFormattedTableData::addOverrides(OdInt32 row, OdInt32 column, OdInt32 content, OdUInt32 bits)
{
  assertWriteEnabled();
  if (OdTableFormatData* pFormat = implOf(this)->formatRecord(row, column, content)) pFormat->cellOverrideFlags |= bits;
}

void OdDbFormattedTableData::clearOverrides(OdInt32 row, OdInt32 column)
{
  assertWriteEnabled();
  OdDbFormattedTableDataImpl* pImpl = implOf(this);
  OdTableFormatData* pFormat = pImpl->formatRecord(row, column, 0);
  if (!pFormat) return;
  auto clear = [](OdTableFormatData& format) {
    format.cellOverrideFlags = 0;
    format.contentFormat.contentOverrideFlags = 0;
  };
  clear(*pFormat);
  if (OdTableGridFormatData* pGrid = pImpl->gridFormats(row, column))
    for (int i = 0; i < OdTableFormatData::kNumGridFormats; ++i)
    {
      pGrid[i].overrideFlags = 0;
      pGrid[i].isSet = false;
    }
  if (OdTableCellData* pCell = pImpl->cell(row, column))
  {
    clear(pCell->format);
    for (OdTableCellContentData& content : pCell->contents) clear(content.format);
  }
}

// ---- Taking a cell style's format ----

void OdDbFormattedTableDataImpl::mergeStyleFormat(OdInt32 row, OdInt32 column, const OdTableFormatData& style)
{
  OdTableFormatData* pTarget = formatRecord(row, column);
  if (!pTarget) return;
  pTarget->cellStyleClass = style.cellStyleClass;
  pTarget->hasData = 1;
  OdTableContentFormatData& target = pTarget->contentFormat;
  const OdTableContentFormatData& source = style.contentFormat;
  auto take = [&](OdUInt32 bit, bool equal, auto copy) {
    if (hasOverride(*pTarget, bit))
    {
      if (equal) setOverride(*pTarget, bit, false);
    }
    else if (!equal)
    {
      copy();
      setOverride(*pTarget, bit, true);
    }
  };
  take(kTextStyleBit, target.textStyleId == source.textStyleId, [&] { target.textStyleId = source.textStyleId; });
  take(kTextHeightBit, nearly(target.textHeight, source.textHeight), [&] { target.textHeight = source.textHeight; });
  take(kAlignmentBit, target.alignment == source.alignment, [&] { target.alignment = source.alignment; });
  take(kColorBit, target.contentColor == source.contentColor, [&] { target.contentColor = source.contentColor; });
  take(kRotationBit, nearly(target.rotation, source.rotation), [&] { target.rotation = source.rotation; });
  take(kBackgroundBit, pTarget->backgroundColor == style.backgroundColor, [&] {
    pTarget->backgroundColor = style.backgroundColor;
    pTarget->backgroundFilled = style.backgroundFilled;
  });
  take(kScaleBit, nearly(target.blockScale, source.blockScale), [&] { target.blockScale = source.blockScale; });
  for (int i = 0; i < OdTableFormatData::kNumGridFormats; ++i) pTarget->gridFormats[i] = style.gridFormats[i];
  for (int i = 0; i < OdTableFormatData::kNumMargins; ++i) pTarget->margins[i] = style.margins[i];
}
