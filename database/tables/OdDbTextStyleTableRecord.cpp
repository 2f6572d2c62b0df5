// Text style records: the style's accessors, its TrueType description in
// extended data, its font dependencies, erase and close rules, audit, and the
// functions that hand a record's style to the drawing code.
#include "OdDbTextStyleTableRecord.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbTextStyleTableRecordImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"
#include "OdShxFont.h"
#include "OdTrueTypeFontDescriptor.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, 53)

namespace
{
const wchar_t kAcadApp[] = L"ACAD";
const wchar_t kAnnotativeApp[] = L"AcadAnnotative";

OdDbTextStyleTableRecordImpl* tsImpl(const OdDbTextStyleTableRecord* pRecord)
{
  return OdDbTextStyleTableRecordImpl::getImpl(pRecord);
}

OdDbDatabase* databaseOf(const OdDbTextStyleTableRecordImpl* pImpl)
{
  return pImpl->m_id.isNull() ? nullptr : pImpl->m_id.database();
}

// A shape font file name as a file dependency: ".shx" appended unless the name
// already ends in a three-letter extension.
OdString withShxExtension(const OdString& name)
{
  if (name.isEmpty()) return name;
  const int length = name.getLength();
  if (length >= 4 && name.getAt(length - 4) == L'.') return name;
  return name + L".shx";
}

// The style value part of the record, fonts shared.
void copyStyle(const OdDbTextStyleTableRecordImpl* pImpl, OdGiTextStyle& giStyle)
{
  static_cast<OdGiTextStyle&>(giStyle) = static_cast<const OdGiTextStyle&>(*pImpl);
}
}  // namespace

bool oddbIsTextStyleRecord(const OdDbObject* pObject)
{
  return pObject && oddbIsKindOf(pObject, OdDbTextStyleTableRecord::classDesc());
}

// Construction ------------------------------------------------------------------

OdDbTextStyleTableRecordImpl::OdDbTextStyleTableRecordImpl() = default;

OdRxObjectPtr OdDbTextStyleTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(
      new OdObjectWithImpl<OdDbTextStyleTableRecord, OdDbTextStyleTableRecordImpl>,
      kOdRxObjAttach);
}

OdDbTextStyleTableRecord::OdDbTextStyleTableRecord()
    : OdDbSymbolTableRecord(new OdDbTextStyleTableRecordImpl)
{
}
OdDbTextStyleTableRecord::OdDbTextStyleTableRecord(OdDbObjectImpl* pImpl)
    : OdDbSymbolTableRecord(pImpl)
{
}
OdDbTextStyleTableRecord::~OdDbTextStyleTableRecord() = default;

// Accessors ----------------------------------------------------------------------

bool OdDbTextStyleTableRecord::isShapeFile() const
{
  assertReadEnabled();
  return tsImpl(this)->isShapeFileStyle();
}
void OdDbTextStyleTableRecord::setIsShapeFile(bool shapeFile)
{
  assertWriteEnabled();
  tsImpl(this)->setShapeFileStyle(shapeFile);
}
bool OdDbTextStyleTableRecord::isVertical() const
{
  assertReadEnabled();
  return tsImpl(this)->OdGiTextStyle::isVertical();
}
void OdDbTextStyleTableRecord::setIsVertical(bool vertical)
{
  assertWriteEnabled();
  tsImpl(this)->setVertical(vertical);
}
bool OdDbTextStyleTableRecord::isBackwards() const
{
  assertReadEnabled();
  return tsImpl(this)->isBackward();
}
void OdDbTextStyleTableRecord::setIsBackwards(bool backwards)
{
  assertWriteEnabled();
  tsImpl(this)->setBackward(backwards);
}
bool OdDbTextStyleTableRecord::isUpsideDown() const
{
  assertReadEnabled();
  return tsImpl(this)->OdGiTextStyle::isUpsideDown();
}
void OdDbTextStyleTableRecord::setIsUpsideDown(bool upsideDown)
{
  assertWriteEnabled();
  tsImpl(this)->setUpsideDown(upsideDown);
}

double OdDbTextStyleTableRecord::textSize() const
{
  assertReadEnabled();
  return tsImpl(this)->OdGiTextStyle::textSize();
}
void OdDbTextStyleTableRecord::setTextSize(double size)
{
  assertWriteEnabled();
  tsImpl(this)->OdGiTextStyle::setTextSize(size);
}
double OdDbTextStyleTableRecord::xScale() const
{
  assertReadEnabled();
  return tsImpl(this)->OdGiTextStyle::xScale();
}
void OdDbTextStyleTableRecord::setXScale(double xScale)
{
  assertWriteEnabled();
  tsImpl(this)->OdGiTextStyle::setXScale(xScale);
}
double OdDbTextStyleTableRecord::obliquingAngle() const
{
  assertReadEnabled();
  return tsImpl(this)->OdGiTextStyle::obliquingAngle();
}
void OdDbTextStyleTableRecord::setObliquingAngle(double angle)
{
  assertWriteEnabled();
  tsImpl(this)->OdGiTextStyle::setObliquingAngle(angle);
}
double OdDbTextStyleTableRecord::priorSize() const
{
  assertReadEnabled();
  return tsImpl(this)->m_priorSize;
}
void OdDbTextStyleTableRecord::setPriorSize(double size)
{
  assertWriteEnabled();
  tsImpl(this)->m_priorSize = size;
}

