// Views: define, reuse, window and extents saving, garbage collection.
#include <gtest/gtest.h>

#include "TRANS_BASE2.h"

namespace
{
class ViewsTest : public ::testing::Test
{
 protected:
  void SetUp() override { base.SetMinDistance(0.01); }
  TRANS_BASE2 base;
};
}  // namespace

TEST_F(ViewsTest, DefineAppendsAndReusesByName)
{
  EXPECT_EQ(1, base.DefineView(OdString(L"MODELSPACE"), kViewModelSpace));
  ASSERT_EQ(1u, base.GetViews().size());
  EXPECT_EQ(0, base.DefineView(OdString(L"ModelSpace"), kViewPaperSpace));  // current, any case
  EXPECT_EQ(1u, base.GetViews().size());

  base.DefineView(OdString(L"A"), kViewLayout);
  base.SetLayerName(OdString(L"L1"));
  base.DrawLine(0, 0, 10, 0);
  base.DefineView(OdString(L"B"), kViewNamed);
  EXPECT_EQ(1, base.DefineView(OdString(L"A"), kViewNamed));
  ASSERT_EQ(3u, base.GetViews().size());
  const VIEW_RECORD* a = base.GetCurrentView();
  ASSERT_NE(nullptr, a);
  EXPECT_EQ(OdString(L"A"), a->Name);
  EXPECT_EQ(kViewLayout, a->ViewType);  // the first type stays
  ASSERT_EQ(1u, a->Layers.size());
  EXPECT_EQ(1u, a->Layers[0].Sets[0].Lines.size());

  // Drawing goes on in the re-selected view, not in the one before it.
  base.DrawLine(0, 5, 10, 5);
  EXPECT_EQ(2u, a->Layers[0].Sets[0].Lines.size());
  EXPECT_TRUE(base.GetViews()[2].Layers.empty());
}

TEST_F(ViewsTest, WindowsAreSavedIntoTheView)
{
  double a = -1, b = -1, c = -1, d = -1;
  EXPECT_FALSE(base.GetViewWindow(a, b, c, d));
  EXPECT_FALSE(base.GetCurrentViewWindow(a, b, c, d));
  base.DefineView(OdString(L"V"), kViewModelSpace);
  EXPECT_FALSE(base.GetCurrentViewWindow(a, b, c, d));
  EXPECT_EQ(-1, a);
  base.SetViewWindow(1, 2, 3, 4);
  EXPECT_TRUE(base.GetViewWindow(a, b, c, d));
  EXPECT_EQ(4, d);
  EXPECT_FALSE(base.IsEmptyWindow());
  EXPECT_EQ(1, base.SaveViewSettings(OdString(L"V")));
  EXPECT_FALSE(base.GetViewWindow(a, b, c, d));  // pending window cleared
  a = b = c = d = 0;
  EXPECT_TRUE(base.GetCurrentViewWindow(a, b, c, d));
  EXPECT_EQ(1, a);
  EXPECT_EQ(2, b);
  EXPECT_EQ(3, c);
  EXPECT_EQ(4, d);

  base.SetViewWindow(5, 5, 5, 9);
  EXPECT_TRUE(base.IsEmptyWindow());
  base.GarbageCollection();
  double e = -1;
  EXPECT_FALSE(base.GetViewWindow(e, e, e, e));
  base.SetViewWindow(0, 0, 1, 1);
  EXPECT_EQ(1, base.SaveViewSettings(OdString()));  // no current view: only clears
  EXPECT_FALSE(base.GetViewWindow(e, e, e, e));
}

TEST_F(ViewsTest, ExtentsAreSavedPerViewAndStartAfresh)
{
  base.DefineView(OdString(L"One"), kViewModelSpace);
  base.DrawLine(0, 0, 10, 20);
  base.SaveViewSettings(OdString(L"One"));
  const VIEW_RECORD& one = base.GetViews()[0];
  EXPECT_EQ(10, one.PageExtents.maxPoint().x);
  EXPECT_EQ(20, one.DrawExtents.maxPoint().y);
  base.GarbageCollection();
  EXPECT_TRUE(base.GetViews().empty());
  EXPECT_EQ(nullptr, base.GetCurrentView());

  base.DefineView(OdString(L"Two"), kViewModelSpace);
  base.DrawLine(100, 100, 110, 120);
  base.SaveViewSettings(OdString(L"Two"));
  const VIEW_RECORD& two = base.GetViews()[0];
  EXPECT_EQ(100, two.PageExtents.minPoint().x);
  EXPECT_EQ(100, two.PageExtents.minPoint().y);

  base.RestoreExtents(two);
  EXPECT_EQ(10, base.GetExtentsWidth());
  EXPECT_EQ(20, base.GetExtentsHeight());
}

TEST_F(ViewsTest, EmptyViewHasNoExtents)
{
  base.DefineView(OdString(L"Empty"), kViewModelSpace);
  base.SaveViewSettings(OdString(L"Empty"));
  const VIEW_RECORD& v = base.GetViews()[0];
  EXPECT_FALSE(v.PageExtents.isValidExtents());
  base.RestoreExtents(v);
  EXPECT_EQ(0, base.GetExtentsWidth());
  EXPECT_EQ(0, base.GetExtentsHeight());
}

TEST_F(ViewsTest, GarbageCollectionResetsTheDrawingState)
{
  base.DefineView(OdString(L"V"), kViewModelSpace);
  base.SetLayerName(OdString(L"Walls"));
  base.SetColorIndex(3);
  base.SetLineType(OdString(L"DASHED"));
  base.SetEntityHandle(std::uint64_t(0x20));
  base.SetSvgScale(3.0);
  base.DrawLine(0, 0, 1, 1);
  EXPECT_NE(nullptr, base.GetCurrentColorSet());
  EXPECT_EQ(0, base.GarbageCollection());
  EXPECT_EQ(nullptr, base.GetCurrentColorSet());
  EXPECT_EQ(nullptr, base.GetCurrentLayer());
  EXPECT_EQ(7, base.GetColorIndex());
  EXPECT_EQ(0, base.GetLineType());
  EXPECT_EQ(OdString(L"CONTINUOUS"), base.GetLastLineTypeName());
  EXPECT_TRUE(base.GetLayerName().isEmpty());
  EXPECT_EQ("", base.GetEntityHandle());
  EXPECT_EQ(1.0, base.GetSvgScale());

  // The same line right after the clean-up is filed again: recent lines are forgotten.
  base.DefineView(OdString(L"V"), kViewModelSpace);
  base.DrawLine(0, 0, 1, 1);
  ASSERT_NE(nullptr, base.GetCurrentColorSet());
  EXPECT_EQ(1u, base.GetCurrentColorSet()->Lines.size());
}
