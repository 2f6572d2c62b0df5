// The object graph: nodes and edges, cycle search by peeling, its incremental
// update when edges go, node removal, walks, flags and very long graphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "OdDbGraph.h"
#include "OdDbGraphNode.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "RxObjectImpl.h"

namespace
{
OdDbGraphNodePtr newNode()
{
  return OdDbGraphNodePtr(new OdRxObjectImpl<OdDbGraphNode>, kOdRxObjAttach);
}

// Adds n new nodes to the graph, which then holds their only reference.
std::vector<OdDbGraphNode*> addNodes(OdDbGraph& graph, int n)
{
  std::vector<OdDbGraphNode*> nodes;
  for (int i = 0; i < n; ++i)
  {
    OdDbGraphNodePtr pNode = newNode();
    graph.addNode(pNode.get());
    nodes.push_back(pNode.get());
  }
  return nodes;
}

typedef std::vector<std::pair<int, int> > Edges;

void addEdges(const std::vector<OdDbGraphNode*>& nodes, const Edges& edges)
{
  for (const auto& e : edges) nodes[e.first]->addRefTo(nodes[e.second]);
}

std::set<OdDbGraphNode*> cycleOutOf(const OdDbGraphNode* pNode)
{
  std::set<OdDbGraphNode*> s;
  for (unsigned int i = 0; i < pNode->numCycleOut(); ++i) s.insert(pNode->cycleOut(i));
  return s;
}

std::set<OdDbGraphNode*> cycleInOf(const OdDbGraphNode* pNode)
{
  std::set<OdDbGraphNode*> s;
  for (unsigned int i = 0; i < pNode->numCycleIn(); ++i) s.insert(pNode->cycleIn(i));
  return s;
}

// The positions in nodes of the cycle edges of a node.
std::set<int> indexesOf(const std::set<OdDbGraphNode*>& cycleNodes,
                        const std::vector<OdDbGraphNode*>& nodes)
{
  std::set<int> s;
  for (OdDbGraphNode* p : cycleNodes)
    s.insert(static_cast<int>(std::find(nodes.begin(), nodes.end(), p) - nodes.begin()));
  return s;
}

// True when any edge or cycle-edge array of a node of the graph holds pNode.
bool anyArrayHolds(const OdDbGraph& graph, const OdDbGraphNode* pNode)
{
  for (unsigned int i = 0; i < graph.numNodes(); ++i)
  {
    const OdDbGraphNode* p = graph.node(i);
    for (unsigned int j = 0; j < p->numOut(); ++j)
      if (p->out(j) == pNode) return true;
    for (unsigned int j = 0; j < p->numIn(); ++j)
      if (p->in(j) == pNode) return true;
    if (cycleOutOf(p).count(const_cast<OdDbGraphNode*>(pNode)) ||
        cycleInOf(p).count(const_cast<OdDbGraphNode*>(pNode)))
      return true;
  }
  return false;
}
}  // namespace

TEST(OdDbGraphNodeClass, RegistrationCreationAndInterface)
{
  // The database module registers the class at its start; stand in for it
  // unless it already ran.
  const bool bOwn = OdDbGraphNode::classDesc() == nullptr;
  if (bOwn)
  {
    EXPECT_EQ(errorCode([] { OdDbGraphNode::createObject(); }), eNotInitializedYet);
    OdDbGraphNode::registerClass();
  }
  EXPECT_EQ(errorCode([] { OdDbGraphNode::registerClass(); }), eExtendedError);
  ASSERT_NE(OdDbGraphNode::classDesc(), nullptr);
  EXPECT_EQ(text(OdDbGraphNode::classDesc()->name()), L"OdDbGraphNode");
  EXPECT_EQ(OdDbGraphNode::classDesc()->parent(), OdRxObject::classDesc());
  {
    OdDbGraphNodePtr pNode = OdDbGraphNode::createObject();
    ASSERT_FALSE(pNode.isNull());
    EXPECT_EQ(pNode->refCount(), 1);
    EXPECT_EQ(pNode->data(), nullptr);
    EXPECT_EQ(pNode->owner(), nullptr);
    EXPECT_EQ(pNode->flags(), 0);
    EXPECT_EQ(pNode->numOut() + pNode->numIn() + pNode->numCycleOut() + pNode->numCycleIn(), 0u);
    EXPECT_EQ(pNode->getRxClass(), OdDbGraphNode::classDesc());
    OdRxObject* pSame = pNode->queryInterface(OdDbGraphNode::classDesc());
    EXPECT_EQ(pSame, pNode.get());
    if (pSame) pSame->release();
  }
  if (bOwn)
  {
    OdDbGraphNode::unregisterClass();
    EXPECT_EQ(OdDbGraphNode::classDesc(), nullptr);
    EXPECT_EQ(errorCode([] { OdDbGraphNode::unregisterClass(); }), eNotInitializedYet);
  }
}

