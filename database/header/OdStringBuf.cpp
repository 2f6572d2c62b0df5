// Text lines read from byte streams in the text file encodings.
#include "OdStringBuf.h"

#include <cstring>
#include <string>

#include "DbSystemServices.h"
#include "OdArray.h"
#include "OdCharConverter.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"

namespace
{
unsigned markSize(int encoding)
{
  switch (encoding)
  {
    case 2: return 3;
    case 3:
    case 4: return 2;
    case 5:
    case 6: return 4;
    default: return 0;
  }
}
}  // namespace

OdStringBuf::OdStringBuf(OdStreamBuf* pStream) : m_pStream(pStream) {}

int OdStringBuf::detectEncoding()
{
  m_pStream->rewind();
  OdUInt8 head[4] = {0, 0, 0, 0};
  unsigned count = 0;
  while (count < 4 && !m_pStream->isEof()) head[count++] = m_pStream->getByte();
  m_pStream->rewind();
  int encoding = 1;
  if (count == 0)
    encoding = 0;
  else if (count >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF)
    encoding = 2;
  else if (count == 4 && head[0] == 0xFF && head[1] == 0xFE && head[2] == 0 && head[3] == 0)
    encoding = 5;
  else if (count == 4 && head[0] == 0 && head[1] == 0 && head[2] == 0xFE && head[3] == 0xFF)
    encoding = 6;
  else if (count >= 2 && head[0] == 0xFF && head[1] == 0xFE)
    encoding = 3;
  else if (count >= 2 && head[0] == 0xFE && head[1] == 0xFF)
    encoding = 4;
  m_encoding = encoding;
  return encoding;
}

bool OdStringBuf::readBytes(OdUInt8* pBytes, unsigned count)
{
  for (unsigned i = 0; i < count; ++i)
  {
    if (m_pStream->isEof()) return false;
    pBytes[i] = m_pStream->getByte();
  }
  return true;
}

bool OdStringBuf::readChar(OdUInt32& ch)
{
  OdUInt8 b[4];
  switch (m_encoding)
  {
    case 3:
    case 4:
    {
      if (!readBytes(b, 2)) return false;
      ch = m_encoding == 3 ? OdUInt32(b[0] | (b[1] << 8)) : OdUInt32((b[0] << 8) | b[1]);
      // A high surrogate followed by a low one is one character.
      if (ch >= 0xD800 && ch <= 0xDBFF)
      {
        const OdUInt64 at = m_pStream->tell();
        if (readBytes(b, 2))
        {
          const OdUInt32 low = m_encoding == 3 ? OdUInt32(b[0] | (b[1] << 8)) : OdUInt32((b[0] << 8) | b[1]);
          if (low >= 0xDC00 && low <= 0xDFFF)
          {
            ch = 0x10000 + ((ch - 0xD800) << 10) + (low - 0xDC00);
            return true;
          }
        }
        m_pStream->seek(OdInt64(at), OdStreamBuf::kSeekFromStart);
      }
      return true;
    }
    case 5:
    case 6:
      if (!readBytes(b, 4)) return false;
      ch = m_encoding == 5 ? OdUInt32(b[0] | (b[1] << 8) | (b[2] << 16) | (OdUInt32(b[3]) << 24))
                           : OdUInt32((OdUInt32(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3]);
      return true;
    default:
      if (!readBytes(b, 1)) return false;
      ch = b[0];
      return true;
  }
}

bool OdStringBuf::readLine(OdString& line)
{
  if (m_pStream->tell() == 0)
  {
    const unsigned skip = markSize(m_encoding);
    if (skip && m_pStream->length() >= skip)
      m_pStream->seek(OdInt64(skip), OdStreamBuf::kSeekFromStart);
  }
  OdUInt32 ch = 0;
  if (!readChar(ch)) return false;
  std::wstring wide;
  std::string narrow;
  const bool isNarrow = m_encoding < 3;
  for (;;)
  {
    if (ch == '\n') break;
    if (isNarrow)
      narrow.push_back(char(ch));
    else
      wide.push_back(wchar_t(ch));
    if (!readChar(ch)) break;
  }
  if (isNarrow)
  {
    if (!narrow.empty() && narrow.back() == '\r') narrow.pop_back();
    OdArray<wchar_t> units;
    if (!narrow.empty())
    {
      if (m_encoding == 2)
        odUtf8ToWide(narrow.data(), int(narrow.size()), units);
      else
      {
        OdRxSystemServices* pServices = oddbSystemServices();
        odMultiByteToWide(pServices ? pServices->systemCodePage() : 0, narrow.data(), int(narrow.size()), units);
      }
    }
    int size = int(units.size());
    while (size > 0 && units[size - 1] == 0) --size;
    line = size ? OdString(units.getPtr(), size) : OdString();
    return true;
  }
  if (!wide.empty() && wide.back() == L'\r') wide.pop_back();
  line = wide.empty() ? OdString() : OdString(wide.data(), int(wide.size()));
  return true;
}
