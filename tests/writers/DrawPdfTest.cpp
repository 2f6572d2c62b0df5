// The PDF writer: drawings built by hand are written, checked by qpdf and
// rendered by pdftoppm, and the rendered pixels are read back.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "ConsoleOutput.h"
#include "DRAWPDF.h"

namespace
{
const char* kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

bool hasTool(const char* tool)
{
  const std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// Runs a shell command; its standard output and error, and its exit status.
std::string run(const std::string& cmd, int* status = nullptr)
{
  std::string out;
  FILE* pipe = popen((cmd + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), pipe)) > 0) out.append(buf, n);
  const int rc = pclose(pipe);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

bool fileExists(const std::string& path)
{
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

struct Rgb
{
  int r, g, b;
};

class DrawPdfTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    char tmpl[] = "/tmp/drawpdfXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    dir = tmpl;
    fontDir = dir + "/fonts";
    mkdir(fontDir.c_str(), 0755);
    if (fileExists(kFontFile))
    {
      ASSERT_EQ(0, symlink(kFontFile, (fontDir + "/arial.ttf").c_str()));
    }
    pdfPath = dir + "/plan.pdf";
  }
  void TearDown() override
  {
    if (!getenv("KEEP_PDF")) run("rm -rf '" + dir + "'");
  }

  // Sets the writer up as the converter does, up to the started document.
  void start(DRAWPDF& pdf, const std::string& fonts)
  {
    pdf.SetMinDistance(0.01);
    pdf.SetFontPath(OdString(fonts.c_str()));
    OdString name((dir + "/plan.dwg").c_str());
    EXPECT_EQ(0, pdf.FixOutputName(name));
    pdf.SetOutputFileName(name);
    ASSERT_EQ(0, pdf.CreateDrawing());
  }

  // A view framed by a 400 x 300 outline with thin black lines.
  static void beginView(DRAWPDF& pdf, const wchar_t* name)
  {
    pdf.DefineView(OdString(name), kViewModelSpace);
    pdf.SetLayerName(OdString(L"Frame"));
    pdf.SetColorIndex(7);
    pdf.SetLineWidth(0.0);
    pdf.DrawPolyline({{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}}, 0);
  }
  static void endView(DRAWPDF& pdf, const wchar_t* name)
  {
    pdf.SaveViewSettings(OdString(name));
    EXPECT_EQ(0, pdf.OutputDrawing());
  }

