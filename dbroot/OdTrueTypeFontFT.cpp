// TrueType fonts through FreeType: loading, normalised metrics, glyph cache and drawing.
#include "OdTrueTypeFontFT.h"

#include <ft2build.h>
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H
#include FT_FONT_FORMATS_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Ge/OdGeContext.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiConveyorGeometry.h"
#include "Gi/OdGiFaceData.h"
#include "Gi/OdGiGeometry.h"
#include "OdCodePage.h"
#include "OdError.h"
#include "OdRxSystemServices.h"
#include "OdTextCharProps.h"
#include "OdTrueTypeEngineFT.h"
#include "OdTtfFaceData.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdTrueTypeFontFT, OdTrueTypeFont, OdTrueTypeFontFT)
ODRX_CONS_DEFINE_MEMBERS(OdTrueTypeEngineFT, OdTrueTypeEngine, OdTrueTypeEngineFT)

namespace
{
const OdUInt32 kTrueTypeFlags = 0x20;
const FT_Int32 kLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP;

// Locks a recursive mutex for a scope.
class Lock
{
 public:
  explicit Lock(OdMutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
  ~Lock() { m_mutex.unlock(); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  OdMutex& m_mutex;
};

// Copies up to `length` bytes from `offset` of a block of `size` bytes read by
// `read`; answers the count copied (0 for an offset outside the block).
template <class Read>
OdUInt32 clippedRead(OdUInt64 size, int offset, int length, Read read)
{
  if (offset < 0 || length <= 0 || static_cast<OdUInt64>(offset) >= size) return 0;
  OdUInt64 n = size - static_cast<OdUInt64>(offset);
  if (n > static_cast<OdUInt64>(length)) n = static_cast<OdUInt64>(length);
  return read(static_cast<OdUInt64>(offset), static_cast<OdUInt32>(n)) ? static_cast<OdUInt32>(n) : 0;
}
}  // namespace

OdTrueTypeFontFT::OdTrueTypeFontFT() : m_pFaceData(nullptr) {}

OdTrueTypeFontFT::~OdTrueTypeFontFT()
{
  delete m_pFaceData;
}

void OdTrueTypeFontFT::beginLoad(const OdTrueTypeFontDescriptor& request)
{
  m_flags = kTrueTypeFlags;
  if (request.charset() != 0) m_codePage = odCodePageFromCharset(request.charset());
  delete m_pFaceData;
  m_pFaceData = new OdTtfFaceData;
  m_pFaceData->m_requestFlags = request.flags();
  m_pFaceData->m_requestFileName = request.fileName();
  m_pFaceData->m_requestTypeface = request.typeface();
  m_pFaceData->m_requestKind = static_cast<int>(request.kind());
}

OdResult OdTrueTypeFontFT::loadFont(const OdString& path, const OdTrueTypeFontDescriptor& request)
{
  beginLoad(request);
  OdRxSystemServices* pServices = odrxGetSystemServices();
  if (!pServices) return eFreetypeFontLibraryError;
  OdStreamBufPtr pStream = pServices->createFile(path, OdFile::kRead, 0x40, 3);
  return initialize(pStream.get());
}

OdResult OdTrueTypeFontFT::initialize(OdStreamBuf* pStream)
{
  if (!pStream || !m_pFaceData || m_pFaceData->m_library) return eFreetypeFontLibraryError;
  m_flags = kTrueTypeFlags;
  m_pStream = pStream;
  OdTtfFaceData& fd = *m_pFaceData;
  if (!fd.open(pStream)) return eFreetypeFontLibraryError;
  FT_Face face = fd.m_face;
  if (FT_Set_Char_Size(face, 0, 4096, 72, 72)) return eFreetypeFontLibraryError;
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  if (FT_Set_Pixel_Sizes(face, 0, 1024)) return eFreetypeFontLibraryError;

  // A face without any character map cannot map a single character.
  if (face->num_charmaps <= 0 || !face->charmaps) return eFreetypeFontLibraryError;
  FT_CharMap chosen = nullptr;
  for (FT_Int i = 0; i < face->num_charmaps; ++i)
  {
    if (face->charmaps[i]->encoding == FT_ENCODING_UNICODE)
    {
      chosen = face->charmaps[i];
      break;
    }
  }
  if (chosen)
  {
    if (FT_Set_Charmap(face, chosen)) return eFreetypeFontLibraryError;
    fd.m_encoding = static_cast<int>(chosen->encoding);
  }
  else
  {
    if (FT_Set_Charmap(face, face->charmaps[0])) return eFreetypeFontLibraryError;
    fd.m_encoding = static_cast<int>(face->charmaps[0]->encoding);
    OdArray<int> chars;
    if (getAvailableChars(chars) == 0 && face->num_charmaps > 1)
    {
      if (FT_Set_Charmap(face, face->charmaps[1])) return eFreetypeFontLibraryError;
      fd.m_encoding = static_cast<int>(face->charmaps[1]->encoding);
    }
  }

  const TT_OS2* pOs2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const char* format = FT_Get_Font_Format(face);
  if (!pOs2 || !format || !*format) return eFreetypeFontLibraryError;

  const int letter = fd.m_requestKind == OdTrueTypeFontDescriptor::kCapHeightFromM ? 'M' : 'A';
  const double winHeight = static_cast<double>(pOs2->usWinAscent) + pOs2->usWinDescent;
  double reference = winHeight;
  auto measure = [&](FT_UInt index) {
    reference = FT_Load_Glyph(face, index, kLoadFlags)
                    ? 1000.0
                    : static_cast<double>(face->glyph->metrics.horiBearingY);
  };
  if (FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(letter)))
    measure(index);
  else if (fd.m_encoding == FT_ENCODING_MS_SYMBOL)
  {
    if (FT_UInt symbolIndex = FT_Get_Char_Index(face, static_cast<FT_ULong>(0xF000 + letter)))
    {
      fd.m_charOffset = 0xF000;
      measure(symbolIndex);
    }
  }
  // An empty or inverted reference glyph would make the scale infinite or
  // negative: it counts as the usual 1000 units instead. Without any vertical
  // extent the font cannot be normalised at all.
  const double scale = odTtfMetricScale(winHeight, reference);
  if (scale == 0.0) return eFreetypeFontLibraryError;
  fd.m_scale = scale;

