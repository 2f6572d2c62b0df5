// The tessellation algorithm shared by OdGeTess and OdGeTess2 (implementation only).
#ifndef OD_GE_GETESSELLATOR_H
#define OD_GE_GETESSELLATOR_H

#include <algorithm>
#include <cmath>

#include "OdArray.h"

// Vertex rings of both contour kinds: a circular doubly linked list entered at
// its head.

// Puts v last, just before the head.
template <class Vertex>
void geTessRingAppend(Vertex*& pHead, Vertex* v)
{
  if (pHead)
  {
    v->m_pNext = pHead;
    v->m_pPrev = pHead->m_pPrev;
    pHead->m_pPrev->m_pNext = v;
    pHead->m_pPrev = v;
  }
  else
    pHead = v;
}

// Takes v out of the ring; the head moves on when it was v.
template <class Vertex>
void geTessRingUnlink(Vertex*& pHead, Vertex* v)
{
  if (v->m_pNext == v)
  {
    if (pHead == v)
      pHead = nullptr;
  }
  else
  {
    if (pHead == v)
      pHead = v->m_pNext;
    v->m_pPrev->m_pNext = v->m_pNext;
    v->m_pNext->m_pPrev = v->m_pPrev;
  }
}

// Tr supplies the contour and vertex types and the operations that differ
// between the counted and the block-allocated contours:
//   Contour* next(Contour*)
//   Vertex* newVertex(Contour* owner)
//   void freeVertex(Contour*, Vertex*)
//   Contour* insertNewAfter(Contour*)          empty contour over the same points
//   void unlinkNext(Contour* prev, Keep&)      removes prev's successor from the chain
//                                              (kept alive in Keep until the run ends)
template <class Tr>
class GeTessRun
{
public:
  typedef typename Tr::Contour Contour;
  typedef typename Tr::Vertex Vertex;
  typedef typename Tr::Keep Keep;

  struct Pt
  {
    double x, y;
  };

  struct Crossing
  {
    Vertex* pVertex;
    double t;
  };
  typedef OdArray<Crossing, OdMemoryAllocator<Crossing> > CrossingList;

  explicit GeTessRun(Contour* pFirst)
    : m_pFirst(pFirst),
      m_pPoints(static_cast<const double*>(pFirst->m_pPoints)),
      m_stride((pFirst->m_flags & 1) ? 2 : 3)
  {
  }

  // flags bit 2: convex split only.
  void run(int flags, double relativeTolerance)
  {
    if (!m_pFirst->m_pHead || !m_pPoints)
      return;
    const double size = boundingSize(m_pFirst);
    // Non-finite coordinates give no usable tolerance; such input is handed back uncut.
    if (!std::isfinite(size))
      return;
    m_tol = (relativeTolerance > 0.0 ? relativeTolerance : 1e-9) * size;
    m_tol2 = m_tol * m_tol;
    m_rayLength = 1.1 * size;
    m_pFirst->m_tol = m_tol;
    m_list.reserve(30);
    if (flags & 4)
      splitConvex();
    else if (bridgeHoles())
      splitConvex();
  }

  // ---------------------------------------------------------------- helpers

  Pt P(const Vertex* v) const
  {
    const double* p = m_pPoints + static_cast<std::ptrdiff_t>(v->m_index) * m_stride;
    return Pt{p[0], p[1]};
  }
  static double cross(const Pt& a, const Pt& b) { return a.x * b.y - a.y * b.x; }
  static double dot(const Pt& a, const Pt& b) { return a.x * b.x + a.y * b.y; }
  static Pt sub(const Pt& a, const Pt& b) { return Pt{a.x - b.x, a.y - b.y}; }

  // Length scaled by the larger component, so that huge components do not overflow.
  static double length(double x, double y)
  {
    const double ax = std::fabs(x), ay = std::fabs(y);
    const double m = ax > ay ? ax : ay;
    if (m == 0.0 || !std::isfinite(m))
      return m;
    const double sx = x / m, sy = y / m;
    return m * std::sqrt(sx * sx + sy * sy);
  }

  double boundingSize(const Contour* c) const
  {
    const Vertex* v = c->m_pHead;
    Pt lo = P(v), hi = lo;
    do
    {
      const Pt p = P(v);
      lo.x = std::min(lo.x, p.x);
      lo.y = std::min(lo.y, p.y);
      hi.x = std::max(hi.x, p.x);
      hi.y = std::max(hi.y, p.y);
      v = v->m_pNext;
    } while (v != c->m_pHead);
    return length(hi.x - lo.x, hi.y - lo.y);
  }

