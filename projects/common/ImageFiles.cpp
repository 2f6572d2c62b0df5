// Loading, saving and converting raster image files through FreeImage.
#include "CommonRoutines.h"

#include <iostream>

#include <FreeImage.h>

FIBITMAP* loadImage(const std::string& path, int flags)
{
  FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
  if (format == FIF_UNKNOWN)
    format = FreeImage_GetFIFFromFilename(path.c_str());
  if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
    return nullptr;
  return FreeImage_Load(format, path.c_str(), flags);
}

bool saveImage(FIBITMAP* image, const std::string& path, int flags)
{
  if (!image)
    return false;
  const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
  if (format == FIF_UNKNOWN)
    return false;
  if (!FreeImage_FIFSupportsWriting(format) ||
      !FreeImage_FIFSupportsExportBPP(format, static_cast<int>(FreeImage_GetBPP(image))))
    return false;
  return FreeImage_Save(format, image, path.c_str(), flags) != FALSE;
}

void freeImageErrorHandler(int format, const char* message)
{
  std::cout << "\n*** ";
  if (format != FIF_UNKNOWN)
  {
    const char* name = FreeImage_GetFormatFromFIF(static_cast<FREE_IMAGE_FORMAT>(format));
    std::cout << (name ? name : "") << " Format\n";
  }
  std::cout << (message ? message : "") << " ***" << std::endl;
}

int convertRasterForOutput(std::string source, std::string& target)
{
  const char* const kError = "Error loading or converter raster file";
  if (getExtension(source) == ".png")
  {
    // Only a file that really holds an image may be embedded under its name.
    FIBITMAP* image = loadImage(source, 0);
    if (!image)
    {
      printValue(kError, source);
      return 1;
    }
    FreeImage_Unload(image);
    target = source;
    return 0;
  }

  if (source.size() < 3)
  {
    printValue(kError, source);
    return 1;
  }
  const std::string original = source;
  source.replace(source.size() - 3, 3, "tif");
  printLine("<<<<< " + source);
  FIBITMAP* image = loadImage(source, 0);
  if (!image)
  {
    printValue(kError, original);
    return 1;
  }
  printLine("<<<<< " + target);
  if (FreeImage_GetBPP(image) == 1)
  {
    printVerbose("Converting Image to 8-bit Greyscale");
    FIBITMAP* grey = FreeImage_ConvertToGreyscale(image);
    FreeImage_Unload(image);
    image = grey;
  }
  const bool saved = saveImage(image, target, 0);
  if (image)
    FreeImage_Unload(image);
  if (!saved)
  {
    printValue(kError, original);
    return 1;
  }
  return 0;
}
