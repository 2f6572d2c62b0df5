// The extended data record of objects: application blocks, their lookup, replacement and form
// conversion.
#include "OdDbXDataStore.h"

#include <cstring>

#include "OdAnsiString.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdXDataIteratorImpl.h"
#include "RxObjectImpl.h"

namespace
{
OdDbXDataSymbolTables* g_pSymbolTables = nullptr;

OdUInt16 readU16(const OdUInt8* p)
{
  OdUInt16 v;
  std::memcpy(&v, p, 2);
  return v;
}

void writeU16(OdUInt8* p, OdUInt16 v)
{
  std::memcpy(p, &v, 2);
}

// Inserts count bytes at offset (their content is the caller's).
void insertBytes(OdBinaryData& data, OdUInt32 offset, OdUInt32 count)
{
  const OdUInt32 len = data.length();
  data.resize(len + count, 0);
  OdUInt8* p = data.begin();
  std::memmove(p + offset + count, p + offset, len - offset);
}

void removeBytes(OdBinaryData& data, OdUInt32 offset, OdUInt32 count)
{
  if (count) data.removeSubArray(offset, offset + count - 1);
}
}  // namespace

// Symbol table access ------------------------------------------------------------

void odSetXDataSymbolTables(OdDbXDataSymbolTables* pTables)
{
  g_pSymbolTables = pTables;
}

OdDbXDataSymbolTables* odXDataSymbolTables()
{
  return g_pSymbolTables;
}

OdDbObjectId odXDataRegAppId(OdDbDatabase* pDb, const OdString& name)
{
  return (g_pSymbolTables && pDb) ? g_pSymbolTables->regAppId(pDb, name) : OdDbObjectId();
}

OdDbObjectId odXDataAddRegApp(OdDbDatabase* pDb, const OdString& name)
{
  return (g_pSymbolTables && pDb) ? g_pSymbolTables->addRegApp(pDb, name) : OdDbObjectId();
}

OdString odXDataRegAppName(const OdDbObjectId& id)
{
  return (g_pSymbolTables && !id.isNull()) ? g_pSymbolTables->recordName(id, false) : OdString();
}

OdDbObjectId odXDataLayerId(OdDbDatabase* pDb, const OdString& name)
{
  return (g_pSymbolTables && pDb) ? g_pSymbolTables->layerId(pDb, name) : OdDbObjectId();
}

OdString odXDataLayerName(const OdDbObjectId& id)
{
  return (g_pSymbolTables && !id.isNull()) ? g_pSymbolTables->recordName(id, true) : OdString();
}

// The record ---------------------------------------------------------------------

void OdDbXDataStoreDeleter::operator()(OdDbXDataStore* pStore) const
{
  delete pStore;
}

OdString OdDbXDataBlock::applicationName() const
{
  return appId.isNull() ? appName : odXDataRegAppName(appId);
}

OdDbObjectId OdDbXDataBlock::applicationId(OdDbDatabase* pDb) const
{
  return appId.isNull() ? odXDataRegAppId(pDb, appName) : appId;
}

OdXDataIteratorPtr OdDbXDataBlock::newIterator(bool bLayerAsHandle) const
{
  return OdDbXDataStore::newIterator(&pStore->m_data, itemsOffset, itemsOffset + size,
                                     pStore->m_bR15, bLayerAsHandle);
}

OdXDataIteratorPtr OdDbXDataStore::newIterator(OdBinaryData* pData, OdUInt32 pos, OdUInt32 end,
                                               bool bR15, bool bLayerAsHandle)
{
  OdXDataIteratorImpl* pImpl = bR15 ? new OdXDataIteratorImpl(pData, pos, end, bLayerAsHandle)
                                    : new OdXDataR21IteratorImpl(pData, pos, end, bLayerAsHandle);
  OdXDataIterator* pIter = new OdRxObjectImpl<OdXDataIterator>(pImpl);
  return OdXDataIteratorPtr(pIter, kOdRxObjAttach);
}

OdUInt32 OdDbXDataStore::headerSize(OdUInt32 offset) const
{
  const OdUInt32 len = m_data.length();
  OdUInt64 size;
  if (m_bById)
    size = sizeof(OdDbStub*) + 2;
  else
  {
    if (OdUInt64(offset) + 2 > len) return 0;
    size = 2 + OdUInt64(readU16(m_data.getPtr() + offset)) + 2;
  }
  return OdUInt64(offset) + size <= len ? OdUInt32(size) : 0;
}

bool OdDbXDataStore::nextBlock(OdUInt32& offset, OdDbXDataBlock& block)
{
  const OdUInt32 header = headerSize(offset);
  if (!header) return false;
  const OdUInt8* p = m_data.getPtr() + offset;
  const OdUInt32 size = readU16(p + header - 2);
  if (OdUInt64(offset) + header + size > m_data.length()) return false;
  block = OdDbXDataBlock();
  block.pStore = this;
  if (m_bById)
  {
    OdDbStub* pStub;
    std::memcpy(&pStub, p, sizeof(pStub));
    block.appId = OdDbObjectId(pStub);
  }
  else
  {
    block.appName = OdString(reinterpret_cast<const char*>(p + 2), int(readU16(p)), 46);
  }
  block.itemsOffset = offset + header;
  block.size = size;
  offset = block.itemsOffset + size;
  return true;
}

