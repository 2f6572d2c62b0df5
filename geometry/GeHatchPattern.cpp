// Hatch pattern evaluation: each pattern family is turned vertical, clipped to
// the boundary by the stroke generator and laid with its dash sequence.
#include <cmath>
#include <initializer_list>
#include <limits>

#include "Ge/OdGeEqualStepHatchStrokes.h"
#include "Ge/OdGeHatch.h"
#include "Ge/OdGeHatchDashTaker.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeTol.h"
#include "OdError.h"

namespace
{
// Rotation about the origin by a fixed angle, computed once per family.
struct Rotation
{
  double c;
  double s;
  OdGePoint2d apply(double x, double y) const { return OdGePoint2d(c * x - s * y, s * x + c * y); }
};

enum class Laid
{
  kDone,
  kStopped,
  kTooDense
};

// The work of one evaluation: every stroke made and every dash value visited
// along a stroke costs one unit, whether or not it gives a dash, so that a
// pattern whose strokes or dash sequences give few dashes cannot run for ever
// below the dash limit.
struct WorkBudget
{
  double used;
  double limit;
  // False once the work exceeds the limit.
  bool spend(double units)
  {
    used += units;
    return used <= limit;
  }
};

// Several units of work per dash: a sequence of dashes and gaps visits about
// two values per dash, and strokes that fall between dashes cost too.
constexpr double kWorkPerDash = 4.0;
constexpr double kWorkFloor = 4096.0;

// The dashes of one stroke x from yA to yB (yA < yB) in the rotated frame.
Laid layStroke(const OdGeDoubleArray& dashes, double total, double x, double yA, double yB,
               double phase, const Rotation& back, const OdGeTol& tol, OdGeHatchDashTaker& taker,
               WorkBudget& budget)
{
  const double ptol = tol.equalPoint();
  // The last start of the sequence at or below yA. Where the quotient
  // overflows or rounds too coarsely, the remainder (exact) gives the place.
  double pos = phase - std::ceil((phase - yA) / total) * total;
  if (!(pos <= yA && pos > yA - 2.0 * total))
  {
    double r = std::fmod(yA - phase, total);
    if (r < 0.0)
      r += total;
    pos = yA - r;
  }
  const double* d = dashes.getPtr();
  const unsigned n = dashes.size();
  while (pos < yB)
  {
    const double passStart = pos;
    if (!budget.spend(n))
      return Laid::kTooDense;
    for (unsigned i = 0; i < n; ++i)
    {
      const double v = d[i];
      if (v > ptol)
      {
        double a = pos > yA ? pos : yA;
        double b = pos + v < yB ? pos + v : yB;
        a = a < yA ? yA : (a > yB ? yB : a);
        b = b < yA ? yA : (b > yB ? yB : b);
        const OdGePoint2d p = back.apply(x, a), q = back.apply(x, b);
        if (!p.isEqualTo(q, tol) && !taker.addDash(p, q))
          return Laid::kStopped;
      }
      else if (v >= 0.0)
      {
        if (yA <= pos && pos <= yB)
        {
          const OdGePoint2d p = back.apply(x, pos);
          if (!taker.addDash(p, p))
            return Laid::kStopped;
        }
      }
      pos += std::fabs(v);
    }
    // A position so large that a whole pass of the sequence does not move it
    // would repeat forever.
    if (!(pos > passStart))
      break;
  }
  return Laid::kDone;
}
}  // namespace

