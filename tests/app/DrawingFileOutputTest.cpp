// Drawing-file output of the converter and the reading of DWG and DXF inputs
// that fail: what is printed, returned and left on disk.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "CConverter.h"
#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "MyServices.h"
#include "ParamsTestUtil.h"

namespace
{
std::string scratchName(const char* stem)
{
  return std::string("/tmp/") + stem + std::to_string(::getpid());
}

std::string contentsOf(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool exists(const std::string& path)
{
  return ::access(path.c_str(), F_OK) == 0;
}

// Runs f with verbose output on and answers what it printed.
template <class F>
std::string verboseOutput(F f)
{
  const bool wasVerbose = g_verbose;
  g_verbose = true;
  testing::internal::CaptureStdout();
  f();
  const std::string out = testing::internal::GetCapturedStdout();
  g_verbose = wasVerbose;
  return out;
}
}  // namespace

TEST(DrawingFileOutput, InputAndOutputOfTheSameKindAreRefused)
{
  const std::string input = scratchName("cxsame") + ".dxf";
  std::ofstream(input) << "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n";
  const std::string output = scratchName("cxsame-out");
  CConverter converter;
  testing::internal::CaptureStdout();
  converter.OpenInputFile(fromUtf8(input));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(1014, converter.GetInputFormat());
  converter.SetOutputName(fromUtf8(output + ".dxf"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(kConvertSameFormats, converter.SaveDwgDxf(1, 0));
  EXPECT_EQ("Input and Output Formats must differ\n", testing::internal::GetCapturedStdout());
  EXPECT_FALSE(exists(output + ".dxf"));
  std::remove(input.c_str());
}

TEST(DrawingFileOutput, WritesReplaceTheOutputOnlyWhenTheyWork)
{
  const std::string stem = scratchName("cxout");
  struct Case
  {
    std::string outputName;
    int fileType;
    std::string fixedName;
    int result;
    // What the output says; for a failure, the file from before stays.
    const char* message;
  };
  const Case kCases[] = {
      // DXF: the name gets the extension, and the drawing is written.
      {stem + ".pdf", 1, stem + ".dxf", 0, "Write AutoCAD File"},
      {stem, 1, stem + ".dxf", 0, "Write AutoCAD File"},
      // A folder that does not exist: nothing is written.
      {stem + "_none/out", 1, stem + "_none/out.dxf", -1, "Error  : "},
      // DWG output does not exist yet.
      {stem + ".a.b", 0, stem + ".a.dwg", -1, "DWG output is not available yet\n"},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.outputName);
    CConverter converter;
    g_database = g_services.createDatabase(true, 0);
    ASSERT_FALSE(g_database.isNull());
    std::ofstream(c.fixedName) << "earlier";
    converter.SetOutputName(fromUtf8(c.outputName));
    int result = 0;
    const std::string out = verboseOutput([&] { result = converter.SaveDwgDxf(c.fileType, 0); });
    EXPECT_EQ(c.result, result);
    EXPECT_NE(std::string::npos, out.find("    Fixed Output Name: " + c.fixedName + "\n")) << out;
    EXPECT_NE(std::string::npos, out.find(c.message)) << out;
    if (c.result == 0)
      EXPECT_EQ(0u, contentsOf(c.fixedName).find("  0\r\nSECTION\r\n  2\r\nHEADER\r\n"));
    else
      EXPECT_TRUE(!exists(c.fixedName) || contentsOf(c.fixedName) == "earlier");
    std::remove(c.fixedName.c_str());
    EXPECT_FALSE(exists(c.fixedName + ".cx2019-" + std::to_string(::getpid()) + ".part"));
    converter.Release();
  }
}

TEST(DrawingFileOutput, OutputNameWithOnlyALeadingDotKeepsItsWholeName)
{
  CConverter converter;
  g_database = g_services.createDatabase(true, 0);
  converter.SetOutputName(L".hidden");
  const std::string out = verboseOutput([&] { converter.SaveDwgDxf(0, 0); });
  EXPECT_NE(std::string::npos, out.find("    Fixed Output Name: .hidden.dwg\n")) << out;
  converter.Release();
}

TEST(DrawingFileOutput, UnreadableDxfInputGivesNoDatabase)
{
  struct Case
  {
    const char* suffix;
    std::string bytes;
  };
  const Case kCases[] = {
      {".dxf", "short"},
      {".dxf", std::string("AC1015") + std::string(40, '\0')},
      {".dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24) + std::string(8, '\xff')},
      {".DXF", std::string(100, '\xff')},
  };
  for (const Case& c : kCases)
  {
    const std::string input = scratchName("cxbad") + c.suffix;
    SCOPED_TRACE(input);
    {
      std::ofstream file(input, std::ios::binary);
      file.write(c.bytes.data(), std::streamsize(c.bytes.size()));
    }
    CConverter converter;
    testing::internal::CaptureStdout();
    EXPECT_EQ(-1, converter.OpenInputFile(fromUtf8(input)));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, out.find("Error reading DWG file: : " + input + "\n")) << out;
    EXPECT_TRUE(g_database.isNull());
    converter.SetReady();
    testing::internal::CaptureStdout();
    EXPECT_EQ(kConvertNoDatabase, converter.StartConversion());
    testing::internal::GetCapturedStdout();
    // The input is never renamed or changed.
    EXPECT_EQ(c.bytes, contentsOf(input));
    std::remove(input.c_str());
  }
}
