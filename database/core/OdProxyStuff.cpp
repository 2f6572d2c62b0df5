// Proxy data: deciding the form of a write, and the proxy records in DWG and DXF form.
#include "OdProxyStuff.h"

#include <algorithm>
#include <cstdint>

#include "DbDwgResBuf.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdProxyClass.h"
#include "OdResBuf.h"
#include "OdDbDatabaseImpl.h"
#include "OdRxDictionary.h"

namespace
{
// File version numbers the record depends on.
const int kVersionAC1013 = 20;
const int kVersionAC1500 = 22;
const int kVersionAC1015 = 23;
const int kVersionAC1018 = 25;
const int kVersionAC1021 = 27;
const int kVersionAC1032 = 33;
const int kVersionSplitWords = 32;
// Bytes read at a time when a count from the data sizes a buffer: a damaged
// count fails at the end of the data instead of allocating what it claims.
const OdUInt32 kReadChunk = 0x10000;
// Ends the groups of DXF data inside DWG data.
const int kEndOfGroups = -1;

bool isFileFiler(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kFileFiler;
}

OdUInt32 bytesForBits(OdUInt32 nBits)
{
  return nBits / 8 + (nBits % 8 ? 1 : 0);
}

// Reads nBytes into data a chunk at a time.
void readBytesChecked(OdDbDwgFiler* pFiler, OdBinaryData& data, OdUInt32 nBytes)
{
  data.clear();
  while (data.length() < nBytes)
  {
    const OdUInt32 start = data.length();
    const OdUInt32 n = std::min(kReadChunk, nBytes - start);
    data.resize(start + n);
    pFiler->readBytes(data.begin() + start, n);
  }
}

// A byte count and a bit count as in-memory filers carry them: neither
// negative, and the bits fit the bytes.
OdUInt32 readCounts(OdDbDwgFiler* pFiler, OdUInt32& nBits)
{
  const OdInt32 nBytes = pFiler->readInt32();
  const OdInt32 bits = pFiler->readInt32();
  if (nBytes < 0 || bits < 0 || OdUInt64(bits) > OdUInt64(nBytes) * 8) throw OdError_DwgObjectImproperlyRead();
  nBits = OdUInt32(bits);
  return OdUInt32(nBytes);
}

void writeReference(OdDbDwgFiler* pFiler, const OdProxyStuff::Reference& ref)
{
  switch (ref.kind)
  {
    case OdProxyStuff::kHardPointer:
      pFiler->writeHardPointerId(ref.id);
      break;
    case OdProxyStuff::kSoftOwnership:
      pFiler->writeSoftOwnershipId(ref.id);
      break;
    case OdProxyStuff::kHardOwnership:
      pFiler->writeHardOwnershipId(ref.id);
      break;
    default:
      pFiler->writeSoftPointerId(ref.id);
      break;
  }
}

OdDbObjectId readReference(OdDbDwgFiler* pFiler, OdUInt8 kind)
{
  switch (kind)
  {
    case OdProxyStuff::kHardPointer:
      return pFiler->readHardPointerId();
    case OdProxyStuff::kSoftOwnership:
      return pFiler->readSoftOwnershipId();
    case OdProxyStuff::kHardOwnership:
      return pFiler->readHardOwnershipId();
    default:
      return pFiler->readSoftPointerId();
  }
}

// The binary data with the string data of a newer file merged behind it, for
// versions that have no string stream.
void mergedData(const OdProxyStuff& stuff, OdBinaryData& data, OdUInt32& nBits)
{
  data = stuff.m_binaryData;
  nBits = stuff.m_nBinaryBits;
  if (!stuff.m_nStringBits) return;
  data.resize(bytesForBits(nBits));
  for (OdUInt32 bit = 0; bit < stuff.m_nStringBits; ++bit, ++nBits)
  {
    const bool value = (stuff.m_stringData[bit / 8] >> (7 - bit % 8)) & 1;
    if (nBits % 8 == 0) data.push_back(0);
    if (value) data[nBits / 8] |= OdUInt8(0x80 >> (nBits % 8));
  }
}

// Bits of data: the whole bytes, then one bit at a time.
void writeBits(OdDbDwgFiler* pFiler, const OdBinaryData& data, OdUInt32 nBits)
{
  if (nBits / 8) pFiler->writeBytes(data.asArrayPtr(), nBits / 8);
  for (OdUInt32 bit = nBits / 8 * 8; bit < nBits; ++bit)
    pFiler->writeBool(((data[bit / 8] >> (7 - bit % 8)) & 1) != 0);
}

void readBits(OdDbDwgFiler* pFiler, OdBinaryData& data, OdUInt32 nBits)
{
  readBytesChecked(pFiler, data, nBits / 8);
  if (nBits % 8) data.push_back(0);
  for (OdUInt32 bit = nBits / 8 * 8; bit < nBits; ++bit)
    if (pFiler->readBool()) data[bit / 8] |= OdUInt8(0x80 >> (bit % 8));
}

// Bits left in a file stream, whose positions count bits.
OdUInt64 remainingBits(OdDbDwgFiler* pFiler)
{
  const OdUInt64 start = pFiler->tell();
  pFiler->seek(0, OdDbDwgFiler::kSeekFromEnd);
  const OdUInt64 end = pFiler->tell();
  pFiler->seek(OdInt64(start), OdDbDwgFiler::kSeekFromStart);
  return end > start ? end - start : 0;
}

// A bit count of a file: neither negative nor more than the stream holds.
OdUInt32 readBitCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 nBits = pFiler->readInt32();
  if (nBits < 0 || OdUInt64(nBits) > remainingBits(pFiler)) throw OdError_DwgObjectImproperlyRead();
  return OdUInt32(nBits);
}

