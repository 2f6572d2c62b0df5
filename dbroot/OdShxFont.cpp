// SHX shape fonts: header kinds, loading of classic and unicode files, the index and names.
#include "OdShxFont.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "OdError.h"
#include "OdShxBigFont.h"
#include "OdShxShapeInterpreter.h"
#include "OdStreamBuf.h"
#include "OdTrueTypeFontDescriptor.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdShxFont, OdFont, OdShxFont)

namespace
{
// Little-endian reader over the font data; every read is checked.
class DataReader
{
 public:
  DataReader(const OdArray<OdUInt8>& data, OdUInt32 pos)
      : m_pData(data.asArrayPtr()), m_size(data.size()), m_pos(pos)
  {
  }
  OdUInt8 byte()
  {
    if (m_pos >= m_size) throw OdError_InvalidIndex();
    return m_pData[m_pos++];
  }
  OdUInt16 word()
  {
    const OdUInt16 low = byte();
    return OdUInt16(low | (byte() << 8));
  }
  // Moves past n bytes; false when they are not all there.
  bool skip(OdUInt32 n)
  {
    if (n > m_size - m_pos) return false;
    m_pos += n;
    return true;
  }
  OdUInt32 pos() const { return m_pos; }
  OdUInt32 size() const { return m_size; }

 private:
  const OdUInt8* m_pData;
  OdUInt32 m_size;
  OdUInt32 m_pos;
};

bool contains(const char* text, const char* part)
{
  return std::strstr(text, part) != nullptr;
}
}  // namespace

OdUInt32 odShxHeaderKind(OdStreamBuf* pStream)
{
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  OdUInt8 header[42] = {0};
  pStream->getBytes(header, 23);
  unsigned n = 23;
  if (header[22] != 0x1A)
  {
    while (n < 41)
    {
      header[n] = pStream->getByte();
      if (header[n++] == 0x1A) break;
    }
  }
  // The header text ends at its first 0 byte and holds at most 40 bytes.
  char text[41] = {0};
  for (unsigned i = 0; i < n && i < 40 && header[i] != 0; ++i) text[i] = char(header[i]);
  if (contains(text, "bigfont")) return OdFont::kBigFont;
  if (contains(text, "unifont 1.0")) return OdFont::kUnicodeFont;
  if (contains(text, "shapes 1.1")) return OdFont::kShapesHeader11 | OdFont::kShapes11;
  if (contains(text, "1.0")) return OdFont::kShapes10;
  if (contains(text, "1.1")) return OdFont::kShapes11;
  return 0;
}

OdShxFontPtr odShxCreateFont(OdStreamBuf* pStream)
{
  OdUInt32 kind = 0;
  try
  {
    kind = odShxHeaderKind(pStream);
  }
  catch (const OdError&)
  {
    return OdShxFontPtr();
  }
  if (kind == 0) return OdShxFontPtr();
  OdShxFontPtr pFont;
  if (kind & OdFont::kBigFont)
    pFont = OdShxFontPtr(OdRxObjectImpl<OdShxBigFont>::createObject().get());
  else
    pFont = OdRxObjectImpl<OdShxFont>::createObject();
  pFont->initialize(pStream);
  return pFont;
}

OdShxFont::OdShxFont() = default;

OdShxFont::~OdShxFont() = default;

OdResult OdShxFont::initialize(OdStreamBuf* pStream)
{
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  m_flags = odShxHeaderKind(pStream);
  if (m_flags == 0) return eFileInternalErr;

  const OdUInt64 indexStart = pStream->tell();
  const OdUInt64 length = pStream->length();
  if (length > 0x7FFFFFFF) return eFileInternalErr;
  m_data.resize(OdUInt32(length));
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  if (length != 0) pStream->getBytes(&m_data[0], OdUInt32(length));

  bool ok = false;
  try
  {
    ok = parseIndex(OdUInt32(indexStart));
  }
  catch (const OdError&)
  {
    ok = false;
  }
  if (!ok)
  {
    m_index.clear();
    return eFileInternalErr;
  }
  return eOk;
}

bool OdShxFont::parseIndex(OdUInt32 start)
{
  DataReader reader(m_data, start);
  const bool unicode = (m_flags & kUnicodeFont) != 0;
  if (!unicode)
  {
    m_firstCode = reader.word();
    m_lastCode = reader.word();
  }
  const OdUInt16 count = reader.word();

  bool hasInfo = false;
  OdUInt32 infoOffset = 0;
  if (unicode)
  {
    for (unsigned i = 0; i < count; ++i)
    {
      const OdUInt16 code = reader.word();
      const OdInt16 length = OdInt16(reader.word());
      // A negative length would step backwards through the file.
      if (length < 0) return false;
      const OdUInt32 offset = reader.pos();
      if (i == 0 && code == 0)
      {
        hasInfo = true;
        infoOffset = offset;
      }
      addEntry(code, offset);
      if (!reader.skip(OdUInt32(length))) return false;
    }
  }
  else
  {
    std::vector<OdUInt16> codes(count);
    std::vector<OdUInt32> offsets(count);
    OdUInt32 total = 0;
    unsigned specialCodes = 0;
    for (unsigned i = 0; i < count; ++i)
    {
      codes[i] = reader.word();
      const OdInt16 length = OdInt16(reader.word());
      if (length < 0) return false;
      offsets[i] = total;
      total += OdUInt32(length);
      if (codes[i] == 127 || codes[i] == 248) ++specialCodes;
    }
    // The definitions follow the records; they must all lie inside the file.
    const OdUInt32 base = reader.pos();
    if (total > reader.size() - base) return false;
    for (unsigned i = 0; i < count; ++i)
    {
      offsets[i] += base;
      if (codes[i] == 0)
      {
        hasInfo = true;
        infoOffset = offsets[i];
      }
      addEntry(codes[i], offsets[i]);
    }
    if (specialCodes == 2 && !(m_flags & kShapesHeader11)) m_flags |= kHasCodes127And248;
  }

  if (hasInfo) readFontInfo(infoOffset);
  fixAbove(hasInfo);
  return true;
}

