// The colour word and the default plot style record built on it.
#include <gtest/gtest.h>

#include "OdCmEntityColor.h"
#include "OdError.h"
#include "OdPsPlotStyleData.h"

namespace
{
struct MethodCase
{
  OdUInt8 method;
  OdUInt32 after;
};

class OdCmEntityColorMethod : public ::testing::TestWithParam<MethodCase>
{
};

// Starts from colour index 7 (0xC3000007), a word with a value part to keep or clear.
TEST_P(OdCmEntityColorMethod, ValuePartFollowsTheMethod)
{
  OdCmEntityColor color;
  color.setColorMethod(OdCmEntityColor::kForeground);
  ASSERT_EQ(0xC3000007u, color.color());
  color.setColorMethod(GetParam().method);
  EXPECT_EQ(GetParam().after, color.color());
}

INSTANTIATE_TEST_SUITE_P(
  Methods, OdCmEntityColorMethod,
  ::testing::Values(MethodCase{0xC0, 0xC0000000u}, MethodCase{0xC1, 0xC1000000u},
                    MethodCase{0xC2, 0xC2000000u}, MethodCase{0xC8, 0xC8000000u},
                    MethodCase{0xC3, 0xC3000007u}, MethodCase{0xC4, 0xC4000007u},
                    MethodCase{0xC7, 0xC7000007u}, MethodCase{0xC5, 0xC3000007u}));

TEST(OdCmEntityColor, InvalidMethodsThrowAndKeepTheWord)
{
  for (int method : {0x00, 0x7F, 0xBF, 0xC6, 0xC9, 0xFF})
  {
    OdCmEntityColor color;
    color.setColorMethod(OdCmEntityColor::kByPen);
    const OdUInt32 before = color.color();
    try
    {
      color.setColorMethod(static_cast<OdUInt8>(method));
      ADD_FAILURE() << "method " << method << " accepted";
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(eInvalidInput, error.code());
    }
    EXPECT_EQ(before, color.color());
  }
}

TEST(OdCmEntityColor, ComparesByTheWholeWord)
{
  OdCmEntityColor a;
  OdCmEntityColor b;
  EXPECT_EQ(a, b);
  EXPECT_EQ(OdCmEntityColor::kByColor, a.colorMethod());
  b.setColorMethod(OdCmEntityColor::kByLayer);
  EXPECT_NE(a, b);
  EXPECT_EQ(OdCmEntityColor::kByLayer, b.colorMethod());
}

TEST(OdCmEntityColor, SetRgbMakesATrueColour)
{
  OdCmEntityColor color;
  color.setColorMethod(OdCmEntityColor::kNone);
  color.setRGB(0x12, 0x34, 0x56);
  EXPECT_EQ(0xC2123456u, color.color());
}

TEST(OdPsPlotStyleData, DefaultRecord)
{
  const OdPsPlotStyleData& data = odpsDefaultPlotStyleData();
  EXPECT_EQ(&data, &odpsDefaultPlotStyleData());
  EXPECT_EQ(0xC2FFFFFFu, data.m_color.color());
  EXPECT_EQ(1, data.m_flags);
  EXPECT_EQ(0, data.m_reserved);
  const int values[] = {data.m_screening, data.m_value1,   data.m_value2,   data.m_linetype,
                        data.m_fillStyle, data.m_endStyle, data.m_joinStyle};
  const int expected[] = {100, -1, -1, 31, 73, 4, 5};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(expected[i], values[i]) << "value " << i;
  EXPECT_EQ(0.0, data.m_value3);
  EXPECT_EQ(-1.0, data.m_lineweight);
  EXPECT_EQ(0, OdPsPlotStyleData().m_flags);
}

}  // namespace
