// Block groups: own layers, hyperlink and handle, return to the view's colour set.
#include <gtest/gtest.h>

#include "TRANS_BASE2.h"

namespace
{
class GroupsTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    base.SetMinDistance(0.01);
    base.DefineView(OdString(L"V"), kViewModelSpace);
  }
  TRANS_BASE2 base;
};
}  // namespace

TEST_F(GroupsTest, GroupKeepsHyperlinkHandleAndItsOwnLayers)
{
  base.SetLayerName(OdString(L"WALLS"));
  base.DrawLine(0, 0, 10, 0);
  COLOR_SET* before = base.GetCurrentColorSet();
  base.SetHyperlink(OdString(L"A"), OdString(L"B"));
  base.SetEntityHandle(std::uint64_t(0x2F));
  base.BeginGroup(OdString(L"DOOR"));
  EXPECT_TRUE(base.IsGroupOpen());
  base.DrawLine(0, 1, 10, 1);
  base.EndGroup(OdString(L"DOOR"));
  EXPECT_FALSE(base.IsGroupOpen());

  const VIEW_RECORD& v = *base.GetCurrentView();
  ASSERT_EQ(1u, v.Groups.size());
  const GROUP_ENTRY& g = v.Groups[0];
  EXPECT_EQ(OdString(L"DOOR"), g.Name);
  EXPECT_EQ(OdString(L"A"), g.Url);
  EXPECT_EQ(OdString(L"B"), g.Description);
  EXPECT_EQ("2F", g.GetHandle());
  ASSERT_EQ(1u, g.Layers.size());
  EXPECT_EQ(OdString(L"WALLS"), g.Layers[0].Name);
  EXPECT_EQ(1u, g.Layers[0].Sets[0].Lines.size());

  // After the group drawing goes on in the view's set of before.
  EXPECT_EQ(before, base.GetCurrentColorSet());
  base.DrawLine(0, 2, 10, 2);
  ASSERT_EQ(1u, v.Layers.size());
  EXPECT_EQ(2u, v.Layers[0].Sets[0].Lines.size());
}

TEST_F(GroupsTest, WithoutHyperlinksUrlAndDescriptionAreEmpty)
{
  base.BeginGroup(OdString(L"G"));
  base.EndGroup(OdString(L"G"));
  const GROUP_ENTRY& g = base.GetCurrentView()->Groups[0];
  EXPECT_TRUE(g.Url.isEmpty());
  EXPECT_TRUE(g.Description.isEmpty());
  // Opened before anything was drawn: nothing is current afterwards.
  EXPECT_EQ(nullptr, base.GetCurrentLayer());
  base.DrawLine(0, 0, 5, 5);
  ASSERT_NE(nullptr, base.GetCurrentLayer());
  EXPECT_EQ(OdString(L"0"), base.GetCurrentLayer()->Name);
  EXPECT_EQ(1u, base.GetCurrentView()->Layers.size());
}

TEST(TransBaseGroupNoViewTest, BeginWithoutAViewReports)
{
  TRANS_BASE2 base;
  testing::internal::CaptureStdout();
  base.BeginGroup(OdString(L"B1"));
  base.EndGroup(OdString(L"B1"));
  EXPECT_EQ("Error in BeginGroup: B1\n", testing::internal::GetCapturedStdout());
}