OdInt32 classNumberFor(OdDbFilerController* pController, OdRxClass* pClass)
{
  return pController ? pController->classNumberFor(pClass) : -1;
}

// The class registered under a name in the database's class list, else in
// the class dictionary; OdProxyClass instances as they are, others copied.
OdRxClassPtr classByName(OdDbDatabase* pDb, const OdString& name)
{
  OdRxObjectPtr pEntry;
  if (pDb) pEntry = OdDbDatabaseImpl::getImpl(pDb)->m_classDict.getAt(name);
  if (pEntry.isNull())
  {
    OdRxDictionary* pDict = odrxClassDictionaryPtr();
    if (pDict) pEntry = pDict->getAt(name);
  }
  OdRxClass* pClassDesc = OdRxClass::classDesc();
  if (pEntry.isNull() || !pClassDesc || !pEntry->getRxClass() || !pEntry->getRxClass()->isDerivedFrom(pClassDesc))
    return OdRxClassPtr();
  return OdRxClassPtr(static_cast<OdRxClass*>(pEntry.get()));
}
}  // namespace

OdProxyStuff::OdProxyStuff() = default;

OdProxyStuff::~OdProxyStuff() = default;

bool OdProxyStuff::prepareWrite(OdDbFiler* pFiler, bool bDxfFiler)
{
  m_bWriteSource = false;
  if (!isFileFiler(pFiler) || m_bDxfForm != bDxfFiler) return false;
  const int target = pFiler->dwgVersion();
  m_bWriteSource = target == m_version || (target < kVersionAC1500 && target > m_version);
  return m_bWriteSource;
}

OdRxClass* OdProxyStuff::filingClass(OdRxClass* pClass) const
{
  return m_bWriteSource && !m_pClass.isNull() ? m_pClass.get() : pClass;
}

// DWG ---------------------------------------------------------------------------

// The data and the references in a file. The fields of an object are followed
// by its extended data in this library's object streams, so the data carries
// its own sizes: the bit count of the binary data and of the string data, each
// followed by its bits, then the number of references, each an 8-bit kind and
// the reference. DXF data is its groups closed by an end group.
void OdProxyStuff::writeData(OdDbDwgFiler* pFiler) const
{
  if (m_bDxfForm)
  {
    for (const OdResBuf* pRb = m_pDxfGroups.get(); pRb; pRb = pRb->next().get()) oddbDwgOutResBuf(pFiler, pRb);
    OdResBufPtr pEnd = OdResBuf::newResBuf(kEndOfGroups);
    oddbDwgOutResBuf(pFiler, pEnd.get());
  }
  else
  {
    pFiler->writeInt32(OdInt32(m_nBinaryBits));
    writeBits(pFiler, m_binaryData, m_nBinaryBits);
    pFiler->writeInt32(OdInt32(m_nStringBits));
    writeBits(pFiler, m_stringData, m_nStringBits);
  }
  pFiler->writeInt32(OdInt32(m_references.length()));
  for (const Reference& ref : m_references)
  {
    pFiler->writeUInt8(ref.kind);
    writeReference(pFiler, ref);
  }
}

