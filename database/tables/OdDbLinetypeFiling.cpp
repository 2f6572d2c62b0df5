// Linetype records in DWG, DXF and R12 DXF form, and their conversions
// around saving to and loading from older file versions.
#include <cmath>
#include <cwchar>

#include "DbTableRecordFiling.h"
#include "OdAnsiString.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"

namespace
{
const int kLastVersionWithNarrowTexts = 25;  // AC1018
const OdUInt32 kNarrowTextAreaSize = 256;
const OdUInt32 kWideTextAreaSize = 512;
const OdUInt32 kMaxDxfDashes = 12;
const int kMaxDxfDashCount = 255;  // DWG and the copy filers keep 8 bits
const int kLastR12Version = 16;
const wchar_t kRoundTripTag[] = L"ACAD_ROUNDTRIP_2011_LINETYPE";
const wchar_t kExemptApp[] = L"ACAD_EXEMPT_FROM_CAD_STANDARDS";
const wchar_t kRecordMarker[] = L"AcDbLinetypeTableRecord";

OdDbLinetypeTableRecordImpl* ltImpl(const OdDbLinetypeTableRecord* pRecord)
{
  return OdDbLinetypeTableRecordImpl::getImpl(pRecord);
}

int codePageOf(const OdDbFiler* pFiler)
{
  OdDbDatabase* pDb = pFiler->database();
  return pDb ? int(pDb->getDWGCODEPAGE()) : 46;
}

// A name read from a file: a standard record keeps its own name (letter case
// aside), whatever the file says.
void takeNameFromFile(OdDbLinetypeTableRecordImpl* pImpl, const OdString& name)
{
  if (pImpl->isStandardRecord() && ::wcscasecmp(name.c_str(), pImpl->m_name.c_str()) != 0) return;
  pImpl->setNameRaw(name);
}

// A text of the DWG text area: from its start up to the first zero or the
// end of the area. False (and an empty text) when the start lies outside.
bool textFromArea(const OdUInt8* pArea, OdUInt32 areaSize, OdUInt32 start, bool bWide,
                  OdString& text)
{
  text.empty();
  if (bWide)
  {
    OdUInt32 pos = start * 2;
    if (pos >= areaSize) return false;
    for (; pos + 1 < areaSize; pos += 2)
    {
      const wchar_t ch = wchar_t(pArea[pos] | (OdUInt32(pArea[pos + 1]) << 8));
      if (!ch) break;
      text += ch;
    }
    return true;
  }
  if (start >= areaSize) return false;
  OdUInt32 end = start;
  while (end < areaSize && pArea[end]) ++end;
  text = OdString(reinterpret_cast<const char*>(pArea + start), int(end - start), 46);
  return true;
}

void reportBadTextPosition(OdDbDwgFiler* pFiler, const OdDbObject* pObject, int position)
{
  oddbReportReadProblem(pFiler, pObject,
                        odResultMessage(eInvalidIndex) + OdString().format(L" %d", position),
                        odResultMessage(eMsgInvalid), OdString());
}
}  // namespace

// DWG -------------------------------------------------------------------------------

