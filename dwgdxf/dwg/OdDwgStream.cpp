// The DWG bit stream: bit-level packing of every value kind of R13 and later objects.
#include "OdDwgStream.h"

#include <cstring>

#include "OdAnsiString.h"
#include "OdDwgBitData.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDwgStream, OdDbDwgFiler)

namespace
{
// Coordinates beyond this are taken as damage, not geometry.
constexpr double kCoordLimit = 1e100;

double clampCoord(double value)
{
  if (value > kCoordLimit) return kCoordLimit;
  if (value < -kCoordLimit) return -kCoordLimit;
  return value;
}

OdUInt64 doubleBits(double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, 8);
  return bits;
}

// Zeros of either sign, subnormals, infinities and NaNs become +0.0: none of
// them is a value a drawing can use, and NaNs would spread through geometry.
double sanitizedDouble(OdUInt64 bits)
{
  const OdUInt64 exponent = (bits >> 52) & 0x7FF;
  if (exponent == 0 || exponent == 0x7FF) return 0.0;
  double value;
  std::memcpy(&value, &bits, 8);
  return value;
}

// Number of bytes a value needs without its leading zero bytes.
int significantBytes(OdUInt64 value)
{
  int n = 0;
  while (value)
  {
    ++n;
    value >>= 8;
  }
  return n;
}
}  // namespace

OdDbFiler::FilerType OdDwgStream::filerType() const
{
  return kCopyFiler;
}

int OdDwgStream::dwgVersion(int* pMaintReleaseVer) const
{
  if (pMaintReleaseVer) *pMaintReleaseVer = 4;
  return 33;
}

// ---------------------------------------------------------------------------
// Opening and positioning

void OdDwgStream::openRead(OdBinaryData* pArray)
{
  m_writing = false;
  m_pBuffer = pArray;
  m_endBit = pArray ? OdUInt64(pArray->length()) * 8 : 0;
  setPosition(0);
}

void OdDwgStream::openReadBits(OdDwgBitData* pBits)
{
  m_writing = false;
  m_pBuffer = pBits ? &pBits->bytes : nullptr;
  m_endBit = 0;
  if (pBits)
  {
    // Never trust a bit count beyond the bytes that hold it.
    const OdUInt64 available = OdUInt64(pBits->bytes.length()) * 8;
    m_endBit = pBits->bitCount < available ? pBits->bitCount : available;
  }
  setPosition(0);
}

void OdDwgStream::openWrite(OdBinaryData* pArray)
{
  m_writing = true;
  m_pBuffer = pArray;
  m_endBit = 0;
  setPosition(0);
  if (pArray && pArray->isEmpty())
  {
    const int growBy = pArray->growLength();
    OdBinaryData::size_type capacity = 4096;
    if (growBy > 0) capacity = ((4096 + growBy - 1) / growBy) * growBy;
    pArray->setPhysicalLength(capacity);
    pArray->resize(4096, 0);
    pArray->setGrowLength(-100);
  }
}

void OdDwgStream::setPosition(OdUInt64 bitPos)
{
  m_bytePos = OdUInt32(bitPos / 8);
  m_bitIndex = int(bitPos % 8);
  m_bitMask = OdUInt8(0x80 >> m_bitIndex);
}

OdUInt64 OdDwgStream::bitPosition() const
{
  return OdUInt64(m_bytePos) * 8 + OdUInt64(m_bitIndex);
}

OdUInt64 OdDwgStream::tell() const
{
  return bitPosition();
}

void OdDwgStream::seek(OdInt64 offset, SeekType origin)
{
  OdInt64 base = 0;
  if (origin == kSeekFromCurrent)
    base = OdInt64(bitPosition());
  else if (origin == kSeekFromEnd)
    base = OdInt64(m_endBit);
  OdInt64 target = 0;
  if (__builtin_add_overflow(base, offset, &target) || target < 0 || OdUInt64(target) > m_endBit)
    throw OdError(eOutOfRange);
  setPosition(OdUInt64(target));
  if (m_writing) ensureBytes(OdUInt64(m_bytePos) + 1);
}

