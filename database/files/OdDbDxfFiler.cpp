// Base behaviour of DXF filers: unsupported operations, the helpers every
// class's DXF code uses, and the one-group transfers through result buffers.
#include "OdDbDxfFiler.h"

#include <cstring>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDxfFiler, OdDbFiler)

void OdDbDxfFiler::seek(OdInt64, int)
{
  throw OdError(eNotApplicable);
}

OdUInt64 OdDbDxfFiler::tell() const
{
  throw OdError(eNotApplicable);
}

int OdDbDxfFiler::precision() const
{
  throw OdError(eNotApplicable);
}

void OdDbDxfFiler::setPrecision(int)
{
  throw OdError(eNotApplicable);
}

void OdDbDxfFiler::writeXDataStart() {}

bool OdDbDxfFiler::includesDefaultValues() const
{
  return false;
}

bool OdDbDxfFiler::atEndOfSubclass()
{
  throw OdError(eNotApplicable);
}

bool OdDbDxfFiler::atEndOfObject()
{
  throw OdError(eNotApplicable);
}

bool OdDbDxfFiler::atExtendedData()
{
  throw OdError(eNotApplicable);
}

bool OdDbDxfFiler::atSubclassMarker(const OdString&)
{
  throw OdError(eNotApplicable);
}

bool OdDbDxfFiler::atEmbeddedObjectStart()
{
  throw OdError(eNotApplicable);
}

int OdDbDxfFiler::nextGroupCode()
{
  throw OdError(eNotApplicable);
}

void OdDbDxfFiler::pushBackItem()
{
  throw OdError(eNotApplicable);
}

OdResBufPtr OdDbDxfFiler::readResBuf()
{
  const int code = nextGroupCode();
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  switch (oddbDxfCodeType(code))
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
    case OdDxfCode::kHandle:
      pRb->setString(readString());
      break;
    case OdDxfCode::kBool:
      pRb->setBool(readBool());
      break;
    case OdDxfCode::kInteger8:
      pRb->setInt8(readInt8());
      break;
    case OdDxfCode::kInteger16:
      pRb->setInt16(readInt16());
      break;
    case OdDxfCode::kInteger32:
      pRb->setInt32(readInt32());
      break;
    case OdDxfCode::kInteger64:
      pRb->setInt64(readInt64());
      break;
    case OdDxfCode::kDouble:
      pRb->setDouble(readDouble());
      break;
    case OdDxfCode::kAngle:
      pRb->setDouble(readAngle());
      break;
    case OdDxfCode::kPoint:
    {
      OdGePoint3d point;
      readPoint3d(point);
      pRb->setPoint3d(point);
      break;
    }
    case OdDxfCode::kBinaryChunk:
    {
      OdBinaryData data;
      readBinaryChunk(data);
      pRb->setBinaryChunk(data);
      break;
    }
    case OdDxfCode::kObjectId:
    case OdDxfCode::kSoftPointerId:
    case OdDxfCode::kHardPointerId:
    case OdDxfCode::kSoftOwnershipId:
    case OdDxfCode::kHardOwnershipId:
      pRb->setHandle(readObjectId().getHandle());
      break;
    case OdDxfCode::kUnknown:
      break;
  }
  return pRb;
}

void OdDbDxfFiler::writeResBuf(const OdResBuf& rb)
{
  const int code = rb.restype();
  switch (oddbDxfCodeType(code))
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
    case OdDxfCode::kHandle:
      writeString(code, rb.getString());
      break;
    case OdDxfCode::kBool:
      writeBool(code, rb.getBool());
      break;
    case OdDxfCode::kInteger8:
      writeInt8(code, OdInt8(rb.getInt8() & 0xFF));
      break;
    case OdDxfCode::kInteger16:
      writeInt16(code, rb.getInt16());
      break;
    case OdDxfCode::kInteger32:
      writeInt32(code, rb.getInt32());
      break;
    case OdDxfCode::kInteger64:
      writeInt64(code, rb.getInt64());
      break;
    case OdDxfCode::kDouble:
      writeDouble(code, rb.getDouble(), -1);
      break;
    case OdDxfCode::kAngle:
      writeAngle(code, rb.getDouble(), -1);
      break;
    case OdDxfCode::kPoint:
      writePoint3d(code, rb.getPoint3d(), -1);
      break;
    case OdDxfCode::kBinaryChunk:
      writeBinaryData(code, rb.getBinaryChunk());
      break;
    case OdDxfCode::kObjectId:
    case OdDxfCode::kSoftPointerId:
    case OdDxfCode::kHardPointerId:
    case OdDxfCode::kSoftOwnershipId:
    case OdDxfCode::kHardOwnershipId:
      writeObjectId(code, rb.getObjectId(database()));
      break;
    case OdDxfCode::kUnknown:
      break;
  }
}