TEST(OdDbGraph, NodesEdgesAndTheirErrors)
{
  OdDbGraph graph;
  EXPECT_EQ(graph.rootNode(), nullptr);
  EXPECT_FALSE(graph.isDirty());
  EXPECT_FALSE(graph.findCycles());
  std::vector<OdDbGraphNode*> n = addNodes(graph, 3);
  EXPECT_EQ(graph.rootNode(), n[0]);
  EXPECT_EQ(graph.numNonCycleNodes(), 3);
  EXPECT_EQ(n[1]->owner(), &graph);
  EXPECT_EQ(n[1]->refCount(), 1);

  OdDbGraph other;
  std::vector<OdDbGraphNode*> foreign = addNodes(other, 1);
  OdDbGraphNodePtr pLoose = newNode();

  const struct
  {
    const char* what;
    std::function<void()> call;
    OdResult code;
  } cases[] = {
      {"add null", [&] { graph.addNode(nullptr); }, eNullObjectPointer},
      {"add owned", [&] { graph.addNode(n[1]); }, eInvalidOwnerObject},
      {"add foreign", [&] { graph.addNode(foreign[0]); }, eInvalidOwnerObject},
      {"del null", [&] { graph.delNode(nullptr); }, eNullObjectPointer},
      {"del foreign", [&] { graph.delNode(foreign[0]); }, eInvalidOwnerObject},
      {"del loose", [&] { graph.delNode(pLoose.get()); }, eInvalidOwnerObject},
      {"edge from null", [&] { graph.addEdge(nullptr, n[0]); }, eNullObjectPointer},
      {"edge to null", [&] { graph.addEdge(n[0], nullptr); }, eNullObjectPointer},
      {"edge to foreign", [&] { graph.addEdge(n[0], foreign[0]); }, eInvalidOwnerObject},
      {"edge to loose", [&] { graph.addEdge(n[0], pLoose.get()); }, eInvalidOwnerObject},
      {"del edge null", [&] { graph.delEdge(n[0], nullptr); }, eNullObjectPointer},
      {"del edge foreign", [&] { graph.delEdge(foreign[0], n[0]); }, eInvalidOwnerObject},
      {"ref from loose", [&] { pLoose->addRefTo(n[0]); }, eInvalidOwnerObject},
      {"ref to foreign", [&] { n[0]->addRefTo(foreign[0]); }, eInvalidOwnerObject},
      {"unref null", [&] { n[0]->removeRefTo(nullptr); }, eNullObjectPointer},
      {"unref foreign", [&] { n[0]->removeRefTo(foreign[0]); }, eInvalidOwnerObject},
      {"unref from loose", [&] { pLoose->removeRefTo(n[0]); }, eInvalidOwnerObject},
      {"disconnect loose", [&] { pLoose->disconnectAll(); }, eInvalidOwnerObject},
      {"cycles from foreign", [&] { graph.findCycles(foreign[0]); }, eInvalidOwnerObject},
  };
  for (const auto& c : cases) EXPECT_EQ(errorCode(c.call), c.code) << c.what;
  // None of the refused calls changed anything.
  EXPECT_EQ(graph.numNodes(), 3u);
  EXPECT_FALSE(graph.isDirty());
  for (OdDbGraphNode* p : n) EXPECT_EQ(p->numOut() + p->numIn(), 0u);

  // An edge added twice is one edge; edges from the root mark first level.
  graph.addEdge(n[0], n[1]);
  graph.addEdge(n[0], n[1]);
  n[1]->addRefTo(n[2]);
  n[1]->addRefTo(n[2]);
  EXPECT_TRUE(graph.isDirty());
  EXPECT_EQ(n[0]->numOut(), 1u);
  EXPECT_EQ(n[1]->numIn(), 1u);
  EXPECT_EQ(n[1]->numOut(), 1u);
  EXPECT_EQ(n[2]->numIn(), 1u);
  EXPECT_EQ(n[1]->out(0), n[2]);
  EXPECT_EQ(n[2]->in(0), n[1]);
  EXPECT_EQ(n[2]->in(1), nullptr);
  EXPECT_TRUE(n[1]->isMarkedAs(OdDbGraphNode::kFirstLevel));
  EXPECT_FALSE(n[2]->isMarkedAs(OdDbGraphNode::kFirstLevel));

  EXPECT_EQ(n[0]->removeRefTo(n[1]), n[0]);
  EXPECT_FALSE(n[1]->isMarkedAs(OdDbGraphNode::kFirstLevel));
  EXPECT_EQ(n[0]->numOut(), 0u);
  EXPECT_EQ(n[1]->numIn(), 0u);
}

