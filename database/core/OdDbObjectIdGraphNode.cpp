// Graph nodes that stand for database objects.
#include "OdDbObjectIdGraphNode.h"

#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbObjectIdGraphNode, OdDbGraphNode, OdDbObjectIdGraphNode)

OdDbObjectIdGraphNode::~OdDbObjectIdGraphNode() = default;