OdResult odgeEvaluateHatchPattern(const OdHatchPattern& pattern,
                                  const OdArray<OdGeLineSeg2d>& segments,
                                  const OdArray<int>& loopIndex, const OdArray<int>& loopTypes,
                                  const OdGeTol& tol, int fillRule, unsigned int maxDashes,
                                  OdGeHatchDashTaker* taker)
{
  if (!taker)
    return eInvalidInput;
  const unsigned numSegments = segments.size();
  OdArray<OdGeLineSeg2d> rotated;
  OdArray<OdGeLineSeg2d> strokes;
  WorkBudget budget{0.0, kWorkPerDash * static_cast<double>(maxDashes) + kWorkFloor};
  for (unsigned f = 0; f < pattern.size(); ++f)
  {
    const OdHatchPatternLine& line = pattern[f];
    const double rot = M_PI / 2.0 - line.m_dLineAngle;
    const Rotation fwd{std::cos(rot), std::sin(rot)};
    const Rotation back{fwd.c, -fwd.s};
    const OdGePoint2d base = fwd.apply(line.m_basePoint.x, line.m_basePoint.y);
    OdGePoint2d offPt = fwd.apply(line.m_patternOffset.x, line.m_patternOffset.y);
    OdGeVector2d off(offPt.x, offPt.y);
    // Lines without spacing (or with a spacing that is not a number) are passed over.
    if (!(std::fabs(off.x) > 1e-10))
      continue;

    const OdGeDoubleArray& dashes = line.m_dashes;
    double total = 0.0;
    unsigned count = 0;
    for (unsigned i = 0; i < dashes.size(); ++i)
    {
      total += std::fabs(dashes[i]);
      if (dashes[i] >= 0.0)
        ++count;
    }
    if (off.x < 0.0)
      off = -off;
    const double ptol = tol.equalPoint();
    const bool continuous = !(total > ptol);
    // A sequence of gaps only draws nothing.
    if (!continuous && count == 0)
      continue;

    // The boundary in the frame where the family's lines are vertical.
    rotated.resize(numSegments);
    // The box starts empty rather than at +-1e10, so that a boundary lying
    // beyond 1e10 is not measured from 1e10 and refused as too dense.
    const double big = std::numeric_limits<double>::infinity();
    double minX = big, maxX = -big, minY = big, maxY = -big;
    for (unsigned i = 0; i < numSegments; ++i)
    {
      const OdGeLineSeg2d& seg = segments[i];
      const OdGePoint2d p = seg.startPoint(), q = seg.endPoint();
      const OdGePoint2d rp = fwd.apply(p.x, p.y), rq = fwd.apply(q.x, q.y);
      rotated[i].set(rp, rq);
      for (const OdGePoint2d& r : {rp, rq})
      {
        if (r.x < minX) minX = r.x;
        if (r.x > maxX) maxX = r.x;
        if (r.y < minY) minY = r.y;
        if (r.y > maxY) maxY = r.y;
      }
    }
    if (numSegments == 0)
      continue;

    // Density estimate. Every dashed sequence counts its dashes per line, also
    // one whose period is too short for the 1e-6 rule: otherwise a tiny
    // period would slip past the limit and lay an unbounded number of dashes.
    // An estimate that is not a number refuses too.
    const double width = maxX - minX, height = maxY - minY;
    const double lines = std::ceil(width / off.x);
    double perLine = 1.0;
    if ((total > 1e-6 || !continuous) && count != 0)
      perLine = std::ceil(count * height / total);
    const double estimate = lines * perLine / 2.0;
    if (!(estimate <= static_cast<double>(maxDashes)))
      return eHatchTooDense;

    // The strokes the sweep can make: each line crossing the boundary twice.
    // A boundary that zigzags across many lines is refused here, before the
    // sweep makes its strokes.
    double crossings = 0.0;
    for (unsigned i = 0; i < numSegments; ++i)
    {
      const OdGePoint2d p = rotated[i].startPoint(), q = rotated[i].endPoint();
      crossings += std::floor(std::fabs(q.x - p.x) / off.x);
    }
    // (A coordinate that is not a number is refused by the sweep itself.)
    if (crossings / 2.0 > budget.limit - budget.used)
      return eHatchTooDense;

    OdGeEqualStepHatchStrokes positions(std::fmod(base.x, off.x), off.x);
    strokes.clear();
    if (lines > 0.0)
      strokes.reserve(static_cast<unsigned>(lines < 1048576.0 ? lines : 1048576.0));
    try
    {
      odgeGenerateHatchStrokes<0>(rotated, loopIndex, loopTypes, &positions, fillRule, false,
                                  strokes, tol, nullptr, nullptr);
    }
    catch (const OdError& e)
    {
      return e.code();
    }

    if (!budget.spend(strokes.size()))
      return eHatchTooDense;
    for (unsigned i = 0; i < strokes.size(); ++i)
    {
      const OdGePoint2d sp = strokes[i].startPoint(), ep = strokes[i].endPoint();
      const double x = sp.x, yA = sp.y, yB = ep.y;
      if (std::fabs(x - minX) <= 1e-10 || std::fabs(x - maxX) <= 1e-10)
        continue;
      if (continuous)
      {
        if (!taker->addDash(back.apply(x, yA), back.apply(x, yB)))
          return eExtendedError;
        continue;
      }
      const double k = std::floor((x - base.x) / off.x + 0.5);
      const double phase = off.y * k + base.y;
      const Laid laid = layStroke(dashes, total, x, yA, yB, phase, back, tol, *taker, budget);
      if (laid == Laid::kStopped)
        return eExtendedError;
      if (laid == Laid::kTooDense)
        return eHatchTooDense;
    }
  }
  return eOk;
}
