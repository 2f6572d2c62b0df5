// The handle index of a database.
#include "OdStubBTree.h"

#include <cstring>
#include <deque>
#include <new>
#include <utility>

#include "OdAlloc.h"
#include "OdDbStub.h"
#include "OdDbStubFactory.h"
#include "OdError.h"

namespace
{
typedef OdStubBTree::Node Node;

enum InsertResult
{
  kDuplicate = 0,
  kSplit = 1,
  kInserted = 2
};

Node* newNode()
{
  void* memory = odrxAlloc(sizeof(Node));
  if (!memory)
    throw std::bad_alloc();
  std::memset(memory, 0, sizeof(Node));
  return static_cast<Node*>(memory);
}

// The number of keys of the node whose handle is below `handle`.
int keysBelow(const Node* pNode, OdUInt64 handle)
{
  int i = pNode->count;
  while (i > 0 && OdUInt64(pNode->keys[i - 1]->handle) >= handle)
    --i;
  return i;
}

// Puts (stub, right) at position i of a node with free room.
void insertAt(Node* pNode, int i, OdDbStub* pStub, Node* pRight)
{
  const int n = pNode->count;
  std::memmove(pNode->keys + i + 1, pNode->keys + i, sizeof(OdDbStub*) * (n - i));
  std::memmove(pNode->children + i + 2, pNode->children + i + 1, sizeof(Node*) * (n - i));
  pNode->keys[i] = pStub;
  pNode->children[i + 1] = pRight;
  ++pNode->count;
}

// Puts (stub, right) at position i of a full node: the lower 11 keys stay, key 11
// moves up through `promoted`, the upper 11 go to a new right node.
void splitNode(Node* pNode, int i, OdDbStub* pStub, Node* pRight, OdDbStub*& promoted, Node*& pNewRight)
{
  const int kMax = OdStubBTree::kMaxKeys;
  OdDbStub* keys[kMax + 1];
  Node* children[kMax + 2];
  std::memcpy(keys, pNode->keys, sizeof(OdDbStub*) * i);
  keys[i] = pStub;
  std::memcpy(keys + i + 1, pNode->keys + i, sizeof(OdDbStub*) * (kMax - i));
  std::memcpy(children, pNode->children, sizeof(Node*) * (i + 1));
  children[i + 1] = pRight;
  std::memcpy(children + i + 2, pNode->children + i + 1, sizeof(Node*) * (kMax - i));

  Node* pNew = newNode();
  const int half = kMax / 2;  // 11
  std::memset(pNode->keys, 0, sizeof(pNode->keys));
  std::memset(pNode->children, 0, sizeof(pNode->children));
  std::memcpy(pNode->keys, keys, sizeof(OdDbStub*) * half);
  std::memcpy(pNode->children, children, sizeof(Node*) * (half + 1));
  pNode->count = half;
  promoted = keys[half];
  std::memcpy(pNew->keys, keys + half + 1, sizeof(OdDbStub*) * half);
  std::memcpy(pNew->children, children + half + 1, sizeof(Node*) * (half + 1));
  pNew->count = half;
  pNewRight = pNew;
}

// Inserts below pNode. The tree is at most a few levels deep (22 keys a node), so
// this recursion is bounded by the handle range, not by the input.
InsertResult insertInto(Node* pNode, OdDbStub* pStub, OdDbStub*& promoted, Node*& pNewRight)
{
  const OdUInt64 handle = pStub->handle;
  int i = keysBelow(pNode, handle);
  if (i < pNode->count && OdUInt64(pNode->keys[i]->handle) == handle)
    return kDuplicate;

  OdDbStub* pUp = pStub;
  Node* pRight = nullptr;
  if (pNode->children[i])
  {
    const InsertResult result = insertInto(pNode->children[i], pStub, pUp, pRight);
    if (result != kSplit)
      return result;
    i = keysBelow(pNode, pUp->handle);
  }
  if (pNode->count < OdStubBTree::kMaxKeys)
  {
    insertAt(pNode, i, pUp, pRight);
    return kInserted;
  }
  splitNode(pNode, i, pUp, pRight, promoted, pNewRight);
  return kSplit;
}
}  // namespace

OdStubBTree::OdStubBTree(OdDbStubFactory* pFactory)
{
  if (pFactory)
  {
    void* memory = odrxAlloc(sizeof(SharedFactory));
    if (!memory)
      throw std::bad_alloc();
    m_factory = new (memory) SharedFactory{pFactory, 1};
  }
}

OdStubBTree::~OdStubBTree()
{
  freeAll();
  if (m_factory && --m_factory->holders == 0)
  {
    delete m_factory->pFactory;
    odrxFree(m_factory);
  }
}