void OdDwgStream::setEndBit(OdUInt64 endBit)
{
  if (m_pBuffer && endBit <= OdUInt64(m_pBuffer->length()) * 8) m_endBit = endBit;
}

void OdDwgStream::truncateToUsed()
{
  if (!m_writing || !m_pBuffer) return;
  m_pBuffer->resize(OdBinaryData::size_type((bitPosition() + 7) / 8));
  m_pBuffer = nullptr;
}

// ---------------------------------------------------------------------------
// Bit and byte primitives

void OdDwgStream::checkRead(OdUInt64 nBits) const
{
  // The end bit never lies beyond the array, so this also keeps reads inside it.
  if (!m_pBuffer || bitPosition() + nBits > m_endBit) throw OdError_DwgObjectImproperlyRead();
}

void OdDwgStream::ensureBytes(OdUInt64 nBytes)
{
  if (!m_pBuffer) throw OdError(eNotApplicable);
  if (nBytes > 0xFFFFFFFFull) throw OdError(eOutOfMemory);
  if (m_pBuffer->length() < nBytes) m_pBuffer->resize(OdBinaryData::size_type(nBytes), 0);
}

void OdDwgStream::updateEnd()
{
  const OdUInt64 pos = bitPosition();
  if (pos > m_endBit) m_endBit = pos;
}

bool OdDwgStream::readBool()
{
  checkRead(1);
  const bool value = (m_pBuffer->getPtr()[m_bytePos] & m_bitMask) != 0;
  m_bitMask >>= 1;
  ++m_bitIndex;
  if (!m_bitMask)
  {
    m_bitMask = 0x80;
    m_bitIndex = 0;
    ++m_bytePos;
  }
  return value;
}

void OdDwgStream::writeRawBit(bool value)
{
  ensureBytes(OdUInt64(m_bytePos) + 1);
  OdUInt8* pData = m_pBuffer->begin();
  if (value)
    pData[m_bytePos] |= m_bitMask;
  else
    pData[m_bytePos] &= OdUInt8(~m_bitMask);
  m_bitMask >>= 1;
  ++m_bitIndex;
  if (!m_bitMask)
  {
    m_bitMask = 0x80;
    m_bitIndex = 0;
    ++m_bytePos;
    ensureBytes(OdUInt64(m_bytePos) + 1);
  }
}

void OdDwgStream::writeBool(bool value)
{
  writeRawBit(value);
  updateEnd();
}

int OdDwgStream::readBitPair()
{
  const int high = readBool() ? 2 : 0;
  return high | (readBool() ? 1 : 0);
}

void OdDwgStream::writeBitPair(int code)
{
  writeBool((code & 2) != 0);
  writeBool((code & 1) != 0);
}

OdUInt8 OdDwgStream::readRawUInt8()
{
  checkRead(8);
  const OdUInt8* pData = m_pBuffer->getPtr();
  if (!m_bitIndex) return pData[m_bytePos++];
  const OdUInt8 value =
      OdUInt8((pData[m_bytePos] << m_bitIndex) | (pData[m_bytePos + 1] >> (8 - m_bitIndex)));
  ++m_bytePos;
  return value;
}

void OdDwgStream::writeRawUInt8(OdUInt8 value)
{
  ensureBytes(OdUInt64(m_bytePos) + 2);
  OdUInt8* pData = m_pBuffer->begin();
  if (!m_bitIndex)
  {
    pData[m_bytePos++] = value;
  }
  else
  {
    const int k = m_bitIndex;
    pData[m_bytePos] = OdUInt8((pData[m_bytePos] & (0xFF << (8 - k))) | (value >> k));
    pData[m_bytePos + 1] = OdUInt8((pData[m_bytePos + 1] & (0xFF >> k)) | (value << (8 - k)));
    ++m_bytePos;
  }
  updateEnd();
}

OdUInt16 OdDwgStream::readRawInt16()
{
  const OdUInt16 low = readRawUInt8();
  return OdUInt16(low | (OdUInt16(readRawUInt8()) << 8));
}

