// Texts: font records, escape clean-up, dropped texts, the empty-view placeholder.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TRANS_BASE2.h"

namespace
{
class TextTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    base.SetMinDistance(0.01);
    base.DefineView(OdString(L"V"), kViewModelSpace);
    base.SetLayerName(OdString(L"T"));
  }
  static TEXT_DATA item(const wchar_t* text, const char* font = "", double height = 2.5)
  {
    TEXT_DATA d;
    d.X = 1;
    d.Y = 2;
    d.Text = text;
    d.FontName = font;
    d.Height = height;
    d.Rotation = 30;
    d.Extra = 0.9;
    return d;
  }
  const COLOR_SET& set()
  {
    base.CheckAttributes();
    return *base.GetCurrentColorSet();
  }
  TRANS_BASE2 base;
};
}  // namespace

TEST_F(TextTest, FontRecordsByNameAndSize)
{
  base.DrawText(item(L"a"));
  base.DrawText(item(L"b", "TXT"));
  base.DrawText(item(L"c", "ROMANS", 2.5));
  base.DrawText(item(L"d", "ROMANS", 2.5000001));
  base.DrawText(item(L"e", "ROMANS", 2.5));
  const auto& fonts = set().Fonts;
  ASSERT_EQ(4u, fonts.size());
  EXPECT_EQ("Arial", fonts[0].FontName);
  EXPECT_EQ("arial", fonts[1].FontName);
  EXPECT_EQ("ROMANS", fonts[2].FontName);
  EXPECT_EQ(2u, fonts[2].Texts.size());
  EXPECT_EQ(1u, fonts[3].Texts.size());
  const TEXT_RECORD& t = fonts[0].Texts[0];
  EXPECT_EQ(OdString(L"a"), t.Text);
  EXPECT_EQ(1, t.X);
  EXPECT_EQ(2, t.Y);
  EXPECT_EQ(30, t.Rotation);
  EXPECT_EQ(0.9, t.Extra);
  EXPECT_EQ(0, fonts[0].Written);
}

TEST_F(TextTest, EscapeCleanUp)
{
  const struct
  {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {{L"50\\U+00B0", L"50\\u00B0"},    {L"C:\\temp", L"C:\\\\temp"},
               {L"a\\(b\\)", L"a(b)"},           {L"it''s", L"it\"s"},
               {L"say \\\"x\\\"", L"say \"x\""}, {L"\\M+19900", L"\\u2122"}};
  for (const auto& c : cases) base.DrawText(item(c.in, "F"));
  const auto& texts = set().Fonts[0].Texts;
  ASSERT_EQ(6u, texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(OdString(cases[i].out), texts[i].Text) << OdString(cases[i].in).toAnsiCStr();
}

TEST_F(TextTest, DroppedTexts)
{
  base.DrawText(item(L"XREF plan.DWG"));
  base.DrawText(item(L""));
  base.DrawText(item(L"\x01\x02\n"));  // nothing left once control characters go
  TEXT_DATA bad = item(L"nan");
  bad.X = std::numeric_limits<double>::quiet_NaN();
  base.DrawText(bad);
  EXPECT_TRUE(base.GetCurrentColorSet() == nullptr || base.GetCurrentColorSet()->Fonts.empty());
  base.DrawText(item(L".dwg xref"));
  base.DrawText(item(L"a\tb\x07"));
  base.DrawText(item(L"tiny", "F", 0.005));
  ASSERT_EQ(2u, set().Fonts.size());
  EXPECT_EQ(OdString(L".dwg xref"), set().Fonts[0].Texts[0].Text);
  EXPECT_EQ(OdString(L"ab"), set().Fonts[0].Texts[1].Text);
  EXPECT_EQ(0, set().Fonts[1].Texts[0].Rotation);
}

TEST_F(TextTest, AttributeTagsAreCopied)
{
  base.SetAttributeTag(OdString(L"ROOM"), true);
  base.DrawText(item(L"101"));
  base.ClearAttributeTag();
  base.DrawText(item(L"102"));
  const auto& texts = set().Fonts[0].Texts;
  ASSERT_EQ(2u, texts.size());
  EXPECT_EQ(OdString(L"ROOM"), texts[0].Tag);
  EXPECT_EQ(1, texts[0].Invisible);
  EXPECT_TRUE(texts[1].Tag.isEmpty());
}

TEST_F(TextTest, TextsOnNodeLayersAreNotRecorded)
{
  base.SetLayerName(OdString(L"NODE_12"));
  base.CheckAttributes();
  base.DrawText(item(L"room"));
  base.SetLayerName(OdString(L"T"));
  base.CheckAttributes();
  EXPECT_TRUE(base.GetCurrentColorSet()->Fonts.empty());
}

TEST(TransBaseStrokeFontsTest, ExactNamesOnly)
{
  TRANS_BASE2 base;
  EXPECT_FALSE(base.IsStrokeFont("HEBREW"));
  base.SetStrokeFonts({"SIVAN", "HEBREW"});
  EXPECT_TRUE(base.IsStrokeFont("HEBREW"));
  EXPECT_FALSE(base.IsStrokeFont("hebrew"));
  EXPECT_FALSE(base.IsStrokeFont("HEBREW.SHX"));
}

TEST(TransBaseEmptyViewTest, Placeholder)
{
  TRANS_BASE2 base;
  base.SetPageExtent(2500);
  base.DefineView(OdString(L"V"), kViewModelSpace);
  base.AddExtentsPoint(true, 1, 1);  // no first-point flag left pending
  base.DrawEmptyView();
  const VIEW_RECORD& v = *base.GetCurrentView();
  ASSERT_EQ(1u, v.Layers.size());
  EXPECT_EQ(OdString(L"0"), v.Layers[0].Name);
  const COLOR_SET& s = v.Layers[0].Sets[0];
  EXPECT_EQ(14, s.ColorIndex);
  ASSERT_EQ(1u, s.Paths.size());
  EXPECT_EQ(5, s.Paths[0].Count);
  EXPECT_EQ(10, s.Paths[0].Points[2].y);
  ASSERT_EQ(1u, s.Fonts.size());
  EXPECT_EQ("Arial", s.Fonts[0].FontName);
  EXPECT_NEAR(178.571, s.Fonts[0].Size, 1e-3);
  const TEXT_RECORD& t = s.Fonts[0].Texts[0];
  EXPECT_EQ(OdString(L"Empty View"), t.Text);
  EXPECT_EQ(250, t.X);
  EXPECT_EQ(1375, t.Y);
  EXPECT_EQ(20, t.Rotation);
  EXPECT_EQ(0, base.GetPageExtents().minPoint().x);
  EXPECT_EQ(3000, base.GetPageExtents().maxPoint().x);
  EXPECT_EQ(2500, base.GetPageExtents().maxPoint().y);
  EXPECT_EQ(0, base.GetUnitsCode());
}

TEST(TransBaseEmptyViewTest, WithoutAViewNothingIsFiled)
{
  TRANS_BASE2 base;
  testing::internal::CaptureStdout();
  base.DrawEmptyView();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, out.find("Error in SetFont"));
  EXPECT_TRUE(base.GetViews().empty());
}
