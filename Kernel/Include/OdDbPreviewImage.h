// OdDbPreviewImage: the preview picture of a drawing or layout as raw image bytes.
#ifndef OD_ODDBPREVIEWIMAGE_H
#define OD_ODDBPREVIEWIMAGE_H

#include "Gi/OdGiRasterImage.h"
#include "OdUInt8Array.h"

// A plain value kept by the database and by each layout. At most one of the
// three forms is filled after setFromBytes or setFromRaster:
//   bmp  a device-independent bitmap without its 14-byte file header (info
//        header, palette, pixel rows);
//   wmf  a Windows metafile as stored;
//   png  a complete PNG file.
// header holds the opaque header bytes read from a file; nothing here touches it.
// Conversions between bmp and png go through the raster services module
// "RxRasterServices", loaded on demand; without it they answer false (or null)
// and the source form stays. A loaded module of another class throws
// OdError_NotThatKindOfClass. Out of memory throws OdError(eOutOfMemory).
class OdDbPreviewImage
{
 public:
  // Four-character type codes of the raster services.
  enum ImageType : OdUInt32
  {
    kBmpType = 0x20504D42,  // "BMP "
    kPngType = 0x20474E50   // "PNG "
  };

  OdUInt8Array header;
  OdUInt8Array bmp;
  OdUInt8Array wmf;
  OdUInt8Array png;

  // The bytes of bmp when filled, else of png, else of wmf; null and size 0
  // when all three are empty. Valid until the preview changes.
  const OdUInt8* firstImage(OdUInt32& size) const;

  // Stores image file bytes by their signature: a PNG file goes to png whole; a
  // BMP file ("BM" and at least its 14-byte file header) goes to bmp without the
  // file header; bytes starting D7 CD C6 go to wmf whole; anything else goes to
  // bmp whole as a bare bitmap. The three forms are emptied first. A null
  // pointer changes nothing. Nothing beyond length is read.
  void setFromBytes(const OdUInt8* pData, OdUInt32 length);

  // Stores the PNG encoding of the image; false (nothing changed) without
  // raster services able to write PNG, false with the forms emptied when the
  // encoding fails.
  bool setFromRaster(const OdGiRasterImage* pImage);

  // Turns png into bmp (png emptied on success). False when png is empty or
  // cannot be converted; png is kept, bmp is left empty.
  bool pngToBmp();

  // Turns bmp into png (bmp emptied on success). False when bmp is empty, is
  // shorter than its header, or cannot be converted; bmp is kept, png is left
  // empty.
  bool bmpToPng();

  // The preview as an image (converting bmp to png first when png is empty);
  // null when there are no raster services able to read PNG or nothing can be
  // read.
  OdGiRasterImagePtr asRaster();
};

#endif  // OD_ODDBPREVIEWIMAGE_H
