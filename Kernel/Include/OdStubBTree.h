// OdStubBTree: a database's index of its object stubs by handle.
#ifndef OD_ODSTUBBTREE_H
#define OD_ODSTUBBTREE_H

#include <vector>

#include "OdDbBaseDatabase.h"
#include "OdDbHandle.h"

struct OdDbStub;
class OdDbStubFactory;

// A B-tree of stubs ordered by handle, 22 keys per node. It also keeps the handle
// seed (one more than the largest handle created through it) and the number of
// stubs created. Stubs are added, never removed, while the database lives; the
// tree frees them all through the factory when it goes. No lock: the database's
// own thread uses it.
class OdStubBTree
{
public:
  enum
  {
    kMaxKeys = 22
  };

  struct Node
  {
    int count;
    OdDbStub* keys[kMaxKeys];
    Node* children[kMaxKeys + 1];
  };

  // The factory (may be null) is shared: the tree holds one count of it, and the
  // factory is destroyed with its last holder.
  explicit OdStubBTree(OdDbStubFactory* pFactory);
  OdStubBTree(const OdStubBTree& other) = delete;
  OdStubBTree& operator=(const OdStubBTree& other) = delete;
  ~OdStubBTree();

  // The stub with that handle, or null.
  OdDbStub* findStub(const OdDbHandle& handle) const;

  // Makes a stub for a handle that is not in the tree yet and inserts it. An
  // existing handle throws OdError eHandleAlreadyExists, the null handle
  // eInvalidInput; nothing changes then. The next handle follows the largest
  // handle inserted and never wraps past 0xFFFFFFFFFFFFFFFF.
  OdDbStub* createStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle);

  // The two stubs exchange handles; nothing happens unless both are present.
  void swapHandles(const OdDbHandle& first, const OdDbHandle& second);

  OdUInt64 nextHandle() const { return m_nextHandle; }
  int count() const { return m_count; }
  const Node* root() const { return m_pRoot; }
  OdDbStubFactory* factory() const { return m_factory ? m_factory->pFactory : nullptr; }

  // Walks the stubs in ascending handle order:
  //   for (it.start(tree); !it.done(); it.next()) use(it.stub());
  class Iterator
  {
  public:
    void start(const OdStubBTree& tree);
    bool done() const { return !m_pNode || m_index >= m_pNode->count; }
    OdDbStub* stub() const { return done() ? nullptr : m_pNode->keys[m_index]; }
    void next();

  private:
    void descendLeft(Node* pNode);

    Node* m_pNode = nullptr;
    int m_index = 0;
    std::vector<std::pair<Node*, int>> m_stack;
  };

private:
  // Frees a stub through the factory that made it (none: the default maker).
  void discardStub(OdDbStub* pStub);

  struct SharedFactory
  {
    OdDbStubFactory* pFactory;
    int holders;
  };

  OdDbStub** findSlot(const OdDbHandle& handle, Node* pStart) const;
  bool insert(OdDbStub* pStub);
  void freeAll();

  Node* m_pRoot = nullptr;
  OdUInt64 m_nextHandle = 1;
  int m_count = 0;
  SharedFactory* m_factory = nullptr;
};

#endif  // OD_ODSTUBBTREE_H
