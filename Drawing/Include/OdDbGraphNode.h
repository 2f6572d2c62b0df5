// OdDbGraphNode: a node of a directed object graph, with its edges in both
// directions and the edges that may still lie on a cycle.
#ifndef OD_ODDBGRAPHNODE_H
#define OD_ODDBGRAPHNODE_H

#include "OdArray.h"
#include "OdMemoryAllocator.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbGraph;
class OdDbGraphNode;

// Node pointers; an array of them holds no references.
typedef OdArray<OdDbGraphNode*, OdMemoryAllocator<OdDbGraphNode*> > OdDbGraphNodeArray;

// A node belongs to at most one graph, which holds one reference to it; edges
// between nodes hold none. Nodes are created counted (createObject, or
// OdRxObjectImpl<OdDbGraphNode>) and handed to OdDbGraph::addNode. Not for use by
// several threads at once.
class OdDbGraphNode : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGraphNode);

  // Flag bits the graph itself uses; the other bits are free for its users.
  enum Flags
  {
    kOnWorkList = 0x04,  // listed for peeling, or visited by OdDbGraph::getOutgoing
    kAppended = 0x08,    // appended to a list by OdDbGraph::getOutgoing
    kFirstLevel = 0x10   // a direct successor of the root node
  };

  OdDbGraphNode();
  ~OdDbGraphNode() override;

  // Untyped payload of the user; null at creation.
  void* data() const { return m_pData; }
  void setData(void* pData) { m_pData = pData; }

  OdUInt8 flags() const { return m_flags; }
  // True when any of the given bits is set.
  bool isMarkedAs(OdUInt8 flags) const { return (m_flags & flags) != 0; }
  void markAs(OdUInt8 flags) { m_flags = static_cast<OdUInt8>(m_flags | flags); }
  void clear(OdUInt8 flags) { m_flags = static_cast<OdUInt8>(m_flags & ~flags); }

  // The nodes this node refers to and the nodes that refer to it, in the order
  // the edges were added. An index out of range answers null.
  unsigned int numOut() const { return m_outgoing.size(); }
  OdDbGraphNode* out(unsigned int index) const;
  unsigned int numIn() const { return m_incoming.size(); }
  OdDbGraphNode* in(unsigned int index) const;

  // The edges that may still lie on a cycle, as the last cycle search left them;
  // both are empty for a node on no cycle. An index out of range answers null.
  unsigned int numCycleOut() const { return m_cycleOut.size(); }
  OdDbGraphNode* cycleOut(unsigned int index) const;
  unsigned int numCycleIn() const { return m_cycleIn.size(); }
  OdDbGraphNode* cycleIn(unsigned int index) const;

  // The graph the node belongs to; null until it is added and after it is removed.
  OdDbGraph* owner() const { return m_pOwner; }

  // Adds the edge this -> pTo through the owner's addEdge and marks the owner
  // for a new cycle search. OdError eInvalidOwnerObject when this node has no
  // owner; the errors of OdDbGraph::addEdge otherwise.
  void addRefTo(OdDbGraphNode* pTo);

  // Removes the edge this -> pTo. The owner needs a new cycle search when both
  // nodes still had cycle edges. Answers the owner's root node. OdError
  // eNullObjectPointer for null, eInvalidOwnerObject unless both nodes belong to
  // the same graph.
  OdDbGraphNode* removeRefTo(OdDbGraphNode* pTo);

  // Removes every edge to and from this node, and the node from the cycle edges
  // of its neighbours. OdError eInvalidOwnerObject when the node has no owner.
  void disconnectAll();

 private:
  friend class OdDbGraph;

  void* m_pData;
  OdUInt8 m_flags;
  OdDbGraphNodeArray m_outgoing;
  OdDbGraphNodeArray m_incoming;
  OdDbGraph* m_pOwner;
  OdDbGraphNodeArray m_cycleOut;
  OdDbGraphNodeArray m_cycleIn;
  // Guards the peeling work list against listing a node twice, whatever the
  // users of the graph left in kOnWorkList.
  bool m_bListed;
};

typedef OdSmartPtr<OdDbGraphNode> OdDbGraphNodePtr;

#endif  // OD_ODDBGRAPHNODE_H
