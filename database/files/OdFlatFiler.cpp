// The flat filer: full-width little-endian values over a byte stream.
#include "OdFlatFiler.h"

#include <cstring>

#include "OdAnsiString.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"

namespace
{
// Zeros, subnormals, infinities and NaNs become +0.0.
double sanitizedDouble(OdUInt64 bits)
{
  const OdUInt64 exponent = (bits >> 52) & 0x7FF;
  if (exponent == 0 || exponent == 0x7FF) return 0.0;
  double value;
  std::memcpy(&value, &bits, 8);
  return value;
}

OdUInt64 doubleBits(double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, 8);
  return bits;
}
}  // namespace

OdDbFiler::FilerType OdFlatFiler::filerType() const
{
  return kCopyFiler;
}

OdDbFilerController* OdFlatFiler::controller() const
{
  throw OdError(eNotApplicable);
}

void OdFlatFiler::seek(OdInt64 offset, SeekType origin)
{
  m_pStream->seek(offset, OdStreamBuf::SeekOrigin(origin));
}

OdUInt64 OdFlatFiler::tell() const
{
  return m_pStream->tell() & 0xFFFFFFFFull;
}

OdUInt64 OdFlatFiler::readLittleEndian(int nBytes)
{
  OdUInt8 bytes[8];
  m_pStream->getBytes(bytes, OdUInt32(nBytes));
  OdUInt64 value = 0;
  for (int i = nBytes - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

void OdFlatFiler::writeLittleEndian(OdUInt64 value, int nBytes)
{
  OdUInt8 bytes[8];
  for (int i = 0; i < nBytes; ++i) bytes[i] = OdUInt8(value >> (8 * i));
  m_pStream->putBytes(bytes, OdUInt32(nBytes));
}

bool OdFlatFiler::readBool()
{
  return m_pStream->getByte() != 0;
}

OdString OdFlatFiler::readString()
{
  const OdUInt16 n = OdUInt16(readInt16());
  if (n & 0x8000) throw OdError_DwgObjectImproperlyRead();
  if (!n) return OdString();
  OdAnsiString text;
  char* pBuf = text.getBuffer(n);
  m_pStream->getBytes(pBuf, n);
  text.releaseBuffer(n);
  return OdString(text);
}

void OdFlatFiler::readBytes(void* pDest, OdUInt32 count)
{
  m_pStream->getBytes(pDest, count);
}

OdInt8 OdFlatFiler::readInt8()
{
  return OdInt8(m_pStream->getByte());
}

OdUInt8 OdFlatFiler::readUInt8()
{
  return m_pStream->getByte();
}

OdInt16 OdFlatFiler::readInt16()
{
  return OdInt16(readLittleEndian(2));
}

OdInt32 OdFlatFiler::readInt32()
{
  return OdInt32(readLittleEndian(4));
}

OdInt64 OdFlatFiler::readInt64()
{
  return OdInt64(readLittleEndian(8));
}

double OdFlatFiler::readDouble()
{
  return sanitizedDouble(readLittleEndian(8));
}

OdDbHandle OdFlatFiler::readDbHandle()
{
  return OdDbHandle(readLittleEndian(8));
}

OdDbObjectId OdFlatFiler::readSoftOwnershipId()
{
  throw OdError(eNotApplicable);
}

OdDbObjectId OdFlatFiler::readHardOwnershipId()
{
  throw OdError(eNotApplicable);
}

OdDbObjectId OdFlatFiler::readHardPointerId()
{
  throw OdError(eNotApplicable);
}

OdDbObjectId OdFlatFiler::readSoftPointerId()
{
  throw OdError(eNotApplicable);
}

OdGePoint2d OdFlatFiler::readPoint2d()
{
  const double x = readDouble();
  return OdGePoint2d(x, readDouble());
}

OdGePoint3d OdFlatFiler::readPoint3d()
{
  const double x = readDouble();
  const double y = readDouble();
  return OdGePoint3d(x, y, readDouble());
}

OdGeVector2d OdFlatFiler::readVector2d()
{
  const double x = readDouble();
  return OdGeVector2d(x, readDouble());
}

OdGeVector3d OdFlatFiler::readVector3d()
{
  const double x = readDouble();
  const double y = readDouble();
  return OdGeVector3d(x, y, readDouble());
}

OdGeScale3d OdFlatFiler::readScale3d()
{
  const double x = readDouble();
  const double y = readDouble();
  return OdGeScale3d(x, y, readDouble());
}

void OdFlatFiler::writeBool(bool value)
{
  m_pStream->putByte(value ? 1 : 0);
}

void OdFlatFiler::writeString(const OdString& value)
{
  const OdAnsiString text(value);
  const int n = text.getLength();
  writeInt16(OdInt16(OdUInt16(n)));
  if (n) m_pStream->putBytes(text.c_str(), OdUInt32(n));
}

void OdFlatFiler::writeBytes(const void* pSource, OdUInt32 count)
{
  m_pStream->putBytes(pSource, count);
}

void OdFlatFiler::writeInt8(OdInt8 value)
{
  m_pStream->putByte(OdUInt8(value));
}

void OdFlatFiler::writeUInt8(OdUInt8 value)
{
  m_pStream->putByte(value);
}

void OdFlatFiler::writeInt16(OdInt16 value)
{
  writeLittleEndian(OdUInt16(value), 2);
}

void OdFlatFiler::writeInt32(OdInt32 value)
{
  writeLittleEndian(OdUInt32(value), 4);
}

void OdFlatFiler::writeInt64(OdInt64 value)
{
  writeLittleEndian(OdUInt64(value), 8);
}

void OdFlatFiler::writeDouble(double value)
{
  writeLittleEndian(doubleBits(value), 8);
}

void OdFlatFiler::writeDbHandle(const OdDbHandle& value)
{
  writeLittleEndian(OdUInt64(value), 8);
}

void OdFlatFiler::writeSoftOwnershipId(const OdDbObjectId&)
{
  throw OdError(eNotApplicable);
}

void OdFlatFiler::writeHardOwnershipId(const OdDbObjectId&)
{
  throw OdError(eNotApplicable);
}

void OdFlatFiler::writeSoftPointerId(const OdDbObjectId&)
{
  throw OdError(eNotApplicable);
}

void OdFlatFiler::writeHardPointerId(const OdDbObjectId&)
{
  throw OdError(eNotApplicable);
}

void OdFlatFiler::writePoint2d(const OdGePoint2d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
}

void OdFlatFiler::writePoint3d(const OdGePoint3d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
  writeDouble(value.z);
}

void OdFlatFiler::writeVector2d(const OdGeVector2d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
}

void OdFlatFiler::writeVector3d(const OdGeVector3d& value)
{
  writeDouble(value.x);
  writeDouble(value.y);
  writeDouble(value.z);
}

void OdFlatFiler::writeScale3d(const OdGeScale3d& value)
{
  writeDouble(value.sx);
  writeDouble(value.sy);
  writeDouble(value.sz);
}
