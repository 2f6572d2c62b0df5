// Tests of the preview image: storing bytes by signature and the conversions
// through a small raster services module made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "DbServicesTestSupport.h"
#include "OdDbPreviewImage.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxRasterServices.h"
#include "OdRxStaticModule.h"
#include "OdStreamBuf.h"
#include "RxObjectImpl.h"

namespace
{
using Bytes = std::vector<OdUInt8>;

void putU32(Bytes& b, OdUInt32 v)
{
  for (int i = 0; i < 4; ++i) b.push_back(OdUInt8(v >> (8 * i)));
}
void putU16(Bytes& b, OdUInt16 v)
{
  b.push_back(OdUInt8(v));
  b.push_back(OdUInt8(v >> 8));
}
OdUInt32 getU32(const OdUInt8* p)
{
  return OdUInt32(p[0]) | (OdUInt32(p[1]) << 8) | (OdUInt32(p[2]) << 16) | (OdUInt32(p[3]) << 24);
}
OdUInt16 getU16(const OdUInt8* p)
{
  return OdUInt16(p[0] | (p[1] << 8));
}
Bytes toBytes(const OdUInt8Array& a)
{
  return Bytes(a.getPtr(), a.getPtr() + a.size());
}

// An image in memory: rows of scanLineSize bytes, bottom row first.
class TestImage : public OdGiRasterImage
{
 public:
  OdUInt32 m_width = 0, m_height = 0, m_bpp = 24, m_alignment = 4;
  Bytes m_palette, m_pixels;

  static OdGiRasterImagePtr create(OdUInt32 width, OdUInt32 height, OdUInt32 bpp, OdUInt8 seed)
  {
    OdSmartPtr<TestImage> p(new OdRxObjectImpl<TestImage>, kOdRxObjAttach);
    p->m_width = width;
    p->m_height = height;
    p->m_bpp = bpp;
    if (bpp <= 8)
      for (OdUInt32 i = 0; i < (4u << bpp); ++i) p->m_palette.push_back(OdUInt8(i * 7 + seed));
    p->m_pixels.resize(size_t(p->scanLineSize()) * height);
    for (size_t i = 0; i < p->m_pixels.size(); ++i) p->m_pixels[i] = OdUInt8(i * 13 + seed);
    return OdGiRasterImagePtr(p.get());
  }

  OdUInt32 pixelWidth() const override { return m_width; }
  OdUInt32 pixelHeight() const override { return m_height; }
  OdUInt32 colorDepth() const override { return m_bpp; }
  OdUInt32 numColors() const override { return OdUInt32(m_palette.size() / 4); }
  OdUInt32 color(OdUInt32 i) const override { return getU32(&m_palette[i * 4]); }
  OdUInt32 paletteDataSize() const override { return OdUInt32(m_palette.size()); }
  void paletteData(OdUInt8* bytes) const override
  {
    if (!m_palette.empty()) std::memcpy(bytes, m_palette.data(), m_palette.size());
  }
  const OdUInt8* scanLines() const override { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  void scanLines(OdUInt8* out, OdUInt32 first, OdUInt32 count) const override
  {
    std::memcpy(out, m_pixels.data() + size_t(first) * scanLineSize(),
                size_t(count) * scanLineSize());
  }
  PixelFormatInfo pixelFormat() const override
  {
    PixelFormatInfo info;
    info.bitsPerPixel = OdUInt8(m_bpp);
    return info;
  }
  OdUInt32 scanLinesAlignment() const override { return m_alignment; }
};

const OdUInt8 kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

Bytes readRest(OdStreamBuf* pStream)
{
  Bytes b(size_t(pStream->length() - pStream->tell()));
  if (!b.empty()) pStream->getBytes(b.data(), OdUInt32(b.size()));
  return b;
}

// What the raster services module of the tests saw and may do.
struct FakeState
{
  bool bSupportPng = true;
  bool bFailWrite = false;
  // The 14-byte file header of the last BMP file read.
  Bytes lastBmpFileHeader;
  int nLoads = 0;
};
FakeState g_fake;

// Uncompressed BMP files, and "PNG" files that hold the PNG signature followed
// by the image's fields and bytes as they are (enough to check the preview's
// handling without an encoder).
class FakeRasterServices : public OdRxRasterServices
{
 public:
  void initApp() override {}
  void uninitApp() override {}

