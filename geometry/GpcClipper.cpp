// Scanbeam sweep of the polygon clipper: local minima, scanbeams, the
// active edge table with bundles of coincident edges, edge crossings, and the
// two forms of output (contours and triangle strips).
#include "Ge/OdGePolygonClipper.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "GpcClipperAlloc.h"
#include "OdAlloc.h"
#include "OdError.h"

namespace
{
thread_local int t_failCountdown = 0;
}

void gpcFailAllocationAfter(int n)
{
  t_failCountdown = n;
}

void* gpcAlloc(OdUInt64 nBytes)
{
  if (nBytes == 0)
    return nullptr;
  if (t_failCountdown > 0 && --t_failCountdown == 0)
    throw OdError(eOutOfMemory);
  void* p = odrxAlloc(nBytes);
  if (!p)
    throw OdError(eOutOfMemory);
  return p;
}

namespace
{
const double kGpcEpsilon = DBL_EPSILON;  // 2^-52: bundling and crossing tolerance

enum { CLIP = 0, SUBJ = 1 };
enum { LEFT = 0, RIGHT = 1 };
enum { ABOVE = 0, BELOW = 1 };
enum { UNBUNDLED = 0, BUNDLE_HEAD = 1, BUNDLE_TAIL = 2 };
enum { NH = 0, BH = 1, TH = 2 };

// Vertex classes: tr + 2 tl + 4 br + 8 bl.
enum
{
  EMX = 1, ELI = 2, ERI = 4, RED = 5, IMM = 6, IMN = 7,
  EMN = 8, EMM = 9, LED = 10, ILI = 11, IRI = 13, IMX = 14
};

const int kNextHState[3][6] = {
  {BH, TH, TH, BH, NH, NH},
  {NH, NH, NH, NH, TH, TH},
  {NH, NH, NH, NH, BH, BH},
};

inline bool nearlyEqual(double a, double b)
{
  return std::fabs(a - b) <= kGpcEpsilon;
}

// ------------------------------------------------------------------ memory

// Working memory of one call: bump allocation from odrxAlloc chunks, all
// released together, also when an allocation failure unwinds the call.
class Arena
{
public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena()
  {
    while (m_pHead)
    {
      Chunk* pNext = m_pHead->pNext;
      odrxFree(m_pHead);
      m_pHead = pNext;
    }
  }

  void* alloc(size_t nBytes)
  {
    nBytes = (nBytes + 15) & ~size_t(15);
    if (nBytes == 0)
      return nullptr;
    if (!m_pHead || m_pHead->used + nBytes > m_pHead->capacity)
    {
      size_t cap = std::max<size_t>(nBytes, 64 * 1024 - kHeader);
      Chunk* pChunk = static_cast<Chunk*>(gpcAlloc(OdUInt64(kHeader) + cap));
      pChunk->capacity = cap;
      pChunk->used = 0;
      // A big dedicated block goes behind the current chunk so that the
      // current chunk's free space is still used.
      if (m_pHead && cap == nBytes && m_pHead->used + 1024 <= m_pHead->capacity)
      {
        pChunk->pNext = m_pHead->pNext;
        m_pHead->pNext = pChunk;
        pChunk->used = nBytes;
        return reinterpret_cast<char*>(pChunk) + kHeader;
      }
      pChunk->pNext = m_pHead;
      m_pHead = pChunk;
    }
    void* p = reinterpret_cast<char*>(m_pHead) + kHeader + m_pHead->used;
    m_pHead->used += nBytes;
    return p;
  }

  template <class T> T* make(size_t n = 1)
  {
    T* p = makeRaw<T>(n);
    if (p)
      std::memset(static_cast<void*>(p), 0, n * sizeof(T));
    return p;
  }

  // Uninitialised storage, for arrays the caller fills completely.
  template <class T> T* makeRaw(size_t n)
  {
    if (n > (size_t(1) << 58) / sizeof(T))
      throw OdError(eOutOfMemory);
    return static_cast<T*>(alloc(n * sizeof(T)));
  }

private:
  struct Chunk
  {
    Chunk* pNext;
    size_t used;
    size_t capacity;
  };
  static const size_t kHeader = (sizeof(Chunk) + 15) & ~size_t(15);
  Chunk* m_pHead = nullptr;
};

// ------------------------------------------------------------- work records

struct VNode
{
  double x, y;
  VNode* next;
};

// Output contour or strip. Contours use v[LEFT] .. v[RIGHT] as one list from
// its left to its right end; strips keep two lists with heads v and tails t.
struct OutRec
{
  int active;
  int hole;
  VNode* v[2];
  VNode* t[2];
  OutRec* next;
  OutRec* proxy;
};

struct Edge
{
  GpcVertex bot;
  GpcVertex top;
  double xb, xt, dx;
  int type;
  int bundle[2][2];
  int bside[2];
  int bstate[2];
  OutRec* outp[2];
  Edge* prev;
  Edge* next;
  Edge* pred;
  Edge* succ;
  Edge* nextBound;
};

struct LmtNode
{
  double y;
  Edge* firstBound;
  LmtNode* next;
};

struct ItNode
{
  Edge* ie[2];
  GpcVertex point;
  ItNode* next;
};

struct StNode
{
  Edge* edge;
  double xb, xt, dx;
  StNode* prev;
};

// An input contour after dropping vertices with non-finite coordinates.
struct ContourView
{
  int n;
  GpcVertex* v;
  bool skip;  // cannot contribute (bounding-box test)
};

struct PolygonView
{
  int numContours;
  ContourView* contours;
};

struct BoundRef
{
  double y;
  Edge* e;
};

// Orders NaN after every number so that sorting stays well defined.
inline bool lessNaNLast(double a, double b)
{
  if (std::isnan(a))
    return false;
  if (std::isnan(b))
    return true;
  return a < b;
}

PolygonView makeView(Arena& arena, const GpcPolygon* p)
{
  PolygonView view = {0, nullptr};
  if (!p || p->numContours <= 0 || !p->contour)
    return view;
  view.numContours = p->numContours;
  view.contours = arena.make<ContourView>(size_t(p->numContours));
  for (int c = 0; c < p->numContours; ++c)
  {
    const GpcContour& src = p->contour[c];
    ContourView& dst = view.contours[c];
    if (src.numVertices <= 0 || !src.vertex)
      continue;
    dst.v = arena.makeRaw<GpcVertex>(size_t(src.numVertices));
    for (int i = 0; i < src.numVertices; ++i)
    {
      if (std::isfinite(src.vertex[i].x) && std::isfinite(src.vertex[i].y))
        dst.v[dst.n++] = src.vertex[i];
    }
  }
  return view;
}

inline int prevIndex(int i, int n) { return (i - 1 + n) % n; }
inline int nextIndex(int i, int n) { return (i + 1) % n; }

// A vertex inside a horizontal run adds nothing.
inline bool isOptimal(const GpcVertex* v, int i, int n)
{
  return v[prevIndex(i, n)].y != v[i].y || v[nextIndex(i, n)].y != v[i].y;
}

struct BoundingBox
{
  double xmin, ymin, xmax, ymax;
};

BoundingBox* contourBoxes(Arena& arena, const PolygonView& p)
{
  BoundingBox* box = arena.make<BoundingBox>(size_t(p.numContours));
  for (int c = 0; c < p.numContours; ++c)
  {
    BoundingBox& b = box[c];
    b.xmin = b.ymin = DBL_MAX;
    b.xmax = b.ymax = -DBL_MAX;
    for (int i = 0; i < p.contours[c].n; ++i)
    {
      const GpcVertex& v = p.contours[c].v[i];
      b.xmin = std::min(b.xmin, v.x);
      b.xmax = std::max(b.xmax, v.x);
      b.ymin = std::min(b.ymin, v.y);
      b.ymax = std::max(b.ymax, v.y);
    }
  }
  return box;
}

// Flags contours that cannot contribute to an intersection or difference.
void minimaxTest(Arena& arena, PolygonView& subj, PolygonView& clip, GpcOperation op)
{
  BoundingBox* s = contourBoxes(arena, subj);
  BoundingBox* c = contourBoxes(arena, clip);
  // Flags stand in for the overlap table: only "overlaps any" is needed.
  bool* subjHit = arena.make<bool>(size_t(subj.numContours));
  for (int ci = 0; ci < clip.numContours; ++ci)
  {
    bool any = false;
    for (int si = 0; si < subj.numContours; ++si)
    {
      bool overlap = !((s[si].xmax < c[ci].xmin) || (s[si].xmin > c[ci].xmax) ||
                       (s[si].ymax < c[ci].ymin) || (s[si].ymin > c[ci].ymax));
      if (overlap)
      {
        any = true;
        subjHit[si] = true;
      }
    }
    if (!any)
      clip.contours[ci].skip = true;
  }
  if (op == kGpcIntersection)
  {
    for (int si = 0; si < subj.numContours; ++si)
      if (!subjHit[si])
        subj.contours[si].skip = true;
  }
}

// ------------------------------------------------------------- the clipper

struct ClipState
{
  Arena arena;
  BoundRef* bounds = nullptr;
  int numBounds = 0;
  double* ys = nullptr;
  int numYs = 0;
  LmtNode* lmt = nullptr;
  Edge* aet = nullptr;
  ItNode* it = nullptr;
  ItNode* freeIt = nullptr;
  StNode* freeSt = nullptr;
  VNode* freeV = nullptr;
  OutRec* outList = nullptr;
  OutRec* outTail = nullptr;  // strips are kept in creation order
  bool anyCrossing = false;

