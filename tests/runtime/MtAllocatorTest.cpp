// Multithreaded allocators: chunk and size-class layouts, per-thread sub-allocators, failures.
#include "../../runtime/MtAllocator.h"

#include "MtAllocatorArray.h"
#include "OdError.h"
#include "ThreadsCounter.h"
#include "RuntimeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <random>
#include <thread>
#include <vector>

namespace
{
typedef ChunkAllocator::Chunk Chunk;
typedef EnhAllocator::Page Page;

struct ThreadLevel
{
  ThreadLevel() { ++odRunningThreadCount(); }
  ~ThreadLevel() { --odRunningThreadCount(); }
};

OdUInt32 currentId()
{
  return static_cast<OdUInt32>(odGetCurrentThreadId());
}

// Makes the heap behind chunks, pages and sub-allocators refuse every request
// while it lives.
struct HeapRefuses
{
  static void* refuse(OdUInt64) { return nullptr; }
  HeapRefuses() : m_saved(g_mtAllocatorHeapAlloc) { g_mtAllocatorHeapAlloc = refuse; }
  ~HeapRefuses() { g_mtAllocatorHeapAlloc = m_saved; }
  void* (*m_saved)(OdUInt64);
};

char* addr(void* p)
{
  return static_cast<char*>(p);
}
}  // namespace

TEST(MtAllocator, ChunkLayout)
{
  MtAllocator a;
  ChunkAllocator* sub = a.defaultAllocator();
  EXPECT_EQ(102344u, ChunkAllocator::kChunkSize);

  void* p = a.alloc(10);
  Chunk* chunk = sub->frontChunk();
  ASSERT_NE(nullptr, chunk);
  EXPECT_EQ(chunk, ChunkAllocator::chunkOf(p));
  EXPECT_EQ(102344, chunk->size);
  EXPECT_EQ(102312, chunk->remaining);  // 16-byte block, then the next header word
  EXPECT_EQ(addr(p) + 16, addr(chunk->cursor));
  void* q = a.alloc(1);
  EXPECT_EQ(addr(p) + 24, addr(q));
  EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(q) % 8);

  // Too big for an ordinary chunk: a chunk of its own, freed with the block.
  void* big = a.alloc(102345);
  Chunk* own = sub->frontChunk();
  EXPECT_EQ(own, ChunkAllocator::chunkOf(big));
  EXPECT_EQ(102352 + 8, own->size);
  EXPECT_EQ(nullptr, own->cursor);
  a.release(big);
  EXPECT_EQ(chunk, sub->frontChunk());

  // The last block of the front chunk frees it; the next request starts afresh.
  a.release(p);
  EXPECT_EQ(chunk, sub->frontChunk());
  a.release(q);
  EXPECT_TRUE(sub->holdsNothing());
  void* r = a.alloc(8);
  ASSERT_NE(nullptr, sub->frontChunk());
  EXPECT_EQ(102344 - 8 - 16, sub->frontChunk()->remaining);
  a.release(r);
  a.release(nullptr);
}

TEST(MtAllocator, ChunkFillsUpAndMovesOn)
{
  MtAllocator a;
  ChunkAllocator* sub = a.defaultAllocator();
  std::vector<void*> blocks;
  // 1000-byte blocks take 1008 bytes each: the 102nd no longer fits.
  for (int i = 0; i < 102; ++i)
    blocks.push_back(a.alloc(1000));
  Chunk* first = ChunkAllocator::chunkOf(blocks.front());
  EXPECT_EQ(first, ChunkAllocator::chunkOf(blocks[100]));
  EXPECT_NE(first, ChunkAllocator::chunkOf(blocks[101]));
  EXPECT_EQ(first, sub->frontChunk()->next);
  for (void* b : blocks)
    std::memset(b, 0x5a, 1000);
  for (size_t i = 0; i + 1 < blocks.size(); ++i)
    a.release(blocks[i]);
  // The older chunk went back once its last block did; the front one remains.
  EXPECT_EQ(nullptr, sub->frontChunk()->next);
  a.release(blocks.back());
  EXPECT_TRUE(sub->holdsNothing());
}

