// OdDbFilteredBlockIterator: a block iterator through a filter of the block's index.
#ifndef OD_ODDBFILTEREDBLOCKITERATOR_H
#define OD_ODDBFILTEREDBLOCKITERATOR_H

#include "OdDbBlockIterator.h"

// A block iterator that hands out only the entities passing a filter.
class OdDbFilteredBlockIterator : public OdDbBlockIterator
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbFilteredBlockIterator);

  virtual double filterEstimate() const = 0;
  virtual bool passesFilter(const OdDbObjectId& id) const = 0;
  // Whether the iterator keeps a buffer of ids (base: false); bufferId
  // offers one (base: nothing).
  virtual bool usesBuffer() const;
  virtual void bufferId(const OdDbObjectId& id);
};

typedef OdSmartPtr<OdDbFilteredBlockIterator> OdDbFilteredBlockIteratorPtr;

#endif  // OD_ODDBFILTEREDBLOCKITERATOR_H