OdUInt32 OdDbXDataStore::findApplication(const OdString& name)
{
  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  for (;;)
  {
    const OdUInt32 at = offset;
    if (!nextBlock(offset, block)) return m_data.length();
    if (block.applicationName().iCompare(name) == 0) return at;
  }
}

OdUInt32 OdDbXDataStore::setBlock(OdUInt32 offset, const OdDbXDataBlock& block, OdDbDatabase* pDb)
{
  if (m_data.isEmpty()) m_bById = pDb != nullptr;
  const OdUInt32 len = m_data.length();
  if (offset > len) offset = len;
  if (block.size == 0)
  {
    resizeBlock(offset, 0);
    return offset;
  }
  if (block.size > 0xFFFF) throw OdError(eXDataSizeExceeded);

  // The new block's header.
  OdBinaryData header;
  if (m_bById)
  {
    const OdDbObjectId id = pDb ? block.applicationId(pDb) : block.appId;
    if (id.isNull()) throw OdError(eInvalidRegApp);
    OdDbStub* pStub = id;
    header.resize(sizeof(pStub) + 2);
    std::memcpy(header.begin(), &pStub, sizeof(pStub));
  }
  else
  {
    const OdString name = block.applicationName();
    if (name.isEmpty()) throw OdError(eInvalidRegApp);
    const OdAnsiString narrow(name, 46);
    const OdUInt32 n =
        OdUInt32(narrow.getLength()) > 0xFFFF ? 0xFFFF : OdUInt32(narrow.getLength());
    header.resize(2 + n + 2);
    writeU16(header.begin(), OdUInt16(n));
    std::memcpy(header.begin() + 2, narrow.c_str(), n);
  }
  writeU16(header.begin() + header.length() - 2, OdUInt16(block.size));

  // Out with the old block, in with the new one at its place.
  OdUInt32 at = offset;
  OdDbXDataBlock old;
  if (at < len && nextBlock(at, old))
    removeBytes(m_data, offset, at - offset);
  else
    offset = m_data.length();
  const OdUInt32 total = header.length() + block.size;
  insertBytes(m_data, offset, total);
  OdUInt8* p = m_data.begin() + offset;
  std::memcpy(p, header.getPtr(), header.length());
  if (block.pBytes)
    std::memcpy(p + header.length(), block.pBytes, block.size);
  else
    std::memset(p + header.length(), 0, block.size);
  return offset + header.length();
}

void OdDbXDataStore::resizeBlock(OdUInt32 offset, OdUInt32 size)
{
  OdUInt32 at = offset;
  OdDbXDataBlock block;
  if (!nextBlock(at, block)) return;
  if (size == 0)
  {
    removeBytes(m_data, offset, at - offset);
    return;
  }
  if (size > 0xFFFF) throw OdError(eXDataSizeExceeded);
  if (size > block.size)
    insertBytes(m_data, at, size - block.size);
  else
    removeBytes(m_data, block.itemsOffset + size, block.size - size);
  writeU16(m_data.begin() + block.itemsOffset - 2, OdUInt16(size));
}

void OdDbXDataStore::convertForm(bool bToR15, OdDbDatabase* /*pDb*/)
{
  if (m_bR15 == bToR15) return;
  // Layer items stay handles in both forms, so no database is needed.
  OdBinaryData converted;
  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  for (;;)
  {
    const OdUInt32 at = offset;
    if (!nextBlock(offset, block)) break;
    const OdUInt32 header = block.itemsOffset - at;
    const OdUInt32 start = converted.length();
    converted.resize(start + header);
    std::memcpy(converted.begin() + start, m_data.getPtr() + at, header);

    OdBinaryData items;
    OdXDataIteratorPtr pTarget = newIterator(&items, 0, 0, bToR15, true);
    OdXDataIteratorPtr pSource = block.newIterator(true);
    while (!pSource->done())
    {
      const OdUInt32 before = items.length();
      OdResBufPtr pRb;
      try
      {
        pRb = pSource->curResBuf(nullptr);
      }
      catch (const OdError&)
      {
        break;  // a damaged item ends the block
      }
      if (oddbDxfCodeType(pRb->restype()) == OdDxfCode::kUnknown) break;
      pTarget->setPosition(items.length());
      pTarget->setCurResBuf(pRb, nullptr);
      if (items.length() > 0xFFFF)
      {
        items.resize(before);  // the longer form no longer fits the size field
        break;
      }
    }
    writeU16(converted.begin() + start + header - 2, OdUInt16(items.length()));
    converted.append(items);
  }
  m_data = converted;
  m_bR15 = bToR15;
}
