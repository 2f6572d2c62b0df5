// Raster images: base bodies, the parameter interface, the raster interface classes and the helpers.
#include "Gi/OdGiRasterImage.h"

#include <cstring>
#include <limits>

#include "Gi/GiRasterUtils.h"
#include "Gi/OdGiMetafile.h"
#include "Gi/OdGiRasterImageParam.h"
#include "Gi/OdGiRasterWrappers.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRasterConvertPE.h"
#include "OdRasterProcessingServices.h"
#include "OdRxDynamicLinker.h"
#include "OdRxRasterServices.h"
#include "OdString.h"
#include "OdUInt8Array.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiMetafile, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiRasterImage, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiRasterImageParam, OdGiRasterImage)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRasterConvertPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRasterProcessingServices, OdRxModule)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxRasterServices, OdRxModule)

namespace
{
// A 64-bit size as a 32-bit one; sizes beyond 32 bits are refused rather than
// cut, which would make callers allocate too little.
OdUInt32 checkedSize32(OdUInt64 size)
{
  if (size > std::numeric_limits<OdUInt32>::max()) throw OdError(eInvalidInput);
  return static_cast<OdUInt32>(size);
}

// Bytes of a line of width pixels of depth bits, padded to alignment bytes.
OdUInt32 paddedLineSize(OdUInt64 width, OdUInt64 depth, OdUInt64 alignment)
{
  if (alignment == 0) alignment = 1;
  const OdUInt64 bytes = (width * depth + 7) / 8;
  return checkedSize32((bytes + alignment - 1) / alignment * alignment);
}
}  // namespace

//----------------------------------------------------------------------------
// OdGiRasterImage

OdGiRasterImage::Units OdGiRasterImage::defaultResolution(double& xPelsPerUnit,
                                                          double& yPelsPerUnit) const
{
  xPelsPerUnit = 0.0;
  yPelsPerUnit = 0.0;
  return kNone;
}

OdUInt32 OdGiRasterImage::transparentColor() const
{
  return 0xFFFFFFFF;
}

OdUInt32 OdGiRasterImage::scanLineSize() const
{
  return paddedLineSize(pixelWidth(), colorDepth(), scanLinesAlignment());
}

OdGiRasterImage::ImageSource OdGiRasterImage::imageSource() const
{
  return kUndefinedSource;
}

OdString OdGiRasterImage::imageFileName() const
{
  return OdString();
}

OdGiRasterImage::TransparencyMode OdGiRasterImage::transparencyMode() const
{
  return kTransparencyDef;
}

OdGiRasterImagePtr OdGiRasterImage::crop(OdUInt32 x, OdUInt32 y, OdUInt32 width,
                                         OdUInt32 height) const
{
  const OdUInt32 imageWidth = pixelWidth();
  const OdUInt32 imageHeight = pixelHeight();
  if (x > imageWidth) x = imageWidth;
  if (y > imageHeight) y = imageHeight;
  // The sums are taken in 64 bits: in 32 bits a huge width would wrap around
  // and pass the test.
  if (OdUInt64(x) + width >= imageWidth) width = imageWidth - x;
  if (OdUInt64(y) + height >= imageHeight) height = imageHeight - y;
  return OdGiRasterImageCropWrapper::createObject(this, x, y, width, height);
}

void* OdGiRasterImage::pointerQuery(int) const
{
  return nullptr;
}

//----------------------------------------------------------------------------
// OdGiRasterImageParam and the other interface classes

void OdGiRasterImageParam::setImageSource(ImageSource) {}
void OdGiRasterImageParam::setImageFileName(const OdString&) {}
void OdGiRasterImageParam::setTransparencyMode(TransparencyMode) {}

OdUInt32 OdGiMetafile::flags() const
{
  return 0;
}

OdGiRasterImagePtr OdRxRasterServices::loadRasterImageOfType(OdStreamBuf*, OdUInt32,
                                                             const OdRxDictionary*)
{
  return OdGiRasterImagePtr();
}

