// Lines, group codes and caret escapes of DXF text.
#include "DbDxfText.h"

#include <cstring>

#include "DxfStreamWindow.h"

#include "OdCodePage.h"
#include "OdError.h"
#include "OdStreamBuf.h"
#include "OdString.h"

namespace
{
bool isDoubleByteCodePage(int codePage)
{
  switch (codePage)
  {
    case 22: case 24: case 25: case 26: case 31:
    case 38: case 39: case 40: case 41: case 42:
      return true;
    default:
      return false;
  }
}
}  // namespace

void oddbDxfReadLine(DxfStreamWindow& window, std::string& line, OdUInt32 maxLength)
{
  if (window.atEnd()) throw OdError(eEndOfFile);
  line.clear();
  for (;;)
  {
    std::size_t available = 0;
    const OdUInt8* pBytes = window.peek(available);
    if (!available) return;
    const std::size_t room = maxLength - line.size();
    const std::size_t count = available < room ? available : room;
    // The first CR or LF; both are below every printable character, so most
    // bytes cost one comparison (lines are short: a word-wide search or
    // memchr costs more).
    std::size_t i = 0;
    while (i < count && (pBytes[i] > '\r' || (pBytes[i] != '\n' && pBytes[i] != '\r'))) ++i;
    line.append(reinterpret_cast<const char*>(pBytes), i);
    if (i < count)
    {
      // The other one of a CR LF or LF CR pair belongs to the same end.
      const OdUInt8 partner = pBytes[i] == '\r' ? '\n' : '\r';
      window.advance(i + 1);
      const OdUInt8* pNext = window.peek(available);
      if (available && pNext[0] == partner) window.advance(1);
      return;
    }
    window.advance(i);
    if (line.size() >= maxLength) return;
  }
}

bool oddbDxfParseGroupCode(const char* text, OdInt16& code)
{
  while (*text == '\t' || *text == '\n' || *text == '\v' || *text == '\f' || *text == '\r' || *text == ' ')
    ++text;
  if (*text < '0' || *text > '9') return false;
  int value = 0;
  int digits = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
  {
    if (++digits > 5) return false;
    value = value * 10 + (*text - '0');
  }
  // Codes from 32768 wrap to negative ones.
  code = OdInt16(OdUInt16(value));
  return true;
}

bool oddbDxfEscapeControlChars(const std::string& text, int codePage, std::string& escaped)
{
  const bool doubleByte = isDoubleByteCodePage(codePage);
  bool changed = false;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    const OdUInt8 byte = OdUInt8(text[i]);
    if (doubleByte && i + 1 < text.size() && odIsLeadByte(byte, codePage))
    {
      if (changed)
      {
        escaped.push_back(text[i]);
        escaped.push_back(text[i + 1]);
      }
      ++i;
      continue;
    }
    if (byte < 32 || byte == '^')
    {
      if (!changed)
      {
        escaped.clear();
        escaped.reserve(text.size() * 2);
        escaped.append(text, 0, i);
        changed = true;
      }
      escaped.push_back('^');
      escaped.push_back(byte == '^' ? ' ' : char(byte + 64));
    }
    else if (changed)
      escaped.push_back(char(byte));
  }
  return changed;
}

OdString oddbDxfUnescape(const OdString& text)
{
  const OdChar* pChars = text.c_str();
  const int length = text.getLength();
  int i = 0;
  while (i < length && pChars[i] != L'^') ++i;
  if (i == length) return text;
  std::wstring result(pChars, i);
  for (; i < length; ++i)
  {
    if (pChars[i] == L'^' && i + 1 < length)
    {
      const OdChar next = pChars[++i];
      result.push_back(next == L' ' ? L'^' : OdChar(next - 64));
    }
    else
      result.push_back(pChars[i]);
  }
  return OdString(result.c_str(), int(result.size()));
}

void oddbDxfUnescapeAnsi(std::string& text)
{
  if (text.find('^') == std::string::npos) return;
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == '^' && i + 1 < text.size())
    {
      const char next = text[++i];
      result.push_back(next == ' ' ? '^' : char(next - 64));
    }
    else
      result.push_back(text[i]);
  }
  text.swap(result);
}
