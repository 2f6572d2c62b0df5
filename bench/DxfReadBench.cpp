// Reading large DXF files, ASCII and binary, into a drawing database: a
// drawing made here with many lines, arcs, polylines and texts in its entity
// section and blocks, and one whose objects section holds many extended
// records of points and reals. Counters give the file size, the throughput
// and the growth of the peak memory per byte of file.
#include <benchmark/benchmark.h>

#include "DxfBenchSupport.h"
#include "OdDbDatabase.h"
#include "OdFlatMemStream.h"

namespace
{
using namespace dxfbench;

const size_t kTargetBytes = 50u * 1024u * 1024u;

// The drawing size: kTargetBytes, or DXF_BENCH_MB megabytes for a quick run
// under a profiler.
size_t targetBytes()
{
  const char* pMb = std::getenv("DXF_BENCH_MB");
  const long mb = pMb ? std::strtol(pMb, nullptr, 10) : 0;
  return mb > 0 && mb <= 1024 ? size_t(mb) * 1024u * 1024u : kTargetBytes;
}

enum class Content
{
  kEntities,
  kObjects
};

void entity(Emitter& out, unsigned long long& handle, int i, double dx)
{
  const double x = (i % 1000) * 1.25 + dx, y = (i / 1000) * 0.75;
  switch (i % 4)
  {
    case 0:
      out.group(0, "LINE");
      out.handle(5, handle++);
      out.group(100, "AcDbEntity");
      out.group(8, "L1");
      out.group(100, "AcDbLine");
      out.real(10, x); out.real(20, y); out.real(30, 0.0);
      out.real(11, x + 3.5); out.real(21, y + 1.25); out.real(31, 0.0);
      break;
    case 1:
      out.group(0, "ARC");
      out.handle(5, handle++);
      out.group(100, "AcDbEntity");
      out.group(8, "L2");
      out.group(100, "AcDbCircle");
      out.real(10, x); out.real(20, y); out.real(30, 0.0);
      out.real(40, 2.5 + (i % 7) * 0.125);
      out.group(100, "AcDbArc");
      out.real(50, (i % 360) * 1.0);
      out.real(51, (i % 360) * 1.0 + 45.0);
      break;
    case 2:
      out.group(0, "LWPOLYLINE");
      out.handle(5, handle++);
      out.group(100, "AcDbEntity");
      out.group(8, "L3");
      out.group(100, "AcDbPolyline");
      out.integer(90, 6);
      out.integer(70, 0);
      for (int k = 0; k < 6; ++k)
      {
        out.real(10, x + k * 0.5);
        out.real(20, y + (k % 2) * 0.333);
      }
      break;
    default:
      out.group(0, "TEXT");
      out.handle(5, handle++);
      out.group(100, "AcDbEntity");
      out.group(8, "L4");
      out.group(100, "AcDbText");
      out.real(10, x); out.real(20, y); out.real(30, 0.0);
      out.real(40, 0.18);
      out.group(1, "Room 1.024 - north wall");
      out.group(100, "AcDbText");
      break;
  }
}

// A drawing of about targetBytes() in the chosen form.
std::string makeDrawing(bool binary, Content content)
{
  Emitter out(binary);
  unsigned long long handle = 0x100;
  section(out, "HEADER");
  out.group(9, "$ACADVER");
  out.group(1, "AC1015");
  out.group(9, "$HANDSEED");
  out.handle(5, 0x7FFFFFFF);
  out.group(0, "ENDSEC");
  section(out, "TABLES");
  out.group(0, "TABLE");
  out.group(2, "LAYER");
  out.handle(5, handle++);
  out.group(100, "AcDbSymbolTable");
  out.integer(70, 4);
  for (int i = 1; i <= 4; ++i)
  {
    char name[16];
    std::snprintf(name, sizeof name, "L%d", i);
    out.group(0, "LAYER");
    out.handle(5, handle++);
    out.group(100, "AcDbSymbolTableRecord");
    out.group(100, "AcDbLayerTableRecord");
    out.group(2, name);
    out.integer(70, 0);
    out.integer(62, i);
    out.group(6, "CONTINUOUS");
  }
  out.group(0, "ENDTAB");
  out.group(0, "ENDSEC");
  const size_t body = targetBytes();
  if (content == Content::kEntities)
  {
    section(out, "BLOCKS");
    for (int b = 0; out.size() < body / 4; ++b)
    {
      char name[16];
      std::snprintf(name, sizeof name, "B%05d", b);
      out.group(0, "BLOCK");
      out.handle(5, handle++);
      out.group(100, "AcDbEntity");
      out.group(8, "0");
      out.group(100, "AcDbBlockBegin");
      out.group(2, name);
      out.integer(70, 0);
      out.real(10, 0.0); out.real(20, 0.0); out.real(30, 0.0);
      out.group(3, name);
      for (int i = 0; i < 200; ++i) entity(out, handle, i, b * 0.01);
      out.group(0, "ENDBLK");
      out.handle(5, handle++);
      out.group(100, "AcDbEntity");
      out.group(8, "0");
      out.group(100, "AcDbBlockEnd");
    }
    out.group(0, "ENDSEC");
    section(out, "ENTITIES");
    for (int i = 0; out.size() < body; ++i) entity(out, handle, i, 0.0);
    out.group(0, "ENDSEC");
  }
  else
  {
    section(out, "OBJECTS");
    out.group(0, "DICTIONARY");
    out.handle(5, 0xC);
    out.group(100, "AcDbDictionary");
    out.group(3, "BENCH_DATA");
    const unsigned long long dataDict = handle++;
    out.handle(350, dataDict);
    out.group(0, "DICTIONARY");
    out.handle(5, dataDict);
    out.handle(330, 0xC);
    out.group(100, "AcDbDictionary");
    const unsigned long long firstRecord = handle;
    const int records = int(body / 900);
    for (int i = 0; i < records; ++i)
    {
      char key[16];
      std::snprintf(key, sizeof key, "R%07d", i);
      out.group(3, key);
      out.handle(350, firstRecord + unsigned(i));
    }
    handle += unsigned(records);
    for (int i = 0; i < records; ++i)
    {
      out.group(0, "XRECORD");
      out.handle(5, firstRecord + unsigned(i));
      out.handle(330, dataDict);
      out.group(100, "AcDbXrecord");
      out.integer(280, 1);
      for (int k = 0; k < 12; ++k)
      {
        out.real(10, i * 0.5 + k); out.real(20, k * 0.25 - i); out.real(30, 0.125 * k);
        out.real(40, 1.0 / (k + 1) + i);
      }
      out.integer(90, i);
    }
    out.group(0, "ENDSEC");
  }
  out.group(0, "EOF");
  return std::move(out.text());
}

void readDrawing(benchmark::State& state, bool binary, Content content)
{
  Runtime& rt = runtime();
  std::string bytes = makeDrawing(binary, content);
  const long before = peakKilobytes();
  for (auto _ : state)
  {
    OdFlatMemStreamPtr pStream = OdFlatMemStream::createNew(&bytes[0], bytes.size());
    OdDbDatabasePtr pDb = rt.host().readFile(pStream.get());
    benchmark::DoNotOptimize(pDb.get());
    // Tearing the drawing down is not part of reading it.
    state.PauseTiming();
    pDb.release();
    pStream.release();
    state.ResumeTiming();
  }
  const long after = peakKilobytes();
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
  state.counters["file_MB"] = double(bytes.size()) / (1024.0 * 1024.0);
  state.counters["peak_growth_per_file_byte"] =
      double(after - before) * 1024.0 / double(bytes.size());
}

void BM_ReadAsciiEntities(benchmark::State& state) { readDrawing(state, false, Content::kEntities); }
void BM_ReadBinaryEntities(benchmark::State& state) { readDrawing(state, true, Content::kEntities); }
void BM_ReadAsciiObjects(benchmark::State& state) { readDrawing(state, false, Content::kObjects); }
void BM_ReadBinaryObjects(benchmark::State& state) { readDrawing(state, true, Content::kObjects); }
}  // namespace

BENCHMARK(BM_ReadAsciiEntities)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadBinaryEntities)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAsciiObjects)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadBinaryObjects)->Unit(benchmark::kMillisecond)->Iterations(3);
