// Colours, linetypes and line widths; colour sets per layer and colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TRANS_BASE2.h"
#include "WriterServices.h"

namespace
{
class TrueColorWriter final : public TRANS_BASE2
{
 public:
  int SupportsTrueColor() override { return 1; }
};

struct Rgb
{
  int r, g, b;
};

Rgb entry(const TRANS_BASE2& base, int i)
{
  const RGB_COLOR& c = base.GetColors()[static_cast<std::size_t>(i)];
  return {c.Red, c.Green, c.Blue};
}

#define EXPECT_RGB(base, i, R, G, B)       \
  do                                       \
  {                                        \
    const Rgb c_ = entry(base, i);         \
    EXPECT_EQ(R, c_.r) << "entry " << (i); \
    EXPECT_EQ(G, c_.g) << "entry " << (i); \
    EXPECT_EQ(B, c_.b) << "entry " << (i); \
  } while (0)
}  // namespace

TEST(TransBaseColorsTest, ConstructionTable)
{
  TRANS_BASE2 base;
  ASSERT_EQ(16u, base.GetColors().size());
  EXPECT_RGB(base, 0, 0, 0, 0);
  EXPECT_RGB(base, 1, 255, 255, 255);
  EXPECT_RGB(base, 2, 255, 0, 0);
  EXPECT_RGB(base, 8, 192, 192, 192);
  EXPECT_RGB(base, 15, 0, 128, 128);
}

TEST(TransBaseColorsTest, Table256)
{
  TRANS_BASE2 base;
  base.SetColorTableMode(1000);
  EXPECT_EQ(1000, base.GetColorTableMode());
  ASSERT_EQ(256, base.GetColorCount());
  ASSERT_EQ(256u, base.GetColors().size());
  EXPECT_RGB(base, 9, 166, 202, 240);
  EXPECT_RGB(base, 10, 0, 0, 0);
  EXPECT_RGB(base, 11, 0, 0, 51);
  EXPECT_RGB(base, 16, 0, 51, 0);
  EXPECT_RGB(base, 225, 255, 255, 255);
  EXPECT_RGB(base, 226, 0, 0, 0);
  EXPECT_RGB(base, 227, 13, 13, 13);
  EXPECT_RGB(base, 245, 255, 255, 255);
  EXPECT_RGB(base, 246, 255, 251, 240);
  EXPECT_RGB(base, 255, 255, 255, 255);

  TRANS_BASE2 other;
  other.SetColorTableMode(5);
  EXPECT_EQ(16, other.GetColorCount());
}

TEST(TransBaseColorsTest, PaletteEntries)
{
  TRANS_BASE2 base;
  base.SetColorTableMode(1000);
  EXPECT_EQ(1, base.SetPaletteEntry(300, 1, 2, 3));
  EXPECT_EQ(257, base.GetColorCount());
  EXPECT_RGB(base, 256, 1, 2, 3);
  EXPECT_EQ(0, base.SetPaletteEntry(3, 9, 8, 7));
  EXPECT_RGB(base, 3, 9, 8, 7);
  EXPECT_EQ(1, base.SetPaletteEntry(-1, 9, 9, 9));
  EXPECT_EQ(257, base.GetColorCount());
}

TEST(TransBaseColorsTest, ColorIndexZeroMeansSeven)
{
  TRANS_BASE2 base;
  base.SetColorIndex(0);
  EXPECT_EQ(7, base.GetColorIndex());
  EXPECT_EQ(7, base.GetNewColorIndex());
  base.SetColorIndex(12);
  EXPECT_EQ(12, base.ApplyColor());
}

TEST(TransBaseColorsTest, TrueColorMatchesOrAppends)
{
  TrueColorWriter base;
  EXPECT_EQ(2, base.SetColorRGB(255, 0, 0));
  EXPECT_EQ(2, base.GetColorIndex());
  EXPECT_EQ(16, base.SetColorRGB(0, 0, 0));  // entry 0 is never matched
  EXPECT_EQ(17, base.GetColorCount());
  EXPECT_EQ(16, base.SetColorRGB(0, 0, 0));
  EXPECT_EQ(17, base.GetColorCount());
}

