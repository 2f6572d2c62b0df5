// The driver's string, path, file, escape, number and geometry routines.
#include "CommonRoutines.h"
#include "OdFileSystemPath.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwctype>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "OdAnsiString.h"
#include "OdCharConverter.h"

namespace
{
const std::string kRandomAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

bool isSeparator(int c)
{
  return c == '/' || c == '\\';
}

// The C library's character classes are defined only for unsigned char values
// and EOF; bytes above 127 arrive as negative chars.
int ucharOf(char c)
{
  return static_cast<unsigned char>(c);
}

const char kUpperHex[] = "0123456789ABCDEF";

// Both names lead to one existing file (also through links or "./" forms).
bool sameFile(const std::string& a, const std::string& b)
{
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

void appendHex4(std::string& out, unsigned value)
{
  out += kUpperHex[(value >> 12) & 0xF];
  out += kUpperHex[(value >> 8) & 0xF];
  out += kUpperHex[(value >> 4) & 0xF];
  out += kUpperHex[value & 0xF];
}

// Upper-case hexadecimal with at least four digits.
std::string hexAtLeast4(unsigned value)
{
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", value);
  return buf;
}

// The UTF-16 units of one stored character: a wchar_t above U+FFFF (possible in
// a 32-bit wchar_t) is split into its surrogate pair.
template <class F>
void forEachUtf16Unit(unsigned c, F f)
{
  if (c > 0xFFFF && c <= 0x10FFFF)
  {
    c -= 0x10000;
    f(0xD800 + (c >> 10));
    f(0xDC00 + (c & 0x3FF));
  }
  else if (c > 0x10FFFF)
    f(0xFFFD);
  else
    f(c);
}
}  // namespace

// ---- Characters and case ----

bool isUpperChar(char c)
{
  const signed char v = static_cast<signed char>(c);
  return v >= 'A' && v <= 'Z';
}

bool isUpperCode(int c)
{
  return c >= 65 && c <= 90;
}

bool isLowerChar(char c)
{
  const signed char v = static_cast<signed char>(c);
  return v >= 'a' && v <= 'z';
}

bool isLowerCode(int c)
{
  return c >= 97 && c <= 122;
}

bool isLetterCode(int c)
{
  return isUpperCode(c) || isLowerCode(c);
}

bool equalsNoCase(const std::string& a, const std::string& b)
{
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(ucharOf(a[i])) != std::tolower(ucharOf(b[i])))
      return false;
  return true;
}

void toUpperString(std::string& s)
{
  for (char& c : s)
    c = static_cast<char>(std::toupper(ucharOf(c)));
}

void toLowerString(std::string& s)
{
  for (char& c : s)
    c = static_cast<char>(std::tolower(ucharOf(c)));
}

void toUpperCStr(char* s)
{
  for (; s && *s; ++s)
    *s = static_cast<char>(std::toupper(ucharOf(*s)));
}

void toLowerCStr(char* s)
{
  for (; s && *s; ++s)
    *s = static_cast<char>(std::tolower(ucharOf(*s)));
}

std::string toLowerCopy(const std::string& s)
{
  std::string copy = s;
  toLowerString(copy);
  return copy;
}

std::wstring toLowerCopy(const std::wstring& s)
{
  std::wstring copy = s;
  for (wchar_t& c : copy)
    c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return copy;
}

// ---- Trimming, cutting, replacing, splitting ----

void trim(std::string& s)
{
  std::size_t end = s.size();
  while (end > 0 && std::isspace(ucharOf(s[end - 1])))
    --end;
  s.erase(end);
  std::size_t begin = 0;
  while (begin < s.size() && std::isspace(ucharOf(s[begin])))
    ++begin;
  s.erase(0, begin);
}