  VNode* newVertex(double x, double y)
  {
    VNode* n = freeV;
    if (n)
      freeV = n->next;
    else
      n = arena.make<VNode>();
    n->x = x;
    n->y = y;
    n->next = nullptr;
    return n;
  }
};

int countKept(const ContourView& c)
{
  int count = 0;
  for (int i = 0; i < c.n; ++i)
    if (isOptimal(c.v, i, c.n))
      ++count;
  return count;
}

void buildBounds(ClipState& st, PolygonView& p, int type, GpcOperation op, GpcVertex* scratch)
{
  int total = 0;
  for (int c = 0; c < p.numContours; ++c)
    if (!p.contours[c].skip)
      total += countKept(p.contours[c]);
  Edge* edgeTable = st.arena.makeRaw<Edge>(size_t(total));
  int eIndex = 0;

  auto makeBound = [&](int min, int numEdges, int n, bool forward) {
    Edge* e = &edgeTable[eIndex];
    eIndex += numEdges;
    int v = min;
    for (int i = 0; i < numEdges; ++i)
    {
      // Only the first edge's below state is read before the sweep writes
      // it; the rest start clean so that nothing reads stale memory.
      e[i].xt = 0.0;
      e[i].bundle[ABOVE][CLIP] = e[i].bundle[ABOVE][SUBJ] = 0;
      e[i].bundle[BELOW][CLIP] = e[i].bundle[BELOW][SUBJ] = 0;
      e[i].bstate[ABOVE] = e[i].bstate[BELOW] = UNBUNDLED;
      e[i].xb = scratch[v].x;
      e[i].bot = scratch[v];
      v = forward ? nextIndex(v, n) : prevIndex(v, n);
      e[i].top = scratch[v];
      e[i].dx = (scratch[v].x - e[i].bot.x) / (e[i].top.y - e[i].bot.y);
      e[i].type = type;
      e[i].outp[ABOVE] = nullptr;
      e[i].outp[BELOW] = nullptr;
      e[i].next = nullptr;
      e[i].prev = nullptr;
      e[i].succ = (i < numEdges - 1) ? &e[i + 1] : nullptr;
      e[i].pred = (i > 0) ? &e[i - 1] : nullptr;
      e[i].nextBound = nullptr;
      e[i].bside[CLIP] = (op == kGpcDifference) ? RIGHT : LEFT;
      e[i].bside[SUBJ] = LEFT;
    }
    st.bounds[st.numBounds].y = scratch[min].y;
    st.bounds[st.numBounds].e = e;
    ++st.numBounds;
  };

  for (int c = 0; c < p.numContours; ++c)
  {
    const ContourView& cv = p.contours[c];
    if (cv.skip)
      continue;
    int n = 0;
    for (int i = 0; i < cv.n; ++i)
    {
      if (isOptimal(cv.v, i, cv.n))
      {
        scratch[n] = cv.v[i];
        st.ys[st.numYs++] = cv.v[i].y;
        ++n;
      }
    }
    // Forward pass: bounds rising with the ring order.
    for (int min = 0; min < n; ++min)
    {
      if (scratch[prevIndex(min, n)].y >= scratch[min].y && scratch[nextIndex(min, n)].y > scratch[min].y)
      {
        int numEdges = 1;
        int max = nextIndex(min, n);
        while (scratch[nextIndex(max, n)].y > scratch[max].y)
        {
          ++numEdges;
          max = nextIndex(max, n);
        }
        makeBound(min, numEdges, n, true);
      }
    }
    // Reverse pass: bounds rising against the ring order.
    for (int min = 0; min < n; ++min)
    {
      if (scratch[prevIndex(min, n)].y > scratch[min].y && scratch[nextIndex(min, n)].y >= scratch[min].y)
      {
        int numEdges = 1;
        int max = prevIndex(min, n);
        while (scratch[prevIndex(max, n)].y > scratch[max].y)
        {
          ++numEdges;
          max = prevIndex(max, n);
        }
        makeBound(min, numEdges, n, false);
      }
    }
  }
}

// Local minima table: nodes in ascending y; within a node the bounds by bottom
// x, then dx, equal keys in insertion order (a stable sort gives exactly that).
void buildLmt(ClipState& st)
{
  std::stable_sort(st.bounds, st.bounds + st.numBounds, [](const BoundRef& a, const BoundRef& b) {
    if (a.y != b.y)
      return a.y < b.y;
    if (a.e->bot.x != b.e->bot.x)
      return a.e->bot.x < b.e->bot.x;
    return lessNaNLast(a.e->dx, b.e->dx);
  });
  LmtNode* tail = nullptr;
  Edge* lastBound = nullptr;
  for (int i = 0; i < st.numBounds; ++i)
  {
    if (!tail || tail->y != st.bounds[i].y)
    {
      LmtNode* node = st.arena.make<LmtNode>();
      node->y = st.bounds[i].y;
      node->firstBound = st.bounds[i].e;
      if (tail)
        tail->next = node;
      else
        st.lmt = node;
      tail = node;
    }
    else
      lastBound->nextBound = st.bounds[i].e;
    lastBound = st.bounds[i].e;
  }
}

void addEdgeToAet(Edge*& aet, Edge* edge)
{
  Edge** link = &aet;
  Edge* prev = nullptr;
  while (*link)
  {
    Edge* cur = *link;
    if (edge->xb < cur->xb || (edge->xb == cur->xb && edge->dx < cur->dx))
      break;
    prev = cur;
    link = &cur->next;
  }
  edge->prev = prev;
  edge->next = *link;
  if (*link)
    (*link)->prev = edge;
  *link = edge;
}

void addIntersection(ClipState& st, Edge* e0, Edge* e1, double x, double y)
{
  ItNode** link = &st.it;
  while (*link && !((*link)->point.y > y))
    link = &(*link)->next;
  ItNode* node = st.freeIt;
  if (node)
    st.freeIt = node->next;
  else
    node = st.arena.make<ItNode>();
  node->ie[0] = e0;
  node->ie[1] = e1;
  node->point.x = x;
  node->point.y = y;
  node->next = *link;
  *link = node;
  st.anyCrossing = true;
}

void addStEdge(ClipState& st, StNode*& head, Edge* edge, double dy)
{
  StNode** link = &head;
  while (*link)
  {
    StNode* s = *link;
    double den = (s->xt - s->xb) - (edge->xt - edge->xb);
    if (edge->xt >= s->xt || edge->dx == s->dx || std::fabs(den) <= kGpcEpsilon)
      break;
    double r = (edge->xb - s->xb) / den;
    addIntersection(st, s->edge, edge, s->xb + r * (s->xt - s->xb), r * dy);
    link = &s->prev;
  }
  StNode* node = st.freeSt;
  if (node)
    st.freeSt = node->prev;
  else
    node = st.arena.make<StNode>();
  node->edge = edge;
  node->xb = edge->xb;
  node->xt = edge->xt;
  node->dx = edge->dx;
  node->prev = *link;
  *link = node;
}

void recycleIt(ClipState& st)
{
  while (st.it)
  {
    ItNode* n = st.it->next;
    st.it->next = st.freeIt;
    st.freeIt = st.it;
    st.it = n;
  }
}

void buildIntersectionTable(ClipState& st, double dy)
{
  recycleIt(st);
  StNode* head = nullptr;
  for (Edge* edge = st.aet; edge; edge = edge->next)
  {
    if (edge->bstate[ABOVE] == BUNDLE_HEAD || edge->bundle[ABOVE][CLIP] || edge->bundle[ABOVE][SUBJ])
      addStEdge(st, head, edge, dy);
  }
  // The sorted table is one chain of previous links; its nodes are reused.
  while (head)
  {
    StNode* n = head->prev;
    head->prev = st.freeSt;
    st.freeSt = head;
    head = n;
  }
}

// --------------------------------------------------------- contour output

OutRec* findProxy(OutRec* r)
{
  OutRec* root = r;
  while (root->proxy != root)
    root = root->proxy;
  while (r->proxy != root)
  {
    OutRec* n = r->proxy;
    r->proxy = root;
    r = n;
  }
  return root;
}

struct PolygonOutput
{
  ClipState& st;
  double px = -DBL_MAX;
  OutRec* cf = nullptr;