void OdProxyStuff::readData(OdDbDwgFiler* pFiler)
{
  m_pDxfGroups.release();
  m_binaryData.clear();
  m_stringData.clear();
  m_nBinaryBits = m_nStringBits = 0;
  m_references.clear();
  if (m_bDxfForm)
  {
    OdResBuf* pTail = nullptr;
    for (;;)
    {
      OdResBufPtr pRb = oddbDwgInResBuf(pFiler);
      if (pRb->restype() == kEndOfGroups) break;
      if (pTail)
        pTail->setNext(pRb.get());
      else
        m_pDxfGroups = pRb;
      pTail = pRb.get();
    }
  }
  else
  {
    m_nBinaryBits = readBitCount(pFiler);
    readBits(pFiler, m_binaryData, m_nBinaryBits);
    m_nStringBits = readBitCount(pFiler);
    readBits(pFiler, m_stringData, m_nStringBits);
  }
  const OdInt32 nRefs = pFiler->readInt32();
  // Each reference takes at least its kind's 8 bits.
  if (nRefs < 0 || OdUInt64(nRefs) * 8 > remainingBits(pFiler)) throw OdError_DwgObjectImproperlyRead();
  for (OdInt32 i = 0; i < nRefs; ++i)
  {
    Reference ref;
    ref.kind = pFiler->readUInt8();
    if (ref.kind > kHardOwnership) throw OdError_DwgObjectImproperlyRead();
    ref.id = readReference(pFiler, ref.kind);
    m_references.push_back(ref);
  }
}

void OdProxyStuff::dwgOut(OdDbDwgFiler* pFiler, OdInt32 recordClass)
{
  if (isFileFiler(pFiler))
    dwgOutFile(pFiler, recordClass);
  else
    dwgOutMemory(pFiler);
}

OdResult OdProxyStuff::dwgIn(OdDbDwgFiler* pFiler, OdInt32 recordClass)
{
  if (isFileFiler(pFiler))
    dwgInFile(pFiler, recordClass);
  else
    dwgInMemory(pFiler);
  return eOk;
}

void OdProxyStuff::dwgOutFile(OdDbDwgFiler* pFiler, OdInt32 recordClass)
{
  const int version = pFiler->dwgVersion();
  const bool bSource = prepareWrite(pFiler, false);
  if (!bSource)
  {
    const OdInt32 classNumber = classNumberFor(pFiler->controller(), m_pClass.get());
    if (version < kVersionAC1500)
    {
      pFiler->writeInt32(recordClass);
      pFiler->writeInt32(classNumber);
      // These versions have no form flag of their own; data of this library
      // says which form it has.
      pFiler->writeBool(m_bDxfForm);
    }
    else
    {
      pFiler->writeInt32(classNumber);
      if (version > kVersionAC1015)
        pFiler->writeString(OdString(L"cn:") + (m_pClass.isNull() ? OdString() : m_pClass->name()));
      if (version < kVersionSplitWords)
        pFiler->writeInt32(OdInt32(OdUInt32(OdUInt16(m_version)) + OdUInt32(m_maintVersion) * 65536u));
      else
      {
        pFiler->writeInt16(m_version);
        pFiler->writeInt32(m_maintVersion);
      }
      pFiler->writeBool(m_bDxfForm);
      if (m_bDxfForm)
      {
        pFiler->writeInt32(recordClass);
        pFiler->writeInt32(classNumber);
      }
    }
  }
  writeData(pFiler);
  m_bWriteSource = false;
}

