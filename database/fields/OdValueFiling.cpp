// OdValue in DWG, DXF and result-buffer form.
#include <cstring>

#include "DbValueFiling.h"
#include "OdBinaryData.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdJulianDateTime.h"
#include "OdResBuf.h"
#include "OdTextIterator.h"
#include "OdValueImpl.h"

namespace
{
// The first version of the longer forms (AC1021).
const int kFirstR21Version = 26;
// Bytes read from a DWG stream at a time: a damaged count fails at the end of
// the data instead of allocating what it claims.
const OdUInt32 kReadSlice = 0x10000;

bool isKnownType(OdInt64 type)
{
  switch (type)
  {
    case OdValue::kTypeNone:
    case OdValue::kTypeInteger:
    case OdValue::kTypeReal:
    case OdValue::kTypeText:
    case OdValue::kTypeDate:
    case OdValue::kTypePoint2d:
    case OdValue::kTypePoint3d:
    case OdValue::kTypeObjectId:
    case OdValue::kTypeBuffer:
      return true;
    default:
      return false;
  }
}

int codePageOf(const OdDbFiler* pFiler)
{
  const OdDbDatabase* pDb = pFiler->database();
  return pDb ? pDb->getDWGCODEPAGE() : 0;
}

// A count of bytes that follow in the stream.
OdUInt32 readCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count < 0)
    throw OdError_DwgObjectImproperlyRead();
  return OdUInt32(count);
}

void readChunk(OdDbDwgFiler* pFiler, OdUInt32 count, OdBinaryData& bytes)
{
  bytes.clear();
  while (bytes.length() < count)
  {
    const OdUInt32 start = bytes.length();
    const OdUInt32 slice = count - start < kReadSlice ? count - start : kReadSlice;
    bytes.resize(start + slice);
    pFiler->readBytes(bytes.begin() + start, slice);
  }
}

void putInt64(OdUInt8* p, OdUInt64 value)
{
  for (int i = 0; i < 8; ++i)
    p[i] = OdUInt8(value >> (8 * i));
}

OdUInt64 getInt64(const OdUInt8* p)
{
  OdUInt64 value = 0;
  for (int i = 0; i < 8; ++i)
    value |= OdUInt64(p[i]) << (8 * i);
  return value;
}

void putDouble(OdUInt8* p, double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, sizeof(bits));
  putInt64(p, bits);
}

