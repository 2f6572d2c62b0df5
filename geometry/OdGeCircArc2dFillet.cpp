// The 2d circular arc as a fillet of a given radius between two curves.
#include <cmath>
#include <memory>

#include "Ge/OdGeCurve2d.h"
#include "OdGeCircArc2dImpl.h"
#include "OdGeLinearEnt2dImpl.h"

namespace
{
const double kTwoPi = 2.0 * M_PI;

struct ImplDeleter
{
  void operator()(OdGeEntity2dImpl* p) const { delete p; }
};
using ImplPtr = std::unique_ptr<OdGeEntity2dImpl, ImplDeleter>;

// The vector scaled to unit length; a zero vector stays zero.
OdGeVector2d unit(const OdGeVector2d& v)
{
  OdGeVector2d u(v);
  u.normalizeGetLength(1e-300);
  return u;
}

// Whether P, moved by q towards the centre of `arc`, lies on it.
bool passesRadialShift(const OdGeCircArc2dImpl& arc, const OdGePoint2d& P, double q)
{
  return arc.isOn(P - unit(P - arc.center()) * q, OdGeContext::defaultTol);
}

// A copy of the linear entity moved by `offset`; the caller owns it.
ImplPtr translatedCopy(const OdGeLinearEnt2dImpl& line, const OdGeVector2d& offset)
{
  ImplPtr pCopy(line.copy());
  if (pCopy) pCopy->translateBy(offset);
  return pCopy;
}

// The unit normal of a linear entity: its direction a quarter turn
// counter-clockwise (code 5 for a zero direction).
OdGeVector2d unitNormal(const OdGeLinearEnt2dImpl& line)
{
  return line.direction().perpVector().normal(OdGeContext::defaultTol);
}
}  // namespace