  explicit PolygonOutput(ClipState& s) : st(s) {}

  static bool searchPrevStopsAt(const Edge* e) { return e->bstate[ABOVE] != BUNDLE_TAIL; }

  void addLocalMin(Edge* edge, double x, double y)
  {
    if (!edge)
      return;
    OutRec* r = st.arena.make<OutRec>();
    VNode* v = st.newVertex(x, y);
    r->active = 1;
    r->v[LEFT] = v;
    r->v[RIGHT] = v;
    r->proxy = r;
    r->next = st.outList;
    st.outList = r;
    edge->outp[ABOVE] = r;
  }

  void addLeft(OutRec* p, double x, double y)
  {
    if (!p)
      return;
    OutRec* r = findProxy(p);
    VNode* v = st.newVertex(x, y);
    v->next = r->v[LEFT];
    r->v[LEFT] = v;
    if (!r->v[RIGHT])
      r->v[RIGHT] = v;
  }

  void addRight(OutRec* p, double x, double y)
  {
    if (!p)
      return;
    OutRec* r = findProxy(p);
    VNode* v = st.newVertex(x, y);
    if (r->v[RIGHT])
      r->v[RIGHT]->next = v;
    else
      r->v[LEFT] = v;
    r->v[RIGHT] = v;
  }

  // Joins p's vertex list to q's; the merged record stops being a contour of
  // its own. A proxy chain replaces the walk over the whole output list.
  void merge(OutRec* p, OutRec* q, bool left)
  {
    if (!p || !q)
      return;
    OutRec* pp = findProxy(p);
    OutRec* qp = findProxy(q);
    qp->hole = left ? 1 : 0;
    if (pp == qp)
      return;
    if (left)
    {
      if (pp->v[RIGHT])
      {
        pp->v[RIGHT]->next = qp->v[LEFT];
        qp->v[LEFT] = pp->v[LEFT];
        if (!qp->v[RIGHT])
          qp->v[RIGHT] = pp->v[RIGHT];
      }
    }
    else if (pp->v[LEFT])
    {
      if (qp->v[RIGHT])
        qp->v[RIGHT]->next = pp->v[LEFT];
      else
        qp->v[LEFT] = pp->v[LEFT];
      qp->v[RIGHT] = pp->v[RIGHT];
    }
    pp->v[LEFT] = pp->v[RIGHT] = nullptr;
    pp->active = 0;
    pp->proxy = qp;
  }