OdResult OdDbLinetypeTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbSymbolTableRecord::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbLinetypeTableRecordImpl* pImpl = ltImpl(this);
  pImpl->m_description = pFiler->readString();
  pImpl->setPatternLength(pFiler->readDouble());
  pImpl->m_alignment = char(pFiler->readUInt8());
  const OdUInt32 count = pFiler->readUInt8();
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  // The dashes grow as they are read.
  OdGiLinetypeDashDataArray dashes;
  OdArray<OdUInt16> positions;
  bool bHasText = false;
  for (OdUInt32 i = 0; i < count; ++i)
  {
    OdGiLinetypeDashData dash;
    dash.length = pFiler->readDouble();
    if (bFile)
    {
      const OdUInt16 value = OdUInt16(pFiler->readInt16());
      dash.shapeOffset = pFiler->readVector2d();
      dash.shapeScale = pFiler->readDouble();
      dash.shapeRotation = pFiler->readDouble();
      dash.flags = OdUInt16(pFiler->readInt16());
      dash.styleId = pFiler->readSoftPointerId();
      if (dash.flags & OdGiLinetypeDashData::kText)
        bHasText = true;
      else
        dash.shapeNumber = value;
      positions.append(value);
    }
    else
    {
      dash.flags = pFiler->readUInt8();
      if (dash.flags & (OdGiLinetypeDashData::kText | OdGiLinetypeDashData::kShape))
      {
        dash.shapeOffset = pFiler->readVector2d();
        dash.shapeScale = pFiler->readDouble();
        dash.shapeRotation = pFiler->readDouble();
        dash.styleId = pFiler->readSoftPointerId();
        if (dash.flags & OdGiLinetypeDashData::kShape)
          dash.shapeNumber = OdUInt16(pFiler->readInt16());
        else
          dash.text = pFiler->readString();
      }
    }
    dashes.append(dash);
  }
  if (bFile)
  {
    const bool bWide = pFiler->dwgVersion() > kLastVersionWithNarrowTexts;
    if (!bWide || bHasText)
    {
      const OdUInt32 areaSize = bWide ? kWideTextAreaSize : kNarrowTextAreaSize;
      OdUInt8 area[kWideTextAreaSize] = {};
      pFiler->readBytes(area, areaSize);
      for (OdUInt32 i = 0; i < dashes.length(); ++i)
      {
        OdGiLinetypeDashData& dash = dashes[i];
        if (!(dash.flags & OdGiLinetypeDashData::kText)) continue;
        if (!textFromArea(area, areaSize, positions[i], bWide, dash.text))
          reportBadTextPosition(pFiler, this, positions[i]);
        dash.shapeNumber = 0;
      }
    }
  }
  pImpl->m_dashes = dashes;
  return eOk;
}

void OdDbLinetypeTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDwgFields(pFiler);
  OdDbLinetypeTableRecordImpl* pImpl = ltImpl(this);
  pFiler->writeString(pImpl->m_description);
  pFiler->writeDouble(pImpl->patternLength());
  pFiler->writeUInt8(OdUInt8(pImpl->m_alignment));
  const OdGiLinetypeDashDataArray& dashes = pImpl->m_dashes;
  // Counts above 255 cannot be stored; the dashes written follow the count.
  const OdUInt32 count = dashes.length() > 255 ? 255 : dashes.length();
  pFiler->writeUInt8(OdUInt8(count));
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    for (OdUInt32 i = 0; i < count; ++i)
    {
      const OdGiLinetypeDashData& dash = dashes[i];
      pFiler->writeDouble(dash.length);
      pFiler->writeUInt8(OdUInt8(dash.flags));
      if (!(dash.flags & (OdGiLinetypeDashData::kText | OdGiLinetypeDashData::kShape))) continue;
      pFiler->writeVector2d(dash.shapeOffset);
      pFiler->writeDouble(dash.shapeScale);
      pFiler->writeDouble(dash.shapeRotation);
      pFiler->writeHardPointerId(dash.styleId);
      if (dash.flags & OdGiLinetypeDashData::kShape)
        pFiler->writeInt16(OdInt16(dash.shapeNumber));
      else
        pFiler->writeString(dash.text);
    }
    return;
  }
  const bool bWide = pFiler->dwgVersion() > kLastVersionWithNarrowTexts;
  const OdUInt32 areaSize = bWide ? kWideTextAreaSize : kNarrowTextAreaSize;
  OdUInt8 area[kWideTextAreaSize] = {};
  OdUInt32 fill = 0;  // bytes used
  bool bHasText = false;
  const int codePage = codePageOf(pFiler);
  for (OdUInt32 i = 0; i < count; ++i)
  {
    const OdGiLinetypeDashData& dash = dashes[i];
    OdUInt16 value = dash.shapeNumber;
    if (dash.flags & OdGiLinetypeDashData::kText)
    {
      bHasText = true;
      value = OdUInt16(bWide ? fill / 2 : fill);
      // A text that does not fit points at the area's last place, which is
      // always zero: it reads back empty rather than as the next text.
      const OdUInt16 emptyPlace = OdUInt16(bWide ? areaSize / 2 - 1 : areaSize - 1);
      if (bWide)
      {
        const OdUInt32 length = OdUInt32(dash.text.getLength());
        if (fill + 2 * (length + 1) < areaSize)
        {
          for (OdUInt32 k = 0; k < length; ++k)
          {
            const OdUInt32 ch = OdUInt32(dash.text.c_str()[k]) & 0xFFFF;
            area[fill++] = OdUInt8(ch & 0xFF);
            area[fill++] = OdUInt8(ch >> 8);
          }
          fill += 2;
        }
        else
        {
          value = emptyPlace;
        }
      }
      else
      {
        const OdAnsiString narrow(dash.text, codePage);
        const OdUInt32 length = OdUInt32(narrow.getLength());
        if (fill + length + 1 < areaSize)
        {
          for (OdUInt32 k = 0; k < length; ++k) area[fill++] = OdUInt8(narrow.c_str()[k]);
          ++fill;
        }
        else
        {
          value = emptyPlace;
        }
      }
    }
    pFiler->writeDouble(dash.length);
    pFiler->writeInt16(OdInt16(value));
    pFiler->writeVector2d(dash.shapeOffset);
    pFiler->writeDouble(dash.shapeScale);
    pFiler->writeDouble(dash.shapeRotation);
    pFiler->writeInt16(OdInt16(dash.flags));
    pFiler->writeHardPointerId(dash.styleId);
  }
  if (!bWide || bHasText) pFiler->writeBytes(area, areaSize);
}

