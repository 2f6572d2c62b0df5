// OdDbGraph: a directed graph of OdDbGraphNode objects with cycle detection.
#ifndef OD_ODDBGRAPH_H
#define OD_ODDBGRAPH_H

#include "OdDbGraphNode.h"

// The graph owns its nodes (one reference each); the first node added is the
// root. Cycle detection peels away every node without incoming or without
// outgoing cycle edges; what remains lies on a cycle or between cycles. Adding
// edges through OdDbGraphNode::addRefTo, or removing edges between nodes that
// had cycle edges, marks the graph dirty; findCycles recomputes only then. Not
// for use by several threads at once.
class OdDbGraph
{
 public:
  OdDbGraph();
  // Releases every node (see reset).
  virtual ~OdDbGraph();

  OdDbGraph(const OdDbGraph&) = delete;
  OdDbGraph& operator=(const OdDbGraph&) = delete;

  // Recomputes the cycle edges when the graph is dirty, listing pStart first
  // when given. True when some node lies on a cycle or between cycles.
  // OdError eInvalidOwnerObject when pStart is not a node of this graph.
  virtual bool findCycles(OdDbGraphNode* pStart = nullptr);

  unsigned int numNodes() const { return m_nodes.size(); }
  bool isEmpty() const { return m_nodes.isEmpty(); }
  // The node at the index; null when out of range.
  OdDbGraphNode* node(unsigned int index) const;
  // The first node, or null when there are none.
  OdDbGraphNode* rootNode() const;
  // True when the cycle edges must be recomputed.
  bool isDirty() const { return m_bDirty; }
  // The number of nodes found on no cycle by the last cycle search, kept up to
  // date by addNode, delNode and delEdge while the graph is not dirty.
  int numNonCycleNodes() const { return m_nNonCycle; }

  // Takes a reference to the node and makes it a node of this graph.
  // OdError eNullObjectPointer for null, eInvalidOwnerObject when the node
  // already belongs to a graph.
  void addNode(OdDbGraphNode* pNode);
  // Disconnects the node, removes it from the graph and releases the graph's
  // reference. OdError eNullObjectPointer for null, eInvalidOwnerObject when the
  // node is not in this graph.
  void delNode(OdDbGraphNode* pNode);

  // Adds the edge pFrom -> pTo unless it exists; pTo becomes first level when
  // pFrom is the root. Does not mark the graph dirty. OdError eNullObjectPointer
  // for null, eInvalidOwnerObject unless both are nodes of this graph, OdError
  // eOk when the edge arrays of the two disagree (nothing changes then).
  void addEdge(OdDbGraphNode* pFrom, OdDbGraphNode* pTo);
  // Removes the edge pFrom -> pTo with its cycle edges. On a graph that is not
  // dirty the cycle edges and the count are brought up to date at once. Errors
  // as for addEdge.
  void delEdge(OdDbGraphNode* pFrom, OdDbGraphNode* pTo);

  // Clears the given flag bits on every node. OdError eInvalidInput, clearing
  // nothing, when the graph has nodes and kFirstLevel is among the bits.
  void clearAll(OdUInt8 flags);

  // One level of a walk: for each node of the list as it was on entry, flags it
  // kOnWorkList and appends each node it refers to that carries neither
  // kOnWorkList nor kAppended, flagging that kAppended.
  void getOutgoing(OdDbGraphNodeArray& list);

  // Releases every node and empties the graph; dirty and the count are kept.
  // Nodes the caller still holds come out without owner and edges.
  void reset();

 protected:
  // Empties the cycle edges of every node.
  void clearCycles();
  // Peels the listed nodes and every node that loses its last incoming or
  // outgoing cycle edge on the way, counting each.
  void removeNonCycleNodes(OdDbGraphNodeArray& workList);

 private:
  friend class OdDbGraphNode;

  void checkMember(const OdDbGraphNode* pNode) const;
  void listIfPeelable(OdDbGraphNode* pNode, OdDbGraphNodeArray& workList);

  bool m_bDirty;
  OdInt32 m_nNonCycle;
  OdDbGraphNodeArray m_nodes;
};

#endif  // OD_ODDBGRAPH_H
