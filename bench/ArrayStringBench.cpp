// OdArray against std::vector and OdString against std::wstring on the same work.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "OdArray.h"
#include "OdString.h"

namespace
{
typedef OdArray<int, OdMemoryAllocator<int> > IntArray;

// ---- Arrays ----

void BM_OdArrayAppend(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    IntArray a;
    for (int i = 0; i < n; ++i)
      a.append(i);
    benchmark::DoNotOptimize(a.getPtr());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_VectorAppend(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
      v.push_back(i);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_OdArrayAppendReserved(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    IntArray a;
    a.reserve(static_cast<OdUInt32>(n));
    for (int i = 0; i < n; ++i)
      a.append(i);
    benchmark::DoNotOptimize(a.getPtr());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_VectorAppendReserved(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    std::vector<int> v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
      v.push_back(i);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// Doubles cannot alias the array's 32-bit header fields, so the optimiser keeps
// the length in a register across appends; int elements force a reload per append.
void BM_OdArrayAppendDoublesReserved(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    OdArray<double, OdMemoryAllocator<double> > a;
    a.reserve(static_cast<OdUInt32>(n));
    for (int i = 0; i < n; ++i)
      a.append(i);
    benchmark::DoNotOptimize(a.getPtr());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_VectorAppendDoublesReserved(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    std::vector<double> v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
      v.push_back(i);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

IntArray makeArray(int n)
{
  IntArray a;
  for (int i = 0; i < n; ++i)
    a.append(i);
  return a;
}

std::vector<int> makeVector(int n)
{
  std::vector<int> v;
  for (int i = 0; i < n; ++i)
    v.push_back(i);
  return v;
}

// A copy that is then written: the array's copy on write does the element copy
// the vector does up front.
void BM_OdArrayCopyThenWrite(benchmark::State& state)
{
  const IntArray source = makeArray(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    IntArray copy(source);
    copy[0] = 1;
    benchmark::DoNotOptimize(copy.getPtr());
  }
}

void BM_VectorCopyThenWrite(benchmark::State& state)
{
  const std::vector<int> source = makeVector(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    std::vector<int> copy(source);
    copy[0] = 1;
    benchmark::DoNotOptimize(copy.data());
  }
}

// A copy that is only read: the array shares its buffer.
void BM_OdArrayCopyReadOnly(benchmark::State& state)
{
  const IntArray source = makeArray(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    const IntArray copy(source);
    benchmark::DoNotOptimize(copy[0]);
  }
}

void BM_VectorCopyReadOnly(benchmark::State& state)
{
  const std::vector<int> source = makeVector(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    const std::vector<int> copy(source);
    benchmark::DoNotOptimize(copy[0]);
  }
}

void BM_OdArrayReadIndexed(benchmark::State& state)
{
  const IntArray a = makeArray(static_cast<int>(state.range(0)));
  const OdUInt32 n = a.length();
  for (auto _ : state)
  {
    long sum = 0;
    for (OdUInt32 i = 0; i < n; ++i)
      sum += a[i];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_VectorReadIndexed(benchmark::State& state)
{
  const std::vector<int> v = makeVector(static_cast<int>(state.range(0)));
  const size_t n = v.size();
  for (auto _ : state)
  {
    long sum = 0;
    for (size_t i = 0; i < n; ++i)
      sum += v[i];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}

// The same checked reads on the vector, for reference.
void BM_VectorReadAt(benchmark::State& state)
{
  const std::vector<int> v = makeVector(static_cast<int>(state.range(0)));
  const size_t n = v.size();
  for (auto _ : state)
  {
    long sum = 0;
    for (size_t i = 0; i < n; ++i)
      sum += v.at(i);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}

void BM_OdArrayReadIterated(benchmark::State& state)
{
  const IntArray a = makeArray(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    long sum = 0;
    for (int x : a)
      sum += x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_VectorReadIterated(benchmark::State& state)
{
  const std::vector<int> v = makeVector(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    long sum = 0;
    for (int x : v)
      sum += x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Arrays of strings: the objects policy against a vector of std::wstring.
void BM_OdArrayOfStringsAppend(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const OdString item(L"a layer name");
  for (auto _ : state)
  {
    OdArray<OdString> a;
    for (int i = 0; i < n; ++i)
      a.append(item);
    benchmark::DoNotOptimize(a.getPtr());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_VectorOfStringsAppend(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const std::wstring item(L"a layer name");
  for (auto _ : state)
  {
    std::vector<std::wstring> v;
    for (int i = 0; i < n; ++i)
      v.push_back(item);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// ---- Strings ----

std::wstring textOfLength(int n)
{
  std::wstring s;
  for (int i = 0; i < n; ++i)
    s += static_cast<wchar_t>(L'a' + i % 26);
  return s;
}

// Assigning C texts into a string that owns a large enough buffer.
void BM_OdStringAssignText(benchmark::State& state)
{
  const std::wstring a = textOfLength(static_cast<int>(state.range(0)));
  const std::wstring b = textOfLength(static_cast<int>(state.range(0)) - 1);
  OdString s(a.c_str());
  for (auto _ : state)
  {
    s = b.c_str();
    s = a.c_str();
    benchmark::DoNotOptimize(s.getData());
  }
}

void BM_WStringAssignText(benchmark::State& state)
{
  const std::wstring a = textOfLength(static_cast<int>(state.range(0)));
  const std::wstring b = textOfLength(static_cast<int>(state.range(0)) - 1);
  std::wstring s(a);
  for (auto _ : state)
  {
    s = b.c_str();
    s = a.c_str();
    benchmark::DoNotOptimize(s.data());
  }
}

// Assigning one string object to another.
void BM_OdStringAssignString(benchmark::State& state)
{
  const OdString a(textOfLength(static_cast<int>(state.range(0))).c_str());
  const OdString b(textOfLength(static_cast<int>(state.range(0)) - 1).c_str());
  OdString s;
  for (auto _ : state)
  {
    s = b;
    s = a;
    benchmark::DoNotOptimize(s.getData());
  }
}

void BM_WStringAssignString(benchmark::State& state)
{
  const std::wstring a = textOfLength(static_cast<int>(state.range(0)));
  const std::wstring b = textOfLength(static_cast<int>(state.range(0)) - 1);
  std::wstring s;
  for (auto _ : state)
  {
    s = b;
    s = a;
    benchmark::DoNotOptimize(s.data());
  }
}

void BM_OdStringCompare(benchmark::State& state)
{
  const std::wstring t = textOfLength(static_cast<int>(state.range(0)));
  const OdString a(t.c_str());
  const OdString b(t.c_str());  // equal text, separate blocks
  for (auto _ : state)
    benchmark::DoNotOptimize(a.compare(b));
}

void BM_WStringCompare(benchmark::State& state)
{
  const std::wstring a = textOfLength(static_cast<int>(state.range(0)));
  const std::wstring b = a;
  for (auto _ : state)
    benchmark::DoNotOptimize(a.compare(b));
}

void BM_OdStringConcatenate(benchmark::State& state)
{
  const OdString a(textOfLength(static_cast<int>(state.range(0))).c_str());
  const OdString b(textOfLength(static_cast<int>(state.range(0))).c_str());
  for (auto _ : state)
  {
    OdString c = a + b;
    benchmark::DoNotOptimize(c.getData());
  }
}

void BM_WStringConcatenate(benchmark::State& state)
{
  const std::wstring a = textOfLength(static_cast<int>(state.range(0)));
  const std::wstring b = a;
  for (auto _ : state)
  {
    std::wstring c = a + b;
    benchmark::DoNotOptimize(c.data());
  }
}

// Character by character into a fresh string: exact-size reallocation per append
// for OdString (by design), amortised growth for std::wstring.
void BM_OdStringAppendChars(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    OdString s;
    for (int i = 0; i < n; ++i)
      s += static_cast<OdChar>(L'a' + i % 26);
    benchmark::DoNotOptimize(s.getData());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_WStringAppendChars(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    std::wstring s;
    for (int i = 0; i < n; ++i)
      s += static_cast<wchar_t>(L'a' + i % 26);
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// The same kind of work for std::wstring: every append that does not fit makes
// room for exactly one more character (reserve on a fresh string allocates
// exactly what is asked once past twice the inline capacity).
void BM_WStringAppendCharsExact(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    std::wstring s;
    for (int i = 0; i < n; ++i)
    {
      const wchar_t ch = static_cast<wchar_t>(L'a' + i % 26);
      if (s.size() == s.capacity())
      {
        std::wstring grown;
        grown.reserve(s.size() + 1);
        grown.append(s);
        s.swap(grown);
      }
      s += ch;
    }
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// The same appends into reserved capacity.
void BM_OdStringAppendCharsReserved(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    OdString s;
    s.getBuffer(n);
    s.releaseBuffer(0);
    for (int i = 0; i < n; ++i)
      s += static_cast<OdChar>(L'a' + i % 26);
    benchmark::DoNotOptimize(s.getData());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_WStringAppendCharsReserved(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    std::wstring s;
    s.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
      s += static_cast<wchar_t>(L'a' + i % 26);
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
}  // namespace

BENCHMARK(BM_OdArrayAppend)->Arg(16)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_VectorAppend)->Arg(16)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_OdArrayAppendReserved)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_VectorAppendReserved)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_OdArrayAppendDoublesReserved)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_VectorAppendDoublesReserved)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_OdArrayCopyThenWrite)->Arg(16)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_VectorCopyThenWrite)->Arg(16)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_OdArrayCopyReadOnly)->Arg(1 << 10);
BENCHMARK(BM_VectorCopyReadOnly)->Arg(1 << 10);
BENCHMARK(BM_OdArrayReadIndexed)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_VectorReadIndexed)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_VectorReadAt)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_OdArrayReadIterated)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_VectorReadIterated)->Arg(1 << 10)->Arg(1 << 16);
BENCHMARK(BM_OdArrayOfStringsAppend)->Arg(1 << 10);
BENCHMARK(BM_VectorOfStringsAppend)->Arg(1 << 10);
BENCHMARK(BM_OdStringAssignText)->Arg(16)->Arg(256);
BENCHMARK(BM_WStringAssignText)->Arg(16)->Arg(256);
BENCHMARK(BM_OdStringAssignString)->Arg(16)->Arg(256);
BENCHMARK(BM_WStringAssignString)->Arg(16)->Arg(256);
BENCHMARK(BM_OdStringCompare)->Arg(16)->Arg(256);
BENCHMARK(BM_WStringCompare)->Arg(16)->Arg(256);
BENCHMARK(BM_OdStringConcatenate)->Arg(8)->Arg(128);
BENCHMARK(BM_WStringConcatenate)->Arg(8)->Arg(128);
BENCHMARK(BM_OdStringAppendChars)->Arg(64)->Arg(1024);
BENCHMARK(BM_WStringAppendChars)->Arg(64)->Arg(1024);
BENCHMARK(BM_WStringAppendCharsExact)->Arg(64)->Arg(1024);
BENCHMARK(BM_OdStringAppendCharsReserved)->Arg(64)->Arg(1024);
BENCHMARK(BM_WStringAppendCharsReserved)->Arg(64)->Arg(1024);
