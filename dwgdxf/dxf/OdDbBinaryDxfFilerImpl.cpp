// Reading and writing DXF groups in binary form.
#include "OdDbBinaryDxfFilerImpl.h"

#include "DxfRecentTexts.h"
#include "DxfStreamWindow.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdAnsiString.h"
#include "OdCharConverter.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdStreamBuf.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBinaryDxfFilerImpl, OdDbCommonDxfFilerImpl)

namespace
{
const int kFirstUtf8Version = 26;
const int kLastR12Version = 16;
const int kLastNarrowCodeVersion = 18;
const double kPi = 3.14159265358979323846;

double fromBits(OdUInt64 bits)
{
  // Zero, subnormal, infinite and not-a-number values are damage: they read
  // as 0.0.
  const OdUInt64 exponent = (bits >> 52) & 0x7FF;
  if (exponent == 0 || exponent == 0x7FF) return 0.0;
  double value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

OdUInt64 readLittleEndian(DxfStreamWindow& window, int nBytes)
{
  OdUInt8 bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  std::size_t available = 0;
  const OdUInt8* pBytes = window.peek(available);
  if (available >= std::size_t(nBytes))
  {
    std::memcpy(bytes, pBytes, std::size_t(nBytes));
    window.advance(std::size_t(nBytes));
  }
  else
  {
    window.getBytes(bytes, std::size_t(nBytes));
  }
  OdUInt64 value = 0;
  for (int i = nBytes - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

void writeLittleEndian(OdStreamBuf* pStream, OdUInt64 value, int nBytes)
{
  OdUInt8 bytes[8];
  for (int i = 0; i < nBytes; ++i) bytes[i] = OdUInt8(value >> (8 * i));
  pStream->putBytes(bytes, OdUInt32(nBytes));
}

void readZeroEnded(DxfStreamWindow& window, std::string& text)
{
  text.clear();
  for (;;)
  {
    std::size_t available = 0;
    const OdUInt8* pBytes = window.peek(available);
    if (!available) throw OdError(eEndOfFile);
    const void* pZero = std::memchr(pBytes, 0, available);
    const std::size_t count =
        pZero ? std::size_t(static_cast<const OdUInt8*>(pZero) - pBytes) : available;
    text.append(reinterpret_cast<const char*>(pBytes), count);
    if (pZero)
    {
      window.advance(count + 1);
      return;
    }
    window.advance(count);
  }
}
}  // namespace

OdDbBinaryDxfFilerImpl::OdDbBinaryDxfFilerImpl() : m_pValue(OdResBuf::newResBuf()) {}

OdDbBinaryDxfFilerImpl::~OdDbBinaryDxfFilerImpl() = default;

void OdDbBinaryDxfFilerImpl::seek(OdInt64 offset, int origin)
{
  stream()->seek(offset, origin == 0 ? OdStreamBuf::kSeekFromStart : OdStreamBuf::kSeekFromCurrent);
}

int OdDbBinaryDxfFilerImpl::precision() const
{
  return -1;
}

void OdDbBinaryDxfFilerImpl::setPrecision(int) {}

// ---------------------------------------------------------------- reading

OdInt16 OdDbBinaryDxfFilerImpl::readGroupCode(DxfStreamWindow& window)
{
  if (m_codeWidth == 1)
  {
    const OdUInt8 byte = window.getByte();
    if (byte != 255) return OdInt16(byte);
  }
  return OdInt16(OdUInt16(readLittleEndian(window, 2)));
}

double OdDbBinaryDxfFilerImpl::readRealValue(DxfStreamWindow& window)
{
  return fromBits(readLittleEndian(window, 8));
}

int OdDbBinaryDxfFilerImpl::nextGroupCode()
{
  OdStreamBuf* pStream = stream();
  // The group read last, pushed back and asked for again: its value stands,
  // and the stream only steps past it (the window takes the stream's
  // position again when it next reads).
  if (m_groupCached && pStream == m_pCachedStream && pStream &&
      OdUInt64(pStream->tell()) == m_groupStart && dwgVersion() == m_cachedVersion)
  {
    pStream->seek(OdInt64(m_groupEnd), OdStreamBuf::kSeekFromStart);
    return m_currentCode;
  }
  if (!m_pWindow) m_pWindow.reset(new DxfStreamWindow);
  DxfStreamWindow& window = *m_pWindow;
  window.begin(pStream);
  const int version = dwgVersion();
  m_groupCached = false;
  try
  {
    readGroup(window, version);
  }
  catch (...)
  {
    window.end();
    throw;
  }
  m_groupEnd = window.position();
  m_cachedVersion = version;
  m_pCachedStream = pStream;
  m_groupCached = true;
  window.end();
  return m_currentCode;
}

void OdDbBinaryDxfFilerImpl::readGroup(DxfStreamWindow& window, int version)
{
  m_groupStart = window.position();
  m_textPending = false;
  m_currentCode = readGroupCode(window);
  const int key = m_currentCode == 1003 ? 1001 : m_currentCode;
  const OdDxfCodeType type = oddbDxfCodeType(key);
  // One value buffer per kind of value, so that a group of another kind does
  // not tear down and rebuild the value's storage.
  const int kind = int(type) >= 0 && int(type) < kValueKinds ? int(type) : 0;
  if (m_values[kind].isNull()) m_values[kind] = OdResBuf::newResBuf();
  m_pValue = m_values[kind];
  if (type == OdDxfCode::kPoint)
  {
    if (version <= kLastR12Version)
    {
      m_pValue->setRestype(20);
      m_pValue->setDouble(readRealValue(window));
      return;
    }
    m_pValue->setRestype(key);
    OdGePoint3d point;
    point.x = readRealValue(window);
    // A coordinate group of another code is the next group, not part of the point.
    const OdUInt64 yStart = window.position();
    if (readGroupCode(window) == m_currentCode + 10)
    {
      point.y = readRealValue(window);
      const OdUInt64 zStart = window.position();
      if (readGroupCode(window) == m_currentCode + 20)
        point.z = readRealValue(window);
      else
        window.seekTo(zStart);
    }
    else
      window.seekTo(yStart);
    m_pValue->setPoint3d(point);
    return;
  }
  m_pValue->setRestype(key);
  switch (type)
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
    case OdDxfCode::kHandle:
    case OdDxfCode::kObjectId:
    case OdDxfCode::kSoftPointerId:
    case OdDxfCode::kHardPointerId:
    case OdDxfCode::kSoftOwnershipId:
    case OdDxfCode::kHardOwnershipId:
      readZeroEnded(window, m_pendingText);
      m_pendingVersion = version;
      m_textPending = true;
      break;
    case OdDxfCode::kBool:
      m_pValue->setBool(window.getByte() != 0);
      break;
    case OdDxfCode::kInteger8:
      m_pValue->setInt8(OdInt8(readLittleEndian(window, 2) & 0xFF));
      break;
    case OdDxfCode::kInteger16:
      m_pValue->setInt16(OdInt16(readLittleEndian(window, 2)));
      break;
    case OdDxfCode::kInteger32:
      m_pValue->setInt32(OdInt32(readLittleEndian(window, 4)));
      break;
    case OdDxfCode::kInteger64:
      m_pValue->setInt64(OdInt64(readLittleEndian(window, 8)));
      break;
    case OdDxfCode::kDouble:
      m_pValue->setDouble(readRealValue(window));
      break;
    case OdDxfCode::kAngle:
      m_pValue->setDouble(readRealValue(window) * kPi / 180.0);
      break;
    case OdDxfCode::kBinaryChunk:
    {
      const OdUInt8 count = window.getByte();
      OdBinaryData data;
      data.resize(count);
      if (count) window.getBytes(&data[0], count);
      m_pValue->setBinaryChunk(data);
      break;
    }
    case OdDxfCode::kPoint:
    case OdDxfCode::kUnknown:
      break;
  }
}

OdResBuf* OdDbBinaryDxfFilerImpl::currentValue()
{
  if (m_textPending) decodePendingText();
  return m_pValue.get();
}

void OdDbBinaryDxfFilerImpl::decodePendingText()
{
  m_textPending = false;
  const std::string& bytes = m_pendingText;
  switch (oddbDxfCodeType(m_pValue->restype()))
  {
    case OdDxfCode::kObjectId:
    case OdDxfCode::kSoftPointerId:
    case OdDxfCode::kHardPointerId:
    case OdDxfCode::kSoftOwnershipId:
    case OdDxfCode::kHardOwnershipId:
      m_pValue->setHandle(OdDbHandle::fromAnsiString(bytes.c_str()));
      return;
    default:
      break;
  }
  // Names (layers, record kinds, subclass markers) repeat from record to
  // record: a short text decoded lately is shared.
  const int codePage = m_pendingVersion >= kFirstUtf8Version ? 1 : 0;
  if (!m_pRecentTexts) m_pRecentTexts.reset(new DxfRecentTexts);
  if (const OdString* pRecent = m_pRecentTexts->find(bytes.data(), bytes.size(), codePage))
  {
    m_pValue->setString(*pRecent);
    return;
  }
  m_pValue->setString(decodeText(bytes));
  m_pRecentTexts->remember(bytes.data(), bytes.size(), codePage, m_pValue->getString());
}

OdString OdDbBinaryDxfFilerImpl::decodeText(const std::string& bytes) const
{
  // Plain ASCII text, the same in every code page, is widened directly.
  const std::size_t count = bytes.size();
  std::size_t plain = 0;
  while (plain < count && OdUInt8(bytes[plain]) - 1u < 0x7Fu) ++plain;
  if (plain == count && count < 0x7FFFFFFF)
  {
    OdString text;
    if (count)
    {
      OdChar* pOut = text.getBufferSetLength(int(count));
      for (std::size_t i = 0; i < count; ++i) pOut[i] = OdChar(OdUInt8(bytes[i]));
      text.releaseBuffer(int(count));
    }
    return text;
  }
  OdArray<wchar_t> units;
  if (m_pendingVersion >= kFirstUtf8Version)
    odUtf8ToWide(bytes.data(), int(bytes.size()), units);
  else
    odMultiByteToWide(0, bytes.data(), int(bytes.size()), units);
  int size = int(units.length());
  while (size > 0 && units[size - 1] == 0) --size;
  return size ? OdString(units.getPtr(), size) : OdString();
}

void OdDbBinaryDxfFilerImpl::pushBackItem()
{
  stream()->seek(OdInt64(m_groupStart), OdStreamBuf::kSeekFromStart);
}

bool OdDbBinaryDxfFilerImpl::atEndOfSubclass()
{
  const int code = nextGroupCode();
  pushBackItem();
  return code == 0 || code == 100 || code == 101 || code == 1001;
}

bool OdDbBinaryDxfFilerImpl::atEndOfObject()
{
  const int code = nextGroupCode();
  pushBackItem();
  return code == 0;
}

bool OdDbBinaryDxfFilerImpl::atExtendedData()
{
  const int code = nextGroupCode();
  pushBackItem();
  return code == 1001;
}

bool OdDbBinaryDxfFilerImpl::atSubclassMarker(const OdString& className)
{
  if (nextGroupCode() == 100 && currentValue()->getString() == className) return true;
  pushBackItem();
  return false;
}

bool OdDbBinaryDxfFilerImpl::atEmbeddedObjectStart()
{
  if (nextGroupCode() == 101 && currentValue()->getString() == OdString(L"Embedded Object")) return true;
  pushBackItem();
  return false;
}

void OdDbBinaryDxfFilerImpl::readStringValue(OdString& value)
{
  value = currentValue()->getString();
}

bool OdDbBinaryDxfFilerImpl::readBool()
{
  return currentValue()->getBool();
}

OdInt8 OdDbBinaryDxfFilerImpl::readInt8()
{
  return OdInt8(currentValue()->getInt8());
}

OdInt16 OdDbBinaryDxfFilerImpl::readInt16()
{
  return currentValue()->getInt16();
}

OdInt32 OdDbBinaryDxfFilerImpl::readInt32()
{
  return currentValue()->getInt32();
}

OdInt64 OdDbBinaryDxfFilerImpl::readInt64()
{
  return currentValue()->getInt64();
}

OdUInt8 OdDbBinaryDxfFilerImpl::readUInt8()
{
  return OdUInt8(currentValue()->getInt8());
}

OdUInt16 OdDbBinaryDxfFilerImpl::readUInt16()
{
  return OdUInt16(currentValue()->getInt16());
}

OdUInt32 OdDbBinaryDxfFilerImpl::readUInt32()
{
  return OdUInt32(currentValue()->getInt32());
}

OdUInt64 OdDbBinaryDxfFilerImpl::readUInt64()
{
  return OdUInt64(currentValue()->getInt64());
}

OdDbHandle OdDbBinaryDxfFilerImpl::readHandle()
{
  // Handle digits are ASCII in every code page: no need to widen them first.
  if (m_textPending) return OdDbHandle::fromAnsiString(m_pendingText.c_str());
  return currentValue()->getHandle();
}

OdDbObjectId OdDbBinaryDxfFilerImpl::readObjectId()
{
  const OdDbHandle handle = readHandle();
  OdDbDatabase* pDb = database();
  if (handle.isNull() || !pDb) return OdDbObjectId();
  return resolveOwnedId(oddbDxfCodeType(m_currentCode), pDb->idFromHandle(handle, true));
}

double OdDbBinaryDxfFilerImpl::readAngle()
{
  return currentValue()->getDouble();
}

double OdDbBinaryDxfFilerImpl::readDouble()
{
  return currentValue()->getDouble();
}

void OdDbBinaryDxfFilerImpl::readCoordinates(double* values, int count, bool stepCodes)
{
  if (dwgVersion() > kLastR12Version)
  {
    // Later versions carry the whole point in one group.
    const OdGePoint3d point = currentValue()->getPoint3d();
    const double all[3] = {point.x, point.y, point.z};
    for (int i = 0; i < count; ++i) values[i] = all[i];
    return;
  }
  const int code = m_currentCode;
  values[0] = currentValue()->getDouble();
  for (int i = 1; i < count; ++i)
  {
    if (nextGroupCode() != code + 10 * i && stepCodes)
    {
      pushBackItem();
      return;
    }
    values[i] = currentValue()->getDouble();
  }
}

void OdDbBinaryDxfFilerImpl::readPoint2d(OdGePoint2d& value)
{
  double v[2] = {0.0, 0.0};
  readCoordinates(v, 2);
  value.set(v[0], v[1]);
}

void OdDbBinaryDxfFilerImpl::readPoint3d(OdGePoint3d& value)
{
  if (dwgVersion() > kLastR12Version)
  {
    value = currentValue()->getPoint3d();
    return;
  }
  const int code = m_currentCode;
  value.x = currentValue()->getDouble();
  if (nextGroupCode() != code + 10)
  {
    pushBackItem();
    return;
  }
  value.y = currentValue()->getDouble();
  if (nextGroupCode() != code + 20)
  {
    pushBackItem();
    return;
  }
  value.z = currentValue()->getDouble();
}

void OdDbBinaryDxfFilerImpl::readVector2d(OdGeVector2d& value)
{
  double v[2] = {0.0, 0.0};
  readCoordinates(v, 2);
  value.set(v[0], v[1]);
}

void OdDbBinaryDxfFilerImpl::readVector3d(OdGeVector3d& value)
{
  double v[3] = {0.0, 0.0, 0.0};
  readCoordinates(v, 3);
  value.set(v[0], v[1], v[2]);
}

void OdDbBinaryDxfFilerImpl::readScale3d(OdGeScale3d& value)
{
  // Scale factors of old files come in groups such as 41, 42 and 43.
  double v[3] = {0.0, 1.0, 1.0};
  readCoordinates(v, 3, false);
  value.set(v[0], v[1], v[2]);
}

void OdDbBinaryDxfFilerImpl::readBinaryChunk(OdBinaryData& value)
{
  value = currentValue()->getBinaryChunk();
}

// ---------------------------------------------------------------- writing

void OdDbBinaryDxfFilerImpl::writeGroupCode(int code)
{
  OdStreamBuf* pStream = stream();
  if (dwgVersion() > kLastNarrowCodeVersion)
    writeLittleEndian(pStream, OdUInt64(OdUInt16(code)), 2);
  else if (code >= 0 && code < 255)
    pStream->putByte(OdUInt8(code));
  else
  {
    pStream->putByte(255);
    writeLittleEndian(pStream, OdUInt64(OdUInt16(code)), 2);
  }
}

void OdDbBinaryDxfFilerImpl::writeRealValue(double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, sizeof(bits));
  writeLittleEndian(stream(), bits, 8);
}

void OdDbBinaryDxfFilerImpl::writeZeroEndedText(const OdString& value)
{
  OdStreamBuf* pStream = stream();
  if (dwgVersion() >= kFirstUtf8Version)
  {
    OdArray<char> bytes;
    if (value.getLength()) odWideToUtf8(value.c_str(), value.getLength(), bytes);
    OdUInt32 size = bytes.length();
    while (size > 0 && bytes[size - 1] == 0) --size;
    if (size) pStream->putBytes(bytes.getPtr(), size);
  }
  else
  {
    const OdAnsiString narrow(value);
    if (narrow.getLength()) pStream->putBytes(narrow.c_str(), OdUInt32(narrow.getLength()));
  }
  pStream->putByte(0);
}

void OdDbBinaryDxfFilerImpl::writeStringChars(int code, const OdString& value)
{
  writeGroupCode(code);
  writeZeroEndedText(value);
}

void OdDbBinaryDxfFilerImpl::writeString(int code, const OdString& value)
{
  writeGroupCode(code);
  writeZeroEndedText(value);
}

void OdDbBinaryDxfFilerImpl::writeBool(int code, bool value)
{
  writeGroupCode(code);
  stream()->putByte(value ? 1 : 0);
}

void OdDbBinaryDxfFilerImpl::writeInt8(int code, OdInt8 value)
{
  writeGroupCode(code);
  writeLittleEndian(stream(), OdUInt64(OdUInt16(OdInt16(value))), 2);
}

void OdDbBinaryDxfFilerImpl::writeUInt8(int code, OdUInt8 value)
{
  writeGroupCode(code);
  writeLittleEndian(stream(), value, 2);
}

void OdDbBinaryDxfFilerImpl::writeInt16(int code, OdInt16 value)
{
  writeGroupCode(code);
  writeLittleEndian(stream(), OdUInt64(OdUInt16(value)), 2);
}

void OdDbBinaryDxfFilerImpl::writeUInt16(int code, OdUInt16 value)
{
  writeGroupCode(code);
  writeLittleEndian(stream(), value, 2);
}

void OdDbBinaryDxfFilerImpl::writeInt32(int code, OdInt32 value)
{
  writeGroupCode(code);
  writeLittleEndian(stream(), OdUInt64(OdUInt32(value)), 4);
}

void OdDbBinaryDxfFilerImpl::writeUInt32(int code, OdUInt32 value)
{
  writeGroupCode(code);
  writeLittleEndian(stream(), value, 4);
}

void OdDbBinaryDxfFilerImpl::writeInt64(int code, OdInt64 value)
{
  writeGroupCode(code);
  writeLittleEndian(stream(), OdUInt64(value), 8);
}

void OdDbBinaryDxfFilerImpl::writeUInt64(int code, OdUInt64 value)
{
  writeGroupCode(code);
  writeLittleEndian(stream(), value, 8);
}

void OdDbBinaryDxfFilerImpl::writeHandle(int code, OdDbHandle value)
{
  char text[20];
  std::snprintf(text, sizeof(text), "%llX", static_cast<unsigned long long>(OdUInt64(value)));
  writeGroupCode(code);
  stream()->putBytes(text, OdUInt32(std::strlen(text) + 1));
}

void OdDbBinaryDxfFilerImpl::writeObjectId(int code, OdDbObjectId value)
{
  OdUInt64 handle = 0;
  if (!value.isNull() && !value.isErased()) handle = value.getHandle();
  writeHandle(code, OdDbHandle(handle));
  if (handle) queueOwnedObject(oddbDxfCodeType(code), value);
}

void OdDbBinaryDxfFilerImpl::writeAngle(int code, double value, int)
{
  writeGroupCode(code);
  writeRealValue(value * 180.0 / kPi);
}

void OdDbBinaryDxfFilerImpl::writeDouble(int code, double value, int)
{
  if (oddbDxfCodeType(code) == OdDxfCode::kAngle) value = value * 180.0 / kPi;
  writeGroupCode(code);
  writeRealValue(value);
}

void OdDbBinaryDxfFilerImpl::writePoint2d(int code, const OdGePoint2d& value, int)
{
  writeGroupCode(code);
  writeRealValue(value.x);
  writeGroupCode(code + 10);
  writeRealValue(value.y);
}

void OdDbBinaryDxfFilerImpl::writePoint3d(int code, const OdGePoint3d& value, int)
{
  writeGroupCode(code);
  writeRealValue(value.x);
  writeGroupCode(code + 10);
  writeRealValue(value.y);
  writeGroupCode(code + 20);
  writeRealValue(value.z);
}

void OdDbBinaryDxfFilerImpl::writeVector2d(int code, const OdGeVector2d& value, int)
{
  writePoint2d(code, OdGePoint2d(value.x, value.y));
}

void OdDbBinaryDxfFilerImpl::writeVector3d(int code, const OdGeVector3d& value, int)
{
  writePoint3d(code, OdGePoint3d(value.x, value.y, value.z));
}

void OdDbBinaryDxfFilerImpl::writeScale3d(int code, const OdGeScale3d& value, int)
{
  writePoint3d(code, OdGePoint3d(value.sx, value.sy, value.sz));
}

void OdDbBinaryDxfFilerImpl::writeBinaryChunk(int code, const OdUInt8* pBytes, OdUInt32 nBytes)
{
  const OdUInt32 kGroupBytes = 127;
  OdStreamBuf* pStream = stream();
  for (OdUInt32 done = 0; done < nBytes;)
  {
    const OdUInt32 count = nBytes - done < kGroupBytes ? nBytes - done : kGroupBytes;
    writeGroupCode(code);
    pStream->putByte(OdUInt8(count));
    pStream->putBytes(pBytes + done, count);
    done += count;
  }
}