  m_below = -static_cast<double>(pOs2->usWinDescent) * scale;
  m_averageWidth = static_cast<double>(pOs2->xAvgCharWidth) * scale;
  m_above = static_cast<double>(pOs2->usWinAscent) * scale;
  m_height = winHeight * scale;
  m_internalLeading = (winHeight - face->units_per_EM) * scale;
  m_underlinePos = (face->underline_position + face->underline_thickness / 2) * scale;
  m_underlineThickness = face->underline_thickness * scale;
  m_ascender = face->ascender * scale;
  m_os2CapHeight = pOs2->sCapHeight * scale;
  m_emSize = face->units_per_EM * scale;
  m_bNotTrueTypeOutlines = std::strcmp(format, "TrueType") != 0;

  // Styles the face lacks are simulated (the glyphs below already need them).
  const FT_Long style = face->style_flags;
  m_bSimulateItalic = (fd.m_requestFlags & OdTrueTypeFontDescriptor::kItalic) && !(style & FT_STYLE_FLAG_ITALIC);
  m_bSimulateBold = (fd.m_requestFlags & OdTrueTypeFontDescriptor::kBold) && !(style & FT_STYLE_FLAG_BOLD);

  m_capHeight = 1000.0;
  if (hasCharacter(letter))
  {
    OdGeBoundBlock3d extents;
    if (fd.m_glyphs.count(letter) || getGlyph(letter, 50, &extents, nullptr) == eOk)
    {
      extents = fd.m_glyphs[letter]->m_extents;
      OdGePoint3d lo, hi;
      extents.getMinMaxPoints(lo, hi);
      if (std::fabs(hi.y) > 0.0) m_capHeight = std::fabs(hi.y);
    }
  }
  return eOk;
}

bool OdTrueTypeFontFT::hasCharacter(int character)
{
  return m_pFaceData && m_pFaceData->charIndex(character) != 0;
}

OdUInt32 OdTrueTypeFontFT::getAvailableChars(OdArray<int>& chars)
{
  chars.clear();
  if (!m_pFaceData || !m_pFaceData->m_face) return 0;
  FT_Face face = m_pFaceData->m_face;
  FT_UInt index = 0;
  for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0 && code <= 0xFFFF;
       code = FT_Get_Next_Char(face, code, &index))
    chars.push_back(static_cast<int>(code));
  std::sort(chars.begin(), chars.end());
  return chars.size();
}

