// Small free functions of the driver over narrow strings, OdString and files:
// characters and case, trimming and splitting, paths, files, environment, text
// escapes, numbers, random characters, geometry tests, version probing, base64
// encoding and image files.
//
// Both "/" and "\" count as path separators everywhere, on every platform.
#ifndef CX_COMMONROUTINES_H
#define CX_COMMONROUTINES_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "ConsoleOutput.h"
#include "OdArray.h"
#include "OdString.h"

struct FIBITMAP;

// ---- Characters and case ----

// 'A'..'Z' for a character taken as a signed 8-bit value / an integer code.
bool isUpperChar(char c);
bool isUpperCode(int c);
// 'a'..'z' for a character / an integer code.
bool isLowerChar(char c);
bool isLowerCode(int c);
// A letter of either case for an integer code.
bool isLetterCode(int c);

// Same length and equal bytes after the C library's tolower.
bool equalsNoCase(const std::string& a, const std::string& b);
// In place, through toupper / tolower of the current C locale.
void toUpperString(std::string& s);
void toLowerString(std::string& s);
// In place on a NUL-terminated buffer; null is ignored.
void toUpperCStr(char* s);
void toLowerCStr(char* s);
std::string toLowerCopy(const std::string& s);
std::wstring toLowerCopy(const std::wstring& s);

// ---- Trimming, cutting, replacing, splitting ----

// Removes trailing, then leading isspace characters, in place.
void trim(std::string& s);
// Removes leading, then trailing iswspace characters from s in place and returns
// a copy of the result.
OdString trimmed(OdString& s);
// The last / first n characters; the whole string when n is not below its length;
// "" for n of 0 or less.
std::string rightChars(const std::string& s, int n);
std::string leftChars(const std::string& s, int n);
// Copy of s with every `from` replaced by `to`.
std::string replaceChar(const std::string& s, char from, char to);
// In place: every occurrence of needle becomes with, the search resuming after
// the inserted text. An empty needle changes nothing.
std::string& replaceAll(std::string& s, const std::string& needle, const std::string& with);
void replaceSubstring(std::string& s, const std::string& needle, const std::string& with);
std::wstring replaceAllWide(const std::wstring& s, const std::wstring& needle,
                            const std::wstring& with);
// Splits s at every occurrence of delim, drops empty pieces, then joins pieces
// between a piece opening with '"' and one closing with '"' with single spaces.
// Appends to out and returns the number of pieces. An empty delim gives s itself
// as the only piece (when not empty).
int splitQuoted(std::vector<std::string>& out, const std::string& s, const std::string& delim);
// Appends the pieces of s between any of `chars`, empty pieces included (an empty
// s gives one empty piece); returns their number.
int splitAtAny(std::vector<std::string>& out, const std::string& s, const std::string& chars);
// Appends the ";"-separated pieces of list to out, last piece first (upper-cased
// when `upper`); empty pieces between separators and after a trailing ";" are
// appended, an empty first piece is not; an empty list adds nothing.
void splitToArray(const OdString& list, OdArray<OdString>& out, bool upper);
// Copy of s without its isspace characters.
std::string removeWhitespace(const std::string& s);
// Removes the ' ' characters of a NUL-terminated buffer in place; returns the
// new length (0 for null).
int removeSpaces(char* buf);

// ---- Paths and files ----

// True when the path can be opened for reading.
bool fileExists(const std::string& path);
// stat succeeds and the path is not a directory.
bool isRegularFile(const std::string& path);
// dir = path up to and including its last separator ("" when none). Without a
// "." in the file name returns false and leaves name and ext as they are; else
// name = file name before its last ".", ext = the part after it, and true.
bool splitPath(const std::string& path, std::string& dir, std::string& name, std::string& ext);
bool splitPath(const OdString& path, OdString& dir, OdString& name, OdString& ext);
// From the last "." of the whole path to its end, dot included, lower-cased;
// "" without a ".".
std::string getExtension(const std::string& path);
// The file name without folder and extension (an extension of at most four
// characters); "" when the path has no such extension. A separator at index 0
// is kept.
OdString fileTitle(const OdString& path);
// Text behind the last "." when that lies at most five characters from the end,
// without a final '"'; a text of at most four characters without "." is all
// extension; else "".
OdString extensionOf(const OdString& path);
// Index of the last separator, -1 when none; the backslash of a "\U+" escape does
// not count.
int lastPathSeparator(const OdString& path);
int lastPathSeparator(const std::string& path);
// sep = the separator occurring last ("/" or "\"), true; "/" and false when the
// path has none.
bool pathSeparatorOf(const OdString& path, OdString& sep);
// First separator character of a C string (stored in sep, true) / pointer to its
// last separator or null. Null strings give false / null.
bool firstSeparatorChar(const char* s, char& sep);
const char* lastSeparatorPtr(const char* s);
// Copies the bytes of from into to (created or truncated) and returns
// fileExists(to). A source that cannot be read copies nothing and gives false;
// a file copied onto itself is left as it is.
bool copyFile(const std::string& from, const std::string& to);
// copyFile, then removes the source when the copy succeeded (and is not the
// target itself); the copy's result. moveOdFile takes UTF-8 file names and
// prints the verbose line "Delete From file" before removing.
bool moveFile(const std::string& from, const std::string& to);
bool moveOdFile(const OdString& from, const OdString& to);
// Size in bytes, -1 on failure.
long long fileSize(const std::string& path);
long long fileSizeOfDescriptor(int fd);

