// The split object stream of R13-R18 files.
#include "OdDwgFileSplitStream.h"

#include "OdDbStub.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDwgFileSplitStream, OdDwgFileStream)

OdDwgFileSplitStream::OdDwgFileSplitStream() : m_pHandleStream(&m_handles) {}

OdDwgFileSplitStream::~OdDwgFileSplitStream()
{
  OdDwgStream::truncateToUsed();
}

void OdDwgFileSplitStream::attachRead(OdBinaryData* pArray, OdDbFilerController* pController)
{
  OdDwgFileStream::attachRead(pArray, pController);
  if (m_pHandleStream != this) m_pHandleStream->attachRead(pArray, pController);
}

void OdDwgFileSplitStream::attachReadBits(OdDwgBitData* pBits, OdDbFilerController* pController)
{
  OdDwgFileStream::attachReadBits(pBits, pController);
  if (m_pHandleStream != this) m_pHandleStream->attachReadBits(pBits, pController);
}

void OdDwgFileSplitStream::attachWrite(OdBinaryData* pArray, OdDbFilerController* pController)
{
  OdDwgFileStream::attachWrite(pArray, pController);
  m_pHandleStream = this;
}

void OdDwgFileSplitStream::attachWriteSplit(OdBinaryData* pData, OdBinaryData* pHandles,
                                            OdDbFilerController* pController)
{
  OdDwgFileStream::attachWrite(pData, pController);
  m_pHandleStream = &m_handles;
  m_handles.attachWrite(pHandles, pController);
}

void OdDwgFileSplitStream::setSplit(bool split)
{
  m_pHandleStream = split ? static_cast<OdDwgFileStream*>(&m_handles) : this;
}

void OdDwgFileSplitStream::reserveEndBit()
{
  m_endBitFieldPos = bitPosition();
  writeRawInt32(0);
}

void OdDwgFileSplitStream::writeRelativeSoftPointer(const OdDbObjectId& base,
                                                    const OdDbObjectId& target)
{
  m_pHandleStream->writeRelativeHandle(OdUInt64(base.getHandle()), OdUInt64(target.getHandle()));
}

void OdDwgFileSplitStream::locateStreams()
{
  if (m_pHandleStream == this) return;
  m_dataEndBit = readRawInt32();
  setEndBit(m_dataEndBit);
  m_pHandleStream->seek(OdInt64(m_dataEndBit), kSeekFromStart);
}

OdDbObjectId OdDwgFileSplitStream::readReferenceCode(int* pKind)
{
  OdUInt64 value = 0;
  const int code = m_pHandleStream->readHandle(value) >> 4;
  const OdUInt64 current = OdUInt64(m_currentObject.getHandle());
  OdUInt64 handle = value;
  switch (code)
  {
    case 2:
    case 3:
    case 4:
    case 5:
      break;
    case 6:
      handle = current + 1;
      break;
    case 8:
      handle = current - 1;
      break;
    case 10:
      handle = current + value;
      break;
    case 12:
      handle = current - value;
      break;
    default:
      throw OdError(eDwgFileNeedsRecovery);
  }
  if (pKind) *pKind = code <= 5 ? (code & 3) : int(kSoftPointerRef);
  const OdDbObjectId id = idFromHandle(OdDbHandle(handle));
  if ((code == 2 || code == 3) && !id.isNull())
  {
    OdDbStub* pStub = id;
    if (!pStub->owner) pStub->owner = m_currentObject;
  }
  return id;
}

OdDbObjectId OdDwgFileSplitStream::readSoftOwnershipId()
{
  const OdDbObjectId id = readReferenceCode(nullptr);
  addReference(id, kHardOwnershipRef);
  return id;
}

OdDbObjectId OdDwgFileSplitStream::readHardOwnershipId()
{
  const OdDbObjectId id = readReferenceCode(nullptr);
  addReference(id, kHardOwnershipRef);
  return id;
}

OdDbObjectId OdDwgFileSplitStream::readHardPointerId()
{
  const OdDbObjectId id = readReferenceCode(nullptr);
  addReference(id, kHardPointerRef);
  return id;
}

OdDbObjectId OdDwgFileSplitStream::readSoftPointerId()
{
  return readReferenceCode(nullptr);
}

void OdDwgFileSplitStream::writeSoftOwnershipId(const OdDbObjectId& id)
{
  if (id.isErased())
  {
    m_pHandleStream->writeHandle(2, 0);
    return;
  }
  m_pHandleStream->writeHandle(2, OdUInt64(id.getHandle()));
  addReference(id, kHardOwnershipRef);
}

void OdDwgFileSplitStream::writeHardOwnershipId(const OdDbObjectId& id)
{
  if (id.isErased())
  {
    m_pHandleStream->writeHandle(3, 0);
    return;
  }
  m_pHandleStream->writeHandle(3, OdUInt64(id.getHandle()));
  addReference(id, kHardOwnershipRef);
}

void OdDwgFileSplitStream::writeSoftPointerId(const OdDbObjectId& id)
{
  m_pHandleStream->writeHandle(4, OdUInt64(id.getHandle()));
}

void OdDwgFileSplitStream::writeHardPointerId(const OdDbObjectId& id)
{
  m_pHandleStream->writeHandle(5, OdUInt64(id.getHandle()));
}

void OdDwgFileSplitStream::appendHandles()
{
  const OdUInt64 handleBits = m_handles.endBit();
  if (handleBits && m_handles.buffer())
    writeBytes(m_handles.buffer()->getPtr(), OdUInt32((handleBits + 7) / 8));
}

void OdDwgFileSplitStream::truncateToUsed()
{
  if (m_pHandleStream != this)
  {
    if (isWriting())
    {
      const OdUInt64 e = bitPosition();
      seek(OdInt64(m_endBitFieldPos), kSeekFromStart);
      writeRawInt32(OdUInt32(e));
      seek(OdInt64(e), kSeekFromStart);
      appendHandles();
    }
    m_pHandleStream->truncateToUsed();
  }
  OdDwgStream::truncateToUsed();
}

OdDwgSplitStreamPos OdDwgFileSplitStream::positions() const
{
  OdDwgSplitStreamPos pos;
  pos.data = bitPosition();
  pos.strings = 0xFFFFFFFFull;
  pos.handles = m_pHandleStream->bitPosition();
  return pos;
}

void OdDwgFileSplitStream::seekPositions(const OdDwgSplitStreamPos& positions)
{
  seek(OdInt64(positions.data), kSeekFromStart);
  m_pHandleStream->seek(OdInt64(positions.handles), kSeekFromStart);
}

OdDwgStream* OdDwgFileSplitStream::stringStream()
{
  return nullptr;
}
