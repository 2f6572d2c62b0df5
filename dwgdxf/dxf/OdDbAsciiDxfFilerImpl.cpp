// Reading and writing DXF groups as text lines.
#include "OdDbAsciiDxfFilerImpl.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "DbDxfText.h"
#include "DxfRecentTexts.h"
#include "DxfStreamWindow.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdCharConverter.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdInputLimits.h"
#include "OdNumberText.h"
#include "OdStreamBuf.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbAsciiDxfFilerImpl, OdDbCommonDxfFilerImpl)

namespace
{
const OdUInt32 kMaxCodeLine = 256;
// Longer value lines are damage, refused before they take more memory.
const OdUInt32 kMaxValueLine = OdInputLimits::kMaxDxfValueLine;
const int kUtf8CodePage = 45;
const int kFirstUtf8Version = 26;
const int kLastR12Version = 16;
const double kPi = 3.14159265358979323846;

// Zero thresholds 0.5e-p for p = 0..16.
const double kZeroThresholds[17] = {0.5,   0.05,  0.005, 5e-4,  5e-5,  5e-6,  5e-7,  5e-8, 5e-9,
                                    5e-10, 5e-11, 5e-12, 5e-13, 5e-14, 5e-15, 5e-16, 5e-17};

double zeroThreshold(int precision)
{
  if (precision < 0) return 0.0;
  if (precision <= 16) return kZeroThresholds[precision];
  double threshold = kZeroThresholds[16];
  for (int i = 16; i < precision; ++i) threshold *= 0.1;
  return threshold;
}

// Decimal integer as C's strtol reads it, saturated at the 64-bit limits and
// independent of the locale.
OdInt64 parseInteger(const char* text)
{
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  OdUInt64 magnitude = 0;
  const OdUInt64 limit = negative ? OdUInt64(std::numeric_limits<OdInt64>::max()) + 1
                                  : OdUInt64(std::numeric_limits<OdInt64>::max());
  bool saturated = false;
  for (; *text >= '0' && *text <= '9'; ++text)
  {
    const unsigned digit = unsigned(*text - '0');
    if (saturated || magnitude > (limit - digit) / 10)
    {
      saturated = true;
      continue;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (saturated) magnitude = limit;
  return negative ? OdInt64(0 - magnitude) : OdInt64(magnitude);
}

// A real of a value line; "nan", "inf" and numbers too large for a double are
// damage and read as 0.0.
double parseReal(const char* text)
{
  const double value = odStrToDoubleAnsi(text, nullptr);
  return std::isfinite(value) ? value : 0.0;
}

int hexDigit(char ch)
{
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return 0;
}

// Keeps one digit after the point and drops the zeros behind it.
void trimTrailingZeros(std::string& text)
{
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return;
  std::size_t end = text.size();
  while (end > point + 2 && text[end - 1] == '0') --end;
  text.resize(end);
  if (text.size() == point + 1) text.push_back('0');
}

std::string wideToBytes(const OdString& value, int codePage)
{
  OdArray<char> bytes;
  const int length = value.getLength();
  if (length == 0) return std::string();
  if (codePage == kUtf8CodePage)
    odWideToUtf8(value.c_str(), length, bytes);
  else
    odWideToMultiByte(codePage, value.c_str(), length, bytes);
  std::size_t size = bytes.length();
  // The conversions end their result with a 0 element.
  while (size > 0 && bytes[size - 1] == 0) --size;
  return std::string(bytes.getPtr(), size);
}

OdString bytesToWide(const char* bytes, std::size_t count, int codePage)
{
  if (!count) return OdString();
  // Most text of a drawing is plain ASCII, the same in every code page.
  std::size_t plain = 0;
  while (plain < count && OdUInt8(bytes[plain]) - 1u < 0x7Fu) ++plain;
  if (plain == count && count < 0x7FFFFFFF)
  {
    OdString text;
    OdChar* pOut = text.getBufferSetLength(int(count));
    for (std::size_t i = 0; i < count; ++i) pOut[i] = OdChar(OdUInt8(bytes[i]));
    text.releaseBuffer(int(count));
    return text;
  }
  OdArray<wchar_t> units;
  if (codePage == kUtf8CodePage)
    odUtf8ToWide(bytes, int(count), units);
  else
    odMultiByteToWide(codePage, bytes, int(count), units);
  int size = int(units.length());
  while (size > 0 && units[size - 1] == 0) --size;
  return OdString(units.getPtr(), size);
}
// Whether a value line spells the text without decoding it: 1 or 0, or -1
// when only the decoded text can tell (a byte outside ASCII or a caret escape
// before the first difference). Class names are asked for at every record,
// and nearly all of them are plain ASCII.
int sameAsciiText(const char* line, std::size_t count, const OdString& text)
{
  const OdChar* pText = text.c_str();
  for (std::size_t i = 0; i < count; ++i)
  {
    const OdUInt8 byte = OdUInt8(line[i]);
    if (byte - 1u >= 0x7Fu || byte == '^' || pText[i] > 0x7F) return -1;
    if (pText[i] != OdChar(byte)) return 0;
  }
  return pText[count] == 0 ? 1 : 0;
}
}  // namespace

OdDbAsciiDxfFilerImpl::OdDbAsciiDxfFilerImpl()
{
  m_currentLine.reserve(1024);
}

OdDbAsciiDxfFilerImpl::~OdDbAsciiDxfFilerImpl() = default;

void OdDbAsciiDxfFilerImpl::seek(OdInt64 offset, int origin)
{
  stream()->seek(offset, origin == 0 ? OdStreamBuf::kSeekFromStart : OdStreamBuf::kSeekFromCurrent);
  m_pending = 0;
}

int OdDbAsciiDxfFilerImpl::precision() const
{
  return m_precision;
}

void OdDbAsciiDxfFilerImpl::setPrecision(int precision)
{
  m_precision = precision;
  m_zeroThreshold = zeroThreshold(precision);
}

OdInt64 OdDbAsciiDxfFilerImpl::lineNumber() const
{
  return m_lineCount;
}

void OdDbAsciiDxfFilerImpl::setLineNumber(OdInt64 lineNumber)
{
  m_lineCount = lineNumber;
}

int OdDbAsciiDxfFilerImpl::textCodePage() const
{
  if (dwgVersion() >= kFirstUtf8Version) return kUtf8CodePage;
  OdDbDatabase* pDb = database();
  return pDb ? pDb->getDWGCODEPAGE() : 0;
}

// ---------------------------------------------------------------- reading

void OdDbAsciiDxfFilerImpl::readLine(DxfStreamWindow& window, OdUInt32 maxLength)
{
  if (window.lineView(maxLength, m_pLine, m_lineLength)) return;
  oddbDxfReadLine(window, m_currentLine, maxLength);
  m_pLine = m_currentLine.c_str();
  m_lineLength = m_currentLine.size();
}

void OdDbAsciiDxfFilerImpl::readGroup()
{
  if (!m_pWindow) m_pWindow.reset(new DxfStreamWindow);
  DxfStreamWindow& window = *m_pWindow;
  window.begin(stream());
  m_textCodePage = -1;
  try
  {
    for (;;)
    {
      readLine(window, kMaxCodeLine);
      ++m_lineCount;
      OdInt16 code = 0;
      if (!oddbDxfParseGroupCode(m_pLine, code)) throw OdError(eInvalidGroupCode);
      m_currentCode = code;
      readLine(window, kMaxValueLine + 1);
      ++m_lineCount;
      if (m_lineLength > kMaxValueLine) throw OdError(eBadDxfFile);
      if (code != 999) break;
    }
  }
  catch (...)
  {
    window.end();
    throw;
  }
  window.end();
  m_pending = 1;
}

bool OdDbAsciiDxfFilerImpl::readFollowingGroup()
{
  if (stream()->isEof()) return false;
  readGroup();
  return true;
}

int OdDbAsciiDxfFilerImpl::nextGroupCode()
{
  if (!m_pending) readGroup();
  m_pending = 0;
  return m_currentCode;
}

void OdDbAsciiDxfFilerImpl::pushBackItem()
{
  m_pending = 1;
}

bool OdDbAsciiDxfFilerImpl::atEndOfSubclass()
{
  if (!m_pending) readGroup();
  return m_currentCode == 0 || m_currentCode == 100 || m_currentCode == 101 || m_currentCode == 1001;
}

bool OdDbAsciiDxfFilerImpl::atEndOfObject()
{
  if (!m_pending) readGroup();
  return m_currentCode == 0;
}

bool OdDbAsciiDxfFilerImpl::atExtendedData()
{
  if (!m_pending) readGroup();
  return m_currentCode == 1001;
}

bool OdDbAsciiDxfFilerImpl::atSubclassMarker(const OdString& className)
{
  if (!m_pending) readGroup();
  if (m_currentCode != 100) return false;
  int same = sameAsciiText(m_pLine, m_lineLength, className);
  if (same < 0)
  {
    OdString value;
    readStringValue(value);
    same = value == className;
  }
  if (!same) return false;
  m_pending = 0;
  return true;
}

bool OdDbAsciiDxfFilerImpl::atEmbeddedObjectStart()
{
  if (!m_pending) readGroup();
  if (m_currentCode != 101 || std::strcmp(m_pLine, "Embedded Object") != 0) return false;
  m_pending = 0;
  return true;
}

void OdDbAsciiDxfFilerImpl::readStringValue(OdString& value)
{
  const int codePage = textCodePage();
  if (m_textCodePage != codePage)
  {
    m_textCodePage = codePage;
    // Names (layers, record kinds) repeat from record to record.
    if (!m_pRecentTexts) m_pRecentTexts.reset(new DxfRecentTexts);
    if (const OdString* pRecent = m_pRecentTexts->find(m_pLine, m_lineLength, codePage))
    {
      m_text = *pRecent;
    }
    else
    {
      m_text = oddbDxfUnescape(bytesToWide(m_pLine, m_lineLength, codePage));
      m_pRecentTexts->remember(m_pLine, m_lineLength, codePage, m_text);
    }
  }
  value = m_text;
}

bool OdDbAsciiDxfFilerImpl::readBool()
{
  return OdInt32(parseInteger(m_pLine)) != 0;
}

OdInt8 OdDbAsciiDxfFilerImpl::readInt8()
{
  return OdInt8(parseInteger(m_pLine));
}

OdInt16 OdDbAsciiDxfFilerImpl::readInt16()
{
  return OdInt16(parseInteger(m_pLine));
}

OdInt32 OdDbAsciiDxfFilerImpl::readInt32()
{
  return OdInt32(parseInteger(m_pLine));
}

OdInt64 OdDbAsciiDxfFilerImpl::readInt64()
{
  return parseInteger(m_pLine);
}

OdUInt8 OdDbAsciiDxfFilerImpl::readUInt8()
{
  return OdUInt8(parseInteger(m_pLine));
}

OdUInt16 OdDbAsciiDxfFilerImpl::readUInt16()
{
  return OdUInt16(parseInteger(m_pLine));
}

OdUInt32 OdDbAsciiDxfFilerImpl::readUInt32()
{
  return OdUInt32(parseInteger(m_pLine));
}

OdUInt64 OdDbAsciiDxfFilerImpl::readUInt64()
{
  return OdUInt64(parseInteger(m_pLine));
}

OdDbHandle OdDbAsciiDxfFilerImpl::readHandle()
{
  return OdDbHandle::fromAnsiString(m_pLine);
}

OdDbObjectId OdDbAsciiDxfFilerImpl::readObjectId()
{
  const OdDbHandle handle = readHandle();
  OdDbDatabase* pDb = database();
  if (handle.isNull() || !pDb) return OdDbObjectId();
  return resolveOwnedId(oddbDxfCodeType(m_currentCode), pDb->idFromHandle(handle, true));
}

double OdDbAsciiDxfFilerImpl::readAngle()
{
  double degrees = parseReal(m_pLine);
  if (dwgVersion() <= kLastR12Version)
    degrees -= std::floor(degrees / 360.0) * 360.0;
  return degrees * kPi / 180.0;
}

double OdDbAsciiDxfFilerImpl::readDouble()
{
  const double value = parseReal(m_pLine);
  if (oddbDxfCodeType(m_currentCode) == OdDxfCode::kAngle) return value * kPi / 180.0;
  return value;
}

int OdDbAsciiDxfFilerImpl::readCoordinates(double* values, int count)
{
  const int code = m_currentCode;
  values[0] = parseReal(m_pLine);
  int read = 1;
  while (read < count && readFollowingGroup() && m_currentCode == code + 10 * read)
  {
    values[read++] = parseReal(m_pLine);
    m_pending = 0;
  }
  return read;
}

void OdDbAsciiDxfFilerImpl::readPoint2d(OdGePoint2d& value)
{
  // A z that follows belongs to the point and is read with it.
  double v[3] = {0.0, 0.0, 0.0};
  readCoordinates(v, 3);
  value.set(v[0], v[1]);
}

void OdDbAsciiDxfFilerImpl::readPoint3d(OdGePoint3d& value)
{
  const int code = m_currentCode;
  double v[3] = {0.0, 0.0, 0.0};
  const int read = readCoordinates(v, 3);
  value.set(v[0], v[1], v[2]);
  if (read < 3) return;
  // Old files repeat y and z of extended data points.
  if (!readFollowingGroup()) return;
  if (dwgVersion() > kLastR12Version || m_currentCode <= 1000 || m_currentCode != code + 10) return;
  value.y = parseReal(m_pLine);
  m_pending = 0;
  if (!readFollowingGroup() || m_currentCode != code + 20) return;
  value.z = parseReal(m_pLine);
  m_pending = 0;
}

void OdDbAsciiDxfFilerImpl::readVector2d(OdGeVector2d& value)
{
  double v[2] = {0.0, 0.0};
  readCoordinates(v, 2);
  value.set(v[0], v[1]);
}

void OdDbAsciiDxfFilerImpl::readVector3d(OdGeVector3d& value)
{
  double v[3] = {0.0, 0.0, 0.0};
  readCoordinates(v, 3);
  value.set(v[0], v[1], v[2]);
}

void OdDbAsciiDxfFilerImpl::readScale3d(OdGeScale3d& value)
{
  double v[3] = {0.0, 1.0, 1.0};
  readCoordinates(v, 3);
  value.set(v[0], v[1], v[2]);
}

void OdDbAsciiDxfFilerImpl::readBinaryChunk(OdBinaryData& value)
{
  const std::size_t length = m_lineLength;
  value.resize(OdUInt32((length + 1) / 2));
  std::size_t in = 0;
  std::size_t out = 0;
  if (length % 2)
    value[out++] = OdUInt8(hexDigit(m_pLine[in++]));
  for (; in < length; in += 2)
    value[out++] = OdUInt8((hexDigit(m_pLine[in]) << 4) | hexDigit(m_pLine[in + 1]));
}

void OdDbAsciiDxfFilerImpl::readAnsiString(OdAnsiString& value)
{
  std::string text(m_pLine, m_lineLength);
  bool ascii = true;
  for (char ch : text)
    if (OdUInt8(ch) >= 128) ascii = false;
  if (dwgVersion() < kFirstUtf8Version || ascii)
  {
    oddbDxfUnescapeAnsi(text);
    value = OdAnsiString(text.data(), int(text.size()), 0);
    return;
  }
  const OdString wide = oddbDxfUnescape(bytesToWide(text.data(), text.size(), kUtf8CodePage));
  const std::string narrow = wideToBytes(wide, kUtf8CodePage);
  value = OdAnsiString(narrow.data(), int(narrow.size()), 0);
}

// ---------------------------------------------------------------- writing

void OdDbAsciiDxfFilerImpl::writeLine(const char* text, std::size_t length)
{
  OdStreamBuf* pStream = stream();
  std::string line(text, length);
  line += "\r\n";
  pStream->putBytes(line.data(), OdUInt32(line.size()));
}

void OdDbAsciiDxfFilerImpl::writeLine(const std::string& text)
{
  writeLine(text.data(), text.size());
}

void OdDbAsciiDxfFilerImpl::writeCode(int code)
{
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof(buffer), "%3d\r\n", code);
  stream()->putBytes(buffer, OdUInt32(length));
}

void OdDbAsciiDxfFilerImpl::writeText(int code, const OdString& value)
{
  const bool utf8 = dwgVersion() >= kFirstUtf8Version;
  const int codePage = utf8 ? kUtf8CodePage : textCodePage();
  const std::string bytes = wideToBytes(value, codePage);
  writeCode(code);
  if (oddbDxfEscapeControlChars(bytes, utf8 ? 0 : codePage, m_scratch))
    writeLine(m_scratch);
  else
    writeLine(bytes);
}

void OdDbAsciiDxfFilerImpl::writeStringChars(int code, const OdString& value)
{
  writeText(code, value);
}

void OdDbAsciiDxfFilerImpl::writeString(int code, const OdString& value)
{
  if (code != 0 && code != 100)
  {
    writeText(code, value);
    return;
  }
  const OdAnsiString narrow(value);
  writeCode(code);
  writeLine(narrow.c_str(), std::size_t(narrow.getLength()));
}

namespace
{
template <class T>
std::string format(const char* pattern, T value)
{
  char buffer[40];
  const int length = std::snprintf(buffer, sizeof(buffer), pattern, value);
  return std::string(buffer, std::size_t(length));
}
}  // namespace

void OdDbAsciiDxfFilerImpl::writeBool(int code, bool value)
{
  writeCode(code);
  writeLine(format("%6d", int(value ? 1 : 0)));
}

void OdDbAsciiDxfFilerImpl::writeInt8(int code, OdInt8 value)
{
  writeCode(code);
  writeLine(format("%6d", int(value)));
}

void OdDbAsciiDxfFilerImpl::writeUInt8(int code, OdUInt8 value)
{
  writeCode(code);
  writeLine(format("%6u", unsigned(value)));
}

void OdDbAsciiDxfFilerImpl::writeInt16(int code, OdInt16 value)
{
  writeCode(code);
  writeLine(format("%6d", int(value)));
}

void OdDbAsciiDxfFilerImpl::writeUInt16(int code, OdUInt16 value)
{
  writeCode(code);
  writeLine(format("%6u", unsigned(value)));
}

void OdDbAsciiDxfFilerImpl::writeInt32(int code, OdInt32 value)
{
  writeCode(code);
  writeLine(format("%9d", int(value)));
}

void OdDbAsciiDxfFilerImpl::writeUInt32(int code, OdUInt32 value)
{
  writeCode(code);
  writeLine(format("%9d", int(OdInt32(value))));
}

void OdDbAsciiDxfFilerImpl::writeInt64(int code, OdInt64 value)
{
  writeCode(code);
  writeLine(format("%18lld", static_cast<long long>(value)));
}

void OdDbAsciiDxfFilerImpl::writeUInt64(int code, OdUInt64 value)
{
  writeCode(code);
  writeLine(format("%18lld", static_cast<long long>(OdInt64(value))));
}

void OdDbAsciiDxfFilerImpl::writeHandle(int code, OdDbHandle value)
{
  writeCode(code);
  writeLine(format("%llX", static_cast<unsigned long long>(OdUInt64(value))));
}

void OdDbAsciiDxfFilerImpl::writeObjectId(int code, OdDbObjectId value)
{
  OdUInt64 handle = 0;
  if (!value.isNull() && !value.isErased()) handle = value.getHandle();
  writeCode(code);
  writeLine(format("%llX", static_cast<unsigned long long>(handle)));
  if (handle) queueOwnedObject(oddbDxfCodeType(code), value);
}

std::string OdDbAsciiDxfFilerImpl::formatDouble(double value, int precision) const
{
  double threshold = m_zeroThreshold;
  if (precision == -1)
    precision = m_precision;
  else if (precision != m_precision)
    threshold = zeroThreshold(precision);
  if (std::fabs(value) < threshold) return "0.0";
  const int digits = precision < 0 ? 0 : precision;
  if (std::fabs(value) >= 1e16)
  {
    if (std::isinf(value))
      value = value < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    const int eDigits = digits == 16 ? 15 : digits;
    std::string buffer(std::size_t(eDigits) + 16, '\0');
    odFormatDoubleAnsi(&buffer[0], value, 'E', eDigits, 0);
    buffer.resize(std::strlen(buffer.c_str()));
    const std::size_t e = buffer.find('E');
    if (e != std::string::npos && buffer.size() == e + 5)
    {
      // The sign and three digits: a leading zero goes, three significant
      // digits are written as 99.
      if (buffer[e + 2] == '0')
        buffer.erase(e + 2, 1);
      else
        buffer.replace(e + 2, 3, "99");
    }
    return buffer;
  }
  int fDigits = digits;
  if (std::fabs(value) >= 1.0)
  {
    const int e = int(std::floor(std::log10(std::fabs(value))));
    if (fDigits + e + 1 > 16) fDigits = 15 - e;
    if (fDigits < 0) fDigits = 0;
  }
  std::string buffer(std::size_t(fDigits) + 320, '\0');
  odFormatDoubleAnsi(&buffer[0], value, 'f', fDigits, 0);
  buffer.resize(std::strlen(buffer.c_str()));
  trimTrailingZeros(buffer);
  return buffer;
}

std::string OdDbAsciiDxfFilerImpl::formatVectorComponent(double value)
{
  if (value == 0.0) return "0.0";
  char buffer[64];
  odFormatDoubleAnsi(buffer, value, 'G', 16, 1);
  std::string text(buffer);
  const std::size_t e = text.find('E');
  if (e != std::string::npos)
  {
    std::size_t digitsStart = e + 1;
    if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-')) ++digitsStart;
    std::size_t firstSignificant = digitsStart;
    while (firstSignificant + 1 < text.size() && text[firstSignificant] == '0') ++firstSignificant;
    text.erase(digitsStart, firstSignificant - digitsStart);
  }
  else
    trimTrailingZeros(text);
  return text;
}

void OdDbAsciiDxfFilerImpl::writeReal(int code, double value, int precision)
{
  writeCode(code);
  writeLine(formatDouble(value, precision));
}

void OdDbAsciiDxfFilerImpl::writeVectorComponent(int code, double value)
{
  writeCode(code);
  writeLine(formatVectorComponent(value));
}

void OdDbAsciiDxfFilerImpl::writeAngle(int code, double value, int precision)
{
  writeReal(code, value * 180.0 / kPi, precision);
}

void OdDbAsciiDxfFilerImpl::writeDouble(int code, double value, int precision)
{
  if (oddbDxfCodeType(code) == OdDxfCode::kAngle) value = value * 180.0 / kPi;
  writeReal(code, value, precision);
}

void OdDbAsciiDxfFilerImpl::writePoint2d(int code, const OdGePoint2d& value, int precision)
{
  writeReal(code, value.x, precision);
  writeReal(code + 10, value.y, precision);
}

void OdDbAsciiDxfFilerImpl::writePoint3d(int code, const OdGePoint3d& value, int precision)
{
  writeReal(code, value.x, precision);
  writeReal(code + 10, value.y, precision);
  writeReal(code + 20, value.z, precision);
  if (code >= 1011 && dwgVersion() <= kLastR12Version)
  {
    writeReal(code + 10, value.y, precision);
    writeReal(code + 20, value.z, precision);
  }
}

void OdDbAsciiDxfFilerImpl::writeVector2d(int code, const OdGeVector2d& value, int)
{
  writeVectorComponent(code, value.x);
  writeVectorComponent(code + 10, value.y);
}

void OdDbAsciiDxfFilerImpl::writeVector3d(int code, const OdGeVector3d& value, int)
{
  writeVectorComponent(code, value.x);
  writeVectorComponent(code + 10, value.y);
  writeVectorComponent(code + 20, value.z);
}

void OdDbAsciiDxfFilerImpl::writeScale3d(int code, const OdGeScale3d& value, int precision)
{
  writeReal(code, value.sx, precision);
  writeReal(code + 10, value.sy, precision);
  writeReal(code + 20, value.sz, precision);
}

void OdDbAsciiDxfFilerImpl::writeBinaryChunk(int code, const OdUInt8* pBytes, OdUInt32 nBytes)
{
  static const char kHex[] = "0123456789ABCDEF";
  const OdUInt32 kGroupBytes = 127;
  OdUInt32 done = 0;
  do
  {
    const OdUInt32 count = nBytes - done < kGroupBytes ? nBytes - done : kGroupBytes;
    std::string line;
    line.reserve(count * 2);
    for (OdUInt32 i = 0; i < count; ++i)
    {
      line.push_back(kHex[pBytes[done + i] >> 4]);
      line.push_back(kHex[pBytes[done + i] & 0x0F]);
    }
    writeCode(code);
    writeLine(line);
    done += count;
  } while (done < nBytes);
}

void OdDbAsciiDxfFilerImpl::writeAnsiString(int code, const OdAnsiString& value)
{
  const std::string bytes(value.c_str(), std::size_t(value.getLength()));
  const int codePage = dwgVersion() >= kFirstUtf8Version ? 0 : textCodePage();
  writeCode(code);
  if (oddbDxfEscapeControlChars(bytes, codePage, m_scratch))
    writeLine(m_scratch);
  else
    writeLine(bytes);
}