TEST(MtEnhAllocator, SizeClassLayout)
{
  MtEnhAllocator a;
  EnhAllocator* sub = a.defaultAllocator();
  void* p20 = a.alloc(20);
  EnhAllocator::SizeClass* c20 = sub->sizeClass(20);
  ASSERT_NE(nullptr, c20);
  Page* page = c20->current;
  ASSERT_NE(nullptr, page);
  EXPECT_EQ(page, EnhAllocator::pageOf(p20));
  EXPECT_EQ(32u, page->slotSize);
  EXPECT_EQ(3200u, page->slotCount);
  EXPECT_EQ(3199u, page->freeCount);
  EXPECT_EQ(addr(p20) + 32, addr(a.alloc(20)));  // the next slot in memory

  // 20 and 24 bytes: separate classes with the same slot size.
  void* p24 = a.alloc(24);
  EnhAllocator::SizeClass* c24 = sub->sizeClass(24);
  ASSERT_NE(nullptr, c24);
  EXPECT_NE(c20, c24);
  EXPECT_EQ(32u, c24->current->slotSize);
  EXPECT_NE(EnhAllocator::pageOf(p20), EnhAllocator::pageOf(p24));

  void* huge = a.alloc(200000);
  Page* one = EnhAllocator::pageOf(huge);
  EXPECT_EQ(200008u, one->slotSize);
  EXPECT_EQ(1u, one->slotCount);
  EXPECT_EQ(one, sub->sizeClass(200000)->full);  // its only slot is taken
  std::memset(huge, 0x11, 200000);
  a.release(huge);
  // No page with free slots in its class: the page stays as the current one.
  EXPECT_EQ(one, sub->sizeClass(200000)->current);
  void* again = a.alloc(200000);
  EXPECT_EQ(huge, again);
  void* second = a.alloc(200000);  // a second one-slot page
  a.release(again);   // back from the full list with no current page: becomes current
  a.release(second);  // back from the full list while another is current: freed
  EnhAllocator::SizeClass* cBig = sub->sizeClass(200000);
  EXPECT_NE(nullptr, cBig->current);
  EXPECT_EQ(nullptr, cBig->current->next) << "a one-slot page is given back when another is current";
  a.release(nullptr);
}

TEST(MtEnhAllocator, PagesComeAndGo)
{
  MtEnhAllocator a;
  EnhAllocator* sub = a.defaultAllocator();
  // 1016-byte requests: 1024-byte slots, 100 per page.
  std::vector<void*> blocks;
  for (int i = 0; i < 250; ++i)
  {
    blocks.push_back(a.alloc(1016));
    std::memset(blocks.back(), i & 0xff, 1016);
  }
  EnhAllocator::SizeClass* c = sub->sizeClass(1016);
  Page* p0 = EnhAllocator::pageOf(blocks[0]);
  Page* p1 = EnhAllocator::pageOf(blocks[100]);
  Page* p2 = EnhAllocator::pageOf(blocks[200]);
  EXPECT_EQ(100u, p0->slotCount);
  EXPECT_EQ(p2, c->current);
  EXPECT_EQ(nullptr, p0->freeList);

  // A full page that gets a slot back becomes the first current page.
  a.release(blocks[150]);
  EXPECT_EQ(p1, c->current);
  EXPECT_EQ(p2, c->current->next);
  // Emptying a page that is not first in the current list gives it back.
  for (int i = 200; i < 250; ++i)
    a.release(blocks[i]);
  EXPECT_EQ(nullptr, p1->next);
  // The first current page stays even when all its slots are free.
  for (int i = 100; i < 200; ++i)
    if (i != 150)
      a.release(blocks[i]);
  EXPECT_EQ(p1, c->current);
  EXPECT_EQ(100u, p1->freeCount);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(i & 0xff, static_cast<unsigned char>(addr(blocks[i])[1015]));

  // Freed slots are handed out again before fresh ones, and all stay in range.
  std::vector<void*> reuse;
  for (int i = 0; i < 100; ++i)
    reuse.push_back(a.alloc(1016));
  for (void* r : reuse)
  {
    EXPECT_EQ(p1, EnhAllocator::pageOf(r));
    EXPECT_GE(addr(r), addr(p1 + 1));
    EXPECT_LT(addr(r), addr(p1 + 1) + 100 * 1024);
  }
  for (void* r : reuse)
    a.release(r);
  for (int i = 0; i < 100; ++i)
    a.release(blocks[i]);
}

