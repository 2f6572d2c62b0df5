// OdFlatMemStream: a fixed-size stream over a block of memory owned by the caller.
#ifndef OD_ODFLATMEMSTREAM_H
#define OD_ODFLATMEMSTREAM_H

#include "OdFlatMemStreamImpl.h"

class OdFlatMemStream;
typedef OdSmartPtr<OdFlatMemStream> OdFlatMemStreamPtr;

// A run-time class ("OdFlatMemStream"). It never allocates and never frees the
// block; reads and writes past the end throw OdError(eEndOfFile) and truncate
// throws OdError(eNotApplicable).
class OdFlatMemStream : public OdFlatMemStreamImpl<OdStreamBuf>
{
 public:
  ODRX_DECLARE_MEMBERS(OdFlatMemStream);

  OdFlatMemStream() = default;
  OdFlatMemStream(void* pBlock, OdUInt64 end, OdUInt64 position)
      : OdFlatMemStreamImpl<OdStreamBuf>(pBlock, end, position)
  {
  }

  // A new counted stream over pBlock, positioned at `position`, whose end is
  // position + size (size counts the bytes from the position on). The block must
  // hold position + size bytes and stay valid while the stream lives. Sizes that
  // overflow 64 bits throw OdError(eInvalidInput).
  static OdFlatMemStreamPtr createNew(void* pBlock, OdUInt64 size, OdUInt64 position = 0);
};

#endif  // OD_ODFLATMEMSTREAM_H
