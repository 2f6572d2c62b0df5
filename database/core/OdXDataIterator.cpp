// Items of extended data: their byte layout in both string forms, and their exchange with result
// buffers.
#include "OdXDataIterator.h"

#include <cmath>
#include <cstring>

#include "OdAnsiString.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdRxSystemServices.h"
#include "OdXDataIteratorImpl.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdXDataIterator, OdRxObject)

namespace
{
const OdUInt8 kFill = 0xCD;
// The field widths limit strings to 32767 units and binary chunks to 255 bytes.
const OdUInt32 kMaxStringUnits = 0x7FFF;

OdUInt16 readU16(const OdUInt8* p)
{
  return OdUInt16(p[0] | (p[1] << 8));
}

void writeU16(OdUInt8* p, OdUInt16 v)
{
  p[0] = OdUInt8(v);
  p[1] = OdUInt8(v >> 8);
}

// Zeros, subnormals, infinities and NaNs read as +0.0.
double sanitized(double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, 8);
  const OdUInt64 exponent = (bits >> 52) & 0x7FF;
  return (exponent == 0 || exponent == 0x7FF) ? 0.0 : value;
}

// The item's value bytes as a T (unaligned copy); the item's data size
// becomes the width read.
template <class T>
T readValue(OdXDataIteratorImpl* pImpl)
{
  T value;
  std::memcpy(&value, pImpl->data(sizeof(T)), sizeof(T));
  pImpl->m_dataSize = sizeof(T);
  return value;
}

// Resizes the item to a T and stores the value and the group code.
template <class T>
void writeValue(OdXDataIteratorImpl* pImpl, int code, const T& value)
{
  std::memcpy(pImpl->resizeItem(sizeof(T)), &value, sizeof(T));
  pImpl->setRestype(code);
}

OdDbDatabase* databaseOf(OdRxObject* pDb)
{
  if (!pDb) return nullptr;
  OdDbDatabase* pDatabase = dynamic_cast<OdDbDatabase*>(pDb);
  if (!pDatabase) throw OdError_NotThatKindOfClass(pDb->getRxClass(), OdDbDatabase::classDesc());
  return pDatabase;
}
}  // namespace

// Implementation: narrow form ----------------------------------------------------

int OdXDataIteratorImpl::restype() const
{
  if (!m_pData || m_pos >= m_pData->length()) throw OdError_InvalidIndex();
  return int(m_pData->getPtr()[m_pos]) + 1000;
}

void OdXDataIteratorImpl::setRestype(int code)
{
  if (!m_pData || m_pos >= m_pData->length()) throw OdError_InvalidIndex();
  (*m_pData)[m_pos] = OdUInt8(code - 1000);
}

int OdXDataIteratorImpl::kind()
{
  if (!m_kind) m_kind = OdUInt32(oddbDxfCodeType(restype()));
  return int(m_kind);
}

const OdUInt8* OdXDataIteratorImpl::data(OdUInt32 nBytes) const
{
  const OdUInt32 len = arrayLength();
  const OdUInt64 first = OdUInt64(m_pos) + codeSize();
  if (len == 0 || first + nBytes > len) throw OdError_InvalidIndex();
  return m_pData->getPtr() + first;
}

OdUInt32 OdXDataIteratorImpl::dataSize()
{
  if (m_dataSize) return m_dataSize;
  OdUInt32 size = 0;
  switch (kind())
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
      // The length is taken unsigned: a negative one would move backwards.
      size = restype() == 1002 ? 1 : OdUInt32(readU16(data(2))) + 3;
      break;
    case OdDxfCode::kBool:
    case OdDxfCode::kInteger8:
      size = 1;
      break;
    case OdDxfCode::kInteger16:
      size = 2;
      break;
    case OdDxfCode::kInteger32:
      size = 4;
      break;
    case OdDxfCode::kPoint:
      size = 24;
      break;
    case OdDxfCode::kBinaryChunk:
      size = OdUInt32(*data(1)) + 1;
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
    case OdDxfCode::kLayerName:
    case OdDxfCode::kHandle:
    case OdDxfCode::kObjectId:
    case OdDxfCode::kSoftPointerId:
    case OdDxfCode::kHardPointerId:
    case OdDxfCode::kSoftOwnershipId:
    case OdDxfCode::kHardOwnershipId:
    case OdDxfCode::kInteger64:
      size = 8;
      break;
    default:
      throw OdError(eInvalidGroupCode);
  }
  m_dataSize = size;
  return size;
}

