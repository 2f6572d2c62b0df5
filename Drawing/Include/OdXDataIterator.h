// OdXDataIterator: walks and builds the items of one application's extended data.
#ifndef OD_ODXDATAITERATOR_H
#define OD_ODXDATAITERATOR_H

#include "Ge/OdGePoint3d.h"
#include "OdBinaryData.h"
#include "OdString.h"
#include "RxObject.h"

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
  OdUInt32 position() const;
  void setPosition(OdUInt32 pos);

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

  OdXDataIteratorImpl* impl() const { return m_pImpl; }

 protected:
  OdXDataIteratorImpl* m_pImpl;
};

typedef OdSmartPtr<OdXDataIterator> OdXDataIteratorPtr;

#endif  // OD_ODXDATAITERATOR_H