// ---- Text conversion, environment, escapes ----

std::string toUtf8(const OdString& s);
// The name under which the system knows a file: UTF-8, or the locale's own
// encoding under a locale whose character set is not UTF-8, the same form the
// file streams open files by. "" when the name cannot be given to the system
// (an opening by "" fails instead of reaching another file).
std::string toFileSystemName(const OdString& name);
// Ends at the first NUL character.
OdString fromUtf8(const std::string& s);
// Narrow string from a wide C string (null gives "").
std::string narrowFromWide(const wchar_t* s);
// Characters below 128 are copied; every other UTF-16 unit becomes prefix, four
// upper-case hexadecimal digits and suffix. A wchar_t above U+FFFF is written as
// its two surrogate units. The result is plain ASCII when prefix and suffix are.
std::string escapeNonAscii(const OdString& s, const OdString& prefix, const OdString& suffix);
// UTF-8 of s with every byte >= 0x80 written as prefix and "%02x".
std::string escapeUtf8Bytes(const OdString& s, const std::string& prefix);
// Letters, digits and "-_.~" are kept; every other byte becomes "%XX".
std::string urlEncode(const std::string& s);
// Text safe inside an XML attribute value (either quote) or element content:
// & < > " ' become entities, tab, line feed and carriage return character
// references, other control characters (not allowed in XML) are dropped, and
// non-ASCII characters become "&#xXXXX;" with surrogate pairs combined (a lone
// surrogate becomes U+FFFD). The result is ASCII.
std::string xmlEscape(const OdString& s);
// Text safe inside a JavaScript string literal in either quote, also inside an
// HTML script element: backslash and both quotes are escaped, line breaks and
// tab become \n \r \t, other control characters and every non-ASCII UTF-16 unit
// become \uXXXX, and "</" becomes "<\/". The result is ASCII.
std::string jsStringEscape(const OdString& s);
// Repeatedly replaces the first "\u" and up to four hexadecimal digits behind it
// by that character (by nothing for 0), restarting from the beginning.
OdString decodeUnicodeEscapes(const OdString& s);
// The narrow text taken in code page 46, then decoded.
OdString decodeUnicodeEscapes(const std::string& s);
OdString decodeUnicodeEscapes(const char* s);
// False when the variable is not set (value unchanged); else its text and true.
bool getEnv(const std::string& name, std::string& value);
std::string getEnvOrEmpty(const std::string& name);

// ---- Numbers and lists ----

// Not empty and only ".-0123456789".
bool isNumber(const std::string& s);
// Not empty and only decimal digits.
bool isDigits(const std::string& s);
// 0 unless isDigits(s); else the decimal value (INT_MAX when it overflows).
int digitsToInt(const std::string& s);
// Decimal text, right-aligned and padded with fill to width when width > 0.
std::string intToString(int value, int width, char fill);
// At least four lower-case hexadecimal digits (the value taken as unsigned).
std::string toHex4(int value);
// Two upper-case hexadecimal digits per byte.
std::string toHexString(const std::vector<unsigned char>& bytes);
bool containsInt(const std::vector<int>& list, int v);
bool containsString(const std::vector<std::string>& list, const std::string& s);
bool findString(const std::vector<std::string>& list, const std::string& s,
                std::vector<std::string>::const_iterator& it);
// Index of the first element equal under equalsNoCase, else -1.
int indexOfNoCase(const std::vector<std::string>& list, const std::string& s);

// ---- Random characters (C library rand) ----

// One of "abcdefghijklmnopqrstuvwxyz0123456789" (rand() % 36).
char randomLowerAlnum();
// One of its 26 letters (rand() % 26).
char randomLetter();
std::string randomString(int n, bool withDigits);
// Local time as "%Y-%m-%d-%H%M%S".
std::string timeStamp();
// Case-sensitive; "*" matches any sequence, "?" any one character.
bool wildcardMatch(const std::string& pattern, const std::string& text);

// ---- Geometry ----

// angle in degrees, converted with the factor 0.017453: x = cos·r + cx,
// y = sin·r + cy.
void polarPoint(double& x, double& y, double cx, double cy, double r, double angle);

