// OdDbPreviewImage: storing preview bytes by signature and converting between
// the bitmap and PNG forms through the raster services module.
#include "OdDbPreviewImage.h"

#include <cstring>
#include <utility>

#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdRxDynamicLinker.h"
#include "OdRxRasterServices.h"
#include "OdString.h"

namespace
{
const OdUInt32 kStreamPageSize = 2048;
const OdUInt32 kFileHeaderSize = 14;  // BITMAPFILEHEADER
const OdUInt32 kInfoHeaderSize = 40;  // BITMAPINFOHEADER
// The info-header fields bmpToPng reads: size, width, height, planes, bit count.
const OdUInt32 kInfoFieldsRead = 16;

// The raster services module, loaded quietly; null when there is none. The
// module reference goes with the returned pointer.
OdRxRasterServicesPtr rasterServices()
{
  OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
  if (!pLinker) return OdRxRasterServicesPtr();
  OdRxModulePtr pModule = pLinker->loadApp(L"RxRasterServices", true);
  if (pModule.isNull()) return OdRxRasterServicesPtr();
  return OdRxRasterServicesPtr(pModule);  // checked: another class throws
}

OdUInt32 readUInt32(const OdUInt8* p)
{
  return OdUInt32(p[0]) | (OdUInt32(p[1]) << 8) | (OdUInt32(p[2]) << 16) | (OdUInt32(p[3]) << 24);
}

OdUInt16 readUInt16(const OdUInt8* p)
{
  return OdUInt16(p[0] | (p[1] << 8));
}

OdUInt8* putUInt32(OdUInt8* p, OdUInt32 value)
{
  p[0] = OdUInt8(value);
  p[1] = OdUInt8(value >> 8);
  p[2] = OdUInt8(value >> 16);
  p[3] = OdUInt8(value >> 24);
  return p + 4;
}

OdUInt8* putUInt16(OdUInt8* p, OdUInt16 value)
{
  p[0] = OdUInt8(value);
  p[1] = OdUInt8(value >> 8);
  return p + 2;
}

void writeUInt32(OdStreamBuf* pStream, OdUInt32 value)
{
  OdUInt8 bytes[4];
  putUInt32(bytes, value);
  pStream->putBytes(bytes, 4);
}

// The stream's bytes from the start into an array.
void readAll(OdStreamBuf* pStream, OdUInt8Array& target)
{
  const OdUInt64 length = pStream->length();
  if (length > 0xFFFFFFFFu) throw OdError(eOutOfMemory);
  target.resize(OdUInt32(length));
  pStream->rewind();
  if (length) pStream->getBytes(target.begin(), OdUInt32(length));
}
}  // namespace

const OdUInt8* OdDbPreviewImage::firstImage(OdUInt32& size) const
{
  const OdUInt8Array* pForm = !bmp.isEmpty()   ? &bmp
                              : !png.isEmpty() ? &png
                              : !wmf.isEmpty() ? &wmf
                                               : nullptr;
  if (!pForm)
  {
    size = 0;
    return nullptr;
  }
  size = pForm->size();
  return pForm->getPtr();
}

void OdDbPreviewImage::setFromBytes(const OdUInt8* pData, OdUInt32 length)
{
  if (!pData) return;
  // Each signature counts only when the bytes hold it whole; shorter byte
  // strings are kept as a bare bitmap.
  enum Form
  {
    kBmp,
    kWmf,
    kPng
  } form = kBmp;
  const OdUInt8* pFrom = pData;
  OdUInt32 count = length;
  if (length >= 4 && pData[0] == 0x89 && pData[1] == 'P' && pData[2] == 'N' && pData[3] == 'G')
    form = kPng;
  else if (length >= kFileHeaderSize && pData[0] == 'B' && pData[1] == 'M')
  {
    pFrom += kFileHeaderSize;
    count -= kFileHeaderSize;
  }
  else if (length >= 3 && pData[0] == 0xD7 && pData[1] == 0xCD && pData[2] == 0xC6)
    form = kWmf;
  // Copied before the forms are emptied: the bytes may be one of them.
  OdUInt8Array bytes;
  bytes.resize(count);
  if (count) std::memcpy(bytes.begin(), pFrom, count);
  png.clear();
  bmp.clear();
  wmf.clear();
  (form == kPng ? png : form == kWmf ? wmf : bmp) = std::move(bytes);
}

bool OdDbPreviewImage::setFromRaster(const OdGiRasterImage* pImage)
{
  OdRxRasterServicesPtr pServices = rasterServices();
  if (pServices.isNull() || !pServices->supportsImageType(kPngType)) return false;
  png.clear();
  bmp.clear();
  wmf.clear();
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew(kStreamPageSize);
  const bool bWritten = pServices->writeImageToStream(pImage, kPngType, pStream.get());
  if (bWritten) readAll(pStream.get(), png);
  return bWritten;
}

