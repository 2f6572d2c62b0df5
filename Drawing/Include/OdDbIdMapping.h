// OdDbIdMapping: the record of which source object was cloned into which.
#ifndef OD_ODDBIDMAPPING_H
#define OD_ODDBIDMAPPING_H

#include "OdDbObjectId.h"
#include "RxObject.h"

class OdDbDatabase;

// One entry of an id mapping: the source object (key), its clone (value) and
// three flags: the clone exists, the source was reached through an ownership
// reference of a cloned object (its clone's owner is the owner's clone), and
// the source is one of the objects the caller asked to clone.
class OdDbIdPair
{
public:
  OdDbIdPair() = default;
  explicit OdDbIdPair(const OdDbObjectId& key) : m_key(key) {}
  OdDbIdPair(const OdDbObjectId& key, const OdDbObjectId& value, bool isCloned, bool isPrimary = false,
             bool isOwnerXlated = true)
      : m_key(key), m_value(value), m_isCloned(isCloned), m_isPrimary(isPrimary), m_isOwnerXlated(isOwnerXlated)
  {
  }

  OdDbObjectId key() const { return m_key; }
  OdDbObjectId value() const { return m_value; }
  bool isCloned() const { return m_isCloned; }
  bool isPrimary() const { return m_isPrimary; }
  bool isOwnerXlated() const { return m_isOwnerXlated; }

  OdDbIdPair& setKey(const OdDbObjectId& key)
  {
    m_key = key;
    return *this;
  }
  OdDbIdPair& setValue(const OdDbObjectId& value)
  {
    m_value = value;
    return *this;
  }
  OdDbIdPair& setIsCloned(bool isCloned)
  {
    m_isCloned = isCloned;
    return *this;
  }
  OdDbIdPair& setIsPrimary(bool isPrimary)
  {
    m_isPrimary = isPrimary;
    return *this;
  }
  OdDbIdPair& setIsOwnerXlated(bool isOwnerXlated)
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

// The interface of every id mapping of a clone operation (deep clone, wblock,
// insert, xref bind). Registered as "OdDbIdMapping".
class OdDbIdMapping : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbIdMapping);

  // Enters the pair, replacing an entry of the same key.
  virtual void setPair(const OdDbIdPair& idPair) = 0;
  // Fills the pair of the key and answers true; false, leaving the pair
  // alone, when the mapping holds no entry for it.
  virtual bool lookup(OdDbIdPair& idPair) const = 0;
  // The database the clones go to; the source database when none was set.
  virtual OdDbDatabase* destinationDatabase() const = 0;
  virtual OdDbDatabase* sourceDatabase() const = 0;
  // The block record whose name prefixes the names of cloned dictionary
  // entries while an external reference is bound; null otherwise.
  virtual OdDbObjectId xrefBlockId() const = 0;
  // The kind of clone operation (deep-clone context).
  virtual OdInt32 cloneContext() const = 0;
  // How a record or entry that already exists in the destination is handled
  // (1 keep the existing one, 2 replace it, ...).
  virtual OdInt32 duplicateRecordCloning() const = 0;
};

typedef OdSmartPtr<OdDbIdMapping> OdDbIdMappingPtr;

#endif  // OD_ODDBIDMAPPING_H
