// OdCopyFilerBase: a DWG filer base that holds its paged memory stream by value.
#ifndef OD_ODCOPYFILERBASE_H
#define OD_ODCOPYFILERBASE_H

#include "OdMemoryStreamImpl.h"

// TFiler is the filer interface (OdDbDwgFiler or one derived from it), TStream
// the stream kept inside the filer. No page exists before the first write; the
// pages go with the filer. OdCopyFilerImpl implements the reads and writes.
template <class TFiler, class TStream>
class OdCopyFilerBase : public TFiler
{
 public:
  typedef TStream StreamType;

  // Page size of the stream; changed only before the first write.
  explicit OdCopyFilerBase(OdUInt32 pageDataSize = 1024) { m_stream.setPageDataSize(pageDataSize); }

  // Positions are read through const filer operations too.
  TStream& stream() const { return m_stream; }

 protected:
  mutable TStream m_stream;
};

#endif  // OD_ODCOPYFILERBASE_H