bool OdRxRasterServices::isRasterImageTypeSupported(OdUInt32 type) const
{
  const OdUInt32Array types = getRasterImageTypes();
  return types.contains(type);
}

//----------------------------------------------------------------------------
// OdGiRasterImageWrapperItl

OdGiRasterImageWrapperItl::OdGiRasterImageWrapperItl(const OdGiRasterImage* pImage)
    : m_pImage(pImage)
{
}

OdGiRasterImageWrapperItl::~OdGiRasterImageWrapperItl() = default;

const OdGiRasterImage& OdGiRasterImageWrapperItl::original() const
{
  if (m_pImage.isNull()) throw OdError(eNullObjectPointer);
  return *m_pImage;
}

OdGiRasterImageParamPtr OdGiRasterImageWrapperItl::originalParam() const
{
  OdGiRasterImageParamPtr pParam;
  if (m_pImage.isNull()) return pParam;
  const OdRxClass* pParamClass = OdGiRasterImageParam::classDesc();
  if (!pParamClass) return pParam;
  OdRxObject* pAnswer = m_pImage->queryInterface(pParamClass);
  if (pAnswer) pParam.attach(static_cast<OdGiRasterImageParam*>(pAnswer));
  return pParam;
}

OdGiRasterImagePtr OdGiRasterImageWrapperItl::cloneOriginal() const
{
  OdRxObjectPtr pClone = original().clone();
  OdGiRasterImage* pImage = dynamic_cast<OdGiRasterImage*>(pClone.get());
  if (!pImage)
    throw OdError_NotThatKindOfClass(pClone.isNull() ? nullptr : pClone->getRxClass(),
                                     OdGiRasterImage::classDesc());
  return OdGiRasterImagePtr(pImage);
}

OdUInt32 OdGiRasterImageWrapperItl::pixelWidth() const { return original().pixelWidth(); }
OdUInt32 OdGiRasterImageWrapperItl::pixelHeight() const { return original().pixelHeight(); }
OdGiRasterImage::Units OdGiRasterImageWrapperItl::defaultResolution(double& xPelsPerUnit,
                                                                    double& yPelsPerUnit) const
{
  return original().defaultResolution(xPelsPerUnit, yPelsPerUnit);
}
OdUInt32 OdGiRasterImageWrapperItl::colorDepth() const { return original().colorDepth(); }
OdUInt32 OdGiRasterImageWrapperItl::numColors() const { return original().numColors(); }
OdUInt32 OdGiRasterImageWrapperItl::transparentColor() const
{
  return original().transparentColor();
}
OdUInt32 OdGiRasterImageWrapperItl::color(OdUInt32 colorIndex) const
{
  return original().color(colorIndex);
}
OdUInt32 OdGiRasterImageWrapperItl::paletteDataSize() const { return original().paletteDataSize(); }
void OdGiRasterImageWrapperItl::paletteData(OdUInt8* bytes) const { original().paletteData(bytes); }
OdUInt32 OdGiRasterImageWrapperItl::scanLineSize() const { return original().scanLineSize(); }
const OdUInt8* OdGiRasterImageWrapperItl::scanLines() const { return original().scanLines(); }
void OdGiRasterImageWrapperItl::scanLines(OdUInt8* scnLines, OdUInt32 firstScanline,
                                          OdUInt32 numLines) const
{
  original().scanLines(scnLines, firstScanline, numLines);
}
OdGiRasterImage::PixelFormatInfo OdGiRasterImageWrapperItl::pixelFormat() const
{
  return original().pixelFormat();
}
OdUInt32 OdGiRasterImageWrapperItl::scanLinesAlignment() const
{
  return original().scanLinesAlignment();
}
OdGiRasterImage::ImageSource OdGiRasterImageWrapperItl::imageSource() const
{
  return original().imageSource();
}
OdString OdGiRasterImageWrapperItl::imageFileName() const { return original().imageFileName(); }
OdGiRasterImage::TransparencyMode OdGiRasterImageWrapperItl::transparencyMode() const
{
  return original().transparencyMode();
}
void* OdGiRasterImageWrapperItl::pointerQuery(int queryType) const
{
  return original().pointerQuery(queryType);
}

