// Raster images: base bodies, cropping, property wrappers, the helpers and size checks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Gi/GiRasterUtils.h"
#include "Gi/OdGiRasterImageParam.h"
#include "Gi/OdGiRasterWrappers.h"
#include "OdError.h"
#include "OdRasterConvertPE.h"
#include "OdRxRasterServices.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxObjectImpl.h"
#include "RuntimeTestSupport.h"

namespace
{
// An image over its own bytes: width x height pixels of depth bits, lines
// padded to the alignment.
class MemImage : public OdGiRasterImage
{
 public:
  static OdSmartPtr<MemImage> create(OdUInt32 width, OdUInt32 height, OdUInt32 depth,
                                     OdUInt32 alignment = 1)
  {
    OdSmartPtr<MemImage> pImage(new OdRxObjectImpl<MemImage>, kOdRxObjAttach);
    pImage->m_width = width;
    pImage->m_height = height;
    pImage->m_depth = depth;
    pImage->m_alignment = alignment;
    if (OdUInt64(width) * depth < (OdUInt64(1) << 24))
      pImage->m_bytes.assign(std::size_t(pImage->scanLineSize()) * height, 0);
    return pImage;
  }

  OdUInt32 pixelWidth() const override { return m_width; }
  OdUInt32 pixelHeight() const override { return m_height; }
  OdUInt32 colorDepth() const override { return m_depth; }
  OdUInt32 numColors() const override { return 0; }
  OdUInt32 color(OdUInt32) const override { return 0; }
  OdUInt32 paletteDataSize() const override { return 0; }
  void paletteData(OdUInt8*) const override {}
  const OdUInt8* scanLines() const override { return m_bytes.data(); }
  void scanLines(OdUInt8* pDest, OdUInt32 first, OdUInt32 count) const override
  {
    const std::size_t line = scanLineSize();
    ASSERT_LE(std::size_t(first) + count, std::size_t(m_height));
    std::memcpy(pDest, m_bytes.data() + first * line, line * count);
  }
  PixelFormatInfo pixelFormat() const override { return PixelFormatInfo(); }
  OdUInt32 scanLinesAlignment() const override { return m_alignment; }
  OdString imageFileName() const override { return m_name; }
  OdRxObjectPtr clone() const override
  {
    if (m_bCloneAsOther) return OdRxObjectPtr(OdGiRasterImageParam::classDesc());
    OdSmartPtr<MemImage> pCopy = create(m_width, m_height, m_depth, m_alignment);
    pCopy->m_bytes = m_bytes;
    pCopy->m_name = m_name;
    return OdRxObjectPtr(pCopy.get());
  }

  OdUInt32 m_width = 0, m_height = 0, m_depth = 8, m_alignment = 1;
  std::vector<OdUInt8> m_bytes;
  OdString m_name;
  bool m_bCloneAsOther = false;
};

// An image that lets the parameters of its mask be set.
class ParamImage : public OdGiRasterImageParam
{
 public:
  OdUInt32 pixelWidth() const override { return 4; }
  OdUInt32 pixelHeight() const override { return 4; }
  OdUInt32 colorDepth() const override { return 8; }
  OdUInt32 numColors() const override { return 0; }
  OdUInt32 color(OdUInt32) const override { return 0; }
  OdUInt32 paletteDataSize() const override { return 0; }
  void paletteData(OdUInt8*) const override {}
  const OdUInt8* scanLines() const override { return nullptr; }
  void scanLines(OdUInt8*, OdUInt32, OdUInt32) const override {}
  PixelFormatInfo pixelFormat() const override { return PixelFormatInfo(); }
  OdUInt32 scanLinesAlignment() const override { return 4; }
  ImageSource imageSource() const override { return m_source; }
  OdString imageFileName() const override { return m_name; }
  TransparencyMode transparencyMode() const override { return m_mode; }
  OdUInt32 supportedParams() const override { return m_mask; }
  void setImageSource(ImageSource source) override { m_source = source; }
  void setImageFileName(const OdString& name) override { m_name = name; }
  void setTransparencyMode(TransparencyMode mode) override { m_mode = mode; }