bool OdDbPreviewImage::pngToBmp()
{
  if (png.isEmpty()) return false;
  bmp.clear();
  OdRxRasterServicesPtr pServices = rasterServices();
  if (pServices.isNull() || !pServices->supportsImageType(kPngType)) return false;

  OdFlatMemStreamPtr pSource =
      OdFlatMemStream::createNew(const_cast<OdUInt8*>(png.getPtr()), png.size(), 0);
  OdGiRasterImagePtr pImage = pServices->loadImageFromStream(pSource.get(), 0);
  if (pImage.isNull()) return false;
  OdMemoryStreamPtr pBmpFile = OdMemoryStream::createNew(kStreamPageSize);
  if (!pServices->writeImageToStream(pImage.get(), kBmpType, pBmpFile.get())) return false;
  // Reading the written bitmap back gives the image in the bitmap's own layout
  // (colour depth, palette, row alignment).
  pBmpFile->rewind();
  pImage = pServices->loadImageFromStream(pBmpFile.get(), 0);
  if (pImage.isNull()) return false;

  const OdUInt64 height = pImage->pixelHeight();
  const OdUInt64 paletteSize = pImage->paletteDataSize();
  const OdUInt64 pixelBytes = height * pImage->scanLineSize();
  const OdUInt64 total = kInfoHeaderSize + paletteSize + pixelBytes;
  if (total > 0xFFFFFFFFu) return false;
  bmp.resize(OdUInt32(total));
  OdUInt8* p = bmp.begin();
  p = putUInt32(p, kInfoHeaderSize);
  p = putUInt32(p, pImage->pixelWidth());
  p = putUInt32(p, pImage->pixelHeight());
  p = putUInt16(p, 1);  // planes
  p = putUInt16(p, OdUInt16(pImage->colorDepth()));
  p = putUInt32(p, 0);  // compression: none
  p = putUInt32(p, OdUInt32(pixelBytes));
  p = putUInt32(p, 0);  // horizontal resolution
  p = putUInt32(p, 0);  // vertical resolution
  p = putUInt32(p, 0);  // colours used
  p = putUInt32(p, 0);  // important colours
  if (paletteSize) pImage->paletteData(p);
  p += paletteSize;
  if (pixelBytes)
  {
    // Images that keep no pixel block of their own copy their rows out.
    if (const OdUInt8* pRows = pImage->scanLines())
      std::memcpy(p, pRows, size_t(pixelBytes));
    else
      pImage->scanLines(p, 0, pImage->pixelHeight());
  }
  png.clear();
  return true;
}

bool OdDbPreviewImage::bmpToPng()
{
  if (bmp.isEmpty()) return false;
  png.clear();
  OdRxRasterServicesPtr pServices = rasterServices();
  if (pServices.isNull() || !pServices->supportsImageType(kBmpType)) return false;

  // A bitmap shorter than the header fields read here, or than the info header
  // it announces, cannot be converted.
  const OdUInt8* pInfo = bmp.getPtr();
  if (bmp.size() < kInfoFieldsRead) return false;
  const OdUInt32 infoSize = readUInt32(pInfo);
  if (infoSize < kInfoFieldsRead || infoSize > bmp.size()) return false;
  // Width and height are signed in a bitmap (a negative height means rows top
  // down); the sizes below use their magnitudes, in 64 bits.
  const OdInt64 width = OdInt32(readUInt32(pInfo + 4));
  const OdInt64 height = OdInt32(readUInt32(pInfo + 8));
  const OdUInt16 bitCount = readUInt16(pInfo + 14);
  const OdUInt64 rowBits = OdUInt64(width < 0 ? -width : width) * bitCount;
  const OdUInt64 rowBytes = ((rowBits / 8 + (rowBits % 8 ? 1 : 0)) + 3) / 4 * 4;
  const OdUInt64 paletteSize = bitCount <= 8 ? 4ull << bitCount : 0;
  const OdUInt64 pixelOffset = kFileHeaderSize + infoSize + paletteSize;
  const OdUInt64 rows = OdUInt64(height < 0 ? -height : height);
  // The file size must fit in 32 bits; the product is checked before it could
  // wrap around and let a huge bitmap pass for a small one.
  if (pixelOffset > 0xFFFFFFFFu) return false;
  if (rows && rowBytes > (0xFFFFFFFFu - pixelOffset) / rows) return false;
  const OdUInt64 fileSize = rowBytes * rows + pixelOffset;

  OdMemoryStreamPtr pBmpFile = OdMemoryStream::createNew(kStreamPageSize);
  OdUInt8 fileHeader[2];
  putUInt16(fileHeader, 0x4D42);  // "BM"
  pBmpFile->putBytes(fileHeader, 2);
  writeUInt32(pBmpFile.get(), OdUInt32(fileSize));
  writeUInt32(pBmpFile.get(), 0);
  writeUInt32(pBmpFile.get(), OdUInt32(pixelOffset));
  pBmpFile->putBytes(bmp.getPtr(), bmp.size());
  pBmpFile->rewind();

  OdMemoryStreamPtr pPngFile = OdMemoryStream::createNew(kStreamPageSize);
  if (!pServices->convertImageStream(pBmpFile.get(), pPngFile.get(), kPngType)) return false;
  readAll(pPngFile.get(), png);
  bmp.clear();
  return true;
}

OdGiRasterImagePtr OdDbPreviewImage::asRaster()
{
  OdRxRasterServicesPtr pServices = rasterServices();
  if (pServices.isNull() || !pServices->supportsImageType(kPngType)) return OdGiRasterImagePtr();
  if (png.isEmpty()) bmpToPng();
  if (png.isEmpty()) return OdGiRasterImagePtr();
  // begin() separates a shared buffer, so the stream reads bytes of this
  // preview alone.
  OdFlatMemStreamPtr pStream = OdFlatMemStream::createNew(png.begin(), png.size(), 0);
  return pServices->loadImageFromStream(pStream.get(), 0);
}