TEST(MtAllocators, ZeroBytesComeFromTheSmallestClass)
{
  MtAllocator chunks;
  void* z1 = chunks.alloc(0);
  void* z2 = chunks.alloc(0);
  ASSERT_NE(nullptr, z1);
  EXPECT_EQ(addr(z1) + 16, addr(z2));  // an 8-byte block each
  std::memset(z1, 0, 8);
  chunks.release(z1);
  chunks.release(z2);
  EXPECT_TRUE(chunks.defaultAllocator()->holdsNothing());

  MtEnhAllocator slots;
  void* e1 = slots.alloc(0);
  void* e8 = slots.alloc(8);
  EXPECT_EQ(nullptr, slots.defaultAllocator()->sizeClass(0));
  ASSERT_NE(nullptr, slots.defaultAllocator()->sizeClass(8));
  EXPECT_EQ(EnhAllocator::pageOf(e1), EnhAllocator::pageOf(e8));
  EXPECT_EQ(16u, EnhAllocator::pageOf(e1)->slotSize);
  slots.release(e1);
  slots.release(e8);
}

TEST(MtAllocators, RefusedHeapThrowsOutOfMemory)
{
  MtAllocator chunks;
  MtEnhAllocator slots;
  {
    HeapRefuses refuse;
    EXPECT_EQ(eOutOfMemory, errorCode([&] { chunks.alloc(16); }));
    EXPECT_EQ(eOutOfMemory, errorCode([&] { slots.alloc(16); }));
    EXPECT_EQ(eOutOfMemory, errorCode([&] { MtAllocator another; }));
    EXPECT_EQ(eOutOfMemory, errorCode([] { MtAllocatorArray set(2, 2); }));
  }
  // Nothing was half-built: both allocators work once the heap gives again.
  void* p = chunks.alloc(16);
  void* q = slots.alloc(16);
  std::memset(p, 1, 16);
  std::memset(q, 1, 16);
  chunks.release(p);
  slots.release(q);

  // Blocks that fit the current page or chunk still come while the heap refuses;
  // a new page or chunk does not. 30000 bytes: three slots per page.
  std::vector<void*> held{slots.alloc(30000), chunks.alloc(30000)};
  {
    HeapRefuses refuse;
    held.push_back(slots.alloc(30000));
    held.push_back(slots.alloc(30000));
    EXPECT_EQ(eOutOfMemory, errorCode([&] { slots.alloc(30000); }));
    held.push_back(chunks.alloc(30000));
    held.push_back(chunks.alloc(30000));
    EXPECT_EQ(eOutOfMemory, errorCode([&] { chunks.alloc(30000); }));
  }
  slots.release(held[0]);
  slots.release(held[2]);
  slots.release(held[3]);
  chunks.release(held[1]);
  chunks.release(held[4]);
  chunks.release(held[5]);

  // Negative sizes are rejected.
  EXPECT_EQ(eInvalidInput, errorCode([&] { chunks.alloc(-1); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { slots.alloc(-8); }));
}

TEST(MtAllocators, ThreadsAddedAndRemoved)
{
  MtAllocator a;
  ChunkAllocator* def = a.defaultAllocator();
  const OdUInt32 ab[] = {101, 102};
  a.threadsAdded(2, ab);
  EXPECT_TRUE(a.isPerThread());
  EXPECT_EQ(def, a.threadAllocator(101));
  ChunkAllocator* second = a.threadAllocator(102);
  ASSERT_NE(nullptr, second);
  EXPECT_NE(def, second);
  EXPECT_EQ(2u, a.numSubAllocators());

  a.threadsRemoved(2, ab);
  EXPECT_FALSE(a.isPerThread());
  EXPECT_EQ(2u, a.numSubAllocators());
  EXPECT_EQ(0u, def->m_threadId);
  EXPECT_EQ(0u, second->m_threadId);

  // One new thread takes the default sub-allocator; the idle, empty one goes.
  const OdUInt32 c[] = {103};
  a.threadsAdded(1, c);
  EXPECT_EQ(def, a.threadAllocator(103));
  EXPECT_EQ(1u, a.numSubAllocators());
  a.threadsRemoved(1, c);

  // A sub-allocator that still holds blocks is kept for a later thread.
  a.threadsAdded(2, ab);
  second = a.threadAllocator(102);
  void* kept = second->alloc(64);
  a.threadsRemoved(2, ab);
  a.threadsAdded(1, c);
  EXPECT_EQ(2u, a.numSubAllocators());
  a.threadsRemoved(1, c);
  a.release(kept);

  // A failure while giving out new sub-allocators keeps the ids handled before.
  const OdUInt32 many[] = {201, 202, 203, 204};
  {
    HeapRefuses refuse;
    EXPECT_EQ(eOutOfMemory, errorCode([&] { a.threadsAdded(4, many); }));
  }
  EXPECT_NE(nullptr, a.threadAllocator(201));
  EXPECT_NE(nullptr, a.threadAllocator(202));
  EXPECT_EQ(nullptr, a.threadAllocator(203));
  a.threadsRemoved(4, many);
  EXPECT_FALSE(a.isPerThread());
}

TEST(MtAllocators, BroadcastReachesEveryLiveAllocatorAndArrayKinds)
{
  MtAllocatorArray set(3, 5);
  ASSERT_EQ(3u, set.count());
  EXPECT_NE(nullptr, dynamic_cast<MtEnhAllocator*>(set.allocator(0)));
  EXPECT_NE(nullptr, dynamic_cast<MtAllocator*>(set.allocator(1)));
  EXPECT_NE(nullptr, dynamic_cast<MtEnhAllocator*>(set.allocator(2)));
  MtAllocatorArray wide(34, 0x1);  // the mask wraps every 32 allocators
  EXPECT_NE(nullptr, dynamic_cast<MtEnhAllocator*>(wide.allocator(32)));
  EXPECT_NE(nullptr, dynamic_cast<MtAllocator*>(wide.allocator(33)));

  const OdUInt32 ids[] = {301};
  IAllocatorImp::notifyAllThreadsAdded(1, ids);
  EXPECT_TRUE(static_cast<MtEnhAllocator*>(set.allocator(0))->isPerThread());
  EXPECT_TRUE(static_cast<MtAllocator*>(set.allocator(1))->isPerThread());
  EXPECT_TRUE(static_cast<MtAllocator*>(wide.allocator(33))->isPerThread());
  IAllocatorImp::notifyAllThreadsRemoved(1, ids);
  EXPECT_FALSE(static_cast<MtEnhAllocator*>(set.allocator(2))->isPerThread());
}

TEST(MtAllocators, UnregisteredThreadUsesTheDefaultWhilePerThread)
{
  MtEnhAllocator a;
  const OdUInt32 ids[] = {401, 402};
  a.threadsAdded(2, ids);  // the calling thread is not among them
  void* p;
  {
    ThreadLevel level;
    p = a.alloc(40);
  }
  EXPECT_EQ(a.defaultAllocator(), EnhAllocator::pageOf(p)->owner->owner);
  EXPECT_NE(nullptr, a.defaultAllocator()->m_mutex.get()) << "shared while threads run: locked";
  a.release(p);
  a.threadsRemoved(2, ids);
}

TEST(MtAllocators, SingleThreadTakesNoLock)
{
  MtAllocator single;
  single.release(single.alloc(8));
  EXPECT_EQ(nullptr, single.defaultAllocator()->m_mutex.get()) << "one thread takes no lock";
}

namespace
{
// Each worker allocates blocks of mixed small sizes, stamps them, frees part of them
// in random order, and hands the rest to the next worker to check and free.
template <class TAlloc>
void runWorkers(TAlloc& a, bool perThread)
{
  const int kThreads = 8;
  const int kBlocks = 4000;
  std::vector<OdUInt32> ids(kThreads);
  std::vector<std::promise<void>> idReady(kThreads);
  std::promise<void> goPromise;
  std::shared_future<void> go = goPromise.get_future().share();
  std::vector<std::vector<std::pair<unsigned char*, int>>> handOver(kThreads);
  std::vector<std::promise<void>> handed(kThreads);
  std::vector<std::shared_future<void>> handedF;
  for (auto& h : handed)
    handedF.push_back(h.get_future().share());
  std::vector<void*> subs(kThreads);
  std::vector<int> errors(kThreads);

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
  {
    threads.emplace_back([&, t] {
      ids[t] = currentId();
      idReady[t].set_value();
      go.wait();
      std::mt19937 rng(t);
      std::vector<std::pair<unsigned char*, int>> mine;
      for (int i = 0; i < kBlocks; ++i)
      {
        const int size = static_cast<int>(rng() % 129);  // 0..128 bytes
        unsigned char* p = static_cast<unsigned char*>(a.alloc(size));
        std::memset(p, t + 1, size);
        mine.emplace_back(p, size);
        if (rng() % 3 == 0)
        {
          const size_t k = rng() % mine.size();
          for (int j = 0; j < mine[k].second; ++j)
            errors[t] += mine[k].first[j] != t + 1;
          a.release(mine[k].first);
          mine[k] = mine.back();
          mine.pop_back();
        }
      }
      subs[t] = perThread ? static_cast<void*>(a.threadAllocator(ids[t])) : nullptr;
      handOver[t] = mine;
      handed[t].set_value();
      // Free the previous worker's blocks: releases cross threads.
      const int from = (t + kThreads - 1) % kThreads;
      handedF[from].wait();
      for (auto& m : handOver[from])
      {
        for (int j = 0; j < m.second; ++j)
          errors[t] += m.first[j] != from + 1;
        a.release(m.first);
      }
    });
  }
  for (auto& r : idReady)
    r.get_future().wait();
  ThreadLevel level;
  if (perThread)
    a.threadsAdded(kThreads, ids.data());
  goPromise.set_value();
  for (std::thread& th : threads)
    th.join();
  if (perThread)
  {
    a.threadsRemoved(kThreads, ids.data());
    // Every worker had its own sub-allocator, the first one the default.
    EXPECT_EQ(a.defaultAllocator(), subs[0]);
    for (int i = 0; i < kThreads; ++i)
      for (int j = i + 1; j < kThreads; ++j)
        EXPECT_NE(subs[i], subs[j]);
  }
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(0, errors[t]) << "worker " << t;
}
}  // namespace

TEST(MtAllocators, ManyThreadsWithOwnSubAllocators)
{
  MtAllocator chunks;
  runWorkers(chunks, true);
  EXPECT_FALSE(chunks.isPerThread());
  MtEnhAllocator slots;
  runWorkers(slots, true);
}

TEST(MtAllocators, ManyThreadsSharingTheDefault)
{
  MtAllocator chunks;
  runWorkers(chunks, false);
  EXPECT_TRUE(chunks.defaultAllocator()->holdsNothing());
  MtEnhAllocator slots;
  runWorkers(slots, false);
}
