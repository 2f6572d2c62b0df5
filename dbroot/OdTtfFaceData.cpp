// FreeType face of a TrueType font and the conversion of glyph outlines into contours.
#include "OdTtfFaceData.h"

#include FT_GLYPH_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cstring>
#include <vector>

#include "OdAlloc.h"
#include "OdStreamBuf.h"

namespace
{
const FT_Int32 kLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP;  // 9

// FreeType reads through these; no exception may cross back into C code.
unsigned long streamRead(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                         unsigned long count)
{
  OdStreamBuf* pStream = static_cast<OdStreamBuf*>(stream->descriptor.pointer);
  if (!pStream || offset > stream->size) return count ? 0 : 1;
  try
  {
    pStream->seek(static_cast<OdInt64>(offset), OdStreamBuf::kSeekFromStart);
    if (!count) return 0;
    unsigned long n = stream->size - offset;
    if (n > count) n = count;
    if (n) pStream->getBytes(buffer, static_cast<OdUInt32>(n));
    return n;
  }
  catch (...)
  {
    return count ? 0 : 1;
  }
}

void streamClose(FT_Stream) {}

void* memAlloc(FT_Memory, long size) { return size > 0 ? odrxAlloc(static_cast<OdUInt64>(size)) : nullptr; }
void memFree(FT_Memory, void* block) { odrxFree(block); }
void* memRealloc(FT_Memory, long curSize, long newSize, void* block)
{
  return odrxRealloc(block, static_cast<OdUInt64>(newSize), static_cast<OdUInt64>(curSize));
}

inline int tagOf(char tag) { return FT_CURVE_TAG(tag); }

// Copies one contour of the outline, rotated to begin at its first point that
// counts as on (fine: tag 1 only; fast: tag 1 or a cubic point) and closed by a
// copy of that point. Contours of two points or fewer give an empty list.
void prepareContour(const FT_Outline& o, int first, int last, bool fine,
                    std::vector<OdTtfOutlinePoint>& out)
{
  out.clear();
  const int n = last - first + 1;
  if (n <= 2 || first < 0 || last >= o.n_points) return;
  int rot = 0;
  for (int k = 0; k < n; ++k)
  {
    const int tag = tagOf(o.tags[first + k]);
    if (fine ? tag == FT_CURVE_TAG_ON : (tag & 3) != 0)
    {
      rot = k;
      break;
    }
  }
  out.reserve(n + 1);
  for (int k = 0; k < n; ++k)
  {
    const int at = first + (rot + k) % n;
    out.push_back({static_cast<double>(o.points[at].x), static_cast<double>(o.points[at].y),
                   tagOf(o.tags[at])});
  }
  if (out.front().x != out.back().x || out.front().y != out.back().y) out.push_back(out.front());
}
}  // namespace

OdTtfFaceData::OdTtfFaceData()
    : m_library(nullptr),
      m_face(nullptr),
      m_scale(1.0),
      m_encoding(FT_ENCODING_UNICODE),
      m_charOffset(0),
      m_requestFlags(0),
      m_requestKind(0)
{
  std::memset(&m_openArgs, 0, sizeof(m_openArgs));
  std::memset(&m_stream, 0, sizeof(m_stream));
  std::memset(&m_memory, 0, sizeof(m_memory));
}

OdTtfFaceData::~OdTtfFaceData()
{
  if (m_library) FT_Done_Library(m_library);  // also closes the face
  for (auto& entry : m_glyphs) delete entry.second;
}

bool OdTtfFaceData::open(OdStreamBuf* pStream)
{
  if (!pStream || m_library) return false;
  const OdUInt64 length = pStream->length();
  if (length > 0xFFFFFFFFu) return false;
  m_stream.size = static_cast<unsigned long>(length);
  m_stream.pos = 0;
  m_stream.descriptor.pointer = pStream;
  m_stream.read = streamRead;
  m_stream.close = streamClose;
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  m_openArgs.flags = FT_OPEN_STREAM;
  m_openArgs.stream = &m_stream;

  m_memory.user = nullptr;
  m_memory.alloc = memAlloc;
  m_memory.free = memFree;
  m_memory.realloc = memRealloc;
  if (FT_New_Library(&m_memory, &m_library)) return false;
  FT_Add_Default_Modules(m_library);
  return FT_Open_Face(m_library, &m_openArgs, 0, &m_face) == 0;
}

