// Tests of the console printers: verbose gating, label form and narrow forms.
#include <gtest/gtest.h>

#include <sstream>

#include "ConsoleOutput.h"
#include "OdAnsiString.h"
#include "OdString.h"
#include "TestFiles.h"

namespace
{

class ConsoleOutputTest : public ::testing::Test
{
protected:
  void SetUp() override { m_savedVerbose = g_verbose; }
  void TearDown() override { g_verbose = m_savedVerbose; }
  bool m_savedVerbose = false;
};

void printAllVerbose()
{
  printVerbose("v1");
  printVerbose(std::string("v2"));
  printVerboseValue("a", "x");
  printVerboseValue("b", std::string("y"));
  printVerboseValue("c", OdAnsiString("z"));
  printVerboseValue("d", OdString(L"w"));
  printVerboseValue("e", 3);
  printVerboseValue("f", 4L);
  printVerboseValue("g", 2.5);
  printVerboseValue("h", L"wide");
}
}  // namespace

TEST_F(ConsoleOutputTest, VersionText)
{
  EXPECT_EQ(g_versionText, "V19.02.04");
}

TEST_F(ConsoleOutputTest, VerboseOffWritesOnlyUnconditionalLines)
{
  g_verbose = false;
  CoutCapture capture;
  printAllVerbose();
  printLine("always");
  printValue("Input File Does Not Exist", "plan.dwg");
  EXPECT_EQ(capture.text(), "always\nInput File Does Not Exist: plan.dwg\n");
}

TEST_F(ConsoleOutputTest, VerboseOnWritesEveryForm)
{
  g_verbose = false;
  setVerbose();
  EXPECT_TRUE(g_verbose);
  CoutCapture capture;
  printAllVerbose();
  EXPECT_EQ(capture.text(),
            "v1\nv2\na: x\nb: y\nc: z\nd: w\ne: 3\nf: 4\ng: 2.5\nh: wide\n");
}

TEST_F(ConsoleOutputTest, ValueForms)
{
  CoutCapture capture;
  printValue("i", -7);
  printValue("l", 1234567890123L);
  printValue("d", 0.1);
  printValue("s", std::string("text"));
  printValue("n", static_cast<const char*>(nullptr));
  printLine(static_cast<const char*>(nullptr));
  EXPECT_EQ(capture.text(), "i: -7\nl: 1234567890123\nd: 0.1\ns: text\nn: \n\n");
}

TEST_F(ConsoleOutputTest, OdStringIsWrittenInItsNarrowForm)
{
  setVerbose();
  const OdString name(L"a\x4E2D" L"b");
  const std::string narrow = OdAnsiString(name).c_str();
  CoutCapture capture;
  printValue("Name", name);
  printVerboseValue("Wide", name.c_str());
  EXPECT_EQ(capture.text(), "Name: " + narrow + "\nWide: " + narrow + "\n");
  // Characters the narrow code page cannot hold come out escaped.
  EXPECT_NE(narrow.find("\\U+4E2D"), std::string::npos) << narrow;
}
