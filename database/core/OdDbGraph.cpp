// The object graph: its nodes, edges and the search for cycles by peeling.
#include "OdDbGraph.h"

#include "DbGraphArrays.h"
#include "OdError.h"

OdDbGraph::OdDbGraph() : m_bDirty(false), m_nNonCycle(0) {}

OdDbGraph::~OdDbGraph()
{
  reset();
}

OdDbGraphNode* OdDbGraph::node(unsigned int index) const
{
  return index < m_nodes.size() ? m_nodes.getPtr()[index] : nullptr;
}

OdDbGraphNode* OdDbGraph::rootNode() const
{
  return node(0);
}

void OdDbGraph::checkMember(const OdDbGraphNode* pNode) const
{
  if (!pNode) throw OdError(eNullObjectPointer);
  if (pNode->m_pOwner != this) throw OdError(eInvalidOwnerObject);
}

void OdDbGraph::addNode(OdDbGraphNode* pNode)
{
  if (!pNode) throw OdError(eNullObjectPointer);
  if (pNode->m_pOwner) throw OdError(eInvalidOwnerObject);
  m_nodes.append(pNode);
  pNode->m_pOwner = this;
  pNode->addRef();
  // A node without edges lies on no cycle.
  ++m_nNonCycle;
}

void OdDbGraph::delNode(OdDbGraphNode* pNode)
{
  checkMember(pNode);
  OdUInt32 index = 0;
  if (!m_nodes.find(pNode, index)) throw OdError(eInvalidOwnerObject);
  m_nodes.removeAt(index);
  pNode->disconnectAll();
  // A node that keeps its owner could be linked back into a graph that no
  // longer holds it, or outlive it.
  pNode->m_pOwner = nullptr;
  pNode->m_bListed = false;
  if (!m_bDirty) --m_nNonCycle;
  pNode->release();
}

void OdDbGraph::addEdge(OdDbGraphNode* pFrom, OdDbGraphNode* pTo)
{
  checkMember(pFrom);
  checkMember(pTo);
  if (odDbGraphHasNode(pFrom->m_outgoing, pTo)) return;
  // Checked before anything changes, so that a refused edge leaves no half.
  if (odDbGraphHasNode(pTo->m_incoming, pFrom)) throw OdError(eOk);
  pFrom->m_outgoing.append(pTo);
  try
  {
    pTo->m_incoming.append(pFrom);
  }
  catch (...)
  {
    odDbGraphRemoveNode(pFrom->m_outgoing, pTo);
    throw;
  }
  if (pFrom == rootNode()) pTo->markAs(OdDbGraphNode::kFirstLevel);
}

void OdDbGraph::delEdge(OdDbGraphNode* pFrom, OdDbGraphNode* pTo)
{
  checkMember(pFrom);
  checkMember(pTo);
  odDbGraphRemoveNode(pFrom->m_outgoing, pTo);
  odDbGraphRemoveNode(pTo->m_incoming, pFrom);
  const bool bCycleEdge = odDbGraphRemoveNode(pFrom->m_cycleOut, pTo);
  odDbGraphRemoveNode(pTo->m_cycleIn, pFrom);
  if (m_bDirty || !bCycleEdge) return;

  // The remaining cycle edges form the largest part of the graph in which every
  // node has an incoming and an outgoing edge. Losing an edge inside it can
  // only shrink it, starting at the two ends of that edge, so peeling on from
  // there gives what a full search would, and nodes peeled before are neither
  // touched nor counted again.
  OdDbGraphNodeArray workList;
  listIfPeelable(pFrom, workList);
  listIfPeelable(pTo, workList);
  removeNonCycleNodes(workList);
}

bool OdDbGraph::findCycles(OdDbGraphNode* pStart)
{
  if (pStart && pStart->m_pOwner != this) throw OdError(eInvalidOwnerObject);
  if (m_bDirty)
  {
    // Every node is listed at most once, so the list never grows past this.
    OdDbGraphNodeArray workList(m_nodes.size(), 8);
    m_nNonCycle = 0;
    clearCycles();
    auto seed = [&](OdDbGraphNode* pNode)
    {
      pNode->m_cycleIn = pNode->m_incoming;
      pNode->m_cycleOut = pNode->m_outgoing;
      listIfPeelable(pNode, workList);
    };
    if (pStart) seed(pStart);
    for (OdUInt32 i = 0; i < m_nodes.size(); ++i)
    {
      OdDbGraphNode* pNode = m_nodes.getPtr()[i];
      if (pNode != pStart) seed(pNode);
    }
    removeNonCycleNodes(workList);
    m_bDirty = false;
  }
  return m_nNonCycle < static_cast<OdInt32>(m_nodes.size());
}

