// The SVG writer: names, hyperlinks, layer name cleaning, element text, and
// whole files checked as XML (xmllint) and rendered (rsvg-convert).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include <FreeImage.h>

#include "DRAWSVG.h"

namespace
{
// Opens the protected extents for element tests.
class TestSvg : public DRAWSVG
{
 public:
  void setExtents(double x0, double y0, double x1, double y1)
  {
    DrawExtents.set(WrPoint2d(x0, y0), WrPoint2d(x1, y1));
    PageExtents = DrawExtents;
  }
};

bool haveTool(const char* tool)
{
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string runCommand(const std::string& cmd)
{
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

// Evaluates an XPath expression on an SVG file; elements are matched by local name.
std::string xpath(const std::string& file, const std::string& expr)
{
  std::string r = runCommand("xmllint --xpath '" + expr + "' '" + file + "' 2>/dev/null");
  while (!r.empty() && r.back() == '\n') r.pop_back();
  return r;
}

bool wellFormed(const std::string& file)
{
  return std::system(("xmllint --noout '" + file + "' 2>/dev/null").c_str()) == 0;
}

class SvgFileTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    char tmpl[] = "/tmp/svgtestXXXXXX";
    const char* d = mkdtemp(tmpl);
    ASSERT_NE(nullptr, d);
    dir = d;
    base = dir + "/plan";
    svg.SetOutputFileName(OdString(base.c_str()));
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

  // A view with a thick red line, an arc, a circle, a polyline, a filled area and a text.
  void drawSample(const wchar_t* layer = L"Walls")
  {
    svg.DefineView(OdString(L"Model"), kViewModelSpace);
    svg.SetLayerName(OdString(layer));
    svg.SetColorIndex(2);  // red in the base table
    svg.SetLineWidth(2.0);
    svg.DrawLine(0, 0, 100, 0);
    svg.DrawLine(0, 50, 100, 50);
    svg.SetLineWidth(0.25);
    svg.DrawArc(50, 25, 10, 0, 90);
    svg.DrawCircle(20, 25, 5);
    svg.DrawPolyline({{60, 10}, {80, 10}, {80, 40}}, 0);
    svg.DrawPolyline({{85, 10}, {95, 10}, {95, 20}, {85, 10}}, 1);
    TEXT_DATA t;
    t.X = 10;
    t.Y = 40;
    t.Text = L"Room A&B <1>";
    t.FontName = "Arial";
    t.Height = 2.5;
    t.Extra = 0.9;
    svg.DrawText(t);
    svg.SaveViewSettings(OdString(L"Model"));
  }

  std::string dir;
  std::string base;
  TestSvg svg;
};
}  // namespace

TEST(DrawSvg, SlotsAndDefaults)
{
  DRAWSVG svg;
  EXPECT_EQ(1016, svg.GetFormatCode());
  EXPECT_EQ(1, svg.IsVectorOutput());
  EXPECT_EQ(0, svg.IsRasterOutput());
  EXPECT_EQ(0, svg.IsSingleDocument());
  EXPECT_EQ(1, svg.SupportsTrueColor());
  EXPECT_EQ(1, svg.GetDeviceFlag());
  EXPECT_TRUE(svg.IsStrokeFont("SIVAN"));
  EXPECT_TRUE(svg.IsStrokeFont("HTXT"));
  EXPECT_FALSE(svg.IsStrokeFont("Arial"));
  svg.SetLineWidthScale(0.25);
  EXPECT_DOUBLE_EQ(1.0, svg.GetBaseLineWidth());
  EXPECT_EQ("", DRAWSVG::GetLineTypeClass(0));
  EXPECT_EQ("", DRAWSVG::GetLineTypeClass(16));
  EXPECT_EQ("sLt_Center ", DRAWSVG::GetLineTypeClass(7));
}

TEST(DrawSvg, FixOutputName)
{
  const struct
  {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {{L"a", L"a.svg"}, {L"a.svg", L"a.svg"}, {L"plan.rev.dwg", L"plan.rev.svg"}};
  for (const auto& c : cases)
  {
    DRAWSVG svg;
    OdString name(c.in);
    EXPECT_EQ(0, svg.FixOutputName(name));
    EXPECT_TRUE(name == OdString(c.out)) << name.toAnsiCStr();
  }
}

TEST(DrawSvg, HyperlinkRecordsPerUrl)
{
  DRAWSVG svg;
  EXPECT_EQ(0, svg.SetHyperlink(OdString(L"a.htm"), OdString(L"first")));
  EXPECT_EQ(1, svg.SetHyperlink(OdString(L"a.htm"), OdString(L"second")));
  EXPECT_EQ(0, svg.SetHyperlink(OdString(L"A.htm"), OdString(L"third")));
  ASSERT_EQ(2u, svg.GetHyperlinkRecords().size());
  EXPECT_TRUE(svg.GetHyperlinkRecords()[0].Description == OdString(L"first"));
  EXPECT_EQ(2, svg.GetHyperlinkRecords()[0].Kind);
  EXPECT_EQ(3u, svg.GetHyperlinkDescriptions().size());
  svg.ClearHyperlink();
  EXPECT_TRUE(svg.GetHyperlinkUrls().empty());
  EXPECT_EQ(2u, svg.GetHyperlinkRecords().size());
}

TEST(DrawSvg, ScriptUrls)
{
  EXPECT_TRUE(DRAWSVG::IsScriptUrl(OdString(L"javascript:alert(1)")));
  EXPECT_TRUE(DRAWSVG::IsScriptUrl(OdString(L"  JavaScript:alert(1)")));
  EXPECT_TRUE(DRAWSVG::IsScriptUrl(OdString(L"java\tscript:x")));
  EXPECT_FALSE(DRAWSVG::IsScriptUrl(OdString(L"https://x.example/javascript:")));
  EXPECT_FALSE(DRAWSVG::IsScriptUrl(OdString(L"plan.htm")));
}

TEST(DrawSvg, CleanLayerName)
{
  const struct
  {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {{L"Floor 1", L"Floor_1"},       {L"A-B.C", L"A_B_C"},
               {L"A&B", L"A_B"},               {L"Caf\u00E9", L"Cafe"},
               {L"Stra\u00DFe", L"StraSSe"},   {L"\u00C6r\u00F8", L"AEroe"},
               {L"\u00D7", L"x"},              {L"\u00F7\u00A7", L"__"},
               {L"Hall\\U+4E2D", L"Hall_u4E2D"}, {L"A\u4E2D", L"A\u4E2D"},
               {L"a__b", L"a__b"}};
  for (const auto& c : cases)
  {
    OdString n(c.in);
    DRAWSVG::CleanLayerName(n);
    EXPECT_TRUE(n == OdString(c.out)) << n.toAnsiCStr();
  }
}

TEST(DrawSvg, StandardizeKeepsFirstSourceName)
{
  DRAWSVG svg;
  svg.DefineView(OdString(L"V"), kViewModelSpace);
  double y = 0;
  for (const wchar_t* layer : {L"  Walls  ", L"A B", L"A-B"})
  {
    svg.SetLayerName(OdString(layer));
    svg.DrawLine(0, y, 10, y + 10);
    y += 20;
  }
  svg.StandardizeLayerNames();
  svg.StandardizeLayerNames();
  const auto& names = svg.GetSvgLayerNames();
  ASSERT_EQ(2u, names.size());
  EXPECT_TRUE(names[0] == OdString(L"Walls"));
  EXPECT_TRUE(names[1] == OdString(L"A_B"));
  EXPECT_TRUE(svg.GetOriginalLayerNames()[1] == OdString(L"A B"));
  EXPECT_TRUE(svg.GetViews()[0].Layers[0].Name == OdString(L"Walls"));
}

TEST(DrawSvg, PathDataCompaction)
{
  TestSvg svg;
  svg.setExtents(0, 0, 200, 100);
  std::ostringstream out;
  svg.SetOutputStream(out);
  svg.SetColorText("red");
  PATH_RECORD r;
  r.Points = {{0, 0}, {5, 0}, {5, 0.05}, {5, 3}, {155, 3}, {254.9, 102.9}, {355, 110}};
  r.Count = static_cast<int>(r.Points.size());
  r.LineWidth = 1;
  svg.OutputPath({r}, false);
  const std::string s = out.str();
  EXPECT_NE(std::string::npos, s.find("d=\"M0,100h5v-2.95H155l99.9,-99.9L355,-10\"")) << s;
  EXPECT_NE(std::string::npos, s.find("class=\"sClr_red\"")) << s;
}

TEST(DrawSvg, LinesShareElementsByWidthAndLinetype)
{
  TestSvg svg;
  svg.setExtents(0, 0, 300, 100);
  std::ostringstream out;
  svg.SetOutputStream(out);
  svg.SetColorText("rgb(1,2,3)");
  LINE_RECORD a;
  a.X1 = 10, a.Y1 = 10, a.X2 = 50, a.Y2 = 10, a.LineWidth = 0.5;
  LINE_RECORD tiny = a;
  tiny.X2 = 10.05;
  LINE_RECORD b = a;
  b.X2 = 210;
  LINE_RECORD dashed = a;
  dashed.LineType = 1;
  svg.OutputLines({tiny, a, b, dashed});
  const std::string s = out.str();
  EXPECT_EQ(0u, s.find("<path id=\"vl_1\" stroke=\"rgb(1,2,3)\" fill=\"none\" stroke-width=\"2\" "
                       "d=\"M10,90h40M10,90H210\" />"))
      << s;
  EXPECT_NE(std::string::npos, s.find("class=\"sLt_Dash \" stroke=")) << s;
  EXPECT_EQ(1, std::count(s.begin(), s.end(), '\n'));
}

TEST(DrawSvg, ArcsAndCircles)
{
  TestSvg svg;
  svg.setExtents(-100, -100, 100, 100);
  std::ostringstream out;
  svg.SetOutputStream(out);
  svg.SetColorText("White");
  ARC_RECORD arc;
  arc.Radius = 10, arc.StartAngle = 0, arc.EndAngle = 270, arc.LineWidth = 1;
  svg.OutputArcs({arc});
  EXPECT_NE(std::string::npos, out.str().find("M110,100A 10 10 0 1 0 ")) << out.str();
  // Radii keep the stream's six significant digits.
  for (const auto& c : {std::make_pair(2.5, "A 2.5 2.5 "),
                        std::make_pair(1234567.0, "A 1.23457e+06 1.23457e+06 "),
                        std::make_pair(0.125, "A 0.125 0.125 ")})
  {
    std::ostringstream o;
    svg.SetOutputStream(o);
    ARC_RECORD a = arc;
    a.Radius = c.first;
    svg.OutputArcs({a});
    EXPECT_NE(std::string::npos, o.str().find(c.second)) << o.str();
  }
  svg.SetOutputStream(out);
  std::vector<CIRCLE_RECORD> circles(3);
  circles[0].Radius = 5, circles[0].LineWidth = 1;
  circles[1].Radius = 0.2, circles[1].LineWidth = 2;
  circles[2].Radius = 6, circles[2].LineWidth = 1;
  out.str("");
  EXPECT_EQ(1, svg.OutputCircles(circles, 0));
  const std::string s = out.str();
  EXPECT_NE(std::string::npos, s.find("<g fill=\"none\" class=\"sClr_black\" >")) << s;
  EXPECT_EQ(2u, s.find("<circle", s.find("<circle") + 1) != std::string::npos ? 2u : 1u) << s;
  EXPECT_NE(std::string::npos, s.find("r=\"6\" />")) << s;
  out.str("");
  EXPECT_EQ(0, svg.OutputCircles(circles, 0));  // all marked
  EXPECT_TRUE(out.str().empty());
  EXPECT_EQ(1, svg.OutputCircles(circles, 0.01));
  EXPECT_NE(std::string::npos, out.str().find("opacity=\"0.01\" class=\"fClr_black sClr_black\""));
}

TEST(DrawSvg, TextEscapes)
{
  TestSvg svg;
  svg.setExtents(0, 0, 100, 100);
  std::ostringstream out;
  svg.SetOutputStream(out);
  svg.SetColorText("red");
  std::vector<TEXT_RECORD> texts(3);
  texts[0].Text = L"A<B & C f(x) \"q\"";
  texts[0].Rotation = 30.7;
  texts[0].Extra = 0.9;
  texts[1].Text = L"bell\x07 \u00E9";
  texts[1].Tag = L"DOOR'S<&>";
  texts[1].Invisible = 1;
  texts[2].Text = L"Hidden";
  svg.SetSvgTextFlag();
  svg.SetTextOption(OdString(L"HIDDEN"));
  svg.OutputText(texts, "2A3");
  const std::string s = out.str();
  EXPECT_NE(std::string::npos, s.find(">A&lt;B &amp; C f\\(x) \"q\"</text>")) << s;
  EXPECT_NE(std::string::npos, s.find("rotate(329 ")) << s;
  EXPECT_NE(std::string::npos, s.find(">bell &#x00E9;</text>")) << s;
  EXPECT_NE(std::string::npos, s.find("vljs:tag='DOOR&apos;S&lt;&amp;&gt;'")) << s;
  EXPECT_NE(std::string::npos, s.find("vljs:blockhandle='2A3'")) << s;
  EXPECT_NE(std::string::npos, s.find("style=\"visibility: hidden;\"")) << s;
  EXPECT_NE(std::string::npos, s.find("></text>")) << s;
}

TEST_F(SvgFileTest, WritesAWellFormedView)
{
  drawSample();
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, svg.OutputDrawing());
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, console.find("View: Model"));
  const std::string file = base + ".svg";
  const std::string text = readFile(file);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"));
  EXPECT_EQ(text.size() - 6, text.rfind("</svg>"));
  if (!haveTool("xmllint")) GTEST_SKIP() << "xmllint missing";
  ASSERT_TRUE(wellFormed(file)) << text;
  EXPECT_EQ("layer_Walls", xpath(file, "string(//*[local-name()=\"g\"][1]/@id)"));
  EXPECT_EQ("Walls", xpath(file, "string(//*[local-name()=\"g\"][1]/@*[local-name()=\"layerName\"])"));
  EXPECT_EQ("1", xpath(file, "count(//*[local-name()=\"circle\"])"));
  EXPECT_EQ("1", xpath(file, "count(//*[local-name()=\"text\"][starts-with(@id,\"vl_\")])"));
  EXPECT_EQ("Room A&B <1>", xpath(file, "string(//*[local-name()=\"text\"][starts-with(@id,\"vl_\")])"));
  EXPECT_EQ("sClr_red", xpath(file, "string(//*[local-name()=\"path\"][@stroke-width=\"8\"]/@class)"));
  EXPECT_EQ("1", xpath(file, "count(//*[local-name()=\"path\"][contains(@d,\"A \")])"));
  EXPECT_EQ("1", xpath(file, "count(//*[local-name()=\"path\"][starts-with(@class,\"fClr_red\")])"));
  EXPECT_EQ("0", xpath(file, "count(//*[local-name()=\"path\"][contains(@d,\"nan\")])"));
}

TEST_F(SvgFileTest, RendersWithTheLineColour)
{
  drawSample();
  testing::internal::CaptureStdout();
  ASSERT_EQ(0, svg.OutputDrawing());
  testing::internal::GetCapturedStdout();
  if (!haveTool("rsvg-convert")) GTEST_SKIP() << "rsvg-convert missing";
  const std::string png = dir + "/plan.png";
  ASSERT_EQ(0, std::system(("rsvg-convert -w 600 -b white -o '" + png + "' '" + base +
                            ".svg' 2>/dev/null")
                               .c_str()));
  FIBITMAP* image = FreeImage_Load(FIF_PNG, png.c_str(), 0);
  ASSERT_NE(nullptr, image);
  ASSERT_EQ(600u, FreeImage_GetWidth(image));
  const unsigned height = FreeImage_GetHeight(image);
  // The thick red line along the top edge, and white between the lines.
  RGBQUAD top{}, middle{};
  FreeImage_GetPixelColor(image, 300, height - 1 - 8, &top);  // rows count from the bottom
  FreeImage_GetPixelColor(image, 590, height / 2, &middle);
  FreeImage_Unload(image);
  EXPECT_GT(top.rgbRed, 200);
  EXPECT_LT(top.rgbGreen, 60);
  EXPECT_LT(top.rgbBlue, 60);
  EXPECT_GT(middle.rgbGreen, 200);
}

TEST_F(SvgFileTest, InjectedNamesStayText)
{
  svg.DefineView(OdString(L"Model"), kViewModelSpace);
  const wchar_t* evil = L"<script>alert(\"x\")</script>' & \"";
  svg.SetLayerName(OdString(evil));
  svg.SetHyperlink(OdString(L"javascript:alert(1)"), OdString(L"\"><script>x</script>"));
  svg.DrawPolyline({{0, 0}, {10, 0}, {10, 10}}, 0);
  svg.ClearHyperlink();
  TEXT_DATA t;
  t.X = 1, t.Y = 1, t.Text = evil, t.FontName = "Arial", t.Height = 2, t.Extra = 0.9;
  svg.DrawText(t);
  svg.DrawLine(0, 0, 20, 20);
  svg.AddPage(OdString(L"P\"<&>"), OdString(L"f\"<&>"));
  svg.SaveViewSettings(OdString(L"Model"));
  testing::internal::CaptureStdout();
  ASSERT_EQ(0, svg.OutputDrawing());
  testing::internal::GetCapturedStdout();
  const std::string file = base + ".svg";
  if (!haveTool("xmllint")) GTEST_SKIP() << "xmllint missing";
  ASSERT_TRUE(wellFormed(file)) << readFile(file);
  EXPECT_EQ("0", xpath(file, "count(//*[local-name()=\"script\"])"));
  EXPECT_EQ("0", xpath(file, "count(//@*[contains(.,\"javascript\")])"));
  EXPECT_EQ("1", xpath(file, "count(//*[local-name()=\"a\"][@class=\"hyperlink vl-area\"])"));
  EXPECT_EQ(std::string("<script>alert(\"x\")</script>' & \""),
            xpath(file, "string(//*[local-name()=\"g\"][1]/@*[local-name()=\"layerName\"])"));
  EXPECT_NE(std::string::npos,
            xpath(file, "string(//*[local-name()=\"text\"][starts-with(@id,\"vl_\")])").find("<script>"));
}

TEST_F(SvgFileTest, EmptyViewWritesNoFile)
{
  svg.DefineView(OdString(L"Model"), kViewModelSpace);
  svg.SaveViewSettings(OdString(L"Model"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, svg.OutputDrawing());
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, console.find("Empty View: ModelSpace"));
  EXPECT_TRUE(readFile(base + ".svg").empty());
}

TEST_F(SvgFileTest, FileNamesByViewKind)
{
  svg.DefineView(OdString(L"L1"), kViewLayout);
  svg.SetLayerName(OdString(L"0"));
  svg.DrawLine(0, 0, 10, 10);
  svg.SaveViewSettings(OdString(L"L1"));
  svg.DefineView(OdString(L"Model"), kViewModelSpace);
  svg.SetLayerName(OdString(L"0"));
  svg.DrawLine(5, 0, 10, 10);
  svg.SaveViewSettings(OdString(L"Model"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, svg.OutputDrawing());
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(readFile(base + "__Layout01.svg").empty());
  EXPECT_FALSE(readFile(base + "__ModelSpace.svg").empty());
  EXPECT_TRUE(readFile(base + ".svg").empty());
}

TEST_F(SvgFileTest, UnwritableFolderFails)
{
  svg.SetOutputFileName(OdString((dir + "/missing/plan").c_str()));
  drawSample();
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, svg.OutputDrawing());
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, console.find("Output File Open Error"));
}

