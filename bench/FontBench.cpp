// Laying out and drawing text through an SHX font, with a warm and a cold glyph cache.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/dbroot/ShxFontWriter.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Gi/OdGiConveyorGeometry.h"
#include "OdShxFont.h"
#include "OdTextCharProps.h"
#include "SequenceHandle.h"

namespace
{
const int kTextLength = 100000;

// Counts what it receives so that the drawing cannot be optimised away.
class CountingGeometry : public OdGiConveyorGeometry
{
 public:
  void polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d*,
                    const OdGeVector3d*, OdGsMarker) override
  {
    m_points += numPoints;
    m_sum += vertexList[numPoints - 1].x;
  }
  void circleProc(const OdGePoint3d&, double radius, const OdGeVector3d&,
                  const OdGeVector3d*) override
  {
    m_sum += radius;
  }
  void circArc3ptProc(const OdGePoint3d& p1, const OdGePoint3d&, const OdGePoint3d&, OdGiArcType,
                      const OdGeVector3d*) override
  {
    m_sum += p1.y;
  }
  void shellProc(OdInt32, const OdGePoint3d*, OdInt32, const OdInt32*, const OdGiEdgeData*,
                 const OdGiFaceData*, const OdGiVertexData*) override
  {
  }
  long long m_points = 0;
  double m_sum = 0.0;
};

// A font of the 95 printable characters, each a few strokes, an arc or a
// subshape, like the characters of a simple text font.
ShxFontWriter::Bytes benchFontBytes()
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Bench", {21, 7, 2, 0});
  w.shape(1, "bar", {0x1C, 0x60, 0x14});
  for (int c = 32; c < 127; ++c)
  {
    ShxFontWriter::Bytes program;
    if (c != ' ')
    {
      const std::uint8_t d = std::uint8_t(c % 16);
      const std::uint8_t strokes[] = {
          2, 0x10, 1, std::uint8_t(0x50 | d), 0x34, 8, 2, std::uint8_t(-3), 0x4C};
      program.insert(program.end(), strokes, strokes + sizeof(strokes));
      if (c % 3 == 0) program.insert(program.end(), {10, 2, 0x14});
      if (c % 4 == 0) program.insert(program.end(), {12, 3, 3, 60});
      if (c % 5 == 0) program.insert(program.end(), {7, 1});
    }
    program.push_back(2);
    program.push_back(0x80);
    w.shape(std::uint16_t(c), std::string(1, char(c)), program);
  }
  return w.bytes();
}

std::vector<int> benchText()
{
  std::vector<int> text(kTextLength);
  unsigned seed = 12345;
  for (int& c : text)
  {
    seed = seed * 1103515245u + 12345u;
    c = 32 + int((seed >> 16) % 95);
  }
  return text;
}

OdShxFontPtr loadBenchFont(ShxFontWriter::Bytes& bytes)
{
  OdStreamBufPtr pStream = ShxFontWriter::stream(bytes);
  return odShxCreateFont(pStream.get());
}

OdTextCharProps drawProps()
{
  OdTextCharProps props;
  props.setTrackingFactor(1.0);
  return props;
}

// Lays the characters out along x and draws each into the geometry.
double layOutAndDraw(OdShxFont& font, const std::vector<int>& text, OdGiConveyorGeometry* pGeometry,
                     const OdTextCharProps& props, SequenceHandle* pHandle)
{
  double x = 0.0;
  OdGePoint2d advance;
  for (int c : text)
  {
    font.drawCharacterInSequence(c, advance, pGeometry, props, pHandle);
    x += advance.x;
  }
  return x;
}

// Every glyph already cached: replaying the stored geometry.
void BM_ShxDrawWarm(benchmark::State& state)
{
  ShxFontWriter::Bytes bytes = benchFontBytes();
  OdShxFontPtr pFont = loadBenchFont(bytes);
  const std::vector<int> text = benchText();
  CountingGeometry geometry;
  const OdTextCharProps props = drawProps();
  SequenceHandlePtr pHandle = odCreateSequenceHandle(pFont.get());
  layOutAndDraw(*pFont, text, &geometry, props, pHandle.get());
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(layOutAndDraw(*pFont, text, &geometry, props, pHandle.get()));
  }
  benchmark::DoNotOptimize(geometry.m_sum);
  state.SetItemsProcessed(state.iterations() * kTextLength);
}
BENCHMARK(BM_ShxDrawWarm)->Unit(benchmark::kMillisecond);

// A freshly loaded font for every pass: each character's program runs on its
// first use, then the cache serves the rest of the text.
void BM_ShxDrawColdFont(benchmark::State& state)
{
  ShxFontWriter::Bytes bytes = benchFontBytes();
  const std::vector<int> text = benchText();
  CountingGeometry geometry;
  const OdTextCharProps props = drawProps();
  for (auto _ : state)
  {
    OdShxFontPtr pFont = loadBenchFont(bytes);
    SequenceHandlePtr pHandle = odCreateSequenceHandle(pFont.get());
    benchmark::DoNotOptimize(layOutAndDraw(*pFont, text, &geometry, props, pHandle.get()));
  }
  benchmark::DoNotOptimize(geometry.m_sum);
  state.SetItemsProcessed(state.iterations() * kTextLength);
}
BENCHMARK(BM_ShxDrawColdFont)->Unit(benchmark::kMillisecond);

// No cache at all: measuring through a sequence handle runs every
// character's program again (the interpreter's own speed).
void BM_ShxMeasureUncached(benchmark::State& state)
{
  ShxFontWriter::Bytes bytes = benchFontBytes();
  OdShxFontPtr pFont = loadBenchFont(bytes);
  const std::vector<int> text = benchText();
  OdTextCharProps props = drawProps();
  props.setFlags(OdTextCharProps::kMeasuring);
  SequenceHandlePtr pHandle = odCreateSequenceHandle(pFont.get());
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(layOutAndDraw(*pFont, text, nullptr, props, pHandle.get()));
  }
  state.SetItemsProcessed(state.iterations() * kTextLength);
}
BENCHMARK(BM_ShxMeasureUncached)->Unit(benchmark::kMillisecond);
}  // namespace
