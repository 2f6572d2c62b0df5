// OdFontServices: the interface of the service that finds and loads fonts.
#ifndef OD_ODFONTSERVICES_H
#define OD_ODFONTSERVICES_H

#include "OdArray.h"
#include "OdDbBaseDatabase.h"
#include "OdFont.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbBaseHostAppServices;
class OdGiTextStyle;
class OdString;
class OdTrueTypeFontDescriptor;

// Text styles look it up in the system registry under the font-services key
// (odrxFontServicesKey()).
class OdFontServices : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdFontServices);

  // Loads the fonts of the style for the database and stores them in the style
  // (its font and big font).
  virtual void loadStyleRec(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const = 0;
  // The full path of the style's font file; empty when it is not found.
  virtual OdString getFontFilePath(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const = 0;
  // The full path of the style's big font file; empty when it is not found.
  virtual OdString getBigFontFilePath(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const = 0;
  // The default font (a new reference).
  virtual OdFontPtr defaultFont() const = 0;
  // Fills the descriptor's typeface (the file's family names, several joined
  // by " & ") and its bold and italic bits from the font file; false, with the
  // descriptor unchanged, when no names can be read.
  virtual bool getTtfDescriptorFromFile(const OdString& filePath,
                                        OdTrueTypeFontDescriptor& descriptor) = 0;
  // Finds the file of the descriptor's typeface among the indexed font files
  // (the font folders are indexed on first need). fileName is also an input:
  // with an empty typeface it names a file to index, and a folder followed by
  // "*.*" indexes the font files of that folder. Files are found through
  // pServices.
  virtual bool ttfFileNameByDescriptor(const OdTrueTypeFontDescriptor& descriptor,
                                       OdString& fileName,
                                       OdDbBaseHostAppServices* pServices) = 0;
  // The folders to look for TrueType fonts in; always true.
  virtual bool getSystemFontFolders(OdArray<OdString>& folders) = 0;
  // Appends the paths of the folder's entries whose names match the wildcard
  // mask without regard to case (all entries for an empty mask).
  virtual void collectFilePathsInDirectory(OdArray<OdString>& files, const OdString& folder,
                                           const OdString& mask) = 0;
};

typedef OdSmartPtr<OdFontServices> OdFontServicesPtr;

#endif  // OD_ODFONTSERVICES_H
