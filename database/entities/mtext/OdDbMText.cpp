// The MText entity: construction, the renderer data's helpers and the property accessors.
#include "OdDbMTextImpl.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbEntityAudit.h"
#include "DbMTextProperties.h"
#include "DbRtfConverter.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbField.h"
#include "OdDbObjectContextData.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbMText, OdDbEntity, 44)

namespace
{
const double kPi = 3.14159265358979323846;

// Rows of the attachment table: the column and row of attachments 1-9.
int columnOf(int attachment) { return (attachment >= 1 && attachment <= 9) ? (attachment - 1) % 3 : 0; }
int rowOf(int attachment) { return (attachment >= 1 && attachment <= 9) ? (attachment - 1) / 3 : 0; }
}  // namespace

// ---------------------------------------------------------------------------
// Renderer data

int OdMTextRendererData::horizontalMode() const { return columnOf(attachment); }

int OdMTextRendererData::verticalMode() const { return 3 - rowOf(attachment); }

int OdMTextRendererData::attachmentWithHorizontalMode(int attachment, int mode)
{
  return rowOf(attachment) * 3 + mode + 1;
}

int OdMTextRendererData::attachmentWithVerticalMode(int attachment, int mode)
{
  return (3 - mode) * 3 + columnOf(attachment) + 1;
}

void OdMTextRendererData::axes(OdGeVector3d& xAxis, OdGeVector3d& yAxis, OdGeVector3d& zAxis) const
{
  if (overrideAxes)
  {
    // The axes source's transformation is not available to this record.
    xAxis = OdGeVector3d::kXAxis;
    zAxis = OdGeVector3d::kZAxis;
  }
  else
  {
    xAxis = direction;
    zAxis = normal;
  }
  yAxis = zAxis.crossProduct(xAxis);
  if (!yAxis.isZeroLength()) yAxis.normalize();
}

void OdMTextRendererData::setDirectionChecked(const OdGeVector3d& value, OdDbAuditInfo* pAuditInfo,
                                              const OdDbObject* pObject)
{
  const double length = value.length();
  if (!std::isfinite(length) || length <= 1e-10)
  {
    if (pAuditInfo)
    {
      pAuditInfo->printError(pObject, OdString(L"X-axis direction"), OdString(L"Invalid"),
                             OdString(L"1.0 0.0 0.0"));
      pAuditInfo->errorsFound(1);
      pAuditInfo->errorsFixed(1);
    }
    direction = OdGeVector3d::kXAxis;
    return;
  }
  if (std::fabs(length - 1.0) > 1e-10)
  {
    if (pAuditInfo)
    {
      pAuditInfo->printError(pObject, OdString(L"X-axis direction"), OdString(L"Normalized"), OdString());
      pAuditInfo->errorsFound(1);
      pAuditInfo->errorsFixed(1);
    }
    direction = value / length;
    return;
  }
  direction = value;
}

void OdMTextRendererData::setCheckedNormal(const OdGeVector3d& value, OdDbAuditInfo* pAuditInfo,
                                           const OdDbObject* pObject)
{
  OdGeVector3d checked;
  normal = oddbValidateNormal(checked, value, pAuditInfo, pObject ? pObject->objectId() : OdDbObjectId());
}

// ---------------------------------------------------------------------------
// Implementation record

OdDbMTextImpl::OdDbMTextImpl() { backgroundColor.setColorMethod(OdCmEntityColor::kNone); }

OdDbMTextImpl::~OdDbMTextImpl() = default;

void OdDbMTextImpl::clearCache() { fragmentCache.clear(); }

double OdDbMTextImpl::totalWidth() const
{
  if (columnType == 0) return width;
  // A count read from a file is taken within the setters' range.
  const int count = oddbClampMTextColumnCount(columnType, columnCount);
  return columnWidth * count + (count > 1 ? count - 1 : 0) * gutter;
}

void OdDbMTextImpl::resetColumns()
{
  gutter = 0.0;
  columnWidth = 0.0;
  lastColumnHeight = 0.0;
  columnHeights.clear();
  columnLayoutWidths.clear();
  columnLayoutHeights.clear();
  columnEntityIds.clear();
  columnContents.clear();
  columnCount = 0;
  columnType = 0;
  columnAutoHeight = false;
  columnFlowReversed = false;
}

OdDbDatabase* OdDbMTextImpl::databaseOrThrow() const
{
  OdDbDatabase* pDb = m_pDatabase;
  if (!pDb) throw OdError(eNoDatabase);
  return pDb;
}