void OdProxyStuff::dwgInFile(OdDbDwgFiler* pFiler, OdInt32 recordClass)
{
  int maint = 0;
  const int version = pFiler->dwgVersion(&maint);
  OdDbFilerController* pController = pFiler->controller();
  OdInt32 classNumber = 0;
  if (!m_pClass.isNull())
  {
    // An object of a class the file defines and this program lacks: its data
    // in the source form of the file, without a proxy header.
    m_bDxfForm = false;
    m_version = OdInt16(version);
    m_maintVersion = maint;
  }
  else if (version < kVersionAC1500)
  {
    if (pFiler->readInt32() != recordClass) throw OdError_DwgObjectImproperlyRead();
    classNumber = pFiler->readInt32();
    m_bDxfForm = pFiler->readBool();
    m_version = OdInt16(version);
    m_maintVersion = 0;
  }
  else
  {
    classNumber = pFiler->readInt32();
    if (version > kVersionAC1015) pFiler->readString();
    if (version < kVersionSplitWords)
    {
      const OdUInt32 words = OdUInt32(pFiler->readInt32());
      m_version = OdInt16(words & 0xFFFF);
      m_maintVersion = OdInt32(words >> 16);
    }
    else
    {
      m_version = pFiler->readInt16();
      m_maintVersion = pFiler->readInt32();
    }
    m_bDxfForm = pFiler->readBool();
    if (m_bDxfForm)
    {
      if (pFiler->readInt32() != recordClass) throw OdError_DwgObjectImproperlyRead();
      classNumber = pFiler->readInt32();
    }
  }
  if (m_pClass.isNull())
  {
    OdRxClass* pClass = pController ? pController->classByNumber(classNumber) : nullptr;
    if (!pClass) throw OdError(eNoClassId);
    m_pClass = pClass;
  }

  readData(pFiler);
}

void OdProxyStuff::dwgOutMemory(OdDbDwgFiler* pFiler) const
{
  const OdDbFiler::FilerType kind = pFiler->filerType();
  pFiler->writeBool(m_bFlag);
  pFiler->writeBool(m_bDxfForm);
  if (kind == OdDbFiler::kUndoFiler)
    pFiler->writeString(m_pClass.isNull() ? OdString() : m_pClass->name());
  else if (kind != OdDbFiler::kWblockCloneFiler)
    pFiler->writeRaw64(OdUInt64(reinterpret_cast<std::uintptr_t>(m_pClass.get())));
  if (pFiler->dwgVersion() < kVersionSplitWords)
    pFiler->writeInt32(OdInt32(OdUInt32(OdUInt16(m_version)) + OdUInt32(m_maintVersion) * 65536u));
  else
  {
    pFiler->writeInt16(m_version);
    pFiler->writeInt32(m_maintVersion);
  }
  pFiler->writeInt32(OdInt32(m_binaryData.length()));
  pFiler->writeInt32(OdInt32(m_nBinaryBits));
  if (!m_binaryData.isEmpty()) pFiler->writeBytes(m_binaryData.asArrayPtr(), m_binaryData.length());
  pFiler->writeInt32(OdInt32(m_stringData.length()));
  pFiler->writeInt32(OdInt32(m_nStringBits));
  if (!m_stringData.isEmpty()) pFiler->writeBytes(m_stringData.asArrayPtr(), m_stringData.length());
  // DXF data travels as its groups, closed by an end group.
  if (m_bDxfForm)
  {
    for (const OdResBuf* pRb = m_pDxfGroups.get(); pRb; pRb = pRb->next().get()) oddbDwgOutResBuf(pFiler, pRb);
    OdResBufPtr pEnd = OdResBuf::newResBuf(kEndOfGroups);
    oddbDwgOutResBuf(pFiler, pEnd.get());
  }
  pFiler->writeInt32(OdInt32(m_references.length()));
  for (const Reference& ref : m_references)
  {
    pFiler->writeUInt8(ref.kind);
    writeReference(pFiler, ref);
  }
}

