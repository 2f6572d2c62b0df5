// The two item forms behind OdXDataIterator: narrow strings (R15) and wide strings (R21).
#ifndef OD_ODXDATAITERATORIMPL_H
#define OD_ODXDATAITERATORIMPL_H

#include "OdBinaryData.h"
#include "OdString.h"

// Walks a window [position, end) of an array it does not own. The data size
// and value kind of the current item are cached until the position changes.
class OdXDataIteratorImpl
{
 public:
  OdXDataIteratorImpl() = default;
  OdXDataIteratorImpl(OdBinaryData* pData, OdUInt32 pos, OdUInt32 end, bool bLayerAsHandle)
      : m_pData(pData), m_pos(pos), m_end(end), m_bLayerAsHandle(bLayerAsHandle)
  {
  }
  virtual ~OdXDataIteratorImpl() = default;

  virtual OdUInt32 codeSize() const { return 1; }
  // Bytes of the current item's value. OdError eInvalidGroupCode for a code
  // without a value kind; OdError_InvalidIndex when its length field lies
  // beyond the array.
  virtual OdUInt32 dataSize();
  // The code byte plus 1000; OdError_InvalidIndex outside the array.
  virtual int restype() const;
  virtual void setRestype(int code);
  // Makes the current item's data n bytes long (appending the item at the
  // array's end) and answers the address of its data.
  virtual OdUInt8* resizeItem(OdUInt32 n);
  virtual OdString getString();
  virtual void setString(int code, const OdString& value);
  virtual OdUInt64 getHandle();
  virtual void setHandle(int code, OdUInt64 value);

  // The value kind of the current item (cached).
  int kind();
  // The current item's data, checked to hold nBytes within the array.
  const OdUInt8* data(OdUInt32 nBytes) const;
  void clearCache()
  {
    m_dataSize = 0;
    m_kind = 0;
  }
  OdUInt32 arrayLength() const { return m_pData ? m_pData->length() : 0; }

  OdBinaryData* m_pData = nullptr;
  OdUInt32 m_pos = 0;
  OdUInt32 m_end = 0;
  OdUInt32 m_dataSize = 0;
  OdUInt32 m_kind = 0;
  bool m_bLayerAsHandle = false;
};

// Strings as 16-bit character units.
class OdXDataR21IteratorImpl : public OdXDataIteratorImpl
{
 public:
  using OdXDataIteratorImpl::OdXDataIteratorImpl;
  OdUInt32 dataSize() override;
  OdString getString() override;
  void setString(int code, const OdString& value) override;
};

#endif  // OD_ODXDATAITERATORIMPL_H
