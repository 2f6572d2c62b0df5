// OdDbGsPath: the chain of drawables from an entity out to its block, handed to the graphics model to highlight it.
#ifndef OD_ODDBGSPATH_H
#define OD_ODDBGSPATH_H

#include "Gi/OdGiDrawable.h"
#include "Gi/OdGiPathNode.h"
#include "OdDbObjectId.h"
#include "OdArray.h"

typedef OdArray<OdDbObjectId> OdDbGsPathIds;

// Nodes are added at the head, so the head is the innermost drawable and
// the parent links lead outward. The path owns its nodes; a node holds a
// reference only to a drawable that has no id.
class OdDbGsPath
{
public:
  class Node : public OdGiPathNode
  {
  public:
    const OdGiPathNode* parent() const override { return m_pParent; }
    OdDbStub* persistentDrawableId() const override { return m_persistentId; }
    const OdGiDrawable* transientDrawable() const override { return m_pTransient.get(); }
    OdGsMarker selectionMarker() const override { return m_marker; }

    const Node* m_pParent = nullptr;
    OdDbStub* m_persistentId = nullptr;
    OdGiDrawablePtr m_pTransient;
    OdGsMarker m_marker = 0;
  };

  OdDbGsPath() = default;
  // The path of the object ids of a full sub-entity path, marker 0 (see set).
  explicit OdDbGsPath(const OdDbGsPathIds& objectIds);
  ~OdDbGsPath();
  OdDbGsPath(const OdDbGsPath&) = delete;
  OdDbGsPath& operator=(const OdDbGsPath&) = delete;

  // A node naming the object by id, without a drawable.
  void addNode(const OdDbObjectId& id, OdGsMarker marker = 0);
  // A node with the drawable's id, holding the drawable itself (one
  // reference) only when it is not persistent.
  void addNode(const OdGiDrawable* pDrawable, OdGsMarker marker = 0);
  // Clears the path, then builds it for the ids of a full sub-entity path
  // (outermost first): the owner of the first object (opened for read, its
  // open error propagating), every id but the last with marker 0, the last
  // with the marker. OdError eInvalidInput for no ids; the path stays empty
  // on failure.
  void set(const OdDbGsPathIds& objectIds, OdGsMarker marker = 0);
  // Removes and destroys every node, head first.
  void clear();

  // The innermost node, what the graphics model is handed; null when empty.
  const OdGiPathNode* head() const { return m_pHead; }

private:
  void push(Node* pNode);

  Node* m_pHead = nullptr;
};

#endif  // OD_ODDBGSPATH_H