OdUInt32 OdDwgStream::readRawInt32()
{
  OdUInt32 value = 0;
  for (int i = 0; i < 4; ++i) value |= OdUInt32(readRawUInt8()) << (8 * i);
  return value;
}

void OdDwgStream::writeRawInt16(OdUInt16 value)
{
  writeRawUInt8(OdUInt8(value));
  writeRawUInt8(OdUInt8(value >> 8));
}

void OdDwgStream::writeRawInt32(OdUInt32 value)
{
  for (int i = 0; i < 4; ++i) writeRawUInt8(OdUInt8(value >> (8 * i)));
}

void OdDwgStream::readBytes(void* pDest, OdUInt32 count)
{
  if (!count) return;
  checkRead(OdUInt64(count) * 8);
  OdUInt8* pOut = static_cast<OdUInt8*>(pDest);
  if (!m_bitIndex)
  {
    std::memcpy(pOut, m_pBuffer->getPtr() + m_bytePos, count);
    m_bytePos += count;
    return;
  }
  for (OdUInt32 i = 0; i < count; ++i) pOut[i] = readRawUInt8();
}

void OdDwgStream::writeBytes(const void* pSource, OdUInt32 count)
{
  if (!count) return;
  ensureBytes(OdUInt64(m_bytePos) + count + 1);
  const OdUInt8* pIn = static_cast<const OdUInt8*>(pSource);
  if (!m_bitIndex)
  {
    std::memcpy(m_pBuffer->begin() + m_bytePos, pIn, count);
    m_bytePos += count;
    updateEnd();
    return;
  }
  for (OdUInt32 i = 0; i < count; ++i) writeRawUInt8(pIn[i]);
}

// ---------------------------------------------------------------------------
// Bit-coded values

OdInt8 OdDwgStream::readInt8()
{
  return OdInt8(readRawUInt8());
}

OdUInt8 OdDwgStream::readUInt8()
{
  return readRawUInt8();
}

void OdDwgStream::writeInt8(OdInt8 value)
{
  writeRawUInt8(OdUInt8(value));
}

void OdDwgStream::writeUInt8(OdUInt8 value)
{
  writeRawUInt8(value);
}

OdInt16 OdDwgStream::readInt16()
{
  switch (readBitPair())
  {
    case 0:
      return OdInt16(readRawInt16());
    case 1:
      return OdInt16(readRawUInt8());
    case 2:
      return 0;
    default:
      return 256;
  }
}

void OdDwgStream::writeInt16(OdInt16 value)
{
  const OdUInt16 v = OdUInt16(value);
  if (v == 0)
  {
    writeBitPair(2);
  }
  else if (v <= 255)
  {
    writeBitPair(1);
    writeRawUInt8(OdUInt8(v));
  }
  else if (v == 256)
  {
    writeBitPair(3);
  }
  else
  {
    writeBitPair(0);
    writeRawInt16(v);
  }
}

OdInt32 OdDwgStream::readInt32()
{
  switch (readBitPair())
  {
    case 0:
      return OdInt32(readRawInt32());
    case 1:
      return OdInt32(readRawUInt8());
    case 2:
      return 0;
    default:
      throw OdError_DwgObjectImproperlyRead();
  }
}

void OdDwgStream::writeInt32(OdInt32 value)
{
  const OdUInt32 v = OdUInt32(value);
  if (v == 0)
  {
    writeBitPair(2);
  }
  else if (v <= 255)
  {
    writeBitPair(1);
    writeRawUInt8(OdUInt8(v));
  }
  else
  {
    writeBitPair(0);
    writeRawInt32(v);
  }
}

OdInt64 OdDwgStream::readInt64()
{
  int n = readBool() ? 4 : 0;
  n |= readBitPair();
  if (n == 7) n = 8;
  OdUInt64 value = 0;
  for (int i = 0; i < n; ++i) value |= OdUInt64(readRawUInt8()) << (8 * i);
  return OdInt64(value);
}

