// Translator base: slot defaults, set-up values, file names, page list, hyperlink lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "TRANS_BASE2.h"
#include "WriterServices.h"

TEST(TransBaseSetupTest, SlotDefaults)
{
  TRANS_BASE2 base;
  OdString name(L"out.svg");
  EXPECT_EQ(1, base.CreateDrawing());
  EXPECT_EQ(1, base.SaveDrawing());
  EXPECT_EQ(1, base.OutputDrawing());
  EXPECT_EQ(0, base.IsVectorOutput());
  EXPECT_EQ(1, base.FixOutputName(name));
  EXPECT_EQ(OdString(L"out.svg"), name);
  base.WriteOutput();
  EXPECT_EQ(0, base.NewPage());
  EXPECT_EQ(0, base.IsPagedOutput());
  EXPECT_EQ(0, base.IsRasterOutput());
  EXPECT_EQ(0, base.SupportsTrueColor());
  EXPECT_EQ(0, base.GetFormatCode());
  EXPECT_EQ(1, base.IsSingleDocument());
}

namespace
{
// A writer overriding a slot, as the PDF, SVG and JavaScript writers do.
class TestWriter final : public TRANS_BASE2
{
 public:
  int FixOutputName(OdString& name) override
  {
    name += L".js";
    return 1;
  }
  int GetFormatCode() override { return 1020; }
};
}  // namespace

TEST(TransBaseSetupTest, WritersOverrideSlots)
{
  TestWriter writer;
  TRANS_BASE2& base = writer;
  OdString name(L"a");
  base.FixOutputName(name);
  EXPECT_EQ(OdString(L"a.js"), name);
  EXPECT_EQ(1020, base.GetFormatCode());
}

TEST(TransBaseSetupTest, ConstructionDefaults)
{
  TRANS_BASE2 base;
  EXPECT_EQ(15.1, base.GetMinDistance());
  EXPECT_EQ(1.0, base.GetScale());
  EXPECT_EQ(1.0, base.GetLineWidthScale());
  EXPECT_EQ(0.01, base.GetMinLineWidth());
  EXPECT_EQ(2, base.GetCoordinatePrecision());
  EXPECT_EQ(0.02, base.GetSvgWidthFactor());
  EXPECT_EQ(1.0, base.GetSvgScale());
  EXPECT_EQ(1, base.GetFileOption());
  EXPECT_EQ(7, base.GetColorIndex());
  EXPECT_EQ(7, base.GetNewColorIndex());
  EXPECT_EQ(0, base.GetLineType());
  EXPECT_EQ(OdString(L"CONTINUOUS"), base.GetLastLineTypeName());
  EXPECT_EQ(16, base.GetColorCount());
  EXPECT_FALSE(base.IsTextAsGeometry());
  EXPECT_EQ(nullptr, base.GetCurrentView());
}

TEST(TransBaseSetupTest, LineWidthScaleIsBounded)
{
  TRANS_BASE2 base;
  testing::internal::CaptureStdout();
  base.SetLineWidthScale(0.01);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_EQ(0.01, base.GetLineWidthScale());

  testing::internal::CaptureStdout();
  base.SetLineWidthScale(0.005);
  EXPECT_EQ("LineWidthScale out of bounds. Limitted to 0.01. Was: 0.005\n",
            testing::internal::GetCapturedStdout());
  EXPECT_EQ(0.01, base.GetLineWidthScale());

  testing::internal::CaptureStdout();
  base.SetLineWidthScale(std::nan(""));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(0.01, base.GetLineWidthScale());
}

