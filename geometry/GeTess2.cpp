// OdGeTess2: the tessellator over vertex and contour slots of a block allocator.
#include "Ge/OdGeTess2.h"

#include <cstring>
#include <new>

#include "GeTessellator.h"

namespace
{
struct Tess2Traits
{
  typedef OdGeTess2::Contour Contour;
  typedef OdGeTess2::Vertex Vertex;
  // Nothing is freed before the holder goes, so unlinked contours need no keeping.
  struct Keep
  {
  };

  static Contour* next(Contour* c) { return c->m_pNext; }

  static Vertex* newVertex(Contour* owner)
  {
    Vertex* v = owner->m_pHolder->newVertex();
    v->m_pOwner = owner;
    v->m_pNext = v->m_pPrev = v;
    v->m_index = 0;
    v->m_edgeData = 0;
    return v;
  }

  static void freeVertex(Contour* c, Vertex* v) { c->m_pHolder->freeVertex(v); }

  static Contour* insertNewAfter(Contour* c)
  {
    Contour* piece =
      OdGeTess2::Contour::create(c->m_pPoints, (c->m_flags & OdGeTess2::k2dPoints) != 0, c->m_pHolder);
    piece->m_pNext = c->m_pNext;
    c->m_pNext = piece;
    return piece;
  }

  static void unlinkNext(Contour* prev, Keep&)
  {
    Contour* gone = prev->m_pNext;
    if (!gone)
      return;
    prev->m_pNext = gone->m_pNext;
    gone->m_pNext = nullptr;
    prev->m_pHolder->freeContour(gone);
  }
};

void emptyContour(OdGeTess2::Contour* c, OdGeTess2::MemoryHolder* holder)
{
  c->m_pHolder = holder;
  c->m_pHead = nullptr;
  c->m_pNext = nullptr;
  c->m_pPoints = nullptr;
  c->m_flags = 0;
  c->m_tol = 0.0;
}

OdGeTess2::Vertex* newVertexBlock(OdUInt32 capacity)
{
  OdGeTess2::Vertex* block = new OdGeTess2::Vertex[capacity];
  std::memset(static_cast<void*>(block), 0, sizeof(OdGeTess2::Vertex) * capacity);
  return block;
}

OdGeTess2::Contour* newContourBlock(OdUInt32 capacity, OdGeTess2::MemoryHolder* holder)
{
  OdGeTess2::Contour* block = new OdGeTess2::Contour[capacity];
  for (OdUInt32 i = 0; i < capacity; ++i)
    emptyContour(block + i, holder);
  return block;
}
}  // namespace

// ---------------------------------------------------------------- holder

// A capacity of 0 would leave every block full from the start and the first
// request would run past it: it is taken as 1.
OdGeTess2::OptimizedHolder::OptimizedHolder(OdUInt32 vertexCapacity, OdUInt32 contourCapacity)
  : m_bFirstVertexBlock(true),
    m_pFirstVertices(nullptr),
    m_nVertexCapacity(vertexCapacity ? vertexCapacity : 1),
    m_nVerticesUsed(0),
    m_bFirstContourBlock(true),
    m_pFirstContours(nullptr),
    m_nContourCapacity(contourCapacity ? contourCapacity : 1),
    m_nContoursUsed(0)
{
  m_pFirstVertices = newVertexBlock(m_nVertexCapacity);
  try
  {
    m_pFirstContours = newContourBlock(m_nContourCapacity, this);
  }
  catch (...)
  {
    delete[] m_pFirstVertices;
    throw;
  }
}

OdGeTess2::OptimizedHolder::~OptimizedHolder()
{
  delete[] m_pFirstVertices;
  for (Vertex* block : m_vertexBlocks)
    delete[] block;
  delete[] m_pFirstContours;
  for (Contour* block : m_contourBlocks)
    delete[] block;
}

OdGeTess2::Vertex* OdGeTess2::OptimizedHolder::newVertex()
{
  if (m_nVerticesUsed >= m_nVertexCapacity)
  {
    Vertex* block = newVertexBlock(m_nVertexCapacity);
    try
    {
      m_vertexBlocks.push_back(block);
    }
    catch (...)
    {
      delete[] block;
      throw;
    }
    m_bFirstVertexBlock = false;
    m_nVerticesUsed = 0;
  }
  Vertex* current = m_bFirstVertexBlock ? m_pFirstVertices : m_vertexBlocks.back();
  return current + m_nVerticesUsed++;
}

void OdGeTess2::OptimizedHolder::freeVertex(Vertex*) {}

OdGeTess2::Contour* OdGeTess2::OptimizedHolder::newContour()
{
  if (m_nContoursUsed >= m_nContourCapacity)
  {
    Contour* block = newContourBlock(m_nContourCapacity, this);
    try
    {
      m_contourBlocks.push_back(block);
    }
    catch (...)
    {
      delete[] block;
      throw;
    }
    m_bFirstContourBlock = false;
    m_nContoursUsed = 0;
  }
  Contour* current = m_bFirstContourBlock ? m_pFirstContours : m_contourBlocks.back();
  Contour* c = current + m_nContoursUsed++;
  c->m_pHolder = this;
  return c;
}

void OdGeTess2::OptimizedHolder::freeContour(Contour*) {}

// ---------------------------------------------------------------- contour

OdGeTess2::Contour* OdGeTess2::Contour::create(const void* pPoints, bool is2d, MemoryHolder* pHolder)
{
  if (!pHolder)
    return nullptr;
  Contour* c = pHolder->newContour();
  emptyContour(c, pHolder);
  c->m_pPoints = pPoints;
  c->m_flags = is2d ? k2dPoints : 0;
  return c;
}

OdGeTess2::Vertex* OdGeTess2::Contour::addVertex(OdInt32 index, OdInt32 edgeData)
{
  Vertex* v = Tess2Traits::newVertex(this);
  v->m_index = index;
  v->m_edgeData = edgeData;
  geTessRingAppend(m_pHead, v);
  return v;
}

void OdGeTess2::Contour::removeVertex(Vertex* pVertex)
{
  if (!pVertex)
    return;
  geTessRingUnlink(m_pHead, pVertex);
  m_pHolder->freeVertex(pVertex);
}

OdUInt32 OdGeTess2::Contour::numVertices() const
{
  OdUInt32 n = 0;
  if (const Vertex* v = m_pHead)
  {
    do
    {
      ++n;
      v = v->m_pNext;
    } while (v != m_pHead);
  }
  return n;
}

OdGeTess2::Contour* OdGeTess2::Contour::copyChain() const
{
  Contour* first = nullptr;
  Contour* last = nullptr;
  for (const Contour* c = this; c; c = c->m_pNext)
  {
    Contour* copy = create(m_pPoints, (m_flags & k2dPoints) != 0, m_pHolder);
    copy->m_flags = OdUInt8(copy->m_flags | (c->m_flags & kPositive));
    if (const Vertex* v = c->m_pHead)
    {
      do
      {
        copy->addVertex(v->m_index, v->m_edgeData);
        v = v->m_pNext;
      } while (v != c->m_pHead);
    }
    if (last)
      last->m_pNext = copy;
    else
      first = copy;
    last = copy;
  }
  return first;
}

OdGeTess2::Contour* OdGeTess2::Contour::triangulate(int flags, double relativeTolerance)
{
  Contour* first = (flags & kWorkOnCopy) ? copyChain() : this;
  GeTessRun<Tess2Traits> run(first);
  run.run(flags, relativeTolerance);
  return first;
}