FT_UInt OdTtfFaceData::charIndex(int character) const
{
  if (!m_face) return 0;
  return FT_Get_Char_Index(m_face, static_cast<FT_ULong>((character + m_charOffset) & 0xFFFF));
}

bool OdTtfFaceData::loadOutline(int character, FT_Outline& outline, OdTtfGlyph& glyph)
{
  std::memset(&outline, 0, sizeof(outline));
  if (!m_face) return false;
  FT_UInt index = charIndex(character);
  if (index == 0 && (character == 9 || character == 160)) index = FT_Get_Char_Index(m_face, 32);
  if (FT_Load_Glyph(m_face, index, kLoadFlags)) return false;
  if (m_face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;

  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(m_library, &stroker)) return false;
  FT_Glyph ftGlyph = nullptr;
  bool ok = false;
  if (!FT_Get_Glyph(m_face->glyph, &ftGlyph) && !FT_Glyph_Stroke(&ftGlyph, stroker, 1) &&
      ftGlyph->format == FT_GLYPH_FORMAT_OUTLINE)
  {
    FT_UInt points = 0, contours = 0;
    if (!FT_Stroker_GetBorderCounts(stroker, FT_STROKER_BORDER_RIGHT, &points, &contours) &&
        !FT_Outline_New(m_library, points, static_cast<FT_Int>(contours), &outline))
    {
      outline.n_points = 0;
      outline.n_contours = 0;
      FT_Stroker_ExportBorder(stroker, FT_STROKER_BORDER_RIGHT, &outline);
      ok = true;
    }
  }
  if (ftGlyph) FT_Done_Glyph(ftGlyph);
  FT_Stroker_Done(stroker);
  if (!ok) return false;

  glyph.m_advance.set(static_cast<double>(m_face->glyph->advance.x) * m_scale, 0.0);
  return true;
}

void OdTtfFaceData::setMetricExtents(OdTtfGlyph& glyph) const
{
  const FT_Glyph_Metrics& m = m_face->glyph->metrics;
  const double bx = static_cast<double>(m.horiBearingX), by = static_cast<double>(m.horiBearingY);
  const double w = static_cast<double>(m.width), h = static_cast<double>(m.height);
  glyph.m_extents.set(OdGePoint3d(bx * m_scale, (by - h) * m_scale, 0.0),
                      OdGePoint3d((bx + w) * m_scale, by * m_scale, 0.0));
}

template <class Emit>
bool OdTtfFaceData::convertGlyph(OdTtfGlyph& glyph, int character, bool keepCurves,
                                 OdGePoint3dArray& output, Emit emit)
{
  FT_Outline outline;
  if (!loadOutline(character, outline, glyph)) return false;
  if (outline.n_contours == 0)
  {
    glyph.m_extents.set(OdGePoint3d::kOrigin, OdGePoint3d(glyph.m_advance.x, glyph.m_advance.y, 0.0));
    FT_Outline_Done(m_library, &outline);
    return true;
  }

  std::vector<OdTtfOutlinePoint> pts;
  int first = 0;
  for (int c = 0; c < outline.n_contours; ++c)
  {
    const int last = outline.contours[c];
    prepareContour(outline, first, last, keepCurves, pts);
    first = last + 1;
    if (pts.empty()) continue;
    emit(pts.data(), static_cast<int>(pts.size()));
  }
  FT_Outline_Done(m_library, &outline);

  for (OdGePoint3d& p : output) p.set(p.x * m_scale, p.y * m_scale, 0.0);
  setMetricExtents(glyph);
  return true;
}

bool OdTtfFaceData::convertGlyphToPolygons(OdTtfGlyph& glyph, int character)
{
  OdPolyPolygon3d& poly = glyph.m_polygons;
  return convertGlyph(glyph, character, false, poly.points(),
                      [&poly](const OdTtfOutlinePoint* pts, int count) { odTtfSampleContour(pts, count, poly); });
}

bool OdTtfFaceData::convertGlyphToCurves(OdTtfGlyph& glyph, int character)
{
  OdPolyCurve3d& curves = glyph.m_curves;
  return convertGlyph(glyph, character, true, curves.points(),
                      [&curves](const OdTtfOutlinePoint* pts, int count) { odTtfCurveContour(pts, count, curves); });
}
