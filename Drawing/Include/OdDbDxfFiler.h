// OdDbDxfFiler: the group-by-group interface through which objects read and
// write their DXF form.
#ifndef OD_ODDBDXFFILER_H
#define OD_ODDBDXFFILER_H

#include "OdBinaryData.h"
#include "OdDbFiler.h"
#include "OdDbHandle.h"
#include "OdDbObjectId.h"
#include "OdDxfCode.h"
#include "OdSmartPtr.h"
#include "OdString.h"

class OdGePoint2d;
class OdGePoint3d;
class OdGeVector2d;
class OdGeVector3d;
class OdGeScale3d;
class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;

// A DXF filer is a stream of groups, each a group code and one value whose kind
// follows from the code (oddbDxfCodeType). The current group is the one the last
// nextGroupCode returned; the read operations convert its value. Operations a
// filer does not support throw OdError eNotApplicable (4).
class OdDbDxfFiler : public OdDbFiler
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDxfFiler);

  // Moves in the underlying stream: origin 0 from the start, 1 from the current
  // position.
  virtual void seek(OdInt64 offset, int origin);
  virtual OdUInt64 tell() const;
  // Decimal digits for reals.
  virtual int precision() const;
  virtual void setPrecision(int precision);
  // File filers write no marker ahead of extended data; its first 1001 group
  // starts it.
  virtual void writeXDataStart();
  // Whether values equal to their defaults are written too; false.
  virtual bool includesDefaultValues() const;

  // Peeking questions about the next group: the group stays unread unless it
  // is the marker asked for.
  virtual bool atEndOfSubclass();
  virtual bool atEndOfObject();
  virtual bool atExtendedData();
  virtual bool atSubclassMarker(const OdString& className);
  virtual bool atEmbeddedObjectStart();

  // Reads the next group and answers its code.
  virtual int nextGroupCode();
  // Reads the next group into a new result buffer.
  virtual OdResBufPtr readResBuf();
  // Writes the value of a result buffer with its code; a code of no kind
  // writes nothing.
  virtual void writeResBuf(const OdResBuf& rb);
  // The next nextGroupCode answers the current group again.
  virtual void pushBackItem();

  virtual void readStringValue(OdString& value) = 0;
  virtual bool readBool() = 0;
  virtual OdInt8 readInt8() = 0;
  virtual OdInt16 readInt16() = 0;
  virtual OdInt32 readInt32() = 0;
  virtual OdInt64 readInt64() = 0;
  virtual OdUInt8 readUInt8() = 0;
  virtual OdUInt16 readUInt16() = 0;
  virtual OdUInt32 readUInt32() = 0;
  virtual OdUInt64 readUInt64() = 0;
  virtual OdDbHandle readHandle() = 0;
  virtual OdDbObjectId readObjectId() = 0;
  // Radians.
  virtual double readAngle() = 0;
  virtual double readDouble() = 0;
  virtual void readPoint2d(OdGePoint2d& value) = 0;
  virtual void readPoint3d(OdGePoint3d& value) = 0;
  virtual void readVector2d(OdGeVector2d& value) = 0;
  virtual void readVector3d(OdGeVector3d& value) = 0;
  virtual void readScale3d(OdGeScale3d& value) = 0;
  virtual void readBinaryChunk(OdBinaryData& value) = 0;

  // Reads the next group from pSource and writes it here with the same code.
  virtual void copyItem(OdDbDxfFiler* pSource);

  // Text that is always converted and escaped (names).
  virtual void writeStringChars(int code, const OdString& value) = 0;
  virtual void writeString(int code, const OdString& value) = 0;
  virtual void writeBool(int code, bool value) = 0;
  virtual void writeInt8(int code, OdInt8 value) = 0;
  virtual void writeUInt8(int code, OdUInt8 value) = 0;
  virtual void writeInt16(int code, OdInt16 value) = 0;
  virtual void writeUInt16(int code, OdUInt16 value) = 0;
  virtual void writeInt32(int code, OdInt32 value) = 0;
  virtual void writeUInt32(int code, OdUInt32 value) = 0;
  virtual void writeInt64(int code, OdInt64 value) = 0;
  virtual void writeUInt64(int code, OdUInt64 value) = 0;
  virtual void writeHandle(int code, OdDbHandle value) = 0;
  virtual void writeObjectId(int code, OdDbObjectId value) = 0;
  // Radians; a precision of -1 stands for the filer's.
  virtual void writeAngle(int code, double value, int precision = -1) = 0;
  virtual void writeDouble(int code, double value, int precision = -1) = 0;
  virtual void writePoint2d(int code, const OdGePoint2d& value, int precision = -1) = 0;
  virtual void writePoint3d(int code, const OdGePoint3d& value, int precision = -1) = 0;
  virtual void writeVector2d(int code, const OdGeVector2d& value, int precision = -1) = 0;
  virtual void writeVector3d(int code, const OdGeVector3d& value, int precision = -1) = 0;
  virtual void writeScale3d(int code, const OdGeScale3d& value, int precision = -1) = 0;
  virtual void writeBinaryChunk(int code, const OdUInt8* pBytes, OdUInt32 nBytes) = 0;

  // Helpers used by the DXF code of every class. The IfNotDefault forms write
  // only a value that differs from its default (or every value when
  // includesDefaultValues answers true).
  void writeSubclassMarker(const OdString& className);
  void writeEmbeddedObjectStart();
  void writeStringIfNotEmpty(int code, const OdString& value);
  void writeBoolIfNotDefault(int code, bool value, bool defaultValue);
  void writeInt8IfNotDefault(int code, OdInt8 value, OdInt8 defaultValue);
  void writeUInt8IfNotDefault(int code, OdUInt8 value, OdUInt8 defaultValue);
  void writeInt16IfNotDefault(int code, OdInt16 value, OdInt16 defaultValue);
  void writeUInt16IfNotDefault(int code, OdUInt16 value, OdUInt16 defaultValue);
  void writeInt32IfNotDefault(int code, OdInt32 value, OdInt32 defaultValue);
  void writeUInt32IfNotDefault(int code, OdUInt32 value, OdUInt32 defaultValue);
  void writeInt64IfNotDefault(int code, OdInt64 value, OdInt64 defaultValue);
  void writeUInt64IfNotDefault(int code, OdUInt64 value, OdUInt64 defaultValue);
  void writeObjectIdIfNotNull(int code, OdDbObjectId value);
  // Doubles count as defaults only when exactly equal (a NaN is always written).
  void writeAngleIfNotDefault(int code, double value, double defaultValue, int precision = -1);
  void writeDoubleIfNotDefault(int code, double value, double defaultValue, int precision = -1);
  // Points and vectors are compared under the global default tolerance.
  void writePoint2dIfNotDefault(int code, const OdGePoint2d& value, const OdGePoint2d& defaultValue,
                                int precision = -1);
  void writePoint3dIfNotDefault(int code, const OdGePoint3d& value, const OdGePoint3d& defaultValue,
                                int precision = -1);
  void writeVector2dIfNotDefault(int code, const OdGeVector2d& value, const OdGeVector2d& defaultValue,
                                 int precision = -1);
  void writeVector3dIfNotDefault(int code, const OdGeVector3d& value, const OdGeVector3d& defaultValue,
                                 int precision = -1);
  void writeBinaryData(int code, const OdBinaryData& value);
  OdString readString();
};

typedef OdSmartPtr<OdDbDxfFiler> OdDbDxfFilerPtr;

#endif  // OD_ODDBDXFFILER_H
