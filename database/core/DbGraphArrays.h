// Edge-array helpers shared by the graph and its nodes.
#ifndef OD_DBGRAPHARRAYS_H
#define OD_DBGRAPHARRAYS_H

#include "OdDbGraphNode.h"

// Edge arrays hold each node at most once. Searching from the back finds the
// latest edges first, which is where peeling and disconnecting mostly look, so a
// node with many edges does not cost a full scan per removal. An array that
// becomes empty gives up its buffer instead of copying a shared one: peeling
// works on shared copies of the edge arrays and would otherwise duplicate them.
inline bool odDbGraphRemoveNode(OdDbGraphNodeArray& nodes, const OdDbGraphNode* pNode)
{
  const OdDbGraphNode* const* pData = nodes.getPtr();
  for (OdUInt32 i = nodes.size(); i-- > 0;)
  {
    if (pData[i] == pNode)
    {
      if (nodes.size() == 1)
        nodes = OdDbGraphNodeArray();
      else
        nodes.removeAt(i);
      return true;
    }
  }
  return false;
}

inline bool odDbGraphHasNode(const OdDbGraphNodeArray& nodes, const OdDbGraphNode* pNode)
{
  const OdDbGraphNode* const* pData = nodes.getPtr();
  for (OdUInt32 i = nodes.size(); i-- > 0;)
  {
    if (pData[i] == pNode) return true;
  }
  return false;
}

// Drops the last entry of a non-empty array.
inline void odDbGraphDropLast(OdDbGraphNodeArray& nodes)
{
  if (nodes.size() == 1)
    nodes = OdDbGraphNodeArray();
  else
    nodes.removeLast();
}

#endif  // OD_DBGRAPHARRAYS_H
