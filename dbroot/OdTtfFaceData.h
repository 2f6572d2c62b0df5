// OdTtfFaceData: the FreeType side of one TrueType font: library, face, stream and glyph cache.
#ifndef OD_ODTTFFACEDATA_H
#define OD_ODTTFFACEDATA_H

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYSTEM_H

#include <map>

#include "OdString.h"
#include "OdTtfGlyph.h"

class OdStreamBuf;

class OdTtfFaceData
{
 public:
  OdTtfFaceData();
  ~OdTtfFaceData();
  OdTtfFaceData(const OdTtfFaceData&) = delete;
  OdTtfFaceData& operator=(const OdTtfFaceData&) = delete;

  // Creates the library and opens face 0 on the stream; false on any FreeType error.
  bool open(OdStreamBuf* pStream);

  // Fast conversion: every curve run sampled at five parameters.
  bool convertGlyphToPolygons(OdTtfGlyph& glyph, int character);
  // Fine conversion: quadratic segments kept exact in glyph.m_curves.
  bool convertGlyphToCurves(OdTtfGlyph& glyph, int character);

  // Glyph index of a character, the character offset added (taken to 16 bits).
  FT_UInt charIndex(int character) const;

  FT_Library m_library;
  FT_Face m_face;
  FT_Open_Args m_openArgs;
  FT_StreamRec m_stream;
  FT_MemoryRec_ m_memory;
  std::map<int, OdTtfGlyph*> m_glyphs;
  double m_scale;
  int m_encoding;
  int m_charOffset;
  OdUInt32 m_requestFlags;
  OdString m_requestFileName;
  OdString m_requestTypeface;
  int m_requestKind;

 private:
  // Loads the glyph of a character and exports its outline into `outline`
  // (caller frees it with FT_Outline_Done); sets the advance.
  bool loadOutline(int character, FT_Outline& outline, OdTtfGlyph& glyph);
  // Sets the extents from the loaded glyph's metrics (font units times scale).
  void setMetricExtents(OdTtfGlyph& glyph) const;
  // The steps both conversions share: loads the outline, hands each prepared
  // contour to emit(points, count), scales the points emitted into `output` and
  // sets the extents.
  template <class Emit>
  bool convertGlyph(OdTtfGlyph& glyph, int character, bool keepCurves, OdGePoint3dArray& output,
                    Emit emit);
};

#endif  // OD_ODTTFFACEDATA_H