OdResult OdTrueTypeFontFT::getGlyph(int character, OdUInt16 quality, OdGeBoundBlock3d* pExtents,
                                    OdGePoint2d* pAdvance)
{
  if (!m_pFaceData || !m_pFaceData->m_face) return eCharacterNotFound;
  OdTtfGlyph* pGlyph = new OdTtfGlyph;
  bool ok;
  try
  {
    if (quality <= 50)
      ok = m_pFaceData->convertGlyphToPolygons(*pGlyph, character);
    else
    {
      ok = m_pFaceData->convertGlyphToCurves(*pGlyph, character);
      if (ok) tessellateGlyph(*pGlyph, quality >= 100 ? 0.02 : 4.0 - 0.04 * quality);
    }
    if (ok) buildGlyphFaces(*pGlyph);
  }
  catch (...)
  {
    delete pGlyph;
    throw;
  }
  if (!ok)
  {
    delete pGlyph;
    return eCharacterNotFound;
  }
  OdTtfGlyph*& slot = m_pFaceData->m_glyphs[character];
  delete slot;
  slot = pGlyph;
  if (pExtents) *pExtents = pGlyph->m_extents;
  if (pAdvance) *pAdvance = pGlyph->m_advance;
  return eOk;
}

const OdTtfGlyph* OdTrueTypeFontFT::cachedGlyph(int character) const
{
  if (!m_pFaceData) return nullptr;
  auto it = m_pFaceData->m_glyphs.find(character);
  return it == m_pFaceData->m_glyphs.end() ? nullptr : it->second;
}

void OdTrueTypeFontFT::tessellateGlyph(OdTtfGlyph& glyph, double deviation)
{
  odTtfTessellateGlyph(glyph, deviation);
}

void OdTrueTypeFontFT::buildGlyphFaces(OdTtfGlyph& glyph)
{
  odTtfBuildGlyphFaces(glyph, m_bSimulateItalic);
}

void OdTrueTypeFontFT::sendGlyph(const OdTtfGlyph& glyph, OdGiConveyorGeometry* pGeometry,
                                 const OdTextCharProps& props) const
{
  const OdPolyPolygon3d& poly = glyph.m_polygons;
  if (poly.isEmpty()) return;
  const OdGePoint3d* pts = poly.points().getPtr();
  const OdArray<int>& faces = glyph.m_faceList;
  if (props.hasFlag(OdTextCharProps::kNoFaceData))
  {
    pGeometry->shellProc(glyph.m_vertexCount, pts, static_cast<OdInt32>(faces.size()),
                         faces.getPtr(), nullptr, nullptr, nullptr);
  }
  else if (!faces.isEmpty())
  {
    // One normal per loop of the face list.
    unsigned loops = 0;
    for (unsigned i = 0; i < faces.size(); i += 1 + static_cast<unsigned>(std::abs(faces[i]))) ++loops;
    OdArray<OdGeVector3d> normals(loops);
    for (unsigned i = 0; i < loops; ++i) normals.push_back(OdGeVector3d::kZAxis);
    OdGiFaceData faceData;
    faceData.setNormals(normals.getPtr());
    pGeometry->shellProc(glyph.m_vertexCount, pts, static_cast<OdInt32>(faces.size()),
                         faces.getPtr(), nullptr, &faceData, nullptr);
  }
  if (m_bSimulateBold)
  {
    int start = 0;
    for (int count : poly.counts())
    {
      pGeometry->polylineProc(count, pts + start, nullptr, nullptr, -1);
      start += count;
    }
  }
}

