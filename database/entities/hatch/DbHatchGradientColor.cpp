// Gradient colouring of a hatch fill mesh: parameters, blends and the auxiliary meshes that refine it.
#include "DbHatchGradientColor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "DbHatchFillCache.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector2d.h"
#include "OdDbHatch.h"
#include "OdError.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;

OdGeVector2d rotated(double x, double y, double angle)
{
  const double c = std::cos(angle), s = std::sin(angle);
  return OdGeVector2d(c * x - s * y, s * x + c * y);
}

OdGePoint2d rotatedAbout(const OdGePoint2d& p, const OdGePoint2d& about, double angle)
{
  const OdGeVector2d v = rotated(p.x - about.x, p.y - about.y, angle);
  return OdGePoint2d(about.x + v.x, about.y + v.y);
}

double length(double x, double y) { return std::sqrt(x * x + y * y); }

void checkKind(int kind)
{
  if (kind < OdDbHatch::kGradientSpherical || kind > OdDbHatch::kGradientCylinder) throw OdError(eInvalidInput);
}

// Centre and radius of the spherical gradient.
void sphericalCentre(const OdDbHatchGradientBox& box, double angle, double shift, OdGePoint2d& c, double& r)
{
  r = std::max(box.width(), box.height()) / 2.0;
  const OdGeVector2d v = rotated(shift / 2.0, -shift / 2.0, angle);
  c = box.middle() - v * r;
}

void hemisphericalCentre(const OdDbHatchGradientBox& box, double angle, double shift, OdGePoint2d& c, double& r)
{
  r = length(box.width(), box.height());
  if (std::fabs(shift) > 1e-10)
    c = box.middle() + rotated(1.0, 0.0, angle - 2.356194490192345) * (r / 2.0);
  else
    c = box.middle() + rotated(0.0, -r / 2.0, angle);
}

// Centre and the nearest and farthest reach (a and b) of the curved gradient.
void curvedGeometry(const OdDbHatchGradientBox& box, double angle, double shift, OdGePoint2d& c, OdGePoint2d& a,
                    OdGePoint2d& b)
{
  const double w = box.width(), h = box.height();
  const double d = h < w ? w * w / h : h;
  const OdGePoint2d m = box.middle();
  c = m + rotated(0.0, -1.0, angle) * (1.5 * d) - rotated(shift / 2.0 * h, -shift / 2.0 * h, angle);
  if (box.x0 <= c.x && c.x <= box.x1)
  {
    const bool low = c.y <= m.y;
    a.set(c.x, low ? box.y0 : box.y1);
    b.set(m.x < c.x ? box.x0 : box.x1, low ? box.y1 : box.y0);
  }
  else if (box.y0 <= c.y && c.y <= box.y1)
  {
    const bool left = c.x <= m.x;
    a.set(left ? box.x0 : box.x1, c.y);
    b.set(left ? box.x1 : box.x0, m.y < c.y ? box.y0 : box.y1);
  }
  else
  {
    const OdGePoint2d corners[4] = {OdGePoint2d(box.x0, box.y0), OdGePoint2d(box.x0, box.y1),
                                    OdGePoint2d(box.x1, box.y0), OdGePoint2d(box.x1, box.y1)};
    int nearest = 0;
    for (int i = 1; i < 4; ++i)
      if (c.distanceTo(corners[i]) < c.distanceTo(corners[nearest])) nearest = i;
    a = corners[nearest];
    b = corners[3 - nearest];
  }
}

struct Tri3
{
  OdGePoint3d p[3];
};