// A stored coordinate; zero, subnormal, infinite and not-a-number read as 0.
double getCoordinate(const OdBinaryData& bytes, OdUInt32 index)
{
  if (bytes.length() < (index + 1) * 8)
    return 0.0;
  const OdUInt64 bits = getInt64(bytes.asArrayPtr() + index * 8);
  const OdUInt64 exponent = (bits >> 52) & 0x7FF;
  if (exponent == 0 || exponent == 0x7FF)
    return 0.0;
  double value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

// The seconds of a date chunk of the version's form.
OdInt64 dateOfChunk(const OdBinaryData& bytes, int version)
{
  if (version >= kFirstR21Version)
    return oddbValueRecordToDate(bytes.asArrayPtr(), bytes.length());
  return bytes.length() < 8 ? 0 : OdInt64(getInt64(bytes.asArrayPtr()));
}

// The date chunk of the version's form.
OdBinaryData chunkOfDate(OdInt64 seconds, int version)
{
  OdBinaryData bytes;
  if (version >= kFirstR21Version)
  {
    bytes.resize(kValueDateRecordSize);
    oddbValueDateToRecord(seconds, bytes.begin());
  }
  else
  {
    bytes.resize(8);
    putInt64(bytes.begin(), OdUInt64(seconds));
  }
  return bytes;
}

// The zero of the data type for the kinds an unset value still carries.
void zeroUnsetPayload(OdValueImpl* pImpl, OdUInt32 type, bool withPoint)
{
  switch (type)
  {
    case OdValue::kTypeInteger:
      pImpl->setInt32(0);
      break;
    case OdValue::kTypeReal:
      pImpl->setDouble(0.0);
      break;
    case OdValue::kTypeText:
      pImpl->setString(OdString());
      break;
    case OdValue::kTypeDate:
      pImpl->setInt64(0);
      break;
    case OdValue::kTypePoint3d:
      if (withPoint)
        pImpl->setPoint3d(OdGePoint3d());
      break;
    default:
      break;
  }
}

// Texts are stored as 16-bit units from the longer forms on and by every
// filer that is not a file filer; file filers of older versions store the
// narrow text in the drawing's code page.
bool wideText(const OdDbFiler* pFiler, int version)
{
  return version >= kFirstR21Version || pFiler->filerType() != OdDbFiler::kFileFiler;
}

OdString readDwgText(OdDbDwgFiler* pFiler, int version)
{
  const OdUInt32 count = readCount(pFiler);
  OdBinaryData bytes;
  readChunk(pFiler, count, bytes);
  if (wideText(pFiler, version))
  {
    if (count < 4)
      return OdString();
    const OdUInt32 units = count / 2 - 1;
    OdString text;
    OdChar* p = text.getBuffer(int(units));
    for (OdUInt32 i = 0; i < units; ++i)
      p[i] = OdChar(bytes[i * 2] | (bytes[i * 2 + 1] << 8));
    p[units] = 0;
    text.releaseBuffer(int(units));
    return text;
  }
  if (count < 2)
    return OdString();
  return OdString(reinterpret_cast<const char*>(bytes.asArrayPtr()), int(count - 1), codePageOf(pFiler));
}

void writeDwgText(OdDbDwgFiler* pFiler, int version, const OdString& text)
{
  if (wideText(pFiler, version))
  {
    const int length = text.getLength();
    OdBinaryData bytes;
    bytes.resize(OdUInt32(length) * 2 + 2);
    const OdChar* p = text.c_str();
    for (int i = 0; i < length; ++i)
    {
      bytes[i * 2] = OdUInt8(p[i] & 0xFF);
      bytes[i * 2 + 1] = OdUInt8((p[i] >> 8) & 0xFF);
    }
    bytes[length * 2] = 0;
    bytes[length * 2 + 1] = 0;
    pFiler->writeInt32(OdInt32(bytes.length()));
    pFiler->writeBytes(bytes.asArrayPtr(), bytes.length());
    return;
  }
  const OdAnsiString narrow(text, codePageOf(pFiler));
  const OdUInt32 count = OdUInt32(narrow.getLength()) + 1;
  pFiler->writeInt32(OdInt32(count));
  pFiler->writeBytes(narrow.c_str(), count);
}

void writeDwgChunk(OdDbDwgFiler* pFiler, const OdBinaryData& bytes)
{
  pFiler->writeInt32(OdInt32(bytes.length()));
  if (!bytes.isEmpty())
    pFiler->writeBytes(bytes.asArrayPtr(), bytes.length());
}

// The text as groups of at most about 250 characters, never splitting a code:
// every piece after which more follows is group 2, the last group 1.
void writeDxfText(OdDbDxfFiler* pFiler, const OdString& text)
{
  if (text.getLength() <= 249)
  {
    pFiler->writeString(1, text);
    return;
  }
  OdTextIterator it(text.c_str(), text.getLength(), false, codePageOf(pFiler), nullptr, nullptr);
  OdString piece, next;
  int status = it.nextPiece(250, piece);
  while (status == 3)
  {
    status = it.nextPiece(250, next);
    if (next.isEmpty())
      break;
    pFiler->writeString(2, piece);
    piece = next;
  }
  pFiler->writeString(1, piece);
}
}  // namespace

void oddbValueDateToRecord(OdInt64 seconds, OdUInt8 record[kValueDateRecordSize])
{
  OdJulianDateTime date;
  try
  {
    date.setUnixTime(seconds);
  }
  catch (const OdError&)
  {
    date.setUnixTime(0);
  }
  OdInt16 month, day, year, hour, minute, second, millisecond;
  date.getDate(month, day, year);
  date.getTime(hour, minute, second, millisecond);
  const OdInt16 fields[8] = {year, month, 0, day, hour, minute, second, millisecond};
  for (int i = 0; i < 8; ++i)
  {
    record[i * 2] = OdUInt8(OdUInt16(fields[i]) & 0xFF);
    record[i * 2 + 1] = OdUInt8(OdUInt16(fields[i]) >> 8);
  }
}

OdInt64 oddbValueRecordToDate(const OdUInt8* pRecord, OdUInt32 size)
{
  if (size == 0)
    throw OdError_InvalidIndex();
  if (size < kValueDateRecordSize)
    return 0;
  OdInt16 fields[8];
  for (int i = 0; i < 8; ++i)
    fields[i] = OdInt16(pRecord[i * 2] | (pRecord[i * 2 + 1] << 8));
  OdJulianDateTime date;
  try
  {
    date.setDate(fields[1], fields[3], fields[0]);
    date.setTime(fields[4], fields[5], fields[6], fields[7]);
  }
  catch (const OdError&)
  {
    return 0;
  }
  return date.toUnixTime();
}

