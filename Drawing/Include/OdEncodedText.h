// Writing wide text to byte streams in one of the text file encodings.
#ifndef OD_ODENCODEDTEXT_H
#define OD_ODENCODEDTEXT_H

class OdStreamBuf;
class OdString;

// Encodings: 1 narrow text in the system code page, 2 UTF-8, 3 UTF-16
// little-endian, 4 UTF-16 big-endian, 5 UTF-32 little-endian, 6 UTF-32
// big-endian; 0 counts as 3.

// The encoding's byte-order mark: EF BB BF, FF FE, FE FF, FF FE 00 00 or
// 00 00 FE FF; nothing for 1 and for an unknown encoding.
void odWriteEncodingPreamble(int encoding, OdStreamBuf* pStream);

// The text without terminator. UTF-16 writes characters above U+FFFF as
// surrogate pairs; an encoding above 6 writes nothing. Errors of the stream
// pass on.
void odWriteEncodedText(int encoding, OdStreamBuf* pStream, const OdString& text);

// "\r\n": in the encoding when wide is set, else as two bytes.
void odWriteEncodedLineEnd(int encoding, OdStreamBuf* pStream, bool wide);

#endif  // OD_ODENCODEDTEXT_H
