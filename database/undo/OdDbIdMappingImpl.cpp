// The id mapping that keeps its entries in the keys' stubs, and its iterator.
#include "OdDbIdMappingImpl.h"

#include <cstring>

#include "OdDbStub.h"
#include "OdError.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace
{
// Bits of the stub's flag word that the mapping owns.
constexpr OdUInt32 kInKeyList = OdDbStub::kIdMapRegistered;
constexpr OdUInt32 kHasEntry = OdDbStub::kIdMapHasPair;
constexpr OdUInt32 kOwnerTranslated = OdDbStub::kIdMapFlag2;
constexpr OdUInt32 kCloned = OdDbStub::kIdMapCloned;
constexpr OdUInt32 kPrimary = OdDbStub::kIdMapFlag3;
constexpr OdUInt32 kAllMappingBits = kInKeyList | kHasEntry | kOwnerTranslated | kCloned | kPrimary;
constexpr OdUInt32 kEntryBits = kHasEntry | kOwnerTranslated | kCloned | kPrimary;

constexpr OdUInt32 kKeyListPageSize = 256;

OdDbStub* readStub(OdBlob& keys)
{
  OdUInt64 address = 0;
  keys.getBytes(&address, sizeof(address));
  return reinterpret_cast<OdDbStub*>(static_cast<std::uintptr_t>(address));
}

OdDbObjectId mappedId(const OdDbStub* pStub)
{
  if (!pStub->hasFlags(OdDbStub::kHasMappedId)) return OdDbObjectId::kNull;
  return OdDbObjectId(reinterpret_cast<OdDbStub*>(
      static_cast<std::uintptr_t>(oddbStubExtValue(pStub, OdDbStub::kHasMappedId))));
}
}  // namespace