void OdDwgStream::writeInt64(OdInt64 value)
{
  const OdUInt64 v = OdUInt64(value);
  int n = significantBytes(v);
  // Three bits count at most 7: a value of 7 or 8 bytes is written as 8 bytes.
  const int count = n >= 7 ? 7 : n;
  if (n >= 7) n = 8;
  writeBool((count & 4) != 0);
  writeBitPair(count & 3);
  for (int i = 0; i < n; ++i) writeRawUInt8(OdUInt8(v >> (8 * i)));
}

double OdDwgStream::readRawDouble()
{
  OdUInt64 bits = 0;
  for (int i = 0; i < 8; ++i) bits |= OdUInt64(readRawUInt8()) << (8 * i);
  return sanitizedDouble(bits);
}

void OdDwgStream::writeRawDouble(double value)
{
  const OdUInt64 bits = doubleBits(value);
  for (int i = 0; i < 8; ++i) writeRawUInt8(OdUInt8(bits >> (8 * i)));
}

double OdDwgStream::readDouble()
{
  switch (readBitPair())
  {
    case 0:
      return readRawDouble();
    case 1:
      return 1.0;
    case 2:
      return 0.0;
    default:
      throw OdError_DwgObjectImproperlyRead();
  }
}

void OdDwgStream::writeDouble(double value)
{
  if (value == 1.0)
  {
    writeBitPair(1);
  }
  else if (value == 0.0)
  {
    writeBitPair(2);
  }
  else
  {
    writeBitPair(0);
    writeRawDouble(value);
  }
}

double OdDwgStream::readDoubleWithDefault(double defaultValue)
{
  OdUInt64 bits = doubleBits(defaultValue);
  switch (readBitPair())
  {
    case 0:
      return defaultValue;
    case 1:
    {
      const OdUInt64 low = readRawInt32();
      bits = (bits & 0xFFFFFFFF00000000ull) | low;
      return sanitizedDouble(bits);
    }
    case 2:
    {
      const OdUInt64 b32 = readRawUInt8();
      const OdUInt64 b40 = readRawUInt8();
      const OdUInt64 low = readRawInt32();
      bits = (bits & 0xFFFF000000000000ull) | (b40 << 40) | (b32 << 32) | low;
      return sanitizedDouble(bits);
    }
    default:
      return readRawDouble();
  }
}

void OdDwgStream::writeDoubleWithDefault(double value, double defaultValue)
{
  if (value == defaultValue)
  {
    writeBitPair(0);
    return;
  }
  const OdUInt64 v = doubleBits(value);
  const OdUInt64 d = doubleBits(defaultValue);
  if ((v >> 48) != (d >> 48))
  {
    writeBitPair(3);
    writeRawDouble(value);
  }
  else if (((v >> 32) & 0xFFFF) == ((d >> 32) & 0xFFFF))
  {
    writeBitPair(1);
    writeRawInt32(OdUInt32(v));
  }
  else
  {
    writeBitPair(2);
    writeRawUInt8(OdUInt8(v >> 32));
    writeRawUInt8(OdUInt8(v >> 40));
    writeRawInt32(OdUInt32(v));
  }
}

OdGePoint3d OdDwgStream::readPoint3dWithDefault(const OdGePoint3d& defaultValue)
{
  OdGePoint3d point;
  point.x = readDoubleWithDefault(defaultValue.x);
  point.y = readDoubleWithDefault(defaultValue.y);
  point.z = readDoubleWithDefault(defaultValue.z);
  return point;
}

void OdDwgStream::writePoint3dWithDefault(const OdGePoint3d& value, const OdGePoint3d& defaultValue)
{
  writeDoubleWithDefault(value.x, defaultValue.x);
  writeDoubleWithDefault(value.y, defaultValue.y);
  writeDoubleWithDefault(value.z, defaultValue.z);
}

void OdDwgStream::readPointPair(OdGePoint3d& start, OdGePoint3d& end)
{
  const bool flat = readBool();
  start.x = readRawDouble();
  end.x = readDoubleWithDefault(start.x);
  start.y = readRawDouble();
  end.y = readDoubleWithDefault(start.y);
  if (flat)
  {
    start.z = 0.0;
    end.z = 0.0;
  }
  else
  {
    start.z = readRawDouble();
    end.z = readDoubleWithDefault(start.z);
  }
}