  // Pixel of page `page` (from 1) rendered at 36 dpi, at page point (x, y) from
  // the lower-left corner.
  Rgb pixel(int page, double x, double y, const std::string& password = "")
  {
    const std::string prefix = dir + "/render";
    std::ostringstream cmd;
    cmd << "pdftoppm -r 36 -png -f " << page << " -l " << page;
    if (!password.empty()) cmd << " -upw '" << password << "'";
    cmd << " '" << pdfPath << "' '" << prefix << "'";
    run(cmd.str());
    std::string png;
    for (const char* form : {"%s-%d.png", "%s-%02d.png", "%s-%03d.png"})
    {
      char name[512];
      std::snprintf(name, sizeof(name), form, prefix.c_str(), page);
      if (fileExists(name)) png = name;
    }
    Rgb out{-1, -1, -1};
    if (png.empty()) return out;
    FIBITMAP* bmp = FreeImage_Load(FIF_PNG, png.c_str(), 0);
    if (!bmp) return out;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bmp);
    FreeImage_Unload(bmp);
    const unsigned h = FreeImage_GetHeight(rgb);
    // FreeImage counts rows from the bottom, as PDF does.
    const unsigned px = static_cast<unsigned>(x / 2.0);
    const unsigned py = static_cast<unsigned>(y / 2.0);
    RGBQUAD q;
    if (py < h && FreeImage_GetPixelColor(rgb, px, py, &q))
      out = Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue};
    FreeImage_Unload(rgb);
    std::remove(png.c_str());
    return out;
  }

  int pageCount(const std::string& extra = "")
  {
    int status = 0;
    const std::string out = run("qpdf " + extra + " --show-npages '" + pdfPath + "'", &status);
    return status == 0 ? std::atoi(out.c_str()) : -1;
  }

  // The file rewritten by qpdf with its streams uncompressed, as text.
  std::string uncompressed()
  {
    const std::string qdf = dir + "/qdf.pdf";
    run("qpdf --qdf --object-streams=disable '" + pdfPath + "' '" + qdf + "'");
    std::ifstream in(qdf, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::string dir, fontDir, pdfPath;
};

// Captures standard output for the lifetime of the object.
class CoutCapture
{
 public:
  CoutCapture() : old(std::cout.rdbuf(buffer.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(old); }
  std::string text() const { return buffer.str(); }

 private:
  std::ostringstream buffer;
  std::streambuf* old;
};
}  // namespace

TEST_F(DrawPdfTest, SlotsAndOutputName)
{
  DRAWPDF pdf;
  EXPECT_EQ(1007, pdf.GetFormatCode());
  EXPECT_EQ(1, pdf.IsVectorOutput());
  EXPECT_EQ(1, pdf.IsPagedOutput());
  EXPECT_EQ(0, pdf.IsRasterOutput());
  EXPECT_EQ(1, pdf.SupportsTrueColor());
  EXPECT_EQ(1, pdf.IsSingleDocument());
  EXPECT_EQ(0, pdf.NewPage());
  EXPECT_EQ(2500, pdf.GetPageWidth());
  EXPECT_EQ(2500, pdf.GetPageHeight());
  EXPECT_TRUE(pdf.IsStrokeFont("HEBTXT"));
  OdString name(L"plan.dwg.out");
  EXPECT_EQ(0, pdf.FixOutputName(name));
  EXPECT_TRUE(name == OdString(L"plan.dwg.pdf"));
  EXPECT_TRUE(pdf.GetOutputBaseName() == OdString(L"plan.dwg"));
}

TEST_F(DrawPdfTest, TwoViewsGiveTwoCheckedPagesWithOutlines)
{
  if (!hasTool("qpdf") || !hasTool("pdftoppm")) GTEST_SKIP() << "qpdf or pdftoppm missing";
  DRAWPDF pdf;
  start(pdf, fontDir);
  beginView(pdf, L"Vue g\u00E9n\u00E9rale");
  // A thick red line across the middle and a blue filled square.
  pdf.SetLayerName(OdString(L"Walls"));
  pdf.SetColorIndex(2);  // red in the base colour table
  pdf.SetLineWidth(10.0);
  pdf.DrawLine(20, 150, 380, 150);
  pdf.SetColorIndex(5);
  pdf.SetLineWidth(0.0);
  pdf.DrawPolyline({{250, 200}, {350, 200}, {350, 280}, {250, 280}, {250, 200}}, 1);
  TEXT_DATA text;
  text.X = 30;
  text.Y = 30;
  text.Text = L"Room 1";
  text.Height = 20;
  pdf.SetColorIndex(7);
  pdf.DrawText(text);
  endView(pdf, L"Vue g\u00E9n\u00E9rale");

  beginView(pdf, L"Second");
  endView(pdf, L"Second");
  ASSERT_EQ(0, pdf.SaveDrawing());

  int status = 0;
  const std::string check = run("qpdf --check '" + pdfPath + "'", &status);
  EXPECT_EQ(0, status) << check;
  EXPECT_EQ(2, pageCount());

  // Outline entries in view order, the second name escaped as the title.
  const std::string json = run("qpdf --json --json-key=outlines '" + pdfPath + "'");
  const size_t first = json.find("Vue g\\\\u00E9n\\\\u00E9rale");
  const size_t second = json.find("\"Second\"");
  EXPECT_NE(std::string::npos, first) << json;
  EXPECT_NE(std::string::npos, second) << json;
  EXPECT_LT(first, second);

  const Rgb line = pixel(1, 200, 150);
  EXPECT_GT(line.r, 200);
  EXPECT_LT(line.g, 60);
  EXPECT_LT(line.b, 60);
  const Rgb fill = pixel(1, 300, 240);
  EXPECT_LT(fill.r, 60);
  EXPECT_LT(fill.g, 60);
  EXPECT_GT(fill.b, 200);
  const Rgb blank = pixel(1, 100, 240);
  EXPECT_GT(blank.r, 200);
  EXPECT_GT(blank.g, 200);
  EXPECT_GT(blank.b, 200);

  if (hasTool("pdftotext"))
  {
    EXPECT_NE(std::string::npos, run("pdftotext -f 1 -l 1 '" + pdfPath + "' -").find("Room 1"));
  }
}

TEST_F(DrawPdfTest, EmptyAndOversizedViews)
{
  if (!hasTool("qpdf")) GTEST_SKIP() << "qpdf missing";
  DRAWPDF pdf;
  start(pdf, fontDir);
  CoutCapture capture;
  pdf.DefineView(OdString(L"Tiny"), kViewModelSpace);
  pdf.SetLayerName(OdString(L"0"));
  pdf.DrawLine(0, 0, 3, 3);
  endView(pdf, L"Tiny");
  pdf.DefineView(OdString(L"Nothing"), kViewModelSpace);
  endView(pdf, L"Nothing");
  pdf.DefineView(OdString(L"Wide"), kViewModelSpace);
  pdf.SetLayerName(OdString(L"0"));
  pdf.DrawLine(0, 0, 20000, 100);
  // Far beyond anything a PDF number can hold: left out, the file stays sound.
  pdf.DrawLine(0, 0, 1e9, 50);
  endView(pdf, L"Wide");
  ASSERT_EQ(0, pdf.SaveDrawing());
  const std::string out = capture.text();
  EXPECT_NE(std::string::npos, out.find("Empty View, Ignored: Tiny"));
  EXPECT_NE(std::string::npos, out.find("Empty View, Ignored: Nothing"));
  EXPECT_NE(std::string::npos, out.find("PDF Page Width greater than 14400, set to 14400: 14400"));
  EXPECT_NE(std::string::npos, out.find("Line with invalid coordinates skipped"));

  int status = 0;
  const std::string check = run("qpdf --check '" + pdfPath + "'", &status);
  EXPECT_EQ(0, status) << check;
  EXPECT_EQ(1, pageCount());
  if (hasTool("pdfinfo"))
  {
    const std::string info = run("pdfinfo '" + pdfPath + "'");
    EXPECT_NE(std::string::npos, info.find("14400 x 100 pts")) << info;
  }
}

TEST_F(DrawPdfTest, BadRecordsAreSkippedNotWritten)
{
  if (!hasTool("qpdf")) GTEST_SKIP() << "qpdf missing";
  DRAWPDF pdf;
  start(pdf, fontDir);
  CoutCapture capture;
  beginView(pdf, L"Bad");
  pdf.SetLayerName(OdString(L"Odd"));
  pdf.DrawLine(10, 10, 100, 100);
  pdf.DrawArc(200, 150, 50, -1e12, 1e12);
  pdf.DrawArc(200, 150, 40, 0, 360);
  pdf.CheckAttributes();
  COLOR_SET* set = pdf.GetCurrentColorSet();
  ASSERT_NE(nullptr, set);
  // Records the device would never make, as a corrupt drawing could.
  ARC_RECORD arc;
  arc.CenterX = 100;
  arc.CenterY = 100;
  arc.Radius = std::nan("");
  set->Arcs.push_back(arc);
  LINE_RECORD wide;
  wide.LineWidth = 1000.0;  // far above what libharu accepts
  wide.X2 = wide.Y2 = 50;
  set->Lines.push_back(wide);
  CIRCLE_RECORD circle;
  circle.CenterX = 1e30;
  circle.Radius = 5;
  set->Circles.push_back(circle);
  FONT_RECORD font;
  font.Size = 2000;  // above libharu's largest font size
  TEXT_RECORD t;
  t.X = 10;
  t.Y = 10;
  t.Text = L"huge";
  font.Texts.push_back(t);
  set->Fonts.push_back(font);
  FONT_RECORD small;
  small.Size = 10;
  t.Text = L"bell\a here";
  small.Texts.push_back(t);
  t.Text = L"ok";
  t.Rotation = 30;
  small.Texts.push_back(t);
  set->Fonts.push_back(small);
  endView(pdf, L"Bad");
  ASSERT_EQ(0, pdf.SaveDrawing());
  const std::string out = capture.text();
  EXPECT_NE(std::string::npos, out.find("Arc with invalid values skipped"));
  EXPECT_NE(std::string::npos, out.find("Circle with invalid values skipped"));
  EXPECT_NE(std::string::npos, out.find("Text size not allowed in PDF, texts skipped"));
  EXPECT_NE(std::string::npos, out.find("Text with control characters skipped"));
  EXPECT_NE(std::string::npos, out.find("PDF line width above 100, set to 100"));
  EXPECT_EQ(std::string::npos, out.find("ERROR: error_no")) << out;

  int status = 0;
  const std::string check = run("qpdf --check '" + pdfPath + "'", &status);
  EXPECT_EQ(0, status) << check;
  EXPECT_EQ(1, pageCount());
}

TEST_F(DrawPdfTest, MissingOrBrokenFontSkipsTextsOnly)
{
  if (!hasTool("qpdf")) GTEST_SKIP() << "qpdf missing";
  const std::string broken = dir + "/broken";
  mkdir(broken.c_str(), 0755);
  std::ofstream(broken + "/arial.ttf") << "not a font at all";
  struct Case
  {
    std::string folder;
    const char* message;
  } cases[] = {{dir + "/nofonts/", "Font file not found, texts are not drawn"},
               {broken, "Font file cannot be loaded, texts are not drawn"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.folder);
    DRAWPDF pdf;
    CoutCapture capture;
    start(pdf, c.folder);
    beginView(pdf, L"V");
    TEXT_DATA text;
    text.X = 30;
    text.Y = 30;
    text.Text = L"Hello";
    text.Height = 20;
    pdf.DrawText(text);
    endView(pdf, L"V");
    ASSERT_EQ(0, pdf.SaveDrawing());
    const std::string out = capture.text();
    const std::string sep = c.folder.back() == '/' ? "" : "/";
    EXPECT_NE(std::string::npos, out.find("Font Path: " + c.folder + sep + "arial.ttf"));
    EXPECT_NE(std::string::npos, out.find(c.message)) << out;
    int status = 0;
    run("qpdf --check '" + pdfPath + "'", &status);
    EXPECT_EQ(0, status);
    EXPECT_EQ(1, pageCount());
  }
}

TEST_F(DrawPdfTest, PasswordsProtectTheFileAndAreNeverPrinted)
{
  if (!hasTool("qpdf")) GTEST_SKIP() << "qpdf missing";
  struct Case
  {
    const char* user;
    const char* master;
    bool denyPrinting;
  } cases[] = {{"userpw", "masterpw", true}, {"", "masterpw", false}, {"onlyuser", "", true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.user) + "/" + c.master);
    DRAWPDF pdf;
    CoutCapture capture;
    g_verbose = true;
    start(pdf, fontDir);
    PdfSecurity security;
    security.UserPassword = c.user;
    security.MasterPassword = c.master;
    security.DenyPrinting = c.denyPrinting;
    security.DenyCopying = true;
    pdf.SetSecurity(security);
    beginView(pdf, L"Secret");
    endView(pdf, L"Secret");
    ASSERT_EQ(0, pdf.SaveDrawing());
    g_verbose = false;
    const std::string out = capture.text();
    EXPECT_EQ(std::string::npos, out.find("userpw"));
    EXPECT_EQ(std::string::npos, out.find("masterpw"));
    EXPECT_EQ(std::string::npos, out.find("onlyuser"));
    EXPECT_EQ(std::string::npos, out.find("NOT protected")) << out;

    int status = 0;
    const std::string enc =
        run("qpdf --show-encryption --password='" + std::string(c.user) + "' '" + pdfPath + "'",
            &status);
    EXPECT_EQ(0, status) << enc;
    EXPECT_NE(std::string::npos, enc.find("R = 3")) << enc;
    EXPECT_NE(std::string::npos, enc.find(c.denyPrinting ? "print low resolution: not allowed"
                                                         : "print low resolution: allowed"))
        << enc;
    EXPECT_NE(std::string::npos, enc.find("extract for any purpose: not allowed")) << enc;
    run("qpdf --check --password='" + std::string(c.user) + "' '" + pdfPath + "'", &status);
    EXPECT_EQ(0, status);
    if (*c.user)
    {
      run("qpdf --check '" + pdfPath + "'", &status);
      EXPECT_NE(0, status) << "a user password must be needed to open the file";
    }
    if (*c.master)
    {
      const std::string owner = run("qpdf --show-encryption --password='" + std::string(c.master) +
                                    "' '" + pdfPath + "'");
      EXPECT_NE(std::string::npos, owner.find("Supplied password is owner password")) << owner;
    }
  }
}

