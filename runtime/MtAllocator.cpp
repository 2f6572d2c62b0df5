// Multithreaded allocators: chunk and size-class sub-allocators, per-thread dispatch.
#include "MtAllocator.h"

#include "MtAllocatorArray.h"
#include "OdAlloc.h"
#include "OdError.h"
#include "ThreadsCounter.h"

#include <algorithm>
#include <new>

void* (*g_mtAllocatorHeapAlloc)(OdUInt64 nBytes) = odrxAlloc;

namespace
{
OdUInt64 roundUp8(OdUInt64 n)
{
  return (n + 7) & ~OdUInt64(7);
}

void* heapAlloc(OdUInt64 nBytes)
{
  void* p = g_mtAllocatorHeapAlloc(nBytes);
  if (!p)
    throw OdError(eOutOfMemory);
  return p;
}

bool manyThreads()
{
  return odRunningThreadCount() > 1;
}

// The lock a release takes on the owning sub-allocator: only while several threads run.
class SharedLock
{
public:
  explicit SharedLock(OdMutexPtr& mutex) : m_pMutex(nullptr)
  {
    if (manyThreads())
    {
      if (!mutex.get())
        mutex.create();
      m_pMutex = mutex.get();
      m_pMutex->lock();
    }
  }
  ~SharedLock()
  {
    if (m_pMutex)
      m_pMutex->unlock();
  }
  SharedLock(const SharedLock&) = delete;
  SharedLock& operator=(const SharedLock&) = delete;

private:
  OdMutex* m_pMutex;
};

// The lock a sub-allocator found in the thread map takes on every allocation.
class AlwaysLock
{
public:
  explicit AlwaysLock(OdMutexPtr& mutex) : m_pMutex(nullptr)
  {
    if (!mutex.get())
      mutex.create();
    m_pMutex = mutex.get();
    if (m_pMutex)
      m_pMutex->lock();
  }
  ~AlwaysLock()
  {
    if (m_pMutex)
      m_pMutex->unlock();
  }
  AlwaysLock(const AlwaysLock&) = delete;
  AlwaysLock& operator=(const AlwaysLock&) = delete;

private:
  OdMutex* m_pMutex;
};
}  // namespace

// ---------------------------------------------------------------- IAllocatorImp

static IAllocatorImp* s_pAllocators = nullptr;

IAllocatorImp::IAllocatorImp() : m_pNext(s_pAllocators)
{
  s_pAllocators = this;
}

IAllocatorImp::~IAllocatorImp()
{
  for (IAllocatorImp** pp = &s_pAllocators; *pp; pp = &(*pp)->m_pNext)
  {
    if (*pp == this)
    {
      *pp = m_pNext;
      break;
    }
  }
}

void IAllocatorImp::threadsAdded(unsigned, const OdUInt32*) {}
void IAllocatorImp::threadsRemoved(unsigned, const OdUInt32*) {}

void IAllocatorImp::notifyAllThreadsAdded(unsigned nThreads, const OdUInt32* aThreads)
{
  for (IAllocatorImp* p = s_pAllocators; p; p = p->m_pNext)
    p->threadsAdded(nThreads, aThreads);
}

void IAllocatorImp::notifyAllThreadsRemoved(unsigned nThreads, const OdUInt32* aThreads)
{
  for (IAllocatorImp* p = s_pAllocators; p; p = p->m_pNext)
    p->threadsRemoved(nThreads, aThreads);
}

// ---------------------------------------------------------------- ChunkAllocator

ChunkAllocator::ChunkAllocator() : m_threadId(0), m_pChunks(nullptr), m_chunkSize(kChunkSize) {}

ChunkAllocator::~ChunkAllocator()
{
  freeAll();
}

void ChunkAllocator::freeAll()
{
  while (m_pChunks)
  {
    Chunk* pNext = m_pChunks->next;
    odrxFree(m_pChunks);
    m_pChunks = pNext;
  }
}