void OdDwgStream::writePointPair(const OdGePoint3d& start, const OdGePoint3d& end)
{
  const bool flat = start.z == 0.0 && end.z == 0.0;
  writeBool(flat);
  writeRawDouble(start.x);
  writeDoubleWithDefault(end.x, start.x);
  writeRawDouble(start.y);
  writeDoubleWithDefault(end.y, start.y);
  if (!flat)
  {
    writeRawDouble(start.z);
    writeDoubleWithDefault(end.z, start.z);
  }
}

// ---------------------------------------------------------------------------
// Handles and references

OdUInt8 OdDwgStream::readHandle(OdUInt64& value)
{
  const OdUInt8 header = readRawUInt8();
  const int count = header & 0x0F;
  if (count > 8) throw OdError_DwgObjectImproperlyRead();
  value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | readRawUInt8();
  return header;
}

void OdDwgStream::writeHandle(int code, OdUInt64 value)
{
  const int count = significantBytes(value);
  writeRawUInt8(OdUInt8(((code & 0x0F) << 4) | count));
  for (int i = count - 1; i >= 0; --i) writeRawUInt8(OdUInt8(value >> (8 * i)));
}

OdDbHandle OdDwgStream::readDbHandle()
{
  OdUInt64 value = 0;
  readHandle(value);
  return OdDbHandle(value);
}

void OdDwgStream::writeDbHandle(const OdDbHandle& value)
{
  writeHandle(0, OdUInt64(value));
}

void OdDwgStream::writeHandleReference(int kind, OdUInt64 handle)
{
  static const int kCodes[4] = {4, 5, 2, 3};
  writeHandle(kind >= 0 && kind < 4 ? kCodes[kind] : 0, handle);
}

void OdDwgStream::writeHandleReference(int kind, const OdDbObjectId& id)
{
  writeHandleReference(kind, OdUInt64(id.getHandle()));
}

void OdDwgStream::writeRelativeHandle(OdUInt64 base, OdUInt64 target)
{
  if (target == 0)
  {
    writeHandle(4, 0);
    return;
  }
  const bool ahead = target > base;
  const OdUInt64 d = ahead ? target - base : base - target;
  if (d == 1)
    writeHandle(ahead ? 6 : 8, 0);
  else if (significantBytes(d) <= significantBytes(target))
    writeHandle(ahead ? 10 : 12, d);
  else
    writeHandle(4, target);
}

OdDbObjectId OdDwgStream::readReferenceCode(int* pKind)
{
  checkRead(2);
  const int kind = readBitPair();
  if (pKind) *pKind = kind;
  OdUInt64 address = 0;
  readBytes(&address, 8);
  OdDbStub* pStub = nullptr;
  std::memcpy(&pStub, &address, sizeof(pStub));
  return OdDbObjectId(pStub);
}

OdDbObjectId OdDwgStream::readSoftOwnershipId()
{
  return readReferenceCode(nullptr);
}

OdDbObjectId OdDwgStream::readHardOwnershipId()
{
  return readReferenceCode(nullptr);
}

OdDbObjectId OdDwgStream::readHardPointerId()
{
  return readReferenceCode(nullptr);
}

OdDbObjectId OdDwgStream::readSoftPointerId()
{
  return readReferenceCode(nullptr);
}

namespace
{
void writeMemoryReference(OdDwgStream& stream, int kind, const OdDbObjectId& id)
{
  stream.writeBitPair(kind);
  const OdDbStub* pStub = id;
  OdUInt64 address = 0;
  std::memcpy(&address, &pStub, sizeof(pStub));
  stream.writeBytes(&address, 8);
}
}  // namespace

void OdDwgStream::writeSoftOwnershipId(const OdDbObjectId& id)
{
  writeMemoryReference(*this, kSoftOwnershipRef, id);
}

void OdDwgStream::writeHardOwnershipId(const OdDbObjectId& id)
{
  writeMemoryReference(*this, kHardOwnershipRef, id);
}

