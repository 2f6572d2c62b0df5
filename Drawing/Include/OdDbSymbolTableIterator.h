// OdDbSymbolTableIterator: a walk over the records of one symbol table.
#ifndef OD_ODDBSYMBOLTABLEITERATOR_H
#define OD_ODDBSYMBOLTABLEITERATOR_H

#include "OdDbObjectId.h"
#include "OdDbSymbolTableRecord.h"
#include "RxObject.h"

class OdDbSymbolTableIteratorImpl;

// Walks the records in the order they entered the table, forwards or
// backwards, optionally over erased records and holes. It holds no reference
// on its table: the caller keeps the table open during the walk.
class OdDbSymbolTableIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSymbolTableIterator);

  ~OdDbSymbolTableIterator() override;

  // From the first (or, going backwards, the last) item.
  virtual void start(bool atBeginning = true, bool skipErased = true);
  virtual bool done() const;
  // The current item; the null id at a hole. OdError_InvalidIndex when done.
  virtual OdDbObjectId getRecordId() const;
  // The current record opened; null when the open fails;
  // OdError_NotThatKindOfClass for an object that is no record;
  // OdError_InvalidIndex when done.
  virtual OdDbSymbolTableRecordPtr getRecord(int openMode = kOpenForRead,
                                             bool openErased = false) const;
  // One item towards higher (forward) or lower positions.
  virtual void step(bool forward = true, bool skipErased = true);
  // To the first item equal to the id; unchanged when there is none.
  virtual void seek(const OdDbObjectId& id);
  virtual void seek(const OdDbSymbolTableRecord* pRecord);

  OdDbSymbolTableIteratorImpl* impl() const { return m_pImpl; }

 protected:
  // A bare iterator allocates its own state over no items.
  OdDbSymbolTableIterator();
  // The iterator takes over the given state (not deleted when bOwned is false).
  OdDbSymbolTableIterator(OdDbSymbolTableIteratorImpl* pImpl, bool bOwned);

 private:
  OdDbSymbolTableIteratorImpl* m_pImpl;
  bool m_bOwned;
};

typedef OdSmartPtr<OdDbSymbolTableIterator> OdDbSymbolTableIteratorPtr;

#endif  // OD_ODDBSYMBOLTABLEITERATOR_H
