// OdDbFilteredBlockIterator: what an index hands out for a filter (interface only).
#ifndef OD_ODDBFILTEREDBLOCKITERATOR_H
#define OD_ODDBFILTEREDBLOCKITERATOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Stands in for the block iterator interfaces until they exist: the indexes
// of this library answer every filter with null, so only the type is needed.
class OdDbFilteredBlockIterator : public OdRxObject
{
 public:
  ~OdDbFilteredBlockIterator() override = default;
};

typedef OdSmartPtr<OdDbFilteredBlockIterator> OdDbFilteredBlockIteratorPtr;

#endif  // OD_ODDBFILTEREDBLOCKITERATOR_H
