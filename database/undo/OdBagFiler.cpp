// The bag filer: DXF groups read from and written to a result-buffer chain.
#include "OdBagFiler.h"

#include <cstdint>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

OdRxObjectPtr OdBagFiler::pseudoConstructor()
{
  return OdRxObjectPtr(new OdRxObjectImpl<OdBagFiler, OdBagFiler>, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(OdBagFiler, OdDbCommonDxfFilerImpl)

namespace
{
constexpr int kObjectNameCode = -1;
constexpr int kXDataStartCode = -3;
}  // namespace

void OdBagFiler::attachChain(OdDbDatabase* pDb, int version, OdResBuf* pChain)
{
  m_pDb = pDb;
  m_version = version;
  m_pHead = pChain;
  m_pCursor = m_pHead;
  if (m_pCursor.get() && m_pCursor->restype() == kObjectNameCode) m_pCursor = m_pCursor->next();
  m_bCursorUnread = true;
}

void OdBagFiler::appendItem(OdResBuf* pItem)
{
  if (m_pCursor.get())
  {
    m_pCursor->setNext(pItem);
    m_pCursor = pItem;
    return;
  }
  m_pCursor = pItem;
  if (m_pHead.isNull()) m_pHead = pItem;
}

void OdBagFiler::linkAfterCursor(OdResBuf* pItem)
{
  appendItem(pItem);
}

OdResBuf* OdBagFiler::nextItem() const
{
  if (m_pCursor.isNull()) return nullptr;
  // The chain holds the next buffer, so the plain pointer stays valid.
  return m_pCursor->next().get();
}

OdDbFiler::FilerType OdBagFiler::filerType() const
{
  return kBagFiler;
}

OdDbDatabase* OdBagFiler::database() const
{
  return m_pDb;
}

int OdBagFiler::dwgVersion(int*) const
{
  return m_version;
}

void OdBagFiler::seek(OdInt64 offset, int origin)
{
  switch (origin)
  {
    case 0:
    {
      if (offset < 0) throw OdError(eInvalidInput);
      m_pCursor = m_pHead;
      for (OdInt64 i = 0; i < offset && m_pCursor.get(); ++i)
      {
        OdResBufPtr pNext = m_pCursor->next();
        if (pNext.isNull()) break;
        m_pCursor = pNext;
      }
      break;
    }
    case 2:
      if (offset != 0) throw OdError(eInvalidInput);
      m_pCursor = m_pHead.get() ? OdResBuf::last(m_pHead.get()) : nullptr;
      m_bCursorUnread = false;
      break;
    case 1:
      throw OdError(eInvalidInput);
    default:
      break;
  }
}

OdUInt64 OdBagFiler::tell() const
{
  OdUInt64 steps = 0;
  for (OdResBufPtr p = m_pHead; p.get() && p.get() != m_pCursor.get(); p = p->next()) ++steps;
  return steps;
}

int OdBagFiler::precision() const
{
  return -1;
}

void OdBagFiler::setPrecision(int)
{
  throw OdError(eNotApplicable);
}

void OdBagFiler::writeXDataStart()
{
  appendItem(OdResBuf::newResBuf(kXDataStartCode));
}

bool OdBagFiler::includesDefaultValues() const
{
  return false;
}

bool OdBagFiler::atEndOfSubclass()
{
  const OdResBuf* pNext = nextItem();
  if (!pNext) return true;
  const int code = pNext->restype();
  return code == 0 || code == 100 || code == 101 || code == 1001 || code == kXDataStartCode;
}

bool OdBagFiler::atEndOfObject()
{
  const OdResBuf* pNext = nextItem();
  return !pNext || pNext->restype() == 0;
}

bool OdBagFiler::atExtendedData()
{
  const OdResBuf* pNext = nextItem();
  if (!pNext) return false;
  if (pNext->restype() == kXDataStartCode)
  {
    nextGroupCode();
    return true;
  }
  return pNext->restype() == 1001;
}

bool OdBagFiler::atSubclassMarker(const OdString& className)
{
  const OdResBuf* pNext = nextItem();
  if (!pNext || pNext->restype() != 100 || pNext->getString() != className) return false;
  nextGroupCode();
  return true;
}

bool OdBagFiler::atEmbeddedObjectStart()
{
  const OdResBuf* pNext = nextItem();
  if (!pNext || pNext->restype() != 101) return false;
  nextGroupCode();
  return true;
}

int OdBagFiler::nextGroupCode()
{
  if (m_pCursor.isNull()) return kNoGroup;
  if (m_bCursorUnread)
    m_bCursorUnread = false;
  else
    m_pCursor = m_pCursor->next();
  return m_pCursor.get() ? m_pCursor->restype() : int(kNoGroup);
}

OdResBufPtr OdBagFiler::readResBuf()
{
  nextGroupCode();
  return m_pCursor;
}

void OdBagFiler::writeResBuf(const OdResBuf& rb)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(5000);
  pItem->copyFrom(&rb);
  linkAfterCursor(pItem.get());
  m_bCursorUnread = false;
}

void OdBagFiler::pushBackItem()
{
  if (m_pHead.isNull()) return;
  if (m_pCursor.get() == m_pHead.get())
  {
    // Nothing lies before the head: the head itself is read again, so that
    // the group just read is not lost.
    m_bCursorUnread = true;
    return;
  }
  OdResBufPtr pPrevious = m_pHead;
  for (OdResBufPtr p = m_pHead->next(); p.get() && p.get() != m_pCursor.get(); p = p->next())
    pPrevious = p;
  m_pCursor = pPrevious;
}

void OdBagFiler::readStringValue(OdString& value)
{
  if (m_pCursor.get()) value = m_pCursor->getString();
}

bool OdBagFiler::readBool()
{
  return m_pCursor.get() ? m_pCursor->getBool() : false;
}

OdInt8 OdBagFiler::readInt8()
{
  return m_pCursor.get() ? OdInt8(m_pCursor->getInt8()) : OdInt8(0);
}

OdInt16 OdBagFiler::readInt16()
{
  return m_pCursor.get() ? m_pCursor->getInt16() : OdInt16(0);
}

OdInt32 OdBagFiler::readInt32()
{
  return m_pCursor.get() ? m_pCursor->getInt32() : 0;
}

OdInt64 OdBagFiler::readInt64()
{
  return m_pCursor.get() ? m_pCursor->getInt64() : 0;
}

OdUInt8 OdBagFiler::readUInt8()
{
  return m_pCursor.get() ? OdUInt8(m_pCursor->getInt8()) : OdUInt8(0);
}

OdUInt16 OdBagFiler::readUInt16()
{
  return m_pCursor.get() ? OdUInt16(m_pCursor->getInt16()) : OdUInt16(0);
}

OdUInt32 OdBagFiler::readUInt32()
{
  return m_pCursor.get() ? OdUInt32(m_pCursor->getInt32()) : 0u;
}

OdUInt64 OdBagFiler::readUInt64()
{
  return m_pCursor.get() ? OdUInt64(m_pCursor->getInt64()) : 0u;
}

OdDbHandle OdBagFiler::readHandle()
{
  return m_pCursor.get() ? m_pCursor->getHandle() : OdDbHandle();
}

OdDbObjectId OdBagFiler::readObjectId()
{
  return m_pCursor.get() ? m_pCursor->getObjectId(m_pDb) : OdDbObjectId::kNull;
}

double OdBagFiler::readAngle()
{
  return readDouble();
}

double OdBagFiler::readDouble()
{
  return m_pCursor.get() ? m_pCursor->getDouble() : 0.0;
}

void OdBagFiler::readPoint2d(OdGePoint2d& value)
{
  if (m_pCursor.get()) value = m_pCursor->getPoint2d();
}

void OdBagFiler::readPoint3d(OdGePoint3d& value)
{
  if (m_pCursor.get()) value = m_pCursor->getPoint3d();
}

void OdBagFiler::readVector2d(OdGeVector2d& value)
{
  if (m_pCursor.get())
  {
    const OdGePoint2d p = m_pCursor->getPoint2d();
    value.set(p.x, p.y);
  }
}

void OdBagFiler::readVector3d(OdGeVector3d& value)
{
  if (m_pCursor.get())
  {
    const OdGePoint3d p = m_pCursor->getPoint3d();
    value.set(p.x, p.y, p.z);
  }
}

void OdBagFiler::readScale3d(OdGeScale3d& value)
{
  if (m_pCursor.get())
  {
    const OdGePoint3d p = m_pCursor->getPoint3d();
    value.set(p.x, p.y, p.z);
  }
}

void OdBagFiler::readBinaryChunk(OdBinaryData& value)
{
  if (m_pCursor.get()) value = m_pCursor->getBinaryChunk();
}

template <class Setter, class Value>
void OdBagFiler::appendValue(int code, Setter setter, const Value& value)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  (pItem.get()->*setter)(value);
  appendItem(pItem.get());
}

