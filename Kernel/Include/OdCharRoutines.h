// Character routines: format length estimates, case conversion, ASCII-folding
// comparison and in-place reversal of C strings.
#ifndef OD_ODCHARROUTINES_H
#define OD_ODCHARROUTINES_H

#include <cstdarg>

#include "OdaCommon.h"

// Estimated length of the text that the format and arguments produce, in wide
// characters (W) or bytes (A), terminator not counted. The caller's argument
// list is not advanced.
int odFormatLengthW(const wchar_t* format, va_list args);
int odFormatLengthA(const char* format, va_list args);

// Convert 0-terminated wide text in place with the built-in Unicode case table
// (one-to-one pairs below U+10000; the C locale is not consulted). Return `text`.
wchar_t* odWcsUpr(wchar_t* text);
wchar_t* odWcsLwr(wchar_t* text);

// Convert 'a'-'z' / 'A'-'Z' of 0-terminated narrow text in place; other bytes
// are unchanged. Return `text`.
char* odStrUpr(char* text);
char* odStrLwr(char* text);

// Compare two 0-terminated texts folding only 'a'-'z' to upper case; -1, 0 or 1.
// Wide units compare as signed 32-bit values, bytes as unsigned.
int odStrICmpW(const wchar_t* a, const wchar_t* b);
int odStrICmpA(const char* a, const char* b);

// The same over at most `n` characters.
int odStrNICmpW(const wchar_t* a, const wchar_t* b, int n);
int odStrNICmpA(const char* a, const char* b, int n);

// Reverse 0-terminated text in place (the terminator stays). Return `text`.
wchar_t* odWcsRev(wchar_t* text);
char* odStrRev(char* text);

#endif  // OD_ODCHARROUTINES_H
