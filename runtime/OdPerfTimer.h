// OdPerfTimer: the processor-clock stopwatch behind OdPerfTimerBase::create.
#ifndef OD_ODPERFTIMER_H
#define OD_ODPERFTIMER_H

#include "OdPerfTimerBase.h"

class OdPerfTimer : public OdPerfTimerBase
{
 public:
  OdPerfTimer() { reset(); }
  ~OdPerfTimer() override;

  void reset() override;
  void disable() override;
  void clear() override;
  void start() override;
  void stop() override;
  double elapsedSeconds() const override;
  OdInt64 elapsedMilliseconds() const override;
  double runningSeconds() const override;
  OdInt64 runningMilliseconds() const override;
  bool isRunning() const override { return m_running != 0; }

 protected:
  // The processor clock in ticks (the C library's clock()).
  virtual OdInt64 processorClock() const;

 private:
  // Ticks divided by the resolution, 0 when the timer has none (disabled).
  double seconds(OdInt64 ticks) const;
  OdInt64 milliseconds(OdInt64 ticks) const;

  OdInt64 m_start = 0;
  OdInt64 m_stop = 0;
  OdInt64 m_ticksPerSecond = 0;
  OdUInt8 m_running = 0;
};

#endif  // OD_ODPERFTIMER_H