// Each case: node count, edges, whether a cycle remains, how many nodes lie on
// no cycle, and which nodes keep cycle edges.
TEST(OdDbGraph, FindCycles)
{
  const struct
  {
    const char* what;
    int nNodes;
    Edges edges;
    bool bCycle;
    int count;
    std::set<int> onCycle;
  } cases[] = {
      {"chain", 3, {{0, 1}, {1, 2}}, false, 3, {}},
      {"closed chain", 3, {{0, 1}, {1, 2}, {2, 0}}, true, 0, {0, 1, 2}},
      {"two-cycle and a tail", 3, {{0, 1}, {1, 0}, {1, 2}}, true, 1, {0, 1}},
      {"self cycle", 2, {{0, 0}, {0, 1}}, true, 1, {0}},
      {"self cycle reached", 3, {{0, 1}, {1, 1}, {1, 2}}, true, 2, {1}},
      {"two cycles sharing a node", 3, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}, true, 0, {0, 1, 2}},
      {"diamond", 4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, false, 4, {}},
      {"path between cycles",
       5,
       {{0, 1}, {1, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 3}},
       true,
       0,
       {0, 1, 2, 3, 4}},
      {"cycle feeding a tree",
       6,
       {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {3, 5}},
       true,
       3,
       {0, 1, 2}},
      {"isolated nodes", 4, {{1, 2}, {2, 1}}, true, 2, {1, 2}},
  };
  for (const auto& c : cases)
  {
    OdDbGraph graph;
    std::vector<OdDbGraphNode*> n = addNodes(graph, c.nNodes);
    addEdges(n, c.edges);
    for (int start : {-1, c.nNodes - 1})
    {
      // Mark the graph dirty again through an edge that already exists.
      if (start >= 0) n[c.edges[0].first]->addRefTo(n[c.edges[0].second]);
      EXPECT_EQ(graph.findCycles(start >= 0 ? n[start] : nullptr), c.bCycle) << c.what;
      EXPECT_FALSE(graph.isDirty()) << c.what;
      EXPECT_EQ(graph.numNonCycleNodes(), c.count) << c.what;
      for (int i = 0; i < c.nNodes; ++i)
      {
        const bool bKeeps = n[i]->numCycleIn() != 0 && n[i]->numCycleOut() != 0;
        const bool bNone = n[i]->numCycleIn() == 0 && n[i]->numCycleOut() == 0;
        EXPECT_EQ(bKeeps, c.onCycle.count(i) == 1) << c.what << " node " << i;
        EXPECT_TRUE(bKeeps || bNone) << c.what << " node " << i;
        EXPECT_FALSE(n[i]->isMarkedAs(OdDbGraphNode::kOnWorkList)) << c.what;
      }
    }
  }
}

TEST(OdDbGraph, AddingAnEdgeClosesACycle)
{
  OdDbGraph graph;
  std::vector<OdDbGraphNode*> n = addNodes(graph, 3);
  addEdges(n, {{0, 1}, {1, 2}});
  EXPECT_FALSE(graph.findCycles());
  n[2]->addRefTo(n[0]);
  EXPECT_TRUE(graph.isDirty());
  EXPECT_TRUE(graph.findCycles());
  EXPECT_EQ(graph.numNonCycleNodes(), 0);
  EXPECT_EQ(cycleOutOf(n[2]), std::set<OdDbGraphNode*>{n[0]});
  EXPECT_EQ(cycleInOf(n[0]), std::set<OdDbGraphNode*>{n[2]});
}

