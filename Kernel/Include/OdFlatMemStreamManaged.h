// OdFlatMemStreamManaged: a fixed-size memory stream that owns its block.
#ifndef OD_ODFLATMEMSTREAMMANAGED_H
#define OD_ODFLATMEMSTREAMMANAGED_H

#include "OdFlatMemStream.h"

class OdFlatMemStreamManaged;
typedef OdSmartPtr<OdFlatMemStreamManaged> OdFlatMemStreamManagedPtr;

// The block comes from odrxAlloc and goes back to odrxFree with the stream.
class OdFlatMemStreamManaged : public OdFlatMemStream
{
 public:
  ~OdFlatMemStreamManaged() override;

  // A new counted stream over a fresh block of `size` bytes, positioned at 0.
  // Throws OdError(eOutOfMemory) when the block cannot be allocated.
  static OdFlatMemStreamManagedPtr createNew(OdUInt64 size);

 protected:
  OdFlatMemStreamManaged(void* pBlock, OdUInt64 size) : OdFlatMemStream(pBlock, size, 0) {}
};

#endif  // OD_ODFLATMEMSTREAMMANAGED_H