// DXF -------------------------------------------------------------------------------

namespace
{
// A dash count from a DXF file: 0..255, else refused with a report; the
// record then stays continuous.
bool acceptDashCount(OdDbDxfFiler* pFiler, const OdDbObject* pObject, int count)
{
  if (count >= 0 && count <= kMaxDxfDashCount) return true;
  oddbReportReadProblem(
      pFiler, pObject, odResultMessage(eTooManyLineTypeElements) + OdString().format(L" %d", count),
      odResultMessage(eMsgNotIntRange, 0, kMaxDxfDashCount), OdString(L"Continuous"));
  return false;
}

// Group 73: a count refused empties the dashes and marks the record refused;
// a count accepted sizes the dashes unless the record was refused before.
void readDashCount(OdDbDxfFiler* pFiler, const OdDbObject* pObject, OdDbLinetypeTableRecordImpl* pImpl,
                   bool& bRefused)
{
  const int count = pFiler->readInt16();
  if (!acceptDashCount(pFiler, pObject, count))
  {
    bRefused = true;
    pImpl->m_dashes.clear();
  }
  else if (!bRefused)
  {
    pImpl->m_dashes.resize(OdUInt32(count));
  }
}
}  // namespace

OdResult OdDbLinetypeTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kRecordMarker))) return eOk;
  OdDbLinetypeTableRecordImpl* pImpl = ltImpl(this);
  OdGiLinetypeDashData current;
  int index = -1;
  bool bRefused = false;
  auto storeCurrent = [&]()
  {
    if (index < 0 || bRefused) return;
    if (OdUInt32(index) >= pImpl->m_dashes.length()) throw OdError_InvalidIndex();
    pImpl->m_dashes[index] = current;
  };
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        takeNameFromFile(pImpl, pFiler->readString());
        break;
      case 3:
        pImpl->m_description = pFiler->readString();
        break;
      case 9:
        current.text = pFiler->readString();
        break;
      case 40:
        pImpl->setPatternLength(pFiler->readDouble());
        break;
      case 44:
        current.shapeOffset.x = pFiler->readDouble();
        break;
      case 45:
        current.shapeOffset.y = pFiler->readDouble();
        break;
      case 46:
        current.shapeScale = pFiler->readDouble();
        break;
      case 50:
        current.shapeRotation = pFiler->readAngle();
        break;
      case 74:
        current.flags = OdUInt16(pFiler->readInt16());
        break;
      case 75:
        current.shapeNumber = OdUInt16(pFiler->readInt16());
        break;
      case 340:
        current.styleId = pFiler->readObjectId();
        break;
      case 49:
        storeCurrent();
        current = OdGiLinetypeDashData();
        current.length = pFiler->readDouble();
        ++index;
        break;
      case 70:
        pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      case 72:
        pImpl->m_alignment = char(pFiler->readInt16() & 0xFF);
        break;
      case 73:
        readDashCount(pFiler, this, pImpl, bRefused);
        break;
      default:
        break;
    }
  }
  if (pFiler->filerType() == OdDbFiler::kFileFiler) oddbClearDependenceWithoutBar(pImpl);
  storeCurrent();
  return eOk;
}

void OdDbLinetypeTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  OdDbLinetypeTableRecordImpl* pImpl = ltImpl(this);
  const OdGiLinetypeDashDataArray& dashes = pImpl->m_dashes;
  const OdUInt32 count = dashes.length() < kMaxDxfDashes ? dashes.length() : kMaxDxfDashes;
  pFiler->writeString(3, pImpl->m_description);
  pFiler->writeInt16(72, OdInt16(OdUInt8(pImpl->m_alignment)));
  pFiler->writeInt16(73, OdInt16(count));
  pFiler->writeDouble(40, pImpl->patternLength());
  for (OdUInt32 i = 0; i < count; ++i)
  {
    const OdGiLinetypeDashData& dash = dashes[i];
    pFiler->writeDouble(49, dash.length);
    pFiler->writeInt16(74, OdInt16(dash.flags));
    if (!dash.flags) continue;
    const bool bText = (dash.flags & OdGiLinetypeDashData::kText) != 0;
    pFiler->writeInt16(75, OdInt16(bText ? 0 : dash.shapeNumber));
    pFiler->writeObjectId(340, dash.styleId);
    pFiler->writeDouble(46, dash.shapeScale);
    pFiler->writeAngle(50, dash.shapeRotation);
    pFiler->writeDouble(44, dash.shapeOffset.x);
    pFiler->writeDouble(45, dash.shapeOffset.y);
    if (bText) pFiler->writeString(9, dash.text);
  }
}

OdResult OdDbLinetypeTableRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbLinetypeTableRecordImpl* pImpl = ltImpl(this);
  int next = 0;
  bool bRefused = false;
  // The pattern length the file gives wins over the sum of its dashes, as in
  // the later forms: summing anew would change a length that is not exactly
  // the sum (one saved from a later version, or rounded differently).
  bool bLengthRead = false;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        takeNameFromFile(pImpl, pFiler->readString());
        break;
      case 3:
        pImpl->m_description = pFiler->readString();
        break;
      case 70:
        pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      case 72:
        pImpl->m_alignment = char(pFiler->readInt16() & 0xFF);
        break;
      case 40:
        pImpl->setPatternLength(pFiler->readDouble());
        bLengthRead = (pImpl->m_linetypeFlags & OdGiLinetype::kPatternLengthValid) != 0;
        break;
      case 73:
        readDashCount(pFiler, this, pImpl, bRefused);
        break;
      case 49:
      {
        const double length = pFiler->readDouble();
        if (bRefused) break;
        if (!bLengthRead) pImpl->m_linetypeFlags &= ~OdGiLinetype::kPatternLengthValid;
        if (OdUInt32(next) >= pImpl->m_dashes.length()) throw OdError_InvalidIndex();
        pImpl->m_dashes[next] = OdGiLinetypeDashData();
        pImpl->m_dashes[next].length = length;
        ++next;
        break;
      }
      default:
        break;
    }
  }
  if (pFiler->filerType() == OdDbFiler::kFileFiler) oddbClearDependenceWithoutBar(pImpl);
  return eOk;
}

void OdDbLinetypeTableRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDxfFieldsR12(pFiler);
  OdDbLinetypeTableRecordImpl* pImpl = ltImpl(this);
  const OdGiLinetypeDashDataArray& dashes = pImpl->m_dashes;
  const OdUInt32 count = dashes.length() < kMaxDxfDashes ? dashes.length() : kMaxDxfDashes;
  pFiler->writeString(3, pImpl->m_description);
  pFiler->writeInt16(72, OdInt16(OdUInt8(pImpl->m_alignment)));
  pFiler->writeInt16(73, OdInt16(count));
  pFiler->writeDouble(40, pImpl->patternLength());
  for (OdUInt32 i = 0; i < count; ++i) pFiler->writeDouble(49, dashes[i].length);
}

