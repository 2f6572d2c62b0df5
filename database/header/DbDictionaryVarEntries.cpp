// Variable dictionary entries: fetching and creating them, the writers that
// store only what changed, the text codecs of every value kind, and the report
// of an entry whose value cannot be applied.
#include "DbDictionaryVarEntries.h"

#include <climits>
#include <cmath>
#include <cwchar>

#include "DbColorSysVars.h"
#include "DbRoundTripServices.h"
#include "DbSysVarAudit.h"
#include "Ge/OdGePoint2d.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"

namespace
{
const wchar_t kVariableDictionaryName[] = L"AcDbVariableDictionary";

OdDbDictionaryPtr openNamedObjects(OdDbDatabase* pDb, int mode)
{
  if (!pDb) throw OdError(eNullObjectPointer);
  return OdDbDatabaseImpl::getImpl(pDb)->m_namedObjectsDictionaryId.openObjectOrThrow(mode);
}

// The entry for writing: the existing one reopened, or a new one.
OdDbDictionaryVarPtr entryForWrite(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                   OdDbDictionaryVarPtr& pVar)
{
  if (!pVar.isNull())
  {
    pVar->upgradeOpen();
    return pVar;
  }
  return oddbGetDictionaryVar(pDb, pVars, name, 1);
}

// ---- Style dictionaries.

struct StyleKind
{
  const wchar_t* dictionary;
  bool byMeasurement;  // empty text names "Metric50"/"Imperial24", else "Standard"
};
const StyleKind kTableStyle = {L"ACAD_TABLESTYLE", false};
const StyleKind kMLeaderStyle = {L"ACAD_MLEADERSTYLE", false};
const StyleKind kDetailViewStyle = {L"ACAD_DETAILVIEWSTYLE", true};
const StyleKind kSectionViewStyle = {L"ACAD_SECTIONVIEWSTYLE", true};

OdString encodeStyle(OdDbDatabase* pDb, const StyleKind& kind, const OdDbObjectId& id)
{
  const OdDbObjectId dictId = roundTripDictionaryId(pDb, kind.dictionary, true);
  if (id.isNull()) return OdString();
  OdDbDictionaryPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
  return pDict->nameAt(id);
}

OdDbObjectId decodeStyle(OdDbDatabase* pDb, const StyleKind& kind, const OdString& text)
{
  const OdDbObjectId dictId = roundTripDictionaryId(pDb, kind.dictionary, true);
  OdDbDictionaryPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
  if (text.isEmpty())
  {
    const wchar_t* name = L"Standard";
    if (kind.byMeasurement) name = pDb->getMEASUREMENT() == 1 ? L"Metric50" : L"Imperial24";
    return pDict->getAt(name);
  }
  const OdDbObjectId id = pDict->getAt(text);
  if (id.isNull()) throw OdError(eInvalidInput);
  return id;
}

// ---- Colours.

bool isAsciiDigit(wchar_t c)
{
  return c >= L'0' && c <= L'9';
}

// A whole text as a signed decimal within [lo, hi]; false for anything else.
bool wholeNumber(const OdString& text, long lo, long hi, long& value)
{
  const wchar_t* p = text.c_str();
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = *p++ == L'-';
  if (!isAsciiDigit(*p)) return false;
  long v = 0;
  for (; isAsciiDigit(*p); ++p)
  {
    v = v * 10 + (*p - L'0');
    if (v > 100000) return false;  // far beyond every range asked for
  }
  if (*p) return false;
  value = negative ? -v : v;
  return value >= lo && value <= hi;
}

OdCmColor rgbColor(const OdString& triple)
{
  long rgb[3] = {0, 0, 0};
  int start = 0;
  for (int i = 0; i < 3; ++i)
  {
    const int comma = triple.find(L',', start);
    if ((i < 2) != (comma >= 0)) throw OdError(eInvalidInput);
    const OdString part = i < 2 ? triple.mid(start, comma - start) : triple.mid(start);
    if (!wholeNumber(part, 0, 255, rgb[i])) throw OdError(eInvalidInput);
    start = comma + 1;
  }
  OdCmColor color;
  color.setRGB(OdUInt8(rgb[0]), OdUInt8(rgb[1]), OdUInt8(rgb[2]));
  return color;
}

OdCmColor indexColor(long index)
{
  if (index == 0) return OdCmColor(OdCmEntityColor::kByBlock);
  if (index == 256) return OdCmColor(OdCmEntityColor::kByLayer);
  OdCmColor color;
  color.setColorIndex(OdInt16(index));
  return color;
}

int countOf(const OdString& text, wchar_t ch)
{
  int n = 0;
  for (int i = 0; i < text.getLength(); ++i)
    if (text[i] == ch) ++n;
  return n;
}
}  // namespace

