// OdDbIdMapping: the record of which source object was cloned into which.
#ifndef OD_ODDBIDMAPPING_H
#define OD_ODDBIDMAPPING_H

#include "OdDbIdMappingIter.h"
#include "OdDbObjectId.h"
#include "RxObject.h"

class OdDbDatabase;

// One entry of an id mapping: the source object (key), its clone (value) and
// three flags: the clone exists, the source was reached through an ownership
// reference of a cloned object (its clone's owner is the owner's clone), and
// the source is one of the objects the caller asked to clone.
class OdDbIdMapPair
{
 public:
  OdDbIdMapPair() = default;
  explicit OdDbIdMapPair(const OdDbObjectId& key) : m_key(key) {}
  OdDbIdMapPair(const OdDbObjectId& key, const OdDbObjectId& value, bool isCloned,
                bool isPrimary = false, bool isOwnerXlated = true)
      : m_key(key),
        m_value(value),
        m_isCloned(isCloned),
        m_isPrimary(isPrimary),
        m_isOwnerXlated(isOwnerXlated)
  {
  }

  OdDbObjectId key() const { return m_key; }
  OdDbObjectId value() const { return m_value; }
  bool isCloned() const { return m_isCloned; }
  bool isPrimary() const { return m_isPrimary; }
  bool isOwnerXlated() const { return m_isOwnerXlated; }

  OdDbIdMapPair& setKey(const OdDbObjectId& key)
  {
    m_key = key;
    return *this;
  }
  OdDbIdMapPair& setValue(const OdDbObjectId& value)
  {
    m_value = value;
    return *this;
  }
  OdDbIdMapPair& setIsCloned(bool isCloned)
  {
    m_isCloned = isCloned;
    return *this;
  }
  OdDbIdMapPair& setIsPrimary(bool isPrimary)
  {
    m_isPrimary = isPrimary;
    return *this;
  }
  OdDbIdMapPair& setIsOwnerXlated(bool isOwnerXlated)
  {
    m_isOwnerXlated = isOwnerXlated;
    return *this;
  }

 private:
  OdDbObjectId m_key;
  OdDbObjectId m_value;
  bool m_isCloned = false;
  bool m_isPrimary = false;
  bool m_isOwnerXlated = true;
};

// The earlier name of the pair, kept for existing callers.
typedef OdDbIdMapPair OdDbIdPair;

// The interface of every id mapping of a clone operation (deep clone, wblock,
// insert, xref bind). Registered as "OdDbIdMapping"; creating it through its
// class creates the database's own mapping (OdDbIdMappingImpl).
class OdDbIdMapping : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbIdMapping);

  // Creates or replaces the entry of the pair's key (flags are replaced, not
  // merged). A null key throws OdError eNullObjectId (21).
  virtual void setPair(const OdDbIdMapPair& idPair) = 0;
  // Fills value and flags from the entry of the pair's key and answers true;
  // false, leaving the pair alone, for a null key or a key without entry.
  virtual bool lookup(OdDbIdMapPair& idPair) const = 0;
  // Removes the entry of the key; false for a null key or one without entry.
  virtual bool remove(const OdDbObjectId& key) = 0;
  // A new iterator, already on the first entry.
  virtual OdDbIdMappingIterPtr newIterator() = 0;
  // The database the clones go to; the source database when none was set.
  virtual OdDbDatabase* destinationDatabase() const = 0;
  virtual void setDestinationDatabase(OdDbDatabase* pDb) = 0;
  virtual OdDbDatabase* sourceDatabase() const = 0;
  // The block record whose name prefixes the names of cloned dictionary
  // entries while an external reference is bound; null otherwise.
  virtual OdDbObjectId boundBlockId() const = 0;
  // The kind of clone operation (1 explode into a block, 4 xref bind and load,
  // 7 wblock, 8 default, 10 insert).
  virtual OdInt32 cloneContext() const = 0;
  // How a record or entry that already exists in the destination is handled
  // (1 keep the existing one, 2 replace it, ...).
  virtual OdInt32 duplicateRecordMode() const = 0;
};

typedef OdSmartPtr<OdDbIdMapping> OdDbIdMappingPtr;

// A new empty mapping of the database's own kind with the given clone context.
// OdError eNotInitializedYet (255) when its class is not registered.
OdDbIdMappingPtr oddbCreateIdMapping(OdInt32 cloneContext);

#endif  // OD_ODDBIDMAPPING_H
