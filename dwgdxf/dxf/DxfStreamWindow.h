// DxfStreamWindow: bytes of a DXF file read ahead in blocks, for the filers
// that read the file group by group.
#ifndef OD_DXFSTREAMWINDOW_H
#define OD_DXFSTREAMWINDOW_H

#include <cstddef>
#include <vector>

#include "OdaCommon.h"

class OdStreamBuf;

// Reads a stream through a block of bytes read ahead, so that a group costs
// no call into the stream per byte. Between reads the stream stands exactly
// after the last byte the reader took (end() puts it there): code that tells
// or seeks the stream directly sees it as if it had been read byte by byte.
// begin() takes the stream's position again and keeps the block when that
// position lies inside it, so short steps back cost nothing.
class DxfStreamWindow
{
 public:
  void begin(OdStreamBuf* pStream);
  void end();

  OdUInt64 position() const { return m_start + m_pos; }
  // Moves the reader; inside the block it costs nothing.
  void seekTo(OdUInt64 position);
  bool atEnd() const { return position() >= m_length; }

  // The bytes from the reader's position to the end of the block, reading
  // the next block when none is left; `available` is 0 at the end of the
  // stream.
  const OdUInt8* peek(std::size_t& available)
  {
    if (m_pos == m_len && !refill())
    {
      available = 0;
      return nullptr;
    }
    available = m_len - m_pos;
    return m_buffer.data() + m_pos;
  }
  void advance(std::size_t count) { m_pos += count; }

  // The line at the reader's position when its end (CR or LF, with the other
  // one of a pair right after it) lies inside the block and at most
  // `maxLength` bytes away: points `pLine` at its bytes, ended by a 0 put in
  // place of its line end until the next begin(), seekTo() or view, sets
  // `length` and moves the reader past the line end. False, with nothing
  // moved, otherwise (the caller copies the line out).
  bool lineView(std::size_t maxLength, const char*& pLine, std::size_t& length);

  // OdError eEndOfFile when the stream ends first.
  OdUInt8 getByte()
  {
    if (m_pos == m_len && !refill()) throwEndOfFile();
    return m_buffer[m_pos++];
  }
  void getBytes(void* pDest, std::size_t count);

 private:
  bool refill();
  // Puts back the line end that the last view replaced by a 0.
  void restoreLineEnd()
  {
    if (m_patched)
    {
      m_buffer[m_patchPos] = m_patchByte;
      m_patched = false;
    }
  }
  [[noreturn]] static void throwEndOfFile();

  OdStreamBuf* m_pStream = nullptr;
  std::vector<OdUInt8> m_buffer;
  OdUInt64 m_start = 0;   // stream position of the block's first byte
  std::size_t m_pos = 0;  // reader's offset in the block
  std::size_t m_len = 0;  // bytes in the block
  OdUInt64 m_length = 0;  // length of the stream
  // The line end replaced by a 0 for the last view, if any.
  std::size_t m_patchPos = 0;
  OdUInt8 m_patchByte = 0;
  bool m_patched = false;
};

#endif  // OD_DXFSTREAMWINDOW_H
