// OdGeTess2: the polygon tessellator over plain records taken from a caller's block allocator.
#ifndef OD_GE_ODGETESS2_H
#define OD_GE_ODGETESS2_H

#include "OdList.h"
#include "OdaCommon.h"

// Runs the same algorithm as OdGeTess (see OdGeTess.h for the point model, the
// orientation and the result) without reference counting or per-vertex heap
// traffic: vertices and contours come from a MemoryHolder, and nothing is freed
// before the holder is destroyed. Results are plain pointers into the holder.
class OdGeTess2
{
public:
  class Contour;
  class MemoryHolder;

  struct Vertex
  {
    Contour* m_pOwner;
    Vertex* m_pNext;
    Vertex* m_pPrev;
    OdInt32 m_index;
    OdInt32 m_edgeData;

    Contour* owner() const { return m_pOwner; }
    Vertex* next() const { return m_pNext; }
    Vertex* prev() const { return m_pPrev; }
    OdInt32 index() const { return m_index; }
    OdInt32 edgeData() const { return m_edgeData; }
  };

  enum ContourFlags
  {
    k2dPoints = 1,
    kPositive = 2,
    kUnresolved = 4
  };

  enum RunFlags
  {
    kWorkOnCopy = 1,
    kConvexOnly = 4
  };

  class Contour
  {
  public:
    // A contour from the holder's newContour, with no vertices.
    static Contour* create(const void* pPoints, bool is2d, MemoryHolder* pHolder);

    // Appends a vertex taken from the holder at the end of the ring.
    Vertex* addVertex(OdInt32 index, OdInt32 edgeData = 0);

    // Unlinks the vertex and hands it back to the holder.
    void removeVertex(Vertex* pVertex);

    // As OdGeTess::Contour::triangulate; the result is this contour unless a copy
    // was asked for.
    Contour* triangulate(int flags = 0, double relativeTolerance = -1.0);

    // A copy of the chain from here, taken from the same holder.
    Contour* copyChain() const;

    Vertex* head() const { return m_pHead; }
    Contour* next() const { return m_pNext; }
    void setNext(Contour* pNext) { m_pNext = pNext; }
    MemoryHolder* holder() const { return m_pHolder; }
    const void* points() const { return m_pPoints; }
    OdUInt8 flags() const { return m_flags; }
    bool is2d() const { return (m_flags & k2dPoints) != 0; }
    bool isPositive() const { return (m_flags & kPositive) != 0; }
    bool isUnresolved() const { return (m_flags & kUnresolved) != 0; }
    double tolerance() const { return m_tol; }
    OdUInt32 numVertices() const;

    MemoryHolder* m_pHolder;
    Vertex* m_pHead;
    Contour* m_pNext;
    const void* m_pPoints;
    OdUInt8 m_flags;
    double m_tol;
  };

  // Block allocator of vertex and contour slots.
  class MemoryHolder
  {
  public:
    virtual Vertex* newVertex() = 0;
    virtual void freeVertex(Vertex* pVertex) = 0;
    // An empty contour slot with this holder recorded in it.
    virtual Contour* newContour() = 0;
    virtual void freeContour(Contour* pContour) = 0;
    virtual ~MemoryHolder() {}
  };

  // Hands out slots from blocks of fixed capacity; a full block is followed by a
  // new one of the same capacity. Freed slots are not reused; everything goes
  // with the holder. A capacity of 0 is taken as 1.
  class OptimizedHolder : public MemoryHolder
  {
  public:
    OptimizedHolder(OdUInt32 vertexCapacity, OdUInt32 contourCapacity);
    ~OptimizedHolder() override;

    Vertex* newVertex() override;
    void freeVertex(Vertex* pVertex) override;
    Contour* newContour() override;
    void freeContour(Contour* pContour) override;

  private:
    OptimizedHolder(const OptimizedHolder&) = delete;
    OptimizedHolder& operator=(const OptimizedHolder&) = delete;

    bool m_bFirstVertexBlock;
    Vertex* m_pFirstVertices;
    OdList<Vertex*> m_vertexBlocks;
    OdUInt32 m_nVertexCapacity;
    OdUInt32 m_nVerticesUsed;

    bool m_bFirstContourBlock;
    Contour* m_pFirstContours;
    OdList<Contour*> m_contourBlocks;
    OdUInt32 m_nContourCapacity;
    OdUInt32 m_nContoursUsed;
  };
};

#endif  // OD_GE_ODGETESS2_H
