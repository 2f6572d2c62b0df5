// Saving a drawing incrementally into the DWG file it was read from.
#include "DbSaveStandIns.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbSaveIncremental.h"
#include "OdDbSecurityParams.h"
#include "OdError.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"

void OdDbDatabase::saveIncremental(OdStreamBuf* pStream, bool saveThumbnail)
{
  OdDbDatabaseImpl* pImpl = impl();
  const int version = pImpl->m_lastSavedAsVersion != 0 ? lastSaveVersion() : originalFileVersion();
  OdDbSecurityParams security;
  pImpl->m_incrementalSaveInPlace = version == 33 && oddbHoldsSourcePageMap(this) && !securityParams(security);
  pImpl->m_incrementalSaveRunning = true;
  struct ClearFlags
  {
    OdDbDatabaseImpl* pImpl;
    ~ClearFlags()
    {
      pImpl->m_incrementalSaveInPlace = false;
      pImpl->m_incrementalSaveRunning = false;
    }
  } clear{pImpl};
  writeFile(pStream, 0, 33, saveThumbnail, 16);
}

void oddbSaveIncremental(OdDbDatabase* pDb, const OdString& fileName, bool saveThumbnail)
{
  if (!pDb) throw OdError(eNullObjectPointer);
  OdRxSystemServices* pServices = odrxGetSystemServices();
  if (!pServices) throw OdError(eNotInitializedYet);
  OdStreamBufPtr pStream =
      pServices->createFile(fileName, 0xC0000000u, 0x10, OdFile::kOpenAlways);
  if (pStream.isNull()) throw OdError_CantOpenFile(fileName);
  if (pStream->length() < 25) throw OdError(OdString(L"Can't save incrementally to an empty stream!"));
  OdUInt8 head[24];
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  pStream->getBytes(head, sizeof(head));
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  if (head[0] != 'A' || head[1] != 'C')
    throw OdError(OdString(L"Can't save incrementally to a non-dwg stream!"));
  if (pDb->getFilename() != fileName)
    throw OdError(OdString(L"Can't save incrementally using the specified path!"));
  pDb->saveIncremental(pStream, saveThumbnail);
}