ChunkAllocator::Chunk* ChunkAllocator::newChunk(OdUInt64 dataSize)
{
  Chunk* pChunk = static_cast<Chunk*>(heapAlloc(sizeof(Chunk) + dataSize));
  pChunk->owner = this;
  pChunk->next = nullptr;
  pChunk->prev = nullptr;
  pChunk->size = static_cast<OdInt64>(dataSize);
  pChunk->allocated = 0;
  pChunk->released = 0;
  pChunk->cursor = pChunk + 1;
  *static_cast<Chunk**>(pChunk->cursor) = pChunk;
  pChunk->remaining = static_cast<OdInt64>(dataSize) - 8;
  // The new chunk goes in front; the old front keeps what it has left but is no
  // longer cut from.
  pChunk->next = m_pChunks;
  if (m_pChunks)
    m_pChunks->prev = pChunk;
  m_pChunks = pChunk;
  return pChunk;
}

void* ChunkAllocator::cut(Chunk* pChunk, OdUInt64 nBytes)
{
  ++pChunk->allocated;
  char* pBlock = static_cast<char*>(pChunk->cursor) + sizeof(void*);
  const OdInt64 need = static_cast<OdInt64>(nBytes) + 8;
  if (need < pChunk->remaining)
  {
    void* pHeader = pBlock + nBytes;
    *static_cast<Chunk**>(pHeader) = pChunk;
    pChunk->cursor = pHeader;
    pChunk->remaining -= need;
  }
  else
  {
    pChunk->cursor = nullptr;
    pChunk->remaining = 0;
  }
  return pBlock;
}

void* ChunkAllocator::alloc(OdUInt32 nBytes)
{
  const OdUInt64 s = roundUp8(nBytes);
  if (s > m_chunkSize)
    return cut(newChunk(s + 8), s);
  if (m_pChunks && static_cast<OdInt64>(s) <= m_pChunks->remaining)
    return cut(m_pChunks, s);
  return cut(newChunk(roundUp8(std::max<OdUInt64>(s + 8, m_chunkSize))), s);
}

void ChunkAllocator::release(Chunk* pChunk)
{
  if (++pChunk->released != pChunk->allocated)
    return;
  if (pChunk->prev)
    pChunk->prev->next = pChunk->next;
  else
    m_pChunks = pChunk->next;
  if (pChunk->next)
    pChunk->next->prev = pChunk->prev;
  odrxFree(pChunk);
}

// ---------------------------------------------------------------- EnhAllocator

namespace
{
typedef EnhAllocator::Page Page;

void unlinkPage(Page*& pHead, Page* pPage)
{
  if (pPage->prev)
    pPage->prev->next = pPage->next;
  else
    pHead = pPage->next;
  if (pPage->next)
    pPage->next->prev = pPage->prev;
  pPage->next = pPage->prev = nullptr;
}

void pushPage(Page*& pHead, Page* pPage)
{
  pPage->prev = nullptr;
  pPage->next = pHead;
  if (pHead)
    pHead->prev = pPage;
  pHead = pPage;
}

void freePages(Page* pPage)
{
  while (pPage)
  {
    Page* pNext = pPage->next;
    odrxFree(pPage);
    pPage = pNext;
  }
}

// A free slot: its page word, then (in the block) the next free slot.
void initFreeSlot(char* pSlot, Page* pPage, void* pNextFree)
{
  *reinterpret_cast<Page**>(pSlot) = pPage;
  *reinterpret_cast<void**>(pSlot + sizeof(void*)) = pNextFree;
}
}  // namespace

EnhAllocator::EnhAllocator() : m_threadId(0), m_directClasses() {}

EnhAllocator::~EnhAllocator()
{
  freeAll();
}

void EnhAllocator::freeAll()
{
  for (auto& entry : m_sizeClasses)
  {
    freePages(entry.second->current);
    freePages(entry.second->full);
    odrxFree(entry.second);
  }
  m_sizeClasses.clear();
  std::fill(std::begin(m_directClasses), std::end(m_directClasses), nullptr);
}