// The sphere or hemisphere of radius R about c, subdivided three times, clipped
// to the disc of radius r and completed with rim triangles out to the corner
// that corner() picks for each rim edge.
template <class Corner>
void roundMesh(std::vector<Tri3> tris, const OdGePoint2d& c, double r, double big, Corner corner,
               std::vector<Tri3>& out)
{
  const OdGePoint3d centre(c.x, c.y, 0.0);
  auto onSphere = [&](const OdGePoint3d& a, const OdGePoint3d& b) {
    OdGePoint3d m((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
    OdGeVector3d v = m - centre;
    const double len = v.length();
    if (len > 0.0) v *= big / len;
    return centre + v;
  };
  for (int level = 0; level < 3; ++level)
  {
    std::vector<Tri3> next;
    next.reserve(tris.size() * 4);
    for (const Tri3& t : tris)
    {
      const OdGePoint3d ab = onSphere(t.p[0], t.p[1]), bc = onSphere(t.p[1], t.p[2]), ca = onSphere(t.p[2], t.p[0]);
      next.push_back(Tri3{{t.p[0], ab, ca}});
      next.push_back(Tri3{{ab, t.p[1], bc}});
      next.push_back(Tri3{{ca, bc, t.p[2]}});
      next.push_back(Tri3{{ab, bc, ca}});
    }
    tris.swap(next);
  }
  for (Tri3& t : tris)
  {
    bool near = false;
    for (const OdGePoint3d& p : t.p) near = near || length(p.x - c.x, p.y - c.y) < r;
    if (!near) continue;
    for (OdGePoint3d& p : t.p)
    {
      const double d = length(p.x - c.x, p.y - c.y);
      if (d >= r)
      {
        p.x = c.x + (p.x - c.x) * r / d;
        p.y = c.y + (p.y - c.y) * r / d;
        p.z = 0.0;
      }
    }
    out.push_back(t);
  }
  const size_t kept = out.size();
  for (size_t i = 0; i < kept; ++i)
  {
    const Tri3 t = out[i];
    static const int pairs[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& pr : pairs)
    {
      if (std::fabs(t.p[pr[0]].z) <= 1e-10 && std::fabs(t.p[pr[1]].z) <= 1e-10)
      {
        const OdGePoint2d centroid((t.p[0].x + t.p[1].x + t.p[2].x) / 3.0, (t.p[0].y + t.p[1].y + t.p[2].y) / 3.0);
        const OdGePoint2d k = corner(centroid);
        out.push_back(Tri3{{t.p[pr[0]], OdGePoint3d(k.x, k.y, 0.0), t.p[pr[1]]}});
        break;
      }
    }
  }
  for (Tri3& t : out)
    for (OdGePoint3d& p : t.p) p.z = 0.0;
}

void addQuad(std::vector<Tri3>& out, double ax, double ay, double bx, double by, double cx, double cy, double dx,
             double dy)
{
  const OdGePoint3d p1(ax, ay, 0), p2(bx, by, 0), p3(cx, cy, 0), p4(dx, dy, 0);
  out.push_back(Tri3{{p1, p2, p3}});
  out.push_back(Tri3{{p1, p3, p4}});
}

std::vector<Tri3> auxiliaryMesh(int kind, const OdDbHatchGradientBox& box, double angle, double shift,
                                const OdDbHatchFillCache& cache)
{
  std::vector<Tri3> out;
  if (kind == OdDbHatch::kGradientSpherical || kind == OdDbHatch::kGradientHemispherical)
  {
    OdGePoint2d c;
    double r = 0.0;
    if (kind == OdDbHatch::kGradientSpherical)
      sphericalCentre(box, angle, shift, c, r);
    else
      hemisphericalCentre(box, angle, shift, c, r);
    const double big = r * 1.4142135623730951;
    const OdGePoint3d apex(c.x, c.y, big);
    std::vector<Tri3> start;
    if (kind == OdDbHatch::kGradientSpherical)
    {
      const OdGePoint3d w(c.x - big, c.y, 0), n(c.x, c.y + big, 0), e(c.x + big, c.y, 0), s(c.x, c.y - big, 0);
      start = {Tri3{{apex, w, n}}, Tri3{{apex, n, e}}, Tri3{{apex, e, s}}, Tri3{{apex, s, w}}};
      roundMesh(start, c, r, big,
                [&](const OdGePoint2d& m) {
                  return OdGePoint2d(m.x >= c.x ? c.x + r : c.x - r, m.y >= c.y ? c.y + r : c.y - r);
                },
                out);
      if (box.y1 > c.y + r + 1e-10) addQuad(out, box.x0, c.y + r, box.x0, box.y1, box.x1, box.y1, box.x1, c.y + r);
      if (box.y0 < c.y - r - 1e-10) addQuad(out, box.x0, box.y0, box.x0, c.y - r, box.x1, c.y - r, box.x1, box.y0);
      if (box.x1 > c.x + r + 1e-10)
        addQuad(out, c.x + r, c.y - r, c.x + r, c.y + r, box.x1, c.y + r, box.x1, c.y - r);
      if (box.x0 < c.x - r - 1e-10)
        addQuad(out, box.x0, c.y - r, box.x0, c.y + r, c.x - r, c.y + r, c.x - r, c.y - r);
    }
    else
    {
      const OdGeVector2d u = rotated(0.0, 1.0, angle), u2 = rotated(0.0, 1.0, angle + kPi / 2.0);
      const OdGePoint3d pu(c.x + big * u.x, c.y + big * u.y, 0), pu2(c.x + big * u2.x, c.y + big * u2.y, 0),
          mu2(c.x - big * u2.x, c.y - big * u2.y, 0);
      start = {Tri3{{apex, pu2, pu}}, Tri3{{apex, pu, mu2}}};
      const OdGeVector2d xa = rotated(1.0, 0.0, angle), ya = rotated(0.0, 1.0, angle);
      roundMesh(start, c, r, big,
                [&](const OdGePoint2d& m) {
                  const bool west = (m - c).dotProduct(xa) <= 0.0;
                  return west ? c + (ya - xa) * r : c + (xa + ya) * r;
                },
                out);
    }
  }
  else if (kind == OdDbHatch::kGradientCurved)
  {
    OdGePoint2d c, a, b;
    curvedGeometry(box, angle, shift, c, a, b);
    const OdGeVector2d t = (box.middle() - c).normal();
    const OdGePoint2d corners[4] = {OdGePoint2d(box.x0, box.y0), OdGePoint2d(box.x0, box.y1),
                                    OdGePoint2d(box.x1, box.y0), OdGePoint2d(box.x1, box.y1)};
    OdGeVector2d d1, d2;
    double largest = -1e300, smallest = 1e300;
    for (const OdGePoint2d& k : corners)
    {
      const OdGeVector2d dir = (k - c).normal();
      double ang = std::acos(std::max(-1.0, std::min(1.0, dir.dotProduct(t))));
      if (dir.x * t.y - dir.y * t.x < 0.0) ang = -ang;
      if (ang > largest) largest = ang, d1 = dir;
      if (ang < smallest) smallest = ang, d2 = dir;
    }
    const double q = std::acos(std::max(-1.0, std::min(1.0, d1.dotProduct(d2)))) / 8.0;
    const double ra = c.distanceTo(a), e = (c.distanceTo(b) - ra) / 8.0;
    for (int i = 0; i < 8; ++i)
    {
      const OdGeVector2d h = rotated(d1.x, d1.y, i * q), in = rotated(d1.x, d1.y, (i + 1) * q);
      for (int k = 0; k <= 8; ++k)
      {
        auto at = [&](const OdGeVector2d& dir, int ring) {
          const OdGePoint2d p = c + dir * (ra + ring * e);
          return OdGePoint3d(p.x, p.y, 0.0);
        };
        out.push_back(Tri3{{at(h, k), at(in, k), at(h, k + 1)}});
        out.push_back(Tri3{{at(in, k), at(in, k + 1), at(h, k + 1)}});
      }
    }
  }
  else if (kind == OdDbHatch::kGradientCylinder)
  {
    OdGePoint2d a0(box.x0, box.y0), b0(box.x0, box.y1);
    OdGeVector2d step(box.width() / 32.0, 0.0);
    if (std::fabs(angle) > 1e-10)
    {
      const double folded = std::fmod(angle, kPi);
      const OdGeVector2d xa = rotated(1.0, 0.0, folded), ya = rotated(0.0, 1.0, folded);
      double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
      for (unsigned i = 0; i < cache.m_vertices.size(); ++i)
      {
        const OdGeVector2d v(cache.m_vertices[i].x, cache.m_vertices[i].y);
        xMin = std::min(xMin, v.dotProduct(xa)), xMax = std::max(xMax, v.dotProduct(xa));
        yMin = std::min(yMin, v.dotProduct(ya)), yMax = std::max(yMax, v.dotProduct(ya));
      }
      const OdGePoint2d c = OdGePoint2d::kOrigin + ya * ((yMin + yMax) / 2.0) + xa * ((xMin + xMax) / 2.0);
      const OdGeVector2d hx = xa * ((xMax - xMin) / 2.0), hy = ya * ((yMax - yMin) / 2.0);
      a0 = c - hx - hy;
      b0 = c - hx + hy;
      step = hx * (2.0 / 32.0);
    }
    for (int i = 0; i < 32; ++i)
    {
      const OdGePoint2d a = a0 + step * i, b = b0 + step * i, a2 = a0 + step * (i + 1), b2 = b0 + step * (i + 1);
      const OdGePoint3d p0(a.x, a.y, 0), p1(b.x, b.y, 0), p2(a2.x, a2.y, 0), p3(b2.x, b2.y, 0);
      out.push_back(Tri3{{p0, p1, p3}});
      out.push_back(Tri3{{p0, p3, p2}});
    }
  }
  return out;
}

// A triangle fragment while it is clipped: corners and the bytes of its edges
// q0-q1, q1-q2 and q2-q0.
struct Fragment
{
  OdGePoint2d q[3];
  OdUInt8 e[3];
};

OdGePoint2d crossing(const OdGePoint2d& a, const OdGeVector2d& dir, const OdGePoint2d& p, const OdGePoint2d& q)
{
  const OdGeVector2d pq = q - p;
  const double denom = pq.x * dir.y - pq.y * dir.x;
  if (denom == 0.0) return p;
  const OdGeVector2d ap = a - p;
  const double t = (ap.x * dir.y - ap.y * dir.x) / denom;
  return p + pq * t;
}

// Clips fragment by the directed line a-b whose inside lies on its right; the
// edges on the line take the byte edge.
void clipFragment(const Fragment& fragment, const OdGePoint2d& a, const OdGePoint2d& b, OdUInt8 edge, std::vector<Fragment>& out)
{
  const OdGeVector2d dir = b - a, n(dir.y, -dir.x);
  int side[3];  // -1 outside, 0 on the line, 1 inside
  int outside = 0, on = 0;
  for (int i = 0; i < 3; ++i)
  {
    const double v = (fragment.q[i] - a).dotProduct(n);
    side[i] = v < -1e-16 ? -1 : (v < 1e-16 ? 0 : 1);
    outside += side[i] < 0;
    on += side[i] == 0;
  }
  if (outside == 0)
  {
    Fragment kept = fragment;
    if (on == 2)
      for (int i = 0; i < 3; ++i)
        if (side[i] == 0 && side[(i + 1) % 3] == 0) kept.e[i] = edge;
    out.push_back(kept);
    return;
  }
  if (outside == 1 && on == 0)
  {
    int o = 0;
    while (side[o] >= 0) ++o;
    const OdGePoint2d& O = fragment.q[o];
    const OdGePoint2d& V = fragment.q[(o + 2) % 3];
    const OdGePoint2d& N = fragment.q[(o + 1) % 3];
    const OdGePoint2d P = crossing(a, dir, V, O), Q = crossing(a, dir, O, N);
    if (N.distanceTo(P) <= V.distanceTo(Q))
    {
      out.push_back(Fragment{{P, Q, N}, {edge, 0, 0}});
      out.push_back(Fragment{{P, N, V}, {0, 0, 0}});
    }
    else
    {
      out.push_back(Fragment{{P, Q, V}, {edge, 0, 0}});
      out.push_back(Fragment{{Q, N, V}, {0, 0, 0}});
    }
    return;
  }
  if (outside == 1 && on == 1)
  {
    int o = 0, l = 0, in = 0;
    for (int i = 0; i < 3; ++i)
    {
      if (side[i] < 0) o = i;
      else if (side[i] == 0) l = i;
      else in = i;
    }
    Fragment cut = fragment;
    cut.q[o] = crossing(a, dir, fragment.q[o], fragment.q[in]);
    cut.e[0] = cut.e[1] = cut.e[2] = 0;
    // The edge joining the crossing and the corner on the line.
    cut.e[(o + 1) % 3 == l ? o : l] = edge;
    out.push_back(cut);
    return;
  }
  if (outside == 2 && on == 0)
  {
    int in = 0;
    while (side[in] <= 0) ++in;
    const int o1 = (in + 1) % 3, o2 = (in + 2) % 3;
    const OdGePoint2d& I = fragment.q[in];
    const OdGePoint2d x1 = crossing(a, dir, I, fragment.q[o1]), x2 = crossing(a, dir, fragment.q[o2], I);
    out.push_back(Fragment{{x1, x2, I}, {edge, 0, 0}});
  }
}

void refine(OdDbHatchFillCache& cache, const std::vector<Tri3>& aux)
{
  OdGePoint3dArray vertices;
  OdArray<int> faces;
  OdArray<OdUInt8> edges;
  const OdArray<int>& fl = cache.m_faceList;
  const unsigned nv = cache.m_vertices.size();
  unsigned edgeAt = 0;
  std::vector<Fragment> fragments, next;
  for (unsigned f = 0, step = 0; f < fl.size(); f += step, edgeAt += step - 1)
  {
    const unsigned count = unsigned(std::abs(fl[f]));
    step = count + 1;
    if (fl[f] != 3 || f + 3 >= fl.size()) continue;
    const int i1 = fl[f + 1], i2 = fl[f + 2], i3 = fl[f + 3];
    if (i1 < 0 || i2 < 0 || i3 < 0 || unsigned(i1) >= nv || unsigned(i2) >= nv || unsigned(i3) >= nv) continue;
    OdGePoint2d c1(cache.m_vertices[i1].x, cache.m_vertices[i1].y), c2(cache.m_vertices[i2].x, cache.m_vertices[i2].y),
        c3(cache.m_vertices[i3].x, cache.m_vertices[i3].y);
    auto byteAt = [&](unsigned k) -> OdUInt8 {
      return k < cache.m_edgeVisibility.size() && cache.m_edgeVisibility[k] != 0 ? 1 : 0;
    };
    OdUInt8 b1 = byteAt(edgeAt), b2 = byteAt(edgeAt + 1), b3 = byteAt(edgeAt + 2);
    if ((c2 - c1).crossProduct(c3 - c1) > 0.0)
    {
      std::swap(c2, c3);
      std::swap(b1, b3);
    }
    const double tx0 = std::min({c1.x, c2.x, c3.x}), tx1 = std::max({c1.x, c2.x, c3.x});
    const double ty0 = std::min({c1.y, c2.y, c3.y}), ty1 = std::max({c1.y, c2.y, c3.y});
    for (const Tri3& h : aux)
    {
      const double hx0 = std::min({h.p[0].x, h.p[1].x, h.p[2].x}), hx1 = std::max({h.p[0].x, h.p[1].x, h.p[2].x});
      const double hy0 = std::min({h.p[0].y, h.p[1].y, h.p[2].y}), hy1 = std::max({h.p[0].y, h.p[1].y, h.p[2].y});
      if (!(hx0 < tx1 && tx0 < hx1 && hy0 < ty1 && ty0 < hy1)) continue;
      fragments.assign(1, Fragment{{OdGePoint2d(h.p[0].x, h.p[0].y), OdGePoint2d(h.p[1].x, h.p[1].y),
                              OdGePoint2d(h.p[2].x, h.p[2].y)},
                             {0, 0, 0}});
      const OdGePoint2d* from[3] = {&c1, &c2, &c3};
      const OdGePoint2d* to[3] = {&c2, &c3, &c1};
      const OdUInt8 bytes[3] = {b1, b2, b3};
      for (int k = 0; k < 3 && !fragments.empty(); ++k)
      {
        next.clear();
        for (const Fragment& p : fragments) clipFragment(p, *from[k], *to[k], bytes[k], next);
        fragments.swap(next);
      }
      for (const Fragment& p : fragments)
      {
        const int base = int(vertices.size());
        faces.append(3);
        for (int k = 0; k < 3; ++k)
        {
          vertices.append(OdGePoint3d(p.q[k].x, p.q[k].y, 0.0));
          faces.append(base + k);
          edges.append(p.e[k]);
        }
      }
    }
  }
  cache.m_vertices = vertices;
  cache.m_faceList = faces;
  cache.m_edgeVisibility = edges;
}
}  // namespace

double oddbHatchGradientParameter(int kind, bool inverted, const OdDbHatchGradientBox& box, double angle,
                                  double shift, const OdGePoint2d& p)
{
  checkKind(kind);
  const double w = box.width();
  const OdGePoint2d m = box.middle();
  double t = 0.0;
  switch (kind)
  {
    case OdDbHatch::kGradientSpherical:
    {
      OdGePoint2d c;
      double r = 0.0;
      sphericalCentre(box, angle, shift, c, r);
      const double d = p.distanceTo(c);
      t = d <= r ? ((std::sqrt(2.0 * r * r - d * d) - r) / r) / 0.41421356237309515 : 0.0;
      break;
    }
    case OdDbHatch::kGradientHemispherical:
    {
      OdGePoint2d c;
      double r = 0.0;
      hemisphericalCentre(box, angle, shift, c, r);
      t = std::sin(((r - p.distanceTo(c)) / r) * kPi / 2.0);
      break;
    }
    case OdDbHatch::kGradientCurved:
    {
      OdGePoint2d c, a, b;
      curvedGeometry(box, angle, shift, c, a, b);
      const double ra = c.distanceTo(a);
      t = std::cos(((p.distanceTo(c) - ra) * kPi / 2.0) / (c.distanceTo(b) - ra));
      break;
    }
    case OdDbHatch::kGradientLinear:
    {
      const OdGePoint2d q = rotatedAbout(p, m, -angle);
      t = (q.x + shift * w / 4.0 - box.x0) / w;
      break;
    }
    case OdDbHatch::kGradientCylinder:
    {
      const double hw = w / 2.0;
      const OdGePoint2d q = rotatedAbout(p, m, -angle) + OdGeVector2d(shift / 2.0 * hw, -shift / 2.0 * hw);
      const double e = std::fabs(q.x - box.x0 - hw);
      const double k = q.x >= m.x ? shift / 2.0 + 1.0 : 1.0 - shift / 2.0;
      const double u = 1.0 - e / (k * hw);
      t = (std::sin(u * 3.0 * kPi / 4.0 - kPi / 4.0) + 0.7071067811865476) / 1.7071067811865475;
      break;
    }
  }
  // A degenerate box (no width or height) gives no number: the first colour.
  if (!(t >= 0.0)) t = 0.0;
  if (t > 1.0) t = 1.0;
  return inverted ? 1.0 - t : t;
}

OdCmEntityColor oddbHatchBlendGradientColor(double t, int r1, int g1, int b1, int r2, int g2, int b2)
{
  if (!(t >= 0.0)) t = 0.0;
  if (t > 1.0) t = 1.0;
  auto channel = [t](int c1, int c2) {
    const double v = c2 * t + (1.0 - t) * c1;
    double whole = std::floor(v);
    if (v - whole >= 0.5) whole += 1.0;
    return OdUInt8(std::max(0.0, std::min(255.0, whole)));
  };
  OdCmEntityColor color;
  color.setRGB(channel(r1, r2), channel(g1, g2), channel(b1, b2));
  return color;
}

void oddbHatchApplyGradient(OdDbHatchFillCache& cache, int kind, bool inverted, double angle, double shift,
                            const int rgb1[3], const int rgb2[3])
{
  checkKind(kind);
  OdDbHatchGradientBox box{1e300, 1e300, -1e300, -1e300};
  for (unsigned i = 0; i < cache.m_vertices.size(); ++i)
  {
    const OdGePoint3d& v = cache.m_vertices[i];
    box.x0 = std::min(box.x0, v.x), box.x1 = std::max(box.x1, v.x);
    box.y0 = std::min(box.y0, v.y), box.y1 = std::max(box.y1, v.y);
  }
  if (cache.m_vertices.isEmpty()) box = OdDbHatchGradientBox();
  if (kind == OdDbHatch::kGradientLinear || kind == OdDbHatch::kGradientCylinder)
  {
    const OdGePoint2d m = box.middle();
    const OdGePoint2d corners[4] = {OdGePoint2d(box.x0, box.y0), OdGePoint2d(box.x0, box.y1),
                                    OdGePoint2d(box.x1, box.y0), OdGePoint2d(box.x1, box.y1)};
    OdDbHatchGradientBox turned{1e300, 1e300, -1e300, -1e300};
    for (const OdGePoint2d& c : corners)
    {
      const OdGePoint2d q = rotatedAbout(c, m, angle);
      turned.x0 = std::min(turned.x0, q.x), turned.x1 = std::max(turned.x1, q.x);
      turned.y0 = std::min(turned.y0, q.y), turned.y1 = std::max(turned.y1, q.y);
    }
    box = turned;
  }
  if (kind != OdDbHatch::kGradientLinear) refine(cache, auxiliaryMesh(kind, box, angle, shift, cache));
  const unsigned n = cache.m_vertices.size();
  cache.m_vertexColors.resize(n);
  for (unsigned i = 0; i < n; ++i)
  {
    const OdGePoint2d p(cache.m_vertices[i].x, cache.m_vertices[i].y);
    const double t = oddbHatchGradientParameter(kind, inverted, box, angle, shift, p);
    cache.m_vertexColors[i] = oddbHatchBlendGradientColor(t, rgb1[0], rgb1[1], rgb1[2], rgb2[0], rgb2[1], rgb2[2]);
  }
}
