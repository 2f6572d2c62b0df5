// Raster image helpers: property changes by wrapping, conversion, scan-line sizes and bit masks.
#ifndef OD_GIRASTERUTILS_H
#define OD_GIRASTERUTILS_H

#include "Gi/OdGiRasterImage.h"

// Each of the three answers an image with the property set: the image itself
// when it already has it, the image itself with the property set when it is an
// OdGiRasterImageParam that supports it, else a new wrapper around it. A null
// image gives null.
OdGiRasterImagePtr odgiImageWithSource(OdGiRasterImage* pImage, OdGiRasterImage::ImageSource source,
                                       const OdString* pFileName = nullptr);
OdGiRasterImagePtr odgiImageWithFileName(OdGiRasterImage* pImage, const OdString& fileName);
OdGiRasterImagePtr odgiImageWithTransparencyMode(OdGiRasterImage* pImage,
                                                 OdGiRasterImage::TransparencyMode mode);

// Converts an image through its OdRasterConvertPE extension after loading the
// raster processing module "RasterProcessor" quietly (a missing module is not
// an error). The parameters are handed on unchanged. An image without the
// extension throws OdError_NotThatKindOfClass.
OdGiRasterImagePtr odgiConvertRasterImage(const OdGiRasterImage* pImage, bool bTransparency,
                                          double brightness, double contrast, double fade,
                                          OdUInt32 backgroundColor, bool bFlipX, bool bFlipY,
                                          bool bRotate90, const OdGiRasterImage* pDestDesc,
                                          bool bMonochrome);

// Bytes of a scan line of width pixels of bitsPerPixel bits, padded to 32 bits
// (0 for a width of 0). Computed in 64 bits; a size beyond 32 bits throws
// OdError(eInvalidInput).
OdUInt32 odgiScanLineSize(OdUInt32 width, OdUInt32 bitsPerPixel);

// bits one-bits shifted left by shift: 0 bits give 0, more than 31 give all 32
// bits before shifting; a shift of 32 or more gives 0.
OdUInt32 odgiBitMask(OdUInt32 bits, OdUInt32 shift);

#endif  // OD_GIRASTERUTILS_H