OdString trimmed(OdString& s)
{
  const int length = s.getLength();
  const OdChar* text = s.c_str();
  int begin = 0;
  while (begin < length && std::iswspace(static_cast<wint_t>(text[begin])))
    ++begin;
  int end = length;
  while (end > begin && std::iswspace(static_cast<wint_t>(text[end - 1])))
    --end;
  if (begin > 0 || end < length)
    s = s.mid(begin, end - begin);
  return s;
}

std::string rightChars(const std::string& s, int n)
{
  if (n <= 0)
    return std::string();
  if (static_cast<std::size_t>(n) >= s.size())
    return s;
  return s.substr(s.size() - static_cast<std::size_t>(n));
}

std::string leftChars(const std::string& s, int n)
{
  if (n <= 0)
    return std::string();
  if (static_cast<std::size_t>(n) >= s.size())
    return s;
  return s.substr(0, static_cast<std::size_t>(n));
}

std::string replaceChar(const std::string& s, char from, char to)
{
  std::string copy = s;
  std::replace(copy.begin(), copy.end(), from, to);
  return copy;
}

std::string& replaceAll(std::string& s, const std::string& needle, const std::string& with)
{
  if (needle.empty())
    return s;
  std::size_t pos = 0;
  while ((pos = s.find(needle, pos)) != std::string::npos)
  {
    s.replace(pos, needle.size(), with);
    pos += with.size();
  }
  return s;
}

void replaceSubstring(std::string& s, const std::string& needle, const std::string& with)
{
  replaceAll(s, needle, with);
}

std::wstring replaceAllWide(const std::wstring& s, const std::wstring& needle,
                            const std::wstring& with)
{
  std::wstring copy = s;
  if (needle.empty())
    return copy;
  std::size_t pos = 0;
  while ((pos = copy.find(needle, pos)) != std::wstring::npos)
  {
    copy.replace(pos, needle.size(), with);
    pos += with.size();
  }
  return copy;
}

int splitQuoted(std::vector<std::string>& out, const std::string& s, const std::string& delim)
{
  const std::size_t first = out.size();
  int count = 0;
  if (delim.empty())
  {
    // An empty delimiter would be found at every position without advancing.
    if (!s.empty())
    {
      out.push_back(s);
      ++count;
    }
  }
  else
  {
    std::size_t pos = 0;
    for (;;)
    {
      const std::size_t found = s.find(delim, pos);
      const std::string piece =
          s.substr(pos, found == std::string::npos ? std::string::npos : found - pos);
      if (!piece.empty())
      {
        out.push_back(piece);
        ++count;
      }
      if (found == std::string::npos)
        break;
      pos = found + delim.size();
    }
  }

  // Pieces between an opening and a closing quote belong together again.
  bool insideQuotes = false;
  for (std::size_t i = first; i < out.size();)
  {
    std::size_t current = i;
    if (insideQuotes && i > first)
    {
      out[i - 1] += ' ';
      out[i - 1] += out[i];
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
      --count;
      current = i - 1;
    }
    else
      ++i;
    const std::string& piece = out[current];
    if (!piece.empty() && piece.front() == '"')
      insideQuotes = true;
    if (piece.size() > 1 && piece.back() == '"')
      insideQuotes = false;
  }
  return count;
}

int splitAtAny(std::vector<std::string>& out, const std::string& s, const std::string& chars)
{
  int count = 0;
  std::size_t pos = 0;
  for (;;)
  {
    const std::size_t found = s.find_first_of(chars, pos);
    out.push_back(s.substr(pos, found == std::string::npos ? std::string::npos : found - pos));
    ++count;
    if (found == std::string::npos)
      break;
    pos = found + 1;
  }
  return count;
}

void splitToArray(const OdString& list, OdArray<OdString>& out, bool upper)
{
  if (list.isEmpty())
    return;
  OdString rest = list;
  int cut;
  while ((cut = rest.reverseFind(L';')) >= 0)
  {
    OdString piece = rest.mid(cut + 1);
    if (upper)
      piece.makeUpper();
    out.append(piece);
    rest = rest.left(cut);
  }
  if (!rest.isEmpty())
  {
    if (upper)
      rest.makeUpper();
    out.append(rest);
  }
}

