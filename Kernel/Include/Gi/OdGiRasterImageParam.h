// OdGiRasterImageParam: a raster image whose source, file name or transparency mode can be set.
#ifndef OD_ODGIRASTERIMAGEPARAM_H
#define OD_ODGIRASTERIMAGEPARAM_H

#include "Gi/OdGiRasterImage.h"

class OdGiRasterImageParam : public OdGiRasterImage
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiRasterImageParam);

  // Bits of supportedParams.
  enum ParamType
  {
    kImageSource = 1,
    kTransparencyMode = 2,
    kFileName = 4
  };

  // The ParamType bits of the parameters this image lets set.
  virtual OdUInt32 supportedParams() const = 0;

  // Base bodies do nothing.
  virtual void setImageSource(ImageSource source);
  virtual void setImageFileName(const OdString& fileName);
  virtual void setTransparencyMode(TransparencyMode mode);
};

typedef OdSmartPtr<OdGiRasterImageParam> OdGiRasterImageParamPtr;

#endif  // OD_ODGIRASTERIMAGEPARAM_H
