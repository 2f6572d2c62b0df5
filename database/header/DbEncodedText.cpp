// Wide text written to byte streams in the text file encodings.
#include "OdEncodedText.h"

#include <vector>

#include "DbSystemServices.h"
#include "OdArray.h"
#include "OdCharConverter.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "OdString.h"

namespace
{
void putUnit16(std::vector<OdUInt8>& bytes, unsigned unit, bool bigEndian)
{
  const OdUInt8 low = OdUInt8(unit & 0xFF), high = OdUInt8((unit >> 8) & 0xFF);
  bytes.push_back(bigEndian ? high : low);
  bytes.push_back(bigEndian ? low : high);
}

void putUnit32(std::vector<OdUInt8>& bytes, OdUInt32 unit, bool bigEndian)
{
  for (int i = 0; i < 4; ++i)
  {
    const int shift = bigEndian ? (3 - i) * 8 : i * 8;
    bytes.push_back(OdUInt8((unit >> shift) & 0xFF));
  }
}

void putAll(OdStreamBuf* pStream, const void* pData, size_t size)
{
  if (size) pStream->putBytes(pData, OdUInt32(size));
}

// Characters of a wide text; wchar_t holds whole code points on this platform,
// surrogate units that stand in the text are passed on as they are.
std::vector<OdUInt32> codePoints(const OdString& text)
{
  std::vector<OdUInt32> points;
  points.reserve(size_t(text.getLength()));
  const OdChar* p = text.c_str();
  for (int i = 0; i < text.getLength(); ++i) points.push_back(OdUInt32(p[i]));
  return points;
}
}  // namespace

void odWriteEncodingPreamble(int encoding, OdStreamBuf* pStream)
{
  static const OdUInt8 kUtf8[] = {0xEF, 0xBB, 0xBF};
  static const OdUInt8 kUtf16Le[] = {0xFF, 0xFE};
  static const OdUInt8 kUtf16Be[] = {0xFE, 0xFF};
  static const OdUInt8 kUtf32Le[] = {0xFF, 0xFE, 0x00, 0x00};
  static const OdUInt8 kUtf32Be[] = {0x00, 0x00, 0xFE, 0xFF};
  switch (encoding)
  {
    case 2: putAll(pStream, kUtf8, sizeof kUtf8); break;
    case 0:
    case 3: putAll(pStream, kUtf16Le, sizeof kUtf16Le); break;
    case 4: putAll(pStream, kUtf16Be, sizeof kUtf16Be); break;
    case 5: putAll(pStream, kUtf32Le, sizeof kUtf32Le); break;
    case 6: putAll(pStream, kUtf32Be, sizeof kUtf32Be); break;
    default: break;
  }
}

void odWriteEncodedText(int encoding, OdStreamBuf* pStream, const OdString& text)
{
  if (text.isEmpty()) return;
  switch (encoding)
  {
    case 1:
    {
      OdRxSystemServices* pServices = oddbSystemServices();
      const int codePage = pServices ? pServices->systemCodePage() : 0;
      OdArray<char> narrow;
      odWideToMultiByte(codePage, text.c_str(), text.getLength(), narrow);
      // The result ends with a 0 element that is not written.
      const size_t size = narrow.size() ? narrow.size() - 1 : 0;
      putAll(pStream, narrow.getPtr(), size);
      return;
    }
    case 2:
    {
      OdArray<char> utf8;
      odWideToUtf8(text.c_str(), text.getLength(), utf8);
      const size_t size = utf8.size() ? utf8.size() - 1 : 0;
      putAll(pStream, utf8.getPtr(), size);
      return;
    }
    case 0:
    case 3:
    case 4:
    {
      std::vector<OdUInt8> bytes;
      const bool bigEndian = encoding == 4;
      for (OdUInt32 ch : codePoints(text))
      {
        if (ch >= 0x10000 && ch <= 0x10FFFF)
        {
          const OdUInt32 rest = ch - 0x10000;
          putUnit16(bytes, 0xD800 + (rest >> 10), bigEndian);
          putUnit16(bytes, 0xDC00 + (rest & 0x3FF), bigEndian);
        }
        else
          putUnit16(bytes, ch, bigEndian);
      }
      putAll(pStream, bytes.data(), bytes.size());
      return;
    }
    case 5:
    case 6:
    {
      std::vector<OdUInt8> bytes;
      for (OdUInt32 ch : codePoints(text)) putUnit32(bytes, ch, encoding == 6);
      putAll(pStream, bytes.data(), bytes.size());
      return;
    }
    default: return;
  }
}

void odWriteEncodedLineEnd(int encoding, OdStreamBuf* pStream, bool wide)
{
  if (wide)
    odWriteEncodedText(encoding, pStream, OdString(L"\r\n"));
  else
    putAll(pStream, "\r\n", 2);
}
