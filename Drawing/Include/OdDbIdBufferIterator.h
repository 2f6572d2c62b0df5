// OdDbIdBufferIterator: walks the ids of an id buffer.
#ifndef OD_ODDBIDBUFFERITERATOR_H
#define OD_ODDBIDBUFFERITERATOR_H

#include "OdDbObjectId.h"
#include "RxObject.h"

// Walks an id buffer, holding a reference to it. Must not be used while
// another iterator removes ids from the same buffer.
class OdDbIdBufferIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbIdBufferIterator);

  virtual void start() = 0;
  virtual bool done() const = 0;
  virtual void next() = 0;
  // OdError_InvalidIndex past the end.
  virtual OdDbObjectId currentId() const = 0;
  // Positions on the first equal id from the start; answers done() for the
  // new position (false when found).
  virtual bool findId(const OdDbObjectId& id) = 0;
  // Write check with undo on the buffer; the position then names the id that
  // followed the removed one.
  virtual void removeCurrent() = 0;

 protected:
  OdDbIdBufferIterator() = default;
};

typedef OdSmartPtr<OdDbIdBufferIterator> OdDbIdBufferIteratorPtr;

#endif  // OD_ODDBIDBUFFERITERATOR_H
