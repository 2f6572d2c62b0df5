// Multithreaded allocators against malloc/free on many small blocks, allocated and freed in batches.
#include "IAllocator.h"
#include "MtAllocatorArray.h"
#include "OdaCommon.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace
{
// Record sizes of the kind the graphics caches take from these allocators.
const int kSizes[] = {16, 24, 32, 40, 48, 64, 96, 128};
const int kNumSizes = sizeof(kSizes) / sizeof(kSizes[0]);
const int kBatch = 4096;

struct MallocHeap
{
  void* alloc(int n) { return std::malloc(n); }
  void release(void* p) { std::free(p); }
};

struct AllocatorHeap
{
  explicit AllocatorHeap(IAllocator* p) : pAlloc(p) {}
  void* alloc(int n) { return pAlloc->alloc(n); }
  void release(void* p) { pAlloc->release(p); }
  IAllocator* pAlloc;
};

// One iteration: a batch of blocks of mixed small sizes, touched, then freed half in
// allocation order and half in reverse, as records of a cache come and go.
template <class Heap>
void smallBlocks(benchmark::State& state, Heap heap)
{
  std::vector<void*> blocks(kBatch);
  for (auto _ : state)
  {
    for (int i = 0; i < kBatch; ++i)
    {
      blocks[i] = heap.alloc(kSizes[i % kNumSizes]);
      *static_cast<char*>(blocks[i]) = static_cast<char>(i);
    }
    benchmark::DoNotOptimize(blocks.data());
    for (int i = 0; i < kBatch; i += 2)
      heap.release(blocks[i]);
    for (int i = kBatch - 1; i > 0; i -= 2)
      heap.release(blocks[i]);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

// Steady state: a working set of kBatch live blocks in which, one iteration after
// another, the oldest kBatch blocks are freed and as many new ones allocated.
template <class Heap>
void steadyChurn(benchmark::State& state, Heap heap)
{
  std::vector<void*> blocks(kBatch);
  for (int i = 0; i < kBatch; ++i)
    blocks[i] = heap.alloc(kSizes[i % kNumSizes]);
  int step = 0;
  for (auto _ : state)
  {
    for (int i = 0; i < kBatch; ++i)
    {
      heap.release(blocks[i]);
      blocks[i] = heap.alloc(kSizes[(i + step) % kNumSizes]);
      *static_cast<char*>(blocks[i]) = static_cast<char>(i);
    }
    ++step;
    benchmark::DoNotOptimize(blocks.data());
  }
  for (void* p : blocks)
    heap.release(p);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

// kind: 0 the chunk kind (MtAllocator), 1 the size-class kind (MtEnhAllocator).
template <class Run>
void onAllocator(benchmark::State& state, Run run)
{
  MtAllocatorArray set(1, static_cast<OdUInt32>(state.range(0)));
  run(state, AllocatorHeap(set.allocator(0)));
}

void BM_Batch_Malloc(benchmark::State& state)
{
  smallBlocks(state, MallocHeap());
}
void BM_Batch_MtAllocator(benchmark::State& state)
{
  onAllocator(state, smallBlocks<AllocatorHeap>);
}
void BM_Steady_Malloc(benchmark::State& state)
{
  steadyChurn(state, MallocHeap());
}
void BM_Steady_MtAllocator(benchmark::State& state)
{
  onAllocator(state, steadyChurn<AllocatorHeap>);
}

// The batch pattern on a heap that has already given back one large block, as
// any process that has held a big buffer has. The C library then raises its
// mapping and trimming thresholds and stops returning the freed top of the heap
// to the system after every batch. On the fresh heap above, the chunk kind
// hands whole chunks back and the library trims them off at once, so each batch
// pays for new pages; malloc's small blocks rarely free a whole stretch.
// Registered after the others: the thresholds stay raised for the process.
void warmHeap()
{
  static const bool done = [] {
    void* p = std::malloc(1 << 20);
    benchmark::DoNotOptimize(p);
    std::free(p);
    return true;
  }();
  (void)done;
}
void BM_BatchWarmHeap_Malloc(benchmark::State& state)
{
  warmHeap();
  smallBlocks(state, MallocHeap());
}
void BM_BatchWarmHeap_MtAllocator(benchmark::State& state)
{
  warmHeap();
  onAllocator(state, smallBlocks<AllocatorHeap>);
}
}  // namespace

// Argument: 0 = chunk kind (MtAllocator), 1 = size-class kind (MtEnhAllocator).
BENCHMARK(BM_Batch_Malloc);
BENCHMARK(BM_Batch_MtAllocator)->Arg(0)->Arg(1);
BENCHMARK(BM_Steady_Malloc);
BENCHMARK(BM_Steady_MtAllocator)->Arg(0)->Arg(1);
BENCHMARK(BM_BatchWarmHeap_Malloc);
BENCHMARK(BM_BatchWarmHeap_MtAllocator)->Arg(0)->Arg(1);