  void boundary(int vclass, Edge* edge, double yb)
  {
    double xb = edge->xb;
    switch (vclass)
    {
    case EMN:
    case IMN:
      addLocalMin(edge, xb, yb);
      px = xb;
      cf = edge->outp[ABOVE];
      break;
    case ERI:
      if (xb != px)
      {
        addRight(cf, xb, yb);
        px = xb;
      }
      edge->outp[ABOVE] = cf;
      cf = nullptr;
      break;
    case ELI:
      addLeft(edge->outp[BELOW], xb, yb);
      px = xb;
      cf = edge->outp[BELOW];
      break;
    case EMX:
      if (xb != px)
      {
        addLeft(cf, xb, yb);
        px = xb;
      }
      merge(cf, edge->outp[BELOW], false);
      cf = nullptr;
      break;
    case ILI:
      if (xb != px)
      {
        addLeft(cf, xb, yb);
        px = xb;
      }
      edge->outp[ABOVE] = cf;
      cf = nullptr;
      break;
    case IRI:
      addRight(edge->outp[BELOW], xb, yb);
      px = xb;
      cf = edge->outp[BELOW];
      edge->outp[BELOW] = nullptr;
      break;
    case IMX:
      if (xb != px)
      {
        addRight(cf, xb, yb);
        px = xb;
      }
      merge(cf, edge->outp[BELOW], true);
      cf = nullptr;
      edge->outp[BELOW] = nullptr;
      break;
    case IMM:
      if (xb != px)
      {
        addRight(cf, xb, yb);
        px = xb;
      }
      merge(cf, edge->outp[BELOW], true);
      edge->outp[BELOW] = nullptr;
      addLocalMin(edge, xb, yb);
      cf = edge->outp[ABOVE];
      break;
    case EMM:
      if (xb != px)
      {
        addLeft(cf, xb, yb);
        px = xb;
      }
      merge(cf, edge->outp[BELOW], false);
      edge->outp[BELOW] = nullptr;
      addLocalMin(edge, xb, yb);
      cf = edge->outp[ABOVE];
      break;
    case LED:
      if (edge->bot.y == yb)
        addLeft(edge->outp[BELOW], xb, yb);
      edge->outp[ABOVE] = edge->outp[BELOW];
      px = xb;
      break;
    case RED:
      if (edge->bot.y == yb)
        addRight(edge->outp[BELOW], xb, yb);
      edge->outp[ABOVE] = edge->outp[BELOW];
      px = xb;
      break;
    default:
      break;
    }
  }

  void crossing(int vclass, Edge* e0, Edge* e1, double ix, double iy)
  {
    OutRec* p = e0->outp[ABOVE];
    OutRec* q = e1->outp[ABOVE];
    switch (vclass)
    {
    case EMN:
    case IMN:
      addLocalMin(e0, ix, iy);
      e1->outp[ABOVE] = e0->outp[ABOVE];
      break;
    case ERI:
      if (p)
      {
        addRight(p, ix, iy);
        e1->outp[ABOVE] = p;
        e0->outp[ABOVE] = nullptr;
      }
      break;
    case ELI:
      if (q)
      {
        addLeft(q, ix, iy);
        e0->outp[ABOVE] = q;
        e1->outp[ABOVE] = nullptr;
      }
      break;
    case EMX:
      if (p && q)
      {
        addLeft(p, ix, iy);
        merge(p, q, false);
        e0->outp[ABOVE] = nullptr;
        e1->outp[ABOVE] = nullptr;
      }
      break;
    case ILI:
      if (p)
      {
        addLeft(p, ix, iy);
        e1->outp[ABOVE] = p;
        e0->outp[ABOVE] = nullptr;
      }
      break;
    case IRI:
      if (q)
      {
        addRight(q, ix, iy);
        e0->outp[ABOVE] = q;
        e1->outp[ABOVE] = nullptr;
      }
      break;
    case IMX:
      if (p && q)
      {
        addRight(p, ix, iy);
        merge(p, q, true);
        e0->outp[ABOVE] = nullptr;
        e1->outp[ABOVE] = nullptr;
      }
      break;
    case IMM:
      if (p && q)
      {
        addRight(p, ix, iy);
        merge(p, q, true);
        addLocalMin(e0, ix, iy);
        e1->outp[ABOVE] = e0->outp[ABOVE];
      }
      break;
    case EMM:
      if (p && q)
      {
        addLeft(p, ix, iy);
        merge(p, q, false);
        addLocalMin(e0, ix, iy);
        e1->outp[ABOVE] = e0->outp[ABOVE];
      }
      break;
    default:
      break;
    }
  }
};

// ----------------------------------------------------------- strip output

struct StripOutput
{
  ClipState& st;
  Edge* cf = nullptr;
  int cft = 0;

  explicit StripOutput(ClipState& s) : st(s) {}

  static bool searchPrevStopsAt(const Edge* e)
  {
    return e->bundle[ABOVE][CLIP] || e->bundle[ABOVE][SUBJ] || e->bstate[ABOVE] == BUNDLE_HEAD;
  }

  void vertex(Edge* e, int p, int s, double x, double y)
  {
    if (!e || !e->outp[p])
      return;
    OutRec* r = e->outp[p];
    VNode* v = st.newVertex(x, y);
    if (r->t[s])
      r->t[s]->next = v;
    else
      r->v[s] = v;
    r->t[s] = v;
    ++r->active;
  }

  void newStrip(Edge* edge, double x, double y)
  {
    if (!edge)
      return;
    OutRec* r = st.arena.make<OutRec>();
    VNode* v = st.newVertex(x, y);
    r->active = 1;
    r->v[LEFT] = r->t[LEFT] = v;
    r->proxy = r;
    if (st.outTail)
      st.outTail->next = r;
    else
      st.outList = r;
    st.outTail = r;
    edge->outp[ABOVE] = r;
  }

  // The nearest edge to the left (or right) that carries an output strip,
  // with its x at height y; null when there is none.
  static Edge* neighbour(Edge* e, bool left, double y, double& x)
  {
    Edge* d = e;
    do
      d = left ? d->prev : d->next;
    while (d && !d->outp[ABOVE]);
    if (d)
      x = d->bot.x + d->dx * (y - d->bot.y);
    return d;
  }

  static OutRec* outAbove(const Edge* e) { return e ? e->outp[ABOVE] : nullptr; }

