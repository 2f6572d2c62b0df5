// The running-thread count, its reactors, the thread map and running work in the main thread.
#include "ThreadsCounter.h"

#include "OdError.h"
#include "ThreadsCounterReactor.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// Writes every notification as one line, prefixed with the reactor's name.
class RecordingReactor : public ThreadsCounterReactor
{
public:
  RecordingReactor(const char* name, std::vector<std::string>& log) : m_name(name), m_log(log) {}

  void threadsAdded(unsigned n, const OdUInt32* ids, unsigned attributes) override
  {
    record("added", n, ids, attributes);
  }
  void threadsRemoved(unsigned n, const OdUInt32* ids, unsigned attributes) override
  {
    record("removed", n, ids, attributes);
  }
  void threadStarted(unsigned id, unsigned attributes) override
  {
    record("started", 1, &id, attributes);
  }
  void threadStopped(unsigned id, unsigned attributes) override
  {
    record("stopped", 1, &id, attributes);
  }

private:
  void record(const char* what, unsigned n, const OdUInt32* ids, unsigned attributes)
  {
    std::string line = m_name + " " + what + " n=" + std::to_string(n) + " [";
    for (unsigned i = 0; i < n; ++i)
      line += (i ? "," : "") + std::to_string(ids[i]);
    m_log.push_back(line + "] a=" + std::to_string(attributes));
  }

  std::string m_name;
  std::vector<std::string>& m_log;
};

OdUInt32 currentId()
{
  return static_cast<OdUInt32>(odGetCurrentThreadId());
}

// Each test starts without a thread map and leaves the reactors it added behind it.
class ThreadsCounterTest : public ::testing::Test
{
protected:
  void SetUp() override { counter().clearThreadMap(); }
  void TearDown() override
  {
    for (ThreadsCounterReactor* p : m_added)
      counter().removeReactor(p);
    counter().clearThreadMap();
  }
  static ThreadsCounter& counter() { return odRunningThreadCount(); }
  void add(ThreadsCounterReactor* p)
  {
    ASSERT_TRUE(counter().addReactor(p));
    m_added.push_back(p);
  }

  std::vector<std::string> log;
  std::vector<ThreadsCounterReactor*> m_added;
};
}  // namespace

TEST_F(ThreadsCounterTest, CountRisesPerGroupAndReadsAtomically)
{
  ThreadsCounter& c = counter();
  EXPECT_EQ(1, int(c));
  EXPECT_FALSE(c.isMultiThreaded());
  EXPECT_EQ(2, ++c);  // one group of any number of threads is one level
  EXPECT_TRUE(c.isMultiThreaded());
  EXPECT_EQ(3, ++c);
  EXPECT_EQ(2, --c);
  EXPECT_EQ(1, --c);
  EXPECT_FALSE(c.isMultiThreaded());
}

TEST_F(ThreadsCounterTest, ReactorListKeepsOrderAndRefusesDuplicates)
{
  RecordingReactor a("a", log), b("b", log);
  const unsigned base = counter().numReactors();
  add(&a);
  add(&b);
  EXPECT_FALSE(counter().addReactor(&a));
  EXPECT_EQ(base + 2, counter().numReactors());
  EXPECT_TRUE(counter().hasReactor(&b));

  const OdUInt32 ids[] = {11, 22};
  counter().addThreads(2, ids, 8);
  EXPECT_EQ((std::vector<std::string>{"a added n=2 [11,22] a=8", "b added n=2 [11,22] a=8"}), log);

  EXPECT_TRUE(counter().removeReactor(&a));
  EXPECT_FALSE(counter().removeReactor(&a));
  EXPECT_FALSE(counter().hasReactor(&a));
  log.clear();
  counter().removeThreads(2, ids);
  EXPECT_EQ((std::vector<std::string>{"b removed n=2 [11,22] a=8"}), log);
}

TEST_F(ThreadsCounterTest, ThreadMapRecordsAttributes)
{
  RecordingReactor a("a", log);
  add(&a);

  // n = 0 still tells the reactors but creates no map.
  counter().addThreads(0, nullptr, 2);
  EXPECT_FALSE(counter().getThreadAttributes(5, nullptr));
  EXPECT_THROW(counter().removeThreads(1, std::vector<OdUInt32>{5}.data()), OdError);
  counter().removeThreads(0, nullptr);  // no map, no ids: no error

  const OdUInt32 ids[] = {5, 6};
  counter().addThreads(2, ids, 2);
  const OdUInt32 again[] = {6};
  counter().addThreads(1, again, 4);  // overwrites 6's attributes
  unsigned attributes = 99;
  EXPECT_TRUE(counter().getThreadAttributes(5, &attributes));
  EXPECT_EQ(2u, attributes);
  EXPECT_TRUE(counter().getThreadAttributes(6, &attributes));
  EXPECT_EQ(4u, attributes);
  EXPECT_TRUE(counter().getThreadAttributes(6, nullptr));
  EXPECT_FALSE(counter().getThreadAttributes(7, &attributes));
  EXPECT_EQ(0u, attributes);

  // Removal reports the attributes of the last id found; unknown ids give 0.
  log.clear();
  const OdUInt32 gone[] = {6, 7, 5};
  counter().removeThreads(3, gone);
  const OdUInt32 unknown[] = {9};
  counter().removeThreads(1, unknown);
  EXPECT_EQ((std::vector<std::string>{"a removed n=3 [6,7,5] a=2", "a removed n=1 [9] a=0"}), log);
  EXPECT_FALSE(counter().getThreadAttributes(5, nullptr));

  try
  {
    counter().clearThreadMap();
    counter().removeThreads(1, unknown);
    FAIL() << "removing ids without a map must throw";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNullPtr, e.code());
  }
}