  static bool atMostTwo(const Contour* c)
  {
    const Vertex* h = c->m_pHead;
    return !h || h->m_pNext == h || h->m_pNext->m_pNext == h;
  }

  // A new vertex with the given index linked just before 'before', owned as 'before'.
  Vertex* insertBefore(Vertex* before, OdInt32 index, OdInt32 edgeData)
  {
    Vertex* v = Tr::newVertex(before->m_pOwner);
    v->m_index = index;
    v->m_edgeData = edgeData;
    v->m_pPrev = before->m_pPrev;
    v->m_pNext = before;
    before->m_pPrev->m_pNext = v;
    before->m_pPrev = v;
    return v;
  }

  // ------------------------------------------------------------ preparation

  void removeDuplicateVertices(Contour* c)
  {
    Vertex* v = c->m_pHead;
    if (!v || v->m_pNext == v)
      return;
    // Every step removes a vertex or moves v on towards the head, so the loop ends
    // also when all points coincide.
    for (;;)
    {
      Vertex* n = v->m_pNext;
      const Pt a = P(v), b = P(n);
      const double dx = a.x - b.x, dy = a.y - b.y;
      if (dx * dx + dy * dy <= m_tol2)
      {
        if (n == c->m_pHead)
        {
          removeVertex(c, v);
          return;
        }
        removeVertex(c, n);
      }
      else
      {
        if (n == c->m_pHead)
          return;
        v = n;
      }
    }
  }

  void removeVertex(Contour* c, Vertex* v)
  {
    if (v->m_pNext == v)
      c->m_pHead = nullptr;
    else
    {
      if (c->m_pHead == v)
        c->m_pHead = v->m_pNext;
      v->m_pPrev->m_pNext = v->m_pNext;
      v->m_pNext->m_pPrev = v->m_pPrev;
    }
    Tr::freeVertex(c, v);
  }

  double signedArea(const Contour* c) const
  {
    const Vertex* v = c->m_pHead;
    if (!v)
      return 0.0;
    double sum = 0.0;
    do
    {
      const Pt p = P(v), n = P(v->m_pNext);
      sum += n.x * p.y - n.y * p.x;
      v = v->m_pNext;
    } while (v != c->m_pHead);
    return 0.5 * sum;
  }

  // Sets the positive or unresolved bit from the area; true when the area is usable.
  bool updateOrientation(Contour* c) const
  {
    const double a = signedArea(c);
    if (!(std::fabs(a) > m_tol))
    {
      c->m_flags |= 4;
      return false;
    }
    if (a >= 0.0)
      c->m_flags |= 2;
    else
      c->m_flags &= ~2;
    return true;
  }

  // Each vertex swaps its links and takes the edge data its old predecessor held,
  // so that the data stays with its edge.
  static void reverse(Contour* c)
  {
    Vertex* h = c->m_pHead;
    if (h)
    {
      OdInt32 carried = h->m_pPrev->m_edgeData;
      Vertex* v = h;
      do
      {
        Vertex* oldNext = v->m_pNext;
        const OdInt32 own = v->m_edgeData;
        v->m_edgeData = carried;
        carried = own;
        std::swap(v->m_pNext, v->m_pPrev);
        v = oldNext;
      } while (v != h);
    }
    c->m_flags ^= 2;
  }

  // ------------------------------------------------------------ predicates

  // Segment A -> B against edge C -> D; crossing parameters on both are taken on
  // [-tol, 1 - tol) in length.
  bool crossesEdge(const Pt& A, const Pt& u, double L, const Pt& C, const Pt& D, double& t) const
  {
    const Pt e = sub(D, C);
    const Pt w = sub(C, A);
    const double k = cross(u, w);
    if (k * k > m_tol2)
    {
      const double den = u.y * e.x - u.x * e.y;
      if (den * den <= m_tol2)
        return false;
      const double sC = k / den;
      const double e2 = dot(e, e);
      if (sC < 0.0)
      {
        if (!(e2 * sC * sC <= m_tol2))
          return false;
      }
      else if (sC < 1.0)
      {
        if (!(e2 * (1.0 - sC) * (1.0 - sC) > m_tol2))
          return false;
      }
      else
        return false;
      t = (e.x * w.y - e.y * w.x) / den;
    }
    else
      t = dot(u, w) / L;
    if (t < 0.0)
      return L * t * t <= m_tol2;
    if (t < 1.0)
      return L * (1.0 - t) * (1.0 - t) > m_tol2;
    return false;
  }