OdUInt8* OdXDataIteratorImpl::resizeItem(OdUInt32 n)
{
  if (!m_pData) throw OdError_InvalidIndex();
  const OdUInt32 len = m_pData->length();
  if (m_pos > len) throw OdError_InvalidIndex();
  if (m_pos == len)
  {
    m_pData->resize(len + codeSize() + n, kFill);
  }
  else
  {
    const OdUInt32 oldSize = dataSize();
    const OdUInt32 dataStart = m_pos + codeSize();
    if (OdUInt64(dataStart) + oldSize > len) throw OdError_InvalidIndex();
    if (n > oldSize)
    {
      const OdUInt32 grow = n - oldSize;
      m_pData->resize(len + grow, kFill);
      OdUInt8* p = m_pData->begin();
      const OdUInt32 at = dataStart + oldSize;
      std::memmove(p + at + grow, p + at, len - at);
      std::memset(p + at, kFill, grow);
    }
    else if (n < oldSize)
    {
      m_pData->removeSubArray(dataStart + n, dataStart + oldSize - 1);
    }
  }
  m_dataSize = n;
  m_kind = 0;
  return m_pData->begin() + m_pos + codeSize();
}

OdString OdXDataIteratorImpl::getString()
{
  if (restype() == 1002)
  {
    const bool closing = *data(1) != 0;
    m_dataSize = 1;
    return OdString(closing ? L"}" : L"{");
  }
  const OdUInt8* p = data(3);
  const OdUInt32 length = readU16(p);
  const int codePage = p[2];
  const char* text = reinterpret_cast<const char*>(data(3 + length) + 3);
  const OdUInt32 used = OdUInt32(::strnlen(text, length));
  m_dataSize = length + 3;
  return OdString(OdAnsiString(text, int(used), codePage));
}

void OdXDataIteratorImpl::setString(int code, const OdString& value)
{
  if (code == 1002)
  {
    OdUInt8* p = resizeItem(1);
    *p = (value.getLength() > 0 && value[0] == L'}') ? 1 : 0;
    setRestype(1002);
    return;
  }
  const OdAnsiString narrow(value);
  OdUInt32 length = OdUInt32(narrow.getLength());
  if (length > kMaxStringUnits) length = kMaxStringUnits;
  int codePage = 46;
  if (OdRxSystemServices* pServices = odrxGetSystemServices())
    codePage = pServices->systemCodePage();
  OdUInt8* p = resizeItem(length + 3);
  setRestype(code);
  writeU16(p, OdUInt16(length));
  p[2] = OdUInt8(codePage);
  std::memcpy(p + 3, narrow.c_str(), length);
}

OdUInt64 OdXDataIteratorImpl::getHandle()
{
  const OdUInt8* p = data(8);
  OdUInt64 value = 0;
  for (int i = 0; i < 8; ++i) value = (value << 8) | p[i];
  m_dataSize = 8;
  return value;
}

void OdXDataIteratorImpl::setHandle(int code, OdUInt64 value)
{
  OdUInt8* p = resizeItem(8);
  setRestype(code);
  for (int i = 7; i >= 0; --i)
  {
    p[i] = OdUInt8(value);
    value >>= 8;
  }
}

// Implementation: wide form ------------------------------------------------------