void OdProxyStuff::dwgInMemory(OdDbDwgFiler* pFiler)
{
  const OdDbFiler::FilerType kind = pFiler->filerType();
  m_bFlag = pFiler->readBool();
  m_bDxfForm = pFiler->readBool();
  if (kind == OdDbFiler::kUndoFiler)
  {
    const OdString name = pFiler->readString();
    OdRxClassPtr pClass = classByName(pFiler->database(), name);
    if (!pClass.isNull()) m_pClass = pClass;
  }
  else if (kind != OdDbFiler::kWblockCloneFiler)
  {
    // The address of a class another object of this process holds.
    const OdUInt64 address = pFiler->readRaw64();
    m_pClass = reinterpret_cast<OdRxClass*>(std::uintptr_t(address));
  }
  if (pFiler->dwgVersion() < kVersionSplitWords)
  {
    const OdUInt32 words = OdUInt32(pFiler->readInt32());
    m_version = OdInt16(words & 0xFFFF);
    m_maintVersion = OdInt32(words >> 16);
  }
  else
  {
    m_version = pFiler->readInt16();
    m_maintVersion = pFiler->readInt32();
  }
  OdUInt32 nBits = 0;
  OdUInt32 nBytes = readCounts(pFiler, nBits);
  readBytesChecked(pFiler, m_binaryData, nBytes);
  m_nBinaryBits = nBits;
  nBytes = readCounts(pFiler, nBits);
  readBytesChecked(pFiler, m_stringData, nBytes);
  m_nStringBits = nBits;
  m_pDxfGroups.release();
  if (m_bDxfForm)
  {
    OdResBuf* pTail = nullptr;
    for (;;)
    {
      OdResBufPtr pRb = oddbDwgInResBuf(pFiler);
      if (pRb->restype() == kEndOfGroups) break;
      if (pTail)
        pTail->setNext(pRb.get());
      else
        m_pDxfGroups = pRb;
      pTail = pRb.get();
    }
  }
  const OdInt32 nRefs = pFiler->readInt32();
  if (nRefs < 0) throw OdError_DwgObjectImproperlyRead();
  // Grows as references are read: a count larger than the data ends at the
  // data's end.
  m_references.clear();
  for (OdInt32 i = 0; i < nRefs; ++i)
  {
    Reference ref;
    ref.kind = pFiler->readUInt8();
    if (ref.kind > kHardOwnership) throw OdError_DwgObjectImproperlyRead();
    ref.id = readReference(pFiler, ref.kind);
    m_references.push_back(ref);
  }
}

// DXF ---------------------------------------------------------------------------

void OdProxyStuff::dxfOut(OdDbDxfFiler* pFiler, OdInt32 recordClass, const OdString& marker,
                          const OdString& zombieMarker, const OdBinaryData* pGraphics) const
{
  if (m_bWriteSource)
  {
    for (const OdResBuf* pRb = m_pDxfGroups.get(); pRb; pRb = pRb->next().get()) pFiler->writeResBuf(*pRb);
    const_cast<OdProxyStuff*>(this)->m_bWriteSource = false;
    return;
  }
  const int version = pFiler->dwgVersion();
  pFiler->writeString(100, version > kVersionAC1013 ? marker : zombieMarker);
  pFiler->writeInt32(90, recordClass);
  if (pFiler->controller())
    pFiler->writeInt32(91, classNumberFor(pFiler->controller(), m_pClass.get()));
  else
    pFiler->writeString(1, m_pClass.isNull() ? OdString() : m_pClass->name());
  if (version >= kVersionAC1500 && version < kVersionSplitWords)
    pFiler->writeInt32(95, OdInt32(OdUInt32(OdUInt16(m_version)) + OdUInt32(m_maintVersion) * 65536u));
  else if (version >= kVersionSplitWords)
  {
    pFiler->writeInt16(71, m_version);
    pFiler->writeInt32(97, m_maintVersion);
  }
  if (version >= kVersionAC1500) pFiler->writeInt16(70, m_bDxfForm ? 1 : 0);
  if (pGraphics)
  {
    // No graphics: a stream of its header alone (length 8, no records).
    static const OdUInt8 kEmptyStream[8] = {8, 0, 0, 0, 0, 0, 0, 0};
    const OdUInt8* pBytes = pGraphics->isEmpty() ? kEmptyStream : pGraphics->asArrayPtr();
    const OdUInt32 nBytes = pGraphics->isEmpty() ? 8 : pGraphics->length();
    if (version <= kVersionAC1021)
      pFiler->writeInt32(92, OdInt32(nBytes));
    else
      pFiler->writeInt64(160, OdInt64(nBytes));
    // Chunks of at most 127 bytes, as binary groups are written.
    for (OdUInt32 done = 0; done < nBytes;)
    {
      const OdUInt32 n = std::min<OdUInt32>(127, nBytes - done);
      pFiler->writeBinaryChunk(310, pBytes + done, n);
      done += n;
    }
  }
  if (m_bDxfForm)
  {
    for (const OdResBuf* pRb = m_pDxfGroups.get(); pRb; pRb = pRb->next().get()) pFiler->writeResBuf(*pRb);
  }
  else
  {
    OdBinaryData data = m_binaryData;
    OdUInt32 nBits = m_nBinaryBits;
    const bool bStringStream = version >= kVersionAC1021;
    // The bit counts of later versions have 64-bit groups (161, 162): a binary
    // file holds them in eight bytes, which a reader takes by the group.
    auto writeBitCount = [&](int olderCode, int laterCode, OdUInt32 bits)
    {
      if (version > kVersionAC1021)
        pFiler->writeInt64(laterCode, OdInt64(bits));
      else
        pFiler->writeInt32(olderCode, OdInt32(bits));
    };
    if (bStringStream && m_nStringBits)
    {
      writeBitCount(96, 162, m_nStringBits);
      pFiler->writeBinaryChunk(311, m_stringData.asArrayPtr(), bytesForBits(m_nStringBits));
    }
    else if (m_nStringBits)
      mergedData(*this, data, nBits);
    writeBitCount(93, 161, nBits);
    pFiler->writeBinaryChunk(310, data.asArrayPtr(), std::min(data.length(), bytesForBits(nBits)));
  }
  for (const Reference& ref : m_references) pFiler->writeObjectId(330 + 10 * ref.kind, ref.id);
  if (!m_references.isEmpty()) pFiler->writeInt32(94, 0);
}

