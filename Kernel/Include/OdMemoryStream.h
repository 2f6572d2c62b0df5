// OdMemoryStream: the growable byte stream in memory, kept in fixed-size pages.
#ifndef OD_ODMEMORYSTREAM_H
#define OD_ODMEMORYSTREAM_H

#include "OdStreamBuf.h"

class OdMemoryStream;
typedef OdSmartPtr<OdMemoryStream> OdMemoryStreamPtr;

// A run-time class ("OdMemoryStream"). The data live in pages of pageDataSize()
// bytes that are appended as the stream grows and never move, so positions stay
// valid while writing. Reading or seeking past the data throws
// OdError(eEndOfFile); the stream never reads outside its pages.
class OdMemoryStream : public OdStreamBuf
{
 public:
  ODRX_DECLARE_MEMBERS(OdMemoryStream);

  // A new, empty, counted stream whose pages hold pageDataSize bytes each.
  // A page size of 0 throws OdError(eInvalidInput).
  static OdMemoryStreamPtr createNew(OdUInt32 pageDataSize = 1024);

  // Number of data bytes in every page.
  virtual OdUInt32 pageDataSize() const = 0;
  // Sets the page size; only allowed while the stream has no pages. A size of 0,
  // or a different size once pages exist, throws OdError(eInvalidInput).
  virtual void setPageDataSize(OdUInt32 pageDataSize) = 0;
  // Appends pages until they hold at least nBytes and answers the bytes the pages
  // hold. Length and position stay as they are. Throws OdError(eOutOfMemory) when
  // the pages cannot be allocated.
  virtual OdUInt64 reserve(OdUInt64 nBytes) = 0;
};

#endif  // OD_ODMEMORYSTREAM_H
