// OdDbSubentId: names one sub-entity (face, edge, vertex ...) of an entity.
#ifndef OD_ODDBSUBENTID_H
#define OD_ODDBSUBENTID_H

#include "Gs/OdGsMarker.h"
#include "OdaCommon.h"

namespace OdDb
{
// Kinds of sub-entity; 0 means none.
enum SubentType
{
  kNullSubentType = 0,
  kFaceSubentType = 1,
  kEdgeSubentType = 2,
  kVertexSubentType = 3
};
}  // namespace OdDb

// A signed 32-bit kind and a signed 64-bit graphics-system marker as index.
class OdDbSubentId
{
 public:
  OdDbSubentId() = default;
  OdDbSubentId(OdDb::SubentType type, OdGsMarker index) : m_type(type), m_index(index) {}

  OdDb::SubentType type() const { return m_type; }
  void setType(OdDb::SubentType type) { m_type = type; }
  OdGsMarker index() const { return m_index; }
  void setIndex(OdGsMarker index) { m_index = index; }

  bool operator==(const OdDbSubentId& other) const { return m_type == other.m_type && m_index == other.m_index; }
  bool operator!=(const OdDbSubentId& other) const { return !operator==(other); }

 private:
  OdDb::SubentType m_type = OdDb::kNullSubentType;
  OdGsMarker m_index = 0;
};

#endif  // OD_ODDBSUBENTID_H
