// Tests of loading, saving and converting raster files.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include "CommonRoutines.h"
#include "TestFiles.h"

namespace
{
// Saves a small image of the given depth under path through the module itself.
bool makeImage(const std::string& path, int bpp)
{
  FIBITMAP* image = FreeImage_Allocate(8, 4, bpp);
  if (!image)
    return false;
  const bool saved = saveImage(image, path, 0);
  FreeImage_Unload(image);
  return saved;
}

class ImageFiles : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { FreeImage_Initialise(FALSE); }
  static void TearDownTestSuite() { FreeImage_DeInitialise(); }
  TempDir dir;
};
}  // namespace

TEST_F(ImageFiles, LoadAndSave)
{
  const std::string png = dir.path() + "/a.png";
  ASSERT_TRUE(makeImage(png, 24));
  FIBITMAP* image = loadImage(png, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(image), 8u);
  // The contents decide the format, not the name.
  const std::string renamed = dir.path() + "/a.dat";
  ASSERT_TRUE(copyFile(png, renamed));
  FIBITMAP* again = loadImage(renamed, 0);
  EXPECT_NE(again, nullptr);
  FreeImage_Unload(again);

  EXPECT_FALSE(saveImage(image, dir.path() + "/a.unknownext", 0));
  EXPECT_FALSE(saveImage(nullptr, dir.path() + "/b.png", 0));
  FreeImage_Unload(image);

  EXPECT_EQ(loadImage(dir.write("text.png", "not an image at all"), 0), nullptr);
  EXPECT_EQ(loadImage(dir.path() + "/missing.png", 0), nullptr);
}

TEST_F(ImageFiles, PngSourceIsUsedAsItIs)
{
  const std::string png = dir.path() + "/photo.PNG";
  ASSERT_TRUE(makeImage(png, 24));
  std::string target = "unchanged";
  EXPECT_EQ(convertRasterForOutput(png, target), 0);
  EXPECT_EQ(target, png);
}

TEST_F(ImageFiles, NonImagesAreRefused)
{
  CoutCapture capture;
  std::string target = "unchanged";
  const std::string fake = dir.write("secret.png", "-----BEGIN PRIVATE KEY-----\n");
  EXPECT_NE(convertRasterForOutput(fake, target), 0);
  EXPECT_EQ(target, "unchanged");
  EXPECT_NE(convertRasterForOutput(dir.path() + "/missing.png", target), 0);
  EXPECT_EQ(target, "unchanged");

  // For other names the TIFF beside it is what is read; none exists here.
  dir.write("scan.jpg", "not read");
  const std::string out = dir.path() + "/out.png";
  EXPECT_NE(convertRasterForOutput(dir.path() + "/scan.jpg", target = out), 0);
  EXPECT_FALSE(fileExists(out));
  EXPECT_NE(convertRasterForOutput("ab", target), 0);
  EXPECT_NE(capture.text().find("Error loading or converter raster file: " + fake),
            std::string::npos);
}

TEST_F(ImageFiles, OtherSourcesConvertFromTheirTiff)
{
  ASSERT_TRUE(makeImage(dir.path() + "/scan.tif", 1));
  std::string target = dir.path() + "/scan_out.png";
  CoutCapture capture;
  g_verbose = true;
  EXPECT_EQ(convertRasterForOutput(dir.path() + "/scan.jpg", target), 0);
  g_verbose = false;
  EXPECT_EQ(capture.text(), "<<<<< " + dir.path() + "/scan.tif\n<<<<< " + target +
                                "\nConverting Image to 8-bit Greyscale\n");
  FIBITMAP* image = loadImage(target, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(FreeImage_GetBPP(image), 8u);
  FreeImage_Unload(image);
}

TEST_F(ImageFiles, ErrorHandlerText)
{
  CoutCapture capture;
  freeImageErrorHandler(FIF_PNG, "broken");
  freeImageErrorHandler(FIF_UNKNOWN, "plain");
  EXPECT_EQ(capture.text(), "\n*** PNG Format\nbroken ***\n\n*** plain ***\n");
}
