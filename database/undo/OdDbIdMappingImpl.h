// OdDbIdMappingImpl: the id mapping that keeps its entries in the keys' stubs.
#ifndef OD_ODDBIDMAPPINGIMPL_H
#define OD_ODDBIDMAPPINGIMPL_H

#include "OdBlob.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingIter.h"
#include "OdStaticRxObject.h"

struct OdDbStub;

// An entry lives in its key's stub: flag bits say that the stub is a key of a
// mapping and hold the three entry flags, and the clone's id is the stub's
// mapped-id extension value. Finding or setting an entry is one stub access.
// The mapping keeps only the list of stubs it touched, to iterate over them and
// to clear them again when it is destroyed; one source id can be a key of only
// one mapping at a time. A source database other than the destination is held
// counted, so that its stubs outlive the mapping. A source that is also the
// destination is only watched: an object of that database may hold the
// mapping (an open long transaction does), and a counted hold would keep the
// database alive for ever. When a watched source is deleted first, the mapping
// clears its stubs while they still exist and forgets them, so that it never
// reaches freed stubs.
class OdDbIdMappingImpl : public OdDbIdMapping
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbIdMappingImpl);

  explicit OdDbIdMappingImpl(OdInt32 cloneContext = 8, OdInt32 duplicateRecordMode = 1,
                             bool bWblockObjects = false, OdDbDatabase* pSourceDb = nullptr,
                             OdDbDatabase* pDestinationDb = nullptr);
  ~OdDbIdMappingImpl() override;
  OdDbIdMappingImpl(const OdDbIdMappingImpl&) = delete;
  OdDbIdMappingImpl& operator=(const OdDbIdMappingImpl&) = delete;

  void setPair(const OdDbIdMapPair& idPair) override;
  bool lookup(OdDbIdMapPair& idPair) const override;
  bool remove(const OdDbObjectId& key) override;
  OdDbIdMappingIterPtr newIterator() override;
  OdDbDatabase* destinationDatabase() const override;
  void setDestinationDatabase(OdDbDatabase* pDb) override;
  OdDbDatabase* sourceDatabase() const override;
  OdDbObjectId boundBlockId() const override;
  OdInt32 cloneContext() const override;
  OdInt32 duplicateRecordMode() const override;

  // What the creator of a clone operation sets before cloning starts.
  void setSourceDatabase(OdDbDatabase* pDb);
  void setBoundBlockId(const OdDbObjectId& blockId) { m_boundBlockId = blockId; }
  void setCloneContext(OdInt32 cloneContext) { m_cloneContext = cloneContext; }
  void setDuplicateRecordMode(OdInt32 mode) { m_duplicateRecordMode = mode; }

  // The entry held by a stub; false when it holds none. Used by the iterator.
  static bool readEntry(const OdDbStub* pStub, OdDbIdMapPair& idPair);
  // The list of touched stubs, one 8-byte address each in order of first touch.
  OdBlob& keyList() { return m_keys; }

 private:
  OdInt32 m_cloneContext;
  OdInt32 m_duplicateRecordMode;
  bool m_bWblockObjects;
  // Tells the mapping that its source database is being deleted.
  class SourceWatch : public OdDbDatabaseReactor
  {
   public:
    OdDbIdMappingImpl* m_pOwner = nullptr;
    void databaseDeleting(const OdDbDatabase* pDb) override;
  };
  // Clears the mapping bits of every listed stub and empties the list.
  void releaseKeys();
  // Holds the source counted unless it is the destination.
  void updateSourceHold();

  OdDbDatabase* m_pSourceDb;
  OdDbDatabasePtr m_pSourceHold;
  OdDbDatabase* m_pDestinationDb;
  OdDbObjectId m_boundBlockId;
  OdBlob m_keys;
  OdStaticRxObject<SourceWatch> m_sourceWatch;
};

// Walks the key list of one OdDbIdMappingImpl, skipping stubs whose entry was
// removed. It reads the mapping's own list and holds no reference on it.
class OdDbIdMappingIterImpl : public OdDbIdMappingIter
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbIdMappingIterImpl);

  explicit OdDbIdMappingIterImpl(OdBlob* pKeys = nullptr) : m_pKeys(pKeys) {}

  void start() override;
  void getPair(OdDbIdMapPair& idPair) override;
  void next() override;
  bool done() override;

 private:
  bool atListEnd() const;
  // Reads stubs up to the next one with an entry; null at the end of the list.
  OdDbStub* stepToEntry();

  OdBlob* m_pKeys;
  OdDbStub* m_pCurrent = nullptr;
};

#endif  // OD_ODDBIDMAPPINGIMPL_H