OdUInt32 OdXDataR21IteratorImpl::dataSize()
{
  if (m_dataSize) return m_dataSize;
  const int k = kind();
  if ((k == OdDxfCode::kName || k == OdDxfCode::kString) && restype() != 1002)
  {
    m_dataSize = OdUInt32(readU16(data(2))) * 2 + 2;
    return m_dataSize;
  }
  return OdXDataIteratorImpl::dataSize();
}

OdString OdXDataR21IteratorImpl::getString()
{
  if (restype() == 1002) return OdXDataIteratorImpl::getString();
  const OdUInt32 count = readU16(data(2));
  const OdUInt8* p = data(2 + 2 * count) + 2;
  OdString result;
  if (count)
  {
    OdArray<OdChar> chars;
    chars.resize(count);
    for (OdUInt32 i = 0; i < count; ++i) chars[i] = OdChar(readU16(p + 2 * i));
    OdUInt32 n = count;
    if (OdInt16(count) > 0 && chars[n - 1] == 0) --n;
    result = OdString(chars.getPtr(), int(n));
  }
  m_dataSize = count * 2 + 2;
  return result;
}

void OdXDataR21IteratorImpl::setString(int code, const OdString& value)
{
  if (code == 1002)
  {
    OdXDataIteratorImpl::setString(code, value);
    return;
  }
  OdUInt32 count = OdUInt32(value.getLength());
  if (count > kMaxStringUnits) count = kMaxStringUnits;
  OdUInt8* p = resizeItem(count * 2 + 2);
  setRestype(code);
  writeU16(p, OdUInt16(count));
  const OdChar* text = value.c_str();
  for (OdUInt32 i = 0; i < count; ++i) writeU16(p + 2 + 2 * i, OdUInt16(text[i]));
}

// The iterator -------------------------------------------------------------------

OdXDataIterator::OdXDataIterator() : m_pImpl(new OdXDataIteratorImpl) {}

OdXDataIterator::OdXDataIterator(OdXDataIteratorImpl* pImpl) : m_pImpl(pImpl) {}

OdXDataIterator::~OdXDataIterator()
{
  delete m_pImpl;
}

int OdXDataIterator::curRestype()
{
  return m_pImpl->restype();
}

void OdXDataIterator::start()
{
  setPosition(0);
}

bool OdXDataIterator::atEndOfBuffer() const
{
  return !m_pImpl->m_pData || m_pImpl->m_pos >= m_pImpl->m_pData->length();
}

bool OdXDataIterator::done() const
{
  return atEndOfBuffer() || m_pImpl->m_pos >= m_pImpl->m_end;
}

void OdXDataIterator::next()
{
  const OdUInt32 step = m_pImpl->codeSize() + m_pImpl->dataSize();
  setPosition(m_pImpl->m_pos + step);
}

bool OdXDataIterator::find(int code, bool bRestart)
{
  if (bRestart) start();
  while (!done())
  {
    if (curRestype() == code) return true;
    next();
  }
  return false;
}

bool OdXDataIterator::findString(int code, const OdString& value, bool bRestart)
{
  bool bRestartSearch = bRestart;
  while (find(code, bRestartSearch))
  {
    bRestartSearch = false;
    const int k = m_pImpl->kind();
    if ((k == OdDxfCode::kName || k == OdDxfCode::kString) && getString().iCompare(value) == 0) return true;
    next();
  }
  return false;
}

OdUInt32 OdXDataIterator::position() const
{
  return m_pImpl->m_pos;
}

void OdXDataIterator::setPosition(OdUInt32 pos)
{
  m_pImpl->m_pos = pos;
  m_pImpl->clearCache();
}

void OdXDataIterator::removeRange(OdUInt32 first, OdUInt32 last)
{
  OdBinaryData* pData = m_pImpl->m_pData;
  const OdUInt32 length = m_pImpl->arrayLength();
  if (last > length || first > last) throw OdError(eInvalidInput);
  if (pData && first < last)
  {
    pData->removeSubArray(first, last - 1);
    // An emptied array gives its buffer back; any other keeps no spare room.
    pData->setPhysicalLength(pData->length());
  }
  setPosition(first);
}