OdUInt32 OdGiRasterImageWrapperItl::supportedParams() const
{
  OdGiRasterImageParamPtr pParam = originalParam();
  return pParam.isNull() ? 0 : pParam->supportedParams();
}

void OdGiRasterImageWrapperItl::setImageSource(ImageSource source)
{
  OdGiRasterImageParamPtr pParam = originalParam();
  if (!pParam.isNull()) pParam->setImageSource(source);
}

void OdGiRasterImageWrapperItl::setImageFileName(const OdString& fileName)
{
  OdGiRasterImageParamPtr pParam = originalParam();
  if (!pParam.isNull()) pParam->setImageFileName(fileName);
}

void OdGiRasterImageWrapperItl::setTransparencyMode(TransparencyMode mode)
{
  OdGiRasterImageParamPtr pParam = originalParam();
  if (!pParam.isNull()) pParam->setTransparencyMode(mode);
}

void OdGiRasterImageWrapperItl::setWrappedImage(const OdGiRasterImage* pImage)
{
  if (m_pImage.get() != pImage) m_pImage = pImage;
}

const OdGiRasterImage* OdGiRasterImageWrapperItl::wrappedImage() const
{
  return m_pImage.get();
}

//----------------------------------------------------------------------------
// OdGiRasterImageCropWrapper

OdGiRasterImageCropWrapper::OdGiRasterImageCropWrapper(const OdGiRasterImage* pImage, OdUInt32 x,
                                                       OdUInt32 y, OdUInt32 width, OdUInt32 height)
    : OdGiRasterImageWrapperItl(pImage), m_x(x), m_y(y), m_width(width), m_height(height)
{
}

OdGiRasterImagePtr OdGiRasterImageCropWrapper::createObject(const OdGiRasterImage* pImage,
                                                            OdUInt32 x, OdUInt32 y, OdUInt32 width,
                                                            OdUInt32 height)
{
  return OdGiRasterImagePtr(new OdRxObjectImpl<OdGiRasterImageCropWrapper>(pImage, x, y, width,
                                                                           height),
                            kOdRxObjAttach);
}

OdUInt32 OdGiRasterImageCropWrapper::pixelWidth() const { return m_width; }
OdUInt32 OdGiRasterImageCropWrapper::pixelHeight() const { return m_height; }

OdUInt32 OdGiRasterImageCropWrapper::scanLineSize() const
{
  return OdGiRasterImage::scanLineSize();
}

const OdUInt8* OdGiRasterImageCropWrapper::scanLines() const
{
  // The block holds the wrapped image's lines: it is the crop's only when the
  // crop covers the whole image from its origin.
  const OdGiRasterImage& image = original();
  if (m_x == 0 && m_y == 0 && m_width == image.pixelWidth() && m_height == image.pixelHeight())
    return image.scanLines();
  return nullptr;
}

