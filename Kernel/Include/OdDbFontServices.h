// OdDbFontServices: the font services of the process: where each text style's
// fonts come from, the index of installed TrueType faces and the substitution
// warnings.
#ifndef OD_ODDBFONTSERVICES_H
#define OD_ODDBFONTSERVICES_H

#include "OdArray.h"
#include "OdFontServices.h"
#include "OdMutex.h"
#include "OdTrueTypeFontDescriptor.h"

class OdDbBaseHostAppServices;

// Registered as "OdDbFontServices" (parent OdFontServices) and kept in the
// system registry under the same key. Locks: the font table's mutex, then the
// face-index mutex, then the substitution log's.
class OdDbFontServices : public OdFontServices
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbFontServices);
  OdDbFontServices();

  void loadStyleRec(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const override;
  OdString getFontFilePath(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const override;
  OdString getBigFontFilePath(OdGiTextStyle& textStyle, OdDbBaseDatabase* pDb) const override;
  OdFontPtr defaultFont() const override;
  bool getTtfDescriptorFromFile(const OdString& filePath,
                                OdTrueTypeFontDescriptor& descriptor) override;
  bool ttfFileNameByDescriptor(const OdTrueTypeFontDescriptor& descriptor, OdString& fileName,
                               OdDbBaseHostAppServices* pServices) override;
  bool getSystemFontFolders(OdArray<OdString>& folders) override;
  void collectFilePathsInDirectory(OdArray<OdString>& files, const OdString& folder,
                                   const OdString& mask) override;

  // The faces indexed so far, newest first.
  OdArray<OdTrueTypeFontDescriptor> faceIndex() const;
  bool foldersScanned() const { return m_bFoldersScanned; }

 private:
  bool indexFiles(const OdArray<OdString>& files, OdDbBaseHostAppServices* pServices);

  OdArray<OdTrueTypeFontDescriptor> m_faceIndex;
  mutable OdMutex m_indexMutex;
  bool m_bFoldersScanned;
};

typedef OdSmartPtr<OdDbFontServices> OdDbFontServicesPtr;

// Reports, once per font name and process, that fontName was replaced by
// substitute found at path (warnings of the group "FNTSUBST").
void odReportFontSubstitution(OdDbBaseHostAppServices* pServices, const OdString& fontName,
                              const OdString& substitute, const OdString& path);
// Empties and frees the log of reported names.
void odReleaseFontSubstitutionLog();

// The family names of the font at the stream's current position (a font file,
// or a face of a collection at its offset): several names joined by " & ";
// bold and italic from the subfamily names. False when no family name is
// found.
class OdStreamBuf;
bool odReadSfntFamilyNames(OdStreamBuf* pStream, OdUInt64 fontOffset, OdString& names,
                           bool& bold, bool& italic);

#endif  // OD_ODDBFONTSERVICES_H