  OdGiRasterImagePtr loadRasterImage(const OdString&, const OdRxDictionary*) override
  {
    return OdGiRasterImagePtr();
  }
  OdGiRasterImagePtr loadRasterImage(OdStreamBuf* pStream, const OdRxDictionary*) override
  {
    ++g_fake.nLoads;
    const Bytes b = readRest(pStream);
    if (b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0) return readFakePng(b);
    if (b.size() >= 54 && b[0] == 'B' && b[1] == 'M') return readBmp(b);
    return OdGiRasterImagePtr();
  }
  bool saveRasterImage(const OdGiRasterImage*, const OdString&, const OdRxDictionary*) override
  {
    return false;
  }
  bool saveRasterImage(const OdGiRasterImage* pImage, OdStreamBuf* pStream, OdUInt32 type,
                       const OdRxDictionary*) override
  {
    if (g_fake.bFailWrite) return false;
    Bytes b = type == OdDbPreviewImage::kPngType ? writeFakePng(*pImage) : writeBmp(*pImage);
    pStream->putBytes(b.data(), OdUInt32(b.size()));
    return true;
  }
  OdUInt32Array getRasterImageTypes() const override
  {
    OdUInt32Array types;
    types.append(OdDbPreviewImage::kBmpType);
    if (g_fake.bSupportPng) types.append(OdDbPreviewImage::kPngType);
    return types;
  }

 private:
  static Bytes pixelsOf(const OdGiRasterImage& image)
  {
    const size_t n = size_t(image.scanLineSize()) * image.pixelHeight();
    return n ? Bytes(image.scanLines(), image.scanLines() + n) : Bytes();
  }
  static Bytes paletteOf(const OdGiRasterImage& image)
  {
    Bytes palette(image.paletteDataSize());
    if (!palette.empty()) image.paletteData(palette.data());
    return palette;
  }

  static Bytes writeFakePng(const OdGiRasterImage& image)
  {
    Bytes b(kPngSignature, kPngSignature + 8);
    const Bytes palette = paletteOf(image), pixels = pixelsOf(image);
    putU32(b, image.pixelWidth());
    putU32(b, image.pixelHeight());
    putU32(b, image.colorDepth());
    putU32(b, image.scanLinesAlignment());
    putU32(b, OdUInt32(palette.size()));
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
  }
  static OdGiRasterImagePtr readFakePng(const Bytes& b)
  {
    if (b.size() < 28) return OdGiRasterImagePtr();
    OdSmartPtr<TestImage> p(new OdRxObjectImpl<TestImage>, kOdRxObjAttach);
    p->m_width = getU32(&b[8]);
    p->m_height = getU32(&b[12]);
    p->m_bpp = getU32(&b[16]);
    p->m_alignment = getU32(&b[20]);
    const OdUInt32 paletteSize = getU32(&b[24]);
    const size_t pixelBytes = size_t(p->scanLineSize()) * p->m_height;
    if (b.size() != 28 + paletteSize + pixelBytes) return OdGiRasterImagePtr();
    p->m_palette.assign(b.begin() + 28, b.begin() + 28 + paletteSize);
    p->m_pixels.assign(b.begin() + 28 + paletteSize, b.end());
    return OdGiRasterImagePtr(p.get());
  }

