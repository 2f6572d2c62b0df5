// Layer names: the standard form and the lists of distinct names.
#include <gtest/gtest.h>

#include "TRANS_BASE2.h"

TEST(TransBaseLayerNamesTest, StandardForms)
{
  const struct
  {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {{L"My Layer(1)", L"My_Layer_1_"},
               {L"A&B", L"A_and_B"},
               {L"a-.b", L"a_b"},
               {L"x%^y", L"x_y"},
               {L"a#$%b", L"a__b"},
               {L"  Walls  ", L"Walls"},
               {L"caf\\U+00E9", L"caf\\u00E9"},
               {L"\u00C6r\u00F8", L"AEroe"},
               {L"Stra\u00DFe", L"StraSSe"},
               {L"a\tb\x01", L"a_b_"}};
  TRANS_BASE2 base;
  std::deque<LAYER_REC> layers;
  for (const auto& c : cases)
  {
    layers.emplace_back();
    layers.back().Name = c.in;
  }
  testing::internal::CaptureStdout();
  base.StandardizeLayerName(layers);
  testing::internal::GetCapturedStdout();
  for (std::size_t i = 0; i < layers.size(); ++i)
    EXPECT_EQ(OdString(cases[i].out), layers[i].StandardName) << i;
  EXPECT_EQ(OdString(L"Walls"), layers[5].Name);  // trimmed in place
}

TEST(TransBaseLayerNamesTest, DistinctNamesArePairedWithTheFirstSource)
{
  TRANS_BASE2 base;
  base.SetMinDistance(0.01);
  base.DefineView(OdString(L"V"), kViewModelSpace);
  base.SetLayerName(OdString(L"A B"));
  base.DrawLine(0, 0, 1, 1);
  base.BeginGroup(OdString(L"G"));
  base.SetLayerName(OdString(L"A-B"));
  base.DrawLine(0, 0, 2, 1);
  base.EndGroup(OdString(L"G"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, base.StandardizeLayerNames());
  EXPECT_EQ("Original Layer Name: A B\nModified Layer Name: A_B\n\n",
            testing::internal::GetCapturedStdout());
  ASSERT_EQ(1u, base.GetStandardLayerNames().size());
  EXPECT_EQ(OdString(L"A_B"), base.GetStandardLayerNames()[0]);
  EXPECT_EQ(OdString(L"A B"), base.GetOriginalLayerNames()[0]);
  EXPECT_EQ(OdString(L"A_B"), base.GetCurrentView()->Groups[0].Layers[0].StandardName);
}