OdString OdXDataIterator::getString()
{
  return m_pImpl->getString();
}

void OdXDataIterator::setString(int code, const OdString& value)
{
  m_pImpl->setString(code, value);
}

OdUInt64 OdXDataIterator::getHandle()
{
  return m_pImpl->getHandle();
}

void OdXDataIterator::setHandle(int code, OdUInt64 value)
{
  m_pImpl->setHandle(code, value);
}

bool OdXDataIterator::getBool()
{
  return *m_pImpl->data(1) != 0;
}

void OdXDataIterator::setBool(int code, bool value)
{
  *m_pImpl->resizeItem(1) = value ? 1 : 0;
  m_pImpl->setRestype(code);
}

OdInt8 OdXDataIterator::getInt8()
{
  const OdInt8 value = OdInt8(*m_pImpl->data(1));
  m_pImpl->m_dataSize = 1;
  return value;
}

void OdXDataIterator::setInt8(int code, OdInt8 value)
{
  *m_pImpl->resizeItem(1) = OdUInt8(value);
  m_pImpl->setRestype(code);
}

OdInt16 OdXDataIterator::getInt16()
{
  return readValue<OdInt16>(m_pImpl);
}

void OdXDataIterator::setInt16(int code, OdInt16 value)
{
  writeValue(m_pImpl, code, value);
}

OdInt32 OdXDataIterator::getInt32()
{
  return readValue<OdInt32>(m_pImpl);
}

void OdXDataIterator::setInt32(int code, OdInt32 value)
{
  writeValue(m_pImpl, code, value);
}

OdInt64 OdXDataIterator::getInt64()
{
  return readValue<OdInt64>(m_pImpl);
}

void OdXDataIterator::setInt64(int code, OdInt64 value)
{
  writeValue(m_pImpl, code, value);
}

double OdXDataIterator::getDouble()
{
  return sanitized(readValue<double>(m_pImpl));
}

void OdXDataIterator::setDouble(int code, double value)
{
  writeValue(m_pImpl, code, value);
}

double OdXDataIterator::getAngle()
{
  return getDouble();
}

void OdXDataIterator::setAngle(int code, double value)
{
  setDouble(code, value);
}

OdGePoint3d OdXDataIterator::getPoint3d()
{
  double xyz[3];
  std::memcpy(xyz, m_pImpl->data(24), 24);
  m_pImpl->m_dataSize = 24;
  return OdGePoint3d(sanitized(xyz[0]), sanitized(xyz[1]), sanitized(xyz[2]));
}

void OdXDataIterator::setPoint3d(int code, const OdGePoint3d& value)
{
  const double xyz[3] = {value.x, value.y, value.z};
  std::memcpy(m_pImpl->resizeItem(24), xyz, 24);
  m_pImpl->setRestype(code);
}

void OdXDataIterator::getBinaryChunk(OdBinaryData& value)
{
  const OdUInt32 length = *m_pImpl->data(1);
  const OdUInt8* p = m_pImpl->data(1 + length) + 1;
  value.resize(length);
  if (length) std::memcpy(value.begin(), p, length);
  m_pImpl->m_dataSize = length + 1;
}

void OdXDataIterator::setBinaryChunk(int code, const OdBinaryData& value)
{
  const OdUInt32 length = value.length() > 255 ? 255 : value.length();
  OdUInt8* p = m_pImpl->resizeItem(length + 1);
  m_pImpl->setRestype(code);
  p[0] = OdUInt8(length);
  if (length) std::memcpy(p + 1, value.getPtr(), length);
}

