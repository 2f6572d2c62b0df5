// The converter: settings, conversion results without a drawing, the log file,
// private temporary copies and the crash report.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "CConverter.h"
#include "CommonRoutines.h"
#include "CrashHandler.h"
#include "ParamsTestUtil.h"
#include "TempCopy.h"

namespace
{
std::string readFile(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string scratchName(const char* stem)
{
  return std::string("/tmp/") + stem + std::to_string(::getpid());
}
}  // namespace

TEST(Converter, UnitScales)
{
  CConverter converter;
  const struct
  {
    int units;
    double scale;
  } cases[] = {{0, 1.0}, {1, 1.0}, {2, 1.0 / 12}, {3, 1.0 / 36}, {4, 1.0}, {5, 25.4}, {6, 2.54}, {7, 0.0254}};
  for (const auto& c : cases)
  {
    converter.SetUnits(c.units);
    EXPECT_DOUBLE_EQ(converter.GetUnitScale(), c.scale) << c.units;
  }
  converter.SetUnits(9);  // stored, scale unchanged
  EXPECT_EQ(converter.GetUnits(), 9);
  EXPECT_DOUBLE_EQ(converter.GetUnitScale(), 0.0254);
}

TEST(Converter, EmptyPathListsKeepTheOldValue)
{
  CConverter converter;
  EXPECT_EQ(converter.SetXrefPaths(L"a;b"), 0);
  EXPECT_EQ(converter.SetXrefPaths(L""), -1);
  EXPECT_EQ(narrow(converter.GetXrefPaths()), "a;b");
  OdString font;
  EXPECT_FALSE(converter.GetFontPath(font));
  EXPECT_EQ(converter.SetFontPath(L""), -1);
  EXPECT_EQ(converter.SetFontPath(L"/f"), 0);
  EXPECT_TRUE(converter.GetFontPath(font));
  EXPECT_EQ(narrow(font), "/f");
}

TEST(Converter, ConversionWithoutADrawing)
{
  CConverter converter;
  EXPECT_EQ(converter.StartConversion(), kConvertNotReady);
  converter.SetReady();
  testing::internal::CaptureStdout();
  EXPECT_EQ(converter.StartConversion(), kConvertNoDatabase);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "No valid Input File\n");
}

TEST(Converter, OpenInputByExtension)
{
  const std::string drawing = scratchName("cxopen") + ".DWG";
  std::ofstream(drawing) << "not a drawing";
  const struct
  {
    std::string name;
    int treatAs;
    int result;
    const char* output;
  } cases[] = {
      {drawing, 0, -1, "Error reading DWG file: : "},
      {"plan.dwf", 0, -1, "Could not create dwf importer\n"},
      {"plan.DGN", 0, -1, "Could not create DGN Importer\n"},
      {"plan.dwfx", 0, kConvertUnknownExtension, ""},
      {"a.tx", 0, kConvertUnknownExtension, ""},
      {"a.tx", 1000, -1, "Could not create dwf importer\n"},
      {"a.tx", 1018, -1, "Could not create DGN Importer\n"},
  };
  for (const auto& c : cases)
  {
    CConverter converter;
    converter.SetTreatAs(c.treatAs);
    testing::internal::CaptureStdout();
    EXPECT_EQ(converter.OpenInputFile(fromUtf8(c.name)), c.result) << c.name;
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.compare(0, std::string(c.output).size(), c.output), 0) << c.name << ": " << out;
    EXPECT_TRUE(g_database.isNull());
  }
  EXPECT_EQ(readFile(drawing), "not a drawing");  // never renamed or changed
  std::remove(drawing.c_str());
}

TEST(Converter, LogFileTakesStandardOutputUntilRelease)
{
  const std::string log = scratchName("cxlog") + ".txt";
  std::streambuf* console = std::cout.rdbuf();
  {
    CConverter converter;
    ASSERT_EQ(converter.SetLogFile(fromUtf8(log)), 0);
    EXPECT_NE(std::cout.rdbuf(), console);
    std::cout << "into the log" << std::endl;
    converter.SetReady();
    converter.StartConversion();
    EXPECT_EQ(converter.Release(), 0);
    EXPECT_EQ(std::cout.rdbuf(), console);
    EXPECT_EQ(converter.Release(), 0);  // a second release restores again
    EXPECT_EQ(std::cout.rdbuf(), console);
  }
  EXPECT_EQ(readFile(log), "into the log\nNo valid Input File\n");
  std::remove(log.c_str());
}

TEST(Converter, UnwritableLogFileLeavesStandardOutput)
{
  std::streambuf* console = std::cout.rdbuf();
  CConverter converter;
  testing::internal::CaptureStdout();
  EXPECT_EQ(converter.SetLogFile(L"/no/such/dir/run.log"), -1);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Cannot Open Log File: /no/such/dir/run.log"), std::string::npos) << out;
  converter.Release();
  EXPECT_EQ(std::cout.rdbuf(), console);
}

TEST(TempCopyTest, CopiesPrivatelyAndRemovesTheCopy)
{
  const std::string source = scratchName("cxsource") + ".dwg";
  std::ofstream(source) << "drawing bytes";
  std::string copyPath;
  {
    TempCopy copy(source, ".dwg");
    ASSERT_TRUE(copy.valid());
    copyPath = copy.path();
    EXPECT_NE(copyPath, source);
    EXPECT_EQ(copyPath.substr(copyPath.size() - 4), ".dwg");
    EXPECT_EQ(readFile(copyPath), "drawing bytes");
    struct stat info;
    ASSERT_EQ(::stat(copyPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);  // nobody else can read it
  }
  EXPECT_NE(::access(copyPath.c_str(), F_OK), 0);
  EXPECT_EQ(readFile(source), "drawing bytes");
  std::remove(source.c_str());

  TempCopy missing("/no/such/file.dwg", ".dwg");
  EXPECT_FALSE(missing.valid());
}

TEST(CrashHandlerDeathTest, ReportsTheSignalAndExitsWithOne)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        installCrashHandler();
        std::raise(SIGSEGV);
      },
      ::testing::ExitedWithCode(1), "Error: signal 11:");
}

// The report ends the process at once: exit-time handlers, which could touch a
// broken heap, do not run (one that ran would change the status to 7).
TEST(CrashHandlerDeathTest, EndsWithoutExitTimeHandlers)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit([] { ::_exit(7); });
        installCrashHandler();
        std::raise(SIGSEGV);
      },
      ::testing::ExitedWithCode(1), "^Error: signal 11:\n");
}
