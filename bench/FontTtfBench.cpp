// TrueType text: laying out and drawing 100,000 characters with a warm and a cold glyph cache.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../dbroot/OdTrueTypeFontFT.h"
#include "Ge/OdGePoint2d.h"
#include "Gi/OdGiConveyorGeometry.h"
#include "OdFlatMemStream.h"
#include "OdTextCharProps.h"
#include "OdTextIterator.h"
#include "RxObjectImpl.h"

namespace
{
const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const int kCharacters = 100000;

// Counts what reaches it, as a cheap device would.
class CountingGeometry : public OdGiConveyorGeometry
{
 public:
  long long vertices = 0;
  void polylineProc(OdInt32 n, const OdGePoint3d*, const OdGeVector3d*, const OdGeVector3d*,
                    OdGsMarker) override
  {
    vertices += n;
  }
  void circleProc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d*) override {}
  void circArc3ptProc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, OdGiArcType,
                      const OdGeVector3d*) override
  {
  }
  void shellProc(OdInt32 nv, const OdGePoint3d*, OdInt32, const OdInt32*, const OdGiEdgeData*,
                 const OdGiFaceData*, const OdGiVertexData*) override
  {
    vertices += nv;
  }
};

const std::vector<unsigned char>& fontBytes()
{
  static const std::vector<unsigned char> bytes = [] {
    std::ifstream in(kFontPath, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

// Prose with digits, punctuation, accents and percent codes, repeated to length.
const std::wstring& sampleText()
{
  static const std::wstring text = [] {
    const std::wstring line =
        L"The quick brown fox jumps over the lazy dog 0123456789, %%d %%p %%c; "
        L"\u00c9t\u00e9 \u00e0 la plage: \u00fcber \u00e6ble (x+y)/2 = [z]! ";
    std::wstring t;
    while (t.size() < static_cast<size_t>(kCharacters)) t += line;
    t.resize(kCharacters);
    return t;
  }();
  return text;
}

OdSmartPtr<OdTrueTypeFontFT> loadFont()
{
  std::vector<unsigned char>& bytes = const_cast<std::vector<unsigned char>&>(fontBytes());
  OdSmartPtr<OdTrueTypeFontFT> font = OdRxObjectImpl<OdTrueTypeFontFT>::createObject();
  font->beginLoad(OdTrueTypeFontDescriptor());
  OdStreamBufPtr stream = OdFlatMemStream::createNew(bytes.data(), bytes.size());
  if (font->initialize(stream.get()) != eOk) return OdSmartPtr<OdTrueTypeFontFT>();
  return font;
}

// Walks the text and draws each character at its pen position; answers the
// line's advance so that nothing is optimised away.
double layOut(OdTrueTypeFontFT& font, CountingGeometry& geometry)
{
  OdTextCharProps props;
  props.setTrackingFactor(1.0);
  const std::wstring& text = sampleText();
  OdTextIterator it(text.c_str(), static_cast<int>(text.size()), false, 30, &font, nullptr);
  double x = 0.0;
  for (int code = it.nextChar(); code != 0; code = it.nextChar())
  {
    OdGePoint2d advance;
    font.drawCharacter(code, advance, &geometry, props);
    x += advance.x;
  }
  return x;
}

void BM_TrueTypeLayoutWarmCache(benchmark::State& state)
{
  if (fontBytes().empty()) return state.SkipWithError("font file not installed");
  OdSmartPtr<OdTrueTypeFontFT> font = loadFont();
  if (font.isNull()) return state.SkipWithError("font did not load");
  CountingGeometry geometry;
  layOut(*font, geometry);  // every glyph cached before timing
  for (auto _ : state) benchmark::DoNotOptimize(layOut(*font, geometry));
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_TrueTypeLayoutWarmCache)->Unit(benchmark::kMillisecond);

void BM_TrueTypeLayoutColdCache(benchmark::State& state)
{
  if (fontBytes().empty()) return state.SkipWithError("font file not installed");
  CountingGeometry geometry;
  for (auto _ : state)
  {
    state.PauseTiming();
    OdSmartPtr<OdTrueTypeFontFT> font = loadFont();  // a fresh font: an empty cache
    state.ResumeTiming();
    if (font.isNull()) return state.SkipWithError("font did not load");
    benchmark::DoNotOptimize(layOut(*font, geometry));
    state.PauseTiming();
    font.release();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_TrueTypeLayoutColdCache)->Unit(benchmark::kMillisecond);
}  // namespace
