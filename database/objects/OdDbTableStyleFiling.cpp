// Table styles in DWG and DXF form: the legacy row form and the cell-style form of newer files.
#include <cmath>

#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbTableStyle.h"
#include "OdDbTableStyleImpl.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"

namespace
{
const wchar_t kSubclass[] = L"AcDbTableStyle";
// The first version whose DWG data holds the cell-style form.
const int kCellStyleFormVersion = 28;
// Versions above this one carry data types and formats in the legacy form.
const int kLegacyValueTypesVersion = 25;

OdDbTableStyleImpl* styleImpl(const OdDbTableStyle* pStyle)
{
  return OdDbTableStyleImpl::getImpl(pStyle);
}

// Reals from a file: a NaN or an infinity is refused as the header setters
// refuse them.
double fileReal(double value)
{
  if (!std::isfinite(value)) throw OdError(eInvalidInput);
  return value;
}

// The three built-in styles exist in every read path: a style read from a
// file keeps at least positions 0..2.
void ensureBuiltIns(OdDbTableStyleImpl* pImpl)
{
  while (pImpl->m_cellStyles.length() < OdDbTableStyleImpl::kNumBuiltInStyles)
    pImpl->m_cellStyles.append(OdTableFormatData());
}

// Cuts or pads the cell styles to the three built-in positions.
void resetToBuiltIns(OdDbTableStyleImpl* pImpl)
{
  if (pImpl->m_cellStyles.length() > OdDbTableStyleImpl::kNumBuiltInStyles)
    pImpl->m_cellStyles.resize(OdDbTableStyleImpl::kNumBuiltInStyles);
  ensureBuiltIns(pImpl);
}

// Where a read cell style goes: ids 1, 2, 3 replace positions 1, 2, 0;
// others are appended.
void placeCellStyle(OdDbTableStyleImpl* pImpl, const OdTableFormatData& style)
{
  switch (style.cellStyleId)
  {
    case 1: pImpl->m_cellStyles[OdDbTableStyleImpl::kTitleStyle] = style; break;
    case 2: pImpl->m_cellStyles[OdDbTableStyleImpl::kHeaderStyle] = style; break;
    case 3: pImpl->m_cellStyles[OdDbTableStyleImpl::kDataStyle] = style; break;
    default: pImpl->m_cellStyles.append(style); break;
  }
}

// Legacy row block ----------------------------------------------------------------------

void readDwgRow(OdDbDwgFiler* pFiler, OdTableFormatData& style, bool valueTypes)
{
  OdTableContentFormatData& content = style.contentFormat;
  content.textStyleId = pFiler->readSoftPointerId();
  content.textHeight = fileReal(pFiler->readDouble());
  content.alignment = pFiler->readInt16();
  content.contentColor.dwgInFullRecord(pFiler);
  style.backgroundColor.dwgInFullRecord(pFiler);
  style.backgroundFilled = pFiler->readBool();
  for (OdTableGridFormatData& grid : style.gridFormats)
  {
    grid.lineWeight = pFiler->readInt16();
    grid.visibility = pFiler->readBool() ? 0 : 1;
    grid.color.dwgInFullRecord(pFiler);
  }
  if (!valueTypes) return;
  content.valueDataType = pFiler->readInt32();
  content.valueUnitType = pFiler->readInt32();
  content.valueFormat = pFiler->readString();
}

void writeDwgRow(OdDbDwgFiler* pFiler, const OdTableFormatData& style, bool valueTypes)
{
  const OdTableContentFormatData& content = style.contentFormat;
  pFiler->writeHardPointerId(content.textStyleId);
  pFiler->writeDouble(content.textHeight);
  pFiler->writeInt16(OdInt16(content.alignment));
  content.contentColor.dwgOutFullRecord(pFiler);
  style.backgroundColor.dwgOutFullRecord(pFiler);
  pFiler->writeBool(style.backgroundFilled);
  for (const OdTableGridFormatData& grid : style.gridFormats)
  {
    pFiler->writeInt16(OdInt16(grid.lineWeight));
    pFiler->writeBool(grid.visibility == 0);
    grid.color.dwgOutFullRecord(pFiler);
  }
  if (!valueTypes) return;
  pFiler->writeInt32(content.valueDataType);
  pFiler->writeInt32(content.valueUnitType);
  pFiler->writeString(content.valueFormat);
}

// Cell-style form -----------------------------------------------------------------------

void readDwgCellStyle(OdDbDwgFiler* pFiler, OdTableFormatData& style)
{
  style.dwgIn(pFiler);
  style.cellStyleId = pFiler->readInt32();
  style.cellStyleClass = pFiler->readInt32();
  style.cellStyleName = pFiler->readString();
}

void writeDwgCellStyle(OdDbDwgFiler* pFiler, const OdTableFormatData& style)
{
  style.dwgOut(pFiler);
  pFiler->writeInt32(style.cellStyleId);
  pFiler->writeInt32(style.cellStyleClass);
  pFiler->writeString(style.cellStyleName);
}

// The cell-style form has no place for the flags, the suppression flags and
// the legacy margins, nor for the table-level margins of a style not marked as
// having them. Files leave them out; undo, copies and clones carry
// them after it, so that undoing or cloning a style does not lose them.
void writeDwgLegacyTail(OdDbDwgFiler* pFiler, const OdDbTableStyleImpl* pImpl)
{
  pFiler->writeInt16(OdInt16(pImpl->m_bitFlags));
  pFiler->writeBool(pImpl->m_titleSuppressed);
  pFiler->writeBool(pImpl->m_headerSuppressed);
  pFiler->writeDouble(pImpl->m_horzCellMargin);
  pFiler->writeDouble(pImpl->m_vertCellMargin);
  // The margins of the table level, which the getters of the cell margins
  // answer from: its cell-style form keeps them only when it is marked as
  // having margins.
  for (double margin : pImpl->m_tableCellStyle.margins) pFiler->writeDouble(margin);
}

void readDwgLegacyTail(OdDbDwgFiler* pFiler, OdDbTableStyleImpl* pImpl)
{
  pImpl->m_bitFlags = OdUInt16(pFiler->readInt16());
  pImpl->m_titleSuppressed = pFiler->readBool();
  pImpl->m_headerSuppressed = pFiler->readBool();
  pImpl->m_horzCellMargin = fileReal(pFiler->readDouble());
  pImpl->m_vertCellMargin = fileReal(pFiler->readDouble());
  for (double& margin : pImpl->m_tableCellStyle.margins) margin = fileReal(pFiler->readDouble());
}

// The name written for a text style id: empty when it opens to no symbol
// table record (erased records count).
OdString textStyleName(const OdDbObjectId& id)
{
  if (id.isNull()) return OdString();
  try
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForRead, true);
    const OdDbSymbolTableRecord* pRecord = dynamic_cast<const OdDbSymbolTableRecord*>(pObject.get());
    return pRecord ? pRecord->name() : OdString();
  }
  catch (const OdError&)
  {
    return OdString();
  }
}
}  // namespace

