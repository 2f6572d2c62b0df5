// OdDbXrecordIterator: walks the items of an xrecord one by one.
#ifndef OD_ODDBXRECORDITERATOR_H
#define OD_ODDBXRECORDITERATOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbXrecordIteratorImpl;
class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;

// Made by OdDbXrecord::newIterator; decodes one item at a time without
// building a chain. Reading an item that runs past the end of the data
// throws OdError_InvalidIndex; a group code without value type throws
// OdError eInvalidGroupCode when its size is needed (next).
class OdDbXrecordIterator : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbXrecordIterator);

  ~OdDbXrecordIterator() override;
  OdDbXrecordIterator(const OdDbXrecordIterator&) = delete;
  OdDbXrecordIterator& operator=(const OdDbXrecordIterator&) = delete;

  // Back to the first item.
  void start();
  // No data, or the position at or past its end.
  bool done() const;
  // Moves past the current item; answers whether an item remains. At the end
  // it answers false and stays.
  bool next();
  // The group code of the current item.
  int currentRestype() const;
  // A new buffer holding the current item (the position stays).
  OdResBufPtr currentResBuf() const;
  // The item codec, for code that walks the same items itself.
  OdDbXrecordIteratorImpl* codec() const { return m_pCodec; }

protected:
  // The codec is owned by the derived object that holds it.
  explicit OdDbXrecordIterator(OdDbXrecordIteratorImpl* pCodec) : m_pCodec(pCodec) {}

  OdDbXrecordIteratorImpl* m_pCodec;
};

typedef OdSmartPtr<OdDbXrecordIterator> OdDbXrecordIteratorPtr;

#endif  // OD_ODDBXRECORDITERATOR_H
