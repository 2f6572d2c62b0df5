// Loading many simple entities from an ASCII DXF made here and measuring what
// they cost: the read rate (1,000,000 lines, arcs and lightweight polylines in
// equal parts), the heap each line entity takes once loaded (object, stub and
// handle index together) and the time to compute the extents of model space.
// ENTITY_BENCH_COUNT sets another number of entities for a quick run.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "DxfBenchSupport.h"
#include "Ge/OdGeExtents3d.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdFlatMemStream.h"

namespace
{
using namespace dxfbench;

int entityCount()
{
  const char* pCount = std::getenv("ENTITY_BENCH_COUNT");
  const long count = pCount ? std::strtol(pCount, nullptr, 10) : 0;
  return count > 0 && count <= 20000000 ? int(count) : 1000000;
}

enum class Mix
{
  kLinesArcsPolylines,
  kLinesOnly
};

void entity(Emitter& out, unsigned long long handle, int i, Mix mix)
{
  const double x = (i % 1000) * 1.25, y = (i / 1000) * 0.75;
  switch (mix == Mix::kLinesOnly ? 0 : i % 3)
  {
    case 0:
      out.group(0, "LINE");
      out.handle(5, handle);
      out.group(100, "AcDbEntity");
      out.group(8, "0");
      out.group(100, "AcDbLine");
      out.real(10, x); out.real(20, y); out.real(30, 0.0);
      out.real(11, x + 3.5); out.real(21, y + 1.25); out.real(31, 0.0);
      break;
    case 1:
      out.group(0, "ARC");
      out.handle(5, handle);
      out.group(100, "AcDbEntity");
      out.group(8, "0");
      out.group(100, "AcDbCircle");
      out.real(10, x); out.real(20, y); out.real(30, 0.0);
      out.real(40, 2.5 + (i % 7) * 0.125);
      out.group(100, "AcDbArc");
      out.real(50, (i % 360) * 1.0);
      out.real(51, (i % 360) * 1.0 + 45.0);
      break;
    default:
      out.group(0, "LWPOLYLINE");
      out.handle(5, handle);
      out.group(100, "AcDbEntity");
      out.group(8, "0");
      out.group(100, "AcDbPolyline");
      out.integer(90, 4);
      out.integer(70, 0);
      for (int k = 0; k < 4; ++k)
      {
        out.real(10, x + k * 0.5);
        out.real(20, y + (k % 2) * 0.333);
      }
      break;
  }
}

std::string makeDrawing(int count, Mix mix)
{
  Emitter out(false);
  section(out, "HEADER");
  out.group(9, "$ACADVER");
  out.group(1, "AC1015");
  out.group(9, "$HANDSEED");
  out.handle(5, 0x7FFFFFFF);
  out.group(0, "ENDSEC");
  section(out, "ENTITIES");
  for (int i = 0; i < count; ++i) entity(out, 0x100u + unsigned(i), i, mix);
  out.group(0, "ENDSEC");
  out.group(0, "EOF");
  return std::move(out.text());
}

OdDbDatabasePtr load(const std::string& bytes)
{
  OdFlatMemStreamPtr pStream =
      OdFlatMemStream::createNew(const_cast<char*>(bytes.data()), bytes.size());
  return runtime().host().readFile(pStream.get());
}

size_t heapInUse()
{
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_LoadLinesArcsPolylines(benchmark::State& state)
{
  runtime();
  const int count = entityCount();
  const std::string bytes = makeDrawing(count, Mix::kLinesArcsPolylines);
  for (auto _ : state)
  {
    OdDbDatabasePtr pDb = load(bytes);
    benchmark::DoNotOptimize(pDb.get());
    state.PauseTiming();
    pDb.release();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
  state.counters["file_MB"] = double(bytes.size()) / (1024.0 * 1024.0);
}

// The heap a loaded line keeps: measured with the drawing alive, against an
// empty drawing read the same way, so the database's own objects cancel out.
void BM_LineMemory(benchmark::State& state)
{
  runtime();
  const int count = entityCount();
  const std::string empty = makeDrawing(0, Mix::kLinesOnly);
  const std::string bytes = makeDrawing(count, Mix::kLinesOnly);
  double perLine = 0.0;
  for (auto _ : state)
  {
    malloc_trim(0);
    const size_t base = heapInUse();
    OdDbDatabasePtr pEmpty = load(empty);
    const size_t emptyCost = heapInUse() - base;
    pEmpty.release();
    const size_t before = heapInUse();
    OdDbDatabasePtr pDb = load(bytes);
    const size_t after = heapInUse();
    perLine = (double(after - before) - double(emptyCost)) / count;
    state.PauseTiming();
    pDb.release();
    state.ResumeTiming();
  }
  state.counters["heap_bytes_per_line"] = perLine;
}

void BM_ModelSpaceExtents(benchmark::State& state)
{
  runtime();
  const int count = entityCount();
  OdDbDatabasePtr pDb = load(makeDrawing(count, Mix::kLinesArcsPolylines));
  OdDbBlockTableRecordPtr pModel = pDb->getModelSpaceId().openObjectOrThrow();
  OdGeExtents3d extents;
  for (auto _ : state)
  {
    const OdResult result = pModel->getGeomExtents(extents);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
  state.counters["extent_x"] = extents.maxPoint().x - extents.minPoint().x;
  pModel.release();
  pDb.release();
}
}  // namespace

BENCHMARK(BM_LoadLinesArcsPolylines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LineMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ModelSpaceExtents)->Unit(benchmark::kMillisecond)->Iterations(5);
