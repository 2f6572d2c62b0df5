// OdDbObjectIdGraph: an object graph whose nodes stand for database objects.
#ifndef OD_ODDBOBJECTIDGRAPH_H
#define OD_ODDBOBJECTIDGRAPH_H

#include "OdDbGraph.h"
#include "OdDbObjectIdGraphNode.h"

// Its nodes are OdDbObjectIdGraphNode objects; nodes of other classes are
// passed over by findNode.
class OdDbObjectIdGraph : public OdDbGraph
{
 public:
  OdDbObjectIdGraph() = default;
  ~OdDbObjectIdGraph() override;

  // The first node, from the root on, whose id equals id (ids of different
  // databases compare after redirection); null when there is none.
  OdDbObjectIdGraphNode* findNode(const OdDbObjectId& id) const;
};

#endif  // OD_ODDBOBJECTIDGRAPH_H
