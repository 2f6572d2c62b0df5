// Xrecords: the two item layouts, the iterator, chain assignment and DWG filing.
#include "OdDbXrecord.h"

#include <cstdarg>
#include <cstring>

#include "DbDwgResBuf.h"
#include "OdAuditInfo.h"
#include "Ge/OdGePoint3d.h"
#include "OdAnsiString.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbXrecordImpl.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"
#include "OdRxSystemServices.h"
#include "DbBuiltInClassMembers.h"
#include "RxDefineMembers.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbXrecord, OdDbObject, 79)

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbXrecordIterator, OdRxObject)

namespace
{
// The 16-bit length fields bound texts; the 8-bit one binary chunks.
const OdUInt32 kMaxTextUnits = 0xFFFF;
const OdUInt32 kMaxChunkBytes = 0xFF;

OdUInt64 getLE(const OdUInt8* p, int nBytes)
{
  OdUInt64 value = 0;
  for (int i = nBytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

void putLE(OdUInt8* p, OdUInt64 value, int nBytes)
{
  for (int i = 0; i < nBytes; ++i)
  {
    p[i] = OdUInt8(value);
    value >>= 8;
  }
}

double getDoubleLE(const OdUInt8* p)
{
  const OdUInt64 bits = getLE(p, 8);
  // Zeros, subnormals, infinities and NaNs read as 0.0.
  const OdUInt64 exponent = (bits >> 52) & 0x7FF;
  if (exponent == 0 || exponent == 0x7FF) return 0.0;
  double value;
  std::memcpy(&value, &bits, 8);
  return value;
}

void putDoubleLE(OdUInt8* p, double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, 8);
  putLE(p, bits, 8);
}

bool isTextType(int type)
{
  return type == OdDxfCode::kName || type == OdDxfCode::kString || type == OdDxfCode::kLayerName ||
         type == OdDxfCode::kHandle;
}

bool isIdType(int type)
{
  return type >= OdDxfCode::kObjectId && type <= OdDxfCode::kHardOwnershipId;
}

// Value-part size of the non-text types; 0 for a type without value.
OdUInt32 fixedValueSize(int type)
{
  switch (type)
  {
    case OdDxfCode::kBool:
    case OdDxfCode::kInteger8:
      return 1;
    case OdDxfCode::kInteger16:
      return 2;
    case OdDxfCode::kInteger32:
      return 4;
    case OdDxfCode::kPoint:
      return 24;
    case OdDxfCode::kUnknown:
      return 0;
    default:
      return 8;
  }
}

OdUInt32 clampedLength(OdUInt32 length, OdUInt32 limit)
{
  return length > limit ? limit : length;
}

// Builds a chain by appending at its tail.
struct ChainBuilder
{
  OdResBufPtr head;
  OdResBuf* tail = nullptr;
  void append(const OdResBufPtr& pRb)
  {
    if (tail)
      tail->setNext(pRb.get());
    else
      head = pRb;
    tail = pRb.get();
  }
};
}  // namespace

// Older layout ------------------------------------------------------------------

int OdDbXrecordIteratorImpl::restype() const
{
  if (!m_pData || OdUInt64(m_pos) + 2 > m_pData->length()) throw OdError_InvalidIndex();
  return int(getLE(m_pData->getPtr() + m_pos, 2));
}

void OdDbXrecordIteratorImpl::setRestype(int code)
{
  if (!m_pData || OdUInt64(m_pos) + 2 > m_pData->length()) throw OdError_InvalidIndex();
  putLE(m_pData->begin() + m_pos, OdUInt64(OdUInt16(code)), 2);
}

OdUInt32 OdDbXrecordIteratorImpl::dataSize()
{
  if (m_dataSize) return m_dataSize;
  const int type = kind();
  OdUInt32 size;
  if (isTextType(type))
    size = OdUInt32(getLE(data(2), 2)) + 3;
  else if (type == OdDxfCode::kBinaryChunk)
    size = OdUInt32(*data(1)) + 1;
  else if (type == OdDxfCode::kUnknown)
    throw OdError(eInvalidGroupCode);
  else
    size = fixedValueSize(type);
  m_dataSize = size;
  return size;
}

OdUInt8* OdDbXrecordIteratorImpl::resizeItem(OdUInt32 n)
{
  if (!m_pData || m_pos != m_pData->length()) throw OdError_InvalidIndex();
  m_pData->resize(m_pos + codeSize() + n, 0xCD);
  m_dataSize = n;
  m_kind = 0;
  return m_pData->begin() + m_pos + codeSize();
}

OdString OdDbXrecordIteratorImpl::getString()
{
  const OdUInt8* p = data(3);
  const OdUInt32 length = OdUInt32(getLE(p, 2));
  const int codePage = p[2];
  const char* text = reinterpret_cast<const char*>(data(3 + length) + 3);
  m_dataSize = length + 3;
  if (!length) return OdString();
  return OdString(OdAnsiString(text, int(length), codePage));
}

void OdDbXrecordIteratorImpl::setString(int code, const OdString& value)
{
  const OdAnsiString narrow(value);
  const OdUInt32 length = clampedLength(OdUInt32(narrow.getLength()), kMaxTextUnits);
  int codePage = 46;
  if (OdRxSystemServices* pServices = odrxGetSystemServices()) codePage = pServices->systemCodePage();
  OdUInt8* p = resizeItem(length + 3);
  setRestype(code);
  putLE(p, length, 2);
  p[2] = OdUInt8(codePage);
  if (length) std::memcpy(p + 3, narrow.c_str(), length);
}

OdUInt64 OdDbXrecordIteratorImpl::getHandle()
{
  const OdUInt64 value = getLE(data(8), 8);
  m_dataSize = 8;
  return value;
}

void OdDbXrecordIteratorImpl::setHandle(int code, OdUInt64 value)
{
  OdUInt8* p = resizeItem(8);
  setRestype(code);
  putLE(p, value, 8);
}

OdUInt32 OdDbXrecordIteratorImpl::itemSize(const OdResBuf* pRb) const
{
  const int type = oddbDxfCodeType(pRb->restype());
  if (isTextType(type))
    return 2 + 3 + clampedLength(OdUInt32(OdAnsiString(pRb->getString()).getLength()), kMaxTextUnits);
  if (type == OdDxfCode::kBinaryChunk) return 2 + 1 + clampedLength(pRb->getBinaryChunk().length(), kMaxChunkBytes);
  if (type == OdDxfCode::kUnknown) return 0;
  return 2 + fixedValueSize(type);
}

bool OdDbXrecordIteratorImpl::next()
{
  if (done()) return false;
  const OdUInt64 step = OdUInt64(codeSize()) + dataSize();
  const OdUInt64 length = m_pData->length();
  m_pos = OdUInt32(OdUInt64(m_pos) + step > length ? length : OdUInt64(m_pos) + step);
  clearCache();
  return !done();
}

OdResult OdDbXrecordIteratorImpl::appendResBuf(const OdResBuf* pRb)
{
  if (!pRb) throw OdError(eNullObjectPointer);
  const int code = pRb->restype();
  OdResult result = (code >= 1 && code <= 4999) ? eOk : eInvalidGroupCode;
  // A code outside 16 bits would come back as another code.
  if (code < 0 || code > 0xFFFF) return eInvalidGroupCode;
  const int type = oddbDxfCodeType(code);
  bool stored = true;
  switch (type)
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
    case OdDxfCode::kHandle:
      setString(code, pRb->getString());
      break;
    case OdDxfCode::kBool:
    {
      OdUInt8* p = resizeItem(1);
      *p = pRb->getBool() ? 1 : 0;
      break;
    }
    case OdDxfCode::kInteger8:
    {
      OdUInt8* p = resizeItem(1);
      *p = OdUInt8(pRb->getInt8());
      break;
    }
    case OdDxfCode::kInteger16:
      putLE(resizeItem(2), OdUInt64(OdUInt16(pRb->getInt16())), 2);
      break;
    case OdDxfCode::kInteger32:
      putLE(resizeItem(4), OdUInt64(OdUInt32(pRb->getInt32())), 4);
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
      putDoubleLE(resizeItem(8), pRb->getDouble());
      break;
    case OdDxfCode::kPoint:
    {
      const OdGePoint3d point = pRb->getPoint3d();
      OdUInt8* p = resizeItem(24);
      putDoubleLE(p, point.x);
      putDoubleLE(p + 8, point.y);
      putDoubleLE(p + 16, point.z);
      break;
    }
    case OdDxfCode::kInteger64:
      putLE(resizeItem(8), OdUInt64(pRb->getInt64()), 8);
      break;
    case OdDxfCode::kBinaryChunk:
    {
      const OdBinaryData chunk = pRb->getBinaryChunk();
      const OdUInt32 n = clampedLength(chunk.length(), kMaxChunkBytes);
      OdUInt8* p = resizeItem(n + 1);
      p[0] = OdUInt8(n);
      if (n) std::memcpy(p + 1, chunk.getPtr(), n);
      break;
    }
    default:
      if (isIdType(type) && code <= 4999)
        setHandle(code, OdUInt64(pRb->getHandle()));
      else
        stored = false;
      if (type == OdDxfCode::kUnknown) result = eInvalidGroupCode;
      break;
  }
  if (stored)
  {
    if (!isTextType(type) && !isIdType(type)) setRestype(code);
    m_pos += codeSize() + m_dataSize;
    clearCache();
  }
  return result;
}