// The text style record of that name in the database; null when none has it
// or the record is a shape-file style.
OdDbObjectId oddbGetTextStyleIdByName(OdDbDatabase* pDb, const OdString& name)
{
  if (!pDb || name.isEmpty()) return OdDbObjectId();
  OdDbObjectPtr pObject = pDb->getTextStyleTableId().openObject(kOpenForRead);
  const OdDbSymbolTable* pTable = dynamic_cast<const OdDbSymbolTable*>(pObject.get());
  if (!pTable) return OdDbObjectId();
  const OdDbObjectId id = pTable->getRecordId(name);
  if (id.isNull()) return id;
  OdDbObjectPtr pRecord = id.openObject(kOpenForRead);
  const OdDbTextStyleTableRecord* pStyle = dynamic_cast<const OdDbTextStyleTableRecord*>(pRecord.get());
  if (!pStyle || pStyle->isShapeFile()) return OdDbObjectId();
  return id;
}

// DWG ---------------------------------------------------------------------------------------

OdResult OdDbTableStyle::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbObject::readDwgFields(pFiler);
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  const int version = pFiler->dwgVersion();
  ensureBuiltIns(pImpl);
  if (version < kCellStyleFormVersion)
  {
    pImpl->m_description = pFiler->readString();
    setFlowDirection(OdUInt32(OdUInt16(pFiler->readInt16())));
    pImpl->m_bitFlags = OdUInt16(pFiler->readInt16());
    pImpl->m_horzCellMargin = fileReal(pFiler->readDouble());
    pImpl->m_vertCellMargin = fileReal(pFiler->readDouble());
    pImpl->m_titleSuppressed = pFiler->readBool();
    pImpl->m_headerSuppressed = pFiler->readBool();
    const bool valueTypes = version > kLegacyValueTypesVersion;
    for (unsigned i = 0; i < OdDbTableStyleImpl::kNumBuiltInStyles; ++i)
      readDwgRow(pFiler, pImpl->m_cellStyles[i], valueTypes);
    return eOk;
  }
  pImpl->m_dwgExtraFlag = pFiler->readInt8();
  pImpl->m_description = pFiler->readString();
  pImpl->m_dwgExtraValue1 = pFiler->readInt32();
  pImpl->m_dwgExtraValue2 = pFiler->readInt32();
  pImpl->m_templateId = pFiler->readHardOwnershipId();
  OdTableFormatData tableStyle;
  readDwgCellStyle(pFiler, tableStyle);
  pImpl->m_tableCellStyle = tableStyle;
  pImpl->m_flowDirection = (tableStyle.cellPropertyFlags & OdDbTableStyleImpl::kFlowUpward) ? 1 : 0;
  // The count only drives reads: each style is read before it is stored.
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  resetToBuiltIns(pImpl);
  for (OdInt32 i = 0; i < count; ++i)
  {
    pFiler->readInt32();  // the key repeats the id
    OdTableFormatData style;
    readDwgCellStyle(pFiler, style);
    placeCellStyle(pImpl, style);
  }
  if (pFiler->filerType() != OdDbFiler::kFileFiler) readDwgLegacyTail(pFiler, pImpl);
  return eOk;
}

