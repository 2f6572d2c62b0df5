// Recursive mutexes of the run time: always-locked, created on first use, and conditional.
#ifndef OD_ODMUTEX_H
#define OD_ODMUTEX_H

#include <pthread.h>

#include <atomic>

// A recursive POSIX mutex embedded in its owner and locked on every access. The
// thread that holds it may lock it again; each lock needs one unlock. Copying an
// owner gives the copy a fresh, unlocked mutex of its own (a lock is never shared
// by value), and assigning leaves the target's mutex as it is. The results of the
// POSIX calls are not checked.
class OdMutex
{
public:
  OdMutex();
  OdMutex(const OdMutex&);
  OdMutex& operator=(const OdMutex&) { return *this; }
  ~OdMutex();

  void lock() { pthread_mutex_lock(&m_mutex); }
  void unlock() { pthread_mutex_unlock(&m_mutex); }

private:
  pthread_mutex_t m_mutex;
};

// Pointer to a recursive mutex that is created only when first needed and owned by
// the holder of the pointer. Copies start without a mutex; assignment keeps the
// target's own.
class OdMutexPtr
{
public:
  OdMutexPtr() : m_pMutex(nullptr) {}
  OdMutexPtr(const OdMutexPtr&) : m_pMutex(nullptr) {}
  OdMutexPtr& operator=(const OdMutexPtr&) { return *this; }
  ~OdMutexPtr() { destroy(); }

  // Creates the mutex if there is none yet. While more than one thread runs the
  // creation is serialised by one process-wide mutex, so two threads racing to
  // create it end up with the same one. Callers test get() for null first.
  void create();

  // Destroys the mutex, if any; the next use creates a new one.
  void clear()
  {
    destroy();
    m_pMutex = nullptr;
  }

  // The mutex, or null while none has been created.
  OdMutex* get() const { return m_pMutex.load(std::memory_order_acquire); }
  OdMutex* operator->() const { return get(); }

private:
  void destroy();

  std::atomic<OdMutex*> m_pMutex;
};

// Conditional guard: locks (creating its mutex on first need) only while more than
// one thread runs, as told by the running-thread count. lock() and unlock() each
// read the count, so the count must not cross 1 while the guard is held.
class OdMutexAux
{
public:
  void lock();
  void unlock();

  // The underlying mutex pointer, null until the guard first locked under threads.
  OdMutexPtr& mutexPtr() { return m_mutex; }

private:
  OdMutexPtr m_mutex;
};

// Scoped lock over any of the mutex kinds above (OdMutex by default, or OdMutexAux):
// locks in the constructor and unlocks in the destructor.
//   OdMutexAutoLock lock(m_mutex);
template <class TMutex = OdMutex>
class OdMutexAutoLock
{
public:
  explicit OdMutexAutoLock(TMutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
  ~OdMutexAutoLock() { m_mutex.unlock(); }
  OdMutexAutoLock(const OdMutexAutoLock&) = delete;
  OdMutexAutoLock& operator=(const OdMutexAutoLock&) = delete;

private:
  TMutex& m_mutex;
};

#endif  // OD_ODMUTEX_H
