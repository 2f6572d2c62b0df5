// Whole output files of the SVG and JavaScript writers for a varied drawing,
// compared byte for byte with the files kept under golden/. The drawing mixes
// every step kind of the path text (relative, absolute, horizontal, vertical),
// rounding ties, negative zeros, very large and very small numbers, several
// widths, linetypes, colours given by index and by RGB, polylines, fills,
// points, circles, ellipses, arcs, texts, hyperlinks and block groups.
//
// When a file differs, the written file is kept beside the temporary folder's
// name in the failure message so the difference can be inspected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DRAWSNAP.h"
#include "DRAWSVG.h"

namespace
{
std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Uniform numbers from the raw generator output, so every standard library
// draws the same drawing.
struct Numbers
{
  std::mt19937_64 Engine{20261216};
  double unit() { return static_cast<double>(Engine() >> 11) * 0x1.0p-53; }
  double range(double low, double high) { return low + (high - low) * unit(); }
};

// Numbers whose text is easy to get wrong: ties at the second and third
// decimal (exact in binary), values just below and above them, values that
// round to a negative zero, and long integer parts.
const double kAwkward[] = {0.125,  0.375,   0.625,     1.005,    2.675,    0.045,   99.995,
                           0.0049, -0.0049, -0.004,    0.001,    12.5,     7.0,     1234.5678,
                           1.0e-7, 0.00051, 99999.995, 3.999999, 4.000001, 0.09999, 0.10001};

// One view of everything the writers draw, on top of a random base.
template <class Writer>
void drawViewContent(Writer& w, Numbers& n, int layers)
{
  for (int l = 0; l < layers; ++l)
  {
    const std::wstring name =
        L"Layer " + std::to_wstring(l) + (l == 1 ? L" W\u00e4nde & <x>" : L"");
    w.SetLayerName(OdString(name.c_str()));
    if (l == 2)
      w.SetColorRGB(12, 200, 99);
    else
      w.SetColorIndex(1 + l % 7);
    w.SetLineType(OdString(l == 3 ? L"DASHDOT" : (l == 4 ? L"HIDDEN" : L"CONTINUOUS")));
    const double widths[] = {0.05, 0.25, 2.0};
    for (double width : widths)
    {
      w.SetLineWidth(width);
      for (int i = 0; i < 12; ++i)
      {
        const double x = n.range(0.0, 5000.0), y = n.range(0.0, 5000.0);
        switch (i % 6)
        {
          case 0:
            w.DrawLine(x, y, x + n.range(-99.0, 99.0), y);
            break;  // h
          case 1:
            w.DrawLine(x, y, x + n.range(150.0, 900.0), y);
            break;  // H
          case 2:
            w.DrawLine(x, y, x, y + n.range(-99.0, 99.0));
            break;  // v
          case 3:
            w.DrawLine(x, y, x, y - n.range(150.0, 900.0));
            break;  // V
          case 4:
            w.DrawLine(x, y, x + n.range(-99, 99), y + n.range(-99, 99));
            break;  // l
          default:
            w.DrawLine(x, y, x + n.range(100, 900), y + n.range(-900, 900));
            break;
        }
        w.DrawArc(x, y, n.range(0.2, 400.0), n.range(-360.0, 360.0), n.range(-360.0, 360.0));
      }
    }
    // Awkward numbers as coordinates, offsets and radii.
    for (double a : kAwkward)
    {
      w.DrawLine(1000.0 + a, 1000.0 - a, 1000.0 + 2.0 * a, 1300.0 + a);
      w.DrawLine(2000.0 + a, 2000.0, 2000.0 - a * 3.0, 2000.0);
      w.DrawArc(3000.0 + a, 3000.0 + a, 1.0 + a, a * 10.0, 200.0 + a);
    }
    std::vector<WrPoint2d> poly;
    for (int i = 0; i < 30; ++i) poly.emplace_back(n.range(0.0, 5000.0), n.range(0.0, 5000.0));
    for (int i = 0; i < 14; ++i) poly.emplace_back(poly.back().x + i * 0.37, poly.back().y);
    w.SetEntityHandle(0x1A2B + static_cast<std::uint64_t>(l));
    w.DrawPolyline(poly, 0);
    w.DrawPolyline({{10, 10}, {60, 10}, {60, 70}, {10, 70}, {10, 10}}, 1);
    w.DrawCircle(n.range(0.0, 5000.0), n.range(0.0, 5000.0), n.range(1.0, 80.0));
    w.DrawCircle(2500.125, 2500.375, 0.2);
    w.DrawEllipse(n.range(0.0, 5000.0), n.range(0.0, 5000.0), 33.3333, 12.5, 0, 0);
    w.DrawBezier(100, 100, 300, 900, 700, -200, 1100, 400);
    for (int i = 0; i < 5; ++i) w.AddPoint(n.range(0.0, 5000.0), n.range(0.0, 5000.0));
    TEXT_DATA t;
    t.X = n.range(0.0, 5000.0);
    t.Y = n.range(0.0, 5000.0);
    t.Text = l == 1 ? L"Gr\u00fc\u00dfe & <tags> \"q\" 'a' \\ (x) \u20ac" : L"Room 101";
    t.FontName = l == 2 ? "Courier New" : "Arial";
    t.Height = 2.5 + l;
    t.Rotation = l == 1 ? 30.7 : 0.0;
    t.Extra = l == 1 ? 0.5 : 0.9;
    w.DrawText(t);
  }
  // A hyperlink area and a block group.
  w.SetLayerName(OdString(L"Links"));
  w.SetColorIndex(5);
  w.SetHyperlink(OdString(L"https://example.com/a?b=1&c=\"2\""), OdString(L"Link <one>"));
  w.DrawPolyline({{400, 400}, {900, 400}, {900, 700}, {400, 700}, {400, 400}}, 0);
  w.DrawCircle(650, 550, 40);
  w.ClearHyperlink();
  w.BeginGroup(OdString(L"Door Block"));
  w.SetLayerName(OdString(L"Doors"));
  w.SetColorIndex(3);
  w.DrawLine(10, 10, 20, 20);
  w.DrawArc(15, 15, 5, 0, 90);
  w.EndGroup(OdString(L"Door Block"));
}

// The whole drawing: a model view and a layout with coordinates far from the origin.
template <class Writer>
void drawVaried(Writer& w)
{
  Numbers n;
  w.DefineView(OdString(L"Model"), kViewModelSpace);
  drawViewContent(w, n, 5);
  w.SaveViewSettings(OdString(L"Model"));
  w.DefineView(OdString(L"Far"), kViewLayout);
  w.SetLayerName(OdString(L"Far"));
  w.SetColorIndex(1);
  w.SetLineWidth(0.25);
  const double far[] = {123456789.125, -98765432.375, 4503599627370495.5, 9.0e15,
                        1.0e17,        -1.0e16,       0.000000001,        123456.7890123};
  for (double a : far)
  {
    w.DrawLine(a, 1.0, a + 1.0, 2.5);
    w.DrawLine(1.0, a, 250.0, a);
    w.DrawArc(a, a, 1.0 + a * 1e-9, 0, 270);
  }
  w.SaveViewSettings(OdString(L"Far"));
}

class WriterGolden : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    char tmpl[] = "/tmp/writergoldenXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    Dir = tmpl;
  }
  void TearDown() override
  {
    if (!HasFailure()) std::system(("rm -rf '" + Dir + "'").c_str());
  }

  // Compares `<Dir>/<name>` with the golden file of the same name.
  void expectGolden(const std::string& name)
  {
    const std::string written = readFile(Dir + "/" + name);
    const std::string golden = readFile(std::string(WRITER_GOLDEN_DIR) + "/" + name);
    ASSERT_FALSE(golden.empty()) << "no golden file " << name << "; written file kept in " << Dir;
    EXPECT_TRUE(written == golden) << name << " differs; written file kept in " << Dir;
  }

  std::string Dir;
};

