// OdGeTess: counted contours over individually allocated vertices.
#include "Ge/OdGeTess.h"

#include <new>
#include <vector>

#include "GeTessellator.h"
#include "RxObjectImpl.h"

namespace
{
struct TessTraits
{
  typedef OdGeTess::Contour Contour;
  typedef OdGeTess::Vertex Vertex;
  // Holes unlinked during a run stay alive until it ends: the crossing list of
  // the last ray may still refer to their vertices.
  typedef std::vector<OdGeTess::ContourPtr> Keep;

  static Contour* next(Contour* c) { return c->m_pNext.get(); }

  static Vertex* newVertex(Contour* owner)
  {
    Vertex* v = new Vertex;
    v->m_pOwner = owner;
    v->m_pNext = v->m_pPrev = v;
    v->m_index = 0;
    v->m_edgeData = 0;
    return v;
  }

  static void freeVertex(Contour*, Vertex* v) { delete v; }

  static Contour* insertNewAfter(Contour* c)
  {
    OdGeTess::ContourPtr piece =
      OdGeTess::Contour::create(c->m_pPoints, (c->m_flags & OdGeTess::k2dPoints) != 0);
    piece->m_pNext = c->m_pNext;
    c->m_pNext = piece;
    return piece.get();
  }

  static void unlinkNext(Contour* prev, Keep& keep)
  {
    Contour* gone = prev->m_pNext.get();
    if (!gone)
      return;
    keep.push_back(gone);
    prev->m_pNext = gone->m_pNext;
    gone->m_pNext = nullptr;
  }
};
}  // namespace

OdGeTess::ContourPtr OdGeTess::Contour::create(const void* pPoints, bool is2d)
{
  ContourPtr p(new OdRxObjectImpl<Contour>, kOdRxObjAttach);
  p->m_pPoints = pPoints;
  p->m_flags = is2d ? k2dPoints : 0;
  p->m_tol = 0.0;
  return p;
}

OdGeTess::Contour::~Contour()
{
  // Release the following contours that only this chain holds one after
  // another: each one finds its own successor shared when it goes, so no release
  // nests deeper than one level however long the chain is.
  while (m_pNext && m_pNext->refCount() == 1)
  {
    ContourPtr after = m_pNext->m_pNext;
    m_pNext = after;
  }
  if (Vertex* h = m_pHead)
  {
    h->m_pPrev->m_pNext = nullptr;
    while (h)
    {
      Vertex* n = h->m_pNext;
      delete h;
      h = n;
    }
    m_pHead = nullptr;
  }
  m_pNext = nullptr;
}

OdGeTess::Vertex* OdGeTess::Contour::addVertex(OdInt32 index, OdInt32 edgeData)
{
  Vertex* v = TessTraits::newVertex(this);
  v->m_index = index;
  v->m_edgeData = edgeData;
  geTessRingAppend(m_pHead, v);
  return v;
}

void OdGeTess::Contour::removeVertex(Vertex* pVertex)
{
  if (!pVertex)
    return;
  geTessRingUnlink(m_pHead, pVertex);
  delete pVertex;
}

OdUInt32 OdGeTess::Contour::numVertices() const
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

OdGeTess::ContourPtr OdGeTess::Contour::copyChain() const
{
  ContourPtr first;
  Contour* last = nullptr;
  for (const Contour* c = this; c; c = c->m_pNext.get())
  {
    ContourPtr copy = create(m_pPoints, (m_flags & k2dPoints) != 0);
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
    last = copy.get();
  }
  return first;
}

OdGeTess::ContourPtr OdGeTess::Contour::triangulate(int flags, double relativeTolerance)
{
  ContourPtr first = (flags & kWorkOnCopy) ? copyChain() : ContourPtr(this);
  GeTessRun<TessTraits> run(first.get());
  run.run(flags, relativeTolerance);
  return first;
}