void OdDwgStream::writeSoftPointerId(const OdDbObjectId& id)
{
  writeMemoryReference(*this, kSoftPointerRef, id);
}

void OdDwgStream::writeHardPointerId(const OdDbObjectId& id)
{
  writeMemoryReference(*this, kHardPointerRef, id);
}

// ---------------------------------------------------------------------------
// Points, vectors, scales

OdGePoint2d OdDwgStream::readPoint2d()
{
  const double x = clampCoord(readRawDouble());
  return OdGePoint2d(x, clampCoord(readRawDouble()));
}

OdGePoint3d OdDwgStream::readPoint3d()
{
  const double x = clampCoord(readDouble());
  const double y = clampCoord(readDouble());
  return OdGePoint3d(x, y, clampCoord(readDouble()));
}

OdGeVector2d OdDwgStream::readVector2d()
{
  const double x = clampCoord(readRawDouble());
  return OdGeVector2d(x, clampCoord(readRawDouble()));
}

OdGeVector3d OdDwgStream::readVector3d()
{
  const double x = clampCoord(readDouble());
  const double y = clampCoord(readDouble());
  return OdGeVector3d(x, y, clampCoord(readDouble()));
}

OdGeScale3d OdDwgStream::readScale3d()
{
  const double x = readDouble();
  const double y = readDouble();
  return OdGeScale3d(x, y, readDouble());
}

void OdDwgStream::writePoint2d(const OdGePoint2d& value)
{
  writeRawDouble(value.x);
  writeRawDouble(value.y);
}

void OdDwgStream::writePoint3d(const OdGePoint3d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
  writeDouble(value.z);
}

void OdDwgStream::writeVector2d(const OdGeVector2d& value)
{
  writeRawDouble(value.x);
  writeRawDouble(value.y);
}

void OdDwgStream::writeVector3d(const OdGeVector3d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
  writeDouble(value.z);
}

void OdDwgStream::writeScale3d(const OdGeScale3d& value)
{
  writeDouble(value.sx);
  writeDouble(value.sy);
  writeDouble(value.sz);
}

// ---------------------------------------------------------------------------
// Texts

int OdDwgStream::stringCodePage() const
{
  // The database keeps its drawing code page with its header variables; until a
  // database answers one, narrow texts carry no code page of their own.
  return 0;
}

OdString OdDwgStream::readString()
{
  const OdUInt16 n = OdUInt16(readInt16());
  if (!n) return OdString();
  OdBinaryData bytes;
  bytes.resize(n);
  readBytes(bytes.begin(), n);
  int length = n;
  if (bytes[n - 1] == 0) --length;
  if (!length) return OdString();
  return OdString(
      OdAnsiString(reinterpret_cast<const char*>(bytes.getPtr()), length, stringCodePage()));
}

void OdDwgStream::writeString(const OdString& value)
{
  const OdUInt16 n = OdUInt16(value.ansiLength());
  writeInt16(OdInt16(n));
  if (n) writeBytes(value.toAnsiCStr(), n);
}

// ---------------------------------------------------------------------------
// Bit records and the R21 string trailer

OdUInt64 OdDwgStream::copyBitsTo(OdDwgBitData* pBits)
{
  const OdUInt64 pos = bitPosition();
  const OdUInt64 n = m_endBit > pos ? m_endBit - pos : 0;
  const OdUInt64 nBytes = (n + 7) / 8;
  pBits->bitCount = n;
  pBits->bytes.resize(OdBinaryData::size_type(nBytes));
  if (!nBytes) return 0;
  OdUInt8* pOut = pBits->bytes.begin();
  if (n % 8 == 0)
  {
    readBytes(pOut, OdUInt32(nBytes));
    return n;
  }
  readBytes(pOut, OdUInt32(nBytes - 1));
  OdUInt8 last = 0;
  const int rest = int(n % 8);
  for (int i = 0; i < rest; ++i)
    if (readBool()) last |= OdUInt8(0x80 >> i);
  pOut[nBytes - 1] = last;
  return n;
}