  // Whether P(Y) lies strictly inside the ring's angle at X.
  bool isInsideAngle(const Vertex* X, const Vertex* Y) const
  {
    const Pt px = P(X);
    const Pt a = sub(px, P(X->m_pPrev));
    const Pt b = sub(px, P(X->m_pNext));
    const Pt y = sub(px, P(Y));
    if (cross(a, b) < 0.0)
      return cross(y, a) < 0.0 || cross(b, y) < 0.0;
    return cross(a, y) > 0.0 && cross(y, b) > 0.0;
  }

  // The turn tests of a vertex; true when a ray is to be cast from it, with its end.
  bool rayFrom(const Vertex* v, Pt& E) const
  {
    const Pt pv = P(v);
    const Pt c = sub(pv, P(v->m_pPrev));
    const Pt d = sub(pv, P(v->m_pNext));
    const double c2 = dot(c, c), d2 = dot(d, d);
    if (c2 <= m_tol2 || d2 <= m_tol2)
      return false;
    const double s = cross(c, d) / std::sqrt(c2 * d2);
    if (s > 0.1)
      return false;
    if (s > 0.0 && dot(c, d) > 0.0)
      return false;
    if (s < -0.2)
    {
      Pt dir{c.x + d.x, c.y + d.y};
      const double len = length(dir.x, dir.y);
      // A bisector too short to normalise is used as it is.
      if (len > m_tol)
      {
        dir.x /= len;
        dir.y /= len;
      }
      E = Pt{pv.x + m_rayLength * dir.x, pv.y + m_rayLength * dir.y};
    }
    else
    {
      const double len = std::sqrt(c2);
      const double wx = -m_rayLength * c.x / len, wy = -m_rayLength * c.y / len;
      E = Pt{pv.x - wy, pv.y + wx};
    }
    return true;
  }

  // Crossing list of the segment from a to b (vertex form) or to E (point form),
  // over c and, when asked, every following contour.
  bool findCrossings(Contour* c, const Vertex* a, const Vertex* b, const Pt& E, bool following)
  {
    m_list.clear();
    const Pt A = P(a);
    const Pt B = b ? P(b) : E;
    const Pt u = sub(B, A);
    const double L = dot(u, u);
    const double minX = std::min(A.x, B.x) - m_tol, maxX = std::max(A.x, B.x) + m_tol;
    const double minY = std::min(A.y, B.y) - m_tol, maxY = std::max(A.y, B.y) + m_tol;
    const OdInt32 ia = a->m_index;
    const OdInt32 ib = b ? b->m_index : ia;
    for (Contour* k = c; k; k = following ? Tr::next(k) : nullptr)
    {
      Vertex* h = k->m_pHead;
      if (!h)
        continue;
      // Each point is read once: the end of one edge is the start of the next.
      Vertex* e0 = h;
      Pt C = P(e0);
      do
      {
        Vertex* e1 = e0->m_pNext;
        const Pt D = P(e1);
        if (!((C.x < minX && D.x < minX) || (C.x > maxX && D.x > maxX) || (C.y < minY && D.y < minY) ||
              (C.y > maxY && D.y > maxY)) &&
            e0->m_index != ia && e1->m_index != ia && e0->m_index != ib && e1->m_index != ib)
        {
          double t;
          if (crossesEdge(A, u, L, C, D, t))
            m_list.append(Crossing{e0, t});
        }
        e0 = e1;
        C = D;
      } while (e0 != h);
    }
    if (m_list.length() > 1)
      std::sort(m_list.begin(), m_list.end(),
                [](const Crossing& l, const Crossing& r) { return l.t < r.t; });
    return !m_list.isEmpty();
  }

  static double dist2(const Pt& a, const Pt& b)
  {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
  }