OdResBufPtr OdDbXrecordIteratorImpl::currentResBuf()
{
  const int code = restype();
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  const int type = kind();
  switch (type)
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
    case OdDxfCode::kHandle:
      pRb->setString(getString());
      break;
    case OdDxfCode::kBool:
      pRb->setBool(*data(1) != 0);
      break;
    case OdDxfCode::kInteger8:
      pRb->setInt8(OdInt8(*data(1)));
      break;
    case OdDxfCode::kInteger16:
      pRb->setInt16(OdInt16(getLE(data(2), 2)));
      break;
    case OdDxfCode::kInteger32:
      pRb->setInt32(OdInt32(OdUInt32(getLE(data(4), 4))));
      break;
    case OdDxfCode::kInteger64:
      pRb->setInt64(OdInt64(getLE(data(8), 8)));
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
      pRb->setDouble(getDoubleLE(data(8)));
      break;
    case OdDxfCode::kPoint:
    {
      const OdUInt8* p = data(24);
      pRb->setPoint3d(OdGePoint3d(getDoubleLE(p), getDoubleLE(p + 8), getDoubleLE(p + 16)));
      break;
    }
    case OdDxfCode::kBinaryChunk:
    {
      const OdUInt32 n = *data(1);
      const OdUInt8* p = data(n + 1) + 1;
      OdBinaryData chunk;
      chunk.resize(n);
      if (n) std::memcpy(chunk.begin(), p, n);
      pRb->setBinaryChunk(chunk);
      m_dataSize = n + 1;
      break;
    }
    default:
      if (isIdType(type) && code >= 1 && code <= 4999) pRb->setHandle(OdDbHandle(getHandle()));
      break;
  }
  if (type != OdDxfCode::kUnknown) dataSize();
  return pRb;
}

