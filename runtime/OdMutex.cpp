// Recursive mutexes: embedded, created on first use, and conditional on the thread count.
#include "OdMutex.h"

#include "OdAlloc.h"
#include "ThreadsCounter.h"

#include <new>

static void initRecursive(pthread_mutex_t* pMutex)
{
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(pMutex, &attr);
  pthread_mutexattr_destroy(&attr);
}

OdMutex::OdMutex()
{
  initRecursive(&m_mutex);
}

OdMutex::OdMutex(const OdMutex&)
{
  initRecursive(&m_mutex);
}

OdMutex::~OdMutex()
{
  pthread_mutex_destroy(&m_mutex);
}

// Serialises the creation of OdMutexPtr mutexes while several threads run. Made on
// first use so that statics of other units can create mutexes during start-up.
OdMutex& odMutexCreationLock()
{
  static OdMutex s_creationMutex;
  return s_creationMutex;
}

static OdMutex* newMutex()
{
  void* pMem = odrxAlloc(sizeof(OdMutex));
  if (!pMem)
    throw std::bad_alloc();
  return new (pMem) OdMutex();
}

void OdMutexPtr::create()
{
  if (odRunningThreadCount() > 1)
  {
    OdMutexAutoLock<> lock(odMutexCreationLock());
    if (!m_pMutex.load(std::memory_order_acquire))
      m_pMutex.store(newMutex(), std::memory_order_release);
  }
  else if (!m_pMutex.load(std::memory_order_relaxed))
  {
    m_pMutex.store(newMutex(), std::memory_order_release);
  }
}

void OdMutexPtr::destroy()
{
  OdMutex* pMutex = m_pMutex.load(std::memory_order_acquire);
  if (pMutex)
  {
    pMutex->~OdMutex();
    odrxFree(pMutex);
  }
}

void OdMutexAux::lock()
{
  if (odRunningThreadCount() > 1)
  {
    if (!m_mutex.get())
      m_mutex.create();
    m_mutex->lock();
  }
}

void OdMutexAux::unlock()
{
  if (odRunningThreadCount() > 1)
  {
    if (!m_mutex.get())
      m_mutex.create();
    m_mutex->unlock();
  }
}
