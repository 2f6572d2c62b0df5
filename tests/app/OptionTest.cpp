// Tests of the option handler: format words, value forms, prefixes and lists.
#include <gtest/gtest.h>

#include "ConsoleOutput.h"
#include "ParamsTestUtil.h"

namespace
{
bool apply(CConvertParameters& params, const wchar_t* key, int number = 0, const wchar_t* value = L"")
{
  return params.ParseOption(OdString(key), static_cast<OdInt16>(number), OdString(value));
}
}  // namespace

TEST(OptionTest, FormatWordsOfF)
{
  struct Case
  {
    const wchar_t* value;
    int code;
    const char* ext;
  };
  const Case cases[] = {
    {L"pdf", 1007, "pdf"},    {L".PDF", 1007, "PDF"},   {L"jpeg", 2000, "jpg"},   {L"JPG", 2000, "JPG"},
    {L"svg", 1016, "svg"},    {L"js", 1020, "js"},      {L"dwg", 1013, "dwg"},    {L"dxf", 1014, "dxf"},
    {L"Flash", 1019, "Flash"}, {L"hpp", 1008, "plt"},   {L"HGL", 1009, "hp2"},    {L"igs", 1010, "igs"},
    {L"CADKEY", 1011, "cdl"}, {L"dxfb", 1015, "dxf"},   {L"text", 1017, "text"},  {L"tif", 2003, "tif"},
    {L"pict", 2010, "pict"},  {L"epsr", 2007, "eps"},   {L"ccitt", 2102, "tiff"}, {L"winfax", 2107, "wfx"},
    {L"iocamo", 2106, "iocamo"}, {L"jsr", 2018, "jsr"}, {L"xyz", 0, "xyz"},       {L"", 0, ""},
  };
  for (const Case& c : cases)
  {
    CConvertParameters params;
    EXPECT_TRUE(apply(params, L"F", 0, c.value));
    EXPECT_EQ(c.code, params.OutputFormat) << narrow(OdString(c.value));
    EXPECT_EQ(c.ext, narrow(params.FormatExt)) << narrow(OdString(c.value));
  }
}

TEST(OptionTest, FormatWordSideEffects)
{
  CConvertParameters js;
  apply(js, L"F", 0, L"JS");
  EXPECT_EQ(3000, js.Width);
  EXPECT_FALSE(js.DefaultSize);
  EXPECT_DOUBLE_EQ(0.6, js.MinimumLineWidth);

  CConvertParameters numeric;
  numeric.FormatExt = L"keep";
  apply(numeric, L"F", 1020);
  EXPECT_EQ(1020, numeric.OutputFormat);
  EXPECT_EQ("keep", narrow(numeric.FormatExt));
  EXPECT_EQ(2500, numeric.Width);

  CConvertParameters tooLong;
  EXPECT_FALSE(apply(tooLong, L"F", 0, L"ABCDEFG"));
  EXPECT_EQ(1000, tooLong.OutputFormat);

  CConvertParameters rpdf;
  apply(rpdf, L"F", 0, L"RPDF");
  EXPECT_EQ(1007, rpdf.OutputFormat);
  EXPECT_TRUE(rpdf.RasterPdf);
  EXPECT_EQ(2001, rpdf.RasterFormat);

  CConvertParameters ai;
  apply(ai, L"F", 0, L"ai");
  EXPECT_TRUE(ai.BreakByLayer);
  CConvertParameters cals;
  apply(cals, L"F", 0, L"CALS");
  EXPECT_EQ(1, cals.ColorMode);
}

