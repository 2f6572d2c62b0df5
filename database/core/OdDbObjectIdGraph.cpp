// The object graph of database objects and the lookup of a node by its id.
#include "OdDbObjectIdGraph.h"

OdDbObjectIdGraph::~OdDbObjectIdGraph() = default;

OdDbObjectIdGraphNode* OdDbObjectIdGraph::findNode(const OdDbObjectId& id) const
{
  for (unsigned int i = 0; i < numNodes(); ++i)
  {
    // Nodes of other classes can be added through the base graph; they stand
    // for no object.
    OdDbObjectIdGraphNode* pNode = dynamic_cast<OdDbObjectIdGraphNode*>(node(i));
    if (pNode && pNode->id() == id) return pNode;
  }
  return nullptr;
}