TEST_F(DrawPdfTest, FailedSaveReportsFailureAndLeavesNoFile)
{
  DRAWPDF pdf;
  start(pdf, fontDir);
  // The output folder does not exist.
  pdf.SetOutputFileName(OdString((dir + "/missing/plan.pdf").c_str()));
  beginView(pdf, L"V");
  endView(pdf, L"V");
  CoutCapture capture;
  EXPECT_EQ(1, pdf.SaveDrawing());
  EXPECT_NE(std::string::npos, capture.text().find("Error saving PDF File"));
  EXPECT_FALSE(fileExists(dir + "/missing/plan.pdf"));
  // A second save has no document left and says so.
  EXPECT_EQ(1, pdf.SaveDrawing());
}

TEST_F(DrawPdfTest, SaveWithoutDocumentFails)
{
  DRAWPDF pdf;
  CoutCapture capture;
  pdf.SetOutputFileName(OdString(pdfPath.c_str()));
  EXPECT_EQ(0, pdf.OutputDrawing());
  EXPECT_EQ(1, pdf.SaveDrawing());
  EXPECT_FALSE(fileExists(pdfPath));
}

TEST_F(DrawPdfTest, LayerNamesAreStandardized)
{
  DRAWPDF pdf;
  pdf.SetMinDistance(0.01);
  pdf.DefineView(OdString(L"V"), kViewModelSpace);
  struct Case
  {
    const wchar_t* name;
    const wchar_t* expected;
  } cases[] = {{L"  Plan (A)  ", L"Plan_A_"},
               {L"A & B", L"A__B"},
               {L"\u00C6sthetik-\u00DF", L"AEsthetik_SS"},
               {L"Caf\u00E9 \u00A7", L"Cafe_"},
               {L"x\\U+0416", L"x\\u0416"},
               {L"a___b", L"a__b"}};
  int i = 0;
  for (const Case& c : cases)
  {
    pdf.SetLayerName(OdString(c.name));
    pdf.DrawLine(0, i, 50, 50 + i);
    ++i;
  }
  pdf.StandardizeLayerNames();
  const VIEW_RECORD& view = pdf.GetViews().front();
  ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), view.Layers.size());
  for (size_t i = 0; i < view.Layers.size(); ++i)
    EXPECT_TRUE(view.Layers[i].StandardName == OdString(cases[i].expected))
        << i << ": " << view.Layers[i].StandardName.toAnsiCStr();
}