OdString OdDbTextStyleTableRecord::fileName() const
{
  assertReadEnabled();
  return tsImpl(this)->OdGiTextStyle::fileName();
}
void OdDbTextStyleTableRecord::setFileName(const OdString& fileName)
{
  assertWriteEnabled();
  OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  pImpl->OdGiTextStyle::setFileName(fileName);
  pImpl->setTypefaceAndWord(OdString(), 0);
  pImpl->updateFontXData(this);
  if (databaseOf(pImpl))
    pImpl->setDependency(pImpl->m_fontDependency, pImpl->fontDependencyName());
}
OdString OdDbTextStyleTableRecord::bigFontFileName() const
{
  assertReadEnabled();
  return tsImpl(this)->OdGiTextStyle::bigFontFileName();
}
void OdDbTextStyleTableRecord::setBigFontFileName(const OdString& fileName)
{
  assertWriteEnabled();
  OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  pImpl->OdGiTextStyle::setBigFontFileName(fileName);
  if (databaseOf(pImpl))
    pImpl->setDependency(pImpl->m_bigFontDependency, pImpl->bigFontDependencyName());
}

void OdDbTextStyleTableRecord::setFont(const OdString& typeface, bool bold, bool italic,
                                       int charset, int pitchAndFamily)
{
  assertWriteEnabled();
  OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  OdUInt32 word = pImpl->fontWord() & 0x00FF0000;  // bits 16-23 kept
  word |= OdUInt32(pitchAndFamily & 0xFF) | (OdUInt32(charset & 0xFF) << 8);
  if (italic) word |= OdTrueTypeFontDescriptor::kItalic;
  if (bold) word |= OdTrueTypeFontDescriptor::kBold;
  pImpl->setTypefaceAndWord(typeface, word);
  if (databaseOf(pImpl))
    pImpl->setDependency(pImpl->m_fontDependency, pImpl->fontDependencyName());
  pImpl->updateFontXData(this);
}

void OdDbTextStyleTableRecord::font(OdString& typeface, bool& bold, bool& italic, int& charset,
                                    int& pitchAndFamily) const
{
  assertReadEnabled();
  const OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  const OdUInt32 word = pImpl->fontWord();
  typeface = pImpl->typefaceName();
  bold = (word & OdTrueTypeFontDescriptor::kBold) != 0;
  italic = (word & OdTrueTypeFontDescriptor::kItalic) != 0;
  charset = int((word >> 8) & 0xFF);
  pitchAndFamily = int(word & 0xFF);
}

// Erase and close ------------------------------------------------------------------

OdResult OdDbTextStyleTableRecord::subErase(bool erasing)
{
  OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  OdDbDatabase* pDb = database();
  if (pDb)
  {
    if (erasing)
    {
      const OdDbObjectId id = objectId();
      if (id == pDb->firstTextStyleId() || id == pDb->getTEXTSTYLE()) return eObjectCantBeErased;
      pImpl->removeDependency(pImpl->m_fontDependency);
      pImpl->removeDependency(pImpl->m_bigFontDependency);
    }
    else
    {
      // The names kept while erased come back: their uses were ended by the
      // erase, so they begin again rather than end a second time.
      pImpl->m_fontDependency.onErase(false, pDb);
      pImpl->m_bigFontDependency.onErase(false, pDb);
    }
  }
  return OdDbSymbolTableRecord::subErase(erasing);
}

void OdDbTextStyleTableRecord::subClose()
{
  OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  if (isModified() && !isErased())
  {
    if (database()) pImpl->updateDependencies();
    // The next use loads the fonts again.
    pImpl->setFlags16(OdUInt16(pImpl->flags() & ~OdGiTextStyle::kFontsLoaded));
  }
  OdDbSymbolTableRecord::subClose();
}

// The implementation ---------------------------------------------------------------

void OdDbTextStyleTableRecordImpl::setTypefaceAndWord(const OdString& typeface, OdUInt32 word)
{
  m_typefaceName = typeface;
  m_fontWord = word;
}

OdUInt8 OdDbTextStyleTableRecordImpl::getFlags() const
{
  OdUInt8 value = OdUInt8(OdDbSymbolTableRecordImpl::m_flags & 0xFA);
  if (isShapeFileStyle()) value |= 0x01;
  if (isVertical()) value |= 0x04;
  return value;
}

