// OdDbThreadsCounterReactor: passes the running-thread counter's news on to the solid modeler.
#ifndef OD_ODDBTHREADSCOUNTERREACTOR_H
#define OD_ODDBTHREADSCOUNTERREACTOR_H

#include "ThreadsCounterReactor.h"

// One static instance is added to the process's threads counter by the
// database module's start. Only threads whose attributes have any of the bits
// kModelerThreadAttributes concern the modeler; the others pass silently.
class OdDbThreadsCounterReactor : public ThreadsCounterReactor
{
 public:
  enum
  {
    kModelerThreadAttributes = 0x17
  };

  void threadsAdded(unsigned nThreads, const OdUInt32* aThreads, unsigned attributes) override;
  void threadsRemoved(unsigned nThreads, const OdUInt32* aThreads, unsigned attributes) override;
  void threadStarted(unsigned threadId, unsigned attributes) override;
  void threadStopped(unsigned threadId, unsigned attributes) override;
};

// The modeler's per-thread support. Placeholder until the solid modeler hosts
// exist: the groups go to the "OdModelerTools" service when one is registered,
// the single threads go nowhere.
void oddbModelerThreadsStarted(unsigned nThreads, const OdUInt32* aThreads);
void oddbModelerThreadsStopped(unsigned nThreads, const OdUInt32* aThreads);
void oddbModelerThreadStarted();
void oddbModelerThreadStopped();

// The database module's start and stop add the drawing context class and the
// threads counter reactor, and remove them.
void oddbRegisterDatabaseStatics();
void oddbUnregisterDatabaseStatics();

#endif  // OD_ODDBTHREADSCOUNTERREACTOR_H