  OdUInt32 m_mask = 7;
  ImageSource m_source = kUndefinedSource;
  OdString m_name;
  TransparencyMode m_mode = kTransparencyDef;
};

class OdGiRasterImageTest : public ::testing::Test
{
 protected:
  ScopedClass m_image{&OdGiRasterImage::classDesc, &OdGiRasterImage::registerClass,
                      &OdGiRasterImage::unregisterClass};
  ScopedClass m_param{&OdGiRasterImageParam::classDesc, &OdGiRasterImageParam::registerClass,
                      &OdGiRasterImageParam::unregisterClass};
  ScopedClass m_convert{&OdRasterConvertPE::classDesc, &OdRasterConvertPE::registerClass,
                        &OdRasterConvertPE::unregisterClass};
};

std::vector<OdUInt8> readLines(const OdGiRasterImage& image, OdUInt32 first, OdUInt32 count)
{
  std::vector<OdUInt8> bytes(std::size_t(image.scanLineSize()) * count, 0xCD);
  image.scanLines(bytes.data(), first, count);
  return bytes;
}

TEST_F(OdGiRasterImageTest, BaseAnswers)
{
  OdSmartPtr<MemImage> pImage = MemImage::create(3, 2, 24, 4);
  double x = 7, y = 7;
  EXPECT_EQ(OdGiRasterImage::kNone, pImage->defaultResolution(x, y));
  EXPECT_EQ(0.0, x);
  EXPECT_EQ(0.0, y);
  EXPECT_EQ(0xFFFFFFFFu, pImage->transparentColor());
  EXPECT_EQ(OdGiRasterImage::kUndefinedSource, pImage->imageSource());
  EXPECT_EQ(OdGiRasterImage::kTransparencyDef, pImage->transparencyMode());
  EXPECT_EQ(nullptr, pImage->pointerQuery(0));
  EXPECT_EQ(12u, pImage->scanLineSize());
}

TEST_F(OdGiRasterImageTest, ScanLineSizesAreCheckedIn64Bits)
{
  struct Case
  {
    OdUInt32 width, bits, expected;
  };
  const Case cases[] = {{3, 24, 12}, {1, 1, 4}, {0, 8, 0}, {5, 8, 8}, {33, 1, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, odgiScanLineSize(c.width, c.bits)) << c.width << "x" << c.bits;

  // 0xFFFFFFFF pixels of 32 bits need about 16 GB per line: refused, not cut.
  EXPECT_EQ(eInvalidInput, errorCode([] { odgiScanLineSize(0xFFFFFFFFu, 32); }));
  OdSmartPtr<MemImage> pHuge = MemImage::create(0xFFFFFFFFu, 1, 32);
  EXPECT_EQ(eInvalidInput, errorCode([&] { pHuge->scanLineSize(); }));
  // An alignment of 0 counts as 1.
  EXPECT_EQ(3u, MemImage::create(3, 1, 8, 0)->scanLineSize());
}

TEST_F(OdGiRasterImageTest, BitMasks)
{
  struct Case
  {
    OdUInt32 bits, shift, expected;
  };
  const Case cases[] = {{8, 16, 0x00FF0000u}, {0, 5, 0},           {32, 0, 0xFFFFFFFFu},
                        {40, 4, 0xFFFFFFF0u}, {1, 31, 0x80000000u}, {1, 32, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, odgiBitMask(c.bits, c.shift)) << c.bits << "<<" << c.shift;
}

TEST_F(OdGiRasterImageTest, CropLimitsTheRectangleToTheImage)
{
  OdSmartPtr<MemImage> pImage = MemImage::create(100, 10, 8);
  for (OdUInt32 i = 0; i < pImage->m_bytes.size(); ++i) pImage->m_bytes[i] = OdUInt8(i);

  OdGiRasterImagePtr pCrop = pImage->crop(90, 0, 50, 20);
  EXPECT_EQ(10u, pCrop->pixelWidth());
  EXPECT_EQ(10u, pCrop->pixelHeight());
  EXPECT_EQ(10u, pCrop->scanLineSize());
  EXPECT_EQ(nullptr, pCrop->scanLines());
  const std::vector<OdUInt8> lines = readLines(*pCrop, 2, 1);
  for (OdUInt32 j = 0; j < 10; ++j) EXPECT_EQ(OdUInt8(200 + 90 + j), lines[j]);

  // A width whose 32-bit sum with x wraps around is still limited.
  OdGiRasterImagePtr pWide = pImage->crop(10, 3, 0xFFFFFFFFu, 0xFFFFFFFEu);
  EXPECT_EQ(90u, pWide->pixelWidth());
  EXPECT_EQ(7u, pWide->pixelHeight());

  // An origin beyond the image gives an empty crop that reads nothing.
  OdGiRasterImagePtr pEmpty = pImage->crop(500, 500, 5, 5);
  EXPECT_EQ(0u, pEmpty->pixelWidth());
  EXPECT_EQ(0u, pEmpty->pixelHeight());
  OdUInt8 untouched = 0x5A;
  pEmpty->scanLines(&untouched, 0, 1);
  EXPECT_EQ(0x5A, untouched);

  // The whole image shares the wrapped pixel block.
  EXPECT_EQ(pImage->scanLines(), pImage->crop(0, 0, 100, 10)->scanLines());
}

TEST_F(OdGiRasterImageTest, CropReadsAreCheckedAgainstTheCroppedHeight)
{
  OdSmartPtr<MemImage> pImage = MemImage::create(8, 10, 8);
  OdGiRasterImagePtr pCrop = pImage->crop(0, 2, 8, 3);
  std::vector<OdUInt8> buffer(64);
  EXPECT_EQ(eOk, errorCode([&] { pCrop->scanLines(buffer.data(), 0, 3); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pCrop->scanLines(buffer.data(), 1, 3); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pCrop->scanLines(buffer.data(), 0xFFFFFFFFu, 2); }));
}

TEST_F(OdGiRasterImageTest, CropInsideAByteShiftsAndKeepsTheLastPixels)
{
  // One line of 16 one-bit pixels.
  OdSmartPtr<MemImage> pImage = MemImage::create(16, 1, 1);
  pImage->m_bytes = {0xB3, 0x5C};

  // From x = 3: each byte is the source byte shifted left by 3, its low bits
  // from the next byte.
  OdGiRasterImagePtr pCrop = pImage->crop(3, 0, 13, 1);
  ASSERT_EQ(2u, pCrop->scanLineSize());
  std::vector<OdUInt8> line = readLines(*pCrop, 0, 1);
  EXPECT_EQ(OdUInt8((0xB3 << 3) | (0x5C >> 5)), line[0]);
  EXPECT_EQ(OdUInt8(0x5C << 3), line[1]);

  // Eight pixels from x = 3 span two source bytes: pixels 8 to 10 come from
  // the second byte and are kept.
  pImage->m_bytes = {0xFF, 0xE0};
  line = readLines(*pImage->crop(3, 0, 8, 1), 0, 1);
  ASSERT_EQ(1u, line.size());
  EXPECT_EQ(0xFF, line[0]);
}

TEST_F(OdGiRasterImageTest, CropOfPaddedLinesWritesWholeDestinationLines)
{
  // 10 pixels of 8 bits on lines of 12 bytes; the crop's lines hold 4 bytes,
  // the last two of them padding beyond the source pixels.
  OdSmartPtr<MemImage> pImage = MemImage::create(10, 2, 8, 4);
  for (OdUInt32 i = 0; i < pImage->m_bytes.size(); ++i) pImage->m_bytes[i] = OdUInt8(i + 1);
  OdGiRasterImagePtr pCrop = pImage->crop(8, 0, 2, 2);
  ASSERT_EQ(4u, pCrop->scanLineSize());
  const std::vector<OdUInt8> lines = readLines(*pCrop, 0, 2);
  const std::vector<OdUInt8> expected = {9, 10, 11, 12, 21, 22, 23, 24};
  EXPECT_EQ(expected, lines);
}

TEST_F(OdGiRasterImageTest, ImageWithSourceReusesSetsOrWraps)
{
  ParamImage* pRaw = new OdRxObjectImpl<ParamImage>;
  OdSmartPtr<ParamImage> pParam(pRaw, kOdRxObjAttach);
  pParam->m_source = OdGiRasterImage::kFromFile;

  // Already answering the code: the same image.
  OdGiRasterImagePtr pSame = odgiImageWithSource(pParam.get(), OdGiRasterImage::kFromFile);
  EXPECT_EQ(pParam.get(), pSame.get());
  EXPECT_EQ(2, pParam->refCount());

  // Supporting the parameters: set in place.
  const OdString name(L"a.png");
  pSame = odgiImageWithSource(pParam.get(), OdGiRasterImage::kFromDrawingData, &name);
  EXPECT_EQ(pParam.get(), pSame.get());
  EXPECT_EQ(OdGiRasterImage::kFromDrawingData, pParam->m_source);
  EXPECT_EQ(L"a.png", text(pParam->m_name));

  // Supporting the source but not the file name: wrapped.
  pParam->m_mask = OdGiRasterImageParam::kImageSource;
  const OdString other(L"b.png");
  OdGiRasterImagePtr pWrapped = odgiImageWithSource(pParam.get(), OdGiRasterImage::kFromFile, &other);
  EXPECT_NE(pParam.get(), pWrapped.get());
  EXPECT_EQ(OdGiRasterImage::kFromFile, pWrapped->imageSource());
  EXPECT_EQ(L"b.png", text(pWrapped->imageFileName()));
  EXPECT_EQ(OdGiRasterImage::kFromDrawingData, pParam->m_source);

  // A plain image: a source wrapper that forwards everything else.
  OdSmartPtr<MemImage> pPlain = MemImage::create(7, 3, 8);
  pPlain->m_name = L"plain.bmp";
  OdGiRasterImagePtr pSource = odgiImageWithSource(pPlain.get(), OdGiRasterImage::kFromFile);
  ASSERT_NE(pPlain.get(), pSource.get());
  OdGiRasterImageParamPtr pSourceParam = OdGiRasterImageParamPtr(pSource);
  ASSERT_FALSE(pSourceParam.isNull());
  EXPECT_EQ(OdUInt32(OdGiRasterImageParam::kImageSource), pSourceParam->supportedParams());
  EXPECT_EQ(OdGiRasterImage::kFromFile, pSource->imageSource());
  EXPECT_EQ(7u, pSource->pixelWidth());
  EXPECT_EQ(3u, pSource->pixelHeight());
  EXPECT_EQ(L"plain.bmp", text(pSource->imageFileName()));
  EXPECT_EQ(OdGiRasterImage::kTransparencyDef, pSource->transparencyMode());
  EXPECT_EQ(pPlain->scanLines(), pSource->scanLines());

  EXPECT_TRUE(odgiImageWithSource(nullptr, OdGiRasterImage::kFromFile).isNull());
}

TEST_F(OdGiRasterImageTest, FileNameAndTransparencyWrappersChain)
{
  OdSmartPtr<MemImage> pPlain = MemImage::create(2, 2, 8);
  OdGiRasterImagePtr pNamed = odgiImageWithFileName(pPlain.get(), L"x.tif");
  OdGiRasterImagePtr pBoth =
      odgiImageWithTransparencyMode(pNamed.get(), OdGiRasterImage::kTransparency1Bit);
  EXPECT_EQ(L"x.tif", text(pBoth->imageFileName()));
  EXPECT_EQ(OdGiRasterImage::kTransparency1Bit, pBoth->transparencyMode());
  OdGiRasterImageParamPtr pParam = OdGiRasterImageParamPtr(pBoth);
  EXPECT_EQ(OdUInt32(OdGiRasterImageParam::kFileName | OdGiRasterImageParam::kTransparencyMode),
            pParam->supportedParams());

  // The outer wrapper passes the file name on to the inner one that holds it.
  pParam->setImageFileName(L"y.tif");
  EXPECT_EQ(L"y.tif", text(pNamed->imageFileName()));
  // The inner wrapper now supports the file name, so it is set in place.
  EXPECT_EQ(pBoth.get(), odgiImageWithFileName(pBoth.get(), L"z.tif").get());
  EXPECT_EQ(L"z.tif", text(pNamed->imageFileName()));
}

TEST_F(OdGiRasterImageTest, WrappersHoldOneReferenceAndCloneTheWrappedImage)
{
  OdSmartPtr<MemImage> pFirst = MemImage::create(4, 4, 8);
  OdSmartPtr<MemImage> pSecond = MemImage::create(5, 5, 8);
  OdGiRasterImagePtr pCrop = OdGiRasterImageCropWrapper::createObject(pFirst.get(), 1, 1, 2, 2);
  EXPECT_EQ(2, pFirst->refCount());

  OdGiRasterImageCropWrapper* pWrapper = static_cast<OdGiRasterImageCropWrapper*>(pCrop.get());
  pWrapper->setWrappedImage(pFirst.get());
  EXPECT_EQ(2, pFirst->refCount());
  pWrapper->setWrappedImage(pSecond.get());
  EXPECT_EQ(1, pFirst->refCount());
  EXPECT_EQ(2, pSecond->refCount());

  OdRxObjectPtr pCloneObject = pCrop->clone();
  OdGiRasterImageCropWrapper* pClone = dynamic_cast<OdGiRasterImageCropWrapper*>(pCloneObject.get());
  ASSERT_NE(nullptr, pClone);
  EXPECT_NE(pSecond.get(), pClone->wrappedImage());
  EXPECT_EQ(5u, pClone->wrappedImage()->pixelWidth());
  EXPECT_EQ(2u, pClone->pixelWidth());
  EXPECT_EQ(2, pSecond->refCount());

  OdGiRasterImagePtr pSource = OdGiRasterImageSourceWithFileNameWrapper::createObject(
      pSecond.get(), OdGiRasterImage::kFromDrawingData, L"n");
  OdGiRasterImagePtr pSourceClone = OdGiRasterImagePtr(pSource->clone());
  EXPECT_EQ(OdGiRasterImage::kFromDrawingData, pSourceClone->imageSource());
  EXPECT_EQ(L"n", text(pSourceClone->imageFileName()));

  // A wrapped image whose clone is no raster image.
  pSecond->m_bCloneAsOther = true;
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { pSource->clone(); }));

  // Without a wrapped image, forwarding is refused.
  pWrapper->setWrappedImage(nullptr);
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { pWrapper->colorDepth(); }));
}