void OdDbTextStyleTableRecordImpl::setFlags(OdUInt8 value)
{
  setVertical((value & 0x04) != 0);
  setShapeFileStyle((value & 0x01) != 0);
  OdDbSymbolTableRecordImpl::m_flags = OdUInt8(value & 0xFA);
}

OdString OdDbTextStyleTableRecordImpl::getNameForDxf() const
{
  if (isShapeFileStyle()) return OdString();
  return OdDbSymbolTableRecordImpl::getNameForDxf();
}

void OdDbTextStyleTableRecordImpl::auditName(OdAuditInfo* pAuditInfo)
{
  if (isShapeFileStyle()) return;
  OdDbSymbolTableRecordImpl::auditName(pAuditInfo);
}

void OdDbTextStyleTableRecordImpl::bindXrefBlockFromName(OdDbSymbolTable* pBlockTable)
{
  OdDbSymbolTableRecordImpl::bindXrefBlockFromName(pBlockTable);
  if (!isShapeFileStyle() || !m_xrefBlockId.isNull() || m_id.isNull()) return;
  static_cast<OdDbStub*>(m_id)->setFlags(OdDbStub::kErased);
}

bool OdDbTextStyleTableRecordImpl::isAnnotative() const
{
  if (m_id.isNull()) return false;
  OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
  if (pRecord.isNull()) return false;
  OdResBufPtr pItem = pRecord->xData(OdString(kAnnotativeApp));
  for (; !pItem.isNull(); pItem = pItem->next())
    if (pItem->restype() == 1070) return pItem->getInt16() == 1;
  return false;
}

void OdDbTextStyleTableRecordImpl::initStandard(bool metric)
{
  OdGiTextStyle::setTextSize(0.0);
  OdGiTextStyle::setObliquingAngle(0.0);
  OdGiTextStyle::setXScale(1.0);
  setBackward(false);
  setUpsideDown(false);
  m_priorSize = metric ? 2.5 : 0.2;
}

void OdDbTextStyleTableRecordImpl::updateFontXData(OdDbObject* pRecord)
{
  OdResBufPtr pApp = OdResBuf::newResBuf(1001);
  pApp->setString(OdString(kAcadApp));
  if (!m_typefaceName.isEmpty() || m_fontWord != 0)
  {
    OdResBufPtr pFace = OdResBuf::newResBuf(1000);
    pFace->setString(m_typefaceName);
    OdResBufPtr pWord = OdResBuf::newResBuf(1071);
    pWord->setInt32(OdInt32(m_fontWord));
    pApp->setNext(pFace);
    pFace->setNext(pWord);
    pRecord->setXData(pApp);
    return;
  }
  if (!pRecord->xData(OdString(kAcadApp)).isNull()) pRecord->setXData(pApp);
}

void OdDbTextStyleTableRecordImpl::readFontXData(const OdDbObject* pRecord)
{
  OdResBufPtr pItem = pRecord->xData(OdString(kAcadApp));
  for (; !pItem.isNull(); pItem = pItem->next())
  {
    if (pItem->restype() == 1000)
      m_typefaceName = pItem->getString();
    else if (pItem->restype() == 1071)
      m_fontWord = OdUInt32(pItem->getInt32());
  }
}

OdString OdDbTextStyleTableRecordImpl::fontDependencyName() const
{
  if (!m_typefaceName.isEmpty())
  {
    OdDbDatabase* pDb = databaseOf(this);
    OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
    OdString found;
    if (pServices &&
        pServices->ttfFileNameByDescriptor(
            OdTrueTypeFontDescriptor(m_fontWord, OdString(), m_typefaceName), found) &&
        !found.isEmpty())
      return found;
    return OdGiTextStyle::fileName();
  }
  return withShxExtension(OdGiTextStyle::fileName());
}

OdString OdDbTextStyleTableRecordImpl::bigFontDependencyName() const
{
  return withShxExtension(OdGiTextStyle::bigFontFileName());
}

void OdDbTextStyleTableRecordImpl::setDependency(Dependency& dependency, const OdString& name)
{
  dependency.setFileName(name, databaseOf(this), true);
}

void OdDbTextStyleTableRecordImpl::removeDependency(Dependency& dependency)
{
  dependency.onErase(true, databaseOf(this));
}

void OdDbTextStyleTableRecordImpl::updateDependencies()
{
  if (!m_fontDependency.isRegistered()) setDependency(m_fontDependency, fontDependencyName());
  if (!m_bigFontDependency.isRegistered())
    setDependency(m_bigFontDependency, bigFontDependencyName());
}

// Audit ----------------------------------------------------------------------------

void OdDbTextStyleTableRecordImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableRecordImpl::audit(pAuditInfo);
  const bool bFix = pAuditInfo->fixErrors();
  OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
  int nErrors = 0;
  auto report = [&](const OdString& value, const OdString& validation, const OdString& fix)
  {
    pAuditInfo->printError(pRecord.get(), value, validation, fix);
    ++nErrors;
  };
  auto enableWrite = [&pRecord]()
  {
    if (pRecord.isNull()) return;
    pRecord->upgradeOpen();
    pRecord->assertWriteEnabled();
  };
  if (m_priorSize < 0.0)
  {
    report(odResultMessage(eMsgLastHeight, m_priorSize), odResultMessage(eMsgNotNonNegative),
           odResultMessage(eMsgSetToReal, 0.0));
    if (bFix)
    {
      enableWrite();
      m_priorSize = 0.0;
    }
  }
  const double width = OdGiTextStyle::xScale();
  if (width < 0.01 || width > 100.0 || std::isnan(width))
  {
    report(odResultMessage(eMsgScaleFactorNotInRange, width),
           odResultMessage(eMsgNotRealRange, 0.01, 100.0), odResultMessage(eMsgSetToReal, 1.0));
    if (bFix)
    {
      enableWrite();
      OdGiTextStyle::setXScale(1.0);
    }
  }
  const double size = OdGiTextStyle::textSize();
  if (size != 0.0 && !(size > 1e-10))
  {
    report(odResultMessage(eMsgTextSizeNotInRange, size), odResultMessage(eMsgNotNonNegative),
           odResultMessage(eMsgSetToReal, 0.0));
    if (bFix)
    {
      enableWrite();
      OdGiTextStyle::setTextSize(0.0);
    }
  }
  if (!nErrors) return;
  pAuditInfo->errorsFound(nErrors);
  if (bFix) pAuditInfo->errorsFixed(nErrors);
}

// Styles for the drawing code ---------------------------------------------------------

void fillGiTextStyle(const OdDbTextStyleTableRecord* pRecord, OdGiTextStyle& giStyle)
{
  const OdDbTextStyleTableRecordImpl* pImpl = OdDbTextStyleTableRecordImpl::getImpl(pRecord);
  copyStyle(pImpl, giStyle);
  if (!pImpl->typefaceName().isEmpty())
  {
    const OdUInt32 word = pImpl->fontWord();
    giStyle.setFont(pImpl->typefaceName(), (word & OdTrueTypeFontDescriptor::kBold) != 0,
                    (word & OdTrueTypeFontDescriptor::kItalic) != 0, int((word >> 8) & 0xFF),
                    int(word & 0xFF));
  }
  OdDbDatabase* pDb = pRecord->database();
  if (pDb && !giStyle.fontsLoaded())
  {
    giStyle.setCodePage(OdUInt32(pDb->getDWGCODEPAGE()));
    try
    {
      giStyle.loadFontFiles(pDb);
    }
    catch (const OdError&)
    {
      // Without font services the style is drawn with the default font.
    }
  }
  giStyle.setStyleName(pRecord->name());
}

void oddbGetGiTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& giStyle)
{
  OdDbObjectPtr pObject = styleId.openObject(kOpenForRead);
  if (!oddbIsTextStyleRecord(pObject)) return;
  fillGiTextStyle(static_cast<const OdDbTextStyleTableRecord*>(pObject.get()), giStyle);
}

namespace
{
// The shape font of a shape-file style, null otherwise.
OdShxFont* shapeFontOf(const OdDbObjectId& styleId, OdGiTextStyle& giStyle)
{
  OdDbObjectPtr pObject = styleId.openObject(kOpenForRead);
  if (!oddbIsTextStyleRecord(pObject)) return nullptr;
  const OdDbTextStyleTableRecord* pRecord =
      static_cast<const OdDbTextStyleTableRecord*>(pObject.get());
  if (!pRecord->isShapeFile()) return nullptr;
  fillGiTextStyle(pRecord, giStyle);
  return dynamic_cast<OdShxFont*>(giStyle.getFont());
}
}  // namespace

OdUInt16 oddbGetShapeNumber(const OdDbObjectId& styleId, const OdString& shapeName)
{
  OdGiTextStyle giStyle;
  OdShxFont* pFont = shapeFontOf(styleId, giStyle);
  if (!pFont) return 0;
  const OdUInt32 number = pFont->findShapeByName(shapeName);
  return number > 0xFFFF ? OdUInt16(0) : OdUInt16(number);
}

OdString oddbGetShapeName(const OdDbObjectId& styleId, OdUInt16 shapeNumber)
{
  OdGiTextStyle giStyle;
  OdShxFont* pFont = shapeFontOf(styleId, giStyle);
  if (!pFont) return OdString();
  return pFont->getShapeName(shapeNumber);
}