void OdDbMTextImpl::useFirstTextStyle() { setTextStyleId(databaseOrThrow()->firstTextStyleId()); }

void OdDbMTextImpl::decodeUnicodeEscapes()
{
  if (contents.find(L"\\U+") >= 0) contents = oddbDecodeMTextUnicodeEscapes(contents);
}

// ---------------------------------------------------------------------------
// Escapes

namespace
{
int hexDigit(OdChar c)
{
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// The unit of a "\U+XXXX" escape at i, else -1.
int escapeAt(const OdString& text, int i)
{
  if (i + 7 > text.getLength()) return -1;
  if (text[i] != L'\\' || text[i + 1] != L'U' || text[i + 2] != L'+') return -1;
  int value = 0;
  for (int k = 3; k < 7; ++k)
  {
    const int d = hexDigit(text[i + k]);
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}

bool isHighSurrogate(int u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(int u) { return u >= 0xDC00 && u <= 0xDFFF; }
}  // namespace

OdString oddbDecodeMTextUnicodeEscapes(const OdString& text)
{
  if (text.find(L"\\U+") < 0) return text;
  OdString result;
  const int n = text.getLength();
  int i = 0;
  while (i < n)
  {
    const int u = escapeAt(text, i);
    // NUL would end the text, and a backslash or brace would turn into a
    // format code: those escapes stay as they are.
    if (u < 0 || u == 0 || u == L'\\' || u == L'{' || u == L'}')
    {
      result += text[i];
      ++i;
      continue;
    }
    if (isHighSurrogate(u))
    {
      const int low = escapeAt(text, i + 7);
      if (low >= 0 && isLowSurrogate(low))
      {
        if (sizeof(OdChar) == 2)
        {
          result += OdChar(u);
          result += OdChar(low);
        }
        else
          result += OdChar(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 14;
        continue;
      }
      result += text[i];
      ++i;
      continue;
    }
    if (isLowSurrogate(u))
    {
      result += text[i];
      ++i;
      continue;
    }
    result += OdChar(u);
    i += 7;
  }
  return result;
}

// ---------------------------------------------------------------------------
// Stand-ins for the subsystems not built yet

OdDbObjectContextData* oddbMTextCurrentContextData(OdDbObject* /*pMText*/)
{
  // MText context data of the annotation scales do not exist yet: every
  // MText reads and writes its own values.
  return nullptr;
}

bool oddbMTextCompositeFieldText(OdDbField* /*pField*/, OdString& /*text*/)
{
  // Field codes and their evaluation are not built yet: no field counts as
  // a composite text field.
  return false;
}

bool oddbMTextConvertRtf(const OdString& rtf, OdString& contents)
{
  return oddbRtfToMText(contents, rtf.c_str()) == eOk;
}

OdString oddbMTextContentsForOldFile(const OdDbMTextImpl* pImpl, OdDbDatabase* /*pDb*/) { return pImpl->contents; }

OdString oddbMTextDecodeOldContents(const OdString& contents, OdDbDatabase* /*pDb*/)
{
  return oddbDecodeMTextUnicodeEscapes(contents);
}

OdString oddbMTextRebuildContents(const OdDbMTextImpl* pImpl, OdDbDatabase* /*pDb*/, int /*form*/)
{
  return pImpl->contents;
}

void oddbMTextSplitColumns(OdDbMTextImpl* pImpl, const OdDbObject* /*pMText*/) { pImpl->columnContents.clear(); }

int oddbClampMTextColumnCount(int columnType, int count)
{
  const int low = columnType == OdDbMText::kStaticColumns ? 1 : 0;
  if (count < low) return low;
  if (count > OdDbMTextImpl::kMaxColumns) return OdDbMTextImpl::kMaxColumns;
  return count;
}

// ---------------------------------------------------------------------------
// The public part

OdRxObjectPtr OdDbMText::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbMText, OdDbMTextImpl>, kOdRxObjAttach);
}

OdDbMText::OdDbMText() : OdDbEntity(new OdDbMTextImpl) {}
OdDbMText::OdDbMText(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbMText::~OdDbMText() = default;

namespace
{
OdDbMTextImpl* writable(OdDbMText* pMText)
{
  pMText->assertWriteEnabled();
  OdDbMTextImpl* pImpl = OdDbMTextImpl::getImpl(pMText);
  return pImpl;
}
const OdDbMTextImpl* readable(const OdDbMText* pMText)
{
  pMText->assertOpenForRead();
  return OdDbMTextImpl::getImpl(pMText);
}
}  // namespace

OdGePoint3d OdDbMText::location() const { return readable(this)->location; }

void OdDbMText::setLocation(const OdGePoint3d& value)
{
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->location = value;
}

OdGeVector3d OdDbMText::normal() const { return readable(this)->normal; }

void OdDbMText::setNormal(const OdGeVector3d& value)
{
  const double length = value.length();
  if (!std::isfinite(length) || length <= OdGeContext::defaultTol.equalVector()) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->normal = value / length;
}

OdGeVector3d OdDbMText::direction() const { return readable(this)->direction; }

void OdDbMText::setDirection(const OdGeVector3d& value)
{
  const double length = value.length();
  if (!std::isfinite(length) || length <= 1e-300) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->direction = value / length;
}

double OdDbMText::rotation() const
{
  const OdDbMTextImpl* pImpl = readable(this);
  OdGeVector3d d = pImpl->direction;
  d.transformBy(OdGeMatrix3d::worldToPlane(pImpl->normal));
  double a = std::atan2(d.y, d.x);
  if (a < -1e-10) a += 2 * kPi;
  return a;
}

void OdDbMText::setRotation(double angle)
{
  if (!std::isfinite(angle)) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  OdGeVector3d d(std::cos(angle), std::sin(angle), 0.0);
  d.transformBy(OdGeMatrix3d::planeToWorld(pImpl->normal));
  pImpl->direction = d;
}

double OdDbMText::width() const { return readable(this)->totalWidth(); }

void OdDbMText::setWidth(double value)
{
  if (!(value > 1e-10)) value = 0.0;
  OdDbMTextImpl* pImpl = writable(this);
  if (pImpl->columnType != 0) return;
  pImpl->clearCache();
  pImpl->width = value;
}

OdDbObjectId OdDbMText::textStyle() const
{
  assertOpenForRead();
  return OdDbMTextImpl::getImpl(this)->textStyleId();
}

void OdDbMText::setTextStyle(const OdDbObjectId& styleId)
{
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->setTextStyleId(styleId);
}

double OdDbMText::textHeight() const { return readable(this)->textHeight; }

void OdDbMText::setTextHeight(double height)
{
  if (!(height > 0.0) || !std::isfinite(height)) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->textHeight = height;
}

int OdDbMText::attachment() const { return readable(this)->attachment; }

void OdDbMText::setAttachment(int value)
{
  if (value < 1 || value > 9) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->attachment = OdUInt8(value);
}

int OdDbMText::flowDirection() const { return readable(this)->flowDirection; }

void OdDbMText::setFlowDirection(int value)
{
  if (value != 1 && value != 3 && value != 5) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->flowDirection = OdUInt8(value);
}

OdString OdDbMText::contents() const { return readable(this)->contents; }

int OdDbMText::setContents(const OdString& text)
{
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->contents = text;
  pImpl->decodeUnicodeEscapes();
  if (!getFieldId(OdString(L"TEXT")).isNull()) OdDbObject::removeFieldByName(OdString(L"TEXT"));
  return pImpl->contents.getLength();
}

int OdDbMText::lineSpacingStyle() const { return readable(this)->lineSpacingStyle; }

void OdDbMText::setLineSpacingStyle(int style)
{
  if (style != 1 && style != 2) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->lineSpacingStyle = OdInt16(style);
}

double OdDbMText::lineSpacingFactor() const { return readable(this)->lineSpacingFactor; }

void OdDbMText::setLineSpacingFactor(double factor)
{
  if (!(factor >= 0.25 && factor <= 4.0)) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->lineSpacingFactor = factor;
}

int OdDbMText::horizontalMode() const { return readable(this)->horizontalMode(); }

void OdDbMText::setHorizontalMode(int mode)
{
  if (mode < 0 || mode > 2) throw OdError(eNotApplicable);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->attachment = OdUInt8(OdMTextRendererData::attachmentWithHorizontalMode(pImpl->attachment, mode));
}

int OdDbMText::verticalMode() const { return readable(this)->verticalMode(); }

void OdDbMText::setVerticalMode(int mode)
{
  if (mode < 1 || mode > 3) throw OdError(eNotApplicable);
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->attachment = OdUInt8(OdMTextRendererData::attachmentWithVerticalMode(pImpl->attachment, mode));
}

double OdDbMText::actualWidth() const
{
  const OdDbMTextImpl* pImpl = readable(this);
  oddbMTextEnsureLayout(const_cast<OdDbMTextImpl*>(pImpl), this);
  return pImpl->actualWidth;
}

double OdDbMText::actualHeight() const
{
  const OdDbMTextImpl* pImpl = readable(this);
  oddbMTextEnsureLayout(const_cast<OdDbMTextImpl*>(pImpl), this);
  return pImpl->actualHeight;
}

double OdDbMText::definedHeight() const { return readable(this)->definedHeight; }

void OdDbMText::setDefinedHeight(double height)
{
  if (!(height > 1e-10)) height = 0.0;
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->definedHeight = height;
}

// ---------------------------------------------------------------------------
// Columns

int OdDbMText::columnType() const { return readable(this)->columnType; }

void OdDbMText::setColumnType(int type)
{
  OdDbMTextImpl* pImpl = writable(this);
  const double before = width();
  pImpl->clearCache();
  pImpl->columnType = type;
  if (type == 0) setWidth(before);
}

void OdDbMText::setDynamicColumns(double columnWidthValue, double gutterValue, bool autoHeight)
{
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->columnType = kDynamicColumns;
  pImpl->columnWidth = columnWidthValue;
  pImpl->gutter = gutterValue;
  pImpl->columnAutoHeight = autoHeight;
}

void OdDbMText::setStaticColumns(double columnWidthValue, double gutterValue, int count)
{
  OdDbMTextImpl* pImpl = writable(this);
  pImpl->clearCache();
  pImpl->columnType = kStaticColumns;
  pImpl->columnWidth = columnWidthValue;
  pImpl->gutter = gutterValue;
  setColumnCount(count);
}

int OdDbMText::columnCount() const { return readable(this)->columnCount; }

void OdDbMText::setColumnCount(int count)
{
  if (count < 1 || count > OdDbMTextImpl::kMaxColumns) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  if (pImpl->columnType == 0) throw OdError(eNotApplicable);
  pImpl->clearCache();
  const unsigned old = pImpl->columnHeights.size();
  pImpl->columnHeights.resize(unsigned(count));
  for (unsigned i = old; i < unsigned(count); ++i) pImpl->columnHeights[i] = 0.0;
  pImpl->columnCount = count;
}

bool OdDbMText::columnAutoHeight() const { return readable(this)->columnAutoHeight; }

void OdDbMText::setColumnAutoHeight(bool autoHeight)
{
  OdDbMTextImpl* pImpl = writable(this);
  if (pImpl->columnType != kDynamicColumns) throw OdError(eNotApplicable);
  pImpl->clearCache();
  pImpl->columnAutoHeight = autoHeight;
}

double OdDbMText::columnWidth() const { return readable(this)->columnWidth; }

void OdDbMText::setColumnWidth(double value)
{
  if (!(value > 1e-10) || !std::isfinite(value)) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  if (pImpl->columnType == 0) throw OdError(eNotApplicable);
  pImpl->clearCache();
  pImpl->columnWidth = value;
}

double OdDbMText::columnGutter() const { return readable(this)->gutter; }

void OdDbMText::setColumnGutter(double value)
{
  if (!(value >= 0.0) || !std::isfinite(value)) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  if (pImpl->columnType == 0) throw OdError(eNotApplicable);
  pImpl->clearCache();
  pImpl->gutter = value;
}

bool OdDbMText::columnFlowReversed() const { return readable(this)->columnFlowReversed; }

void OdDbMText::setColumnFlowReversed(bool reversed)
{
  OdDbMTextImpl* pImpl = writable(this);
  if (pImpl->columnType == 0) throw OdError(eNotApplicable);
  pImpl->clearCache();
  pImpl->columnFlowReversed = reversed;
}

double OdDbMText::columnHeight(int index) const
{
  const OdDbMTextImpl* pImpl = readable(this);
  if (pImpl->columnType != kDynamicColumns || pImpl->columnAutoHeight) throw OdError(eNotApplicable);
  if (index < 0 || unsigned(index) >= pImpl->columnHeights.size()) return 0.0;
  return pImpl->columnHeights[unsigned(index)];
}

void OdDbMText::setColumnHeight(int index, double height)
{
  if (!(height >= 0.0) || !std::isfinite(height)) throw OdError(eInvalidInput);
  OdDbMTextImpl* pImpl = writable(this);
  if (pImpl->columnType != kDynamicColumns || pImpl->columnAutoHeight) throw OdError(eNotApplicable);
  if (index < 0 || OdUInt16(index) >= OdUInt16(pImpl->columnHeights.size())) return;
  pImpl->columnHeights[unsigned(index)] = height;
  const OdInt32 noted = OdInt32(pImpl->columnHeights.size());
  const OdInt32 countBefore = pImpl->columnCount;
  pImpl->clearCache();
  // The column layout counts the columns again; without it the columns
  // stay as they are.
  pImpl->columnCount = 0;
  if (!oddbMTextEnsureLayout(pImpl, this))
  {
    pImpl->columnCount = countBefore;
    return;
  }
  const OdInt32 used = pImpl->layoutColumnCount;
  if (used != noted && used > 0 && used <= OdDbMTextImpl::kMaxColumns) pImpl->columnHeights.resize(unsigned(used));
  pImpl->columnCount = used + 1 > OdDbMTextImpl::kMaxColumns ? OdDbMTextImpl::kMaxColumns : used + 1;
}

bool OdDbMText::showBorders() const { return (readable(this)->backgroundFlags & OdDbMTextImpl::kTextFrame) != 0; }

void OdDbMText::setShowBorders(bool show)
{
  OdDbMTextImpl* pImpl = writable(this);
  if (show)
    pImpl->backgroundFlags |= OdDbMTextImpl::kTextFrame;
  else
    pImpl->backgroundFlags &= OdUInt8(~OdDbMTextImpl::kTextFrame);
}

// ---------------------------------------------------------------------------
// Fields and rich text

OdDbObjectId OdDbMText::setField(const OdString& propName, OdDbField* pField)
{
  const OdDbObjectId id = OdDbObject::setField(propName, pField);
  OdString text;
  if (oddbMTextCompositeFieldText(pField, text))
  {
    OdDbMTextImpl* pImpl = OdDbMTextImpl::getImpl(this);
    pImpl->contents = text;
    pImpl->clearCache();
  }
  return id;
}

OdResult OdDbMText::removeField(const OdDbObjectId& fieldId)
{
  assertWriteEnabled();
  return OdDbObject::removeField(fieldId);
}

OdDbObjectId OdDbMText::removeFieldByName(const OdString& propName)
{
  assertWriteEnabled();
  const OdDbObjectId id = getFieldId(propName);
  if (!id.isNull()) removeField(id);
  return id;
}

void OdDbMText::convertFieldToText()
{
  assertWriteEnabled();
  const OdDbObjectId id = getFieldId(OdString(L"TEXT"));
  if (id.isNull()) return;
  OdDbFieldPtr pField = getField(OdString(L"TEXT"), kOpenForWrite);
  OdString text;
  if (!pField.isNull() && oddbMTextCompositeFieldText(pField, text))
  {
    OdDbMTextImpl* pImpl = OdDbMTextImpl::getImpl(this);
    pImpl->contents = text;
    pImpl->clearCache();
  }
  removeField(id);
}

int OdDbMText::setContentsFromRtf(const OdString& rtf)
{
  OdString converted;
  if (!oddbMTextConvertRtf(rtf, converted)) return 0;
  return setContents(converted);
}

// ---------------------------------------------------------------------------
// Format codes

OdString OdDbMText::nonBreakSpace() { return OdString(L"\\~"); }
OdString OdDbMText::overlineOn() { return OdString(L"\\O"); }
OdString OdDbMText::overlineOff() { return OdString(L"\\o"); }
OdString OdDbMText::underlineOn() { return OdString(L"\\L"); }
OdString OdDbMText::underlineOff() { return OdString(L"\\l"); }
OdString OdDbMText::strikethroughOn() { return OdString(L"\\K"); }
OdString OdDbMText::strikethroughOff() { return OdString(L"\\k"); }
OdString OdDbMText::colorChange() { return OdString(L"\\C"); }
OdString OdDbMText::fontChange() { return OdString(L"\\F"); }
OdString OdDbMText::heightChange() { return OdString(L"\\H"); }
OdString OdDbMText::widthChange() { return OdString(L"\\W"); }
OdString OdDbMText::obliqueChange() { return OdString(L"\\Q"); }
OdString OdDbMText::trackChange() { return OdString(L"\\T"); }
OdString OdDbMText::paragraphFormat() { return OdString(L"\\p"); }
OdString OdDbMText::paragraphBreak() { return OdString(L"\\P"); }
OdString OdDbMText::stackStart() { return OdString(L"\\S"); }
OdString OdDbMText::alignChange() { return OdString(L"\\A"); }
OdString OdDbMText::blockBegin() { return OdString(L"{"); }
OdString OdDbMText::blockEnd() { return OdString(L"}"); }
