// Tests of the parameters' defaults, key/value splitting and command-line parsing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "ConsoleOutput.h"
#include "ParamsTestUtil.h"

TEST(ConvertParametersTest, DefaultsAfterConstruction)
{
  CConvertParameters params;
  params.SetDefaults();
  EXPECT_EQ(1000, params.GetOutputFormat());
  EXPECT_EQ(1, params.GetBackground());
  EXPECT_EQ(2500, params.GetWidth());
  EXPECT_EQ(2500, params.GetHeight());
  EXPECT_EQ(0, params.GetSpaceMode());
  EXPECT_TRUE(params.GetBlocks());
  EXPECT_TRUE(params.GetUninit());
  EXPECT_EQ(2, params.GetPrecision());
  EXPECT_DOUBLE_EQ(0.02, params.GetThumbSize());
  EXPECT_DOUBLE_EQ(1.0, params.GetLineWidthScale());
  EXPECT_DOUBLE_EQ(1.0, params.GetLineTypeScale());
  EXPECT_TRUE(params.GetTextScale());
  EXPECT_EQ(-1, params.GetOrientation());
  EXPECT_EQ(1, params.GetEncoding());
  EXPECT_DOUBLE_EQ(-1.0, params.GetMaxDash());
  EXPECT_EQ("Arial", narrow(params.DefaultFont));
  EXPECT_EQ("Ariali", narrow(params.DefaultItalicFont));
  EXPECT_TRUE(params.IsInputFileEmpty());
  EXPECT_TRUE(params.IsLayersOffEmpty());
  EXPECT_FALSE(params.IsToleranceGiven());
  EXPECT_FALSE(params.IsDpiGiven());
}

TEST(ConvertParametersTest, DecimalTextReadInCLocale)
{
  CConvertParameters params;
  EXPECT_FALSE(CConvertParameters::IsDecimalComma());
  EXPECT_DOUBLE_EQ(2.5, params.StringToDouble(OdString(L"2.5")));
  EXPECT_DOUBLE_EQ(0.0, params.StringToDouble(OdString(L"abc")));
  // Under a decimal-comma locale the points are turned into commas first; in
  // the C locale atof then stops at the comma.
  params.DecimalComma = true;
  EXPECT_DOUBLE_EQ(2.0, params.AnsiStringToDouble(OdAnsiString("2.5")));
}

TEST(ConvertParametersTest, SplitKeyValueForms)
{
  struct Case
  {
    const wchar_t* text;
    const char* key;
    int number;
    const char* value;
  };
  const Case cases[] = {
    {L"Q=ON", "Q", 1, ""},        {L"Q=true", "Q", 1, ""},      {L"Q=Off", "Q", 0, ""},
    {L"Q=FALSE", "Q", 0, ""},     {L"X=12", "X", 12, ""},       {L"X=-7", "X", -7, ""},
    {L"X=1.5", "X", 0, "1.5"},    {L"X=abc", "X", 99, "abc"},   {L"X", "X", 99, ""},
    {L"X=", "X", 99, ""},         {L"O=a=b", "O", 99, "a=b"},   {L"X=70000", "X", 4464, ""},
    {L"X=99999999999999999999999", "X", -1, ""},
  };
  for (const Case& c : cases)
  {
    OdString key;
    OdString value(L"stale");
    OdInt16 number = 99;
    CConvertParameters::splitKeyValue(OdString(c.text), key, number, value);
    EXPECT_EQ(c.key, narrow(key)) << narrow(OdString(c.text));
    EXPECT_EQ(c.number, number) << narrow(OdString(c.text));
    EXPECT_EQ(c.value, narrow(value)) << narrow(OdString(c.text));
  }
}

TEST(CommandLineTest, PlainFileNamesAndOptions)
{
  CConvertParameters params;
  parseArgs(params, {"a.dwg", "b.pdf", "-F=PDF"});
  EXPECT_EQ("a.dwg", narrow(params.InputFile));
  EXPECT_EQ("b.pdf", narrow(params.OutputFile));
  EXPECT_EQ(1007, params.OutputFormat);
}