TEST_F(ThreadsCounterTest, ThreadStartAndStopCarryTheCallersIdAndAttributes)
{
  // Without reactors nothing is needed, not even a map.
  if (counter().numReactors() == 0)
  {
    counter().notifyThreadStart();
    counter().notifyThreadStop();
  }

  RecordingReactor a("a", log);
  add(&a);
  EXPECT_THROW(counter().notifyThreadStart(), OdError);  // reactors but no map

  const OdUInt32 me = currentId();
  counter().addThreads(1, &me, 8);
  log.clear();
  counter().notifyThreadStart();
  counter().notifyThreadStop();
  // A thread that is not recorded is reported with attributes 0.
  OdUInt32 otherId = 0;
  std::thread other([&] {
    otherId = currentId();
    counter().notifyThreadStart();
  });
  other.join();
  const std::string id = std::to_string(me);
  EXPECT_EQ((std::vector<std::string>{"a started n=1 [" + id + "] a=8", "a stopped n=1 [" + id + "] a=8",
                                      "a started n=1 [" + std::to_string(otherId) + "] a=0"}),
            log);
  counter().removeThreads(1, &me);
}

TEST_F(ThreadsCounterTest, ReactorMayCallTheCounterBackAndErrorsReleaseTheLock)
{
  struct Reentrant : ThreadsCounterReactor
  {
    unsigned seen = 0;
    void threadsAdded(unsigned, const OdUInt32* ids, unsigned) override
    {
      // Same thread, recursive mutex: the counter may be asked from inside.
      unsigned attributes = 0;
      if (odRunningThreadCount().getThreadAttributes(ids[0], &attributes))
        seen = attributes;
    }
    void threadsRemoved(unsigned, const OdUInt32*, unsigned) override { throw OdError(eInvalidInput); }
  } reentrant;
  add(&reentrant);
  const OdUInt32 ids[] = {77};
  counter().addThreads(1, ids, 16);
  EXPECT_EQ(16u, reentrant.seen);
  EXPECT_THROW(counter().removeThreads(1, ids), OdError);

  // The lock was released as the error left: another thread can take it.
  bool answered = true;
  std::thread other([&] { answered = counter().getThreadAttributes(77, nullptr); });
  other.join();
  EXPECT_FALSE(answered);
}

namespace
{
int g_calls = 0;
void countCall(void* p)
{
  ++g_calls;
  *static_cast<int*>(p) += 1;
}
int g_viaCallback = 0;
void executor(ThreadsCounter::MainThreadFunc func, void* arg)
{
  ++g_viaCallback;
  func(arg);
}
}  // namespace

TEST_F(ThreadsCounterTest, RunInMainThreadChoosesTheRightPath)
{
  ThreadsCounter& c = counter();
  ASSERT_EQ(nullptr, c.mainThreadCallback());
  ASSERT_EQ(nullptr, c.threadPool());
  struct Case
  {
    int level;
    bool callback;
    bool allowDirect;
    bool expectHanded;
    int expectRuns;
    int expectViaCallback;
  };
  const Case cases[] = {
    {1, false, true, false, 1, 0},   // single thread: at once
    {1, true, true, false, 1, 0},    // single thread: the callback is not needed
    {2, true, true, true, 1, 1},     // threads running: handed to the callback
    {2, true, false, true, 1, 1},
    {2, false, true, false, 1, 0},   // nothing installed: run directly
    {2, false, false, false, 0, 0},  // nothing installed, no direct call: nothing runs
    {1, false, false, false, 0, 0},
  };
  for (const Case& k : cases)
  {
    for (int i = 1; i < k.level; ++i)
      ++c;
    c.setMainThreadCallback(k.callback ? executor : nullptr);
    g_calls = g_viaCallback = 0;
    int arg = 0;
    const bool handed = odRunInMainThread(countCall, &arg, k.allowDirect);
    c.setMainThreadCallback(nullptr);
    for (int i = 1; i < k.level; ++i)
      --c;
    SCOPED_TRACE(testing::Message() << "level " << k.level << " callback " << k.callback << " direct "
                                    << k.allowDirect);
    EXPECT_EQ(k.expectHanded, handed);
    EXPECT_EQ(k.expectRuns, g_calls);
    EXPECT_EQ(k.expectRuns, arg);
    EXPECT_EQ(k.expectViaCallback, g_viaCallback);
  }

  // An attached thread-pool service comes before the callback.
  struct Runner
  {
    static void run(OdRxThreadPoolService* pool, ThreadsCounter::MainThreadFunc func, void* arg)
    {
      ++*reinterpret_cast<int*>(pool);
      func(arg);
    }
  };
  int poolCalls = 0;
  ++c;
  c.setThreadPool(reinterpret_cast<OdRxThreadPoolService*>(&poolCalls), Runner::run);
  c.setMainThreadCallback(executor);
  g_calls = g_viaCallback = 0;
  int arg = 0;
  EXPECT_TRUE(odRunInMainThread(countCall, &arg, false));
  c.setThreadPool(nullptr, nullptr);
  c.setMainThreadCallback(nullptr);
  --c;
  EXPECT_EQ(1, poolCalls);
  EXPECT_EQ(1, g_calls);
  EXPECT_EQ(0, g_viaCallback);
}
