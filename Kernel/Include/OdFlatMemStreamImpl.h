// OdFlatMemStreamImpl<T>: byte transfers of a stream over one block of memory.
#ifndef OD_ODFLATMEMSTREAMIMPL_H
#define OD_ODFLATMEMSTREAMIMPL_H

#include <cstring>

#include "OdStreamPosImpl.h"

namespace OdStreamPos
{
// Hands the bytes [sourceStart, sourceEnd) of a block of `end` bytes to
// pDest->putBytes. Both 0 mean [position, end); a start or end past `end` throws
// OdError(eEndOfFile) before anything is written; an end not after the start
// writes nothing. Counts are 64-bit: a range over 4 GB is written in pieces.
void copyBlockTo(const OdUInt8* pBlock, OdUInt64 end, OdUInt64 position, OdStreamBuf* pDest,
                 OdUInt64 sourceStart, OdUInt64 sourceEnd);
}  // namespace OdStreamPos

// A stream over a block of memory: position 0 is the block's first byte and the
// end never moves. Reading or writing past the end throws OdError(eEndOfFile)
// and leaves position and data as they were.
template <class T>
class OdFlatMemStreamImpl : public OdStreamPosImpl<T>
{
 public:
  OdFlatMemStreamImpl() = default;
  // `pBlock` must hold `end` bytes and outlive the stream.
  OdFlatMemStreamImpl(void* pBlock, OdUInt64 end, OdUInt64 position)
      : OdStreamPosImpl<T>(end, position), m_pMemory(static_cast<OdUInt8*>(pBlock))
  {
  }

  OdUInt8 getByte()
  {
    if (this->m_position >= this->m_end) OdStreamPos::throwEndOfFile();
    return m_pMemory[this->m_position++];
  }
  void getBytes(void* pDest, OdUInt32 nBytes)
  {
    if (nBytes == 0) return;
    if (remaining() < nBytes) OdStreamPos::throwEndOfFile();
    std::memcpy(pDest, m_pMemory + this->m_position, nBytes);
    this->m_position += nBytes;
  }
  void putByte(OdUInt8 value)
  {
    if (this->m_position >= this->m_end) OdStreamPos::throwEndOfFile();
    m_pMemory[this->m_position++] = value;
  }
  void putBytes(const void* pSource, OdUInt32 nBytes)
  {
    if (nBytes == 0) return;
    if (remaining() < nBytes) OdStreamPos::throwEndOfFile();
    std::memcpy(m_pMemory + this->m_position, pSource, nBytes);
    this->m_position += nBytes;
  }
  // Copies [sourceStart, sourceEnd) to pDest; both 0 mean from the position to
  // the end, but an end of 0 with a non-zero start copies nothing. A start or end
  // past the end throws OdError(eEndOfFile). This stream's position stays.
  void copyDataTo(OdStreamBuf* pDest, OdUInt64 sourceStart = 0, OdUInt64 sourceEnd = 0)
  {
    OdStreamPos::copyBlockTo(m_pMemory, this->m_end, this->m_position, pDest, sourceStart,
                             sourceEnd);
  }

 protected:
  OdUInt64 remaining() const
  {
    return this->m_position < this->m_end ? this->m_end - this->m_position : 0;
  }

  OdUInt8* m_pMemory = nullptr;
};

#endif  // OD_ODFLATMEMSTREAMIMPL_H
