// OdOleItemInitStream: the stream through which an OLE frame feeds file data to its handler.
#ifndef OD_ODOLEITEMINITSTREAM_H
#define OD_ODOLEITEMINITSTREAM_H

#include "OdStreamBuf.h"

// The DWG and DXF readers of OLE frames derive their item streams from it.
// Registered as "OdOleItemInitStream" without constructor.
class OdOleItemInitStream : public OdStreamBuf
{
 public:
  ODRX_DECLARE_MEMBERS(OdOleItemInitStream);
};

typedef OdSmartPtr<OdOleItemInitStream> OdOleItemInitStreamPtr;

#endif  // OD_ODOLEITEMINITSTREAM_H
