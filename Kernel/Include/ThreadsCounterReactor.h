// Interface of the objects the running-thread counter tells about groups of worker threads.
#ifndef OD_THREADSCOUNTERREACTOR_H
#define OD_THREADSCOUNTERREACTOR_H

#include "OdaCommon.h"

// The counter calls these while it holds its own recursive mutex and does not own
// the reactors. A reactor may call the counter again from the same thread but must
// not wait for another thread that needs it. Every operation does nothing here.
class ThreadsCounterReactor
{
public:
  virtual ~ThreadsCounterReactor() {}

  // A group of nThreads worker threads (ids: their low 32 bits) is about to start
  // with the given attribute mask.
  virtual void threadsAdded(unsigned nThreads, const OdUInt32* aThreads, unsigned attributes);
  // The group has ended; attributes are those recorded for the last id that was found.
  virtual void threadsRemoved(unsigned nThreads, const OdUInt32* aThreads, unsigned attributes);
  // Called on a worker thread as it begins / ends its work.
  virtual void threadStarted(unsigned threadId, unsigned attributes);
  virtual void threadStopped(unsigned threadId, unsigned attributes);
};

#endif  // OD_THREADSCOUNTERREACTOR_H
