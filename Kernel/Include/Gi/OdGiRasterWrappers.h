// Raster image wrappers: images that change one property of another image without copying pixels.
#ifndef OD_ODGIRASTERWRAPPERS_H
#define OD_ODGIRASTERWRAPPERS_H

#include "Gi/OdGiRasterImageParam.h"
#include "OdString.h"

// Every wrapper holds one reference to its wrapped image and forwards what it
// does not change. Wrappers may wrap wrappers: a property asked of a chain
// comes from the outermost wrapper that holds it. A wrapper without a wrapped
// image throws OdError(eNullObjectPointer) when asked to forward. clone wraps
// a clone of the wrapped image and copies the wrapper's own fields.
class OdGiRasterImageWrapperItl : public OdGiRasterImageParam
{
 public:
  explicit OdGiRasterImageWrapperItl(const OdGiRasterImage* pImage = nullptr);
  ~OdGiRasterImageWrapperItl() override;

  OdUInt32 pixelWidth() const override;
  OdUInt32 pixelHeight() const override;
  Units defaultResolution(double& xPelsPerUnit, double& yPelsPerUnit) const override;
  OdUInt32 colorDepth() const override;
  OdUInt32 numColors() const override;
  OdUInt32 transparentColor() const override;
  OdUInt32 color(OdUInt32 colorIndex) const override;
  OdUInt32 paletteDataSize() const override;
  void paletteData(OdUInt8* bytes) const override;
  OdUInt32 scanLineSize() const override;
  const OdUInt8* scanLines() const override;
  void scanLines(OdUInt8* scnLines, OdUInt32 firstScanline, OdUInt32 numLines = 1) const override;
  PixelFormatInfo pixelFormat() const override;
  OdUInt32 scanLinesAlignment() const override;
  ImageSource imageSource() const override;
  OdString imageFileName() const override;
  TransparencyMode transparencyMode() const override;
  void* pointerQuery(int queryType) const override;

  // The wrapped image's mask when it is an OdGiRasterImageParam, else 0.
  OdUInt32 supportedParams() const override;
  // Forward to the wrapped image when it is an OdGiRasterImageParam.
  void setImageSource(ImageSource source) override;
  void setImageFileName(const OdString& fileName) override;
  void setTransparencyMode(TransparencyMode mode) override;

  // Replaces the wrapped image (nothing happens when it is the same one).
  virtual void setWrappedImage(const OdGiRasterImage* pImage);
  virtual const OdGiRasterImage* wrappedImage() const;

 protected:
  // The wrapped image; throws OdError(eNullObjectPointer) when there is none.
  const OdGiRasterImage& original() const;
  // The wrapped image as a parameter interface (a new reference), or null.
  OdGiRasterImageParamPtr originalParam() const;
  // A clone of the wrapped image; OdError_NotThatKindOfClass when the clone is
  // not a raster image.
  OdGiRasterImagePtr cloneOriginal() const;

 private:
  OdGiRasterImagePtr m_pImage;
};

// A rectangle of the wrapped image: pixels x .. x + width - 1 of lines
// y .. y + height - 1.
class OdGiRasterImageCropWrapper : public OdGiRasterImageWrapperItl
{
 public:
  OdGiRasterImageCropWrapper(const OdGiRasterImage* pImage, OdUInt32 x, OdUInt32 y, OdUInt32 width,
                             OdUInt32 height);

  // A new wrapper with these values, taken as they are (see OdGiRasterImage::crop
  // for the limited form).
  static OdGiRasterImagePtr createObject(const OdGiRasterImage* pImage, OdUInt32 x, OdUInt32 y,
                                         OdUInt32 width, OdUInt32 height);

  OdUInt32 pixelWidth() const override;
  OdUInt32 pixelHeight() const override;
  // The base formula on the crop's own width.
  OdUInt32 scanLineSize() const override;
  // The wrapped image's block when the crop is the whole image, else null.
  const OdUInt8* scanLines() const override;
  // Cropped scan lines, line i at offset i * scanLineSize. Lines past the crop's
  // height throw OdError_InvalidIndex; nothing is written for an empty crop.
  void scanLines(OdUInt8* scnLines, OdUInt32 firstScanline, OdUInt32 numLines = 1) const override;
  OdRxObjectPtr clone() const override;

 private:
  OdUInt32 m_x, m_y, m_width, m_height;
};

// Answers its own image source.
class OdGiRasterImageSourceWrapper : public OdGiRasterImageWrapperItl
{
 public:
  OdGiRasterImageSourceWrapper(const OdGiRasterImage* pImage, ImageSource source);
  static OdGiRasterImagePtr createObject(const OdGiRasterImage* pImage, ImageSource source);

  ImageSource imageSource() const override;
  void setImageSource(ImageSource source) override;
  // The wrapped image's mask with kImageSource.
  OdUInt32 supportedParams() const override;
  OdRxObjectPtr clone() const override;

 private:
  ImageSource m_source;
};

// Answers its own image source and file name.
class OdGiRasterImageSourceWithFileNameWrapper : public OdGiRasterImageSourceWrapper
{
 public:
  OdGiRasterImageSourceWithFileNameWrapper(const OdGiRasterImage* pImage, ImageSource source,
                                           const OdString& fileName);
  static OdGiRasterImagePtr createObject(const OdGiRasterImage* pImage, ImageSource source,
                                         const OdString& fileName);

  OdString imageFileName() const override;
  void setImageFileName(const OdString& fileName) override;
  // The wrapped image's mask with kImageSource and kFileName.
  OdUInt32 supportedParams() const override;
  OdRxObjectPtr clone() const override;

 private:
  OdString m_fileName;
};

// Answers its own file name.
class OdGiRasterImageFileNameWrapper : public OdGiRasterImageWrapperItl
{
 public:
  OdGiRasterImageFileNameWrapper(const OdGiRasterImage* pImage, const OdString& fileName);
  static OdGiRasterImagePtr createObject(const OdGiRasterImage* pImage, const OdString& fileName);

  OdString imageFileName() const override;
  void setImageFileName(const OdString& fileName) override;
  // The wrapped image's mask with kFileName.
  OdUInt32 supportedParams() const override;
  OdRxObjectPtr clone() const override;

 private:
  OdString m_fileName;
};

// Answers its own transparency mode.
class OdGiRasterImageTransparencyModeWrapper : public OdGiRasterImageWrapperItl
{
 public:
  OdGiRasterImageTransparencyModeWrapper(const OdGiRasterImage* pImage, TransparencyMode mode);
  static OdGiRasterImagePtr createObject(const OdGiRasterImage* pImage, TransparencyMode mode);

  TransparencyMode transparencyMode() const override;
  void setTransparencyMode(TransparencyMode mode) override;
  // The wrapped image's mask with kTransparencyMode.
  OdUInt32 supportedParams() const override;
  OdRxObjectPtr clone() const override;

 private:
  TransparencyMode m_mode;
};

#endif  // OD_ODGIRASTERWRAPPERS_H