TEST(TransBaseSetupTest, OutputNames)
{
  TRANS_BASE2 base;
  base.SetOutputFileName(OdString(L"out/draw.a.svg"));
  EXPECT_EQ(OdString(L"out/draw.a.svg"), base.GetOutputFileName());
  EXPECT_EQ(OdString(L"out/draw.a"), base.GetOutputBaseName());
  base.SetOutputFileName(OdString(L"other.svg"));  // a base name is kept once set
  EXPECT_EQ(OdString(L"out/draw.a"), base.GetOutputBaseName());

  TRANS_BASE2 plain;
  plain.SetOutputFileName(OdString(L"noext"));
  EXPECT_EQ(OdString(L"noext"), plain.GetOutputBaseName());

  // A dot in a folder name is not an extension.
  TRANS_BASE2 dotted;
  dotted.SetOutputFileName(OdString(L"/d/v1.2/plan"));
  EXPECT_EQ(OdString(L"/d/v1.2/plan"), dotted.GetOutputBaseName());
  OdString inFolder(L"C:\\v1.2\\plan");
  dotted.SetOutputBaseName(inFolder);
  EXPECT_EQ(OdString(L"C:\\v1.2\\plan"), inFolder);

  OdString name(L"x/page1.js");
  plain.SetOutputBaseName(name);
  EXPECT_EQ(OdString(L"x/page1"), name);
  EXPECT_EQ(OdString(L"x/page1"), plain.GetOutputBaseName());

  plain.SetInputFileName(OdString(L"in.dwg"));
  EXPECT_EQ(OdString(L"in.dwg"), plain.GetInputFileName());
  OdString fonts;
  EXPECT_FALSE(plain.GetFontPath(fonts));
  plain.SetFontPath(OdString(L"/fonts"));
  EXPECT_TRUE(plain.GetFontPath(fonts));
  EXPECT_EQ(OdString(L"/fonts"), fonts);
}

TEST(TransBaseSetupTest, ColorModesAndOptions)
{
  TRANS_BASE2 base;
  base.SetColorMode(1);
  EXPECT_TRUE(base.IsMonochrome());
  EXPECT_FALSE(base.IsGrayscale());
  base.SetColorMode(2);
  EXPECT_FALSE(base.IsMonochrome());
  EXPECT_TRUE(base.IsGrayscale());
  base.SetColorMode(5);
  EXPECT_FALSE(base.IsMonochrome());
  EXPECT_FALSE(base.IsGrayscale());

  base.SetTextOption(OdString(L"abc"));
  EXPECT_TRUE(base.HasTextOption());
  EXPECT_EQ("abc", base.GetTextOption());
  base.SetPageSize(10, 20, 2.5, 1, 2, 3, 4);
  EXPECT_TRUE(base.IsPageSizeSet());
  EXPECT_EQ(1, base.GetPageValue(0));
  EXPECT_EQ(4, base.GetPageValue(3));
  EXPECT_EQ(2.5, base.GetPageValue(4));
  EXPECT_EQ(0, base.GetPageValue(5));
  base.SetPageWidth(100);
  base.SetPageHeight(300);
  EXPECT_EQ(300, base.GetPageExtent());
  base.SetEntityHandle(0x1A2Bu);
  EXPECT_EQ("1A2B", base.GetEntityHandle());
  base.SetEntityHandle(std::uint64_t(0));
  EXPECT_EQ("0", base.GetEntityHandle());
}

TEST(TransBaseSetupTest, PageList)
{
  TRANS_BASE2 base;
  EXPECT_EQ(1, base.AddPage(OdString(L"Layout1"), OdString(L"/tmp/a/b.svg")));
  EXPECT_EQ(2, base.AddPage("Model", "c:\\out\\m.svg"));
  EXPECT_EQ(3, base.AddPage(OdString(L"Short"), OdString(L"/x")));  // too short to split
  EXPECT_EQ(OdString(L"b.svg"), base.GetPageFile(0));
  EXPECT_EQ(OdString(L"m.svg"), base.GetPageFile(1));
  EXPECT_EQ(OdString(L"/x"), base.GetPageFile(2));
  EXPECT_EQ(OdString(), base.GetPageFile(5));
  EXPECT_EQ(OdString(), base.GetPageName(-1));
  EXPECT_EQ(OdString(L"m.svg"), base.FindPageFile(OdString(L"Model")));
  EXPECT_EQ(OdString(L"Layout1"), base.FindPageName(OdString(L"b.svg")));
  EXPECT_EQ(OdString(), base.FindPageName(OdString(L"B.SVG")));
  EXPECT_EQ(0, base.FindPageByFile(OdString(L"B.SVG")));
  EXPECT_EQ(1, base.FindPageByName(OdString(L"MODEL")));
  EXPECT_EQ(-1, base.FindPageByName(OdString(L"none")));

  base.AddPage(OdString(L"Pl\u00e4ne"), OdString(L"p.svg"));
  EXPECT_EQ(3, base.FindPageByName(OdString(L"pl\\u00E4ne")));
  base.ClearPages();
  EXPECT_EQ(0, base.GetPageCount());
}