OdResult OdTrueTypeFontFT::drawCharacter(int character, OdGePoint2d& advance,
                                         OdGiConveyorGeometry* pGeometry,
                                         const OdTextCharProps& props)
{
  if (character < 32) return eOk;
  const OdTtfGlyph* pGlyph;
  {
    Lock lock(m_mutex);
    pGlyph = cachedGlyph(character);
    if (!pGlyph && getGlyph(character, 50, nullptr, nullptr) == eOk) pGlyph = cachedGlyph(character);
  }
  const double tracking = (props.trackingFactor() - 1.0) * m_averageWidth;
  advance.set(0.0, 0.0);
  if (pGlyph)
  {
    advance = pGlyph->m_advance;
    if (pGeometry) sendGlyph(*pGlyph, pGeometry, props);
    advance.x += tracking;
  }
  else
    advance.x = tracking;

  if (pGeometry && (pGlyph || props.hasFlag(OdTextCharProps::kStrikethrough)))
  {
    const struct
    {
      OdUInt16 flag;
      double y;
    } lines[] = {{OdTextCharProps::kUnderlined, m_below},
                 {OdTextCharProps::kOverlined, m_above},
                 {OdTextCharProps::kStrikethrough, m_capHeight * 0.5}};
    for (const auto& line : lines)
    {
      if (!props.hasFlag(line.flag)) continue;
      const OdGePoint3d pts[2] = {OdGePoint3d(0.0, line.y, 0.0), OdGePoint3d(advance.x, line.y, 0.0)};
      pGeometry->polylineProc(2, pts, nullptr, nullptr, -1);
    }
  }
  return eOk;
}

OdResult OdTrueTypeFontFT::drawCharacter(int character, OdGePoint2d& advance,
                                         OdGiCommonDraw* pDraw, const OdTextCharProps& props)
{
  if (character < 32) return eOk;
  OdResult res = eOk;
  const OdTtfGlyph* pGlyph;
  {
    Lock lock(m_mutex);
    pGlyph = cachedGlyph(character);
    if (!pGlyph)
    {
      res = getGlyph(character, props.textQuality(), nullptr, nullptr);
      pGlyph = cachedGlyph(character);
    }
  }
  if (pGlyph && pDraw)
  {
    OdGiGeometry& geometry = pDraw->rawGeometry();
    if (pDraw->regenType() == kOdGiForExtents)
    {
      OdGePoint3d pts[2];
      if (!pGlyph->m_polygons.isEmpty())
      {
        pGlyph->m_extents.getMinMaxPoints(pts[0], pts[1]);
        geometry.polyline(2, pts, nullptr, -1);
      }
      else if (!OdGePoint2d(pGlyph->m_advance).isEqualTo(OdGePoint2d::kOrigin))
      {
        pts[1].set(pGlyph->m_advance.x, pGlyph->m_advance.y, 0.0);
        geometry.polyline(2, pts, nullptr, -1);
      }
    }
    else
    {
      const OdGePoint3d* pts = pGlyph->m_polygons.points().getPtr();
      int start = 0;
      for (int count : pGlyph->m_polygons.counts())
      {
        geometry.polyline(count, pts + start, nullptr, -1);
        start += count;
      }
    }
    // The text lines in both modes: measured text must hold its underline.
    {
      const struct
      {
        OdUInt16 flag;
        double y;
      } lines[] = {{OdTextCharProps::kUnderlined, m_below},
                   {OdTextCharProps::kOverlined, m_above},
                   {OdTextCharProps::kStrikethrough, m_capHeight * 0.5}};
      for (const auto& line : lines)
      {
        if (!props.hasFlag(line.flag)) continue;
        const OdGePoint3d seg[2] = {OdGePoint3d(0.0, line.y, 0.0),
                                    OdGePoint3d(pGlyph->m_advance.x, line.y, 0.0)};
        geometry.polyline(2, seg, nullptr, -1);
      }
    }
  }
  if (pGlyph) advance = pGlyph->m_advance;
  advance.x += (props.trackingFactor() - 1.0) * m_averageWidth;
  return res;
}

