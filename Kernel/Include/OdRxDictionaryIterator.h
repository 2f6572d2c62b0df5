// OdRxDictionaryIterator: iterator over the entries of an OdRxDictionary.
#ifndef OD_ODRXDICTIONARYITERATOR_H
#define OD_ODRXDICTIONARYITERATOR_H

#include "OdRxIterator.h"

class OdString;

// Besides the object of the current entry it gives the entry's key and id.
class OdRxDictionaryIterator : public OdRxIterator
{
public:
  ODRX_DECLARE_MEMBERS(OdRxDictionaryIterator);

  // The key of the current entry; OdError_InvalidIndex past the end.
  virtual OdString getKey() const = 0;
  // The id of the current entry.
  virtual OdUInt32 id() const = 0;
};

typedef OdSmartPtr<OdRxDictionaryIterator> OdRxDictionaryIteratorPtr;

#endif  // OD_ODRXDICTIONARYITERATOR_H