  // The vertex nearest the first crossed edge that v can see, following the
  // crossings of the segment towards each candidate until none is in the way.
  Vertex* findVisibleVertex(Vertex* v, bool otherContoursOnly, Contour* searchOn)
  {
    double best = 1e300;
    // Candidates already followed at the current best distance: a repeat at an
    // equal distance would follow the same crossings again without end.
    Vertex* tried[8];
    unsigned nTried = 0;
    const Pt pv = P(v);
    for (;;)
    {
      if (m_list.isEmpty())
        return nullptr;
      Vertex* e0 = m_list[0].pVertex;
      Vertex* e1 = e0->m_pNext;
      if (otherContoursOnly && e0->m_pOwner == v->m_pOwner)
        return nullptr;
      const bool ok0 = v != e0->m_pPrev && isInsideAngle(e0, v) && isInsideAngle(v, e0);
      const bool ok1 = v != e1->m_pNext && isInsideAngle(e1, v) && isInsideAngle(v, e1);
      Vertex* m = nullptr;
      double d2 = 0.0;
      if (ok0 && ok1)
      {
        const double d0 = dist2(pv, P(e0)), d1 = dist2(pv, P(e1));
        if (d0 < d1)
        {
          m = e0;
          d2 = d0;
        }
        else
        {
          m = e1;
          d2 = d1;
        }
      }
      else if (ok0)
      {
        m = e0;
        d2 = dist2(pv, P(e0));
      }
      else if (ok1)
      {
        m = e1;
        d2 = dist2(pv, P(e1));
      }
      else
      {
        if (m_list.length() < 2)
          return nullptr;
        const Vertex* s0 = m_list[1].pVertex;
        if (s0->m_index == e1->m_index && s0->m_pNext->m_index == e0->m_index)
        {
          m_list.removeAt(0);
          continue;
        }
        return nullptr;
      }
      // Written as a negated test so that a distance that is not a number ends
      // the search as well.
      if (!(d2 <= best))
        return nullptr;
      if (-m_tol <= d2 && d2 <= m_tol)
        return nullptr;
      if (m == v || m->m_pNext == v || m->m_pPrev == v)
        return nullptr;
      if (d2 == best)
      {
        for (unsigned i = 0; i < nTried; ++i)
          if (tried[i] == m)
            return nullptr;
        if (nTried == sizeof(tried) / sizeof(tried[0]))
          return nullptr;
      }
      else
        nTried = 0;
      tried[nTried++] = m;
      if (!findCrossings(searchOn, v, m, Pt{0.0, 0.0}, otherContoursOnly))
        return m;
      best = d2;
    }
  }

  // ------------------------------------------------------------ cutting

  // Joins ring B into contour A through a pair of coincident bridge edges a' -> b
  // and b' -> a.
  void mergeByBridge(Contour* A, Vertex* a, Contour* B, Vertex* b)
  {
    Vertex* a1 = insertBefore(a, a->m_index, 0);
    Vertex* b1 = insertBefore(b, b->m_index, 0);
    a1->m_pNext = b;
    b->m_pPrev = a1;
    b1->m_pNext = a;
    a->m_pPrev = b1;
    Vertex* w = b;
    do
    {
      w->m_pOwner = A;
      w = w->m_pNext;
    } while (w != a);
    B->m_pHead = nullptr;
  }

  // Cuts c along the diagonal v - m; the part from m on becomes a new contour
  // right after c.
  void splitByDiagonal(Contour* c, Vertex* v, Vertex* m)
  {
    Vertex* v1 = insertBefore(v, v->m_index, 0);
    Vertex* m1 = insertBefore(m, m->m_index, 0);
    m1->m_pNext = v;
    v->m_pPrev = m1;
    v1->m_pNext = m;
    m->m_pPrev = v1;
    c->m_pHead = v;
    Contour* piece = Tr::insertNewAfter(c);
    piece->m_pHead = m;
    piece->m_tol = c->m_tol;
  }

  // The segment on-test of a 2d line segment under the default tolerance.
  static bool isOnSegment(const Pt& p, const Pt& r0, const Pt& r1, double& t)
  {
    const double tol = 1e-10;
    const Pt dir = sub(r1, r0);
    const double dl2 = dot(dir, dir);
    const Pt w = sub(p, r0);
    if (dl2 == 0.0)
    {
      if (dot(w, w) > tol * tol)
        return false;
      t = 1.0;
      return true;
    }
    const double dl = std::sqrt(dl2);
    if (std::fabs(cross(dir, w)) / dl > tol)
      return false;
    t = dot(w, dir) / dl2;
    if (dot(w, w) <= tol * tol || dist2(p, r1) <= tol * tol)
      return true;
    return dot(w, sub(p, r1)) < 0.0;
  }

