// OdCopyFilerBase2: a DWG filer base that writes to a stream it holds by reference.
#ifndef OD_ODCOPYFILERBASE2_H
#define OD_ODCOPYFILERBASE2_H

#include "OdError.h"
#include "OdSmartPtr.h"

// The stream is counted and released with the filer. Reading or writing before
// a stream is attached throws OdError(eNotInitializedYet).
template <class TFiler, class TStream>
class OdCopyFilerBase2 : public TFiler
{
 public:
  typedef TStream StreamType;

  OdCopyFilerBase2() = default;

  void setStream(TStream* pStream) { m_pStream = pStream; }
  TStream* streamPtr() const { return m_pStream.get(); }

  TStream& stream() const
  {
    if (m_pStream.isNull()) throw OdError(eNotInitializedYet);
    return *m_pStream.get();
  }

 protected:
  OdSmartPtr<TStream> m_pStream;
};

#endif  // OD_ODCOPYFILERBASE2_H