  void boundary(int vclass, Edge* edge, double yb)
  {
    double xb = edge->xb;
    // A missing current edge counts as lying elsewhere.
    auto differsFromCf = [&]() { return !cf || xb != cf->xb; };
    auto restartAtCf = [&]() {
      if (cft == LED && cf)
      {
        if (cf->bot.y != yb)
          vertex(cf, BELOW, LEFT, cf->xb, yb);
        newStrip(cf, cf->xb, yb);
      }
    };
    switch (vclass)
    {
    case EMN:
      newStrip(edge, xb, yb);
      cf = edge;
      break;
    case ERI:
      edge->outp[ABOVE] = outAbove(cf);
      if (differsFromCf())
        vertex(edge, ABOVE, RIGHT, xb, yb);
      cf = nullptr;
      break;
    case ELI:
      vertex(edge, BELOW, LEFT, xb, yb);
      edge->outp[ABOVE] = nullptr;
      cf = edge;
      break;
    case EMX:
      if (differsFromCf())
        vertex(edge, BELOW, RIGHT, xb, yb);
      edge->outp[ABOVE] = nullptr;
      cf = nullptr;
      break;
    case IMN:
      restartAtCf();
      edge->outp[ABOVE] = outAbove(cf);
      vertex(edge, ABOVE, RIGHT, xb, yb);
      break;
    case ILI:
      newStrip(edge, xb, yb);
      cf = edge;
      cft = ILI;
      break;
    case IRI:
      restartAtCf();
      vertex(edge, BELOW, RIGHT, xb, yb);
      edge->outp[ABOVE] = nullptr;
      break;
    case IMX:
      vertex(edge, BELOW, LEFT, xb, yb);
      edge->outp[ABOVE] = nullptr;
      cft = IMX;
      break;
    case IMM:
      vertex(edge, BELOW, LEFT, xb, yb);
      edge->outp[ABOVE] = outAbove(cf);
      if (cf && xb != cf->xb)
        vertex(cf, ABOVE, RIGHT, xb, yb);
      cf = edge;
      break;
    case EMM:
      vertex(edge, BELOW, RIGHT, xb, yb);
      edge->outp[ABOVE] = nullptr;
      newStrip(edge, xb, yb);
      cf = edge;
      break;
    case LED:
      if (edge->bot.y == yb)
        vertex(edge, BELOW, LEFT, xb, yb);
      edge->outp[ABOVE] = edge->outp[BELOW];
      cf = edge;
      cft = LED;
      break;
    case RED:
      edge->outp[ABOVE] = outAbove(cf);
      if (cft == LED)
      {
        if (cf && cf->bot.y == yb)
          vertex(edge, BELOW, RIGHT, xb, yb);
        else if (edge->bot.y == yb)
        {
          if (cf)
            vertex(cf, BELOW, LEFT, cf->xb, yb);
          vertex(edge, BELOW, RIGHT, xb, yb);
        }
      }
      else
      {
        vertex(edge, BELOW, RIGHT, xb, yb);
        vertex(edge, ABOVE, RIGHT, xb, yb);
      }
      cf = nullptr;
      break;
    default:
      break;
    }
  }