void OdGiRasterImageCropWrapper::scanLines(OdUInt8* scnLines, OdUInt32 firstScanline,
                                           OdUInt32 numLines) const
{
  if (m_width == 0 || m_height == 0 || numLines == 0) return;
  if (OdUInt64(firstScanline) + numLines > m_height) throw OdError_InvalidIndex();
  if (!scnLines) throw OdError(eNullObjectPointer);

  const OdGiRasterImage& image = original();
  const OdUInt64 destLine = scanLineSize();
  const OdUInt64 srcLine = image.scanLineSize();
  const OdUInt64 firstBit = OdUInt64(m_x) * image.colorDepth();
  const OdUInt64 firstByte = firstBit / 8;
  const unsigned shift = unsigned(firstBit % 8);
  // The wrapped line's index must be one the wrapped image can be asked for.
  const OdUInt64 lastSourceLine = OdUInt64(firstScanline) + m_y + numLines - 1;
  checkedSize32(lastSourceLine);
  checkedSize32(destLine * numLines);

  if (srcLine == 0)
  {
    // A wrapped image without pixels: the crop has none either.
    std::memset(scnLines, 0, std::size_t(destLine * numLines));
    return;
  }
  OdUInt8Array buffer;
  buffer.resize(checkedSize32(srcLine));
  OdUInt8* pSource = buffer.begin();
  // Source bytes past the line read as 0: every bit of the crop's pixels lies
  // inside the line, only padding bits can come from beyond it.
  auto sourceByte = [&](OdUInt64 index) -> OdUInt8
  { return index < srcLine ? pSource[index] : OdUInt8(0); };

  for (OdUInt32 i = 0; i < numLines; ++i)
  {
    image.scanLines(pSource, OdUInt32(OdUInt64(firstScanline) + m_y + i), 1);
    OdUInt8* pDest = scnLines + OdUInt64(i) * destLine;
    for (OdUInt64 j = 0; j < destLine; ++j)
    {
      const OdUInt64 index = firstByte + j;
      if (shift == 0)
      {
        pDest[j] = sourceByte(index);
      }
      else
      {
        // Each byte joins the tail of one source byte with the head of the next,
        // so the last pixels of a line are kept.
        pDest[j] = OdUInt8((sourceByte(index) << shift) | (sourceByte(index + 1) >> (8 - shift)));
      }
    }
  }
}

OdRxObjectPtr OdGiRasterImageCropWrapper::clone() const
{
  OdGiRasterImagePtr pClone = cloneOriginal();
  return OdRxObjectPtr(createObject(pClone.get(), m_x, m_y, m_width, m_height).get());
}

//----------------------------------------------------------------------------
// Property wrappers

OdGiRasterImageSourceWrapper::OdGiRasterImageSourceWrapper(const OdGiRasterImage* pImage,
                                                           ImageSource source)
    : OdGiRasterImageWrapperItl(pImage), m_source(source)
{
}

OdGiRasterImagePtr OdGiRasterImageSourceWrapper::createObject(const OdGiRasterImage* pImage,
                                                              ImageSource source)
{
  return OdGiRasterImagePtr(new OdRxObjectImpl<OdGiRasterImageSourceWrapper>(pImage, source),
                            kOdRxObjAttach);
}

OdGiRasterImage::ImageSource OdGiRasterImageSourceWrapper::imageSource() const { return m_source; }
void OdGiRasterImageSourceWrapper::setImageSource(ImageSource source) { m_source = source; }
OdUInt32 OdGiRasterImageSourceWrapper::supportedParams() const
{
  return OdGiRasterImageWrapperItl::supportedParams() | kImageSource;
}

OdRxObjectPtr OdGiRasterImageSourceWrapper::clone() const
{
  OdGiRasterImagePtr pClone = cloneOriginal();
  return OdRxObjectPtr(createObject(pClone.get(), m_source).get());
}

OdGiRasterImageSourceWithFileNameWrapper::OdGiRasterImageSourceWithFileNameWrapper(
    const OdGiRasterImage* pImage, ImageSource source, const OdString& fileName)
    : OdGiRasterImageSourceWrapper(pImage, source), m_fileName(fileName)
{
}

OdGiRasterImagePtr OdGiRasterImageSourceWithFileNameWrapper::createObject(
    const OdGiRasterImage* pImage, ImageSource source, const OdString& fileName)
{
  return OdGiRasterImagePtr(
      new OdRxObjectImpl<OdGiRasterImageSourceWithFileNameWrapper>(pImage, source, fileName),
      kOdRxObjAttach);
}

OdString OdGiRasterImageSourceWithFileNameWrapper::imageFileName() const { return m_fileName; }
void OdGiRasterImageSourceWithFileNameWrapper::setImageFileName(const OdString& fileName)
{
  m_fileName = fileName;
}
OdUInt32 OdGiRasterImageSourceWithFileNameWrapper::supportedParams() const
{
  return OdGiRasterImageSourceWrapper::supportedParams() | kImageSource | kFileName;
}

