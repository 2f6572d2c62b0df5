// Number text against the C library and std::to_chars/from_chars: formatting and
// parsing of ordinary drawing values, and parsing of long digit strings.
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
BENCHMARK(BM_ParseLong_Od)->Arg(40)->Arg(800)->Arg(100000);
BENCHMARK(BM_ParseLong_Strtod)->Arg(40)->Arg(800)->Arg(100000);
