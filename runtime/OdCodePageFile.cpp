// Reading the optional code page file (double-byte pair tables) and big-font
// maps through streams.
#include <cwchar>

#include "OdCodePage.h"
#include "OdCodePageTable.h"
#include "OdError.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"

namespace
{
// Ids whose file offsets follow the header, in file order.
const int kFileOffsetIds[38] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 42, 27, 28,
                                29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};

OdUInt32 readUInt16(OdStreamBuf& stream)
{
  OdUInt8 bytes[2];
  stream.getBytes(bytes, 2);
  return static_cast<OdUInt32>(bytes[0]) | (static_cast<OdUInt32>(bytes[1]) << 8);
}

OdInt32 readInt32(OdStreamBuf& stream)
{
  OdUInt8 bytes[4];
  stream.getBytes(bytes, 4);
  return static_cast<OdInt32>(
      static_cast<OdUInt32>(bytes[0]) | (static_cast<OdUInt32>(bytes[1]) << 8) |
      (static_cast<OdUInt32>(bytes[2]) << 16) | (static_cast<OdUInt32>(bytes[3]) << 24));
}

// The code page file opened for reading; null when there are no services or
// the file cannot be opened.
OdStreamBufPtr openCodePageFile(const OdString& path)
{
  OdRxSystemServices* pServices = odrxGetSystemServices();
  if (!pServices || path.isEmpty()) return OdStreamBufPtr();
  try
  {
    return pServices->createFile(path, OdFile::kRead, OdFile::kShareDenyNone,
                                 OdFile::kOpenExisting);
  }
  catch (const OdError&)
  {
    return OdStreamBufPtr();
  }
}

// Installed by odSetCodePageFile: conversions that meet a page whose pairs are
// not loaded open the file again. A page the file cannot supply is converted
// with its 128-entry table alone, so failures end here.
void loadFromCodePageFile(OdCodePageRecord& record)
{
  const OdString path = odCodePageFilePath();
  if (path.isEmpty()) return;
  try
  {
    OdStreamBufPtr pStream = openCodePageFile(path);
    record.loadPairs(pStream.get());
  }
  catch (const OdError&)
  {
  }
}
}  // namespace

OdResult OdCodePageRecord::loadPairs(OdStreamBuf* pStream)
{
  OdMutexAutoLock<> guard(m_lock);
  if (m_loaded) return eOk;
  if (m_fileOffset == 0 || !pStream) return eCodepageNotFound;
  pStream->seek(static_cast<OdInt64>(m_fileOffset) + 256, OdStreamBuf::kSeekFromStart);
  const OdUInt32 n = readUInt16(*pStream);
  // Read into a new table first: a stream error leaves the record as it was.
  OdArray<OdCodePagePair, OdMemoryAllocator<OdCodePagePair> > pairs(n ? n : 1, 8);
  pairs.resize(n);
  OdCodePagePair* p = pairs.begin();
  for (OdUInt32 i = 0; i < n; ++i) p[i].code = static_cast<OdUInt16>(readUInt16(*pStream));
  for (OdUInt32 i = 0; i < n; ++i) p[i].unicode = static_cast<OdUInt16>(readUInt16(*pStream));
  m_pairs = pairs;
  m_loaded = true;
  return eOk;
}

void OdCodePageTable::readFileOffsets(OdStreamBuf& stream)
{
  OdMutexAutoLock<> guard(m_lock);
  // Read the whole directory before storing any of it: a file that ends inside
  // the directory leaves the records as they were.
  OdInt32 offsets[sizeof(kFileOffsetIds) / sizeof(kFileOffsetIds[0])];
  for (OdInt32& offset : offsets) offset = readInt32(stream);
  int i = 0;
  for (int id : kFileOffsetIds) builtRecord(id)->m_fileOffset = offsets[i++];
}

OdResult odSetCodePageFile(const OdString& path)
{
  odCodePageFilePath() = path;
  g_odCodePageFileLoader = loadFromCodePageFile;
  if (path.isEmpty()) return eIncorrectInitFileVersion;
  OdStreamBufPtr pStream = openCodePageFile(path);
  if (pStream.isNull()) return eIncorrectInitFileVersion;
  // The header is any bytes up to a 0 byte; the one before it must be 'H'.
  OdUInt8 last = 0;
  for (;;)
  {
    if (pStream->isEof()) return eIncorrectInitFileVersion;
    const OdUInt8 b = pStream->getByte();
    if (b == 0) break;
    last = b;
  }
  if (last != 'H') return eIncorrectInitFileVersion;
  try
  {
    odCodePageTable().readFileOffsets(*pStream);
  }
  catch (const OdError&)
  {
    return eIncorrectInitFileVersion;  // the file ends inside its directory
  }
  return eOk;
}

namespace
{
// Base-10 number after optional white space; stops at the first non-digit.
int parseBigFontCode(const OdString& text)
{
  const OdChar* p = text.c_str();
  while (*p == L' ' || *p == L'\t' || *p == L'\v' || *p == L'\f') ++p;
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = (*p++ == L'-');
  long long value = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p)
  {
    if (value < 0x7FFFFFFF) value = value * 10 + (*p - L'0');
  }
  if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
  return static_cast<int>(negative ? -value : value);
}
}  // namespace

OdResult odLoadBigFontMap(OdStreamBuf& stream)
{
  OdString name;
  OdString number;
  bool seenSemicolon = false;
  while (!stream.isEof())
  {
    const OdChar c = static_cast<OdChar>(stream.getByte());
    if (c == L'#')
    {
      // The comment runs to the end of its line; the entry goes on after it.
      while (!stream.isEof())
      {
        const OdUInt8 b = stream.getByte();
        if (b == '\n' || b == '\r') break;
      }
      continue;
    }
    if (c == L'\n' || c == L'\r')
    {
      if (seenSemicolon) odRegisterBigFont(name, parseBigFontCode(number));
      name.empty();
      number.empty();
      seenSemicolon = false;
      continue;
    }
    if (c == L';' && !seenSemicolon)
    {
      seenSemicolon = true;
      continue;
    }
    if (seenSemicolon)
      number += c;
    else
      name += c;
  }
  return eOk;
}