void OdDwgStream::writeBits(const OdDwgBitData& bits)
{
  const OdUInt64 n = bits.bitCount;
  const OdUInt64 nBytes = (n + 7) / 8;
  if (bits.bytes.length() < nBytes) throw OdError_InvalidIndex();
  if (!nBytes) return;
  const OdUInt8* pIn = bits.bytes.getPtr();
  if (n % 8 == 0)
  {
    writeBytes(pIn, OdUInt32(nBytes));
    return;
  }
  writeBytes(pIn, OdUInt32(nBytes - 1));
  const OdUInt8 last = pIn[nBytes - 1];
  const int rest = int(n % 8);
  for (int i = 0; i < rest; ++i) writeBool((last & (0x80 >> i)) != 0);
}

void OdDwgStream::appendStringData(const OdBinaryData& bytes, OdUInt64 nBits)
{
  if (!nBits)
  {
    writeBool(false);
    return;
  }
  const OdUInt64 nBytes = (nBits + 7) / 8;
  if (bytes.length() < nBytes) throw OdError_InvalidIndex();
  writeBytes(bytes.getPtr(), OdUInt32(nBytes));
  if (nBits % 8) seek(-OdInt64(8 - nBits % 8), kSeekFromCurrent);
  int first = 3;
  while (first > 0 && ((nBits >> (15 * first)) & 0x7FFF) == 0) --first;
  for (int group = first; group >= 0; --group)
  {
    OdUInt16 unit = OdUInt16((nBits >> (15 * group)) & 0x7FFF);
    if (group != first) unit |= 0x8000;
    writeRawInt16(unit);
  }
  writeBool(true);
}

OdUInt64 OdDwgStream::locateStringData(OdUInt64 endPos, OdUInt64& size)
{
  size = 0;
  if (endPos == 0) throw OdError_DwgObjectImproperlyRead();
  OdUInt64 p = endPos - 1;
  seek(OdInt64(p), kSeekFromStart);
  if (!readBool()) return p;
  // Four groups of 15 bits cover every size a 60-bit count can hold; a longer
  // chain is damage and must not loop or shift past 64 bits.
  for (int groups = 0;; ++groups)
  {
    if (p < 16 || groups == 4) throw OdError_DwgObjectImproperlyRead();
    p -= 16;
    seek(OdInt64(p), kSeekFromStart);
    const OdUInt16 unit = readRawInt16();
    size |= OdUInt64(unit & 0x7FFF) << (15 * groups);
    if (!(unit & 0x8000)) break;
  }
  return p;
}

void OdDwgBitData::appendStrings(const OdDwgBitData& strings)
{
  OdStaticRxObject<OdDwgStream> stream;
  stream.openWrite(&bytes);
  stream.setEndBit(bitCount);
  stream.seek(0, OdDbDwgFiler::kSeekFromEnd);
  stream.appendStringData(strings.bytes, strings.bitCount);
  bitCount = stream.endBit();
  stream.truncateToUsed();
  bytes.resize(OdBinaryData::size_type((bitCount + 7) / 8));
}

void OdDwgBitData::splitStrings(OdDwgBitData& strings)
{
  OdStaticRxObject<OdDwgStream> stream;
  stream.openReadBits(this);
  OdUInt64 size = 0;
  const OdUInt64 p = stream.locateStringData(stream.endBit(), size);
  if (size > p) throw OdError_DwgObjectImproperlyRead();
  stream.seek(OdInt64(p - size), OdDbDwgFiler::kSeekFromStart);
  stream.copyBitsTo(&strings);
  bitCount = p - size;
  strings.bitCount = size;
  bytes.resize(OdBinaryData::size_type((bitCount + 7) / 8));
  strings.bytes.resize(OdBinaryData::size_type((size + 7) / 8));
}

OdUInt64 odDwgCopyBits(OdDbDwgFiler* pFiler, OdDwgBitData& bits)
{
  return pFiler->copyBitsTo(&bits);
}

void odDwgWriteBits(OdDbDwgFiler* pFiler, const OdDwgBitData& bits)
{
  pFiler->writeBits(bits);
}