TEST(TransBaseSetupTest, HyperlinkListsOfTheBaseSlots)
{
  TRANS_BASE2 base;
  EXPECT_EQ(0, base.SetHyperlink(OdString(L"http://a"), OdString(L"A")));
  EXPECT_EQ(0, base.SetHyperlink(OdString(L"http://b"), OdString(L"B")));
  ASSERT_EQ(2u, base.GetHyperlinkUrls().size());
  EXPECT_EQ(OdString(L"http://b"), base.GetHyperlinkUrls()[1]);
  EXPECT_EQ(OdString(L"A"), base.GetHyperlinkDescriptions()[0]);
  EXPECT_EQ(0, base.ClearHyperlink());
  EXPECT_TRUE(base.GetHyperlinkUrls().empty());
  EXPECT_TRUE(base.GetHyperlinkDescriptions().empty());
}

namespace
{
// A writer that keeps hyperlink records, as the SVG and JavaScript writers do.
class LinkingWriter final : public TRANS_BASE2
{
public:
  int SetHyperlink(const OdString& url, const OdString& description) override
  {
    TRANS_BASE2::SetHyperlink(url, description);
    Hyperlinks.emplace_back();
    Hyperlinks.back().Url = url;
    CurrentHyperlink = &Hyperlinks.back();
    return 0;
  }
  int ClearHyperlink() override
  {
    CurrentHyperlink = nullptr;
    return TRANS_BASE2::ClearHyperlink();
  }
  const std::deque<HYPERLINK_RECORD>& links() const { return Hyperlinks; }
};
}  // namespace

TEST(TransBaseSetupTest, ActiveHyperlinkCollectsPathsAndCircles)
{
  LinkingWriter writer;
  writer.SetMinDistance(0.01);
  writer.DefineView(OdString(L"V"), kViewModelSpace);
  writer.SetHyperlink(OdString(L"http://x"), OdString(L"X"));
  writer.DrawPolyline({{0, 0}, {4, 0}, {4, 4}}, 0);
  writer.DrawCircle(1, 1, 2);
  writer.ClearHyperlink();
  writer.DrawCircle(5, 5, 2);
  ASSERT_EQ(1u, writer.links().size());
  EXPECT_EQ(1u, writer.links()[0].Paths.size());
  EXPECT_EQ(1u, writer.links()[0].Circles.size());
  EXPECT_EQ(2u, writer.GetCurrentColorSet()->Circles.size());
  writer.GarbageCollection();
  EXPECT_TRUE(writer.links().empty());
}

TEST(TransBaseSetupTest, WriterWritesThroughItsFileStream)
{
  const std::string path = ::testing::TempDir() + "transbase_out.txt";
  TRANS_BASE2 writer;
  ASSERT_EQ(0, writer.OpenW(OdString(path.c_str()), false, true));
  EXPECT_EQ(1, writer.WriteLine("<svg>"));
  writer.GetStream() << writer.p2x(1.5) << ' ' << writer.p2y(2);
  writer.Close();
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ("<svg>\n1.5 2", all);
  std::remove(path.c_str());

  EXPECT_EQ(1, writer.OpenW(OdString(L"/nonexistent-folder-for-writers/out.svg"), false, true));
  EXPECT_EQ(0, writer.WriteLine("x"));
}

TEST(TransBaseSetupTest, ExtensionsAreCutOnlyInsideTheFileName)
{
  struct Row
  {
    const char* path;
    const char* expected;
  };
  const Row rows[] = {{"/d/v1.2/plan.svg", "/d/v1.2/plan"}, {"/d/v1.2/plan", "/d/v1.2/plan"},
                      {"a\\b.c\\d", "a\\b.c\\d"},         {"draw.a.js", "draw.a"},
                      {"noext", "noext"},                     {"", ""},
                      {"/out/.hidden", "/out/.hidden"},       {".hidden", ".hidden"},
                      {"/out/.hidden.svg", "/out/.hidden"}};
  for (const Row& row : rows)
  {
    EXPECT_EQ(std::string(row.expected), writer_services::withoutExtension(std::string(row.path))) << row.path;
    EXPECT_EQ(OdString(row.expected), writer_services::withoutExtension(OdString(row.path))) << row.path;
  }
}