TEST(CommandLineTest, SeparateValuesAreJoined)
{
  struct Case
  {
    std::initializer_list<const char*> args;
    const char* input;
    const char* output;
    int format;
  };
  const Case cases[] = {
    {{"a.dwg", "-F", "PDF"}, "a.dwg", "a.pdf", 1007},
    {{"-I", "x.dwg", "-F", "SVG"}, "x.dwg", "x.svg", 1016},
    {{"-O=a", "b", "c", "-I=in.dwg"}, "in.dwg", "a=b=c", 1000},
    {{"/home/x.dwg", "-JS"}, "/home/x.dwg", "/home/x.js", 1020},
    {{"a.dwg", "b.pdf", "/F=PDF"}, "a.dwg", "b.pdf=/F=PDF", 1000},
    // File names after the options become part of the option's value, which is
    // then too long for a format word.
    {{"-F=PDF", "a.dwg", "b.pdf"}, "", "", 1000},
  };
  for (const Case& c : cases)
  {
    CConvertParameters params;
    parseArgs(params, c.args);
    EXPECT_EQ(c.input, narrow(params.InputFile));
    EXPECT_EQ(c.output, narrow(params.OutputFile));
    EXPECT_EQ(c.format, params.OutputFormat) << c.output;
  }
}

TEST(CommandLineTest, JoinedValueReachesOptionHandler)
{
  CConvertParameters params;
  parseArgs(params, {"a.dwg", "-XP", "/usr/fonts", "-VIEW", "Front"});
  EXPECT_EQ("/usr/fonts\\", narrow(params.XrefPath));
  EXPECT_EQ("Front", narrow(params.ViewName));
}

TEST(CommandLineTest, LaterOptionOverridesEarlier)
{
  CConvertParameters params;
  parseArgs(params, {"a.dwg", "-F=PDF", "-SVG", "-WIDTH=800", "-WIDTH=640"});
  EXPECT_EQ(1016, params.OutputFormat);
  EXPECT_EQ("svg", narrow(params.FormatExt));
  EXPECT_EQ(640, params.Width);
  EXPECT_EQ("a.svg", narrow(params.OutputFile));
}

TEST(CommandLineTest, EscapesAndSeparatorsAreDecoded)
{
  CConvertParameters params;
  parseArgs(params, {"a.dwg", "-VIEW=My%20View", "-LAY=x%2529", "-VN=%2520y", "-ID=C:\\dwg\\in"});
  EXPECT_EQ("x)", narrow(params.LayoutName));
  EXPECT_EQ(" y", narrow(params.ViewName));
  EXPECT_EQ("C:/dwg/in/", narrow(params.InputDirectory));
}

TEST(CommandLineTest, EscapedViewName)
{
  CConvertParameters params;
  parseArgs(params, {"a.dwg", "-VIEW=My%20View"});
  EXPECT_EQ("My View", narrow(params.ViewName));
}

TEST(CommandLineTest, LeadingDashesOfUtf8ArgumentsAreOptions)
{
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "C.UTF-8"))
    GTEST_SKIP() << "no UTF-8 locale";
  CConvertParameters enDash;
  parseArgs(enDash, {"a.dwg", "\xE2\x80\x93" "F=PDF"});
  CConvertParameters emDash;
  parseArgs(emDash, {"a.dwg", "\xE2\x80\x94" "SVG"});
  CConvertParameters name;
  parseArgs(name, {"pl\xC3\xA4n.dwg", "-PDF"});
  std::setlocale(LC_ALL, saved.c_str());

  EXPECT_EQ(1007, enDash.OutputFormat);
  EXPECT_EQ("a.pdf", narrow(enDash.OutputFile));
  EXPECT_EQ(1016, emDash.OutputFormat);
  ASSERT_EQ(8, name.InputFile.getLength());
  EXPECT_EQ(OdChar(0xE4), name.InputFile.getAt(2));
}