TEST_F(SvgFileTest, BadCoordinatesAreNotWritten)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  svg.DefineView(OdString(L"Model"), kViewModelSpace);
  svg.SetLayerName(OdString(L"0"));
  svg.DrawLine(nan, 0, 10, 10);
  svg.DrawLine(0, 0, 1e300, 1e300);
  svg.DrawCircle(nan, 1, 5);
  svg.DrawLine(0, 0, 10, 10);
  svg.SaveViewSettings(OdString(L"Model"));
  testing::internal::CaptureStdout();
  svg.OutputDrawing();
  testing::internal::GetCapturedStdout();
  const std::string file = base + ".svg";
  const std::string text = readFile(file);
  EXPECT_EQ(std::string::npos, text.find("nan"));
  EXPECT_EQ(std::string::npos, text.find("inf"));
  if (!text.empty() && haveTool("xmllint"))
  {
    EXPECT_TRUE(wellFormed(file)) << text;
  }
}

TEST_F(SvgFileTest, ImagesEmbeddedOnlyWhenDecodable)
{
  // A 1x1 PNG and a file that only claims to be one.
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F,
      0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
      0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00,
      0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  const std::string good = dir + "/site.plan.png";
  const std::string bad = dir + "/bad.png";
  std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
  std::ofstream(bad) << "not an image";
  svg.DefineView(OdString(L"Model"), kViewModelSpace);
  svg.SetLayerName(OdString(L"0"));
  svg.DrawLine(0, 0, 100, 100);
  svg.DrawRaster(good, 1, 1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, 0, 10, 10);
  svg.DrawRaster(bad, 1, 1, {}, 20, 20, 30, 30);
  svg.SaveViewSettings(OdString(L"Model"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, svg.OutputDrawing());
  testing::internal::GetCapturedStdout();
  const std::string file = base + ".svg";
  const std::string text = readFile(file);
  if (!haveTool("xmllint")) GTEST_SKIP() << "xmllint missing";
  ASSERT_TRUE(wellFormed(file)) << text;
  EXPECT_EQ("1", xpath(file, "count(//*[local-name()=\"image\"])"));
  EXPECT_EQ("Clip_site.plan", xpath(file, "string(//*[local-name()=\"clipPath\"]/@id)"));
  EXPECT_EQ("url(#Clip_site.plan)",
            xpath(file, "string(//*[local-name()=\"image\"]/@clip-path)"));
}

TEST_F(SvgFileTest, ConvertedImagesLeaveNoFileBehind)
{
  // A raster named ".jpg" is read from its ".tif" sibling and converted to PNG
  // for embedding; the converted copy must go to a private temporary file, not
  // beside the image, and be gone afterwards.
  const std::string images = dir + "/images";
  const std::string temp = dir + "/tmp";
  ASSERT_EQ(0, mkdir(images.c_str(), 0755));
  ASSERT_EQ(0, mkdir(temp.c_str(), 0700));
  FIBITMAP* bitmap = FreeImage_Allocate(2, 2, 24);
  ASSERT_NE(nullptr, bitmap);
  ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, (images + "/site.tif").c_str(), 0));
  FreeImage_Unload(bitmap);
  // A file of the user's that happens to have the name a copy beside the image
  // would take.
  std::ofstream(images + "/site.jpg.svgtmp.png") << "keep";
  const char* oldTmp = std::getenv("TMPDIR");
  const std::string savedTmp = oldTmp ? oldTmp : "";
  setenv("TMPDIR", temp.c_str(), 1);
  svg.DefineView(OdString(L"Model"), kViewModelSpace);
  svg.SetLayerName(OdString(L"0"));
  svg.DrawLine(0, 0, 100, 100);
  svg.DrawRaster(images + "/site.jpg", 1, 1, {}, 0, 0, 10, 10);
  svg.SaveViewSettings(OdString(L"Model"));
  testing::internal::CaptureStdout();
  const int rc = svg.OutputDrawing();
  testing::internal::GetCapturedStdout();
  if (oldTmp)
    setenv("TMPDIR", savedTmp.c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_EQ(0, rc);
  const auto names = [](const std::string& folder) {
    std::vector<std::string> found;
    if (DIR* d = opendir(folder.c_str()))
    {
      while (dirent* e = readdir(d))
        if (e->d_name[0] != '.') found.push_back(e->d_name);
      closedir(d);
    }
    return found;
  };
  std::vector<std::string> left = names(images);
  std::sort(left.begin(), left.end());
  EXPECT_EQ((std::vector<std::string>{"site.jpg.svgtmp.png", "site.tif"}), left);
  EXPECT_EQ("keep", readFile(images + "/site.jpg.svgtmp.png"));
  EXPECT_TRUE(names(temp).empty());
  const std::string text = readFile(base + ".svg");
  EXPECT_NE(std::string::npos, text.find("data:image/png;base64,")) << text;
}