void OdDbGraph::listIfPeelable(OdDbGraphNode* pNode, OdDbGraphNodeArray& workList)
{
  if (!pNode->m_bListed && (pNode->m_cycleIn.isEmpty() || pNode->m_cycleOut.isEmpty()))
  {
    workList.append(pNode);
    pNode->m_bListed = true;
    pNode->markAs(OdDbGraphNode::kOnWorkList);
  }
}

void OdDbGraph::removeNonCycleNodes(OdDbGraphNodeArray& workList)
{
  try
  {
    while (!workList.isEmpty())
    {
      ++m_nNonCycle;
      OdDbGraphNode* pNode = workList.getPtr()[workList.size() - 1];
      workList.removeLast();
      pNode->m_bListed = false;
      pNode->clear(OdDbGraphNode::kOnWorkList);

      while (!pNode->m_cycleIn.isEmpty())
      {
        OdDbGraphNode* pOther = pNode->m_cycleIn.getPtr()[pNode->m_cycleIn.size() - 1];
        odDbGraphRemoveNode(pOther->m_cycleOut, pNode);
        if (pOther != pNode) listIfPeelable(pOther, workList);
        odDbGraphDropLast(pNode->m_cycleIn);
      }
      while (!pNode->m_cycleOut.isEmpty())
      {
        OdDbGraphNode* pOther = pNode->m_cycleOut.getPtr()[pNode->m_cycleOut.size() - 1];
        odDbGraphRemoveNode(pOther->m_cycleIn, pNode);
        if (pOther != pNode) listIfPeelable(pOther, workList);
        odDbGraphDropLast(pNode->m_cycleOut);
      }
    }
  }
  catch (...)
  {
    // Out of memory half way: leave no node marked as listed and have the next
    // search start afresh.
    for (OdUInt32 i = 0; i < workList.size(); ++i)
    {
      workList.getPtr()[i]->m_bListed = false;
      workList.getPtr()[i]->clear(OdDbGraphNode::kOnWorkList);
    }
    m_bDirty = true;
    throw;
  }
}

void OdDbGraph::clearCycles()
{
  for (OdUInt32 i = 0; i < m_nodes.size(); ++i)
  {
    OdDbGraphNode* pNode = m_nodes.getPtr()[i];
    pNode->m_cycleIn = OdDbGraphNodeArray();
    pNode->m_cycleOut = OdDbGraphNodeArray();
    pNode->m_bListed = false;
  }
}

void OdDbGraph::clearAll(OdUInt8 flags)
{
  if (!m_nodes.isEmpty() && (flags & OdDbGraphNode::kFirstLevel)) throw OdError(eInvalidInput);
  for (OdUInt32 i = 0; i < m_nodes.size(); ++i) m_nodes.getPtr()[i]->clear(flags);
}

void OdDbGraph::getOutgoing(OdDbGraphNodeArray& list)
{
  const OdUInt32 nGiven = list.size();
  for (OdUInt32 i = 0; i < nGiven; ++i)
  {
    // Appending may move the list, so it is read afresh each time.
    OdDbGraphNode* pNode = list.getPtr()[i];
    if (!pNode) continue;
    pNode->markAs(OdDbGraphNode::kOnWorkList);
    for (OdUInt32 j = 0; j < pNode->m_outgoing.size(); ++j)
    {
      OdDbGraphNode* pNext = pNode->m_outgoing.getPtr()[j];
      if (!pNext->isMarkedAs(OdDbGraphNode::kOnWorkList | OdDbGraphNode::kAppended))
      {
        pNext->markAs(OdDbGraphNode::kAppended);
        list.append(pNext);
      }
    }
  }
}

void OdDbGraph::reset()
{
  OdDbGraphNodeArray nodes;
  nodes.swap(m_nodes);
  // Edges point at nodes about to go; a node the caller still holds must not
  // keep them, nor its owner.
  for (OdUInt32 i = 0; i < nodes.size(); ++i)
  {
    OdDbGraphNode* pNode = nodes.getPtr()[i];
    pNode->m_pOwner = nullptr;
    pNode->m_bListed = false;
    pNode->m_outgoing = OdDbGraphNodeArray();
    pNode->m_incoming = OdDbGraphNodeArray();
    pNode->m_cycleOut = OdDbGraphNodeArray();
    pNode->m_cycleIn = OdDbGraphNodeArray();
  }
  for (OdUInt32 i = 0; i < nodes.size(); ++i) nodes.getPtr()[i]->release();
}