TEST_F(OdGiRasterImageTest, ConversionNeedsTheExtension)
{
  OdSmartPtr<MemImage> pImage = MemImage::create(2, 2, 8);
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] {
              odgiConvertRasterImage(pImage.get(), false, 50, 50, 0, 0, false, false, false,
                                     nullptr, false);
            }));
}

TEST_F(OdGiRasterImageTest, RasterServicesAnswerSupportFromTheirTypeList)
{
  class Services : public OdRxRasterServices
  {
   public:
    void* nativeHandle() const override { return nullptr; }
    void deleteModule() override {}
    void initApp() override {}
    void uninitApp() override {}
    OdString moduleName() const override { return OdString(); }
    OdGiRasterImagePtr loadRasterImage(const OdString&, const OdRxDictionary*) override
    {
      return OdGiRasterImagePtr();
    }
    OdGiRasterImagePtr loadRasterImage(OdStreamBuf*, const OdRxDictionary*) override
    {
      return OdGiRasterImagePtr();
    }
    bool saveRasterImage(const OdGiRasterImage*, const OdString&, const OdRxDictionary*) override
    {
      return false;
    }
    bool saveRasterImage(const OdGiRasterImage*, OdStreamBuf*, OdUInt32,
                         const OdRxDictionary*) override
    {
      return false;
    }
    OdUInt32Array getRasterImageTypes() const override
    {
      OdUInt32Array types;
      types.append(2);
      types.append(13);
      return types;
    }
  };
  OdStaticRxObject<Services> services;
  EXPECT_TRUE(services.isRasterImageTypeSupported(13));
  EXPECT_FALSE(services.isRasterImageTypeSupported(3));
  EXPECT_TRUE(services.loadRasterImageOfType(nullptr, 2).isNull());
}
}  // namespace
