// Dimension style records around saves to and loads from older versions: the
// extended-data carriers of R15 and R18 files, the round-trip sections of R14
// to R21 DWG files, and the fix-ups after loading.
#include <cmath>
#include <cstring>

#include "DbDimStyleServices.h"
#include "DbRoundTripServices.h"
#include "DbTableRecordFiling.h"
#include "OdBinaryData.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTableRecordImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"

namespace
{
const wchar_t kTextFillApp[] = L"ACAD_DSTYLE_DIMTEXT_FILL";
const wchar_t kExtEnabledApp[] = L"ACAD_DSTYLE_DIMEXT_ENABLED";
const wchar_t kExtLengthApp[] = L"ACAD_DSTYLE_DIMEXT_LENGTH";
const wchar_t kArcSymbolApp[] = L"ACAD_DSTYLE_DIMARC_LENGTH_SYMBOL";
const wchar_t kJogAngleApp[] = L"ACAD_DSTYLE_DIMJOGGED_JOGANGLE_SYMBOL";
const wchar_t kDimLinetypeApp[] = L"ACAD_DSTYLE_DIM_LINETYPE";
const wchar_t kExt1LinetypeApp[] = L"ACAD_DSTYLE_DIM_EXT1_LINETYPE";
const wchar_t kExt2LinetypeApp[] = L"ACAD_DSTYLE_DIM_EXT2_LINETYPE";
const wchar_t kR14Section[] = L"ACADR14ROUNDTRIP";
const wchar_t kR2010Section[] = L"ACADR2010ROUNDTRIP";
const wchar_t kSectionKey[] = L"DSTYLE";
const double kDefaultJogAngle = 0.7853981633974483;
// Six 32-bit integers: 24, 1, the colour, 0, 0, 0.
const OdUInt32 kFillChunkSize = 24;

OdResBufPtr item(int code)
{
  return OdResBuf::newResBuf(code);
}
OdResBufPtr textItem(int code, const OdString& text)
{
  OdResBufPtr p = item(code);
  p->setString(text);
  return p;
}
OdResBufPtr int16Item(int code, OdInt16 value)
{
  OdResBufPtr p = item(code);
  p->setInt16(value);
  return p;
}
OdResBufPtr realItem(int code, double value)
{
  OdResBufPtr p = item(code);
  p->setDouble(value);
  return p;
}

// Replaces the application's extended data with marker and value.
void setCarrier(OdDbObject* pObject, const wchar_t* app, OdInt16 marker, const OdResBufPtr& pValue)
{
  OdDbDatabase* pDb = pObject->database();
  if (!pDb) return;
  pDb->registerAppName(OdString(app));
  OdResBufList items{textItem(kXdAppName, OdString(app)), int16Item(kXdInt16, marker), pValue};
  pObject->setXData(oddbResBufChain(items));
}

// Removes the application's extended data (a chain of its name alone).
void removeCarrier(OdDbObject* pObject, const wchar_t* app)
{
  OdResBufPtr pName = textItem(kXdAppName, OdString(app));
  pObject->setXData(pName);
}

// The value of a carrier whose first pair holds the marker; null when the
// application has no data, the marker differs or the value is missing.
OdResBufPtr carrierValue(const OdDbObject* pObject, const wchar_t* app, OdInt16 marker,
                         bool& present)
{
  OdResBufPtr pChain = pObject->xData(OdString(app));
  present = !pChain.isNull();
  if (!present) return OdResBufPtr();
  OdResBufPtr pMarker = pChain->next();
  if (pMarker.isNull() || pMarker->restype() != kXdInt16 || pMarker->getInt16() != marker)
    return OdResBufPtr();
  return pMarker->next();
}

OdUInt32 readLe32(const OdUInt8* p)
{
  return OdUInt32(p[0]) | (OdUInt32(p[1]) << 8) | (OdUInt32(p[2]) << 16) | (OdUInt32(p[3]) << 24);
}
void writeLe32(OdUInt8* p, OdUInt32 value)
{
  for (int i = 0; i < 4; ++i) p[i] = OdUInt8(value >> (8 * i));
}
}  // namespace

// Extended-data carriers -------------------------------------------------------------