// Writes the drawing with the SVG writer at the given precision into <Dir>/<base>*.svg.
void writeSvg(const std::string& dir, const char* base, int precision, bool textEscapes)
{
  DRAWSVG w;
  w.SetCoordinatePrecision(precision);
  if (textEscapes) w.SetSvgTextFlag();
  w.SetOutputFileName(OdString((dir + "/" + base).c_str()));
  drawVaried(w);
  ASSERT_EQ(0, w.OutputDrawing());
}

void writeJs(const std::string& dir, const char* base, int precision)
{
  DRAWSNAP w;
  w.SetCoordinatePrecision(precision);
  w.ResetFile();
  OdString name((dir + "/" + base + ".svg").c_str());
  w.FixOutputName(name);
  w.SetOutputFileName(name);
  drawVaried(w);
  ASSERT_EQ(0, w.OutputDrawing());
}
}  // namespace

TEST_F(WriterGolden, SvgFilesAreUnchanged)
{
  writeSvg(Dir, "plan", 2, false);
  expectGolden("plan.svg");
  expectGolden("plan__Layout01.svg");
  writeSvg(Dir, "fine", 4, true);
  expectGolden("fine.svg");
  expectGolden("fine__Layout01.svg");
}

TEST_F(WriterGolden, ScriptFilesAreUnchanged)
{
  writeJs(Dir, "plan", 2);
  expectGolden("plan.js");
  expectGolden("plan__Layout01.js");
  writeJs(Dir, "coarse", 0);
  expectGolden("coarse.js");
  expectGolden("coarse__Layout01.js");
  writeJs(Dir, "fine", 3);
  expectGolden("fine.js");
  expectGolden("fine__Layout01.js");
}
