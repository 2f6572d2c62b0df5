// Point evaluation of 3d NURBS curves through OdGeNurbCurve3d against SISL's
// own evaluator (s1221) on the very same curve record, polynomial and rational,
// cubic and quintic. Parameters sweep the range in order, as drawing does.
#include <benchmark/benchmark.h>

#include <sisl.h>

#include <vector>

#include "../geometry/OdGe_NurbCurve3dImpl.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeNurbCurve3d.h"

namespace
{
// A curve of `count` control points on a helix-like path with uneven knots.
OdGeNurbCurve3d sampleCurve(int degree, int count, bool rational)
{
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  for (int i = 0; i < count; ++i)
  {
    points.append(OdGePoint3d(10.0 * ((i * 7) % 11), 5.0 * ((i * 3) % 7), 0.5 * i));
    if (rational)
      weights.append(0.5 + (i % 4) * 0.4);
  }
  OdGeKnotVector knots(1.0e-9);
  double value = 0.0;
  for (int i = 0; i <= degree; ++i)
    knots.append(value);
  for (int i = degree + 1; i < count; ++i)
  {
    value += 1.0 + (i % 3) * 0.25;
    knots.append(value);
  }
  value += 1.0;
  for (int i = 0; i <= degree; ++i)
    knots.append(value);
  return OdGeNurbCurve3d(degree, knots, points, weights, false);
}

const int kSamples = 1000;

std::vector<double> sweep(const OdGeNurbCurve3d& curve)
{
  std::vector<double> params(kSamples);
  const double s = curve.startParam(), e = curve.endParam();
  for (int i = 0; i < kSamples; ++i)
    params[i] = s + (e - s) * i / (kSamples - 1);
  return params;
}

void BM_GeNurbEvalPoint(benchmark::State& state)
{
  const OdGeNurbCurve3d curve =
      sampleCurve(static_cast<int>(state.range(0)), static_cast<int>(state.range(2)), state.range(1) != 0);
  const std::vector<double> params = sweep(curve);
  for (auto _ : state)
    for (double t : params)
      benchmark::DoNotOptimize(curve.evalPoint(t));
  state.SetItemsProcessed(state.iterations() * kSamples);
}

void BM_GeNurbEvalPointHinted(benchmark::State& state)
{
  const OdGeNurbCurve3d curve =
      sampleCurve(static_cast<int>(state.range(0)), static_cast<int>(state.range(2)), state.range(1) != 0);
  const std::vector<double> params = sweep(curve);
  for (auto _ : state)
  {
    int hint = 0;
    for (double t : params)
      benchmark::DoNotOptimize(curve.evalPoint(t, hint));
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
}

// SISL's evaluator called directly, the search hint starting at 0 for each
// point, as a caller without its own hint does.
void BM_SislS1221(benchmark::State& state)
{
  const OdGeNurbCurve3d curve =
      sampleCurve(static_cast<int>(state.range(0)), static_cast<int>(state.range(2)), state.range(1) != 0);
  SISLCurve* pCurve = static_cast<OdGe_NurbCurve3dImpl*>(curve.impl())->sislCurve();
  const std::vector<double> params = sweep(curve);
  double out[3];
  for (auto _ : state)
    for (double t : params)
    {
      int left = 0, status = 0;
      s1221(pCurve, 0, t, &left, out, &status);
      benchmark::DoNotOptimize(out);
    }
  state.SetItemsProcessed(state.iterations() * kSamples);
}

// The same with the hint carried from point to point.
void BM_SislS1221Hinted(benchmark::State& state)
{
  const OdGeNurbCurve3d curve =
      sampleCurve(static_cast<int>(state.range(0)), static_cast<int>(state.range(2)), state.range(1) != 0);
  SISLCurve* pCurve = static_cast<OdGe_NurbCurve3dImpl*>(curve.impl())->sislCurve();
  const std::vector<double> params = sweep(curve);
  double out[3];
  for (auto _ : state)
  {
    int left = 0;
    for (double t : params)
    {
      int status = 0;
      s1221(pCurve, 0, t, &left, out, &status);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
}

// Arguments: degree, rational, control points. Long curves show the knot-span
// search that a kept hint saves.
#define NURBS_ARGS \
  Args({3, 0, 60})->Args({3, 1, 60})->Args({5, 0, 60})->Args({5, 1, 60})->Args({3, 0, 400})

BENCHMARK(BM_GeNurbEvalPoint)->NURBS_ARGS;
BENCHMARK(BM_SislS1221)->NURBS_ARGS;
BENCHMARK(BM_GeNurbEvalPointHinted)->NURBS_ARGS;
BENCHMARK(BM_SislS1221Hinted)->NURBS_ARGS;
}  // namespace
