// OdSi::IndexImpl: the two-way space-partition tree behind odSiCreateSpatialIndex.
#ifndef CX_RUNTIME_SISPATIALINDEXIMPL_H
#define CX_RUNTIME_SISPATIALINDEXIMPL_H

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeTol.h"
#include "OdArray.h"
#include "OdMutex.h"
#include "Si/OdSiSpatialIndex.h"

namespace OdSi
{
typedef OdArray<OdSiEntity*, OdMemoryAllocator<OdSiEntity*> > EntityArray;

// A tree node. Either both children exist or neither. Nodes keep no box: a node's
// box is derived while descending, by halving the index extents along the node's
// axis at every level (left child the lower half, right child the upper half).
struct Node
{
  Node* left = nullptr;
  Node* right = nullptr;
  EntityArray entities;

  Node() { entities.setGrowLength(-200); }
  bool isLeaf() const { return left == nullptr; }
  bool isEmptyLeaf() const { return isLeaf() && entities.isEmpty(); }
};

// A box as six numbers indexed by axis (0 x, 1 y, 2 z).
struct Box
{
  double lo[3];
  double hi[3];
};

class IndexImpl : public OdSiSpatialIndex
{
public:
  IndexImpl();
  ~IndexImpl() override;
  IndexImpl(const IndexImpl&) = delete;
  IndexImpl& operator=(const IndexImpl&) = delete;

  // The creation step of odSiCreateSpatialIndex.
  void init(int flags, unsigned reserve, int maxTreeDepth, int maxNodeSize, double tolerance);

  void insert(OdSiEntity* entity) override;
  bool remove(OdSiEntity* entity) override;
  void query(const OdSiShape& shape, OdSiVisitor& visitor) const override;
  void clear() override;
  void setMaxTreeDepth(unsigned char depth) override { m_settings.maxTreeDepth = depth; }
  void setMaxNodeSize(unsigned char size) override { m_settings.maxNodeSize = size; }
  bool extents(OdGeExtents3d& ext) const override;
  int maxTreeDepth() const override { return m_settings.maxTreeDepth; }
  int maxNodeSize() const override { return m_settings.maxNodeSize; }
  const OdGeTol& tolerance() const override;
  void setTolerance(const OdGeTol& tol) override;

private:
  struct Settings
  {
    int maxTreeDepth = 0;
    int maxNodeSize = 0;
    bool planar = false;
    OdGeTol tolerance;
  };

  class Lock;

  int nextAxis(int axis) const;
  double workTol() const;
  void recomputeTolerance();
  bool usableBox(const OdSiEntity* entity, Box& box) const;
  void square();
  bool extentsContain(const Box& box) const;

  void buildIfDeferred(int lockFlag);
  void build();
  void rebuildAround(const Box& box);
  void insertIntoTree(OdSiEntity* entity, const Box& entityBox);
  void growRoot(const Box& entityBox);
  void insertIntoNode(Node* node, Box box, int axis, int depth, OdSiEntity* entity,
                      const Box& entityBox);
  void split(Node* node, const Box& box, int axis, int depth);
  bool removeFromSubtree(Node* node, OdSiEntity* entity);
  bool removeByDescent(Node* node, Box box, int axis, OdSiEntity* entity, const Box& entityBox);
  bool shrinkRoot(int side);
  void collectEntities(EntityArray& out) const;
  static void deleteTree(Node* node);

  Settings m_settings;
  Box m_extents;
  Node* m_root;
  EntityArray m_entitiesWithoutExtents;
  signed char m_rootAxis;
  EntityArray m_pending;
  bool m_deferred;
  int m_flags;
  OdMutexPtr m_mutex;
};
}  // namespace OdSi

#endif  // CX_RUNTIME_SISPATIALINDEXIMPL_H
