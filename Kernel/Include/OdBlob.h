// OdBlob: a paged memory stream held by value inside its owner.
#ifndef OD_ODBLOB_H
#define OD_ODBLOB_H

#include "OdMemoryStream.h"
#include "OdMemoryStreamImpl.h"
#include "OdStaticRxObject.h"

// Not reference counted: the owner's lifetime is the stream's. The page size is
// the owner's choice; 0 throws OdError(eInvalidInput).
class OdBlob : public OdStaticRxObject<OdMemoryStreamImpl<OdMemoryStream>>
{
 public:
  explicit OdBlob(OdUInt32 pageDataSize = 1024)
  {
    setPageDataSize(pageDataSize);
  }
};

#endif  // OD_ODBLOB_H
