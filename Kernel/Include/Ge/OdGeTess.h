// OdGeTess: cuts a planar polygon with holes into convex pieces indexed into the caller's points.
#ifndef OD_GE_ODGETESS_H
#define OD_GE_ODGETESS_H

#include "OdaCommon.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

// The polygon is a chain of contours: the first is the outer boundary, every
// further one a hole. Contours do not copy coordinates: each holds a pointer to
// the caller's array of OdGePoint2d (2d flag set) or OdGePoint3d (2d flag clear,
// only x and y are used) and its vertices hold indices into it. The caller keeps
// that array alive and unchanged while the chain is used; every contour of one
// chain must use the same array.
//
// A ring is positive when its signed area, 1/2 * sum(x(next)*y(v) - y(next)*x(v)),
// is above zero: clockwise in a frame whose y axis points up. Results are positive
// rings; holes are made negative while they are bridged in.
//
// The result of triangulate is again a chain; each contour of it is one convex
// piece (a piece no diagonal could cut is returned as it stands). Callers make a
// fan of triangles from each piece's head.
class OdGeTess
{
public:
  class Contour;
  typedef OdSmartPtr<Contour> ContourPtr;

  // One corner of a ring. The edge data belongs to the edge leaving the vertex;
  // edges the tessellator creates carry 0.
  struct Vertex
  {
    Contour* m_pOwner;  // contour through which the point is read
    Vertex* m_pNext;
    Vertex* m_pPrev;
    OdInt32 m_index;     // index into the point array
    OdInt32 m_edgeData;  // caller's value of the outgoing edge, never interpreted

    Contour* owner() const { return m_pOwner; }
    Vertex* next() const { return m_pNext; }
    Vertex* prev() const { return m_pPrev; }
    OdInt32 index() const { return m_index; }
    OdInt32 edgeData() const { return m_edgeData; }
  };

  // Flag bits of a contour.
  enum ContourFlags
  {
    k2dPoints = 1,    // the point array holds OdGePoint2d
    kPositive = 2,    // the last orientation test found a non-negative area
    kUnresolved = 4   // area within tolerance, or a vertex still waits for a diagonal
  };

  // Flag bits of triangulate.
  enum RunFlags
  {
    kWorkOnCopy = 1,  // leave the given chain as it is and process a copy
    kConvexOnly = 4   // skip duplicate removal and hole bridging; each contour is cut alone
  };

  class Contour : public OdRxObject
  {
  public:
    // A new contour (reference count 1) with no vertices. pPoints points at
    // OdGePoint2d values when is2d is true, else at OdGePoint3d values.
    static ContourPtr create(const void* pPoints, bool is2d);

    // Appends a vertex at the end of the ring (just before the head).
    Vertex* addVertex(OdInt32 index, OdInt32 edgeData = 0);

    // Unlinks the vertex from the ring and deletes it.
    void removeVertex(Vertex* pVertex);

    // Runs the tessellator on the chain starting here and returns the first
    // piece. flags: RunFlags. relativeTolerance <= 0 stands for 1e-9; the working
    // tolerance is it times the diagonal of the outer contour's bounding box.
    // An outer contour whose area is within tolerance (fewer than three distinct
    // points, collinear points) is returned uncut, holes still chained.
    ContourPtr triangulate(int flags = 0, double relativeTolerance = -1.0);

    // A copy of the chain from here: the same points, the positive bits and copies
    // of the vertices.
    ContourPtr copyChain() const;

    Vertex* head() const { return m_pHead; }
    Contour* next() const { return m_pNext.get(); }
    void setNext(Contour* pNext) { m_pNext = pNext; }
    const void* points() const { return m_pPoints; }
    OdUInt8 flags() const { return m_flags; }
    bool is2d() const { return (m_flags & k2dPoints) != 0; }
    bool isPositive() const { return (m_flags & kPositive) != 0; }
    bool isUnresolved() const { return (m_flags & kUnresolved) != 0; }
    double tolerance() const { return m_tol; }

    // Number of vertices of the ring.
    OdUInt32 numVertices() const;

    // Deletes the vertices and releases the next contour; following contours held
    // only by this chain are released one after another, never recursively.
    ~Contour() override;

    Vertex* m_pHead = nullptr;
    ContourPtr m_pNext;
    const void* m_pPoints = nullptr;
    OdUInt8 m_flags = 0;
    double m_tol = 0.0;

  protected:
    Contour() = default;
  };
};

#endif  // OD_GE_ODGETESS_H
