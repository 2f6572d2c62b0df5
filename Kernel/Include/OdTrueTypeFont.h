// OdTrueTypeFont: a TrueType or OpenType font with its metrics normalised to a 1000-unit capital.
#ifndef OD_ODTRUETYPEFONT_H
#define OD_ODTRUETYPEFONT_H

#include "OdMutex.h"
#include "OdStreamBuf.h"
#include "OdTrueTypeFontBase.h"
#include "OdTrueTypeFontDescriptor.h"

// Lengths are in normalised font units: the reference capital ("A", or "M" for
// descriptors of kind 1) is about 1000 units tall. Its flags word is 0x20 once loaded.
class OdTrueTypeFont : public OdTrueTypeFontBase
{
 public:
  ODRX_DECLARE_MEMBERS(OdTrueTypeFont);

  OdTrueTypeFont();

  // Opens the file through the system services and loads it; eOk or
  // eFreetypeFontLibraryError. Errors thrown while opening the file pass on.
  virtual OdResult loadFont(const OdString& path, const OdTrueTypeFontDescriptor& request) = 0;
  // For a character already converted: its advance (tracking applied) and, for
  // each non-null line of two points, x and y of the overline (y = above) and
  // underline (y = below) across the advance. Nothing is written otherwise.
  virtual void getCharLines(int character, OdGePoint2d& advance, OdGePoint3d* pOverline,
                            OdGePoint3d* pUnderline, const OdTextCharProps& props) = 0;
  virtual bool supportsSurrogatePairs() const { return false; }
  // The second code unit plays no part: the call goes to drawCharacter.
  virtual OdResult drawCharacterPair(int character, int second, OdGePoint2d& advance,
                                     OdGiCommonDraw* pDraw, const OdTextCharProps& props);
  virtual OdResult drawCharacterPair(int character, int second, OdGePoint2d& advance,
                                     OdGiConveyorGeometry* pGeometry, const OdTextCharProps& props);
  virtual bool hasCharacterPair(int character, int second);
  // Flags 0, the file name, no typeface, kind 0.
  virtual OdTrueTypeFontDescriptor getFileDescriptor() const;

  // A binary search in the list getAvailableChars gives.
  bool hasCharacter(int character) override;
  double getAbove() const override { return m_above; }
  double getBelow() const override { return m_below; }
  double getHeight() const override { return m_height; }
  double getInternalLeading() const override { return m_internalLeading; }
  // textHeight x below (or above) / cap height; a cap height of about 0 counts as 1.
  double getUnderlinePos(double textHeight) const override;
  double getOverlinePos(double textHeight) const override;
  bool isShxFont() const override { return false; }
  double getAverageWidth() const override { return m_averageWidth; }
  OdString getFileName() const override { return m_fileName; }
  OdInt32 reservedQuery() const override { return -1; }

  // Set by the font services once the font is loaded.
  void setFileName(const OdString& fileName) { m_fileName = fileName; }
  // Height of the reference capital (1000 when it cannot be measured).
  double capHeight() const { return m_capHeight; }
  bool simulatesItalic() const { return m_bSimulateItalic; }
  bool simulatesBold() const { return m_bSimulateBold; }
  // Bold and italic bits of the loaded face (descriptor flag bits).
  OdUInt32 faceFlags() const { return m_faceFlags; }
  // Code page id of the requested character set; 0 when none was requested.
  int codePage() const { return m_codePage; }
  double underlinePosition() const { return m_underlinePos; }
  double underlineThickness() const { return m_underlineThickness; }
  double ascender() const { return m_ascender; }
  double os2CapHeight() const { return m_os2CapHeight; }
  double emSize() const { return m_emSize; }
  bool notTrueTypeOutlines() const { return m_bNotTrueTypeOutlines; }

 protected:
  OdMutex m_mutex;  // guards the glyph cache
  double m_capHeight;
  double m_below;
  double m_averageWidth;
  double m_above;
  bool m_bSimulateItalic;
  bool m_bSimulateBold;
  double m_height;
  double m_internalLeading;
  OdStreamBufPtr m_pStream;
  OdUInt32 m_faceFlags;
  int m_codePage;
  OdString m_fileName;
  double m_underlinePos;
  double m_underlineThickness;
  double m_ascender;
  double m_os2CapHeight;
  double m_emSize;
  bool m_bNotTrueTypeOutlines;
};

typedef OdSmartPtr<OdTrueTypeFont> OdTrueTypeFontPtr;

#endif  // OD_ODTRUETYPEFONT_H
