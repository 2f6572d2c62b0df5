// Drawing records: defaults, image boundary access, image types.
#include <gtest/gtest.h>

#include "DrawingRecords.h"

TEST(DrawingRecordsTest, NewRecordsAreEmpty)
{
  FONT_RECORD font;
  EXPECT_EQ(0, font.Written);
  EXPECT_TRUE(font.Texts.empty());
  COLOR_SET set;
  EXPECT_TRUE(set.Paths.empty() && set.Lines.empty() && set.Arcs.empty() && set.Points.empty() &&
              set.FilledPaths.empty() && set.Circles.empty() && set.Fonts.empty() &&
              set.Images.empty());
  EXPECT_EQ(kPrimLine, LINE_RECORD().Type);
  EXPECT_EQ(kPrimArc, ARC_RECORD().Type);
  EXPECT_EQ(kPrimPath, PATH_RECORD().Type);
  EXPECT_EQ(kPrimCircle, CIRCLE_RECORD().Type);
  EXPECT_EQ(1.0, IMAGE_RECORD().PixelSize);
  EXPECT_FALSE(VIEW_RECORD().PageExtents.isValidExtents());
}

TEST(DrawingRecordsTest, ImageBoundaryPointsCountFromOne)
{
  IMAGE_RECORD image;
  image.Boundary = {{1, 2}, {3, 4}};
  double x = -1, y = -1;
  EXPECT_EQ(2, image.GetBoundaryCount());
  EXPECT_EQ(0, image.GetBoundaryPoint(0, x, y));
  EXPECT_EQ(0, image.GetBoundaryPoint(3, x, y));
  EXPECT_EQ(0, image.GetBoundaryPoint(-7, x, y));
  EXPECT_EQ(-1, x);
  EXPECT_EQ(-1, y);
  EXPECT_EQ(1, image.GetBoundaryPoint(2, x, y));
  EXPECT_EQ(3, x);
  EXPECT_EQ(4, y);
}

TEST(DrawingRecordsTest, ImageTypeFromExtension)
{
  const struct
  {
    const char* name;
    int type;
  } cases[] = {{"a.png", 1},  {"a.GIF", 2}, {"plan.JPEG", 3}, {"x/y.jpg", 3}, {"t.Tif", 4},
               {"t.tiff", 4}, {"b.bmp", 5}, {"c.webp", 0},    {"noext", 0},   {"dir.png/file", 0}};
  for (const auto& c : cases) EXPECT_EQ(c.type, IMAGE_RECORD::TypeFromFileName(c.name)) << c.name;
}

TEST(DrawingRecordsTest, ReleaseEmptiesEverySet)
{
  COLOR_SET set;
  set.Lines.resize(3);
  set.Fonts.emplace_back();
  set.Points.emplace_back(1, 1);
  set.Release();
  EXPECT_TRUE(set.Lines.empty());
  EXPECT_TRUE(set.Fonts.empty());
  EXPECT_TRUE(set.Points.empty());
  EXPECT_EQ(0u, set.Lines.capacity());
}