// ---- DWG ----

OdResult OdValue::readDwgFields(OdDbDwgFiler* pFiler)
{
  OdValueImpl* pImpl = m_pImpl;
  const int version = pFiler->dwgVersion();
  const bool longForm = version >= kFirstR21Version;
  const OdUInt32 flags = longForm ? OdUInt32(pFiler->readInt32()) : 0;
  const OdInt32 storedType = pFiler->readInt32();
  // The payload of a type this system does not know has an unknown layout.
  if (!isKnownType(storedType))
    throw OdError_DwgObjectImproperlyRead();
  OdUInt32 type = OdUInt32(storedType);
  if (longForm && (flags & kValueUnset))
    zeroUnsetPayload(pImpl, type, true);
  else
  {
    switch (type)
    {
      case kTypeNone:
        pImpl->setInt32(pFiler->readInt32());
        break;
      case kTypeInteger:
        pImpl->setInt32(pFiler->readInt32());
        break;
      case kTypeReal:
        pImpl->setDouble(pFiler->readDouble());
        break;
      case kTypeDate:
      {
        const OdUInt32 count = readCount(pFiler);
        OdBinaryData bytes;
        readChunk(pFiler, count, bytes);
        pImpl->setInt64(count == 0 ? 0 : dateOfChunk(bytes, version));
        break;
      }
      case kTypePoint2d:
      case kTypePoint3d:
      {
        const OdUInt32 count = readCount(pFiler);
        OdBinaryData bytes;
        readChunk(pFiler, count, bytes);
        if (type == kTypePoint2d)
          pImpl->setPoint2d(OdGePoint2d(getCoordinate(bytes, 0), getCoordinate(bytes, 1)));
        else
          pImpl->setPoint3d(OdGePoint3d(getCoordinate(bytes, 0), getCoordinate(bytes, 1), getCoordinate(bytes, 2)));
        break;
      }
      case kTypeObjectId:
        pImpl->setObjectId(pFiler->readHardPointerId());
        break;
      case kTypeBuffer:
        // Read as text, and held as one.
        type = kTypeText;
        pImpl->setString(readDwgText(pFiler, version));
        break;
      case kTypeText:
        pImpl->setString(readDwgText(pFiler, version));
        break;
      default:
        break;
    }
  }
  pImpl->m_dataType = type;
  pImpl->m_flags = flags;
  if (!longForm && type == kTypeNone)
    pImpl->m_flags = 3;
  if (longForm)
  {
    pImpl->m_unitType = OdUInt32(pFiler->readInt32());
    pImpl->m_format = pFiler->readString();
    pImpl->m_formattedText = pFiler->readString();
  }
  pImpl->matchPayloadToType();
  return eOk;
}

void OdValue::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  const OdValueImpl* pImpl = m_pImpl;
  const int version = pFiler->dwgVersion();
  const bool longForm = version >= kFirstR21Version;
  if (longForm)
    pFiler->writeInt32(OdInt32(pImpl->m_flags));
  OdUInt32 type = pImpl->m_dataType;
  if (!longForm && type == kTypeBuffer)
    type = kTypeNone;
  pFiler->writeInt32(OdInt32(type));
  if (!longForm || !pImpl->isUnset())
  {
    switch (type)
    {
      case kTypeNone:
        pFiler->writeInt32(0);
        break;
      case kTypeInteger:
        pFiler->writeInt32(pImpl->getInt32());
        break;
      case kTypeReal:
        pFiler->writeDouble(pImpl->getDouble());
        break;
      case kTypeText:
        writeDwgText(pFiler, version, pImpl->getString());
        break;
      case kTypeDate:
        writeDwgChunk(pFiler, chunkOfDate(pImpl->getInt64(), version));
        break;
      case kTypePoint2d:
      {
        const OdGePoint2d p = pImpl->getPoint2d();
        OdUInt8 bytes[16];
        putDouble(bytes, p.x);
        putDouble(bytes + 8, p.y);
        pFiler->writeInt32(16);
        pFiler->writeBytes(bytes, 16);
        break;
      }
      case kTypePoint3d:
      {
        const OdGePoint3d p = pImpl->getPoint3d();
        OdUInt8 bytes[24];
        putDouble(bytes, p.x);
        putDouble(bytes + 8, p.y);
        putDouble(bytes + 16, p.z);
        pFiler->writeInt32(24);
        pFiler->writeBytes(bytes, 24);
        break;
      }
      case kTypeObjectId:
        pFiler->writeSoftPointerId(pImpl->getObjectId());
        break;
      case kTypeBuffer:
        writeDwgChunk(pFiler, pImpl->getBuffer());
        break;
      default:
        break;
    }
  }
  if (longForm)
  {
    pFiler->writeInt32(OdInt32(pImpl->m_unitType));
    pFiler->writeString(pImpl->m_format);
    pFiler->writeString(pImpl->m_formattedText);
  }
}

