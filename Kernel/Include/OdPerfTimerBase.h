// OdPerfTimerBase: a stopwatch over the processor time of the process.
#ifndef OD_ODPERFTIMERBASE_H
#define OD_ODPERFTIMERBASE_H

#include "OdaCommon.h"

// Measures processor time, not wall time. A timer is created stopped with zero
// counts; start and stop alternate. The elapsed values refer to the last
// start-stop interval and are 0 while the timer runs; the running values refer
// to the interval in progress and are 0 while it is stopped. A disabled timer
// answers 0 for every duration. Nothing here fails or locks.
class OdPerfTimerBase
{
 public:
  virtual ~OdPerfTimerBase() {}

  // Stopped, zero counts, microsecond resolution.
  virtual void reset() = 0;
  // As reset, then no resolution: every duration answers 0 from now on.
  virtual void disable() = 0;
  // Zeroes the counts of a stopped timer; a running timer stays as it is.
  virtual void clear() = 0;
  // Starts a stopped timer; a running timer keeps its first start.
  virtual void start() = 0;
  // Stops a running timer; a stopped timer keeps its last stop.
  virtual void stop() = 0;
  virtual double elapsedSeconds() const = 0;
  // Truncated toward zero.
  virtual OdInt64 elapsedMilliseconds() const = 0;
  virtual double runningSeconds() const = 0;
  // Truncated toward zero.
  virtual OdInt64 runningMilliseconds() const = 0;
  virtual bool isRunning() const = 0;

  // A new stopped timer on the heap; give it back through destroy.
  static OdPerfTimerBase* create();
  // Deletes a timer from create; null does nothing.
  static void destroy(OdPerfTimerBase* pTimer);
};

#endif  // OD_ODPERFTIMERBASE_H
