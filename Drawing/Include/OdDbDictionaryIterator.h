// OdDbDictionaryIterator: walks the entries of a database dictionary.
#ifndef OD_ODDBDICTIONARYITERATOR_H
#define OD_ODDBDICTIONARYITERATOR_H

#include "OdDbObjectId.h"
#include "OdRxIterator.h"
#include "OdString.h"

// Made by OdDbDictionary::newIterator, in key order or in the order the
// entries were added. It holds a plain pointer into the dictionary: the
// dictionary must stay alive and open while the iterator is used. Entries
// whose object is erased (and vacated slots) are skipped.
//   for (; !pIter->done(); pIter->next()) use(pIter->name(), pIter->objectId());
class OdDbDictionaryIterator : public OdRxIterator
{
public:
  ODRX_DECLARE_MEMBERS(OdDbDictionaryIterator);

  // The key of the current entry; OdError_InvalidIndex when done.
  virtual OdString name() const = 0;
  // The current entry's object opened in the given mode (an OdDbOpenMode),
  // erased objects refused; null when the open fails. OdError_InvalidIndex
  // when done.
  virtual OdDbObjectPtr getObject(int openMode = kOpenForRead) = 0;
  // The id of the current entry; OdError_InvalidIndex when done.
  virtual OdDbObjectId objectId() const = 0;
  // Moves to the first entry, from the start and without skipping erased
  // ones, that holds the id and answers true; false (position kept) when none
  // does.
  virtual bool setPosition(OdDbObjectId objectId) = 0;

protected:
  OdDbDictionaryIterator() = default;
};

typedef OdSmartPtr<OdDbDictionaryIterator> OdDbDictionaryIteratorPtr;

#endif  // OD_ODDBDICTIONARYITERATOR_H