OdResBufPtr OdXDataIterator::curResBuf(OdRxObject* pDb)
{
  const int code = curRestype();
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  const int k = m_pImpl->kind();
  switch (k)
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
      pRb->setString(getString());
      break;
    case OdDxfCode::kBool:
      pRb->setBool(getBool());
      break;
    case OdDxfCode::kInteger8:
      pRb->setInt8(getInt8());
      break;
    case OdDxfCode::kInteger16:
      pRb->setInt16(getInt16());
      break;
    case OdDxfCode::kInteger32:
      pRb->setInt32(getInt32());
      break;
    case OdDxfCode::kInteger64:
      pRb->setInt64(getInt64());
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
      pRb->setDouble(getDouble());
      break;
    case OdDxfCode::kPoint:
      pRb->setPoint3d(getPoint3d());
      break;
    case OdDxfCode::kBinaryChunk:
    {
      OdBinaryData chunk;
      getBinaryChunk(chunk);
      pRb->setBinaryChunk(chunk);
      break;
    }
    case OdDxfCode::kLayerName:
      if (!m_pImpl->m_bLayerAsHandle)
      {
        const OdUInt64 handle = getHandle();
        OdString name;
        if (OdDbDatabase* pDatabase = databaseOf(pDb))
          name = odXDataLayerName(pDatabase->idFromHandle(OdDbHandle(handle)));
        pRb->setString(name);
        break;
      }
      // A layer kept as a handle comes out as handle text.
      [[fallthrough]];
    case OdDxfCode::kHandle:
      pRb->setString(OdDbHandle(getHandle()).toString());
      break;
    case OdDxfCode::kObjectId:
    case OdDxfCode::kSoftPointerId:
    case OdDxfCode::kHardPointerId:
    case OdDxfCode::kSoftOwnershipId:
    case OdDxfCode::kHardOwnershipId:
      pRb->setHandle(OdDbHandle(getHandle()));
      break;
    default:
      // No value kind: the walk ends here.
      setPosition(m_pImpl->arrayLength());
      return pRb;
  }
  next();
  return pRb;
}

void OdXDataIterator::setCurResBuf(const OdResBuf* pRb, OdRxObject* pDb)
{
  if (!pRb) throw OdError(eNullObjectPointer);
  const int code = pRb->restype();
  switch (oddbDxfCodeType(code))
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
      setString(code, pRb->getString());
      break;
    case OdDxfCode::kBool:
      setBool(code, pRb->getBool());
      break;
    case OdDxfCode::kInteger8:
      setInt8(code, OdInt8(pRb->getInt8()));
      break;
    case OdDxfCode::kInteger16:
      setInt16(code, pRb->getInt16());
      break;
    case OdDxfCode::kInteger32:
      setInt32(code, pRb->getInt32());
      break;
    case OdDxfCode::kInteger64:
      setInt64(code, pRb->getInt64());
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
      setDouble(code, pRb->getDouble());
      break;
    case OdDxfCode::kPoint:
      setPoint3d(code, pRb->getPoint3d());
      break;
    case OdDxfCode::kBinaryChunk:
      setBinaryChunk(code, pRb->getBinaryChunk());
      break;
    case OdDxfCode::kLayerName:
      if (!m_pImpl->m_bLayerAsHandle)
      {
        OdUInt64 handle = 0;
        if (OdDbDatabase* pDatabase = databaseOf(pDb))
          handle = OdUInt64(odXDataLayerId(pDatabase, pRb->getString()).getHandle());
        setHandle(code, handle);
        break;
      }
      // A layer taken without translation is handle text.
      [[fallthrough]];
    case OdDxfCode::kHandle:
      setHandle(code, OdUInt64(OdDbHandle::fromString(pRb->getString().c_str())));
      break;
    case OdDxfCode::kObjectId:
    case OdDxfCode::kSoftPointerId:
    case OdDxfCode::kHardPointerId:
    case OdDxfCode::kSoftOwnershipId:
    case OdDxfCode::kHardOwnershipId:
      setHandle(code, OdUInt64(pRb->getHandle()));
      break;
    default:
      return;
  }
  next();
}

