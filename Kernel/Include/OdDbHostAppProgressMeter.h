// OdDbHostAppProgressMeter: what long operations report their progress to.
#ifndef OD_ODDBHOSTAPPPROGRESSMETER_H
#define OD_ODDBHOSTAPPPROGRESSMETER_H

#include "OdString.h"
#include "OdaCommon.h"

// A caller takes a meter from the host services, calls setLimit, start,
// meterProgress once per step and stop, then hands the meter back.
class OdDbHostAppProgressMeter
{
 public:
  OdDbHostAppProgressMeter() = default;
  virtual ~OdDbHostAppProgressMeter() = default;

  // Shows the text and starts counting.
  virtual void start(const OdString& displayString = OdString()) = 0;
  virtual void stop() = 0;
  // One step done.
  virtual void meterProgress() = 0;
  // The number of steps to come.
  virtual void setLimit(int max) = 0;
};

#endif  // OD_ODDBHOSTAPPPROGRESSMETER_H