EnhAllocator::SizeClass* EnhAllocator::sizeClass(OdUInt32 nBytes) const
{
  auto it = m_sizeClasses.find(nBytes);
  return it == m_sizeClasses.end() ? nullptr : it->second;
}

bool EnhAllocator::holdsNothing() const
{
  for (const auto& entry : m_sizeClasses)
  {
    if (entry.second->current || entry.second->full)
      return false;
  }
  return true;
}

EnhAllocator::Page* EnhAllocator::newPage(SizeClass* pClass, OdUInt32 nBytes)
{
  const OdUInt64 slotSize = roundUp8(nBytes) + 8;
  const OdUInt64 bytes = std::max<OdUInt64>(kPageBytes, slotSize);
  Page* pPage = static_cast<Page*>(heapAlloc(sizeof(Page) + bytes));
  pPage->slotSize = static_cast<OdUInt32>(slotSize);
  pPage->slotCount = pPage->freeCount = static_cast<OdUInt32>(bytes / slotSize);
  pPage->owner = pClass;
  pPage->next = pPage->prev = nullptr;
  char* pFirst = reinterpret_cast<char*>(pPage + 1);
  initFreeSlot(pFirst, pPage, nullptr);
  pPage->freeList = pFirst;
  pushPage(pClass->current, pPage);
  return pPage;
}

EnhAllocator::SizeClass* EnhAllocator::findOrAddClass(OdUInt32 nBytes)
{
  SizeClass*& pClass = m_sizeClasses[nBytes];
  if (!pClass)
  {
    void* pMem = g_mtAllocatorHeapAlloc(sizeof(SizeClass));
    if (!pMem)
    {
      m_sizeClasses.erase(nBytes);
      throw OdError(eOutOfMemory);
    }
    pClass = static_cast<SizeClass*>(pMem);
    pClass->current = pClass->full = nullptr;
    pClass->owner = this;
  }
  if (nBytes <= kDirectSizes)
    m_directClasses[nBytes] = pClass;
  return pClass;
}

void* EnhAllocator::alloc(OdUInt32 nBytes)
{
  SizeClass* pClass = nBytes <= kDirectSizes ? m_directClasses[nBytes] : nullptr;
  if (!pClass)
    pClass = findOrAddClass(nBytes);
  Page* pPage = pClass->current ? pClass->current : newPage(pClass, nBytes);

  char* pSlot = static_cast<char*>(pPage->freeList);
  if (--pPage->freeCount > 0)
  {
    void* pNextFree = *reinterpret_cast<void**>(pSlot + sizeof(void*));
    if (pNextFree)
    {
      pPage->freeList = pNextFree;
    }
    else
    {
      // The frontier: the never-used rest of the page starts right behind it.
      char* pFollowing = pSlot + pPage->slotSize;
      initFreeSlot(pFollowing, pPage, nullptr);
      pPage->freeList = pFollowing;
    }
  }
  else
  {
    pPage->freeList = nullptr;
    unlinkPage(pClass->current, pPage);
    pushPage(pClass->full, pPage);
  }
  return pSlot + sizeof(void*);
}

void EnhAllocator::release(Page* pPage, void* pBlock)
{
  SizeClass* pClass = pPage->owner;
  void* pSlot = static_cast<char*>(pBlock) - sizeof(void*);
  if (pPage->freeList)
  {
    ++pPage->freeCount;
    *static_cast<void**>(pBlock) = pPage->freeList;
    pPage->freeList = pSlot;
    if (pPage->freeCount == pPage->slotCount && pPage != pClass->current)
    {
      unlinkPage(pClass->current, pPage);
      odrxFree(pPage);
    }
  }
  else
  {
    unlinkPage(pClass->full, pPage);
    ++pPage->freeCount;
    *static_cast<void**>(pBlock) = nullptr;
    pPage->freeList = pSlot;
    if (pPage->freeCount == pPage->slotCount && pClass->current)
      odrxFree(pPage);
    else
      pushPage(pClass->current, pPage);
  }
}

