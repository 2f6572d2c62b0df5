// Per-class pools of geometry implementation objects: freed objects are kept on a
// free list and reused by the next construction instead of going back to the heap.
#ifndef OD_GE_IMPLPOOL_H
#define OD_GE_IMPLPOOL_H

#include <pthread.h>

#include <atomic>
#include <cstddef>

#include "OdaCommon.h"

// A node: the two links, then the storage of one implementation object.
struct OdGeImplPoolNode
{
  OdGeImplPoolNode* m_pPrev;
  OdGeImplPoolNode* m_pNext;
};

// One pool record per implementation class. The lists and counts are guarded by
// the pool's own mutex, which is always locked around them.
struct OdGeImplPool
{
  OdGeImplPoolNode* m_pInUse;
  OdGeImplPoolNode* m_pFree;
  OdInt32 m_nInUse;
  OdInt32 m_nFree;
  pthread_mutex_t m_mutex;
  // Storage bytes of one object, fixed when the pool is created.
  std::size_t m_objectSize;
  // Set by the exit action once the mutex is gone; late releases at exit then run
  // unlocked (only one thread is left by then).
  bool m_bDestroyed;

  // Raw storage for one object, already on the in-use list. Throws OdError(9)
  // when the heap is exhausted, and OdError(5) for a request larger than the
  // pool's object size (a derived class that forgot its own pool).
  void* allocate(std::size_t size);
  // Gives storage from allocate() back: it goes to the head of the free list.
  // Null does nothing.
  void release(void* pObject);

  // Header bytes in front of the object storage (keeps the storage aligned).
  static constexpr std::size_t kHeaderSize =
      (sizeof(OdGeImplPoolNode) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
      alignof(std::max_align_t);
};

// Registry lock: taken only while odgePoolLockingOn is set (from the geometry
// library's static initialisation until exit).
extern bool odgePoolLockingOn;
void odgePoolLock();
void odgePoolUnlock();
// odgeInitPoolRegistry (declared with the geometry context) switches it on.

// Exit action of one pool: frees its free list and destroys its mutex; objects
// still in use are left alone.
void odgePoolDestroy(OdGeImplPool* pPool);

// Number of registered pools and the pool at an index (null outside the range).
int odgePoolCount();
OdGeImplPool* odgePoolAt(int index);

// Creates `pool`, registers it and arranges `exitAction` to run at exit.
void odgePoolCreate(OdGeImplPool* pPool, std::size_t objectSize, void (*exitAction)());

// The pool of implementation class T, created on first use (double-checked: the
// ready counter is read atomically, the registry lock serialises creation).
template <class T>
class OdGeImplPoolOf
{
 public:
  static OdGeImplPool& pool()
  {
    if (s_ready.load(std::memory_order_acquire) != 0) return *s_pPool;
    odgePoolLock();
    if (s_ready.load(std::memory_order_acquire) == 0)
    {
      static OdGeImplPool* pCreated = create();
      s_pPool = pCreated;
      s_ready.fetch_add(1, std::memory_order_release);
    }
    odgePoolUnlock();
    return *s_pPool;
  }

 private:
  static OdGeImplPool* create()
  {
    static OdGeImplPool record;
    odgePoolCreate(&record, sizeof(T), &destroy);
    return &record;
  }
  static void destroy() { odgePoolDestroy(s_pPool); }

  static std::atomic<int> s_ready;
  static OdGeImplPool* s_pPool;
};

template <class T>
std::atomic<int> OdGeImplPoolOf<T>::s_ready{0};
template <class T>
OdGeImplPool* OdGeImplPoolOf<T>::s_pPool = nullptr;

// Gives a pooled implementation class its class-specific allocation: `new` takes a
// node from the class's pool, the deleting destructor gives it back. Each pooled
// class (derived ones included) names itself here.
#define ODGE_DECLARE_POOLED(ClassName)                               \
 public:                                                             \
  static void* operator new(std::size_t size)                        \
  {                                                                  \
    return OdGeImplPoolOf<ClassName>::pool().allocate(size);         \
  }                                                                  \
  static void* operator new(std::size_t, void* pPlace)               \
  {                                                                  \
    return pPlace;                                                   \
  }                                                                  \
  static void operator delete(void* pObject)                         \
  {                                                                  \
    if (pObject) OdGeImplPoolOf<ClassName>::pool().release(pObject); \
  }                                                                  \
  static void operator delete(void*, void*) {}

#endif  // OD_GE_IMPLPOOL_H