std::string removeWhitespace(const std::string& s)
{
  std::string out;
  for (char c : s)
    if (!std::isspace(ucharOf(c)))
      out += c;
  return out;
}

int removeSpaces(char* buf)
{
  if (!buf)
    return 0;
  char* to = buf;
  for (const char* from = buf; *from; ++from)
    if (*from != ' ')
      *to++ = *from;
  *to = '\0';
  return static_cast<int>(to - buf);
}

// ---- Paths and files ----

bool fileExists(const std::string& path)
{
  std::ifstream stream(path, std::ios::in | std::ios::binary);
  return stream.is_open();
}

bool isRegularFile(const std::string& path)
{
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool splitPath(const std::string& path, std::string& dir, std::string& name, std::string& ext)
{
  const std::size_t sep = path.find_last_of("/\\");
  const std::size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
  dir = path.substr(0, nameStart);
  const std::string file = path.substr(nameStart);
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos)
    return false;
  name = file.substr(0, dot);
  ext = file.substr(dot + 1);
  return true;
}

bool splitPath(const OdString& path, OdString& dir, OdString& name, OdString& ext)
{
  const int sep = std::max(path.reverseFind(L'/'), path.reverseFind(L'\\'));
  dir = path.left(sep + 1);
  const OdString file = path.mid(sep + 1);
  const int dot = file.reverseFind(L'.');
  if (dot < 0)
    return false;
  name = file.left(dot);
  ext = file.mid(dot + 1);
  return true;
}

std::string getExtension(const std::string& path)
{
  // The result is built fresh on every call rather than in shared storage, so
  // the function may be used from several places at once.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos)
    return std::string();
  return toLowerCopy(path.substr(dot));
}

int lastPathSeparator(const std::string& path)
{
  std::string copy = path;
  replaceAll(copy, "\\U+", "UUU");
  const std::size_t sep = copy.find_last_of("/\\");
  return sep == std::string::npos ? -1 : static_cast<int>(sep);
}

int lastPathSeparator(const OdString& path)
{
  // Same length replacement, so indexes of the copy are indexes of the path.
  OdString copy = path;
  copy.replace(L"\\U+", L"UUU");
  return std::max(copy.reverseFind(L'/'), copy.reverseFind(L'\\'));
}

OdString fileTitle(const OdString& path)
{
  const int dot = path.reverseFind(L'.');
  if (dot < 0 || path.getLength() - dot > 5)
    return OdString();
  const OdString stem = path.left(dot);
  const int sep = lastPathSeparator(stem);
  if (sep > 0)
    return stem.mid(sep + 1);
  return stem;
}

OdString extensionOf(const OdString& path)
{
  const int length = path.getLength();
  const int dot = path.reverseFind(L'.');
  OdString ext;
  if (dot >= 0)
  {
    if (length - dot > 5)
      return OdString();
    ext = path.mid(dot + 1);
  }
  else
  {
    if (length > 4)
      return OdString();
    ext = path;
  }
  const int extLength = ext.getLength();
  if (extLength > 0 && ext.getAt(extLength - 1) == L'"')
    ext = ext.left(extLength - 1);
  return ext;
}

bool pathSeparatorOf(const OdString& path, OdString& sep)
{
  const int slash = path.reverseFind(L'/');
  const int backslash = path.reverseFind(L'\\');
  if (slash < 0 && backslash < 0)
  {
    sep = L"/";
    return false;
  }
  sep = slash > backslash ? L"/" : L"\\";
  return true;
}

bool firstSeparatorChar(const char* s, char& sep)
{
  for (; s && *s; ++s)
    if (isSeparator(*s))
    {
      sep = *s;
      return true;
    }
  return false;
}

