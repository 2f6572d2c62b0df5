// OdRxRasterServices: the interface of the raster services module (loading and saving images).
#ifndef OD_ODRXRASTERSERVICES_H
#define OD_ODRXRASTERSERVICES_H

#include "Gi/OdGiRasterImage.h"
#include "OdRxModule.h"
#include "OdUInt32Array.h"

class OdRxDictionary;
class OdStreamBuf;

class OdRxRasterServices : public OdRxModule
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxRasterServices);

  // An image loaded from a file or a stream; null when it cannot be loaded.
  virtual OdGiRasterImagePtr loadRasterImage(const OdString& fileName,
                                             const OdRxDictionary* pOptions = nullptr) = 0;
  virtual OdGiRasterImagePtr loadRasterImage(OdStreamBuf* pStream,
                                             const OdRxDictionary* pOptions = nullptr) = 0;
  // An image of a given type code loaded from a stream; base null.
  virtual OdGiRasterImagePtr loadRasterImageOfType(OdStreamBuf* pStream, OdUInt32 type,
                                                   const OdRxDictionary* pOptions = nullptr);

  // Saves an image to a file (type from the extension) or as a type to a
  // stream; true on success.
  virtual bool saveRasterImage(const OdGiRasterImage* pImage, const OdString& fileName,
                               const OdRxDictionary* pOptions = nullptr) = 0;
  virtual bool saveRasterImage(const OdGiRasterImage* pImage, OdStreamBuf* pStream, OdUInt32 type,
                               const OdRxDictionary* pOptions = nullptr) = 0;

  // Type codes of the formats the module handles.
  virtual OdUInt32Array getRasterImageTypes() const = 0;
  // Whether type occurs in getRasterImageTypes.
  virtual bool isRasterImageTypeSupported(OdUInt32 type) const;

  // ---- Stream conversions used by the preview images of the databases ----
  // Types are four-character codes: "BMP " 0x20504D42, "PNG " 0x20474E50. The
  // bodies here build on the operations above; a module may answer directly.

  // The codes the module can write.
  virtual OdUInt32Array imageTypes() const { return getRasterImageTypes(); }
  // Whether the module can write the type.
  virtual bool supportsImageType(OdUInt32 type) const { return isRasterImageTypeSupported(type); }
  // The image file that starts at the stream's position; null when the data
  // cannot be read. No flags are defined yet: callers pass 0.
  virtual OdGiRasterImagePtr loadImageFromStream(OdStreamBuf* pStream, OdUInt32 /*flags*/ = 0)
  {
    return pStream ? loadRasterImage(pStream) : OdGiRasterImagePtr();
  }
  // Writes the image as a file of the type at the stream's position; false for
  // a null image or stream, an unknown type or a failed encoding.
  virtual bool writeImageToStream(const OdGiRasterImage* pImage, OdUInt32 type,
                                  OdStreamBuf* pStream, const OdRxDictionary* pOptions = nullptr)
  {
    if (!pImage || !pStream || !supportsImageType(type))
      return false;
    return saveRasterImage(pImage, pStream, type, pOptions);
  }
  // Reads an image from pSource and writes it to pTarget as the type; true on
  // success.
  virtual bool convertImageStream(OdStreamBuf* pSource, OdStreamBuf* pTarget, OdUInt32 type,
                                  const OdRxDictionary* pLoadOptions = nullptr,
                                  const OdRxDictionary* pSaveOptions = nullptr)
  {
    if (!pSource || !pTarget)
      return false;
    OdGiRasterImagePtr pImage = loadRasterImage(pSource, pLoadOptions);
    return !pImage.isNull() && writeImageToStream(pImage.get(), type, pTarget, pSaveOptions);
  }
};

typedef OdSmartPtr<OdRxRasterServices> OdRxRasterServicesPtr;

#endif  // OD_ODRXRASTERSERVICES_H
