// Tests of derived output file names and the extensions of the format codes.
#include <gtest/gtest.h>

#include "ParamsTestUtil.h"

TEST(OutputNameTest, DerivedNames)
{
  struct Case
  {
    const wchar_t* input;
    const wchar_t* directory;
    int code;
    const char* expected;
  };
  const Case cases[] = {
    {L"C:/dwg/plan.dwg", L"", 1007, "C:/dwg/plan.pdf"},
    {L"C:/dwg/plan.dwg", L"/out/", 1016, "/out/plan.svg"},
    {L"C:\\dwg\\plan.dwg", L"/out/", 1016, "/out/plan.svg"},
    {L"plan", L"", 2000, "plan.jpg"},
    {L".hidden", L"", 2000, ".hidden.jpg"},
    {L"/d/.hidden", L"", 2000, "/d/.hidden.jpg"},
    {L".hidden", L"/out/", 2001, "/out/.hidden.png"},
    // A point in a folder name is no extension.
    {L"/d/v1.2/plan", L"", 1007, "/d/v1.2/plan.pdf"},
    {L"/data/rev1.2/plan", L"", 1020, "/data/rev1.2/plan.js"},
    {L"C:\\v1.2\\plan", L"", 1007, "C:\\v1.2\\plan.pdf"},
    {L"/d/v1.2/plan.dwg", L"/o/", 1014, "/o/plan.dxf"},
    {L"plan.tar.dwg", L"", 1013, "plan.tar.dwg"},
    {L"plan.dwg", L"", 1015, "plan"},
    {L"plan.dwg", L"", 1018, "plan"},
    {L"plan.dwg", L"", 2014, "plan"},
    {L"plan.dwg", L"", 0, "plan"},
    {L"plan.dwg", L"", 4242, "plan"},
    {L"", L"", 1007, ".pdf"},
  };
  for (const Case& c : cases)
  {
    CConvertParameters params;
    OdString output(L"old");
    EXPECT_TRUE(params.BuildOutputFileName(c.code, OdString(c.input), output, OdString(c.directory)));
    EXPECT_EQ(c.expected, narrow(output)) << narrow(OdString(c.input)) << " " << c.code;
  }
}

TEST(OutputNameTest, ParserDerivesNameFromPathWithPointedFolder)
{
  CConvertParameters params;
  parseArgs(params, {"-O=/d/v1.2/plan", "-F=PDF", "-I=/d/v1.2/plan"});
  EXPECT_EQ("/d/v1.2/plan", narrow(params.OutputFile));
  CConvertParameters derived;
  parseArgs(derived, {"/d/v1.2/plan", "-F=PDF"});
  EXPECT_EQ("/d/v1.2/plan.pdf", narrow(derived.OutputFile));
}

TEST(OutputNameTest, ExtensionsOfCodes)
{
  const std::pair<int, const char*> cases[] = {
    {1000, ".dwf"}, {1001, ".svf"}, {1004, ".ai"},  {1005, ".eps"}, {1006, ".ps"},  {1007, ".pdf"},
    {1008, ".plt"}, {1009, ".hp2"}, {1010, ".igs"}, {1011, ".cdl"}, {1012, ".cgm"}, {1013, ".dwg"},
    {1014, ".dxf"}, {1016, ".svg"}, {1017, ".txt"}, {1019, ".swf"}, {1020, ".js"},  {2000, ".jpg"},
    {2001, ".png"}, {2002, ".gif"}, {2003, ".tif"}, {2004, ".wmf"}, {2005, ".psd"}, {2006, ".tga"},
    {2007, ".eps"}, {2008, ".sun"}, {2009, ".wpg"}, {2010, ".pct"}, {2011, ".gem"}, {2012, ".mac"},
    {2013, ".pcx"}, {2017, ".pdf"}, {2018, ".png"}, {2100, ".awd"}, {2101, ".cals"}, {2102, ".tif"},
    {2104, ".fax"}, {2105, ".ica"}, {2106, ".ica"}, {2107, ".wfx"},
  };
  for (const auto& c : cases)
  {
    ASSERT_NE(nullptr, outputFormatExtension(c.first)) << c.first;
    EXPECT_STREQ(c.second, outputFormatExtension(c.first)) << c.first;
  }
  for (int code : {-1, 0, 1002, 1003, 1015, 1018, 2014, 2015, 2016, 2103, 2108})
    EXPECT_EQ(nullptr, outputFormatExtension(code)) << code;
}
