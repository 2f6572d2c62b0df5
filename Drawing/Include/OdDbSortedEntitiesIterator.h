// OdDbSortedEntitiesIterator: walks the entities of a block in draw order.
#ifndef OD_ODDBSORTEDENTITIESITERATOR_H
#define OD_ODDBSORTEDENTITIESITERATOR_H

#include "OdDbObjectIterator.h"
#include "OdDbSortentsTable.h"

class OdDbBlockTableRecord;

// Handed out by OdDbBlockTableRecord::newEntityIterator for a sorted walk of
// a block with a draw order table. It holds the table (and keeps it open) and
// a position in the table's full order; neither the order nor the block's
// entity list may change during a walk. A walk steps towards the end that
// done() tests: forward after a start from the bottom, backward after a start
// from the top.
class OdDbSortedEntitiesIterator : public OdDbObjectIterator
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSortedEntitiesIterator);

  // Makes the block's id the table's block id, builds the order and starts.
  // OdError_InvalidIndex when started from the top over an empty order.
  static OdDbObjectIteratorPtr createObject(OdDbSortentsTable* pTable,
                                            const OdDbBlockTableRecord* pBlock, bool atBeginning,
                                            bool skipErased);

  void start(bool atBeginning = true, bool skipErased = true) override;
  bool done() const override;
  OdDbObjectId objectId() const override;
  // Null when the entity does not open; OdError_NotThatKindOfClass for an
  // object that is not an entity.
  OdDbEntityPtr entity(OdDbOpenMode openMode = kOpenForRead,
                       bool openErasedEntity = false) override;
  void step(bool forward = true, bool skipErased = true) override;
  // Always true: a null id goes to the bottom, any other id to the first
  // entry carrying the entity's effective sort handle.
  bool seek(OdDbObjectId objectId) override;
  bool seek(const OdDbEntity* pEntity) override;
  // Builds the order, stores both flags, then seeks the id.
  virtual void startAt(const OdDbObjectId& objectId, bool atBeginning, bool skipErased);

 protected:
  OdDbSortedEntitiesIterator() = default;

 private:
  void skip(bool forward, bool skipErased);

  OdDbSortentsTablePtr m_pTable;
  // Position in the table's order; -1 stands one before the first entry.
  long m_cursor = 0;
  bool m_bAtBeginning = true;
  bool m_bSkipErased = true;
};

#endif  // OD_ODDBSORTEDENTITIESITERATOR_H
