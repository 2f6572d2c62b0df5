// OdStringBuf: reads text lines from a byte stream in its encoding.
#ifndef OD_ODSTRINGBUF_H
#define OD_ODSTRINGBUF_H

#include "OdString.h"

class OdStreamBuf;

// Reads from a stream it does not own; the stream must outlive it.
// Encodings as the encoded-text writers number them: 1 narrow text in the
// system code page, 2 UTF-8, 3 UTF-16 little-endian, 4 UTF-16 big-endian,
// 5 UTF-32 little-endian, 6 UTF-32 big-endian.
class OdStringBuf
{
 public:
  explicit OdStringBuf(OdStreamBuf* pStream);

  // Reads up to 4 bytes from the start and rewinds: 0 for an empty stream,
  // 2 for EF BB BF, 5 for FF FE 00 00, 6 for 00 00 FE FF, 3 for FF FE, 4 for
  // FE FF, 1 otherwise. The answer is the encoding of the lines read next.
  int detectEncoding();

  // The next line without its line end (LF, or CR LF), the byte-order mark
  // skipped at the start of the stream; false, with nothing read, at the end
  // of the stream. A unit cut short by the end of the stream is dropped.
  bool readLine(OdString& line);

 private:
  // The next character; false at the end of the stream.
  bool readChar(OdUInt32& ch);
  bool readBytes(OdUInt8* pBytes, unsigned count);

  OdStreamBuf* m_pStream;
  int m_encoding = 1;
};

#endif  // OD_ODSTRINGBUF_H
