// OdDbXrecDxfFiler: a DXF filer whose medium is the data of one xrecord.
#ifndef OD_ODDBXRECDXFFILER_H
#define OD_ODDBXRECDXFFILER_H

#include "OdDbDxfFiler.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdResBuf.h"
#include "RxObjectImpl.h"

// Code written against OdDbDxfFiler stores group-coded items in an xrecord
// and reads them back with the calls it uses for DXF files. Each write
// appends one item (the xrecord must be writable); each read takes the next
// item. Values travel as typed result buffers: no text or binary formatting
// and no angle conversion (radians stay radians). Reads go through an
// iterator made over the xrecord's data at construction, so items written
// through the same filer are not read back by it. Made counted or as a local
// object.
class OdDbXrecDxfFiler : public OdRxObjectImpl<OdDbDxfFiler>
{
 public:
  // Holds a reference to the xrecord; pDb (may be null) converts handles to
  // ids and is what database() answers.
  OdDbXrecDxfFiler(OdDbXrecord* pXrecord, OdDbDatabase* pDb);
  ~OdDbXrecDxfFiler() override;
  OdDbXrecDxfFiler(const OdDbXrecDxfFiler&) = delete;
  OdDbXrecDxfFiler& operator=(const OdDbXrecDxfFiler&) = delete;

  // Kind 1 (copy).
  FilerType filerType() const override;
  OdDbDatabase* database() const override;
  // 33 ("AC1032"), maintenance release 4.
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override;

  // Takes the next item (or, after pushBackItem, the same one again) and
  // answers its group code. OdError eNotApplicable past the last item.
  int nextGroupCode() override;
  // Only one item can be pushed back: a second call before the next
  // nextGroupCode throws OdError eNotApplicable.
  void pushBackItem() override;
  // False while an item is pushed back; otherwise whether no item remains.
  // Group codes 0 and 100 end nothing here.
  bool atEndOfSubclass() override;

  // The reads convert the item last taken (OdError_InvalidResBuf or OdError
  // eInvalidGroupCode when its kind does not fit; OdError eNotApplicable
  // before the first nextGroupCode).
  void readStringValue(OdString& value) override;
  bool readBool() override;
  OdInt8 readInt8() override;
  OdInt16 readInt16() override;
  OdInt32 readInt32() override;
  // 8- to 64-bit items, sign-extended; OdError_InvalidResBuf for any other.
  OdInt64 readInt64() override;
  OdUInt8 readUInt8() override;
  OdUInt16 readUInt16() override;
  OdUInt32 readUInt32() override;
  OdUInt64 readUInt64() override;
  OdDbHandle readHandle() override;
  // The item's handle as an id of the filer's database; OdError eNoDatabase
  // without one.
  OdDbObjectId readObjectId() override;
  // Both unchanged: no degree conversion.
  double readAngle() override;
  double readDouble() override;
  void readPoint2d(OdGePoint2d& value) override;
  void readPoint3d(OdGePoint3d& value) override;
  void readVector2d(OdGeVector2d& value) override;
  void readVector3d(OdGeVector3d& value) override;
  void readScale3d(OdGeScale3d& value) override;
  // Shares the item's buffer.
  void readBinaryChunk(OdBinaryData& value) override;

  // Each write appends one item; precisions are ignored and 2d values get z 0.
  void writeStringChars(int code, const OdString& value) override;
  void writeString(int code, const OdString& value) override;
  void writeBool(int code, bool value) override;
  void writeInt8(int code, OdInt8 value) override;
  void writeUInt8(int code, OdUInt8 value) override;
  void writeInt16(int code, OdInt16 value) override;
  void writeUInt16(int code, OdUInt16 value) override;
  void writeInt32(int code, OdInt32 value) override;
  void writeUInt32(int code, OdUInt32 value) override;
  // OdError_InvalidResBuf unless the code is of the 64-bit kind.
  void writeInt64(int code, OdInt64 value) override;
  void writeUInt64(int code, OdUInt64 value) override;
  void writeHandle(int code, OdDbHandle value) override;
  void writeObjectId(int code, OdDbObjectId value) override;
  // Radians are stored unchanged.
  void writeAngle(int code, double value, int precision = -1) override;
  void writeDouble(int code, double value, int precision = -1) override;
  void writePoint2d(int code, const OdGePoint2d& value, int precision = -1) override;
  void writePoint3d(int code, const OdGePoint3d& value, int precision = -1) override;
  void writeVector2d(int code, const OdGeVector2d& value, int precision = -1) override;
  void writeVector3d(int code, const OdGeVector3d& value, int precision = -1) override;
  void writeScale3d(int code, const OdGeScale3d& value, int precision = -1) override;
  void writeBinaryChunk(int code, const OdUInt8* pBytes, OdUInt32 nBytes) override;

 private:
  // The item last taken; OdError eNotApplicable when there is none.
  const OdResBuf* current() const;
  // Appends the item to the xrecord.
  void append(OdResBuf* pRb);

  OdDbXrecordIteratorPtr m_pIterator;
  OdDbXrecordPtr m_pXrecord;
  OdDbDatabase* m_pDb;
  OdResBufPtr m_pCurrent;
  bool m_bPushedBack;
};

#endif  // OD_ODDBXRECDXFFILER_H