// ---------------------------------------------------------------- TMtAllocator

template <class T>
T* TMtAllocator<T>::newSubAllocator()
{
  void* pMem = g_mtAllocatorHeapAlloc(sizeof(T));
  if (!pMem)
    throw OdError(eOutOfMemory);
  return new (pMem) T();
}

template <class T>
void TMtAllocator<T>::deleteSubAllocator(T* pSub)
{
  pSub->~T();
  odrxFree(pSub);
}

template <class T>
TMtAllocator<T>::TMtAllocator() : m_pDefault(nullptr), m_perThread(0)
{
  T* pDefault = newSubAllocator();
  try
  {
    m_subAllocators.push_back(pDefault);
  }
  catch (const std::bad_alloc&)
  {
    deleteSubAllocator(pDefault);
    throw OdError(eOutOfMemory);
  }
  m_pDefault = pDefault;
}

template <class T>
TMtAllocator<T>::~TMtAllocator()
{
  for (T* pSub : m_subAllocators)
  {
    {
      SharedLock lock(pSub->m_mutex);
      pSub->freeAll();
    }
    deleteSubAllocator(pSub);
  }
  m_subAllocators.clear();
  m_threadMap.clear();
}

template <class T>
void* TMtAllocator<T>::alloc(int nBytes)
{
  if (nBytes < 0)
    throw OdError(eInvalidInput);
  // Neither kind can hand out an empty block (a used-up chunk has no address to
  // give, an empty slot no room for its free-list link): serve it as the smallest.
  const OdUInt32 n = nBytes == 0 ? 8u : static_cast<OdUInt32>(nBytes);
  try
  {
    if (m_perThread.load(std::memory_order_seq_cst))
    {
      const OdUInt32 threadId = static_cast<OdUInt32>(odGetCurrentThreadId());
      T* pSub = nullptr;
      {
        OdMutexAutoLock<> lock(m_mapMutex);
        auto it = m_threadMap.find(threadId);
        if (it != m_threadMap.end())
          pSub = it->second;
      }
      if (pSub)
      {
        AlwaysLock lock(pSub->m_mutex);
        return pSub->alloc(n);
      }
    }
    SharedLock lock(m_pDefault->m_mutex);
    return m_pDefault->alloc(n);
  }
  catch (const std::bad_alloc&)
  {
    throw OdError(eOutOfMemory);
  }
}

template <class T>
void TMtAllocator<T>::assign(T* pSub, OdUInt32 threadId)
{
  pSub->m_threadId = threadId;
  T*& pMapped = m_threadMap[threadId];
  // An id registered twice without removal: free its earlier sub-allocator so that a
  // later thread can have it, instead of leaving it bound to an id nobody maps.
  if (pMapped && pMapped != pSub)
    pMapped->m_threadId = 0;
  pMapped = pSub;
  m_perThread.exchange(1);
}

template <class T>
void TMtAllocator<T>::threadsAdded(unsigned nThreads, const OdUInt32* aThreads)
{
  if (!nThreads || !aThreads)
    return;
  OdMutexAutoLock<> lock(m_mapMutex);
  try
  {
    unsigned next = 0;
    size_t lastTaker = 0;
    for (size_t i = 0; i < m_subAllocators.size() && next < nThreads; ++i)
    {
      if (m_subAllocators[i]->m_threadId == 0)
      {
        assign(m_subAllocators[i], aThreads[next++]);
        lastTaker = i;
      }
    }
    if (next == nThreads)
    {
      // Free sub-allocators beyond the last one handed out are not needed any more.
      for (size_t i = m_subAllocators.size(); i-- > lastTaker + 1;)
      {
        T* pSub = m_subAllocators[i];
        if (pSub->m_threadId != 0)
          continue;
        bool bEmpty;
        {
          SharedLock subLock(pSub->m_mutex);
          bEmpty = pSub->holdsNothing();
        }
        if (bEmpty)
        {
          m_subAllocators.erase(m_subAllocators.begin() + i);
          deleteSubAllocator(pSub);
        }
      }
      return;
    }
    for (; next < nThreads; ++next)
    {
      T* pSub = newSubAllocator();
      try
      {
        m_subAllocators.push_back(pSub);
      }
      catch (...)
      {
        deleteSubAllocator(pSub);
        throw;
      }
      assign(pSub, aThreads[next]);
    }
  }
  catch (const std::bad_alloc&)
  {
    throw OdError(eOutOfMemory);
  }
}