// Even-odd test of (x, y) against a closed polygon of points with members x and
// y (a standard vector or an OdArray of 2d or 3d points; z is ignored). A point
// outside the bounding box is outside; an empty polygon contains nothing.
template <class PointList>
bool pointInPolygon(const PointList& polygon, double x, double y)
{
  const std::size_t n = polygon.size();
  if (n == 0)
    return false;
  double minX = polygon[0].x, maxX = polygon[0].x, minY = polygon[0].y, maxY = polygon[0].y;
  for (std::size_t i = 1; i < n; ++i)
  {
    const double px = polygon[i].x, py = polygon[i].y;
    minX = px < minX ? px : minX;
    maxX = px > maxX ? px : maxX;
    minY = py < minY ? py : minY;
    maxY = py > maxY ? py : maxY;
  }
  if (x < minX || x > maxX || y < minY || y > maxY)
    return false;
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++)
  {
    const double xi = polygon[i].x, yi = polygon[i].y;
    const double xj = polygon[j].x, yj = polygon[j].y;
    if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi))
      inside = !inside;
  }
  return inside;
}

// Whether the segments (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4) cross; parallel
// segments give false. On a crossing the crossing point is stored in x, y.
bool segmentsIntersect(double& x, double& y, double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4);

// ---- Drawing files ----

// Release number of a DWG or DXF file (8 .. 2013); -2 for another extension,
// -10 when the file cannot be opened, -999 for an unknown version. text receives
// the version text read.
int dwgVersionOfFile(const std::string& path, std::string& text);
// Switches the flags of `layers` (parallel to `names`) by the "[on]", "[off]",
// "[part on]", "[part off]" sections of a layer list file; returns 0.
int applyLayerListFile(const std::string& file, const std::vector<std::string>& names,
                       std::vector<bool>& layers);

// ---- Base64 ----

// Makes target the destination of the encoder and empties the pending line;
// returns true. One encoding runs at a time (module-wide state).
bool beginBase64Output(std::ostream* target);

// Results of the base64 encoder.
enum Base64Result
{
  kBase64Ok = 0,
  kBase64CannotOpen = 1,   // the file cannot be opened; nothing is written
  kBase64ReadError = 2,    // reading failed part way; the output is incomplete
  kBase64NoOutput = 3      // no destination, or the destination stream failed
};

// Writes the file's bytes in base64, in lines of 72 characters, each followed by
// a line end. Any result other than kBase64Ok means the output must not be used;
// a read error is reported on the console.
[[nodiscard]] int base64EncodeFile(const std::string& path);
[[nodiscard]] int base64EncodeFile(const OdString& path);
[[nodiscard]] int base64EncodeFile(const char* path);
// The same for size bytes in memory.
[[nodiscard]] int base64EncodeBuffer(const void* data, std::size_t size);

// ---- Image files (FreeImage) ----

// The image, or null when the file's format is unknown, unreadable or the load
// fails. The caller unloads it (FreeImage_Unload).
FIBITMAP* loadImage(const std::string& path, int flags);
// False for a null image, an unknown or unwritable format, or a failed save.
bool saveImage(FIBITMAP* image, const std::string& path, int flags);
// A FreeImage message printer: "\n*** ", "<format name> Format\n" unless format
// is -1, the message, " ***".
void freeImageErrorHandler(int format, const char* message);
// Makes a raster file that a drawing names ready for output. A ".png" source
// (any case) that decodes as an image becomes target itself. Otherwise the
// source's last three characters are replaced by "tif", that image is loaded
// (1-bit images turned into 8-bit greyscale) and saved to target. Returns 0 on
// success; 1, with a console line, when the file does not decode as an image or
// cannot be saved: the caller must then skip the image.
[[nodiscard]] int convertRasterForOutput(std::string source, std::string& target);

// ---- Names under which the writers and the option parser call these ----

inline void StringToUpper(std::string& s) { toUpperString(s); }
inline bool isNumericString(const std::string& s) { return isNumber(s); }
inline std::string encodeUtf8(const OdString& s) { return toUtf8(s); }
inline OdString decodeUtf8(const std::string& s) { return fromUtf8(s); }
inline void replaceText(std::string& s, const std::string& needle, const std::string& with)
{
  replaceSubstring(s, needle, with);
}
inline std::string formatPaddedInt(int value, int width, char fill)
{
  return intToString(value, width, fill);
}
inline char randomIdChar() { return randomLowerAlnum(); }
inline void pointOnCircle(double& x, double& y, double cx, double cy, double r, double angle)
{
  polarPoint(x, y, cx, cy, r, angle);
}
template <class PointList>
bool isPointInPolygon(const PointList& polygon, double x, double y)
{
  return pointInPolygon(polygon, x, y);
}
inline void splitList(const OdString& list, OdArray<OdString>& out, bool upper)
{
  splitToArray(list, out, upper);
}
inline int findLastPathSeparator(const OdString& path) { return lastPathSeparator(path); }
inline bool getPathSeparator(const OdString& path, OdString& sep) { return pathSeparatorOf(path, sep); }
inline bool getEnvironmentVariable(const std::string& name, std::string& value)
{
  return getEnv(name, value);
}
inline void setBase64Stream(std::ostream& stream) { beginBase64Output(&stream); }

#endif  // CX_COMMONROUTINES_H
