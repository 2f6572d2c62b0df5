// The DXF output of a save: the filer of the form asked for and the writer over it.
#include "DxfFileOutput.h"

#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDxfWriter.h"
#include "OdError.h"
#include "OdStreamBuf.h"
#include "RxObjectImpl.h"

namespace
{
// The first 22 bytes of a binary DXF file.
const OdUInt8 kBinarySentinel[22] = {'A', 'u', 't', 'o', 'C', 'A', 'D', ' ', 'B', 'i', 'n',
                                     'a', 'r', 'y', ' ', 'D', 'X', 'F', 0x0D, 0x0A, 0x1A, 0x00};
}  // namespace

void oddbWriteDxfStream(OdDbDatabase* pDb, OdStreamBuf* pStream, bool binary, int precision,
                        OdDbPreviewImage* pPreview)
{
  if (!pDb || !pStream) throw OdError(eInvalidInput);
  OdSmartPtr<OdDbDxfFiler> pFiler;
  if (binary)
  {
    pFiler = OdRxObjectImpl<OdDbBinaryDxfFilerImpl>::createObject();
    pStream->putBytes(kBinarySentinel, sizeof(kBinarySentinel));
  }
  else
  {
    pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setPrecision(precision);
  }
  OdDbDxfWriterPtr pWriter(new OdDbDxfWriter(pFiler), kOdRxObjAttach);
  pWriter->setStreamWithInfo(pStream, pPreview);
  pWriter->writeDatabase(pDb);
}
