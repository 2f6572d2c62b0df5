// Speed of the polygon tessellators on large faces with holes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeTess.h"
#include "Ge/OdGeTess2.h"

namespace
{
// A wavy outer loop of n vertices around a 10 x 10 grid of 16-gon holes.
struct Face
{
  std::vector<OdGePoint2d> pts;
  std::vector<std::vector<int> > loops;
};

Face makeFace(int n, int holesPerSide)
{
  Face f;
  std::vector<int> outer;
  for (int i = 0; i < n; ++i)
  {
    const double a = 2.0 * M_PI * i / n;
    const double r = 1000.0 + 30.0 * std::sin(37.0 * a) + 5.0 * std::sin(1009.0 * a);
    outer.push_back(int(f.pts.size()));
    f.pts.push_back(OdGePoint2d(r * std::cos(a), r * std::sin(a)));
  }
  f.loops.push_back(outer);
  const double step = 1200.0 / holesPerSide;
  for (int gx = 0; gx < holesPerSide; ++gx)
    for (int gy = 0; gy < holesPerSide; ++gy)
    {
      const double cx = -600.0 + step * (gx + 0.5), cy = -600.0 + step * (gy + 0.5);
      std::vector<int> hole;
      for (int k = 0; k < 16; ++k)
      {
        const double a = 2.0 * M_PI * k / 16;
        hole.push_back(int(f.pts.size()));
        f.pts.push_back(OdGePoint2d(cx + 0.3 * step * std::cos(a), cy + 0.3 * step * std::sin(a)));
      }
      f.loops.push_back(hole);
    }
  return f;
}

void runTess2(benchmark::State& state, int holesPerSide)
{
  const Face f = makeFace(int(state.range(0)), holesPerSide);
  size_t pieces = 0;
  for (auto _ : state)
  {
    OdGeTess2::OptimizedHolder holder(OdUInt32(f.pts.size() * 2), OdUInt32(f.loops.size() + 16));
    OdGeTess2::Contour* last = nullptr;
    OdGeTess2::Contour* first = nullptr;
    for (const auto& l : f.loops)
    {
      OdGeTess2::Contour* c = OdGeTess2::Contour::create(f.pts.data(), true, &holder);
      for (int i : l)
        c->addVertex(i);
      if (last)
        last->setNext(c);
      else
        first = c;
      last = c;
    }
    pieces = 0;
    for (OdGeTess2::Contour* c = first->triangulate(); c; c = c->next())
      ++pieces;
    benchmark::DoNotOptimize(pieces);
  }
  state.counters["pieces"] = double(pieces);
  state.counters["vertices"] = double(f.pts.size());
}

void runTess(benchmark::State& state, int holesPerSide)
{
  const Face f = makeFace(int(state.range(0)), holesPerSide);
  size_t pieces = 0;
  for (auto _ : state)
  {
    OdGeTess::ContourPtr first;
    OdGeTess::Contour* last = nullptr;
    for (const auto& l : f.loops)
    {
      OdGeTess::ContourPtr c = OdGeTess::Contour::create(f.pts.data(), true);
      for (int i : l)
        c->addVertex(i);
      if (last)
        last->setNext(c);
      else
        first = c;
      last = c.get();
    }
    pieces = 0;
    OdGeTess::ContourPtr res = first->triangulate();
    for (OdGeTess::Contour* c = res.get(); c; c = c->next())
      ++pieces;
    benchmark::DoNotOptimize(pieces);
  }
  state.counters["pieces"] = double(pieces);
}

// 10,000 outer vertices and 100 holes, and the growth at 1k, 10k and 100k.
void BM_Tess2_100Holes(benchmark::State& state) { runTess2(state, 10); }
void BM_Tess_100Holes(benchmark::State& state) { runTess(state, 10); }
void BM_Tess2_NoHoles(benchmark::State& state) { runTess2(state, 0); }
}  // namespace

BENCHMARK(BM_Tess2_100Holes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tess_100Holes)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tess2_NoHoles)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