OdDbStub** OdStubBTree::findSlot(const OdDbHandle& handle, Node* pNode) const
{
  while (pNode)
  {
    const int i = keysBelow(pNode, handle);
    if (i < pNode->count && pNode->keys[i]->handle == handle)
      return &pNode->keys[i];
    pNode = pNode->children[i];
  }
  return nullptr;
}

OdDbStub* OdStubBTree::findStub(const OdDbHandle& handle) const
{
  OdDbStub** slot = findSlot(handle, m_pRoot);
  return slot ? *slot : nullptr;
}

bool OdStubBTree::insert(OdDbStub* pStub)
{
  if (!m_pRoot)
  {
    m_pRoot = newNode();
    m_pRoot->keys[0] = pStub;
    m_pRoot->count = 1;
    return true;
  }
  OdDbStub* promoted = nullptr;
  Node* pRight = nullptr;
  const InsertResult result = insertInto(m_pRoot, pStub, promoted, pRight);
  if (result == kSplit)
  {
    Node* pNewRoot = newNode();
    pNewRoot->count = 1;
    pNewRoot->keys[0] = promoted;
    pNewRoot->children[0] = m_pRoot;
    pNewRoot->children[1] = pRight;
    m_pRoot = pNewRoot;
  }
  return result != kDuplicate;
}

void OdStubBTree::discardStub(OdDbStub* pStub)
{
  // A stub goes back to the factory that made it.
  if (factory())
    factory()->freeStub(pStub);
  else
    oddbDeleteStub(&pStub);
}

OdDbStub* OdStubBTree::createStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle)
{
  // Handle 0 is the null handle: no object has it.
  if (handle.isNull())
    throw OdError(eInvalidInput);
  OdDbStub* pStub = factory() ? factory()->newStub(pDb, handle) : oddbNewStub(pDb, handle);
  bool inserted = false;
  try
  {
    inserted = insert(pStub);
  }
  catch (...)
  {
    discardStub(pStub);
    throw;
  }
  if (!inserted)
  {
    discardStub(pStub);
    throw OdError(eHandleAlreadyExists);
  }
  ++m_count;
  // The next handle stops at the largest one instead of wrapping to the null
  // handle; handing that one out again then fails as a duplicate.
  const OdUInt64 value = OdUInt64(handle);
  if (value >= m_nextHandle)
    m_nextHandle = value == ~OdUInt64(0) ? value : value + 1;
  return pStub;
}

void OdStubBTree::swapHandles(const OdDbHandle& first, const OdDbHandle& second)
{
  OdDbStub** pFirst = findSlot(first, m_pRoot);
  OdDbStub** pSecond = findSlot(second, m_pRoot);
  if (!pFirst || !pSecond)
    return;
  std::swap(*pFirst, *pSecond);
  std::swap((*pFirst)->handle, (*pSecond)->handle);
}

void OdStubBTree::freeAll()
{
  // Level by level with a queue, so the depth of the tree never reaches the call
  // stack.
  std::deque<Node*> queue;
  if (m_pRoot)
    queue.push_back(m_pRoot);
  m_pRoot = nullptr;
  while (!queue.empty())
  {
    Node* pNode = queue.front();
    queue.pop_front();
    if (pNode->children[0])
      queue.push_back(pNode->children[0]);
    for (int i = 0; i < pNode->count; ++i)
    {
      if (pNode->children[i + 1])
        queue.push_back(pNode->children[i + 1]);
    }
    for (int i = 0; i < pNode->count; ++i)
      discardStub(pNode->keys[i]);
    odrxFree(pNode);
  }
}

void OdStubBTree::Iterator::descendLeft(Node* pNode)
{
  m_pNode = pNode;
  while (m_pNode && m_pNode->children[0])
  {
    m_stack.emplace_back(m_pNode, 0);
    m_pNode = m_pNode->children[0];
  }
  m_index = 0;
}

void OdStubBTree::Iterator::start(const OdStubBTree& tree)
{
  m_stack.clear();
  descendLeft(const_cast<Node*>(tree.root()));
}

void OdStubBTree::Iterator::next()
{
  if (done())
    return;
  ++m_index;
  if (Node* pChild = m_pNode->children[m_index])
  {
    m_stack.emplace_back(m_pNode, m_index);
    descendLeft(pChild);
    return;
  }
  while (m_index >= m_pNode->count && !m_stack.empty())
  {
    m_pNode = m_stack.back().first;
    m_index = m_stack.back().second;
    m_stack.pop_back();
  }
}