  // The bitmap form uses 4-byte rows, whatever the image's alignment.
  static Bytes writeBmp(const OdGiRasterImage& image)
  {
    const Bytes palette = paletteOf(image);
    const OdUInt32 row = (image.pixelWidth() * image.colorDepth() + 31) / 32 * 4;
    Bytes b;
    putU16(b, 0x4D42);
    putU32(b, OdUInt32(54 + palette.size() + size_t(row) * image.pixelHeight()));
    putU32(b, 0);
    putU32(b, OdUInt32(54 + palette.size()));
    putU32(b, 40);
    putU32(b, image.pixelWidth());
    putU32(b, image.pixelHeight());
    putU16(b, 1);
    putU16(b, OdUInt16(image.colorDepth()));
    putU32(b, 0);
    putU32(b, row * image.pixelHeight());
    putU32(b, 2835);  // resolutions that the preview must not copy
    putU32(b, 2835);
    putU32(b, 0);
    putU32(b, 0);
    b.insert(b.end(), palette.begin(), palette.end());
    const OdUInt32 srcRow = image.scanLineSize();
    const Bytes pixels = pixelsOf(image);
    for (OdUInt32 y = 0; y < image.pixelHeight(); ++y)
    {
      Bytes line(row, 0);
      std::memcpy(line.data(), pixels.data() + size_t(y) * srcRow, std::min(row, srcRow));
      b.insert(b.end(), line.begin(), line.end());
    }
    return b;
  }
  static OdGiRasterImagePtr readBmp(const Bytes& b)
  {
    g_fake.lastBmpFileHeader.assign(b.begin(), b.begin() + 14);
    const OdUInt32 offset = getU32(&b[10]);
    const OdUInt32 infoSize = getU32(&b[14]);
    OdSmartPtr<TestImage> p(new OdRxObjectImpl<TestImage>, kOdRxObjAttach);
    p->m_width = getU32(&b[18]);
    p->m_height = getU32(&b[22]);
    p->m_bpp = getU16(&b[28]);
    p->m_alignment = 4;
    const size_t paletteStart = 14 + size_t(infoSize);
    const size_t pixelBytes = size_t(p->scanLineSize()) * p->m_height;
    if (offset < paletteStart || offset + pixelBytes > b.size()) return OdGiRasterImagePtr();
    p->m_palette.assign(b.begin() + paletteStart, b.begin() + offset);
    p->m_pixels.assign(b.begin() + offset, b.begin() + offset + pixelBytes);
    return OdGiRasterImagePtr(p.get());
  }
};

// A module by the right name but of another class.
class NotRasterServices : public OdRxModule
{
 public:
  void initApp() override {}
  void uninitApp() override {}
};

bool g_bWrongModule = false;

OdRxModule* createRasterServices(const OdString& name)
{
  if (g_bWrongModule) return new OdRxStaticModule<NotRasterServices>(name);
  return new OdRxStaticModule<FakeRasterServices>(name);
}

const StaticModuleEntry kWithServices[] = {{L"RxRasterServices", &createRasterServices},
                                           {nullptr, nullptr}};

class OdDbPreviewImageTest : public dbservices::RuntimeFixture
{
 protected:
  OdDbPreviewImageTest() : RuntimeFixture(kWithServices) {}

  void SetUp() override
  {
    g_fake = FakeState();
    g_bWrongModule = false;
    RuntimeFixture::SetUp();
    if (!OdRxRasterServices::classDesc())
    {
      OdRxRasterServices::registerClass();
      m_bOwnClass = true;
    }
  }
  void TearDown() override
  {
    if (odrxGetDynamicLinker()) odrxGetDynamicLinker()->unloadModule(L"RxRasterServices");
    if (m_bOwnClass) OdRxRasterServices::unregisterClass();
    RuntimeFixture::TearDown();
  }

  // A bare bitmap (info header, palette, rows) of an image, as the fake writes it.
  static Bytes bareBitmap(OdUInt32 width, OdUInt32 height, OdUInt16 bpp)
  {
    Bytes b;
    putU32(b, 40);
    putU32(b, width);
    putU32(b, height);
    putU16(b, 1);
    putU16(b, bpp);
    const OdUInt32 row = (width * bpp + 31) / 32 * 4;
    putU32(b, 0);             // compression
    putU32(b, row * height);  // image size
    for (int i = 0; i < 4; ++i) putU32(b, 0);
    if (bpp <= 8) b.resize(b.size() + (4u << bpp), 0x11);
    for (OdUInt32 i = 0; i < row * height; ++i) b.push_back(OdUInt8(i * 5 + 1));
    return b;
  }

