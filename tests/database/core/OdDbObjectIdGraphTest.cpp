// The object id graph: its node class and finding the node of an object.
#include <gtest/gtest.h>

#include "../../runtime/RuntimeTestSupport.h"
#include "OdDbHandle.h"
#include "OdDbObjectIdGraph.h"
#include "OdDbObjectIdGraphNode.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "RxObjectImpl.h"

namespace
{
// Stubs without a database stand in for the objects.
struct Stubs
{
  explicit Stubs(int n)
  {
    for (int i = 0; i < n; ++i)
      stubs.push_back(oddbNewStub(nullptr, OdDbHandle(OdUInt64(0x20 + i))));
  }
  ~Stubs()
  {
    for (OdDbStub*& p : stubs) oddbDeleteStub(&p);
  }
  OdDbObjectId id(int i) const { return OdDbObjectId(stubs[i]); }
  std::vector<OdDbStub*> stubs;
};

OdDbObjectIdGraphNode* addIdNode(OdDbGraph& graph, const OdDbObjectId& id)
{
  OdDbObjectIdGraphNodePtr pNode(new OdRxObjectImpl<OdDbObjectIdGraphNode>(id), kOdRxObjAttach);
  graph.addNode(pNode.get());
  return pNode.get();
}
}  // namespace

TEST(OdDbObjectIdGraphNodeClass, RegistrationAndCreation)
{
  ScopedClasses base;
  base.add<OdDbGraphNode>();
  const bool bOwn = OdDbObjectIdGraphNode::classDesc() == nullptr;
  if (bOwn) OdDbObjectIdGraphNode::registerClass();
  EXPECT_EQ(errorCode([] { OdDbObjectIdGraphNode::registerClass(); }), eExtendedError);
  OdRxClass* pClass = OdDbObjectIdGraphNode::classDesc();
  ASSERT_NE(pClass, nullptr);
  EXPECT_EQ(text(pClass->name()), L"OdDbObjectIdGraphNode");
  EXPECT_EQ(pClass->parent(), OdDbGraphNode::classDesc());
  {
    OdRxObjectPtr pObject = pClass->create();
    ASSERT_FALSE(pObject.isNull());
    EXPECT_EQ(pObject->refCount(), 1);
    OdDbObjectIdGraphNodePtr pNode = OdDbObjectIdGraphNode::createObject();
    EXPECT_TRUE(pNode->id().isNull());
    EXPECT_EQ(pNode->getRxClass(), pClass);
    // The node answers for its base class too.
    OdRxObject* pBase = pNode->queryInterface(OdDbGraphNode::classDesc());
    EXPECT_EQ(pBase, pNode.get());
    if (pBase) pBase->release();
  }
  if (bOwn)
  {
    OdDbObjectIdGraphNode::unregisterClass();
    EXPECT_EQ(errorCode([] { OdDbObjectIdGraphNode::unregisterClass(); }), eNotInitializedYet);
  }
}

TEST(OdDbObjectIdGraph, FindNode)
{
  Stubs stubs(5);
  OdDbObjectIdGraph graph;
  EXPECT_EQ(graph.findNode(stubs.id(0)), nullptr);
  EXPECT_EQ(graph.findNode(OdDbObjectId()), nullptr);

  OdDbObjectIdGraphNode* p0 = addIdNode(graph, stubs.id(0));
  // A plain node added through the base graph stands for no object.
  OdDbGraphNodePtr pPlain(new OdRxObjectImpl<OdDbGraphNode>, kOdRxObjAttach);
  graph.addNode(pPlain.get());
  OdDbObjectIdGraphNode* p2 = addIdNode(graph, stubs.id(2));
  OdDbObjectIdGraphNode* p2Again = addIdNode(graph, stubs.id(2));
  OdDbObjectIdGraphNode* pNull = addIdNode(graph, OdDbObjectId());

  const struct
  {
    OdDbObjectId id;
    OdDbObjectIdGraphNode* pExpected;
  } cases[] = {
      {stubs.id(0), p0},      {stubs.id(2), p2},  // the one nearer the front
      {stubs.id(1), nullptr}, {stubs.id(4), nullptr}, {OdDbObjectId(), pNull},
  };
  for (const auto& c : cases) EXPECT_EQ(graph.findNode(c.id), c.pExpected);

  graph.delNode(p2);
  EXPECT_EQ(graph.findNode(stubs.id(2)), p2Again);
  EXPECT_EQ(p2Again->id(), stubs.id(2));
}