void OdTrueTypeFontFT::getCharLines(int character, OdGePoint2d& advance, OdGePoint3d* pOverline,
                                    OdGePoint3d* pUnderline, const OdTextCharProps& props)
{
  const OdTtfGlyph* pGlyph = cachedGlyph(character);
  if (!pGlyph) return;
  advance = pGlyph->m_advance;
  advance.x += (props.trackingFactor() - 1.0) * m_averageWidth;
  if (pOverline)
  {
    pOverline[0].x = 0.0, pOverline[0].y = m_above;
    pOverline[1].x = advance.x, pOverline[1].y = m_above;
  }
  if (pUnderline)
  {
    pUnderline[0].x = 0.0, pUnderline[0].y = m_below;
    pUnderline[1].x = advance.x, pUnderline[1].y = m_below;
  }
}

OdUInt32 OdTrueTypeFontFT::getFontData(OdUInt32 tag, int offset, void* pBuffer, int length) const
{
  if (!m_pFaceData || !m_pFaceData->m_face || m_pStream.isNull()) return 0xFFFFFFFF;
  OdMutex& mutex = const_cast<OdMutex&>(m_mutex);
  Lock lock(mutex);  // the stream position is shared with FreeType
  OdStreamBuf* pStream = m_pStream.get();
  if (tag == 0)
  {
    const OdUInt64 size = pStream->length();
    if (!pBuffer) return static_cast<OdUInt32>(size);
    return clippedRead(size, offset, length, [&](OdUInt64 at, OdUInt32 n) {
      try
      {
        pStream->seek(static_cast<OdInt64>(at), OdStreamBuf::kSeekFromStart);
        pStream->getBytes(pBuffer, n);
        return true;
      }
      catch (const OdError&)
      {
        return false;
      }
    });
  }
  const FT_ULong sfntTag = FT_MAKE_TAG(tag & 0xFF, (tag >> 8) & 0xFF, (tag >> 16) & 0xFF, tag >> 24);
  FT_ULong size = 0;
  if (FT_Load_Sfnt_Table(m_pFaceData->m_face, sfntTag, 0, nullptr, &size)) return 0xFFFFFFFF;
  if (!pBuffer) return static_cast<OdUInt32>(size);
  return clippedRead(size, offset, length, [&](OdUInt64 at, OdUInt32 n) {
    FT_ULong count = n;
    return FT_Load_Sfnt_Table(m_pFaceData->m_face, sfntTag, static_cast<FT_Long>(at),
                              static_cast<FT_Byte*>(pBuffer), &count) == 0;
  });
}

void OdTrueTypeFontFT::getFaceDescriptor(OdTrueTypeFontDescriptor& descriptor) const
{
  if (!m_pFaceData || !m_pFaceData->m_face) return;
  FT_Face face = m_pFaceData->m_face;
  descriptor.setTypeface(OdString(face->family_name ? face->family_name : "", 46));
  OdUInt32 flags = descriptor.flags() & ~OdUInt32(OdTrueTypeFontDescriptor::kBold |
                                                   OdTrueTypeFontDescriptor::kItalic);
  if (face->style_flags & FT_STYLE_FLAG_BOLD) flags |= OdTrueTypeFontDescriptor::kBold;
  if (face->style_flags & FT_STYLE_FLAG_ITALIC) flags |= OdTrueTypeFontDescriptor::kItalic;
  descriptor.setFlags(flags);
}

OdTrueTypeFontPtr OdTrueTypeEngineFT::createFont(const OdString& path,
                                                 const OdTrueTypeFontDescriptor& request)
{
  OdRxSystemServices* pServices = odrxGetSystemServices();
  if (!pServices || !pServices->accessFile(path, OdFile::kRead)) return OdTrueTypeFontPtr();
  OdSmartPtr<OdTrueTypeFontFT> pFont = OdRxObjectImpl<OdTrueTypeFontFT>::createObject();
  if (pFont->loadFont(path, request) != eOk) return OdTrueTypeFontPtr();
  OdTrueTypeFontDescriptor face;
  pFont->getFaceDescriptor(face);
  pFont->setFaceFlags(face.flags());
  return OdTrueTypeFontPtr(pFont.get());
}
