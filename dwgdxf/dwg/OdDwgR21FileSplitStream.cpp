// The R21 object stream: texts kept apart behind the data, located from the end.
#include "OdDwgR21FileSplitStream.h"

#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDwgR21FileSplitStream, OdDwgFileSplitStream)

OdString OdDwgR21FileSplitStream::readString()
{
  return m_strings.readString();
}

void OdDwgR21FileSplitStream::writeString(const OdString& value)
{
  m_strings.writeString(value);
}

void OdDwgR21FileSplitStream::attachRead(OdBinaryData* pArray, OdDbFilerController* pController)
{
  OdDwgFileSplitStream::attachRead(pArray, pController);
  m_strings.openRead(pArray);
}

void OdDwgR21FileSplitStream::attachWriteSplit(OdBinaryData* pData, OdBinaryData* pHandles,
                                               OdBinaryData* pStrings,
                                               OdDbFilerController* pController)
{
  OdDwgFileSplitStream::attachWriteSplit(pData, pHandles, pController);
  m_strings.openWrite(pStrings);
}

void OdDwgR21FileSplitStream::locateStreams()
{
  if (m_pHandleStream == this) return;
  m_dataEndBit = readRawInt32();
  const OdUInt64 afterField = bitPosition();
  OdUInt64 size = 0;
  const OdUInt64 sizePos = locateStringData(m_dataEndBit, size);
  if (size > sizePos) throw OdError(eOutOfRange);
  m_strings.setEndBit(sizePos);
  m_strings.seek(OdInt64(sizePos - size), kSeekFromStart);
  setEndBit(sizePos - size);
  seek(OdInt64(afterField), kSeekFromStart);
  m_pHandleStream->seek(OdInt64(m_dataEndBit), kSeekFromStart);
}

void OdDwgR21FileSplitStream::truncateToUsed()
{
  if (m_pHandleStream == this)
  {
    OdDwgFileSplitStream::truncateToUsed();
    return;
  }
  if (isWriting())
  {
    static const OdBinaryData kNoStrings;
    const OdBinaryData* pStrings = m_strings.buffer();
    appendStringData(pStrings ? *pStrings : kNoStrings, pStrings ? m_strings.endBit() : 0);
    const OdUInt64 e = bitPosition();
    seek(OdInt64(m_endBitFieldPos), kSeekFromStart);
    writeRawInt32(OdUInt32(e));
    seek(OdInt64(e), kSeekFromStart);
    appendHandles();
  }
  m_strings.truncateToUsed();
  m_pHandleStream->truncateToUsed();
  OdDwgStream::truncateToUsed();
}

OdDwgSplitStreamPos OdDwgR21FileSplitStream::positions() const
{
  OdDwgSplitStreamPos pos;
  pos.data = bitPosition();
  pos.strings = m_strings.bitPosition();
  pos.handles = m_pHandleStream->bitPosition();
  return pos;
}

void OdDwgR21FileSplitStream::seekPositions(const OdDwgSplitStreamPos& positions)
{
  OdDwgFileSplitStream::seekPositions(positions);
  m_strings.seek(OdInt64(positions.strings), kSeekFromStart);
}

OdDwgStream* OdDwgR21FileSplitStream::stringStream()
{
  return &m_strings;
}
