// OdDbDwgFiler: the binary filer through which every object files its fields.
#ifndef OD_ODDBDWGFILER_H
#define OD_ODDBDWGFILER_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbFiler.h"
#include "OdDbHandle.h"
#include "OdDbObjectId.h"
#include "OdString.h"

// A reader reads its values in exactly the order and with exactly the
// operations the writer used: the encodings carry no type information. Reading
// past the end of the data throws OdError_DwgObjectImproperlyRead (83).
struct OdDwgBitData;

class OdDbDwgFiler : public OdDbFiler
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDwgFiler);

  // Origins of seek.
  enum SeekType
  {
    kSeekFromStart = 0,
    kSeekFromCurrent = 1,
    kSeekFromEnd = 2
  };

  // Reference kinds of addReference.
  enum ReferenceType
  {
    kSoftPointerRef = 0,
    kHardPointerRef = 1,
    kSoftOwnershipRef = 2,
    kHardOwnershipRef = 3
  };

  // Positions are in the filer's own unit (bits for the DWG bit streams).
  virtual void seek(OdInt64 offset, SeekType origin) = 0;
  virtual OdUInt64 tell() const = 0;

  virtual bool readBool() = 0;
  virtual OdString readString() = 0;
  // Reads count bytes into pDest.
  virtual void readBytes(void* pDest, OdUInt32 count) = 0;
  virtual OdInt8 readInt8() = 0;
  virtual OdUInt8 readUInt8() = 0;
  virtual OdInt16 readInt16() = 0;
  virtual OdInt32 readInt32() = 0;
  virtual OdInt64 readInt64() = 0;
  // Eight bytes through readBytes, least significant first.
  virtual OdUInt64 readRaw64();
  virtual double readDouble() = 0;
  virtual OdDbHandle readDbHandle() = 0;
  virtual OdDbObjectId readSoftOwnershipId() = 0;
  virtual OdDbObjectId readHardOwnershipId() = 0;
  virtual OdDbObjectId readHardPointerId() = 0;
  virtual OdDbObjectId readSoftPointerId() = 0;
  virtual OdGePoint2d readPoint2d() = 0;
  virtual OdGePoint3d readPoint3d() = 0;
  virtual OdGeVector2d readVector2d() = 0;
  virtual OdGeVector3d readVector3d() = 0;
  virtual OdGeScale3d readScale3d() = 0;

  virtual void writeBool(bool value) = 0;
  virtual void writeString(const OdString& value) = 0;
  virtual void writeBytes(const void* pSource, OdUInt32 count) = 0;
  virtual void writeInt8(OdInt8 value) = 0;
  virtual void writeUInt8(OdUInt8 value) = 0;
  virtual void writeInt16(OdInt16 value) = 0;
  virtual void writeInt32(OdInt32 value) = 0;
  virtual void writeInt64(OdInt64 value) = 0;
  // Eight bytes through writeBytes, least significant first.
  virtual void writeRaw64(OdUInt64 value);
  virtual void writeDouble(double value) = 0;
  virtual void writeDbHandle(const OdDbHandle& value) = 0;
  virtual void writeSoftOwnershipId(const OdDbObjectId& id) = 0;
  virtual void writeHardOwnershipId(const OdDbObjectId& id) = 0;
  virtual void writeSoftPointerId(const OdDbObjectId& id) = 0;
  virtual void writeHardPointerId(const OdDbObjectId& id) = 0;
  virtual void writePoint2d(const OdGePoint2d& value) = 0;
  virtual void writePoint3d(const OdGePoint3d& value) = 0;
  virtual void writeVector2d(const OdGeVector2d& value) = 0;
  virtual void writeVector3d(const OdGeVector3d& value) = 0;
  virtual void writeScale3d(const OdGeScale3d& value) = 0;

  // Whether the filer wants the object's references through addReference; true.
  virtual bool usesReferences() const;
  // Queues an owned id (kinds 2 and 3) once in the controller's reference list
  // and marks hard-pointed ids (kind 1). Ignored without a controller, for a null
  // id, for an id of another database and for an erased object.
  virtual void addReference(const OdDbObjectId& id, ReferenceType kind);

  // Raw bits of a record the reader keeps without knowing them: copies the
  // bits from the position to the end of the data and answers their count;
  // writes such bits back. Only the DWG bit stream has them: other filers
  // throw OdError_NotThatKindOfClass.
  virtual OdUInt64 copyBitsTo(OdDwgBitData* pBits);
  virtual void writeBits(const OdDwgBitData& bits);
};

typedef OdSmartPtr<OdDbDwgFiler> OdDbDwgFilerPtr;

#endif  // OD_ODDBDWGFILER_H