// ---- DXF ----

OdResult OdValue::readDxfFields(OdDbDxfFiler* pFiler)
{
  OdValueImpl* pImpl = m_pImpl;
  const int version = pFiler->dwgVersion();
  const bool longForm = version >= kFirstR21Version;
  pImpl->m_flags = 0;
  OdString text;
  OdResult result = eOk;
  bool seen = false;
  bool ended = false;
  while (!ended && !(seen && !longForm) && !pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 1:
        text += pFiler->readString();
        pImpl->setString(text);
        pImpl->m_dataType = kTypeText;
        seen = true;
        break;
      case 2:
        text += pFiler->readString();
        pImpl->setString(text);
        break;
      case 11:
      {
        OdGePoint3d point;
        pFiler->readPoint3d(point);
        if (pImpl->m_dataType == kTypePoint2d)
          pImpl->setPoint2d(OdGePoint2d(point.x, point.y));
        else
          pImpl->setPoint3d(point);
        seen = true;
        break;
      }
      case 90:
        pImpl->m_dataType = OdUInt32(pFiler->readInt32());
        if (longForm && pImpl->isUnset())
          zeroUnsetPayload(pImpl, pImpl->m_dataType, false);
        break;
      case 91:
        pImpl->setInt32(pFiler->readInt32());
        seen = true;
        break;
      case 140:
        pImpl->setDouble(pFiler->readDouble());
        seen = true;
        break;
      case 92:
        // The chunk of group 310 brings its own size.
        pFiler->readInt32();
        break;
      case 93:
        pImpl->m_flags = OdUInt32(pFiler->readInt32());
        break;
      case 94:
        pImpl->m_unitType = OdUInt32(pFiler->readInt32());
        break;
      case 300:
        pImpl->m_format = pFiler->readString();
        break;
      case 302:
        pImpl->m_formattedText = pFiler->readString();
        break;
      case 304:
        pFiler->readString();
        ended = true;
        break;
      case 310:
      {
        OdBinaryData bytes;
        pFiler->readBinaryChunk(bytes);
        if (pImpl->m_dataType != kTypeDate)
          result = eInvalidResBuf;
        else
          pImpl->setInt64(dateOfChunk(bytes, version));
        seen = true;
        break;
      }
      case 330:
        pImpl->setObjectId(pFiler->readObjectId());
        seen = true;
        break;
      default:
        break;
    }
  }
  // A type this system does not know makes the value empty: its groups were
  // read, but nothing can format or write its payload.
  if (!isKnownType(pImpl->m_dataType))
    pImpl->m_dataType = kTypeNone;
  pImpl->matchPayloadToType();
  return result;
}

void OdValue::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  const OdValueImpl* pImpl = m_pImpl;
  const int version = pFiler->dwgVersion();
  const bool longForm = version >= kFirstR21Version;
  if (longForm)
    pFiler->writeInt32(93, OdInt32(pImpl->m_flags));
  OdUInt32 type = pImpl->m_dataType;
  if (!longForm && type == kTypeBuffer)
    type = kTypeNone;
  pFiler->writeInt32(90, OdInt32(type));
  switch (type)
  {
    case kTypeNone:
      pFiler->writeInt32(91, 0);
      break;
    case kTypeInteger:
      pFiler->writeInt32(91, pImpl->getInt32());
      break;
    case kTypeReal:
      pFiler->writeDouble(140, pImpl->getDouble());
      break;
    case kTypeText:
      writeDxfText(pFiler, pImpl->getString());
      break;
    case kTypeDate:
    {
      const OdBinaryData bytes = chunkOfDate(pImpl->getInt64(), version);
      pFiler->writeInt32(92, OdInt32(bytes.length()));
      pFiler->writeBinaryChunk(310, bytes.asArrayPtr(), bytes.length());
      break;
    }
    case kTypePoint2d:
    {
      const OdGePoint2d p = pImpl->getPoint2d();
      pFiler->writePoint3d(11, OdGePoint3d(p.x, p.y, 0.0));
      break;
    }
    case kTypePoint3d:
      pFiler->writePoint3d(11, pImpl->getPoint3d());
      break;
    case kTypeObjectId:
      pFiler->writeObjectId(330, pImpl->getObjectId());
      break;
    default:
      break;
  }
  if (longForm)
  {
    pFiler->writeInt32(94, OdInt32(pImpl->m_unitType));
    pFiler->writeString(300, pImpl->m_format);
    pFiler->writeString(302, pImpl->m_formattedText);
    pFiler->writeString(304, OdString(L"ACVALUE_END"));
  }
}