void OdDbDimStyleTableRecordImpl::writeTextFillXData(OdDbObject* pObject) const
{
  if (!m_pDatabase || (m_dimtfillclr.isByBlock() && m_dimtfill == 0)) return;
  m_pDatabase->registerAppName(OdString(kTextFillApp));
  OdResBufList items{textItem(kXdAppName, OdString(kTextFillApp)), int16Item(kXdInt16, 376),
                     int16Item(kXdInt16, m_dimtfill)};
  if (m_dimtfill == 2)
  {
    items.push_back(int16Item(kXdInt16, 377));
    OdUInt8 bytes[kFillChunkSize] = {};
    writeLe32(bytes, kFillChunkSize);
    writeLe32(bytes + 4, 1);
    writeLe32(bytes + 8, m_dimtfillclr.color());
    OdBinaryData chunk;
    chunk.resize(kFillChunkSize);
    std::memcpy(chunk.begin(), bytes, kFillChunkSize);
    OdResBufPtr pChunk = item(kXdBinary);
    pChunk->setBinaryChunk(chunk);
    items.push_back(pChunk);
  }
  pObject->setXData(oddbResBufChain(items));
}

void OdDbDimStyleTableRecordImpl::readTextFillXData(OdDbObject* pObject)
{
  OdResBufPtr pChain = pObject->xData(OdString(kTextFillApp));
  if (pChain.isNull()) return;
  // Marker and value pairs; a marker without its value ends the walk.
  for (OdResBufPtr pMarker = pChain->next(); !pMarker.isNull();)
  {
    OdResBufPtr pValue = pMarker->next();
    if (pValue.isNull()) break;
    if (pMarker->restype() == kXdInt16)
    {
      const OdInt16 marker = pMarker->getInt16();
      if (marker == 376 && pValue->restype() == kXdInt16)
      {
        m_dimtfill = pValue->getInt16();
      }
      else if (marker == 377 && pValue->restype() == kXdBinary)
      {
        // The colour is the third integer; a shorter chunk carries none.
        const OdBinaryData chunk = pValue->getBinaryChunk();
        if (chunk.size() >= 12) m_dimtfillclr.setColor(readLe32(chunk.asArrayPtr() + 8));
      }
    }
    pMarker = pValue->next();
  }
  removeCarrier(pObject, kTextFillApp);
}

void OdDbDimStyleTableRecordImpl::writeDimExtEnabledXData(OdDbObject* pObject) const
{
  if (m_dimfxlon) setCarrier(pObject, kExtEnabledApp, 383, int16Item(kXdInt16, 1));
}

void OdDbDimStyleTableRecordImpl::writeDimExtLengthXData(OdDbObject* pObject) const
{
  if (m_dimfxlon) setCarrier(pObject, kExtLengthApp, 378, realItem(kXdReal, m_dimfxl));
}

void OdDbDimStyleTableRecordImpl::writeJogAngleXData(OdDbObject* pObject) const
{
  if (m_dimjogang != kDefaultJogAngle)
    setCarrier(pObject, kJogAngleApp, 384, realItem(kXdReal, m_dimjogang));
}

void OdDbDimStyleTableRecordImpl::writeArcSymbolXData(OdDbObject* pObject) const
{
  if (m_dimarcsym != 0) setCarrier(pObject, kArcSymbolApp, 379, int16Item(kXdInt16, m_dimarcsym));
}

namespace
{
void writeLinetypeCarrier(OdDbObject* pObject, const wchar_t* app, OdInt16 marker,
                          const OdDbObjectId& id)
{
  if (id.isNull()) return;
  OdResBufPtr pHandle = item(kXdHandle);
  pHandle->setHandle(id.getHandle());
  setCarrier(pObject, app, marker, pHandle);
}
}  // namespace

void OdDbDimStyleTableRecordImpl::writeDimLinetypeXData(OdDbObject* pObject) const
{
  writeLinetypeCarrier(pObject, kDimLinetypeApp, 380, m_dimltype);
}
void OdDbDimStyleTableRecordImpl::writeExt1LinetypeXData(OdDbObject* pObject) const
{
  writeLinetypeCarrier(pObject, kExt1LinetypeApp, 381, m_dimltex1);
}
void OdDbDimStyleTableRecordImpl::writeExt2LinetypeXData(OdDbObject* pObject) const
{
  writeLinetypeCarrier(pObject, kExt2LinetypeApp, 382, m_dimltex2);
}

namespace
{
// The reader of the carriers of one value: a value of the expected kind is
// stored; the application's data is removed whenever there was some.
template <class Store>
void readCarrier(OdDbObject* pObject, const wchar_t* app, OdInt16 marker, int valueCode,
                 Store store)
{
  bool present = false;
  OdResBufPtr pValue = carrierValue(pObject, app, marker, present);
  if (!present) return;
  if (!pValue.isNull() && pValue->restype() == valueCode) store(pValue.get());
  removeCarrier(pObject, app);
}
}  // namespace

