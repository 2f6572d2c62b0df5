// OdDbRasterImageDef: one raster file referenced by a drawing, with the image once loaded.
#ifndef OD_ODDBRASTERIMAGEDEF_H
#define OD_ODDBRASTERIMAGEDEF_H

#include "Ge/OdGeVector2d.h"
#include "Gi/OdGiRasterImage.h"
#include "OdDbObject.h"

class OdDbDictionary;

// Millimetres per resolution unit (OdGiRasterImage::Units): 1 millimetre, 2
// centimetre ... 20 parsec; 1.0 above 20. OdError eInvalidInput for 0 (no
// unit).
double oddbRasterUnitsToMillimetres(unsigned units);

// Raster image entities point to a definition and draw the image it loads.
// It keeps the file name stored in the drawing (source file name), the path
// under which the host found it (active file name), the size in pixels, the
// size of one pixel (millimetres when the image has a resolution, else so
// that the image is one drawing unit wide), the resolution-unit code and the
// loaded state. Images are found through the host services (hint
// kEmbeddedImageFile) and read through the "RxRasterServices" module. Kept
// in the "ACAD_IMAGE_DICT" dictionary. Getters assert read, setters pass the
// write check with undo. Registered as "AcDbRasterImageDef", DXF "IMAGEDEF".
class OdDbRasterImageDef : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbRasterImageDef);

  // A new definition: loaded, no image, size and pixel size (1, 1), units 0.
  OdDbRasterImageDef();
  ~OdDbRasterImageDef() override;

  // The database's file dependency list follows the source file name.
  void subClose() override;
  OdResult subErase(bool erasing) override;
  void subHandOverTo(OdDbObject* pOther) override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // Loads the image unless one is held: eOk, eInvalidInput when no image was
  // obtained, or the code of an error raised by the raster services. With
  // modify the definition is write-enabled, else read-checked.
  virtual OdResult load(bool modify = true);
  // Releases the image and clears the loaded state.
  virtual void unload(bool modify = true);
  virtual bool isLoaded() const;
  // Pixels.
  virtual OdGeVector2d size() const;
  virtual OdGeVector2d pixelSize() const;
  // Stored unchecked; eOk.
  virtual OdResult setPixelSize(const OdGeVector2d& pixelSize);
  virtual OdUInt8 resolutionUnits() const;
  // Stored unchecked; the pixel size is not recomputed.
  virtual void setResolutionUnits(OdUInt8 units);
  // The image; with load, a definition that is to be loaded and has neither
  // an image nor a failed attempt loads it first.
  virtual OdGiRasterImagePtr image(bool load = true);
  // Takes the image and its size, resolution unit and pixel size; null
  // releases the held image and leaves the rest.
  virtual void setImage(OdGiRasterImage* pImage, bool modify = true);

  OdString sourceFileName() const;
  // eFileAccessErr when the host cannot find the file (the name is stored all
  // the same and the active file name emptied).
  OdResult setSourceFileName(const OdString& path);
  OdString activeFileName() const;
  // eInvalidInput, nothing changed, unless the file exists.
  OdResult setActiveFileName(const OdString& path);

  // The "ACAD_IMAGE_DICT" entry of the named objects dictionary, made when
  // missing. OdError eNoDatabase for a null database.
  static OdDbObjectId createImageDictionary(OdDbDatabase* pDb);
  // That entry; null when absent. OdError eNoDatabase for a null database.
  static OdDbObjectId imageDictionary(OdDbDatabase* pDb);
  // A key not yet in the dictionary, made from the file's base name.
  static OdString suggestName(const OdDbDictionary* pDict, const OdString& filePath,
                              int maxLength = 31);

  // The image entities using the definition (through their live reactors);
  // with pLocked, whether any of them is on a locked layer.
  OdUInt32 entityCount(bool* pLocked = nullptr) const;
  // Tells every entity using the definition that it changed.
  void updateEntities() const;

 protected:
  explicit OdDbRasterImageDef(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbRasterImageDef> OdDbRasterImageDefPtr;

#endif  // OD_ODDBRASTERIMAGEDEF_H