void OdBagFiler::writeStringChars(int code, const OdString& value)
{
  writeString(code, value);
}

void OdBagFiler::writeString(int code, const OdString& value)
{
  appendValue(code, &OdResBuf::setString, value);
}

void OdBagFiler::writeBool(int code, bool value)
{
  appendValue(code, &OdResBuf::setBool, value);
}

void OdBagFiler::writeInt8(int code, OdInt8 value)
{
  appendValue(code, &OdResBuf::setInt8, value);
}

void OdBagFiler::writeUInt8(int code, OdUInt8 value)
{
  writeInt8(code, OdInt8(value));
}

void OdBagFiler::writeInt16(int code, OdInt16 value)
{
  appendValue(code, &OdResBuf::setInt16, value);
}

void OdBagFiler::writeUInt16(int code, OdUInt16 value)
{
  writeInt16(code, OdInt16(value));
}

void OdBagFiler::writeInt32(int code, OdInt32 value)
{
  appendValue(code, &OdResBuf::setInt32, value);
}

void OdBagFiler::writeUInt32(int code, OdUInt32 value)
{
  writeInt32(code, OdInt32(value));
}

void OdBagFiler::writeInt64(int code, OdInt64 value)
{
  appendValue(code, &OdResBuf::setInt64, value);
}