OdGeCircArc2dImpl& OdGeCircArc2dImpl::set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double radius,
                                          double& param1, double& param2, bool& success)
{
  success = false;
  const OdGeTol& gTol = OdGeContext::defaultTol;
  const OdGeEntity2dImpl* pImpl1 = curve1.impl();
  const OdGeEntity2dImpl* pImpl2 = curve2.impl();
  if (!pImpl1 || !pImpl2) return *this;
  const bool arc1 = pImpl1->isKindOf(OdGe::kCircArc2d), arc2 = pImpl2->isKindOf(OdGe::kCircArc2d);
  const bool line1 = pImpl1->isKindOf(OdGe::kLinearEnt2d), line2 = pImpl2->isKindOf(OdGe::kLinearEnt2d);
  double r = radius;
  const double absR = std::fabs(r);
  // A fillet of no size has no direction to start in (NaN is refused too).
  if (!(absR > 1e-10) || !std::isfinite(absR)) return *this;

  if (arc1 && arc2)
  {
    const OdGeCircArc2dImpl& a1 = *static_cast<const OdGeCircArc2dImpl*>(pImpl1);
    const OdGeCircArc2dImpl& a2 = *static_cast<const OdGeCircArc2dImpl*>(pImpl2);
    // Only the magnitude counts: the fillet circle lies on the inner offsets.
    if (r > 1e-10) r = -r;
    const OdGePoint2d c1 = a1.center(), c2 = a2.center();
    const OdGeCircArc2dImpl offset1(c1, a1.radius() + r), offset2(c2, a2.radius() + r);
    int count = 0;
    OdGePoint2d crossings[2];
    if (!offset1.intersectWith(offset2, count, crossings[0], crossings[1], gTol)) return *this;
    OdGePoint2d candidates[2];
    int numCandidates = 0;
    for (int i = 0; i < count; ++i)
    {
      if (passesRadialShift(a1, crossings[i], r) && passesRadialShift(a2, crossings[i], r))
        candidates[numCandidates++] = crossings[i];
    }
    if (numCandidates == 0) return *this;
    const OdGeVector2d hint1 = unit(a1.evalPoint(param1) - c1), hint2 = unit(a2.evalPoint(param2) - c2);
    OdGePoint2d C = candidates[0];
    double best = 0.0;
    for (int i = 0; i < numCandidates; ++i)
    {
      const double score = unit(candidates[i] - c1).dotProduct(hint1) + unit(candidates[i] - c2).dotProduct(hint2);
      if (i == 0 || score > best)
      {
        best = score;
        C = candidates[i];
      }
    }
    // The tangent points themselves (on the arcs' circles, in the direction of
    // the fillet centre), so their parameters stay right for any fillet radius.
    const OdGePoint2d X1 = c1 + unit(C - c1) * a1.radius();
    const OdGePoint2d X2 = c2 + unit(C - c2) * a2.radius();
    set(C, absR, 0.0, kTwoPi, X1 - C, false);
    double e = paramOf(X2, gTol);
    if (e >= kTwoPi) e -= kTwoPi;
    setAngles(0.0, e);
    param1 = a1.paramOf(X1, gTol);
    param2 = a2.paramOf(X2, gTol);
    success = true;
    return *this;
  }

  if ((arc1 && line2) || (line1 && arc2))
  {
    const OdGeCircArc2dImpl& arc = *static_cast<const OdGeCircArc2dImpl*>(arc1 ? pImpl1 : pImpl2);
    const OdGeLinearEnt2dImpl& line = *static_cast<const OdGeLinearEnt2dImpl*>(arc1 ? pImpl2 : pImpl1);
    double& arcParam = arc1 ? param1 : param2;
    double& lineParam = arc1 ? param2 : param1;
    // The normal points to the side of the hint point on the arc.
    OdGeVector2d n = unitNormal(line);
    const OdGePoint2d P = line.pointOnLine();
    if (n.dotProduct(arc.evalPoint(arcParam) - P) < -1e-10) n = -n;
    const OdGePoint2d c = arc.center();
    const double d = (line.evalPoint(line.paramOf(c, gTol)) - c).length();
    const double R = arc.radius();
    const OdGeCircArc2dImpl offsetCircle(c, d > r ? R - r : R + r);
    const ImplPtr pOffsetLine = translatedCopy(line, n * absR);
    if (!pOffsetLine) return *this;
    int count = 0;
    OdGePoint2d crossings[2];
    if (!offsetCircle.intersectWith(*static_cast<const OdGeLinearEnt2dImpl*>(pOffsetLine.get()), count,
                                    crossings[0], crossings[1], gTol))
      return *this;
    const double q = r > d ? r : -r;
    OdGePoint2d candidates[2];
    int numCandidates = 0;
    for (int i = 0; i < count; ++i)
    {
      if (passesRadialShift(arc, crossings[i], q)) candidates[numCandidates++] = crossings[i];
    }
    if (numCandidates == 0) return *this;
    const OdGePoint2d lineHint = line.evalPoint(lineParam);
    OdGePoint2d C = candidates[0];
    for (int i = 1; i < numCandidates; ++i)
    {
      if (candidates[i].distanceTo(lineHint) < C.distanceTo(lineHint)) C = candidates[i];
    }
    // The tangent point on the arc's circle towards the fillet centre, and the
    // foot on the line.
    const OdGePoint2d X1 = c + unit(C - c) * R;
    const OdGePoint2d X2 = C - n * absR;
    // The fillet starts at its tangent point on the arc.
    OdGeVector2d v = unit(X1 - C);
    if (v.isZeroLength(OdGeContext::zeroTol)) v = r > 1e-10 ? unit(C - c) : -unit(C - c);
    set(C, absR, 0.0, kTwoPi, v, false);
    setAngles(0.0, paramOf(X2, gTol));
    arcParam = arc.paramOf(X1, gTol);
    lineParam = line.paramOf(X2, gTol);
    success = true;
    return *this;
  }

  if (line1 && line2)
  {
    const OdGeLinearEnt2dImpl& l1 = *static_cast<const OdGeLinearEnt2dImpl*>(pImpl1);
    const OdGeLinearEnt2dImpl& l2 = *static_cast<const OdGeLinearEnt2dImpl*>(pImpl2);
    if (l1.isParallelTo(l2, gTol)) return *this;
    OdGeVector2d N1 = unitNormal(l1), N2 = unitNormal(l2);
    const OdGePoint2d P1 = l1.evalPoint(param1), P2 = l2.evalPoint(param2);
    // Each normal points towards the other curve's hint point.
    if (N1.dotProduct(P2 - P1) < -1e-10) N1 = -N1;
    if (N2.dotProduct(P1 - P2) < -1e-10) N2 = -N2;
    OdGePoint2d X;
    {
      const ImplPtr pOffset1 = translatedCopy(l1, N1 * absR);
      const ImplPtr pOffset2 = translatedCopy(l2, N2 * absR);
      if (!pOffset1 || !pOffset2) return *this;
      if (!static_cast<const OdGeLinearEnt2dImpl*>(pOffset1.get())
               ->intersectWith(*static_cast<const OdGeLinearEnt2dImpl*>(pOffset2.get()), X, gTol))
        return *this;
    }
    const OdGePoint2d T1 = X - N1 * absR, T2 = X - N2 * absR;
    if (!l1.isOn(T1, gTol) || !l2.isOn(T2, gTol)) return *this;
    set(X, absR, 0.0, kTwoPi, T1 - X, false);
    setAngles(0.0, paramOf(T2, gTol));
    param1 = l1.paramOf(T1, gTol);
    param2 = l2.paramOf(T2, gTol);
    success = true;
  }
  return *this;
}
