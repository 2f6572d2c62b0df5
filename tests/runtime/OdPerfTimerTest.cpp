// The processor-clock stopwatch, over a scripted clock, and console output to
// standard error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../../runtime/OdPerfTimer.h"
#include "OdConsole.h"

namespace
{
// A timer whose clock reads a value the test sets.
class ScriptedTimer : public OdPerfTimer
{
 public:
  OdInt64 now = 0;

 protected:
  OdInt64 processorClock() const override { return now; }
};
}  // namespace

TEST(RtPerfTimer, ElapsedValuesOfOneInterval)
{
  ScriptedTimer timer;
  EXPECT_FALSE(timer.isRunning());
  EXPECT_EQ(0.0, timer.elapsedSeconds());
  EXPECT_EQ(0, timer.elapsedMilliseconds());
  timer.now = 1000;
  timer.start();
  EXPECT_TRUE(timer.isRunning());
  timer.now = 2500;
  EXPECT_EQ(0.0, timer.elapsedSeconds());  // running
  EXPECT_EQ(0, timer.elapsedMilliseconds());
  EXPECT_DOUBLE_EQ(0.0015, timer.runningSeconds());
  EXPECT_EQ(1, timer.runningMilliseconds());
  timer.now = 3500;
  timer.stop();
  EXPECT_FALSE(timer.isRunning());
  EXPECT_DOUBLE_EQ(0.0025, timer.elapsedSeconds());
  EXPECT_EQ(2, timer.elapsedMilliseconds());  // truncated
  EXPECT_EQ(0.0, timer.runningSeconds());     // stopped
  EXPECT_EQ(0, timer.runningMilliseconds());
}

TEST(RtPerfTimer, RepeatedStartStopAndClear)
{
  ScriptedTimer timer;
  timer.now = 100;
  timer.start();
  timer.now = 5000;
  timer.start();  // keeps the first start
  timer.clear();  // running: nothing changes
  timer.now = 10100;
  timer.stop();
  EXPECT_EQ(10, timer.elapsedMilliseconds());
  timer.now = 99999;
  timer.stop();  // stopped: keeps the last stop
  EXPECT_EQ(10, timer.elapsedMilliseconds());
  timer.clear();
  EXPECT_EQ(0, timer.elapsedMilliseconds());
  EXPECT_EQ(0.0, timer.elapsedSeconds());
}

TEST(RtPerfTimer, DisabledTimerAnswersZeroWithoutDividingByZero)
{
  ScriptedTimer timer;
  timer.disable();
  timer.now = 10;
  timer.start();
  timer.now = 5000000;
  EXPECT_EQ(0.0, timer.runningSeconds());
  EXPECT_EQ(0, timer.runningMilliseconds());
  timer.stop();
  EXPECT_EQ(0.0, timer.elapsedSeconds());
  EXPECT_EQ(0, timer.elapsedMilliseconds());
  timer.reset();  // measures again
  timer.start();
  timer.now = 7000000;
  timer.stop();
  EXPECT_EQ(2000, timer.elapsedMilliseconds());
}

TEST(RtPerfTimer, CreatedTimerMeasuresTheProcessorClock)
{
  OdPerfTimerBase* pTimer = OdPerfTimerBase::create();
  ASSERT_NE(nullptr, pTimer);
  EXPECT_FALSE(pTimer->isRunning());
  pTimer->start();
  EXPECT_GE(pTimer->runningMilliseconds(), 0);
  pTimer->stop();
  EXPECT_GE(pTimer->elapsedSeconds(), 0.0);
  OdPerfTimerBase::destroy(pTimer);
  OdPerfTimerBase::destroy(nullptr);
}

TEST(RtConsole, ErrorMessagesGoToStandardErrorAsUtf8)
{
  ODPRINTCONSOLESTRING pPrevious = odSetPrintConsoleStringFunc(nullptr);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  odPrintErrorMessage(L"%ls \u0800%d%%\n", L"load", 3);
  std::fflush(stderr);
  std::fflush(stdout);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  odSetPrintConsoleStringFunc(pPrevious);
  EXPECT_EQ(std::string("load \xE0\xA0\x80"
                        "3%\n"),
            err);
  EXPECT_TRUE(out.empty());
}

namespace
{
int g_printed = 0;
void countPrint(const OdChar*, ...)
{
  ++g_printed;
}
}  // namespace

TEST(RtConsole, PrintCallbackTakesBothKindsOfOutput)
{
  ODPRINTCONSOLESTRING pPrevious = odSetPrintConsoleStringFunc(nullptr);
  odrxSetPrintCallback(&countPrint);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  odPrintConsoleString(L"a\n");
  odPrintErrorMessage(L"b\n");
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  odrxSetPrintCallback(nullptr);
  EXPECT_EQ(nullptr, odSetPrintConsoleStringFunc(pPrevious));
  EXPECT_EQ(2, g_printed);
  EXPECT_TRUE(err.empty());
  EXPECT_TRUE(out.empty());
}