void OdDbTableStyle::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbTableStyleImpl* pImpl = styleImpl(this);
  const OdArray<OdTableFormatData>& styles = pImpl->m_cellStyles;
  const OdTableFormatData fallback;
  auto builtIn = [&](unsigned index) -> const OdTableFormatData& {
    return index < styles.length() ? styles[index] : fallback;
  };
  const int version = pFiler->dwgVersion();
  if (version < kCellStyleFormVersion)
  {
    pFiler->writeString(pImpl->m_description);
    pFiler->writeInt16(OdInt16(pImpl->m_flowDirection));
    pFiler->writeInt16(OdInt16(pImpl->m_bitFlags));
    pFiler->writeDouble(pImpl->m_horzCellMargin);
    pFiler->writeDouble(pImpl->m_vertCellMargin);
    pFiler->writeBool(pImpl->m_titleSuppressed);
    pFiler->writeBool(pImpl->m_headerSuppressed);
    const bool valueTypes = version > kLegacyValueTypesVersion;
    for (unsigned i = 0; i < OdDbTableStyleImpl::kNumBuiltInStyles; ++i)
      writeDwgRow(pFiler, builtIn(i), valueTypes);
    return;
  }
  pFiler->writeInt8(pImpl->m_dwgExtraFlag);
  pFiler->writeString(pImpl->m_description);
  pFiler->writeInt32(pImpl->m_dwgExtraValue1);
  pFiler->writeInt32(pImpl->m_dwgExtraValue2);
  pFiler->writeHardOwnershipId(pImpl->m_templateId);
  writeDwgCellStyle(pFiler, pImpl->m_tableCellStyle);
  // Written as many as there are blocks, so that the count and the blocks
  // stay in step also for a style that lost a built-in position.
  const unsigned count =
      styles.length() < unsigned(OdDbTableStyleImpl::kNumBuiltInStyles)
          ? unsigned(OdDbTableStyleImpl::kNumBuiltInStyles)
          : styles.length();
  pFiler->writeInt32(OdInt32(count));
  const unsigned order[] = {OdDbTableStyleImpl::kTitleStyle, OdDbTableStyleImpl::kHeaderStyle,
                            OdDbTableStyleImpl::kDataStyle};
  const OdInt32 keys[] = {1, 2, 3};
  for (int k = 0; k < 3; ++k)
  {
    pFiler->writeInt32(keys[k]);
    writeDwgCellStyle(pFiler, builtIn(order[k]));
  }
  for (unsigned i = OdDbTableStyleImpl::kNumBuiltInStyles; i < styles.length(); ++i)
  {
    pFiler->writeInt32(styles[i].cellStyleId);
    writeDwgCellStyle(pFiler, styles[i]);
  }
  if (pFiler->filerType() != OdDbFiler::kFileFiler) writeDwgLegacyTail(pFiler, pImpl);
}

// DXF ---------------------------------------------------------------------------------------

