// The process-wide running-thread count, its reactors, and the run time's thread functions.
#ifndef OD_THREADSCOUNTER_H
#define OD_THREADSCOUNTER_H

#include "OdMutex.h"
#include "OdaCommon.h"

#include <atomic>

class ThreadsCounterReactor;
class OdRxThreadPoolService;

// Counts threading levels, not threads: 1 while only the main thread runs, raised by
// 1 for each running group of worker threads. The code that starts a group adds 1
// (++odRunningThreadCount()) and then calls addThreads with the group's ids; each
// worker calls notifyThreadStart / notifyThreadStop; afterwards the code subtracts 1
// and calls removeThreads with the same ids. The count must only change while no
// thread holds a conditional guard (before the workers exist and after they end).
class ThreadsCounter
{
public:
  typedef void (*MainThreadFunc)(void* pArg);
  // Runs func(pArg) in the main thread.
  typedef void (*MainThreadCallback)(MainThreadFunc func, void* pArg);
  // Hands func(pArg) to a thread-pool service's main-thread executor.
  typedef void (*ThreadPoolRunner)(OdRxThreadPoolService* pPool, MainThreadFunc func, void* pArg);

  ThreadsCounter();
  ~ThreadsCounter();
  ThreadsCounter(const ThreadsCounter&) = delete;
  ThreadsCounter& operator=(const ThreadsCounter&) = delete;

  // The count, by a sequentially consistent atomic read: ordered with every change
  // of the count, and as cheap as a plain read on this platform, since the
  // conditional guards and the allocators read it on every call.
  operator int() const { return m_count.load(std::memory_order_seq_cst); }
  bool isMultiThreaded() const { return int(*this) > 1; }
  // Atomic +1 / -1 of the count; they return the new value.
  int operator++() { return m_count.fetch_add(1) + 1; }
  int operator--() { return m_count.fetch_sub(1) - 1; }

  // Records the ids (an id already recorded gets the new attributes) and tells
  // every reactor threadsAdded, in registration order, also when nThreads is 0.
  void addThreads(unsigned nThreads, const OdUInt32* aThreads, unsigned attributes);
  // Forgets the ids and tells every reactor threadsRemoved with the attributes of the
  // last id found (0 when none). Throws OdError 417 ("Null Ptr") when nThreads is not
  // 0 and no thread was ever added.
  void removeThreads(unsigned nThreads, const OdUInt32* aThreads);
  // Called on a worker thread: tells every reactor threadStarted / threadStopped with
  // the calling thread's id and recorded attributes (0 when it is not recorded).
  // Nothing happens without reactors; with reactors but no thread map they throw
  // OdError 417 ("Null Ptr").
  void notifyThreadStart();
  void notifyThreadStop();
  // Whether the id is recorded; *pAttributes (if given) gets its attributes, else 0.
  bool getThreadAttributes(unsigned threadId, unsigned* pAttributes);

  // The counter keeps the reactors in registration order but does not own them.
  bool addReactor(ThreadsCounterReactor* pReactor);     // false when already present
  bool removeReactor(ThreadsCounterReactor* pReactor);  // false when absent
  bool hasReactor(ThreadsCounterReactor* pReactor);
  unsigned numReactors();
  // Empties the reactor list without locking (for destruction).
  void clearReactors();
  // Deletes the thread map (run-time shut-down).
  void clearThreadMap();

  // The main-thread executor used by odRunInMainThread; null until a subsystem that
  // runs worker threads installs one. Read without a lock: change it only while no
  // worker thread runs.
  MainThreadCallback mainThreadCallback() const { return m_mainThreadCallback; }
  void setMainThreadCallback(MainThreadCallback callback) { m_mainThreadCallback = callback; }

  // A thread-pool service attached to the counter, and the function that hands work
  // to its main-thread executor; both null unless a host attaches a pool. Same
  // locking rule as the callback.
  OdRxThreadPoolService* threadPool() const { return m_pThreadPool; }
  void setThreadPool(OdRxThreadPoolService* pPool, ThreadPoolRunner runner)
  {
    m_pThreadPool = pPool;
    m_poolRunner = runner;
  }
  ThreadPoolRunner threadPoolRunner() const { return m_poolRunner; }

private:
  struct ReactorNode
  {
    ThreadsCounterReactor* pReactor;
    ReactorNode* pNext;
  };
  class ThreadMap;

  void notifyCurrentThread(bool bStart);

  std::atomic<int> m_count;
  MainThreadCallback m_mainThreadCallback;
  OdRxThreadPoolService* m_pThreadPool;
  ThreadPoolRunner m_poolRunner;
  OdMutex m_mutex;
  std::atomic<ReactorNode*> m_pReactors;
  ThreadMap* m_pThreadMap;
};

// The process-wide counter, made on first use so that statics of any unit may use
// it while the program starts.
inline ThreadsCounter& odRunningThreadCount()
{
  static ThreadsCounter s_counter;
  return s_counter;
}

// Runs func(pArg) in the main thread. With allowDirectCall and a count of 1 or less
// it calls it at once. Otherwise it hands it to an attached thread-pool service or
// the installed main-thread callback (returning true); with neither it calls it
// directly only when allowDirectCall is set. Returns true only when the function was
// handed to an executor: a caller that passes allowDirectCall false treats false as
// a failure.
bool odRunInMainThread(ThreadsCounter::MainThreadFunc func, void* pArg, bool allowDirectCall);

// The calling thread's POSIX handle; keyed uses keep its low 32 bits.
pthread_t odGetCurrentThreadId();

// Gives up the processor (spin-waits of the multithreaded work queues).
void odThreadYield();

#endif  // OD_THREADSCOUNTER_H