void OdBagFiler::writeUInt64(int code, OdUInt64 value)
{
  writeInt64(code, OdInt64(value));
}

void OdBagFiler::writeHandle(int code, OdDbHandle value)
{
  appendValue(code, &OdResBuf::setHandle, value);
}

void OdBagFiler::writeObjectId(int code, OdDbObjectId value)
{
  appendValue(code, &OdResBuf::setObjectId, value);
}

void OdBagFiler::writeAngle(int code, double value, int)
{
  writeDouble(code, value, -1);
}

void OdBagFiler::writeDouble(int code, double value, int)
{
  appendValue(code, &OdResBuf::setDouble, value);
}

void OdBagFiler::writePoint2d(int code, const OdGePoint2d& value, int)
{
  appendValue(code, &OdResBuf::setPoint2d, value);
}

void OdBagFiler::writePoint3d(int code, const OdGePoint3d& value, int)
{
  appendValue(code, &OdResBuf::setPoint3d, value);
}

void OdBagFiler::writeVector2d(int code, const OdGeVector2d& value, int)
{
  writePoint2d(code, OdGePoint2d(value.x, value.y));
}

void OdBagFiler::writeVector3d(int code, const OdGeVector3d& value, int)
{
  writePoint3d(code, OdGePoint3d(value.x, value.y, value.z));
}

void OdBagFiler::writeScale3d(int code, const OdGeScale3d& value, int)
{
  writePoint3d(code, OdGePoint3d(value.sx, value.sy, value.sz));
}

void OdBagFiler::writeBinaryChunk(int code, const OdUInt8* pBytes, OdUInt32 nBytes)
{
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(pBytes);
  if (nBytes && (!pBytes || start + nBytes < start)) throw OdError(eInvalidInput);
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  OdBinaryData bytes;
  bytes.resize(nBytes);
  for (OdUInt32 i = 0; i < nBytes; ++i) bytes[i] = pBytes[i];
  pItem->setBinaryChunk(bytes);
  appendItem(pItem.get());
}