TEST(OdDbGraph, DelEdgeOnACleanGraphUpdatesAtOnce)
{
  // A -> B -> A plus B -> C; removing B -> A leaves no cycle, without a new search.
  OdDbGraph graph;
  std::vector<OdDbGraphNode*> n = addNodes(graph, 3);
  addEdges(n, {{0, 1}, {1, 0}, {1, 2}});
  ASSERT_TRUE(graph.findCycles());
  graph.delEdge(n[1], n[0]);
  EXPECT_FALSE(graph.isDirty());
  EXPECT_EQ(graph.numNonCycleNodes(), 3);
  for (OdDbGraphNode* p : n) EXPECT_EQ(p->numCycleIn() + p->numCycleOut(), 0u);
  EXPECT_FALSE(graph.findCycles());
  EXPECT_EQ(n[1]->numIn(), 1u);
  EXPECT_EQ(n[0]->numIn(), 0u);

  // Two cycles sharing B: removing one edge of one cycle keeps the other.
  OdDbGraph shared;
  std::vector<OdDbGraphNode*> m = addNodes(shared, 3);
  addEdges(m, {{0, 1}, {1, 0}, {1, 2}, {2, 1}});
  ASSERT_TRUE(shared.findCycles());
  shared.delEdge(m[1], m[0]);
  EXPECT_EQ(shared.numNonCycleNodes(), 1);
  EXPECT_EQ(m[0]->numCycleIn() + m[0]->numCycleOut(), 0u);
  EXPECT_EQ(cycleOutOf(m[1]), std::set<OdDbGraphNode*>{m[2]});
  EXPECT_TRUE(shared.findCycles());
  // Removing an edge that was already peeled changes nothing and counts nothing.
  shared.delEdge(m[0], m[1]);
  EXPECT_EQ(shared.numNonCycleNodes(), 1);
  shared.delEdge(m[2], m[1]);
  EXPECT_EQ(shared.numNonCycleNodes(), 3);
  EXPECT_FALSE(shared.findCycles());

  // A self cycle goes with its edge.
  OdDbGraph self;
  std::vector<OdDbGraphNode*> s = addNodes(self, 2);
  addEdges(s, {{0, 0}, {0, 1}});
  ASSERT_TRUE(self.findCycles());
  self.delEdge(s[0], s[0]);
  EXPECT_EQ(self.numNonCycleNodes(), 2);
  EXPECT_FALSE(self.findCycles());
}

// The update that delEdge makes on a clean graph must equal a full search of
// the remaining edges, on graphs with many overlapping cycles and self cycles.
TEST(OdDbGraph, DelEdgeAgreesWithAFullSearch)
{
  std::mt19937 random(20261217u);
  for (int round = 0; round < 60; ++round)
  {
    const int nNodes = 1 + static_cast<int>(random() % 12);
    OdDbGraph graph;
    std::vector<OdDbGraphNode*> n = addNodes(graph, nNodes);
    Edges edges;
    const int nEdges = static_cast<int>(random() % (2 * nNodes + 1));
    for (int i = 0; i < nEdges; ++i)
      edges.emplace_back(static_cast<int>(random() % nNodes), static_cast<int>(random() % nNodes));
    addEdges(n, edges);
    graph.findCycles();
    std::shuffle(edges.begin(), edges.end(), random);
    std::set<std::pair<int, int> > remaining(edges.begin(), edges.end());
    for (const auto& e : edges)
    {
      graph.delEdge(n[e.first], n[e.second]);
      remaining.erase(e);
      ASSERT_FALSE(graph.isDirty());

      OdDbGraph fresh;
      std::vector<OdDbGraphNode*> m = addNodes(fresh, nNodes);
      addEdges(m, Edges(remaining.begin(), remaining.end()));
      const bool bCycle = fresh.findCycles();
      ASSERT_EQ(graph.numNonCycleNodes(), fresh.numNonCycleNodes()) << "round " << round;
      for (int i = 0; i < nNodes; ++i)
      {
        ASSERT_EQ(indexesOf(cycleInOf(n[i]), n), indexesOf(cycleInOf(m[i]), m))
            << "round " << round << " node " << i;
        ASSERT_EQ(indexesOf(cycleOutOf(n[i]), n), indexesOf(cycleOutOf(m[i]), m))
            << "round " << round << " node " << i;
      }
      ASSERT_EQ(graph.findCycles(), bCycle);
    }
    EXPECT_EQ(graph.numNonCycleNodes(), nNodes);
  }
}

