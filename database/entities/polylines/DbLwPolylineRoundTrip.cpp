// Lightweight polylines saved to older versions: the 2d polyline that stands in for them and the
// round trip of vertex identifiers.
#include "DbEntityFieldSupport.h"
#include "DbLwPolyline2dConversion.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbPolylineImpl.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kRoundTripRecord[] = L"ACAD_XREC_ROUNDTRIP";
const wchar_t kVertexIdentifierKey[] = L"VERTEXIDENTIFIER";
// Polylines of this application go to older files as proxies.
const wchar_t kSketchApplication[] = L"AcSynergySketch";
// Versions that keep vertex identifiers in fields of their own start above this.
const int kIdentifierVersion = 27;
const OdUInt32 kChunkSize = 127;

void putWord(OdBinaryData& block, OdInt32 value)
{
  const OdUInt32 bits = OdUInt32(value);
  for (int shift = 0; shift < 32; shift += 8) block.push_back(OdUInt8(bits >> shift));
}

OdInt32 wordAt(const OdBinaryData& block, OdUInt32 index)
{
  OdUInt32 bits = 0;
  for (int k = 3; k >= 0; --k) bits = (bits << 8) | block[index * 4 + OdUInt32(k)];
  return OdInt32(bits);
}
}  // namespace

OdResult OdDbPolylineImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (version <= 19)
  {
    // Until proxies can stand in, such a polyline takes the common way.
    if (!pObject->xData(OdString(kSketchApplication)).isNull())
    {
      const OdResult res = oddbLwPolylineProxyForSavePending(pObject, saveType, version);
      if (res != eNotImplementedYet) return res;
    }
    const OdResult res = OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
    if (res != eOk) return res;
    OdDbLwPolyline2dConversion::replaceForSave(pObject, saveType, version);
    return eOk;
  }
  const OdResult res = OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk || version > kIdentifierVersion || m_identifiers.isEmpty()) return res;
  OdDbDatabase* pDb = pObject->database();
  OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  if (!pServices || !pServices->getSAVEROUNDTRIP()) return res;

  // The block: its own length in 32-bit words, then the identifiers.
  OdBinaryData block;
  block.reserve(4 * (m_identifiers.length() + 1));
  putWord(block, OdInt32(m_identifiers.length() + 1));
  for (unsigned int i = 0; i < m_identifiers.length(); ++i) putWord(block, m_identifiers[i]);

  OdResBufPtr pHead = OdResBuf::newResBuf(102);
  pHead->setString(OdString(kVertexIdentifierKey));
  OdResBuf* pLast = pHead.get();
  auto addChunk = [&](OdUInt32 from, OdUInt32 size)
  {
    OdResBufPtr pChunk = OdResBuf::newResBuf(310);
    OdBinaryData chunk;
    chunk.reserve(size);
    for (OdUInt32 k = 0; k < size; ++k) chunk.push_back(block[from + k]);
    pChunk->setBinaryChunk(chunk);
    pLast = pLast->setNext(pChunk.get());
  };
  const OdUInt32 size = block.length();
  if (size <= kChunkSize)
  {
    addChunk(0, size);
  }
  else
  {
    OdUInt32 at = 0;
    while (size - at > kChunkSize - 1)
    {
      addChunk(at, kChunkSize);
      at += kChunkSize;
    }
    addChunk(at, size - at);
  }
  OdDbXrecordPtr pRecord = pObject->getOrCreateXrecord(OdString(kRoundTripRecord));
  if (!pRecord.isNull()) pRecord->setResBufChain(pHead.get());
  return res;
}

OdResult OdDbPolylineImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                            OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbEntityImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  const OdDbObjectId dictionaryId = pObject->extensionDictionary();
  if (dictionaryId.isNull()) return res;
  OdDbObjectPtr pHolder = dictionaryId.openObject(kOpenForWrite);
  OdDbDictionaryPtr pDictionary = entity_fields::kindOf<OdDbDictionary>(pHolder.get());
  if (pDictionary.isNull()) return res;
  OdDbObjectPtr pEntry = pDictionary->openAt(OdString(kRoundTripRecord), kOpenForWrite);
  OdDbXrecordPtr pRecord = entity_fields::kindOf<OdDbXrecord>(pEntry.get());
  if (pRecord.isNull()) return res;

  OdResult status = eOk;
  OdResBufPtr pItem = pRecord->resBufChain(&status);
  if (!pItem.isNull() && pItem->restype() == 102 && pItem->getString() == kVertexIdentifierKey)
  {
    const unsigned int n = m_vertices.length();
    OdBinaryData block;
    if (n > 62) block.reserve(4 * (n + 1));
    for (pItem = pItem->next(); !pItem.isNull() && pItem->restype() == 310; pItem = pItem->next())
    {
      const OdBinaryData chunk = pItem->getBinaryChunk();
      for (unsigned int k = 0; k < chunk.length(); ++k) block.push_back(chunk[k]);
    }
    const OdUInt32 words = block.length() / 4;
    if (block.length() >= 4 && block.length() % 4 == 0 && wordAt(block, 0) == OdInt32(words))
    {
      OdUInt32 count = words - 1;
      m_identifiers.resize(n, 0);
      if (count != n)
      {
        for (unsigned int i = 0; i < n; ++i) m_identifiers[i] = 0;
        if (count > n) count = n;
      }
      for (OdUInt32 i = 0; i < count; ++i) m_identifiers[i] = wordAt(block, i + 1);
    }
  }
  pRecord->erase(true);
  pRecord.release();
  pEntry.release();
  pDictionary.release();
  pHolder.release();
  pObject->releaseExtensionDictionary();
  return res;
}
