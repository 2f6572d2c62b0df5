// Nodes of the object graph: their edges and how edges are removed.
#include "OdDbGraphNode.h"

#include "DbGraphArrays.h"
#include "OdDbGraph.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbGraphNode, OdRxObject, OdDbGraphNode)

namespace
{
OdDbGraphNode* nodeAt(const OdDbGraphNodeArray& nodes, unsigned int index)
{
  return index < nodes.size() ? nodes.getPtr()[index] : nullptr;
}

bool hasCycleEdges(const OdDbGraphNode* pNode)
{
  return pNode->numCycleIn() != 0 || pNode->numCycleOut() != 0;
}
}  // namespace

OdDbGraphNode::OdDbGraphNode() : m_pData(nullptr), m_flags(0), m_pOwner(nullptr), m_bListed(false)
{
}

OdDbGraphNode::~OdDbGraphNode() = default;

OdDbGraphNode* OdDbGraphNode::out(unsigned int index) const
{
  return nodeAt(m_outgoing, index);
}
OdDbGraphNode* OdDbGraphNode::in(unsigned int index) const
{
  return nodeAt(m_incoming, index);
}
OdDbGraphNode* OdDbGraphNode::cycleOut(unsigned int index) const
{
  return nodeAt(m_cycleOut, index);
}
OdDbGraphNode* OdDbGraphNode::cycleIn(unsigned int index) const
{
  return nodeAt(m_cycleIn, index);
}

void OdDbGraphNode::addRefTo(OdDbGraphNode* pTo)
{
  if (!m_pOwner) throw OdError(eInvalidOwnerObject);
  m_pOwner->addEdge(this, pTo);
  m_pOwner->m_bDirty = true;
}

OdDbGraphNode* OdDbGraphNode::removeRefTo(OdDbGraphNode* pTo)
{
  if (!pTo) throw OdError(eNullObjectPointer);
  if (!m_pOwner || pTo->m_pOwner != m_pOwner) throw OdError(eInvalidOwnerObject);
  odDbGraphRemoveNode(m_outgoing, pTo);
  odDbGraphRemoveNode(pTo->m_incoming, this);
  // The cycle edges stay as they are (still paired, so nothing dangles); a
  // dirty graph recomputes them all.
  if (!m_pOwner->m_bDirty && hasCycleEdges(this) && hasCycleEdges(pTo)) m_pOwner->m_bDirty = true;
  OdDbGraphNode* pRoot = m_pOwner->rootNode();
  if (pRoot == this) pTo->clear(kFirstLevel);
  return pRoot;
}

void OdDbGraphNode::disconnectAll()
{
  if (!m_pOwner) throw OdError(eInvalidOwnerObject);
  if (!m_pOwner->m_bDirty && hasCycleEdges(this)) m_pOwner->m_bDirty = true;

  // The neighbours must not keep this node among their cycle edges either: the
  // node may be released right after, and the cycle edges of a dirty graph are
  // still read until the next search clears them.
  OdDbGraphNodeArray cycleIn;
  OdDbGraphNodeArray cycleOut;
  cycleIn.swap(m_cycleIn);
  cycleOut.swap(m_cycleOut);
  for (OdUInt32 i = cycleIn.size(); i-- > 0;)
  {
    OdDbGraphNode* pOther = cycleIn.getPtr()[i];
    if (pOther != this) odDbGraphRemoveNode(pOther->m_cycleOut, this);
  }
  for (OdUInt32 i = cycleOut.size(); i-- > 0;)
  {
    OdDbGraphNode* pOther = cycleOut.getPtr()[i];
    if (pOther != this) odDbGraphRemoveNode(pOther->m_cycleIn, this);
  }

  OdDbGraphNodeArray incoming;
  OdDbGraphNodeArray outgoing;
  incoming.swap(m_incoming);
  outgoing.swap(m_outgoing);
  for (OdUInt32 i = incoming.size(); i-- > 0;)
  {
    OdDbGraphNode* pOther = incoming.getPtr()[i];
    if (pOther != this) odDbGraphRemoveNode(pOther->m_outgoing, this);
  }
  for (OdUInt32 i = outgoing.size(); i-- > 0;)
  {
    OdDbGraphNode* pOther = outgoing.getPtr()[i];
    if (pOther != this) odDbGraphRemoveNode(pOther->m_incoming, this);
  }
}
