// Translation of the references held in a clone's extended data.
#include <cstdint>
#include <cstring>

#include "OdDbDatabase.h"
#include "OdDbIdMapping.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbXDataStore.h"
#include "OdXDataIterator.h"

namespace
{
constexpr int kHandleCode = 1005;

// The copy of an object through the mapping; false when it has no entry.
bool mappedValue(OdDbIdMapping* pMapping, const OdDbObjectId& id, OdDbObjectId& value)
{
  OdDbIdMapPair pair(id);
  if (!pMapping->lookup(pair)) return false;
  value = pair.value();
  return true;
}

OdUInt64 translatedHandle(OdDbIdMapping* pMapping, OdUInt64 handle, bool bTranslate,
                          bool bSameDatabase)
{
  OdDbDatabase* pSource = pMapping->sourceDatabase();
  if (!handle || !pSource) return handle;
  const OdDbObjectId id = pSource->idFromHandle(OdDbHandle(handle), false);
  if (id.isNull()) return 0;
  if (!bTranslate) return handle;
  OdDbObjectId copyId;
  if (mappedValue(pMapping, id, copyId)) return copyId.isNull() ? 0 : OdUInt64(copyId.getHandle());
  return bSameDatabase ? handle : 0;
}
}  // namespace

void OdDbObjectImpl::translateXDataReferences(OdDbIdMapping* pMapping)
{
  if (!m_pXData || !pMapping) return;
  OdDbXDataStore* pStore = m_pXData.get();
  const bool bSameDatabase = pMapping->sourceDatabase() == pMapping->destinationDatabase();
  const OdInt32 context = pMapping->cloneContext();
  // Explodes into blocks translate every handle; other clones inside one
  // database keep them.
  const bool bTranslateHandles = context == 1 || context == 2 || !bSameDatabase;

  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  for (;;)
  {
    const OdUInt32 blockStart = offset;
    if (!pStore->nextBlock(offset, block)) break;
    // Blocks kept by id begin with the id's 8 bytes; blocks kept by name find
    // their application by name in whatever database they end in.
    if (pStore->m_bById && !block.appId.isNull())
    {
      OdDbObjectId appCopy;
      if (mappedValue(pMapping, block.appId, appCopy) && !appCopy.isNull() &&
          blockStart + sizeof(OdUInt64) <= pStore->m_data.length())
      {
        const OdUInt64 address =
            OdUInt64(reinterpret_cast<std::uintptr_t>(static_cast<OdDbStub*>(appCopy)));
        std::memcpy(pStore->m_data.begin() + blockStart, &address, sizeof(address));
      }
    }
    OdXDataIteratorPtr pIter = block.newIterator(true);
    for (; !pIter->done(); pIter->next())
    {
      if (pIter->curRestype() != kHandleCode) continue;
      const OdUInt64 handle = pIter->getHandle();
      const OdUInt64 newHandle =
          translatedHandle(pMapping, handle, bTranslateHandles, bSameDatabase);
      if (newHandle != handle) pIter->setHandle(kHandleCode, newHandle);
    }
  }
}