TEST(OdDbGraph, RemovingNodesLeavesNoDanglingEdges)
{
  // A -> B -> C -> A with D hanging off B; B is removed while the caller holds it.
  OdDbGraph graph;
  std::vector<OdDbGraphNode*> n = addNodes(graph, 4);
  addEdges(n, {{0, 1}, {1, 2}, {2, 0}, {1, 3}});
  ASSERT_TRUE(graph.findCycles());
  EXPECT_EQ(graph.numNonCycleNodes(), 1);
  OdDbGraphNodePtr pHeld(n[1]);
  graph.delNode(n[1]);
  EXPECT_TRUE(graph.isDirty());
  EXPECT_EQ(graph.numNodes(), 3u);
  EXPECT_EQ(pHeld->refCount(), 1);
  EXPECT_EQ(pHeld->owner(), nullptr);
  EXPECT_EQ(pHeld->numOut() + pHeld->numIn() + pHeld->numCycleOut() + pHeld->numCycleIn(), 0u);
  EXPECT_FALSE(anyArrayHolds(graph, pHeld.get()));
  // Work on the dirty graph reads the neighbours' cycle edges.
  graph.delEdge(n[2], n[0]);
  n[0]->removeRefTo(n[2]);
  n[3]->disconnectAll();
  EXPECT_FALSE(graph.findCycles());
  EXPECT_EQ(graph.numNonCycleNodes(), 3);
  // The removed node can join another graph.
  OdDbGraph other;
  other.addNode(pHeld.get());
  EXPECT_EQ(pHeld->owner(), &other);

  // Removing nodes one after another after a search, the graph's own reference
  // being the last: the count follows, with or without a new search.
  OdDbGraph ring;
  std::vector<OdDbGraphNode*> r = addNodes(ring, 6);
  addEdges(r, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 5}});
  ASSERT_TRUE(ring.findCycles());
  EXPECT_EQ(ring.numNonCycleNodes(), 3);
  ring.delNode(r[4]);
  EXPECT_FALSE(ring.isDirty());
  EXPECT_EQ(ring.numNonCycleNodes(), 2);
  ring.delNode(r[1]);
  EXPECT_TRUE(ring.isDirty());
  // The neighbours of the removed node keep only their cycle edges to each other.
  EXPECT_EQ(cycleInOf(r[0]), std::set<OdDbGraphNode*>{r[2]});
  EXPECT_EQ(r[0]->numCycleOut(), 0u);
  EXPECT_EQ(r[2]->numCycleIn(), 0u);
  EXPECT_EQ(cycleOutOf(r[2]), std::set<OdDbGraphNode*>{r[0]});
  EXPECT_FALSE(ring.findCycles());
  EXPECT_EQ(ring.numNonCycleNodes(), 4);
  EXPECT_EQ(ring.rootNode(), r[0]);
  ring.delNode(r[0]);
  EXPECT_EQ(ring.rootNode(), r[2]);
  EXPECT_EQ(ring.numNonCycleNodes(), 3);
}

TEST(OdDbGraph, ResetAndDestructionReleaseNodesCleanly)
{
  OdDbGraphNodePtr pHeld;
  {
    OdDbGraph graph;
    std::vector<OdDbGraphNode*> n = addNodes(graph, 3);
    addEdges(n, {{0, 1}, {1, 2}, {2, 1}});
    ASSERT_TRUE(graph.findCycles());
    pHeld = n[1];
    graph.reset();
    EXPECT_EQ(graph.numNodes(), 0u);
    EXPECT_EQ(graph.rootNode(), nullptr);
    EXPECT_EQ(pHeld->refCount(), 1);
    EXPECT_EQ(pHeld->owner(), nullptr);
    EXPECT_EQ(pHeld->numOut() + pHeld->numIn() + pHeld->numCycleOut() + pHeld->numCycleIn(), 0u);
    graph.addNode(pHeld.get());
    addNodes(graph, 1);
    pHeld->addRefTo(graph.node(1));
  }
  // The graph is gone; the node it held is free and edge-less.
  EXPECT_EQ(pHeld->owner(), nullptr);
  EXPECT_EQ(pHeld->numOut(), 0u);
  EXPECT_EQ(pHeld->refCount(), 1);
}

