// OdRasterConvertPE: the protocol extension that converts raster images.
#ifndef OD_ODRASTERCONVERTPE_H
#define OD_ODRASTERCONVERTPE_H

#include "Gi/OdGiRasterImage.h"

// Registered on raster images by the raster processing module.
class OdRasterConvertPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRasterConvertPE);

  // A converted copy of pSourceImage: transparency, brightness, contrast and fade
  // (0..100), the background colour (0x00BBGGRR), mirroring and rotation by 90
  // degrees, the pixel format of pDestDesc when given, monochrome output.
  virtual OdGiRasterImagePtr convertImage(const OdGiRasterImage* pSourceImage, bool bTransparency,
                                          double brightness, double contrast, double fade,
                                          OdUInt32 backgroundColor, bool bFlipX, bool bFlipY,
                                          bool bRotate90, const OdGiRasterImage* pDestDesc,
                                          bool bMonochrome) = 0;
};

typedef OdSmartPtr<OdRasterConvertPE> OdRasterConvertPEPtr;

#endif  // OD_ODRASTERCONVERTPE_H