// R21 layout --------------------------------------------------------------------

OdUInt32 OdDbXrecordR21IteratorImpl::dataSize()
{
  if (m_dataSize) return m_dataSize;
  if (isTextType(kind()))
  {
    m_dataSize = OdUInt32(getLE(data(2), 2)) * 2 + 2;
    return m_dataSize;
  }
  return OdDbXrecordIteratorImpl::dataSize();
}

OdString OdDbXrecordR21IteratorImpl::getString()
{
  const OdUInt32 count = OdUInt32(getLE(data(2), 2));
  const OdUInt8* p = data(2 + 2 * count) + 2;
  m_dataSize = count * 2 + 2;
  if (!count) return OdString();
  OdArray<OdChar> chars;
  chars.resize(count);
  for (OdUInt32 i = 0; i < count; ++i) chars[i] = OdChar(getLE(p + 2 * i, 2));
  return OdString(chars.getPtr(), int(count));
}

void OdDbXrecordR21IteratorImpl::setString(int code, const OdString& value)
{
  const OdUInt32 count = clampedLength(OdUInt32(value.getLength()), kMaxTextUnits);
  OdUInt8* p = resizeItem(count * 2 + 2);
  setRestype(code);
  putLE(p, count, 2);
  const OdChar* text = value.c_str();
  for (OdUInt32 i = 0; i < count; ++i) putLE(p + 2 + 2 * i, OdUInt64(OdUInt16(text[i])), 2);
}