OdRxObjectPtr OdDbIdMappingImpl::pseudoConstructor()
{
  return OdRxObjectPtr(new OdRxObjectImpl<OdDbIdMappingImpl, OdDbIdMappingImpl>, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(OdDbIdMappingImpl, OdDbIdMapping)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbIdMappingIterImpl, OdDbIdMappingIter)

OdDbIdMappingImpl::OdDbIdMappingImpl(OdInt32 cloneContext, OdInt32 duplicateRecordMode,
                                     bool bWblockObjects, OdDbDatabase* pSourceDb,
                                     OdDbDatabase* pDestinationDb)
    : m_cloneContext(cloneContext),
      m_duplicateRecordMode(duplicateRecordMode),
      m_bWblockObjects(bWblockObjects),
      m_pSourceDb(nullptr),
      m_pDestinationDb(pDestinationDb),
      m_keys(kKeyListPageSize)
{
  (void)m_bWblockObjects;
  m_sourceWatch.m_pOwner = this;
  setSourceDatabase(pSourceDb);
}

OdDbIdMappingImpl::~OdDbIdMappingImpl()
{
  if (m_pSourceDb) m_pSourceDb->removeReactor(&m_sourceWatch);
  releaseKeys();
}

void OdDbIdMappingImpl::releaseKeys()
{
  // Every stub the mapping touched leaves without mapping bits and datum.
  if (m_keys.length() == 0) return;
  m_keys.rewind();
  while (m_keys.tell() + sizeof(OdUInt64) <= m_keys.length())
  {
    OdDbStub* pStub = readStub(m_keys);
    if (pStub && pStub->hasFlags(kInKeyList))
    {
      pStub->clearFlags(kAllMappingBits);
      oddbClearStubExtValue(pStub, OdDbStub::kHasMappedId);
    }
  }
  m_keys.rewind();
  m_keys.truncate();
}

void OdDbIdMappingImpl::setSourceDatabase(OdDbDatabase* pDb)
{
  if (pDb == m_pSourceDb) return;
  if (m_pSourceDb) m_pSourceDb->removeReactor(&m_sourceWatch);
  m_pSourceDb = pDb;
  if (m_pSourceDb) m_pSourceDb->addReactor(&m_sourceWatch);
  updateSourceHold();
}

void OdDbIdMappingImpl::updateSourceHold()
{
  OdDbDatabase* pHeld = (m_pSourceDb && m_pSourceDb != m_pDestinationDb) ? m_pSourceDb : nullptr;
  if (m_pSourceHold.get() != pHeld) m_pSourceHold = pHeld;
}

void OdDbIdMappingImpl::SourceWatch::databaseDeleting(const OdDbDatabase* pDb)
{
  if (!m_pOwner || pDb != m_pOwner->m_pSourceDb) return;
  // The stubs still exist while the database is told; afterwards they are
  // freed with it.
  m_pOwner->releaseKeys();
  m_pOwner->m_pSourceDb->removeReactor(this);
  m_pOwner->m_pSourceDb = nullptr;
  if (m_pOwner->m_pDestinationDb == pDb) m_pOwner->m_pDestinationDb = nullptr;
  m_pOwner->updateSourceHold();
}

void OdDbIdMappingImpl::setPair(const OdDbIdMapPair& idPair)
{
  OdDbStub* pStub = idPair.key();
  if (!pStub) throw OdError(eNullObjectId);
  if (!pStub->hasFlags(kInKeyList))
  {
    // Appended at the end whatever an iteration has read so far, and the read
    // position is put back, so that a walk under way loses no keys and no key
    // already listed is overwritten.
    const OdUInt64 position = m_keys.tell();
    const OdUInt64 address = static_cast<OdUInt64>(reinterpret_cast<std::uintptr_t>(pStub));
    m_keys.seek(0, OdStreamBuf::kSeekFromEnd);
    try
    {
      m_keys.putBytes(&address, sizeof(address));
    }
    catch (...)
    {
      m_keys.seek(static_cast<OdInt64>(position), OdStreamBuf::kSeekFromStart);
      throw;
    }
    m_keys.seek(static_cast<OdInt64>(position), OdStreamBuf::kSeekFromStart);
  }
  // The datum first: should it fail for want of memory, the stub still
  // answers as before.
  OdDbStub* pValue = idPair.value();
  oddbSetStubExtValue(pStub, OdDbStub::kHasMappedId,
                      static_cast<OdUInt64>(reinterpret_cast<std::uintptr_t>(pValue)));
  OdUInt32 flags = (pStub->flags & ~kAllMappingBits) | kInKeyList | kHasEntry;
  if (idPair.isCloned()) flags |= kCloned;
  if (idPair.isOwnerXlated()) flags |= kOwnerTranslated;
  if (idPair.isPrimary()) flags |= kPrimary;
  pStub->flags = flags;
}

bool OdDbIdMappingImpl::readEntry(const OdDbStub* pStub, OdDbIdMapPair& idPair)
{
  if (!pStub || !pStub->hasFlags(kHasEntry)) return false;
  idPair.setValue(mappedId(pStub))
      .setIsCloned(pStub->hasFlags(kCloned))
      .setIsOwnerXlated(pStub->hasFlags(kOwnerTranslated))
      .setIsPrimary(pStub->hasFlags(kPrimary));
  return true;
}

bool OdDbIdMappingImpl::lookup(OdDbIdMapPair& idPair) const
{
  return readEntry(idPair.key(), idPair);
}

bool OdDbIdMappingImpl::remove(const OdDbObjectId& key)
{
  OdDbStub* pStub = key;
  if (!pStub || !pStub->hasFlags(kHasEntry)) return false;
  // The stub stays in the key list: a later setPair brings it back at its
  // first place, and destruction still finds it.
  pStub->clearFlags(kEntryBits);
  oddbClearStubExtValue(pStub, OdDbStub::kHasMappedId);
  return true;
}

OdDbIdMappingIterPtr OdDbIdMappingImpl::newIterator()
{
  OdDbIdMappingIterPtr pIter(
      new OdRxObjectImpl<OdDbIdMappingIterImpl, OdDbIdMappingIterImpl>(&m_keys), kOdRxObjAttach);
  pIter->start();
  return pIter;
}

OdDbDatabase* OdDbIdMappingImpl::destinationDatabase() const
{
  return m_pDestinationDb ? m_pDestinationDb : m_pSourceDb;
}

void OdDbIdMappingImpl::setDestinationDatabase(OdDbDatabase* pDb)
{
  m_pDestinationDb = pDb;
  updateSourceHold();
}

OdDbDatabase* OdDbIdMappingImpl::sourceDatabase() const
{
  return m_pSourceDb;
}

OdDbObjectId OdDbIdMappingImpl::boundBlockId() const
{
  return m_boundBlockId;
}

OdInt32 OdDbIdMappingImpl::cloneContext() const
{
  return m_cloneContext;
}

OdInt32 OdDbIdMappingImpl::duplicateRecordMode() const
{
  return m_duplicateRecordMode;
}

bool OdDbIdMappingIterImpl::atListEnd() const
{
  return !m_pKeys || m_pKeys->tell() + sizeof(OdUInt64) > m_pKeys->length();
}

OdDbStub* OdDbIdMappingIterImpl::stepToEntry()
{
  while (!atListEnd())
  {
    OdDbStub* pStub = readStub(*m_pKeys);
    if (pStub && pStub->hasFlags(kHasEntry)) return pStub;
  }
  return nullptr;
}

void OdDbIdMappingIterImpl::start()
{
  if (!m_pKeys) return;
  m_pKeys->rewind();
  if (m_pKeys->length() == 0) return;
  m_pCurrent = stepToEntry();
}

void OdDbIdMappingIterImpl::getPair(OdDbIdMapPair& idPair)
{
  idPair.setKey(OdDbObjectId(m_pCurrent));
  OdDbIdMappingImpl::readEntry(m_pCurrent, idPair);
}

void OdDbIdMappingIterImpl::next()
{
  if (atListEnd())
  {
    if (!m_pCurrent) throw OdError(eOutOfRange);
    m_pCurrent = nullptr;
    return;
  }
  m_pCurrent = stepToEntry();
}

bool OdDbIdMappingIterImpl::done()
{
  return atListEnd() && !m_pCurrent;
}
