// The processor-clock stopwatch.
#include "OdPerfTimer.h"

#include <ctime>

OdPerfTimerBase* OdPerfTimerBase::create()
{
  return new OdPerfTimer;
}

void OdPerfTimerBase::destroy(OdPerfTimerBase* pTimer)
{
  delete pTimer;
}

OdPerfTimer::~OdPerfTimer()
{
  // Qualified: while destroying, only this class's body may run.
  OdPerfTimer::disable();
}

void OdPerfTimer::reset()
{
  m_start = m_stop = 0;
  m_ticksPerSecond = 1000000;
  m_running = 0;
}

void OdPerfTimer::disable()
{
  reset();
  m_ticksPerSecond = 0;
}

void OdPerfTimer::clear()
{
  if (!m_running) m_start = m_stop = 0;
}

void OdPerfTimer::start()
{
  if (m_running) return;
  m_start = processorClock();
  m_running = 1;
}

void OdPerfTimer::stop()
{
  if (!m_running) return;
  m_stop = processorClock();
  m_running = 0;
}

double OdPerfTimer::seconds(OdInt64 ticks) const
{
  // A disabled timer has no resolution: it answers 0 rather than divide by it.
  if (m_ticksPerSecond == 0) return 0.0;
  return static_cast<double>(ticks) / static_cast<double>(m_ticksPerSecond);
}

OdInt64 OdPerfTimer::milliseconds(OdInt64 ticks) const
{
  const OdInt64 ticksPerMillisecond = m_ticksPerSecond / 1000;
  if (ticksPerMillisecond == 0) return 0;
  return ticks / ticksPerMillisecond;
}

double OdPerfTimer::elapsedSeconds() const
{
  return m_running ? 0.0 : seconds(m_stop - m_start);
}

OdInt64 OdPerfTimer::elapsedMilliseconds() const
{
  return m_running ? 0 : milliseconds(m_stop - m_start);
}

double OdPerfTimer::runningSeconds() const
{
  return m_running ? seconds(processorClock() - m_start) : 0.0;
}

OdInt64 OdPerfTimer::runningMilliseconds() const
{
  return m_running ? milliseconds(processorClock() - m_start) : 0;
}

OdInt64 OdPerfTimer::processorClock() const
{
  return static_cast<OdInt64>(std::clock());
}
