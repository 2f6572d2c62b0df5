// OdDbBaseHostAppServices: the host application services shared by the drawing
// and the DGN databases.
#ifndef OD_ODDBBASEHOSTAPPSERVICES_H
#define OD_ODDBBASEHOSTAPPSERVICES_H

#include <cstdarg>

#include "OdArray.h"
#include "OdResult.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdBrepBuilder;
class OdRxObject;
typedef OdRxObject OdDbBaseDatabase;
class OdDbHostAppProgressMeter;
class OdDbUndoController;
class OdFont;
class OdGsDevice;
class OdStreamBuf;
class OdTrueTypeFontDescriptor;
typedef OdSmartPtr<OdDbUndoController> OdDbUndoControllerPtr;
typedef OdSmartPtr<OdGsDevice> OdGsDevicePtr;
typedef OdSmartPtr<OdStreamBuf> OdStreamBufPtr;

// The host hands one services object to every database it creates; library code
// asks it for support files, message texts, warnings, the product identity,
// fonts, progress meters, undo storage and thread counts. Every warning ends in
// warning(const char*, const OdString&) and every message text in
// formatMessage, so a host redirects all of them by overriding those two.
class OdDbBaseHostAppServices : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseHostAppServices);
  OdDbBaseHostAppServices();

  // Hints of findFile.
  enum FindFileHint
  {
    kDefault = 0,
    kFontFile = 1,          // a font file of any kind
    kCompiledShapeFile = 2,
    kTrueTypeFontFile = 3,
    kEmbeddedImageFile = 4,
    kXRefDrawing = 5,
    kPatternFile = 6,
    kTXApplication = 7,
    kFontMapFile = 8,
    kUnderlayFile = 9,
    kTextureMapFile = 10
  };

  // Kinds of font names (getPreferableFont, getSubstituteFont).
  enum FontType
  {
    kFontNone = 0,
    kFontFileName = 1,
    kFontTypeface = 2,
    kShapeFile = 3,
    kBigFont = 4
  };

  // Kinds of multithreaded work (threadPool).
  enum MtKind
  {
    kMtRegen = 1,
    kMtLoading = 2
  };

  // The full path of the file, or empty when it is not found. pDb may be null.
  virtual OdString findFile(const OdString& filename, OdDbBaseDatabase* pDb = nullptr,
                            FindFileHint hint = kDefault) = 0;
  // The do-nothing meter of defProgressMeter().
  virtual OdDbHostAppProgressMeter* newProgressMeter();
  virtual void releaseProgressMeter(OdDbHostAppProgressMeter* pProgressMeter);
  virtual const OdString product() = 0;
  virtual const OdString program() = 0;
  virtual const OdString companyName() = 0;
  // 3.
  virtual int prodcode();
  // "4.03".
  virtual const OdString releaseMajorMinorString();
  virtual int releaseMajorVersion();
  virtual int releaseMinorVersion();
  virtual const OdString versionString();

  virtual void warning(const OdString& message);
  // Hands both to the system services; a null group is no group.
  virtual void warning(const char* warnVisGroup, const OdString& message);
  virtual void warning(OdResult warningOb);
  virtual void warning(const char* warnVisGroup, OdResult warningOb);

  // The text of the result code as it stands: conversions in it are not run,
  // since there are no arguments to run them over.
  virtual OdString getErrorDescription(unsigned int errorCode);
  // The message text of the code formatted with *argList; with a null list the
  // text is taken as it stands.
  virtual OdString formatMessage(unsigned int formatId, va_list* argList = nullptr);

  // Null: the undo filer keeps its data itself.
  virtual OdDbUndoControllerPtr newUndoController();
  // Null: the undo filer makes its own memory stream.
  virtual OdStreamBufPtr newUndoStream();
  virtual void emptyHook();

  // Through the font services registered as "OdDbFontServices"; false (and
  // fileName untouched) when there are none.
  virtual bool ttfFileNameByDescriptor(const OdTrueTypeFontDescriptor& description,
                                       OdString& fileName);
  virtual OdString getAlternateFontName() const = 0;
  virtual OdString getFontMapFileName() const = 0;
  virtual OdString getPreferableFont(const OdString& fontName, FontType fontType) = 0;
  virtual OdString getSubstituteFont(const OdString& fontName, FontType fontType) = 0;
  // Empty.
  virtual OdString getSubstituteFontByChar(const OdFont& pFont, OdChar unicodeChar,
                                           OdDbBaseDatabase* pDb);
  virtual bool getSystemFontFolders(OdArray<OdString>& folders);
  virtual void collectFilePathsInDirectory(OdArray<OdString>& files, const OdString& sDir,
                                           const OdString& sWcMask = OdString());
  // "*unsupported*".
  virtual const OdString& unsupportedText();
  // The bitmap device of the module "WinBitmap.txv"; null when it cannot be had.
  virtual OdGsDevicePtr gsBitmapDevice();
  virtual OdString getTempPath();
  // Bit 1: regeneration may run on several threads; bit 0: loading may.
  virtual OdUInt32 getMtMode() const;
  // The number of threads for the work; 1 unless the kind is enabled and a
  // thread-pool service exists.
  virtual unsigned int threadPool(int mtKind);
  // eNotImplementedYet.
  virtual OdResult brepBuilder(OdBrepBuilder& builder, int kind);
};

typedef OdSmartPtr<OdDbBaseHostAppServices> OdDbBaseHostAppServicesPtr;

#endif  // OD_ODDBBASEHOSTAPPSERVICES_H