  // Splits c where one of its vertices lies on a non-adjacent edge.
  bool splitAtTouchingVertex(Contour* c)
  {
    Vertex* q = c->m_pHead;
    do
    {
      Vertex* s = q->m_pPrev;
      const Pt pq = P(q);
      for (Vertex* r = q->m_pNext->m_pNext; r != s && r != q; r = r->m_pNext)
      {
        double t = 0.0;
        if (!isOnSegment(pq, P(r), P(r->m_pNext), t))
          continue;
        c->m_flags &= ~4;
        Vertex* n = r->m_pNext;
        if (std::fabs(t - 1.0) > 1e-10)
          n = insertBefore(r->m_pNext, q->m_index, r->m_edgeData);
        s->m_pNext = n;
        n->m_pPrev = s;
        r->m_pNext = q;
        q->m_pPrev = r;
        c->m_pHead = s;
        Contour* piece = Tr::insertNewAfter(c);
        piece->m_pHead = q;
        piece->m_tol = c->m_tol;
        return true;
      }
      q = q->m_pNext;
    } while (q != c->m_pHead);
    return false;
  }

  // ------------------------------------------------------------ phases

  bool bridgeHoles()
  {
    Contour* c0 = m_pFirst;
    for (Contour* c = c0; c; c = Tr::next(c))
      removeDuplicateVertices(c);
    if (!updateOrientation(c0))
      return false;
    if (!(c0->m_flags & 2))
      reverse(c0);
    for (Contour* h = Tr::next(c0); h; h = Tr::next(h))
    {
      if (updateOrientation(h) && (h->m_flags & 2))
        reverse(h);
    }
    Keep keep;
    Contour* H;
    while ((H = Tr::next(c0)) != nullptr)
    {
      Vertex* head = H->m_pHead;
      if (!head || head->m_pNext == head->m_pPrev)
      {
        Tr::unlinkNext(c0, keep);
        continue;
      }
      bool retried = false;
      bool bridged = false;
      Vertex* v = head;
      for (;;)
      {
        do
        {
          Pt E;
          if (!rayFrom(v, E))
            continue;
          if (!findCrossings(c0, v, nullptr, E, true) || m_list[0].pVertex->m_pOwner == H)
            continue;
          Vertex* m = findVisibleVertex(v, true, c0);
          if (!m)
            continue;
          Contour* owner = m->m_pOwner;
          if (owner == c0)
          {
            mergeByBridge(c0, m, H, v);
            Tr::unlinkNext(c0, keep);
          }
          else
          {
            mergeByBridge(H, v, owner, m);
            Contour* prev = H;
            while (prev && Tr::next(prev) != owner)
              prev = Tr::next(prev);
            if (prev)
              Tr::unlinkNext(prev, keep);
          }
          bridged = true;
          break;
        } while ((v = v->m_pNext) != head);
        if (bridged)
          break;
        unsigned count = 0;
        for (unsigned i = 1; i < m_list.length(); ++i)
          if (m_list[i].pVertex->m_pOwner == H)
            ++count;
        if ((count & 1) || retried)
        {
          Tr::unlinkNext(c0, keep);
          break;
        }
        reverse(H);
        retried = true;
        v = head->m_pNext;
      }
    }
    return true;
  }

  void splitConvex()
  {
    for (Contour* c = m_pFirst; c; c = Tr::next(c))
    {
      c->m_tol = m_tol;
      for (;;)
      {
        if (atMostTwo(c))
          break;
        Vertex* h = c->m_pHead;
        if (h->m_pNext->m_pNext == h->m_pPrev)
          break;
        bool cut = false;
        Vertex* v = h;
        do
        {
          Pt E;
          if (!rayFrom(v, E))
            continue;
          c->m_flags |= 4;
          if (!findCrossings(c, v, nullptr, E, false))
            continue;
          Vertex* m = findVisibleVertex(v, false, c);
          if (!m)
            continue;
          c->m_flags &= ~4;
          splitByDiagonal(c, v, m);
          cut = true;
          break;
        } while ((v = v->m_pNext) != h);
        if (cut)
          continue;
        if (!(c->m_flags & 4))
          break;
        if (!splitAtTouchingVertex(c))
          break;
      }
    }
  }

  Contour* m_pFirst;
  const double* m_pPoints;
  int m_stride;
  double m_tol = 0.0;
  double m_tol2 = 0.0;
  double m_rayLength = 0.0;
  CrossingList m_list;
};

#endif  // OD_GE_GETESSELLATOR_H
