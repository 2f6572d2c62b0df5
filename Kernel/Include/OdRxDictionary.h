// OdRxDictionary: the name-keyed container of run-time objects behind every registry.
#ifndef OD_ODRXDICTIONARY_H
#define OD_ODRXDICTIONARY_H

#include "OdRxDictionaryIterator.h"

class OdString;

namespace OdRx
{
// Orders of OdRxDictionary::newIterator.
enum DictIterType
{
  kDictSorted = 0,    // by key, in the dictionary's key order
  kDictCollated = 1,  // by ascending id
  kDictReversed = 2   // by descending id
};
}  // namespace OdRx

// Every entry has a key, an object and an id. The id stays fixed while the entry
// lives and is reused after the entry is removed (the most recently freed id
// first). The dictionary holds one reference to each object; removing an entry
// hands that reference to the caller. Whether keys differing only in case are one
// key depends on the dictionary (isCaseSensitive). Implementations lock their
// operations (see OdRxDictionaryImpl).
class OdRxDictionary : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdRxDictionary);

  // A hint of the number of entries to come; does nothing here.
  virtual void reserve(OdUInt32 nEntries);

  // The object stored under the key, or null.
  virtual OdRxObjectPtr getAt(const OdString& key) const = 0;
  // The object of the entry with the id, or null (also beyond the last id).
  virtual OdRxObjectPtr getAt(OdUInt32 id) const = 0;

  // Stores the object under the key and returns the object it replaced (null
  // for a new key). An existing key keeps its stored spelling. Writes the
  // entry's id through pRetId when it is not null.
  virtual OdRxObjectPtr putAt(const OdString& key, OdRxObject* pObject,
                              OdUInt32* pRetId = nullptr) = 0;
  // Stores the object in the entry with the id and returns the one it
  // replaced; an id beyond the last throws OdError(eKeyNotFound).
  virtual OdRxObjectPtr putAt(OdUInt32 id, OdRxObject* pObject) = 0;

  // Renames the entry with the id; false when there is no such id. The new key
  // is not checked against the other keys.
  virtual bool resetKey(OdUInt32 id, const OdString& newKey) = 0;

  // Removes the entry and returns its object, or null when there is none.
  virtual OdRxObjectPtr remove(const OdString& key) = 0;
  virtual OdRxObjectPtr remove(OdUInt32 id) = 0;

  // Whether an entry has the key.
  virtual bool has(const OdString& key) const = 0;
  // Whether the id is that of a live entry with an object.
  virtual bool has(OdUInt32 id) const = 0;

  // The id of the entry with the key, 0xFFFFFFFF when there is none.
  virtual OdUInt32 idAt(const OdString& key) const = 0;
  // The key stored at the id; OdError_InvalidIndex beyond the last id.
  virtual OdString keyAt(OdUInt32 id) const = 0;

  // Number of live entries.
  virtual OdUInt32 numEntries() const = 0;

  // A new iterator in the given order, or null for an unknown order. It skips
  // entries without an object and keeps the dictionary alive and locked until
  // it is released.
  virtual OdRxDictionaryIteratorPtr newIterator(OdRx::DictIterType type = OdRx::kDictSorted) = 0;

  // Whether keys differing only in case are different keys.
  virtual bool isCaseSensitive() const = 0;
};

typedef OdSmartPtr<OdRxDictionary> OdRxDictionaryPtr;

#endif  // OD_ODRXDICTIONARY_H
