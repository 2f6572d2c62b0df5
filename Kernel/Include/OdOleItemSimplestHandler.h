// OdOleItemSimplestHandler: the OLE item handler that keeps the item data as opaque bytes.
#ifndef OD_ODOLEITEMSIMPLESTHANDLER_H
#define OD_ODOLEITEMSIMPLESTHANDLER_H

#include "OdOleItemHandlerBase.h"
#include "OdUInt8Array.h"

// Writes the data back exactly as read and draws nothing.
class OdOleItemSimplestHandler : public OdOleItemHandlerBase
{
 public:
  OdUInt32 dataSize() const override;
  void writeData(OdStreamBuf& stream) const override;
  // Fails with OdError(eEndOfFile), the data unchanged, when the stream holds
  // fewer than nBytes bytes after its position; nothing is allocated for bytes
  // the stream does not hold.
  void readData(OdUInt32 nBytes, OdStreamBuf& stream) override;

  const OdUInt8Array& data() const { return m_data; }

 private:
  OdUInt8Array m_data;
};

#endif  // OD_ODOLEITEMSIMPLESTHANDLER_H