TEST_F(DrawPdfTest, PageOperatorsFollowTheRecords)
{
  if (!hasTool("qpdf")) GTEST_SKIP() << "qpdf missing";
  DRAWPDF pdf;
  start(pdf, fontDir);
  beginView(pdf, L"Ops");
  pdf.SetLayerName(OdString(L"Records"));
  pdf.CheckAttributes();
  COLOR_SET* set = pdf.GetCurrentColorSet();
  ASSERT_NE(nullptr, set);
  const double widths[] = {1, 1, 2};
  for (int i = 0; i < 3; ++i)
  {
    LINE_RECORD line;
    line.LineWidth = widths[i];
    line.X1 = 10;
    line.Y1 = 10 + 10 * i;
    line.X2 = 60;
    line.Y2 = 10 + 10 * i;
    set->Lines.push_back(line);
  }
  LINE_RECORD dot;  // too short to draw
  dot.LineWidth = 3;
  dot.X1 = dot.Y1 = 5;
  dot.X2 = dot.Y2 = 5.005;
  set->Lines.push_back(dot);
  const double circleWidths[] = {2, 1, 2};
  for (int i = 0; i < 3; ++i)
  {
    CIRCLE_RECORD c;
    c.LineWidth = circleWidths[i];
    c.CenterX = 100 + 50 * i;
    c.CenterY = 200;
    c.Radius = 20;
    set->Circles.push_back(c);
  }
  CIRCLE_RECORD tiny;
  tiny.CenterX = tiny.CenterY = 300;
  tiny.Radius = 0.2;
  set->Circles.push_back(tiny);
  FONT_RECORD font;
  font.Size = 10;
  TEXT_RECORD t;
  t.X = 20;
  t.Y = 250;
  t.Text = L"a\\\\b\\(c";
  font.Texts.push_back(t);
  t.Text = L"**empty**";
  t.Tag = L"TAG";
  font.Texts.push_back(t);
  set->Fonts.push_back(font);
  endView(pdf, L"Ops");
  ASSERT_EQ(0, pdf.SaveDrawing());

  const std::string content = uncompressed();
  // Two lines of width 1 in one stroke, then the width-2 line on its own; the
  // short line only changes the width.
  EXPECT_NE(std::string::npos, content.find("1.44 w\n10 10 m\n60 10 l\n10 20 m\n60 20 l\nS\n"
                                            "2.88 w\n10 30 m\n60 30 l\nS\n4.32 w\n"))
      << content;
  // Circles grouped by width: both of width 2 first, the tiny one never.
  const size_t first = content.find("120 200 m");
  const size_t third = content.find("220 200 m");
  const size_t second = content.find("170 200 m");
  ASSERT_NE(std::string::npos, first);
  EXPECT_LT(first, third);
  EXPECT_LT(third, second);
  EXPECT_EQ(std::string::npos, content.find("300.2 300 m"));
  // Text at 0.8 times its size, backslashes folded; the placeholder attribute not shown.
  EXPECT_NE(std::string::npos, content.find(" 8 Tf")) << content;
  EXPECT_NE(std::string::npos, content.find("(a\\\\b\\(c) Tj")) << content;
  EXPECT_EQ(std::string::npos, content.find("empty"));
}

