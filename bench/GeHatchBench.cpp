// Hatch strokes and patterns over large boundaries, and the polygon clipper on
// outlines whose local minima grow with their vertex count.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "Ge/OdGeEqualStepHatchStrokes.h"
#include "Ge/OdGeFillShell.h"
#include "Ge/OdGeHatch.h"
#include "Ge/OdGeHatchDashTaker.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGePolygonClipper.h"
#include "Ge/OdGeTol.h"

namespace
{
// A ring of radius about 100 with a ripple of `waves` waves. A fixed count is
// a finely tessellated curve: a sweep line cuts it a bounded number of times.
// A count that grows with n (n / 16) adds local extrema in both directions, so
// that a sweep line cuts a number of edges that grows with n too.
std::vector<OdGePoint2d> ripple(int n, double cx, double phase, int waves)
{
  std::vector<OdGePoint2d> ring(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    const double a = 2.0 * M_PI * i / n + phase;
    const double r = 100.0 + 3.0 * std::sin(waves * a);
    ring[static_cast<size_t>(i)] = OdGePoint2d(cx + r * std::cos(a), r * std::sin(a));
  }
  return ring;
}

struct HatchBoundary
{
  OdArray<OdGeLineSeg2d> segments;
  OdArray<int> loopIndex;
  OdArray<int> loopTypes;
};

int wavesFor(int n, bool rippled) { return rippled ? std::max(4, n / 16) : 8; }

// The ring (half the segments) with an island (the other half).
HatchBoundary boundary(int n, bool rippled)
{
  HatchBoundary b;
  const std::vector<OdGePoint2d> outer = ripple(n / 2, 0.0, 0.0, wavesFor(n / 2, rippled));
  std::vector<OdGePoint2d> inner = ripple(n - n / 2, 0.0, 0.01, wavesFor(n / 2, rippled));
  for (OdGePoint2d& p : inner)
    p.set(p.x * 0.5, p.y * 0.5);
  b.loopTypes.append(OdGeHatch::kExternal);
  b.loopTypes.append(OdGeHatch::kOutermost);
  int loop = 0;
  const std::vector<OdGePoint2d>* rings[2] = {&outer, &inner};
  for (const std::vector<OdGePoint2d>* ring : rings)
  {
    for (size_t i = 0; i < ring->size(); ++i)
    {
      b.segments.append(OdGeLineSeg2d((*ring)[i], (*ring)[(i + 1) % ring->size()]));
      b.loopIndex.append(loop);
    }
    ++loop;
  }
  return b;
}

OdHatchPattern ansi31()
{
  OdHatchPatternLine line;
  line.m_dLineAngle = M_PI / 4.0;
  line.m_patternOffset = OdGeVector2d(-3.175 * std::sin(M_PI / 4.0), 3.175 * std::cos(M_PI / 4.0));
  OdHatchPattern p;
  p.append(line);
  return p;
}

class CountingTaker : public OdGeHatchDashTaker
{
public:
  bool addDash(const OdGePoint2d&, const OdGePoint2d&) override
  {
    ++count;
    return true;
  }
  long count = 0;
};

void hatchStrokes(benchmark::State& state, bool rippled)
{
  const int n = static_cast<int>(state.range(0));
  const HatchBoundary b = boundary(n, rippled);
  OdArray<OdGeLineSeg2d> out;
  for (auto _ : state)
  {
    OdGeEqualStepHatchStrokes steps(0.0, 3.175);
    odgeGenerateHatchStrokes<0>(b.segments, b.loopIndex, b.loopTypes, &steps, OdGeHatch::kNormal,
                                false, out, OdGeTol());
    benchmark::DoNotOptimize(out.size());
  }
  state.counters["strokes"] = static_cast<double>(out.size());
  state.SetComplexityN(n);
}

void hatchPattern(benchmark::State& state, bool rippled)
{
  const int n = static_cast<int>(state.range(0));
  const HatchBoundary b = boundary(n, rippled);
  const OdHatchPattern pattern = ansi31();
  long dashes = 0;
  for (auto _ : state)
  {
    CountingTaker taker;
    const OdResult r = odgeEvaluateHatchPattern(pattern, b.segments, b.loopIndex, b.loopTypes,
                                                OdGeTol(), OdGeHatch::kNormal, 10000000u, &taker);
    benchmark::DoNotOptimize(r);
    dashes = taker.count;
  }
  state.counters["dashes"] = static_cast<double>(dashes);
  state.SetComplexityN(n);
}

void BM_HatchFillShell(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const HatchBoundary b = boundary(n, false);
  OdArray<OdGeLineSeg2d> out;
  for (auto _ : state)
  {
    OdGeFillShell shell;
    OdGeEqualStepHatchStrokes none(0.0, 0.0);
    odgeGenerateHatchStrokes<0>(b.segments, b.loopIndex, b.loopTypes, &none, OdGeHatch::kNormal,
                                true, out, OdGeTol(), nullptr, &shell);
    benchmark::DoNotOptimize(shell.faces.size());
  }
  state.SetComplexityN(n);
}

void BM_HatchStrokes(benchmark::State& state) { hatchStrokes(state, false); }
void BM_HatchStrokesRippled(benchmark::State& state) { hatchStrokes(state, true); }
void BM_HatchPatternAnsi31(benchmark::State& state) { hatchPattern(state, false); }
void BM_HatchPatternAnsi31Rippled(benchmark::State& state) { hatchPattern(state, true); }

// Two rippled outlines of n vertices each, overlapping by about half. A
// scanbeam clipper walks its active edges once per scanbeam, so here, where a
// scan line cuts a number of edges that grows with n, it grows faster than
// n log n (the fixed-ripple outlines of GeClipperBench.cpp stay near n log n).
void clipRippled(benchmark::State& state, GpcOperation op)
{
  const int n = static_cast<int>(state.range(0));
  std::vector<GpcVertex> a, b;
  for (const OdGePoint2d& p : ripple(n, 0.0, 0.0, wavesFor(n, true)))
    a.push_back(GpcVertex{p.x, p.y});
  for (const OdGePoint2d& p : ripple(n, 60.0, 0.013, wavesFor(n, true)))
    b.push_back(GpcVertex{p.x, p.y});
  GpcContour ca = {n, a.data()}, cb = {n, b.data()};
  int hole = 0;
  GpcPolygon pa = {1, &hole, &ca}, pb = {1, &hole, &cb};
  int contours = 0;
  for (auto _ : state)
  {
    GpcPolygon result;
    gpcPolygonClip(op, &pa, &pb, &result);
    contours = result.numContours;
    gpcFreePolygon(&result);
  }
  state.counters["contours"] = contours;
  state.SetComplexityN(n);
}

void BM_GpcRippledIntersection(benchmark::State& state) { clipRippled(state, kGpcIntersection); }
}  // namespace

BENCHMARK(BM_HatchStrokes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_HatchPatternAnsi31)->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
// A sweep line cuts O(n) records here, and the sweep walks them at every event.
BENCHMARK(BM_HatchStrokesRippled)->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_HatchPatternAnsi31Rippled)->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_HatchFillShell)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_GpcRippledIntersection)->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
