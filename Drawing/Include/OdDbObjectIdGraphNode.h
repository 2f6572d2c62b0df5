// OdDbObjectIdGraphNode: a graph node that stands for one database object.
#ifndef OD_ODDBOBJECTIDGRAPHNODE_H
#define OD_ODDBOBJECTIDGRAPHNODE_H

#include "OdDbGraphNode.h"
#include "OdDbObjectId.h"

// Carries the id of the object it stands for, given by whoever builds the
// graph; a node made through the registered class has a null id.
class OdDbObjectIdGraphNode : public OdDbGraphNode
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectIdGraphNode);

  OdDbObjectIdGraphNode() = default;
  explicit OdDbObjectIdGraphNode(const OdDbObjectId& id) : m_id(id) {}
  ~OdDbObjectIdGraphNode() override;

  OdDbObjectId id() const { return m_id; }

 private:
  OdDbObjectId m_id;
};

typedef OdSmartPtr<OdDbObjectIdGraphNode> OdDbObjectIdGraphNodePtr;

#endif  // OD_ODDBOBJECTIDGRAPHNODE_H
