// Colour objects: the entity colour rules behind every setter, and copies
// that carry the value only.
#include <gtest/gtest.h>

#include "OdCmColor.h"
#include "RuntimeTestSupport.h"

TEST(OdCmColorTest, SettersFollowTheEntityColourRules)
{
  OdCmColor color;
  EXPECT_EQ(color.color(), 0xC0000000u);
  EXPECT_EQ(color.colorMethod(), OdCmEntityColor::kByLayer);

  color.setColor(0xC5123456);
  EXPECT_EQ(color.color(), 0xC3000007u);
  color.setColorIndex(0);
  EXPECT_EQ(color.color(), 0xC1000000u);
  color.setColorIndex(257);
  EXPECT_EQ(color.color(), 0xC8000000u);
  color.setRGB(1, 2, 3);
  EXPECT_EQ(color.color(), 0xC2010203u);
  color.setColorMethod(OdCmEntityColor::kNone);
  EXPECT_EQ(color.color(), 0xC8000000u);

  // Refused values leave the colour as it was.
  color.setColorIndex(12);
  EXPECT_EQ(errorCode([&] { color.setColorIndex(258); }), eInvalidInput);
  EXPECT_EQ(errorCode([&] { color.setColor(0xC6000000); }), eInvalidInput);
  EXPECT_EQ(errorCode([&] { color.setColorMethod(OdCmEntityColor::ColorMethod(0xC6)); }),
            eInvalidInput);
  EXPECT_EQ(color.color(), 0xC300000Cu);
}

TEST(OdCmColorTest, CopiesAreIndependentValues)
{
  OdCmColor a;
  a.setRGB(10, 20, 30);
  OdCmColor b(a);
  OdCmColor c;
  c = a;
  a.setColorIndex(5);
  EXPECT_EQ(b.color(), 0xC20A141Eu);
  EXPECT_EQ(c.color(), 0xC20A141Eu);
  EXPECT_EQ(a.entityColor().color(), 0xC3000005u);
}
