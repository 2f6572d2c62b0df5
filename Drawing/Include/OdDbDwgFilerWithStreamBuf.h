// OdDbDwgFilerWithStreamBuf: a DWG filer base over a counted stream.
#ifndef OD_ODDBDWGFILERWITHSTREAMBUF_H
#define OD_ODDBDWGFILERWITHSTREAMBUF_H

#include "OdDbDwgFiler.h"
#include "OdError.h"
#include "OdStreamBuf.h"

// Holds the stream with one reference, released with the filer; the base of
// the filer that reads pages back (OdCopyFilerImpl supplies the reads).
// stream() without a stream throws OdError eNoInputFiler.
class OdDbDwgFilerWithStreamBuf : public OdDbDwgFiler
{
 public:
  void setStream(OdStreamBuf* pStream) { m_pStream = pStream; }
  OdStreamBuf& stream() const
  {
    if (m_pStream.isNull()) throw OdError(eNoInputFiler);
    return *m_pStream;
  }

 private:
  OdStreamBufPtr m_pStream;
};

#endif  // OD_ODDBDWGFILERWITHSTREAMBUF_H