// Conversions -------------------------------------------------------------------------

OdResult OdDbLinetypeTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType,
                                                       int version)
{
  const OdResult res = OdDbSymbolTableRecordImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  const bool bDxf = saveType == 1 || saveType == 2;
  if (!bDxf) return eOk;
  if (version <= 21 && !pObject->xData(OdString(kExemptApp)).isNull())
  {
    OdResBufPtr pApp = OdResBuf::newResBuf(1001);
    pApp->setString(OdString(kExemptApp));
    pObject->setXData(pApp);
  }
  if (version > 30) return eOk;
  bool bUpright = false;
  for (OdUInt32 i = 0; i < m_dashes.length(); ++i)
    bUpright = bUpright || (m_dashes[i].flags & OdGiLinetypeDashData::kUpright) != 0;
  if (!bUpright) return eOk;
  OdBinaryData chunk;
  auto put32 = [&chunk](OdUInt32 value)
  {
    for (int k = 0; k < 4; ++k) chunk.append(OdUInt8(value >> (8 * k)));
  };
  put32(m_dashes.length() + 1);
  for (OdUInt32 i = 0; i < m_dashes.length(); ++i)
  {
    put32(m_dashes[i].flags);
    m_dashes[i].flags = OdUInt16(m_dashes[i].flags & ~OdGiLinetypeDashData::kUpright);
  }
  OdResBufPtr pTag = OdResBuf::newResBuf(102);
  pTag->setString(OdString(kRoundTripTag));
  OdResBufPtr pData = OdResBuf::newResBuf(310);
  pData->setBinaryChunk(chunk);
  pTag->setNext(pData);
  OdDbXrecordPtr pXrec = pObject->getOrCreateXrecord(OdString(kRoundTripXrecordName));
  if (!pXrec.isNull()) pXrec->appendResBufChain(pTag);
  return eOk;
}

OdResult OdDbLinetypeTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType,
                                                       int version, OdAuditInfo* pAuditInfo)
{
  const OdResult res =
      OdDbSymbolTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdDbObjectPtr pDictObject = pObject->extensionDictionary().openObject(kOpenForRead);
  if (pDictObject.isNull() || !oddbIsKindOf(pDictObject, OdDbDictionary::classDesc())) return eOk;
  OdDbObjectPtr pEntry = static_cast<OdDbDictionary*>(pDictObject.get())
                             ->openAt(OdString(kRoundTripXrecordName), kOpenForWrite);
  if (pEntry.isNull() || !oddbIsKindOf(pEntry, OdDbXrecord::classDesc())) return eOk;
  OdDbXrecord* pXrec = static_cast<OdDbXrecord*>(pEntry.get());
  OdResBufList items = oddbResBufList(pXrec->resBufChain());
  const int tag = oddbFindRoundTripTag(items, OdString(kRoundTripTag));
  if (tag >= 0 && std::size_t(tag) + 1 < items.size() && items[tag + 1]->restype() == 310)
  {
    const OdBinaryData chunk = items[tag + 1]->getBinaryChunk();
    items.erase(items.begin() + tag, items.begin() + tag + 2);
    // Never past the end of the chunk: whole 32-bit values only.
    auto get32 = [&chunk](OdUInt32 place)
    {
      OdUInt32 value = 0;
      for (int k = 0; k < 4; ++k) value |= OdUInt32(chunk[place * 4 + k]) << (8 * k);
      return value;
    };
    const OdUInt32 values = chunk.length() / 4;
    if (values >= 1 && !m_dashes.isEmpty())
    {
      const OdUInt32 first = get32(0);
      if (first >= 2)
      {
        OdUInt32 n = first - 1;
        if (n > m_dashes.length()) n = m_dashes.length();
        if (n > values - 1) n = values - 1;
        for (OdUInt32 i = 0; i < n; ++i) m_dashes[i].flags = OdUInt16(get32(i + 1));
      }
    }
  }
  if (!items.empty())
  {
    pXrec->setResBufChain(oddbResBufChain(items));
  }
  else
  {
    pXrec->erase();
    pEntry.release();
    pDictObject.release();
    pObject->releaseExtensionDictionary();
  }
  return eOk;
}
