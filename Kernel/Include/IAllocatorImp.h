// Allocator that gives each worker thread of a running group a sub-allocator of its own.
#ifndef OD_IALLOCATORIMP_H
#define OD_IALLOCATORIMP_H

#include "IAllocator.h"
#include "OdaCommon.h"

// Every instance enters one process-wide list while it lives, so that the start and
// end of a group of worker threads can be told to all of them at once. The list and
// the broadcasts take no lock: no allocator may be built or destroyed while a
// broadcast runs.
class IAllocatorImp : public IAllocator
{
public:
  // Give each thread (ids: the low 32 bits of its handle) a sub-allocator of its
  // own / take them back. Nothing happens here; the multithreaded allocators do it.
  virtual void threadsAdded(unsigned nThreads, const OdUInt32* aThreads);
  virtual void threadsRemoved(unsigned nThreads, const OdUInt32* aThreads);

  // Call threadsAdded / threadsRemoved on every live allocator, the most recently
  // built first.
  static void notifyAllThreadsAdded(unsigned nThreads, const OdUInt32* aThreads);
  static void notifyAllThreadsRemoved(unsigned nThreads, const OdUInt32* aThreads);

protected:
  IAllocatorImp();
  ~IAllocatorImp() override;
  IAllocatorImp(const IAllocatorImp&) = delete;
  IAllocatorImp& operator=(const IAllocatorImp&) = delete;

private:
  IAllocatorImp* m_pNext;
};

#endif  // OD_IALLOCATORIMP_H