void OdDbDimStyleTableRecordImpl::readDimExtEnabledXData(OdDbObject* pObject)
{
  readCarrier(pObject, kExtEnabledApp, 383, kXdInt16,
              [this](OdResBuf* p) { m_dimfxlon = p->getInt16() != 0; });
}

void OdDbDimStyleTableRecordImpl::readDimExtLengthXData(OdDbObject* pObject)
{
  readCarrier(pObject, kExtLengthApp, 378, kXdReal,
              [this](OdResBuf* p)
              {
                if (std::isfinite(p->getDouble())) m_dimfxl = p->getDouble();
              });
}

void OdDbDimStyleTableRecordImpl::readJogAngleXData(OdDbObject* pObject)
{
  readCarrier(pObject, kJogAngleApp, 384, kXdReal,
              [this](OdResBuf* p)
              {
                if (std::isfinite(p->getDouble())) m_dimjogang = p->getDouble();
              });
}

void OdDbDimStyleTableRecordImpl::readArcSymbolXData(OdDbObject* pObject)
{
  readCarrier(pObject, kArcSymbolApp, 379, kXdInt16,
              [this](OdResBuf* p) { m_dimarcsym = p->getInt16(); });
}

void OdDbDimStyleTableRecordImpl::readDimLinetypeXData(OdDbObject* pObject)
{
  readCarrier(pObject, kDimLinetypeApp, 380, kXdHandle,
              [this](OdResBuf* p) { m_dimltype = p->getObjectId(m_pDatabase); });
}

void OdDbDimStyleTableRecordImpl::readExt1LinetypeXData(OdDbObject* pObject)
{
  readCarrier(pObject, kExt1LinetypeApp, 381, kXdHandle,
              [this](OdResBuf* p) { m_dimltex1 = p->getObjectId(m_pDatabase); });
}

void OdDbDimStyleTableRecordImpl::readExt2LinetypeXData(OdDbObject* pObject)
{
  readCarrier(pObject, kExt2LinetypeApp, 382, kXdHandle,
              [this](OdResBuf* p) { m_dimltex2 = p->getObjectId(m_pDatabase); });
}

// Round-trip sections ----------------------------------------------------------------------

namespace
{
// Appends the section when it holds at least one pair.
void appendSection(OdResBufList& out, const wchar_t* name, const OdResBufList& pairs)
{
  if (pairs.empty()) return;
  out.push_back(textItem(102, OdString(name)));
  out.push_back(textItem(kXdString, OdString(kSectionKey)));
  out.push_back(textItem(kXdControl, OdString(L"{")));
  out.insert(out.end(), pairs.begin(), pairs.end());
  out.push_back(textItem(kXdControl, OdString(L"}")));
}

void addPair(OdResBufList& pairs, OdInt16 code, const OdResBufPtr& pValue)
{
  pairs.push_back(int16Item(kXdInt16, code));
  pairs.push_back(pValue);
}

// Walks the pairs of a section from pos (the item after "{"): calls apply
// with each code and value; stops at the first item that is no 1070 code or
// at a code without a value, consumes a closing 1002. Never steps past the end.
template <class Apply>
std::size_t walkPairs(const OdResBufList& items, std::size_t pos, Apply apply)
{
  while (pos < items.size() && items[pos]->restype() == kXdInt16)
  {
    const OdInt16 code = items[pos]->getInt16();
    if (pos + 1 >= items.size()) return items.size();
    apply(code, items[pos + 1].get());
    pos += 2;
  }
  if (pos < items.size() && items[pos]->restype() == kXdControl) ++pos;
  return pos;
}

// The section head: 102, then 1000, then 1002; the place after it, or 0 when
// it is not well formed.
std::size_t sectionBody(const OdResBufList& items, std::size_t pos)
{
  if (pos + 2 >= items.size()) return 0;
  if (items[pos + 1]->restype() != kXdString || items[pos + 2]->restype() != kXdControl) return 0;
  return pos + 3;
}
}  // namespace