OdDbDictionaryVarPtr oddbGetDictionaryVar(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars,
                                          const OdString& name, int create)
{
  if (!pVars.isNull())
  {
    OdDbDictionaryVarPtr pVar = pVars->openAt(name, create ? kOpenForWrite : kOpenForRead);
    if (!pVar.isNull() || !create) return pVar;
  }
  else
  {
    if (!create) return OdDbDictionaryVarPtr();
    OdDbDictionaryPtr pNod = openNamedObjects(pDb, kOpenForRead);
    pVars = pNod->openAt(kVariableDictionaryName, kOpenForWrite);
    if (pVars.isNull())
    {
      OdDbDictionaryPtr pNew = OdDbDictionary::createObject();
      pNod->upgradeOpen();
      pNod->setAt(kVariableDictionaryName, pNew);
      pVars = pNew;
    }
    OdDbDictionaryVarPtr pVar = pVars->openAt(name, kOpenForWrite);
    if (!pVar.isNull()) return pVar;
  }
  OdDbDictionaryVarPtr pVar = OdDbDictionaryVar::createObject();
  pVars->upgradeOpen();
  pVars->setAt(name, pVar);
  return pVar;
}

void oddbWriteDictionaryVarString(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                  const OdString& value, const OdString& def)
{
  OdDbDictionaryVarPtr pVar = oddbGetDictionaryVar(pDb, pVars, name, 0);
  const OdString current = pVar.isNull() ? def : pVar->valueText();
  if (std::wcscmp(value.c_str(), current.c_str()) == 0) return;
  entryForWrite(pDb, pVars, name, pVar)->setValueText(value);
}

void oddbWriteDictionaryVarBool(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                bool value, bool def)
{
  OdDbDictionaryVarPtr pVar = oddbGetDictionaryVar(pDb, pVars, name, 0);
  bool current = def;
  if (!pVar.isNull()) pVar->readBoolValue(current);
  if (value == current) return;
  entryForWrite(pDb, pVars, name, pVar)->setValueBool(value);
}

void oddbWriteDictionaryVarInt(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                               OdInt32 value, OdInt32 def)
{
  OdDbDictionaryVarPtr pVar = oddbGetDictionaryVar(pDb, pVars, name, 0);
  int current = def;
  if (!pVar.isNull()) pVar->readIntValue(current);
  if (value == current) return;
  entryForWrite(pDb, pVars, name, pVar)->setValueInt(value);
}

void oddbWriteDictionaryVarPoint2d(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                   const OdGePoint2d& value, const OdGePoint2d& def)
{
  OdDbDictionaryVarPtr pVar = oddbGetDictionaryVar(pDb, pVars, name, 0);
  OdGePoint2d current = def;
  if (!pVar.isNull()) pVar->readPoint2dValue(current);
  if (value.isEqualTo(current)) return;
  entryForWrite(pDb, pVars, name, pVar)->setValuePoint2d(value);
}

void oddbWriteDictionaryVarDouble(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                  double value, double def)
{
  OdDbDictionaryVarPtr pVar = oddbGetDictionaryVar(pDb, pVars, name, 0);
  double current = def;
  if (!pVar.isNull()) pVar->readDoubleValue(current);
  if (value == current) return;
  entryForWrite(pDb, pVars, name, pVar)->setValueDouble(value);
}

OdString oddbEncodeTableStyleVar(OdDbDatabase* pDb, const OdDbObjectId& id)
{
  return encodeStyle(pDb, kTableStyle, id);
}
OdString oddbEncodeMLeaderStyleVar(OdDbDatabase* pDb, const OdDbObjectId& id)
{
  return encodeStyle(pDb, kMLeaderStyle, id);
}
OdString oddbEncodeDetailViewStyleVar(OdDbDatabase* pDb, const OdDbObjectId& id)
{
  return encodeStyle(pDb, kDetailViewStyle, id);
}
OdString oddbEncodeSectionViewStyleVar(OdDbDatabase* pDb, const OdDbObjectId& id)
{
  return encodeStyle(pDb, kSectionViewStyle, id);
}
OdDbObjectId oddbDecodeTableStyleVar(OdDbDatabase* pDb, const OdString& text)
{
  return decodeStyle(pDb, kTableStyle, text);
}
OdDbObjectId oddbDecodeMLeaderStyleVar(OdDbDatabase* pDb, const OdString& text)
{
  return decodeStyle(pDb, kMLeaderStyle, text);
}
OdDbObjectId oddbDecodeDetailViewStyleVar(OdDbDatabase* pDb, const OdString& text)
{
  return decodeStyle(pDb, kDetailViewStyle, text);
}
OdDbObjectId oddbDecodeSectionViewStyleVar(OdDbDatabase* pDb, const OdString& text)
{
  return decodeStyle(pDb, kSectionViewStyle, text);
}

OdString oddbEncodeLayerVar(OdDbDatabase* /*pDb*/, const OdDbObjectId& id)
{
  if (id.isNull()) return OdString(L".");
  const OdDbSymbolTableRecordPtr pRecord = roundTripCast<OdDbSymbolTableRecord>(id.openObject(kOpenForRead));
  return pRecord.isNull() ? OdString() : pRecord->name();
}

