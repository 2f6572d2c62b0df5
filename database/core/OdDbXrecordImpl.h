// The implementation record of xrecords and the codecs of their two item layouts.
#ifndef OD_ODDBXRECORDIMPL_H
#define OD_ODDBXRECORDIMPL_H

#include "OdBinaryData.h"
#include "OdDbObjectImpl.h"
#include "OdDbXrecordIterator.h"
#include "OdResult.h"
#include "OdXDataIteratorImpl.h"

class OdDbDwgFiler;
class OdDbXrecord;
class OdResBuf;

// Older layout: each item is the group code's low 16 bits (little-endian),
// then the value part by the code's value type; texts are a 16-bit byte count,
// a code page byte and the narrow bytes. Handles are 8 bytes, low byte first.
// Items follow each other without padding; the end of the data ends them.
class OdDbXrecordIteratorImpl : public OdXDataIteratorImpl
{
public:
  explicit OdDbXrecordIteratorImpl(OdBinaryData* pData, OdUInt32 pos = 0)
      : OdXDataIteratorImpl(pData, pos, 0, false)
  {
  }

  OdUInt32 codeSize() const override { return 2; }
  // OdError eInvalidGroupCode for a code without value type.
  OdUInt32 dataSize() override;
  // OdError_InvalidIndex when fewer than two bytes remain at the position.
  int restype() const override;
  void setRestype(int code) override;
  // Items are only ever appended: at the end of the data, header and n value
  // bytes are added. Elsewhere OdError_InvalidIndex.
  OdUInt8* resizeItem(OdUInt32 n) override;
  OdString getString() override;
  void setString(int code, const OdString& value) override;
  OdUInt64 getHandle() override;
  void setHandle(int code, OdUInt64 value) override;

  // Encodes one buffer at the position (the end of the data) and moves past
  // it. eInvalidGroupCode for codes outside 1-4999 or without value type;
  // codes below 0 or above 65535 store nothing (they would not read back).
  OdResult appendResBuf(const OdResBuf* pRb);
  // A new buffer holding the item at the position; the position stays.
  OdResBufPtr currentResBuf();
  // Bytes the item of a buffer takes in this layout (header included).
  virtual OdUInt32 itemSize(const OdResBuf* pRb) const;

  bool done() const { return !m_pData || m_pos >= m_pData->length(); }
  // Moves past the current item; false at the end.
  bool next();
};

// R21 layout: texts are a 16-bit character count and that many 16-bit
// characters (each character's low 16 bits).
class OdDbXrecordR21IteratorImpl : public OdDbXrecordIteratorImpl
{
public:
  using OdDbXrecordIteratorImpl::OdDbXrecordIteratorImpl;

  OdUInt32 dataSize() override;
  OdString getString() override;
  void setString(int code, const OdString& value) override;
  OdUInt32 itemSize(const OdResBuf* pRb) const override;
};

// The public iterator holding its codec and the data it walks. The data is a
// shared (copy-on-write) copy of the xrecord's buffer, so the iterator stays
// valid when the xrecord changes or goes.
template <class Codec>
class OdDbXrecordIteratorWithCodec : public OdDbXrecordIterator
{
public:
  explicit OdDbXrecordIteratorWithCodec(const OdBinaryData& data)
      : OdDbXrecordIterator(nullptr), m_data(data), m_codec(&m_data)
  {
    m_pCodec = &m_codec;
  }
  ~OdDbXrecordIteratorWithCodec() override { m_pCodec = nullptr; }

private:
  OdBinaryData m_data;
  Codec m_codec;
};

class OdDbXrecordImpl : public OdDbObjectImpl
{
public:
  enum
  {
    kMergeStyleMask = 0x0F,
    kTranslateReferences = 0x80
  };

  static OdDbXrecordImpl* getImpl(const OdDbXrecord* pXrecord);

  // Appends the chain after the existing items in the stored layout.
  OdResult appendChain(const OdResBuf* pRb);
  // Every item as a chain; null for no items. Decoding errors propagate.
  OdResBufPtr decodeAll() const;
  // The items re-encoded in the other layout.
  OdBinaryData convertedData(bool toOldLayout) const;
  // Hands the ownership references held in the items to a file filer.
  void addOwnedReferences(OdDbDwgFiler* pFiler) const;

  // Bits 0-3 the merge style, bit 7 the translate-references flag.
  OdUInt8 m_xrecordFlags = 0x81;
  // The items are in the older layout (else the R21 layout).
  bool m_isOldLayout = false;
  OdBinaryData m_data;
};

#endif  // OD_ODDBXRECORDIMPL_H
