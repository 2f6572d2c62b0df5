// Result buffers: the value cell, typed access, copy, comparison and chains.
#include "OdResBuf.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbSelectionSet.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdResBuf, OdRxObject, OdResBuf)

namespace
{
using namespace OdDxfCode;

// How the 64-bit cell holds the value of a code.
enum Form
{
  kIdForm,      // an OdDbObjectId
  kObjectForm,  // a counted OdRxObject reference
  kColorForm,   // a pointer to a heap OdCmColor
  kStringForm,  // an OdString
  kPointForm,   // a pointer to three heap doubles
  kBinaryForm,  // an OdBinaryData
  kRawForm      // 64 raw bits
};

static_assert(sizeof(OdString) <= 8 && sizeof(OdBinaryData) <= 8 && sizeof(OdRxObjectPtr) <= 8 &&
                sizeof(OdDbObjectId) <= 8,
              "the value cell holds one pointer-sized object");

Form formOf(int code)
{
  switch (code)
  {
  case -1:
  case -2:
  case 5006:
    return kIdForm;
  case 5007:
  case 5023:
    return kObjectForm;
  case 5011:
    return kColorForm;
  default:
    break;
  }
  switch (oddbDxfCodeType(code))
  {
  case kName:
  case kString:
  case kLayerName:
  case kHandle:
    return kStringForm;
  case kPoint:
    return kPointForm;
  case kBinaryChunk:
    return kBinaryForm;
  default:
    return kRawForm;
  }
}

// Codes whose only meaning is the code itself.
bool carriesNoValue(int code)
{
  switch (code)
  {
  case 5000:
  case 5014:
  case 5016:
  case 5017:
  case 5018:
  case 5019:
  case 5021:
    return true;
  default:
    return false;
  }
}

bool isIdCode(int code)
{
  return code == -1 || code == -2 || code == 5006;
}

bool isTextKind(Type kind)
{
  return kind == kName || kind == kString || kind == kLayerName || kind == kHandle;
}

bool isIdKind(Type kind)
{
  return kind >= kObjectId && kind <= kHardOwnershipId;
}

template <class T>
T& cellAs(unsigned char* cell)
{
  return *std::launder(reinterpret_cast<T*>(cell));
}

template <class T>
const T& cellAs(const unsigned char* cell)
{
  return *std::launder(reinterpret_cast<const T*>(cell));
}

// Raw reads and writes of the low bytes of the cell (little-endian like the
// machine), so a value written under one kind keeps its bits under another.
template <class T>
T readRaw(const unsigned char* cell)
{
  T value;
  std::memcpy(&value, cell, sizeof(T));
  return value;
}

template <class T>
void writeRaw(unsigned char* cell, T value)
{
  std::memcpy(cell, &value, sizeof(T));
}

void construct(Form form, unsigned char* cell)
{
  std::memset(cell, 0, 8);
  switch (form)
  {
  case kIdForm:
    new (cell) OdDbObjectId();
    break;
  case kObjectForm:
    new (cell) OdRxObjectPtr();
    break;
  case kColorForm:
    writeRaw<OdCmColor*>(cell, new OdCmColor());
    break;
  case kStringForm:
    new (cell) OdString();
    break;
  case kPointForm:
    writeRaw<double*>(cell, new double[3]{0.0, 0.0, 0.0});
    break;
  case kBinaryForm:
    new (cell) OdBinaryData();
    break;
  case kRawForm:
    break;
  }
}

void destroy(Form form, unsigned char* cell)
{
  switch (form)
  {
  case kIdForm:
    break;
  case kObjectForm:
    cellAs<OdRxObjectPtr>(cell).~OdRxObjectPtr();
    break;
  case kColorForm:
    delete readRaw<OdCmColor*>(cell);
    break;
  case kStringForm:
    cellAs<OdString>(cell).~OdString();
    break;
  case kPointForm:
    delete[] readRaw<double*>(cell);
    break;
  case kBinaryForm:
    cellAs<OdBinaryData>(cell).~OdBinaryData();
    break;
  case kRawForm:
    break;
  }
  std::memset(cell, 0, 8);
}

[[noreturn]] void invalidResBuf()
{
  throw OdError_InvalidResBuf();
}

[[noreturn]] void invalidGroupCode()
{
  throw OdError(eInvalidGroupCode);
}
}  // namespace

