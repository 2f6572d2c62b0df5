// OdGiRasterImage: the interface through which every raster image moves in the system.
#ifndef OD_ODGIRASTERIMAGE_H
#define OD_ODGIRASTERIMAGE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdString;
class OdGiRasterImage;

typedef OdSmartPtr<OdGiRasterImage> OdGiRasterImagePtr;

// Pixels come as scan lines, bottom-up or top-down as the image stores them,
// each padded to scanLinesAlignment bytes. Images are reference counted;
// wrappers change one property without copying pixels.
class OdGiRasterImage : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiRasterImage);

  // Units of defaultResolution.
  enum Units
  {
    kNone = 0,
    kMillimeter,
    kCentimeter,
    kMeter,
    kKilometer,
    kInch,
    kFoot,
    kYard,
    kMile,
    kMicroinches,
    kMils,
    kAngstroms,
    kNanometers,
    kMicrons,
    kDecimeters,
    kDekameters,
    kHectometers,
    kGigameters,
    kAstronomical,
    kLightYears,
    kParsecs
  };

  // Codes of imageSource.
  enum ImageSource
  {
    kUndefinedSource = -1,
    kFromFile = 0,  // loaded from a file
    kFromDrawingData = 1  // built from drawing data (proxy graphics)
  };

  // Codes of transparencyMode.
  enum TransparencyMode
  {
    kTransparencyDef = -1,
    kTransparencyOff = 0,
    kTransparency1Bit = 1,
    kTransparency8Bit = 2
  };

  // Channel layout of the pixels: offset and width in bits of each channel.
  struct PixelFormatInfo
  {
    OdUInt8 redOffset = 0;
    OdUInt8 numRedBits = 0;
    OdUInt8 greenOffset = 0;
    OdUInt8 numGreenBits = 0;
    OdUInt8 blueOffset = 0;
    OdUInt8 numBlueBits = 0;
    OdUInt8 alphaOffset = 0;
    OdUInt8 numAlphaBits = 0;
    OdUInt8 bitsPerPixel = 0;
  };

  virtual OdUInt32 pixelWidth() const = 0;
  virtual OdUInt32 pixelHeight() const = 0;

  // Pixels per unit in x and y and the unit; base 0, 0 and kNone.
  virtual Units defaultResolution(double& xPelsPerUnit, double& yPelsPerUnit) const;

  // Bits per pixel.
  virtual OdUInt32 colorDepth() const = 0;
  // Number of palette entries.
  virtual OdUInt32 numColors() const = 0;
  // Base 0xFFFFFFFF (none).
  virtual OdUInt32 transparentColor() const;
  // Palette colour of an index.
  virtual OdUInt32 color(OdUInt32 colorIndex) const = 0;
  virtual OdUInt32 paletteDataSize() const = 0;
  virtual void paletteData(OdUInt8* bytes) const = 0;

  // Bytes of one scan line: ceil(colorDepth * pixelWidth / 8) rounded up to a
  // multiple of scanLinesAlignment (an alignment of 0 counts as 1). Computed in
  // 64 bits; a size that does not fit 32 bits throws OdError(eInvalidInput).
  virtual OdUInt32 scanLineSize() const;

  // The whole pixel block, or null when the image does not hold one.
  virtual const OdUInt8* scanLines() const = 0;
  // Copies numLines scan lines from firstScanline into scnLines.
  virtual void scanLines(OdUInt8* scnLines, OdUInt32 firstScanline, OdUInt32 numLines = 1) const = 0;

  virtual PixelFormatInfo pixelFormat() const = 0;
  virtual OdUInt32 scanLinesAlignment() const = 0;

  // Base answers: kUndefinedSource, empty, kTransparencyDef.
  virtual ImageSource imageSource() const;
  virtual OdString imageFileName() const;
  virtual TransparencyMode transparencyMode() const;

  // A crop wrapper around this image. x and y are limited to the image size, and
  // width and height to what remains right of x and above y.
  virtual OdGiRasterImagePtr crop(OdUInt32 x, OdUInt32 y, OdUInt32 width, OdUInt32 height) const;

  // Implementation-defined pointer query; base null.
  virtual void* pointerQuery(int queryType) const;
};

#endif  // OD_ODGIRASTERIMAGE_H