const char* lastSeparatorPtr(const char* s)
{
  const char* last = nullptr;
  for (; s && *s; ++s)
    if (isSeparator(*s))
      last = s;
  return last;
}

bool copyFile(const std::string& from, const std::string& to)
{
  // Opening the target would truncate the very bytes about to be read.
  if (sameFile(from, to))
    return fileExists(to);
  std::ifstream source(from, std::ios::in | std::ios::binary);
  if (!source.is_open())
    return false;
  {
    std::ofstream target(to, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!target.is_open())
      return false;
    char buffer[65536];
    while (source)
    {
      source.read(buffer, sizeof buffer);
      const std::streamsize got = source.gcount();
      if (got > 0 && !target.write(buffer, got))
        return false;
    }
    // A read that stopped before the end is a failed copy, not a short one.
    if (source.bad() || !target.flush())
      return false;
  }
  return fileExists(to);
}

bool moveFile(const std::string& from, const std::string& to)
{
  const bool same = sameFile(from, to);
  const bool copied = copyFile(from, to);
  if (copied && !same)
    std::remove(from.c_str());
  return copied;
}

bool moveOdFile(const OdString& from, const OdString& to)
{
  const std::string source = toFileSystemName(from);
  const std::string target = toFileSystemName(to);
  const bool same = sameFile(source, target);
  const bool copied = copyFile(source, target);
  if (copied && !same)
  {
    printVerboseValue("Delete From file", source);
    std::remove(source.c_str());
  }
  return copied;
}

long long fileSize(const std::string& path)
{
  struct stat status;
  if (::stat(path.c_str(), &status) != 0)
    return -1;
  return static_cast<long long>(status.st_size);
}

long long fileSizeOfDescriptor(int fd)
{
  struct stat status;
  if (::fstat(fd, &status) != 0)
    return -1;
  return static_cast<long long>(status.st_size);
}

// ---- Text conversion, environment, escapes ----

std::string toFileSystemName(const OdString& name)
{
  const OdArray<char> path = odFileSystemPath(name);
  return path.isEmpty() ? std::string() : std::string(path.getPtr());
}

std::string toUtf8(const OdString& s)
{
  const int length = s.getLength();
  if (length == 0)
    return std::string();
  OdArray<char> bytes;
  odWideToUtf8(s.c_str(), length, bytes);
  std::size_t size = bytes.size();
  if (size > 0 && bytes[size - 1] == '\0')
    --size;  // the terminator the conversion appends
  return std::string(bytes.begin(), bytes.begin() + size);
}

OdString fromUtf8(const std::string& s)
{
  const std::size_t end = std::min(s.size(), std::strlen(s.c_str()));
  if (end == 0)
    return OdString();
  OdArray<wchar_t> units;
  odUtf8ToWide(s.c_str(), static_cast<int>(end), units);
  std::size_t count = 0;
  while (count < units.size() && units[count] != 0)
    ++count;
  return OdString(units.begin(), static_cast<int>(count));
}

std::string narrowFromWide(const wchar_t* s)
{
  if (!s)
    return std::string();
  const OdString wide(s);
  const OdAnsiString narrow(wide);
  return std::string(narrow.c_str());
}

std::string escapeNonAscii(const OdString& s, const OdString& prefix, const OdString& suffix)
{
  const std::string pre = toUtf8(prefix);
  const std::string post = toUtf8(suffix);
  std::string out;
  const int length = s.getLength();
  const OdChar* text = s.c_str();
  for (int i = 0; i < length; ++i)
  {
    const unsigned c = static_cast<unsigned>(text[i]);
    if (c < 128)
    {
      out += static_cast<char>(c);
      continue;
    }
    forEachUtf16Unit(c, [&](unsigned unit) {
      out += pre;
      appendHex4(out, unit);
      out += post;
    });
  }
  return out;
}