OdRxObjectPtr OdGiRasterImageSourceWithFileNameWrapper::clone() const
{
  OdGiRasterImagePtr pClone = cloneOriginal();
  return OdRxObjectPtr(createObject(pClone.get(), imageSource(), m_fileName).get());
}

OdGiRasterImageFileNameWrapper::OdGiRasterImageFileNameWrapper(const OdGiRasterImage* pImage,
                                                               const OdString& fileName)
    : OdGiRasterImageWrapperItl(pImage), m_fileName(fileName)
{
}

OdGiRasterImagePtr OdGiRasterImageFileNameWrapper::createObject(const OdGiRasterImage* pImage,
                                                                const OdString& fileName)
{
  return OdGiRasterImagePtr(new OdRxObjectImpl<OdGiRasterImageFileNameWrapper>(pImage, fileName),
                            kOdRxObjAttach);
}

OdString OdGiRasterImageFileNameWrapper::imageFileName() const { return m_fileName; }
void OdGiRasterImageFileNameWrapper::setImageFileName(const OdString& fileName)
{
  m_fileName = fileName;
}
OdUInt32 OdGiRasterImageFileNameWrapper::supportedParams() const
{
  return OdGiRasterImageWrapperItl::supportedParams() | kFileName;
}

OdRxObjectPtr OdGiRasterImageFileNameWrapper::clone() const
{
  OdGiRasterImagePtr pClone = cloneOriginal();
  return OdRxObjectPtr(createObject(pClone.get(), m_fileName).get());
}

OdGiRasterImageTransparencyModeWrapper::OdGiRasterImageTransparencyModeWrapper(
    const OdGiRasterImage* pImage, TransparencyMode mode)
    : OdGiRasterImageWrapperItl(pImage), m_mode(mode)
{
}

OdGiRasterImagePtr OdGiRasterImageTransparencyModeWrapper::createObject(
    const OdGiRasterImage* pImage, TransparencyMode mode)
{
  return OdGiRasterImagePtr(
      new OdRxObjectImpl<OdGiRasterImageTransparencyModeWrapper>(pImage, mode), kOdRxObjAttach);
}

OdGiRasterImage::TransparencyMode OdGiRasterImageTransparencyModeWrapper::transparencyMode() const
{
  return m_mode;
}
void OdGiRasterImageTransparencyModeWrapper::setTransparencyMode(TransparencyMode mode)
{
  m_mode = mode;
}
OdUInt32 OdGiRasterImageTransparencyModeWrapper::supportedParams() const
{
  return OdGiRasterImageWrapperItl::supportedParams() | kTransparencyMode;
}

OdRxObjectPtr OdGiRasterImageTransparencyModeWrapper::clone() const
{
  OdGiRasterImagePtr pClone = cloneOriginal();
  return OdRxObjectPtr(createObject(pClone.get(), m_mode).get());
}

//----------------------------------------------------------------------------
// Helpers

namespace
{
// The image as a parameter interface supporting all of mask, or null.
OdGiRasterImageParamPtr paramSupporting(OdGiRasterImage* pImage, OdUInt32 mask)
{
  OdGiRasterImageParamPtr pParam;
  const OdRxClass* pParamClass = OdGiRasterImageParam::classDesc();
  if (!pParamClass) return pParam;
  if (OdRxObject* pAnswer = pImage->queryInterface(pParamClass))
    pParam.attach(static_cast<OdGiRasterImageParam*>(pAnswer));
  if (!pParam.isNull() && (pParam->supportedParams() & mask) != mask) pParam.release();
  return pParam;
}
}  // namespace

