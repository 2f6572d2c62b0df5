// OdDbPageFiler: the filers that write object pages and read them back.
#ifndef OD_ODDBPAGEFILER_H
#define OD_ODDBPAGEFILER_H

#include "OdCopyFilerBase.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbDwgFilerWithStreamBuf.h"
#include "OdMemoryStream.h"
#include "OdMemoryStreamImpl.h"
#include "OdStaticRxObject.h"

// The copy filer's values (machine order, no checks, ids as their in-memory
// values) under filer kind 5: a page is only valid inside the process that
// wrote it.
template <class TBase>
class OdDbPageFiler : public OdDbDwgCopyFiler<TBase>
{
 public:
  using OdDbDwgCopyFiler<TBase>::OdDbDwgCopyFiler;

  OdDbFiler::FilerType filerType() const override { return OdDbFiler::kPageFiler; }
};

// Reads a page from a stream the page controller hands back.
typedef OdDbPageFiler<OdDbDwgFilerWithStreamBuf> OdDbPageReadFiler;
// Writes a page into its own memory stream (pages of 1024 bytes).
typedef OdDbPageFiler<
    OdCopyFilerBase<OdDbDwgFiler, OdStaticRxObject<OdMemoryStreamImpl<OdMemoryStream>>>>
    OdDbPageWriteFiler;

#endif  // OD_ODDBPAGEFILER_H
