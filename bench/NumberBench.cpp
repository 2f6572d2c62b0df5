// Number text against the C library and std::to_chars/from_chars: formatting and
// parsing of ordinary drawing values, of the mix of values a DXF file holds, and
// parsing of long digit strings.
#include "OdNumberText.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace
{
// Coordinates and lengths of the magnitudes drawings hold.
std::vector<double> sampleValues()
{
  std::mt19937_64 rng(1);
  std::uniform_real_distribution<double> dist(-1e5, 1e5);
  std::vector<double> values(1024);
  for (double& v : values)
    v = dist(rng);
  return values;
}

std::vector<std::string> sampleTexts()
{
  std::vector<std::string> texts;
  char buf[64];
  for (double v : sampleValues())
  {
    std::snprintf(buf, sizeof buf, "%.17g", v);
    texts.push_back(buf);
  }
  return texts;
}

void BM_FormatG17_Od(benchmark::State& state)
{
  const std::vector<double> values = sampleValues();
  char buf[64];
  size_t i = 0;
  for (auto _ : state)
  {
    odFormatDoubleAnsi(buf, values[i++ & 1023], 'g', 17, 0);
    benchmark::DoNotOptimize(buf);
  }
}

void BM_FormatG17_Snprintf(benchmark::State& state)
{
  const std::vector<double> values = sampleValues();
  char buf[64];
  size_t i = 0;
  for (auto _ : state)
  {
    std::snprintf(buf, sizeof buf, "%.17g", values[i++ & 1023]);
    benchmark::DoNotOptimize(buf);
  }
}

void BM_FormatF6_Od(benchmark::State& state)
{
  const std::vector<double> values = sampleValues();
  char buf[400];
  size_t i = 0;
  for (auto _ : state)
  {
    odFormatDoubleAnsi(buf, values[i++ & 1023], 'f', 6, 0);
    benchmark::DoNotOptimize(buf);
  }
}

void BM_FormatShortest_ToChars(benchmark::State& state)
{
  const std::vector<double> values = sampleValues();
  char buf[64];
  size_t i = 0;
  for (auto _ : state)
  {
    auto r = std::to_chars(buf, buf + sizeof buf, values[i++ & 1023]);
    benchmark::DoNotOptimize(r);
  }
}

void BM_Parse_Od(benchmark::State& state)
{
  const std::vector<std::string> texts = sampleTexts();
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(odStrToDoubleAnsi(texts[i++ & 1023].c_str(), nullptr));
}

// The values of a typical DXF file: zeros, short decimals, exponent forms, values
// right-aligned in their field and 17-digit reals as writers of full precision
// leave them; narrow and wide, as the ASCII reader meets them.
std::vector<std::string> dxfTexts()
{
  std::vector<std::string> texts = {"0.0", "123.456", "-1.5e+10", "  42", "1.0", "-0.5", "256", "0.25"};
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> dist(-1e4, 1e4);
  char buf[64];
  while (texts.size() < 1024)
  {
    std::snprintf(buf, sizeof buf, "%.17g", dist(rng));
    texts.push_back(buf);
    texts.push_back(texts[texts.size() % 8]);
  }
  texts.resize(1024);
  return texts;
}

std::vector<std::wstring> wideTexts(const std::vector<std::string>& texts)
{
  std::vector<std::wstring> wide;
  for (const std::string& t : texts)
    wide.emplace_back(t.begin(), t.end());
  return wide;
}

void BM_ParseDxfMix_Od(benchmark::State& state)
{
  const std::vector<std::string> texts = dxfTexts();
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(odStrToDoubleAnsi(texts[i++ & 1023].c_str(), nullptr));
}

void BM_ParseDxfMixWide_Od(benchmark::State& state)
{
  const std::vector<std::wstring> texts = wideTexts(dxfTexts());
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(odStrToDouble(texts[i++ & 1023].c_str(), nullptr));
}

// The floor: std::from_chars over the same texts, blanks skipped by hand.
void BM_ParseDxfMix_FromChars(benchmark::State& state)
{
  const std::vector<std::string> texts = dxfTexts();
  size_t i = 0;
  for (auto _ : state)
  {
    const std::string& t = texts[i++ & 1023];
    const char* p = t.c_str();
    while (*p == ' ')
      ++p;
    double v = 0;
    std::from_chars(p, t.c_str() + t.size(), v);
    benchmark::DoNotOptimize(v);
  }
}

void BM_Parse_Strtod(benchmark::State& state)
{
  const std::vector<std::string> texts = sampleTexts();
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(std::strtod(texts[i++ & 1023].c_str(), nullptr));
}

// Argument: number of significant digits of one long input.
void BM_ParseLong_Od(benchmark::State& state)
{
  std::string text = "0.";
  for (int i = 0; i < state.range(0); ++i)
    text += char('1' + i % 9);
  for (auto _ : state)
    benchmark::DoNotOptimize(odStrToDoubleAnsi(text.c_str(), nullptr));
}

void BM_ParseLong_Strtod(benchmark::State& state)
{
  std::string text = "0.";
  for (int i = 0; i < state.range(0); ++i)
    text += char('1' + i % 9);
  for (auto _ : state)
    benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
}
}  // namespace

BENCHMARK(BM_FormatG17_Od);
BENCHMARK(BM_FormatG17_Snprintf);
BENCHMARK(BM_FormatF6_Od);
BENCHMARK(BM_FormatShortest_ToChars);
BENCHMARK(BM_Parse_Od);
BENCHMARK(BM_Parse_Strtod);
BENCHMARK(BM_ParseDxfMix_Od);
BENCHMARK(BM_ParseDxfMixWide_Od);
BENCHMARK(BM_ParseDxfMix_FromChars);
BENCHMARK(BM_ParseLong_Od)->Arg(40)->Arg(800)->Arg(100000);
BENCHMARK(BM_ParseLong_Strtod)->Arg(40)->Arg(800)->Arg(100000);