bool OdXDataIterator::dxfInItem(OdDbDxfFiler* pFiler)
{
  const int code = pFiler->nextGroupCode();
  // An item keeps its code as the distance from 1000 in one byte: a group
  // outside the extended data codes would come back under another code.
  if (code < 1000 || code > 1071) return false;
  switch (oddbDxfCodeType(code))
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    {
      OdString value;
      pFiler->readStringValue(value);
      setString(code, value);
      break;
    }
    case OdDxfCode::kBool:
      setBool(code, pFiler->readBool());
      break;
    case OdDxfCode::kInteger8:
      setInt8(code, pFiler->readInt8());
      break;
    case OdDxfCode::kInteger16:
      setInt16(code, pFiler->readInt16());
      break;
    case OdDxfCode::kInteger32:
      setInt32(code, pFiler->readInt32());
      break;
    case OdDxfCode::kInteger64:
      setInt64(code, pFiler->readInt64());
      break;
    case OdDxfCode::kDouble:
      setDouble(code, pFiler->readDouble());
      break;
    case OdDxfCode::kAngle:
      setAngle(code, pFiler->readAngle());
      break;
    case OdDxfCode::kPoint:
    {
      OdGePoint3d point;
      pFiler->readPoint3d(point);
      setPoint3d(code, point);
      break;
    }
    case OdDxfCode::kBinaryChunk:
    {
      OdBinaryData chunk;
      pFiler->readBinaryChunk(chunk);
      setBinaryChunk(code, chunk);
      break;
    }
    case OdDxfCode::kHandle:
      setHandle(code, OdUInt64(pFiler->readHandle()));
      break;
    case OdDxfCode::kLayerName:
    {
      OdString name;
      pFiler->readStringValue(name);
      // A layer the database does not hold is kept as handle 0.
      const OdDbObjectId layerId = odXDataLayerId(pFiler->database(), name);
      setHandle(code, layerId.isNull() ? 0 : OdUInt64(layerId.getHandle()));
      break;
    }
    default:
      return false;
  }
  next();
  return true;
}

bool OdXDataIterator::dxfOutItem(OdDbDxfFiler* pFiler)
{
  const int code = curRestype();
  switch (m_pImpl->kind())
  {
    case OdDxfCode::kString:
      pFiler->writeString(code, getString());
      break;
    case OdDxfCode::kName:
      pFiler->writeStringChars(code, getString());
      break;
    case OdDxfCode::kBool:
      pFiler->writeBool(code, getBool());
      break;
    case OdDxfCode::kInteger8:
      pFiler->writeInt8(code, getInt8());
      break;
    case OdDxfCode::kInteger16:
      pFiler->writeInt16(code, getInt16());
      break;
    case OdDxfCode::kInteger32:
      pFiler->writeInt32(code, getInt32());
      break;
    case OdDxfCode::kInteger64:
      pFiler->writeInt64(code, getInt64());
      break;
    case OdDxfCode::kDouble:
      pFiler->writeDouble(code, getDouble(), -1);
      break;
    case OdDxfCode::kAngle:
      pFiler->writeAngle(code, getAngle(), -1);
      break;
    case OdDxfCode::kPoint:
      pFiler->writePoint3d(code, getPoint3d(), -1);
      break;
    case OdDxfCode::kBinaryChunk:
    {
      OdBinaryData chunk;
      getBinaryChunk(chunk);
      pFiler->writeBinaryChunk(code, chunk.getPtr(), chunk.length());
      break;
    }
    case OdDxfCode::kHandle:
      pFiler->writeHandle(code, OdDbHandle(getHandle()));
      break;
    case OdDxfCode::kLayerName:
    {
      OdString name;
      if (OdDbDatabase* pDb = pFiler->database())
        name = odXDataLayerName(pDb->idFromHandle(OdDbHandle(getHandle())));
      // A layer that cannot be opened writes nothing.
      if (!name.isEmpty()) pFiler->writeString(code, name);
      break;
    }
    default:
      return false;
  }
  next();
  return true;
}
