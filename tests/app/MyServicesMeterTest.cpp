// The program's host services as database host services: a silent progress
// meter, output switched off by the converter, and drawings read by name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CConverter.h"
#include "MyServices.h"
#include "OdConsole.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdStaticRxObject.h"

namespace
{
std::vector<std::wstring> g_printed;

void recordPrint(const OdChar* format, ...)
{
  va_list args;
  va_start(args, format);
  const OdChar* textOut = va_arg(args, const OdChar*);
  va_end(args);
  g_printed.push_back(textOut ? textOut : L"");
}

// Installs the recording console printer for one test.
struct RecordedConsole
{
  RecordedConsole() : old(odSetPrintConsoleStringFunc(&recordPrint)) { g_printed.clear(); }
  ~RecordedConsole() { odSetPrintConsoleStringFunc(old); }
  ODPRINTCONSOLESTRING old;
};
}  // namespace

TEST(MyServicesMeter, StopStepAndLimitPrintNothing)
{
  RecordedConsole console;
  OdStaticRxObject<MyServices> services;
  OdDbHostAppProgressMeter* pMeter = services.newProgressMeter();
  ASSERT_NE(nullptr, pMeter);
  pMeter->setLimit(100);
  for (int i = 0; i < 100; ++i) pMeter->meterProgress();
  pMeter->stop();
  EXPECT_TRUE(g_printed.empty());
  // Start is the inherited one: it prints while output is on, not after.
  pMeter->start(OdString(L"load"));
  ASSERT_EQ(1u, g_printed.size());
  EXPECT_EQ(L"------- Started load\n", g_printed[0]);
  services.setOutputDisabled(true);
  pMeter->start(OdString(L"load"));
  EXPECT_EQ(1u, g_printed.size());
  services.releaseProgressMeter(pMeter);
}

TEST(MyServicesMeter, ConverterSilencesTheHostServicesAndReadsThroughThem)
{
  RecordedConsole console;
  CConverter converter;
  EXPECT_TRUE(g_services.outputDisabled());
  g_services.start(OdString(L"x"));
  EXPECT_TRUE(g_printed.empty());
  // No DWG loader exists: a read by name ends in a clear error, and a
  // missing file in the open error carrying its name.
  try
  {
    g_services.readFileByName(OdString(L"/no/such/dir/plan.dwg"));
    ADD_FAILURE() << "read a missing file";
  }
  catch (const OdError_CantOpenFile& e)
  {
    EXPECT_EQ(std::wstring(L"/no/such/dir/plan.dwg"), std::wstring(e.getFileName().c_str()));
  }
  const std::string drawing = "/tmp/cxmeter" + std::to_string(::getpid()) + ".dwg";
  std::ofstream(drawing) << "AC1015" << std::string(40, '\0');
  try
  {
    g_services.readFileByName(OdString(drawing.c_str()));
    ADD_FAILURE() << "read a drawing without a loader";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNotInitializedYet, e.code());
  }
  std::remove(drawing.c_str());
}