// Bytes that are no UTF-8 never shorten an argument: an overlong 0 inside a
// name keeps the whole name, byte by byte, and stray bytes stay in place.
TEST(CommandLineTest, InvalidUtf8BytesKeepTheWholeArgument)
{
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "C.UTF-8"))
    GTEST_SKIP() << "no UTF-8 locale";
  CConvertParameters overlong;
  parseArgs(overlong, {"a\xC0\x80" "b.dwg", "-VIEW=v\xC0\x80w"});
  CConvertParameters stray;
  parseArgs(stray, {"\xFF\xFE" "a.dwg", "-PDF"});
  std::setlocale(LC_ALL, saved.c_str());

  ASSERT_EQ(8, overlong.InputFile.getLength());
  EXPECT_EQ(OdChar(0xC0), overlong.InputFile.getAt(1));
  EXPECT_EQ(OdChar(0x80), overlong.InputFile.getAt(2));
  EXPECT_EQ(OdChar(L'b'), overlong.InputFile.getAt(3));
  EXPECT_EQ(4, overlong.ViewName.getLength());
  ASSERT_EQ(7, stray.InputFile.getLength());
  EXPECT_EQ(OdChar(0xFF), stray.InputFile.getAt(0));
  EXPECT_EQ(OdChar(L'a'), stray.InputFile.getAt(2));
  EXPECT_EQ(1007, stray.OutputFormat);
}

// A long run of values after one option is joined in full, and several runs
// on one line each join to their own option.
TEST(CommandLineTest, LongRunsOfValuesJoinToTheirOption)
{
  std::vector<std::string> words{"a.dwg", "-O=x"};
  std::string expectedOutput = "x";
  for (int i = 1; i <= 3000; ++i)
  {
    words.push_back(std::to_string(i));
    expectedOutput += "=" + std::to_string(i);
  }
  words.insert(words.end(), {"-VIEW", "front", "left", "-F", "SVG"});
  std::vector<const char*> argv{"cx2019"};
  for (const std::string& word : words)
    argv.push_back(word.c_str());
  CConvertParameters params;
  params.ParseCommandLine(static_cast<int>(argv.size()), argv.data());

  EXPECT_EQ("a.dwg", narrow(params.InputFile));
  EXPECT_EQ(expectedOutput, narrow(params.OutputFile));
  EXPECT_EQ("front=left", narrow(params.ViewName));
  EXPECT_EQ(1016, params.OutputFormat);
}

TEST(CommandLineTest, ResetOptionRestoresBatchDefaults)
{
  CConvertParameters params;
  parseArgs(params, {"a.dwg", "-WIDTH=640", "-VER=7", "-PDF", "-Z", "-HEIGHT=300"});
  EXPECT_EQ(1000, params.Width);
  EXPECT_EQ(300, params.Height);
  EXPECT_EQ(4, params.Version);
  EXPECT_EQ(2, params.Encoding);
  EXPECT_EQ(1000, params.OutputFormat);
}

TEST(CommandLineTest, EveryParseStartsWithEmptyLayerLists)
{
  CConvertParameters params;
  parseArgs(params, {"a.dwg", "-LOFF=x", "-UP=secret", "-LAYOUT=L1"});
  ASSERT_EQ(1u, params.LayersOff.size());
  parseArgs(params, {"a.dwg"});
  EXPECT_TRUE(params.IsLayersOffEmpty());
  EXPECT_TRUE(params.IsUserPasswordEmpty());
  EXPECT_TRUE(params.IsLayoutNameEmpty());
  EXPECT_EQ("ArialI", narrow(params.DefaultItalicFont));
  EXPECT_EQ("dwf", narrow(params.FormatExt));
}

TEST(CommandLineTest, SubdirectoryModeSplitsFolders)
{
  CConvertParameters params;
  parseArgs(params, {"-SUB=1", "-I=/data/in/a.dwg"});
  EXPECT_EQ("/data/in/", narrow(params.InputDirectory));
  EXPECT_EQ("a.dwg", narrow(params.InputFile));
  EXPECT_EQ("/data/in/", narrow(params.OutputDirectory));
  EXPECT_EQ("a.dwf", narrow(params.OutputFile));
}