TEST(OdDbGraph, ClearAllAndGetOutgoing)
{
  OdDbGraph empty;
  EXPECT_EQ(errorCode([&] { empty.clearAll(OdDbGraphNode::kFirstLevel); }), eOk);

  OdDbGraph graph;
  std::vector<OdDbGraphNode*> n = addNodes(graph, 5);
  addEdges(n, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 0}, {3, 4}});
  n[4]->markAs(0x81);

  OdDbGraphNodeArray list;
  list.append(n[0]);
  graph.getOutgoing(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1], n[1]);
  EXPECT_EQ(list[2], n[2]);
  EXPECT_TRUE(n[0]->isMarkedAs(OdDbGraphNode::kOnWorkList));
  EXPECT_TRUE(n[1]->isMarkedAs(OdDbGraphNode::kAppended));
  EXPECT_TRUE(n[1]->isMarkedAs(OdDbGraphNode::kFirstLevel));
  graph.getOutgoing(list);
  // Only the next level comes in: 3 once, though both 1 and 2 refer to it.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[3], n[3]);
  graph.getOutgoing(list);
  // 0 was visited already; 4 is new.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[4], n[4]);
  graph.getOutgoing(list);
  EXPECT_EQ(list.size(), 5u);

  // A walk leaves kOnWorkList behind; a later search must not take it for its own.
  n[4]->addRefTo(n[4]);
  n[4]->removeRefTo(n[4]);
  EXPECT_TRUE(graph.findCycles());
  EXPECT_EQ(graph.numNonCycleNodes(), 1);

  EXPECT_EQ(
      errorCode([&] { graph.clearAll(OdDbGraphNode::kFirstLevel | OdDbGraphNode::kAppended); }),
      eInvalidInput);
  EXPECT_TRUE(n[1]->isMarkedAs(OdDbGraphNode::kAppended));
  EXPECT_TRUE(n[1]->isMarkedAs(OdDbGraphNode::kFirstLevel));
  graph.clearAll(OdDbGraphNode::kOnWorkList | OdDbGraphNode::kAppended | 0x01);
  for (OdDbGraphNode* p : n)
    EXPECT_FALSE(p->isMarkedAs(OdDbGraphNode::kOnWorkList | OdDbGraphNode::kAppended | 0x01));
  EXPECT_TRUE(n[4]->isMarkedAs(0x80));
  EXPECT_TRUE(n[2]->isMarkedAs(OdDbGraphNode::kFirstLevel));
}

// A million nodes in a chain: searches, incremental updates and the release of
// the graph work without deep recursion.
TEST(OdDbGraph, LongChain)
{
  const int nNodes = 1000000;
  OdDbGraph graph;
  std::vector<OdDbGraphNode*> n = addNodes(graph, nNodes);
  for (int i = 0; i + 1 < nNodes; ++i) n[i]->addRefTo(n[i + 1]);
  EXPECT_FALSE(graph.findCycles());
  EXPECT_EQ(graph.numNonCycleNodes(), nNodes);

  n[nNodes - 1]->addRefTo(n[0]);
  EXPECT_TRUE(graph.findCycles(n[nNodes / 2]));
  EXPECT_EQ(graph.numNonCycleNodes(), 0);

  // Cutting the ring in the middle peels all of it at once.
  graph.delEdge(n[nNodes / 2], n[nNodes / 2 + 1]);
  EXPECT_FALSE(graph.isDirty());
  EXPECT_EQ(graph.numNonCycleNodes(), nNodes);
  EXPECT_FALSE(graph.findCycles());
  EXPECT_EQ(n[0]->numCycleIn() + n[nNodes - 1]->numCycleOut(), 0u);

  graph.delNode(n[nNodes - 1]);
  EXPECT_EQ(graph.numNonCycleNodes(), nNodes - 1);
}