  void crossing(int vclass, Edge* e0, Edge* e1, double ix, double iy)
  {
    OutRec* p = e0->outp[ABOVE];
    OutRec* q = e1->outp[ABOVE];
    double px = 0.0, nx = 0.0;
    Edge* prevEdge = nullptr;
    Edge* nextEdge = nullptr;
    switch (vclass)
    {
    case EMN:
      newStrip(e1, ix, iy);
      e0->outp[ABOVE] = e1->outp[ABOVE];
      break;
    case ERI:
      if (p)
      {
        prevEdge = neighbour(e0, true, iy, px);
        vertex(prevEdge, ABOVE, LEFT, px, iy);
        vertex(e0, ABOVE, RIGHT, ix, iy);
        e1->outp[ABOVE] = e0->outp[ABOVE];
        e0->outp[ABOVE] = nullptr;
      }
      break;
    case ELI:
      if (q)
      {
        nextEdge = neighbour(e1, false, iy, nx);
        vertex(e1, ABOVE, LEFT, ix, iy);
        vertex(nextEdge, ABOVE, RIGHT, nx, iy);
        e0->outp[ABOVE] = e1->outp[ABOVE];
        e1->outp[ABOVE] = nullptr;
      }
      break;
    case EMX:
      if (p && q)
      {
        vertex(e0, ABOVE, LEFT, ix, iy);
        e0->outp[ABOVE] = nullptr;
        e1->outp[ABOVE] = nullptr;
      }
      break;
    case IMM:
      if (!(p && q))
        break;
      vertex(e0, ABOVE, RIGHT, ix, iy);
      vertex(e1, ABOVE, LEFT, ix, iy);
      [[fallthrough]];  // the rest is the local minimum's
    case IMN:
      prevEdge = neighbour(e0, true, iy, px);
      vertex(prevEdge, ABOVE, LEFT, px, iy);
      nextEdge = neighbour(e1, false, iy, nx);
      vertex(nextEdge, ABOVE, RIGHT, nx, iy);
      newStrip(prevEdge, px, iy);
      e1->outp[ABOVE] = outAbove(prevEdge);
      vertex(e1, ABOVE, RIGHT, ix, iy);
      newStrip(e0, ix, iy);
      if (nextEdge)
        nextEdge->outp[ABOVE] = e0->outp[ABOVE];
      vertex(nextEdge, ABOVE, RIGHT, nx, iy);
      break;
    case ILI:
      if (p)
      {
        vertex(e0, ABOVE, LEFT, ix, iy);
        nextEdge = neighbour(e1, false, iy, nx);
        vertex(nextEdge, ABOVE, RIGHT, nx, iy);
        e1->outp[ABOVE] = e0->outp[ABOVE];
        e0->outp[ABOVE] = nullptr;
      }
      break;
    case IRI:
      if (q)
      {
        vertex(e1, ABOVE, RIGHT, ix, iy);
        prevEdge = neighbour(e0, true, iy, px);
        vertex(prevEdge, ABOVE, LEFT, px, iy);
        e0->outp[ABOVE] = e1->outp[ABOVE];
        e1->outp[ABOVE] = nullptr;
      }
      break;
    case IMX:
      if (p && q)
      {
        vertex(e0, ABOVE, RIGHT, ix, iy);
        vertex(e1, ABOVE, LEFT, ix, iy);
        e0->outp[ABOVE] = nullptr;
        e1->outp[ABOVE] = nullptr;
        prevEdge = neighbour(e0, true, iy, px);
        vertex(prevEdge, ABOVE, LEFT, px, iy);
        newStrip(prevEdge, px, iy);
        nextEdge = neighbour(e1, false, iy, nx);
        vertex(nextEdge, ABOVE, RIGHT, nx, iy);
        if (nextEdge)
          nextEdge->outp[ABOVE] = outAbove(prevEdge);
        vertex(nextEdge, ABOVE, RIGHT, nx, iy);
      }
      break;
    case EMM:
      if (p && q)
      {
        vertex(e0, ABOVE, LEFT, ix, iy);
        newStrip(e1, ix, iy);
        e0->outp[ABOVE] = e1->outp[ABOVE];
      }
      break;
    default:
      break;
    }
  }
};

// ---------------------------------------------------------------- the sweep

// True when e1 follows e0 in the AET with only e1's bundle tails between
// them. Rounding can list a crossing of edges that are no longer neighbours;
// swapping those would break the table, so such a crossing is passed over.
bool bundlesAdjacent(const Edge* e0, const Edge* e1)
{
  const Edge* e = e0->next;
  while (e && e != e1 && e->bstate[ABOVE] == BUNDLE_TAIL)
    e = e->next;
  return e == e1;
}

template <class Output>
void sweep(ClipState& st, GpcOperation op, Output& out)
{
  int parity[2] = {LEFT, LEFT};
  if (op == kGpcDifference)
    parity[CLIP] = RIGHT;
  LmtNode* localMin = st.lmt;
  double yt = 0.0, dy = 0.0;
  int scanbeam = 0;
  while (scanbeam < st.numYs)
  {
    double yb = st.ys[scanbeam++];
    if (scanbeam < st.numYs)
    {
      yt = st.ys[scanbeam];
      dy = yt - yb;
    }

    // Scanbeam boundary.
    if (localMin && localMin->y == yb)
    {
      for (Edge* edge = localMin->firstBound; edge; edge = edge->nextBound)
        addEdgeToAet(st.aet, edge);
      localMin = localMin->next;
    }

    if (Edge* e0 = st.aet)
    {
      e0->bundle[ABOVE][e0->type] = (e0->top.y != yb);
      e0->bundle[ABOVE][!e0->type] = 0;
      e0->bstate[ABOVE] = UNBUNDLED;
      for (Edge* ne = e0->next; ne; ne = ne->next)
      {
        int t = ne->type;
        ne->bundle[ABOVE][t] = (ne->top.y != yb);
        ne->bundle[ABOVE][!t] = 0;
        ne->bstate[ABOVE] = UNBUNDLED;
        if (ne->bundle[ABOVE][t])
        {
          if (nearlyEqual(e0->xb, ne->xb) && nearlyEqual(e0->dx, ne->dx) && e0->top.y != yb)
          {
            ne->bundle[ABOVE][t] ^= e0->bundle[ABOVE][t];
            ne->bundle[ABOVE][!t] = e0->bundle[ABOVE][!t];
            ne->bstate[ABOVE] = BUNDLE_HEAD;
            e0->bundle[ABOVE][CLIP] = 0;
            e0->bundle[ABOVE][SUBJ] = 0;
            e0->bstate[ABOVE] = BUNDLE_TAIL;
          }
          e0 = ne;
        }
      }
    }

    int horiz[2] = {NH, NH};
    if constexpr (std::is_same<Output, PolygonOutput>::value)
      out.px = -DBL_MAX;
    for (Edge* edge = st.aet; edge; edge = edge->next)
    {
      int exists[2];
      exists[CLIP] = edge->bundle[ABOVE][CLIP] + (edge->bundle[BELOW][CLIP] << 1);
      exists[SUBJ] = edge->bundle[ABOVE][SUBJ] + (edge->bundle[BELOW][SUBJ] << 1);
      if (!exists[CLIP] && !exists[SUBJ])
        continue;
      edge->bside[CLIP] = parity[CLIP];
      edge->bside[SUBJ] = parity[SUBJ];
      const int pc = parity[CLIP], ps = parity[SUBJ];
      const int hc = horiz[CLIP] != NH, hs = horiz[SUBJ] != NH;
      const int ac = edge->bundle[ABOVE][CLIP], as = edge->bundle[ABOVE][SUBJ];
      const int bc = edge->bundle[BELOW][CLIP], bs = edge->bundle[BELOW][SUBJ];
      bool contributing = false;
      int br = 0, bl = 0, tr = 0, tl = 0;
      switch (op)
      {
      case kGpcDifference:
      case kGpcIntersection:
        contributing = (exists[CLIP] && (ps || hs)) || (exists[SUBJ] && (pc || hc)) ||
                       (exists[CLIP] && exists[SUBJ] && pc == ps);
        br = pc && ps;
        bl = (pc ^ ac) && (ps ^ as);
        tr = (pc ^ hc) && (ps ^ hs);
        tl = (pc ^ hc ^ bc) && (ps ^ hs ^ bs);
        break;
      case kGpcXor:
        contributing = exists[CLIP] || exists[SUBJ];
        br = pc ^ ps;
        bl = (pc ^ ac) ^ (ps ^ as);
        tr = (pc ^ hc) ^ (ps ^ hs);
        tl = (pc ^ hc ^ bc) ^ (ps ^ hs ^ bs);
        break;
      case kGpcUnion:
        contributing = (exists[CLIP] && (!ps || hs)) || (exists[SUBJ] && (!pc || hc)) ||
                       (exists[CLIP] && exists[SUBJ] && pc == ps);
        br = pc || ps;
        bl = (pc ^ ac) || (ps ^ as);
        tr = (pc ^ hc) || (ps ^ hs);
        tl = (pc ^ hc ^ bc) || (ps ^ hs ^ bs);
        break;
      }
      parity[CLIP] ^= ac;
      parity[SUBJ] ^= as;
      if (exists[CLIP])
        horiz[CLIP] = kNextHState[horiz[CLIP]][((exists[CLIP] - 1) << 1) + parity[CLIP]];
      if (exists[SUBJ])
        horiz[SUBJ] = kNextHState[horiz[SUBJ]][((exists[SUBJ] - 1) << 1) + parity[SUBJ]];
      if (contributing)
        out.boundary(tr + (tl << 1) + (br << 2) + (bl << 3), edge, yb);
    }

    // Remove edges that end here; the others get their x at the top.
    for (Edge* edge = st.aet; edge; edge = edge->next)
    {
      if (edge->top.y == yb)
      {
        Edge* prevEdge = edge->prev;
        Edge* nextEdge = edge->next;
        if (prevEdge)
          prevEdge->next = nextEdge;
        else
          st.aet = nextEdge;
        if (nextEdge)
          nextEdge->prev = prevEdge;
        if (edge->bstate[BELOW] == BUNDLE_HEAD && prevEdge && prevEdge->bstate[BELOW] == BUNDLE_TAIL)
        {
          prevEdge->outp[BELOW] = edge->outp[BELOW];
          prevEdge->bstate[BELOW] = UNBUNDLED;
          if (prevEdge->prev && prevEdge->prev->bstate[BELOW] == BUNDLE_TAIL)
            prevEdge->bstate[BELOW] = BUNDLE_HEAD;
        }
      }
      else if (edge->top.y == yt)
        edge->xt = edge->top.x;
      else
        edge->xt = edge->bot.x + edge->dx * (yt - edge->bot.y);
    }

    if (scanbeam >= st.numYs)
      break;

    // Scanbeam interior: the crossings in ascending height.
    buildIntersectionTable(st, dy);
    for (ItNode* node = st.it; node; node = node->next)
    {
      Edge* e0 = node->ie[0];
      Edge* e1 = node->ie[1];
      if (!bundlesAdjacent(e0, e1))
        continue;
      if ((e0->bundle[ABOVE][CLIP] || e0->bundle[ABOVE][SUBJ]) &&
          (e1->bundle[ABOVE][CLIP] || e1->bundle[ABOVE][SUBJ]))
      {
        double ix = node->point.x;
        double iy = node->point.y + yb;
        int in[2];
        for (int t = CLIP; t <= SUBJ; ++t)
          in[t] = (e0->bundle[ABOVE][t] && !e0->bside[t]) || (e1->bundle[ABOVE][t] && e1->bside[t]) ||
                  (!e0->bundle[ABOVE][t] && !e1->bundle[ABOVE][t] && e0->bside[t] && e1->bside[t]);
        const int a0c = e0->bundle[ABOVE][CLIP], a0s = e0->bundle[ABOVE][SUBJ];
        const int a1c = e1->bundle[ABOVE][CLIP], a1s = e1->bundle[ABOVE][SUBJ];
        int tr = 0, tl = 0, br = 0, bl = 0;
        switch (op)
        {
        case kGpcDifference:
        case kGpcIntersection:
          tr = in[CLIP] && in[SUBJ];
          tl = (in[CLIP] ^ a1c) && (in[SUBJ] ^ a1s);
          br = (in[CLIP] ^ a0c) && (in[SUBJ] ^ a0s);
          bl = (in[CLIP] ^ a1c ^ a0c) && (in[SUBJ] ^ a1s ^ a0s);
          break;
        case kGpcXor:
          tr = in[CLIP] ^ in[SUBJ];
          tl = (in[CLIP] ^ a1c) ^ (in[SUBJ] ^ a1s);
          br = (in[CLIP] ^ a0c) ^ (in[SUBJ] ^ a0s);
          bl = (in[CLIP] ^ a1c ^ a0c) ^ (in[SUBJ] ^ a1s ^ a0s);
          break;
        case kGpcUnion:
          tr = in[CLIP] || in[SUBJ];
          tl = (in[CLIP] ^ a1c) || (in[SUBJ] ^ a1s);
          br = (in[CLIP] ^ a0c) || (in[SUBJ] ^ a0s);
          bl = (in[CLIP] ^ a1c ^ a0c) || (in[SUBJ] ^ a1s ^ a0s);
          break;
        }
        out.crossing(tr + (tl << 1) + (br << 2) + (bl << 3), e0, e1, ix, iy);
      }

      if (e0->bundle[ABOVE][CLIP])
        e1->bside[CLIP] = !e1->bside[CLIP];
      if (e1->bundle[ABOVE][CLIP])
        e0->bside[CLIP] = !e0->bside[CLIP];
      if (e0->bundle[ABOVE][SUBJ])
        e1->bside[SUBJ] = !e1->bside[SUBJ];
      if (e1->bundle[ABOVE][SUBJ])
        e0->bside[SUBJ] = !e0->bside[SUBJ];

      // Swap the two bundles in the AET.
      Edge* prevEdge = e0->prev;
      Edge* nextEdge = e1->next;
      if (nextEdge)
        nextEdge->prev = e0;
      if (e0->bstate[ABOVE] == BUNDLE_HEAD)
      {
        do
          prevEdge = prevEdge ? prevEdge->prev : nullptr;
        while (prevEdge && !Output::searchPrevStopsAt(prevEdge));
      }
      if (!prevEdge)
      {
        st.aet->prev = e1;
        e1->next = st.aet;
        st.aet = e0->next;
      }
      else
      {
        prevEdge->next->prev = e1;
        e1->next = prevEdge->next;
        prevEdge->next = e0->next;
      }
      if (e0->next)
        e0->next->prev = prevEdge;
      if (e1->next)
        e1->next->prev = e1;
      e0->next = nextEdge;
    }

    // Prepare the next scanbeam.
    Edge* nextEdge = nullptr;
    for (Edge* edge = st.aet; edge; edge = nextEdge)
    {
      nextEdge = edge->next;
      Edge* succ = edge->succ;
      if (edge->top.y == yt && succ)
      {
        succ->outp[BELOW] = edge->outp[ABOVE];
        succ->bstate[BELOW] = edge->bstate[ABOVE];
        succ->bundle[BELOW][CLIP] = edge->bundle[ABOVE][CLIP];
        succ->bundle[BELOW][SUBJ] = edge->bundle[ABOVE][SUBJ];
        Edge* prevEdge = edge->prev;
        if (prevEdge)
          prevEdge->next = succ;
        else
          st.aet = succ;
        if (nextEdge)
          nextEdge->prev = succ;
        succ->prev = prevEdge;
        succ->next = nextEdge;
      }
      else
      {
        edge->outp[BELOW] = edge->outp[ABOVE];
        edge->bstate[BELOW] = edge->bstate[ABOVE];
        edge->bundle[BELOW][CLIP] = edge->bundle[ABOVE][CLIP];
        edge->bundle[BELOW][SUBJ] = edge->bundle[ABOVE][SUBJ];
        edge->xb = edge->xt;
      }
      edge->outp[ABOVE] = nullptr;
    }
  }
}

bool isEmptyPolygon(const GpcPolygon* p)
{
  return p->numContours <= 0 || !p->contour;
}

// Parts A2 to A5 shared by both outputs: false when the result is empty
// without a sweep.
bool prepare(ClipState& st, GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip,
             PolygonView& subj, PolygonView& clip)
{
  bool subjEmpty = isEmptyPolygon(pSubject), clipEmpty = isEmptyPolygon(pClip);
  if ((subjEmpty && clipEmpty) ||
      (subjEmpty && (op == kGpcIntersection || op == kGpcDifference)) ||
      (clipEmpty && op == kGpcIntersection))
    return false;
  subj = makeView(st.arena, subjEmpty ? nullptr : pSubject);
  clip = makeView(st.arena, clipEmpty ? nullptr : pClip);
  if ((op == kGpcIntersection || op == kGpcDifference) && subj.numContours && clip.numContours)
    minimaxTest(st.arena, subj, clip, op);

  int total = 0, maxContour = 0;
  for (const PolygonView* p : {&subj, &clip})
    for (int c = 0; c < p->numContours; ++c)
    {
      total += p->contours[c].n;
      maxContour = std::max(maxContour, p->contours[c].n);
    }
  st.bounds = st.arena.makeRaw<BoundRef>(size_t(total));
  st.ys = st.arena.makeRaw<double>(size_t(total));
  GpcVertex* scratch = st.arena.makeRaw<GpcVertex>(size_t(maxContour));
  if (subj.numContours)
    buildBounds(st, subj, SUBJ, op, scratch);
  if (clip.numContours)
    buildBounds(st, clip, CLIP, op, scratch);
  if (st.numBounds == 0)
    return false;
  buildLmt(st);
  std::sort(st.ys, st.ys + st.numYs);
  st.numYs = int(std::unique(st.ys, st.ys + st.numYs) - st.ys);
  return true;
}

void setEmpty(GpcPolygon* p)
{
  p->numContours = 0;
  p->hole = nullptr;
  p->contour = nullptr;
}

bool pointsCoincide(const GpcVertex& a, const GpcVertex& b)
{
  double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-8 * 1e-8;
}

bool contoursEqual(const GpcContour& a, const GpcContour& b, bool backwards)
{
  int n = a.numVertices;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      if (!pointsCoincide(a.vertex[i], b.vertex[j]))
        continue;
      int k = 1;
      for (; k < n; ++k)
      {
        int bj = backwards ? (n + j - k) % n : (j + k) % n;
        if (!pointsCoincide(a.vertex[(i + k) % n], b.vertex[bj]))
          break;
      }
      if (k == n)
        return true;
    }
  return false;
}

