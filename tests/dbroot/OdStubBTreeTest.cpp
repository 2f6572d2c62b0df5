// The handle index: lookup, insertion and splits, the in-order walk, handle
// exchange, release through the factory, and the error that names an object.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "OdAlloc.h"
#include "OdDbStub.h"
#include "OdDbStubFactory.h"
#include "OdError.h"
#include "OdError_WithId.h"
#include "OdResultMessages.h"
#include "OdStubBTree.h"
#include "OdString.h"
#include "RxObjectImpl.h"

namespace
{
// Counts what passes through it; stubs are real records.
class CountingFactory : public OdDbStubFactory
{
public:
  explicit CountingFactory(int* pDestroyed, std::vector<OdUInt64>* pFreed)
    : m_pDestroyed(pDestroyed), m_pFreed(pFreed)
  {
  }
  ~CountingFactory() override { ++*m_pDestroyed; }
  OdDbStub* newStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle) override
  {
    return oddbNewStub(pDb, handle);
  }
  void freeStub(OdDbStub* pStub) override
  {
    if (!pStub)
      return;
    m_pFreed->push_back(pStub->handle);
    oddbDeleteStub(&pStub);
  }

private:
  int* m_pDestroyed;
  std::vector<OdUInt64>* m_pFreed;
};

std::vector<OdUInt64> walk(const OdStubBTree& tree)
{
  std::vector<OdUInt64> handles;
  OdStubBTree::Iterator it;
  for (it.start(tree); !it.done(); it.next())
    handles.push_back(it.stub()->handle);
  EXPECT_EQ(it.stub(), nullptr);
  return handles;
}

std::vector<OdUInt64> keysOf(const OdStubBTree::Node* pNode)
{
  std::vector<OdUInt64> keys;
  for (int i = 0; i < pNode->count; ++i)
    keys.push_back(pNode->keys[i]->handle);
  return keys;
}

std::vector<OdUInt64> range(OdUInt64 first, OdUInt64 last)
{
  std::vector<OdUInt64> values;
  for (OdUInt64 v = first; v <= last; ++v)
    values.push_back(v);
  return values;
}
}  // namespace

TEST(OdStubBTree, EmptyTreeAndHandleSeed)
{
  OdStubBTree tree(nullptr);
  EXPECT_EQ(tree.findStub(1), nullptr);
  EXPECT_EQ(tree.nextHandle(), 1u);
  EXPECT_TRUE(walk(tree).empty());

  OdDbStub* pFive = tree.createStub(nullptr, 5);
  EXPECT_EQ(tree.nextHandle(), 6u);
  tree.createStub(nullptr, 3);
  EXPECT_EQ(tree.nextHandle(), 6u);
  EXPECT_EQ(tree.count(), 2);
  EXPECT_EQ(tree.findStub(5), pFive);
  EXPECT_EQ(tree.findStub(4), nullptr);
  EXPECT_EQ(walk(tree), (std::vector<OdUInt64>{3, 5}));
}

TEST(OdStubBTree, RootSplitsAtTheTwentyThirdKey)
{
  OdStubBTree tree(nullptr);
  for (OdUInt64 h = 1; h <= 22; ++h)
    tree.createStub(nullptr, h);
  EXPECT_EQ(keysOf(tree.root()), range(1, 22));
  tree.createStub(nullptr, 23);
  EXPECT_EQ(keysOf(tree.root()), std::vector<OdUInt64>{12});
  EXPECT_EQ(keysOf(tree.root()->children[0]), range(1, 11));
  EXPECT_EQ(keysOf(tree.root()->children[1]), range(13, 23));
}

TEST(OdStubBTree, DuplicateHandleThrowsAndChangesNothing)
{
  OdStubBTree tree(nullptr);
  OdDbStub* pFirst = tree.createStub(nullptr, 7);
  try
  {
    tree.createStub(nullptr, 7);
    FAIL() << "no error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eHandleAlreadyExists);
  }
  EXPECT_EQ(tree.count(), 1);
  EXPECT_EQ(tree.nextHandle(), 8u);
  EXPECT_EQ(tree.findStub(7), pFirst);
}