template <class T>
void TMtAllocator<T>::threadsRemoved(unsigned nThreads, const OdUInt32* aThreads)
{
  if (!aThreads)
    return;
  for (unsigned i = 0; i < nThreads; ++i)
  {
    OdMutexAutoLock<> lock(m_mapMutex);
    auto it = m_threadMap.find(aThreads[i]);
    if (it == m_threadMap.end())
      continue;
    it->second->m_threadId = 0;
    m_threadMap.erase(it);
    if (m_threadMap.empty())
      m_perThread.exchange(0);
  }
}

template <class T>
unsigned TMtAllocator<T>::numSubAllocators()
{
  OdMutexAutoLock<> lock(m_mapMutex);
  return static_cast<unsigned>(m_subAllocators.size());
}

template <class T>
T* TMtAllocator<T>::subAllocator(unsigned i)
{
  OdMutexAutoLock<> lock(m_mapMutex);
  return i < m_subAllocators.size() ? m_subAllocators[i] : nullptr;
}

template <class T>
T* TMtAllocator<T>::threadAllocator(OdUInt32 threadId)
{
  OdMutexAutoLock<> lock(m_mapMutex);
  auto it = m_threadMap.find(threadId);
  return it == m_threadMap.end() ? nullptr : it->second;
}

template class TMtAllocator<ChunkAllocator>;
template class TMtAllocator<EnhAllocator>;

void MtAllocator::release(void* pBlock)
{
  if (!pBlock)
    return;
  ChunkAllocator::Chunk* pChunk = ChunkAllocator::chunkOf(pBlock);
  ChunkAllocator* pOwner = pChunk->owner;
  SharedLock lock(pOwner->m_mutex);
  pOwner->release(pChunk);
}

void MtEnhAllocator::release(void* pBlock)
{
  if (!pBlock)
    return;
  EnhAllocator::Page* pPage = EnhAllocator::pageOf(pBlock);
  EnhAllocator* pOwner = pPage->owner->owner;
  SharedLock lock(pOwner->m_mutex);
  pOwner->release(pPage, pBlock);
}

// ---------------------------------------------------------------- MtAllocatorArray

// Deletes the allocators built so far, from the last index down, and the array.
static void destroyAllocators(IAllocator** pAllocators, unsigned nCount)
{
  for (unsigned i = nCount; i-- > 0;)
    delete pAllocators[i];
  delete[] pAllocators;
}

MtAllocatorArray::MtAllocatorArray(unsigned nCount, OdUInt32 kindMask)
  : m_pAllocators(nullptr), m_count(nCount)
{
  try
  {
    m_pAllocators = new IAllocator*[nCount]();
    for (unsigned i = 0; i < nCount; ++i)
    {
      if (kindMask & (OdUInt32(1) << (i % 32)))
        m_pAllocators[i] = new MtEnhAllocator();
      else
        m_pAllocators[i] = new MtAllocator();
    }
  }
  catch (const std::bad_alloc&)
  {
    destroyAllocators(m_pAllocators, m_pAllocators ? nCount : 0);
    throw OdError(eOutOfMemory);
  }
  catch (...)
  {
    destroyAllocators(m_pAllocators, m_pAllocators ? nCount : 0);
    throw;
  }
}

MtAllocatorArray::~MtAllocatorArray()
{
  destroyAllocators(m_pAllocators, m_count);
}
