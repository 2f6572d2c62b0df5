// OdResBuf: one typed value in a chain of values keyed by group code.
#ifndef OD_ODRESBUF_H
#define OD_ODRESBUF_H

#include "OdBinaryData.h"
#include "OdDbObjectId.h"
#include "OdDxfCode.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdCmColor;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector2d;
class OdGeVector3d;
class OdResBuf;
class OdDbSelectionSet;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;
typedef OdSmartPtr<OdDbSelectionSet> OdDbSelectionSetPtr;

// The value kind follows from the group code alone (oddbDxfCodeType); a few
// application codes hold special values:
//   -1, -2, 5006  an object id          5007  a selection set (shared)
//   5011          a colour              5023  a nested result buffer (shared)
//   5000, 5014, 5016-5019, 5021  no value
// Accessors of the wrong kind throw OdError_InvalidResBuf (68), the point and
// binary getters OdError eInvalidGroupCode (67); a failed access changes nothing.
// The buffer owns the rest of its chain through `next`.
class OdResBuf : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdResBuf);

  enum
  {
    kRtNone = 5000,
    kRtDouble = 5001,
    kRtPoint = 5002,
    kRtShort = 5003,
    kRtAngle = 5004,
    kRtString = 5005,
    kRtEntName = 5006,
    kRtPickSet = 5007,
    kRtOrient = 5008,
    kRt3dPoint = 5009,
    kRtLong = 5010,
    kRtColor = 5011,
    kRtVoid = 5014,
    kRtListBeg = 5016,
    kRtListEnd = 5017,
    kRtDote = 5018,
    kRtNil = 5019,
    kRtDxf0 = 5020,
    kRtT = 5021,
    kRtResBuf = 5023,
    kDxfRegAppName = 1001
  };

  OdResBuf();
  OdResBuf(const OdResBuf&) = delete;
  OdResBuf& operator=(const OdResBuf&) = delete;
  // Destroys the value and lets go of the chain behind it without recursion.
  ~OdResBuf() override;

  // A new buffer made through the registered class; OdError eNotInitializedYet
  // when the class is not registered.
  static OdResBufPtr newResBuf(int code = kRtNone);

  int restype() const { return m_code; }
  // Changes the code. When the new code keeps its value in another form, the old
  // value is destroyed and the new form's default made; else the value's bits
  // stay and are read under the new kind.
  void setRestype(int code);

  OdResBufPtr next() const;
  // Answers the new next; the old next loses this buffer's reference.
  OdResBuf* setNext(OdResBuf* pNext);
  // The last buffer of the chain from pStart; OdError eNullObjectPointer for null.
  static OdResBuf* last(OdResBuf* pStart);
  // Splices the chain from pChain in after this buffer; answers pChain.
  OdResBuf* insert(OdResBuf* pChain);

  OdString getString() const;
  void setString(const OdString& value);
  bool getBool() const;
  void setBool(bool value);
  OdInt16 getInt8() const;
  void setInt8(OdInt8 value);
  OdInt16 getInt16() const;
  void setInt16(OdInt16 value);
  OdInt32 getInt32() const;
  void setInt32(OdInt32 value);
  OdInt64 getInt64() const;
  void setInt64(OdInt64 value);
  double getDouble() const;
  void setDouble(double value);
  OdGePoint3d getPoint3d() const;
  void setPoint3d(const OdGePoint3d& value);
  OdGePoint2d getPoint2d() const;
  // Writes x and y; z keeps its value.
  void setPoint2d(const OdGePoint2d& value);
  OdGeVector3d getVector3d() const;
  void setVector3d(const OdGeVector3d& value);
  OdGeVector2d getVector2d() const;
  void setVector2d(const OdGeVector2d& value);
  OdBinaryData getBinaryChunk() const;
  // Shares the array.
  void setBinaryChunk(const OdBinaryData& value);
  // From handle text, or the stored value of the id kinds.
  OdDbHandle getHandle() const;
  void setHandle(const OdDbHandle& value);
  // The stored id of codes -1, -2 and 5006; for other codes the id `pDb` holds for
  // getHandle(), never creating one (OdError eNoDatabase without a database).
  OdDbObjectId getObjectId(OdDbDatabase* pDb) const;
  void setObjectId(const OdDbObjectId& value);
  OdCmColor getColor() const;
  void setColor(const OdCmColor& value);
  OdResBufPtr getResBuf() const;
  void setResBuf(OdResBuf* pValue);
  OdDbSelectionSetPtr getSelectionSet() const;
  void setSelectionSet(OdDbSelectionSet* pValue);

  // Copies the code and value of another buffer (not its link); a null source does
  // nothing, another class throws OdError_NotThatKindOfClass.
  void copyFrom(const OdRxObject* pSource) override;
  // Value equality under the rules of the value kind.
  bool isEqual(const OdResBuf* pOther) const;

private:
  int m_code;
  alignas(8) unsigned char m_cell[8];
  OdResBuf* m_pNext;
};

#endif  // OD_ODRESBUF_H
