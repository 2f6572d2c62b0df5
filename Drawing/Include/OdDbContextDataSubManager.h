// OdDbContextDataSubManager: the context data of one collection of an annotative object.
#ifndef OD_ODDBCONTEXTDATASUBMANAGER_H
#define OD_ODDBCONTEXTDATASUBMANAGER_H

#include "OdArray.h"
#include "OdDbObjectContextData.h"
#include "OdDbObjectId.h"
#include "OdString.h"

// Entries in insertion order, each the id of the persistent object in the
// collection's sub-dictionary (null while none is known) and the manager's
// own in-memory data object (for data that came from the database a clone).
// A context matches an entry when their unique identifiers, resolved through
// redirection, name the same object.
class OdDbContextDataSubManager
{
 public:
  struct Entry
  {
    OdDbObjectId id;
    OdDbObjectContextDataPtr data;
  };
  typedef OdArray<Entry> EntryArray;

  explicit OdDbContextDataSubManager(const OdString& collectionName);
  ~OdDbContextDataSubManager();
  OdDbContextDataSubManager(const OdDbContextDataSubManager&) = delete;
  OdDbContextDataSubManager& operator=(const OdDbContextDataSubManager&) = delete;

  const OdString& collectionName() const { return m_name; }
  OdDbObjectId dictionaryId() const { return m_dictionaryId; }
  void setDictionaryId(const OdDbObjectId& id) { m_dictionaryId = id; }

  // Index of the first matching entry, or 0xFFFFFFFF.
  OdUInt32 findContextData(OdUInt64 contextId) const;
  bool hasContext(const OdDbObjectContext& context) const;
  // The data of the first match (null when none), and the first entry
  // flagged default.
  OdDbObjectContextDataPtr getContextData(const OdDbObjectContext& context) const;
  OdDbObjectContextDataPtr getDefaultContextData() const;
  OdUInt32 contextDataCount() const;

  // Appends: a resident object as {its id, a clone with its context}; a
  // non-resident one as {null, the object}. Nothing for null or for a
  // resident object without context. OdError_NotThatKindOfClass for objects
  // that are no context data. The default flag is left alone.
  void addContextData(OdDbObject* pData);
  // eKeyNotFound without entry; erases the persistent object, passes the
  // default flag on to the first remaining entry.
  OdResult removeContextData(const OdDbObjectContext& context);
  // eKeyNotFound without entry; flags exactly the matching entries.
  OdResult setDefaultContext(const OdDbObjectContext& context);
  // Erases the persistent objects and empties the array; with bKeepDefault
  // false the default entry stays, alone and first.
  void removeAllContextData(bool bIncludingDefault);
  // Empties the array, erasing nothing.
  void clear() { m_entries.clear(); }

  EntryArray& entries() { return m_entries; }
  const EntryArray& entries() const { return m_entries; }

 private:
  EntryArray m_entries;
  OdString m_name;
  OdDbObjectId m_dictionaryId;
};

#endif  // OD_ODDBCONTEXTDATASUBMANAGER_H
