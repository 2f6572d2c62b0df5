// Code page ids of narrow text: names, Windows numbers, lead bytes and big-font mapping.
#ifndef OD_ODCODEPAGE_H
#define OD_ODCODEPAGE_H

#include "OdResult.h"
#include "OdaCommon.h"

class OdString;
class OdStreamBuf;

// A code page id is a signed 32-bit number 0..45 naming the code page of narrow
// text. Id 0 is "undefined": its bytes 0x80-0xFF stand for U+0080-U+00FF. Every
// id outside 0..45 (46 included) behaves as 0.
//
// The double-byte ids 22, 24, 25, 26 and 31 are handled as 38, 41, 40, 42 and 39
// by every conversion, lead-byte test and odWindowsCodePage.

// Number of code page ids: 46.
int odCodePageCount();

// Id of the code page named `name` (compared without regard to case).
// Returns eCodepageNotFound, with id 0, for unknown names and for "undefined".
OdResult odCodePageIdFromName(const OdString& name, int& id);

// Name of the code page `id` (no double-byte remap). Returns eCodepageNotFound
// for ids 0 and 43 and for ids outside 0..45 (the name is then "undefined").
OdResult odCodePageName(int id, OdString& name);

// Id of the code page with Windows code page number `number`; 0 when unknown.
int odCodePageIdFromWindows(int number);

// Windows code page number of `id` after the double-byte remap; 0 for ids
// outside 0..45.
int odWindowsCodePage(int id);

// Code page id of a Windows font character set (compared as a 16-bit value);
// 0 for character sets without one.
int odCodePageFromCharset(int charset);

// 177 (Hebrew) for U+0590-U+05FF, 178 (Arabic) for U+0600-U+06FF, else 0.
int odCharsetOfRightToLeft(int ch);

// True when `byte` is a lead byte of a double-byte character in page `id`.
bool odIsLeadByte(OdUInt8 byte, int id);

// Sets the path of the optional code page file that supplies double-byte pair
// tables and reads its directory. The path is stored even when reading fails.
// Returns eOk, or eIncorrectInitFileVersion for an empty path, a file that
// cannot be opened or a file whose header does not end in 'H'.
OdResult odSetCodePageFile(const OdString& path);

// Loads the pair table of page `id` from the code page file when one is set;
// returns whether the page needs no further data.
bool odEnsureCodePageTable(int id);

// Code page id of an SHX big font (path and ".shx" optional, case ignored);
// 0 when the font is unknown.
int odCodePageFromBigFont(const OdString& fileName);

// Big-font code 1..5 of an SHX big font (1 = id 38, 2 = 41, 3 = 40, 4 = 42,
// 5 = 39); -1 when unknown.
int odBigFontCode(const OdString& fileName);

// Registers a big font with code 1..5. Returns eInvalidInput for other codes,
// eNotApplicable when the font is already known, else eOk.
OdResult odRegisterBigFont(const OdString& fileName, int code);

// Registers a big font for the double-byte page `id` (22/38, 24/41, 25/40,
// 26/42, 31/39). Returns eInvalidInput for any other id.
OdResult odRegisterBigFontCodePage(const OdString& fileName, int id);

// Reads "name;code" lines (comments start with '#') and registers each font.
// Always returns eOk.
OdResult odLoadBigFontMap(OdStreamBuf& stream);

// Start-up and shut-down of the code page table. Between odReleaseCodePages and
// the next odInitCodePages no lookup or conversion may run.
void odInitCodePages();
void odReleaseCodePages();

#endif  // OD_ODCODEPAGE_H