OdGiRasterImagePtr odgiImageWithSource(OdGiRasterImage* pImage,
                                       OdGiRasterImage::ImageSource source,
                                       const OdString* pFileName)
{
  if (!pImage) return OdGiRasterImagePtr();
  if (pImage->imageSource() == source && (!pFileName || *pFileName == pImage->imageFileName()))
    return OdGiRasterImagePtr(pImage);
  const OdUInt32 mask =
      OdGiRasterImageParam::kImageSource | (pFileName ? OdGiRasterImageParam::kFileName : 0);
  OdGiRasterImageParamPtr pParam = paramSupporting(pImage, mask);
  if (!pParam.isNull())
  {
    pParam->setImageSource(source);
    if (pFileName) pParam->setImageFileName(*pFileName);
    return OdGiRasterImagePtr(pImage);
  }
  if (pFileName)
    return OdGiRasterImageSourceWithFileNameWrapper::createObject(pImage, source, *pFileName);
  return OdGiRasterImageSourceWrapper::createObject(pImage, source);
}

OdGiRasterImagePtr odgiImageWithFileName(OdGiRasterImage* pImage, const OdString& fileName)
{
  if (!pImage) return OdGiRasterImagePtr();
  if (pImage->imageFileName() == fileName) return OdGiRasterImagePtr(pImage);
  OdGiRasterImageParamPtr pParam = paramSupporting(pImage, OdGiRasterImageParam::kFileName);
  if (!pParam.isNull())
  {
    pParam->setImageFileName(fileName);
    return OdGiRasterImagePtr(pImage);
  }
  return OdGiRasterImageFileNameWrapper::createObject(pImage, fileName);
}

OdGiRasterImagePtr odgiImageWithTransparencyMode(OdGiRasterImage* pImage,
                                                 OdGiRasterImage::TransparencyMode mode)
{
  if (!pImage) return OdGiRasterImagePtr();
  if (pImage->transparencyMode() == mode) return OdGiRasterImagePtr(pImage);
  OdGiRasterImageParamPtr pParam =
      paramSupporting(pImage, OdGiRasterImageParam::kTransparencyMode);
  if (!pParam.isNull())
  {
    pParam->setTransparencyMode(mode);
    return OdGiRasterImagePtr(pImage);
  }
  return OdGiRasterImageTransparencyModeWrapper::createObject(pImage, mode);
}

OdGiRasterImagePtr odgiConvertRasterImage(const OdGiRasterImage* pImage, bool bTransparency,
                                          double brightness, double contrast, double fade,
                                          OdUInt32 backgroundColor, bool bFlipX, bool bFlipY,
                                          bool bRotate90, const OdGiRasterImage* pDestDesc,
                                          bool bMonochrome)
{
  if (!pImage) throw OdError(eNullObjectPointer);
  // The module registers the extension when it starts; without it the image
  // simply has none.
  if (OdRxDynamicLinker* pLinker = odrxGetDynamicLinker())
    pLinker->loadModule(L"RasterProcessor", true);
  OdRasterConvertPEPtr pConverter;
  if (const OdRxClass* pPEClass = OdRasterConvertPE::classDesc())
  {
    if (OdRxObject* pAnswer = pImage->queryInterface(pPEClass))
      pConverter.attach(static_cast<OdRasterConvertPE*>(pAnswer));
  }
  if (pConverter.isNull())
    throw OdError_NotThatKindOfClass(pImage->getRxClass(), OdRasterConvertPE::classDesc());
  return pConverter->convertImage(pImage, bTransparency, brightness, contrast, fade,
                                  backgroundColor, bFlipX, bFlipY, bRotate90, pDestDesc,
                                  bMonochrome);
}

OdUInt32 odgiScanLineSize(OdUInt32 width, OdUInt32 bitsPerPixel)
{
  return paddedLineSize(width, bitsPerPixel, 4);
}

OdUInt32 odgiBitMask(OdUInt32 bits, OdUInt32 shift)
{
  if (bits == 0 || shift >= 32) return 0;
  const OdUInt32 mask = bits > 31 ? 0xFFFFFFFFu : ((1u << bits) - 1);
  return mask << shift;
}
