// OdDbFullSubentPath: a sub-entity reached through a chain of nested objects.
#ifndef OD_ODDBFULLSUBENTPATH_H
#define OD_ODDBFULLSUBENTPATH_H

#include "OdArray.h"
#include "OdDbObjectId.h"
#include "OdDbSubentId.h"

// The ids from the outermost container to the entity, and the sub-entity of
// that entity.
class OdDbFullSubentPath
{
 public:
  OdDbFullSubentPath() = default;
  OdDbFullSubentPath(const OdDbObjectIdArray& objectIds, const OdDbSubentId& subentId)
      : m_objectIds(objectIds), m_subentId(subentId)
  {
  }

  const OdDbObjectIdArray& objectIds() const { return m_objectIds; }
  OdDbObjectIdArray& objectIds() { return m_objectIds; }
  const OdDbSubentId& subentId() const { return m_subentId; }
  OdDbSubentId& subentId() { return m_subentId; }

  bool operator==(const OdDbFullSubentPath& other) const
  {
    return m_subentId == other.m_subentId && m_objectIds == other.m_objectIds;
  }

 private:
  OdDbObjectIdArray m_objectIds;
  OdDbSubentId m_subentId;
};

typedef OdArray<OdDbFullSubentPath> OdDbFullSubentPathArray;

#endif  // OD_ODDBFULLSUBENTPATH_H
