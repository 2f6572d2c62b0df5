// DWG bit stream: writing and reading a typical object's mix of values.
#include <benchmark/benchmark.h>

#include "OdDwgStream.h"
#include "OdStaticRxObject.h"

namespace
{
// Roughly what a line entity files: flags, a few shorts and longs, doubles
// with short forms and without, a handle.
void writeObjectLike(OdDwgStream& s, int i)
{
  s.writeBool(i & 1);
  s.writeInt16(OdInt16(i & 0x3FF));
  s.writeInt32(i);
  s.writeDouble(i * 0.25);
  s.writeDouble(1.0);
  s.writeDoubleWithDefault(i * 0.5, i * 0.5 + 1e-9);
  s.writeHandle(5, OdUInt64(i) + 0x100);
  s.writePoint3d(OdGePoint3d(i, 2.0 * i, 0.0));
}

void BM_DwgStreamWrite(benchmark::State& state)
{
  OdBinaryData data;
  OdStaticRxObject<OdDwgStream> stream;
  for (auto _ : state)
  {
    stream.openWrite(&data);
    for (int i = 0; i < 1000; ++i)
      writeObjectLike(stream, i);
    benchmark::DoNotOptimize(stream.endBit());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DwgStreamWrite);

void BM_DwgStreamRead(benchmark::State& state)
{
  OdBinaryData data;
  OdStaticRxObject<OdDwgStream> stream;
  stream.openWrite(&data);
  for (int i = 0; i < 1000; ++i)
    writeObjectLike(stream, i);
  stream.truncateToUsed();
  for (auto _ : state)
  {
    stream.openRead(&data);
    double sum = 0;
    for (int i = 0; i < 1000; ++i)
    {
      sum += stream.readBool();
      sum += stream.readInt16();
      sum += stream.readInt32();
      sum += stream.readDouble();
      sum += stream.readDouble();
      sum += stream.readDoubleWithDefault(i * 0.5 + 1e-9);
      OdUInt64 handle = 0;
      stream.readHandle(handle);
      sum += double(handle);
      sum += stream.readPoint3d().x;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DwgStreamRead);
}  // namespace
