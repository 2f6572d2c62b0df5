// The spatial index tree: deferred build, direct insertion with root growth,
// removal with root shrinking, and shape queries.
#include "SiSpatialIndexImpl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Ge/OdGeContext.h"
#include "RxObjectImpl.h"
#include "Si/OdSiEntity.h"
#include "Si/OdSiShape.h"
#include "Si/OdSiVisitor.h"
#include "ThreadsCounter.h"

namespace OdSi
{
namespace
{
const double kEmptyLow = 1e20;
const double kEmptyHigh = -1e20;

// Growth doubles one axis per step; a bounded box is reached within about 1100
// steps per axis from the smallest positive length. More steps than this mean
// the extents cannot grow (rounding), and the tree is rebuilt around the box.
const int kMaxGrowthSteps = 4096;

Box emptyBox()
{
  return Box{{kEmptyLow, kEmptyLow, kEmptyLow}, {kEmptyHigh, kEmptyHigh, kEmptyHigh}};
}

Box toBox(const OdGeExtents3d& ext)
{
  const OdGePoint3d& lo = ext.minPoint();
  const OdGePoint3d& hi = ext.maxPoint();
  return Box{{lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}};
}

OdGeExtents3d toExtents(const Box& box)
{
  return OdGeExtents3d(OdGePoint3d(box.lo[0], box.lo[1], box.lo[2]),
                       OdGePoint3d(box.hi[0], box.hi[1], box.hi[2]));
}

bool isValid(const Box& box)
{
  return box.hi[0] >= box.lo[0] && box.hi[1] >= box.lo[1] && box.hi[2] >= box.lo[2];
}

void addBox(Box& to, const Box& box)
{
  if (!isValid(to))
  {
    to = box;
    return;
  }
  for (int a = 0; a < 3; ++a)
  {
    if (box.lo[a] < to.lo[a]) to.lo[a] = box.lo[a];
    if (box.hi[a] > to.hi[a]) to.hi[a] = box.hi[a];
  }
}

bool cornersEqual(const Box& box, const OdGeTol& tol)
{
  return OdGePoint3d(box.lo[0], box.lo[1], box.lo[2])
      .isEqualTo(OdGePoint3d(box.hi[0], box.hi[1], box.hi[2]), tol);
}

double mid(const Box& box, int axis)
{
  return (box.lo[axis] + box.hi[axis]) * 0.5;
}

// A node box can be halved along the axis only while its middle lies strictly
// inside it. Boxes that have shrunk to nothing by repeated halving (or entities
// that lie outside the box they are filed under) must not send a descent on for
// ever.
bool canHalve(const Box& box, int axis, double m)
{
  return box.lo[axis] < m && m < box.hi[axis];
}
}  // namespace

bool isBoundedExtentsImpl(const Box& box)
{
  return box.lo[0] > -1e10 && box.lo[1] > -1e10 && box.lo[2] > -1e10 && box.hi[0] < 1e10 &&
         box.hi[1] < 1e10 && box.hi[2] < 1e10;
}

bool isBoundedExtents(const OdGeExtents3d& ext)
{
  return isBoundedExtentsImpl(toBox(ext));
}

// Takes the index mutex for one operation when its creation flags ask for it and
// more than one thread runs.
class IndexImpl::Lock
{
public:
  Lock(const IndexImpl& index, int flag) : m_pMutex(nullptr)
  {
    if ((index.m_flags & flag) == 0 || odRunningThreadCount() <= 1)
      return;
    OdMutexPtr& mutexPtr = const_cast<OdMutexPtr&>(index.m_mutex);
    if (!mutexPtr.get())
      mutexPtr.create();
    m_pMutex = mutexPtr.get();
    m_pMutex->lock();
  }
  ~Lock()
  {
    if (m_pMutex)
      m_pMutex->unlock();
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

private:
  OdMutex* m_pMutex;
};

IndexImpl::IndexImpl()
    : m_extents(emptyBox()), m_root(new Node), m_rootAxis(0), m_deferred(true), m_flags(0)
{
  m_entitiesWithoutExtents.setGrowLength(-200);
  m_pending.setGrowLength(-200);
}

IndexImpl::~IndexImpl()
{
  deleteTree(m_root);
}

void IndexImpl::init(int flags, unsigned reserve, int maxTreeDepth, int maxNodeSize,
                     double tolerance)
{
  m_settings.maxTreeDepth = maxTreeDepth;
  m_settings.maxNodeSize = maxNodeSize;
  m_settings.planar = (flags & kSiPlanar) != 0;
  m_settings.tolerance = OdGeTol(tolerance);
  m_flags = flags;
  if (reserve > 0)
    m_pending.setPhysicalLength(reserve);
  m_pending.setGrowLength(-100);
}

int IndexImpl::nextAxis(int axis) const
{
  if (m_settings.planar)
    return axis >= 1 ? 0 : 1;
  return axis >= 2 ? 0 : axis + 1;
}

// The working tolerance as the tree uses it. A negative or NaN value (possible
// through setTolerance or creation) would make containment tests fail for good
// and the root grow without end, so it counts as 0.
double IndexImpl::workTol() const
{
  const double tol = m_settings.tolerance.equalPoint();
  return tol > 0.0 ? tol : 0.0;
}

void IndexImpl::recomputeTolerance()
{
  const double vectorTol = m_settings.tolerance.equalVector();
  if (!isValid(m_extents))
  {
    m_settings.tolerance.setEqualPoint(vectorTol);
    return;
  }
  double largest = 0.0;
  for (int a = 0; a < 3; ++a)
  {
    largest = std::fmax(largest, std::fabs(m_extents.lo[a]));
    largest = std::fmax(largest, std::fabs(m_extents.hi[a]));
  }
  m_settings.tolerance.setEqualPoint(vectorTol * largest);
}

// The entity's box when the tree can place it. Beyond the bounded-extents test,
// a box whose minimum lies above its maximum counts as unusable: taken into the
// extents it would make them invalid, and queries would never reach the entity.
bool IndexImpl::usableBox(const OdSiEntity* entity, Box& box) const
{
  OdGeExtents3d ext;
  if (!entity->extents(ext))
    return false;
  box = toBox(ext);
  return isBoundedExtentsImpl(box) && isValid(box);
}

void IndexImpl::square()
{
  const int axes = m_settings.planar ? 2 : 3;
  double side = m_extents.hi[0] - m_extents.lo[0];
  for (int a = 1; a < axes; ++a)
    side = std::fmax(side, m_extents.hi[a] - m_extents.lo[a]);
  for (int a = 0; a < axes; ++a)
    m_extents.hi[a] = m_extents.lo[a] + side;
}

// Whether the extents hold the box with slack tol. A planar tree never splits
// along z, so z takes no part: it is widened directly instead of growing the root
// along an axis the tree does not use.
bool IndexImpl::extentsContain(const Box& box) const
{
  const double tol = workTol();
  const int axes = m_settings.planar ? 2 : 3;
  for (int a = 0; a < axes; ++a)
  {
    if (!(m_extents.lo[a] <= box.lo[a] + tol && m_extents.hi[a] >= box.hi[a] - tol))
      return false;
  }
  return true;
}

void IndexImpl::deleteTree(Node* node)
{
  // Iterative: a tree grown from a tiny box can be thousands of levels deep.
  std::vector<Node*> stack;
  if (node)
    stack.push_back(node);
  while (!stack.empty())
  {
    Node* n = stack.back();
    stack.pop_back();
    if (n->left) stack.push_back(n->left);
    if (n->right) stack.push_back(n->right);
    delete n;
  }
}

void IndexImpl::collectEntities(EntityArray& out) const
{
  std::vector<const Node*> stack(1, m_root);
  while (!stack.empty())
  {
    const Node* n = stack.back();
    stack.pop_back();
    out.append(n->entities);
    if (n->right) stack.push_back(n->right);
    if (n->left) stack.push_back(n->left);
  }
}

// ---- Building ----

void IndexImpl::buildIfDeferred(int lockFlag)
{
  if (!m_deferred)
    return;
  Lock lock(*this, lockFlag);
  if (m_deferred)
    build();
}

void IndexImpl::build()
{
  if (isValid(m_extents) && !cornersEqual(m_extents, OdGeContext::defaultTol))
    square();
  m_deferred = false;
  recomputeTolerance();
  const double tol = workTol();
  if (isValid(m_extents))
  {
    double diagonal = 0.0;
    for (int a = 0; a < 3; ++a)
    {
      const double d = m_extents.hi[a] - m_extents.lo[a];
      diagonal += d * d;
    }
    const double half = std::sqrt(diagonal) * 0.5;
    const int axes = m_settings.planar ? 2 : 3;
    for (int a = 0; a < axes; ++a)
    {
      const double length = m_extents.hi[a] - m_extents.lo[a];
      if (length >= -tol && length <= tol)
      {
        m_extents.lo[a] -= half;
        m_extents.hi[a] += half;
      }
    }
  }
  EntityArray pending;
  pending.swap(m_pending);
  m_pending.setGrowLength(-100);
  const Box extents = m_extents;
  for (OdSiEntity* entity : pending)
  {
    Box box;
    // An entity whose box became unusable since it was collected would be filed
    // where no query finds it; it joins the entities without extents instead.
    if (!usableBox(entity, box))
      m_entitiesWithoutExtents.append(entity);
    else
      insertIntoNode(m_root, extents, m_rootAxis, 0, entity, box);
  }
}

// Files every entity of the tree anew under extents that also hold box. Used when
// the root cannot grow towards a box (an axis of the extents has length 0).
void IndexImpl::rebuildAround(const Box& box)
{
  EntityArray entities;
  collectEntities(entities);
  deleteTree(m_root);
  m_root = nullptr;
  m_root = new Node;
  m_rootAxis = 0;
  addBox(m_extents, box);
  m_pending.swap(entities);
  build();
}

// ---- Insertion ----

void IndexImpl::insert(OdSiEntity* entity)
{
  Lock lock(*this, kSiLockModify);
  Box box;
  if (!usableBox(entity, box))
  {
    m_entitiesWithoutExtents.append(entity);
    return;
  }
  if (m_deferred)
  {
    if (m_pending.physicalLength() == 0)
    {
      m_pending.reserve(1000);
      m_pending.setGrowLength(-100);
    }
    m_pending.append(entity);
    addBox(m_extents, box);
    return;
  }
  insertIntoTree(entity, box);
}

void IndexImpl::insertIntoTree(OdSiEntity* entity, const Box& entityBox)
{
  if (!isValid(m_extents))
  {
    m_extents = entityBox;
    if (!cornersEqual(m_extents, OdGeContext::defaultTol))
      square();
  }
  else if (cornersEqual(m_extents, OdGeTol(workTol())))
  {
    addBox(m_extents, entityBox);
    square();
  }
  else
  {
    growRoot(entityBox);
  }
  insertIntoNode(m_root, m_extents, m_rootAxis, 0, entity, entityBox);
}

void IndexImpl::growRoot(const Box& entityBox)
{
  for (int step = 0; !extentsContain(entityBox); ++step)
  {
    const int axis = m_rootAxis == 0 ? (m_settings.planar ? 1 : 2) : m_rootAxis - 1;
    const double length = m_extents.hi[axis] - m_extents.lo[axis];
    // Doubling an axis of length 0 (or one that no longer changes in floating
    // point) never reaches the box: file everything anew around it instead.
    if (!(length > 0.0) || !std::isfinite(length) || step >= kMaxGrowthSteps)
    {
      rebuildAround(entityBox);
      break;
    }
    Node* newRoot = new Node;
    Node* newChild = new Node;
    if (entityBox.hi[axis] > m_extents.hi[axis])
    {
      newRoot->left = m_root;
      newRoot->right = newChild;
      m_extents.hi[axis] += length;
    }
    else
    {
      newRoot->left = newChild;
      newRoot->right = m_root;
      m_extents.lo[axis] -= length;
    }
    m_root = newRoot;
    m_rootAxis = static_cast<signed char>(axis);
    recomputeTolerance();
  }
  if (m_settings.planar)
  {
    // z is no splitting axis of a planar tree: the extents simply widen.
    if (entityBox.lo[2] < m_extents.lo[2]) m_extents.lo[2] = entityBox.lo[2];
    if (entityBox.hi[2] > m_extents.hi[2]) m_extents.hi[2] = entityBox.hi[2];
  }
}

void IndexImpl::insertIntoNode(Node* node, Box box, int axis, int depth, OdSiEntity* entity,
                               const Box& entityBox)
{
  const double tol = workTol();
  for (;;)
  {
    // The depth is compared as a plain int: wrapping it at 256 would let a deep
    // chain of full leaves split on past the depth limit.
    if (node->left || (node->entities.length() >= static_cast<OdUInt32>(
                                                       std::max(m_settings.maxNodeSize, 0)) &&
                       depth < m_settings.maxTreeDepth))
    {
      const double m = mid(box, axis);
      if (canHalve(box, axis, m))
      {
        if (entityBox.lo[axis] > m + tol)
        {
          if (!node->left)
            split(node, box, axis, depth);
          node = node->right;
          box.lo[axis] = m;
          axis = nextAxis(axis);
          ++depth;
          continue;
        }
        if (entityBox.hi[axis] < m - tol)
        {
          if (!node->left)
            split(node, box, axis, depth);
          node = node->left;
          box.hi[axis] = m;
          axis = nextAxis(axis);
          ++depth;
          continue;
        }
      }
    }
    node->entities.append(entity);
    return;
  }
}

void IndexImpl::split(Node* node, const Box& box, int axis, int depth)
{
  node->left = new Node;
  node->right = new Node;
  const double tol = workTol();
  const double m = mid(box, axis);
  Box leftBox = box, rightBox = box;
  leftBox.hi[axis] = m;
  rightBox.lo[axis] = m;
  const int childAxis = nextAxis(axis);

  EntityArray entities;
  entities.swap(node->entities);
  node->entities.setGrowLength(-200);
  for (OdSiEntity* entity : entities)
  {
    OdGeExtents3d ext;
    entity->extents(ext);
    const Box entityBox = toBox(ext);
    if (entityBox.lo[axis] > m + tol)
      insertIntoNode(node->right, rightBox, childAxis, depth + 1, entity, entityBox);
    else if (entityBox.hi[axis] < m - tol)
      insertIntoNode(node->left, leftBox, childAxis, depth + 1, entity, entityBox);
    else
      node->entities.append(entity);
  }
}

// ---- Removal ----

namespace
{
void collapse(Node* node)
{
  if (node->left && node->left->isEmptyLeaf() && node->right->isEmptyLeaf())
  {
    delete node->left;
    delete node->right;
    node->left = node->right = nullptr;
  }
}

bool removeFromArray(EntityArray& entities, OdSiEntity* entity)
{
  OdUInt32 at = 0;
  if (!entities.find(entity, at))
    return false;
  entities.removeAt(at);
  return true;
}
}  // namespace

bool IndexImpl::removeFromSubtree(Node* node, OdSiEntity* entity)
{
  if (removeFromArray(node->entities, entity))
    return true;
  if (node->isLeaf())
    return false;
  if (removeFromSubtree(node->left, entity) || removeFromSubtree(node->right, entity))
  {
    collapse(node);
    return true;
  }
  return false;
}

bool IndexImpl::removeByDescent(Node* node, Box box, int axis, OdSiEntity* entity,
                                const Box& entityBox)
{
  // The path taken, so that every node above the one searched can collapse.
  std::vector<Node*> path;
  const double tol = workTol();
  while (!node->isLeaf())
  {
    const double m = mid(box, axis);
    if (!canHalve(box, axis, m))
      break;
    if (entityBox.lo[axis] > m + tol)
    {
      path.push_back(node);
      node = node->right;
      box.lo[axis] = m;
    }
    else if (entityBox.hi[axis] < m - tol)
    {
      path.push_back(node);
      node = node->left;
      box.hi[axis] = m;
    }
    else
      break;
    axis = nextAxis(axis);
  }
  if (!removeFromSubtree(node, entity))
    return false;
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    collapse(*it);
  return true;
}

bool IndexImpl::shrinkRoot(int side)
{
  Node* root = m_root;
  if (!root->entities.isEmpty() || root->isLeaf())
    return false;
  Node* gone = side == 0 ? root->left : root->right;
  Node* kept = side == 0 ? root->right : root->left;
  if (!gone->isEmptyLeaf() || kept->isEmptyLeaf())
    return false;
  const double m = mid(m_extents, m_rootAxis);
  if (side == 1)
    m_extents.hi[m_rootAxis] = m;
  else
    m_extents.lo[m_rootAxis] = m;
  delete gone;
  delete root;
  m_root = kept;
  m_rootAxis = static_cast<signed char>(nextAxis(m_rootAxis));
  recomputeTolerance();
  return true;
}

bool IndexImpl::remove(OdSiEntity* entity)
{
  Lock lock(*this, kSiLockModify);
  Box box;
  const bool bounded = usableBox(entity, box);
  if (m_deferred)
  {
    if (bounded)
      return removeFromArray(m_pending, entity) ||
             removeFromArray(m_entitiesWithoutExtents, entity);
    return removeFromArray(m_entitiesWithoutExtents, entity) ||
           removeFromArray(m_pending, entity);
  }
  if (!bounded)
    return removeFromArray(m_entitiesWithoutExtents, entity);

  bool found = false;
  if (isValid(m_extents))
    found = removeByDescent(m_root, m_extents, m_rootAxis, entity, box);
  if (!found)
    found = removeFromSubtree(m_root, entity);
  if (found)
  {
    while (shrinkRoot(0) || shrinkRoot(1))
    {
    }
    if (m_root->isEmptyLeaf())
      m_extents = emptyBox();
  }
  return found;
}

void IndexImpl::clear()
{
  Lock lock(*this, kSiLockModify);
  deleteTree(m_root);
  m_root = nullptr;
  m_root = new Node;
  m_rootAxis = 0;
  m_extents = emptyBox();
  m_entitiesWithoutExtents.clear();
  m_pending.clear();
  m_deferred = true;
}

// ---- Queries and accessors ----

void IndexImpl::query(const OdSiShape& shape, OdSiVisitor& visitor) const
{
  IndexImpl* self = const_cast<IndexImpl*>(this);
  self->buildIfDeferred(kSiLockBuild);
  const bool planar = m_settings.planar;
  const OdGeTol& tol = m_settings.tolerance;
  if (isValid(m_extents))
  {
    struct Item
    {
      const Node* node;
      Box box;
      int axis;
    };
    std::vector<Item> stack(1, Item{m_root, m_extents, m_rootAxis});
    std::vector<const Node*> inside;
    while (!stack.empty())
    {
      const Item item = stack.back();
      stack.pop_back();
      const OdGeExtents3d nodeExt = toExtents(item.box);
      if (!shape.intersects(nodeExt, planar, tol))
        continue;
      if (shape.contains(nodeExt, planar, tol))
      {
        // The whole subtree, node entities first, then left, then right.
        inside.assign(1, item.node);
        while (!inside.empty())
        {
          const Node* n = inside.back();
          inside.pop_back();
          for (OdSiEntity* entity : n->entities)
            visitor.visit(entity, true);
          if (n->right) inside.push_back(n->right);
          if (n->left) inside.push_back(n->left);
        }
        continue;
      }
      for (OdSiEntity* entity : item.node->entities)
      {
        OdGeExtents3d ext;
        if (!entity->extents(ext) || shape.intersects(ext, planar, tol))
          visitor.visit(entity, false);
      }
      if (item.node->left)
      {
        const double m = mid(item.box, item.axis);
        const int childAxis = nextAxis(item.axis);
        Item right{item.node->right, item.box, childAxis};
        right.box.lo[item.axis] = m;
        Item left{item.node->left, item.box, childAxis};
        left.box.hi[item.axis] = m;
        stack.push_back(right);
        stack.push_back(left);
      }
    }
  }
  for (OdSiEntity* entity : m_entitiesWithoutExtents)
    visitor.visit(entity, false);
}

bool IndexImpl::extents(OdGeExtents3d& ext) const
{
  const_cast<IndexImpl*>(this)->buildIfDeferred(kSiLockBuild);
  if (!isValid(m_extents))
    return false;
  ext = toExtents(m_extents);
  return true;
}

const OdGeTol& IndexImpl::tolerance() const
{
  const_cast<IndexImpl*>(this)->buildIfDeferred(kSiLockBuild);
  return m_settings.tolerance;
}

void IndexImpl::setTolerance(const OdGeTol& tol)
{
  Lock lock(*this, kSiLockBuild);
  if (m_deferred)
    build();
  m_settings.tolerance = tol;
}
}  // namespace OdSi

OdSiSpatialIndexPtr odSiCreateSpatialIndex(int flags, unsigned reserve, int maxTreeDepth,
                                           int maxNodeSize, double tolerance)
{
  OdSi::IndexImpl* pImpl = new OdRxObjectImpl<OdSi::IndexImpl>;
  OdSiSpatialIndexPtr pIndex(pImpl, kOdRxObjAttach);
  pImpl->init(flags, reserve, maxTreeDepth, maxNodeSize, tolerance);
  return pIndex;
}