TEST(OdStubBTree, ManyHandlesInRandomOrderWalkAscending)
{
  std::vector<OdUInt64> handles = range(1, 5000);
  handles.push_back(~OdUInt64(0) - 1);  // compared unsigned, sorts last
  std::mt19937 random(42);
  std::shuffle(handles.begin(), handles.end(), random);
  OdStubBTree tree(nullptr);
  for (OdUInt64 h : handles)
    tree.createStub(nullptr, h);
  std::sort(handles.begin(), handles.end());
  EXPECT_EQ(walk(tree), handles);
  for (OdUInt64 h : handles)
    ASSERT_NE(tree.findStub(h), nullptr) << h;
  EXPECT_EQ(tree.findStub(5001), nullptr);
  EXPECT_EQ(tree.nextHandle(), ~OdUInt64(0));
}

TEST(OdStubBTree, SingleStubWalk)
{
  OdStubBTree tree(nullptr);
  OdDbStub* pStub = tree.createStub(nullptr, 0x42);
  OdStubBTree::Iterator it;
  it.start(tree);
  ASSERT_FALSE(it.done());
  EXPECT_EQ(it.stub(), pStub);
  it.next();
  EXPECT_TRUE(it.done());
  it.next();  // past the end stays done
  EXPECT_TRUE(it.done());
}

TEST(OdStubBTree, SwapHandles)
{
  OdStubBTree tree(nullptr);
  for (OdUInt64 h = 1; h <= 100; ++h)
    tree.createStub(nullptr, h);
  OdDbStub* pTen = tree.findStub(10);
  OdDbStub* pNinety = tree.findStub(90);

  tree.swapHandles(10, 1000);  // one absent: nothing changes
  EXPECT_EQ(tree.findStub(10), pTen);
  EXPECT_EQ(OdUInt64(pTen->handle), 10u);

  tree.swapHandles(10, 90);
  EXPECT_EQ(OdUInt64(pTen->handle), 90u);
  EXPECT_EQ(OdUInt64(pNinety->handle), 10u);
  EXPECT_EQ(tree.findStub(90), pTen);
  EXPECT_EQ(tree.findStub(10), pNinety);
  EXPECT_EQ(walk(tree), range(1, 100));
}

TEST(OdStubBTree, ReleasesStubsLevelByLevelAndTheFactoryWithTheTree)
{
  int destroyed = 0;
  std::vector<OdUInt64> freed;
  {
    OdStubBTree tree(new CountingFactory(&destroyed, &freed));
    for (OdUInt64 h = 1; h <= 23; ++h)
      tree.createStub(nullptr, h);
  }
  EXPECT_EQ(destroyed, 1);
  std::vector<OdUInt64> expected{12};
  for (OdUInt64 h = 1; h <= 11; ++h)
    expected.push_back(h);
  for (OdUInt64 h = 13; h <= 23; ++h)
    expected.push_back(h);
  EXPECT_EQ(freed, expected);
}

TEST(OdDbStub, DeleteReleasesTheObjectAndFreesLinks)
{
  OdDbStub* pStub = oddbNewStub(nullptr, 9);
  OdRxObjectPtr pObject = OdRxObjectImpl<OdRxObject>::createObject();
  pStub->object = pObject.get();
  pStub->object->addRef();
  // A chain of two link records, each keeping the next in its second word.
  void** first = static_cast<void**>(odrxAlloc(16));
  void** second = static_cast<void**>(odrxAlloc(16));
  first[1] = second;
  second[1] = nullptr;
  pStub->link = first;
  oddbDeleteStub(&pStub);
  EXPECT_EQ(pStub, nullptr);
  EXPECT_EQ(pObject->refCount(), 1);  // leak checking covers the link records
  oddbDeleteStub(&pStub);            // null is ignored
  EXPECT_EQ(oddbStubDatabase(nullptr), nullptr);
}

TEST(OdError_WithId, DescriptionNamesTheObject)
{
  OdDbStub* pStub = oddbNewStub(nullptr, 0x1A);
  const OdString message = odFormatResultMessage(62, nullptr);
  OdError_WithId unnamed(OdResult(62), pStub);
  EXPECT_EQ(unnamed.code(), OdResult(62));
  EXPECT_EQ(unnamed.objectId(), pStub);
  EXPECT_STREQ(unnamed.description().c_str(), (message + L": <object> (1A)").c_str());
  OdError_WithId named(OdResult(62), pStub, L"AcDbLine");
  EXPECT_STREQ(named.description().c_str(), (message + L": <AcDbLine> (1A)").c_str());
  OdError_WithId nullId(eHandleAlreadyExists, nullptr);
  EXPECT_TRUE(nullId.description().right(4) == L" (0)");
  oddbDeleteStub(&pStub);
}
