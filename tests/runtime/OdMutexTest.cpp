// Recursive mutexes, mutexes created on first use and guards conditional on the thread count.
#include "OdMutex.h"
#include "ThreadsCounter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
// Raises the running-thread count for the scope of a test, as a group start does.
struct ThreadLevel
{
  ThreadLevel() { ++odRunningThreadCount(); }
  ~ThreadLevel() { --odRunningThreadCount(); }
};

// Several threads bump a plain counter under a lock taken twice (recursively);
// any lost update means the lock let two threads in at once.
template <class TMutex>
long hammer(TMutex& mutex)
{
  const int kThreads = 8;
  const int kRounds = 20000;
  long value = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
  {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i)
      {
        OdMutexAutoLock<TMutex> outer(mutex);
        OdMutexAutoLock<TMutex> inner(mutex);
        long v = value;
        value = v + 1;
      }
    });
  }
  for (std::thread& t : threads)
    t.join();
  return value;
}
}  // namespace

TEST(OdMutex, RecursiveAndExclusive)
{
  OdMutex mutex;
  mutex.lock();
  mutex.lock();  // the holder may lock again
  mutex.unlock();
  mutex.unlock();
  EXPECT_EQ(8 * 20000L, hammer(mutex));

  // A copy has a mutex of its own: locking the copy does not block the original.
  OdMutex copy(mutex);
  copy.lock();
  std::thread other([&] {
    OdMutexAutoLock<> lock(mutex);
  });
  other.join();
  copy.unlock();
}

TEST(OdMutex, PtrCreatesOnceAndClears)
{
  OdMutexPtr ptr;
  EXPECT_EQ(nullptr, ptr.get());
  ptr.create();
  OdMutex* first = ptr.get();
  ASSERT_NE(nullptr, first);
  ptr.create();  // already set: nothing changes
  EXPECT_EQ(first, ptr.get());
  first->lock();
  first->lock();
  first->unlock();
  first->unlock();

  OdMutexPtr copy(ptr);  // a copy never shares the mutex
  EXPECT_EQ(nullptr, copy.get());

  ptr.clear();
  EXPECT_EQ(nullptr, ptr.get());
  {
    ThreadLevel level;  // creation under the process-wide creation lock
    ptr.create();
  }
  EXPECT_NE(nullptr, ptr.get());
}

TEST(OdMutex, AuxLocksOnlyWhileThreadsRun)
{
  ASSERT_EQ(1, int(odRunningThreadCount()));
  OdMutexAux guard;
  guard.lock();
  guard.unlock();
  EXPECT_EQ(nullptr, guard.mutexPtr().get()) << "a single thread never creates the mutex";
  {
    OdMutexAutoLock<OdMutexAux> lock(guard);
    EXPECT_EQ(nullptr, guard.mutexPtr().get());
  }

  ThreadLevel level;
  EXPECT_TRUE(odRunningThreadCount().isMultiThreaded());
  guard.lock();
  ASSERT_NE(nullptr, guard.mutexPtr().get());
  guard.lock();  // nested lock on the same thread
  guard.unlock();
  guard.unlock();

  // Fresh guards raced into existence by many threads still exclude each other.
  OdMutexAux shared;
  EXPECT_EQ(8 * 20000L, hammer(shared));
}
