// OdTrueTypeFontFT: a TrueType font read through FreeType, with its glyph cache.
#ifndef OD_ODTRUETYPEFONTFT_H
#define OD_ODTRUETYPEFONTFT_H

#include "OdTrueTypeFont.h"

class OdGeBoundBlock3d;
class OdTtfFaceData;
struct OdTtfGlyph;

class OdTrueTypeFontFT : public OdTrueTypeFont
{
 public:
  ODRX_DECLARE_MEMBERS(OdTrueTypeFontFT);

  OdTrueTypeFontFT();
  ~OdTrueTypeFontFT() override;

  OdResult loadFont(const OdString& path, const OdTrueTypeFontDescriptor& request) override;
  // Opens face 0 of the stream and computes the metrics; eOk or
  // eFreetypeFontLibraryError (a null stream, an unreadable or corrupt font, a
  // face without character map or OS/2 table).
  OdResult initialize(OdStreamBuf* pStream) override;
  OdResult drawCharacter(int character, OdGePoint2d& advance, OdGiCommonDraw* pDraw,
                         const OdTextCharProps& props) override;
  OdResult drawCharacter(int character, OdGePoint2d& advance, OdGiConveyorGeometry* pGeometry,
                         const OdTextCharProps& props) override;
  OdUInt32 getAvailableChars(OdArray<int>& chars) override;
  bool hasCharacter(int character) override;
  // Tag 0: the whole stream; else the sfnt table of that tag (lowest byte = its
  // first letter). With a buffer, copies at most `length` bytes from `offset`,
  // clipped to the table or stream, and answers the count copied (0 for a bad
  // offset); without one answers the size. 0xFFFFFFFF for a missing table.
  OdUInt32 getFontData(OdUInt32 tag, int offset, void* pBuffer, int length) const override;
  void getFaceDescriptor(OdTrueTypeFontDescriptor& descriptor) const override;
  void getCharLines(int character, OdGePoint2d& advance, OdGePoint3d* pOverline,
                    OdGePoint3d* pUnderline, const OdTextCharProps& props) override;

  // Starts a load: flags word 0x20, the code page of the requested character
  // set, fresh face data holding a copy of the request. loadFont calls it; a
  // caller with a stream of its own calls it before initialize.
  void beginLoad(const OdTrueTypeFontDescriptor& request);

  // Sets the face flags word (the loader stores the loaded face's bold/italic bits).
  void setFaceFlags(OdUInt32 flags) { m_faceFlags = flags; }

  // Converts a character at a text quality (0-100: up to 50 fast, above finer)
  // and caches it; eOk or eCharacterNotFound. The cache is keyed by character
  // alone. Call under the font's mutex.
  OdResult getGlyph(int character, OdUInt16 quality, OdGeBoundBlock3d* pExtents,
                    OdGePoint2d* pAdvance);
  // The cached glyph of a character, or null.
  const OdTtfGlyph* cachedGlyph(int character) const;

  void tessellateGlyph(OdTtfGlyph& glyph, double deviation);
  void buildGlyphFaces(OdTtfGlyph& glyph);

 private:
  void sendGlyph(const OdTtfGlyph& glyph, OdGiConveyorGeometry* pGeometry,
                 const OdTextCharProps& props) const;

  OdTtfFaceData* m_pFaceData;
};

typedef OdSmartPtr<OdTrueTypeFontFT> OdTrueTypeFontFTPtr;

#endif  // OD_ODTRUETYPEFONTFT_H
