// The xrecord DXF filer: DXF group reads and writes over the items of one xrecord.
#include "OdDbXrecDxfFiler.h"

#include <cstring>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"

namespace
{
const int kXrecFilerVersion = 33;
const int kXrecFilerMaintRelease = 4;

// A new item of the group code holding the value, given through the buffer's
// setter of that kind.
template <class T, class V>
OdResBufPtr newItem(int code, void (OdResBuf::*set)(T), const V& value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  (pRb.get()->*set)(value);
  return pRb;
}
}  // namespace

OdDbXrecDxfFiler::OdDbXrecDxfFiler(OdDbXrecord* pXrecord, OdDbDatabase* pDb)
    : m_pXrecord(pXrecord), m_pDb(pDb), m_bPushedBack(false)
{
  if (!pXrecord) throw OdError(eNullObjectPointer);
  m_pIterator = pXrecord->newIterator();
}

OdDbXrecDxfFiler::~OdDbXrecDxfFiler()
{
  m_pCurrent.release();
  m_pXrecord.release();
  m_pIterator.release();
}

OdDbFiler::FilerType OdDbXrecDxfFiler::filerType() const
{
  return kCopyFiler;
}

OdDbDatabase* OdDbXrecDxfFiler::database() const
{
  return m_pDb;
}

int OdDbXrecDxfFiler::dwgVersion(int* pMaintReleaseVer) const
{
  if (pMaintReleaseVer) *pMaintReleaseVer = kXrecFilerMaintRelease;
  return kXrecFilerVersion;
}

// Reading ---------------------------------------------------------------------------

int OdDbXrecDxfFiler::nextGroupCode()
{
  if (m_bPushedBack)
  {
    m_bPushedBack = false;
    return current()->restype();
  }
  // Never past the data: callers test atEndOfSubclass first.
  if (m_pIterator.isNull() || m_pIterator->done()) throw OdError(eNotApplicable);
  m_pCurrent = m_pIterator->currentResBuf();
  m_pIterator->next();
  return m_pCurrent->restype();
}

void OdDbXrecDxfFiler::pushBackItem()
{
  if (m_bPushedBack || m_pCurrent.isNull()) throw OdError(eNotApplicable);
  m_bPushedBack = true;
}

bool OdDbXrecDxfFiler::atEndOfSubclass()
{
  if (m_bPushedBack) return false;
  return m_pIterator.isNull() || m_pIterator->done();
}

const OdResBuf* OdDbXrecDxfFiler::current() const
{
  if (m_pCurrent.isNull()) throw OdError(eNotApplicable);
  return m_pCurrent.get();
}

void OdDbXrecDxfFiler::readStringValue(OdString& value)
{
  value = current()->getString();
}

bool OdDbXrecDxfFiler::readBool()
{
  return current()->getBool();
}

OdInt8 OdDbXrecDxfFiler::readInt8()
{
  return OdInt8(current()->getInt8());
}

OdInt16 OdDbXrecDxfFiler::readInt16()
{
  return current()->getInt16();
}

OdInt32 OdDbXrecDxfFiler::readInt32()
{
  return current()->getInt32();
}

OdInt64 OdDbXrecDxfFiler::readInt64()
{
  const OdResBuf* pRb = current();
  switch (oddbDxfCodeType(pRb->restype()))
  {
    case OdDxfCode::kInteger8:
      return OdInt8(pRb->getInt8());
    case OdDxfCode::kInteger16:
      return pRb->getInt16();
    case OdDxfCode::kInteger32:
      return pRb->getInt32();
    case OdDxfCode::kInteger64:
      return pRb->getInt64();
    default:
      throw OdError_InvalidResBuf();
  }
}

OdUInt8 OdDbXrecDxfFiler::readUInt8()
{
  return OdUInt8(readInt8());
}

OdUInt16 OdDbXrecDxfFiler::readUInt16()
{
  return OdUInt16(readInt16());
}

OdUInt32 OdDbXrecDxfFiler::readUInt32()
{
  return OdUInt32(readInt32());
}

OdUInt64 OdDbXrecDxfFiler::readUInt64()
{
  return OdUInt64(readInt64());
}

OdDbHandle OdDbXrecDxfFiler::readHandle()
{
  return current()->getHandle();
}

OdDbObjectId OdDbXrecDxfFiler::readObjectId()
{
  return current()->getObjectId(m_pDb);
}

double OdDbXrecDxfFiler::readAngle()
{
  return readDouble();
}

double OdDbXrecDxfFiler::readDouble()
{
  return current()->getDouble();
}

void OdDbXrecDxfFiler::readPoint2d(OdGePoint2d& value)
{
  OdGePoint3d point;
  readPoint3d(point);
  value.set(point.x, point.y);
}

void OdDbXrecDxfFiler::readPoint3d(OdGePoint3d& value)
{
  value = current()->getPoint3d();
}

