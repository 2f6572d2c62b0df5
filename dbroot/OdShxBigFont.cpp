// SHX big fonts: the big-font file layout, escape ranges and nominal character size.
#include "OdShxBigFont.h"

#include <vector>

#include "OdError.h"
#include "OdStreamBuf.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdShxBigFont, OdShxFont, OdShxBigFont)

namespace
{
OdUInt16 readWord(OdStreamBuf* pStream)
{
  OdUInt8 bytes[2];
  pStream->getBytes(bytes, 2);
  return OdUInt16(bytes[0] | (bytes[1] << 8));
}

OdUInt32 readLong(OdStreamBuf* pStream)
{
  OdUInt8 bytes[4];
  pStream->getBytes(bytes, 4);
  return OdUInt32(bytes[0]) | (OdUInt32(bytes[1]) << 8) | (OdUInt32(bytes[2]) << 16) |
         (OdUInt32(bytes[3]) << 24);
}
}  // namespace

OdResult OdShxBigFont::initialize(OdStreamBuf* pStream)
{
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  m_flags = odShxHeaderKind(pStream);

  m_firstWord = readWord(pStream);
  m_recordCount = OdInt16(readWord(pStream));
  // The range count is read unsigned: a count above 0x7FFF is no reason to
  // read nothing, and the stream's length bounds what can be read.
  const OdUInt16 rangeCount = readWord(pStream);
  m_ranges.resize(rangeCount);
  for (OdUInt16 i = 0; i < rangeCount; ++i)
  {
    m_ranges[i].first = readWord(pStream);
    m_ranges[i].last = readWord(pStream);
  }

  const OdUInt64 indexStart = pStream->tell();
  const OdUInt64 length = pStream->length();
  if (length > 0x7FFFFFFF) return eFileInternalErr;
  m_indexStart = m_indexStart2 = OdUInt32(indexStart);
  const int records = m_recordCount > 0 ? m_recordCount : 0;
  m_indexEnd = m_indexStart + 8u * OdUInt32(records);
  struct Record
  {
    OdUInt16 code;
    OdUInt32 offset;
  };
  std::vector<Record> index(records);
  for (Record& record : index)
  {
    record.code = readWord(pStream);
    readWord(pStream);  // the definition length: offsets alone place definitions
    record.offset = readLong(pStream) - m_indexEnd;
  }
  // Nothing after the index: not even the font information.
  if (length <= m_indexEnd) return eFileInternalErr;
  const OdUInt32 dataSize = OdUInt32(length) - m_indexEnd;
  for (const Record& record : index)
  {
    // Unused records (code 0) may hold anything; a character must lie in the file.
    if (record.code != 0 && record.offset >= dataSize) return eFileInternalErr;
  }
  for (const Record& record : index) addEntry(record.code, record.offset);

  m_data.resize(dataSize);
  pStream->seek(OdInt64(m_indexEnd), OdStreamBuf::kSeekFromStart);
  pStream->getBytes(&m_data[0], dataSize);

  // Font information: a name, then height, depth, modes and the nominal width.
  pStream->seek(OdInt64(m_indexEnd), OdStreamBuf::kSeekFromStart);
  while (pStream->getByte() != 0)
  {
  }
  OdUInt8 info[5];
  pStream->getBytes(info, 5);
  m_heightByte = info[0] != 0 ? info[0] : 8;
  m_widthByte = info[1] != 0 ? m_heightByte : info[3];
  m_modes = info[2];
  m_above = m_heightByte;
  m_below = info[1];
  return eOk;
}

bool OdShxBigFont::isInRange(int byteValue) const
{
  for (const EscapeRange& range : m_ranges)
  {
    if (range.first <= byteValue && byteValue <= range.last) return true;
  }
  return false;
}