TEST_F(DrawPdfTest, ColourModesWriteGreyLevels)
{
  if (!hasTool("qpdf")) GTEST_SKIP() << "qpdf missing";
  struct Case
  {
    int mode;
    const char* expected;
  } cases[] = {{2, "0.3 G\n0.3 g\n"}, {1, "0 G\n0 g\n"}, {0, "1 0 0 RG\n1 0 0 rg\n"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.mode);
    DRAWPDF pdf;
    start(pdf, fontDir);
    pdf.SetColorMode(c.mode);
    beginView(pdf, L"Grey");
    pdf.SetLayerName(OdString(L"Red"));
    pdf.SetColorIndex(2);
    pdf.DrawLine(10, 10, 200, 10);
    endView(pdf, L"Grey");
    ASSERT_EQ(0, pdf.SaveDrawing());
    const std::string content = uncompressed();
    EXPECT_NE(std::string::npos, content.find(c.expected)) << content;
  }
}

TEST_F(DrawPdfTest, FallbackFontPathAndHandlerLines)
{
  CoutCapture capture;
  {
    DRAWPDF pdf;
    DRAWPDF::SetProgramFolder("");
    EXPECT_EQ(0, pdf.CreateDrawing());
    DRAWPDF::SetProgramFolder(dir + "/");
    EXPECT_EQ(0, pdf.CreateDrawing());  // a second start replaces the document
  }
  DRAWPDF::SetProgramFolder("");
  DRAWPDF::ErrorHandler(0x1017, 13, nullptr);
  DRAWPDF::ErrorHandler(0x1017, 2, nullptr);
  const std::string out = capture.text();
  EXPECT_NE(std::string::npos, out.find("Font Path: /fonts/arial.ttf\n"));
  EXPECT_NE(std::string::npos, out.find("Font Path: " + dir + "/fonts/arial.ttf\n"));
  EXPECT_NE(std::string::npos,
            out.find("Error Opening PDF File for Write - Check if already open\n"));
  EXPECT_NE(std::string::npos, out.find("ERROR: error_no=1017, detail_no=2\n"));
}
