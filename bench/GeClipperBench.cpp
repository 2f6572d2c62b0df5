// Polygon clipper: intersection and union of two large wavy outlines, and the
// growth of the cost with the vertex count.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "Ge/OdGePolygonClipper.h"

namespace
{
// A circle with a ripple: many local minima and maxima, as real outlines have.
std::vector<GpcVertex> wavyRing(int n, double cx, double phase)
{
  std::vector<GpcVertex> ring(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    double a = 2.0 * M_PI * i / n + phase;
    double r = 100.0 + 2.0 * std::sin(64.0 * a);
    ring[static_cast<size_t>(i)] = {cx + r * std::cos(a), r * std::sin(a)};
  }
  return ring;
}

void clipBench(benchmark::State& state, GpcOperation op)
{
  const int n = static_cast<int>(state.range(0));
  std::vector<GpcVertex> a = wavyRing(n, 0.0, 0.0), b = wavyRing(n, 60.0, 0.013);
  GpcContour ca = {n, a.data()}, cb = {n, b.data()};
  int hole = 0;
  GpcPolygon pa = {1, &hole, &ca}, pb = {1, &hole, &cb};
  for (auto _ : state)
  {
    GpcPolygon result;
    gpcPolygonClip(op, &pa, &pb, &result);
    benchmark::DoNotOptimize(result.numContours);
    gpcFreePolygon(&result);
  }
  state.SetComplexityN(n);
}

void BM_GpcIntersection(benchmark::State& state) { clipBench(state, kGpcIntersection); }
void BM_GpcUnion(benchmark::State& state) { clipBench(state, kGpcUnion); }
}  // namespace

BENCHMARK(BM_GpcIntersection)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GpcUnion)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GpcIntersection)->Name("BM_GpcIntersectionGrowth")->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_GpcUnion)->Name("BM_GpcUnionGrowth")->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