std::size_t OdDbDimStyleTableRecordImpl::readR14RoundTrip(const OdResBufList& items,
                                                          std::size_t pos, bool& wellFormed)
{
  const std::size_t body = sectionBody(items, pos);
  wellFormed = body != 0;
  if (!wellFormed) return pos + 1;
  return walkPairs(items, body,
                   [this](OdInt16 code, OdResBuf* pValue)
                   {
                     const int group = pValue->restype();
                     if (group == 70)
                     {
                       const OdInt16 value = pValue->getInt16();
                       switch (code)
                       {
                         case 79:
                           m_dimazin = value;
                           break;
                         case 179:
                           m_dimadec = value;
                           break;
                         case 276:
                           m_dimfrac = value;
                           break;
                         case 277:
                           m_dimlunit = value;
                           break;
                         case 278:
                           m_dimdsep = value;
                           break;
                         case 279:
                           m_dimtmove = value;
                           break;
                         case 289:
                           m_dimatfit = value;
                           break;
                         case 371:
                           m_dimlwd = value;
                           break;
                         case 372:
                           m_dimlwe = value;
                           break;
                         default:
                           break;
                       }
                     }
                     else if (group == 40 && code == 148 && std::isfinite(pValue->getDouble()))
                     {
                       m_dimaltrnd = pValue->getDouble();
                     }
                     else if (group == 340)
                     {
                       const OdDbHandle handle = pValue->getHandle();
                       switch (code)
                       {
                         case 341:
                           setDimldrblkHandle(handle);
                           break;
                         case 342:
                           setDimblkHandle(handle);
                           break;
                         case 343:
                           setDimblk1Handle(handle);
                           break;
                         case 344:
                           setDimblk2Handle(handle);
                           break;
                         default:
                           break;
                       }
                     }
                   });
}

std::size_t OdDbDimStyleTableRecordImpl::readR2010RoundTrip(const OdResBufList& items,
                                                            std::size_t pos, bool& wellFormed)
{
  const std::size_t body = sectionBody(items, pos);
  wellFormed = body != 0;
  if (!wellFormed) return pos + 1;
  return walkPairs(items, body,
                   [this](OdInt16 code, OdResBuf* pValue)
                   {
                     const int group = pValue->restype();
                     if (code == 294 && group == 70) m_dimtxtdirection = pValue->getInt16() == 1;
                     if (code == 295 && group == 40 && std::isfinite(pValue->getDouble()))
                       m_dimaltmzf = pValue->getDouble();
                     if (code == 296 && group == 0) m_dimaltmzs = pValue->getString();
                     if (code == 297 && group == 40 && std::isfinite(pValue->getDouble()))
                       m_dimmzf = pValue->getDouble();
                     if (code == 298 && group == 0) m_dimmzs = pValue->getString();
                   });
}

// Before a save ----------------------------------------------------------------------------

OdResult OdDbDimStyleTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType,
                                                       int version)
{
  const OdResult res = OdDbSymbolTableRecordImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  if (!roundTripSaveEnabled(m_pDatabase)) return eOk;
  if (version >= 22 && version <= 25)
  {
    writeTextFillXData(pObject);
    writeDimExtEnabledXData(pObject);
    writeDimExtLengthXData(pObject);
    writeJogAngleXData(pObject);
    writeArcSymbolXData(pObject);
    writeDimLinetypeXData(pObject);
    writeExt1LinetypeXData(pObject);
    writeExt2LinetypeXData(pObject);
  }
  if (saveType != 0) return eOk;
  OdResBufList sections;
  if (version <= 21)
  {
    OdResBufList pairs;
    auto add16 = [&pairs](OdInt16 code, OdInt16 value, OdInt16 defaultValue)
    {
      if (value != defaultValue) addPair(pairs, code, int16Item(70, value));
    };
    add16(79, m_dimazin, 0);
    if (m_dimaltrnd != 0.0) addPair(pairs, 148, realItem(40, m_dimaltrnd));
    add16(179, m_dimadec, 0);
    add16(276, m_dimfrac, 0);
    add16(277, m_dimlunit, 2);
    add16(278, m_dimdsep, 46);
    add16(279, m_dimtmove, 0);
    add16(289, m_dimatfit, 3);
    const struct
    {
      OdInt16 code;
      OdDbObjectId id;
    } blocks[] = {{341, m_dimldrblk}, {342, m_dimblk}, {343, m_dimblk1}, {344, m_dimblk2}};
    for (const auto& block : blocks)
    {
      if (block.id.getHandle().isNull()) continue;
      OdResBufPtr pHandle = item(340);
      pHandle->setHandle(block.id.getHandle());
      addPair(pairs, block.code, pHandle);
    }
    add16(371, OdInt16(m_dimlwd), -2);
    add16(372, OdInt16(m_dimlwe), -2);
    appendSection(sections, kR14Section, pairs);
  }
  if (version <= 27)
  {
    OdResBufList pairs;
    if (m_dimtxtdirection) addPair(pairs, 294, int16Item(70, 1));
    if (m_dimaltmzf != 100.0) addPair(pairs, 295, realItem(40, m_dimaltmzf));
    if (!m_dimaltmzs.isEmpty()) addPair(pairs, 296, textItem(0, m_dimaltmzs));
    if (m_dimmzf != 100.0) addPair(pairs, 297, realItem(40, m_dimmzf));
    if (!m_dimmzs.isEmpty()) addPair(pairs, 298, textItem(0, m_dimmzs));
    appendSection(sections, kR2010Section, pairs);
  }
  if (!sections.empty())
  {
    OdDbXrecordPtr pXrec = pObject->getOrCreateXrecord(OdString(kRoundTripXrecordName));
    if (!pXrec.isNull()) pXrec->appendResBufChain(oddbResBufChain(sections));
  }
  return eOk;
}