OdResBuf::OdResBuf() : m_code(kRtNone), m_pNext(nullptr)
{
  construct(formOf(m_code), m_cell);
}

OdResBuf::~OdResBuf()
{
  destroy(formOf(m_code), m_cell);
  // A long chain would recurse once per buffer; instead walk it and destroy each
  // buffer that only this chain holds, after detaching its successor.
  OdResBuf* pHeld = m_pNext;
  m_pNext = nullptr;
  while (pHeld)
  {
    if (pHeld->refCount() != 1)
    {
      pHeld->release();
      break;
    }
    OdResBuf* pNext = pHeld->m_pNext;
    pHeld->m_pNext = nullptr;
    pHeld->release();
    pHeld = pNext;
  }
}

OdResBufPtr OdResBuf::newResBuf(int code)
{
  OdResBufPtr pBuffer = createObject();
  pBuffer->setRestype(code);
  return pBuffer;
}

void OdResBuf::setRestype(int code)
{
  // Readers set the code of every value they take, mostly the one it has.
  if (code == m_code) return;
  const Form oldForm = formOf(m_code);
  const Form newForm = formOf(code);
  if (oldForm != newForm)
  {
    destroy(oldForm, m_cell);
    construct(newForm, m_cell);
  }
  m_code = code;
}

OdResBufPtr OdResBuf::next() const
{
  return OdResBufPtr(m_pNext);
}

OdResBuf* OdResBuf::setNext(OdResBuf* pNext)
{
  if (pNext)
    pNext->addRef();
  OdResBuf* pOld = m_pNext;
  m_pNext = pNext;
  if (pOld)
    pOld->release();
  return pNext;
}

OdResBuf* OdResBuf::last(OdResBuf* pStart)
{
  if (!pStart)
    throw OdError(eNullObjectPointer);
  while (pStart->m_pNext)
    pStart = pStart->m_pNext;
  return pStart;
}

OdResBuf* OdResBuf::insert(OdResBuf* pChain)
{
  OdResBuf* pLast = last(pChain);
  // The old next moves behind the chain with the reference this buffer held.
  OdResBuf* pOldNext = m_pNext;
  m_pNext = nullptr;
  pLast->m_pNext = pOldNext;
  setNext(pChain);
  return pChain;
}

OdString OdResBuf::getString() const
{
  if (!isTextKind(oddbDxfCodeType(m_code)) || formOf(m_code) != kStringForm)
    invalidResBuf();
  return cellAs<OdString>(m_cell);
}

void OdResBuf::setString(const OdString& value)
{
  if (!isTextKind(oddbDxfCodeType(m_code)) || formOf(m_code) != kStringForm)
    invalidResBuf();
  cellAs<OdString>(m_cell) = value;
}

bool OdResBuf::getBool() const
{
  switch (oddbDxfCodeType(m_code))
  {
  case kBool:
    return readRaw<OdUInt8>(m_cell) != 0;
  case kInteger16:
    return readRaw<OdInt16>(m_cell) != 0;
  default:
    invalidResBuf();
  }
}

void OdResBuf::setBool(bool value)
{
  if (oddbDxfCodeType(m_code) != kBool)
    invalidResBuf();
  writeRaw<OdUInt8>(m_cell, value ? 1 : 0);
}

OdInt16 OdResBuf::getInt8() const
{
  const Type kind = oddbDxfCodeType(m_code);
  if (kind != kInteger8 && kind != kInteger16)
    invalidResBuf();
  return readRaw<OdInt16>(m_cell);
}

void OdResBuf::setInt8(OdInt8 value)
{
  if (oddbDxfCodeType(m_code) != kInteger8)
    invalidResBuf();
  writeRaw<OdInt16>(m_cell, OdInt16(value));
}