std::string escapeUtf8Bytes(const OdString& s, const std::string& prefix)
{
  static const char kLowerHex[] = "0123456789abcdef";
  std::string out;
  for (char c : toUtf8(s))
  {
    const unsigned byte = static_cast<unsigned char>(c);
    if (byte & 0x80)
    {
      out += prefix;
      out += kLowerHex[byte >> 4];
      out += kLowerHex[byte & 0xF];
    }
    else
      out += c;
  }
  return out;
}

std::string urlEncode(const std::string& s)
{
  std::string out;
  for (char c : s)
  {
    const unsigned byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~')
      out += c;
    else
    {
      out += '%';
      out += kUpperHex[byte >> 4];
      out += kUpperHex[byte & 0xF];
    }
  }
  return out;
}

std::string xmlEscape(const OdString& s)
{
  std::string out;
  const int length = s.getLength();
  const OdChar* text = s.c_str();
  for (int i = 0; i < length; ++i)
  {
    unsigned c = static_cast<unsigned>(text[i]);
    switch (c)
    {
    case '&': out += "&amp;"; continue;
    case '<': out += "&lt;"; continue;
    case '>': out += "&gt;"; continue;
    case '"': out += "&quot;"; continue;
    case '\'': out += "&apos;"; continue;
    // References keep these from being normalised to blanks inside attributes.
    case '\t': out += "&#x9;"; continue;
    case '\n': out += "&#xA;"; continue;
    case '\r': out += "&#xD;"; continue;
    default: break;
    }
    if (c < 0x20 || c == 0x7F)
      continue;  // not a legal XML character, not even as a reference
    if (c < 0x80)
    {
      out += static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length)
    {
      const unsigned low = static_cast<unsigned>(text[i + 1]);
      if (low >= 0xDC00 && low <= 0xDFFF)
      {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF)
      c = 0xFFFD;
    out += "&#x";
    out += hexAtLeast4(c);
    out += ';';
  }
  return out;
}

std::string jsStringEscape(const OdString& s)
{
  std::string out;
  const int length = s.getLength();
  const OdChar* text = s.c_str();
  for (int i = 0; i < length; ++i)
  {
    const unsigned c = static_cast<unsigned>(text[i]);
    switch (c)
    {
    case '\\': out += "\\\\"; continue;
    case '"': out += "\\\""; continue;
    case '\'': out += "\\'"; continue;
    case '\n': out += "\\n"; continue;
    case '\r': out += "\\r"; continue;
    case '\t': out += "\\t"; continue;
    case '/':
      // "</" would end an enclosing script element.
      out += (i > 0 && text[i - 1] == L'<') ? "\\/" : "/";
      continue;
    default: break;
    }
    if (c >= 0x20 && c < 0x7F)
    {
      out += static_cast<char>(c);
      continue;
    }
    forEachUtf16Unit(c, [&](unsigned unit) {
      out += "\\u";
      appendHex4(out, unit);
    });
  }
  return out;
}

OdString decodeUnicodeEscapes(const OdString& s)
{
  OdString text = s;
  int at;
  while ((at = text.find(L"\\u")) >= 0)
  {
    const int length = text.getLength();
    int end = at + 2;
    unsigned value = 0;
    while (end < length && end < at + 6 && std::iswxdigit(static_cast<wint_t>(text.getAt(end))))
    {
      const OdChar d = text.getAt(end);
      value = value * 16 + static_cast<unsigned>(d <= L'9' ? d - L'0' : (d | 0x20) - L'a' + 10);
      ++end;
    }
    // The six characters from the backslash go, whatever they hold.
    const int cut = std::min(length, at + 6);
    OdString decoded = text.left(at);
    if (value != 0)
      decoded += static_cast<OdChar>(value);
    decoded += text.mid(cut);
    text = decoded;
  }
  return text;
}

OdString decodeUnicodeEscapes(const std::string& s)
{
  return decodeUnicodeEscapes(OdString(s.c_str(), static_cast<int>(s.size()), 46));
}

OdString decodeUnicodeEscapes(const char* s)
{
  return decodeUnicodeEscapes(std::string(s ? s : ""));
}

bool getEnv(const std::string& name, std::string& value)
{
  const char* text = std::getenv(name.c_str());
  if (!text)
    return false;
  value = text;
  return true;
}

std::string getEnvOrEmpty(const std::string& name)
{
  std::string value;
  getEnv(name, value);
  return value;
}

// ---- Numbers and lists ----

bool isNumber(const std::string& s)
{
  return !s.empty() && s.find_first_not_of(".-0123456789") == std::string::npos;
}

bool isDigits(const std::string& s)
{
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

int digitsToInt(const std::string& s)
{
  if (!isDigits(s))
    return 0;
  std::istringstream stream(s);
  int value = 0;
  stream >> value;  // an overflow leaves INT_MAX
  return value;
}

std::string intToString(int value, int width, char fill)
{
  std::string text = std::to_string(value);
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), fill);
  return text;
}