OdDbObjectId oddbDecodeLayerVar(OdDbDatabase* pDb, const OdString& text)
{
  if (text.isEmpty() || text == L".") return OdDbObjectId();
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(pDb)->m_layerTableId;
  const OdDbSymbolTablePtr pTable = roundTripCast<OdDbSymbolTable>(tableId.openObject(kOpenForRead));
  if (pTable.isNull()) throw OdError(eInvalidInput);
  const OdDbObjectId id = pTable->getRecordId(text);
  if (id.isNull()) throw OdError(eInvalidInput);
  return id;
}

OdString oddbEncodeColorVar(const OdCmColor& color)
{
  return oddbColorToText(color);
}

OdCmColor oddbDecodeColorVar(const OdString& input)
{
  OdString text = input;
  text.trimLeft(L'"');
  text.trimRight(L'"');
  text.makeUpper();
  if (text.isEmpty()) throw OdError(eInvalidInput);
  if (text == L".") return OdCmColor(OdCmEntityColor::kNone);
  if (text == L"BYLAYER") return OdCmColor(OdCmEntityColor::kByLayer);
  if (text == L"BYBLOCK") return OdCmColor(OdCmEntityColor::kByBlock);
  if (text.left(4) == L"RGB:") return rgbColor(text.mid(4));
  if (countOf(text, L',') == 2) return rgbColor(text);
  static const wchar_t* const kNames[] = {L"RED", L"YELLOW", L"GREEN", L"CYAN", L"BLUE", L"MAGENTA", L"WHITE"};
  for (int i = 0; i < 7; ++i)
    if (text == kNames[i]) return indexColor(i + 1);
  const int comma = text.find(L',');
  long index = 0;
  if (!wholeNumber(comma >= 0 ? text.left(comma) : text, 0, 256, index)) throw OdError(eInvalidInput);
  return indexColor(index);
}

OdString oddbEncodeTransparencyVar(OdUInt32 transparency)
{
  if (transparency <= 0x00FFFFFFu) return OdString(L"ByLayer");
  switch (transparency >> 24)
  {
    case 1:
      return OdString(L"ByBlock");
    case 3:
      return OdString(L".");
    case 2:
    {
      const int percent = int(std::floor((transparency & 0xFF) / 255.0 * 100.0 + 0.5));
      OdString text;
      text.format(L"%d", 100 - percent);
      return text;
    }
    default:
      return OdString();
  }
}

OdUInt32 oddbDecodeTransparencyVar(const OdString& input)
{
  OdString text = input;
  text.trimLeft();
  text.trimRight();
  text.makeUpper();
  if (text == L"BYLAYER") return 0;
  if (text == L"BYBLOCK") return 0x01000000u;
  if (text == L".") return 0x03000000u;
  if (text.isEmpty()) throw OdError(eInvalidInput);
  int number = 0;
  for (int i = 0; i < text.getLength(); ++i)
  {
    if (!isAsciiDigit(text[i])) throw OdError(eOutOfRange);
    number = number * 10 + (text[i] - L'0');
    if (number > 90) throw OdError(eOutOfRange);
  }
  const double x = (100 - number) / 100.0;
  return 0x02000000u | (OdUInt32(int(x * 255)) & 0xFFu);
}

OdString oddbEncodeInt32Var(OdInt32 value)
{
  OdString text;
  text.format(L"%d", int(value));
  return text;
}

OdInt32 oddbDecodeInt32Var(const OdString& text)
{
  const long number = std::wcstol(text.c_str(), nullptr, 10);
  return number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : OdInt32(number);
}

void OdDbDatabase::reportBadDictionaryVar(const OdString& name, OdDbObject* pEntry)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(this);
  OdAuditInfo* pAudit = pImpl->fileController() ? pImpl->fileController()->auditInfo() : nullptr;
  bool eraseEntry = true;
  if (pAudit)
  {
    pAudit->printError(oddbAuditText(eMsgDatabaseHeader), oddbAuditText(eMsgSystemVariable, name.c_str()),
                       oddbAuditText(eMsgInvalid), oddbAuditText(eMsgIgnored));
    pAudit->errorsFound(1);
    eraseEntry = pAudit->fixErrors();
  }
  else
  {
    roundTripWarning(this, odMakeInvalidSysvarValueError(name).description());
  }
  if (!eraseEntry || !pEntry || pEntry->isErased()) return;
  if (!pEntry->isWriteEnabled()) pEntry->upgradeOpen();
  pEntry->erase(true);
  if (pAudit) pAudit->errorsFixed(1);
}

bool oddbApplyHeaderVarFromFile(OdDbDatabase* pDb, const OdString& name, const std::function<void()>& apply)
{
  try
  {
    apply();
    return true;
  }
  catch (const OdError&)
  {
    pDb->reportBadDictionaryVar(name, nullptr);
    return false;
  }
}
