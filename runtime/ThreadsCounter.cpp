// The running-thread count, its reactor list and thread map, and the thread functions.
#include "ThreadsCounter.h"

#include "OdError.h"
#include "ThreadsCounterReactor.h"

#include <sched.h>

#include <map>

class ThreadsCounter::ThreadMap : public std::map<OdUInt32, OdUInt32>
{
};

OdMutex& odMutexCreationLock();

void ThreadsCounterReactor::threadsAdded(unsigned, const OdUInt32*, unsigned) {}
void ThreadsCounterReactor::threadsRemoved(unsigned, const OdUInt32*, unsigned) {}
void ThreadsCounterReactor::threadStarted(unsigned, unsigned) {}
void ThreadsCounterReactor::threadStopped(unsigned, unsigned) {}

ThreadsCounter::ThreadsCounter()
  : m_count(1)
  , m_mainThreadCallback(nullptr)
  , m_pThreadPool(nullptr)
  , m_poolRunner(nullptr)
  , m_pReactors(nullptr)
  , m_pThreadMap(nullptr)
{
}

ThreadsCounter::~ThreadsCounter()
{
  clearReactors();
  clearThreadMap();
}

namespace
{
// Builds the creation mutex before the counter so that it outlives it at exit, and
// has both exist from program start.
struct ThreadsCounterInit
{
  ThreadsCounterInit()
  {
    odMutexCreationLock();
    odRunningThreadCount();
  }
} s_threadsCounterInit;
}  // namespace

void ThreadsCounter::addThreads(unsigned nThreads, const OdUInt32* aThreads, unsigned attributes)
{
  OdMutexAutoLock<> lock(m_mutex);
  if (nThreads)
  {
    if (!m_pThreadMap)
      m_pThreadMap = new ThreadMap;
    for (unsigned i = 0; i < nThreads; ++i)
      (*m_pThreadMap)[aThreads[i]] = attributes;
  }
  for (ReactorNode* pNode = m_pReactors.load(); pNode; pNode = pNode->pNext)
    pNode->pReactor->threadsAdded(nThreads, aThreads, attributes);
}

void ThreadsCounter::removeThreads(unsigned nThreads, const OdUInt32* aThreads)
{
  OdMutexAutoLock<> lock(m_mutex);
  unsigned attributes = 0;
  if (nThreads)
  {
    if (!m_pThreadMap)
      throw OdError(eNullPtr);
    for (unsigned i = 0; i < nThreads; ++i)
    {
      ThreadMap::iterator it = m_pThreadMap->find(aThreads[i]);
      if (it != m_pThreadMap->end())
      {
        attributes = it->second;
        m_pThreadMap->erase(it);
      }
    }
  }
  for (ReactorNode* pNode = m_pReactors.load(); pNode; pNode = pNode->pNext)
    pNode->pReactor->threadsRemoved(nThreads, aThreads, attributes);
}

void ThreadsCounter::notifyCurrentThread(bool bStart)
{
  if (!m_pReactors.load())
    return;
  OdMutexAutoLock<> lock(m_mutex);
  if (!m_pThreadMap)
    throw OdError(eNullPtr);
  const OdUInt32 threadId = static_cast<OdUInt32>(odGetCurrentThreadId());
  ThreadMap::const_iterator it = m_pThreadMap->find(threadId);
  const unsigned attributes = it != m_pThreadMap->end() ? it->second : 0;
  for (ReactorNode* pNode = m_pReactors.load(); pNode; pNode = pNode->pNext)
  {
    if (bStart)
      pNode->pReactor->threadStarted(threadId, attributes);
    else
      pNode->pReactor->threadStopped(threadId, attributes);
  }
}

void ThreadsCounter::notifyThreadStart()
{
  notifyCurrentThread(true);
}

void ThreadsCounter::notifyThreadStop()
{
  notifyCurrentThread(false);
}

bool ThreadsCounter::getThreadAttributes(unsigned threadId, unsigned* pAttributes)
{
  OdMutexAutoLock<> lock(m_mutex);
  if (pAttributes)
    *pAttributes = 0;
  if (!m_pThreadMap)
    return false;
  ThreadMap::const_iterator it = m_pThreadMap->find(threadId);
  if (it == m_pThreadMap->end())
    return false;
  if (pAttributes)
    *pAttributes = it->second;
  return true;
}

bool ThreadsCounter::addReactor(ThreadsCounterReactor* pReactor)
{
  OdMutexAutoLock<> lock(m_mutex);
  ReactorNode* pLast = nullptr;
  for (ReactorNode* pNode = m_pReactors.load(); pNode; pNode = pNode->pNext)
  {
    if (pNode->pReactor == pReactor)
      return false;
    pLast = pNode;
  }
  ReactorNode* pNew = new ReactorNode{pReactor, nullptr};
  if (pLast)
    pLast->pNext = pNew;
  else
    m_pReactors.store(pNew);
  return true;
}

bool ThreadsCounter::removeReactor(ThreadsCounterReactor* pReactor)
{
  OdMutexAutoLock<> lock(m_mutex);
  ReactorNode* pPrev = nullptr;
  for (ReactorNode* pNode = m_pReactors.load(); pNode; pPrev = pNode, pNode = pNode->pNext)
  {
    if (pNode->pReactor != pReactor)
      continue;
    if (pPrev)
      pPrev->pNext = pNode->pNext;
    else
      m_pReactors.store(pNode->pNext);
    delete pNode;
    return true;
  }
  return false;
}

bool ThreadsCounter::hasReactor(ThreadsCounterReactor* pReactor)
{
  OdMutexAutoLock<> lock(m_mutex);
  for (ReactorNode* pNode = m_pReactors.load(); pNode; pNode = pNode->pNext)
  {
    if (pNode->pReactor == pReactor)
      return true;
  }
  return false;
}

unsigned ThreadsCounter::numReactors()
{
  OdMutexAutoLock<> lock(m_mutex);
  unsigned n = 0;
  for (ReactorNode* pNode = m_pReactors.load(); pNode; pNode = pNode->pNext)
    ++n;
  return n;
}

void ThreadsCounter::clearReactors()
{
  ReactorNode* pNode = m_pReactors.exchange(nullptr);
  while (pNode)
  {
    ReactorNode* pNext = pNode->pNext;
    delete pNode;
    pNode = pNext;
  }
}

void ThreadsCounter::clearThreadMap()
{
  delete m_pThreadMap;
  m_pThreadMap = nullptr;
}

bool odRunInMainThread(ThreadsCounter::MainThreadFunc func, void* pArg, bool allowDirectCall)
{
  ThreadsCounter& counter = odRunningThreadCount();
  if (allowDirectCall && counter <= 1)
  {
    func(pArg);
    return false;
  }
  if (counter.threadPool() && counter.threadPoolRunner())
  {
    counter.threadPoolRunner()(counter.threadPool(), func, pArg);
    return true;
  }
  if (ThreadsCounter::MainThreadCallback callback = counter.mainThreadCallback())
  {
    callback(func, pArg);
    return true;
  }
  if (allowDirectCall)
    func(pArg);
  return false;
}

pthread_t odGetCurrentThreadId()
{
  return pthread_self();
}

void odThreadYield()
{
  sched_yield();
}
