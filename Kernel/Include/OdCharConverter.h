// Conversion of text between code pages, UTF-8 and wide (UTF-16 in wchar_t) text.
#ifndef OD_ODCHARCONVERTER_H
#define OD_ODCHARCONVERTER_H

#include "OdArray.h"
#include "OdResult.h"
#include "OdaCommon.h"

class OdString;
class OdAnsiString;

// A character that the target cannot hold is written as an escape that the
// opposite conversion reads back: "\U+XXXX" for one UTF-16 unit, "\M+NXXXX" for
// a double-byte code of big-font page N (1 = id 38, 2 = 41, 3 = 40, 4 = 42,
// 5 = 39) that has no Unicode value.
//
// Whole-text results end with a 0 element that the array's length counts.
// Lengths are counted in input elements; a conversion stops early at a 0
// element and never reads past the given length. Output sizes that do not fit
// in memory throw OdError(eOutOfMemory).

// Unicode value of one byte or double-byte code of page `id`.
// Returns eOk or eCodepageNotFound.
OdResult odCodePageToUnicode(int code, int id, int& unicode);

// Byte or double-byte code of one Unicode value in page `id`.
// Returns eOk or eCodepageNotFound.
OdResult odUnicodeToCodePage(int unicode, int id, int& code);
// The same; `reserved` is not used.
OdResult odUnicodeToCodePage(int unicode, int id, int& code, bool reserved);

// Replaces `out` with the wide form of UTF-8 text; `length` 0 reads up to the
// terminating 0 byte. Malformed sequences are taken one byte per unit.
void odUtf8ToWide(const char* bytes, int length, OdArray<wchar_t>& out);

// Appends the UTF-8 form of wide text and a 0 byte to `out`; `length` 0 reads
// up to the terminating 0 unit.
void odWideToUtf8(const wchar_t* units, int length, OdArray<char>& out);

// Replaces `out` with the wide form of narrow text of page `id` (id 45 is
// UTF-8); reads escapes back. `length` 0 gives an empty text (for id 45 it
// reads up to the terminator).
void odMultiByteToWide(int id, const char* bytes, int length, OdArray<wchar_t>& out);

// Replaces `out` with the narrow form of wide text in page `id` (id 45 is
// UTF-8), escaping what the page cannot hold. `length` 0 gives an empty text
// (for id 45 it reads up to the terminator).
void odWideToMultiByte(int id, const wchar_t* units, int length, OdArray<char>& out);

// `text` with every "\U+XXXX" escape replaced by its unit.
OdString odDecodeUnicodeEscapes(const OdString& text);

// Sum over the characters of (position + 1) * value, positions from 0; bytes
// count as signed 8-bit values, wide units as signed 32-bit values.
double odTextChecksum(const OdAnsiString& text);
double odTextChecksum(const OdString& text);

#endif  // OD_ODCHARCONVERTER_H
