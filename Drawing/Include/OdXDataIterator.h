// OdXDataIterator: walks and builds the items of one application's extended data.
#ifndef OD_ODXDATAITERATOR_H
#define OD_ODXDATAITERATOR_H

#include "Ge/OdGePoint3d.h"
#include "OdBinaryData.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbDxfFiler;
class OdXDataIteratorImpl;
class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;

// An item is one byte holding the group code minus 1000, then the value in the
// layout of its kind (oddbDxfCodeType): strings in the narrow (R15) or wide
// (R21) form of the implementation, handles as 8 bytes most significant first,
// numbers little-endian. The iterator walks a window of a byte array that it
// neither creates nor owns. Getters on an empty array, or on an item whose
// data runs past the array, throw OdError_InvalidIndex; a code without a value
// kind met by next throws OdError eInvalidGroupCode.
class OdXDataIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdXDataIterator);

  // Around a new R15 implementation with no array.
  OdXDataIterator();
  // Takes ownership of pImpl.
  explicit OdXDataIterator(OdXDataIteratorImpl* pImpl);
  ~OdXDataIterator() override;
  OdXDataIterator(const OdXDataIterator&) = delete;
  OdXDataIterator& operator=(const OdXDataIterator&) = delete;

  int curRestype();
  // Position 0 of the array (not of the window).
  void start();
  bool atEndOfBuffer() const;
  // At the end of the array or of the window.
  bool done() const;
  void next();
  // With bRestart from the array's start; then the first item with the code.
  bool find(int code, bool bRestart = false);
  // Like find (restarting only for the first search), until an item of string
  // or name kind whose text equals `value` without regard to case.
  bool findString(int code, const OdString& value, bool bRestart = false);
  OdUInt32 position() const;
  void setPosition(OdUInt32 pos);
  // Removes the bytes from offset first up to (not including) offset last;
  // the bytes after last move down and the position becomes first. An array
  // left empty gets the shared empty buffer, any other is trimmed to its
  // length. OdError eInvalidInput when last lies beyond the array or first
  // beyond last.
  void removeRange(OdUInt32 first, OdUInt32 last);

  OdString getString();
  void setString(int code, const OdString& value);
  OdUInt64 getHandle();
  void setHandle(int code, OdUInt64 value);
  bool getBool();
  void setBool(int code, bool value);
  OdInt8 getInt8();
  void setInt8(int code, OdInt8 value);
  OdInt16 getInt16();
  void setInt16(int code, OdInt16 value);
  OdInt32 getInt32();
  void setInt32(int code, OdInt32 value);
  OdInt64 getInt64();
  void setInt64(int code, OdInt64 value);
  // Zeros, subnormals, infinities and NaNs read as +0.0.
  double getDouble();
  void setDouble(int code, double value);
  // An angle in radians, stored as a real.
  double getAngle();
  void setAngle(int code, double value);
  OdGePoint3d getPoint3d();
  void setPoint3d(int code, const OdGePoint3d& value);
  // At most 255 bytes are stored.
  void getBinaryChunk(OdBinaryData& value);
  void setBinaryChunk(int code, const OdBinaryData& value);

  // The current item as a new buffer, then next. A code without a value kind
  // gives a buffer without value and moves to the array's end. pDb is the
  // database (or null) through which layer items find their layer's name.
  virtual OdResBufPtr curResBuf(OdRxObject* pDb = nullptr);
  // Stores the buffer as the item at the position, then next; a buffer of a
  // kind the items cannot hold stores nothing and stays.
  virtual void setCurResBuf(const OdResBuf* pRb, OdRxObject* pDb = nullptr);

  // Reads the filer's next group into the item at the position, then next;
  // true. Angles come in radians; a layer name is stored as the handle of the
  // layer of that name in the filer's database (0 when there is none). A group
  // whose value kind an item cannot take from DXF (none, object ids) stores
  // nothing, stays and answers false.
  bool dxfInItem(OdDbDxfFiler* pFiler);
  // Writes the current item as one group, then next; true. A layer name is
  // written as its layer's name, and nothing is written for it when the
  // layer cannot be opened. Items of kind none or object id write nothing,
  // stay and answer false.
  bool dxfOutItem(OdDbDxfFiler* pFiler);

  OdXDataIteratorImpl* impl() const { return m_pImpl; }

 protected:
  OdXDataIteratorImpl* m_pImpl;
};

typedef OdSmartPtr<OdXDataIterator> OdXDataIteratorPtr;

#endif  // OD_ODXDATAITERATOR_H
