// Output writers under a large drawing: line and arc primitives spread over many
// layers go through the PDF, SVG and JavaScript writers, and the same PDF path
// operations go straight through libharu as the baseline the PDF writer is
// measured against. Each iteration builds a fresh writer, feeds the whole
// drawing, writes the file and removes it; the bytes written give the rate.
//
// Arguments: number of primitives (half lines, half arcs) and number of layers.
// The SVG and JavaScript runs also report "output_MBps": the bytes over the
// time of the writing call alone, without the recording every writer shares.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <hpdf.h>

#include "DRAWPDF.h"
#include "DRAWSNAP.h"
#include "DRAWSVG.h"

namespace
{
constexpr double kExtent = 10000.0;

struct Primitive
{
  bool IsArc;
  double A, B, C, D, E;  // line: x1 y1 x2 y2; arc: cx cy r start end
};

// The same drawing for every writer, fixed by its seed; layer l holds the
// primitives [l * perLayer, (l + 1) * perLayer), half lines then half arcs.
const std::vector<Primitive>& drawing(std::size_t count)
{
  static std::vector<Primitive> cached;
  if (cached.size() == count) return cached;
  cached.clear();
  cached.reserve(count);
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> pos(0.0, kExtent);
  std::uniform_real_distribution<double> len(-200.0, 200.0);
  std::uniform_real_distribution<double> rad(5.0, 150.0);
  std::uniform_real_distribution<double> ang(0.0, 360.0);
  std::uniform_real_distribution<double> sweep(10.0, 300.0);
  for (std::size_t i = 0; i < count; ++i)
  {
    Primitive p{};
    p.IsArc = (i % 2) == 1;
    const double x = pos(rng), y = pos(rng);
    if (!p.IsArc)
    {
      p.A = x;
      p.B = y;
      p.C = x + len(rng);
      p.D = y + len(rng);
    }
    else
    {
      p.A = x;
      p.B = y;
      p.C = rad(rng);
      p.D = ang(rng);
      p.E = p.D + sweep(rng);
    }
    cached.push_back(p);
  }
  return cached;
}

// A temporary folder removed with everything in it.
struct TempDir
{
  std::string Path;
  TempDir()
  {
    char tmpl[] = "/tmp/writerbenchXXXXXX";
    const char* d = mkdtemp(tmpl);
    Path = d ? d : "/tmp";
  }
  ~TempDir() { std::system(("rm -rf '" + Path + "'").c_str()); }
};

std::uint64_t fileSize(const std::string& path)
{
  struct stat st{};
  return stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// Feeds the drawing into one model view of `w`.
void feed(TRANS_BASE2& w, std::size_t count, std::size_t layers)
{
  const std::vector<Primitive>& prims = drawing(count);
  const std::size_t perLayer = count / layers;
  w.DefineView(OdString(L"Model"), kViewModelSpace);
  for (std::size_t l = 0; l < layers; ++l)
  {
    const std::string name = "Layer_" + std::to_string(l);
    w.SetLayerName(OdString(name.c_str()));
    w.SetColorIndex(1 + static_cast<int>(l % 254));
    w.SetLineWidth(0.25);
    for (std::size_t i = l * perLayer; i < (l + 1) * perLayer; ++i)
    {
      const Primitive& p = prims[i];
      if (p.IsArc)
        w.DrawArc(p.A, p.B, p.C, p.D, p.E);
      else
        w.DrawLine(p.A, p.B, p.C, p.D);
    }
  }
  w.SaveViewSettings(OdString(L"Model"));
}

void report(benchmark::State& state, std::uint64_t bytes)
{
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["MB_out"] = static_cast<double>(bytes) / 1e6;
}

// Runs the writing call of `w` and adds its time to `seconds`; 0 on success.
int timedOutput(TRANS_BASE2& w, double& seconds)
{
  const auto start = std::chrono::steady_clock::now();
  const int result = w.OutputDrawing();
  seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

void reportOutputRate(benchmark::State& state, std::uint64_t bytes, double seconds)
{
  if (seconds > 0.0)
    state.counters["output_MBps"] =
        static_cast<double>(bytes) * static_cast<double>(state.iterations()) / seconds / 1e6;
}

// The writers print progress lines on standard output; they are sent away
// while a writer runs so the terminal is not the thing measured.
struct QuietStdout
{
  int Saved;
  QuietStdout()
  {
    std::fflush(stdout);
    Saved = dup(1);
    if (!std::freopen("/dev/null", "w", stdout)) Saved = -1;
  }
  ~QuietStdout()
  {
    std::fflush(stdout);
    if (Saved >= 0)
    {
      dup2(Saved, 1);
      close(Saved);
    }
  }
};

void BM_Svg(benchmark::State& state)
{
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto layers = static_cast<std::size_t>(state.range(1));
  drawing(count);
  TempDir dir;
  std::uint64_t bytes = 0;
  double outputSeconds = 0.0;
  for (auto _ : state)
  {
    QuietStdout quiet;
    DRAWSVG w;
    w.SetOutputFileName(OdString((dir.Path + "/plan").c_str()));
    feed(w, count, layers);
    if (timedOutput(w, outputSeconds) != 0) state.SkipWithError("SVG output failed");
    bytes = fileSize(dir.Path + "/plan.svg");
    std::remove((dir.Path + "/plan.svg").c_str());
  }
  report(state, bytes);
  reportOutputRate(state, bytes, outputSeconds);
}

// Only the recording in the translator base, shared by all writers: what is
// left of each writer's time after this is its own output.
void BM_FeedOnly(benchmark::State& state)
{
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto layers = static_cast<std::size_t>(state.range(1));
  drawing(count);
  for (auto _ : state)
  {
    QuietStdout quiet;
    DRAWSVG w;
    feed(w, count, layers);
    benchmark::DoNotOptimize(w.GetViews().size());
  }
}

void BM_Snap(benchmark::State& state)
{
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto layers = static_cast<std::size_t>(state.range(1));
  drawing(count);
  TempDir dir;
  std::uint64_t bytes = 0;
  double outputSeconds = 0.0;
  for (auto _ : state)
  {
    QuietStdout quiet;
    DRAWSNAP w;
    OdString name((dir.Path + "/plan.svg").c_str());
    w.FixOutputName(name);
    w.SetOutputFileName(name);
    feed(w, count, layers);
    if (timedOutput(w, outputSeconds) != 0) state.SkipWithError("JavaScript output failed");
    bytes = fileSize(dir.Path + "/plan.js");
    std::remove((dir.Path + "/plan.js").c_str());
  }
  report(state, bytes);
  reportOutputRate(state, bytes, outputSeconds);
}

void BM_Pdf(benchmark::State& state)
{
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto layers = static_cast<std::size_t>(state.range(1));
  drawing(count);
  TempDir dir;
  std::uint64_t bytes = 0;
  for (auto _ : state)
  {
    QuietStdout quiet;
    DRAWPDF w;
    w.SetMinDistance(0.01);
    OdString name((dir.Path + "/plan.dwg").c_str());
    w.FixOutputName(name);
    w.SetOutputFileName(name);
    if (w.CreateDrawing() != 0) state.SkipWithError("PDF document not created");
    feed(w, count, layers);
    if (w.OutputDrawing() != 0 || w.SaveDrawing() != 0) state.SkipWithError("PDF output failed");
    bytes = fileSize(dir.Path + "/plan.pdf");
    std::remove((dir.Path + "/plan.pdf").c_str());
  }
  report(state, bytes);
}

void haruError(HPDF_STATUS, HPDF_STATUS, void*) {}

// The path operations the PDF writer issues for the same drawing, straight
// through libharu on one page: per layer a colour and width, the lines as
// move/line pairs under one stroke, each arc as move, arc and stroke.
void BM_HaruBaseline(benchmark::State& state)
{
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto layers = static_cast<std::size_t>(state.range(1));
  const std::vector<Primitive>& prims = drawing(count);
  const std::size_t perLayer = count / layers;
  TempDir dir;
  const std::string path = dir.Path + "/haru.pdf";
  std::uint64_t bytes = 0;
  const float scale = 800.0f / static_cast<float>(kExtent);
  for (auto _ : state)
  {
    HPDF_Doc doc = HPDF_New(haruError, nullptr);
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_Page page = HPDF_AddPage(doc);
    HPDF_Page_SetWidth(page, 842);
    HPDF_Page_SetHeight(page, 842);
    for (std::size_t l = 0; l < layers; ++l)
    {
      HPDF_Page_SetRGBStroke(page, static_cast<float>(l % 7) / 7.0f, 0.2f, 0.5f);
      HPDF_Page_SetLineWidth(page, 0.5f);
      const std::size_t begin = l * perLayer, end = (l + 1) * perLayer;
      for (std::size_t i = begin; i < end; ++i)
      {
        const Primitive& p = prims[i];
        if (p.IsArc) continue;
        HPDF_Page_MoveTo(page, static_cast<float>(p.A) * scale, static_cast<float>(p.B) * scale);
        HPDF_Page_LineTo(page, static_cast<float>(p.C) * scale, static_cast<float>(p.D) * scale);
      }
      HPDF_Page_Stroke(page);
      for (std::size_t i = begin; i < end; ++i)
      {
        const Primitive& p = prims[i];
        if (!p.IsArc) continue;
        const float cx = static_cast<float>(p.A) * scale, cy = static_cast<float>(p.B) * scale;
        const float r = static_cast<float>(p.C) * scale;
        HPDF_Page_MoveTo(page, cx + r, cy);
        HPDF_Page_Arc(page, cx, cy, r, static_cast<float>(p.D), static_cast<float>(p.E));
        HPDF_Page_Stroke(page);
      }
    }
    if (HPDF_SaveToFile(doc, path.c_str()) != HPDF_OK) state.SkipWithError("libharu save failed");
    HPDF_Free(doc);
    bytes = fileSize(path);
    std::remove(path.c_str());
  }
  report(state, bytes);
}

// The full million primitives in a thousand layers. The PDF pair takes about
// 9 s per run each on an idle machine, so it runs once.
void fullSize(benchmark::internal::Benchmark* b)
{
  b->Args({1000000, 1000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
}
void fullSizeOnce(benchmark::internal::Benchmark* b)
{
  b->Args({1000000, 1000})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}
}  // namespace

BENCHMARK(BM_FeedOnly)->Apply(fullSize);
BENCHMARK(BM_Svg)->Apply(fullSize);
BENCHMARK(BM_Snap)->Apply(fullSize);
BENCHMARK(BM_Pdf)->Apply(fullSizeOnce);
BENCHMARK(BM_HaruBaseline)->Apply(fullSizeOnce);