OdResult OdDbTableStyle::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdDbTableStyleImpl* pImpl = styleImpl(this);
  ensureBuiltIns(pImpl);
  unsigned current = 0;
  unsigned textStyles = 0;
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    OdTableFormatData& style = pImpl->m_cellStyles[current];
    OdTableContentFormatData& content = style.contentFormat;
    switch (code)
    {
      case 3: pImpl->m_description = pFiler->readString(); break;
      case 40: pImpl->m_horzCellMargin = fileReal(pFiler->readDouble()); break;
      case 41: pImpl->m_vertCellMargin = fileReal(pFiler->readDouble()); break;
      case 70: setFlowDirection(OdUInt32(OdUInt16(pFiler->readInt16()))); break;
      case 71: pImpl->m_bitFlags = OdUInt16(pFiler->readInt16()); break;
      case 280: pImpl->m_titleSuppressed = pFiler->readInt8() != 0; break;
      case 281: pImpl->m_headerSuppressed = pFiler->readInt8() != 0; break;
      case 7:
      {
        if (textStyles >= OdDbTableStyleImpl::kNumBuiltInStyles) throw OdError_InvalidIndex();
        current = textStyles++;
        const OdString name = pFiler->readString();
        pImpl->m_cellStyles[current].contentFormat.textStyleId =
            oddbGetTextStyleIdByName(pFiler->database(), name);
        break;
      }
      case 1: content.valueFormat = pFiler->readString(); break;
      case 90: content.valueDataType = pFiler->readInt32(); break;
      case 91: content.valueUnitType = pFiler->readInt32(); break;
      case 140: content.textHeight = fileReal(pFiler->readDouble()); break;
      case 170: content.alignment = pFiler->readInt16(); break;
      case 283: style.backgroundFilled = pFiler->readInt8() != 0; break;
      case 62:
        pFiler->pushBackItem();
        content.contentColor.dxfIn(pFiler, 0);
        break;
      case 63:
        pFiler->pushBackItem();
        style.backgroundColor.dxfIn(pFiler, 1);
        break;
      default:
        if (code >= 274 && code <= 279)
          style.gridFormats[code - 274].lineWeight = pFiler->readInt16();
        else if (code >= 284 && code <= 289)
          style.gridFormats[code - 284].visibility = pFiler->readInt8() != 0 ? 0 : 1;
        else if (code >= 64 && code <= 69)
        {
          pFiler->pushBackItem();
          style.gridFormats[code - 64].color.dxfIn(pFiler, code - 62);
        }
        break;
    }
  }
  return eOk;
}

void OdDbTableStyle::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  const OdDbTableStyleImpl* pImpl = styleImpl(this);
  pFiler->writeString(3, pImpl->m_description);
  pFiler->writeInt16(70, OdInt16(pImpl->m_flowDirection));
  pFiler->writeInt16(71, OdInt16(pImpl->m_bitFlags));
  pFiler->writeDouble(40, pImpl->m_horzCellMargin);
  pFiler->writeDouble(41, pImpl->m_vertCellMargin);
  pFiler->writeInt8(280, pImpl->m_titleSuppressed ? 1 : 0);
  pFiler->writeInt8(281, pImpl->m_headerSuppressed ? 1 : 0);
  const bool valueTypes = pFiler->dwgVersion() > kLegacyValueTypesVersion;
  const OdTableFormatData fallback;
  for (unsigned i = 0; i < OdDbTableStyleImpl::kNumBuiltInStyles; ++i)
  {
    const OdTableFormatData& style =
        i < pImpl->m_cellStyles.length() ? pImpl->m_cellStyles[i] : fallback;
    const OdTableContentFormatData& content = style.contentFormat;
    pFiler->writeString(7, textStyleName(content.textStyleId));
    pFiler->writeDouble(140, content.textHeight);
    pFiler->writeInt16(170, OdInt16(content.alignment));
    content.contentColor.dxfOut(pFiler, 0);
    style.backgroundColor.dxfOut(pFiler, 1);
    pFiler->writeInt8(283, style.backgroundFilled ? 1 : 0);
    if (valueTypes)
    {
      pFiler->writeInt32(90, content.valueDataType);
      pFiler->writeInt32(91, content.valueUnitType);
      pFiler->writeString(1, content.valueFormat);
    }
    for (int g = 0; g < OdTableFormatData::kNumGridFormats; ++g)
    {
      const OdTableGridFormatData& grid = style.gridFormats[g];
      pFiler->writeInt16(274 + g, OdInt16(grid.lineWeight));
      pFiler->writeInt8(284 + g, grid.visibility == 0 ? 1 : 0);
      grid.color.dxfOut(pFiler, 2 + g);
    }
  }
}