void OdDbDxfFiler::copyItem(OdDbDxfFiler* pSource)
{
  if (!pSource) throw OdError(eNullObjectPointer);
  const int code = pSource->nextGroupCode();
  switch (oddbDxfCodeType(code))
  {
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
    case OdDxfCode::kHandle:
      writeString(code, pSource->readString());
      break;
    case OdDxfCode::kBool:
      writeBool(code, pSource->readBool());
      break;
    case OdDxfCode::kInteger8:
      writeInt8(code, pSource->readInt8());
      break;
    case OdDxfCode::kInteger16:
      writeInt16(code, pSource->readInt16());
      break;
    case OdDxfCode::kInteger32:
      writeInt32(code, pSource->readInt32());
      break;
    case OdDxfCode::kInteger64:
      writeInt64(code, pSource->readInt64());
      break;
    case OdDxfCode::kDouble:
      writeDouble(code, pSource->readDouble(), -1);
      break;
    case OdDxfCode::kAngle:
      writeAngle(code, pSource->readAngle(), -1);
      break;
    case OdDxfCode::kPoint:
    {
      OdGePoint3d point;
      pSource->readPoint3d(point);
      writePoint3d(code, point, -1);
      break;
    }
    case OdDxfCode::kBinaryChunk:
    {
      OdBinaryData data;
      pSource->readBinaryChunk(data);
      writeBinaryData(code, data);
      break;
    }
    case OdDxfCode::kObjectId:
    case OdDxfCode::kSoftPointerId:
    case OdDxfCode::kHardPointerId:
    case OdDxfCode::kSoftOwnershipId:
    case OdDxfCode::kHardOwnershipId:
      writeObjectId(code, pSource->readObjectId());
      break;
    case OdDxfCode::kUnknown:
      break;
  }
}

void OdDbDxfFiler::writeSubclassMarker(const OdString& className)
{
  writeString(100, className);
}

void OdDbDxfFiler::writeEmbeddedObjectStart()
{
  writeString(101, OdString(L"Embedded Object"));
}

void OdDbDxfFiler::writeStringIfNotEmpty(int code, const OdString& value)
{
  if (!value.isEmpty() || includesDefaultValues()) writeString(code, value);
}

void OdDbDxfFiler::writeBoolIfNotDefault(int code, bool value, bool defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeBool(code, value);
}

void OdDbDxfFiler::writeInt8IfNotDefault(int code, OdInt8 value, OdInt8 defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeInt8(code, value);
}

void OdDbDxfFiler::writeUInt8IfNotDefault(int code, OdUInt8 value, OdUInt8 defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeUInt8(code, value);
}

void OdDbDxfFiler::writeInt16IfNotDefault(int code, OdInt16 value, OdInt16 defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeInt16(code, value);
}

void OdDbDxfFiler::writeUInt16IfNotDefault(int code, OdUInt16 value, OdUInt16 defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeUInt16(code, value);
}

void OdDbDxfFiler::writeInt32IfNotDefault(int code, OdInt32 value, OdInt32 defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeInt32(code, value);
}

void OdDbDxfFiler::writeUInt32IfNotDefault(int code, OdUInt32 value, OdUInt32 defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeUInt32(code, value);
}

void OdDbDxfFiler::writeInt64IfNotDefault(int code, OdInt64 value, OdInt64 defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeInt64(code, value);
}

void OdDbDxfFiler::writeUInt64IfNotDefault(int code, OdUInt64 value, OdUInt64 defaultValue)
{
  if (value != defaultValue || includesDefaultValues()) writeUInt64(code, value);
}

void OdDbDxfFiler::writeObjectIdIfNotNull(int code, OdDbObjectId value)
{
  if (!value.isNull() || includesDefaultValues()) writeObjectId(code, value);
}

void OdDbDxfFiler::writeAngleIfNotDefault(int code, double value, double defaultValue, int precision)
{
  if (!(value == defaultValue) || includesDefaultValues()) writeAngle(code, value, precision);
}

void OdDbDxfFiler::writeDoubleIfNotDefault(int code, double value, double defaultValue, int precision)
{
  if (!(value == defaultValue) || includesDefaultValues()) writeDouble(code, value, precision);
}

void OdDbDxfFiler::writePoint2dIfNotDefault(int code, const OdGePoint2d& value,
                                            const OdGePoint2d& defaultValue, int precision)
{
  if (!value.isEqualTo(defaultValue) || includesDefaultValues()) writePoint2d(code, value, precision);
}

void OdDbDxfFiler::writePoint3dIfNotDefault(int code, const OdGePoint3d& value,
                                            const OdGePoint3d& defaultValue, int precision)
{
  if (!value.isEqualTo(defaultValue) || includesDefaultValues()) writePoint3d(code, value, precision);
}

void OdDbDxfFiler::writeVector2dIfNotDefault(int code, const OdGeVector2d& value,
                                             const OdGeVector2d& defaultValue, int precision)
{
  if (value != defaultValue || includesDefaultValues()) writeVector2d(code, value, precision);
}

void OdDbDxfFiler::writeVector3dIfNotDefault(int code, const OdGeVector3d& value,
                                             const OdGeVector3d& defaultValue, int precision)
{
  if (value != defaultValue || includesDefaultValues()) writeVector3d(code, value, precision);
}

void OdDbDxfFiler::writeBinaryData(int code, const OdBinaryData& value)
{
  writeBinaryChunk(code, value.getPtr(), OdUInt32(value.length()));
}

OdString OdDbDxfFiler::readString()
{
  OdString value;
  readStringValue(value);
  return value;
}