  bool m_bOwnClass = false;
};

class OdDbPreviewImageNoServicesTest : public dbservices::RuntimeFixture
{
};

TEST(OdDbPreviewImageBytes, SetFromBytesSortsByFullSignature)
{
  struct Case
  {
    const char* name;
    Bytes input;
    int form;  // 0 bmp, 1 wmf, 2 png
    size_t skipped;
  };
  Bytes bmpFile = {'B', 'M'};
  bmpFile.resize(14, 0);
  for (int i = 0; i < 40; ++i) bmpFile.push_back(OdUInt8(i));
  const Case cases[] = {
      {"png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 1, 2, 3}, 2, 0},
      {"bmp file", bmpFile, 0, 14},
      {"metafile, any fourth byte", {0xD7, 0xCD, 0xC6, 0x00, 9, 9}, 1, 0},
      {"metafile of three bytes", {0xD7, 0xCD, 0xC6}, 1, 0},
      {"bare bitmap", {40, 0, 0, 0, 1, 2, 3}, 0, 0},
      // Too short for their signatures: kept whole as bare bytes.
      {"bmp shorter than its file header", {'B', 'M', 1, 2, 3}, 0, 0},
      {"png prefix of three bytes", {0x89, 'P', 'N'}, 0, 0},
      {"two metafile bytes", {0xD7, 0xCD}, 0, 0},
      {"single byte", {0x89}, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbPreviewImage preview;
    preview.header.append(7);
    preview.wmf.append(1);
    preview.png.append(2);
    preview.bmp.append(3);
    // Exactly sized storage: a read beyond the length is reported by the
    // address sanitizer.
    std::unique_ptr<OdUInt8[]> exact(new OdUInt8[c.input.size()]);
    std::memcpy(exact.get(), c.input.data(), c.input.size());
    preview.setFromBytes(exact.get(), OdUInt32(c.input.size()));
    const Bytes expected(c.input.begin() + c.skipped, c.input.end());
    EXPECT_EQ(c.form == 0 ? expected : Bytes(), toBytes(preview.bmp));
    EXPECT_EQ(c.form == 1 ? expected : Bytes(), toBytes(preview.wmf));
    EXPECT_EQ(c.form == 2 ? expected : Bytes(), toBytes(preview.png));
    EXPECT_EQ(Bytes{7}, toBytes(preview.header));
  }
}

TEST(OdDbPreviewImageBytes, NullBytesChangeNothingAndOwnBytesCanBeStoredAgain)
{
  OdDbPreviewImage preview;
  preview.png.append(2);
  preview.wmf.append(1);
  preview.setFromBytes(nullptr, 10);
  EXPECT_EQ(1u, preview.png.size());
  EXPECT_EQ(1u, preview.wmf.size());

  // The stored bytes themselves as input: copied before the forms are emptied.
  const OdUInt8 bytes[] = {0xD7, 0xCD, 0xC6, 0x9A, 5};
  preview.setFromBytes(bytes, 5);
  preview.setFromBytes(preview.wmf.getPtr(), preview.wmf.size());
  EXPECT_EQ(Bytes(bytes, bytes + 5), toBytes(preview.wmf));
}

TEST(OdDbPreviewImageBytes, FirstImagePrefersBmpThenPngThenWmf)
{
  OdDbPreviewImage preview;
  OdUInt32 size = 99;
  EXPECT_EQ(nullptr, preview.firstImage(size));
  EXPECT_EQ(0u, size);
  preview.wmf.append(1);
  EXPECT_EQ(preview.wmf.getPtr(), preview.firstImage(size));
  preview.png.append(2);
  preview.png.append(2);
  EXPECT_EQ(preview.png.getPtr(), preview.firstImage(size));
  EXPECT_EQ(2u, size);
  preview.bmp.append(3);
  EXPECT_EQ(preview.bmp.getPtr(), preview.firstImage(size));
  EXPECT_EQ(1u, size);
}

TEST_F(OdDbPreviewImageNoServicesTest, ConversionsFailAndKeepTheSourceForm)
{
  OdGiRasterImagePtr pImage;
  {
    OdDbPreviewImage preview;
    preview.png.append(1);
    preview.bmp.append(2);
    EXPECT_FALSE(preview.pngToBmp());
    EXPECT_EQ(1u, preview.png.size());
    EXPECT_TRUE(preview.bmp.isEmpty());  // emptied before the services were asked
  }
  {
    OdDbPreviewImage preview;
    preview.bmp.append(2);
    preview.png.append(1);
    EXPECT_FALSE(preview.bmpToPng());
    EXPECT_EQ(1u, preview.bmp.size());
    EXPECT_TRUE(preview.png.isEmpty());
    EXPECT_TRUE(preview.asRaster().isNull());
    EXPECT_EQ(1u, preview.bmp.size());
  }
  {
    OdDbPreviewImage preview;
    preview.wmf.append(3);
    EXPECT_FALSE(preview.setFromRaster(nullptr));
    EXPECT_EQ(1u, preview.wmf.size());
  }
}

TEST_F(OdDbPreviewImageTest, BmpToPngBuildsTheBitmapFileHeader)
{
  struct Case
  {
    OdUInt32 width, height;
    OdUInt16 bpp;
    OdUInt32 fileSize, pixelOffset;
  };
  // 1 bit 10 x 3: rows of 4 bytes, palette 8; 24 bits 5 x 2: rows of 16 bytes.
  const Case cases[] = {
      {10, 3, 1, 74, 62}, {5, 2, 24, 86, 54}, {3, 1, 8, 14 + 40 + 1024 + 4, 14 + 40 + 1024}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.bpp);
    const Bytes bitmap = bareBitmap(c.width, c.height, c.bpp);
    OdDbPreviewImage preview;
    preview.setFromBytes(bitmap.data(), OdUInt32(bitmap.size()));
    ASSERT_TRUE(preview.bmpToPng());
    EXPECT_TRUE(preview.bmp.isEmpty());
    ASSERT_EQ(14u, g_fake.lastBmpFileHeader.size());
    EXPECT_EQ(0x4D42, getU16(&g_fake.lastBmpFileHeader[0]));
    EXPECT_EQ(c.fileSize, getU32(&g_fake.lastBmpFileHeader[2]));
    EXPECT_EQ(0u, getU32(&g_fake.lastBmpFileHeader[6]));
    EXPECT_EQ(c.pixelOffset, getU32(&g_fake.lastBmpFileHeader[10]));
    ASSERT_GE(preview.png.size(), 8u);
    EXPECT_EQ(0, std::memcmp(preview.png.getPtr(), kPngSignature, 8));

    // And back: the same bitmap, with the header fields of a plain bitmap.
    ASSERT_TRUE(preview.pngToBmp());
    EXPECT_TRUE(preview.png.isEmpty());
    EXPECT_EQ(bitmap, toBytes(preview.bmp));
  }
}

TEST_F(OdDbPreviewImageTest, RasterGoesToPngAndPngToBmpWritesAPlainInfoHeader)
{
  OdGiRasterImagePtr pImage = TestImage::create(7, 3, 8, 40);
  OdDbPreviewImage preview;
  preview.bmp.append(1);
  preview.wmf.append(2);
  ASSERT_TRUE(preview.setFromRaster(pImage.get()));
  EXPECT_TRUE(preview.bmp.isEmpty());
  EXPECT_TRUE(preview.wmf.isEmpty());
  ASSERT_FALSE(preview.png.isEmpty());

  ASSERT_TRUE(preview.pngToBmp());
  EXPECT_TRUE(preview.png.isEmpty());
  const OdUInt8* p = preview.bmp.getPtr();
  const OdUInt32 row = 8;  // 7 bytes rounded up to 4
  ASSERT_EQ(40u + 1024u + row * 3, preview.bmp.size());
  EXPECT_EQ(40u, getU32(p));
  EXPECT_EQ(7u, getU32(p + 4));
  EXPECT_EQ(3u, getU32(p + 8));
  EXPECT_EQ(1, getU16(p + 12));
  EXPECT_EQ(8, getU16(p + 14));
  EXPECT_EQ(0u, getU32(p + 16));       // no compression
  EXPECT_EQ(row * 3, getU32(p + 20));  // image size
  EXPECT_EQ(0u, getU32(p + 24));       // resolutions not copied
  EXPECT_EQ(0u, getU32(p + 28));
  EXPECT_EQ(0u, getU32(p + 32));
  EXPECT_EQ(0u, getU32(p + 36));
  const TestImage& source = static_cast<const TestImage&>(*pImage);
  EXPECT_EQ(0, std::memcmp(p + 40, source.m_palette.data(), 1024));
  EXPECT_EQ(0, std::memcmp(p + 40 + 1024, source.m_pixels.data(), source.m_pixels.size()));
}

TEST_F(OdDbPreviewImageTest, AsRasterOfABitmapLeavesOnlyPng)
{
  const Bytes bitmap = bareBitmap(5, 2, 24);
  OdDbPreviewImage preview;
  preview.setFromBytes(bitmap.data(), OdUInt32(bitmap.size()));
  preview.wmf.append(9);
  const OdUInt8Array shared = preview.bmp;
  OdGiRasterImagePtr pImage = preview.asRaster();
  ASSERT_FALSE(pImage.isNull());
  EXPECT_EQ(5u, pImage->pixelWidth());
  EXPECT_EQ(2u, pImage->pixelHeight());
  EXPECT_EQ(24u, pImage->colorDepth());
  EXPECT_TRUE(preview.bmp.isEmpty());
  EXPECT_FALSE(preview.png.isEmpty());
  EXPECT_EQ(1u, preview.wmf.size());  // the metafile form is not touched
  EXPECT_EQ(bitmap, toBytes(shared));
}

TEST_F(OdDbPreviewImageTest, ShortOrHugeBitmapsFailAndKeepTheirBytes)
{
  Bytes huge = bareBitmap(1, 1, 24);
  huge[4] = huge[5] = huge[6] = 0xFF;  // width 16777215
  huge[7] = 0x7F;
  huge[8] = huge[9] = huge[10] = 0xFF;  // height 2147483647
  huge[11] = 0x7F;
  // Rows of 2^33 bytes times 2^31 rows: the size wraps to exactly 2^64.
  Bytes wraps = bareBitmap(1, 1, 24);
  wraps[4] = wraps[5] = wraps[7] = 0;  // width 2^21
  wraps[6] = 0x20;
  wraps[8] = wraps[9] = wraps[10] = 0;  // height -2^31
  wraps[11] = 0x80;
  wraps[14] = 0;  // 32768 bits per pixel
  wraps[15] = 0x80;
  Bytes announcesMore = bareBitmap(1, 1, 24);
  announcesMore[0] = 0xFF;  // info header larger than the bytes
  const Bytes small = bareBitmap(1, 1, 24);
  const Bytes cases[] = {
      {40, 0, 0, 0, 1}, Bytes(small.begin(), small.begin() + 15), announcesMore, huge, wraps};
  for (const Bytes& bitmap : cases)
  {
    SCOPED_TRACE(bitmap.size());
    OdDbPreviewImage preview;
    std::unique_ptr<OdUInt8[]> exact(new OdUInt8[bitmap.size()]);
    std::memcpy(exact.get(), bitmap.data(), bitmap.size());
    preview.bmp.resize(OdUInt32(bitmap.size()));
    std::memcpy(preview.bmp.begin(), exact.get(), bitmap.size());
    EXPECT_FALSE(preview.bmpToPng());
    EXPECT_EQ(bitmap, toBytes(preview.bmp));
    EXPECT_TRUE(preview.png.isEmpty());
    EXPECT_EQ(0, g_fake.nLoads);
  }
}

TEST_F(OdDbPreviewImageTest, UnsupportedOrFailingServicesChangeNothing)
{
  OdGiRasterImagePtr pImage = TestImage::create(2, 2, 24, 1);
  g_fake.bSupportPng = false;
  OdDbPreviewImage preview;
  preview.wmf.append(5);
  EXPECT_FALSE(preview.setFromRaster(pImage.get()));
  EXPECT_EQ(1u, preview.wmf.size());
  EXPECT_TRUE(preview.asRaster().isNull());

  g_fake.bSupportPng = true;
  ASSERT_TRUE(preview.setFromRaster(pImage.get()));
  const Bytes png = toBytes(preview.png);
  g_fake.bFailWrite = true;
  EXPECT_FALSE(preview.pngToBmp());
  EXPECT_EQ(png, toBytes(preview.png));
  EXPECT_TRUE(preview.bmp.isEmpty());
  EXPECT_FALSE(preview.setFromRaster(nullptr));

  // Unreadable PNG bytes.
  g_fake.bFailWrite = false;
  const OdUInt8 broken[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1};
  preview.setFromBytes(broken, sizeof(broken));
  EXPECT_FALSE(preview.pngToBmp());
  EXPECT_EQ(sizeof(broken), preview.png.size());
  EXPECT_TRUE(preview.asRaster().isNull());
}

TEST_F(OdDbPreviewImageTest, AModuleOfAnotherClassIsRefused)
{
  g_bWrongModule = true;
  OdDbPreviewImage preview;
  preview.png.append(1);
  try
  {
    preview.pngToBmp();
    FAIL() << "no error";
  }
  catch (const OdError_NotThatKindOfClass& error)
  {
    EXPECT_EQ(OdString(L"OdRxRasterServices"), error.wantedClassName());
  }
  EXPECT_EQ(1u, preview.png.size());
}
}  // namespace
