// How file names reach the operating system.
#include "OdFileSystemPath.h"

#include <langinfo.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <cwchar>

#include "OdCharConverter.h"

namespace
{
// True when file names go to the system as UTF-8: the locale's character set
// is UTF-8, or plain ASCII, whose names are the same in UTF-8 and for which
// UTF-8 is what the system has always been given.
bool systemPathsAreUtf8()
{
  const char* codeset = nl_langinfo(CODESET);
  if (!codeset || !*codeset) return true;
  char name[32];
  std::size_t length = 0;
  for (const char* p = codeset; *p && length + 1 < sizeof(name); ++p)
    if (*p != '-' && *p != '_')
      name[length++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  name[length] = 0;
  return std::strcmp(name, "UTF8") == 0 || std::strcmp(name, "ANSIX3.41968") == 0 ||
         std::strcmp(name, "ASCII") == 0 || std::strcmp(name, "USASCII") == 0;
}

// The name in the locale's multibyte encoding; false when a character has no
// encoding there.
bool toLocalePath(const OdChar* text, int length, OdArray<char>& path)
{
  std::mbstate_t state;
  std::memset(&state, 0, sizeof(state));
  char bytes[MB_LEN_MAX];
  for (int i = 0; i < length; ++i)
  {
    const std::size_t n = std::wcrtomb(bytes, text[i], &state);
    if (n == static_cast<std::size_t>(-1)) return false;
    for (std::size_t k = 0; k < n; ++k) path.append(bytes[k]);
  }
  // Back to the initial shift state; the terminating 0 comes last.
  const std::size_t n = std::wcrtomb(bytes, L'\0', &state);
  if (n == static_cast<std::size_t>(-1) || n == 0) return false;
  for (std::size_t k = 0; k < n; ++k) path.append(bytes[k]);
  return true;
}
}  // namespace

OdArray<char> odFileSystemPath(const OdString& fileName)
{
  OdArray<char> path;
  const int length = fileName.getLength();
  const OdChar* text = fileName.c_str();
  if (length <= 0 || std::wmemchr(text, 0, static_cast<std::size_t>(length))) return path;
  if (systemPathsAreUtf8())
  {
    odWideToUtf8(text, length, path);
  }
  else if (!toLocalePath(text, length, path))
  {
    path.clear();
  }
  return path;
}