TEST_F(SvgFileTest, MetadataPagesAndUniqueIds)
{
  drawSample();
  svg.SetSvgStyleFlag();
  svg.AddPage(OdString(L"Model"), OdString(L"plan.svg"));
  svg.AddPage(OdString(L"Caf\u00E9"), OdString(L"plan__Layout01.svg"));
  testing::internal::CaptureStdout();
  ASSERT_EQ(0, svg.OutputDrawing());
  testing::internal::GetCapturedStdout();
  const std::string file = base + ".svg";
  const std::string text = readFile(file);
  const std::size_t at = text.find("--qvsPostFix: \"");
  ASSERT_NE(std::string::npos, at);
  const std::string postfix = text.substr(at + 15, 3);
  EXPECT_EQ(std::string::npos, postfix.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"));
  EXPECT_NE(std::string::npos, text.find("\"currentPage\":1,"));
  EXPECT_NE(std::string::npos, text.find("\"pageName\":\"Caf\\u00E9\"}"));
  if (!haveTool("xmllint")) GTEST_SKIP() << "xmllint missing";
  ASSERT_TRUE(wellFormed(file)) << text;
  EXPECT_EQ("layer_" + postfix + "_Walls", xpath(file, "string(//*[local-name()=\"g\"][1]/@id)"));
  EXPECT_EQ("1", xpath(file, "count(//*[@id=\"vellaro_multiPages_" + postfix + "\"])"));
  EXPECT_EQ("vl_" + postfix + "_",
            xpath(file, "substring(//*[local-name()=\"circle\"]/@id,1,7)"));
}

TEST_F(SvgFileTest, FilePerLayer)
{
  svg.SetFilePerLayer(1);
  svg.DefineView(OdString(L"Model"), kViewModelSpace);
  svg.SetLayerName(OdString(L"A"));
  svg.DrawLine(0, 0, 10, 10);
  svg.SetLayerName(OdString(L"B"));
  svg.DrawLine(0, 10, 10, 0);
  svg.SaveViewSettings(OdString(L"Model"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, svg.OutputDrawing());
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(readFile(base + ".svg").empty());
  for (const char* layer : {"A", "B"})
  {
    const std::string file = base + "__" + layer + ".svg";
    const std::string text = readFile(file);
    ASSERT_FALSE(text.empty()) << layer;
    if (haveTool("xmllint"))
    {
      EXPECT_TRUE(wellFormed(file)) << text;
      EXPECT_EQ(std::string("layer_") + layer,
                xpath(file, "string(//*[local-name()=\"g\"][1]/@id)"));
    }
  }
}

TEST(DrawSvg, BlockGroupTags)
{
  DRAWSVG svg;
  std::ostringstream out;
  svg.SetOutputStream(out);
  svg.BeginGroup(OdString(L"TEXTNODE_12"), OdString(), OdString(), "");
  svg.EndGroup(OdString(L"TEXTNODE_12"), false);
  EXPECT_TRUE(out.str().empty());
  svg.BeginGroup(OdString(L"Door\"<x>"), OdString(), OdString(), "");
  svg.EndGroup(OdString(L"Door\"<x>"), false);
  svg.BeginGroup(OdString(L"Win"), OdString(), OdString(), "2A3");
  svg.EndGroup(OdString(L"Win"), false);
  svg.BeginGroup(OdString(L"L"), OdString(L"a.htm?x=1&y=2"), OdString(), "");
  svg.EndGroup(OdString(L"L"), true);
  svg.BeginGroup(OdString(L"J"), OdString(L"javascript:alert(1)"), OdString(), "");
  svg.EndGroup(OdString(L"J"), true);
  EXPECT_EQ("<g class=\"Door_&lt;x&gt;\" id=\"Block_Door_&lt;x&gt;_1\"></g>"
            "<g class=\"Win vljs_block\" vljs:handle='2A3' id=\"Block_Win_2\"></g>"
            "<a xlink:href=\"a.htm?x=1&amp;y=2\" target=\"_blank\"></a>"
            "<a></a>",
            out.str());
}

// The block parts of a layer follow the layer's own elements, matched by the
// standard layer name without regard to case, in the order of the groups.
// Names met inside blocks that are not exactly a layer's name get block
// groups of their own after the layers.
TEST_F(SvgFileTest, BlockPartsFollowTheirLayerWhateverTheCase)
{
  svg.SetMinDistance(0.01);
  svg.DefineView(OdString(L"Model"), kViewModelSpace);
  svg.SetLayerName(OdString(L"Walls"));
  svg.DrawLine(0, 0, 100, 0);
  svg.SetLayerName(OdString(L"Roof"));
  svg.DrawLine(0, 10, 100, 10);
  svg.BeginGroup(OdString(L"B1"));
  svg.SetLayerName(OdString(L"WALLS"));
  svg.DrawLine(0, 20, 100, 20);
  svg.SetLayerName(OdString(L"Doors"));
  svg.DrawLine(0, 30, 100, 30);
  svg.EndGroup(OdString(L"B1"));
  svg.BeginGroup(OdString(L"B2"));
  svg.SetLayerName(OdString(L"roof"));
  svg.DrawLine(0, 40, 100, 40);
  svg.SetLayerName(OdString(L"walls"));
  svg.DrawLine(0, 50, 100, 50);
  svg.EndGroup(OdString(L"B2"));
  svg.SaveViewSettings(OdString(L"Model"));
  ASSERT_EQ(0, svg.OutputDrawing());

  // The layer groups in order, each with the ids of the block groups in it.
  const std::string text = readFile(base + ".svg");
  std::vector<std::string> layers;
  std::vector<std::vector<std::string>> blocks;
  for (std::size_t at = text.find("<g "); at != std::string::npos; at = text.find("<g ", at + 1))
  {
    const std::size_t end = text.find('>', at);
    const std::string tag = text.substr(at, end - at);
    const std::size_t layer = tag.find("id=\"layer_");
    const std::size_t block = tag.find("id=\"Block_");
    if (layer != std::string::npos)
    {
      layers.push_back(tag.substr(layer + 4, tag.find('"', layer + 4) - layer - 4));
      blocks.emplace_back();
    }
    else if (block != std::string::npos && !blocks.empty())
      blocks.back().push_back(tag.substr(block + 4, tag.find('"', block + 4) - block - 4));
  }
  const std::vector<std::string> expectedLayers = {
      "layer_Walls", "layer_Roof", "layer_WALLS_block", "layer_Doors_block", "layer_roof_block",
      "layer_walls_block"};
  const std::vector<std::vector<std::string>> expectedBlocks = {
      {"Block_B1_1", "Block_B2_2"}, {"Block_B2_3"}, {"Block_B1_4"}, {"Block_B1_5"},
      {"Block_B2_6"},               {"Block_B2_7"}};
  EXPECT_EQ(expectedLayers, layers);
  EXPECT_EQ(expectedBlocks, blocks);
}
