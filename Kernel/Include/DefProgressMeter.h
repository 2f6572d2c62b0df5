// DefProgressMeter: the progress meter that shows nothing.
#ifndef OD_DEFPROGRESSMETER_H
#define OD_DEFPROGRESSMETER_H

#include "OdDbHostAppProgressMeter.h"

// The host services hand out one static instance (defProgressMeter()); it is
// never allocated or freed by them.
class DefProgressMeter : public OdDbHostAppProgressMeter
{
 public:
  void start(const OdString& = OdString()) override {}
  void stop() override {}
  void meterProgress() override {}
  void setLimit(int) override {}
};

// The process-wide instance, alive from start-up to exit.
DefProgressMeter* defProgressMeter();

#endif  // OD_DEFPROGRESSMETER_H