void OdShxFont::addEntry(OdUInt16 code, OdUInt32 offset)
{
  IndexEntry entry;
  entry.offset = offset;
  m_index.emplace(code, std::move(entry));
}

void OdShxFont::readFontInfo(OdUInt32 offset)
{
  DataReader reader(m_data, offset);
  while (reader.byte() != 0)
  {
  }
  m_above = reader.byte();
  m_below = reader.byte();
  m_modes = reader.byte();
}

void OdShxFont::fixAbove(bool bHasInfo)
{
  if (std::fabs(m_above) > 1e-10) return;
  m_above = 1.0;
  m_below = 0.0;
  if (!bHasInfo || findShape('A') == nullptr) return;
  OdShxShapeInterpreter interpreter(m_data, false);
  interpreter.m_geometryOn = false;
  interpreter.m_extentsOn = true;
  interpreter.m_fontFlags = m_flags;
  OdGePoint2d endPoint;
  interpreter.drawShape(*this, 'A', endPoint, false);
  // A letter that does not rise above the base line cannot give a height: the
  // font keeps 1 rather than a height of 0 that text scaling would divide by.
  const double top = std::ceil(interpreter.m_extMax.y);
  if (top > 0.0 && std::isfinite(top)) m_above = top;
}

void OdShxFont::initializeRaw(OdStreamBuf* pStream, int count, int dataSize, int above, int below,
                              int modes, int flags)
{
  for (int i = 0; i < count; ++i)
  {
    OdUInt8 record[6];
    pStream->getBytes(record, 6);
    const OdUInt16 code = OdUInt16(record[0] | (record[1] << 8));
    const OdUInt32 offset = OdUInt32(record[2]) | (OdUInt32(record[3]) << 8) |
                            (OdUInt32(record[4]) << 16) | (OdUInt32(record[5]) << 24);
    addEntry(code, offset);
  }
  const OdUInt32 size = dataSize > 0 ? OdUInt32(dataSize) : 0;
  m_data.resize(size);
  if (size != 0) pStream->getBytes(&m_data[0], size);
  m_above = above;
  m_below = below;
  m_modes = OdUInt8(modes);
  m_flags = OdUInt32(flags);
}

OdShxFont::IndexEntry* OdShxFont::findShape(OdUInt16 code)
{
  OdMutexAutoLock<OdMutex> lock(*this);
  Index::iterator it = m_index.find(code);
  return it == m_index.end() ? nullptr : &it->second;
}

bool OdShxFont::hasCharacter(int character)
{
  if (character < 0 || character > 0xFFFF) return false;
  return findShape(OdUInt16(character)) != nullptr;
}

OdUInt32 OdShxFont::getAvailableChars(OdArray<int>& chars)
{
  chars.clear();
  chars.reserve(OdUInt32(m_index.size()));
  for (const Index::value_type& entry : m_index) chars.append(int(entry.first));
  return chars.size();
}

void OdShxFont::getFaceDescriptor(OdTrueTypeFontDescriptor& descriptor) const
{
  descriptor.setFileName(m_fileName);
}

OdString OdShxFont::getShapeName(OdUInt16 code)
{
  const IndexEntry* pEntry = findShape(code);
  if (pEntry == nullptr) return OdString();
  const OdUInt32 size = m_data.size();
  const OdUInt32 start = pEntry->offset;
  if (start > size) throw OdError_InvalidIndex();
  // The name ends at its 0 byte, or at the end of the data.
  OdUInt32 end = start;
  const OdUInt8* pData = m_data.asArrayPtr();
  while (end < size && pData[end] != 0) ++end;
  if (end == start) return OdString();
  return OdString(reinterpret_cast<const char*>(pData + start), int(end - start), 46);
}

OdUInt32 OdShxFont::findShapeByName(const OdString& name)
{
  for (const Index::value_type& entry : m_index)
  {
    // Unused big-font records may point anywhere: they have no name.
    if (entry.second.offset > m_data.size()) continue;
    if (getShapeName(entry.first).iCompare(name) == 0) return entry.first;
  }
  return 0;
}