OdInt16 OdResBuf::getInt16() const
{
  const Type kind = oddbDxfCodeType(m_code);
  if (kind != kInteger8 && kind != kInteger16 && kind != kInteger32)
    invalidResBuf();
  return readRaw<OdInt16>(m_cell);
}

void OdResBuf::setInt16(OdInt16 value)
{
  if (oddbDxfCodeType(m_code) != kInteger16)
    invalidResBuf();
  writeRaw<OdInt16>(m_cell, value);
}

OdInt32 OdResBuf::getInt32() const
{
  switch (oddbDxfCodeType(m_code))
  {
  case kInteger8:
  case kInteger16:
    return readRaw<OdInt16>(m_cell);
  case kInteger32:
    return readRaw<OdInt32>(m_cell);
  default:
    invalidResBuf();
  }
}

void OdResBuf::setInt32(OdInt32 value)
{
  if (oddbDxfCodeType(m_code) != kInteger32)
    invalidResBuf();
  writeRaw<OdInt32>(m_cell, value);
}

OdInt64 OdResBuf::getInt64() const
{
  switch (oddbDxfCodeType(m_code))
  {
  case kInteger8:
  case kInteger16:
    return readRaw<OdInt16>(m_cell);
  case kInteger32:
    return readRaw<OdInt32>(m_cell);
  case kInteger64:
    return readRaw<OdInt64>(m_cell);
  default:
    invalidResBuf();
  }
}

void OdResBuf::setInt64(OdInt64 value)
{
  if (oddbDxfCodeType(m_code) != kInteger64)
    invalidResBuf();
  writeRaw<OdInt64>(m_cell, value);
}

double OdResBuf::getDouble() const
{
  const Type kind = oddbDxfCodeType(m_code);
  if (kind != kDouble && kind != kAngle)
    invalidResBuf();
  return readRaw<double>(m_cell);
}

void OdResBuf::setDouble(double value)
{
  const Type kind = oddbDxfCodeType(m_code);
  if (kind != kDouble && kind != kAngle)
    invalidResBuf();
  writeRaw<double>(m_cell, value);
}

namespace
{
// The three doubles of a point code; null when the code holds no point.
const double* pointOf(int code, const unsigned char* cell)
{
  if (oddbDxfCodeType(code) != kPoint || formOf(code) != kPointForm)
    return nullptr;
  return readRaw<double*>(cell);
}
}  // namespace

OdGePoint3d OdResBuf::getPoint3d() const
{
  const double* p = pointOf(m_code, m_cell);
  if (!p)
    invalidGroupCode();
  return OdGePoint3d(p[0], p[1], p[2]);
}

void OdResBuf::setPoint3d(const OdGePoint3d& value)
{
  double* p = const_cast<double*>(pointOf(m_code, m_cell));
  if (!p)
    invalidResBuf();
  p[0] = value.x;
  p[1] = value.y;
  p[2] = value.z;
}

OdGePoint2d OdResBuf::getPoint2d() const
{
  const double* p = pointOf(m_code, m_cell);
  if (!p)
    invalidGroupCode();
  return OdGePoint2d(p[0], p[1]);
}

void OdResBuf::setPoint2d(const OdGePoint2d& value)
{
  double* p = const_cast<double*>(pointOf(m_code, m_cell));
  if (!p)
    invalidResBuf();
  p[0] = value.x;
  p[1] = value.y;
}

OdGeVector3d OdResBuf::getVector3d() const
{
  const double* p = pointOf(m_code, m_cell);
  if (!p)
    invalidGroupCode();
  return OdGeVector3d(p[0], p[1], p[2]);
}

void OdResBuf::setVector3d(const OdGeVector3d& value)
{
  setPoint3d(OdGePoint3d(value.x, value.y, value.z));
}

OdGeVector2d OdResBuf::getVector2d() const
{
  const double* p = pointOf(m_code, m_cell);
  if (!p)
    invalidGroupCode();
  return OdGeVector2d(p[0], p[1]);
}