TEST(CommandLineTest, OptionWithoutValueTakesNextItem)
{
  CConvertParameters params;
  parseArgs(params, {"-I"});
  EXPECT_EQ(" ", narrow(params.InputFile));
  CConvertParameters stamp;
  parseArgs(stamp, {"a.dwg", "-STAMP", "-STAMP=s.png"});
  EXPECT_EQ("s.png", narrow(stamp.StampName));
}

TEST(CommandLineTest, EmptyAndOddArgumentsAreHarmless)
{
  CConvertParameters params;
  parseArgs(params, {"", "", "-", "-=", "-==", " "});
  EXPECT_TRUE(params.IsInputFileEmpty());
  EXPECT_EQ(1000, params.OutputFormat);
  CConvertParameters none;
  none.ParseCommandLine(0, nullptr);
  EXPECT_TRUE(none.IsInputFileEmpty());
}

TEST(CommandLineTest, PlotStyleTableFromEnvironment)
{
  setenv("CTBFILE", "/styles/mono.ctb", 1);
  CConvertParameters fromEnv;
  parseArgs(fromEnv, {"a.dwg"});
  CConvertParameters fromOption;
  parseArgs(fromOption, {"a.dwg", "-CTB=own.ctb"});
  unsetenv("CTBFILE");
  EXPECT_EQ("/styles/mono.ctb", narrow(fromEnv.CTBFileName));
  EXPECT_EQ("own.ctb", narrow(fromOption.CTBFileName));
}

TEST(CommandLineTest, HelpOptionPrintsTableAndParsingGoesOn)
{
  CConvertParameters params;
  testing::internal::CaptureStdout();
  parseArgs(params, {"-?", "-F=PDF", "-?"});
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(1007, params.OutputFormat);
  std::string::size_type first = out.find("Parameters\n");
  ASSERT_NE(std::string::npos, first);
  EXPECT_NE(std::string::npos, out.find("Parameters\n", first + 1));
  EXPECT_TRUE(params.IsInputFileEmpty());
}

// Argument counts beyond the range of a 16-bit number are taken whole: the
// input name at the front and the option at the very end both arrive.
TEST(CommandLineTest, ArgumentCountsBeyondSixteenBits)
{
  for (const int total : {32767, 32768, 40000, 65536, 70000})
  {
    std::vector<const char*> argv{"cx2019", "a.dwg"};
    argv.push_back("-NOALIAS");
    while (static_cast<int>(argv.size()) < total - 1)
      argv.push_back("-PDF");
    argv.push_back("-SVG");
    ASSERT_EQ(total, static_cast<int>(argv.size()));
    CConvertParameters params;
    params.ParseCommandLine(total, argv.data());
    EXPECT_EQ("a.dwg", narrow(params.InputFile)) << total;
    EXPECT_EQ(1016, params.OutputFormat) << total;
    EXPECT_EQ("a.svg", narrow(params.OutputFile)) << total;
    EXPECT_TRUE(params.GetNoAlias()) << total;
  }
}

// Well-formed UTF-8 is read as UTF-8 whatever the locale: under the plain C
// locale too a typed dash starts an option and a name keeps its characters.
TEST(CommandLineTest, Utf8ArgumentsUnderTheCLocale)
{
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_ALL, "C");
  CConvertParameters enDash;
  parseArgs(enDash, {"a.dwg", "\xE2\x80\x93" "F=PDF"});
  CConvertParameters emDash;
  parseArgs(emDash, {"a.dwg", "\xE2\x80\x94" "SVG"});
  CConvertParameters name;
  parseArgs(name, {"pl\xC3\x8Dn\xF0\x9F\x98\x80.dwg", "-PDF"});
  std::setlocale(LC_ALL, saved.c_str());

  EXPECT_EQ(1007, enDash.OutputFormat);
  EXPECT_EQ("a.pdf", narrow(enDash.OutputFile));
  EXPECT_EQ(1016, emDash.OutputFormat);
  ASSERT_EQ(9, name.InputFile.getLength());
  EXPECT_EQ(OdChar(0xCD), name.InputFile.getAt(2));
  EXPECT_EQ(OdChar(0x1F600), name.InputFile.getAt(4));
  EXPECT_EQ(1007, name.OutputFormat);
}