void OdDbXrecDxfFiler::readVector2d(OdGeVector2d& value)
{
  OdGePoint3d point;
  readPoint3d(point);
  value.set(point.x, point.y);
}

void OdDbXrecDxfFiler::readVector3d(OdGeVector3d& value)
{
  OdGePoint3d point;
  readPoint3d(point);
  value.set(point.x, point.y, point.z);
}

void OdDbXrecDxfFiler::readScale3d(OdGeScale3d& value)
{
  OdGePoint3d point;
  readPoint3d(point);
  value = OdGeScale3d(point.x, point.y, point.z);
}

void OdDbXrecDxfFiler::readBinaryChunk(OdBinaryData& value)
{
  value = current()->getBinaryChunk();
}

// Writing ---------------------------------------------------------------------------

void OdDbXrecDxfFiler::append(OdResBuf* pRb)
{
  const OdResult result = m_pXrecord->appendResBufChain(pRb);
  if (result != eOk) throw OdError(result);
}

void OdDbXrecDxfFiler::writeStringChars(int code, const OdString& value)
{
  append(newItem(code, &OdResBuf::setString, value));
}

void OdDbXrecDxfFiler::writeString(int code, const OdString& value)
{
  writeStringChars(code, value);
}

void OdDbXrecDxfFiler::writeBool(int code, bool value)
{
  append(newItem(code, &OdResBuf::setBool, value));
}

void OdDbXrecDxfFiler::writeInt8(int code, OdInt8 value)
{
  append(newItem(code, &OdResBuf::setInt8, value));
}

void OdDbXrecDxfFiler::writeUInt8(int code, OdUInt8 value)
{
  writeInt8(code, OdInt8(value));
}

void OdDbXrecDxfFiler::writeInt16(int code, OdInt16 value)
{
  append(newItem(code, &OdResBuf::setInt16, value));
}

void OdDbXrecDxfFiler::writeUInt16(int code, OdUInt16 value)
{
  writeInt16(code, OdInt16(value));
}

void OdDbXrecDxfFiler::writeInt32(int code, OdInt32 value)
{
  append(newItem(code, &OdResBuf::setInt32, value));
}

void OdDbXrecDxfFiler::writeUInt32(int code, OdUInt32 value)
{
  writeInt32(code, OdInt32(value));
}

void OdDbXrecDxfFiler::writeInt64(int code, OdInt64 value)
{
  if (oddbDxfCodeType(code) != OdDxfCode::kInteger64) throw OdError_InvalidResBuf();
  append(newItem(code, &OdResBuf::setInt64, value));
}

void OdDbXrecDxfFiler::writeUInt64(int code, OdUInt64 value)
{
  writeInt64(code, OdInt64(value));
}

void OdDbXrecDxfFiler::writeHandle(int code, OdDbHandle value)
{
  append(newItem(code, &OdResBuf::setHandle, value));
}

void OdDbXrecDxfFiler::writeObjectId(int code, OdDbObjectId value)
{
  append(newItem(code, &OdResBuf::setObjectId, value));
}

void OdDbXrecDxfFiler::writeAngle(int code, double value, int precision)
{
  writeDouble(code, value, precision);
}

void OdDbXrecDxfFiler::writeDouble(int code, double value, int)
{
  append(newItem(code, &OdResBuf::setDouble, value));
}

void OdDbXrecDxfFiler::writePoint2d(int code, const OdGePoint2d& value, int precision)
{
  writePoint3d(code, OdGePoint3d(value.x, value.y, 0.0), precision);
}

void OdDbXrecDxfFiler::writePoint3d(int code, const OdGePoint3d& value, int)
{
  append(newItem(code, &OdResBuf::setPoint3d, value));
}

void OdDbXrecDxfFiler::writeVector2d(int code, const OdGeVector2d& value, int precision)
{
  writePoint3d(code, OdGePoint3d(value.x, value.y, 0.0), precision);
}

void OdDbXrecDxfFiler::writeVector3d(int code, const OdGeVector3d& value, int precision)
{
  writePoint3d(code, OdGePoint3d(value.x, value.y, value.z), precision);
}

void OdDbXrecDxfFiler::writeScale3d(int code, const OdGeScale3d& value, int precision)
{
  writePoint3d(code, OdGePoint3d(value.sx, value.sy, value.sz), precision);
}

void OdDbXrecDxfFiler::writeBinaryChunk(int code, const OdUInt8* pBytes, OdUInt32 nBytes)
{
  if (!pBytes && nBytes) throw OdError(eNullPtr);
  OdBinaryData bytes;
  bytes.resize(nBytes);
  if (nBytes) std::memcpy(bytes.begin(), pBytes, nBytes);
  append(newItem(code, &OdResBuf::setBinaryChunk, bytes));
}