TEST(OptionTest, FormatListIsPrintedOnRequest)
{
  CConvertParameters params;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(apply(params, L"F", 0, L"?"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ("\n<<< Output Format List >>>\nZiru DA\n<<< End of Output Format List >>>\n\n", out);
  EXPECT_EQ(-1, params.OutputFormat);
  apply(params, L"F", 0, L"PDF");
  EXPECT_EQ(1007, params.OutputFormat);
}

TEST(OptionTest, FormatWordsAsKeys)
{
  struct Case
  {
    const wchar_t* key;
    int code;
    const char* ext;
    int colorMode;
    int rasterFormat;
  };
  const Case cases[] = {
    {L"dwf", 1000, "dwf", 0, 0},   {L"PDF", 1007, "pdf", 0, 0},   {L"svg", 1016, "svg", 0, 0},
    {L"JS", 1020, "js", 0, 0},     {L"jpeg", 2000, "jpg", 0, 0},  {L"TIFF", 2003, "tif", 0, 0},
    {L"CCITT", 2102, "tiff", 1, 0}, {L"RPDF", 2017, "pdf", 1, 0}, {L"gif", 2002, "gif", 0, 0},
    {L"PNG", 2001, "png", 0, 0},   {L"JSR", 2018, "png", 0, 2001},
  };
  for (const Case& c : cases)
  {
    CConvertParameters params;
    EXPECT_TRUE(apply(params, c.key));
    EXPECT_EQ(c.code, params.OutputFormat) << narrow(OdString(c.key));
    EXPECT_EQ(c.ext, narrow(params.FormatExt)) << narrow(OdString(c.key));
    EXPECT_EQ(c.colorMode, params.ColorMode) << narrow(OdString(c.key));
    EXPECT_EQ(c.rasterFormat, params.RasterFormat) << narrow(OdString(c.key));
  }
  CConvertParameters low;
  apply(low, L"JPG0");
  EXPECT_EQ(2, low.RasterQuality);
}

TEST(OptionTest, UnknownKeysChangeNothing)
{
  const wchar_t* keys[] = {L"DXF", L"PS", L"CGM", L"NOSUCHKEY", L"XY", L"", L"FF"};
  for (const wchar_t* key : keys)
  {
    CConvertParameters params;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(apply(params, key, 5, L"value"));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(1000, params.OutputFormat);
    EXPECT_EQ(1, params.Background);
    EXPECT_EQ(1, params.Encoding);
    EXPECT_TRUE(params.IsFormatExtEmpty());
  }
}

TEST(OptionTest, PrefixKeywords)
{
  struct Case
  {
    const wchar_t* key;
    int number;
    const wchar_t* value;
    int background;
    int encoding;
  };
  const Case cases[] = {
    {L"BLACKOUT", 0, L"", 0, 1},     {L"white", 0, L"", 1, 1},       {L"BGD", 0, L"Black", 0, 1},
    {L"BACKGROUND", 0, L"white", 1, 1}, {L"B", 2, L"", 1, 1},        {L"B", 0, L"grey", 1, 1},
    {L"B", 0, L"x", 0, 1},           {L"BINARY", 0, L"", 1, 2},      {L"ascii", 0, L"", 1, 1},
    {L"TEXT", 0, L"", 1, 1},         {L"COMPRESSED", 0, L"", 1, 3},  {L"EN", 0, L"binary", 1, 2},
    {L"CE", 2, L"", 1, 2},           {L"EN", 5, L"", 1, 1},          {L"EN", 0, L"zip", 1, 1},
  };
  for (const Case& c : cases)
  {
    CConvertParameters params;
    params.Encoding = 1;
    EXPECT_TRUE(apply(params, c.key, c.number, c.value)) << narrow(OdString(c.key));
    EXPECT_EQ(c.background, params.Background) << narrow(OdString(c.key));
    EXPECT_EQ(c.encoding, params.Encoding) << narrow(OdString(c.key));
  }
}

TEST(OptionTest, RasterFormatAndTreatAs)
{
  CConvertParameters params;
  apply(params, L"RFMT", 0, L"gif");
  EXPECT_EQ(2002, params.RasterFormat);
  apply(params, L"RASTERFORMAT", 0, L"out.JPEG");
  EXPECT_EQ(2000, params.RasterFormat);
  apply(params, L"RFORMAT", 0, L"bmp");
  EXPECT_EQ(2000, params.RasterFormat);

  apply(params, L"TA", 0, L"dwg");
  EXPECT_EQ(1013, params.TreatAs);
  apply(params, L"TREATAS", 0, L"dgn");
  EXPECT_EQ(1018, params.TreatAs);
  apply(params, L"TA", 0, L"pdf");
  EXPECT_EQ(0, params.TreatAs);
}

TEST(OptionTest, LayerListsAppendLastFirst)
{
  CConvertParameters params;
  apply(params, L"LOFF", 0, L"walls;;doors");
  apply(params, L"LAYERS_OFF", 0, L"roof");
  apply(params, L"LON", 0, L";a");
  ASSERT_EQ(4u, params.LayersOff.size());
  EXPECT_EQ("DOORS", narrow(params.LayersOff[0]));
  EXPECT_EQ("", narrow(params.LayersOff[1]));
  EXPECT_EQ("WALLS", narrow(params.LayersOff[2]));
  EXPECT_EQ("ROOF", narrow(params.LayersOff[3]));
  ASSERT_EQ(1u, params.LayersOn.size());
  EXPECT_EQ("A", narrow(params.LayersOn[0]));
}

TEST(OptionTest, FileAndFolderValueForms)
{
  CConvertParameters params;
  apply(params, L"OD", 0, L"/out");
  EXPECT_EQ("/out/", narrow(params.OutputDirectory));
  apply(params, L"FONTPATH", 0, L"/fonts/");
  EXPECT_EQ("/fonts/", narrow(params.FontPath));
  apply(params, L"XP", 0, L"/x/");
  EXPECT_EQ("/x/\\", narrow(params.XrefPath));
  apply(params, L"XP");
  EXPECT_EQ("\\", narrow(params.XrefPath));
  apply(params, L"XPATH", 0, L"a\\b");
  EXPECT_EQ("a\\b\\", narrow(params.XrefPath));
  apply(params, L"OD");
  EXPECT_TRUE(params.IsOutputDirectoryEmpty());

  apply(params, L"csv", 0, L"rooms.csv");
  apply(params, L"CSV");
  EXPECT_TRUE(params.CSVOutput);
  EXPECT_EQ("rooms.csv", narrow(params.CSVFileName));

  apply(params, L"STSZ", 0, L"0.5");
  EXPECT_DOUBLE_EQ(0.5, params.StampSize);
  apply(params, L"STSZ", 2);
  EXPECT_DOUBLE_EQ(2.0, params.StampSize);
  apply(params, L"STSZ");
  EXPECT_DOUBLE_EQ(0.0, params.StampSize);

  apply(params, L"SUB", 0);
  EXPECT_TRUE(params.SubDirectories);
  apply(params, L"RX", 0, L"^A.*");
  EXPECT_EQ("^A.*", params.Regex);
  apply(params, L"LOG", 5);
  EXPECT_TRUE(params.IsLogFileNameEmpty());
}

TEST(OptionTest, AddTrailingSeparator)
{
  const std::pair<const wchar_t*, const char*> cases[] = {
    {L"C:\\dwg", "C:\\dwg\\"}, {L"/out", "/out/"}, {L"out", "out/"},
    {L"/out/", "/out/"},       {L"a/b\\c", "a/b\\c\\"}, {L"", ""},
  };
  for (const auto& c : cases)
  {
    OdString dir(c.first);
    addTrailingSeparator(dir);
    EXPECT_EQ(c.second, narrow(dir));
  }
}

TEST(OptionTest, ViewsAndSpaces)
{
  CConvertParameters params;
  apply(params, L"SP", 0, L"MODEL");
  EXPECT_EQ(1, params.SpaceMode);
  apply(params, L"SP", 0, L"model");
  EXPECT_EQ(0, params.SpaceMode);
  apply(params, L"SP", 0, L"Paper");
  EXPECT_EQ(2, params.SpaceMode);
  apply(params, L"SP", 5);
  EXPECT_EQ(5, params.SpaceMode);

  apply(params, L"VIEW");
  EXPECT_EQ("0", narrow(params.ViewName));
  apply(params, L"VIEW", 3);
  EXPECT_EQ("3", narrow(params.ViewName));
  apply(params, L"LAYOUT");
  EXPECT_EQ("0", narrow(params.LayoutName));

  apply(params, L"ALL");
  apply(params, L"LAST");
  EXPECT_EQ("*ALL*", narrow(params.ViewName));
  EXPECT_EQ(0, params.SpaceMode);
  apply(params, L"VN", 0, L"*BASIC*");
  EXPECT_EQ(0, params.SpaceMode);
  apply(params, L"FIRST");
  EXPECT_EQ("*FIRSTLAYOUT*", narrow(params.ViewName));
  EXPECT_EQ(10, params.SpaceMode);
  apply(params, L"EXT", 0);
  EXPECT_TRUE(params.ZoomExtents);
  apply(params, L"NOEXTENTS");
  EXPECT_FALSE(params.ZoomExtents);
}

TEST(OptionTest, PageSizesAndUnits)
{
  struct Case
  {
    const wchar_t* key;
    int number;
    const wchar_t* value;
    int drawingSize;
    int drawingSizeMode;
  };
  const Case cases[] = {
    {L"A4", 0, L"", 10, 1}, {L"A", 4, L"", 10, 0}, {L"USC", 0, L"", 3, 0}, {L"UC", 0, L"", 3, 0},
    {L"US", 0, L"C", 3, 0}, {L"US", 0, L"c", 0, 0}, {L"US", 3, L"", 3, 0},  {L"DRAWSZ", 5, L"", 0, 0},
    {L"DRAWSZ", 2, L"", 0, 2}, {L"DIN", 0, L"", 0, 1},
  };
  for (const Case& c : cases)
  {
    CConvertParameters params;
    apply(params, c.key, c.number, c.value);
    EXPECT_EQ(c.drawingSize, params.DrawingSize) << narrow(OdString(c.key));
    EXPECT_EQ(c.drawingSizeMode, params.DrawingSizeMode) << narrow(OdString(c.key));
  }

  const std::tuple<const wchar_t*, int, const wchar_t*, int> units[] = {
    {L"UN", 0, L"mm", 5}, {L"UN", 4, L"", 4}, {L"UN", 0, L"MILES", 0}, {L"UNITS", 0, L"", 0},
    {L"UNIT", 0, L"yd", 3}, {L"MILES", 0, L"", 4}, {L"M", 0, L"", 7}, {L"FT", 0, L"", 2},
  };
  for (const auto& u : units)
  {
    CConvertParameters params;
    params.Units = 9;
    apply(params, std::get<0>(u), std::get<1>(u), std::get<2>(u));
    EXPECT_EQ(std::get<3>(u), params.Units) << narrow(OdString(std::get<0>(u)));
  }

  CConvertParameters params;
  apply(params, L"ROT", 45);
  EXPECT_EQ(0, params.Rotation);
  apply(params, L"RO", 270);
  EXPECT_EQ(270, params.Rotation);
  apply(params, L"ORNT", -1);
  EXPECT_EQ(-1, params.Orientation);
  apply(params, L"*RWD", 800);
  EXPECT_EQ(800, params.Width);
  EXPECT_TRUE(params.DefaultSize);
  apply(params, L"SIZE", 640);
  EXPECT_EQ(640, params.Width);
  EXPECT_EQ(640, params.Height);
  EXPECT_FALSE(params.DefaultSize);
}

TEST(OptionTest, VerboseQuietAndPasswordsNeverShown)
{
  CConvertParameters params;
  apply(params, L"QUIET", 0);
  EXPECT_EQ(1, params.Quiet);

  CConvertParameters run;
  parseArgs(run, {"a.dwg", "-UP=hunter2", "-MP=s3cret"});
  run.UserPassword = "hunter2";
  run.MasterPassword = "s3cret";
  const bool wasVerbose = g_verbose;
  testing::internal::CaptureStdout();
  apply(run, L"VERBOSE");
  const OdString input = run.GetInputFile();
  const OdAnsiString user = run.GetUserPassword();
  const OdAnsiString master = run.GetMasterPassword();
  const std::string out = testing::internal::GetCapturedStdout();
  g_verbose = wasVerbose;

  EXPECT_EQ("a.dwg", narrow(input));
  EXPECT_STREQ("hunter2", user.c_str());
  EXPECT_STREQ("s3cret", master.c_str());
  EXPECT_NE(std::string::npos, out.find("GetInputFile: a.dwg"));
  EXPECT_EQ(std::string::npos, out.find("hunter2"));
  EXPECT_EQ(std::string::npos, out.find("s3cret"));
}

TEST(OptionTest, TextFontAndAttributeOptions)
{
  CConvertParameters params;
  apply(params, L"BLANKATTRIBUTES", 0, L"n/a");
  EXPECT_EQ("n/a", narrow(params.BlankAttributes));
  EXPECT_EQ(1, params.Background);
  apply(params, L"BATTR");
  EXPECT_EQ("**EMPTY**", narrow(params.BlankAttributes));
  apply(params, L"BA");
  EXPECT_TRUE(params.IsBlankAttributesEmpty());

  apply(params, L"DF", 0, L"romans.shx");
  EXPECT_EQ("romans.shx", narrow(params.DefaultFont));
  apply(params, L"FONT");
  EXPECT_TRUE(params.IsDefaultFontEmpty());

  apply(params, L"LS", 0, L"1.5");
  EXPECT_DOUBLE_EQ(1.5, params.LineSpacing);
  apply(params, L"LS", 0);
  EXPECT_DOUBLE_EQ(1.5, params.LineSpacing);
  apply(params, L"LS", 2);
  EXPECT_DOUBLE_EQ(2.0, params.LineSpacing);

  apply(params, L"NOTS", 0);
  EXPECT_FALSE(params.GetTextScale());
  apply(params, L"CP", 0, L"ANSI_1252");
  EXPECT_STREQ("ANSI_1252", params.CodePage.c_str());
}

TEST(OptionTest, LineAndColourOptions)
{
  CConvertParameters params;
  testing::internal::CaptureStdout();
  apply(params, L"ML", 0, L"0.25");
  const double afterText = params.MinimumLineWidth;
  apply(params, L"ML");
  const double afterNothing = params.MinimumLineWidth;
  apply(params, L"ML", 0, L"2,0.35");
  const double afterList = params.MinimumLineWidth;
  apply(params, L"lwtmin", 0, L"0.3");
  apply(params, L"MD");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_DOUBLE_EQ(0.25, afterText);
  EXPECT_DOUBLE_EQ(0.25, afterNothing);
  EXPECT_DOUBLE_EQ(0.35, afterList);
  EXPECT_DOUBLE_EQ(0.3, params.ThumbLineWeightMin);
  EXPECT_DOUBLE_EQ(-1.0, params.MaxDash);
  EXPECT_EQ("ERROR: No Value given for ML parameter\nERROR: No Value given for MD parameter\n", out);

  apply(params, L"PW", 50);
  EXPECT_DOUBLE_EQ(0.5, params.PenWidthScale);
  apply(params, L"PW", 0, L"0.5");
  EXPECT_DOUBLE_EQ(0.5, params.PenWidthScale);
  apply(params, L"LTS");
  EXPECT_DOUBLE_EQ(0.0, params.LineTypeScale);
  apply(params, L"LTD");
  EXPECT_DOUBLE_EQ(0.125, params.LineTypeDivisor);
  apply(params, L"GREY");
  EXPECT_EQ(2, params.ColorMode);
  EXPECT_EQ(1, params.Background);
  apply(params, L"MONO");
  EXPECT_EQ(1, params.ColorMode);
}

TEST(OptionTest, RasterPrecisionAndViewerOptions)
{
  CConvertParameters params;
  apply(params, L"RDPI", 0, L"150.7");
  EXPECT_EQ(150, params.Dpi);
  apply(params, L"RDPI", 0, L"?");
  EXPECT_EQ(150, params.Dpi);
  EXPECT_TRUE(params.DpiGiven);
  apply(params, L"*RDPI", 0, L"1e300");
  EXPECT_EQ(2147483647, params.Dpi);

  apply(params, L"HP", 2);
  EXPECT_TRUE(params.HighResolution);
  EXPECT_EQ(2, params.Precision);
  apply(params, L"HP");
  EXPECT_FALSE(params.HighResolution);
  EXPECT_EQ(0, params.Precision);
  apply(params, L"PREC", 3);
  EXPECT_EQ(3, params.Precision);
  apply(params, L"PREC", 9);
  EXPECT_EQ(3, params.Precision);
  apply(params, L"PREC", 0, L"hi");
  EXPECT_EQ(2, params.Precision);

  apply(params, L"TOL");
  EXPECT_TRUE(params.IsToleranceGiven());
  EXPECT_DOUBLE_EQ(0.0, params.Tolerance);
  apply(params, L"TOL", 0, L"0.01");
  EXPECT_DOUBLE_EQ(0.01, params.Tolerance);

  apply(params, L"TS", 2);
  EXPECT_DOUBLE_EQ(0.02, params.ThumbSize);
  apply(params, L"TS", 0, L"0.5");
  EXPECT_DOUBLE_EQ(0.0, params.ThumbSize);
  apply(params, L"building", 0, L"North");
  apply(params, L"BUILDING");
  EXPECT_EQ("North", narrow(params.BuildingName));
  apply(params, L"STRICT", 1);
  EXPECT_FALSE(params.StrictUrl);
  apply(params, L"BK");
  EXPECT_TRUE(params.bListGiven);
  EXPECT_TRUE(params.IsbListEmpty());
  apply(params, L"NUI");
  EXPECT_FALSE(params.Uninit);
}

TEST(OptionTest, LayerBlockAndPdfOptions)
{
  CConvertParameters params;
  apply(params, L"TL", 0, L"a;b");
  EXPECT_EQ("a;b", narrow(params.TLayers));
  apply(params, L"BLOCKNAME", 0, L"door");
  apply(params, L"BLOCKNAME");
  EXPECT_EQ("door", narrow(params.BlockName));
  apply(params, L"BN");
  EXPECT_TRUE(params.IsBlockNameEmpty());

  const std::pair<const wchar_t*, bool> blocks[] = {
    {L"no", false}, {L"yes", true}, {L"Ignore", false}, {L"maybe", false}, {L"", true},
  };
  for (const auto& b : blocks)
  {
    apply(params, L"BLOCKS", 0, b.first);
    EXPECT_EQ(b.second, params.Blocks) << narrow(OdString(b.first));
  }

  apply(params, L"DENY", 0, L"Print,Copy");
  apply(params, L"DENY", 0, L"edit(annotate x Zz");
  EXPECT_TRUE(params.DenyPrinting);
  EXPECT_TRUE(params.DenyCopying);
  EXPECT_TRUE(params.DenyEditing);
  EXPECT_TRUE(params.DenyAnnotation);
  EXPECT_FALSE(params.DenyAssembly);
  EXPECT_FALSE(params.DenyAccessSupport);

  apply(params, L"TITLE", 0, L"Plan A");
  EXPECT_STREQ("Plan A", params.Title.c_str());
  apply(params, L"TITLE", 12);
  EXPECT_TRUE(params.IsTitleEmpty());
}
