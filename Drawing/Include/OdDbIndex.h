// OdDbIndex: the base of the indexes a block keeps of its entities.
#ifndef OD_ODDBINDEX_H
#define OD_ODDBINDEX_H

#include "OdDbFilteredBlockIterator.h"
#include "OdDbObject.h"
#include "OdJulianDateTime.h"

class OdDbBlockChangeIterator;
class OdDbFilter;
class OdDbIndexUpdateRecord;

// Indexes live in the "ACAD_INDEX" dictionary of a block's extension
// dictionary. An index keeps the time of its last update (local time) and is
// current while that time is not earlier than the database's TDUPDATE.
class OdDbIndex : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbIndex);

  ~OdDbIndex() override;

  // Read check first.
  OdJulianDateTime lastUpdatedAt() const;
  OdJulianDateTime lastUpdatedAtUniversal() const;
  // Write check with undo first; the universal form converts to local time.
  void setLastUpdatedAt(const OdJulianDateTime& time);
  void setLastUpdatedAtUniversal(const OdJulianDateTime& time);
  // False outside a database; else whether the stamp is not earlier than
  // TDUPDATE (day first, then milliseconds).
  bool isUpToDate() const;

  // DWG: the object part, then the Julian day and the milliseconds as two
  // 32-bit values (milliseconds above 86399999 read as 86399999). DXF: the
  // subclass marker "AcDbIndex" and group 40 with the Julian date.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // An iterator over the block's entities that pass the filter; null when
  // the index cannot serve. The base throws OdError eNotApplicable.
  virtual OdDbFilteredBlockIteratorPtr newIterator(const OdDbFilter* pFilter) const;
  // Rebuilds the whole index; the base does nothing.
  virtual void rebuildAll(OdDbIndexUpdateRecord* pUpdateRecord);
  // Updates the index for the changed entities; the base does nothing.
  virtual void rebuildChanged(OdDbBlockChangeIterator* pChangeIterator);

  // newIterator under the name the block iterator factory uses.
  OdDbFilteredBlockIteratorPtr newFilteredIterator(const OdDbFilter* pFilter) const
  {
    return newIterator(pFilter);
  }

 protected:
  OdDbIndex();
  explicit OdDbIndex(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbIndex> OdDbIndexPtr;

// Management of the indexes of a block. Until block table records exist, the
// block is any database object; its indexes live in the hard-owning
// dictionary "ACAD_INDEX" of its extension dictionary, under "*A1", "*A2" ...
// Entries of the wrong class throw OdError_NotThatKindOfClass.

// Adds the index (the block must be open for write when it has no extension
// dictionary yet); a failed open of the extension dictionary throws
// OdError_WithId.
void oddbAddBlockIndex(OdDbObject* pBlock, OdDbIndex* pIndex);
// Removes the first index of exactly that class; the last one takes
// "ACAD_INDEX" with it, and an extension dictionary left empty is released.
void oddbRemoveBlockIndex(OdDbObject* pBlock, const OdRxClass* pIndexClass);
// The first index of exactly that class, opened in the mode; null when none.
OdDbIndexPtr oddbGetBlockIndex(OdDbObject* pBlock, const OdRxClass* pIndexClass, int openMode);
// The n-th index (from 0) opened in the mode; null when there are fewer.
OdDbIndexPtr oddbGetBlockIndexAt(OdDbObject* pBlock, int n, int openMode);
// Entries of "ACAD_INDEX"; 0 when there is none.
int oddbBlockIndexCount(const OdDbObject* pBlock);
// Brings the block's indexes up to date from the change iterator (nothing
// without one) and stamps each with the database's TDUPDATE.
void oddbUpdateBlockIndexes(OdDbObject* pBlock, OdDbBlockChangeIterator* pChangeIterator);
// Applies INDEXCTL: bit 0 keeps a layer index on model space (added when
// missing), clear it removes it; then updates the indexes of every block
// from its change iterator.
void oddbUpdateDatabaseIndexes(OdDbDatabase* pDb);
// The change iterator of a block: none in this library, whatever the block.
OdDbBlockChangeIterator* oddbBlockChangeIterator(OdDbObject* pBlock, bool bFlag);

#endif  // OD_ODDBINDEX_H
