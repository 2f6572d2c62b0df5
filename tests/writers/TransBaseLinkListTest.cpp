// Region outlines linked to the labels inside them, and the link list file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "TRANS_BASE2.h"

namespace
{
std::string slurp(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class LinkListTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    char tmpl[] = "/tmp/linklistXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    dir = tmpl;
    base.SetMinDistance(0.01);
    base.DefineView(OdString(L"V"), kViewModelSpace);
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

  void square(double x0, double y0, double size)
  {
    base.SetLayerName(OdString(L"rooms"));
    base.DrawPolyline({WrPoint2d(x0, y0), WrPoint2d(x0 + size, y0), WrPoint2d(x0 + size, y0 + size),
                       WrPoint2d(x0, y0 + size), WrPoint2d(x0, y0)},
                      0);
  }
  void label(double x, double y, const wchar_t* text)
  {
    base.SetLayerName(OdString(L"Labels"));
    TEXT_DATA t;
    t.X = x;
    t.Y = y;
    t.Text = text;
    t.Height = 1;
    base.DrawText(t);
  }
  const std::vector<PATH_RECORD>& outlines()
  {
    for (const LAYER_REC& l : base.GetCurrentView()->Layers)
      if (l.Name == OdString(L"rooms")) return l.Sets.front().Paths;
    static const std::vector<PATH_RECORD> none;
    return none;
  }

  std::string dir;
  TRANS_BASE2 base;
};
}  // namespace

TEST_F(LinkListTest, OutlinesTakeTheFirstLabelInside)
{
  base.SetOutputFileName(OdString((dir + "/plan.svg").c_str()));
  base.SetLinkRegionLayer(OdString(L"ROOMS"));
  base.SetLinkTextLayer(OdString(L"labels"));
  square(0, 0, 10);
  square(20, 0, 10);
  square(40, 0, 10);
  label(5, 5, L"A1");
  label(6, 6, L"A2");
  label(25, 5, L"X");
  label(45, 5, L"X");
  label(100, 100, L"Far");
  label(0, 5, L"Edge");  // on the left edge: tested further, not inside
  base.WriteLinkFile();
  EXPECT_EQ(dir + "/plan.svg\n[LINKED]\nA1\nX\nX\n[UNLINKED]\nA2\nFar\nEdge\n",
            slurp(dir + "/plan.rl"));
  ASSERT_EQ(3u, outlines().size());
  EXPECT_EQ("A1", outlines()[0].LinkText);
  EXPECT_EQ("X", outlines()[2].LinkText);
}

TEST_F(LinkListTest, NothingWithoutBothLayersAndEmptyMarkers)
{
  base.SetOutputFileName(OdString((dir + "/plan").c_str()));
  base.SetLinkRegionLayer(OdString(L"rooms"));
  square(0, 0, 10);
  label(5, 5, L"A1");
  base.WriteLinkFile();
  EXPECT_FALSE(std::ifstream(dir + "/plan.rl").good());
  EXPECT_TRUE(outlines()[0].LinkText.empty());

  base.SetLinkTextLayer(OdString(L"none"));
  base.WriteLinkFile();
  EXPECT_EQ(dir + "/plan\n[LINKED]\n** empty **\n[UNLINKED]\n** empty **\n",
            slurp(dir + "/plan.rl"));

  // An unwritable list still links the outlines.
  base.SetLinkTextLayer(OdString(L"labels"));
  base.SetOutputFileName(OdString(L"/nonexistent-dir/x.svg"));
  base.WriteLinkFile();
  EXPECT_EQ("A1", outlines()[0].LinkText);
}