std::string toHex4(int value)
{
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04x", static_cast<unsigned>(value));
  return buf;
}

std::string toHexString(const std::vector<unsigned char>& bytes)
{
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes)
  {
    out += kUpperHex[b >> 4];
    out += kUpperHex[b & 0xF];
  }
  return out;
}

bool containsInt(const std::vector<int>& list, int v)
{
  return std::find(list.begin(), list.end(), v) != list.end();
}

bool containsString(const std::vector<std::string>& list, const std::string& s)
{
  return std::find(list.begin(), list.end(), s) != list.end();
}

bool findString(const std::vector<std::string>& list, const std::string& s,
                std::vector<std::string>::const_iterator& it)
{
  it = std::find(list.begin(), list.end(), s);
  return it != list.end();
}

int indexOfNoCase(const std::vector<std::string>& list, const std::string& s)
{
  for (std::size_t i = 0; i < list.size(); ++i)
    if (equalsNoCase(list[i], s))
      return static_cast<int>(i);
  return -1;
}

// ---- Random characters, time, wildcards ----

char randomLowerAlnum()
{
  return kRandomAlphabet[static_cast<std::size_t>(std::rand() % 36)];
}

char randomLetter()
{
  return kRandomAlphabet[static_cast<std::size_t>(std::rand() % 26)];
}

std::string randomString(int n, bool withDigits)
{
  std::string out;
  for (int i = 0; i < n; ++i)
    out += withDigits ? randomLowerAlnum() : randomLetter();
  return out;
}

std::string timeStamp()
{
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d-%H%M%S", &local);
  return std::string(buf, n);
}

bool wildcardMatch(const std::string& pattern, const std::string& text)
{
  std::size_t p = 0, t = 0;
  std::size_t starPattern = std::string::npos, starText = 0;
  while (t < text.size())
  {
    if (p < pattern.size() && pattern[p] == '*')
    {
      if (p + 1 == pattern.size())
        return true;
      starPattern = ++p;
      starText = t + 1;
    }
    else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t]))
    {
      ++p;
      ++t;
    }
    else if (starPattern != std::string::npos)
    {
      p = starPattern;
      t = starText++;
    }
    else
      return false;
  }
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

// ---- Geometry ----

void polarPoint(double& x, double& y, double cx, double cy, double r, double angle)
{
  const double radians = angle * 0.017453;
  x = std::cos(radians) * r + cx;
  y = std::sin(radians) * r + cy;
}

