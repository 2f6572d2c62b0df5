// The two multithreaded allocator kinds and the sub-allocators that do their work.
#ifndef OD_MTALLOCATOR_H
#define OD_MTALLOCATOR_H

#include "IAllocatorImp.h"
#include "OdMutex.h"

#include <atomic>
#include <map>
#include <vector>

// Where chunks and pages come from: odrxAlloc, replaceable so that tests can
// simulate an exhausted heap.
extern void* (*g_mtAllocatorHeapAlloc)(OdUInt64 nBytes);

// Cuts blocks of any size one after another from large chunks; a chunk goes back to
// the heap when every block cut from it has been released. Every block is preceded
// by one word holding its chunk's address.
class ChunkAllocator
{
public:
  struct Chunk
  {
    ChunkAllocator* owner;
    Chunk* next;
    Chunk* prev;
    void* cursor;       // the header word in front of the next block; null when used up
    OdInt64 remaining;  // bytes behind the header word at cursor; 0 when used up
    OdInt64 size;       // bytes of the data area
    OdInt32 allocated;  // blocks cut so far
    OdInt32 released;   // blocks given back so far
  };
  // Data area of an ordinary chunk: header and data together take 102400 bytes.
  static constexpr OdUInt64 kChunkSize = 102400 - sizeof(Chunk);

  ChunkAllocator();
  ~ChunkAllocator();
  ChunkAllocator(const ChunkAllocator&) = delete;
  ChunkAllocator& operator=(const ChunkAllocator&) = delete;

  // nBytes is already at least 1; the caller holds the mutex when it must.
  void* alloc(OdUInt32 nBytes);
  // The chunk that holds a block.
  static Chunk* chunkOf(void* pBlock) { return static_cast<Chunk**>(pBlock)[-1]; }
  // The caller holds the owner's mutex when it must.
  void release(Chunk* pChunk);
  bool holdsNothing() const { return m_pChunks == nullptr; }
  // Gives every chunk back to the heap; blocks still live in them are lost.
  void freeAll();
  Chunk* frontChunk() const { return m_pChunks; }

  OdUInt32 m_threadId;  // the worker thread served, 0 when none
  OdMutexPtr m_mutex;
  Chunk* m_pChunks;     // front chunk first; only the front chunk is cut from
  OdUInt64 m_chunkSize;

private:
  Chunk* newChunk(OdUInt64 dataSize);
  static void* cut(Chunk* pChunk, OdUInt64 nBytes);
};

// Hands out fixed-size slots from pages kept per requested size, with a free list per
// page. Every slot starts with one word holding its page's address.
class EnhAllocator
{
public:
  struct SizeClass;
  struct Page
  {
    OdUInt32 slotSize;   // the requested size rounded up to 8, plus 8
    OdUInt32 slotCount;
    SizeClass* owner;
    OdUInt32 freeCount;  // slots not handed out
    void* freeList;      // the next slot to hand out; null when none is free
    Page* next;
    Page* prev;
  };
  struct SizeClass
  {
    Page* current;  // pages with free slots; only the first is allocated from
    Page* full;     // pages without free slots
    EnhAllocator* owner;
  };
  // Slot bytes of an ordinary page.
  static constexpr OdUInt32 kPageBytes = 102400;
  // Requested sizes up to this many bytes also find their class by direct index.
  static constexpr OdUInt32 kDirectSizes = 256;

  EnhAllocator();
  ~EnhAllocator();
  EnhAllocator(const EnhAllocator&) = delete;
  EnhAllocator& operator=(const EnhAllocator&) = delete;

  void* alloc(OdUInt32 nBytes);
  static Page* pageOf(void* pBlock) { return static_cast<Page**>(pBlock)[-1]; }
  void release(Page* pPage, void* pBlock);
  bool holdsNothing() const;
  // Gives every page and size class back to the heap; live blocks are lost.
  void freeAll();
  SizeClass* sizeClass(OdUInt32 nBytes) const;

  OdUInt32 m_threadId;
  OdMutexPtr m_mutex;
  std::map<OdUInt32, SizeClass*> m_sizeClasses;

private:
  Page* newPage(SizeClass* pClass, OdUInt32 nBytes);
  SizeClass* findOrAddClass(OdUInt32 nBytes);

  // The classes of the small sizes again, indexed by requested size, so that the
  // common small requests skip the map search.
  SizeClass* m_directClasses[kDirectSizes + 1];
};

// The allocator over sub-allocators of kind T: one default sub-allocator for every
// thread without one of its own, and one per registered worker thread.
template <class T>
class TMtAllocator : public IAllocatorImp
{
public:
  TMtAllocator();
  ~TMtAllocator() override;

  void* alloc(int nBytes) override;
  void threadsAdded(unsigned nThreads, const OdUInt32* aThreads) override;
  void threadsRemoved(unsigned nThreads, const OdUInt32* aThreads) override;

  // Inspection (tests and diagnostics).
  unsigned numSubAllocators();
  T* subAllocator(unsigned i);
  T* defaultAllocator() const { return m_pDefault; }
  T* threadAllocator(OdUInt32 threadId);  // null when the thread has none
  bool isPerThread() const { return m_perThread.load(std::memory_order_seq_cst) != 0; }

protected:
  std::vector<T*> m_subAllocators;  // the default one is element 0
  std::map<OdUInt32, T*> m_threadMap;
  T* m_pDefault;
  OdMutex m_mapMutex;
  // 1 while the thread map is not empty; written under the map mutex, read without it.
  std::atomic<int> m_perThread;

private:
  static T* newSubAllocator();
  static void deleteSubAllocator(T* pSub);
  void assign(T* pSub, OdUInt32 threadId);
};

// The chunk kind.
class MtAllocator : public TMtAllocator<ChunkAllocator>
{
public:
  void release(void* pBlock) override;
};

// The size-class kind.
class MtEnhAllocator : public TMtAllocator<EnhAllocator>
{
public:
  void release(void* pBlock) override;
};

#endif  // OD_MTALLOCATOR_H