TEST(TransBaseColorsTest, WithoutTrueColorTheNearestEntryWins)
{
  TRANS_BASE2 base;
  EXPECT_EQ(2, base.SetColorRGB(250, 5, 5));
  EXPECT_EQ(0, base.SetColorRGB(1, 1, 1));
  EXPECT_EQ(7, base.GetColorIndex());
  EXPECT_EQ(16, base.GetColorCount());
}

TEST(TransBaseColorsTest, ColorNames)
{
  TrueColorWriter base;
  const struct
  {
    int r, g, b;
    const char* name;
  } cases[] = {
      {0, 255, 0, "green"},     {0, 128, 0, "rgb(0,128,0)"}, {128, 0, 128, "rgb(128,0,128)"},
      {255, 255, 255, "white"}, {255, 0, 255, "magenta"},    {0, 255, 255, "cyan"},
      {255, 255, 0, "yellow"},  {0, 0, 255, "blue"},         {255, 0, 0, "red"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.name, base.GetColorName(base.SetColorRGB(c.r, c.g, c.b))) << c.name;
  EXPECT_EQ("black", base.GetColorName(0));
  EXPECT_EQ("black", base.GetColorName(-1));
  EXPECT_EQ("black", base.GetColorName(100000));
  base.SetColorMode(1);
  EXPECT_EQ("black", base.GetColorName(2));
  EXPECT_DOUBLE_EQ(0.3 * 10 + 0.59 * 20 + 0.11 * 30, TRANS_BASE2::GetGrayLevel(10, 20, 30));
}

TEST(TransBaseLineTypesTest, NameToIndexTable)
{
  const struct
  {
    const wchar_t* name;
    int index;
  } cases[] = {{L"Dashed", 1},      {L"DASHED2", 1},      {L"DASHEDX2", 2},    {L"DASHDOTX2", 4},
               {L"DOTX2", 3},       {L"Center2", 7},      {L"verdeckt", 3},    {L"DGN_STYLE_4", 12},
               {L"DGN STYLE 1", 9}, {L"Strichpunkt", 4},  {L"gestrichelt", 1}, {L"HIDDEN2", 5},
               {L"DIVIDE", 6},      {L"PHANTOM", 8},      {L"DGN2", 10},       {L"DGN3", 11},
               {L"DGN5", 13},       {L"DGN_STYLE_6", 14}, {L"DGN STYLE 7", 15}};
  for (const auto& c : cases)
  {
    TRANS_BASE2 base;
    EXPECT_EQ(0, base.SetLineType(OdString(c.name)));
    EXPECT_EQ(c.index, base.GetLineType()) << OdString(c.name).toAnsiCStr();
  }
}

TEST(TransBaseLineTypesTest, UnknownNamesAreReportedOnce)
{
  TRANS_BASE2 base;
  base.SetLineType(OdString(L"DASHED"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, base.SetLineType(OdString(L"ACAD_ISO02W100")));
  EXPECT_EQ(1, base.GetLineType());
  base.SetLineType(OdString(L"DASHED"));
  EXPECT_EQ(1, base.SetLineType(OdString(L"acad_iso02w100")));
  EXPECT_EQ("Unknown Line Type: ACAD_ISO02W100\n", testing::internal::GetCapturedStdout());
}

TEST(TransBaseLineTypesTest, ContinuousResets)
{
  TRANS_BASE2 base;
  base.SetLineType(OdString(L"DASHED"));
  base.ResetLineType();
  EXPECT_EQ(0, base.GetLineType());
  EXPECT_EQ(0, base.SetLineType(OdString(L"DASHED")));
  EXPECT_EQ(1, base.GetLineType());

  testing::internal::CaptureStdout();
  EXPECT_EQ(1, base.SetLineType(OdString(L"CONTINUOUS2")));
  EXPECT_EQ(0, base.GetLineType());
  base.SetLineType(OdString(L"DASHED"));
  EXPECT_EQ(1, base.SetLineType(OdString(L"continuous2")));  // lower case does not reset first
  EXPECT_EQ(1, base.GetLineType());
  EXPECT_EQ("Unknown Line Type: CONTINUOUS2\n", testing::internal::GetCapturedStdout());
}

TEST(TransBaseLineWidthsTest, WidthRules)
{
  const struct
  {
    double in;
    int force;
    double out;
  } cases[] = {
      {0.25, 0, 0.25}, {0.0, 0, 0.01}, {150.0, 0, 0.01}, {std::nan(""), 0, 0.01}, {0.25, 1, 0.001}};
  for (const auto& c : cases)
  {
    TRANS_BASE2 base;
    base.DefineView(OdString(L"V"), kViewModelSpace);
    base.SetForceMinLineWidth(c.force);
    base.SetLineWidth(c.in);
    base.CheckAttributes();
    EXPECT_DOUBLE_EQ(c.out, base.GetLineWidth()) << c.in;
    ASSERT_EQ(1u, base.GetLineWidths().size());
    EXPECT_DOUBLE_EQ(c.out, base.GetLineWidths()[0]);
  }
}

TEST(TransBaseLineWidthsTest, RegisteredWidths)
{
  TRANS_BASE2 base;
  EXPECT_EQ(0.25, base.RegisterLineWidth(0.25));
  base.RegisterLineWidth(0.255);
  EXPECT_EQ(1u, base.GetLineWidths().size());
  base.RegisterLineWidth(0.27);
  EXPECT_EQ(2u, base.GetLineWidths().size());
  EXPECT_EQ(1, base.GetLineWidthIndex(0.27));
  EXPECT_EQ(0, base.GetLineWidthIndex(0.3));
}

TEST(TransBaseLineWidthsTest, DwfWidthsAreDividedOnce)
{
  TRANS_BASE2 base;
  base.DefineView(OdString(L"V"), kViewModelSpace);
  writer_services::setInputIsDwf(true);
  base.SetLineWidth(0.5);
  writer_services::setInputIsDwf(false);
  EXPECT_DOUBLE_EQ(0.025, base.GetLineWidth());
  base.CheckAttributes();
  base.CheckAttributes();
  EXPECT_DOUBLE_EQ(0.025, base.GetLineWidth());
}

TEST(TransBaseColorSetsTest, RecordsAreFiledPerLayerAndColour)
{
  TRANS_BASE2 base;
  base.SetMinDistance(0.01);
  base.DefineView(OdString(L"V"), kViewModelSpace);
  base.DrawLine(0, 0, 1, 0);  // empty layer name files under "0"
  base.SetLayerName(OdString(L"Walls"));
  base.SetColorIndex(1);
  base.DrawLine(0, 1, 1, 1);
  base.SetColorIndex(3);
  base.DrawLine(0, 2, 1, 2);
  base.SetColorIndex(1);
  base.DrawLine(0, 3, 1, 3);
  base.SetLayerName(OdString(L"walls"));  // layer names compare with case
  base.DrawLine(0, 4, 1, 4);

  const VIEW_RECORD& v = *base.GetCurrentView();
  ASSERT_EQ(3u, v.Layers.size());
  EXPECT_EQ(OdString(L"0"), v.Layers[0].Name);
  EXPECT_EQ(7, v.Layers[0].Sets[0].ColorIndex);
  const LAYER_REC& walls = v.Layers[1];
  EXPECT_EQ(OdString(L"Walls"), walls.Name);
  ASSERT_EQ(2u, walls.Sets.size());
  EXPECT_EQ(1, walls.Sets[0].ColorIndex);
  EXPECT_EQ(OdString(L"Walls"), walls.Sets[0].LayerName);
  EXPECT_EQ(2u, walls.Sets[0].Lines.size());
  EXPECT_EQ(3, walls.Sets[1].ColorIndex);
  EXPECT_EQ(1u, walls.Sets[1].Lines.size());
  EXPECT_EQ(OdString(L"walls"), v.Layers[2].Name);
}

TEST(TransBaseColorSetsTest, NodeLayers)
{
  TRANS_BASE2 base;
  base.SetMinDistance(0.01);
  base.DefineView(OdString(L"V"), kViewModelSpace);
  base.SetLayerName(OdString(L"NODE_AB"));
  base.CheckAttributes();
  EXPECT_TRUE(base.IsInNode());
  EXPECT_EQ(OdString(L"AB"), base.GetNodeName());
  base.SetLayerName(OdString(L"NODE_A"));
  base.CheckAttributes();
  EXPECT_EQ(OdString(L"NODE_A"), base.GetNodeName());
  base.DrawPolyline({{0, 0}, {5, 0}, {5, 5}}, 0);
  ASSERT_EQ(2u, base.GetNodes().size());
  EXPECT_EQ(1u, base.GetNodes()[1].Paths.size());
  base.SetLayerName(OdString(L"Other"));
  base.CheckAttributes();
  EXPECT_FALSE(base.IsInNode());
}

// Many layers visited in a scattered order, each in several colours: every
// line lands in the set of its layer and colour, layers and sets in first-use
// order, the same whether the view's list is short or long.
TEST(TransBaseColorSetsTest, ManyLayersInScatteredOrder)
{
  for (int layerCount : {5, 40})
  {
    TRANS_BASE2 base;
    base.SetMinDistance(0.01);
    base.DefineView(OdString(L"V"), kViewModelSpace);
    std::vector<int> layerOrder, expectedLines(static_cast<std::size_t>(layerCount * 3), 0);
    for (int i = 0; i < 600; ++i)
    {
      const int layer = (i * 7) % layerCount, colour = 1 + (i / 3) % 3;
      base.SetLayerName(OdString((L"L" + std::to_wstring(layer)).c_str()));
      base.SetColorIndex(colour);
      base.DrawLine(i, 0, i + 1, 1);
      if (std::find(layerOrder.begin(), layerOrder.end(), layer) == layerOrder.end())
        layerOrder.push_back(layer);
      ++expectedLines[static_cast<std::size_t>(layer * 3 + colour - 1)];
    }
    const VIEW_RECORD& v = *base.GetCurrentView();
    ASSERT_EQ(static_cast<std::size_t>(layerCount), v.Layers.size());
    for (std::size_t l = 0; l < v.Layers.size(); ++l)
    {
      const LAYER_REC& rec = v.Layers[l];
      EXPECT_EQ(OdString((L"L" + std::to_wstring(layerOrder[l])).c_str()), rec.Name);
      for (const COLOR_SET& set : rec.Sets)
      {
        EXPECT_EQ(rec.Name, set.LayerName);
        EXPECT_EQ(expectedLines[static_cast<std::size_t>(layerOrder[l] * 3 + set.ColorIndex - 1)],
                  static_cast<int>(set.Lines.size()))
            << layerCount << " layers, layer " << layerOrder[l] << " colour " << set.ColorIndex;
      }
    }
  }
}

// Layer names changed after filing (trimmed when they are standardised) are
// found under their new names by later primitives: the first layer of a name
// with a set in the colour wins, else the first layer of the name gets one.
TEST(TransBaseColorSetsTest, LayersRenamedByStandardisingAreFoundAgain)
{
  TRANS_BASE2 base;
  base.SetMinDistance(0.01);
  base.DefineView(OdString(L"V"), kViewModelSpace);
  for (int i = 0; i < 30; ++i)
  {
    base.SetLayerName(OdString((L"L" + std::to_wstring(i)).c_str()));
    base.DrawLine(0, i, 1, i);
  }
  base.SetLayerName(OdString(L" Walls "));
  base.SetColorIndex(1);
  base.DrawLine(0, 40, 1, 40);
  base.SetLayerName(OdString(L"Walls"));
  base.SetColorIndex(2);
  base.DrawLine(0, 41, 1, 41);
  base.StandardizeLayerNames();  // " Walls " becomes a second "Walls"

  const VIEW_RECORD& v = *base.GetCurrentView();
  ASSERT_EQ(32u, v.Layers.size());
  ASSERT_EQ(OdString(L"Walls"), v.Layers[30].Name);
  ASSERT_EQ(OdString(L"Walls"), v.Layers[31].Name);
  base.SetColorIndex(2);  // only the second "Walls" has colour 2
  base.SetLayerName(OdString(L"Walls"));
  base.DrawLine(0, 42, 1, 42);
  EXPECT_EQ(2u, v.Layers[31].Sets[0].Lines.size());
  base.SetColorIndex(3);  // no set in colour 3: the first "Walls" gets it
  base.DrawLine(0, 43, 1, 43);
  ASSERT_EQ(2u, v.Layers[30].Sets.size());
  EXPECT_EQ(3, v.Layers[30].Sets[1].ColorIndex);
  EXPECT_EQ(1u, v.Layers[31].Sets.size());
  base.SetColorIndex(1);
  base.DrawLine(0, 44, 1, 44);
  EXPECT_EQ(2u, v.Layers[30].Sets[0].Lines.size());
  EXPECT_EQ(32u, v.Layers.size());
}