OdUInt32 OdDbXrecordR21IteratorImpl::itemSize(const OdResBuf* pRb) const
{
  if (isTextType(oddbDxfCodeType(pRb->restype())))
    return 2 + 2 + 2 * clampedLength(OdUInt32(pRb->getString().getLength()), kMaxTextUnits);
  return OdDbXrecordIteratorImpl::itemSize(pRb);
}

// The iterator ------------------------------------------------------------------

OdDbXrecordIterator::~OdDbXrecordIterator() = default;

void OdDbXrecordIterator::start()
{
  m_pCodec->m_pos = 0;
  m_pCodec->clearCache();
}

bool OdDbXrecordIterator::done() const
{
  return m_pCodec->done();
}

bool OdDbXrecordIterator::next()
{
  return m_pCodec->next();
}

int OdDbXrecordIterator::currentRestype() const
{
  return m_pCodec->restype();
}

OdResBufPtr OdDbXrecordIterator::currentResBuf() const
{
  return m_pCodec->currentResBuf();
}

// The implementation record -----------------------------------------------------

OdDbXrecordImpl* OdDbXrecordImpl::getImpl(const OdDbXrecord* pXrecord)
{
  return static_cast<OdDbXrecordImpl*>(pXrecord->impl());
}

OdResult OdDbXrecordImpl::appendChain(const OdResBuf* pRb)
{
  OdDbXrecordIteratorImpl oldCodec(&m_data, m_data.length());
  OdDbXrecordR21IteratorImpl r21Codec(&m_data, m_data.length());
  OdDbXrecordIteratorImpl& codec = m_isOldLayout ? oldCodec : static_cast<OdDbXrecordIteratorImpl&>(r21Codec);

  // One reallocation at most.
  OdUInt64 needed = m_data.length();
  for (const OdResBuf* p = pRb; p; p = p->next().get()) needed += codec.itemSize(p);
  if (needed > m_data.physicalLength()) m_data.reserve(OdUInt32(needed));

  OdResult result = eOk;
  for (OdResBufPtr p(const_cast<OdResBuf*>(pRb)); !p.isNull(); p = p->next())
  {
    if (p->restype() == OdResBuf::kRtNone) continue;
    const OdResult itemResult = codec.appendResBuf(p.get());
    if (itemResult != eOk) result = itemResult;
  }
  return result;
}

OdResBufPtr OdDbXrecordImpl::decodeAll() const
{
  OdBinaryData data(m_data);
  OdDbXrecordIteratorImpl oldCodec(&data);
  OdDbXrecordR21IteratorImpl r21Codec(&data);
  OdDbXrecordIteratorImpl& codec = m_isOldLayout ? oldCodec : static_cast<OdDbXrecordIteratorImpl&>(r21Codec);
  ChainBuilder chain;
  while (!codec.done())
  {
    chain.append(codec.currentResBuf());
    codec.next();
  }
  return chain.head;
}

OdBinaryData OdDbXrecordImpl::convertedData(bool toOldLayout) const
{
  OdBinaryData source(m_data);
  OdBinaryData target;
  OdDbXrecordIteratorImpl oldReader(&source);
  OdDbXrecordR21IteratorImpl r21Reader(&source);
  OdDbXrecordIteratorImpl oldWriter(&target);
  OdDbXrecordR21IteratorImpl r21Writer(&target);
  OdDbXrecordIteratorImpl& reader = m_isOldLayout ? oldReader : static_cast<OdDbXrecordIteratorImpl&>(r21Reader);
  OdDbXrecordIteratorImpl& writer = toOldLayout ? oldWriter : static_cast<OdDbXrecordIteratorImpl&>(r21Writer);
  try
  {
    while (!reader.done())
    {
      OdResBufPtr pRb = reader.currentResBuf();
      writer.appendResBuf(pRb.get());
      reader.next();
    }
  }
  catch (const OdError&)
  {
    // Items past damaged data cannot be found; those before it are kept, so
    // one damaged object does not stop a whole save.
  }
  return target;
}