OdResult OdProxyStuff::dxfInProxyGroups(OdDbDxfFiler* pFiler, OdBinaryData* pGraphics)
{
  OdBinaryData graphics;
  OdInt64 nGraphicsBytes = -1;
  // The buffer the chunks go to: chosen by the last size group.
  OdBinaryData* pTarget = nullptr;
  OdDbFilerController* pController = pFiler->controller();
  OdRxClassPtr pClass;
  bool bUnknownNumber = false;
  OdInt32 classNumber = 0;
  OdInt64 nBinaryBits = -1, nStringBits = -1;
  m_binaryData.clear();
  m_stringData.clear();
  m_references.clear();
  m_pDxfGroups.release();
  m_bDxfForm = false;
  OdResBuf* pTail = nullptr;
  bool bGroups = false;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (bGroups)
    {
      if (code == 94) break;
      pFiler->pushBackItem();
      OdResBufPtr pRb = pFiler->readResBuf();
      if (pTail)
        pTail->setNext(pRb.get());
      else
        m_pDxfGroups = pRb;
      pTail = pRb.get();
      continue;
    }
    switch (code)
    {
      case 90:
        pFiler->readInt32();
        break;
      case 91:
        classNumber = pFiler->readInt32();
        pClass = pController ? pController->classByNumber(classNumber) : nullptr;
        bUnknownNumber = pClass.isNull();
        break;
      case 1:
        pClass = classByName(pFiler->database(), pFiler->readString());
        break;
      case 95:
      {
        const OdUInt32 words = OdUInt32(pFiler->readInt32());
        m_version = OdInt16(words & 0xFFFF);
        m_maintVersion = OdInt32(words >> 16);
        break;
      }
      case 71:
        m_version = pFiler->readInt16();
        break;
      case 97:
        m_maintVersion = pFiler->readInt32();
        break;
      case 70:
        m_bDxfForm = pFiler->readInt16() != 0;
        // DXF data: every group up to 94 is the object's own.
        bGroups = m_bDxfForm;
        break;
      case 92:
        nGraphicsBytes = pFiler->readInt32();
        if (nGraphicsBytes < 0) return eObjectImproperlyRead;
        pTarget = &graphics;
        break;
      case 160:
        nGraphicsBytes = pFiler->readInt64();
        if (nGraphicsBytes < 0) return eObjectImproperlyRead;
        pTarget = &graphics;
        break;
      case 93:
      case 161:
        // 161 is a 64-bit group; the count kept is a 32-bit one.
        nBinaryBits = code == 93 ? pFiler->readInt32() : pFiler->readInt64();
        if (nBinaryBits < 0 || nBinaryBits > OdInt64(0xFFFFFFFFu)) return eObjectImproperlyRead;
        if (nBinaryBits) pTarget = &m_binaryData;
        break;
      case 96:
      case 162:
        nStringBits = code == 96 ? pFiler->readInt32() : pFiler->readInt64();
        if (nStringBits < 0 || nStringBits > OdInt64(0xFFFFFFFFu)) return eObjectImproperlyRead;
        if (nStringBits) pTarget = &m_stringData;
        break;
      case 310:
      case 311:
      {
        OdBinaryData chunk;
        pFiler->readBinaryChunk(chunk);
        OdBinaryData& data = pTarget ? *pTarget : code == 310 ? m_binaryData : m_stringData;
        data.append(chunk);
        break;
      }
      case 330:
      case 340:
      case 350:
      case 360:
      {
        Reference ref;
        ref.kind = OdUInt8((code - 330) / 10);
        ref.id = pFiler->readObjectId();
        m_references.push_back(ref);
        break;
      }
      case 94:
        pFiler->readInt32();
        break;
      default:
        break;
    }
  }
  // A trailing run of reference groups of DXF data are the record's references.
  if (m_bDxfForm)
  {
    OdArray<OdResBuf*> chain;
    for (OdResBuf* pRb = m_pDxfGroups.get(); pRb; pRb = pRb->next().get()) chain.push_back(pRb);
    OdUInt32 firstRef = chain.length();
    while (firstRef > 0)
    {
      const int code = chain[firstRef - 1]->restype();
      if (code != 330 && code != 340 && code != 350 && code != 360) break;
      --firstRef;
    }
    for (OdUInt32 i = firstRef; i < chain.length(); ++i)
    {
      Reference ref;
      ref.kind = OdUInt8((chain[i]->restype() - 330) / 10);
      ref.id = chain[i]->getObjectId(pFiler->database());
      m_references.push_back(ref);
    }
    if (firstRef == 0)
      m_pDxfGroups.release();
    else if (firstRef < chain.length())
      chain[firstRef - 1]->setNext(nullptr);
  }
  // Bit counts never claim more than the bytes that came.
  if (nBinaryBits > OdInt64(m_binaryData.length()) * 8 || nStringBits > OdInt64(m_stringData.length()) * 8)
    return eObjectImproperlyRead;
  // The graphics are what came, never more than the count claimed.
  if (nGraphicsBytes >= 0 && OdInt64(graphics.length()) > nGraphicsBytes) graphics.resize(OdUInt32(nGraphicsBytes));
  if (pGraphics) *pGraphics = graphics;
  m_nBinaryBits = nBinaryBits < 0 ? m_binaryData.length() * 8 : OdUInt32(nBinaryBits);
  m_nStringBits = nStringBits < 0 ? m_stringData.length() * 8 : OdUInt32(nStringBits);
  if (!pClass.isNull()) m_pClass = pClass;
  if (bUnknownNumber)
  {
    OdAuditInfo* pAudit = pFiler->auditInfo();
    if (pAudit)
    {
      OdString value;
      value.format(L"%ls - %d", L"Proxy Class Id", int(classNumber));
      pAudit->printError(OdString(), value, OdString(L"Invalid"), OdString(L"Skip"));
      pAudit->errorsFound(1);
      pAudit->errorsFixed(1);
    }
    return eNoClassId;
  }
  return m_pClass.isNull() ? eNoClassId : eOk;
}

OdResult OdProxyStuff::dxfInSourceGroups(OdDbDxfFiler* pFiler)
{
  m_bDxfForm = true;
  int maint = 0;
  m_version = OdInt16(pFiler->dwgVersion(&maint));
  m_maintVersion = maint;
  m_binaryData.clear();
  m_stringData.clear();
  m_nBinaryBits = m_nStringBits = 0;
  m_references.clear();
  m_pDxfGroups.release();
  OdResBuf* pTail = nullptr;
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    OdResBufPtr pRb = pFiler->readResBuf();
    if (pTail)
      pTail->setNext(pRb.get());
    else
      m_pDxfGroups = pRb;
    pTail = pRb.get();
  }
  return m_pClass.isNull() ? eNoClassId : eOk;
}

OdResult OdProxyStuff::afterLoad(OdDbObject*, OdDbFilerController*)
{
  return eOk;
}

OdResult OdProxyStuff::downgradeForSave(OdDbObject*, int, int)
{
  return eOk;
}

OdResult OdProxyStuff::upgradeAfterLoad(OdDbObject*, int, int)
{
  return eOk;
}
