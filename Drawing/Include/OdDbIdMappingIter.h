// OdDbIdMappingIter: walks the entries of an id mapping.
#ifndef OD_ODDBIDMAPPINGITER_H
#define OD_ODDBIDMAPPINGITER_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbIdMapPair;

// Entries come in the order their keys first entered the mapping. The mapping
// must outlive the iterator.
class OdDbIdMappingIter : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbIdMappingIter);

  // Back to the first entry.
  virtual void start() = 0;
  // Sets the pair's key to the current entry's key and fills value and flags;
  // past the end the key becomes null and the rest stays.
  virtual void getPair(OdDbIdMapPair& idPair) = 0;
  // To the next entry; past the end throws OdError eOutOfRange (145).
  virtual void next() = 0;
  virtual bool done() = 0;
};

typedef OdSmartPtr<OdDbIdMappingIter> OdDbIdMappingIterPtr;

#endif  // OD_ODDBIDMAPPINGITER_H