void OdResBuf::setVector2d(const OdGeVector2d& value)
{
  setPoint2d(OdGePoint2d(value.x, value.y));
}

OdBinaryData OdResBuf::getBinaryChunk() const
{
  if (oddbDxfCodeType(m_code) != kBinaryChunk || formOf(m_code) != kBinaryForm)
    invalidGroupCode();
  return cellAs<OdBinaryData>(m_cell);
}

void OdResBuf::setBinaryChunk(const OdBinaryData& value)
{
  if (oddbDxfCodeType(m_code) != kBinaryChunk || formOf(m_code) != kBinaryForm)
    invalidResBuf();
  cellAs<OdBinaryData>(m_cell) = value;
}

OdDbHandle OdResBuf::getHandle() const
{
  const Type kind = oddbDxfCodeType(m_code);
  if (formOf(m_code) == kRawForm && isIdKind(kind))
    return OdDbHandle(readRaw<OdUInt64>(m_cell));
  if ((kind == kString || kind == kLayerName || kind == kHandle) && formOf(m_code) == kStringForm)
    return OdDbHandle::fromString(cellAs<OdString>(m_cell).c_str());
  invalidResBuf();
}

void OdResBuf::setHandle(const OdDbHandle& value)
{
  const Type kind = oddbDxfCodeType(m_code);
  if (formOf(m_code) == kRawForm && isIdKind(kind))
  {
    writeRaw<OdUInt64>(m_cell, OdUInt64(value));
    return;
  }
  if ((kind == kLayerName || kind == kHandle) && formOf(m_code) == kStringForm)
  {
    cellAs<OdString>(m_cell) = value.toString();
    return;
  }
  invalidResBuf();
}

OdDbObjectId OdResBuf::getObjectId(OdDbDatabase* pDb) const
{
  if (isIdCode(m_code))
    return cellAs<OdDbObjectId>(m_cell);
  if (!pDb)
    throw OdError(eNoDatabase);
  return pDb->idFromHandle(getHandle(), false);
}

void OdResBuf::setObjectId(const OdDbObjectId& value)
{
  if (isIdCode(m_code))
  {
    cellAs<OdDbObjectId>(m_cell) = value;
    return;
  }
  setHandle(value.getHandle());
}

OdCmColor OdResBuf::getColor() const
{
  if (m_code != kRtColor)
    invalidResBuf();
  return *readRaw<OdCmColor*>(m_cell);
}

void OdResBuf::setColor(const OdCmColor& value)
{
  if (m_code != kRtColor)
    invalidResBuf();
  *readRaw<OdCmColor*>(m_cell) = value;
}

OdResBufPtr OdResBuf::getResBuf() const
{
  if (m_code != kRtResBuf)
    invalidResBuf();
  // A held object of another class throws OdError_NotThatKindOfClass here.
  return OdResBufPtr(cellAs<OdRxObjectPtr>(m_cell));
}

void OdResBuf::setResBuf(OdResBuf* pValue)
{
  if (m_code != kRtResBuf)
    invalidResBuf();
  cellAs<OdRxObjectPtr>(m_cell) = pValue;
}

OdDbSelectionSetPtr OdResBuf::getSelectionSet() const
{
  if (m_code != kRtPickSet)
    invalidResBuf();
  return OdDbSelectionSetPtr(cellAs<OdRxObjectPtr>(m_cell));
}

void OdResBuf::setSelectionSet(OdDbSelectionSet* pValue)
{
  if (m_code != kRtPickSet)
    invalidResBuf();
  cellAs<OdRxObjectPtr>(m_cell) = pValue;
}

