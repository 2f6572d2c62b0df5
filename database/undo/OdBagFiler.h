// OdBagFiler: a DXF filer whose file is a chain of result buffers in memory.
#ifndef OD_ODBAGFILER_H
#define OD_ODBAGFILER_H

#include "OdDbCommonDxfFilerImpl.h"
#include "OdResBuf.h"

// One buffer per group. The filer works on a cursor: reading moves it forward,
// writing inserts after it (dropping whatever followed), and the group tests
// look at the buffer after it. Code -9999 stands for "no group". Created per
// conversion (counted), attached to one chain and released; the chain lives
// on while its head is held.
class OdBagFiler : public OdDbCommonDxfFilerImpl
{
 public:
  ODRX_DECLARE_MEMBERS(OdBagFiler);

  enum
  {
    kNoGroup = -9999
  };

  OdBagFiler() = default;

  // Attaches a chain (null for an empty one) with the database its handles
  // belong to and the file version its groups follow. The cursor goes to the
  // head, or past it when the head is the object name group (-1), and stands
  // unread: the first nextGroupCode answers it.
  void attachChain(OdDbDatabase* pDb, int version, OdResBuf* pChain);
  OdResBufPtr chain() const { return m_pHead; }
  OdResBufPtr currentItem() const { return m_pCursor; }
  // Puts the buffer after the cursor (dropping what followed) and moves onto
  // it; without a cursor the buffer becomes the cursor, and the head when the
  // bag has none.
  void appendItem(OdResBuf* pItem);
  // Appends a new item of the group code holding the value set by `setter`.
  template <class Setter, class Value>
  void appendValue(int code, Setter setter, const Value& value);

  // Adds an object made from a chain, no entity, to the owner of its kind:
  // opens the owner that ownerId finds in pDb for write (throwing), casts it
  // to Owner and adds the object (a symbol table record by
  // OdDbSymbolTable::add). Answers eOk, or the code of any OdError raised on
  // the way (a wrong owner class: OdError_NotThatKindOfClass's code).
  template <class Owner>
  static OdResult addToOwner(OdDbDatabase* pDb, OdDbObjectId (*ownerId)(OdDbDatabase*), OdDbObject* pObject);
  // The insertion for pObject's kind, the kinds tested in a fixed order;
  // eOk and nothing done for a kind that has no owner table here.
  static OdResult addToOwnerOfKind(OdDbDatabase* pDb, OdDbObject* pObject);

  FilerType filerType() const override;
  OdDbDatabase* database() const override;
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override;

  // Origin 0: to the head and `offset` buffers on, stopping at the last one;
  // origin 2 (offset 0 only): to the last buffer. Origin 1, a negative offset
  // or an offset from the end throw OdError eInvalidInput.
  void seek(OdInt64 offset, int origin) override;
  // Buffers from the head to the cursor; the chain length past the end.
  OdUInt64 tell() const override;
  int precision() const override;
  // OdError eNotApplicable.
  void setPrecision(int precision) override;
  void writeXDataStart() override;
  bool includesDefaultValues() const override;

  bool atEndOfSubclass() override;
  bool atEndOfObject() override;
  bool atExtendedData() override;
  bool atSubclassMarker(const OdString& className) override;
  bool atEmbeddedObjectStart() override;

  int nextGroupCode() override;
  // The buffer itself (shared), or null past the end.
  OdResBufPtr readResBuf() override;
  void writeResBuf(const OdResBuf& rb) override;
  void pushBackItem() override;

  // The readers convert the cursor's value (OdError_InvalidResBuf or
  // eInvalidGroupCode for a value of another kind). Without a cursor the
  // number readers answer 0 (false) and the others leave their argument alone.
  void readStringValue(OdString& value) override;
  bool readBool() override;
  OdInt8 readInt8() override;
  OdInt16 readInt16() override;
  OdInt32 readInt32() override;
  OdInt64 readInt64() override;
  OdUInt8 readUInt8() override;
  OdUInt16 readUInt16() override;
  OdUInt32 readUInt32() override;
  OdUInt64 readUInt64() override;
  OdDbHandle readHandle() override;
  // Handle groups need the attached database (OdError eNoDatabase).
  OdDbObjectId readObjectId() override;
  // Angles are stored as given: no unit conversion.
  double readAngle() override;
  double readDouble() override;
  void readPoint2d(OdGePoint2d& value) override;
  void readPoint3d(OdGePoint3d& value) override;
  void readVector2d(OdGeVector2d& value) override;
  void readVector3d(OdGeVector3d& value) override;
  void readScale3d(OdGeScale3d& value) override;
  void readBinaryChunk(OdBinaryData& value) override;

  // Each write appends one buffer with the code; a code that does not take
  // the value's kind throws OdError_InvalidResBuf and appends nothing.
  void writeStringChars(int code, const OdString& value) override;
  void writeString(int code, const OdString& value) override;
  void writeBool(int code, bool value) override;
  void writeInt8(int code, OdInt8 value) override;
  void writeUInt8(int code, OdUInt8 value) override;
  void writeInt16(int code, OdInt16 value) override;
  void writeUInt16(int code, OdUInt16 value) override;
  void writeInt32(int code, OdInt32 value) override;
  void writeUInt32(int code, OdUInt32 value) override;
  void writeInt64(int code, OdInt64 value) override;
  void writeUInt64(int code, OdUInt64 value) override;
  void writeHandle(int code, OdDbHandle value) override;
  // Codes -1, -2 and 5006 keep the id, the others its handle.
  void writeObjectId(int code, OdDbObjectId value) override;
  void writeAngle(int code, double value, int precision = -1) override;
  void writeDouble(int code, double value, int precision = -1) override;
  void writePoint2d(int code, const OdGePoint2d& value, int precision = -1) override;
  void writePoint3d(int code, const OdGePoint3d& value, int precision = -1) override;
  void writeVector2d(int code, const OdGeVector2d& value, int precision = -1) override;
  void writeVector3d(int code, const OdGeVector3d& value, int precision = -1) override;
  void writeScale3d(int code, const OdGeScale3d& value, int precision = -1) override;
  // The bytes are copied. A null pointer with bytes to copy, or a range that
  // wraps around the address space, throws OdError eInvalidInput.
  void writeBinaryChunk(int code, const OdUInt8* pBytes, OdUInt32 nBytes) override;

 private:
  OdResBuf* nextItem() const;
  // Sets the cursor's next buffer (releasing what followed) and moves onto it.
  void linkAfterCursor(OdResBuf* pItem);

  OdResBufPtr m_pHead;
  OdResBufPtr m_pCursor;
  OdDbDatabase* m_pDb = nullptr;
  bool m_bCursorUnread = true;
  int m_version = 33;
};

typedef OdSmartPtr<OdBagFiler> OdBagFilerPtr;

#endif  // OD_ODBAGFILER_H