int holeFlag(const GpcPolygon* p, int c)
{
  return p->hole ? p->hole[c] : 0;
}

bool resultRepeatsClip(const GpcPolygon* pResult, const GpcPolygon* pClip)
{
  if (pResult->numContours != 1 || pClip->numContours != 1 || !pClip->contour)
    return false;
  const GpcContour& r = pResult->contour[0];
  const GpcContour& c = pClip->contour[0];
  if (!c.vertex || c.numVertices <= 0)
    return false;
  bool countsMatch = r.numVertices == c.numVertices ||
                     (c.numVertices == r.numVertices + 1 &&
                      pointsCoincide(c.vertex[0], c.vertex[c.numVertices - 1]));
  if (!countsMatch || (holeFlag(pResult, 0) != 0) != (holeFlag(pClip, 0) != 0))
    return false;
  return contoursEqual(r, c, false) || contoursEqual(r, c, true);
}
}  // namespace

// ------------------------------------------------------------ public entries

int gpcClipCore(GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip, GpcPolygon* pResult,
                bool testEqual)
{
  if (!pSubject || !pClip || !pResult || op < kGpcDifference || op > kGpcUnion)
    return 0;
  ClipState st;
  PolygonView subj, clip;
  if (!prepare(st, op, pSubject, pClip, subj, clip))
  {
    if (pResult == pSubject || pResult == pClip)
      gpcFreePolygon(pResult);
    setEmpty(pResult);
    return 0;
  }
  // The edges hold all the sweep needs: an input that is also the result can go.
  if (pResult == pSubject)
    gpcFreePolygon(pSubject);
  else if (pResult == pClip)
    gpcFreePolygon(pClip);
  setEmpty(pResult);

  PolygonOutput out(st);
  sweep(st, op, out);

  // Count the contours; those of 2 or fewer vertices are dropped.
  int numContours = 0;
  for (OutRec* r = st.outList; r; r = r->next)
  {
    if (!r->active || r->proxy != r)
    {
      r->active = 0;
      continue;
    }
    int nv = 0;
    for (VNode* v = r->v[LEFT]; v; v = v->next)
      ++nv;
    r->active = nv > 2 ? nv : 0;
    if (r->active)
      ++numContours;
  }
  if (numContours > 0)
  {
    try
    {
      pResult->hole = static_cast<int*>(gpcAlloc(OdUInt64(numContours) * sizeof(int)));
      pResult->contour = static_cast<GpcContour*>(gpcAlloc(OdUInt64(numContours) * sizeof(GpcContour)));
      std::memset(pResult->contour, 0, size_t(numContours) * sizeof(GpcContour));
      pResult->numContours = numContours;
      int c = 0;
      for (OutRec* r = st.outList; r; r = r->next)
      {
        if (!r->active)
          continue;
        pResult->hole[c] = r->hole;
        GpcVertex* vtx = static_cast<GpcVertex*>(gpcAlloc(OdUInt64(r->active) * sizeof(GpcVertex)));
        pResult->contour[c].vertex = vtx;
        pResult->contour[c].numVertices = r->active;
        int i = r->active - 1;
        for (VNode* v = r->v[LEFT]; v && i >= 0; v = v->next, --i)
        {
          vtx[i].x = v->x;
          vtx[i].y = v->y;
        }
        ++c;
      }
    }
    catch (...)
    {
      gpcFreePolygon(pResult);
      setEmpty(pResult);
      throw;
    }
  }
  if (!testEqual || op != kGpcIntersection || st.anyCrossing)
    return 0;
  return resultRepeatsClip(pResult, pClip) ? 1 : 0;
}