// ---- Result-buffer chains ----

bool OdValue::toResBuf(OdResBufPtr& pChain) const
{
  const OdValueImpl* pImpl = m_pImpl;
  OdResBufPtr pHead = OdResBuf::newResBuf(93);
  pHead->setInt32(OdInt32(pImpl->m_flags));
  OdResBuf* pLast = pHead.get();
  auto append = [&pLast](int code) {
    OdResBufPtr pNext = OdResBuf::newResBuf(code);
    pLast->setNext(pNext.get());
    pLast = pNext.get();
    return pLast;
  };
  append(90)->setInt32(OdInt32(pImpl->m_dataType));
  if (!pImpl->isUnset())
  {
    switch (pImpl->m_dataType)
    {
      case kTypeNone:
        append(91)->setInt32(0);
        break;
      case kTypeInteger:
        append(90)->setInt32(pImpl->getInt32());
        break;
      case kTypeReal:
        append(140)->setDouble(pImpl->getDouble());
        break;
      case kTypeText:
        append(1)->setString(pImpl->getString());
        break;
      case kTypeDate:
        append(92)->setInt32(8);
        append(310)->setBinaryChunk(chunkOfDate(pImpl->getInt64(), 0));
        break;
      case kTypePoint2d:
      {
        const OdGePoint2d p = pImpl->getPoint2d();
        append(11)->setPoint2d(p);
        break;
      }
      case kTypePoint3d:
        append(11)->setPoint3d(pImpl->getPoint3d());
        break;
      case kTypeObjectId:
        append(330)->setObjectId(pImpl->getObjectId());
        break;
      default:
        break;
    }
  }
  append(94)->setInt32(OdInt32(pImpl->m_unitType));
  append(300)->setString(pImpl->m_format);
  append(302)->setString(pImpl->m_formattedText);
  pChain = pHead;
  return true;
}

bool OdValue::setFromResBuf(const OdResBuf* pChain)
{
  OdValueImpl* pImpl = m_pImpl;
  for (const OdResBuf* p = pChain; p; p = p->next())
  {
    switch (p->restype())
    {
      case 1:
      case 5005:
        pImpl->putText(p->getString());
        break;
      case 11:
      case 5009:
        pImpl->putPoint3d(p->getPoint3d().x, p->getPoint3d().y, p->getPoint3d().z);
        break;
      case 90:
        p->getInt32();
        break;
      case 91:
        pImpl->putInteger(p->getInt32());
        break;
      case 92:
      case 5010:
        // The chunk brings its own size.
        break;
      case 93:
        pImpl->m_flags = OdUInt32(p->getInt32());
        break;
      case 94:
        pImpl->m_unitType = OdUInt32(p->getInt32());
        break;
      case 140:
      case 5001:
        pImpl->putReal(p->getDouble());
        break;
      case 280:
        pImpl->putInteger(OdInt8(p->getInt8()));
        break;
      case 290:
        pImpl->putInteger(p->getBool() ? 1 : 0);
        break;
      case 300:
        pImpl->m_format = p->getString();
        break;
      case 302:
        pImpl->m_formattedText = p->getString();
        break;
      case 310:
      {
        const OdBinaryData bytes = p->getBinaryChunk();
        if (pImpl->m_dataType == kTypeDate && bytes.length() >= 8)
          pImpl->putDate(OdInt64(getInt64(bytes.asArrayPtr())));
        break;
      }
      case 5002:
        pImpl->putPoint2d(p->getPoint2d().x, p->getPoint2d().y);
        break;
      case 5003:
        pImpl->putInteger(p->getInt16());
        break;
      case 5004:
      case 5008:
        pImpl->putReal(p->getDouble());
        pImpl->m_unitType = kUnitAngle;
        break;
      case 5011:
        pImpl->putInteger(p->getColor().colorIndex());
        break;
      default:
        break;
    }
  }
  pImpl->m_flags &= ~OdUInt32(kValueUnset);
  return true;
}
