// OdStreamPosImpl<T>: the 64-bit length and position of a fixed-size stream.
#ifndef OD_ODSTREAMPOSIMPL_H
#define OD_ODSTREAMPOSIMPL_H

#include "OdStreamBuf.h"

// Position arithmetic shared by the fixed-size streams.
namespace OdStreamPos
{
// The position that seek(offset, origin) reaches from `position` in a stream of
// `length` bytes. An origin other than 0, 1, 2 throws OdError(eInvalidInput); a
// target below 0 or past the length throws OdError(eEndOfFile).
OdUInt64 seekTarget(OdUInt64 position, OdUInt64 length, OdInt64 offset, int origin);
// Throws OdError(eEndOfFile).
[[noreturn]] void throwEndOfFile();
}  // namespace OdStreamPos

// Keeps the end (length) and the position of a stream whose size is fixed and
// implements positioning over them. Seeking outside [0, length] throws
// OdError(eEndOfFile) and keeps the position.
template <class T>
class OdStreamPosImpl : public T
{
 public:
  OdStreamPosImpl() = default;
  OdStreamPosImpl(OdUInt64 end, OdUInt64 position) : m_end(end), m_position(position) {}

  bool isEof() { return m_end == m_position; }
  OdUInt64 tell() { return m_position; }
  OdUInt64 length() { return m_end; }
  void rewind() { m_position = 0; }
  OdUInt64 seek(OdInt64 offset, OdStreamBuf::SeekOrigin origin)
  {
    m_position = OdStreamPos::seekTarget(m_position, m_end, offset, origin);
    return m_position;
  }

 protected:
  OdUInt64 m_end = 0;
  OdUInt64 m_position = 0;
};

#endif  // OD_ODSTREAMPOSIMPL_H
