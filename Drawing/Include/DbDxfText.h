// Text of DXF files: line reading, group code parsing and the caret escapes
// that keep control characters out of text lines.
#ifndef OD_DBDXFTEXT_H
#define OD_DBDXFTEXT_H

#include <string>

#include "OdaCommon.h"

class DxfStreamWindow;
class OdString;

// Reads one line into `line` (without its end): a CR or LF ends it, and the
// other one of the pair right after it belongs to the same end. At most
// maxLength bytes are stored; the rest of a longer line stays in the stream.
// OdError eEndOfFile when the stream is at its end before the line.
void oddbDxfReadLine(DxfStreamWindow& window, std::string& line, OdUInt32 maxLength);

// Parses a group code line: white space, then 1 to 5 decimal digits (a fifth
// digit of 4 or more has no defined meaning; 32768-39999 wrap to negative codes);
// whatever follows is ignored. False when there is no digit first or more
// than five digits.
bool oddbDxfParseGroupCode(const char* text, OdInt16& code);

// Escapes control characters of narrow text for a DXF line: a character below
// 32 becomes '^' and the character plus 64, '^' becomes "^ ". In a double-byte
// code page the trail byte of a character is never escaped. True when
// anything was escaped (`escaped` then holds the text).
bool oddbDxfEscapeControlChars(const std::string& text, int codePage, std::string& escaped);

// Reverses the escapes: '^' and a space give '^', '^' and another character
// the character minus 64; a '^' at the end stays.
OdString oddbDxfUnescape(const OdString& text);
void oddbDxfUnescapeAnsi(std::string& text);

#endif  // OD_DBDXFTEXT_H