void OdDbXrecordImpl::addOwnedReferences(OdDbDwgFiler* pFiler) const
{
  OdBinaryData data(m_data);
  OdDbXrecordIteratorImpl oldCodec(&data);
  OdDbXrecordR21IteratorImpl r21Codec(&data);
  OdDbXrecordIteratorImpl& codec = m_isOldLayout ? oldCodec : static_cast<OdDbXrecordIteratorImpl&>(r21Codec);
  OdDbDatabase* pDb = pFiler->database();
  try
  {
    while (!codec.done())
    {
      const int type = codec.kind();
      if (type == OdDxfCode::kSoftOwnershipId || type == OdDxfCode::kHardOwnershipId)
      {
        OdResBufPtr pRb = codec.currentResBuf();
        pFiler->addReference(pRb->getObjectId(pDb), type == OdDxfCode::kSoftOwnershipId
                                                        ? OdDbDwgFiler::kSoftOwnershipRef
                                                        : OdDbDwgFiler::kHardOwnershipRef);
      }
      codec.next();
    }
  }
  catch (const OdError&)
  {
    // Damaged items end the walk; the data itself is kept as it is.
  }
}

// The object --------------------------------------------------------------------

OdRxObjectPtr OdDbXrecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbXrecord, OdDbXrecordImpl>, kOdRxObjAttach);
}

OdDbXrecord::OdDbXrecord() : OdDbObject(new OdDbXrecordImpl) {}

OdDbXrecord::OdDbXrecord(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbXrecord::~OdDbXrecord() = default;

OdDbXrecordIteratorPtr OdDbXrecord::newIterator() const
{
  assertReadEnabled();
  const OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  OdDbXrecordIterator* pIter;
  if (pImpl->m_isOldLayout)
    pIter = new OdRxObjectImpl<OdDbXrecordIteratorWithCodec<OdDbXrecordIteratorImpl> >(pImpl->m_data);
  else
    pIter = new OdRxObjectImpl<OdDbXrecordIteratorWithCodec<OdDbXrecordR21IteratorImpl> >(pImpl->m_data);
  return OdDbXrecordIteratorPtr(pIter, kOdRxObjAttach);
}

OdResBufPtr OdDbXrecord::resBufChain(OdResult* pStatus) const
{
  assertReadEnabled();
  if (!pStatus) return OdDbXrecordImpl::getImpl(this)->decodeAll();
  *pStatus = eOk;
  try
  {
    return OdDbXrecordImpl::getImpl(this)->decodeAll();
  }
  catch (const OdError& error)
  {
    *pStatus = error.code();
  }
  return OdResBufPtr();
}

OdResult OdDbXrecord::setResBufChain(const OdResBuf* pRb)
{
  assertWriteEnabled();
  OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  pImpl->m_data.resize(0);
  return pImpl->appendChain(pRb);
}

OdResult OdDbXrecord::appendResBufChain(const OdResBuf* pRb)
{
  assertWriteEnabled();
  return OdDbXrecordImpl::getImpl(this)->appendChain(pRb);
}

OdInt32 OdDbXrecord::mergeStyle() const
{
  assertReadEnabled();
  return OdDbXrecordImpl::getImpl(this)->m_xrecordFlags & OdDbXrecordImpl::kMergeStyleMask;
}

void OdDbXrecord::setMergeStyle(OdInt32 style)
{
  assertWriteEnabled();
  OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  pImpl->m_xrecordFlags =
      OdUInt8((pImpl->m_xrecordFlags & OdDbXrecordImpl::kTranslateReferences) | (style & OdDbXrecordImpl::kMergeStyleMask));
}

bool OdDbXrecord::translatesReferences() const
{
  assertReadEnabled();
  return (OdDbXrecordImpl::getImpl(this)->m_xrecordFlags & OdDbXrecordImpl::kTranslateReferences) != 0;
}

void OdDbXrecord::setTranslatesReferences(bool translate)
{
  assertWriteEnabled();
  OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  if (translate)
    pImpl->m_xrecordFlags |= OdDbXrecordImpl::kTranslateReferences;
  else
    pImpl->m_xrecordFlags &= OdUInt8(~OdDbXrecordImpl::kTranslateReferences);
}

OdResult OdDbXrecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult baseResult = OdDbObject::readDwgFields(pFiler);
  if (baseResult != eOk) return baseResult;
  OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  const int kind = pFiler->filerType();
  const int version = pFiler->dwgVersion();
  if (kind > OdDbFiler::kBagFiler && (pImpl->m_xrecordFlags & OdDbXrecordImpl::kTranslateReferences))
  {
    ChainBuilder chain;
    for (;;)
    {
      OdResBufPtr pRb = oddbDwgInResBuf(pFiler);
      if (pRb->restype() == -1) break;
      chain.append(pRb);
    }
    setResBufChain(chain.head.get());
  }
  else
  {
    pImpl->m_isOldLayout = version < 26;
    const OdInt32 count = pFiler->readInt32();
    if (count < 0) throw OdError_DwgObjectImproperlyRead();
    // A damaged count must not allocate its whole size before the data runs
    // out, so the bytes come in bounded steps.
    const OdUInt32 kStep = 0x10000;
    pImpl->m_data.resize(0);
    OdUInt32 done = 0;
    while (done < OdUInt32(count))
    {
      const OdUInt32 n = OdUInt32(count) - done < kStep ? OdUInt32(count) - done : kStep;
      pImpl->m_data.resize(done + n);
      pFiler->readBytes(pImpl->m_data.begin() + done, n);
      done += n;
    }
    if (kind == OdDbFiler::kFileFiler) pImpl->addOwnedReferences(pFiler);
  }
  OdUInt8 style = 1;
  if (version > 21)
    // Bit 7 of the stored value is not taken: it would switch the
    // translation of references, which is no property of the file.
    style = OdUInt8(pFiler->readInt16()) & 0x7F;
  pImpl->m_xrecordFlags = OdUInt8((pImpl->m_xrecordFlags & OdDbXrecordImpl::kTranslateReferences) | style);
  return eOk;
}

void OdDbXrecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  const OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  const int kind = pFiler->filerType();
  const int version = pFiler->dwgVersion();
  OdDbObject::writeDwgFields(pFiler);
  if (kind == OdDbFiler::kFileFiler) pImpl->addOwnedReferences(pFiler);
  const bool translate = (pImpl->m_xrecordFlags & OdDbXrecordImpl::kTranslateReferences) != 0;
  if (kind <= OdDbFiler::kBagFiler || !translate)
  {
    const bool wantOld = version < 26;
    if (wantOld == pImpl->m_isOldLayout)
    {
      pFiler->writeInt32(OdInt32(pImpl->m_data.length()));
      if (pImpl->m_data.length()) pFiler->writeBytes(pImpl->m_data.getPtr(), pImpl->m_data.length());
    }
    else
    {
      const OdBinaryData converted = pImpl->convertedData(wantOld);
      pFiler->writeInt32(OdInt32(converted.length()));
      if (converted.length()) pFiler->writeBytes(converted.getPtr(), converted.length());
    }
  }
  else if (kind == OdDbFiler::kPurgeFiler)
  {
    OdDbDatabase* pDb = pFiler->database();
    for (OdDbXrecordIteratorPtr pIter = newIterator(); !pIter->done(); pIter->next())
    {
      const int type = pIter->codec()->kind();
      if (type != OdDxfCode::kSoftOwnershipId && type != OdDxfCode::kHardOwnershipId &&
          type != OdDxfCode::kHardPointerId)
        continue;
      const OdDbObjectId id = pIter->currentResBuf()->getObjectId(pDb);
      if (type == OdDxfCode::kSoftOwnershipId)
        pFiler->writeSoftOwnershipId(id);
      else if (type == OdDxfCode::kHardOwnershipId)
        pFiler->writeHardOwnershipId(id);
      else
        pFiler->writeHardPointerId(id);
    }
  }
  else
  {
    OdResult status = eOk;
    for (OdResBufPtr pRb = resBufChain(&status); !pRb.isNull(); pRb = pRb->next()) oddbDwgOutResBuf(pFiler, pRb.get());
    OdResBufPtr pEnd = OdResBuf::newResBuf(-1);
    oddbDwgOutResBuf(pFiler, pEnd.get());
  }
  if (version >= 22) pFiler->writeInt16(OdInt16(pImpl->m_xrecordFlags & OdDbXrecordImpl::kMergeStyleMask));
}