bool segmentsIntersect(double& x, double& y, double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4)
{
  if (std::max(x1, x2) < std::min(x3, x4) || std::max(x3, x4) < std::min(x1, x2) ||
      std::max(y1, y2) < std::min(y3, y4) || std::max(y3, y4) < std::min(y1, y2))
    return false;
  const double denominator = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
  if (denominator == 0.0)
    return false;
  const double ua = ((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / denominator;
  const double ub = ((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / denominator;
  if (ua < 0.0 || ua > 1.0 || ub < 0.0 || ub > 1.0)
    return false;
  x = x1 + ua * (x2 - x1);
  y = y1 + ua * (y2 - y1);
  return true;
}

// ---- Drawing files ----

int dwgVersionOfFile(const std::string& path, std::string& text)
{
  const std::string kind = toLowerCopy(rightChars(path, 3));
  if (kind != "dwg" && kind != "dxf")
    return -2;
  std::ifstream file(path, std::ios::in | std::ios::binary);
  if (!file.is_open())
  {
    printVerbose(std::string("Error: ") + std::strerror(errno));
    printVerbose("Unable to open file");
    return -10;
  }
  text.clear();
  if (kind == "dxf")
  {
    std::string line;
    while (std::getline(file, line))
    {
      toUpperString(line);
      if (line.find("$ACADVER") != std::string::npos)
      {
        std::getline(file, line);
        if (std::getline(file, line))
        {
          toUpperString(line);
          text = line;
        }
        break;
      }
    }
  }
  else
  {
    char head[6];
    file.read(head, sizeof head);
    text.assign(head, static_cast<std::size_t>(file.gcount()));
  }

  static const struct
  {
    const char* code;
    int result;
    const char* release;
  } kVersions[] = {
      {"AC1003", 8, "AutoCAD Release 2.22"},
      {"AC1004", 9, "AutoCAD Release 9"},
      {"AC1006", 10, "AutoCAD Release 10"},
      {"AC1009", 11, "AutoCAD Release 11/12"},
      {"AC1012", 13, "AutoCAD Release 13"},
      {"AC1014", 14, "AutoCAD Release 14"},
      {"AC1015", 2000, "AutoCAD 2000/2000i/2002"},
      {"AC1018", 2004, "AutoCAD 2004/2005/2006"},
      {"AC1021", 2007, "AutoCAD 2007/2008/2009"},
      {"AC1024", 2010, "AutoCAD 2010/2011/2012"},
      {"AC1027", 2013, "AutoCAD 2013/2014/2015/2016/2017"},
  };
  for (const auto& version : kVersions)
    if (text.find(version.code) != std::string::npos)
    {
      printVerbose(version.release);
      return version.result;
    }
  printLine("Unsupported AutoCAD Version: " + text);
  return -999;
}

int applyLayerListFile(const std::string& file, const std::vector<std::string>& names,
                       std::vector<bool>& layers)
{
  std::ifstream in(file);
  if (!in.is_open())
    return 0;
  enum Mode
  {
    kNone,
    kOn,
    kOff,
    kPartOn,
    kPartOff
  } mode = kNone;
  const std::size_t count = std::min(names.size(), layers.size());
  std::string line;
  while (std::getline(in, line))
  {
    toLowerString(line);
    trim(line);
    Mode tag = kNone;
    if (line.find("[on]") != std::string::npos)
      tag = kOn;
    else if (line.find("[off]") != std::string::npos)
      tag = kOff;
    else if (line.find("[part on]") != std::string::npos || line.find("[parton]") != std::string::npos ||
             line.find("[partial on]") != std::string::npos ||
             line.find("[force on]") != std::string::npos)
      tag = kPartOn;
    else if (line.find("[part off]") != std::string::npos ||
             line.find("[partoff]") != std::string::npos ||
             line.find("[partial off]") != std::string::npos ||
             line.find("[force off]") != std::string::npos)
      tag = kPartOff;
    if (tag != kNone)
    {
      mode = tag;
      if (mode == kOn || mode == kOff)
        for (std::size_t i = 0; i < count; ++i)
          layers[i] = mode == kOff;
      continue;
    }
    if (mode == kNone)
      continue;
    const bool on = mode == kOn || mode == kPartOn;
    for (std::size_t i = 0; i < count; ++i)
      if (wildcardMatch(line, names[i]))
        layers[i] = on;
  }
  return 0;
}