void gpcPolygonClip(GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip, GpcPolygon* pResult)
{
  gpcClipCore(op, pSubject, pClip, pResult, false);
}

int gpcPolygonClipDetectEqual(GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip,
                              GpcPolygon* pResult)
{
  return gpcClipCore(op, pSubject, pClip, pResult, true);
}

void gpcTristripClip(GpcOperation op, GpcPolygon* pSubject, GpcPolygon* pClip, GpcTristrip* pResult)
{
  if (!pSubject || !pClip || !pResult || op < kGpcDifference || op > kGpcUnion)
    return;
  pResult->numStrips = 0;
  pResult->strip = nullptr;
  ClipState st;
  PolygonView subj, clip;
  if (!prepare(st, op, pSubject, pClip, subj, clip))
    return;
  StripOutput out(st);
  sweep(st, op, out);

  int numStrips = 0;
  for (OutRec* r = st.outList; r; r = r->next)
    if (r->active > 2)
      ++numStrips;
  if (numStrips == 0)
    return;
  try
  {
    pResult->strip = static_cast<GpcContour*>(gpcAlloc(OdUInt64(numStrips) * sizeof(GpcContour)));
    std::memset(pResult->strip, 0, size_t(numStrips) * sizeof(GpcContour));
    pResult->numStrips = numStrips;
    int s = 0;
    for (OutRec* r = st.outList; r; r = r->next)
    {
      if (r->active <= 2)
        continue;
      GpcVertex* vtx = static_cast<GpcVertex*>(gpcAlloc(OdUInt64(r->active) * sizeof(GpcVertex)));
      pResult->strip[s].vertex = vtx;
      pResult->strip[s].numVertices = r->active;
      int v = 0;
      VNode* lt = r->v[LEFT];
      VNode* rt = r->v[RIGHT];
      while ((lt || rt) && v < r->active)
      {
        if (lt)
        {
          vtx[v].x = lt->x;
          vtx[v].y = lt->y;
          ++v;
          lt = lt->next;
        }
        if (rt && v < r->active)
        {
          vtx[v].x = rt->x;
          vtx[v].y = rt->y;
          ++v;
          rt = rt->next;
        }
      }
      ++s;
    }
  }
  catch (...)
  {
    gpcFreeTristrip(pResult);
    throw;
  }
}

void gpcPolygonToTristrip(GpcPolygon* pPolygon, GpcTristrip* pResult)
{
  GpcPolygon empty = {0, nullptr, nullptr};
  gpcTristripClip(kGpcDifference, pPolygon, &empty, pResult);
}

void gpcFreePolygon(GpcPolygon* pPolygon)
{
  if (!pPolygon)
    return;
  if (pPolygon->contour)
  {
    for (int c = 0; c < pPolygon->numContours; ++c)
    {
      odrxFree(pPolygon->contour[c].vertex);
      pPolygon->contour[c].vertex = nullptr;
    }
  }
  odrxFree(pPolygon->hole);
  odrxFree(pPolygon->contour);
  pPolygon->hole = nullptr;
  pPolygon->contour = nullptr;
  pPolygon->numContours = 0;
}

void gpcFreeTristrip(GpcTristrip* pStrips)
{
  if (!pStrips)
    return;
  if (pStrips->strip)
  {
    for (int s = 0; s < pStrips->numStrips; ++s)
    {
      odrxFree(pStrips->strip[s].vertex);
      pStrips->strip[s].vertex = nullptr;
    }
  }
  odrxFree(pStrips->strip);
  pStrips->strip = nullptr;
  pStrips->numStrips = 0;
}