void OdDbXrecord::audit(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo) return;
  OdDbObject::audit(pAuditInfo);
  const bool fix = pAuditInfo->fixErrors();
  if (fix)
    assertWriteEnabled();
  else
    assertReadEnabled();
  OdDbXrecordImpl* pImpl = OdDbXrecordImpl::getImpl(this);
  int nErrors = 0;
  const int style = pImpl->m_xrecordFlags & OdDbXrecordImpl::kMergeStyleMask;
  if (style > 5)
  {
    ++nErrors;
    pAuditInfo->printError(this, odResultMessage(eMsgDuplicateRecordCloningMergeFlag, style),
                           odResultMessage(eMsgNotIntRange, 0, 5), odResultMessage(eMsgSetToInt, 1));
    if (fix) setMergeStyle(1);
  }
  OdResult status = eOk;
  resBufChain(&status);
  if (status != eOk)
  {
    ++nErrors;
    const OdString value = status == eInvalidGroupCode ? odResultMessage(eMsgXRecordContainsInvalidGroupcode)
                                                       : odResultMessage(OdUInt32(status));
    pAuditInfo->printError(this, value, odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
    if (fix) setResBufChain(nullptr);
  }
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (fix) pAuditInfo->errorsFixed(nErrors);
  }
}

// Finding xrecords below extension dictionaries ----------------------------------

namespace
{
// The object as a T, or OdError_NotThatKindOfClass; null stays null.
template <class T>
OdSmartPtr<T> required(const OdDbObjectPtr& pObject)
{
  if (pObject.isNull()) return OdSmartPtr<T>();
  T* pTyped = dynamic_cast<T*>(pObject.get());
  if (!pTyped) throw OdError_NotThatKindOfClass(pObject->getRxClass(), T::classDesc());
  return OdSmartPtr<T>(pTyped);
}
}  // namespace

OdDbXrecordPtr oddbOpenXrecordAtPath(OdDbObject* pObject, const OdArray<OdString>& names, bool create,
                                     OdInt32 mergeStyle)
{
  if (!pObject || names.isEmpty()) throw OdError(eInvalidInput);
  OdDbObjectId extDictId = pObject->extensionDictionary();
  if (extDictId.isNull())
  {
    if (!create) return OdDbXrecordPtr();
    pObject->createExtensionDictionary();
    extDictId = pObject->extensionDictionary();
    if (extDictId.isNull()) return OdDbXrecordPtr();
  }
  OdDbDictionaryPtr pDict = required<OdDbDictionary>(extDictId.openObject(kOpenForRead));
  if (pDict.isNull()) return OdDbXrecordPtr();
  for (unsigned i = 0; i + 1 < names.size(); ++i)
  {
    const OdDbObjectId id = pDict->getAt(names[i]);
    OdDbDictionaryPtr pNext = id.isNull() ? OdDbDictionaryPtr() : required<OdDbDictionary>(id.openObject(kOpenForRead));
    if (pNext.isNull())
    {
      if (!create) return OdDbXrecordPtr();
      pDict->upgradeOpen();
      pNext = OdDbDictionary::createObject();
      pDict->setAt(names[i], pNext.get());
    }
    pDict = pNext;
  }
  const OdString& last = names[names.size() - 1];
  const OdDbObjectId id = pDict->getAt(last);
  OdDbXrecordPtr pXrec = id.isNull() ? OdDbXrecordPtr() : required<OdDbXrecord>(id.openObject(kOpenForWrite));
  if (pXrec.isNull() && create)
  {
    pDict->upgradeOpen();
    pXrec = OdDbXrecord::createObject();
    pXrec->setMergeStyle(mergeStyle);
    pDict->setAt(last, pXrec.get());
  }
  return pXrec;
}

OdDbXrecordPtr oddbOpenXrecord(OdDbObject* pObject, const OdString& name, bool create, OdInt32 mergeStyle)
{
  OdArray<OdString> names;
  names.append(name);
  return oddbOpenXrecordAtPath(pObject, names, create, mergeStyle);
}
