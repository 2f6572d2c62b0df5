// Throughput of transforming point arrays by a 3d matrix, against a plain loop
// over sixteen doubles computing the same affine transform.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3d.h"

namespace
{
OdGeMatrix3d sampleMatrix()
{
  OdGeMatrix3d m = OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 2, 3), OdGePoint3d(4, -5, 6));
  // A rigid motion keeps the repeatedly transformed points finite.
  return m;
}

OdGePoint3dArray samplePoints(int count)
{
  OdGePoint3dArray points;
  points.resize(static_cast<unsigned>(count));
  for (int i = 0; i < count; ++i)
    points[static_cast<unsigned>(i)] = OdGePoint3d(i * 0.5, 100.0 - i, i * 0.25 - 3.0);
  return points;
}

// The matrix is a local value whose address stays in this function, as the
// plain loop's sixteen doubles are: the compiler may then keep its entries in
// registers across the points.
void BM_MatrixTransformPoints(benchmark::State& state)
{
  const OdGeMatrix3d sample = sampleMatrix();
  const OdGeMatrix3d m = sample;
  const OdGePoint3dArray source = samplePoints(static_cast<int>(state.range(0)));
  OdGePoint3dArray points = source;
  OdGePoint3d* p = points.begin();
  const unsigned n = points.size();
  for (auto _ : state)
  {
    for (unsigned i = 0; i < n; ++i)
      p[i].transformBy(m);
    benchmark::DoNotOptimize(p);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_MatrixTransformPoints)->Arg(64)->Arg(4096)->Arg(65536);

void BM_PlainLoopTransformPoints(benchmark::State& state)
{
  const OdGeMatrix3d sample = sampleMatrix();
  double m[16];
  std::memcpy(m, sample.entry, sizeof(m));
  const OdGePoint3dArray source = samplePoints(static_cast<int>(state.range(0)));
  const unsigned n = source.size();
  std::vector<double> xyz(3 * n);
  for (unsigned i = 0; i < n; ++i)
  {
    xyz[3 * i] = source[i].x;
    xyz[3 * i + 1] = source[i].y;
    xyz[3 * i + 2] = source[i].z;
  }
  double* d = xyz.data();
  for (auto _ : state)
  {
    double* end = d + 3 * static_cast<std::size_t>(n);
    for (double* q = d; q != end; q += 3)
    {
      const double x = q[0], y = q[1], z = q[2];
      q[0] = m[0] * x + m[1] * y + m[2] * z + m[3];
      q[1] = m[4] * x + m[5] * y + m[6] * z + m[7];
      q[2] = m[8] * x + m[9] * y + m[10] * z + m[11];
    }
    benchmark::DoNotOptimize(d);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_PlainLoopTransformPoints)->Arg(64)->Arg(4096)->Arg(65536);

// The matrix reached through a reference that may alias the points (as when it
// is a member of some other object): every entry is read again for each point.
void BM_MatrixTransformPointsAliasedMatrix(benchmark::State& state)
{
  const OdGeMatrix3d m = sampleMatrix();
  benchmark::DoNotOptimize(&m);
  OdGePoint3dArray points = samplePoints(static_cast<int>(state.range(0)));
  OdGePoint3d* p = points.begin();
  const unsigned n = points.size();
  for (auto _ : state)
  {
    for (unsigned i = 0; i < n; ++i)
      p[i].transformBy(m);
    benchmark::DoNotOptimize(p);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_MatrixTransformPointsAliasedMatrix)->Arg(4096);

// The projective path: each point divided by its homogeneous coordinate.
void BM_MatrixTransformPointsPerspective(benchmark::State& state)
{
  const OdGeMatrix3d sample = sampleMatrix();
  OdGeMatrix3d m = sample;
  m.entry[3][2] = 1e-3;
  OdGePoint3dArray points = samplePoints(static_cast<int>(state.range(0)));
  OdGePoint3d* p = points.begin();
  const unsigned n = points.size();
  for (auto _ : state)
  {
    for (unsigned i = 0; i < n; ++i)
      p[i].transformBy(m);
    benchmark::DoNotOptimize(p);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_MatrixTransformPointsPerspective)->Arg(4096);
}  // namespace
