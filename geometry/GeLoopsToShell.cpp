// Nested closed loops as a shell: a nesting forest of the loops, written level
// by level so that loops at even depth become faces and those at odd depth
// holes of the face that directly contains them.
#include "Ge/OdGeLoopsToShell.h"

#include <cmath>
#include <memory>
#include <vector>

#include "Ge/OdGeClipUtils.h"
#include "Ge/OdGeTol.h"

namespace
{
// One loop of the nesting forest: its vertex indices (in loop order) and the
// loops directly inside it.
struct ShellNode
{
  OdUInt32Array indices;
  std::vector<std::unique_ptr<ShellNode> > children;
};
typedef std::vector<std::unique_ptr<ShellNode> > ShellNodes;

enum class Relation
{
  kUnrelated,
  kSiblingInside,  // the sibling lies inside the new node
  kNodeInside      // the new node lies inside the sibling
};

// Decided by the first vertex that is strictly inside or outside the other
// loop; vertices on the other loop's boundary leave the question open.
Relation relate(const OdGePoint2dArray& vertices, const ShellNode& sibling, const ShellNode& node,
                const OdGeTol& tol)
{
  for (unsigned j = 0; j < sibling.indices.size(); ++j)
  {
    const int c = odgePointInIndexedPolygon2d(vertices[sibling.indices[j]], node.indices, vertices, tol);
    if (c == 1)
      return Relation::kSiblingInside;
    if (c == 0)
      break;
  }
  for (unsigned j = 0; j < node.indices.size(); ++j)
  {
    const int c = odgePointInIndexedPolygon2d(vertices[node.indices[j]], sibling.indices, vertices, tol);
    if (c == 1)
      return Relation::kNodeInside;
    if (c == 0)
      break;
  }
  return Relation::kUnrelated;
}

// Puts the new node into the level `siblings` or deeper: siblings inside it
// become its children; a sibling that contains it takes it one level down.
void insertShellNode(const OdGePoint2dArray& vertices, ShellNodes& level,
                     std::unique_ptr<ShellNode> node, const OdGeTol& tol)
{
  ShellNodes* siblings = &level;
  for (;;)
  {
    ShellNodes contained;
    ShellNodes* descend = nullptr;
    for (size_t i = siblings->size(); i-- > 0;)
    {
      ShellNode& s = *(*siblings)[i];
      const Relation r = relate(vertices, s, *node, tol);
      if (r == Relation::kNodeInside)
      {
        descend = &s.children;
        break;
      }
      if (r == Relation::kSiblingInside)
      {
        contained.push_back(std::move((*siblings)[i]));
        siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    if (descend)
    {
      // Only crossing loops get here with swallowed siblings; they go back to
      // their level (in their former order) rather than out of the forest.
      for (size_t k = contained.size(); k-- > 0;)
        siblings->push_back(std::move(contained[k]));
      siblings = descend;
      continue;
    }
    node->children = std::move(contained);
    siblings->push_back(std::move(node));
    return;
  }
}

void appendRecord(OdArray<int>& faceList, const ShellNode& node, bool hole)
{
  const int n = static_cast<int>(node.indices.size());
  faceList.append(hole ? -n : n);
  for (unsigned j = 0; j < node.indices.size(); ++j)
    faceList.append(static_cast<int>(node.indices[j]));
}

// A face, its holes, then the faces inside those holes (each with its own
// holes), then the next face of the pending list.
void writeShellFaces(const ShellNodes& roots, OdArray<int>& faceList, short mode)
{
  std::vector<const ShellNode*> pending;
  pending.reserve(roots.size());
  for (const auto& r : roots)
    pending.push_back(r.get());
  std::vector<const ShellNode*> holes;
  size_t cursor = 0;
  for (;;)
  {
    for (const ShellNode* h : holes)
    {
      appendRecord(faceList, *h, true);
      if (mode != 1)
      {
        std::vector<const ShellNode*> kids;
        for (const auto& c : h->children)
          kids.push_back(c.get());
        pending.insert(pending.begin() + static_cast<std::ptrdiff_t>(cursor), kids.begin(),
                       kids.end());
      }
    }
    holes.clear();
    if (cursor >= pending.size())
      break;
    const ShellNode* face = pending[cursor];
    appendRecord(faceList, *face, false);
    if (mode != 2)
    {
      for (const auto& c : face->children)
        holes.push_back(c.get());
    }
    ++cursor;
  }
}
}  // namespace

OdResult odgeLoopsToShell(const OdArray<OdGePoint2dArray>& loops, short mode,
                          OdGePoint2dArray& vertices, OdArray<int>& faceList, const OdGeTol& tol)
{
  vertices.clear();
  faceList.clear();
  // A point that is not a number has no place inside or outside any loop.
  for (unsigned k = 0; k < loops.size(); ++k)
  {
    const OdGePoint2dArray& loop = loops[k];
    for (unsigned i = 0; i < loop.size(); ++i)
    {
      if (!std::isfinite(loop[i].x) || !std::isfinite(loop[i].y))
        return eInvalidInput;
    }
  }

  ShellNodes roots;
  for (unsigned k = 0; k < loops.size(); ++k)
  {
    const OdGePoint2dArray& loop = loops[k];
    std::unique_ptr<ShellNode> node(new ShellNode);
    // One growth per loop at most, and geometric, so that many small loops do
    // not copy the list once each.
    const unsigned needed = vertices.size() + loop.size();
    if (vertices.physicalLength() < needed)
      vertices.reserve(needed > 2 * vertices.physicalLength() ? needed : 2 * vertices.physicalLength());
    node->indices.reserve(loop.size());
    for (unsigned i = 0; i < loop.size(); ++i)
    {
      vertices.append(loop[i]);
      node->indices.append(vertices.size() - 1);
    }
    insertShellNode(vertices, roots, std::move(node), tol);
  }
  writeShellFaces(roots, faceList, mode);
  return eOk;
}