// After a load -----------------------------------------------------------------------------

OdResult OdDbDimStyleTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType,
                                                       int version, OdAuditInfo* pAuditInfo)
{
  const OdResult res =
      OdDbSymbolTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  composeAfterLoad(pObject, saveType, version, pAuditInfo != nullptr);
  return eOk;
}

OdDbObjectPtr OdDbDimStyleTableRecordImpl::composeAfterLoad(OdDbObject* pObject, int format,
                                                            int version, bool tolerant)
{
  if (format == 0 && version <= 26)
  {
    m_dimpost = oddbTextFromStyleCodepage(m_dimpost, m_pDatabase, m_dimtxsty);
    m_dimapost = oddbTextFromStyleCodepage(m_dimapost, m_pDatabase, m_dimtxsty);
  }
  bool bR14Read = false;
  OdDbObjectPtr pDictObject = pObject->extensionDictionary().openObject(kOpenForWrite);
  if (!pDictObject.isNull() && oddbIsKindOf(pDictObject, OdDbDictionary::classDesc()))
  {
    OdDbDictionary* pDict = static_cast<OdDbDictionary*>(pDictObject.get());
    OdDbObjectPtr pEntry = pDict->openAt(OdString(kRoundTripXrecordName), kOpenForWrite);
    if (!pEntry.isNull() && oddbIsKindOf(pEntry, OdDbXrecord::classDesc()))
    {
      OdDbXrecord* pXrec = static_cast<OdDbXrecord*>(pEntry.get());
      const OdResBufList items = oddbResBufList(pXrec->resBufChain());
      OdResBufList kept;
      std::size_t pos = 0;
      while (pos < items.size())
      {
        const OdResBufPtr& pItem = items[pos];
        if (pItem->restype() == 102)
        {
          const OdString tag = OdString(pItem->getString()).makeUpper();
          bool wellFormed = false;
          if (tag == OdString(kR14Section))
          {
            pos = readR14RoundTrip(items, pos, wellFormed);
            bR14Read = bR14Read || wellFormed;
            continue;
          }
          if (tag == OdString(kR2010Section))
          {
            pos = readR2010RoundTrip(items, pos, wellFormed);
            continue;
          }
        }
        kept.push_back(pItem);
        ++pos;
      }
      if (kept.empty())
        pXrec->erase();
      else
        pXrec->setResBufChain(oddbResBufChain(kept));
    }
    pEntry.release();
    pDictObject.release();
    pObject->releaseExtensionDictionary();
  }
  if (!bR14Read && version <= 21)
  {
    m_dimldrblk = m_dimblk.isNull() ? m_dimblk1 : m_dimblk;
    if (version <= 16 && m_pDatabase) setDimunit(m_pDatabase->getLUNITS());
  }
  if (version <= 25)
  {
    readTextFillXData(pObject);
    readDimExtEnabledXData(pObject);
    readDimExtLengthXData(pObject);
    readJogAngleXData(pObject);
    readArcSymbolXData(pObject);
    readDimLinetypeXData(pObject);
    readExt1LinetypeXData(pObject);
    readExt2LinetypeXData(pObject);
  }
  if (m_dimtxsty.isNull()) return OdDbObjectPtr();
  try
  {
    return m_dimtxsty.openObjectOrThrow(kOpenForRead);
  }
  catch (const OdError&)
  {
    if (!tolerant) throw;
    return OdDbObjectPtr();
  }
}