void OdResBuf::copyFrom(const OdRxObject* pSource)
{
  if (!pSource)
    return;
  OdResBufPtr pOther(pSource);  // throws OdError_NotThatKindOfClass for others
  if (pOther.get() == this)
    return;
  const int code = pOther->m_code;
  const Type kind = oddbDxfCodeType(code);
  // Refuse before anything changes.
  const bool special = carriesNoValue(code) || isIdCode(code) || code == kRtPickSet ||
                       code == kRtColor || code == kRtResBuf;
  if (!special && kind == kUnknown)
    invalidGroupCode();

  setRestype(code);
  if (carriesNoValue(code))
    return;
  if (isIdCode(code))
  {
    cellAs<OdDbObjectId>(m_cell) = cellAs<OdDbObjectId>(pOther->m_cell);
    return;
  }
  if (code == kRtPickSet || code == kRtResBuf)
  {
    cellAs<OdRxObjectPtr>(m_cell) = cellAs<OdRxObjectPtr>(pOther->m_cell);
    return;
  }
  if (code == kRtColor)
  {
    *readRaw<OdCmColor*>(m_cell) = *readRaw<OdCmColor*>(pOther->m_cell);
    return;
  }
  switch (formOf(code))
  {
  case kStringForm:
    cellAs<OdString>(m_cell) = cellAs<OdString>(pOther->m_cell);
    return;
  case kPointForm:
    std::memcpy(readRaw<double*>(m_cell), readRaw<double*>(pOther->m_cell), 3 * sizeof(double));
    return;
  case kBinaryForm:
    cellAs<OdBinaryData>(m_cell) = cellAs<OdBinaryData>(pOther->m_cell);
    return;
  default:
    // Numbers and the handle values of the id kinds: the whole cell.
    std::memcpy(m_cell, pOther->m_cell, 8);
    return;
  }
}

bool OdResBuf::isEqual(const OdResBuf* pOther) const
{
  if (pOther == this)
    return true;
  if (!pOther || pOther->m_code != m_code)
    return false;
  const int code = m_code;
  if (code == kRtPickSet || code == kRtResBuf)
    return cellAs<OdRxObjectPtr>(m_cell).get() == cellAs<OdRxObjectPtr>(pOther->m_cell).get();
  if (code == kRtColor)  // the value and both names
    return *readRaw<OdCmColor*>(m_cell) == *readRaw<OdCmColor*>(pOther->m_cell);
  if (isIdCode(code))
    return cellAs<OdDbObjectId>(m_cell) == cellAs<OdDbObjectId>(pOther->m_cell);
  if (code == -3 || carriesNoValue(code))
    return true;
  const Type kind = oddbDxfCodeType(code);
  switch (kind)
  {
  case kName:
  case kString:
  case kLayerName:
  case kHandle:
    return cellAs<OdString>(m_cell) == cellAs<OdString>(pOther->m_cell);
  case kBool:
  case kInteger8:
    return readRaw<OdUInt8>(m_cell) == readRaw<OdUInt8>(pOther->m_cell);
  case kInteger16:
    return readRaw<OdInt16>(m_cell) == readRaw<OdInt16>(pOther->m_cell);
  case kInteger32:
    return readRaw<OdInt32>(m_cell) == readRaw<OdInt32>(pOther->m_cell);
  case kInteger64:
    return readRaw<OdInt64>(m_cell) == readRaw<OdInt64>(pOther->m_cell);
  case kDouble:
  case kAngle:
  {
    const double difference = readRaw<double>(m_cell) - readRaw<double>(pOther->m_cell);
    return difference <= 1e-10 && difference >= -1e-10;
  }
  case kPoint:
    return getPoint3d().isEqualTo(pOther->getPoint3d());
  case kBinaryChunk:
  {
    const OdBinaryData& a = cellAs<OdBinaryData>(m_cell);
    const OdBinaryData& b = cellAs<OdBinaryData>(pOther->m_cell);
    return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.getPtr(), b.getPtr(), a.size()) == 0);
  }
  case kObjectId:
  case kSoftPointerId:
  case kHardPointerId:
  case kSoftOwnershipId:
  case kHardOwnershipId:
    return readRaw<OdUInt64>(m_cell) == readRaw<OdUInt64>(pOther->m_cell);
  default:
    invalidGroupCode();
  }
}
